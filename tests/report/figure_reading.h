// How an engineer reads the dimension values of the report's three figures
// (the wall figure of the load page, the section-design opening figure and
// the reinforcement drawing), as rules a test checks on a recorded page:
//
// - a width value standing on a line reads as the length of its stretch of
//   that line, between the nearest vertical lines on either side; that must
//   be its own member's length;
// - a value on a leader reads as the size of the member whose line the
//   leader starts from: the leader starts in the middle of a span of that
//   length, crosses no tick (but its row's end tick between its row and
//   the next that ends there, on its way out beside the rows) and no text,
//   and the value stands on no line;
// - a leader crossing another row slants: within 8 degrees of upright it
//   reads as an extension line through that row;
// - a cell of a dimension row holds no number but its own length;
// - no value stands stacked over another with no line between them, nor a
//   value on a leader over another member's value in that member's cell,
//   up to 300 twips clear above it (it reads as the column's second value);
// - a tick crosses no dimension row it does not bound;
// - every text stands a character clear of every other (a tick between two
//   values keeps them apart);
// - a height stands beside its line between the two lines it measures, or
//   on a leader to its line;
// and, where the figure gives its outline and its parts (the wall figure):
// - no leader crosses an outline line of the wall or another leader;
// - no line passes through any text, labels and marks included;
// - a mark stands inside its part, or beside it on a leader that ends
//   inside it across no outline line but the part's own;
// - a width value that fits its span stands in it, not on a leader;
// - a height beside its line keeps a clearance from it.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "drawing/drawing_figure.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/figure_values.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/wall_figure.h"
#include "report/print_job.h"

namespace figread {

// A width dimension: its value and its own ticks.
struct Span {
    QString text;
    double xLeft, xRight;
};
// The spans that share one dimension line, from left to right.
struct Row {
    double lineY;
    std::vector<Span> spans;
};
// A height dimension: its value, its vertical line and the two lines it
// measures between.
struct Height {
    QString text;
    double lineX, yTop, yBottom;
    // Its value stands left of this (a height inside the wall, left of the
    // heel end, where the heel end's heights are read).
    double maxRight = std::numeric_limits<double>::infinity();
    // Where a heel too short on the page for its value leaves it no room,
    // the value may stand over the heel end: above this (its top, a
    // character clear), reaching no farther right than maxRight + 450.
    double overEndBottom = -std::numeric_limits<double>::infinity();
};
// Whether a value at the heel root stands beyond the heel end, other than
// over a heel end too short for it, above its top.
inline bool beyondHeelEnd(const Height& h, const QRectF& b) {
    if (b.right() <= h.maxRight + 1) return false;
    return b.right() > h.maxRight + 450 + 1 || b.bottom() > h.overEndBottom + 1;
}
struct FigureDims {
    QString name;
    std::vector<Row> rows;
    std::vector<Height> heights;
    double top = 0, bottom = 0;   // the figure's texts lie between
    std::vector<double> posts;    // vertical lines that are no ticks (the fence post)
    bool readTicks = true;        // whether the ticks are read against the rows
    // Whether the stretches are read between the rows' own ticks only (the
    // drawing's bar leaders are read with its bars' labels).
    bool onlyOwnTicks = false;
    // Whether a height outside its lines is a fault (the drawing's heights
    // are read with its bars' labels).
    bool readHeights = true;
    // Which readings are faults of the figure: those of its widths (each
    // width value read as its own member's length, no cell holding another
    // length, no tick across a row it does not bound) and the rest (leaders,
    // heights, texts too close, values stacked). What is not a fault is
    // still found, to look at.
    bool widthsAreFaults = true;
    bool restAreFaults = false;
    // Whether the heights' readings (a height between the lines it measures
    // or on a leader to its line) are faults even where the rest are not.
    bool heightsAreFaults = false;
    // The part of a text's line height that hangs below the line it stands
    // on (the drawing's texts stand on their lines, 200 of an 11-point
    // line's 220 twips above them): a tick that reaches the line stands
    // beside the characters.
    double foot = 0;
    // Whether a dotted line (a boundary between parts, never a tick) may be
    // crossed by a leader.
    bool dottedAreNoTicks = false;
    // The size the figure prints its width values in, where a value led
    // out of a span it fits (at that size or a point smaller) is a fault,
    // and so is a value's leader across any line but a row's dimension line
    // (an outline's slope, another leader); 0: neither is read.
    double leadersReadAt = 0;
    // Whether a long leader nearly upright is a fault: it reads as an
    // extension line.
    bool uprightLeadersAreFaults = false;
    // The wall's outline, which no leader crosses (a value's leader across
    // it reads as the size of what lies beyond), and the parts whose marks
    // stand inside them. Where the outline is given, every text is read
    // against every line through it, leaders against each other, and a
    // width value that fits its span is a fault on a leader.
    std::vector<QLineF> outline;
    // The lines of it a height at the heel root may be led up across (the
    // heel's top and the haunch's face), from a slab too thin for its value.
    std::vector<QLineF> slabTop;
    struct Part {
        QString mark;
        QPolygonF area;
    };
    std::vector<Part> parts;
    // The least room between a height beside its line and any other
    // upright line beside it.
    double heightClearance = 0;
};

// A leader less steep from upright than this (its run over its fall) and
// longer than kLongLeader reads as an extension line.
inline constexpr double kUprightLean = 0.3;
inline constexpr double kLongLeader = 400;
// A value's leader crossing a dimension row less steep from upright than
// this (9 degrees, as the toe's and the stem's leaders beside it lean at
// least) reads as an extension line through the row: the value beside it
// reads as the length up to it.
inline constexpr double kRowCrossingLean = 0.158;
// Slanting less than this from upright (15 degrees) through a row of values,
// a leader still reads as the tick above it carried down with a kink.
inline constexpr double kRowSlantLean = 0.268;
// A value on a leader over another member's value standing in its cell,
// with no line between them, reads as that column's second value up to
// this far clear above it (more than a row's step and a half, top to top).
inline constexpr double kOverColumn = 300;

// Whether the leader from the start of a value's leader on row `from` may
// cross the upright line at the point: an end tick of that row, below it and
// above the next row whose end it also is (a parts' value led out beside the
// base's end), or above it (a value led up into the band between the figure
// and the rows).
inline bool acrossEndExtension(const std::vector<Row>& rows, const QPointF& start, const RecordedLine& l, double y) {
    const auto from =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return std::fabs(r.lineY - start.y()) <= 3; });
    if (from == rows.end() || from->spans.empty()) return false;
    const double x = l.x1;
    if (std::fabs(x - from->spans.front().xLeft) > 1 && std::fabs(x - from->spans.back().xRight) > 1) return false;
    double next = std::numeric_limits<double>::infinity();
    for (const Row& r : rows)
        if (r.lineY > from->lineY + 1 && !r.spans.empty() &&
            (std::fabs(r.spans.front().xLeft - x) <= 1 || std::fabs(r.spans.back().xRight - x) <= 1))
            next = std::min(next, r.lineY);
    // Below its row down to the next row that ends there too; above it, a
    // leader rising from its row into the band between the figure and the
    // rows.
    return (y > from->lineY && y < next) || y < from->lineY - 1;
}

inline QString mmText(double metres) { return formatNumber(f32(metres * 1000.0), QStringLiteral("##,###")); }

// Whether two segments cross at a point inside both.
inline bool crossInside(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    constexpr double e = 1e-6;
    return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) && ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

inline bool horizontal(const RecordedLine& l) { return std::fabs(l.y1 - l.y2) < 0.5; }
inline bool vertical(const RecordedLine& l) { return std::fabs(l.x1 - l.x2) < 0.5; }

inline bool hasLine(const RecordedPage& page, double x1, double x2, double y) {
    return std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
        return horizontal(l) && std::fabs(l.y1 - y) < 0.5 && std::fabs(std::min(l.x1, l.x2) - x1) < 0.5 &&
               std::fabs(std::max(l.x1, l.x2) - x2) < 0.5;
    });
}

