#include "drawing/drawing_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/figure_values.h"
#include "section/section_model.h"

namespace drawing {

WallFigure wallFigure(const DesignModel& m) {
    WallFigure w;
    w.T = m.ToeLength;
    w.L = m.HeelLength;
    w.B = m.BaseWidth;
    w.tt = m.StemTopThickness;
    w.tb = m.StemBottomThickness;
    w.f = m.FrontBatter;
    w.bb = m.BackBatter;
    w.D = m.BaseThickness;
    w.dh = m.HeelEndThickness;
    w.dt = m.ToeEndThickness;
    w.H = m.WallHeight;
    w.p = m.StemProjection;
    w.a = m.BackfillAboveBase;
    w.h = w.H + w.p;
    w.hb = w.a + w.p;
    w.hw = m.HaunchWidth;
    w.hh = m.HaunchHeight;
    w.kp = m.KeyPosition;
    w.kw = m.KeyWidth;
    w.kh = m.KeyHeight;
    w.scale = drawingScale(m);
    return w;
}

bool clipToHeelEnd(const WallFigure& w, double x1, double y1, double& x2, double& y2) {
    const double end = w.B - 0.06;
    if (x1 > end)
        return false;
    if (x2 > end) {
        y2 = y1 + (y2 - y1) * (end - x1) / (x2 - x1);
        x2 = end;
    }
    return true;
}

PartBars partBars(const DesignModel& m, const DrawingChoices& c) {
    PartBars b;
    b.spacing = drawingSpacings(c);
    for (size_t i = 0; i < 7; ++i) {
        b.name[i] = m.BarName[i];
        // A member the wall does not have (heel, toe or key) lends no
        // cover: the model keeps the one of an earlier wall (or of the
        // design before File>New), which a fresh program opening this
        // design does not know. The bars that end at such a member's face
        // (the stem bars of a wall without heel or toe, the key's) end at
        // the face itself. The middle sections D and F go with their slab.
        const auto p = static_cast<SectionPart>(i);
        const SectionPart member = p == SectionPart::D ? SectionPart::C : p == SectionPart::F ? SectionPart::E : p;
        b.cover[i] = sectionPartPresent(m, member) ? m.SectionCover[i] : 0.0f;
        b.coverM[i] = double(b.cover[i]) / 1000.0;
        const int pos = c.barList[i];
        b.list[i] = (pos >= 0 && pos <= 20) ? pos : -1;
    }
    return b;
}

namespace {

// How far a label's leader passes from the foot of one reserved for a label
// drawn after it: a row's gap.
constexpr double kNearLeaderEnd = 60;

// The interiors of two rectangles meet (touching edges do not count).
bool overlap(const QRectF& a, const QRectF& b) {
    constexpr double e = 0.5;
    return a.left() + e < b.right() && b.left() + e < a.right() && a.top() + e < b.bottom() && b.top() + e < a.bottom();
}

// The segment passes through the rectangle's interior.
bool crosses(double x1, double y1, double x2, double y2, const QRectF& r) {
    return segmentCrossesBox(x1, y1, x2, y2, r.left(), r.top(), r.right(), r.bottom(), 0.5);
}

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

void Layout::addLine(double x1, double y1, double x2, double y2) { lines_.push_back({x1, y1, x2, y2}); }

void Layout::addLeader(double x1, double y1, double x2, double y2) { lines_.push_back({x1, y1, x2, y2, true}); }

bool Layout::crossesLeader(double x1, double y1, double x2, double y2) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Seg& l) {
        return l.leader && segmentsCrossInside(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2);
    });
}

