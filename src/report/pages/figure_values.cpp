#include "report/pages/figure_values.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace {
// A value's box is its characters' cells shrunk by this much: a segment
// along the edge of a cell does not touch the character's strokes.
constexpr double kInset = 10;
// Room kept between a value and a tick it is moved past.
constexpr double kGap = 20;
// Room a width value needs in its span beyond its own width to stand centred.
constexpr double kSpare = 50;
// The smallest size a value is printed at.
constexpr double kSmallest = 8;
// Texts one above the other keep this far apart (a dimension row's values
// stand 120 twips above the next row's).
constexpr double kRowGap = 60;
// How high a row's cells are above its dimension line.
constexpr double kCell = 250;
// Two values one over the other nearer than this, with no line between
// them, read as a stacked pair.
constexpr double kStacked = 150;
// A value on a leader over one standing in its own cell, overlapping it
// across with no row's line between them, reads as a second value of that
// member's column up to this far clear above it (its top then stands more
// than a row's step and a half over the other's).
constexpr double kOverColumn = 300;
// A horizontal line this far under a value's foot reads as the line it stands on.
constexpr double kOnLine = 100;
// Farther than this from the sheet's corner (twips) no place is worth
// trying: an A4 sheet is 16,838 twips long.
constexpr double kFarthest = 20000;
// A leader crossing a dimension row leans at least this far from upright
// (its run over its fall, 9 degrees): steeper, it reads as an extension
// line through the row, and the values beside it as lengths up to it.
constexpr double kAcrossRowLean = 0.16;
// A leader through a row of values slanting less than this from upright (15
// degrees) reads as the tick above it carried down with a kink.
constexpr double kRowSlantLean = 0.268;
// How far a value's leader placed again off an upright one keeps from
// where another leader starts.
constexpr double kStartClear = 40;

// The text without its trailing blanks, as a view into it: only ever taken
// of a text that outlives the expression that reads it.
QStringView trimmedRight(const QString& text) {
    QStringView t(text);
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return t;
}

// Whether the two rectangles overlap, as QRectF::intersects has it (a rectangle
// of no width or no height overlaps nothing), inline: the searches ask it of
// every value and cell for every place they try.
[[gnu::always_inline]] inline bool overlap(const QRectF& a, const QRectF& b) {
    // Two boxes of positive width and height, as nearly all are.
    const double aw = a.width(), ah = a.height(), bw = b.width(), bh = b.height();
    if (aw > 0 && ah > 0 && bw > 0 && bh > 0)
        return a.x() < b.x() + bw && b.x() < a.x() + aw && a.y() < b.y() + bh && b.y() < a.y() + ah;
    const auto span = [](double at, double size, double& lo, double& hi) {
        lo = hi = at;
        (size < 0 ? lo : hi) += size;
        return lo != hi;
    };
    double l1, r1, l2, r2, t1, b1, t2, b2;
    if (!span(a.x(), a.width(), l1, r1) || !span(b.x(), b.width(), l2, r2) || l1 >= r2 || l2 >= r1) return false;
    if (!span(a.y(), a.height(), t1, b1) || !span(b.y(), b.height(), t2, b2) || t1 >= b2 || t2 >= b1) return false;
    return true;
}

double pointSegmentDistance(double px, double py, const RecordedLine& l) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((px - l.x1) * dx + (py - l.y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(l.x1 + t * dx - px, l.y1 + t * dy - py);
}

// Puts the passages kept open back as they were when it goes out of scope.
struct PassagesBack {
    std::vector<TickPassage>& kept;
    std::vector<TickPassage> was;
    ~PassagesBack() { kept = was; }
};

// The grid of the lines: squares of 500 twips from 4,000 twips left of and
// above the sheet's corner; the squares at the grid's edges hold whatever
// lies beyond them too.
constexpr double kSquare = 500, kGridFrom = -4000;
constexpr int kSquares = 64;
inline int squareOf(double at) {
    const double k = std::floor((at - kGridFrom) / kSquare);
    return k <= 0 || !(k == k) ? 0 : k >= kSquares - 1 ? kSquares - 1 : int(k);
}

// How far the segment passes from the rectangle (0 when it enters it).
double segmentBoxDistance(const RecordedLine& l, double x1, double y1, double x2, double y2) {
    if (segmentCrossesBox(l, x1, y1, x2, y2, 0)) return 0;
    const auto toBox = [&](double px, double py) {
        return std::hypot(std::max({x1 - px, 0.0, px - x2}), std::max({y1 - py, 0.0, py - y2}));
    };
    double d = std::min(toBox(l.x1, l.y1), toBox(l.x2, l.y2));
    for (const auto& [cx, cy] : {std::pair{x1, y1}, std::pair{x2, y1}, std::pair{x1, y2}, std::pair{x2, y2}})
        d = std::min(d, pointSegmentDistance(cx, cy, l));
    return d;
}
// The places, nearest first (each with its leader's length): ties keep
// the order they were found in.
std::vector<ValuePlace> nearestFirst(std::vector<std::pair<double, ValuePlace>> places) {
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ValuePlace> out;
    out.reserve(places.size());
    for (const auto& [cost, p] : places) out.push_back(p);
    return out;
}

}  // namespace

bool segmentsCrossInside(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    // Apart on either axis, they cannot cross (the cheap test first: most
    // pairs a search tries lie apart).
    if (std::max(ax, bx) < std::min(cx, dx) || std::max(cx, dx) < std::min(ax, bx) ||
        std::max(ay, by) < std::min(cy, dy) || std::max(cy, dy) < std::min(ay, by))
        return false;
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    constexpr double e = 1e-6;
    return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) && ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

bool segmentCrossesBox(const RecordedLine& l, double x1, double y1, double x2, double y2, double inset) {
    return segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y2, inset);
}

bool closeOnRow(const QRectF& a, const QRectF& b, double gap) {
    if (std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) <= 1) return false;
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right()) < gap - 1;
}

FigureSegments::FigureSegments(PageSurface& s) : s_(s), previous_(s.lineLog) { s_.lineLog = &lines_; }

void FigureSegments::cutLines(size_t from) {
    if (from >= grid_.count) return;
    std::vector<uint32_t> used;
    for (const uint32_t q : grid_.used) {
        std::vector<uint32_t>& square = grid_.squares[q];
        while (!square.empty() && square.back() >= from) square.pop_back();
        if (!square.empty()) used.push_back(q);
    }
    grid_.used = std::move(used);
    grid_.count = from;
}

template <class Pred>
bool FigureSegments::anyLineNear(double left, double top, double right, double bottom, const Pred& pred) const {
    // A few lines logged since the grid was brought up to date are looked
    // at one by one; more go into the grid first.
    if (lines_.size() - grid_.count > 32) {
        if (grid_.squares.empty()) grid_.squares.resize(size_t(kSquares) * kSquares);
        for (; grid_.count < lines_.size(); ++grid_.count) {
            const RecordedLine& l = lines_[grid_.count];
            const int x1 = squareOf(std::min(l.x1, l.x2)), x2 = squareOf(std::max(l.x1, l.x2));
            const int y1 = squareOf(std::min(l.y1, l.y2)), y2 = squareOf(std::max(l.y1, l.y2));
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) {
                    std::vector<uint32_t>& square = grid_.squares[size_t(y) * kSquares + size_t(x)];
                    if (square.empty()) grid_.used.push_back(uint32_t(y * kSquares + x));
                    square.push_back(uint32_t(grid_.count));
                }
        }
    }
    if (grid_.count > 0) {
        // Each line once, though its extent covers several squares.
        if (seen_.size() < grid_.count) seen_.resize(grid_.count, 0);
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0);
            stamp_ = 1;
        }
        const int x1 = squareOf(left), x2 = squareOf(right), y1 = squareOf(top), y2 = squareOf(bottom);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                for (const uint32_t i : grid_.squares[size_t(y) * kSquares + size_t(x)]) {
                    if (seen_[i] == stamp_) continue;
                    seen_[i] = stamp_;
                    if (pred(lines_[i])) return true;
                }
    }
    for (size_t i = grid_.count; i < lines_.size(); ++i)
        if (pred(lines_[i])) return true;
    return false;
}

FigureSegments::~FigureSegments() { s_.lineLog = previous_; }

QRectF FigureSegments::boxAt(const QString& text, const ValuePlace& at) const {
    const double size = at.fontSize > 0 ? at.fontSize : s_.FontSize;
    return QRectF(at.x, at.y, PageSurface::textWidthFor(trimmedRight(text), size), PageSurface::lineHeightFor(size));
}

QRectF FigureSegments::bodyOf(const QRectF& box) const { return box.adjusted(0, 0, 0, -box.height() * foot_); }

bool FigureSegments::tickBetween(const QRectF& a, const QRectF& b) const {
    const double left = std::min(a.right(), b.right()), right = std::max(a.left(), b.left());
    if (right <= left) return false;
    const double top = std::max(a.top(), b.top()), bottom = std::min(bodyOf(a).bottom(), bodyOf(b).bottom());
    return std::any_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
        return std::fabs(l.x1 - l.x2) < 0.5 && l.x1 > left && l.x1 < right && std::min(l.y1, l.y2) <= top + kInset &&
               std::max(l.y1, l.y2) >= bottom - kInset;
    });
}

bool FigureSegments::crossed(const QString& text, const ValuePlace& at, bool keepApart, bool leaderAcross) const {
    return crossedAmong(text, at, keepApart, leaderAcross, {0, lines_.size(), 0, values_.size(), true});
}

bool FigureSegments::crossedAmong(const QString& text, const ValuePlace& at, bool keepApart, bool leaderAcross,
                                  const Among& among) const {
    // Nothing shows of an empty value (a length of 0).
    if (trimmedRight(text).isEmpty()) return false;
    const QRectF b = boxAt(text, at);
    const QRectF inner = b.adjusted(kInset, kInset, -kInset, -kInset);
    // A full-width character of the text's size.
    const double character = b.height();
    // A leader (neither level nor upright) keeps a gap from it.
    const double bodyBottom = bodyOf(b).bottom();
    const auto lineThrough = [&](const RecordedLine& l) {
        const bool oblique = std::fabs(l.x1 - l.x2) >= 0.5 && std::fabs(l.y1 - l.y2) >= 0.5;
        return oblique ? segmentCrossesBox(l, b.left(), b.top(), b.right(), b.bottom(), -kGap)
                       : segmentCrossesBox(l, b.left(), b.top(), b.right(), bodyBottom, kInset);
    };
    const bool led = at.hasLeader();
    // Only a line that comes near the text, the stretch under it or the
    // leader can run through, carry or cross them: the others are passed
    // over on their extents alone (most lines a search tries lie apart).
    const double nearLeft = b.left() - kGap - 1, nearRight = b.right() + kGap + 1;
    const double nearTop = b.top() - kGap - 1, nearBottom = b.bottom() + std::max(kGap, kOnLine) + 1;
    const double leaderLeft = std::min(at.lx1, at.lx2) - 1, leaderRight = std::max(at.lx1, at.lx2) + 1;
    const double leaderTop = std::min(at.ly1, at.ly2) - 1, leaderBottom = std::max(at.ly1, at.ly2) + 1;
    const bool upright = slantAcrossRows_ && std::fabs(at.lx2 - at.lx1) < kAcrossRowLean * std::fabs(at.ly2 - at.ly1);
    const auto crossing = [&](const RecordedLine& l) {
        const double lLeft = std::min(l.x1, l.x2), lRight = std::max(l.x1, l.x2);
        const double lTop = std::min(l.y1, l.y2), lBottom = std::max(l.y1, l.y2);
        const bool nearText = lRight >= nearLeft && lLeft <= nearRight && lBottom >= nearTop && lTop <= nearBottom;
        const bool nearLeader = led && lRight >= leaderLeft && lLeft <= leaderRight && lBottom >= leaderTop &&
                                lTop <= leaderBottom;
        if (!nearText && !nearLeader) return false;
        if (lineThrough(l)) return true;
        if (!led) return false;
        const bool level = std::fabs(l.y1 - l.y2) < 0.5;
        // A value on a leader stands on no horizontal line: it would read as
        // the length of that line's stretch.
        if (level && l.y1 >= b.bottom() - kInset && l.y1 <= b.bottom() + kOnLine && lRight > b.left() &&
            lLeft < b.right())
            return true;
        // Its leader crosses no tick nor any other line but a dimension line
        // on its way out of the rows: a line it crosses would read as its tick.
        if (!level && !leaderAcross && segmentsCrossInside(at.lx1, at.ly1, at.lx2, at.ly2, l.x1, l.y1, l.x2, l.y2) &&
            !throughPassage(passages_, at, l.x1, l.y1, l.x2, l.y2))
            return true;
        // Across a dimension line it slants.
        return level && upright && segmentsCrossInside(at.lx1, at.ly1, at.lx2, at.ly2, l.x1, l.y1, l.x2, l.y2);
    };
    if (among.firstLine > 0) {
        // A few lines logged last: each in turn.
        for (size_t i = among.firstLine; i < among.lastLine; ++i)
            if (crossing(lines_[i])) return true;
    } else {
        const auto amongFirst = [&](const RecordedLine& l) {
            return (among.lastLine >= lines_.size() || size_t(&l - lines_.data()) < among.lastLine) && crossing(l);
        };
        if (led ? anyLineNear(std::min(nearLeft, leaderLeft), std::min(nearTop, leaderTop),
                              std::max(nearRight, leaderRight), std::max(nearBottom, leaderBottom), amongFirst)
                : anyLineNear(nearLeft, nearTop, nearRight, nearBottom, amongFirst))
            return true;
    }
    if (among.withKept && std::any_of(reserved_.begin(), reserved_.end(), [&](const QRectF& r) { return overlap(r, inner); }))
        return true;
    // A value on a leader stands in no cell of a row.
    if (among.withKept && at.hasLeader() &&
        std::any_of(cells_.begin(), cells_.end(), [&](const QRectF& r) { return overlap(r, b); }))
        return true;
    for (size_t k = among.firstValue; k < among.lastValue && k < values_.size(); ++k) {
        const QRectF& v = values_[k];
        // A value far from the text and from its leader: none of the
        // checks below can hold.
        const double across = std::max(character, v.height()) + 1, along = kRowGap + 1;
        if ((v.right() < b.left() - across || v.left() > b.right() + across || v.bottom() < b.top() - along ||
             v.top() > b.bottom() + along) &&
            (!led || v.right() < leaderLeft - kGap || v.left() > leaderRight + kGap || v.bottom() < leaderTop - kGap ||
             v.top() > leaderBottom + kGap))
            continue;
        if (overlap(v, inner) ||
            (keepApart && closeOnRow(v, b, std::max(character, v.height())) && !tickBetween(v, b)))
            return true;
        // A value on a leader keeps a character clear of every text beside
        // it, and a row's gap clear of one above or below it.
        if (keepApart && at.hasLeader() &&
            overlap(v.adjusted(-character + 1, -kRowGap + 1, character - 1, kRowGap - 1), b))
            return true;
        // Its leader passes no value, nor runs along one's edge.
        if (at.hasLeader() && segmentCrossesBox(at.lx1, at.ly1, at.lx2, at.ly2, v.left(), v.top(), v.right(),
                                                v.bottom(), -kGap))
            return true;
    }
    return false;
}

std::vector<TickPassage> endTickPassages(const std::vector<std::vector<WidthValue>>& rows, bool open, bool rising) {
    // A row's ends, its spans in any order.
    const auto endsOf = [](const std::vector<WidthValue>& row) {
        double lo = row.front().span.xLeft, hi = row.front().span.xRight;
        for (const WidthValue& v : row) lo = std::min(lo, v.span.xLeft), hi = std::max(hi, v.span.xRight);
        return std::pair{lo, hi};
    };
    std::vector<TickPassage> out;
    for (const auto& row : rows) {
        if (row.empty()) continue;
        const double y = row.front().span.lineY;
        const auto [lo, hi] = endsOf(row);
        for (const double x : {lo, hi}) {
            double next = std::numeric_limits<double>::infinity();
            for (const auto& other : rows) {
                if (other.empty() || other.front().span.lineY <= y + 0.5) continue;
                const auto [otherLo, otherHi] = endsOf(other);
                if (std::fabs(otherLo - x) < 0.5 || std::fabs(otherHi - x) < 0.5)
                    next = std::min(next, other.front().span.lineY);
            }
            if (std::isfinite(next) || open) out.push_back({x, y, std::isfinite(next) ? next : std::numeric_limits<double>::max(), y});
            // Above its row, a leader rising from the row's own line to the
            // band between the figure and the rows crosses its own end.
            if (rising) out.push_back({x, -std::numeric_limits<double>::max(), y, y});
        }
    }
    return out;
}

bool throughPassage(const std::vector<TickPassage>& passages, const ValuePlace& at, double x1, double y1, double x2,
                    double y2) {
    if (std::fabs(x1 - x2) >= 0.5 || std::fabs(at.lx2 - at.lx1) < 0.5) return false;
    const double y = at.ly1 + (at.ly2 - at.ly1) * (x1 - at.lx1) / (at.lx2 - at.lx1);
    if (y <= std::min(y1, y2) || y >= std::max(y1, y2)) return false;
    return std::any_of(passages.begin(), passages.end(), [&](const TickPassage& p) {
        return std::fabs(p.x - x1) < 0.5 && std::fabs(p.fromY - at.ly1) < 0.5 && y > p.yTop && y < p.yBottom;
    });
}

int FigureSegments::textsOver(const QString& text, const ValuePlace& at) const {
    const QRectF b = boxAt(text, at);
    int n = int(std::count_if(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
        return segmentCrossesBox(l, b.left(), b.top(), b.right(), bodyOf(b).bottom(), kInset);
    }));
    n += int(std::count_if(values_.begin(), values_.end(), [&](const QRectF& v) {
        return overlap(v, b) || (at.hasLeader() && segmentCrossesBox(at.lx1, at.ly1, at.lx2, at.ly2, v.left(), v.top(),
                                                                       v.right(), v.bottom(), 0));
    }));
    return n;
}