inline FigureDims wallFigureDims(const DesignModel& m, const RecordedPage& page) {
    const WallFigureMapping map = wallFigureMapping(m);
    const double T = m.ToeLength, t2 = m.StemBottomThickness, B = m.BaseWidth, HL = m.HeelLength, FB = m.FrontBatter,
                 t1 = m.StemTopThickness, HW = m.HaunchWidth, FH = m.FenceHeight;
    const double dG = FH + double(m.StemProjection), dB = dG + double(m.WallHeight), dF = dG + double(m.ExposedHeight),
                 dU = dG + double(m.BackfillAboveBase), dS = dG - double(m.SlopeRise);
    const double th = m.HeelEndThickness, tb = m.BaseThickness, tt = m.ToeEndThickness;
    const double yB = map.Y(dB);
    auto X = [&](double a) { return map.X(a); };
    auto Y = [&](double d) { return map.Y(d); };
    FigureDims d{QStringLiteral("wall figure"), {}, {}, 1500, 7350, {}, true};
    d.dottedAreNoTicks = true;
    d.heightsAreFaults = true;
    d.restAreFaults = true;
    Row parts{yB + 900, {}};
    if (T != 0) parts.spans.push_back({mmText(T), X(0), X(T)});
    parts.spans.push_back({mmText(t2), X(T), X(T + t2)});
    parts.spans.push_back({mmText(HL), X(T + t2), X(B)});
    d.rows.push_back(parts);
    d.rows.push_back({yB + 1200, {{mmText(B), X(0), X(B)}}});
    const bool haunch = m.HaunchWidth != 0 || m.HaunchHeight != 0;
    if (haunch) d.rows.push_back({yB + 600, {{mmText(HW), X(T + t2), X(T + t2 + HW)}}});
    Row top{Y(FH) - 500, {}};
    if (FB != 0) top.spans.push_back({mmText(FB), X(T), X(T + FB)});
    top.spans.push_back({mmText(t1), X(T + FB), X(T + FB + t1)});
    d.rows.push_back(top);
    // The heel root's heights stand on the upright line the figure draws
    // from the base top at the root to the base bottom, inside the heel (500
    // into it where there is room for their values).
    const double xR = X(B);
    double xRoot = X(B - HL) + 500;
    for (const RecordedLine& l : page.lines)
        if (vertical(l) && l.drawStyle == 0 && l.x1 > X(B - HL) + 1 && l.x1 < xR + 200 &&
            ((std::fabs(std::min(l.y1, l.y2) - Y(dU)) < 1 && std::fabs(std::max(l.y1, l.y2) - yB) < 1) ||
             (m.HaunchHeight != 0 && std::fabs(std::min(l.y1, l.y2) - Y(dU - double(m.HaunchHeight))) < 1 &&
              std::fabs(std::max(l.y1, l.y2) - Y(dU)) < 1)))
            xRoot = l.x1;
    const double rootRight = HL == 0 ? std::numeric_limits<double>::infinity() : xR;
    // The outline as the figure draws it, and the parts the marks name.
    {
        const double HH = m.HaunchHeight, dT = FH, dH = dU - HH, dHE = dB - th, dTE = dB - tt;
        const double aSF = T + FB, aSB = aSF + t1, aS = T + t2, aH = aS + HW;
        const double SP = m.StemProjection, BAB = m.BackfillAboveBase, BB = m.BackBatter;
        const auto seg = [&](double x1, double y1, double x2, double y2) { d.outline.push_back(QLineF(x1, y1, x2, y2)); };
        seg(X(aSF), Y(dT), X(aSB), Y(dT));
        seg(X(aSF), Y(dT), X(T), Y(dU));
        seg(X(aSB), Y(dT), X(aS), Y(dH));
        seg(X(aH), Y(dU), X(B), Y(dHE));
        d.slabTop.push_back(d.outline.back());
        seg(X(B), Y(dHE), X(B), yB);
        seg(X(T), yB, X(B), yB);
        if (T != 0) {
            seg(X(T), Y(dU), X(0), Y(dTE));
            seg(X(T), yB, X(0), yB);
            seg(X(0), Y(dTE), X(0), yB);
        } else {
            seg(X(T), Y(dU), X(T), yB);
        }
        if (haunch) {
            seg(X(aS), Y(dH), X(aH), Y(dU));
            d.slabTop.push_back(d.outline.back());
        }
        const double yU = Y(dU), yH = Y(dH), yHE = HL == 0 ? yU : Y(dHE), yG = Y(dG);
        d.parts.push_back({QStringLiteral("①"), QPolygonF({{X(aSF), Y(dT)}, {X(aSB), Y(dT)}, {X(aS), yH}, {X(aS), yU}, {X(T), yU}})});
        d.parts.push_back({QStringLiteral("②"), QPolygonF({{X(aS), yU}, {X(B), yHE}, {X(B), yB}, {X(aS), yB}})});
        d.parts.push_back({QStringLiteral("③"), QPolygonF({{X(0), Y(dTE)}, {X(T), yU}, {X(T), yB}, {X(0), yB}})});
        if (haunch) d.parts.push_back({QStringLiteral("④"), QPolygonF({{X(aS), yH}, {X(aH), yU}, {X(aS), yU}})});
        if (const float hs = f32(SP + BAB); hs != 0.0f) {
            const double xg = X(aSB + BB * SP / double(hs));
            d.parts.push_back({QStringLiteral("⑤"), QPolygonF({{xg, yG}, {X(B), yG}, {X(B), yHE}, {X(aH), yU}, {X(aS), yH}})});
        }
        const double run = dU - dT, aF = T + (run != 0 ? FB * (dU - dF) / run : 0.0);
        d.parts.push_back({QStringLiteral("⑦"), T == 0 ? QPolygonF({{X(0), Y(dF)}, {X(aF), Y(dF)}, {X(0), yU}})
                                                      : QPolygonF({{X(0), Y(dF)}, {X(aF), Y(dF)}, {X(T), yU}, {X(0), Y(dTE)}})});
        d.heightClearance = 90;
    }
    d.heights.push_back({mmText(m.ExposedHeight), 1850, Y(dG), Y(dF)});
    d.heights.push_back({mmText(m.EmbedmentDepth), 1850, Y(dF), yB});
    if (m.StemProjection != 0) d.heights.push_back({mmText(m.StemProjection), 1350, Y(FH), Y(dG)});
    d.heights.push_back({mmText(m.WallHeight), 1350, Y(dG), yB});
    if (m.SlopeRise != 0) {
        d.heights.push_back({mmText(double(m.SlopeRise) + double(m.WallHeight)), xR + 1400, Y(dS), yB});
        d.heights.push_back({mmText(m.SlopeRise), xR + 900, Y(dS), Y(dG)});
    }
    d.heights.push_back({mmText(double(m.WallHeight) - th), xR + 900, Y(dG), Y(dB - th)});
    // Over the heel end where the heel's room left of it, right of the
    // root (and the haunch), is too short for the wider value on the
    // shortest leader.
    const double heelRoom = xR - std::max(X(B - HL) + 150, X(B - HL + HW) + 50) - 110 - 40;
    double widest = PageSurface::textWidthFor(mmText(tb), 9);
    if (haunch) widest = std::max(widest, PageSurface::textWidthFor(mmText(m.HaunchHeight), 9));
    const double overEnd = heelRoom < widest ? Y(dB - th) - 40 : -std::numeric_limits<double>::infinity();
    if (tb != th) d.heights.push_back({mmText(tb), xRoot, Y(dU), yB, rootRight, overEnd});
    d.heights.push_back({mmText(th), xR + 900, Y(dB - th), yB});
    if (T != 0) d.heights.push_back({mmText(tt), 2350, Y(dB - tt), yB});
    if (haunch)
        d.heights.push_back({mmText(m.HaunchHeight), xRoot, Y(dU - double(m.HaunchHeight)), Y(dU), rootRight,
                             overEnd});
    if (hasLine(page, 1350, 2750, 2600)) {
        d.heights.push_back({mmText(FH), 1350, 2600, Y(FH)});
        d.posts.push_back(X(T + FB + t1 / 2.0));
    }
    return d;
}

// The opening page's rows hang below its load diagram: found from the
// dimension lines drawn from the toe end to the heel end.
inline FigureDims openingFigureDims(const DesignModel& m, const RecordedPage& page) {
    const double k = 1000.0 / double(sectionFigureScale(m));
    const double T = m.ToeLength, t2 = m.StemBottomThickness, B = m.BaseWidth, HL = m.HeelLength;
    const double F = m.FenceHeight, SP = m.StemProjection, BAB = m.BackfillAboveBase;
    auto X = [&](double u) { return 2850.0 + u * k; };
    auto Y = [&](double dd) { return 1700.0 + dd * k; };
    const double yb = Y(F + SP + double(m.WallHeight));
    double rowB = -1;
    for (const RecordedLine& l : page.lines)
        if (l.y1 == l.y2 && std::fabs(l.x1 - 2850) < 0.5 && std::fabs(l.x2 - X(B)) < 0.5 && l.y1 < 7500)
            rowB = std::max(rowB, l.y1);
    FigureDims d{QStringLiteral("opening figure"), {}, {}, 1300, 7500, {}, true};
    d.restAreFaults = true;
    d.leadersReadAt = 9;
    d.uprightLeadersAreFaults = true;
    const double yU = Y(F + SP + BAB);
    d.heights.push_back({mmText(BAB), 2100, Y(F + SP), yU});
    d.heights.push_back({mmText(m.BaseThickness), 2100, yU, yb});
    d.heights.push_back({mmText(m.WallHeight), 1600, Y(F + SP), yb});
    if (SP != 0) d.heights.push_back({mmText(SP), 1600, Y(F), Y(F + SP)});
    if (hasLine(page, 1600, 2750, 1700)) {
        d.heights.push_back({mmText(F), 1600, 1700, Y(F)});
        d.posts.push_back(X(double(m.FrontBatter) + T + double(m.StemTopThickness) / 2.0));
    }
    if (rowB < 0) return d;
    const double yr = rowB - 1200;
    Row parts{yr + 900, {}};
    if (T != 0) parts.spans.push_back({mmText(T), X(0), X(T)});
    parts.spans.push_back({mmText(t2), X(T), X(T + t2)});
    parts.spans.push_back({mmText(HL), X(T + t2), X(B)});
    d.rows.push_back(parts);
    d.rows.push_back({yr + 1200, {{mmText(B), X(0), X(B)}}});
    Row halves{yr + 600, {}};
    if (T != 0 && hasLine(page, X(0), X(T), yr + 600)) {
        halves.spans.push_back({mmText(T / 2.0), X(0), X(T / 2.0)});
        halves.spans.push_back({mmText(T / 2.0), X(T / 2.0), X(T)});
    }
    if (HL != 0 && hasLine(page, X(T + t2), X(B), yr + 600)) {
        halves.spans.push_back({mmText(HL / 2.0), X(T + t2), X(B - HL / 2.0)});
        halves.spans.push_back({mmText(HL / 2.0), X(B - HL / 2.0), X(B)});
    }
    if (!halves.spans.empty()) d.rows.push_back(halves);
    return d;
}