bool Layout::nearLeaderEnd(double x1, double y1, double x2, double y2, double gap) const {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    const auto distance = [&](double px, double py) {
        const double t = len2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
        return std::hypot(x1 + t * dx - px, y1 + t * dy - py);
    };
    const auto own = [&](double px, double py) {
        return std::hypot(px - x1, py - y1) < 1 || std::hypot(px - x2, py - y2) < 1;
    };
    return std::any_of(lines_.begin(), lines_.end(), [&](const Seg& l) {
        if (!l.leader) return false;
        for (const auto& [px, py] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
            if (!own(px, py) && distance(px, py) < gap) return true;
        return false;
    });
}

void Layout::addText(const QRectF& box) {
    if (box.width() > 0)
        texts_.push_back(box);
}

void Layout::add(const Layout& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
}

bool Layout::textClear(const QRectF& box) const {
    if (box.width() <= 0)
        return true;
    for (const QRectF& t : texts_)
        if (overlap(box, t))
            return false;
    const QRectF b = body(box);
    for (const Seg& l : lines_)
        if (crosses(l.x1, l.y1, l.x2, l.y2, b))
            return false;
    return true;
}

bool Layout::lineClear(double x1, double y1, double x2, double y2) const {
    for (const QRectF& t : texts_)
        if (crosses(x1, y1, x2, y2, body(t)))
            return false;
    return true;
}

namespace {

double pointToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(x1 + t * dx - px, y1 + t * dy - py);
}

double segmentDistance(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                       double by2) {
    const auto side = [](double ox, double oy, double ux, double uy, double vx, double vy) {
        return (ux - ox) * (vy - oy) - (uy - oy) * (vx - ox);
    };
    const double d1 = side(bx1, by1, bx2, by2, ax1, ay1), d2 = side(bx1, by1, bx2, by2, ax2, ay2);
    const double d3 = side(ax1, ay1, ax2, ay2, bx1, by1), d4 = side(ax1, ay1, ax2, ay2, bx2, by2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({pointToSegment(ax1, ay1, bx1, by1, bx2, by2), pointToSegment(ax2, ay2, bx1, by1, bx2, by2),
                     pointToSegment(bx1, by1, ax1, ay1, ax2, ay2), pointToSegment(bx2, by2, ax1, ay1, ax2, ay2)});
}

}  // namespace

bool Layout::keepsAway(double x1, double y1, double x2, double y2, double gap) const {
    for (const QRectF& t : texts_)
        if (crosses(x1, y1, x2, y2, body(t).adjusted(-gap, -gap, gap, gap)))
            return false;
    for (const Seg& l : lines_)
        if (segmentDistance(x1, y1, x2, y2, l.x1, l.y1, l.x2, l.y2) < gap)
            return false;
    return true;
}

Layout Layout::since(const Layout& earlier) const {
    Layout out;
    out.lines_.assign(lines_.begin() + long(std::min(earlier.lines_.size(), lines_.size())), lines_.end());
    out.texts_.assign(texts_.begin() + long(std::min(earlier.texts_.size(), texts_.size())), texts_.end());
    return out;
}

namespace {

// The text t stands less than a row's gap above or below the box, or less
// than a full-width character (the box's height) beside it.
bool crowding(const QRectF& t, const QRectF& box) {
    // A row's gap, as the dimension rows keep between their values.
    constexpr double rowGap = 60;
    const double character = box.height();
    const double xGap = std::max(t.left(), box.left()) - std::min(t.right(), box.right());
    const double yGap = std::max(t.top(), box.top()) - std::min(t.bottom(), box.bottom());
    return (xGap < -1 && yGap >= -1 && yGap < rowGap - 1) || (yGap < -1 && xGap < character - 1);
}

}  // namespace

bool Layout::spaced(const QRectF& box) const {
    return std::none_of(texts_.begin(), texts_.end(), [&](const QRectF& t) { return crowding(t, box); });
}

int Layout::crossingLeadersSince(const Layout& earlier) const {
    int n = 0;
    for (size_t i = std::min(earlier.lines_.size(), lines_.size()); i < lines_.size(); ++i) {
        const Seg& a = lines_[i];
        if (!a.leader)
            continue;
        for (size_t j = 0; j < i; ++j) {
            const Seg& b = lines_[j];
            if (b.leader && segmentsCrossInside(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2))
                ++n;
        }
    }
    return n;
}

int Layout::crossedTextsSince(const Layout& earlier) const {
    const size_t oldLines = std::min(earlier.lines_.size(), lines_.size());
    const size_t oldTexts = std::min(earlier.texts_.size(), texts_.size());
    int n = 0;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const QRectF b = body(texts_[i]);
        for (size_t j = i < oldTexts ? oldLines : 0; j < lines_.size(); ++j)
            if (crosses(lines_[j].x1, lines_[j].y1, lines_[j].x2, lines_[j].y2, b))
                ++n;
    }
    return n;
}

int Layout::cutLinesSince(const Layout& earlier) const {
    int n = 0;
    for (size_t i = std::min(earlier.lines_.size(), lines_.size()); i < lines_.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const Seg& a = lines_[i];
            const Seg& b = lines_[j];
            if (a.leader != b.leader && segmentsCrossInside(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2))
                ++n;
        }
    return n;
}

bool Layout::leaderFromCrosses(const QPointF& start) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Seg& a) {
        return a.leader && std::abs(a.x1 - start.x()) < 0.5 && std::abs(a.y1 - start.y()) < 0.5 &&
               crossesLeader(a.x1, a.y1, a.x2, a.y2);
    });
}