bool FigureSegments::overText(const QString& text, const ValuePlace& at) const {
    if (trimmedRight(text).isEmpty()) return false;
    const QRectF b = boxAt(text, at);
    if (std::any_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
            return segmentCrossesBox(l, b.left(), b.top(), b.right(), bodyOf(b).bottom(), kInset);
        }))
        return true;
    return std::any_of(values_.begin(), values_.end(), [&](const QRectF& v) {
        return overlap(v, b) || (at.hasLeader() && segmentCrossesBox(at.lx1, at.ly1, at.lx2, at.ly2, v.left(), v.top(),
                                                                       v.right(), v.bottom(), 0));
    });
}

void FigureSegments::print(const QString& text, const ValuePlace& at) {
    if (!trimmedRight(text).isEmpty()) values_.push_back(boxAt(text, at));
    show(text, at);
}

void FigureSegments::show(const QString& text, const ValuePlace& at) {
    if (at.hasLeader() && !trimmedRight(text).isEmpty()) s_.line(at.lx1, at.ly1, at.lx2, at.ly2);
    const double size = s_.FontSize;
    if (at.fontSize > 0) s_.FontSize = at.fontSize;
    s_.CurrentX = at.x;
    s_.CurrentY = at.y;
    s_.print(text);
    s_.FontSize = size;
}

void FigureSegments::printValue(const QString& text, const std::vector<ValuePlace>& places, double lowest) {
    if (places.empty()) return;
    const auto fits = [&](const ValuePlace& p) { return boxAt(text, p).bottom() <= lowest + kInset; };
    // Crowded everywhere: the first place that is not too low.
    const auto firstFitting = std::find_if(places.begin(), places.end(), fits);
    ValuePlace chosen = firstFitting != places.end() ? *firstFitting : places.front();
    bool clear = false;
    for (const ValuePlace& p : places)
        if (fits(p) && !crossed(text, p)) {
            chosen = p;
            clear = true;
            break;
        }
    if (!clear) {
        // Crowded: the nearest clear place around the first one, in steps
        // of 50 twips, sideways before up or down.
        const double w = s_.TextWidth(text), h = s_.lineHeight();
        const auto onPage = [&](const ValuePlace& p) {
            return p.x >= 0 && p.y >= 0 && p.x + w <= s_.ScaleWidth() && p.y + h <= s_.ScaleHeight() && fits(p);
        };
        // Around the last place too (a short height's place above its
        // segment).
        for (const ValuePlace& first : {places.front(), places.back()}) {
            for (int r = 1; r <= 16 && !clear; ++r) {
                const double d = 50.0 * r;
                for (const ValuePlace& p :
                     {ValuePlace{first.x - d, first.y}, ValuePlace{first.x + d, first.y}, ValuePlace{first.x, first.y + d},
                      ValuePlace{first.x, first.y - d}, ValuePlace{first.x - d, first.y + d},
                      ValuePlace{first.x + d, first.y + d}, ValuePlace{first.x - d, first.y - d},
                      ValuePlace{first.x + d, first.y - d}})
                    if (onPage(p) && !crossed(text, p)) {
                        chosen = p;
                        clear = true;
                        break;
                    }
            }
        }
    }
    print(text, chosen);
}

std::vector<std::vector<ValuePlace>> FigureSegments::planWidthRows(const std::vector<std::vector<WidthValue>>& rows,
                                                                   const LeaderRoom& room) {
    const auto widthAt = [&](const QString& text) {
        return [text](double size) { return PageSurface::textWidthFor(trimmedRight(text), size); };
    };
    const auto placesOf = [&](const WidthValue& v) {
        return widthPlaces(v.partX, v.y, v.span, s_.FontSize, widthAt(v.text), room);
    };
    // The places are chosen, those that stand in their own spans first, and
    // kept clear of at once.
    std::vector<std::vector<ValuePlace>> chosen(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) chosen[r].resize(rows[r].size());
    const auto take = [&](size_t r, size_t i, const ValuePlace& p) {
        chosen[r][i] = p;
        if (trimmedRight(rows[r][i].text).isEmpty()) return;
        values_.push_back(boxAt(rows[r][i].text, p));
        if (p.hasLeader()) lines_.push_back(RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0});
    };
    const auto insidePlace = [&](const WidthValue& v, const std::vector<ValuePlace>& places) {
        return std::find_if(places.begin(), places.end(),
                            [&](const ValuePlace& p) { return !p.hasLeader() && !crossed(v.text, p); });
    };
    // The values on leaders from left to right, so that their leaders fan
    // out without crossing; a value with room to move along its long span
    // (twice its width) after them, clear of their leaders.
    std::vector<std::pair<size_t, size_t>> later, roomy;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const WidthValue& v = rows[r][i];
            // Nothing shows of an empty value (a length of 0): it keeps its place.
            if (trimmedRight(v.text).isEmpty()) {
                take(r, i, {v.partX, v.y});
                continue;
            }
            const std::vector<ValuePlace> places = placesOf(v);
            const auto inside = insidePlace(v, places);
            if (inside == places.end())
                later.push_back({r, i});
            else if (v.span.xRight - v.span.xLeft >= 2 * widthAt(v.text)(s_.FontSize) + 2 * kSpare)
                roomy.push_back({r, i});
            else
                take(r, i, *inside);
        }
    // The cells of the rows, where the values in their spans stand.
    for (const auto& row : rows) {
        if (row.empty()) continue;
        double lo = row.front().span.xLeft, hi = row.front().span.xRight;
        for (const WidthValue& v : row) lo = std::min(lo, v.span.xLeft), hi = std::max(hi, v.span.xRight);
        cells_.push_back(QRectF(lo, row.front().span.lineY - kCell, hi - lo, kCell));
    }
    std::stable_sort(later.begin(), later.end(), [&](const auto& a, const auto& b) {
        const WidthSpan &sa = rows[a.first][a.second].span, &sb = rows[b.first][b.second].span;
        return sa.xLeft + sa.xRight < sb.xLeft + sb.xRight;
    });
    // The leaders lean away from the middle of the values on leaders: those
    // left of it to the left, those right of it to the right, so that they
    // fan out.
    double middle = 0;
    for (const auto& [r, i] : later) middle += (rows[r][i].span.xLeft + rows[r][i].span.xRight) / 2.0 / double(later.size());
    // Each value at its first clear place on a leader, in the order given;
    // how many found none.
    const auto lead = [&](const std::vector<std::pair<size_t, size_t>>& order) {
        int crowded = 0;
        for (const auto& [r, i] : order) {
            const WidthValue& v = rows[r][i];
            std::vector<ValuePlace> places = placesOf(v);
            places.erase(std::remove_if(places.begin(), places.end(), [](const ValuePlace& p) { return !p.hasLeader(); }),
                         places.end());
            const double mid = (v.span.xLeft + v.span.xRight) / 2.0;
            if (later.size() > 1 && std::fabs(mid - middle) > 1)
                std::stable_partition(places.begin(), places.end(),
                                      [&](const ValuePlace& p) { return (p.lx2 > p.lx1) == (mid > middle); });
            auto at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !crossed(v.text, p); });
            // Crowded: with its leader across a line, then less than a
            // character from the texts; else the first place on a leader.
            if (at == places.end()) {
                ++crowded;
                at = std::find_if(places.begin(), places.end(),
                                  [&](const ValuePlace& p) { return !crossed(v.text, p, true, true); });
            }
            if (at == places.end())
                at = std::find_if(places.begin(), places.end(),
                                  [&](const ValuePlace& p) { return !crossed(v.text, p, false, true); });
            // At the least no line through the text and its leader through no
            // text; else through the fewest.
            if (at == places.end())
                at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !overText(v.text, p); });
            if (at == places.end())
                at = std::min_element(places.begin(), places.end(), [&](const ValuePlace& a, const ValuePlace& b) {
                    return textsOver(v.text, a) < textsOver(v.text, b);
                });
            take(r, i, at != places.end() ? *at : places.empty() ? ValuePlace{v.partX, v.y} : places.front());
        }
        return crowded;
    };
    // From left to right, so that the leaders fan out without crossing;
    // from right to left where that leaves fewer values crowded.
    if (later.size() > 1) {
        const size_t values = values_.size(), lines = lines_.size();
        const int fromLeft = lead(later);
        values_.resize(values);
        cutLines(lines);
        lines_.resize(lines);
        std::vector<std::pair<size_t, size_t>> reversed(later.rbegin(), later.rend());
        if (fromLeft == 0 || lead(reversed) >= fromLeft) {
            values_.resize(values);
            cutLines(lines);
            lines_.resize(lines);
            lead(later);
        }
    } else {
        lead(later);
    }
    // A long span's value between the leaders, else on a leader itself: those
    // with no room left in their spans are led first, then the others take
    // their places clear of those leaders too.
    const auto insideOf = [&](const WidthValue& v, const std::vector<ValuePlace>& places) {
        auto inside = insidePlace(v, places);
        // Nearer than a character to a value beside it rather than on a
        // leader of its own; else with no line through it.
        if (inside == places.end())
            inside = std::find_if(places.begin(), places.end(),
                                  [&](const ValuePlace& p) { return !p.hasLeader() && !crossed(v.text, p, false); });
        if (inside == places.end())
            inside = std::find_if(places.begin(), places.end(),
                                  [&](const ValuePlace& p) { return !p.hasLeader() && !overText(v.text, p); });
        return inside;
    };
    std::vector<std::pair<size_t, size_t>> crowdedOut, between;
    for (const auto& [r, i] : roomy) {
        const std::vector<ValuePlace> places = placesOf(rows[r][i]);
        (insideOf(rows[r][i], places) != places.end() ? between : crowdedOut).push_back({r, i});
    }
    lead(crowdedOut);
    for (const auto& [r, i] : between) {
        const WidthValue& v = rows[r][i];
        const std::vector<ValuePlace> places = placesOf(v);
        const auto inside = insideOf(v, places);
        if (inside != places.end())
            take(r, i, *inside);
        else
            lead({{r, i}});
    }
    // A value standing in its span that a leader had to cross, nothing else
    // being clear for that leader, moves along its span clear of it.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const WidthValue& v = rows[r][i];
            const ValuePlace at = chosen[r][i];
            if (at.hasLeader() || trimmedRight(v.text).isEmpty()) continue;
            const QRectF box = boxAt(v.text, at);
            const bool led = std::any_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
                const bool oblique = std::fabs(l.x1 - l.x2) >= 0.5 && std::fabs(l.y1 - l.y2) >= 0.5;
                return oblique && segmentCrossesBox(l, box.left(), box.top(), box.right(), box.bottom(), 0);
            });
            if (!led) continue;
            const auto own = std::find(values_.begin(), values_.end(), box);
            if (own == values_.end()) continue;
            values_.erase(own);
            const std::vector<ValuePlace> places = placesOf(v);
            const auto inside = insideOf(v, places);
            chosen[r][i] = inside != places.end() ? *inside : at;
            values_.push_back(boxAt(v.text, chosen[r][i]));
        }
    return chosen;
}

int FigureSegments::crowdedValues(const std::vector<std::vector<WidthValue>>& rows,
                                  const std::vector<std::vector<ValuePlace>>& plan, const Checkpoint& before,
                                  bool besideEnds, std::vector<std::vector<bool>>* which, bool openEnds) {
    if (which) {
        which->assign(rows.size(), {});
        for (size_t r = 0; r < rows.size(); ++r) (*which)[r].assign(rows[r].size(), false);
    }
    const auto leaderOf = [](const ValuePlace& p) { return RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0}; };
    // A leader out beside the rows across its row's end tick is not crowded
    // where values may leave the rows so.
    const PassagesBack passagesBack{passages_, passages_};
    passages_ = besideEnds ? endTickPassages(rows, openEnds, openEnds) : std::vector<TickPassage>{};
    int n = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const QString& text = rows[r][i].text;
            if (trimmedRight(text).isEmpty()) continue;
            const ValuePlace& p = plan[r][i];
            const QRectF b = boxAt(text, p);
            const auto own = std::find(values_.begin() + long(before.values), values_.end(), b);
            if (own == values_.end()) continue;
            values_.erase(own);
            RecordedLine leader{};
            if (p.hasLeader()) {
                leader = leaderOf(p);
                const auto lead = std::find_if(lines_.begin() + long(before.lines), lines_.end(), [&](const RecordedLine& l) {
                    return l.x1 == leader.x1 && l.y1 == leader.y1 && l.x2 == leader.x2 && l.y2 == leader.y2;
                });
                if (lead != lines_.end()) {
                    cutLines(size_t(lead - lines_.begin()));
                    lines_.erase(lead);
                }
            }
            const bool crowdedHere = crossed(text, p) || stackedOver(text, p, kStacked);
            n += crowdedHere ? 1 : 0;
            if (which && crowdedHere) (*which)[r][i] = true;
            values_.push_back(b);
            if (p.hasLeader()) lines_.push_back(leader);
        }
    return n;
}