// The drawing's rows (the stem top's above the wall; the key's, the parts'
// and the base width's below it) and its heights, every reading a fault.
inline FigureDims drawingDims(const DesignModel& m) {
    const drawing::WallFigure w = drawing::wallFigure(m);
    const double Yd = w.dimensionRow();
    FigureDims d{QStringLiteral("drawing"), {}, {}, 2000, 15300, {}, true, false, true};
    d.restAreFaults = true;
    d.leadersReadAt = drawing::kDrawingFontSize;
    d.foot = 20.0 / 220.0;
    d.heights.push_back({mmText(m.BackfillAboveBase), 1700, w.Y(w.p), w.Y(w.hb)});
    d.heights.push_back({mmText(m.BaseThickness), 1700, w.Y(w.hb), w.Y(w.h)});
    d.heights.push_back({mmText(m.WallHeight), 1200, w.Y(w.p), w.Y(w.h)});
    if (w.p != 0) d.heights.push_back({mmText(m.StemProjection), 1200, w.Y(0), w.Y(w.p)});
    if (w.hasKey()) d.heights.push_back({mmText(m.KeyHeight), 1200, w.Y(w.h), w.Y(w.h + w.kh)});
    Row parts{Yd + 2000, {}};
    if (w.hasToe()) parts.spans.push_back({mmText(m.ToeLength), 4000, w.X(w.T)});
    parts.spans.push_back({mmText(m.StemBottomThickness), w.X(w.T), w.X(w.T + w.tb)});
    parts.spans.push_back({mmText(m.HeelLength), w.X(w.T + w.tb), w.X(w.B)});
    d.rows.push_back(parts);
    d.rows.push_back({Yd + 2500, {{mmText(m.BaseWidth), 4000, w.X(w.B)}}});
    if (w.hasKey())
        d.rows.push_back({Yd + 1500,
                          {{mmText(m.KeyPosition), 4000, w.X(w.kp)}, {mmText(m.KeyWidth), w.X(w.kp), w.X(w.kp + w.kw)}}});
    Row top{2500, {}};
    if (w.f != 0) top.spans.push_back({mmText(m.FrontBatter), w.X(w.T), w.X(w.T + w.f)});
    top.spans.push_back({mmText(m.StemTopThickness), w.X(w.T + w.f), w.X(w.T + w.f + w.tt)});
    d.rows.push_back(top);
    return d;
}

struct Text {
    QString text;
    QRectF box;
    double fontSize;
};

inline bool isPageNumberPrint(const RecordedPrint& p) { return p.x == kPageNumberX && p.y == kPageNumberY; }

inline std::vector<Text> figureTexts(const RecordedPage& page, const FigureDims& d) {
    std::vector<Text> out;
    for (const RecordedPrint& p : page.prints) {
        if (isPageNumberPrint(p) || p.items.empty()) continue;
        const QString whole = p.text();
        const QString t = whole.trimmed();
        if (t.isEmpty() || p.y < d.top || p.y >= d.bottom) continue;
        const double fs = p.items.front().fontSize;
        const int lead = int(whole.size() - QString(whole).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
        const double x = p.x + PageSurface::textWidthFor(whole.left(lead), fs);
        out.push_back({t, QRectF(x, p.y, PageSurface::textWidthFor(t, fs), PageSurface::lineHeightFor(fs)), fs});
    }
    return out;
}

inline bool isValue(const QString& t) {
    static const QRegularExpression digits(QStringLiteral("^[0-9][0-9,]*$"));
    return digits.match(t).hasMatch();
}

// Part marks and the load diagram's labels keep clear of the texts by their
// own rules (the marks' and labels' layout test).
inline bool isMarkOrLoadLabel(const QString& t) {
    static const QRegularExpression labels(QStringLiteral("^[VW][0-9]$"));
    return (t.size() == 1 && t[0].unicode() >= 0x2460 && t[0].unicode() <= 0x2466) || labels.match(t).hasMatch();
}

inline QString at(const QRectF& b) {
    return QStringLiteral("[%1,%2 %3 wide]").arg(b.x(), 0, 'f', 0).arg(b.y(), 0, 'f', 0).arg(b.width(), 0, 'f', 0);
}

// The surcharges' labels of the wall figure ("上載荷重 " and its value in
// kN/m2, on one line or two) that a line of the page runs through, a
// character's stroke (10 twips) inside its box: each with the line. And a
// label on two lines whose word's box overlaps its value's (the word's foot
// on the tops of the value's characters).
inline QStringList surchargeLabelsStruck(const RecordedPage& wall) {
    QStringList out;
    std::vector<std::pair<QString, QRectF>> words, values;
    for (const RecordedPrint& p : wall.prints) {
        if (p.items.empty() || p.y >= 7350) continue;
        const QString whole = p.text();
        const bool word = whole.startsWith(QStringLiteral("上載荷重")), value = whole.endsWith(QStringLiteral("kN/m2"));
        if (!word && !value) continue;
        const QString t = whole.trimmed();
        const double fs = p.items.front().fontSize;
        const QRectF b(p.x, p.y, PageSurface::textWidthFor(t, fs), PageSurface::lineHeightFor(fs));
        if (word != value) (word ? words : values).push_back({t, b});
        for (const RecordedLine& l : wall.lines)
            if (segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, b.left(), b.top(), b.right(), b.bottom(), 10))
                out << QStringLiteral("\"%1\" %2 struck by the line %3,%4-%5,%6")
                           .arg(t, at(b))
                           .arg(l.x1, 0, 'f', 0)
                           .arg(l.y1, 0, 'f', 0)
                           .arg(l.x2, 0, 'f', 0)
                           .arg(l.y2, 0, 'f', 0);
    }
    for (const auto& [word, w] : words)
        for (const auto& [value, v] : values) {
            const QRectF both = w.intersected(v);
            if (both.width() > 0.5 && both.height() > 0.5)
                out << QStringLiteral("\"%1\" %2 stands on its value \"%3\" %4, %5 twips into it")
                           .arg(word, at(w), value, at(v))
                           .arg(both.height(), 0, 'f', 0);
        }
    return out;
}

// The leader of a text: an oblique line with an end at a corner of its foot;
// its other end.
inline std::optional<QPointF> leaderStart(const RecordedPage& page, const QRectF& b, const RecordedLine** which = nullptr) {
    std::optional<QPointF> start;
    double nearest = 30;
    for (const RecordedLine& l : page.lines) {
        if (horizontal(l) || vertical(l)) continue;
        const QPointF a(l.x1, l.y1), z(l.x2, l.y2);
        for (const auto& [end, other] : {std::pair{a, z}, std::pair{z, a}})
            for (const QPointF& c : {b.bottomLeft(), b.bottomRight()})
                if (const double d = std::hypot(end.x() - c.x(), end.y() - c.y()); d <= nearest) {
                    nearest = d;
                    if (which) *which = &l;
                    start = other;
                }
    }
    return start;
}

// Whether the text stands beside the line of a height of its value.
inline bool besideHeightLine(const Text& t, const FigureDims& d) {
    return std::any_of(d.heights.begin(), d.heights.end(), [&](const Height& h) {
        return h.text == t.text && (std::fabs(t.box.right() - (h.lineX - 50)) <= 60 ||
                                    (t.box.left() >= h.lineX - 5 && t.box.left() <= h.lineX + 150));
    });
}

// The stretch of line a text stands on: the horizontal line just under its
// foot, between the nearest vertical lines on either side (or its ends).
struct Stretch {
    double left, right, lineY;
};
inline std::optional<Stretch> stretchUnder(const RecordedPage& page, const QRectF& b, const FigureDims& d) {
    const std::vector<double>& posts = d.posts;
    const RecordedLine* under = nullptr;
    for (const RecordedLine& l : page.lines)
        if (horizontal(l) && l.y1 >= b.bottom() - 25 && l.y1 <= b.bottom() + 100 && std::min(l.x1, l.x2) < b.center().x() &&
            std::max(l.x1, l.x2) > b.center().x() && (!under || l.y1 < under->y1))
            under = &l;
    if (!under) return std::nullopt;
    const double y = under->y1;
    Stretch s{std::min(under->x1, under->x2), std::max(under->x1, under->x2), y};
    // A line running on in line with it carries the stretch on.
    for (bool grown = true; grown;) {
        grown = false;
        for (const RecordedLine& l : page.lines)
            if (horizontal(l) && std::fabs(l.y1 - y) < 0.5) {
                const double lo = std::min(l.x1, l.x2), hi = std::max(l.x1, l.x2);
                if (lo < s.left - 0.5 && hi >= s.left - 0.5) s.left = lo, grown = true;
                if (hi > s.right + 0.5 && lo <= s.right + 0.5) s.right = hi, grown = true;
            }
    }
    for (const RecordedLine& l : page.lines) {
        if (!vertical(l) || std::min(l.y1, l.y2) > y + 1 || std::max(l.y1, l.y2) < y - 1) continue;
        if (std::any_of(posts.begin(), posts.end(), [&](double x) { return std::fabs(x - l.x1) < 1; })) continue;
        if (d.onlyOwnTicks && std::none_of(d.rows.begin(), d.rows.end(), [&](const Row& r) {
                return std::fabs(r.lineY - y) < 1 && std::any_of(r.spans.begin(), r.spans.end(), [&](const Span& s) {
                           return std::fabs(s.xLeft - l.x1) < 1 || std::fabs(s.xRight - l.x1) < 1;
                       });
            }))
            continue;
        if (l.x1 <= b.left() + 5 && l.x1 > s.left) s.left = l.x1;
        if (l.x1 >= b.right() - 5 && l.x1 < s.right) s.right = l.x1;
    }
    return s;
}