int Layout::crowdedTextsSince(const Layout& earlier) const {
    int n = 0;
    for (size_t i = std::min(earlier.texts_.size(), texts_.size()); i < texts_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (crowding(texts_[j], texts_[i]))
                ++n;
    return n;
}

bool Layout::apart(const QRectF& box, double gap) const {
    return std::none_of(texts_.begin(), texts_.end(), [&](const QRectF& t) { return closeOnRow(t, box, gap); });
}

QRectF Layout::textBox(double x, double y, const QStringList& items, double fontSize) {
    return QRectF(x, y, PageSurface::textWidthFor(items.join(QString()), fontSize), PageSurface::lineHeightFor(fontSize));
}

QRectF Layout::body(const QRectF& box) {
    // The foot a text stands on: 20 of the 220 twips of an 11-point line.
    return QRectF(box.x(), box.y(), box.width(), box.height() * 200.0 / 220.0);
}

void Pen::line(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2))
        return;
    layout_.addLine(x1, y1, x2, y2);
    paint({x1, y1, x2, y2, false, {}, 0});
}

void Pen::leader(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2))
        return;
    layout_.addLeader(x1, y1, x2, y2);
    paint({x1, y1, x2, y2, false, {}, 0});
}

void Pen::paint(const Stroke& k) {
    if (keeping_)
        kept_.push_back(k);
    if (!drawing_)
        return;
    if (!k.isText) {
        s_.line(k.x1, k.y1, k.x2, k.y2);
        return;
    }
    const double size = s_.FontSize;
    if (k.fontSize > 0)
        s_.FontSize = k.fontSize;
    s_.CurrentX = k.x1;
    s_.CurrentY = k.y1;
    if (!k.items.isEmpty())
        s_.printItems(k.items);
    s_.FontSize = size;
}

Pen Pen::trial() const {
    Pen t(*this);
    t.drawing_ = false;
    t.keeping_ = true;
    t.kept_.clear();
    return t;
}

void Pen::adopt(const Pen& trial) {
    for (const Stroke& k : trial.kept_)
        paint(k);
    layout_ = trial.layout_;
}

double raisedShare(const WallFigure& w, double y0, const StemShare& s, int n) {
    if (n <= 0)
        return s.at;
    const double pitch = w.Y(y0) - w.Y(0);
    return pitch > 0 ? s.at - n * 250 / pitch : s.at;
}

int raiseSteps(const WallFigure& w, double y0, const StemShare& s) {
    const double pitch = w.Y(y0) - w.Y(0);
    if (!(pitch > 0))
        return 0;
    const double room = (s.at - s.highest) * pitch / 250 - s.stepsBelowHighest;
    return int(std::clamp(std::floor(room), 0.0, 12.0));
}

void drawLeastCrossed(Pen& pen, int steps, const std::function<QPointF(Pen&, int)>& draw) {
    std::optional<Pen> best(pen.trial());
    const QPointF start = draw(*best, 0);
    const Layout& before = pen.layout();
    if (steps > 0 && best->layout().leaderFromCrosses(start)) {
        int crossing = best->layout().crossingLeadersSince(before);
        const int crowded = best->layout().crowdedTextsSince(before);
        const int crossed = best->layout().crossedTextsSince(before);
        const int cut = best->layout().cutLinesSince(before);
        for (int n = 1; n <= steps; ++n) {
            Pen t = pen.trial();
            const QPointF raised = draw(t, n);
            const int c = t.layout().crossingLeadersSince(before);
            const bool stillCrossed = t.layout().leaderFromCrosses(raised);
            if (c < crossing && t.layout().crowdedTextsSince(before) <= crowded &&
                t.layout().crossedTextsSince(before) <= crossed && t.layout().cutLinesSince(before) <= cut) {
                best.emplace(std::move(t));
                crossing = c;
            }
            // Once the label's leader is crossed by none, raising it further
            // helps no other.
            if (crossing == 0 || !stillCrossed)
                break;
        }
    }
    pen.adopt(*best);
}

void Pen::reserveLine(double x1, double y1, double x2, double y2) {
    if (finite(x1, y1, x2, y2))
        layout_.addLine(x1, y1, x2, y2);
}

void Pen::text(double x, double y, const QStringList& items) { text(x, y, items, 0); }

void Pen::text(double x, double y, const QStringList& items, double fontSize) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    if (fontSize == s_.FontSize)
        fontSize = 0;
    if (!items.isEmpty())
        layout_.addText(Layout::textBox(x, y, items, fontSize > 0 ? fontSize : s_.FontSize));
    paint({x, y, x, y, true, items, fontSize});
}