std::vector<std::vector<ValuePlace>> FigureSegments::planWidthRowsClear(
    const std::vector<std::vector<WidthValue>>& rows, const LeaderRoom& room) {
    using Plan = std::vector<std::vector<ValuePlace>>;
    using Ref = std::pair<size_t, size_t>;
    const size_t values0 = values_.size(), lines0 = lines_.size(), cells0 = cells_.size();
    const auto reset = [&] {
        values_.resize(values0);
        cutLines(lines0);
        lines_.resize(lines0);
        cells_.resize(cells0);
    };
    const auto shown = [&](const Ref& v) { return !trimmedRight(rows[v.first][v.second].text).isEmpty(); };
    std::vector<Ref> all;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) all.push_back({r, i});
    const auto textOf = [&](const Ref& v) -> const QString& { return rows[v.first][v.second].text; };
    const auto leaderOf = [](const ValuePlace& p) { return RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0}; };
    const auto clearAt = [&](const QString& text, const ValuePlace& p) {
        return !crossed(text, p) && !stackedOver(text, p, kStacked);
    };
    const auto take = [&](Plan& plan, const Ref& v, const ValuePlace& p) {
        plan[v.first][v.second] = p;
        if (!shown(v)) return;
        values_.push_back(boxAt(textOf(v), p));
        if (p.hasLeader()) lines_.push_back(leaderOf(p));
    };
    const Checkpoint before = checkpoint();
    const auto crowdedIn = [&](const Plan& plan) { return crowdedValues(rows, plan, before, slantAcrossRows_); };
    const auto widthAt = [&](const QString& text) {
        return [text](double size) { return PageSurface::textWidthFor(trimmedRight(text), size); };
    };
    const auto placesOf = [&](const Ref& v) {
        const WidthValue& w = rows[v.first][v.second];
        return widthPlaces(w.partX, w.y, w.span, s_.FontSize, widthAt(w.text), room);
    };

    Plan best = planWidthRows(rows, room);
    int fewest = crowdedIn(best);
    if (fewest == 0) return best;

    // The values on leaders all leaning one way; those in forced led
    // whether they fit or not. Which values standing in cells a crowded
    // leader crossed go to bars.
    const auto middleOf = [&](const Ref& v) {
        const WidthSpan& sp = rows[v.first][v.second].span;
        return (sp.xLeft + sp.xRight) / 2.0;
    };
    // order: 0 the outermost of each side first, 1 the innermost, 2 those
    // with the fewest clear places first.
    // The clear places of a led value, leaning the way it leans, before any
    // value on a leader is placed: what stands then depends only on the
    // values forced on leaders, so every split and order finds the same.
    std::map<std::tuple<std::vector<Ref>, Ref, bool>, std::vector<ValuePlace>> clearLed;
    const auto leaning = [&](double split, int order, bool lowestLast, const std::vector<Ref>& forced,
                             std::vector<Ref>& bars) {
        reset();
        Plan plan(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) plan[r].resize(rows[r].size());
        for (const auto& row : rows) {
            if (row.empty()) continue;
            double lo = row.front().span.xLeft, hi = row.front().span.xRight;
            for (const WidthValue& w : row) lo = std::min(lo, w.span.xLeft), hi = std::max(hi, w.span.xRight);
            cells_.push_back(QRectF(lo, row.front().span.lineY - kCell, hi - lo, kCell));
        }
        std::vector<Ref> led, roomy;
        for (const Ref& v : all) {
            const WidthValue& w = rows[v.first][v.second];
            if (!shown(v)) {
                plan[v.first][v.second] = {w.partX, w.y};
                continue;
            }
            if (std::find(forced.begin(), forced.end(), v) != forced.end()) {
                led.push_back(v);
                continue;
            }
            const std::vector<ValuePlace> places = placesOf(v);
            const auto inside = std::find_if(places.begin(), places.end(),
                                             [&](const ValuePlace& p) { return !p.hasLeader() && clearAt(w.text, p); });
            if (inside == places.end())
                led.push_back(v);
            else if (w.span.xRight - w.span.xLeft >= 2 * widthAt(w.text)(s_.FontSize) + 2 * kSpare)
                roomy.push_back(v);
            else
                take(plan, v, *inside);
        }
        // Those left of the split lean left, the others right; the outermost
        // of each side first, or the innermost.
        std::vector<Ref> leftSide, rightSide;
        for (const Ref& v : led) (middleOf(v) < split ? leftSide : rightSide).push_back(v);
        std::stable_sort(leftSide.begin(), leftSide.end(), [&](const Ref& a, const Ref& b) {
            return order == 0 ? middleOf(a) < middleOf(b) : middleOf(a) > middleOf(b);
        });
        std::stable_sort(rightSide.begin(), rightSide.end(), [&](const Ref& a, const Ref& b) {
            return order == 0 ? middleOf(a) > middleOf(b) : middleOf(a) < middleOf(b);
        });
        led = leftSide;
        led.insert(led.end(), rightSide.begin(), rightSide.end());
        // Or the values of the lowest row last: no tick runs below that row,
        // so their leaders lean either way into the room the others leave.
        double lowest = -std::numeric_limits<double>::infinity();
        for (const Ref& v : led) lowest = std::max(lowest, rows[v.first][v.second].span.lineY);
        if (lowestLast)
            std::stable_partition(led.begin(), led.end(),
                                  [&](const Ref& v) { return rows[v.first][v.second].span.lineY < lowest - 0.5; });
        const auto ledPlaces = [&](const Ref& v) {
            const bool right = middleOf(v) >= split;
            std::vector<ValuePlace> places = placesOf(v);
            places.erase(std::remove_if(places.begin(), places.end(), [](const ValuePlace& p) { return !p.hasLeader(); }),
                         places.end());
            // Then deeper in the room, where it reaches farther.
            if (room.down) {
                const WidthValue& d = rows[v.first][v.second];
                const LeaderRoom deeper{room.edge + 600, true, room.limit};
                for (const ValuePlace& p : widthPlaces(d.partX, d.y, d.span, s_.FontSize, widthAt(d.text), deeper))
                    if (p.hasLeader() && p.y + PageSurface::lineHeightFor(s_.FontSize) <= room.limit) places.push_back(p);
            }
            // Last, a steep leader past the end tick of a narrow span at the
            // row's end, at each level of the room.
            const WidthValue& w = rows[v.first][v.second];
            const double width = widthAt(w.text)(s_.FontSize), h = PageSurface::lineHeightFor(s_.FontSize);
            const double sx = (w.span.xLeft + w.span.xRight) / 2.0;
            for (int level = 0; level < 24; ++level) {
                const double top = room.edge + 50.0 * level;
                if (!room.down || top + h > room.limit) break;
                const double dy = top + h - w.span.lineY;
                for (double ratio : {0.1, 0.06})
                    for (bool toRight : {true, false}) {
                        const double dx = std::max(dy * ratio, kGap);
                        const double x = toRight ? sx + dx : sx - dx - width;
                        places.push_back({x, top, 0, sx, w.span.lineY, toRight ? x : x + width, top + h});
                    }
            }
            std::stable_partition(places.begin(), places.end(), [&](const ValuePlace& p) { return (p.lx2 > p.lx1) == right; });
            return places;
        };
        const auto clearLedPlaces = [&](const Ref& v) -> const std::vector<ValuePlace>& {
            auto key = std::make_tuple(forced, v, middleOf(v) >= split);
            auto found = clearLed.find(key);
            if (found == clearLed.end()) {
                std::vector<ValuePlace> places = ledPlaces(v);
                places.erase(std::remove_if(places.begin(), places.end(),
                                            [&](const ValuePlace& p) { return !clearAt(textOf(v), p); }),
                             places.end());
                found = clearLed.emplace(std::move(key), std::move(places)).first;
            }
            return found->second;
        };
        if (order == 2) {
            std::vector<std::pair<int, Ref>> counted;
            for (const Ref& v : led) counted.push_back({int(clearLedPlaces(v).size()), v});
            std::stable_sort(counted.begin(), counted.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            led.clear();
            for (const auto& [n, v] : counted) led.push_back(v);
        }
        const auto lead = [&](const Ref& v) {
            const QString& text = textOf(v);
            const std::vector<ValuePlace> places = ledPlaces(v);
            auto at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return clearAt(text, p); });
            if (at == places.end()) {
                at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !overText(text, p); });
                if (at == places.end()) at = places.begin();
                if (at == places.end()) {
                    take(plan, v, {rows[v.first][v.second].partX, rows[v.first][v.second].y});
                    return;
                }
                // The values standing in cells its leader crosses, or in the
                // cells below the middle of its span, which its leader passes.
                const WidthSpan& own = rows[v.first][v.second].span;
                const double sx = (own.xLeft + own.xRight) / 2.0;
                for (const Ref& o : all) {
                    const ValuePlace& q = plan[o.first][o.second];
                    if (!shown(o) || q.hasLeader() || (q.x == 0 && q.y == 0)) continue;
                    const QRectF b = boxAt(textOf(o), q);
                    const WidthSpan& sp = rows[o.first][o.second].span;
                    if (segmentCrossesBox(at->lx1, at->ly1, at->lx2, at->ly2, b.left(), b.top(), b.right(), b.bottom(), -kGap) ||
                        (room.down && sp.lineY > own.lineY + 0.5 && sp.xLeft < sx && sp.xRight > sx))
                        bars.push_back(o);
                }
            }
            take(plan, v, *at);
        };
        // Each value at a clear place, a later one that finds none trying
        // the next clear places of those before it (a few leaning each way,
        // within a bound of tries); else each at its first clear place, or the
        // least crowded.
        std::vector<std::vector<ValuePlace>> ledAt;
        // Only the places clear of what stands already can be clear later.
        for (const Ref& v : led) ledAt.push_back(clearLedPlaces(v));
        long tries = 6000;
        const std::function<bool(size_t)> placeFrom = [&](size_t k) {
            if (k == led.size()) return true;
            const Ref& v = led[k];
            int taken[2] = {0, 0};
            for (const ValuePlace& p : ledAt[k]) {
                if (--tries < 0) return false;
                int& leaning = taken[p.lx2 > p.lx1 ? 1 : 0];
                if (leaning >= 3 || !clearAt(textOf(v), p)) continue;
                take(plan, v, p);
                if (placeFrom(k + 1)) return true;
                values_.pop_back();
                cutLines(lines_.size() - 1);
                lines_.pop_back();
                ++leaning;
            }
            return false;
        };
        const size_t values1 = values_.size(), lines1 = lines_.size();
        if (!placeFrom(0)) {
            values_.resize(values1);
            cutLines(lines1);
            lines_.resize(lines1);
            for (const Ref& v : led) lead(v);
        }
        for (const Ref& v : roomy) {
            const std::vector<ValuePlace> places = placesOf(v);
            const auto inside = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) {
                return !p.hasLeader() && clearAt(textOf(v), p);
            });
            if (inside != places.end())
                take(plan, v, *inside);
            else
                lead(v);
        }
        return plan;
    };
    // Every split between the values' spans, each side's outermost or
    // innermost value first.
    std::vector<double> splits{-std::numeric_limits<double>::infinity()};
    for (const Ref& v : all) splits.push_back(middleOf(v) + 0.5);
    std::sort(splits.begin(), splits.end());
    for (bool lowestLast : {false, true})
    for (int order : {0, 1, 2})
        for (double split : splits) {
            // The fewest clear places first: leaning right or left first.
            if (order == 2 && (lowestLast || (split != splits.front() && split != splits.back()))) continue;
            std::vector<Ref> forced;
            for (int round = 0; round < 4 && fewest > 0; ++round) {
                std::vector<Ref> bars;
                const Plan plan = leaning(split, order, lowestLast, forced, bars);
                const int crowded = crowdedIn(plan);
                if (crowded < fewest) {
                    fewest = crowded;
                    best = plan;
                }
                bool more = false;
                for (const Ref& b : bars)
                    if (std::find(forced.begin(), forced.end(), b) == forced.end()) forced.push_back(b), more = true;
                if (!more) break;
            }
        }
    // The plan taken, kept clear of.
    reset();
    for (const auto& row : rows) {
        if (row.empty()) continue;
        double lo = row.front().span.xLeft, hi = row.front().span.xRight;
        for (const WidthValue& w : row) lo = std::min(lo, w.span.xLeft), hi = std::max(hi, w.span.xRight);
        cells_.push_back(QRectF(lo, row.front().span.lineY - kCell, hi - lo, kCell));
    }
    Plan taken(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) taken[r].resize(rows[r].size());
    for (const Ref& v : all) take(taken, v, best[v.first][v.second]);
    return taken;
}

void FigureSegments::keepPlan(const std::vector<std::vector<WidthValue>>& rows,
                              const std::vector<std::vector<ValuePlace>>& plan) {
    for (const auto& row : rows) {
        if (row.empty()) continue;
        double lo = row.front().span.xLeft, hi = row.front().span.xRight;
        for (const WidthValue& v : row) lo = std::min(lo, v.span.xLeft), hi = std::max(hi, v.span.xRight);
        cells_.push_back(QRectF(lo, row.front().span.lineY - kCell, hi - lo, kCell));
    }
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i) {
            if (trimmedRight(rows[r][i].text).isEmpty()) continue;
            const ValuePlace& p = plan[r][i];
            values_.push_back(boxAt(rows[r][i].text, p));
            if (p.hasLeader()) lines_.push_back(RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0});
        }
}

std::vector<std::vector<ValuePlace>> FigureSegments::planFanBelow(const std::vector<std::vector<WidthValue>>& rows,
                                                                  const std::vector<std::vector<ValuePlace>>& plan,
                                                                  const std::vector<std::vector<bool>>& led,
                                                                  const std::vector<double>& tops,
                                                                  const std::vector<LeaderGate>& gates, double left,
                                                                  double right, int budget, bool slantingOnly,
                                                                  bool besideEnds, bool besideOverLed) {
    using Ref = std::pair<size_t, size_t>;
    const Checkpoint before = checkpoint();
    // The end ticks' stretches a value's leader may cross beside the rows,
    // kept open while this plan is searched.
    const PassagesBack passagesBack{passages_, passages_};
    if (besideEnds) passages_ = endTickPassages(rows);
    std::vector<std::vector<ValuePlace>> out = plan;
    std::vector<std::vector<WidthValue>> standing = rows;
    std::vector<Ref> ledRefs;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i)
            if (led[r][i] && !trimmedRight(rows[r][i].text).isEmpty()) {
                ledRefs.push_back({r, i});
                standing[r][i].text.clear();
            }
    keepPlan(standing, plan);
    if (ledRefs.empty()) return out;
    const double h = s_.lineHeight();
    const auto middleOf = [&](const Ref& v) {
        const WidthSpan& sp = rows[v.first][v.second].span;
        return (sp.xLeft + sp.xRight) / 2.0;
    };
    std::stable_sort(ledRefs.begin(), ledRefs.end(), [&](const Ref& a, const Ref& b) { return middleOf(a) < middleOf(b); });
    // The places of a value leaning one way: at each row of values, its
    // leader about 30 degrees from upright first, where the gates let it.
    const auto placesOf = [&](const Ref& v, bool toLeft) {
        const WidthValue& w = rows[v.first][v.second];
        const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
        const double sx = middleOf(v), sy = w.span.lineY;
        std::vector<ValuePlace> places;
        for (double top : tops) {
            const double foot = top + h, dy = foot - sy;
            if (dy <= 0) continue;
            double lo = left + (toLeft ? width : 0), hi = right - (toLeft ? 0 : width);
            for (const LeaderGate& g : gates) {
                if (g.y <= sy + 0.5 || g.y >= foot) continue;
                // A leader starting near a tick keeps half its way from it.
                const double t = (g.y - sy) / dy;
                const double gl = g.lo + std::clamp((sx - g.lo) / 2.0, 5.0, 30.0);
                const double gh = g.hi - std::clamp((g.hi - sx) / 2.0, 5.0, 30.0);
                lo = std::max(lo, sx + (gl - sx) / t);
                hi = std::min(hi, sx + (gh - sx) / t);
            }
            if (toLeft) hi = std::min(hi, sx - 5);
            else lo = std::max(lo, sx + 5);
            if (lo > hi) continue;
            std::vector<double> feet;
            const auto add = [&](double f) {
                if (std::none_of(feet.begin(), feet.end(), [&](double e) { return std::fabs(e - f) < 10; }))
                    feet.push_back(f);
            };
            for (double ratio : {0.6, 0.8, 1.0, 0.45, 1.25, 1.6, 2.0, 2.5, 3.0, 0.35, 0.25, 0.15})
                add(std::clamp(toLeft ? sx - ratio * dy : sx + ratio * dy, lo, hi));
            // Where the gates hold a leader steeper than those, across the
            // way they leave it.
            for (double part : {0.25, 0.5, 0.75, 1.0}) add(toLeft ? lo + (hi - lo) * part : hi - (hi - lo) * part);
            for (double f : feet) {
                ValuePlace p;
                p.x = toLeft ? f - width : f;
                p.y = top;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = f;
                p.ly2 = foot;
                places.push_back(p);
            }
        }
        return places;
    };
    // The places of a value of a row's end span beside the rows, leaning
    // out across its end tick below its row (above the next row), its foot
    // a gap or a few beyond the end: the shortest leaders first.
    const auto besideEnd = [&](const Ref& v, bool toLeft) {
        std::vector<ValuePlace> places;
        if (!besideEnds) return places;
        const WidthValue& w = rows[v.first][v.second];
        const double sx = middleOf(v), sy = w.span.lineY, x = toLeft ? w.span.xLeft : w.span.xRight;
        const auto passage = std::find_if(passages_.begin(), passages_.end(), [&](const TickPassage& p) {
            return std::fabs(p.x - x) < 0.5 && std::fabs(p.fromY - sy) < 0.5;
        });
        if (passage == passages_.end()) return places;
        // Only beside a row below whose values fit their spans: they stand
        // in them, and this one stands over none led out below.
        if (!besideOverLed)
            for (const auto& row : rows)
                for (const WidthValue& o : row)
                    if (std::fabs(o.span.lineY - passage->yBottom) < 0.5 && !fitsOwnSpan(o, s_.FontSize)) return places;
        const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
        for (double foot = sy + 120; foot <= passage->yBottom + h; foot += 40)
            for (const double gap : {40.0, 80.0, 130.0, 200.0, 300.0, 450.0}) {
                const double fx = toLeft ? x - gap : x + gap;
                // Where it crosses the end tick: between the two rows.
                const double yc = sy + (foot - sy) * (x - sx) / (fx - sx);
                if (yc <= sy + kGap || yc >= passage->yBottom - kGap) continue;
                ValuePlace p;
                p.x = toLeft ? fx - width : fx;
                p.y = foot - h;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = fx;
                p.ly2 = foot;
                places.push_back(p);
            }
        std::stable_sort(places.begin(), places.end(), [](const ValuePlace& a, const ValuePlace& b) {
            return std::hypot(a.lx2 - a.lx1, a.ly2 - a.ly1) < std::hypot(b.lx2 - b.lx1, b.ly2 - b.ly1);
        });
        return places;
    };
    std::vector<Ref> order;
    std::vector<bool> leftward;
    // Where the values placed either way begin in order.
    size_t free = 0;
    // The places a value tries, in order: the same for it wherever it comes
    // in the order, leaning the same way and either way or not.
    std::map<std::tuple<Ref, bool, bool>, std::vector<ValuePlace>> placesTried;
    // Of each of those places, whether what was kept before the fan crosses
    // it (-1: not asked yet). A leader of the fan slants: a tick between
    // two values, or a line between two stacked, is one kept before. Where
    // one did not, every place is asked of all there is.
    std::map<std::tuple<Ref, bool, bool>, std::vector<signed char>> crossingKept;
    const size_t keptLines = lines_.size(), keptValues = values_.size();
    bool allSlanting = true;
    const auto placesToTry = [&](size_t n) {
        const Ref& v = order[n];
        std::vector<ValuePlace> places = placesOf(v, leftward[n]);
        const auto upright = [](const ValuePlace& p) {
            return std::fabs(p.lx2 - p.lx1) < 0.3 * std::fabs(p.ly2 - p.ly1);
        };
        if (n < free)
            // A nearly upright leader reads as an extension line: one in a
            // lower row of values first.
            std::stable_partition(places.begin(), places.end(), [&](const ValuePlace& p) { return !upright(p); });
        else {
            // Either way: the nearest row of values first, and in it the
            // leaders nearest 30 degrees from upright; a nearly upright one
            // (it would read as an extension line) last.
            const std::vector<ValuePlace> other = placesOf(v, !leftward[n]);
            places.insert(places.end(), other.begin(), other.end());
            const auto lean = [](const ValuePlace& p) {
                return std::fabs(std::fabs(p.lx2 - p.lx1) / std::max(1.0, std::fabs(p.ly2 - p.ly1)) - 0.6);
            };
            std::stable_sort(places.begin(), places.end(), [&](const ValuePlace& a, const ValuePlace& b) {
                if (upright(a) != upright(b)) return upright(b);
                return a.y != b.y ? a.y < b.y : lean(a) < lean(b);
            });
        }
        if (slantingOnly) places.erase(std::remove_if(places.begin(), places.end(), upright), places.end());
        // Beside the rows' end first, where the way below is shut.
        {
            std::vector<ValuePlace> beside = besideEnd(v, leftward[n]);
            if (n >= free) {
                const std::vector<ValuePlace> other = besideEnd(v, !leftward[n]);
                beside.insert(beside.end(), other.begin(), other.end());
            }
            places.insert(places.begin(), beside.begin(), beside.end());
        }
        return places;
    };
    std::function<bool(size_t)> place = [&](size_t n) {
        if (n == order.size()) return true;
        const Ref& v = order[n];
        const QString& text = rows[v.first][v.second].text;
        int tried = 0;
        auto key = std::make_tuple(v, bool(leftward[n]), n < free);
        auto found = placesTried.find(key);
        if (found == placesTried.end()) found = placesTried.emplace(key, placesToTry(n)).first;
        std::vector<signed char>& keptCrossing = crossingKept[key];
        keptCrossing.resize(found->second.size(), -1);
        for (size_t c = 0; c < found->second.size(); ++c) {
            const ValuePlace& p = found->second[c];
            // Against the values of the fan placed so far first: the
            // cheapest of the checks below turn most places down.
            const QRectF b = boxAt(text, p);
            const QRectF apart = b.adjusted(-b.height() + 1, -kRowGap + 1, b.height() - 1, kRowGap - 1);
            bool clash = false;
            // The fan's values placed so far are the last n logged.
            const size_t fanFrom = values_.size() - n;
            for (size_t i = 0; i < n && !clash; ++i) {
                const ValuePlace& q = out[order[i].first][order[i].second];
                clash = segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, q.lx1, q.ly1, q.lx2, q.ly2) ||
                        overlap(apart, values_[fanFrom + i]);
            }
            if (clash) continue;
            if (--budget < 0) return false;
            if (allSlanting) {
                // What was kept before the fan is asked once a place; only
                // the fan's values and leaders each time.
                if (keptCrossing[c] < 0)
                    keptCrossing[c] = crossedAmong(text, p, true, false, {0, keptLines, 0, keptValues, true}) ||
                                      stackedOverAmong(text, p, kStacked, false, 0, keptValues);
                if (keptCrossing[c] ||
                    crossedAmong(text, p, true, false, {keptLines, lines_.size(), keptValues, values_.size(), false}) ||
                    stackedOverAmong(text, p, kStacked, false, keptValues, values_.size()))
                    continue;
            } else if (crossed(text, p) || stackedOver(text, p, kStacked)) {
                continue;
            }
            values_.push_back(b);
            lines_.push_back(RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0});
            out[v.first][v.second] = p;
            // (A level or upright leader would stand between kept values
            // as a line: from then on every check asks of them all.)
            allSlanting = allSlanting && std::fabs(p.lx2 - p.lx1) >= 0.5 && std::fabs(p.ly2 - p.ly1) >= 0.5;
            if (place(n + 1)) return true;
            values_.pop_back();
            cutLines(lines_.size() - 1);
            lines_.pop_back();
            // A few clear places of each value are enough to try: the
            // others' turn down the rest alike.
            if (++tried >= 6) break;
        }
        return false;
    };
    // A value whose leader starts below every gate (the lowest row's)
    // crosses the others' only below them: it goes last, either way. The
    // others split into those leaning left and those leaning right, by
    // where the split falls among all the values, nearest their middle
    // first.
    const size_t k = ledRefs.size();
    const auto belowGates = [&](const Ref& v) {
        const double y = rows[v.first][v.second].span.lineY;
        return std::all_of(gates.begin(), gates.end(), [&](const LeaderGate& g) { return y >= g.y - 0.5; });
    };
    std::vector<size_t> splits;
    for (size_t m = 0; m <= k; ++m) splits.push_back(m);
    std::stable_sort(splits.begin(), splits.end(), [&](size_t a, size_t b) {
        return std::fabs(double(a) - double(k) / 2.0) < std::fabs(double(b) - double(k) / 2.0);
    });
    for (size_t m : splits) {
        order.clear();
        leftward.clear();
        for (size_t i = 0; i < m; ++i)
            if (!belowGates(ledRefs[i])) order.push_back(ledRefs[i]), leftward.push_back(true);
        for (size_t i = k; i-- > m;)
            if (!belowGates(ledRefs[i])) order.push_back(ledRefs[i]), leftward.push_back(false);
        free = order.size();
        for (const Ref& v : ledRefs)
            if (belowGates(v)) order.push_back(v), leftward.push_back(false);
        if (place(0)) return out;
        if (budget < 0) break;
    }
    rollback(before);
    return {};
}