inline bool readsAsHeight(const RecordedPage& page, const Text& t, const Height& h) {
    if (t.text != h.text) return false;
    const QRectF& b = t.box;
    if (const auto p = leaderStart(page, b))
        return std::fabs(p->x() - h.lineX) <= 3 && p->y() >= h.yTop - 3 && p->y() <= h.yBottom + 3;
    const bool beside = std::fabs(b.right() - (h.lineX - 50)) <= 60 || (b.left() >= h.lineX - 5 && b.left() <= h.lineX + 150);
    return beside && b.top() >= h.yTop - 5 && b.bottom() <= h.yBottom + 5;
}

// Whether a post (a vertical line that is no tick) at x runs through the
// cell of the row whose dimension line is at lineY (a value's height above
// it).
inline bool postThroughCell(const RecordedPage& page, double x, double lineY) {
    return std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
        return vertical(l) && std::fabs(l.x1 - x) < 1 && std::min(l.y1, l.y2) < lineY - 1 &&
               std::max(l.y1, l.y2) > lineY - 250;
    });
}

// Whether a leader of a value starts at the point.
inline bool leaderFrom(const RecordedPage& page, double x, double y) {
    return std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
        return !horizontal(l) && !vertical(l) &&
               ((std::fabs(l.x1 - x) <= 3 && std::fabs(l.y1 - y) <= 3) || (std::fabs(l.x2 - x) <= 3 && std::fabs(l.y2 - y) <= 3));
    });
}

// Whether the span of row r, whose value fits it, lies under the starts of
// leaders from rows above and leaves less than a character (and a gap on
// either side) for each of them beside its value at a point smaller: those
// leaders have no way past the value.
inline bool shutInUnderLeaders(const RecordedPage& page, const FigureDims& d, size_t r, const Span& s) {
    const double size = d.leadersReadAt;
    int leaders = 0;
    for (size_t o = 0; o < d.rows.size(); ++o) {
        if (o == r || d.rows[o].lineY >= d.rows[r].lineY - 0.5) continue;
        for (const Span& a : d.rows[o].spans) {
            const double mid = (a.xLeft + a.xRight) / 2.0;
            leaders += mid > s.xLeft && mid < s.xRight && leaderFrom(page, mid, d.rows[o].lineY);
        }
    }
    return leaders > 0 && s.xRight - s.xLeft < PageSurface::textWidthFor(s.text, std::max(8.0, size - 1)) +
                                                   leaders * (PageSurface::lineHeightFor(size) + 40);
}

// Whether span i of the row and a neighbour's, whose value stands in it,
// leave too little room for both values (a point smaller) a character apart
// and 50 twips from their outer ticks, with no tick rising between them
// above the line: one of the two gives its place up.
inline bool crowdedBesideNeighbour(const RecordedPage& page, const FigureDims& d, const Row& row, size_t i) {
    const double size = std::max(8.0, d.leadersReadAt - 1);
    const Span& a = row.spans[i];
    for (size_t j : {i - 1, i + 1}) {
        if (j >= row.spans.size()) continue;
        const Span& b = row.spans[j];
        const double shared = j > i ? a.xRight : a.xLeft;
        const bool tickAbove = std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
            return vertical(l) && std::fabs(l.x1 - shared) < 1 && std::min(l.y1, l.y2) < row.lineY - 100;
        });
        if (tickAbove || b.text.isEmpty() || leaderFrom(page, (b.xLeft + b.xRight) / 2.0, row.lineY)) continue;
        const double need = PageSurface::textWidthFor(a.text, size) + PageSurface::textWidthFor(b.text, size) +
                            PageSurface::lineHeightFor(d.leadersReadAt) + 100;
        if (std::max(a.xRight, b.xRight) - std::min(a.xLeft, b.xLeft) < need) return true;
    }
    return false;
}

// Why a value that fits its span stands on a leader, as far as the page
// shows: under leaders from rows above with too little room beside it for
// them, crowded beside its neighbour, or the widest stretch of its cell
// that the other values' leaders across it leave (against the room its
// value needs there a point smaller, a gap either side); the last where
// room is left: the figure found no plan of the others' leaders around it.
inline QString whyLedFitting(const RecordedPage& page, const FigureDims& d, size_t r, size_t i, const RecordedLine* own) {
    const Row& row = d.rows[r];
    const Span& s = row.spans[i];
    const double size = d.leadersReadAt > 0 ? d.leadersReadAt : 9;
    const double need = PageSurface::textWidthFor(s.text, std::max(8.0, size - 1)) + 40;
    // The leaders from the rows above start on its span: the value stands
    // between two of them.
    std::vector<double> starts{s.xLeft - 20, s.xRight + 20};
    for (size_t o = 0; o < d.rows.size(); ++o) {
        if (o == r || d.rows[o].lineY >= row.lineY - 0.5) continue;
        for (const Span& a : d.rows[o].spans) {
            const double mid = (a.xLeft + a.xRight) / 2.0;
            const double y = d.rows[o].lineY;
            const bool down = std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
                return !horizontal(l) && !vertical(l) &&
                       ((std::fabs(l.x1 - mid) <= 3 && std::fabs(l.y1 - y) <= 3 && l.y2 > y) ||
                        (std::fabs(l.x2 - mid) <= 3 && std::fabs(l.y2 - y) <= 3 && l.y1 > y));
            });
            if (mid > s.xLeft && mid < s.xRight && down) starts.push_back(mid);
        }
    }
    if (starts.size() > 2) {
        std::sort(starts.begin(), starts.end());
        double widest = 0;
        for (size_t k = 1; k < starts.size(); ++k) widest = std::max(widest, starts[k] - starts[k - 1] - 40);
        return QStringLiteral("%1 leaders from the rows above start on its span, the widest stretch between them %2, "
                              "its value needs %3%4")
            .arg(starts.size() - 2)
            .arg(widest, 0, 'f', 0)
            .arg(need, 0, 'f', 0)
            .arg(widest >= need ? QStringLiteral(": room between them") : QString());
    }
    if (d.leadersReadAt > 0 && crowdedBesideNeighbour(page, d, row, i)) return QStringLiteral("crowded beside its neighbour");
    const double top = row.lineY - 250, bottom = row.lineY;
    std::vector<std::pair<double, double>> taken;
    for (const RecordedLine& l : page.lines) {
        if (&l == own || horizontal(l) || vertical(l) || l.drawStyle != 0) continue;
        const double y1 = std::min(l.y1, l.y2), y2 = std::max(l.y1, l.y2);
        if (y2 <= top || y1 >= bottom) continue;
        const auto xAt = [&](double y) { return l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1); };
        const double a = xAt(std::max(y1, top)), b = xAt(std::min(y2, bottom));
        if (std::max(a, b) <= s.xLeft || std::min(a, b) >= s.xRight) continue;
        taken.push_back({std::min(a, b) - 20, std::max(a, b) + 20});
    }
    std::sort(taken.begin(), taken.end());
    double widest = 0, from = s.xLeft + 10;
    for (const auto& [lo, hi] : taken) {
        widest = std::max(widest, lo - from);
        from = std::max(from, hi);
    }
    widest = std::max(widest, s.xRight - 10 - from);
    return QStringLiteral("%1 leaders across its cell leave %2 of it, its value needs %3%4")
        .arg(taken.size())
        .arg(widest, 0, 'f', 0)
        .arg(need, 0, 'f', 0)
        .arg(widest >= need ? QStringLiteral(": no plan of the others' leaders found around it") : QString());
}

// Whether a slanting leader (a third of its fall or more aside) from the
// start of a value's leader to the depth of its foot would cross no line
// but a horizontal one and no text but its own: a nearly upright leader
// there was not needed.
inline bool slantingWayOut(const RecordedPage& page, const std::vector<struct Text>& texts, const struct Text& own,
                           const QPointF& start, const RecordedLine& leader) {
    const double footY = std::fabs(leader.y1 - start.y()) > std::fabs(leader.y2 - start.y()) ? leader.y1 : leader.y2;
    const double dy = footY - start.y();
    for (double ratio : {0.35, 0.45, 0.6, 0.8, 1.0, 1.25, 1.6})
        for (double side : {-1.0, 1.0}) {
            const double fx = start.x() + side * ratio * std::fabs(dy);
            // The value standing on the foot, beyond it, clear of the lines
            // and the other texts.
            const QRectF box(side < 0 ? fx - own.box.width() : fx, footY - own.box.height(), own.box.width(),
                             own.box.height());
            const QRectF inner = box.adjusted(10, 10, -10, -10);
            if (std::any_of(page.lines.begin(), page.lines.end(),
                            [&](const RecordedLine& l) {
                                return &l != &leader &&
                                       segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, inner.left(), inner.top(), inner.right(),
                                                         inner.bottom(), 0);
                            }) ||
                std::any_of(texts.begin(), texts.end(), [&](const Text& o) {
                    return &o != &own && o.box.adjusted(-o.box.height(), -60, o.box.height(), 60).intersects(box);
                }))
                continue;
            const bool clear =
                std::none_of(page.lines.begin(), page.lines.end(),
                             [&](const RecordedLine& l) {
                                 if (&l == &leader || horizontal(l)) return false;
                                 // Nor past a tick's end nearer than a leader
                                 // keeps from it.
                                 const auto nearEnd = [&](double px, double py) {
                                     return std::fabs(py - start.y()) > 1 &&
                                            segmentCrossesBox(start.x(), start.y(), fx, footY, px - 30, py - 30, px + 30,
                                                              py + 30, 0);
                                 };
                                 return crossInside(start.x(), start.y(), fx, footY, l.x1, l.y1, l.x2, l.y2) ||
                                        (vertical(l) && (nearEnd(l.x1, l.y1) || nearEnd(l.x2, l.y2)));
                             }) &&
                std::none_of(texts.begin(), texts.end(), [&](const struct Text& o) {
                    return &o != &own && segmentCrossesBox(start.x(), start.y(), fx, footY, o.box.left(), o.box.top(),
                                                           o.box.right(), o.box.bottom(), 0);
                });
            if (clear) return true;
        }
    return false;
}