QRectF Pen::textBox(double x, double y, const QStringList& items) const {
    return Layout::textBox(x, y, items, s_.FontSize);
}

double Pen::fontSize() const { return s_.FontSize; }

BentLabel Pen::place(BentLabel l, const QStringList& items, const Layout* reserved) const {
    const double step = l.turnY < l.Y ? -250.0 : 250.0;
    const double side = l.run < 0 ? -250.0 : 250.0;
    const double width = textBox(0, 0, items).width();
    // j steps of 250 sideways: the horizontal segment longer (mode 0), or
    // the leader leaning the way the label points (mode 1) or back (mode
    // 2), the text moving with it.
    const auto candidate = [&](double k, int j, int mode) {
        BentLabel c = l;
        c.turnY = l.turnY + k * step;
        if (mode == 0)
            c.run += j * side;
        else
            c.lean += (mode == 1 ? j : -j) * side;
        c.dx += (mode == 2 ? -j : j) * side;
        // A text left of a leader that runs down past it ends 50 twips
        // before the leader, the horizontal segment following it; one left
        // of a leader rising to it ends where its leader turns at the
        // latest.
        if (c.run < 0) {
            const double limit = step > 0 ? std::min(c.X, c.X + c.lean) - 50 : c.X + c.lean;
            const double right = c.X + c.dx + width;
            if (right > limit) {
                c.dx += limit - right;
                c.run += limit - right;
            }
        }
        // A text right of its leader: the horizontal segment runs on 50
        // twips past its end, so that a long label stands on its leader
        // along its whole length.
        if (c.run > 0)
            c.run = std::max(c.run, c.dx - c.lean + width + 50);
        return c;
    };
    // 3: the text and its leader stand clear, the text a row's gap from a
    // text above or below it and a character from one beside it, its leader
    // across no other leader; 2: the text and its leader clear, its leader
    // across no other leader; 1: the text and its leader clear; 0: the text
    // alone clear.
    const auto fits = [&](const BentLabel& c, int strictness) {
        const bool withLeader = strictness > 0;
        const QRectF box = textBox(c.X + c.dx, c.turnY + c.dy, items);
        if (box.top() < 0 || box.bottom() > kDrawingBottom || box.left() < 0 || box.right() > kDrawingRight)
            return false;
        if (!outside(c, items))
            return false;
        // The leader must leave room above or below the bar for its text,
        // on the bar's own side: a top face's label stands above it.
        if (std::abs(c.turnY - c.Y) < 300 || (c.turnY - c.Y) * (l.turnY - l.Y) < 0)
            return false;
        if (!layout_.textClear(box) || (reserved && !reserved->textClear(box)))
            return false;
        if (strictness > 2 && (!layout_.spaced(box) || (reserved && !reserved->spaced(box))))
            return false;
        if (!withLeader)
            return true;
        const double tx = c.X + c.lean;
        if (std::min(tx, tx + c.run) < 0 || std::max(tx, tx + c.run) > kDrawingRight)
            return false;
        // A leaning leader runs through no text of its own.
        if (crosses(c.X, c.Y, tx, c.turnY, Layout::body(box)))
            return false;
        for (const Layout* L : {&layout_, reserved})
            if (L && (!L->lineClear(c.X, c.Y, tx, c.turnY) || !L->lineClear(tx, c.turnY, tx + c.run, c.turnY) ||
                      (strictness > 1 && (L->crossesLeader(c.X, c.Y, tx, c.turnY) ||
                                          L->crossesLeader(tx, c.turnY, tx + c.run, c.turnY)))))
                return false;
        // Nor does it pass by the foot of a leader reserved for a label
        // drawn after it, which would seem to cross it there.
        if (strictness > 1 && reserved &&
            (reserved->nearLeaderEnd(c.X, c.Y, tx, c.turnY, kNearLeaderEnd) ||
             reserved->nearLeaderEnd(tx, c.turnY, tx + c.run, c.turnY, kNearLeaderEnd)))
            return false;
        return true;
    };
    // Longer leaders first, then longer horizontal segments, then leaning
    // leaders, then shorter ones; a place where only the text stands clear
    // is the last resort.
    struct Try {
        int k, j, mode;
    };
    std::vector<Try> order;
    for (int mode = 0; mode <= 2; ++mode)
        for (int j = mode == 0 ? 0 : 1; j <= 6; ++j)
            for (int k = 0; k <= 16; ++k)
                order.push_back({k, j, mode});
    for (int k = -1; k >= -4; --k)
        order.push_back({k, 0, 0});
    // The first place where the text and its leader stand clear; a little
    // farther along (its leader up to 17 steps longer, or the next kind of
    // leader) where that keeps it spaced from the other texts and across no
    // other leader.
    for (size_t i = 0; i < order.size(); ++i) {
        const BentLabel c = candidate(order[i].k, order[i].j, order[i].mode);
        if (!fits(c, 1))
            continue;
        for (size_t n = i; n < order.size() && n < i + 17; ++n) {
            const BentLabel spaced = candidate(order[n].k, order[n].j, order[n].mode);
            if (fits(spaced, 3))
                return spaced;
        }
        // Else the place nearest the first (the fewest steps of 250 farther
        // or sideways, no more than 8 more) where it is spaced so, else where
        // its leader at least crosses no other: crossing leaders read as
        // pointing at each other's bars, labels a row's gap apart as one
        // label of two lines.
        const auto steps = [&](const Try& t) { return std::abs(t.k) + t.j; };
        // A crowded corner, spaced nowhere near: the place fewest steps away
        // in finer steps, its leader up to 4 steps shorter or 16 longer, its
        // horizontal segment or its lean up to 8 steps, where it stands
        // spaced (else, after the searches above, where its leader crosses
        // no other). There a short leader stays on its own side of the bar
        // and a leaning one runs through no text of its own.
        const auto crossesOwnText = [&](const BentLabel& c) {
            const QRectF b = Layout::body(textBox(c.X + c.dx, c.turnY + c.dy, items));
            return crosses(c.X, c.Y, c.X + c.lean, c.turnY, b);
        };
        // Its text comes within a row's gap of no line above or beside it
        // (an extension line's end).
        const auto roomy = [&](const BentLabel& c) {
            const QRectF box = textBox(c.X + c.dx, c.turnY + c.dy, items);
            return layout_.textClear(box.adjusted(-kNearLeaderEnd, -kNearLeaderEnd, kNearLeaderEnd, 0));
        };
        // Its leader cuts across no more of the drawing's lines than at its
        // own place (a leader leaning across the stem reads as the stem's).
        const auto cuts = [&](const BentLabel& c) {
            const double tx = c.X + c.lean;
            return std::count_if(layout_.lines().begin(), layout_.lines().end(), [&](const Layout::Seg& s) {
                return !s.leader && (segmentsCrossInside(c.X, c.Y, tx, c.turnY, s.x1, s.y1, s.x2, s.y2) ||
                                     segmentsCrossInside(tx, c.turnY, tx + c.run, c.turnY, s.x1, s.y1, s.x2, s.y2));
            });
        };
        const auto ownCuts = cuts(candidate(0, 0, 0));
        // And its leader keeps a row's gap from every other leader: one
        // running along another reads as its continuation.
        const auto leadersApart = [&](const BentLabel& c) {
            const double tx = c.X + c.lean;
            return std::none_of(layout_.lines().begin(), layout_.lines().end(), [&](const Layout::Seg& s) {
                return s.leader && (segmentDistance(c.X, c.Y, tx, c.turnY, s.x1, s.y1, s.x2, s.y2) < kNearLeaderEnd ||
                                    segmentDistance(tx, c.turnY, tx + c.run, c.turnY, s.x1, s.y1, s.x2, s.y2) <
                                        kNearLeaderEnd);
            });
        };
        const auto wider = [&](int strictness) -> std::optional<BentLabel> {
            // Steps of 50 twips along the leader up to 4 steps of 250 either
            // way, steps of 250 beyond; nearest first.
            struct Fine {
                double k;
                int j, mode;
            };
            std::vector<Fine> tries;
            for (int mode = 0; mode <= 2; ++mode)
                for (int j = mode == 0 ? 0 : 1; j <= 8; ++j)
                    for (int fifth = -20; fifth <= 80; fifth += fifth < 20 ? 1 : 5)
                        tries.push_back({fifth / 5.0, j, mode});
            std::stable_sort(tries.begin(), tries.end(), [](const Fine& a, const Fine& b) {
                return std::abs(a.k) + a.j < std::abs(b.k) + b.j;
            });
            for (const Fine& t : tries) {
                const BentLabel c = candidate(t.k, t.j, t.mode);
                if (fits(c, strictness) && !crossesOwnText(c) && roomy(c) &&
                    cuts(c) <= ownCuts && leadersApart(c))
                    return c;
            }
            return std::nullopt;
        };
        for (int strictness : {3, 2}) {
            if (strictness == 2)
                if (const auto w = wider(3))
                    return *w;
            std::optional<size_t> nearest;
            for (size_t n = i; n < order.size(); ++n) {
                if (order[n].k < 0 || steps(order[n]) > steps(order[i]) + 8 ||
                    (nearest && steps(order[n]) >= steps(order[*nearest])))
                    continue;
                if (fits(candidate(order[n].k, order[n].j, order[n].mode), strictness))
                    nearest = n;
            }
            if (nearest)
                return candidate(order[*nearest].k, order[*nearest].j, order[*nearest].mode);
            // Spaced nowhere near: the nearest place spaced so a little
            // farther, its leader longer (up to 24 steps) or its horizontal
            // segment (up to 8): a label a row's gap from another reads
            // apart from it, one closer as its second line. Not for a label
            // placed before a neighbour reserved for, which is placed again
            // after it.
            if (strictness == 3 && !reserved) {
                std::optional<Try> far;
                for (int j = 0; j <= 8; ++j)
                    for (int k = 0; k <= 24; ++k) {
                        const Try t{k, j, 0};
                        if ((far && steps(t) >= steps(*far)) || !fits(candidate(k, j, 0), 3))
                            continue;
                        far = t;
                    }
                if (far)
                    return candidate(far->k, far->j, far->mode);
            }
        }
        if (const auto w = wider(2))
            return *w;
        return c;
    }
    for (const Try& t : order) {
        const BentLabel c = candidate(t.k, t.j, t.mode);
        if (fits(c, 0))
            return c;
    }
    return candidate(0, 0, 0);
}