std::vector<std::vector<ValuePlace>> FigureSegments::slantUprightLeaders(
    const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
    const Checkpoint& before, double lowest, const std::vector<std::vector<bool>>* marked, double lean) {
    using Ref = std::pair<size_t, size_t>;
    std::vector<std::vector<ValuePlace>> out = plan;
    std::vector<std::vector<WidthValue>> standing = rows;
    std::vector<Ref> upright;
    const auto isMarked = [&](size_t r, size_t i) {
        if (!marked) return uprightAcrossARow(rows, plan[r][i]);
        return r < marked->size() && i < (*marked)[r].size() && (*marked)[r][i];
    };
    const double leastLean = marked ? lean : kAcrossRowLean * 1.25;
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
            if (!trimmedRight(rows[r][i].text).isEmpty() && isMarked(r, i)) {
                upright.push_back({r, i});
                standing[r][i].text.clear();
            }
    if (upright.empty()) return out;
    // The values standing in their spans on the rows below the first such
    // leader's start may move along their spans out of the leaders' way.
    double firstRow = std::numeric_limits<double>::infinity();
    for (const Ref& v : upright) firstRow = std::min(firstRow, rows[v.first][v.second].span.lineY);
    std::vector<Ref> movable;
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
            if (!standing[r][i].text.isEmpty() && !plan[r][i].hasLeader() && !trimmedRight(rows[r][i].text).isEmpty() &&
                rows[r][i].span.lineY > firstRow + 0.5) {
                movable.push_back({r, i});
                standing[r][i].text.clear();
            }
    // So may the others on leaders from those rows and the first: their own
    // places first.
    std::vector<Ref> others;
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
            if (!standing[r][i].text.isEmpty() && plan[r][i].hasLeader() && rows[r][i].span.lineY > firstRow - 0.5) {
                others.push_back({r, i});
                standing[r][i].text.clear();
            }
    rollback(before);
    keepPlan(standing, plan);
    // A leader may leave beside the rows' end across its own row's end
    // tick, above the next row that ends there too.
    const PassagesBack passagesBack{passages_, passages_};
    passages_ = endTickPassages(rows, true);
    double lowestRow = -std::numeric_limits<double>::infinity();
    double rowsLeft = std::numeric_limits<double>::infinity(), rowsRight = -rowsLeft;
    for (const auto& row : rows)
        for (const WidthValue& v : row) {
            lowestRow = std::max(lowestRow, v.span.lineY);
            rowsLeft = std::min(rowsLeft, v.span.xLeft);
            rowsRight = std::max(rowsRight, v.span.xRight);
        }
    const double h = s_.lineHeight();
    if (!std::isfinite(lowest)) {
        // No lower than the lowest value of the plan, or a few rows of
        // values below the rows.
        lowest = lowestRow + kRowGap + 4 * h;
        for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
            for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
                if (!trimmedRight(rows[r][i].text).isEmpty())
                    lowest = std::max(lowest, boxAt(rows[r][i].text, plan[r][i]).bottom());
    }
    // The places of a value, the shortest leaders leaning about 30 degrees
    // first: below the rows, and beside the rows' end above the next row
    // that ends there.
    const auto placesOf = [&](const Ref& v) {
        const WidthValue& w = rows[v.first][v.second];
        const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
        const double sx = w.span.lineAtMiddle.value_or((w.span.xLeft + w.span.xRight) / 2.0), sy = w.span.lineY;
        std::vector<std::pair<double, ValuePlace>> places;
        const auto add = [&](double fx, double foot, bool right, double cost) {
            if (std::fabs(fx - sx) < leastLean * std::fabs(foot - sy)) return;
            ValuePlace p;
            p.x = right ? fx : fx - width;
            p.y = foot - h;
            p.lx1 = sx;
            p.ly1 = sy;
            p.lx2 = fx;
            p.ly2 = foot;
            if (p.x < 0 || p.x + width > s_.ScaleWidth()) return;
            places.push_back({cost, p});
        };
        for (double top = lowestRow + kRowGap; top + h <= lowest + 0.5; top += 50) {
            const double foot = top + h, dy = foot - sy;
            for (double ratio : {0.6, 0.45, 0.8, 0.35, 1.0, 0.3, 1.25, 0.25, 1.6, 0.21})
                for (bool right : {true, false}) {
                    const double dx = std::max(ratio * dy, kGap);
                    add(right ? sx + dx : sx - dx, foot, right, std::hypot(dx, dy) + 300 * std::fabs(std::log(ratio / 0.6)));
                }
        }
        for (const TickPassage& passage : passages_) {
            if (std::fabs(passage.fromY - sy) >= 0.5) continue;
            // Beside an end only its own span's value reads as its own.
            if (marked && !((std::fabs(passage.x - w.span.xLeft) <= 0.5 && std::fabs(passage.x - rowsLeft) <= 0.5) ||
                            (std::fabs(passage.x - w.span.xRight) <= 0.5 && std::fabs(passage.x - rowsRight) <= 0.5)))
                continue;
            const bool right = passage.x > sx;
            for (double foot = sy + 120; foot <= std::min(passage.yBottom + h, lowest); foot += 40)
                for (const double gap : {40.0, 80.0, 130.0, 200.0, 300.0, 450.0}) {
                    const double fx = right ? passage.x + gap : passage.x - gap;
                    const double yc = sy + (foot - sy) * (passage.x - sx) / (fx - sx);
                    if (yc <= sy + kGap || yc >= passage.yBottom - kGap) continue;
                    add(fx, foot, right, std::hypot(fx - sx, foot - sy));
                }
        }
        return nearestFirst(std::move(places));
    };
    // The places along its span of a value standing in it: its own first,
    // then the nearest.
    const auto alongSpan = [&](const Ref& v) {
        const WidthValue& w = rows[v.first][v.second];
        const ValuePlace own = plan[v.first][v.second];
        const double width = PageSurface::textWidthFor(trimmedRight(w.text), own.fontSize > 0 ? own.fontSize : s_.FontSize);
        std::vector<ValuePlace> places{own};
        const double last = std::min(w.span.xRight - 50 - width, kFarthest);
        for (double x = std::max(w.span.xLeft + 50, -kFarthest); x <= last; x += 50) {
            ValuePlace p = own;
            p.x = x;
            places.push_back(p);
        }
        std::stable_sort(places.begin() + 1, places.end(),
                         [&](const ValuePlace& a, const ValuePlace& b) { return std::fabs(a.x - own.x) < std::fabs(b.x - own.x); });
        return places;
    };
    // The values standing first, those farthest from the leaders' starts
    // first (the nearest move most often), then those on leaders; of each,
    // only the places clear of what stays can be clear.
    const auto startOf = [&](const Ref& v) {
        const WidthSpan& sp = rows[v.first][v.second].span;
        return sp.lineAtMiddle.value_or((sp.xLeft + sp.xRight) / 2.0);
    };
    const auto fromStarts = [&](const Ref& v) {
        const WidthSpan& sp = rows[v.first][v.second].span;
        double d = std::numeric_limits<double>::infinity();
        for (const Ref& u : upright) {
            const double x = startOf(u);
            d = std::min(d, x < sp.xLeft ? sp.xLeft - x : x > sp.xRight ? x - sp.xRight : 0.0);
        }
        return d;
    };
    std::stable_sort(movable.begin(), movable.end(), [&](const Ref& a, const Ref& b) { return fromStarts(a) > fromStarts(b); });
    std::vector<Ref> order = movable;
    order.insert(order.end(), others.begin(), others.end());
    order.insert(order.end(), upright.begin(), upright.end());
    std::vector<std::vector<ValuePlace>> tried, clear;
    for (const Ref& v : movable) tried.push_back(alongSpan(v));
    for (const Ref& v : others) {
        tried.push_back({plan[v.first][v.second]});
        const std::vector<ValuePlace> places = placesOf(v);
        tried.back().insert(tried.back().end(), places.begin(), places.end());
    }
    for (const Ref& v : upright) tried.push_back(placesOf(v));
    for (size_t k = 0; k < order.size(); ++k) {
        const QString& text = rows[order[k].first][order[k].second].text;
        clear.emplace_back();
        for (const ValuePlace& p : tried[k])
            if (!crossed(text, p) && !stackedOver(text, p, kStacked)) clear.back().push_back(p);
    }
    // The leaders with the fewest clear places first.
    {
        const size_t from = movable.size() + others.size();
        std::vector<size_t> byClear(upright.size());
        for (size_t k = 0; k < byClear.size(); ++k) byClear[k] = k;
        std::stable_sort(byClear.begin(), byClear.end(),
                         [&](size_t a, size_t b) { return clear[from + a].size() < clear[from + b].size(); });
        std::vector<Ref> ledOrder;
        std::vector<std::vector<ValuePlace>> ledClear, ledTried;
        for (size_t k : byClear) {
            ledOrder.push_back(upright[k]);
            ledClear.push_back(clear[from + k]);
            ledTried.push_back(tried[from + k]);
        }
        upright = ledOrder;
        for (size_t k = 0; k < upright.size(); ++k) {
            order[from + k] = upright[k];
            clear[from + k] = ledClear[k];
            tried[from + k] = ledTried[k];
        }
    }
    const auto take = [&](const Ref& v, const ValuePlace& p) {
        out[v.first][v.second] = p;
        values_.push_back(boxAt(rows[v.first][v.second].text, p));
        if (p.hasLeader()) lines_.push_back(RecordedLine{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0});
    };
    const auto drop = [&](const ValuePlace& p) {
        values_.pop_back();
        if (!p.hasLeader()) return;
        cutLines(lines_.size() - 1);
        lines_.pop_back();
    };
    // A leader passes well clear of where another starts, and starts well
    // clear of another: near it, it would read as that one's.
    const double startClear =
        marked ? std::max(kStartClear, PageSurface::textWidthFor(u"0", s_.FontSize)) : kStartClear;
    // (Where each value comes in the order; a point farther than that
    // from a leader's extent is farther from the leader.)
    std::vector<std::vector<size_t>> orderOf(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) orderOf[r].assign(rows[r].size(), order.size());
    const auto farFrom = [&](double x, double y, const ValuePlace& l) {
        return x < std::min(l.lx1, l.lx2) - startClear - 1 || x > std::max(l.lx1, l.lx2) + startClear + 1 ||
               y < std::min(l.ly1, l.ly2) - startClear - 1 || y > std::max(l.ly1, l.ly2) + startClear + 1;
    };
    const auto nearStart = [&](size_t k, const ValuePlace& p) {
        const RecordedLine leader{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0};
        for (size_t r = 0; r < rows.size() && r < out.size(); ++r)
            for (size_t i = 0; i < rows[r].size() && i < out[r].size(); ++i) {
                if (orderOf[r][i] < order.size() && orderOf[r][i] >= k) continue;
                const ValuePlace& q = out[r][i];
                if (!q.hasLeader() || trimmedRight(rows[r][i].text).isEmpty()) continue;
                if ((!farFrom(q.lx1, q.ly1, p) && pointSegmentDistance(q.lx1, q.ly1, leader) < startClear) ||
                    (!farFrom(p.lx1, p.ly1, q) &&
                     pointSegmentDistance(p.lx1, p.ly1, RecordedLine{q.lx1, q.ly1, q.lx2, q.ly2, {}, 0}) < startClear))
                    return true;
            }
        return false;
    };
    // Each at a clear place, a later one that finds none trying the next
    // clear places of those before it, within a bound of checks: first
    // clear of the others' starts, then wherever clear.
    for (size_t k = order.size(); k-- > 0;) orderOf[order[k].first][order[k].second] = k;
    bool startsClear = true;
    const int checks = marked ? 40000 : 20000;
    int budget = checks;
    // Of each clear place, whether what was kept before crosses it (-1: not
    // asked yet), as in planFanBelow: only the values and leaders taken
    // since are asked each time, while every leader taken slants.
    const size_t keptLines = lines_.size(), keptValues = values_.size();
    std::vector<std::vector<signed char>> crossingKept(clear.size());
    for (size_t k = 0; k < clear.size(); ++k) crossingKept[k].assign(clear[k].size(), -1);
    bool allSlanting = true;
    const std::function<bool(size_t)> place = [&](size_t k) {
        if (k == order.size()) return true;
        const QString& text = rows[order[k].first][order[k].second].text;
        // A few places of each kind: standing, or leaning either way below
        // the rows or beside their end.
        int taken[5] = {0, 0, 0, 0, 0};
        const int most = k < movable.size() ? (marked ? 24 : 12) : k < movable.size() + others.size() ? (marked ? 4 : 2) : (marked ? 6 : 3);
        const double lowestRowTop = lowestRow + kRowGap - 0.5;
        for (size_t c = 0; c < clear[k].size(); ++c) {
            const ValuePlace& p = clear[k][c];
            int& kind = taken[!p.hasLeader() ? 0 : 1 + (p.lx2 > p.lx1 ? 1 : 0) + (p.y < lowestRowTop ? 2 : 0)];
            if (kind >= most) continue;
            if (--budget < 0) return false;
            if (startsClear && p.hasLeader() && nearStart(k, p)) continue;
            if (allSlanting && lines_.size() >= keptLines && values_.size() >= keptValues) {
                signed char& kept = crossingKept[k][c];
                if (kept < 0)
                    kept = crossedAmong(text, p, true, false, {0, keptLines, 0, keptValues, true}) ||
                           stackedOverAmong(text, p, kStacked, false, 0, keptValues);
                if (kept || crossedAmong(text, p, true, false, {keptLines, lines_.size(), keptValues, values_.size(), false}) ||
                    stackedOverAmong(text, p, kStacked, false, keptValues, values_.size()))
                    continue;
            } else if (crossed(text, p) || stackedOver(text, p, kStacked)) {
                continue;
            }
            take(order[k], p);
            allSlanting = allSlanting && (!p.hasLeader() || (std::fabs(p.lx2 - p.lx1) >= 0.5 && std::fabs(p.ly2 - p.ly1) >= 0.5));
            if (place(k + 1)) return true;
            drop(p);
            ++kind;
        }
        return false;
    };
    bool placed = place(0);
    if (!placed) {
        startsClear = false;
        budget = checks;
        rollback(before);
        keepPlan(standing, plan);
        out = plan;
        // (Kept as before: what it crosses of that is known.)
        if (lines_.size() != keptLines || values_.size() != keptValues) allSlanting = false;
        placed = place(0);
    }
    if (!placed) {
        // Else each at its own first clear place, or the least crowded:
        // slanting all the same.
        rollback(before);
        keepPlan(standing, plan);
        for (const Ref& v : movable) take(v, plan[v.first][v.second]);
        for (const Ref& v : others) take(v, plan[v.first][v.second]);
        out = plan;
        for (size_t k = 0; k < upright.size(); ++k) {
            const Ref& v = upright[k];
            const QString& text = rows[v.first][v.second].text;
            const std::vector<ValuePlace>& places = tried[movable.size() + others.size() + k];
            if (places.empty()) {
                // Nowhere on the sheet: it stays (a row too low for any).
                take(v, plan[v.first][v.second]);
                continue;
            }
            auto at = std::find_if(places.begin(), places.end(),
                                   [&](const ValuePlace& p) { return !crossed(text, p) && !stackedOver(text, p, kStacked); });
            if (at == places.end())
                at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !crossed(text, p); });
            if (at == places.end())
                at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !crossed(text, p, false, true); });
            if (at == places.end())
                at = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !overText(text, p); });
            if (at == places.end())
                at = std::min_element(places.begin(), places.end(), [&](const ValuePlace& a, const ValuePlace& b) {
                    return textsOver(text, a) < textsOver(text, b);
                });
            take(v, *at);
        }
    }
    return out;
}

