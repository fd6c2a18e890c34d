// The frame of the reinforcement drawing: heading, wall outline, dimension
// lines and values, and the note on the bracketed covers.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/figure_values.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using drawing::Pen;
using drawing::WallFigure;

namespace {

void drawOutline(Pen& pen, const WallFigure& w, const DesignModel& m) {
    auto seg = [&](double x1, double y1, double x2, double y2) { pen.line(w.X(x1), w.Y(y1), w.X(x2), w.Y(y2)); };
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, L = w.L, B = w.B, h = w.h, hb = w.hb;
    const double D = w.D, dh = w.dh, dt = w.dt, hw = w.hw, hh = w.hh, kp = w.kp, kw = w.kw, kh = w.kh;
    // A key behind the stem front leaves the base bottom from the stem front
    // to the key; a key under the toe cuts the toe bottom instead.
    const bool keyBehindStemFront = m.ToeLength <= m.KeyPosition;

    seg(T + f, 0, T + f + tt, 0);                 // stem top
    seg(T + f, 0, T, h - D);                      // stem front face
    seg(T + f + tt, 0, T + tb, hb - hh);          // stem back face
    seg(T + tb + hw, hb, T + tb + L, h - dh);     // heel top (on the base's back face without heel)
    seg(B, h - dh, B, h);                         // heel end
    if (!w.hasKey()) {
        seg(T, h, B, h);                          // base bottom
    } else {
        if (keyBehindStemFront)
            seg(T, h, kp, h);                     // stem front to the key
        seg(kp + kw, h, B, h);                    // key to the heel end
        seg(kp, h, kp, h + kh);                   // key front face
        seg(kp + kw, h, kp + kw, h + kh);         // key back face
        seg(kp, h + kh, kp + kw, h + kh);         // key bottom
    }
    if (w.hasToe()) {
        seg(T, h - D, 0, h - dt);                 // toe top
        if (!w.hasKey() || keyBehindStemFront)
            seg(T, h, 0, h);                      // toe bottom
        else
            seg(kp, h, 0, h);                     // toe bottom from the key front face
        seg(0, h - dt, 0, h);                     // toe end
    } else {
        seg(T, h - D, T, h);                      // base front face under the stem
    }
    if (w.hasHaunch())
        seg(T + tb, hb - hh, T + tb + hw, hb);
}

// How far an extension line keeps from the bars' labels and leaders: a
// horizontal one, which may lie in line with a leader, a half-width
// character, so that it never reads as running on into it; a tick, which
// meets a leader across, a small gap.
constexpr double kExtensionGap = 110;
constexpr double kTickGap = 50;
// How far below the key's row a tick of the part row starts.
constexpr double kBelowKeyRow = 100;

// An extension line from (x1, y1) on its dimension line towards the wall,
// to (x2, y2). Given the bars' layout, its wall end is drawn back towards
// the dimension line (in steps of 5 twips, to no less than 200 twips) until
// it stops short of every label and leader.
void extensionLine(Pen& pen, const drawing::Layout* bars, double x1, double y1, double x2, double y2, double gap,
                   bool fromWall = false) {
    if (bars) {
        const double length = std::hypot(x2 - x1, y2 - y1);
        double kept = length;
        while (kept > 200 && !bars->keepsAway(x1, y1, x1 + (x2 - x1) * kept / length,
                                              y1 + (y2 - y1) * kept / length, gap))
            kept = std::max(200.0, kept - 5);
        if (kept < length && length > 0) {
            // The dimension values are placed as the bars learned them,
            // clear of the whole line.
            pen.reserveLine(x1, y1, x2, y2);
            x2 = x1 + (x2 - x1) * kept / length;
            y2 = y1 + (y2 - y1) * kept / length;
        }
    }
    if (fromWall)
        pen.line(x2, y2, x1, y1);
    else
        pen.line(x1, y1, x2, y2);
}

void drawDimensionLines(Pen& pen, const WallFigure& w, const drawing::Layout* bars) {
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, B = w.B, h = w.h, hb = w.hb, p = w.p;
    const double kp = w.kp, kw = w.kw, kh = w.kh;
    // The base dimensions move down to clear the key.
    const double Yd = w.dimensionRow();
    const auto ext = [&](double x1, double y1, double x2, double y2) {
        extensionLine(pen, bars, x1, y1, x2, y2, y1 == y2 ? kExtensionGap : kTickGap);
    };
    // A tick under the base, drawn from its wall end down.
    const auto tick = [&](double x, double top, double bottom) {
        extensionLine(pen, bars, x, bottom, x, top, kTickGap, true);
    };

    pen.line(w.X(T + f), 2500, w.X(T + f + tt), 2500);   // stem top width
    pen.line(w.X(T + f), 2500, w.X(T + f), 3000);
    pen.line(w.X(T + f + tt), 2500, w.X(T + f + tt), 3000);
    if (f != 0) {
        pen.line(w.X(T), 2500, w.X(T + f), 2500);          // front batter
        pen.line(w.X(T), 2500, w.X(T), 3000);
    }
    pen.line(1200, 3500, 1200, w.Y(h));                    // stem top to base bottom
    pen.line(1700, w.Y(p), 1700, w.Y(h));                  // back ground to base bottom
    ext(1200, 3500, 2350, 3500);
    if (p != 0)
        ext(1200, w.Y(p), 2350, w.Y(p));
    ext(1700, w.Y(hb), 2350, w.Y(hb));
    ext(1200, w.Y(h), 2350, w.Y(h));
    if (w.hasKey()) {
        pen.line(1200, w.Y(h), 1200, w.Y(h + kh));
        ext(1200, w.Y(h + kh), 2750, w.Y(h + kh));
    }
    pen.line(4000, Yd + 2000, w.X(B), Yd + 2000);         // part widths
    pen.line(4000, Yd + 2500, w.X(B), Yd + 2500);         // base width
    // An extension line stops at the row it bounds: the stem's ticks, which
    // bound the part row only (and the heel end's, which bounds the base
    // rows), start a little below the key's row where
    // that row runs over them, so that no value of the key's row stands
    // between ticks that do not bound it.
    const auto partTop = [&](double x) {
        const bool underKeyRow = w.hasKey() && x > 4000 + 0.5 && x < w.X(kp + kw) - 0.5;
        return underKeyRow ? Yd + 1500 + kBelowKeyRow : Yd + 1000;
    };
    if (w.hasToe()) {
        tick(4000, Yd + 1000, Yd + 2500);
        tick(w.X(T), partTop(w.X(T)), Yd + 2000);
    } else {
        tick(w.X(T), Yd + 1000, Yd + 2500);
    }
    tick(w.X(T + tb), partTop(w.X(T + tb)), Yd + 2000);
    // The heel end's too, where a key juts out past it.
    tick(w.X(B), partTop(w.X(B)), Yd + 2500);
    // The bars' labels keep out of the rows: a leader running down past the
    // ticks' tops would cut the rows and read as an extension line.
    // The region reaches down past the page's foot.
    pen.keepOut(QRectF(4000, Yd + 1000, w.X(B) - 4000, 20000));
    if (w.hasKey()) {
        pen.line(4000, Yd + 1500, w.X(kp + kw), Yd + 1500);   // key position and width
        ext(w.X(kp + kw), Yd + 1500, w.X(kp + kw), Yd + 1000);
        ext(w.X(kp), Yd + 1500, w.X(kp), Yd + 1000);
    }
}

// A dimension in millimetres: the metres value times 1000 in single
// precision, whole, with thousands commas; a value that rounds to 0 prints
// as an empty text.
QString mm(float metres) { return formatNumber(f32(double(metres) * 1000.0), QStringLiteral("##,###")); }

// A place of a height value: its text's top left, and the short leader it
// stands on where it has one.
struct HeightPlace {
    QPointF at;
    bool led = false;
    QPointF from, to;
};

// The places a height value may take between the two lines it measures
// (yTop, yBottom): right-aligned to end 50 twips before its line, at the
// height the drawing gives it or centred on its stretch, else beyond the
// line (a value too wide to stand between two lines). A stretch too short
// for the text has it just above its top line, ending 150 twips before its
// line, on a short leader from the text's foot to the middle of the stretch.
std::vector<HeightPlace> besideHeightLine(const Pen& pen, double lineX, double partY, double yTop, double yBottom,
                                          const QString& text, double beyondX = -1) {
    const double w = pen.textBox(0, 0, {text}).width();
    const double h = pen.textBox(0, 0, {text}).height();
    const double midY = (yTop + yBottom) / 2;
    // Within 5 twips of the lines it stands between.
    const auto between = [&](double y) { return y >= yTop - 5 && y + h <= yBottom + 5; };
    std::vector<HeightPlace> places;
    for (const QPointF& p : {QPointF(lineX - 50 - w, partY), QPointF(lineX - 50 - w, midY - h / 2)})
        if (w <= 0 || between(p.y()))
            places.push_back({p});
    if (beyondX >= 0)
        for (double shift : {0.0, -250.0, 250.0, -500.0, 500.0})
            if (between(partY + shift))
                places.push_back({{beyondX, partY + shift}});
    if (w > 0 && yBottom - yTop < h + 10) {
        const QPointF at(lineX - 150 - w, yTop - 20 - h);
        places.push_back({at, true, QPointF(at.x() + w, at.y() + h), QPointF(lineX, midY)});
    }
    if (places.empty())
        places.push_back({{lineX - 50 - w, partY}});
    return places;
}

// Whether a value stands clear at the place: 40 twips from the lines beside
// it, and a full-width character from a text on its row (or of what is
// reserved), no lower than lowest; with no line under its foot, where it
// would read as the length of that line.
bool standsClear(const Pen& pen, const HeightPlace& place, const QString& text, const drawing::Layout* reserved,
                 double lowest) {
    const QRectF box = pen.textBox(place.at.x(), place.at.y(), {text});
    if (box.width() <= 0) return true;
    if (box.bottom() > lowest + 10) return false;
    const QRectF wide = box.adjusted(-40, 0, 40, 0);
    const double character = box.height();
    const double foot = drawing::Layout::body(box).bottom();
    for (const drawing::Layout::Seg& l : pen.layout().lines())
        if (std::fabs(l.y1 - l.y2) < 0.5 && l.y1 >= foot - 5 && l.y1 <= box.bottom() + 100 &&
            std::min(l.x1, l.x2) < box.center().x() && std::max(l.x1, l.x2) > box.center().x())
            return false;
    if (place.led && (!pen.layout().lineClear(place.from.x(), place.from.y(), place.to.x(), place.to.y()) ||
                      (reserved && !reserved->lineClear(place.from.x(), place.from.y(), place.to.x(), place.to.y()))))
        return false;
    return pen.layout().textClear(wide) && pen.layout().apart(box, character) &&
           (!reserved || (reserved->textClear(wide) && reserved->apart(box, character)));
}

void placeValue(Pen& pen, const std::vector<HeightPlace>& places, const QString& text,
                const drawing::Layout* reserved = nullptr, double lowest = std::numeric_limits<double>::infinity()) {
    HeightPlace at = places.front();
    for (const HeightPlace& p : places)
        if (standsClear(pen, p, text, reserved, lowest)) {
            at = p;
            break;
        }
    if (at.led)
        pen.leader(at.from.x(), at.from.y(), at.to.x(), at.to.y());
    pen.text(at.at.x(), at.at.y(), {text});
}

// A surface that shows nothing: the values' places are chosen on it, among
// the frame's lines replayed there, before the pen prints them.
class PlanningSurface : public PageSurface {
public:
    PlanningSurface(const PageGeometry& g, double fontSize) : PageSurface(g, fontSize) { FontSize = fontSize; }

protected:
    void emitPrint(RecordedPrint&&) override {}
    void emitLine(const RecordedLine&) override {}
    void clearPage() override {}
    void beginNewPage() override {}
    void endDocument() override {}
};

// How many times the values' leaders cross a line of the frame that is not
// level (a tick, but a row's end tick where a leader leaves beside the rows),
// another leader or a value, and how many pairs of values stand stacked.
int leaderCrossings(const drawing::Layout& frame, const std::vector<std::vector<WidthValue>>& rows,
                    const std::vector<std::vector<ValuePlace>>& places) {
    struct Placed {
        QRectF box;
        ValuePlace at;
    };
    std::vector<Placed> placed;
    for (size_t r = 0; r < rows.size() && r < places.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < places[r].size(); ++i) {
            if (rows[r][i].text.isEmpty())
                continue;
            const ValuePlace& p = places[r][i];
            const double size = p.fontSize > 0 ? p.fontSize : drawing::kDrawingFontSize;
            placed.push_back({QRectF(p.x, p.y, PageSurface::textWidthFor(rows[r][i].text, size),
                                     PageSurface::lineHeightFor(size)),
                              p});
        }
    int n = 0;
    // Two values one over the other nearer than a stacked pair's gap, with
    // no line between them, read as one stacked pair: counted as a crossing.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const QRectF &a = placed[i].box, &b = placed[j].box;
            const double xGap = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
            const double yGap = std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom());
            if (xGap >= -1 || yGap < -1 || yGap >= 150) continue;
            const QRectF& upper = a.top() < b.top() ? a : b;
            const QRectF& lower = a.top() < b.top() ? b : a;
            const double x1 = std::max(a.left(), b.left()), x2 = std::min(a.right(), b.right());
            const std::vector<drawing::Layout::Seg>& lines = frame.lines();
            n += std::none_of(lines.begin(), lines.end(), [&](const drawing::Layout::Seg& l) {
                return std::fabs(l.y1 - l.y2) < 0.5 && l.y1 >= upper.bottom() - 25 && l.y1 <= lower.top() + 25 &&
                       std::min(l.x1, l.x2) < x2 && std::max(l.x1, l.x2) > x1;
            });
        }
    // A leader out beside the rows crosses its row's end tick below it.
    const std::vector<TickPassage> passages = endTickPassages(rows);
    for (const Placed& v : placed) {
        const ValuePlace& p = v.at;
        if (!p.hasLeader())
            continue;
        for (const drawing::Layout::Seg& l : frame.lines())
            if (std::fabs(l.y1 - l.y2) >= 0.5 &&
                segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, l.x1, l.y1, l.x2, l.y2) &&
                !throughPassage(passages, p, l.x1, l.y1, l.x2, l.y2))
                ++n;
        for (const Placed& o : placed) {
            if (&o == &v)
                continue;
            if (o.at.hasLeader() &&
                segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, o.at.lx1, o.at.ly1, o.at.lx2, o.at.ly2))
                ++n;
            if (segmentCrossesBox(p.lx1, p.ly1, p.lx2, p.ly2, o.box.left(), o.box.top(), o.box.right(),
                                  o.box.bottom(), 0))
                ++n;
        }
    }
    return n;
}