bool Pen::outside(const BentLabel& c, const QStringList& items) const {
    const QRectF box = textBox(c.X + c.dx, c.turnY + c.dy, items);
    const double tx = c.X + c.lean;
    for (const QRectF& r : keepOut_) {
        if (box.width() > 0 && overlap(box, r))
            return false;
        if (crosses(c.X, c.Y, tx, c.turnY, r) || crosses(tx, c.turnY, tx + c.run, c.turnY, r))
            return false;
    }
    return true;
}

void Pen::draw(const BentLabel& c, const QStringList& items) {
    const double tx = c.X + c.lean;
    if (c.turnFirst)
        leader(tx, c.turnY, c.X, c.Y);
    else
        leader(c.X, c.Y, tx, c.turnY);
    leader(tx, c.turnY, tx + c.run, c.turnY);
    text(c.X + c.dx, c.turnY + c.dy, items);
}

void Pen::bentLabel(BentLabel l, const QStringList& items, const Layout* reserved) {
    draw(place(l, items, reserved), items);
}

void Pen::straightLabel(double X, double Y, double run, double dx, const QStringList& items) {
    // Where the text would be crossed or stand on another text, it slides
    // along its leader, nearest its place first; then the leader grows in
    // steps of 250 twips, the text keeping its place on it.
    const double width = textBox(0, 0, items).width();
    const double side = run < 0 ? -1.0 : 1.0;
    std::optional<std::pair<double, QPointF>> chosen;
    // The leader reaches 50 twips past the far end of a text standing at d.
    const auto reaching = [&](double r, double d) {
        return side > 0 ? std::max(r, d + width + 50) : std::min(r, d - 50);
    };
    for (int j = 0; j <= 6 && !chosen; ++j) {
        const double r = run + side * 250 * j, d0 = dx + side * 250 * j;
        // Places off the drawing are refused below: the walk stays on it, so
        // a leader of any length tries a bounded number of places.
        const double start = std::min(r, 0.0) + 50;
        const double lo = start < -X ? start + 25 * std::ceil((-X - start) / 25) : start;
        const double hi = std::min(std::max(r, 0.0) - 50 - width, kDrawingRight - width - X);
        std::vector<double> along = {d0};
        for (double d = lo; d <= hi; d += 25)
            along.push_back(d);
        std::stable_sort(along.begin() + 1, along.end(),
                         [&](double a, double b) { return std::abs(a - d0) < std::abs(b - d0); });
        // Along this leader, the nearest place spaced from the other texts
        // (a row's gap above and below, a character beside), else the
        // nearest clear one.
        std::optional<std::pair<double, QPointF>> clear;
        for (double d : along) {
            const double reach = reaching(r, d);
            if (!layout_.lineClear(X, Y, X + reach, Y))
                continue;
            const QRectF box = textBox(X + d, Y - 200, items);
            if (box.left() >= 0 && box.right() <= kDrawingRight && layout_.textClear(box)) {
                if (!clear)
                    clear = {reach, QPointF(X + d, Y - 200)};
                if (layout_.spaced(box)) {
                    chosen = {reach, QPointF(X + d, Y - 200)};
                    break;
                }
            }
        }
        if (!chosen)
            chosen = clear;
    }
    if (!chosen)
        chosen = {reaching(run, dx), QPointF(X + dx, Y - 200)};
    leader(X, Y, X + chosen->first, Y);
    text(chosen->second.x(), chosen->second.y(), items);
}