inline bool isMark(const QString& t) { return t.size() == 1 && t[0].unicode() >= 0x2460 && t[0].unicode() <= 0x2466; }

// The readings against the wall's outline and parts: leaders across the
// outline or each other, lines through texts, marks outside their parts.
inline void outlineFaults(const RecordedPage& page, const FigureDims& d, const std::vector<Text>& texts,
                          QStringList& faults, QStringList& findings) {
    const auto onOutline = [&](const RecordedLine& l) {
        return std::any_of(d.outline.begin(), d.outline.end(), [&](const QLineF& o) {
            const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1; };
            const QPointF a(l.x1, l.y1), z(l.x2, l.y2);
            return (near(a, o.p1()) && near(z, o.p2())) || (near(a, o.p2()) && near(z, o.p1()));
        });
    };
    // The leaders: oblique solid lines with an end at a value's foot or
    // beside a mark; the end away from the text.
    struct Leader {
        const RecordedLine* line;
        const Text* text;
        QPointF far;
    };
    std::vector<Leader> leaders;
    const auto partOf = [&](const QString& mark) {
        return std::find_if(d.parts.begin(), d.parts.end(), [&](const FigureDims::Part& p) { return p.mark == mark; });
    };
    for (const RecordedLine& l : page.lines) {
        if (l.drawStyle != 0 || onOutline(l)) continue;
        for (const Text& t : texts) {
            const QRectF& b = t.box;
            const auto toBox = [&](double x, double y) {
                return std::hypot(std::max({b.left() - x, 0.0, x - b.right()}), std::max({b.top() - y, 0.0, y - b.bottom()}));
            };
            const bool mark = isMark(t.text);
            if (!mark && !isValue(t.text)) continue;
            if (!mark && (horizontal(l) || vertical(l))) continue;
            // A mark's leader, of any slope, ends inside its part.
            const auto part = partOf(t.text);
            if (mark && part == d.parts.end()) continue;
            const auto atText = [&](double x, double y, double fx, double fy) {
                if (mark) return toBox(x, y) <= 45 && part->area.containsPoint(QPointF(fx, fy), Qt::OddEvenFill);
                return std::min(std::hypot(x - b.left(), y - b.bottom()), std::hypot(x - b.right(), y - b.bottom())) <= 30;
            };
            if (atText(l.x1, l.y1, l.x2, l.y2)) leaders.push_back({&l, &t, QPointF(l.x2, l.y2)});
            else if (atText(l.x2, l.y2, l.x1, l.y1)) leaders.push_back({&l, &t, QPointF(l.x1, l.y1)});
            else continue;
            break;
        }
    }
    const auto lineText = [](const RecordedLine& l) {
        return QStringLiteral("%1,%2-%3,%4").arg(l.x1, 0, 'f', 0).arg(l.y1, 0, 'f', 0).arg(l.x2, 0, 'f', 0).arg(l.y2, 0, 'f', 0);
    };
    for (size_t i = 0; i < leaders.size(); ++i) {
        const RecordedLine& l = *leaders[i].line;
        const Text& t = *leaders[i].text;
        // A height at the heel root may leave its slab across its top.
        const bool fromRoot = std::any_of(d.heights.begin(), d.heights.end(), [&](const Height& h) {
            return h.text == t.text && std::isfinite(h.maxRight) && std::fabs(leaders[i].far.x() - h.lineX) <= 3;
        });
        int across = 0;
        for (const QLineF& o : d.outline)
            if (crossInside(l.x1, l.y1, l.x2, l.y2, o.x1(), o.y1(), o.x2(), o.y2()) &&
                !(fromRoot && std::find(d.slabTop.begin(), d.slabTop.end(), o) != d.slabTop.end()))
                ++across;
        // A mark's leader enters its part across the part's own outline.
        if (across > (isMark(t.text) ? 1 : 0))
            faults << QStringLiteral("%1: the leader of %2 %3%5 crosses the wall's outline %4 times")
                          .arg(d.name, t.text, at(t.box))
                          .arg(across)
                          .arg(fromRoot ? QStringLiteral(" at the heel root") : QString());
        for (size_t j = i + 1; j < leaders.size(); ++j) {
            const RecordedLine& o = *leaders[j].line;
            if (crossInside(l.x1, l.y1, l.x2, l.y2, o.x1, o.y1, o.x2, o.y2))
                faults << QStringLiteral("%1: the leaders of %2 %3 and %4 %5 cross")
                              .arg(d.name, t.text, at(t.box), leaders[j].text->text, at(leaders[j].text->box));
        }
    }
    // No line through a text.
    for (const Text& t : texts)
        for (const RecordedLine& l : page.lines)
            if (segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, t.box.left(), t.box.top(), t.box.right(), t.box.bottom(), 10)) {
                faults << QStringLiteral("%1: the line %2 runs through \"%3\" %4").arg(d.name, lineText(l), t.text, at(t.box));
                break;
            }
    // A mark inside its part, or on a leader that ends inside it; never
    // standing inside another part.
    for (const Text& t : texts) {
        if (!isMark(t.text)) continue;
        const auto part = partOf(t.text);
        if (part == d.parts.end()) continue;
        const QPointF c = t.box.center();
        if (part->area.containsPoint(c, Qt::OddEvenFill)) continue;
        if (std::none_of(leaders.begin(), leaders.end(), [&](const Leader& l) { return l.text == &t; }))
            faults << QStringLiteral("%1: the mark %2 %3 stands outside its part").arg(d.name, t.text, at(t.box));
        // Led from another part: to look at (a small part's mark has to
        // stand somewhere).
        for (const FigureDims::Part& other : d.parts)
            if (&other != &*part && other.area.containsPoint(c, Qt::OddEvenFill))
                findings << QStringLiteral("%1: the mark %2 %3 stands inside the part of %4").arg(d.name, t.text, at(t.box), other.mark);
    }
}