void FigureSegments::showWidthRow(const std::vector<WidthValue>& row, const std::vector<ValuePlace>& places) {
    // The leaders are kept already.
    s_.lineLog = nullptr;
    for (size_t i = 0; i < row.size() && i < places.size(); ++i) show(row[i].text, places[i]);
    s_.lineLog = &lines_;
}

void FigureSegments::printWidthRows(const std::vector<std::vector<WidthValue>>& rows, const LeaderRoom& room) {
    const std::vector<std::vector<ValuePlace>> places = planWidthRows(rows, room);
    for (size_t r = 0; r < rows.size(); ++r) showWidthRow(rows[r], places[r]);
}

ValuePlace FigureSegments::apartFromValues(const QString& text, ValuePlace at) const {
    for (int step = 0; step < 200; ++step) {
        const QRectF b = boxAt(text, at);
        const auto tooClose = [&](const QRectF& v) {
            return closeOnRow(v, b, std::max(b.height(), v.height())) ||
                   overlap(v.adjusted(0, -kRowGap + 1, 0, kRowGap - 1), b);
        };
        if (std::none_of(values_.begin(), values_.end(), tooClose)) break;
        at.x += 10;
    }
    return at;
}

void FigureSegments::keepValueAt(const QString& text, const ValuePlace& at) {
    if (trimmedRight(text).isEmpty()) return;
    values_.push_back(boxAt(text, at));
    if (at.hasLeader()) lines_.push_back(RecordedLine{at.lx1, at.ly1, at.lx2, at.ly2, {}, 0});
}

void FigureSegments::keepClearOf(const QString& text, const ValuePlace& at, double fontSize) {
    ValuePlace p = at;
    if (fontSize > 0) p.fontSize = fontSize;
    if (!trimmedRight(text).isEmpty()) values_.push_back(boxAt(text, p));
}

bool FigureSegments::crowded(const QString& text, const ValuePlace& at, double lineMargin, double textMargin) const {
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (t.isEmpty()) return false;
    const double w = s_.TextWidth(t), h = s_.lineHeight();
    const double lm = lineMargin, tm = textMargin;
    const QRectF grown(at.x - tm, at.y - tm, w + 2 * tm, h + 2 * tm);
    const double near = std::max(lm, 0.0);
    return anyLineNear(at.x - near, at.y - near, at.x + w + near, at.y + h + near,
                       [&](const RecordedLine& l) {
                           // Far away on one side: many places are tried around a mark.
                           const double reach = std::max(lm, 0.0);
                           if (std::min(l.x1, l.x2) > at.x + w + reach || std::max(l.x1, l.x2) < at.x - reach ||
                               std::min(l.y1, l.y2) > at.y + h + reach || std::max(l.y1, l.y2) < at.y - reach)
                               return false;
                           if (lm <= 0) return segmentCrossesBox(l, at.x, at.y, at.x + w, at.y + h, -lm);
                           return segmentBoxDistance(l, at.x, at.y, at.x + w, at.y + h) < lm;
                       }) ||
           std::any_of(values_.begin(), values_.end(), [&](const QRectF& v) { return overlap(v, grown); });
}

bool FigureSegments::stackedOver(const QString& text, const ValuePlace& at, double gap, bool acrossLines) const {
    return stackedOverAmong(text, at, gap, acrossLines, 0, values_.size());
}

bool FigureSegments::stackedOverAmong(const QString& text, const ValuePlace& at, double gap, bool acrossLines,
                                      size_t firstValue, size_t lastValue) const {
    if (trimmedRight(text).isEmpty()) return false;
    const QRectF b = boxAt(text, at);
    return std::any_of(values_.begin() + long(firstValue), values_.begin() + long(lastValue), [&](const QRectF& v) {
        const double xGap = std::max(v.left(), b.left()) - std::min(v.right(), b.right());
        const double yGap = std::max(v.top(), b.top()) - std::min(v.bottom(), b.bottom());
        if (xGap >= -1 || yGap < -1 || yGap >= gap) return false;
        if (acrossLines) return true;
        const QRectF& upper = v.top() < b.top() ? v : b;
        const QRectF& lower = v.top() < b.top() ? b : v;
        const double x1 = std::max(v.left(), b.left()), x2 = std::min(v.right(), b.right());
        return std::none_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
            return std::fabs(l.y1 - l.y2) < 0.5 && l.y1 >= upper.bottom() - 25 && l.y1 <= lower.top() + 25 &&
                   std::min(l.x1, l.x2) < x2 && std::max(l.x1, l.x2) > x1;
        });
    });
}

bool FigureSegments::lineThrough(const QString& text, const ValuePlace& at, double fontSize, double inset) const {
    const QStringView t = trimmedRight(text);
    if (t.isEmpty()) return false;
    const double w = PageSurface::textWidthFor(t, fontSize), h = PageSurface::lineHeightFor(fontSize);
    return std::any_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
        return segmentCrossesBox(l, at.x, at.y, at.x + w, at.y + h, inset);
    });
}

bool FigureSegments::nearText(double x1, double y1, double x2, double y2, double margin) const {
    return std::any_of(values_.begin(), values_.end(), [&](const QRectF& v) {
        return segmentCrossesBox(x1, y1, x2, y2, v.left() - margin, v.top() - margin, v.right() + margin,
                                 v.bottom() + margin, 0);
    });
}

int FigureSegments::crossings(double x1, double y1, double x2, double y2) const {
    const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        const double c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        return (c > 0) - (c < 0);
    };
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
        return side(x1, y1, x2, y2, l.x1, l.y1) * side(x1, y1, x2, y2, l.x2, l.y2) < 0 &&
               side(l.x1, l.y1, l.x2, l.y2, x1, y1) * side(l.x1, l.y1, l.x2, l.y2, x2, y2) < 0;
    }));
}

void FigureSegments::printValue(const QString& text, std::initializer_list<ValuePlace> places) {
    printValue(text, std::vector<ValuePlace>(places));
}

std::vector<ValuePlace> heightPlaces(double x, double partY, double yTop, double yBottom, bool toBase, double lineX,
                                     double textWidth) {
    // One line of 9-point text is 180 twips high.
    constexpr double h = 180;
    std::vector<ValuePlace> out{{x, partY}};
    const bool fitsInside = yBottom - yTop >= h + 2 * kGap;
    if (fitsInside) {
        const double lo = yTop + kGap, hi = yBottom - kGap - h;
        out.push_back({x, std::clamp(partY, lo, hi)});
        // Elsewhere along its segment, nearest its own place first.
        for (double d = 50; d <= std::min(hi - lo, kFarthest); d += 50)
            for (double y : {partY - d, partY + d})
                if (y >= lo && y <= hi) out.push_back({x, y});
    }
    if (!toBase) {
        out.push_back({x, yBottom + kGap});
        out.push_back({x, yTop - kGap - h});
        return out;
    }
    ValuePlace above{x, yTop - kGap - h};
    if (!fitsInside && textWidth > 0) {
        // A short leader from the text's foot next to the line to the middle of
        // its segment.
        above.lx1 = x >= lineX ? x : x + textWidth;
        above.ly1 = yTop - kGap;
        above.lx2 = lineX;
        above.ly2 = (yTop + yBottom) / 2.0;
    }
    out.push_back(above);
    return out;
}

bool fitsInSpan(const QString& text, double room, double fontSize) {
    const QStringView t = trimmedRight(text);
    if (t.isEmpty()) return true;
    return room >= PageSurface::textWidthFor(t, std::max(kSmallest, fontSize - 1)) + kSpare;
}

// The places of a width value between its own ticks: the figure's own
// place where it lies inside the span, then centred, then elsewhere in the
// span, at the figure's size and one point smaller.
static std::vector<ValuePlace> placesInSpan(double partX, double y, const WidthSpan& span, double fontSize,
                                            const std::function<double(double)>& widthAt) {
    std::vector<ValuePlace> out;
    const double room = span.xRight - span.xLeft;
    const double width = widthAt(fontSize);
    // The value's foot stands this far above its dimension line.
    const double foot = span.lineY - y;
    if (room >= width + kSpare && partX >= span.xLeft + kGap && partX + width <= span.xRight - kGap)
        out.push_back({partX, y});
    for (double size = fontSize; size >= kSmallest && size >= fontSize - 1; size -= 1) {
        const double w = widthAt(size);
        if (room < w + kSpare) continue;
        // A smaller text keeps its foot on the line.
        const double top = span.lineY - foot * size / fontSize;
        const double centred = (span.xLeft + span.xRight - w) / 2.0;
        out.push_back({centred, top, size == fontSize ? 0.0 : size});
        // Where another row's tick crosses the middle of a long span:
        // elsewhere between its ticks, in steps of 25 twips 50 clear of
        // them, nearest the figure's place first.
        std::vector<double> inside;
        // Only places near the sheet are tried: a span many sheets wide (a
        // dimension typed in kilometres) would otherwise make billions.
        const double last = std::min(span.xRight - 50 - w, kFarthest);
        for (double x = std::max(span.xLeft + 50, -kFarthest); x <= last; x += 25) inside.push_back(x);
        std::stable_sort(inside.begin(), inside.end(),
                         [&](double a, double b) { return std::abs(a - partX) < std::abs(b - partX); });
        for (double x : inside) out.push_back({x, top, size == fontSize ? 0.0 : size});
    }
    return out;
}

std::vector<ValuePlace> widthPlaces(double partX, double y, const WidthSpan& span, double fontSize,
                                    const std::function<double(double)>& widthAt, const LeaderRoom& room) {
    std::vector<ValuePlace> out = placesInSpan(partX, y, span, fontSize, widthAt);
    const double width = widthAt(fontSize);
    // On a leader, in the free room beyond the rows: the text's foot at
    // the leader's end, the leader leaning between about 40 and 70 degrees,
    // towards the end of the row first where the span ends it.
    const double h = PageSurface::lineHeightFor(fontSize);
    const double mid = (span.xLeft + span.xRight) / 2.0, sy = span.lineY;
    const bool rightFirst = span.rightEnd || !span.leftEnd;
    std::vector<std::pair<double, ValuePlace>> led;
    for (int level = 0; level < 12; ++level) {
        const double top = room.down ? room.edge + 50.0 * level : room.edge - h - 50.0 * level;
        // The nearest level is tried even where the room is short; the
        // levels beyond the room only where nothing in it is clear.
        const bool beyond = level > 0 && (room.down ? top + h > room.limit : top < room.limit);
        if (beyond && level > 4) break;
        const double foot = top + h;
        const double dy = std::fabs(foot - sy);
        for (double ratio : {0.6, 0.8, 1.0, 0.45, 1.25, 1.6, 2.0, 2.5, 3.0, 0.35, 0.25, 0.15, 4.0, 5.0})
            for (bool right : {true, false}) {
                // A flat leader, reaching out along a room too shallow for
                // the others, only inside the room and where no other is
                // clear.
                if (ratio > 3.5 && beyond) continue;
                const double sx = span.lineAtMiddle.value_or(mid);
                const double dx = std::max(dy * ratio, kGap);
                ValuePlace p;
                p.x = right ? sx + dx : sx - dx - width;
                p.y = top;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = right ? p.x : p.x + width;
                p.ly2 = foot;
                // A steep leader, nearly upright, only where no other is clear.
                const double cost = std::hypot(dx, dy) + (right == rightFirst ? 0.0 : 60.0) + 40.0 * std::fabs(ratio - 0.6) +
                                    (ratio < 0.3 ? 1000.0 : 0.0) + (ratio > 3.5 ? 2000.0 : 0.0) + (beyond ? 1e6 : 0.0);
                led.push_back({cost, p});
            }
    }
    std::stable_sort(led.begin(), led.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [cost, p] : led) out.push_back(p);
    return out;
}

bool fitsOwnSpan(const WidthValue& v, double fontSize) {
    return fitsInSpan(v.text, v.span.xRight - v.span.xLeft, fontSize);
}

bool shutIn(const WidthValue& v, int leaders, double fontSize) {
    const double room = v.span.xRight - v.span.xLeft;
    return room < PageSurface::textWidthFor(trimmedRight(v.text), std::max(kSmallest, fontSize - 1)) +
                      leaders * (PageSurface::lineHeightFor(fontSize) + 2 * kGap);
}

bool uprightLeader(const ValuePlace& p) {
    // Less than 0.3 of its fall aside (17 degrees off upright), and longer
    // than a value's row is high twice over.
    const double dx = std::fabs(p.lx2 - p.lx1), dy = std::fabs(p.ly2 - p.ly1);
    return p.hasLeader() && dx < 0.3 * dy && std::hypot(dx, dy) > 400;
}

int misreadValues(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                  const std::vector<std::vector<ValuePlace>>& plan, const FigureSegments::Checkpoint& before,
                  double fontSize) {
    const bool slant = segs.slantAcrossRows();
    segs.setSlantAcrossRows(false);
    // A crowded value (a leader across a tick, another leader or a text)
    // reads worse than any number of the others.
    const int crowded = segs.crowdedValues(rows, plan, before, slant);
    segs.setSlantAcrossRows(slant);
    return 1000 * crowded + ledMisread(rows, plan, fontSize);
}

int ledMisread(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
               double fontSize) {
    int n = uprightAcrossRows(rows, plan);
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
            if (plan[r][i].hasLeader() && !trimmedRight(rows[r][i].text).isEmpty())
                n += fitsOwnSpan(rows[r][i], fontSize);
    return n;
}

bool uprightAcrossARow(const std::vector<std::vector<WidthValue>>& rows, const ValuePlace& p) {
    if (!p.hasLeader() || std::fabs(p.lx2 - p.lx1) >= kAcrossRowLean * std::fabs(p.ly2 - p.ly1)) return false;
    const double top = std::min(p.ly1, p.ly2), bottom = std::max(p.ly1, p.ly2);
    return std::any_of(rows.begin(), rows.end(), [&](const std::vector<WidthValue>& row) {
        return std::any_of(row.begin(), row.end(), [&](const WidthValue& o) {
            const double y = o.span.lineY;
            if (y <= top + 0.5 || y >= bottom - 0.5) return false;
            const double x = p.lx1 + (p.lx2 - p.lx1) * (y - p.ly1) / (p.ly2 - p.ly1);
            return x > o.span.xLeft && x < o.span.xRight;
        });
    });
}

int uprightAcrossRows(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan) {
    int n = 0;
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
            n += !trimmedRight(rows[r][i].text).isEmpty() && uprightAcrossARow(rows, plan[r][i]);
    return n;
}

bool slantingReadsBetter(const std::vector<std::vector<WidthValue>>& rows,
                         const std::vector<std::vector<ValuePlace>>& leaning, int leaningMisread,
                         const std::vector<std::vector<ValuePlace>>& slanting, int slantingMisread) {
    if (slantingMisread != leaningMisread) return slantingMisread < leaningMisread;
    return uprightAcrossRows(rows, slanting) < uprightAcrossRows(rows, leaning);
}

namespace {
// The plans with values led out of spans they fit standing in them instead,
// scored by score; best and bestScore become the best that scores lower.
// One value at a time, at a few places in its span, with the others as they
// are, then with every other value on a leader placed again around it
// (those standing below the leaders' starts moving along their spans out of
// their way); last, all of them at once. Repeated while one is taken, for
// the values still led.
void standLedFitting(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                     const FigureSegments::Checkpoint& before, double fontSize, double lowest,
                     const std::function<int(const std::vector<std::vector<ValuePlace>>&)>& score,
                     std::vector<std::vector<ValuePlace>>& best, int& bestScore) {
    using Plan = std::vector<std::vector<ValuePlace>>;
    using Ref = std::pair<size_t, size_t>;
    const auto ledFitting = [&](const Plan& plan) {
        std::vector<Ref> out;
        for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
            for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
                if (plan[r][i].hasLeader() && !trimmedRight(rows[r][i].text).isEmpty() && fitsOwnSpan(rows[r][i], fontSize))
                    out.push_back({r, i});
        return out;
    };
    // Its places in its span: the first few clear of everything kept (a few
    // hundred twips apart), else the first no line runs through and the
    // centred one (the others' leaders may move out of its way).
    const auto inSpan = [&](const Plan& plan, const Ref& v) {
        const WidthValue& w = rows[v.first][v.second];
        std::vector<std::vector<WidthValue>> others = rows;
        others[v.first][v.second].text.clear();
        segs.rollback(before);
        segs.keepPlan(others, plan);
        const std::vector<ValuePlace> places = placesInSpan(
            w.partX, w.y, w.span, fontSize, [&](double pt) { return PageSurface::textWidthFor(trimmedRight(w.text), pt); });
        std::vector<ValuePlace> out;
        const auto apart = [&](const ValuePlace& p) {
            return std::none_of(out.begin(), out.end(), [&](const ValuePlace& q) {
                return std::fabs(p.x - q.x) < 200 && p.fontSize == q.fontSize;
            });
        };
        for (const ValuePlace& p : places)
            if (out.size() < 3 && apart(p) && !segs.crossed(w.text, p) && !segs.stackedOver(w.text, p, kStacked))
                out.push_back(p);
        if (!out.empty() || places.empty()) return out;
        const auto unstruck =
            std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !segs.crossed(w.text, p, false); });
        if (unstruck != places.end()) out.push_back(*unstruck);
        const auto centred = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) {
            const double width = PageSurface::textWidthFor(trimmedRight(w.text), p.fontSize > 0 ? p.fontSize : fontSize);
            return std::fabs(p.x - (w.span.xLeft + w.span.xRight - width) / 2.0) < 0.5;
        });
        if (centred != places.end() && apart(*centred)) out.push_back(*centred);
        if (out.empty()) out.push_back(places.front());
        return out;
    };
    // The others on leaders placed again around the values standing.
    const auto around = [&](const Plan& plan) {
        std::vector<std::vector<bool>> led(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < rows[r].size(); ++i)
                led[r].push_back(i < plan[r].size() && plan[r][i].hasLeader() && !trimmedRight(rows[r][i].text).isEmpty());
        segs.rollback(before);
        segs.keepPlan(rows, plan);
        return segs.slantUprightLeaders(rows, plan, before, lowest, &led, kRowSlantLean);
    };
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Ref> fitting = ledFitting(best);
        if (fitting.empty()) return;
        Plan found;
        int foundScore = bestScore;
        const auto consider = [&](const Plan& plan) {
            const int s = score(plan);
            if (s < foundScore) {
                found = plan;
                foundScore = s;
            }
        };
        Plan all = best;
        for (const Ref& v : fitting) {
            const std::vector<ValuePlace> places = inSpan(best, v);
            for (size_t k = 0; k < places.size(); ++k) {
                Plan stood = best;
                stood[v.first][v.second] = places[k];
                if (k == 0) all[v.first][v.second] = places[k];
                consider(stood);
                if (k < 2) consider(around(stood));
            }
        }
        if (fitting.size() > 1) consider(around(all));
        if (found.empty()) return;
        best = found;
        bestScore = foundScore;
    }
}