void Pen::bentLabelPair(const BentLabel& outer, const QStringList& outerText, const BentLabel& inner,
                        const QStringList& innerText, const Layout* reserved) {
    Layout innerPlace = planned(inner, innerText, reserved);
    if (reserved)
        innerPlace.add(*reserved);
    BentLabel outerAt = place(outer, outerText, &innerPlace);
    // Where the outer leader still crosses one of the inner's or of what is
    // reserved, the inner is placed where it will go with the outer drawn,
    // and the outer again clear of that: taken where its leader then
    // crosses none of them.
    const auto crossing = [&](const BentLabel& c, const Layout& others) {
        const double tx = c.X + c.lean;
        return others.crossesLeader(c.X, c.Y, tx, c.turnY) || others.crossesLeader(tx, c.turnY, tx + c.run, c.turnY);
    };
    if (crossing(outerAt, innerPlace)) {
        Pen trial(*this);
        trial.setDrawing(false);
        trial.draw(outerAt, outerText);
        Layout movedInner = trial.planned(inner, innerText, reserved);
        if (reserved)
            movedInner.add(*reserved);
        const BentLabel again = place(outer, outerText, &movedInner);
        if (!crossing(again, movedInner))
            outerAt = again;
    }
    draw(outerAt, outerText);
    bentLabel(inner, innerText, reserved);
}