// The faults a person finds reading the figure: those the figure's dims
// count as faults are returned, the other findings go to others when given,
// else are returned too.
inline QStringList figureFaults(const RecordedPage& page, const FigureDims& d, int* led = nullptr,
                                QStringList* others = nullptr) {
    QStringList widthFaults, restFaults, findings;
    QStringList& faults = d.widthsAreFaults || !others ? widthFaults : findings;
    QStringList& rest = d.restAreFaults || !others ? restFaults : findings;
    QStringList& heightRest = d.restAreFaults || d.heightsAreFaults || !others ? restFaults : findings;
    const std::vector<Text> texts = figureTexts(page, d);
    std::vector<std::vector<bool>> spanRead;
    for (const Row& r : d.rows) spanRead.emplace_back(r.spans.size(), false);
    std::vector<bool> heightRead(d.heights.size(), false);
    // The values on leaders, with the span each reads as its own (-1: none).
    struct Led {
        const Text* text;
        const RecordedLine* leader;
        int row, span;
    };
    std::vector<Led> ledValues;
    // The values standing in their own cells, read as their stretches.
    std::vector<const Text*> standingValues;

    for (const Text& t : texts) {
        if (!isValue(t.text)) continue;
        const QRectF& b = t.box;
        const RecordedLine* leader = nullptr;
        if (const auto p = leaderStart(page, b, &leader)) {
            bool own = false, ownWidth = false;
            int ownRow = -1, ownSpan = -1;
            for (size_t r = 0; r < d.rows.size(); ++r)
                for (size_t i = 0; i < d.rows[r].spans.size(); ++i) {
                    const Span& s = d.rows[r].spans[i];
                    if (s.text == t.text && std::fabs(p->x() - (s.xLeft + s.xRight) / 2) <= 3 &&
                        std::fabs(p->y() - d.rows[r].lineY) <= 3 && !spanRead[r][i]) {
                        spanRead[r][i] = own = ownWidth = true;
                        ownRow = int(r), ownSpan = int(i);
                        // A value that fits its span stands in it: led out,
                        // its row stands empty and its leader bars the others.
                        // On the section figure, only one shut in under
                        // leaders from rows above, with too little room
                        // beside it for them to pass, or crowded beside a
                        // neighbour standing in its span, gives its cell up.
                        // On the wall figure, only one that does not fit
                        // (beside a post through it, the wider part of it:
                        // the fence post stands over the stem top, through
                        // no cell of the rows under the wall).
                        double room = s.xRight - s.xLeft;
                        for (double x : d.posts)
                            if (x > s.xLeft && x < s.xRight && postThroughCell(page, x, d.rows[r].lineY))
                                room = std::max(x - s.xLeft, s.xRight - x);
                        const bool fits = d.leadersReadAt > 0 && fitsInSpan(t.text, s.xRight - s.xLeft, d.leadersReadAt);
                        const bool givenUp =
                            shutInUnderLeaders(page, d, r, s) || crowdedBesideNeighbour(page, d, d.rows[r], i);
                        if ((fits && !givenUp) || (!d.outline.empty() && fitsInSpan(t.text, room, 9)))
                            rest << QStringLiteral("%1: %2 %3 is led although it fits its span %4-%5 (%6)")
                                        .arg(d.name, t.text, at(b))
                                        .arg(s.xLeft, 0, 'f', 0)
                                        .arg(s.xRight, 0, 'f', 0)
                                        .arg(whyLedFitting(page, d, r, i, leader));
                        else if (fits)
                            // Still counted: its row stands emptier than it need.
                            findings << QStringLiteral("%1: %2 %3 is led out of a span it fits %4-%5, giving it up to "
                                                       "the leaders or the value beside it (%6)")
                                            .arg(d.name, t.text, at(b))
                                            .arg(s.xLeft, 0, 'f', 0)
                                            .arg(s.xRight, 0, 'f', 0)
                                            .arg(whyLedFitting(page, d, r, i, leader));
                        break;
                    }
                }
            if (own && led) ++*led;
            const double ldx = std::fabs(leader->x2 - leader->x1), ldy = std::fabs(leader->y2 - leader->y1);
            if (d.uprightLeadersAreFaults && ldx < kUprightLean * ldy && std::hypot(ldx, ldy) > kLongLeader &&
                slantingWayOut(page, texts, t, *p, *leader))
                rest << QStringLiteral("%1: the leader of %2 %3 from %4,%5 runs nearly upright, %6 long")
                              .arg(d.name, t.text, at(b))
                              .arg(p->x(), 0, 'f', 0)
                              .arg(p->y(), 0, 'f', 0)
                              .arg(std::hypot(ldx, ldy), 0, 'f', 0);
            if (d.leadersReadAt > 0)
                for (const RecordedLine& l : page.lines)
                    if (&l != leader && !horizontal(l) && !vertical(l) &&
                        crossInside(leader->x1, leader->y1, leader->x2, leader->y2, l.x1, l.y1, l.x2, l.y2))
                        rest << QStringLiteral("%1: the leader of %2 %3 crosses the line %4")
                                      .arg(d.name, t.text, at(b))
                                      .arg(QStringLiteral("(%1,%2)-(%3,%4)")
                                               .arg(l.x1, 0, 'f', 0)
                                               .arg(l.y1, 0, 'f', 0)
                                               .arg(l.x2, 0, 'f', 0)
                                               .arg(l.y2, 0, 'f', 0));
            for (size_t h = 0; h < d.heights.size() && !own; ++h)
                if (!heightRead[h] && readsAsHeight(page, t, d.heights[h])) {
                    heightRead[h] = own = true;
                    // Led near the level of the stretch it measures: its
                    // foot no more than a character above or below its
                    // lines, and another over it a stacked pair's gap
                    // apart (where two share a line).
                    const Height& hh = d.heights[h];
                    const QString rootNote = std::isfinite(hh.maxRight) ? QStringLiteral(" at the heel root") : QString();
                    if (beyondHeelEnd(hh, b))
                        heightRest << QStringLiteral("%1: %2 %3 at the heel root is led beyond the heel end at %4")
                                          .arg(d.name, t.text, at(b))
                                          .arg(hh.maxRight, 0, 'f', 0);
                    if (!d.outline.empty() && (b.bottom() < hh.yTop - 516 || b.bottom() > hh.yBottom + 516))
                        heightRest << QStringLiteral("%1: %2 %3%6 is led away from the level of the lines it measures (%4 to %5)")
                                          .arg(d.name, t.text, at(b))
                                          .arg(hh.yTop, 0, 'f', 0)
                                          .arg(hh.yBottom, 0, 'f', 0)
                                          .arg(rootNote);
                }
            const bool toHeightLine = std::any_of(d.heights.begin(), d.heights.end(), [&](const Height& h) {
                return h.text == t.text && std::fabs(p->x() - h.lineX) <= 3;
            });
            const bool fromRow = std::any_of(d.rows.begin(), d.rows.end(), [&](const Row& r) {
                return std::fabs(r.lineY - p->y()) <= 3;
            });
            if (!own)
                (toHeightLine ? heightRest : !fromRow ? rest : faults)
                    << QStringLiteral("%1: %2 %3 on a leader from %4,%5, the middle of no line of that length")
                              .arg(d.name, t.text, at(b))
                              .arg(p->x(), 0, 'f', 0)
                              .arg(p->y(), 0, 'f', 0);
            if (const auto s = stretchUnder(page, b, d))
                (ownWidth ? faults : rest) << QStringLiteral("%1: %2 %3 on a leader stands on the line %4-%5 at %6")
                              .arg(d.name, t.text, at(b))
                              .arg(s->left, 0, 'f', 0)
                              .arg(s->right, 0, 'f', 0)
                              .arg(s->lineY, 0, 'f', 0);
            // A leader crossing a row slants: nearly upright, it reads as an
            // extension line through the row.
            for (const Row& r : d.rows) {
                const double y1 = std::min(leader->y1, leader->y2), y2 = std::max(leader->y1, leader->y2);
                if (r.spans.empty() || r.lineY <= y1 + 1 || r.lineY >= y2 - 1) continue;
                const double x = leader->x1 + (leader->x2 - leader->x1) * (r.lineY - leader->y1) / (leader->y2 - leader->y1);
                if (x < r.spans.front().xLeft - 1 || x > r.spans.back().xRight + 1 || ldx >= kRowSlantLean * ldy) continue;
                if (ldx < kRowCrossingLean * ldy)
                    rest << QStringLiteral("%1: the leader of %2 %3 crosses the row at %4 nearly upright, %5 degrees")
                                .arg(d.name, t.text, at(b))
                                .arg(r.lineY, 0, 'f', 0)
                                .arg(std::atan2(ldx, ldy) * 180 / M_PI, 0, 'f', 1);
                else
                    rest << QStringLiteral("%1: the leader of %2 %3 slants only %5 degrees through the row at %4 (%6)")
                                .arg(d.name, t.text, at(b))
                                .arg(r.lineY, 0, 'f', 0)
                                .arg(std::atan2(ldx, ldy) * 180 / M_PI, 0, 'f', 1)
                                .arg(slantingWayOut(page, texts, t, *p, *leader)
                                         ? QStringLiteral("a leader slanting a third of its fall aside looks clear")
                                         : QStringLiteral("no leader slanting a third of its fall aside is clear of the "
                                                          "lines and texts"));
            }
            ledValues.push_back({&t, leader, ownRow, ownSpan});
            for (const RecordedLine& l : page.lines)
                if (vertical(l) && !(d.dottedAreNoTicks && l.drawStyle == 2) &&
                    crossInside(leader->x1, leader->y1, leader->x2, leader->y2, l.x1, l.y1, l.x2, l.y2) &&
                    !acrossEndExtension(d.rows, *p, l,
                                        leader->y1 + (leader->y2 - leader->y1) * (l.x1 - leader->x1) / (leader->x2 - leader->x1)))
                    rest << QStringLiteral("%1: the leader of %2 %3 crosses the line %4,%5-%6")
                                  .arg(d.name, t.text, at(b))
                                  .arg(l.x1, 0, 'f', 0)
                                  .arg(std::min(l.y1, l.y2), 0, 'f', 0)
                                  .arg(std::max(l.y1, l.y2), 0, 'f', 0);
            for (const Text& o : texts)
                if (&o != &t && segmentCrossesBox(leader->x1, leader->y1, leader->x2, leader->y2, o.box.left(), o.box.top(),
                                                  o.box.right(), o.box.bottom(), 0))
                    rest << QStringLiteral("%1: the leader of %2 %3 crosses \"%4\"").arg(d.name, t.text, at(b), o.text);
            continue;
        }
        bool read = false;
        const std::optional<Stretch> s = stretchUnder(page, b, d);
        if (s)
            for (size_t r = 0; r < d.rows.size() && !read; ++r)
                for (size_t i = 0; i < d.rows[r].spans.size(); ++i) {
                    const Span& sp = d.rows[r].spans[i];
                    if (sp.text == t.text && std::fabs(s->left - sp.xLeft) <= 3 && std::fabs(s->right - sp.xRight) <= 3 &&
                        std::fabs(s->lineY - d.rows[r].lineY) <= 3 && !spanRead[r][i]) {
                        spanRead[r][i] = read = true;
                        standingValues.push_back(&t);
                        break;
                    }
                }
        for (size_t h = 0; h < d.heights.size() && !read; ++h)
            if (!heightRead[h] && readsAsHeight(page, t, d.heights[h])) {
                heightRead[h] = read = true;
                // Beside its line, clear of every other upright line beside it.
                const double lineX = d.heights[h].lineX;
                if (beyondHeelEnd(d.heights[h], b))
                    heightRest << QStringLiteral("%1: %2 %3 stands beyond the heel end at %4")
                                      .arg(d.name, t.text, at(b))
                                      .arg(d.heights[h].maxRight, 0, 'f', 0);
                for (const RecordedLine& l : page.lines) {
                    if (!vertical(l) || std::fabs(l.x1 - lineX) < 1 || std::max(l.y1, l.y2) <= b.top() + 10 ||
                        std::min(l.y1, l.y2) >= b.bottom() - 10)
                        continue;
                    const double gap = std::max(l.x1 - b.right(), b.left() - l.x1);
                    if (gap >= -10 && gap < d.heightClearance - 1)
                        heightRest << QStringLiteral("%1: %2 %3 stands %4 from the line %5,%6-%7")
                                          .arg(d.name, t.text, at(b))
                                          .arg(gap, 0, 'f', 0)
                                          .arg(l.x1, 0, 'f', 0)
                                          .arg(std::min(l.y1, l.y2), 0, 'f', 0)
                                          .arg(std::max(l.y1, l.y2), 0, 'f', 0);
                }
            }
        if (read) continue;
        const bool aHeight =
            std::any_of(d.heights.begin(), d.heights.end(), [&](const Height& h) { return h.text == t.text; });
        const bool aWidth = std::any_of(d.rows.begin(), d.rows.end(), [&](const Row& r) {
            return std::any_of(r.spans.begin(), r.spans.end(), [&](const Span& sp) { return sp.text == t.text; });
        });
        const bool onRow = s && std::any_of(d.rows.begin(), d.rows.end(), [&](const Row& r) {
            return std::fabs(r.lineY - s->lineY) <= 3;
        });
        if (s)
            (aHeight && (!aWidth || !onRow || besideHeightLine(t, d)) ? heightRest : faults)
                << QStringLiteral("%1: %2 %3 reads as the length of its stretch %4-%5 of the line at %6")
                          .arg(d.name, t.text, at(b))
                          .arg(s->left, 0, 'f', 0)
                          .arg(s->right, 0, 'f', 0)
                          .arg(s->lineY, 0, 'f', 0);
        else if (d.readHeights && aHeight)
            heightRest << QStringLiteral("%1: %2 %3 stands neither between the lines it measures nor on a leader to them")
                          .arg(d.name, t.text, at(b));
    }
    // A value beside the rows' end reads as the end member's size: it
    // stands there only where its own span is the one at that end. The rows
    // it stands beside are those within a row's step or three of its own.
    for (const Led& v : ledValues) {
        if (v.row < 0) continue;
        const Row& own = d.rows[size_t(v.row)];
        const Span& s = own.spans[size_t(v.span)];
        double lo = std::numeric_limits<double>::infinity(), hi = -lo, lowest = -lo, highest = lo;
        for (const Row& r : d.rows)
            if (!r.spans.empty() && std::fabs(r.lineY - own.lineY) <= 1000) {
                lo = std::min(lo, r.spans.front().xLeft);
                hi = std::max(hi, r.spans.back().xRight);
                lowest = std::max(lowest, r.lineY);
                highest = std::min(highest, r.lineY);
            }
        const QRectF& b = v.text->box;
        // (Led out below the rows, or above the cells of the highest, it
        // stands beside no end.)
        if (b.top() >= lowest || b.bottom() <= highest - 250) continue;
        const bool left = b.right() <= lo + 1, right = b.left() >= hi - 1;
        if ((left && std::fabs(s.xLeft - lo) > 1) || (right && std::fabs(s.xRight - hi) > 1)) {
            // Why it is there: whether a leader slanting from its start down
            // below the rows would be clear of the lines and texts.
            const RecordedLine& l = *v.leader;
            const QPointF start = std::hypot(l.x1 - b.center().x(), l.y1 - b.bottom()) >
                                          std::hypot(l.x2 - b.center().x(), l.y2 - b.bottom())
                                      ? QPointF(l.x1, l.y1)
                                      : QPointF(l.x2, l.y2);
            const RecordedLine down{start.x(), start.y(), start.x(), lowest + 400, {}, 0};
            rest << QStringLiteral("%1: %2 %3 stands beside the rows' %4 end, which its span %5-%6 does not reach (%7)")
                        .arg(d.name, v.text->text, at(b), left ? QStringLiteral("left") : QStringLiteral("right"))
                        .arg(s.xLeft, 0, 'f', 0)
                        .arg(s.xRight, 0, 'f', 0)
                        .arg(slantingWayOut(page, texts, *v.text, start, down)
                                 ? QStringLiteral("a leader slanting from its span down below the rows looks clear")
                                 : QStringLiteral("no leader slanting from its span down below the rows is clear of the "
                                                  "lines and texts"));
        }
    }
    // A width value's leader passing within a character's width of where
    // another's starts (or crossing it) reads as forking from it: either
    // value may be either member's.
    for (size_t i = 0; i < ledValues.size(); ++i)
        for (size_t j = i + 1; j < ledValues.size(); ++j) {
            const RecordedLine &a = *ledValues[i].leader, &c = *ledValues[j].leader;
            if (&a == &c || ledValues[i].row < 0 || ledValues[j].row < 0) continue;
            const double character =
                PageSurface::textWidthFor(QStringLiteral("0"), std::max(ledValues[i].text->fontSize, ledValues[j].text->fontSize));
            const auto toSegment = [](double px, double py, const RecordedLine& l) {
                const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, len = dx * dx + dy * dy;
                const double u = len > 0 ? std::clamp(((px - l.x1) * dx + (py - l.y1) * dy) / len, 0.0, 1.0) : 0.0;
                return std::hypot(px - (l.x1 + u * dx), py - (l.y1 + u * dy));
            };
            const auto startOf = [](const Led& v) {
                const QRectF& b = v.text->box;
                const RecordedLine& l = *v.leader;
                const double d1 = std::min(std::hypot(l.x1 - b.left(), l.y1 - b.bottom()), std::hypot(l.x1 - b.right(), l.y1 - b.bottom()));
                const double d2 = std::min(std::hypot(l.x2 - b.left(), l.y2 - b.bottom()), std::hypot(l.x2 - b.right(), l.y2 - b.bottom()));
                return d1 > d2 ? QPointF(l.x1, l.y1) : QPointF(l.x2, l.y2);
            };
            const QPointF sa = startOf(ledValues[i]), sc = startOf(ledValues[j]);
            // Two leaders starting side by side on one line and parting from
            // there are as close as their spans are narrow: they fork from
            // nothing.
            const bool parting = std::fabs(sa.y() - sc.y()) < 1 &&
                                 std::fabs(toSegment(sa.x(), sa.y(), c) - std::hypot(sa.x() - sc.x(), sa.y() - sc.y())) < 0.5 &&
                                 std::fabs(toSegment(sc.x(), sc.y(), a) - std::hypot(sa.x() - sc.x(), sa.y() - sc.y())) < 0.5;
            if (parting) continue;
            const double apart = crossInside(a.x1, a.y1, a.x2, a.y2, c.x1, c.y1, c.x2, c.y2)
                                     ? 0.0
                                     : std::min(toSegment(sa.x(), sa.y(), c), toSegment(sc.x(), sc.y(), a));
            if (apart >= character) continue;
            // Whether the row the one passes the other's start on leaves it a
            // crossing a character clear of every leader starting on that row
            // (and of its ticks).
            const bool aPassed = toSegment(sa.x(), sa.y(), c) <= toSegment(sc.x(), sc.y(), a);
            const Led& started = aPassed ? ledValues[i] : ledValues[j];
            const Row& row = d.rows[size_t(started.row)];
            std::vector<double> starts;
            for (const Led& v : ledValues)
                if (v.row == started.row) starts.push_back(startOf(v).x());
            bool way = false;
            // (And whether the passing leader reaches one straight from its
            // own start, across no upright line and through no other text: a
            // tick it crossed would read as its own.)
            // (Its own row's end ticks it may cross, on its way beside the rows.)
            const Led& passing = aPassed ? ledValues[j] : ledValues[i];
            const QPointF from = startOf(passing);
            const Row& passingRow = d.rows[size_t(passing.row)];
            const double ownLeft = passingRow.spans.front().xLeft, ownRight = passingRow.spans.back().xRight;
            bool reached = false;
            for (const Span& sp : row.spans)
                for (double x = sp.xLeft + 20; x <= sp.xRight - 20 && !reached; x += 5) {
                    if (!std::all_of(starts.begin(), starts.end(), [&](double s0) { return std::fabs(x - s0) >= character; }))
                        continue;
                    way = true;
                    reached = std::none_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
                        return vertical(l) && std::fabs(l.x1 - ownLeft) >= 1 && std::fabs(l.x1 - ownRight) >= 1 &&
                               crossInside(from.x(), from.y(), x, row.lineY, l.x1, l.y1, l.x2, l.y2);
                    }) && std::none_of(texts.begin(), texts.end(), [&](const Text& o) {
                        return &o != passing.text && segmentCrossesBox(from.x(), from.y(), x, row.lineY, o.box.left(),
                                                                       o.box.top(), o.box.right(), o.box.bottom(), 0);
                    });
                }
            rest << QStringLiteral("%1: the leaders of %2 %3 and %4 %5 meet, %6 apart (%7)")
                        .arg(d.name, ledValues[i].text->text, at(ledValues[i].text->box), ledValues[j].text->text,
                             at(ledValues[j].text->box))
                        .arg(apart, 0, 'f', 0)
                        .arg(reached ? QStringLiteral("the row at %1 leaves a crossing a character clear of its leaders' starts")
                                           .arg(row.lineY, 0, 'f', 0)
                             : way ? QStringLiteral("the row at %1 leaves a crossing a character clear of its leaders' starts, "
                                                    "but %2's leader reaches none from its start across no tick and through no other text")
                                         .arg(row.lineY, 0, 'f', 0)
                                         .arg(passing.text->text)
                                   : QStringLiteral("no crossing of the row at %1 is a character clear of its leaders' starts")
                                         .arg(row.lineY, 0, 'f', 0));
        }
    for (size_t r = 0; r < d.rows.size(); ++r)
        for (size_t i = 0; i < d.rows[r].spans.size(); ++i)
            if (!spanRead[r][i] && !d.rows[r].spans[i].text.isEmpty())
                faults << QStringLiteral("%1: no value reads as the width %2 (%3-%4 at %5)")
                              .arg(d.name, d.rows[r].spans[i].text)
                              .arg(d.rows[r].spans[i].xLeft, 0, 'f', 0)
                              .arg(d.rows[r].spans[i].xRight, 0, 'f', 0)
                              .arg(d.rows[r].lineY, 0, 'f', 0);
    for (size_t h = 0; h < d.heights.size(); ++h)
        if (d.readHeights && !heightRead[h] && !d.heights[h].text.isEmpty())
            heightRest << QStringLiteral("%1: no value reads as the height %2%6 (on %3 from %4 to %5)")
                          .arg(d.name, d.heights[h].text)
                          .arg(d.heights[h].lineX, 0, 'f', 0)
                          .arg(d.heights[h].yTop, 0, 'f', 0)
                          .arg(d.heights[h].yBottom, 0, 'f', 0)
                          .arg(std::isfinite(d.heights[h].maxRight) ? QStringLiteral(" at the heel root") : QString());

    // A cell of a row holds no number but its own length.
    for (const Row& r : d.rows)
        for (const Span& s : r.spans)
            for (const Text& t : texts)
                if (isValue(t.text) && t.text != s.text && t.box.left() >= s.xLeft - 1 && t.box.right() <= s.xRight + 1 &&
                    t.box.bottom() > r.lineY - 250 && t.box.top() < r.lineY)
                    faults << QStringLiteral("%1: %2 %3 in the cell of %4 (%5-%6)")
                                  .arg(d.name, t.text, at(t.box), s.text)
                                  .arg(s.xLeft, 0, 'f', 0)
                                  .arg(s.xRight, 0, 'f', 0);

    // A tick crosses no row it does not bound.
    if (d.readTicks)
        for (const Row& r : d.rows) {
            if (r.spans.empty()) continue;
            const double lo = r.spans.front().xLeft, hi = r.spans.back().xRight;
            for (const RecordedLine& l : page.lines) {
                if (!vertical(l) || l.x1 <= lo + 1 || l.x1 >= hi - 1) continue;
                if (std::min(l.y1, l.y2) >= r.lineY - 1 || std::max(l.y1, l.y2) <= r.lineY + 1) continue;
                if (std::any_of(d.posts.begin(), d.posts.end(), [&](double x) { return std::fabs(x - l.x1) < 1; })) continue;
                const bool bounds = std::any_of(r.spans.begin(), r.spans.end(), [&](const Span& s) {
                    return std::fabs(s.xLeft - l.x1) <= 1 || std::fabs(s.xRight - l.x1) <= 1;
                });
                if (!bounds)
                    faults << QStringLiteral("%1: the line %2,%3-%4 crosses the row at %5 it does not bound")
                                  .arg(d.name)
                                  .arg(l.x1, 0, 'f', 0)
                                  .arg(std::min(l.y1, l.y2), 0, 'f', 0)
                                  .arg(std::max(l.y1, l.y2), 0, 'f', 0)
                                  .arg(r.lineY, 0, 'f', 0);
            }
        }

    const auto lineBetween = [&](const QRectF& a, const QRectF& b) {
        const QRectF& upper = a.top() < b.top() ? a : b;
        const QRectF& lower = a.top() < b.top() ? b : a;
        const double x1 = std::max(a.left(), b.left()), x2 = std::min(a.right(), b.right());
        return std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
            return horizontal(l) && l.y1 >= upper.bottom() - 25 && l.y1 <= lower.top() + 25 &&
                   std::min(l.x1, l.x2) < x2 && std::max(l.x1, l.x2) > x1;
        });
    };
    const auto tickBetween = [&](const QRectF& a, const QRectF& b) {
        const double x1 = std::min(a.right(), b.right()), x2 = std::max(a.left(), b.left());
        const double y1 = std::max(a.top(), b.top()),
                     y2 = std::min(a.bottom() - a.height() * d.foot, b.bottom() - b.height() * d.foot);
        return std::any_of(page.lines.begin(), page.lines.end(), [&](const RecordedLine& l) {
            return vertical(l) && l.x1 > x1 && l.x1 < x2 && std::min(l.y1, l.y2) <= y1 + 10 && std::max(l.y1, l.y2) >= y2 - 10;
        });
    };
    // A label printed on two lines ("上載荷重" over its value) is one text.
    const auto oneLabel = [](const QString& a, const QString& b) {
        const auto head = [](const QString& t) { return t == QStringLiteral("上載荷重"); };
        return (head(a) && b.endsWith(QStringLiteral("kN/m2"))) || (head(b) && a.endsWith(QStringLiteral("kN/m2")));
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Text &a = texts[i], &b = texts[j];
            if (isMarkOrLoadLabel(a.text) || isMarkOrLoadLabel(b.text) || oneLabel(a.text, b.text)) continue;
            const double character = PageSurface::lineHeightFor(std::max(a.fontSize, b.fontSize));
            const double xGap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
            const double yGap = std::max(a.box.top(), b.box.top()) - std::min(a.box.bottom(), b.box.bottom());
            // Stacked values: one over the other with no line between them
            // (overlapping, the one half a line or more higher stands over
            // the other all the same).
            const bool over = yGap >= -1 || std::fabs(a.box.top() - b.box.top()) >= std::min(a.box.height(), b.box.height()) / 2;
            if (isValue(a.text) && isValue(b.text) && xGap < -1 && over && yGap < 150 && !lineBetween(a.box, b.box))
                rest << QStringLiteral("%1: \"%2\" %3 stacked over \"%4\" %5").arg(d.name, a.text, at(a.box), b.text, at(b.box));
            // On one row: a character apart, or a tick between them.
            else if (yGap < -1 && xGap < character - 1 && !tickBetween(a.box, b.box))
                rest << QStringLiteral("%1: \"%2\" %3 and \"%4\" %5 read together")
                              .arg(d.name, a.text, at(a.box), b.text, at(b.box));
            // One above the other: a row's gap apart.
            else if (xGap < -1 && yGap >= -1 && yGap < 59)
                rest << QStringLiteral("%1: \"%2\" %3 and \"%4\" %5 touch").arg(d.name, a.text, at(a.box), b.text, at(b.box));
        }
    // A value on a leader standing over another member's value in that
    // member's cell, overlapping it across with no line between them, reads
    // as a second value of that column up to 300 twips clear above it
    // (nearer than a stacked pair's gap it is read as stacked above).
    for (const Led& v : ledValues)
        for (const Text* o : standingValues) {
            const QRectF &a = v.text->box, &b = o->box;
            const double xGap = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
            const double yGap = b.top() - a.bottom();
            if (xGap < -1 && yGap >= 150 && yGap < kOverColumn && !lineBetween(a, b))
                rest << QStringLiteral("%1: \"%2\" %3 stacked over \"%4\" %5 in its column, %6 apart")
                            .arg(d.name, v.text->text, at(a), o->text, at(b))
                            .arg(yGap, 0, 'f', 0);
        }
    if (!d.outline.empty()) outlineFaults(page, d, texts, restFaults, findings);
    if (others) *others << findings;
    return widthFaults + restFaults;
}