// Where a base is so narrow that the part row's leaders cannot leave the
// rows clear of the end ticks beside the base width's value (a leader from
// a toe a few millimetres long, or from a stem that ends the row), the base
// rows are led out together: the values that fit their spans stay in them,
// the base width's value goes on a leader too, and the part row's leaders
// run down through the base width's row between its end ticks. The values
// on leaders are placed together in the room below the rows, the cheapest
// arrangement found: each beside the rows where it can, its leader across
// no tick, near no tick's end and no other leader, past no value; a
// character from any value beside it, and below one over it only with more
// than a row's gap (nearer it would read as a stacked pair); the values in
// the order of the spans they come from. False, with nothing changed, where
// they find no such places.
bool ledTogether(const Pen& pen, const WallFigure& w, const std::vector<std::vector<WidthValue>>& rows,
                 const LeaderRoom& room, std::vector<std::vector<ValuePlace>>& places) {
    if (rows.size() < 2 || rows[1].empty() || places.size() < 2) return false;
    const double size = pen.fontSize();
    const double h = PageSurface::lineHeightFor(size);
    const double character = h;
    const double x0 = 4000, xE = w.X(w.B), yB = rows[1][0].span.lineY;
    // How far a leader keeps from an end tick's foot, from another leader
    // and from a value; how far a value keeps from a line.
    constexpr double kTickEnd = 30, kApart = 40, kFromValue = 30, kFromLine = 20;
    // Values one over the other nearer than this read as a stacked pair.
    constexpr double kStackedGap = 150;

    struct Placed {
        QRectF box;
        bool led = false;
        double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    };
    std::vector<Placed> placed;
    struct Led {
        size_t r, i;
        double sx, sy, width;
        int outward;  // -1 a span ending the row on the left, +1 on the right
    };
    std::vector<Led> led;
    std::vector<std::vector<ValuePlace>> out = places;
    for (size_t i = 0; i < rows[0].size(); ++i) {
        const WidthValue& v = rows[0][i];
        if (v.text.trimmed().isEmpty()) continue;
        const ValuePlace& p = places[0][i];
        if (!p.hasLeader()) {
            const double fs = p.fontSize > 0 ? p.fontSize : size;
            placed.push_back({QRectF(p.x, p.y, PageSurface::textWidthFor(v.text, fs), PageSurface::lineHeightFor(fs))});
            continue;
        }
        led.push_back({0, i, (v.span.xLeft + v.span.xRight) / 2, v.span.lineY, PageSurface::textWidthFor(v.text, size),
                       v.span.leftEnd ? -1 : v.span.rightEnd ? 1 : 0});
    }
    if (led.empty()) return false;
    // The outermost first, taking turns from either end, the base width's last.
    std::stable_sort(led.begin(), led.end(), [](const Led& a, const Led& b) { return a.sx < b.sx; });
    std::vector<Led> order;
    for (size_t lo = 0, hi = led.size(); lo < hi;) {
        order.push_back(led[lo++]);
        if (lo < hi) order.push_back(led[--hi]);
    }
    const WidthValue& base = rows[1][0];
    if (!base.text.trimmed().isEmpty())
        order.push_back({1, 0, (base.span.xLeft + base.span.xRight) / 2, base.span.lineY,
                         PageSurface::textWidthFor(base.text, size), 0});

    const auto pointToSegment = [](double px, double py, double x1, double y1, double x2, double y2) {
        const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
        const double t = len2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
        return std::hypot(x1 + t * dx - px, y1 + t * dy - py);
    };
    const auto segmentToBox = [&](double x1, double y1, double x2, double y2, const QRectF& b) {
        if (segmentCrossesBox(x1, y1, x2, y2, b.left(), b.top(), b.right(), b.bottom(), 0)) return 0.0;
        double d = std::numeric_limits<double>::infinity();
        for (const QPointF& c : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
            d = std::min(d, pointToSegment(c.x(), c.y(), x1, y1, x2, y2));
        for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}})
            d = std::min(d, std::hypot(std::max({b.left() - px, 0.0, px - b.right()}),
                                       std::max({b.top() - py, 0.0, py - b.bottom()})));
        return d;
    };
    // Whether the value at the box, on its leader from (sx, sy) to (ex, ey),
    // stands clear of a value placed before it.
    const auto clearOf = [&](const Placed& o, const QRectF& b, double sx, double sy, double ex, double ey) {
        if (segmentToBox(sx, sy, ex, ey, o.box) < kFromValue) return false;
        if (o.led) {
            // The values stand in the order of the spans their leaders come
            // from: leaders that swap sides seem to cross.
            if ((sx < o.lx1) != (b.center().x() < o.box.center().x())) return false;
            if (segmentsCrossInside(sx, sy, ex, ey, o.lx1, o.ly1, o.lx2, o.ly2) ||
                segmentToBox(o.lx1, o.ly1, o.lx2, o.ly2, b) < kFromValue)
                return false;
            for (const auto& [px, py] : {std::pair{sx, sy}, std::pair{ex, ey}})
                if (pointToSegment(px, py, o.lx1, o.ly1, o.lx2, o.ly2) < kApart) return false;
            for (const auto& [px, py] : {std::pair{o.lx1, o.ly1}, std::pair{o.lx2, o.ly2}})
                if (pointToSegment(px, py, sx, sy, ex, ey) < kApart) return false;
        }
        const double xGap = std::max(b.left(), o.box.left()) - std::min(b.right(), o.box.right());
        const double yGap = std::max(b.top(), o.box.top()) - std::min(b.bottom(), o.box.bottom());
        if (yGap < 0 && xGap < character + 1) return false;
        if (xGap < 0 && yGap < kStackedGap + 1) return false;
        return true;
    };
    // The frame's lines that reach down to the rows under the base (those
    // of the wall above them are far from the values led below them).
    std::vector<drawing::Layout::Seg> near;
    for (const drawing::Layout::Seg& l : pen.layout().lines())
        if (std::max(l.y1, l.y2) >= rows[0].front().span.lineY - 600) near.push_back(l);
    // Whether it stands clear of the frame's lines and the values in their
    // spans.
    const auto clearOfFrame = [&](const QRectF& b, double sx, double sy, double ex, double ey) {
        if (b.left() < 2500) return false;
        // The leader across no line but a dimension line, and clear of the
        // feet of the end ticks, which it would seem to run on from.
        for (const double x : {x0, xE})
            if (pointToSegment(x, yB, sx, sy, ex, ey) < kTickEnd) return false;
        for (const drawing::Layout::Seg& l : near) {
            const bool level = std::fabs(l.y1 - l.y2) < 0.5;
            if (!level && segmentsCrossInside(sx, sy, ex, ey, l.x1, l.y1, l.x2, l.y2)) return false;
            // The value on no line and clear of every line, standing on none.
            if (segmentToBox(l.x1, l.y1, l.x2, l.y2, b) < kFromLine) return false;
            if (level && l.y1 >= b.bottom() - 30 && l.y1 <= b.bottom() + 110 && std::max(l.x1, l.x2) > b.left() &&
                std::min(l.x1, l.x2) < b.right())
                return false;
        }
        return std::all_of(placed.begin(), placed.end(),
                           [&](const Placed& o) { return clearOf(o, b, sx, sy, ex, ey); });
    };

    // Each value's places clear of the frame, the cheapest first, a few
    // apart from each other: leaning out past its end of the row, about 30
    // degrees off upright, nearest the rows, and beside the rows rather than
    // under them (most of its width), where it would seem one of their values.
    struct Candidate {
        double cost;
        ValuePlace at;
        QRectF box;
    };
    constexpr double kStep = 30;
    constexpr size_t kSamples = 4;
    std::vector<std::vector<Candidate>> candidates(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const Led& v = order[k];
        for (double top = room.edge; top + h <= room.limit; top += 100) {
            const double foot = top + h, dy = foot - v.sy;
            for (int lean : {-1, 1}) {
                // Of the leaders clear of the frame at this height and on
                // this side, the cheapest, the steepest, the flattest and a
                // few between them.
                std::vector<Candidate> clearHere;
                for (double d = 10; d <= 2 * dy; d += kStep) {
                    ValuePlace p;
                    p.lx1 = v.sx;
                    p.ly1 = v.sy;
                    p.lx2 = v.sx + lean * d;
                    p.ly2 = foot;
                    p.x = lean < 0 ? p.lx2 - v.width : p.lx2;
                    p.y = top;
                    const double underRows = std::min(p.x + v.width, xE) - std::max(p.x, x0);
                    const double cost = 4 * (top - room.edge) + 200 * std::fabs(d / dy - 0.6) +
                                        (v.outward != 0 && lean != v.outward ? 300 : 0) +
                                        (underRows > v.width / 3 ? 600 : 0);
                    const QRectF box(p.x, p.y, v.width, h);
                    if (clearOfFrame(box, p.lx1, p.ly1, p.lx2, p.ly2)) clearHere.push_back({cost, p, box});
                }
                if (clearHere.empty()) continue;
                std::vector<size_t> kept{0, clearHere.size() - 1};
                for (size_t q = 1; q < kSamples; ++q) kept.push_back(q * (clearHere.size() - 1) / kSamples);
                kept.push_back(size_t(std::min_element(clearHere.begin(), clearHere.end(),
                                                       [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; }) -
                                      clearHere.begin()));
                std::sort(kept.begin(), kept.end());
                kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
                for (size_t q : kept) candidates[k].push_back(clearHere[q]);
            }
        }
        std::stable_sort(candidates[k].begin(), candidates[k].end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    }
    // The cheapest places together: one value after another at one of its places,
    // the places left to those after it narrowed to the ones clear of it
    // (a value left none is given another place); the search gives up after
    // a bounded number of trials.
    constexpr long kBudget = 30000;
    long trials = 0;
    double best = std::numeric_limits<double>::infinity();
    std::vector<const Candidate*> chosen(order.size()), bestChosen;
    const auto clearOfCandidate = [&](const Candidate& o, const Candidate& c) {
        return clearOf({o.box, true, o.at.lx1, o.at.ly1, o.at.lx2, o.at.ly2}, c.box, c.at.lx1, c.at.ly1, c.at.lx2,
                       c.at.ly2);
    };
    std::vector<std::vector<const Candidate*>> initial(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        for (const Candidate& c : candidates[k]) initial[k].push_back(&c);
    // Then the value with the fewest places left.
    std::vector<bool> placedYet(order.size(), false);
    const std::function<void(size_t, double, const std::vector<std::vector<const Candidate*>>&)> search =
        [&](size_t n, double cost, const std::vector<std::vector<const Candidate*>>& left) {
            if (n == order.size()) {
                best = cost;
                bestChosen = chosen;
                return;
            }
            // The base width's value first: its leader runs between the others'.
            size_t k = n == 0 ? order.size() - 1 : order.size();
            double rest = 0;
            for (size_t j = 0; j < order.size(); ++j)
                if (!placedYet[j]) {
                    rest += left[j].front()->cost;
                    if (n > 0 && (k == order.size() || left[j].size() < left[k].size())) k = j;
                }
            rest -= left[k].front()->cost;
            placedYet[k] = true;
            for (const Candidate* c : left[k]) {
                if (cost + c->cost + rest >= best || trials >= kBudget) break;
                std::vector<std::vector<const Candidate*>> narrowed(order.size());
                bool possible = true;
                for (size_t j = 0; j < order.size() && possible; ++j) {
                    if (placedYet[j]) continue;
                    for (const Candidate* o : left[j])
                        if (clearOfCandidate(*c, *o)) narrowed[j].push_back(o);
                    trials += long(left[j].size());
                    possible = !narrowed[j].empty();
                }
                if (!possible) continue;
                chosen[k] = c;
                search(n + 1, cost + c->cost, narrowed);
            }
            placedYet[k] = false;
        };
    if (std::none_of(initial.begin(), initial.end(), [](const auto& l) { return l.empty(); })) search(0, 0, initial);
    if (bestChosen.empty()) return false;
    for (size_t k = 0; k < order.size(); ++k) out[order[k].r][order[k].i] = bestChosen[k]->at;
    places = out;
    return true;
}

// Prints a row of width values at their places, each on its leader where it
// has one (an empty value prints as an empty text at the drawing's place).
void printWidthRow(Pen& pen, const std::vector<WidthValue>& row, const std::vector<ValuePlace>& places) {
    for (size_t i = 0; i < row.size() && i < places.size(); ++i) {
        const ValuePlace& p = places[i];
        if (p.hasLeader() && !row[i].text.isEmpty())
            pen.leader(p.lx1, p.ly1, p.lx2, p.ly2);
        pen.text(p.x, p.y, {row[i].text}, p.fontSize);
    }
}

// Where the double layout puts the label of the stem front face, on a
// leader 2000 twips long towards the height lines: the values placed beside
// the height lines keep clear of it.
drawing::Layout stemFrontLabel(const Pen& pen, const WallFigure& w) {
    const double X = w.X(((w.T + w.f + 0.04) + (w.T + 0.04)) / 2), Y = w.Y((w.h - w.D + 0.04) / 2);
    drawing::Layout l;
    l.addLine(X, Y, X - 2000, Y);
    l.addText(pen.textBox(X - 1950, Y - 200, {QStringLiteral("D10-300@(40)")}));
    return l;
}

void printDimensionValues(Pen& pen, const WallFigure& w, const DesignModel& m) {
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, B = w.B, h = w.h, p = w.p, a = w.a;
    const double D = w.D, H = w.H, kp = w.kp, kw = w.kw, kh = w.kh;
    const double Yd = w.dimensionRow();

    // The width values' places, chosen among the frame's lines as the other
    // figures choose theirs: centred in their own spans where they fit (a
    // point smaller if that makes them fit), else on an oblique leader from
    // the middle of their span's dimension line to the free room beyond the
    // rows: above the stem top's row, below the base width's.
    std::vector<WidthValue> top;
    top.push_back({mm(m.StemTopThickness), w.X(T + f + tt / 2) - 150, 2300,
                   {w.X(T + f), w.X(T + f + tt), 2500, f == 0, true}});
    if (f != 0) top.push_back({mm(m.FrontBatter), w.X(T) - 300, 2300, {w.X(T), w.X(T + f), 2500, true, false}});
    // Above the row's values by a row's gap, and below the cover note.
    const double lineHeight = pen.textBox(0, 0, {QStringLiteral("0")}).height();
    const LeaderRoom above{2300 - 60, false, 1500 + lineHeight + 60};

    std::vector<WidthValue> parts;
    if (w.hasToe())
        parts.push_back({mm(m.ToeLength), w.X(T / 2) - 250, Yd + 1800, {4000, w.X(T), Yd + 2000, true, false}});
    parts.push_back({mm(m.StemBottomThickness), (w.X(T) + w.X(T + tb)) / 2 - 150, Yd + 1800,
                     {w.X(T), w.X(T + tb), Yd + 2000, !w.hasToe(), !w.hasHeel()}});
    parts.push_back({mm(m.HeelLength), (w.X(T + tb) + w.X(B)) / 2 - 150, Yd + 1800,
                     {w.X(T + tb), w.X(B), Yd + 2000, false, true}});
    std::vector<std::vector<WidthValue>> rows{
        parts, {{mm(m.BaseWidth), (4000 + w.X(B)) / 2 - 100, Yd + 2300, {4000, w.X(B), Yd + 2500, true, true}}}};
    if (w.hasKey())
        rows.push_back({{mm(m.KeyPosition), w.X(kp / 2) - 100, Yd + 1300, {4000, w.X(kp), Yd + 1500, true, false}},
                        {mm(m.KeyWidth), w.X(kp + kw / 2) - 150, Yd + 1300,
                         {w.X(kp), w.X(kp + kw), Yd + 1500, kp == 0, true}}});
    // A row's gap below the base width's values.
    const LeaderRoom below{Yd + 2300 + lineHeight + 60, true, drawing::kDrawingBottom};

    // The rows planned together; where a leader then has to cross a tick
    // or a value, the key's row is tried first (its leaders run down
    // through the rows below it, whose values then stand clear of them);
    // else the rows together again, the values on leaders all leaning one
    // way where that leaves fewer crowded.
    std::vector<ValuePlace> topPlaces;
    std::vector<std::vector<ValuePlace>> rowPlaces;
    int crossings = std::numeric_limits<int>::max();
    // Values are planned on a surface that holds the drawing's lines; the
    // drawing's texts stand on their lines: 200 of an 11-point line's 220
    // twips above it.
    bool slantAcrossRows = true;
    const auto drawnLines = [&](PlanningSurface& planning, FigureSegments& segs) {
        segs.setFoot(20.0 / 220.0);
        segs.setSlantAcrossRows(slantAcrossRows);
        for (const drawing::Layout::Seg& l : pen.layout().lines())
            planning.line(l.x1, l.y1, l.x2, l.y2);
    };
    // A plan is taken where its leaders cross fewer (or, with orEqual, no
    // more) of the drawing's ticks and values than the plan taken before.
    const auto takeIfFewerCrossings = [&](const std::vector<ValuePlace>& topTried,
                                          const std::vector<std::vector<ValuePlace>>& tried, bool orEqual) {
        std::vector<std::vector<WidthValue>> all = rows;
        all.push_back(top);
        std::vector<std::vector<ValuePlace>> at = tried;
        at.push_back(topTried);
        const int n = leaderCrossings(pen.layout(), all, at);
        if (n < crossings || (orEqual && n == crossings)) {
            crossings = n;
            topPlaces = topTried;
            rowPlaces = tried;
        }
    };
    enum class Plan { Together, KeyFirst, TogetherLeaningOneWay };
    const auto choose = [&](bool again) {
        for (Plan plan : {Plan::Together, Plan::KeyFirst, Plan::TogetherLeaningOneWay}) {
            if (plan != Plan::Together && (!w.hasKey() || crossings == 0))
                break;
            const bool keyFirst = plan == Plan::KeyFirst;
            PlanningSurface planning(defaultPageGeometry(), pen.fontSize());
            FigureSegments segs(planning);
            drawnLines(planning, segs);
            std::vector<ValuePlace> topTried = segs.planWidthRows({top}, above)[0];
            std::vector<std::vector<ValuePlace>> tried;
            if (keyFirst) {
                const std::vector<ValuePlace> key = segs.planWidthRows({rows[2]}, below)[0];
                tried = segs.planWidthRowsClear({rows[0], rows[1]}, below);
                tried.push_back(key);
            } else if (plan == Plan::Together) {
                tried = segs.planWidthRows(rows, below);
            } else {
                tried = segs.planWidthRowsClear(rows, below);
            }
            takeIfFewerCrossings(topTried, tried, false);
        }

        // Where the plan taken leads a value that fits its span (and leaves
        // room beside it for the leaders from the rows above), the values that
        // fit stand in their spans and only the others fan out below the rows:
        // taken where their leaders cross no more lines.
        const auto fitLed = [&](const std::vector<std::vector<ValuePlace>>& places) {
            for (size_t r = 0; r < rows.size() && r < places.size(); ++r)
                for (size_t i = 0; i < rows[r].size() && i < places[r].size(); ++i) {
                    const WidthValue& v = rows[r][i];
                    if (!places[r][i].hasLeader() || !fitsOwnSpan(v, pen.fontSize())) continue;
                    int passing = 0;
                    for (size_t o = 0; o < rows.size() && o < places.size(); ++o)
                        for (size_t j = 0; j < rows[o].size() && j < places[o].size(); ++j) {
                            const WidthSpan& a = rows[o][j].span;
                            const double mid = (a.xLeft + a.xRight) / 2.0;
                            passing += places[o][j].hasLeader() && a.lineY < v.span.lineY - 0.5 && mid > v.span.xLeft &&
                                       mid < v.span.xRight;
                        }
                    if (passing == 0 || !shutIn(v, passing, pen.fontSize())) return true;
                }
            return false;
        };
        // So too where a value that fits is led, shut in under the others'
        // leaders: they may leave the rows beside the ends.
        const auto anyFittingLed = [&](const std::vector<std::vector<ValuePlace>>& places) {
            for (size_t r = 0; r < rows.size() && r < places.size(); ++r)
                for (size_t i = 0; i < rows[r].size() && i < places[r].size(); ++i)
                    if (places[r][i].hasLeader() && fitsOwnSpan(rows[r][i], pen.fontSize())) return true;
            return false;
        };
        if (again ? fitLed(rowPlaces) : anyFittingLed(rowPlaces)) {
            PlanningSurface planning(defaultPageGeometry(), pen.fontSize());
            FigureSegments segs(planning);
            drawnLines(planning, segs);
            std::vector<ValuePlace> topTried = segs.planWidthRows({top}, above)[0];
            const std::vector<LeaderGate> gates{{Yd + 2500, 4000, w.X(B)}};
            const std::vector<std::vector<ValuePlace>> fan =
                standAndFanBelow(segs, rows, below, gates, 0, drawing::kDrawingRight, pen.fontSize());
            if (!fan.empty() && !fitLed(fan)) takeIfFewerCrossings(topTried, fan, true);
        }
    };
    // The plans whose leaders may cross a row nearly upright, where the one
    // taken reads right (a drawing that reads right prints as it always
    // has); else the plans whose every leader across a row slants, unless
    // they cross more.
    slantAcrossRows = false;
    choose(true);
    if (crossings > 0 || ledMisread(rows, rowPlaces, pen.fontSize()) > 0) {
        const std::vector<ValuePlace> leaningTop = topPlaces;
        const std::vector<std::vector<ValuePlace>> leaningRows = rowPlaces;
        const int leaningCrossings = crossings;
        slantAcrossRows = true;
        crossings = std::numeric_limits<int>::max();
        choose(false);
        if (crossings > leaningCrossings) {
            topPlaces = leaningTop;
            rowPlaces = leaningRows;
            crossings = leaningCrossings;
        }
    }

    // A base too narrow for the part row's leaders to leave beside its
    // width's value: the base rows led out together.
    if (crossings > 0 && !w.hasKey()) ledTogether(pen, w, rows, below, rowPlaces);
    // Last, a value still led nearly upright across a row slants.
    if (uprightAcrossRows(rows, rowPlaces) > 0) {
        PlanningSurface planning(defaultPageGeometry(), pen.fontSize());
        FigureSegments segs(planning);
        drawnLines(planning, segs);
        segs.keepPlan({top}, {topPlaces});
        const FigureSegments::Checkpoint before = segs.checkpoint();
        segs.keepPlan(rows, rowPlaces);
        rowPlaces = segs.slantUprightLeaders(rows, rowPlaces, before, drawing::kDrawingBottom);
    }

    printWidthRow(pen, top, topPlaces);
    // a and D between the two height lines (beyond the line at 1700 when
    // too wide for that); H, p and the key's height left of the line at 1200.
    const QString va = mm(m.BackfillAboveBase), vD = mm(m.BaseThickness), vH = mm(m.WallHeight),
                  vp = mm(m.StemProjection);
    const drawing::Layout stemLabel = stemFrontLabel(pen, w);
    placeValue(pen, besideHeightLine(pen, 1700, w.Y(p + a / 2) - 50, w.Y(p), w.Y(p + a), va, 1750), va, &stemLabel);
    // The base thickness stays above the base bottom.
    placeValue(pen, besideHeightLine(pen, 1700, w.Y(a + p + D / 2) - 50, w.Y(a + p), w.Y(h), vD, 1750), vD,
               &stemLabel, w.Y(h));
    placeValue(pen, besideHeightLine(pen, 1200, w.Y(p + H / 2) - 50, w.Y(p), w.Y(h), vH), vH);
    placeValue(pen, besideHeightLine(pen, 1200, w.Y(p / 2) - 50, w.Y(0), w.Y(p), vp), vp);
    if (w.hasKey()) {
        const QString vkh = mm(m.KeyHeight);
        placeValue(pen, besideHeightLine(pen, 1200, w.Y(h + kh / 2) - 150, w.Y(h), w.Y(h + kh), vkh), vkh);
    }
    for (size_t r = 0; r < rows.size(); ++r)
        printWidthRow(pen, rows[r], rowPlaces[r]);
}

}  // namespace

void drawing::drawFrameFigure(Pen& pen, const WallFigure& w, const DesignModel& m, const Layout* bars) {
    drawOutline(pen, w, m);
    drawDimensionLines(pen, w, bars);
    printDimensionValues(pen, w, m);
    pen.text(1500, 1500, {QStringLiteral("(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。")});
}

void writeDrawingFrame(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    const WallFigure w = drawing::wallFigure(m);
    // The bars' labels are placed clear of the whole frame, its extension
    // lines at full length; the extension lines then stop short of where
    // the labels went.
    Pen plan(s);
    plan.setDrawing(false);
    drawing::drawFrameFigure(plan, w, m);
    const drawing::Layout frame = plan.layout();
    if (c.chk1 == 1)
        drawing::drawSingleBars(plan, w, m, c);
    else if (c.chk1 == 0)
        drawing::drawDoubleBars(plan, w, m, c);
    const drawing::Layout bars = plan.layout().since(frame);
    Pen pen(s);

    for (int i = 0; i < 5; ++i)
        s.print();
    s.print(QStringLiteral("            "), m.ChapterNo, QStringLiteral("－４ 略配筋図"));
    s.print();

    drawing::drawFrameFigure(pen, w, m, &bars);
}
