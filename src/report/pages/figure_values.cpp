#include "report/pages/figure_values.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// A value's box is its characters' cells shrunk by this much: a segment
// along the edge of a cell does not touch the character's strokes.
constexpr double kInset = 10;
// Room kept between a value and a tick it is moved past.
constexpr double kGap = 20;

double pointSegmentDistance(double px, double py, const RecordedLine& l) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((px - l.x1) * dx + (py - l.y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(l.x1 + t * dx - px, l.y1 + t * dy - py);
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
}  // namespace

bool segmentCrossesBox(const RecordedLine& l, double x1, double y1, double x2, double y2, double inset) {
    return segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y2, inset);
}

FigureSegments::FigureSegments(PageSurface& s) : s_(s), previous_(s.lineLog) { s_.lineLog = &lines_; }

FigureSegments::~FigureSegments() { s_.lineLog = previous_; }

bool FigureSegments::crossed(const QString& text, const ValuePlace& at) const {
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    // Nothing shows of an empty value (a length of 0).
    if (t.isEmpty()) return false;
    const double w = s_.TextWidth(t);
    const double h = s_.lineHeight();
    const QRectF box(at.x + kInset, at.y + kInset, w - 2 * kInset, h - 2 * kInset);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const RecordedLine& l) {
                           return segmentCrossesBox(l, at.x, at.y, at.x + w, at.y + h, kInset);
                       }) ||
           std::any_of(values_.begin(), values_.end(), [&](const QRectF& v) { return v.intersects(box); });
}

void FigureSegments::printValue(const QString& text, const std::vector<ValuePlace>& places) {
    if (places.empty()) return;
    ValuePlace chosen = places.front();
    bool clear = false;
    for (const ValuePlace& p : places)
        if (!crossed(text, p)) {
            chosen = p;
            clear = true;
            break;
        }
    if (!clear) {
        // Crowded: the nearest clear place around the first one, in steps
        // of 50 twips, sideways before up or down.
        const ValuePlace first = places.front();
        const double w = s_.TextWidth(text), h = s_.lineHeight();
        const auto onPage = [&](const ValuePlace& p) {
            return p.x >= 0 && p.y >= 0 && p.x + w <= s_.ScaleWidth() && p.y + h <= s_.ScaleHeight();
        };
        for (int r = 1; r <= 16 && !clear; ++r) {
            const double d = 50.0 * r;
            for (const ValuePlace& p : {ValuePlace{first.x - d, first.y}, ValuePlace{first.x + d, first.y},
                                        ValuePlace{first.x, first.y + d}, ValuePlace{first.x, first.y - d},
                                        ValuePlace{first.x - d, first.y + d}, ValuePlace{first.x + d, first.y + d},
                                        ValuePlace{first.x - d, first.y - d}, ValuePlace{first.x + d, first.y - d}})
                if (onPage(p) && !crossed(text, p)) {
                    chosen = p;
                    clear = true;
                    break;
                }
        }
    }
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    if (!shown.isEmpty()) values_.emplace_back(chosen.x, chosen.y, s_.TextWidth(shown), s_.lineHeight());
    s_.CurrentX = chosen.x;
    s_.CurrentY = chosen.y;
    s_.print(text);
}

void FigureSegments::keepClearOf(const QString& text, const ValuePlace& at) {
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    if (!shown.isEmpty()) values_.emplace_back(at.x, at.y, s_.TextWidth(shown), s_.lineHeight());
}

bool FigureSegments::crowded(const QString& text, const ValuePlace& at, double lineMargin, double textMargin) const {
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (t.isEmpty()) return false;
    const double w = s_.TextWidth(t), h = s_.lineHeight();
    const double lm = lineMargin, tm = textMargin;
    const QRectF grown(at.x - tm, at.y - tm, w + 2 * tm, h + 2 * tm);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const RecordedLine& l) {
                           // Far away on one side: many places are tried around a mark.
                           const double reach = std::max(lm, 0.0);
                           if (std::min(l.x1, l.x2) > at.x + w + reach || std::max(l.x1, l.x2) < at.x - reach ||
                               std::min(l.y1, l.y2) > at.y + h + reach || std::max(l.y1, l.y2) < at.y - reach)
                               return false;
                           if (lm <= 0) return segmentCrossesBox(l, at.x, at.y, at.x + w, at.y + h, -lm);
                           return segmentBoxDistance(l, at.x, at.y, at.x + w, at.y + h) < lm;
                       }) ||
           std::any_of(values_.begin(), values_.end(), [&](const QRectF& v) { return v.intersects(grown); });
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

std::vector<ValuePlace> heightPlaces(double x, double partY, double yTop, double yBottom) {
    // One line of 9-point text is 180 twips high.
    constexpr double h = 180;
    std::vector<ValuePlace> out{{x, partY}};
    if (yBottom - yTop >= h + 2 * kGap) out.push_back({x, std::clamp(partY, yTop + kGap, yBottom - kGap - h)});
    out.push_back({x, yBottom + kGap});
    out.push_back({x, yTop - kGap - h});
    return out;
}

std::vector<ValuePlace> widthPlaces(double partX, double y, double width, double xLeft, double xRight) {
    std::vector<ValuePlace> out{{partX, y}};
    if (xRight - xLeft >= width + 2 * kGap) out.push_back({(xLeft + xRight - width) / 2.0, y});
    out.push_back({xLeft - kGap - width, y});
    out.push_back({xRight + kGap, y});
    return out;
}