// The plan with each value standing in its span back at the first clear
// place of its span (its own, else centred), where the leaders it moved
// along its span for have left: the others kept as the plan has them.
std::vector<std::vector<ValuePlace>> standingSettled(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                                                     std::vector<std::vector<ValuePlace>> plan,
                                                     const FigureSegments::Checkpoint& before, double fontSize) {
    for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i) {
            const WidthValue& v = rows[r][i];
            if (plan[r][i].hasLeader() || trimmedRight(v.text).isEmpty()) continue;
            std::vector<std::vector<WidthValue>> others = rows;
            others[r][i].text.clear();
            segs.rollback(before);
            segs.keepPlan(others, plan);
            const auto widthAt = [&](double size) { return PageSurface::textWidthFor(trimmedRight(v.text), size); };
            for (const ValuePlace& p : placesInSpan(v.partX, v.y, v.span, fontSize, widthAt))
                if (!segs.crossed(v.text, p) && !segs.stackedOver(v.text, p, kStacked)) {
                    plan[r][i] = p;
                    break;
                }
        }
    return plan;
}

// The plans with each value beside another member's end led instead down
// through the rows under its own row to stand below them, scored by score;
// best and bestScore become the best that scores lower. The values standing
// in the rows under it stay, or move to the far left or the far right of
// their spans out of its leader's way (and back where it leaves them room).
// The other values on leaders stay; or those from its row and below are
// placed again around it; or, besides, those from the rows above rise into
// the band over the rows (or over the ticks) out of its way.
void leadUnderTheRows(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                      const FigureSegments::Checkpoint& before, double fontSize, double lowest,
                      const std::function<int(const std::vector<std::vector<ValuePlace>>&)>& score,
                      std::vector<std::vector<ValuePlace>>& best, int& bestScore) {
    using Plan = std::vector<std::vector<ValuePlace>>;
    const FigureSegments::Misreadings now = segs.misreadings(rows, best);
    // How far the plan's values stand from their spans: of plans that read
    // as well, the one with the shortest leaders keeps the values nearest
    // their members.
    const auto leaders = [&](const Plan& plan) {
        double length = 0;
        for (size_t r = 0; r < rows.size() && r < plan.size(); ++r)
            for (size_t i = 0; i < rows[r].size() && i < plan[r].size(); ++i)
                if (!trimmedRight(rows[r][i].text).isEmpty())
                    length += std::hypot(plan[r][i].lx2 - plan[r][i].lx1, plan[r][i].ly2 - plan[r][i].ly1);
        return length;
    };
    Plan found;
    int foundScore = bestScore;
    double foundLeaders = 0;
    // (Values risen from the rows above only where that reads better: the
    // shorter leader beside their own row's end may stand against the end
    // of the rows.)
    const auto consider = [&](const Plan& plan, bool risen) {
        const int s = score(plan);
        if (s < foundScore || (s == foundScore && !risen && !found.empty() && leaders(plan) < foundLeaders)) {
            found = plan;
            foundScore = s;
            foundLeaders = leaders(plan);
        }
    };
    for (size_t r = 0; r < rows.size() && r < best.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < best[r].size(); ++i) {
            if (!now.besideOther[r][i]) continue;
            const double sy = rows[r][i].span.lineY;
            // The others on leaders from its row and below.
            std::vector<std::vector<bool>> led(rows.size());
            for (size_t r2 = 0; r2 < rows.size(); ++r2)
                for (size_t i2 = 0; i2 < rows[r2].size(); ++i2)
                    led[r2].push_back((r2 != r || i2 != i) && i2 < best[r2].size() && best[r2][i2].hasLeader() &&
                                      !trimmedRight(rows[r2][i2].text).isEmpty() && rows[r2][i2].span.lineY > sy - 0.5);
            for (const int side : {0, -1, 1}) {
                // The values standing in the rows under it at the far end of
                // their spans that side, each clear of the others.
                Plan moved = best;
                for (size_t r2 = 0; r2 < rows.size() && side != 0; ++r2)
                    for (size_t i2 = 0; i2 < rows[r2].size(); ++i2) {
                        const WidthValue& v = rows[r2][i2];
                        if (moved[r2][i2].hasLeader() || trimmedRight(v.text).isEmpty() || v.span.lineY <= sy + 0.5)
                            continue;
                        std::vector<std::vector<WidthValue>> others = rows;
                        others[r2][i2].text.clear();
                        others[r][i].text.clear();
                        segs.rollback(before);
                        segs.keepPlan(others, moved);
                        const auto widthAt = [&](double size) { return PageSurface::textWidthFor(trimmedRight(v.text), size); };
                        std::optional<ValuePlace> far;
                        for (const ValuePlace& p : placesInSpan(v.partX, v.y, v.span, fontSize, widthAt))
                            if ((!far || (side < 0 ? p.x < far->x : p.x > far->x)) && !segs.crossed(v.text, p) &&
                                !segs.stackedOver(v.text, p, kStacked))
                                far = p;
                        if (far) moved[r2][i2] = *far;
                    }
                // Its places under the rows with the others on leaders kept
                // (0), those from its row and below placed again around it
                // (1), and those from the rows above risen too (2).
                for (const int around : {0, 1, 2}) {
                    std::vector<std::vector<WidthValue>> others = rows;
                    others[r][i].text.clear();
                    std::vector<std::pair<size_t, size_t>> above;
                    for (size_t r2 = 0; r2 < rows.size() && around > 0; ++r2)
                        for (size_t i2 = 0; i2 < rows[r2].size(); ++i2) {
                            if (led[r2][i2]) others[r2][i2].text.clear();
                            if (around == 2 && (r2 != r || i2 != i) && !led[r2][i2] && moved[r2][i2].hasLeader() &&
                                !trimmedRight(rows[r2][i2].text).isEmpty()) {
                                others[r2][i2].text.clear();
                                above.push_back({r2, i2});
                            }
                        }
                    if (around == 2 && above.empty()) continue;
                    segs.rollback(before);
                    segs.keepPlan(others, moved);
                    const std::vector<ValuePlace> under = segs.clearUnderRows(rows, r, i, lowest);
                    for (size_t k = 0; k < under.size() && k < 3; ++k) {
                        Plan tried = moved;
                        tried[r][i] = under[k];
                        // Those from the rows above at the first place they
                        // rise to, with the value under the rows kept.
                        bool risen = true;
                        for (size_t a = 0; a < above.size() && risen; ++a) {
                            std::vector<std::vector<WidthValue>> rest = others;
                            rest[r][i].text = rows[r][i].text;
                            for (size_t b = 0; b < a; ++b) {
                                const auto [rb, ib] = above[b];
                                rest[rb][ib].text = rows[rb][ib].text;
                            }
                            segs.rollback(before);
                            segs.keepPlan(rest, tried);
                            std::vector<ValuePlace> up = segs.clearAboveRows(rows, above[a].first, above[a].second);
                            if (up.empty()) up = segs.clearOverTicks(rows, above[a].first, above[a].second);
                            risen = !up.empty();
                            if (risen) tried[above[a].first][above[a].second] = up.front();
                        }
                        if (!risen) continue;
                        if (around > 0) {
                            segs.rollback(before);
                            segs.keepPlan(rows, tried);
                            tried = segs.slantUprightLeaders(rows, tried, before, lowest, &led, kRowSlantLean);
                        }
                        consider(tried, !above.empty());
                        if (side != 0) consider(standingSettled(segs, rows, tried, before, fontSize), !above.empty());
                    }
                }
            }
        }
    if (found.empty()) return;
    best = found;
    bestScore = foundScore;
}

// Where leaders still meet, a value on a leader taking part rises over the
// ticks' tops into the room under the upright lines beside the rows' ends
// too (the heel root's heights' lines, whose values are placed after the
// rows): each such plan, and the best one so far, scored with those values
// placed after it (later: how many of them find no clear place, a thousand
// each), and taken where it reads better so.
void riseIntoLaterRoom(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                       const FigureSegments::Checkpoint& before, double fontSize,
                       const std::function<int(const std::vector<std::vector<ValuePlace>>&)>& score,
                       const std::function<int()>& later, std::vector<std::vector<ValuePlace>>& best, int& bestScore) {
    if (!later) return;
    const FigureSegments::Misreadings now = segs.misreadings(rows, best);
    if (now.meeting == 0) return;
    const auto unplaced = [&](const std::vector<std::vector<ValuePlace>>& plan) {
        segs.rollback(before);
        segs.keepPlan(rows, plan);
        const int n = later();
        segs.rollback(before);
        return n;
    };
    const auto withLater = [](int s, int n) {
        return s == std::numeric_limits<int>::max() ? s : s + 1000 * n;
    };
    int bestWith = withLater(bestScore, unplaced(best));
    std::vector<std::vector<ValuePlace>> found;
    int foundScore = bestScore;
    for (size_t r = 0; r < rows.size() && r < best.size(); ++r)
        for (size_t i = 0; i < rows[r].size() && i < best[r].size(); ++i) {
            if (!best[r][i].hasLeader() || !now.involved[r][i]) continue;
            std::vector<std::vector<WidthValue>> others = rows;
            others[r][i].text.clear();
            segs.rollback(before);
            segs.keepPlan(others, best);
            std::vector<ValuePlace> places = segs.clearOverTicks(rows, r, i, true);
            if (places.size() > 4) places.resize(4);
            for (const ValuePlace& p : places) {
                std::vector<std::vector<ValuePlace>> tried = best;
                tried[r][i] = p;
                tried = standingSettled(segs, rows, tried, before, fontSize);
                const FigureSegments::Misreadings m = segs.misreadings(rows, tried);
                if (m.meeting >= now.meeting) continue;
                const int sc = score(tried);
                const int with = withLater(sc, unplaced(tried));
                if (with < bestWith) {
                    found = tried;
                    foundScore = sc;
                    bestWith = with;
                }
            }
        }
    if (!found.empty()) {
        best = found;
        bestScore = foundScore;
    }
}
}  // namespace

std::vector<std::vector<ValuePlace>> planReadingRight(
    FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows, const FigureSegments::Checkpoint& before,
    double fontSize, const std::function<std::vector<std::vector<ValuePlace>>()>& plan, double lowest,
    const std::function<int()>& later) {
    segs.setSlantAcrossRows(false);
    std::vector<std::vector<ValuePlace>> places = plan();
    if (const int misread = misreadValues(segs, rows, places, before, fontSize); misread > 0) {
        segs.rollback(before);
        segs.setSlantAcrossRows(true);
        const std::vector<std::vector<ValuePlace>> slanting = plan();
        if (slantingReadsBetter(rows, places, misread, slanting, misreadValues(segs, rows, slanting, before, fontSize))) {
            places = slanting;
        } else {
            segs.rollback(before);
            segs.keepPlan(rows, places);
        }
    }
    segs.setSlantAcrossRows(true);
    if (uprightAcrossRows(rows, places) > 0) places = segs.slantUprightLeaders(rows, places, before, lowest);
    // The plan printed is the one that reads best: where the one above
    // misreads (a value beside another member's end, stacked values, leaders
    // meeting, one slanting less than 15 degrees through a row), the values
    // taking part are placed again, and the other plan is taken where it
    // reads better.
    const FigureSegments::Misreadings first = segs.misreadings(rows, places);
    if (first.total() == 0 && first.ledFitting == 0) return places;
    // A plan placed again is taken only where no value crowded in it (on a
    // leader across a line or a text, or covering another) is placed
    // otherwise than in the first: a crowded value reads worse than any of
    // these misreadings.
    std::vector<std::vector<bool>> crowdedFirst;
    const auto score = [&](const std::vector<std::vector<ValuePlace>>& plan, const FigureSegments::Misreadings& m) {
        segs.rollback(before);
        segs.keepPlan(rows, plan);
        std::vector<std::vector<bool>> which;
        const int crowded = segs.crowdedValues(rows, plan, before, true, &which, true);
        if (crowdedFirst.empty()) {
            crowdedFirst = which;
        } else {
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t i = 0; i < rows[r].size(); ++i) {
                    const ValuePlace &a = plan[r][i], &b = places[r][i];
                    const bool same = a.x == b.x && a.y == b.y && a.lx1 == b.lx1 && a.ly1 == b.ly1 && a.lx2 == b.lx2 &&
                                      a.ly2 == b.ly2 && a.fontSize == b.fontSize;
                    if (which[r][i] && !(crowdedFirst[r][i] && same)) return std::numeric_limits<int>::max();
                }
        }
        return 1000000 * crowded + 1000 * (m.otherEnd + m.stacked + m.meeting) + 100 * m.shallow +
               ledMisread(rows, plan, fontSize);
    };
    const int firstScore = score(places, first);
    std::vector<std::vector<ValuePlace>> best = places;
    int bestScore = firstScore;
    std::vector<std::vector<bool>> marked = first.involved;
    // Then every value on a leader placed again: one taking no part may
    // still bar the others' way.
    std::vector<std::vector<bool>> allLed = marked;
    for (size_t r = 0; r < allLed.size() && r < places.size(); ++r)
        for (size_t i = 0; i < allLed[r].size() && i < places[r].size(); ++i)
            allLed[r][i] = allLed[r][i] || places[r][i].hasLeader();
    for (int round = 0; round < 3 && bestScore > 0 && first.total() > 0; ++round) {
        if (round == 2) marked = allLed;
        segs.rollback(before);
        segs.keepPlan(rows, best);
        const std::vector<std::vector<ValuePlace>> again =
            segs.slantUprightLeaders(rows, best, before, lowest, &marked, kRowSlantLean);
        const FigureSegments::Misreadings m = segs.misreadings(rows, again);
        const int s = score(again, m);
        if (s >= bestScore) {
            if (round < 2 && marked != allLed) {
                round = 1;
                continue;
            }
            break;
        }
        best = again;
        bestScore = s;
        if (m.total() == 0) break;
        for (size_t r = 0; r < marked.size(); ++r)
            for (size_t i = 0; i < marked[r].size(); ++i) marked[r][i] = m.involved[r][i];
    }
    // A value beside another member's end goes beside its own, where its
    // span reaches one; then a value on a leader taking part in a
    // misreading moves along its
    // row of values, or a step up or down, its leader from the same start:
    // a leader passing where another starts crosses that row elsewhere.
    {
        const FigureSegments::Misreadings now = segs.misreadings(rows, best);
        for (size_t r = 0; r < rows.size() && r < best.size() && now.otherEnd > 0; ++r)
            for (size_t i = 0; i < rows[r].size() && i < best[r].size(); ++i) {
                if (!now.besideOther[r][i]) continue;
                std::vector<std::vector<WidthValue>> others = rows;
                others[r][i].text.clear();
                segs.rollback(before);
                segs.keepPlan(others, best);
                std::vector<std::vector<ValuePlace>> tried = best, found;
                int foundScore = bestScore;
                for (const ValuePlace& p : segs.clearBesideOwnEnd(rows, r, i, lowest)) {
                    tried[r][i] = p;
                    const int sc = score(tried, segs.misreadings(rows, tried));
                    if (sc < foundScore) {
                        found = tried;
                        foundScore = sc;
                    }
                    segs.rollback(before);
                    segs.keepPlan(others, best);
                }
                // Where the other values on leaders bar its way there, it
                // goes there first and they are placed again around it.
                if (found.empty()) {
                    std::vector<std::vector<WidthValue>> standing = rows;
                    std::vector<std::vector<bool>> led(rows.size());
                    for (size_t r2 = 0; r2 < rows.size(); ++r2) {
                        led[r2].assign(rows[r2].size(), false);
                        for (size_t i2 = 0; i2 < rows[r2].size() && i2 < best[r2].size(); ++i2)
                            if (best[r2][i2].hasLeader()) {
                                standing[r2][i2].text.clear();
                                led[r2][i2] = r2 != r || i2 != i;
                            }
                    }
                    segs.rollback(before);
                    segs.keepPlan(standing, best);
                    const std::vector<ValuePlace> besides = segs.clearBesideOwnEnd(rows, r, i, lowest);
                    for (size_t k = 0; k < besides.size() && k < 3; ++k) {
                        std::vector<std::vector<ValuePlace>> moved = best;
                        moved[r][i] = besides[k];
                        segs.rollback(before);
                        segs.keepPlan(rows, moved);
                        const std::vector<std::vector<ValuePlace>> around =
                            segs.slantUprightLeaders(rows, moved, before, lowest, &led, kRowSlantLean);
                        const int sc = score(around, segs.misreadings(rows, around));

                        if (sc < foundScore) {
                            found = around;
                            foundScore = sc;
                        }
                    }
                }
                if (!found.empty()) {
                    best = found;
                    bestScore = foundScore;
                }
            }
    }
    // A value on a leader that takes part in a misreading, or bars the way
    // of one beside another member's end, may rise instead into the band
    // between the figure and the rows, across its own row's end; the values
    // beside another member's end then go beside their own.
    {
        const FigureSegments::Misreadings now = segs.misreadings(rows, best);
        if (now.total() > 0) {
            std::vector<std::vector<ValuePlace>> found;
            int foundScore = bestScore;
            for (size_t r = 0; r < rows.size() && r < best.size(); ++r)
                for (size_t i = 0; i < rows[r].size() && i < best[r].size(); ++i) {
                    if (!best[r][i].hasLeader() || now.besideOther[r][i]) continue;
                    if (!now.involved[r][i] && now.otherEnd == 0) continue;
                    std::vector<std::vector<WidthValue>> others = rows;
                    others[r][i].text.clear();
                    segs.rollback(before);
                    segs.keepPlan(others, best);
                    std::vector<ValuePlace> above = segs.clearAboveRows(rows, r, i);
                    // Those over another member's value in its column
                    // (stacked over it) are tried last.
                    const auto overNoValueFirst = [&](std::vector<ValuePlace>& places) {
                        std::vector<std::pair<int, ValuePlace>> ranked;
                        std::vector<std::vector<ValuePlace>> at = best;
                        for (const ValuePlace& a : places) {
                            at[r][i] = a;
                            ranked.push_back({segs.misreadings(rows, at).stacked, a});
                        }
                        std::stable_sort(ranked.begin(), ranked.end(),
                                         [](const auto& x, const auto& y) { return x.first < y.first; });
                        for (size_t k = 0; k < ranked.size(); ++k) places[k] = ranked[k].second;
                    };
                    overNoValueFirst(above);
                    // Then over the ticks' tops, where its neighbours' cells
                    // leave it no room beside its own end.
                    if (above.size() > 4) above.resize(4);
                    const size_t besideOwnEnd = above.size();
                    std::vector<ValuePlace> overTicks = segs.clearOverTicks(rows, r, i);
                    overNoValueFirst(overTicks);
                    above.insert(above.end(), overTicks.begin(), overTicks.begin() + long(std::min<size_t>(overTicks.size(), 4)));
                    for (size_t k = 0; k < above.size(); ++k) {
                        std::vector<std::vector<ValuePlace>> tried = best;
                        tried[r][i] = above[k];
                        // Risen over the ticks, it leaves the rows: the values
                        // moved along their spans out of its way go back.
                        if (k >= besideOwnEnd) tried = standingSettled(segs, rows, tried, before, fontSize);
                        const FigureSegments::Misreadings m = segs.misreadings(rows, tried);
                        int sc = score(tried, m);
                        // (Over the ticks, taken wherever it reads better: it
                        // leaves the rows, and the values there as they were.)
                        if ((m.total() == 0 || k >= besideOwnEnd) && sc < foundScore) {
                            found = tried;
                            foundScore = sc;
                        }
                        for (size_t r2 = 0; r2 < rows.size() && m.otherEnd > 0; ++r2)
                            for (size_t i2 = 0; i2 < rows[r2].size(); ++i2) {
                                if (!m.besideOther[r2][i2]) continue;
                                std::vector<std::vector<WidthValue>> rest = rows;
                                rest[r2][i2].text.clear();
                                segs.rollback(before);
                                segs.keepPlan(rest, tried);
                                const std::vector<ValuePlace> beside = segs.clearBesideOwnEnd(rows, r2, i2, lowest);
                                for (size_t j = 0; j < beside.size() && j < 6; ++j) {
                                    std::vector<std::vector<ValuePlace>> both = tried;
                                    both[r2][i2] = beside[j];
                                    sc = score(both, segs.misreadings(rows, both));
                                    if (segs.misreadings(rows, both).total() == 0 && sc < foundScore) {
                                        found = both;
                                        foundScore = sc;
                                    }
                                }
                            }
                        segs.rollback(before);
                        segs.keepPlan(others, best);
                    }
                }
            if (!found.empty()) {
                best = found;
                bestScore = foundScore;
            }
        }
    }
    const double h = PageSurface::lineHeightFor(fontSize);
    for (int pass = 0; pass < 2 && bestScore > 0; ++pass) {
        const FigureSegments::Misreadings now = segs.misreadings(rows, best);
        if (now.total() == 0) break;
        bool moved = false;
        for (size_t r = 0; r < rows.size() && r < best.size(); ++r)
            for (size_t i = 0; i < rows[r].size() && i < best[r].size(); ++i) {
                if (!now.involved[r][i] || !best[r][i].hasLeader()) continue;
                std::vector<std::vector<WidthValue>> others = rows;
                others[r][i].text.clear();
                segs.rollback(before);
                segs.keepPlan(others, best);
                const ValuePlace at = best[r][i];
                std::vector<std::vector<ValuePlace>> tried = best;
                std::vector<std::vector<ValuePlace>> found;
                int foundScore = bestScore;
                for (const double dy : {0.0, 0.5, -0.5, 1.0, -1.0, -1.5, 1.5, -2.0})
                    for (int step = 1; step <= 30; ++step)
                        for (const double sign : {1.0, -1.0}) {
                            ValuePlace p = at;
                            p.x += sign * 20.0 * step;
                            p.lx2 += sign * 20.0 * step;
                            p.y += dy * (h + kStacked) / 2.0;
                            p.ly2 += dy * (h + kStacked) / 2.0;
                            if (segs.crossed(rows[r][i].text, p) || segs.stackedOver(rows[r][i].text, p, kStacked)) continue;
                            tried[r][i] = p;
                            const FigureSegments::Misreadings m = segs.misreadings(rows, tried);
                            if (m.total() >= now.total()) continue;
                            const int sc = score(tried, m);
                            if (sc < foundScore) {
                                found = tried;
                                foundScore = sc;
                            }
                            segs.rollback(before);
                            segs.keepPlan(others, best);
                        }
                if (!found.empty()) {
                    best = found;
                    bestScore = foundScore;
                    moved = true;
                }
            }
        if (!moved) break;
    }
    // A value beside another member's end, where nothing above has put it
    // beside its own, goes down through the rows under its row to stand
    // below them (passing no end), the values in those rows moving along
    // their spans out of its way and the others on leaders placed again
    // around it, where that reads better.
    if (segs.misreadings(rows, best).otherEnd > 0)
        leadUnderTheRows(segs, rows, before, fontSize, lowest,
                         [&](const std::vector<std::vector<ValuePlace>>& plan) {
                             return score(plan, segs.misreadings(rows, plan));
                         },
                         best, bestScore);
    riseIntoLaterRoom(
        segs, rows, before, fontSize,
        [&](const std::vector<std::vector<ValuePlace>>& plan) { return score(plan, segs.misreadings(rows, plan)); },
        later, best, bestScore);
    // A value led out of a span it fits stands in it, the others on leaders
    // placed again around it, where that reads better.
    if (segs.misreadings(rows, best).ledFitting > 0)
        standLedFitting(segs, rows, before, fontSize, lowest,
                        [&](const std::vector<std::vector<ValuePlace>>& plan) {
                            return score(plan, segs.misreadings(rows, plan));
                        },
                        best, bestScore);
    segs.rollback(before);
    segs.keepPlan(rows, best);
    return best;
}