Layout Pen::planned(BentLabel l, const QStringList& items, const Layout* reserved) const {
    const BentLabel c = place(l, items, reserved);
    Layout out;
    const double tx = c.X + c.lean;
    out.addLeader(c.X, c.Y, tx, c.turnY);
    out.addLeader(tx, c.turnY, tx + c.run, c.turnY);
    if (!items.isEmpty())
        out.addText(textBox(c.X + c.dx, c.turnY + c.dy, items));
    return out;
}

QStringList Pen::barLabel(const PartBars& b, SectionPart part, SectionPart coverOf) {
    const QString zero = QStringLiteral("0");
    return {b.name[idx(part)],
            QStringLiteral("-"),
            formatNumber(b.spacing[idx(part)], zero),
            QStringLiteral("@"),
            QStringLiteral("("),
            formatNumber(b.cover[idx(coverOf)], zero),
            QStringLiteral(")")};
}

QStringList Pen::nominalSlabLabel(const PartBars& b, SectionPart governing) {
    const QString text = nominalBarText(b.list[idx(governing)]);
    if (text.isEmpty())
        return {};
    return {text, QStringLiteral("("), formatNumber(b.cover[idx(governing)], QStringLiteral("0")), QStringLiteral(")")};
}

}  // namespace drawing

// ---- shared entry points ------------------------------------------------------------

