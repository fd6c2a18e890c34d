#include "report/pages/section_opening_page.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "model/DesignModel.h"
#include "section/section_model.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/figure_values.h"
#include "report/pages/report_headings.h"

namespace {

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString fmtD(double v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString f3(float v) { return fmt(v, "0.000"); }
// A length of the figure in millimetres; a length that rounds to 0 is empty.
QString mm(double metres) { return formatNumber(f32(metres * 1000.0), QStringLiteral("##,###")); }

// Prints the items of one positioned text.
template <class... Items>
void at(PageSurface& s, double x, double y, const Items&... items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.print(items...);
}

// The shape of the base pressure and where its largest value lies.
enum class Pressure { ToeTrapezoid, HeelTrapezoid, ToeTriangle, HeelTriangle };

// The wall's dimensions in metres and the figure mapping.
struct Figure {
    double F, SP, WH, BAB, BT, HET, TET, TL, HL, B, FB, ST, SB, HW, HH, T;
    double fs;  // FigureScale
    double ls;  // LoadDiagramScale
    bool heel, toe;
    double X(double u) const { return 2850.0 + u * 1000.0 / fs; }
    double Y(double d) const { return 1700.0 + d * 1000.0 / fs; }
    double Yb() const { return Y(F + SP + WH); }
};

Figure figureOf(const DesignModel& m) {
    Figure f{};
    f.F = m.FenceHeight;
    f.SP = m.StemProjection;
    f.WH = m.WallHeight;
    f.BAB = m.BackfillAboveBase;
    f.BT = m.BaseThickness;
    f.HET = m.HeelEndThickness;
    f.TET = m.ToeEndThickness;
    f.TL = m.ToeLength;
    f.HL = m.HeelLength;
    f.B = m.BaseWidth;
    f.FB = m.FrontBatter;
    f.ST = m.StemTopThickness;
    f.SB = m.StemBottomThickness;
    f.HW = m.HaunchWidth;
    f.HH = m.HaunchHeight;
    // Depth of the toe top at the stem below the fence top.
    f.T = f.F + f.SP + double(m.ExposedHeight) + double(m.FrontSoilDepth);
    f.fs = sectionFigureScale(m);
    f.ls = loadDiagramScale(m.BasePressureMax);
    f.heel = m.HeelLength != 0.0f;
    f.toe = m.ToeLength != 0.0f;
    return f;
}

// The page's shape is the one the section calculation formed its ordinates
// from. A resultant on or outside the base edge has none (every ordinate 0):
// its |e|/B above 1/6 prints the triangle's lines, a base of no width the
// trapezoid's.
Pressure pressureOf(const DesignModel& m) {
    const bool toeSide = m.Eccentricity >= 0.0f;
    switch (sectionBasePressure(m.Eccentricity, m.BaseWidth)) {
    case BasePressure::Uniform:
    case BasePressure::Trapezoid: break;
    case BasePressure::TriangleAtToe: return Pressure::ToeTriangle;
    case BasePressure::TriangleAtHeel: return Pressure::HeelTriangle;
    case BasePressure::None:
        if (m.BaseWidth > 0.0f) return toeSide ? Pressure::ToeTriangle : Pressure::HeelTriangle;
        break;
    }
    return toeSide ? Pressure::ToeTrapezoid : Pressure::HeelTrapezoid;
}

float absXn(const DesignModel& m) { return f32(std::fabs(double(m.ZeroPressureDistance))); }

// The resultant on or beyond the base edge: the ground gives no reaction the
// page could draw or a zero point it could name.
bool noReaction(const DesignModel& m) {
    return m.BaseWidth > 0.0f && sectionBasePressure(m.Eccentricity, m.BaseWidth) == BasePressure::None;
}

// ---------------------------------------------------------------- figure

void drawOutline(PageSurface& s, const Figure& f) {
    const double base = f.F + f.SP + f.WH;
    s.line(f.X(f.FB + f.TL), f.Y(f.F), f.X(f.FB + f.TL + f.ST), f.Y(f.F));
    s.line(f.X(f.FB + f.TL), f.Y(f.F), f.X(f.TL), f.Y(base - f.BT));
    s.line(f.X(f.FB + f.TL + f.ST), f.Y(f.F), f.X(f.TL + f.SB), f.Y(f.F + f.SP + f.BAB));
    s.line(f.X(f.TL + f.SB), f.Y(f.F + f.SP + f.BAB), f.X(f.TL + f.SB + f.HL), f.Y(base - f.HET));
    s.line(f.X(f.B), f.Y(base - f.HET), f.X(f.B), f.Y(base));
    s.line(f.X(f.TL), f.Y(base), f.X(f.B), f.Y(base));
    if (!f.toe) {
        s.line(f.X(f.TL), f.Y(base - f.BT), f.X(f.TL), f.Y(base));
    } else {
        s.line(f.X(f.TL), f.Y(base - f.BT), f.X(0), f.Y(base - f.TET));
        s.line(f.X(f.TL), f.Y(base), f.X(0), f.Y(base));
        s.line(f.X(0), f.Y(base - f.TET), f.X(0), f.Y(base));
    }
    if (!(f.HW == 0.0 && f.HH == 0.0))
        s.line(f.X(f.TL + f.SB), f.Y(f.F + f.SP + f.BAB - f.HH), f.X(f.TL + f.SB + f.HW), f.Y(f.F + f.SP + f.BAB));
}

void drawFence(PageSurface& s, const Figure& f) {
    const double xf = f.X(f.FB + f.TL + f.ST / 2.0);
    s.line(xf, 1700, xf, f.Y(f.F));
    s.line(xf, 1700, xf + 750, 1700);
    s.line(xf, 1700, xf + 200, 1650);
    at(s, xf + 200, 1450, "フェンス荷重 1kN/m");
}

void drawEarthPressureSketch(PageSurface& s, const Figure& f) {
    // Not to scale: a trapezoid of 150 and 500 twips against the stem back.
    const double height = f.BAB + f.SP;
    const double shift = height != 0.0 ? (f.SB - f.ST) * f.SP / height : 0.0;
    const double xs = f.X(f.FB + f.TL + f.ST + shift);
    const double yTop = f.Y(f.F + f.SP);
    const double yBase = f.Y(f.F + f.SP + f.BAB);
    s.line(xs, yTop, xs + 150, yTop);
    s.line(xs + 150, yTop, f.X(f.TL + f.SB) + 500, yBase);
    s.line(f.X(f.TL + f.SB), yBase, f.X(f.TL + f.SB) + 500, yBase);
}

void drawSlabLoads(PageSurface& s, const Figure& f, const DesignModel& m) {
    const double w1 = f.ls * m.SlabLoad[1], w2 = f.ls * m.SlabLoad[2];
    const double w3 = f.ls * m.SlabLoad[3], w4 = f.ls * m.SlabLoad[4];
    if (f.heel) {
        const double yStem = f.Y(f.F + f.SP + f.BAB);
        const double yEnd = f.Y(f.F + f.SP + f.BAB + f.BT - f.HET);
        s.line(f.X(f.TL + f.SB), yStem - w1, f.X(f.B), yEnd - w2);
        s.line(f.X(f.B), yEnd, f.X(f.B), yEnd - w2);
        s.line(f.X(f.TL + f.SB), yStem, f.X(f.TL + f.SB), yStem - w1);
    }
    if (f.toe) {
        const double yEnd = f.Y(f.T + f.BT - f.TET);
        const double yStem = f.Y(f.T);
        s.line(2850, yEnd - w4, f.X(f.TL), yStem - w3);
        s.line(2850, yEnd, 2850, yEnd - w4);
        if (f.FB != 0.0) s.line(f.X(f.TL), yStem, f.X(f.TL), yStem - w3);
    }
}

void drawGroundReaction(PageSurface& s, const Figure& f, const DesignModel& m, Pressure p) {
    const double yb = f.Yb();
    const auto& v = m.GroundReaction;
    const double xn = absXn(m);
    switch (p) {
    case Pressure::ToeTrapezoid:
    case Pressure::HeelTrapezoid: s.line(2850, yb + f.ls * v[1], f.X(f.B), yb + f.ls * v[3]); break;
    case Pressure::ToeTriangle: s.line(2850, yb + f.ls * v[1], f.X(m.ZeroPressureDistance), yb); break;
    // The largest pressure under the heel end: the toe-side triangle mirrored,
    // its zero point |Xn| from the heel end.
    case Pressure::HeelTriangle: s.line(f.X(f.B), yb + f.ls * v[3], f.X(f.B - xn), yb); break;
    }
    const std::pair<double, int> ordinates[] = {{0.0, 1}, {f.B, 3}, {f.TL + f.SB, 2}, {f.TL, 4}};
    // The ground does not pull: an ordinate beyond the zero point is drawn
    // as none.
    for (const auto& [u, i] : ordinates) s.line(f.X(u), yb, f.X(u), yb + f.ls * std::max(0.0f, v[size_t(i)]));
    if (p == Pressure::ToeTriangle) {
        if (v[5] > 0.0f) s.line(f.X(f.B - f.HL / 2.0), yb, f.X(f.B - f.HL / 2.0), yb + f.ls * v[5]);
        if (absXn(m) <= f32(f.TL + f.SB) && v[6] > 0.0f) s.line(f.X(f.TL / 2.0), yb, f.X(f.TL / 2.0), yb + f.ls * v[6]);
    } else if (p == Pressure::HeelTriangle) {
        if (v[6] > 0.0f) s.line(f.X(f.TL / 2.0), yb, f.X(f.TL / 2.0), yb + f.ls * v[6]);
        if (absXn(m) <= f32(f.HL + f.SB) && v[5] > 0.0f)
            s.line(f.X(f.B - f.HL / 2.0), yb, f.X(f.B - f.HL / 2.0), yb + f.ls * v[5]);
    }
}

double maxOrdinate(const DesignModel& m, Pressure p) {
    switch (p) {
    case Pressure::ToeTrapezoid: return m.GroundReaction[1];
    case Pressure::HeelTrapezoid: return m.GroundReaction[3];
    case Pressure::ToeTriangle:
    case Pressure::HeelTriangle: break;
    }
    return m.BasePressureMax;
}

// Which slab halves of a triangular pressure get their own dimension row.
struct HalfRows {
    bool heel = false;
    bool toe = false;
};

HalfRows halfRows(const Figure& f, const DesignModel& m, Pressure p) {
    HalfRows r;
    if (noReaction(m)) return r;
    if (p == Pressure::ToeTriangle) {
        r.heel = m.GroundReaction[5] > 0.0f;
        r.toe = absXn(m) <= f32(f.TL + f.SB);
    } else if (p == Pressure::HeelTriangle) {
        r.toe = m.GroundReaction[6] > 0.0f;
        r.heel = absXn(m) <= f32(f.HL + f.SB);
    }
    return r;
}

void drawDimensionRows(PageSurface& s, const Figure& f, double yr, const HalfRows& half) {
    s.line(2850, yr + 900, f.X(f.B), yr + 900);
    s.line(2850, yr + 1200, f.X(f.B), yr + 1200);
    if (f.toe) {
        s.line(2850, yr + 200, 2850, yr + 1200);
        s.line(f.X(f.TL), yr + 200, f.X(f.TL), yr + 900);
    } else {
        s.line(f.X(f.TL), yr + 200, f.X(f.TL), yr + 1200);
    }
    s.line(f.X(f.TL + f.SB), yr + 200, f.X(f.TL + f.SB), yr + 900);
    s.line(f.X(f.B), yr + 200, f.X(f.B), yr + 1200);
    if (half.heel) {
        s.line(f.X(f.TL + f.SB), yr + 600, f.X(f.B), yr + 600);
        s.line(f.X(f.B - f.HL / 2.0), yr + 200, f.X(f.B - f.HL / 2.0), yr + 600);
    }
    if (half.toe) {
        s.line(2850, yr + 600, f.X(f.TL), yr + 600);
        s.line(f.X(f.TL / 2.0), yr + 200, f.X(f.TL / 2.0), yr + 600);
    }
}

void drawVerticalDimensions(PageSurface& s, const Figure& f) {
    const double yb = f.Yb();
    s.line(1600, f.Y(f.F), 1600, yb);
    s.line(2100, f.Y(f.F + f.SP), 2100, yb);
    s.line(1600, f.Y(f.F), 2750, f.Y(f.F));
    if (f.SP != 0.0) s.line(1600, f.Y(f.F + f.SP), 2750, f.Y(f.F + f.SP));
    s.line(2100, f.Y(f.F + f.SP + f.BAB), 2750, f.Y(f.F + f.SP + f.BAB));
    s.line(1600, yb, 2750, yb);
}

// A label of the figure at its place, or where a line runs through it or it
// runs into a text there, at the nearest clear place around it (sideways
// first): lines keep out of it but for its edge (a label may stand on a line
// at its foot), texts a quarter of its height away. Logged, so that the next
// labels keep clear of it.
void printLabel(PageSurface& s, FigureSegments& segs, const QString& text, double x, double y) {
    const double gap = s.lineHeight() / 4.0;
    ValuePlace chosen{x, y};
    const auto clear = [&](const ValuePlace& p) { return !segs.crowded(text, p, -25, gap); };
    if (!clear(chosen)) {
        bool found = false;
        for (int r = 1; r <= 24 && !found; ++r) {
            const double d = 25.0 * r;
            for (const ValuePlace& p : {ValuePlace{x - d, y}, ValuePlace{x + d, y}, ValuePlace{x, y - d},
                                        ValuePlace{x, y + d}, ValuePlace{x - d, y - d}, ValuePlace{x + d, y - d},
                                        ValuePlace{x - d, y + d}, ValuePlace{x + d, y + d}})
                if (clear(p)) {
                    chosen = p;
                    found = true;
                    break;
                }
        }
    }
    segs.keepClearOf(text, chosen);
    at(s, chosen.x, chosen.y, text);
}

void printSlabLabels(PageSurface& s, FigureSegments& segs, const Figure& f, const DesignModel& m) {
    const auto& w = m.SlabLoad;
    if (f.heel) {
        const double yStem = f.Y(f.F + f.SP + f.BAB) - f.ls * w[1] - 200;
        if (w[1] == w[2]) {
            printLabel(s, segs, "W1", f.X(f.TL + f.SB + f.HL / 2.0), yStem);
        } else {
            printLabel(s, segs, "W1", f.X(f.TL + f.SB) + 50, yStem);
            printLabel(s, segs, "W2", f.X(f.B), f.Y(f.F + f.SP + f.BAB + f.BT - f.HET) - f.ls * w[2] - 200);
        }
    }
    if (f.toe) {
        const double yStem = f.Y(f.T);
        if (w[3] == w[4]) {
            printLabel(s, segs, "W3", f.X(f.TL / 2.0) - 100, yStem - f.ls * w[3] - 200);
        } else {
            printLabel(s, segs, "W3", f.X(f.TL) - 250, yStem - f.ls * w[3] - 200);
            printLabel(s, segs, "W4", 2550, yStem - f.ls * w[4] - 200);
        }
    }
}

// The labels stand among the dimension rows' values, after them and clear
// of them.
void printReactionLabels(PageSurface& s, FigureSegments& segs, const Figure& f, const DesignModel& m, Pressure p) {
    const auto& v = m.GroundReaction;
    const double yb = f.Yb();
    auto label = [&](int i, double x) {
        printLabel(s, segs, QStringLiteral("V%1").arg(i), x, yb + f.ls * v[size_t(i)] + 30);
    };
    switch (p) {
    case Pressure::ToeTrapezoid:
        label(1, 2650);
        label(2, f.X(f.TL + f.SB));
        if (f.heel) label(3, f.X(f.B));
        if (f.toe) label(4, f.X(f.TL) - 200);
        break;
    case Pressure::HeelTrapezoid:
        label(1, 2650);
        label(3, f.X(f.B));
        if (f.heel) label(2, f.X(f.TL + f.SB));
        if (f.toe) label(4, f.X(f.TL) - 200);
        break;
    case Pressure::ToeTriangle:
        label(1, 2650);
        if (v[2] > 0.0f) label(2, f.X(f.TL + f.SB) + 100);
        if (v[5] > 0.0f) label(5, f.X(f.TL + f.SB + f.HL / 2.0) + 100);
        if (f.toe && v[4] > 0.0f) label(4, f.X(f.TL) - 200);
        if (f.toe && absXn(m) <= f32(f.TL + f.SB)) label(6, f.X(f.TL / 2.0));
        break;
    case Pressure::HeelTriangle:
        label(3, f.X(f.B) + 50);
        if (v[4] > 0.0f) label(4, f.X(f.TL) - 300);
        if (f.toe && v[6] > 0.0f) label(6, f.X(f.TL / 2.0) - 300);
        if (f.heel && v[2] > 0.0f) label(2, f.X(f.TL + f.SB) + 100);
        if (absXn(m) <= f32(f.HL + f.SB)) label(5, f.X(f.B - f.HL / 2.0));
        break;
    }
}

// Values led below the rows end a character above the text that follows
// the figure.
constexpr double kLeaderBottom = 7500 - 180;

// Texts of the figure stand below the heading.
constexpr double kFigureTop = 1350;

// The places of a height beside its vertical dimension line at lineX,
// measuring from yTop to yBottom, left of the line (xOf gives the text's
// left edge for its width): between its two lines when it fits there, at
// 9 points or else at 8, its own place first, then along its segment;
// else on a short oblique leader from the middle of its segment to the
// text's foot just above the segment, or just below it (first where the
// segment above holds a value of its own), farther off step by step.
std::vector<ValuePlace> heightPlacesOfOpening(const QString& text, double partY, double lineX, double yTop,
                                              double yBottom, const std::function<double(double)>& xOf,
                                              bool belowFirst) {
    constexpr double gap = 20;
    std::vector<ValuePlace> out;
    for (double size : {9.0, 8.0}) {
        const double h = PageSurface::lineHeightFor(size);
        if (yBottom - yTop < h + 2 * gap) continue;
        const double x = xOf(PageSurface::textWidthFor(text, size));
        const double lo = yTop + gap, hi = yBottom - gap - h;
        const double own = size == 9.0 ? partY : (yTop + yBottom - h) / 2.0;
        const double fs = size == 9.0 ? 0.0 : size;
        out.push_back({x, std::clamp(own, lo, hi), fs});
        for (double d = 50; d <= std::min(hi - lo, 20000.0); d += 50)
            for (double y : {own - d, own + d})
                if (y >= lo && y <= hi) out.push_back({x, y, fs});
    }
    const double w = PageSurface::textWidthFor(text, 9), h = PageSurface::lineHeightFor(9);
    const double mid = (yTop + yBottom) / 2.0;
    for (double lift : {20.0, 70.0, 120.0, 170.0, 250.0})
        for (double shift : {50.0, 100.0, 0.0, 200.0, 300.0})
            for (bool below : {belowFirst, !belowFirst}) {
                const double right = xOf(w) + w - shift;
                const double top = below ? yBottom + lift : yTop - lift - h;
                if (top < kFigureTop) continue;
                out.push_back({right - w, top, 0, lineX, mid, right, top + h});
            }
    return out;
}

// Each width at its place when it stands there inside its span, else
// centred between its ticks, or below the rows on a leader.
void printRowValues(FigureSegments& segs, const Figure& f, double yr, const HalfRows& half, Pressure p,
                    double pageRight) {
    auto width = [&](double metres, double x, double y, double xLeft, double xRight, bool leftEnd, bool rightEnd) {
        return WidthValue{mm(metres), x, y, {xLeft, xRight, y + 200, leftEnd, rightEnd}};
    };
    const double x0 = 2850, xT = f.X(f.TL), xS = f.X(f.TL + f.SB), xB = f.X(f.B);
    std::vector<std::vector<WidthValue>> rows;
    {
        std::vector<WidthValue> parts;
        if (f.toe) parts.push_back(width(f.TL, f.X(f.TL / 2.0) - 250, yr + 700, x0, xT, true, false));
        parts.push_back(width(f.SB, (xT + xS) / 2.0 - 150, yr + 700, xT, xS, !f.toe, !f.heel));
        parts.push_back(width(f.HL, (xS + xB) / 2.0 - 150, yr + 700, xS, xB, false, true));
        rows.push_back(parts);
    }
    rows.push_back({width(f.B, (2850 + xB) / 2.0 - 100, yr + 1000, x0, xB, true, true)});
    auto heelHalves = [&] {
        const double xM = f.X(f.B - f.HL / 2.0);
        rows.push_back({width(f.HL / 2.0, f.X(f.TL + f.SB + f.HL / 4.0) - 150, yr + 400, xS, xM, true, false),
                        width(f.HL / 2.0, f.X(f.TL + f.SB + 3.0 * f.HL / 4.0) - 150, yr + 400, xM, xB, false, true)});
    };
    auto toeHalves = [&] {
        const double xM = f.X(f.TL / 2.0);
        rows.push_back({width(f.TL / 2.0, f.X(f.TL / 4.0) - 150, yr + 400, x0, xM, true, false),
                        width(f.TL / 2.0, f.X(3.0 * f.TL / 4.0) - 150, yr + 400, xM, xT, false, true)});
    };
    if (p == Pressure::ToeTriangle) {
        if (half.heel) heelHalves();
        if (half.toe) toeHalves();
    } else if (p == Pressure::HeelTriangle) {
        if (half.toe) toeHalves();
        if (half.heel) heelHalves();
    }
    // A value too wide for its span goes below the base width's row; the
    // values that fit stay in their spans, unless they leave the leaders
    // from the rows above them no way past.
    const LeaderRoom room{yr + 1260, true, kLeaderBottom};
    const bool allFit = std::all_of(rows.begin(), rows.end(), [](const std::vector<WidthValue>& row) {
        return std::all_of(row.begin(), row.end(), [](const WidthValue& v) { return fitsOwnSpan(v, 9); });
    });
    const FigureSegments::Checkpoint before = segs.checkpoint();
    const auto plan = [&] {
        if (allFit) return segs.planWidthRowsClear(rows, room);
        std::vector<std::vector<ValuePlace>> places = segs.planWidthRows(rows, room);
        if (!readsWell(rows, places, 9) || segs.crowdedValues(rows, places, before, segs.slantAcrossRows()) > 0) {
            segs.rollback(before);
            // The values that do not fit fan out below the rows, each
            // leader passing between the ticks' feet it reaches past (a
            // half's between its part's).
            std::vector<LeaderGate> gates{{yr + 1200, x0, xB}};
            if (half.heel != half.toe)
                gates.push_back(half.heel ? LeaderGate{yr + 900, xS, xB} : LeaderGate{yr + 900, x0, xT});
            places = standAndFanBelow(segs, rows, room, gates, 0, pageRight, 9);
            if (places.empty()) {
                segs.rollback(before);
                places = segs.planWidthRowsClear(rows, room);
            }
        }
        return places;
    };
    // Leaders nearly upright across a row where that reads right, else all slanting.
    // (The ground reaction's labels stand in the band under the section,
    // over the rows' ticks: no value rises there among them.)
    segs.setRiseOverTicks(false);
    const std::vector<std::vector<ValuePlace>> places = planReadingRight(segs, rows, before, 9, plan, kLeaderBottom);
    for (size_t r = 0; r < rows.size(); ++r) segs.showWidthRow(rows[r], places[r]);
}

// The ground-reaction diagram grows with the base pressure; its lowest
// dimension row stays above the text that follows the figure, and a
// character above it the values led below the rows.
constexpr double kLowestRowLimit = 7300;
// A row of values 60 below the lowest line, or one of a few levels lower
// where that is crowded.
constexpr double kLowestRowWithLeaders = kLeaderBottom - 180 - 60 - 500;

// Whether a value of the dimension rows is too wide for its span and goes
// below the rows on a leader.
bool rowsNeedLeaders(const Figure& f, const HalfRows& half) {
    const auto fits = [&](double metres) { return fitsInSpan(mm(metres), metres * 1000.0 / f.fs, 9); };
    if (f.toe && !fits(f.TL)) return true;
    if (!fits(f.SB) || !fits(f.HL) || !fits(f.B)) return true;
    return (half.toe && !fits(f.TL / 2.0)) || (half.heel && !fits(f.HL / 2.0));
}

void writeFigure(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    Figure f = figureOf(m);
    const Pressure p = pressureOf(m);
    const double vmax = maxOrdinate(m, p);
    const HalfRows half = halfRows(f, m, p);
    // The halves' values led below the rows besides the others need room
    // twice as deep.
    const auto fits = [&](double metres) { return fitsInSpan(mm(metres), metres * 1000.0 / f.fs, 9); };
    const bool halvesLed = (half.toe && !fits(f.TL / 2.0)) || (half.heel && !fits(f.HL / 2.0));
    const double lowest = !rowsNeedLeaders(f, half) ? kLowestRowLimit
                          : halvesLed               ? kLowestRowWithLeaders - 500
                                                    : kLowestRowWithLeaders;
    const double room = std::max(0.0, lowest - 1200.0 - f.Yb());
    if (vmax > 0.0 && f.ls * vmax > room) f.ls = room / vmax;
    const bool reaction = !noReaction(m);
    // Without a reaction the dimension rows stand right under the base.
    const double yr = f.Yb() + (reaction ? f.ls * vmax : 0.0);
    // The figure's segments, to place its values clear of them.
    FigureSegments segs(s);

    drawOutline(s, f);
    if (c.fence) drawFence(s, f);
    drawEarthPressureSketch(s, f);
    drawSlabLoads(s, f, m);
    if (reaction) drawGroundReaction(s, f, m, p);
    drawVerticalDimensions(s, f);
    drawDimensionRows(s, f, yr, half);
    if (c.fence) {
        s.line(1600, f.Y(f.F), 1600, 1700);
        s.line(1600, 1700, 2750, 1700);
    }
    const double labelSize = s.FontSize;

    if (c.fence) segs.keepClearOf(QStringLiteral("フェンス荷重 1kN/m"), {f.X(f.FB + f.TL + f.ST / 2.0) + 200, 1450});
    s.FontSize = 9;
    // A height stands left of its vertical dimension line, ending 50 twips
    // before it, so that the line never runs through its digits. Between
    // the two lines, a value as wide as the room between them keeps 25
    // twips from each, so that neither line cuts its first or last digit.
    // Two heights beside one line stand a character apart, above and below
    // the tick between them.
    std::vector<QRectF> heights;
    const auto stacked = [&](const QString& text, const ValuePlace& p) {
        const double size = p.fontSize > 0 ? p.fontSize : 9.0;
        const QRectF b(p.x, p.y, PageSurface::textWidthFor(text, size), PageSurface::lineHeightFor(size));
        return std::any_of(heights.begin(), heights.end(), [&](const QRectF& o) {
            return std::min(o.right(), b.right()) - std::max(o.left(), b.left()) > 1 &&
                   std::max(o.top(), b.top()) - std::min(o.bottom(), b.bottom()) < 150;
        });
    };
    auto height = [&](double metres, double lineX, double y, double yTop, double yBottom, bool belowFirst = false) {
        const QString text = mm(metres);
        const auto xOf = [lineX](double width) {
            double x = lineX - 50 - width;
            if (lineX == 2100 && x < 1600 + 25 && width + 50 <= 2100 - 1600) x = 1600 + 25;
            return x;
        };
        // Nothing shows of a length of 0: it keeps the figure's place.
        const std::vector<ValuePlace> places = text.isEmpty() ? std::vector<ValuePlace>{{xOf(0), y}}
                                                              : heightPlacesOfOpening(text, y, lineX, yTop, yBottom, xOf,
                                                                                      belowFirst);
        auto chosen = std::find_if(places.begin(), places.end(),
                                   [&](const ValuePlace& p) { return !segs.crossed(text, p) && !stacked(text, p); });
        if (chosen == places.end())
            chosen = std::find_if(places.begin(), places.end(), [&](const ValuePlace& p) { return !segs.crossed(text, p); });
        // Crowded: nearer than a character to a text rather than off its line.
        if (chosen == places.end())
            chosen = std::find_if(places.begin(), places.end(),
                                  [&](const ValuePlace& p) { return !segs.crossed(text, p, false); });
        if (chosen == places.end()) chosen = places.begin();
        segs.printValueAt(text, *chosen);
        if (!text.isEmpty())
            heights.emplace_back(chosen->x, chosen->y, PageSurface::textWidthFor(text, chosen->fontSize > 0 ? chosen->fontSize : 9.0),
                                 PageSurface::lineHeightFor(chosen->fontSize > 0 ? chosen->fontSize : 9.0));
    };
    const double yU = f.Y(f.F + f.SP + f.BAB);
    height(f.BAB, 2100, f.Y(f.F + f.SP + f.BAB / 2.0) - 50, f.Y(f.F + f.SP), yU);
    height(f.BT, 2100, f.Y(f.F + f.SP + f.BAB + f.BT / 2.0) - 50, yU, f.Yb());
    height(f.WH, 1600, f.Y(f.F + f.SP + f.WH / 2.0) - 50, f.Y(f.F + f.SP), f.Yb());
    // The fence's segment above holds the fence height.
    height(f.SP, 1600, f.Y(f.F + f.SP / 2.0) - 50, f.Y(f.F), f.Y(f.F + f.SP), c.fence);
    printRowValues(segs, f, yr, half, p, s.ScaleWidth());
    if (c.fence) height(f.F, 1600, f.Y(f.F / 2.0) - 50, 1700, f.Y(f.F));
    // The load and reaction labels after the values, clear of them and of
    // the lines.
    s.FontSize = labelSize;
    printSlabLabels(s, segs, f, m);
    if (reaction) printReactionLabels(s, segs, f, m, p);
    s.FontSize = 9;
}

// ---------------------------------------------------------------- reactions and loads

void printReactionLine(PageSurface& s, const DesignModel& m, std::initializer_list<int> ordinates) {
    QStringList items;
    bool first = true;
    for (int i : ordinates) {
        items << (first ? QStringLiteral("            V%1=").arg(i) : QStringLiteral("  V%1=").arg(i))
              << f3(m.GroundReaction[size_t(i)]) << QStringLiteral("kN/m2");
        first = false;
    }
    s.printItems(items);
}

void printReactionLines(PageSurface& s, const DesignModel& m, Pressure p) {
    const bool heel = m.HeelLength != 0.0f;
    const bool toe = m.ToeLength != 0.0f;
    const auto& v = m.GroundReaction;
    const float xn = m.ZeroPressureDistance;
    switch (p) {
    case Pressure::ToeTrapezoid:
    case Pressure::HeelTrapezoid:
        if (heel && toe) printReactionLine(s, m, {1, 4, 2, 3});
        else if (heel) printReactionLine(s, m, {1, 2, 3});
        else if (toe) printReactionLine(s, m, {1, 4, 2});
        break;
    case Pressure::ToeTriangle: {
        const float heelMiddle = f32(double(m.BaseWidth) - double(m.HeelLength) / 2.0);
        if (heel && toe) {
            if (heelMiddle < xn) printReactionLine(s, m, {1, 4, 2, 5});
            else printReactionLine(s, m, {1, 4, 2});
            if (xn <= m.ToeLength) printReactionLine(s, m, {1, 6});
        } else if (heel) {
            if (heelMiddle < xn) printReactionLine(s, m, {1, 2, 5});
            else printReactionLine(s, m, {1, 2});
        } else if (toe) {
            if (v[2] > 0.0f && v[4] > 0.0f) printReactionLine(s, m, {1, 6, 4, 2});
            else if (v[2] <= 0.0f && v[4] > 0.0f) printReactionLine(s, m, {1, 6, 4});
            else if (v[2] <= 0.0f && v[4] <= 0.0f) printReactionLine(s, m, {1, 6});
        }
        break;
    }
    case Pressure::HeelTriangle: {
        // The toe-side rules mirrored: largest ordinate V3 at the heel end,
        // the zero point |Xn| from there.
        const float axn = absXn(m);
        const float toeMiddle = f32(double(m.BaseWidth) - double(m.ToeLength) / 2.0);
        if (heel && toe) {
            if (toeMiddle < axn) printReactionLine(s, m, {3, 2, 4, 6});
            else printReactionLine(s, m, {3, 2, 4});
            if (axn <= m.HeelLength) printReactionLine(s, m, {3, 5});
        } else if (toe) {
            if (toeMiddle < axn) printReactionLine(s, m, {3, 4, 6});
            else printReactionLine(s, m, {3, 4});
        } else if (heel) {
            if (v[4] > 0.0f && v[2] > 0.0f) printReactionLine(s, m, {3, 5, 2, 4});
            else if (v[4] <= 0.0f && v[2] > 0.0f) printReactionLine(s, m, {3, 5, 2});
            else if (v[4] <= 0.0f && v[2] <= 0.0f) printReactionLine(s, m, {3, 5});
        }
        break;
    }
    }
}

void printSlabLoadLines(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    const auto& w = m.SlabLoad;
    const QString gs = fmt(m.BackfillUnitWeight, "0.0#");
    const QString gc = fmt(m.ConcreteUnitWeight, "0.0#");
    const QString t = f3(m.BaseThickness);
    if (m.HeelLength != 0.0f) {
        const QString q = fmt(m.BackSurcharge, "0.00");
        s.print("            W1=(", f3(m.BackfillAboveBase), "×", gs, ")＋(", t, "×", gc, ")＋", q, "=", f3(w[1]), "kN/m2");
        if (w[1] != w[2]) {
            const float hs = f32(double(m.BackfillAboveBase) + double(m.BaseThickness) - double(m.HeelEndThickness) +
                                 double(m.SlopeRise));
            s.print("            W2=(", f3(hs), "×", gs, ")＋(", f3(m.HeelEndThickness), "×", gc, ")＋", q, "=", f3(w[2]),
                    "kN/m2");
        }
    }
    if (m.ToeLength != 0.0f) {
        const QString q = fmt(m.FrontSurcharge, "0.00");
        const QString t4 = f3(m.ToeEndThickness);
        if (c.frontSoil == FrontSoilRule::Counted) {
            s.print("            W3=(", f3(m.FrontSoilDepth), "×", gs, ")＋(", t, "×", gc, ")＋", q, "=", f3(w[3]), "kN/m2");
            if (w[3] != w[4]) {
                const float hf4 =
                    f32(double(m.FrontSoilDepth) + double(m.BaseThickness) - double(m.ToeEndThickness));
                s.print("            W4=(", f3(hf4), "×", gs, ")＋(", t4, "×", gc, ")＋", q, "=", f3(w[4]), "kN/m2");
            }
        } else if (c.frontSoil == FrontSoilRule::NotCounted) {
            s.print("            W3=(", t, "×", gc, ")＋", q, "=", f3(w[3]), "kN/m2");
            if (w[3] != w[4]) s.print("            W4=(", t4, "×", gc, ")＋", q, "=", f3(w[4]), "kN/m2");
        }
    }
}

void writeReactionsAndLoads(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    s.FontSize = 11;
    s.CurrentY = 7500;
    s.print("            中立軸までの距離");
    const Pressure p = pressureOf(m);
    const QString b = f3(m.BaseWidth);
    const QString e = f3(f32(std::fabs(double(m.Eccentricity))));
    if (p == Pressure::ToeTrapezoid || p == Pressure::HeelTrapezoid) {
        // With no eccentricity the pressure is uniform and never reaches zero.
        const QString xn = m.Eccentricity == 0.0f ? QStringLiteral("∞") : f3(m.ZeroPressureDistance);
        s.print("            Xn=(B/2)･[1＋{B/(6e)}]=(", b, "/2)×[1＋{", b, "/(6×", e, ")}]=", xn, "m");
    } else if (noReaction(m)) {
        // The formula gives no zero point on the base.
        s.print("            Xn=3･{(B/2)-e}=3×{(", b, "/2)-", e, "}=－");
    } else {
        s.print("            Xn=3･{(B/2)-e}=3×{(", b, "/2)-", e, "}=", f3(m.ZeroPressureDistance), "m");
    }
    s.print();
    printReactionLines(s, m, p);
    s.print();
    printSlabLoadLines(s, m, c);
    s.print();
    s.print("            地表面と水平面とのなす角度 β=", fmt(m.BackfillSlopeAngle, "0.00#"), "ﾟ");
    s.print("            壁背面と鉛直面とのなす角度 θ=", fmt(m.StemBackAngle, "0.00"), "ﾟ");
    s.print();
}

// ---------------------------------------------------------------- coefficient

struct Pt {
    double x, y;
};

// One straight segment between each pair of neighbouring points, y counted
// from the block's offset.
void chain(PageSurface& s, double off, std::initializer_list<Pt> pts) {
    const Pt* prev = nullptr;
    for (const Pt& p : pts) {
        if (prev) s.line(prev->x, off + prev->y, p.x, off + p.y);
        prev = &p;
    }
}

double rad(double degrees) { return degrees * 3.14159 / 180.0; }
QString f4(double v) { return fmtD(v, "0.0000"); }
QString bars(int n) { return QString(n, QChar(0x2500)); }

void printRankine(PageSurface& s, const DesignModel& m) {
    s.print("              主働土圧係数");
    s.print("               KA=tan^2(45ﾟ-φ/2)");
    s.print("                 =tan^2(45ﾟ-", fmt(m.BackfillFrictionAngle, "0.00"), "ﾟ/2)");
    s.print("                 =tan^2(", fmt(f32(45.0 - double(m.BackfillFrictionAngle) / 2.0), "0.00"), "ﾟ)");
    s.print("                 =", f3(m.SectionKA));
}

void printCoulomb(PageSurface& s, const DesignModel& m, double off) {
    const double phi = m.BackfillFrictionAngle, beta = m.BackfillSlopeAngle, theta = m.StemBackAngle,
                 delta = m.WallFrictionAngleSection;
    const QString P = fmt(m.BackfillFrictionAngle, "0.00"), Bt = fmt(m.BackfillSlopeAngle, "0.00"),
                  T = fmt(m.StemBackAngle, "0.00"), D = fmt(m.WallFrictionAngleSection, "0.00");

    // C1: in symbols.
    at(s, 1200, off + 9700, "主働土圧係数");
    at(s, 3800, off + 9900, "cos^2(φ－θ）");
    at(s, 1300, off + 10100, QStringLiteral("KA=") + bars(26));
    at(s, 4550, off + 10350, "sin(φ＋δ)sin(φ－β)");
    at(s, 7300, off + 10350, "2");
    at(s, 1700, off + 10550, "cos^2θcos(θ＋δ)");
    at(s, 3875, off + 10550, "1＋");
    at(s, 4450, off + 10550, bars(12) + QStringLiteral(" "));
    at(s, 4550, off + 10750, "cos(θ＋δ)cos(θ－β)");
    chain(s, off, {{4175, 10825}, {4200, 10750}, {4250, 10950}, {4400, 10300}, {7050, 10300}});
    chain(s, off, {{3875, 10300}, {3775, 10400}, {3775, 10900}, {3875, 11000}});
    chain(s, off, {{7100, 10300}, {7200, 10400}, {7200, 10900}, {7100, 11000}});

    // C2: with the angles.
    at(s, 5100, off + 11050, "cos^2(", P, "ﾟ－", T, "ﾟ)");
    at(s, 1500, off + 11250, QStringLiteral("=") + bars(44));
    at(s, 6400, off + 11500, "sin(", P, "ﾟ＋", D, "ﾟ)×sin(", P, "ﾟ－", Bt, "ﾟ)");
    at(s, 11150, off + 11500, "2");
    at(s, 1700, off + 11700, "cos^2(", T, "ﾟ)×cos(", T, "ﾟ＋", D, "ﾟ)×");
    at(s, 5775, off + 11700, "1＋");
    at(s, 6300, off + 11700, bars(21) + QStringLiteral(" "));
    at(s, 6400, off + 11900, "cos(", T, "ﾟ＋", D, "ﾟ)×cos(", T, "ﾟ－", Bt, "ﾟ)");
    chain(s, off, {{6075, 11975}, {6100, 11900}, {6150, 12100}, {6300, 11450}, {10900, 11450}});
    chain(s, off, {{5800, 11450}, {5700, 11550}, {5700, 12050}, {5800, 12150}});
    chain(s, off, {{10950, 11450}, {11050, 11550}, {11050, 12050}, {10950, 12150}});

    const QString c1 = f4(std::pow(std::cos(rad(phi - theta)), 2));
    const QString c2 = f4(std::pow(std::cos(rad(theta)), 2));
    const QString c3 = f4(std::cos(rad(delta + theta)));
    if (!sectionKaDropsRoot(m.BackfillFrictionAngle, m.BackfillSlopeAngle, 0.0f, false)) {
        // C3: with the factors.
        at(s, 3500, off + 12200, c1);
        at(s, 1500, off + 12400, QStringLiteral("=") + bars(21));
        at(s, 4350, off + 12650, f4(std::sin(rad(phi + delta))), "×", f4(std::sin(rad(std::fabs(phi - beta)))));
        at(s, 6250, off + 12650, "2");
        at(s, 1700, off + 12850, c2, "×", c3, "×");
        at(s, 3675, off + 12850, "1＋");
        at(s, 4250, off + 12850, bars(8));
        at(s, 4350, off + 13050, c3, "×", f4(std::cos(rad(std::fabs(theta - beta)))));
        at(s, 1500, off + 13350, "=", f3(m.SectionKA));
        chain(s, off, {{3975, 13125}, {4000, 13050}, {4050, 13250}, {4200, 12600}, {6000, 12600}});
        chain(s, off, {{3675, 12600}, {3575, 12700}, {3575, 13200}, {3675, 13300}});
        chain(s, off, {{6050, 12600}, {6150, 12700}, {6150, 13200}, {6050, 13300}});
    } else {
        // C4: the slope steeper than the friction angle drops the root term.
        at(s, 2150, off + 12200, c1);
        at(s, 1500, off + 12400, QStringLiteral("=") + bars(8));
        at(s, 1700, off + 12600, c2, "×", c3);
        at(s, 1500, off + 12900, "=", f3(m.SectionKA));
    }
}

void printMononobeOkabe(PageSurface& s, const DesignModel& m, const SectionReportChoices& c, double off) {
    const double phi = m.BackfillFrictionAngle, beta = m.BackfillSlopeAngle, theta = m.StemBackAngle,
                 delta = m.WallFrictionAngleSection, tk = m.SeismicAngleDeg;
    const QString P = fmt(m.BackfillFrictionAngle, "0.00"), Bt = fmt(m.BackfillSlopeAngle, "0.00"),
                  T = fmt(m.StemBackAngle, "0.00"), D = fmt(m.WallFrictionAngleSection, "0.00"),
                  TK = fmt(m.SeismicAngleDeg, "0.00");
    // Kh with the digit that Cz·Kho can give (0.7 × 0.12 = 0.084), so that θk
    // evaluates from the printed value.
    const QString kh = fmt(m.SeismicCoeffKh, "0.00#"), kv = fmt(m.SeismicCoeffKv, "0.00");

    if (c.standard == DesignStandard::Building)
        at(s, 1400, off + 9900, "設計水平震度Kh=", kh, "    設計鉛直震度Kv=", kv);
    else if (c.standard == DesignStandard::Road)
        at(s, 1400, off + 9900, "設計水平震度Kh=CZ･Kho=", fmtD(m.RegionalFactorCz.toDouble(), "0.00"), "×",
           fmtD(m.StandardSeismicCoeffKho.toDouble(), "0.00"), "=", kh, "    設計鉛直震度Kv=", kv);
    at(s, 1400, off + 10100, "地震合成角θk=Atn{Kh/(1－Kv)}", "=", "Atn{", kh, "/(1－", kv, ")}=", TK, "ﾟ");
    at(s, 1400, off + 10700, "地震時主働土圧係数");
    s.FontSize = 9;

    // M1: in symbols.
    at(s, 3600, off + 10950, "(1－Kv)cos^2(φ－θ－θk）");
    at(s, 950, off + 11120, "ＫAE=");
    at(s, 5020, off + 11350, "sin(φ－β－θk)sin(φ＋δ)");
    at(s, 7770, off + 11350, "2");
    at(s, 1500, off + 11550, "cosθk cos^2θcos(δ＋θ＋θk)");
    at(s, 4345, off + 11550, "1＋");
    at(s, 5020, off + 11750, "cos(δ＋θ＋θk)cos(θ－β)");
    chain(s, off, {{1450, 11200}, {7870, 11200}});
    chain(s, off, {{4920, 11630}, {7590, 11630}});
    chain(s, off, {{4645, 11825}, {4670, 11750}, {4720, 11950}});
    chain(s, off, {{4740, 11950}, {4870, 11300}, {7590, 11300}});
    chain(s, off, {{4345, 11300}, {4245, 11400}, {4245, 11900}, {4345, 12000}});
    chain(s, off, {{7570, 11300}, {7670, 11400}, {7670, 11900}, {7570, 12000}});

    // M2: with the values.
    at(s, 4600, off + 12100, "(1－", kv, ")×cos^2(", P, "ﾟ－", T, "ﾟ－", TK, "ﾟ)");
    at(s, 1030, off + 12270, "=");
    at(s, 6700, off + 12500, "sin(", P, "ﾟ－", Bt, "ﾟ－", TK, "ﾟ)×sin(", P, "ﾟ＋", D, "ﾟ)");
    at(s, 11200, off + 12500, "2");
    at(s, 1230, off + 12700, "cos", TK, "ﾟ×cos^2(", T, "ﾟ)×cos(", D, "ﾟ＋", T, "ﾟ＋", TK, "ﾟ)×");
    at(s, 6075, off + 12700, "1＋");
    at(s, 6700, off + 12900, "cos(", D, "ﾟ＋", T, "ﾟ＋", TK, "ﾟ)×cos(", T, "ﾟ－", Bt, "ﾟ)");
    chain(s, off, {{1200, 12350}, {11250, 12350}});
    chain(s, off, {{6650, 12780}, {11000, 12780}});
    chain(s, off, {{6375, 12975}, {6400, 12900}, {6450, 13100}, {6600, 12450}, {11000, 12450}});
    chain(s, off, {{6100, 12450}, {6000, 12550}, {6000, 13050}, {6100, 13150}});
    chain(s, off, {{11030, 12450}, {11130, 12550}, {11130, 13050}, {11030, 13150}});

    const QString d1 = fmt(f32(1.0 - double(m.SeismicCoeffKv)), "0.00");
    const QString e1 = f4(std::pow(std::cos(rad(phi - theta - tk)), 2));
    const QString e3 = f4(std::cos(rad(tk)));
    const QString e4 = f4(std::cos(rad(delta + theta + tk)));
    const QString c2 = f4(std::pow(std::cos(rad(theta)), 2));
    if (!sectionKaDropsRoot(m.BackfillFrictionAngle, m.BackfillSlopeAngle, m.SeismicAngleDeg, true)) {
        // M3: with the factors.
        at(s, 3030, off + 13250, d1, "×", e1);
        at(s, 1030, off + 13420, "=");
        at(s, 4230, off + 13650, f4(std::sin(rad(std::fabs(phi - beta - tk)))), "×", f4(std::sin(rad(phi + delta))));
        at(s, 5780, off + 13650, "2");
        at(s, 1230, off + 13850, e3, "×", c2, "×", e4, "×");
        at(s, 3555, off + 13850, "1＋");
        at(s, 4230, off + 14050, e4, "×", f4(std::cos(rad(std::fabs(theta - beta)))));
        at(s, 1030, off + 14350, "=", f3(m.SectionKA));
        chain(s, off, {{1180, 13500}, {6030, 13500}});
        chain(s, off, {{4130, 13930}, {5530, 13930}});
        chain(s, off, {{3855, 14125}, {3880, 14050}});
        chain(s, off, {{3870, 14050}, {3930, 14250}, {4080, 13600}, {5530, 13600}});
        chain(s, off, {{3555, 13600}, {3455, 13700}, {3455, 14200}, {3555, 14300}});
        chain(s, off, {{5580, 13600}, {5680, 13700}, {5680, 14200}, {5580, 14300}});
    } else {
        // M4: without the root term.
        at(s, 1680, off + 13250, d1, "×", e1);
        at(s, 1030, off + 13420, "=");
        at(s, 1230, off + 13600, e3, "×", c2, "×", e4);
        at(s, 1030, off + 13900, "=", f3(m.SectionKA));
        chain(s, off, {{1180, 13500}, {3380, 13500}});
    }
    s.print();
    s.print();
    s.FontSize = 11;
}

void writeCoefficient(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    s.DrawStyle = 0;
    const double off = coefficientBlockOffset(m);
    if (c.sectionKaSource == KaSource::Direct) s.print("            主働土圧係数 KA=", fmt(m.SectionKA, "0.00#"));
    if (c.sectionKaSource != KaSource::Computed) return;
    // The formula the coefficient was computed with.
    switch (sectionKaFormula(c)) {
    case SectionKaOutcome::Formula::Coulomb:
        if (m.BackfillSlopeAngle == 0.0f && m.StemBackAngle == 0.0f && m.WallFrictionAngleSection == 0.0f)
            printRankine(s, m);
        else
            printCoulomb(s, m, off);
        break;
    case SectionKaOutcome::Formula::Seismic: printMononobeOkabe(s, m, c, off); break;
    case SectionKaOutcome::Formula::None:
    case SectionKaOutcome::Formula::NotComputable: break;
    }
}

}  // namespace

float sectionFigureScale(const DesignModel& m) {
    const float height =
        f32(double(m.StemProjection) + double(m.WallHeight) + double(m.FenceHeight));
    const float scale = height <= 1.0f ? 0.3f : f32(double(height) * 3.0 / 10.0);
    // A base much wider than the wall is high is drawn smaller, so that it
    // and its labels at the heel end stay on the page.
    constexpr double baseRoom = 8000;
    const double fit = double(m.BaseWidth) * 1000.0 / baseRoom;
    return fit > double(scale) && fitsSingle(fit) ? f32(fit) : scale;
}

float loadDiagramScale(float q1) {
    if (q1 <= 100.0f) return f32(double(q1) * 10.0 / 100.0);
    // Band n covers 100·n < q1 ≤ 100·(n+1) and divides by 500·n.
    const double band = std::ceil(double(q1) / 100.0) - 1.0;
    return f32(double(q1) * 10.0 / (500.0 * band));
}

int coefficientBlockOffset(const DesignModel& m) {
    const auto& a = m.PartArea;
    return (a[WeightPart::Stem] == a[WeightPart::HeelSlab] && a[WeightPart::HeelSlab] == a[WeightPart::ToeSlab]) ? 0 : 700;
}

void writeSectionOpeningPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    for (int i = 0; i < 5; ++i) s.print();
    printWallSectionHeading(s, m.ChapterNo, WallSection::Sections, loadCaseLabel(c.loadCase, c.standard, m.SeismicCoeffKh));
    s.print();
    writeFigure(s, m, c);
    writeReactionsAndLoads(s, m, c);
    writeCoefficient(s, m, c);
}