FigureSegments::Misreadings FigureSegments::misreadings(const std::vector<std::vector<WidthValue>>& rows,
                                                        const std::vector<std::vector<ValuePlace>>& plan) const {
    using Ref = std::pair<size_t, size_t>;
    Misreadings m;
    std::vector<Ref> shown;
    for (size_t r = 0; r < rows.size(); ++r) {
        m.involved.emplace_back(rows[r].size(), false);
        m.besideOther.emplace_back(rows[r].size(), false);
        for (size_t i = 0; i < rows[r].size() && r < plan.size() && i < plan[r].size(); ++i)
            if (!trimmedRight(rows[r][i].text).isEmpty()) shown.push_back({r, i});
    }
    const auto startOf = [](const ValuePlace& p) { return std::pair{p.lx1, p.ly1}; };
    const double character = PageSurface::textWidthFor(u"0", s_.FontSize);
    for (size_t a = 0; a < shown.size(); ++a) {
        const auto [r, i] = shown[a];
        const WidthValue& v = rows[r][i];
        const ValuePlace& p = plan[r][i];
        const QRectF b = boxAt(v.text, p);
        if (p.hasLeader()) {
            // Led out of a span it fits.
            m.ledFitting += fitsOwnSpan(v, s_.FontSize);
            // Beside the end of the rows about its own.
            double lo = std::numeric_limits<double>::infinity(), hi = -lo, lowest = -lo, highest = lo;
            for (const auto& row : rows)
                for (const WidthValue& o : row)
                    if (std::fabs(o.span.lineY - v.span.lineY) <= 1000) {
                        lo = std::min(lo, o.span.xLeft);
                        hi = std::max(hi, o.span.xRight);
                        lowest = std::max(lowest, o.span.lineY);
                        highest = std::min(highest, o.span.lineY);
                    }
            const bool left = b.right() <= lo + 1, right = b.left() >= hi - 1;
            // (Led out below the rows, or above the cells of the highest, it
            // stands beside no end.)
            if (b.top() < lowest && b.bottom() > highest - kCell &&
                ((left && std::fabs(v.span.xLeft - lo) > 1) || (right && std::fabs(v.span.xRight - hi) > 1))) {
                ++m.otherEnd;
                m.involved[r][i] = m.besideOther[r][i] = true;
            }
            // Through another row, slanting less than 15 degrees.
            const double run = std::fabs(p.lx2 - p.lx1), fall = std::fabs(p.ly2 - p.ly1);
            if (run < kRowSlantLean * fall) {
                const double top = std::min(p.ly1, p.ly2), bottom = std::max(p.ly1, p.ly2);
                const bool through = std::any_of(rows.begin(), rows.end(), [&](const std::vector<WidthValue>& row) {
                    return std::any_of(row.begin(), row.end(), [&](const WidthValue& o) {
                        const double y = o.span.lineY;
                        if (y <= top + 0.5 || y >= bottom - 0.5) return false;
                        const double x = p.lx1 + (p.lx2 - p.lx1) * (y - p.ly1) / (p.ly2 - p.ly1);
                        return x > o.span.xLeft && x < o.span.xRight;
                    });
                });
                if (through) {
                    ++m.shallow;
                    m.involved[r][i] = true;
                }
            }
        }
        for (size_t c = a + 1; c < shown.size(); ++c) {
            const auto [r2, i2] = shown[c];
            const WidthValue& w = rows[r2][i2];
            const ValuePlace& q = plan[r2][i2];
            // Stacked: one over the other, overlapping across, with no row's
            // line between them.
            const QRectF e = boxAt(w.text, q);
            const bool bUpper = b.top() < e.top();
            const QRectF& upper = bUpper ? b : e;
            const QRectF& lower = bUpper ? e : b;
            const double gap = lower.top() - upper.bottom();
            // (Overlapping, the one half a line or more higher stands over
            // the other all the same; a led value over one standing in its
            // cell reads as that column's second value farther up too.)
            const bool over = gap >= -1 || lower.top() - upper.top() >= upper.height() / 2;
            const bool overStanding = (bUpper ? p : q).hasLeader() && !(bUpper ? q : p).hasLeader();
            if (std::min(b.right(), e.right()) - std::max(b.left(), e.left()) > 1 && over &&
                gap < (overStanding ? kOverColumn : kStacked)) {
                const bool lineBetween = std::any_of(rows.begin(), rows.end(), [&](const std::vector<WidthValue>& row) {
                    return std::any_of(row.begin(), row.end(), [&](const WidthValue& o) {
                        return o.span.lineY >= upper.bottom() - 25 && o.span.lineY <= lower.top() + 25 &&
                               o.span.xLeft < std::min(b.right(), e.right()) && o.span.xRight > std::max(b.left(), e.left());
                    });
                });
                if (!lineBetween) {
                    ++m.stacked;
                    (p.hasLeader() ? m.involved[r][i] : m.involved[r2][i2]) = true;
                    if (p.hasLeader() && q.hasLeader()) m.involved[r2][i2] = true;
                }
            }
            // Two leaders, one passing where the other starts.
            if (p.hasLeader() && q.hasLeader()) {
                const RecordedLine lp{p.lx1, p.ly1, p.lx2, p.ly2, {}, 0}, lq{q.lx1, q.ly1, q.lx2, q.ly2, {}, 0};
                const auto [px, py] = startOf(p);
                const auto [qx, qy] = startOf(q);
                // (Two leaders starting side by side on one line and parting
                // there are as close as their spans are narrow.)
                const double between = std::hypot(px - qx, py - qy);
                const bool parting = std::fabs(py - qy) < 1 && std::fabs(pointSegmentDistance(px, py, lq) - between) < 0.5 &&
                                     std::fabs(pointSegmentDistance(qx, qy, lp) - between) < 0.5;
                if (!parting && (segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, q.lx1, q.ly1, q.lx2, q.ly2) ||
                                 pointSegmentDistance(px, py, lq) < character || pointSegmentDistance(qx, qy, lp) < character)) {
                    ++m.meeting;
                    m.involved[r][i] = m.involved[r2][i2] = true;
                }
            }
        }
    }
    return m;
}

std::vector<ValuePlace> FigureSegments::clearBesideOwnEnd(const std::vector<std::vector<WidthValue>>& rows, size_t r,
                                                          size_t i, double lowest) {
    const WidthValue& w = rows[r][i];
    double rowsLeft = std::numeric_limits<double>::infinity(), rowsRight = -rowsLeft;
    for (const auto& row : rows)
        for (const WidthValue& v : row) {
            rowsLeft = std::min(rowsLeft, v.span.xLeft);
            rowsRight = std::max(rowsRight, v.span.xRight);
        }
    const PassagesBack passagesBack{passages_, passages_};
    passages_ = endTickPassages(rows, true);
    const double h = s_.lineHeight();
    const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
    const double sx = w.span.lineAtMiddle.value_or((w.span.xLeft + w.span.xRight) / 2.0), sy = w.span.lineY;
    std::vector<std::pair<double, ValuePlace>> places;
    for (const TickPassage& passage : passages_) {
        if (std::fabs(passage.fromY - sy) >= 0.5) continue;
        const bool left = std::fabs(passage.x - w.span.xLeft) <= 0.5 && std::fabs(passage.x - rowsLeft) <= 0.5;
        const bool right = std::fabs(passage.x - w.span.xRight) <= 0.5 && std::fabs(passage.x - rowsRight) <= 0.5;
        if (!left && !right) continue;
        for (double foot = sy + 120; foot <= std::min(passage.yBottom + h, lowest); foot += 40)
            for (const double gap : {40.0, 80.0, 130.0, 200.0, 300.0, 450.0}) {
                const double fx = right ? passage.x + gap : passage.x - gap;
                const double yc = sy + (foot - sy) * (passage.x - sx) / (fx - sx);
                if (yc <= sy + kGap || yc >= passage.yBottom - kGap) continue;
                ValuePlace p;
                p.x = right ? fx : fx - width;
                p.y = foot - h;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = fx;
                p.ly2 = foot;
                if (p.x < 0 || p.x + width > s_.ScaleWidth()) continue;
                if (crossed(w.text, p) || stackedOver(w.text, p, kStacked)) continue;
                places.push_back({std::hypot(fx - sx, foot - sy), p});
            }
    }
    return nearestFirst(std::move(places));
}

std::vector<ValuePlace> FigureSegments::clearAboveRows(const std::vector<std::vector<WidthValue>>& rows, size_t r,
                                                       size_t i) {
    const WidthValue& w = rows[r][i];
    if (trimmedRight(w.text).isEmpty()) return {};
    const PassagesBack passagesBack{passages_, passages_};
    passages_ = endTickPassages(rows, true, true);
    const double h = s_.lineHeight();
    const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
    const double sx = w.span.lineAtMiddle.value_or((w.span.xLeft + w.span.xRight) / 2.0), sy = w.span.lineY;
    // Only a value of a row with another row below it rises: the band is
    // the one over the rows' cells.
    const bool rowBelow = std::any_of(rows.begin(), rows.end(), [&](const std::vector<WidthValue>& row) {
        return std::any_of(row.begin(), row.end(), [&](const WidthValue& o) {
            return o.span.lineY > sy + 0.5 && o.span.xLeft < w.span.xRight && o.span.xRight > w.span.xLeft;
        });
    });
    if (!rowBelow) return {};
    std::vector<std::pair<double, ValuePlace>> places;
    for (const bool right : {true, false})
        for (double foot = sy - 40; foot >= sy - 800; foot -= 20)
            for (const double gap : {40.0, 80.0, 130.0, 200.0, 300.0}) {
                const double fx = right ? w.span.xRight + gap : w.span.xLeft - gap;
                const double run = std::fabs(fx - sx), fall = sy - foot;
                // Slanting: neither along a level line nor nearly upright.
                if (run < kRowSlantLean * fall || fall < kRowSlantLean * run) continue;
                ValuePlace p;
                p.x = right ? fx : fx - width;
                p.y = foot - h;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = fx;
                p.ly2 = foot;
                if (p.x < 0 || p.x + width > s_.ScaleWidth() || p.y < 0) continue;
                // Under the lowest level line of the figure over it and its
                // leader (the underside of the base), a gap clear of it.
                const double lo = std::min(p.x, sx), hi = std::max(p.x + width, sx);
                const bool underFigure = std::none_of(lines_.begin(), lines_.end(), [&](const RecordedLine& l) {
                    return std::fabs(l.y1 - l.y2) < 0.5 && l.y1 < sy - 1 && l.y1 > p.y - kGap &&
                           std::max(l.x1, l.x2) > lo && std::min(l.x1, l.x2) < hi;
                });
                if (!underFigure) continue;
                // In the band the rows' end lines run through from the
                // figure: no higher than the top of its own end line.
                const double endX = right ? w.span.xRight : w.span.xLeft;
                double endTop = std::numeric_limits<double>::infinity();
                for (const RecordedLine& l : lines_)
                    if (std::fabs(l.x1 - l.x2) < 0.5 && std::fabs(l.x1 - endX) < 0.5 && std::max(l.y1, l.y2) >= sy - 1)
                        endTop = std::min(endTop, std::min(l.y1, l.y2));
                if (!std::isfinite(endTop) || p.y < endTop + kGap) continue;
                if (crossed(w.text, p) || stackedOver(w.text, p, kStacked)) continue;
                places.push_back({std::hypot(fx - sx, foot - sy), p});
            }
    return nearestFirst(std::move(places));
}