namespace {

// The scale chosen by the base width alone.
float baseScale(const DesignModel& m) {
    const float base = f32(double(m.StemBottomThickness) + double(m.ToeLength) + double(m.HeelLength));
    if (base <= 1.6f)
        return 0.28f;
    const float wide = f32(0.22 * double(base));
    // A base beyond single precision's range would leave no finite scale:
    // the drawing then keeps the small-wall scale.
    return (std::isfinite(wide) && wide > 0) ? wide : 0.28f;
}

// The smallest scale at which the whole height with the key, and the base
// dimension rows below it, end above the page-number band: the stem top
// stays at Y 3500 and the base width line lies 2500 twips below the
// dimension row's origin Yd (the base bottom, or below the key), and the
// room for the values led out of the rows (below) under it.
double heightScale(const DesignModel& m, double below) {
    const double h = double(m.WallHeight) + double(m.StemProjection);
    const double room = drawing::kDrawingBottom - 3500.0 - 2500.0 - below;
    double s = 1000.0 * h / room;
    if (m.KeyHeight != 0) {
        s = std::max(s, 1000.0 * h / (room - 500.0));
        s = std::max(s, 1000.0 * (h + double(m.KeyHeight)) / (room - 300.0));
    }
    return s;
}

// The base's scale, or the height's where that is larger.
float scaleFor(const DesignModel& m, double below) {
    const float part = baseScale(m);
    const double tall = heightScale(m, below);
    if (!std::isfinite(tall) || tall <= double(part))
        return part;
    // Rounded up to single precision, so that the drawing never reaches
    // below its bottom.
    const float s = f32(tall);
    if (!std::isfinite(s))
        return part;
    return double(s) >= tall ? s : std::nextafter(s, std::numeric_limits<float>::infinity());
}

// Whether a value of the rows under the base is too wide for its span at
// the scale (in the size the report prints the drawing in), so that it
// stands on a leader below the rows.
bool rowValueLedOut(const DesignModel& m, float scale) {
    const auto tooWide = [&](float metres, double span) {
        const QString text = formatNumber(f32(double(metres) * 1000.0), QStringLiteral("##,###"));
        return !fitsInSpan(text, 1000.0 * span / double(scale), drawing::kDrawingFontSize);
    };
    const double T = m.ToeLength, tb = m.StemBottomThickness, L = m.HeelLength;
    bool out = (T != 0 && tooWide(m.ToeLength, T)) || tooWide(m.StemBottomThickness, tb) ||
               tooWide(m.HeelLength, L) || tooWide(m.BaseWidth, m.BaseWidth);
    if (m.KeyHeight != 0)
        out = out || tooWide(m.KeyPosition, m.KeyPosition) || tooWide(m.KeyWidth, m.KeyWidth);
    return out;
}

// Whether the values at both ends of the part row (the toe's and the heel's,
// or the stem's where there is no heel) are led out of a base too narrow for
// its width's value and a character on either side of it: the base rows are
// then led out together, the base width's value below the others.
bool bothEndsLedOut(const DesignModel& m, float scale) {
    if (m.KeyHeight != 0 || m.ToeLength == 0) return false;
    const auto tooWide = [&](float metres, double span) {
        const QString text = formatNumber(f32(double(metres) * 1000.0), QStringLiteral("##,###"));
        return !fitsInSpan(text, 1000.0 * span / double(scale), drawing::kDrawingFontSize);
    };
    const double character = PageSurface::lineHeightFor(drawing::kDrawingFontSize);
    const bool lastOut = m.HeelLength != 0 ? tooWide(m.HeelLength, m.HeelLength)
                                           : tooWide(m.StemBottomThickness, m.StemBottomThickness);
    return tooWide(m.ToeLength, m.ToeLength) && lastOut &&
           tooWide(m.BaseWidth, double(m.BaseWidth) - 2.0 * character * double(scale) / 1000.0);
}

}  // namespace

float drawingScale(const DesignModel& m) {
    const float s = scaleFor(m, 0);
    // A value led out of the rows needs room below them: a wall whose
    // height sets the scale is drawn a little smaller for it (smaller still
    // where the base rows are led out together).
    if (!rowValueLedOut(m, s)) return s;
    const float led = scaleFor(m, drawing::kLeaderRoomBelow);
    return bothEndsLedOut(m, led) ? scaleFor(m, drawing::kLeaderRoomTogether) : led;
}

std::array<float, 7> drawingSpacings(const DrawingChoices& c) {
    std::array<float, 7> s{};
    for (size_t i = 0; i < 7; ++i) {
        const double v = leadingNumber(c.spacingText[i]);
        s[i] = fitsSingle(v) ? f32(v) : 0.0f;
    }
    return s;
}

QString nominalBarText(int listPosition) {
    if (listPosition < 0 || listPosition > 20)
        return QString();
    if (listPosition <= 1) return QStringLiteral("D10-300@");
    if (listPosition <= 7) return QStringLiteral("D13-300@");
    if (listPosition <= 13) return QStringLiteral("D16-300@");
    if (listPosition <= 19) return QStringLiteral("D19-300@");
    return QStringLiteral("D22-300@");
}

namespace drawing {
void writeBarsOverFrame(PageSurface& s, const DesignModel& m, const DrawingChoices& c, BarsDrawer bars) {
    const WallFigure w = wallFigure(m);
    Pen pen(s);
    pen.setDrawing(false);
    drawFrameFigure(pen, w, m);
    pen.setDrawing(true);
    bars(pen, w, m, c);
}
}  // namespace drawing

void writeReinforcementDrawing(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    writeDrawingFrame(s, m, c);
    if (c.chk1 == 1)
        writeSingleReinforcement(s, m, c);
    else if (c.chk1 == 0)
        writeDoubleReinforcement(s, m, c);
}