// What keeps a wall figure's stem width, too wide for its span, from
// reading as the stem's under the rows: it stands under the base width's row
// on a leader slanting 15 degrees or more from the middle of its own span,
// and the toe's value stands in the toe's span (none where it does).
inline QStringList stemWidthNotUnderTheRows(const RecordedPage& page, const FigureDims& d) {
    if (d.rows.size() < 2 || d.rows[0].spans.size() != 3) return {QStringLiteral("no toe, stem and heel on the parts' row")};
    const Row &parts = d.rows[0], &base = d.rows[1];
    const Span &toe = parts.spans[0], &stem = parts.spans[1];
    QStringList out;
    bool stemLed = false, toeInSpan = false;
    for (const Text& t : figureTexts(page, d)) {
        const RecordedLine* leader = nullptr;
        const std::optional<QPointF> start = leaderStart(page, t.box, &leader);
        if (t.text == stem.text && start && std::fabs(start->y() - parts.lineY) <= 3 &&
            std::fabs(start->x() - (stem.xLeft + stem.xRight) / 2) <= 3) {
            stemLed = true;
            if (t.box.top() < base.lineY) out << QStringLiteral("%1 %2 stands among the rows").arg(t.text, at(t.box));
            if (std::fabs(leader->x2 - leader->x1) < 0.268 * std::fabs(leader->y2 - leader->y1))
                out << QStringLiteral("%1 %2 slants under 15 degrees").arg(t.text, at(t.box));
        }
        toeInSpan = toeInSpan || (t.text == toe.text && !start && t.box.left() >= toe.xLeft && t.box.right() <= toe.xRight &&
                                  t.box.bottom() <= parts.lineY + 1 && t.box.top() >= parts.lineY - 300);
    }
    if (!stemLed) out << QStringLiteral("no %1 on a leader from the middle of its own span").arg(stem.text);
    if (!toeInSpan) out << QStringLiteral("the toe's %1 does not stand in its span").arg(toe.text);
    return out;
}

}  // namespace figread