std::vector<ValuePlace> FigureSegments::clearOverTicks(const std::vector<std::vector<WidthValue>>& rows, size_t r,
                                                       size_t i, bool intoLaterRoom) {
    const WidthValue& w = rows[r][i];
    if (!riseOverTicks_ || trimmedRight(w.text).isEmpty()) return {};
    const double sx = w.span.lineAtMiddle.value_or((w.span.xLeft + w.span.xRight) / 2.0), sy = w.span.lineY;
    // The rows' ends, and whether a row runs under this one: the band is
    // the one over the rows.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    bool rowBelow = false;
    for (const auto& row : rows)
        for (const WidthValue& o : row) {
            lo = std::min(lo, o.span.xLeft);
            hi = std::max(hi, o.span.xRight);
            rowBelow = rowBelow || (o.span.lineY > sy + 0.5 && o.span.xLeft < w.span.xRight && o.span.xRight > w.span.xLeft);
        }
    if (!rowBelow) return {};
    // The highest top of the upright lines between the rows' ends that
    // reach down to its row: the rows' ticks.
    double ticksTop = std::numeric_limits<double>::infinity();
    for (const RecordedLine& l : lines_)
        if (std::fabs(l.x1 - l.x2) < 0.5 && l.x1 >= lo - 0.5 && l.x1 <= hi + 0.5 && std::max(l.y1, l.y2) >= sy - 1 &&
            std::min(l.y1, l.y2) < sy - 1)
            ticksTop = std::min(ticksTop, std::min(l.y1, l.y2));
    if (!std::isfinite(ticksTop)) return {};
    // The ticks' tops, which a leader passes half a character clear of:
    // ending at one, it reads as that tick drawn on with a kink.
    std::vector<std::pair<double, double>> tops;
    for (const RecordedLine& l : lines_)
        if (std::fabs(l.x1 - l.x2) < 0.5 && l.x1 >= lo - 0.5 && l.x1 <= hi + 0.5 && std::min(l.y1, l.y2) >= ticksTop - 1 &&
            std::min(l.y1, l.y2) < sy - 1)
            tops.push_back({l.x1, std::min(l.y1, l.y2)});
    const double character = PageSurface::textWidthFor(u"0", s_.FontSize);
    // The upright lines beside the rows' ends that end on the band's top,
    // the underside of the figure over the rows (the heel root's heights):
    // their values are placed later, beside them or on leaders into the
    // band, which the value keeps a character clear of.
    double underside = -std::numeric_limits<double>::infinity();
    for (const RecordedLine& l : lines_)
        if (std::fabs(l.y1 - l.y2) < 0.5 && l.y1 < ticksTop - 1 && std::max(l.x1, l.x2) > lo && std::min(l.x1, l.x2) < hi)
            underside = std::max(underside, l.y1);
    std::vector<double> besideEnds;
    for (const RecordedLine& l : lines_)
        if (std::fabs(l.x1 - l.x2) < 0.5 && std::fabs(l.y1 - l.y2) >= 0.5 && (l.x1 < lo - 0.5 || l.x1 > hi + 0.5) &&
            std::fabs(std::max(l.y1, l.y2) - underside) < 1)
            besideEnds.push_back(l.x1);
    const PassagesBack passagesBack{passages_, passages_};
    passages_ = endTickPassages(rows, true, true);
    const double h = s_.lineHeight();
    const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
    std::vector<std::pair<double, ValuePlace>> places;
    // (In fine steps: the band is narrow, and between the ticks' tops the
    // way a leader passes them is too.)
    for (const bool right : {true, false})
        for (double gap = 20; gap <= 450; gap += 10) {
            const double fx = right ? w.span.xRight + gap : w.span.xLeft - gap;
            const double x = right ? fx : fx - width;
            if (x < 0 || x + width > s_.ScaleWidth()) continue;
            if (!intoLaterRoom && std::any_of(besideEnds.begin(), besideEnds.end(), [&](double at) {
                    return at > x - character && at < x + width + character;
                }))
                continue;
            // The lowest level line of the figure over the text, above the
            // ticks' tops: the band's top.
            double bandTop = -std::numeric_limits<double>::infinity();
            for (const RecordedLine& l : lines_)
                if (std::fabs(l.y1 - l.y2) < 0.5 && l.y1 < ticksTop - 1 && std::max(l.x1, l.x2) > x &&
                    std::min(l.x1, l.x2) < x + width)
                    bandTop = std::max(bandTop, l.y1);
            if (!std::isfinite(bandTop)) continue;
            // A gap clear of the ticks' tops, its characters clear of the
            // line over it.
            for (double foot = ticksTop - kGap; foot - h >= bandTop - kInset / 2; foot -= 5) {
                const double run = std::fabs(fx - sx), fall = sy - foot;
                // Slanting: neither along a level line nor nearly upright.
                if (run < kRowSlantLean * fall || fall < kRowSlantLean * run) continue;
                // Across no row's line on its way up.
                const bool acrossRow = std::any_of(rows.begin(), rows.end(), [&](const std::vector<WidthValue>& row) {
                    return std::any_of(row.begin(), row.end(), [&](const WidthValue& o) {
                        const double y = o.span.lineY;
                        if (y <= foot + 0.5 || y >= sy - 0.5) return false;
                        const double at = sx + (fx - sx) * (sy - y) / fall;
                        return at > o.span.xLeft && at < o.span.xRight;
                    });
                });
                if (acrossRow) continue;
                const RecordedLine leader{sx, sy, fx, foot, {}, 0};
                if (std::any_of(tops.begin(), tops.end(), [&](const std::pair<double, double>& t) {
                        return pointSegmentDistance(t.first, t.second, leader) < character / 2;
                    }))
                    continue;
                ValuePlace p;
                p.x = x;
                p.y = foot - h;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = fx;
                p.ly2 = foot;
                // A long leader nearly upright reads as an extension line.
                if (uprightLeader(p) || crossed(w.text, p) || stackedOver(w.text, p, kStacked)) continue;
                places.push_back({std::hypot(fx - sx, foot - sy), p});
            }
        }
    return nearestFirst(std::move(places));
}

std::vector<ValuePlace> FigureSegments::clearUnderRows(const std::vector<std::vector<WidthValue>>& rows, size_t r,
                                                       size_t i, double lowest) {
    const WidthValue& w = rows[r][i];
    if (trimmedRight(w.text).isEmpty()) return {};
    double lowestRow = -std::numeric_limits<double>::infinity();
    for (const auto& row : rows)
        for (const WidthValue& o : row) lowestRow = std::max(lowestRow, o.span.lineY);
    if (lowestRow <= w.span.lineY + 0.5) return {};
    // It crosses no tick, the rows' ends' neither.
    const PassagesBack passagesBack{passages_, passages_};
    passages_.clear();
    const double h = s_.lineHeight();
    const double width = PageSurface::textWidthFor(trimmedRight(w.text), s_.FontSize);
    const double sx = w.span.lineAtMiddle.value_or((w.span.xLeft + w.span.xRight) / 2.0), sy = w.span.lineY;
    std::vector<std::pair<double, ValuePlace>> places;
    for (double top = lowestRow + kRowGap; top + h <= lowest + 0.5; top += 40) {
        const double foot = top + h, fall = foot - sy;
        for (double run = kRowSlantLean * fall; run <= 1.2 * fall; run += 20)
            for (const bool right : {true, false}) {
                const double fx = right ? sx + run : sx - run;
                ValuePlace p;
                p.x = right ? fx : fx - width;
                p.y = top;
                p.lx1 = sx;
                p.ly1 = sy;
                p.lx2 = fx;
                p.ly2 = foot;
                if (p.x < 0 || p.x + width > s_.ScaleWidth()) continue;
                if (uprightLeader(p) || crossed(w.text, p) || stackedOver(w.text, p, kStacked)) continue;
                places.push_back({std::hypot(run, fall), p});
            }
    }
    return nearestFirst(std::move(places));
}

bool readsWell(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
               double fontSize) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const ValuePlace& p = plan[r][i];
            if (trimmedRight(rows[r][i].text).isEmpty()) continue;
            if ((p.hasLeader() && fitsOwnSpan(rows[r][i], fontSize)) || uprightLeader(p)) return false;
        }
    return true;
}

namespace {
// standAndFanBelow; with onlyBesideEnds, only the plans with the end spans'
// values beside the rows' ends are searched.
std::vector<std::vector<ValuePlace>> standAndFan(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                                                 const LeaderRoom& room, const std::vector<LeaderGate>& gates,
                                                 double left, double right, double fontSize, bool fittingStand,
                                                 bool onlyBesideEnds, bool byStretch = false, bool further = false) {
    using Plan = std::vector<std::vector<ValuePlace>>;
    using Ref = std::pair<size_t, size_t>;
    const FigureSegments::Checkpoint before = segs.checkpoint();
    const double size = fontSize;
    // The values led: those that do not fit, and those shut in under the
    // start of a leader (the others' leaders pass their cells): with too
    // little room beside the value for all those leaders together, or, by
    // stretch, no stretch of its span between two of their starts (or a
    // start and its end) that holds it a point smaller, a gap either side.
    const auto ledBy = [&](bool shutting, bool stretch) {
        std::vector<std::vector<bool>> out(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            for (const WidthValue& v : rows[r]) out[r].push_back(!trimmedRight(v.text).isEmpty() && !fitsOwnSpan(v, size));
        for (bool more = shutting; more;) {
            more = false;
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t i = 0; i < rows[r].size(); ++i) {
                    if (out[r][i] || trimmedRight(rows[r][i].text).isEmpty()) continue;
                    const WidthSpan& sp = rows[r][i].span;
                    std::vector<double> starts;
                    for (size_t o = 0; o < rows.size(); ++o)
                        for (size_t j = 0; j < rows[o].size(); ++j) {
                            const WidthSpan& above = rows[o][j].span;
                            const double mid = (above.xLeft + above.xRight) / 2.0;
                            if (out[o][j] && above.lineY < sp.lineY - 0.5 && mid > sp.xLeft && mid < sp.xRight)
                                starts.push_back(mid);
                        }
                    if (starts.empty()) continue;
                    bool shut = false;
                    if (!stretch) {
                        shut = shutIn(rows[r][i], int(starts.size()), size);
                    } else {
                        starts.push_back(sp.xLeft - kGap);
                        starts.push_back(sp.xRight + kGap);
                        std::sort(starts.begin(), starts.end());
                        double widest = 0;
                        for (size_t k = 1; k < starts.size(); ++k)
                            widest = std::max(widest, starts[k] - starts[k - 1] - 2 * kGap);
                        shut = widest < PageSurface::textWidthFor(trimmedRight(rows[r][i].text),
                                                                   std::max(kSmallest, size - 1));
                    }
                    if (shut) out[r][i] = more = true;
                }
        }
        return out;
    };
    const std::vector<std::vector<bool>> led = ledBy(!fittingStand, byStretch);
    // A value shut in under the others' leaders stands in its span first
    // where they leave the rows beside their ends; then where it fits
    // between their starts.
    // (Not in a plan whose leaders may cross a row nearly upright: that
    // plan is the one taken where the rows read no better otherwise.)
    const bool tryBesideEnds = segs.slantAcrossRows();
    if (!fittingStand && !onlyBesideEnds && tryBesideEnds) {
        bool shut = false;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < rows[r].size(); ++i)
                shut = shut || (led[r][i] && fitsOwnSpan(rows[r][i], size));
        if (shut) {
            Plan stood = standAndFan(segs, rows, room, gates, left, right, fontSize, true, true);
            if (!stood.empty()) return stood;
            if (ledBy(true, true) != led) {
                stood = standAndFan(segs, rows, room, gates, left, right, fontSize, false, true, true, true);
                if (!stood.empty()) return stood;
            }
        }
    }
    Plan plan(rows.size());
    // The places in its span of each value that stands, clear of the lines.
    std::vector<std::pair<Ref, std::vector<ValuePlace>>> standing;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) {
            const WidthValue& v = rows[r][i];
            plan[r].push_back({v.partX, v.y});
            if (led[r][i] || trimmedRight(v.text).isEmpty()) continue;
            const auto widthAt = [&](double pt) { return PageSurface::textWidthFor(trimmedRight(v.text), pt); };
            std::vector<ValuePlace> inside;
            for (const ValuePlace& p : widthPlaces(v.partX, v.y, v.span, size, widthAt, room))
                if (!p.hasLeader() && !segs.crossed(v.text, p, false)) inside.push_back(p);
            if (inside.empty()) continue;
            plan[r][i] = inside.front();
            standing.push_back({{r, i}, inside});
        }
    // Rows of values below the rows, half a stacked pair's step apart.
    const double h = PageSurface::lineHeightFor(size);
    std::vector<double> tops;
    for (double top = room.edge; top + h <= room.limit + 1; top += (h + kStacked + 10) / 2.0) tops.push_back(top);
    // Where the leaders from the rows above a standing value start on its
    // dimension line.
    const auto leaderStarts = [&](const Ref& v) {
        const WidthSpan& sp = rows[v.first][v.second].span;
        std::vector<double> starts;
        for (size_t o = 0; o < rows.size(); ++o)
            for (size_t j = 0; j < rows[o].size(); ++j) {
                const WidthSpan& above = rows[o][j].span;
                const double mid = (above.xLeft + above.xRight) / 2.0;
                if (led[o][j] && above.lineY < sp.lineY - 0.5 && mid > sp.xLeft && mid < sp.xRight)
                    starts.push_back(mid);
            }
        return starts;
    };
    // Leaders that all slant first; then with those of the rows' end spans
    // beside the rows' ends, across their end ticks; nearly upright ones
    // only where no plan of slanting ones is found.
    // (Where only the plans that keep the values that fit standing are
    // searched, with further, last with the end spans' values beside the
    // rows' ends over a row whose other values are led out too.)
    std::vector<std::tuple<bool, bool, bool>> passes{{true, false, false}, {true, true, false}, {false, false, false}};
    if (onlyBesideEnds) passes = {{true, true, false}, {true, true, true}};
    if (onlyBesideEnds && !further) passes.pop_back();
    if (!tryBesideEnds) passes = {{true, false, false}, {false, false, false}};
    for (const auto& pass : passes) {
        // Named copies, not the tuple's bindings: a lambda may not capture a
        // structured binding under every compiler the program builds with.
        const bool slantingOnly = std::get<0>(pass), besideEnds = std::get<1>(pass), overLed = std::get<2>(pass);
        const auto tryPlan = [&](const Plan& p) {
            segs.rollback(before);
            Plan fan = segs.planFanBelow(rows, p, led, tops, gates, left, right, 3000, slantingOnly, besideEnds, overLed);
            if (fan.empty()) return false;
            plan = fan;
            return true;
        };
        if (tryPlan(plan)) return plan;
        // The values standing below the start of a leader move along their
        // spans, one at a time, nearest their own places first (beside the
        // ends, the leaders from the end spans pass them at once or not).
        // Where only the plans that keep every value that fits in its span
        // are searched, the places farther along (and a point smaller)
        // after those.
        const size_t moves = besideEnds ? 16 : 48;
        for (const size_t from : {size_t(1), moves + 1}) {
            if (from > moves && !onlyBesideEnds) break;
            const size_t to = from > moves ? 64 : moves;
            for (const auto& [v, inside] : standing) {
                if (leaderStarts(v).empty()) continue;
                for (size_t k = from; k < inside.size() && k <= to; ++k) {
                    Plan moved = plan;
                    moved[v.first][v.second] = inside[k];
                    if (tryPlan(moved)) return plan;
                }
            }
        }
    }
    segs.rollback(before);
    if (onlyBesideEnds) return {};
    // A longer search where no plan was found within the usual one.
    Plan fan = segs.planFanBelow(rows, plan, led, tops, gates, left, right, 40000);
    if (!fan.empty()) return fan;
    // Last, every value standing below the start of a leader moves at once
    // to the place in its span farthest from the starts (where one can only
    // stand over a start, nearest its end): two of them may each bar the
    // way at their own places.
    Plan apart = plan;
    int moved = 0;
    for (const auto& [v, inside] : standing) {
        const std::vector<double> starts = leaderStarts(v);
        if (starts.empty()) continue;
        const QStringView text = trimmedRight(rows[v.first][v.second].text);
        const auto clearance = [&](const ValuePlace& p) {
            const double w = PageSurface::textWidthFor(text, p.fontSize > 0 ? p.fontSize : size);
            double least = std::numeric_limits<double>::infinity();
            for (double x : starts)
                least = std::min(least, x < p.x ? p.x - x : x > p.x + w ? x - p.x - w : -std::min(x - p.x, p.x + w - x));
            return least;
        };
        const ValuePlace far = *std::max_element(inside.begin(), inside.end(), [&](const ValuePlace& a, const ValuePlace& b) {
            return clearance(a) < clearance(b);
        });
        moved += far.x != apart[v.first][v.second].x || far.fontSize != apart[v.first][v.second].fontSize;
        apart[v.first][v.second] = far;
    }
    if (moved > 1)
        for (bool slantingOnly : {true, false}) {
            segs.rollback(before);
            fan = segs.planFanBelow(rows, apart, led, tops, gates, left, right, 3000, slantingOnly);
            if (!fan.empty()) return fan;
        }
    // Where the rows are so narrow that every leader through them would
    // cross another, the end spans' values leave beside the ends above a
    // row whose values are led out too.
    if (tryBesideEnds) {
        segs.rollback(before);
        fan = segs.planFanBelow(rows, plan, led, tops, gates, left, right, 3000, false, true, true);
        if (!fan.empty()) return fan;
    }
    segs.rollback(before);
    return {};
}
}  // namespace

std::vector<std::vector<ValuePlace>> standAndFanBelow(FigureSegments& segs,
                                                      const std::vector<std::vector<WidthValue>>& rows,
                                                      const LeaderRoom& room, const std::vector<LeaderGate>& gates,
                                                      double left, double right, double fontSize,
                                                      bool fittingStand) {
    return standAndFan(segs, rows, room, gates, left, right, fontSize, fittingStand, false);
}
