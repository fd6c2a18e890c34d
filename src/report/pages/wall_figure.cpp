#include "report/pages/wall_figure.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/figure_values.h"
#include "report/pages/report_headings.h"
#include "report/pages/wall_quantities.h"

// Twips the base may span: the heel end's dimensions, the ground line and
// the back surcharge's label stand up to 2000 twips right of it.
constexpr double kBaseRoom = 6500;
// The figure's texts stand below the heading's line (1540 to 1760) and above
// the lines printed under the figure (from 7350), clear of them.
constexpr double kTextTop = 1760 + 60;
constexpr double kLeaderBottom = 7350 - 180;
// The room below the rows for the values led there: a row of values 60
// below the lowest line.
constexpr double kLeaderRoom = 60 + 180;
// From one row of values led below the rows to the next: a value's height
// and more than the gap that would read two as a stacked pair.
constexpr double kLeaderRowStep = 180 + 150 + 10;

namespace {
// Room for a leader to pass beside a value: a character.
constexpr double kLeaderPassing = 180;
// Which values of the rows under the base are too wide for their spans at
// the scale and go below the rows on leaders: how many of the upper rows',
// and whether the base width's. The base width counts where its value,
// standing in its span, leaves the others' leaders less than a character's
// room beside it to pass.
struct BaseRowsLeaders {
    int upper = 0;
    bool base = false;
};

BaseRowsLeaders baseRowsLeaders(const DesignModel& m, double scale) {
    const auto fits = [&](float metres, double spare) {
        if (metres == 0.0f) return true;
        const double mm = double(metres) * 1000.0;
        const QString text = fitsSingle(mm) ? formatNumber(f32(mm), QStringLiteral("##,###"))
                                            : formatNumber(mm, QStringLiteral("##,###"));
        return fitsInSpan(text, double(metres) * 1000.0 / scale - spare, 9);
    };
    const bool haunch = m.HaunchWidth != 0.0f || m.HaunchHeight != 0.0f;
    BaseRowsLeaders led;
    led.upper = int(!fits(m.ToeLength, 0)) + int(!fits(m.StemBottomThickness, 0)) + int(!fits(m.HeelLength, 0)) +
                int(haunch && !fits(m.HaunchWidth, 0));
    led.base = !fits(m.BaseWidth, led.upper > 0 ? 2 * kLeaderPassing : 0.0);
    return led;
}
}  // namespace

float wallFigureScale(const DesignModel& m) {
    const float total = f32(double(m.StemProjection) + m.WallHeight + m.FenceHeight);
    float scale = total <= 1.0f ? 0.3f : f32(double(total) * 3.0 / 10.0);
    // A base much wider than the wall is high is drawn smaller, to stay on
    // the page.
    const double fit = double(m.BaseWidth) * 1000.0 / kBaseRoom;
    if (fit > double(scale) && fitsSingle(fit)) scale = f32(fit);
    // Values led below the rows under the base need room there, a character
    // clear of the lines printed under the figure. One row of values holds
    // the base width's and one other leaning apart; two or more of the
    // upper rows' (or two beside the base width's) fan out into two rows,
    // and more into three. Drawn smaller, more values may need leaders:
    // the rows are counted again at the smaller scale.
    const float fitted = scale;
    int rowsOfValues = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const BaseRowsLeaders led = baseRowsLeaders(m, double(scale));
        if (led.upper == 0 && !led.base) break;
        const int more = std::min(std::max(0, led.upper - 1) + (led.upper >= 2 && led.base ? 1 : 0), 2);
        if (pass > 0 && more + 1 <= rowsOfValues) break;
        rowsOfValues = more + 1;
        const double room = (kLeaderBottom - kLeaderRoom - kLeaderRowStep * more - 1200 - 2600) / 1000.0;
        const double depth = double(m.FenceHeight) + double(m.StemProjection) + double(m.WallHeight);
        const double needed = depth / room;
        scale = fitted;
        if (needed > double(scale) && fitsSingle(needed)) scale = f32(needed);
    }
    return scale;
}

double WallFigureMapping::X(double a) const { return 2850.0 + a * k; }
double WallFigureMapping::Y(double d) const { return 2600.0 + d * k; }

WallFigureMapping wallFigureMapping(const DesignModel& m) {
    WallFigureMapping map;
    map.k = 1000.0 / double(wallFigureScale(m));
    return map;
}

namespace {

// Coordinates reach the surface as single-precision numbers; a value beyond
// single precision (only from absurd dimensions) stays the finite double it
// is, and the renderer leaves it off the sheet.
double sp(double v) { return fitsSingle(v) ? double(f32(v)) : v; }

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

// A length in millimetres with "##,###" (0 prints nothing, as the pattern has it).
QString millimetres(double metres) {
    const double mm = metres * 1000.0;
    if (fitsSingle(mm)) return formatNumber(f32(mm), QStringLiteral("##,###"));
    return formatNumber(mm, QStringLiteral("##,###"));
}

double tanDeg(double deg) { return std::tan(deg * kPi / 180.0); }

// The wall's dimensions under the short names of the figure.
struct Wall {
    double T, FB, t1, t2, BB, HL, B, FH, SP, H, EH, ED, tb, th, tt, BAB, FSD, SR, HW, HH, q, qf, beta;
    explicit Wall(const DesignModel& m)
        : T(m.ToeLength), FB(m.FrontBatter), t1(m.StemTopThickness), t2(m.StemBottomThickness), BB(m.BackBatter),
          HL(m.HeelLength), B(m.BaseWidth), FH(m.FenceHeight), SP(m.StemProjection), H(m.WallHeight),
          EH(m.ExposedHeight), ED(m.EmbedmentDepth), tb(m.BaseThickness), th(m.HeelEndThickness),
          tt(m.ToeEndThickness), BAB(m.BackfillAboveBase), FSD(m.FrontSoilDepth), SR(m.SlopeRise),
          HW(m.HaunchWidth), HH(m.HaunchHeight), q(m.BackSurcharge), qf(m.FrontSurcharge),
          beta(m.BackfillSlopeAngle) {}
    // Depths below the fence top.
    double dT() const { return FH; }
    double dG() const { return FH + SP; }
    double dF() const { return dG() + EH; }
    double dU() const { return dG() + BAB; }
    double dH() const { return dU() - HH; }
    double dB() const { return dG() + H; }
    double dHE() const { return dB() - th; }
    double dTE() const { return dB() - tt; }
    double dS() const { return dG() - SR; }
    bool haunch() const { return HW != 0.0 || HH != 0.0; }
};

// A height's value: its text, its vertical line, the figure's place for it
// (the top of the text) and the two lines it measures between.
struct HeightValue {
    QString text;
    double lineX, y, yTop, yBottom;
    bool right = false;       // it stands right of its line
    bool eitherSide = false;  // left of its line, else right of it
    // It stands left of this (the heel end, for a height inside the wall).
    double maxRight = std::numeric_limits<double>::infinity();
    // Its leader may cross the top of the heel (a height at the heel root).
    bool acrossSlabTop = false;
};

// A height stands this far inside the two lines it measures.
constexpr double kHeightInset = 20;
// A height beside its line keeps this far from any other upright line: a
// character (a digit's width).
constexpr double kHeightClearance = 90;
// A height on a leader stands with its foot no farther than this above or
// below the lines it measures: a character, and room for another one over
// it a stacked pair's gap apart (where two heights share a line).
constexpr double kHeightReach = 180 + 150 + 180;
// Texts one above the other, overlapping across, stand this far apart (or
// have a line between them): nearer, they read as one stacked pair.
constexpr double kStackGap = 150;
// How deep the rows under the base and the values led below them reach.
constexpr double kRowsDepth = 1260 + 180 + kStackGap + 10 + 180;
// Texts one above the other keep this far apart.
constexpr double kRowGap = 60;
// The size the values and the slope's α are printed in.
constexpr double kValueSize = 9;
// How far across a value led from its height line on the shortest leader
// (150 twips at 45 degrees) stands from it.
constexpr double kRootLeaderReach = 110;
// A value at the heel root stands this far left of the heel end, or above
// its top.
constexpr double kHeelEndClear = 40;
// A value at the heel root over a heel too short for it reaches no farther
// beyond the heel end than this: half-way to the line of the heel end's own
// heights.
constexpr double kOverHeelEnd = 450;
// The smallest size a height is printed at to fit between its lines.
constexpr double kSmallestValue = 8;

class Figure {
public:
    // heading: the section heading printed over the figure, and its place.
    // With frontLabelsRaised, the front surcharge's labels rise to leave the
    // front soil's mark room over the band (see frontSurchargeLabels).
    Figure(PageSurface& s, const DesignModel& m, const WallFigureChoices& c, std::pair<QString, ValuePlace> heading,
           bool frontLabelsRaised = false)
        : s_(s), m_(m), c_(c), w_(m), map_(wallFigureMapping(m)), heading_(std::move(heading)),
          frontLabelsRaised_(frontLabelsRaised) {}

    // Whether the front soil's mark may need the room over the band: the
    // band stands on the ground over a front soil too thin on the page for
    // the mark inside it.
    bool frontMarkMayNeedRoom() const {
        return w_.T != 0.0 && w_.qf != 0.0 && w_.tb <= w_.ED && frontSoilTooThinForMark();
    }
    // Once drawn: whether the front soil's mark was led across another
    // member (or found no leader).
    bool frontMarkElsewhere() const { return markedElsewhere_.count(QStringLiteral("⑦")) != 0; }

    void draw() {
        {
            // Every segment first, so that the values are placed clear of
            // all of them (a page keeps its segments and its texts apart, so
            // the order between the two is not seen on it).
            FigureSegments segments(s_);
            // The labels keep clear of the heading over the figure.
            segments.keepClearOf(heading_.first, heading_.second);
            body();
            fence();
            ground();
            surchargeBands();
            // The dimension lines are gathered first: where both places of
            // the front surcharge's labels are struck, they are broken
            // around the labels' own place, as around the fence's label.
            collectDimensions_ = true;
            dimensionLines();
            collectDimensions_ = false;
            frontSurchargeLabelsClear(segments);
            for (const QLineF& l : dimensions_) dimensionLine(l.x1(), l.y1(), l.x2(), l.y2());
            dimensions_.clear();
            slopeLines();
            partBoundaries();
            dimensionValues(segments);
            // The labels and marks come after the values and keep clear of
            // them: a mark moves, never a value.
            surchargeLabels(segments);
            slopeLabel();
            partMarks(segments);
        }
        closingLines();
    }

private:
    double X(double a) const { return map_.X(a); }
    double Y(double d) const { return map_.Y(d); }
    void line(double x1, double y1, double x2, double y2) {
        s_.line(sp(x1), sp(y1), sp(x2), sp(y2));
        drawn_.push_back(QLineF(sp(x1), sp(y1), sp(x2), sp(y2)));
        // A solid upright line reads as a tick to a leader crossing it (a
        // dotted one is a boundary between the weight parts); so does one
        // whose ends stand a hair apart (a stem face whose batter rounds
        // away).
        if (upright(x1, x2) && s_.DrawStyle == 0) ticks_.push_back(QLineF(sp(x1), sp(y1), sp(x2), sp(y2)));
        if (upright(x1, x2)) uprights_.push_back(QLineF(sp(x1), sp(y1), sp(x2), sp(y2)));
    }
    // Whether an upright line other than the one at ownX runs beside the
    // text at the place less than a character from it (a height would read
    // as standing on it).
    bool besideOtherUpright(const QString& text, const ValuePlace& p, double ownX) const {
        const double size = p.fontSize > 0 ? p.fontSize : s_.FontSize;
        const QRectF b(p.x, p.y, PageSurface::textWidthFor(text, size), PageSurface::lineHeightFor(size));
        return std::any_of(uprights_.begin(), uprights_.end(), [&](const QLineF& l) {
            if (std::fabs(l.x1() - ownX) < 1 || std::max(l.y1(), l.y2()) <= b.top() + 10 ||
                std::min(l.y1(), l.y2()) >= b.bottom() - 10)
                return false;
            const double gap = std::max(l.x1() - b.right(), b.left() - l.x1());
            return gap < kHeightClearance;
        });
    }
    // A line of the ground, the back surcharge's band or a dimension line:
    // broken where it would run through the fence's label, a little clear of
    // it (the back surcharge's label, placed later among the values, moves
    // clear of the lines instead).
    void lineClearOfLabels(double x1, double y1, double x2, double y2, bool dimension = false) {
        const auto draw = [&](double a1, double b1, double a2, double b2) {
            if (dimension)
                dimensionPiece(a1, b1, a2, b2);
            else
                line(a1, b1, a2, b2);
        };
        std::vector<std::pair<double, double>> cut;
        for (const QRectF& r : labels_) {
            // Only a label the segment runs through.
            if (!segmentCrossesBox(x1, y1, x2, y2, r.left(), r.top(), r.right(), r.bottom(), 10)) continue;
            const QRectF b = r.adjusted(-kLabelClear, -kLabelClear, kLabelClear, kLabelClear);
            // The stretch of the segment inside the box (Liang-Barsky).
            double t0 = 0, t1 = 1;
            const double dx = x2 - x1, dy = y2 - y1;
            bool inside = true;
            for (const auto& [p, q] : {std::pair{-dx, x1 - b.left()}, std::pair{dx, b.right() - x1},
                                       std::pair{-dy, y1 - b.top()}, std::pair{dy, b.bottom() - y1}}) {
                if (p == 0) {
                    if (q < 0) inside = false;
                    continue;
                }
                const double t = q / p;
                if (p < 0) t0 = std::max(t0, t);
                else t1 = std::min(t1, t);
            }
            if (inside && t0 < t1) cut.push_back({t0, t1});
        }
        if (cut.empty()) {
            draw(x1, y1, x2, y2);
            return;
        }
        std::sort(cut.begin(), cut.end());
        double from = 0;
        const auto piece = [&](double a, double b) {
            if (b - a > 1e-6) draw(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b);
        };
        for (const auto& [a, b] : cut) {
            piece(from, a);
            from = std::max(from, b);
        }
        piece(from, 1);
    }
    // A line of the wall's outline: no leader crosses it (a value led
    // across it reads as the size of what lies beyond).
    void outlineLine(double x1, double y1, double x2, double y2) {
        line(x1, y1, x2, y2);
        outline_.push_back(QLineF(sp(x1), sp(y1), sp(x2), sp(y2)));
    }
    // The leaders drawn so far: the values' (oblique lines the figure did
    // not draw itself) and the marks'.
    std::vector<QLineF> leaders(const FigureSegments& segs) const {
        std::vector<QLineF> out = markLeaders_;
        for (const RecordedLine& l : segs.lines()) {
            if (std::fabs(l.x1 - l.x2) < 0.5 || std::fabs(l.y1 - l.y2) < 0.5) continue;
            const QLineF q(l.x1, l.y1, l.x2, l.y2);
            if (std::find(drawn_.begin(), drawn_.end(), q) == drawn_.end()) out.push_back(q);
        }
        return out;
    }
    static bool crossesAny(const std::vector<QLineF>& lines, double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
            return segmentsCrossInside(x1, y1, x2, y2, l.x1(), l.y1(), l.x2(), l.y2());
        });
    }
    // How many lines of the outline the segment crosses.
    int acrossOutline(double x1, double y1, double x2, double y2) const {
        return int(std::count_if(outline_.begin(), outline_.end(), [&](const QLineF& l) {
            return segmentsCrossInside(x1, y1, x2, y2, l.x1(), l.y1(), l.x2(), l.y2());
        }));
    }
    // Of the lines of the outline a leader into the part crosses, how many
    // it crosses where they bound the part, and how many where they bound
    // another member only (a stem face crossed on the way to the haunch).
    struct OutlineCrossings {
        int own = 0, foreign = 0;
    };
    OutlineCrossings acrossOutline(QPointF from, QPointF to, const QPolygonF& part) const {
        OutlineCrossings n;
        for (const QLineF& l : outline_) {
            if (!segmentsCrossInside(from.x(), from.y(), to.x(), to.y(), l.x1(), l.y1(), l.x2(), l.y2())) continue;
            QPointF at;
            QLineF(from, to).intersects(l, &at);
            bool onPart = false;
            for (int i = 0; i < part.size() && !onPart; ++i)
                onPart = distanceToSegment(at, part[i], part[(i + 1) % part.size()]) <= 2;
            ++(onPart ? n.own : n.foreign);
        }
        return n;
    }
    // A dimension line or tick, broken around the fence's label where it
    // would run through it (the slope's lines of a tall wall), and around
    // the front surcharge's labels where they have no clear place.
    void dimensionLine(double x1, double y1, double x2, double y2) {
        if (collectDimensions_)
            dimensions_.push_back(QLineF(x1, y1, x2, y2));
        else
            lineClearOfLabels(x1, y1, x2, y2, true);
    }
    void dimensionPiece(double x1, double y1, double x2, double y2) {
        line(x1, y1, x2, y2);
        if (!upright(x1, x2)) ticks_.push_back(QLineF(sp(x1), sp(y1), sp(x2), sp(y2)));
    }
    static bool upright(double x1, double x2) { return std::fabs(sp(x1) - sp(x2)) < 0.5; }
    // Whether the leader crosses a dimension line or tick, or a solid upright line.
    // With uprightOnly, only the upright ones count.
    bool leaderAcrossTick(const ValuePlace& p, bool uprightOnly = false) const {
        return std::any_of(ticks_.begin(), ticks_.end(), [&](const QLineF& l) {
            return (!uprightOnly || upright(l.x1(), l.x2())) &&
                   segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, l.x1(), l.y1(), l.x2(), l.y2());
        });
    }
    template <class... Items>
    void printAt(double x, double y, const Items&... items) {
        s_.CurrentX = sp(x);
        s_.CurrentY = sp(y);
        s_.print(items...);
    }

    // The line of the heights at the heel root (the base thickness there,
    // the haunch height): 500 twips into the heel where a value led up and
    // right from it, on the shortest leader, stands left of the heel end;
    // else nearer the root, as far as that leaves it (never inside the
    // haunch); on a heel too short on the page for that, halfway along it.
    double rootLineX() const {
        const double xRoot = X(w_.B - w_.HL), xEnd = X(w_.B);
        if (w_.HL == 0.0) return xRoot + 500;
        double widest = PageSurface::textWidthFor(millimetres(w_.tb), kValueSize);
        if (w_.haunch()) widest = std::max(widest, PageSurface::textWidthFor(millimetres(w_.HH), kValueSize));
        const double room = xEnd - kRootLeaderReach - widest - kHeelEndClear;
        if (xRoot + 500 <= room) return xRoot + 500;
        const double nearest = std::max(xRoot + 150, X(w_.B - w_.HL + w_.HW) + 50);
        if (nearest <= room) return room;
        // Their values then stand over the heel end: with a haunch, the line
        // stands just beyond the heel end too, leaving the room over the
        // heel to the haunch's mark.
        if (w_.haunch()) return xEnd + 60;
        if (xRoot + 500 <= xEnd - 100) return xRoot + 500;
        return (xRoot + xEnd) / 2.0;
    }
    // Where the extension lines to it start.
    double rootTickX() const { return std::clamp(rootLineX() - 400, X(w_.B - w_.HL), X(w_.B - w_.HL) + 100); }
    // The stem back face at the back ground level, as the outline places it
    // (over the stem height above the base top); empty for a wall without it.
    std::optional<double> groundAtBackFace() const {
        const float hs = f32(w_.SP + w_.BAB);
        if (hs == 0.0f) return std::nullopt;
        return X(w_.T + w_.FB + w_.t1 + w_.BB * w_.SP / double(hs));
    }
    // The same point as the annotations place it (over SP + H).
    std::optional<double> backFaceForLabels() const {
        const float h = f32(w_.SP + w_.H);
        if (h == 0.0f) return std::nullopt;
        return X(w_.T + w_.FB + w_.t1) + map_.k * w_.BB * w_.SP / double(h);
    }

    void body() {
        const Wall& w = w_;
        const double aSF = w.T + w.FB, aSB = aSF + w.t1, aBF = w.T + w.t2, aHF = aBF + w.HW;
        outlineLine(X(aSF), Y(w.dT()), X(aSB), Y(w.dT()));
        outlineLine(X(aSF), Y(w.dT()), X(w.T), Y(w.dU()));
        outlineLine(X(aSB), Y(w.dT()), X(aBF), Y(w.dH()));
        outlineLine(X(aHF), Y(w.dU()), X(w.B), Y(w.dHE()));
        slabTop_.push_back(outline_.back());
        outlineLine(X(w.B), Y(w.dHE()), X(w.B), Y(w.dB()));
        outlineLine(X(w.T), Y(w.dB()), X(w.B), Y(w.dB()));
        if (w.T != 0.0) {
            outlineLine(X(w.T), Y(w.dU()), 2850, Y(w.dTE()));
            outlineLine(X(w.T), Y(w.dB()), 2850, Y(w.dB()));
        } else {
            outlineLine(X(w.T), Y(w.dU()), X(w.T), Y(w.dB()));
        }
        if (w.T != 0.0) outlineLine(2850, Y(w.dTE()), 2850, Y(w.dB()));
        if (w.haunch()) {
            outlineLine(X(aBF), Y(w.dH()), X(aHF), Y(w.dU()));
            slabTop_.push_back(outline_.back());
        }
    }

    void fence() {
        if (!c_.fence) return;
        const double xp = X(w_.T + w_.FB + w_.t1 / 2.0);
        line(xp, 2600, xp, Y(w_.dT()));
        line(xp, 2600, xp + 750, 2600);
        line(xp, 2600, xp + 200, 2550);
        printAt(xp + 200, 2350, "フェンス荷重 1kN/m");
        fenceLabel_ = QRectF(xp + 200, 2350, s_.TextWidth(QStringLiteral("フェンス荷重 1kN/m")), s_.lineHeight());
        labels_.push_back(*fenceLabel_);
    }

    void ground() {
        const Wall& w = w_;
        if (const auto xg = groundAtBackFace()) {
            const double yg = Y(w.dG());
            const float p = f32(X(w.B) + 500.0);
            const float q = f32(*xg + 1200.0);
            if (p > q)
                lineClearOfLabels(*xg, yg, X(w.B) + 900, yg - w.SR * map_.k - 800.0 * tanDeg(w.beta));
            else
                // A short heel: a fixed run whose drawn slope stays near β.
                lineClearOfLabels(*xg, yg, *xg + 2000, yg - 1200.0 * std::tan(w.beta * kPi / 120.0));
        }
        line(1600, Y(w.dF()), w.tb <= w.ED ? X(w.T) : 2850.0, Y(w.dF()));
    }

    void surchargeBands() {
        const Wall& w = w_;
        const double tanb = tanDeg(w.beta);
        if (w.q != 0.0) {
            if (const auto xg = groundAtBackFace()) {
                const double yg = Y(w.dG());
                const double h = w.q * 10.0;
                lineClearOfLabels(*xg, yg - h, *xg + 1200, yg - (h + 1200.0 * tanb));
                lineClearOfLabels(*xg, yg, *xg, yg - h);
                for (int step = 100; step <= 1200; step += 100)
                    lineClearOfLabels(*xg + step, yg - step * tanb, *xg + step, yg - (h + step * tanb));
            }
        }
        if (w.T != 0.0) {
            const double level = w.tb <= w.ED ? Y(w.dF()) : Y(w.dU());
            const double top = level - w.qf * 10.0;
            const double xt = X(w.T);
            line(xt - 700, top, xt, top);
            for (int i = 0; i <= 6; ++i) line(xt - 700 + 100 * i, level, xt - 700 + 100 * i, top);
            const bool shortBand = m_.ToeLength < 1.0f && 0.5f < m_.HeelLength;
            if (!shortBand) {
                line(xt - 700, top, xt - 1200, top);
                for (int i = 0; i <= 4; ++i) line(xt - 800 - 100 * i, level, xt - 800 - 100 * i, top);
            }
        }
    }

    void dimensionLines() {
        const Wall& w = w_;
        const double yTop = Y(w.FH), yB = Y(w.dB()), yG = Y(w.dG()), yS = Y(w.dS()), xB = X(w.B);
        // Stem-top width.
        dimensionLine(X(w.T + w.FB), yTop - 500, X(w.T + w.FB + w.t1), yTop - 500);
        dimensionLine(X(w.T + w.FB), yTop - 500, X(w.T + w.FB), yTop - 100);
        dimensionLine(X(w.T + w.FB + w.t1), yTop - 500, X(w.T + w.FB + w.t1), yTop - 100);
        if (w.FB != 0.0) {
            dimensionLine(X(w.T), yTop - 500, X(w.T + w.FB), yTop - 500);
            dimensionLine(X(w.T), yTop - 500, X(w.T), yTop - 100);
        }
        // Heights left of the toe and right of the heel.
        dimensionLine(1350, yTop, 1350, yB);
        dimensionLine(1850, yG, 1850, yB);
        dimensionLine(1350, yTop, 2750, yTop);
        dimensionLine(1350, yB, 2750, yB);
        dimensionLine(xB + 900, yS, xB + 900, yB);
        if (w.SP != 0.0) dimensionLine(1350, yG, 2750, yG);
        // The slope on the right.
        if (w.beta != 0.0) {
            if (f32(w.BB + w.HL) != 0.0f) {
                dimensionLine(xB + 1400, yS, xB + 1400, yB);
                dimensionLine(xB + 100, yG, xB + 900, yG);
                dimensionLine(xB + 100, yS, xB + 1400, yS);
                dimensionLine(xB + 900, yB, xB + 1400, yB);
            } else {
                dimensionLine(xB + 100, yG, xB + 900, yG);
            }
        }
        // Heel end and heel root.
        dimensionLine(xB + 900, Y(w.dB() - w.th), xB + 900, yB);
        dimensionLine(xB + 100, Y(w.dB() - w.th), xB + 900, Y(w.dB() - w.th));
        dimensionLine(xB + 100, yB, xB + 900, yB);
        if (w.tb != w.th) {
            dimensionLine(rootLineX(), Y(w.dU()), rootLineX(), yB);
            dimensionLine(rootTickX(), Y(w.dU()), rootLineX(), Y(w.dU()));
        }
        // Toe end.
        if (w.T != 0.0) {
            dimensionLine(2350, Y(w.dB() - w.tt), 2350, yB);
            dimensionLine(2350, Y(w.dB() - w.tt), 2750, Y(w.dB() - w.tt));
        }
        // Widths below the base.
        dimensionLine(X(0), yB + 900, xB, yB + 900);
        dimensionLine(X(0), yB + 1200, xB, yB + 1200);
        if (w.T != 0.0) {
            dimensionLine(X(0), yB + 1200, X(0), yB + 200);
            dimensionLine(X(w.T), yB + 900, X(w.T), yB + 200);
        } else {
            dimensionLine(X(w.T), yB + 1200, X(w.T), yB + 200);
        }
        dimensionLine(X(w.T + w.t2), yB + 900, X(w.T + w.t2), yB + 200);
        dimensionLine(xB, yB + 1200, xB, yB + 200);
        // Haunch.
        if (w.haunch()) {
            dimensionLine(rootLineX(), Y(w.dU() - w.HH), rootLineX(), Y(w.dU()));
            dimensionLine(rootTickX(), Y(w.dU() - w.HH), rootLineX(), Y(w.dU() - w.HH));
            dimensionLine(X(w.T + w.t2), yB + 600, X(w.T + w.t2 + w.HW), yB + 600);
            dimensionLine(X(w.T + w.t2 + w.HW), yB + 600, X(w.T + w.t2 + w.HW), yB + 200);
        }
        // Fence height.
        if (c_.fence) {
            dimensionLine(1350, yTop, 1350, 2600);
            dimensionLine(1350, 2600, 2750, 2600);
        }
    }

    // The room over and under a value that no other value across from it
    // takes: nearer, the two would read as a stacked pair.
    QRectF stackingRoom(const QString& text, const ValuePlace& p) const {
        const double size = p.fontSize > 0 ? p.fontSize : s_.FontSize;
        return QRectF(p.x, p.y, PageSurface::textWidthFor(text, size), PageSurface::lineHeightFor(size))
            .adjusted(0, -kStackGap - 10, 0, kStackGap + 10);
    }

    // Whether a text stands less than a row's gap over or under the text at
    // the place, a line between them or not.
    static bool touchesText(const FigureSegments& segs, const QString& text, const ValuePlace& p) {
        return segs.stackedOver(text, p, kRowGap - 1, true);
    }

    // A height beside its line, between the two lines it measures: at the
    // figure's place, else elsewhere along its segment nearest it, at its
    // size and then a point smaller; where no line runs through it, a
    // character clear of the texts beside it and a stacked pair's gap clear
    // of those above and below. False where it fits nowhere there.
    bool heightBesideItsLine(FigureSegments& segs, const HeightValue& h) {
        if (h.text.isEmpty()) {
            segs.printValue(h.text, {ValuePlace{sp(h.right ? h.lineX + 50 : h.lineX - 50), sp(h.y)}});
            return true;
        }
        const double full = s_.FontSize;
        std::vector<bool> sides{h.right};
        if (h.eitherSide) sides.push_back(!h.right);
        // At its size, a point smaller, and a point smaller reaching to the
        // lines themselves (the characters' cells have room around them).
        for (const auto& [size, inset] : {std::pair{full, kHeightInset}, std::pair{std::max(kSmallestValue, full - 1), kHeightInset},
                                          std::pair{std::max(kSmallestValue, full - 1), 0.0}}) {
            const double height = PageSurface::lineHeightFor(size);
            const double lo = h.yTop + inset, hi = h.yBottom - inset - height;
            if (hi < lo) continue;
            const double width = PageSurface::textWidthFor(h.text, size);
            // A smaller text keeps its middle where the figure puts it.
            const double own = h.y + (PageSurface::lineHeightFor(full) - height) / 2.0;
            std::vector<double> ys;
            if (own >= lo && own <= hi) ys.push_back(own);
            ys.push_back(std::clamp(own, lo, hi));
            // Only places near the sheet are tried (a height typed in
            // kilometres would make millions).
            for (double d = 50; d <= std::min(hi - lo, 20000.0); d += 50)
                for (double y : {own - d, own + d})
                    if (y >= lo && y <= hi) ys.push_back(y);
            for (double y : ys)
                for (bool right : sides) {
                    const ValuePlace p{sp(right ? h.lineX + 50 : h.lineX - 50 - width), sp(y), size == full ? 0.0 : size};
                    if (p.x + width <= h.maxRight && !segs.crossed(h.text, p) && !segs.stackedOver(h.text, p, kStackGap) &&
                        !touchesText(segs, h.text, p) && !besideOtherUpright(h.text, p, h.lineX)) {
                        putHeight(segs, h.text, p);
                        return true;
                    }
                }
        }
        return false;
    }

    // A height that does not fit between its lines: on a short oblique
    // leader from the middle of its line's segment to the foot of the text,
    // in free room: the text on no line and clear of every line and text as
    // beside its line, the leader across no line and no text; the shortest
    // leader nearest 45 degrees first, upward and on the value's own side of
    // its line before the others. Up to 75 degrees from level (a value led
    // over another led from the same line, as the haunch height over the
    // base thickness at the heel root of a short heel, passes beside it).
    // The same from a point of its segment, its leader across no line
    // (across 0), else across the wall's outline or the ground (1), else
    // across a level extension line too (2).
    // Loosely (a heel-root height that finds no place left of the heel
    // end), it may stand over the heel end too.
    bool heightOnLeaderFrom(FigureSegments& segs, const HeightValue& h, const std::vector<QLineF>& others, double from,
                            int across, bool loosely = false) {
        const double width = s_.TextWidth(h.text), height = s_.lineHeight();
        const double sx = h.lineX, sy = from;
        std::vector<std::pair<double, ValuePlace>> places;
        for (double r = 150; r <= 1500; r += 50)
            for (double deg : {45.0, 35.0, 55.0, 60.0, 30.0, 65.0, 25.0, 70.0, 20.0, 15.0, 75.0})
                for (int toward = 0; toward < 4; ++toward) {
                    const bool right = (toward & 1) != 0, down = (toward & 2) != 0;
                    const double fx = sx + (right ? 1.0 : -1.0) * r * std::cos(deg * kPi / 180.0);
                    const double fy = sy + (down ? 1.0 : -1.0) * r * std::sin(deg * kPi / 180.0);
                    ValuePlace p{sp(right ? fx : fx - width), sp(fy - height)};
                    p.lx1 = sp(sx);
                    p.ly1 = sp(sy);
                    p.lx2 = right ? p.x : sp(p.x + width);
                    p.ly2 = sp(p.y + height);
                    const double cost =
                        r + 3.0 * std::fabs(deg - 45.0) + (right == h.right ? 0.0 : 150.0) + (down ? 200.0 : 0.0);
                    places.push_back({cost, p});
                }
        std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto onFigure = [&](const ValuePlace& p) {
            return p.x >= 0 && p.x + width <= s_.ScaleWidth() && p.y >= kTextTop && p.y + height <= kLeaderBottom;
        };
        // Where every leader would cross a line, one across the wall's
        // outline or the ground (never a tick nor an upright line) rather
        // than none; else one across a level extension line too (never an
        // upright one).
        // Never under the base among the rows' ticks, where it would read as
        // a value of the rows.
        const double x0 = X(0), xB = X(w_.B), yB = Y(w_.dB());
        segs.reserve(QRectF(x0, yB + 10, xB - x0, kRowsDepth));
        // Across a level extension line, it stands out beside the wall,
        // leaving the room under the base to the marks of its parts.
        const auto besideTheWall = [&](const ValuePlace& p) {
            return p.x + width <= x0 - height || p.x >= xB + height || p.y + height <= yB;
        };
        // The leader ends near the level of the stretch it measures (the
        // text's foot no farther than kHeightReach above or below its
        // lines) and crosses no line of the wall's outline: led farther, or
        // across the outline, it reads as another height's.
        // A height at the heel root, inside a slab too thin for it, may
        // leave it up across the heel's top (never across the heel end, a
        // stem face or the base bottom). On a heel too short on the page
        // for its value (loosely), the value may stand over the heel end:
        // above its top, a character clear of it, and nearer it than the
        // heel end's own heights, never beside them.
        const double yHE = Y(w_.dB() - w_.th);
        const auto levelWithItsLines = [&](const ValuePlace& p) {
            if (p.ly2 < h.yTop - kHeightReach || p.ly2 > h.yBottom + kHeightReach) return false;
            const bool overHeelEnd = loosely && p.x + width <= h.maxRight + kOverHeelEnd &&
                                     p.y + height <= yHE - kHeelEndClear;
            if (p.x + width > h.maxRight && !overHeelEnd) return false;
            const int crossed = acrossOutline(p.lx1, p.ly1, p.lx2, p.ly2);
            if (crossed == 0) return true;
            return across > 0 && h.acrossSlabTop && crossed == 1 &&
                   std::any_of(slabTop_.begin(), slabTop_.end(), [&](const QLineF& l) {
                       return segmentsCrossInside(p.lx1, p.ly1, p.lx2, p.ly2, l.x1(), l.y1(), l.x2(), l.y2());
                   });
        };
        // Nor across another leader.
        for (const auto& [cost, p] : places)
            if (onFigure(p) && levelWithItsLines(p) && !crossesAny(others, p.lx1, p.ly1, p.lx2, p.ly2) &&
                (across < 2 || besideTheWall(p)) && !segs.crossed(h.text, p, true, across > 0) &&
                !segs.stackedOver(h.text, p, kStackGap) &&
                (across == 0 ? segs.crossings(p.lx1, p.ly1, p.lx2, p.ly2) == 0
                             : !leaderAcrossTick(p, across == 2))) {
                segs.release();
                putHeight(segs, h.text, p);
                return true;
            }
        segs.release();
        return false;
    }

    // False where it finds no clear place.
    bool heightOnLeader(FigureSegments& segs, const HeightValue& h) {
        // From the middle of its segment; where no leader from there finds
        // a clear place (a label standing over the segment), from nearer
        // one of its ends.
        const std::vector<QLineF> others = leaders(segs);
        for (int across = 0; across < 3; ++across)
            if (heightOnLeaderFrom(segs, h, others, (h.yTop + h.yBottom) / 2.0, across)) return true;
        for (int across = 0; across < 3; ++across)
            for (const double along : {0.75, 0.25, 0.9, 0.1})
                if (heightOnLeaderFrom(segs, h, others, h.yTop + (h.yBottom - h.yTop) * along, across)) return true;
        if (h.acrossSlabTop)
            for (int across = 1; across < 3; ++across)
                for (const double along : {0.5, 0.75, 0.25})
                    if (heightOnLeaderFrom(segs, h, others, h.yTop + (h.yBottom - h.yTop) * along, across, true))
                        return true;
        if (dryHeights_) return false;
        const double width = s_.TextWidth(h.text);
        // Crowded everywhere: near the figure's place.
        segs.printValue(h.text, {ValuePlace{sp(h.right ? h.lineX + 50 : h.lineX - 50 - width), sp(h.y)}});
        return false;
    }
    // A height at its place: printed, or only kept clear of while a plan of
    // the width rows is scored with the heights placed after it.
    void putHeight(FigureSegments& segs, const QString& text, const ValuePlace& p) const {
        if (dryHeights_)
            segs.keepValueAt(text, p);
        else
            segs.printValueAt(text, p);
    }

    // Each value at its place when no segment runs through it there, else
    // at the first clear place nearby: a height stands left of its vertical
    // line, ending 50 twips before it; a short height moves just outside its
    // segment (above it where the segment ends at the base bottom), a width
    // that does not fit between its ticks beyond them on a leader.
    void dimensionValues(FigureSegments& segs) {
        const Wall& w = w_;
        // The fence label, the slope's α and the front surcharge's labels
        // stand where the figure puts them: the values keep clear of them,
        // and so do the marks placed after the values.
        if (c_.fence)
            segs.keepClearOf(QStringLiteral("フェンス荷重 1kN/m"), {X(w.T + w.FB + w.t1 / 2.0) + 200, 2350}, s_.FontSize);
        s_.FontSize = kValueSize;
        alpha_ = slopeLabelPlace();
        if (alpha_ && segs.lineThrough(QStringLiteral("α"), *alpha_, kValueSize, 10)) {
            // A line through it there (a height's line or the slope's level
            // on a short heel): over or under the ground line, then along
            // it, nearest first.
            const double yg = Y(w.dG());
            std::optional<ValuePlace> clear;
            for (double d = 0; d <= 400 && !clear; d += 50)
                for (const double dx : {-d, d})
                    for (const double y : {alpha_->y, alpha_->y == yg + 50 ? yg - 200 : yg + 50}) {
                        const ValuePlace p{sp(alpha_->x + dx), sp(y)};
                        if (!clear && !segs.crowded(QStringLiteral("α"), p, -10, kRowGap)) clear = p;
                    }
            if (clear) alpha_ = clear;
        }
        if (alpha_) segs.keepClearOf(QStringLiteral("α"), *alpha_);
        // The lines drawn since the dimension lines may still strike the
        // front surcharge's labels.
        stackFrontWhereStruck(segs);
        for (const auto& [items, at] : frontSurchargeLabels()) segs.keepClearOf(items.join(QString()), at);
        const double yB = Y(w.dB());
        // The heights that stand beside their lines are printed as they come;
        // those that do not fit between their lines go on leaders after the
        // widths are placed, into the room left free.
        std::vector<HeightValue> led;
        bool widthsPlaced = false;
        const auto place = [&](const HeightValue& h) {
            if (heightBesideItsLine(segs, h)) return;
            if (widthsPlaced)
                heightOnLeader(segs, h);
            else
                led.push_back(h);
        };
        auto height = [&](double v, double lineX, double y, double yTop, double yBottom, bool right = false,
                          bool eitherSide = false) {
            place(HeightValue{millimetres(v), lineX, y, yTop, yBottom, right, eitherSide});
        };
        auto width = [&](double v, double x, double y, double xLeft, double xRight, bool leftEnd, bool rightEnd) {
            return WidthValue{millimetres(v), sp(x), sp(y), {sp(xLeft), sp(xRight), sp(y + 200), leftEnd, rightEnd}};
        };
        // The stem top's ticks hang from their line down to the stem top.
        auto topWidth = [&](double v, double x, double xLeft, double xRight, bool leftEnd, bool rightEnd) {
            return width(v, x, Y(w.FH) - 700, xLeft, xRight, leftEnd, rightEnd);
        };
        const double xSF = X(w.T + w.FB), xSB = X(w.T + w.FB + w.t1);
        {
            std::vector<WidthValue> top;
            if (c_.fence) {
                // The fence post stands in the middle of the stem top: the
                // width goes left of it.
                const QString text = millimetres(w.t1);
                const double x = X(w.T + w.FB + w.t1 / 2.0) - 50 - s_.TextWidth(text);
                top.push_back(topWidth(w.t1, x, xSF, xSB, w.FB == 0.0, true));
                top.back().span.lineAtMiddle = sp(X(w.T + w.FB + w.t1 / 2.0));
            } else {
                top.push_back(topWidth(w.t1, X(w.T + w.FB + w.t1 / 2.0) - 100, xSF, xSB, w.FB == 0.0, true));
            }
            if (w.FB != 0.0) top.push_back(topWidth(w.FB, X(w.T) - 300, X(w.T), xSF, true, false));
            const FigureSegments::Checkpoint beforeTop = segs.checkpoint();
            const auto planTop = [&] {
                // A value too wide for its span goes above the row's values, not
                // over a value that stays in its span (the two would read as a
                // stacked pair).
                for (const WidthValue& v : top)
                    if (fitsInSpan(v.text, v.span.xRight - v.span.xLeft, s_.FontSize))
                        segs.reserve(QRectF(v.span.xLeft, Y(w.FH) - 700 - kStackGap, v.span.xRight - v.span.xLeft,
                                            kStackGap - 1));
                // The front batter's value first, then the stem top's, neither
                // stacked over the other where both are led above the row.
                const LeaderRoom above{sp(Y(w.FH) - 560), false, kTextTop};
                std::vector<ValuePlace> places(top.size());
                for (size_t i = top.size(); i-- > 0;) {
                    places[i] = segs.planWidthRows({{top[i]}}, above).front().front();
                    if (places[i].hasLeader()) segs.reserve(stackingRoom(top[i].text, places[i]));
                }
                segs.release();
                return std::vector<std::vector<ValuePlace>>{places};
            };
            // Where that plan misreads (the stem top's and the front batter's
            // spans, each narrower than a character side by side under the
            // fence post, leave their leaders meeting: the stem top's cannot
            // lean right across the fence), the one reading chooses among
            // plans of the row; a value may then stand beside its own end of
            // the row, under its line on a short leader across that end's
            // tick, no lower than the stem top.
            std::vector<ValuePlace> places = planTop().front();
            if (segs.misreadings({top}, {places}).total() > 0) {
                segs.rollback(beforeTop);
                places = planReadingRight(segs, {top}, beforeTop, s_.FontSize, planTop, sp(Y(w.FH))).front();
            }
            segs.showWidthRow(top, places);
        }
        // Right of their line where the height line beside them leaves no room.
        height(w.EH, 1850, Y(w.dG() + w.EH / 2.0) - 50, Y(w.dG()), Y(w.dF()), false, true);
        height(w.ED, 1850, Y(w.dB() - w.ED / 2.0) - 75, Y(w.dF()), yB, false, true);
        if (w.SP != 0.0) height(w.SP, 1350, Y(w.FH + w.SP / 2.0) - 50, Y(w.FH), Y(w.dG()));
        height(w.H, 1350, Y(w.dG() + w.H / 2.0) - 50, Y(w.dG()), yB);
        const double xR = X(w.B);
        if (w.SR != 0.0) {
            // The outer line's value stands right of it where it does not fit
            // between it and the inner line.
            height(w.SR + w.H, xR + 1400, Y(w.FH + (w.SP + w.H - w.SR) / 2.0) - 50, Y(w.dS()), yB, false, true);
            height(w.SR, xR + 900, Y(w.FH + (w.SP - w.SR) / 2.0) - 50, Y(w.dS()), Y(w.dG()));
        }
        height(w.H - w.th, xR + 900, Y(w.FH + (w.EH + w.SP + w.FSD) / 2.0) - 50, Y(w.dG()), Y(w.dB() - w.th));
        // The heel root's heights stand left of the heel end, clear of its
        // own, their leaders up across the heel's top where the slab is too
        // thin for them.
        const auto rootValue = [&](double v, double y, double yTop, double yBottom) {
            HeightValue hv{millimetres(v), rootLineX(), y, yTop, yBottom};
            if (w.HL != 0.0) hv.maxRight = xR;
            hv.acrossSlabTop = true;
            return hv;
        };
        const auto rootHeight = [&](double v, double y, double yTop, double yBottom) {
            place(rootValue(v, y, yTop, yBottom));
        };
        // The haunch height at the heel root, placed after the widths.
        const auto haunchHeight = [&] {
            return rootValue(w.HH, Y(w.dG() - w.HH + (w.BAB + w.H) / 2.0) - 150, Y(w.dU() - w.HH), Y(w.dU()));
        };
        if (w.tb != w.th) rootHeight(w.tb, Y(w.dG() + (w.BAB + w.H) / 2.0) - 75, Y(w.dU()), yB);
        height(w.th, xR + 900, Y(w.dB() - w.th / 2.0) - 75, Y(w.dB() - w.th), yB);
        // The toe end's thickness stands right of its line.
        if (w.T != 0.0) height(w.tt, 2350, Y(w.dB() - w.tt / 2.0) - 75, Y(w.dB() - w.tt), yB, true);
        const double x0 = X(0), xT = X(w.T), xS = X(w.T + w.t2);
        // A value too wide for its span goes below the base width's row, in
        // one row of values; the base width, placed after them, below that
        // row where it finds no room.
        const LeaderRoom below{sp(yB + 1260), true, yB + 1260 + 180};
        const LeaderRoom belowThose{sp(std::min(yB + 1260 + 180 + kStackGap + 10, kLeaderBottom - 180)), true,
                                    kLeaderBottom};

        std::vector<WidthValue> parts;
        parts.push_back(width(w.t2, X(w.T + w.t2 / 2.0) - 150, yB + 700, xT, xS, w.T == 0.0, w.HL == 0.0));
        parts.push_back(width(w.HL, X((w.T + w.t2 + w.B) / 2.0) - 200, yB + 700, xS, xR, false, true));
        if (w.T != 0.0) parts.push_back(width(w.T, X(w.T / 2.0) - 200, yB + 700, x0, xT, true, false));
        const std::vector<WidthValue> base{width(w.B, X(w.B / 2.0) - 200, yB + 1000, x0, xR, true, true)};
        std::vector<std::vector<WidthValue>> rows{parts};
        if (w.haunch())
            rows.push_back(
                {width(w.HW, X(w.T + w.t2 + w.HW / 2.0) - 150, yB + 400, xS, X(w.T + w.t2 + w.HW), true, true)});
        // The haunch width first: led from its row above the others, its
        // leader has to run down the middle between their ticks. The base
        // width after the others: where their leaders pass its row, it
        // stands along its long span clear of them, nor stacked under one of
        // their values. Where that leaves it no clear place, all the rows
        // are placed together, the base width's value first.
        const FigureSegments::Checkpoint beforeRows = segs.checkpoint();
        // The ends' feet every leader out of the rows passes between (and a
        // leader from the haunch's row the heel's).
        const std::vector<LeaderGate> gates{{yB + 1200, x0, xR}, {yB + 900, xS, xR}};
        const auto placeRows = [&] {
            std::vector<std::vector<ValuePlace>> places(rows.size());
            if (w.haunch()) places[1] = segs.planWidthRows({rows[1]}, below).front();
            places[0] = segs.planWidthRows({rows[0]}, below).front();
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t i = 0; i < rows[r].size(); ++i)
                    if (places[r][i].hasLeader())
                        segs.reserve(stackingRoom(rows[r][i].text, places[r][i]) & QRectF(0, yB + 1210, 1e6, 1e6));
            // Below their row of values, else on it.
            const FigureSegments::Checkpoint beforeBase = segs.checkpoint();
            std::optional<LeaderRoom> baseRoom;
            for (const LeaderRoom& room : {belowThose, below}) {
                const ValuePlace at = segs.planWidthRows({base}, room).front().front();
                segs.rollback(beforeBase);
                if (!segs.crossed(base.front().text, at) && at.y + s_.lineHeight() <= kLeaderBottom + 1) {
                    baseRoom = room;
                    break;
                }
            }
            if (baseRoom) {
                places.push_back(segs.planWidthRows({base}, *baseRoom).front());
                segs.release();
            } else {
                segs.release();
                segs.rollback(beforeRows);
                rows.insert(rows.begin() + 1, base);
                places = segs.planWidthRows(rows, {sp(yB + 1260), true, kLeaderBottom});
                places.push_back(places[1]);
                places.erase(places.begin() + 1);
                rows.erase(rows.begin() + 1);
            }
            // Where a value of the rows is crowded there (its leader across an
            // end tick, or stacked), the values on leaders fan out below the rows
            // into as many rows of values as the room holds, each leader passing
            // the end ticks' feet (and a leader from the haunch's row the heel's
            // ticks) between them; the base width is led too where its value
            // leaves their leaders no way past it.
            {
                std::vector<std::vector<WidthValue>> all{parts, base};
                std::vector<std::vector<ValuePlace>> plan{places[0], places.back()};
                if (w.haunch()) all.push_back(rows[1]), plan.push_back(places[1]);
                if (segs.crowdedValues(all, plan, beforeRows, segs.slantAcrossRows()) > 0) {
                    std::vector<double> tops;
                    const double h = s_.lineHeight();
                    for (double top = yB + 1260; top + h <= kLeaderBottom + 1; top += kLeaderRowStep)
                        tops.push_back(sp(top));
                    std::vector<std::vector<bool>> ledValues;
                    for (const auto& row : plan) {
                        ledValues.emplace_back();
                        for (const ValuePlace& p : row) ledValues.back().push_back(p.hasLeader());
                    }
                    segs.rollback(beforeRows);
                    auto fan = segs.planFanBelow(all, plan, ledValues, tops, gates, 0, s_.ScaleWidth(), 300);
                    // Then only the values that do not fit their spans on
                    // leaders: the others centred in their spans, the base
                    // width along its long span where centred it bars their way.
                    if (fan.empty()) {
                        std::vector<std::vector<ValuePlace>> inSpans = plan;
                        std::vector<std::vector<bool>> notFitting = ledValues;
                        for (size_t r = 0; r < all.size(); ++r)
                            for (size_t i = 0; i < all[r].size(); ++i) {
                                const WidthValue& v = all[r][i];
                                const double width = v.span.xRight - v.span.xLeft, text = s_.TextWidth(v.text);
                                notFitting[r][i] = !fitsInSpan(v.text, width, s_.FontSize);
                                if (!notFitting[r][i] && inSpans[r][i].hasLeader() && width >= text + 50)
                                    inSpans[r][i] = ValuePlace{sp((v.span.xLeft + v.span.xRight - text) / 2.0), v.y};
                            }
                        const WidthValue& b = all[1][0];
                        const double text = s_.TextWidth(b.text), room = b.span.xRight - b.span.xLeft - 100 - text;
                        if (!notFitting[1][0] && room > 0)
                            for (const double along : {0.5, 0.3, 0.7, 0.15, 0.85, 0.4, 0.6, 0.05, 0.95}) {
                                inSpans[1][0] = ValuePlace{sp(b.span.xLeft + 50 + room * along), b.y};
                                fan = segs.planFanBelow(all, inSpans, notFitting, tops, gates, 0, s_.ScaleWidth(), 300);
                                if (!fan.empty()) break;
                            }
                        else if (notFitting != ledValues)
                            fan = segs.planFanBelow(all, inSpans, notFitting, tops, gates, 0, s_.ScaleWidth(), 600);
                    }
                    if (fan.empty() && !ledValues[1][0]) {
                        ledValues[1][0] = true;
                        fan = segs.planFanBelow(all, plan, ledValues, tops, gates, 0, s_.ScaleWidth(), 600);
                    }
                    // Then the end spans' values beside the rows' ends (in
                    // the plan whose leaders slant across the rows).
                    if (fan.empty() && segs.slantAcrossRows())
                        fan = segs.planFanBelow(all, plan, ledValues, tops, gates, 0, s_.ScaleWidth(), 600, false,
                                                true);
                    // Last, every value on a leader: one standing in its span
                    // may bar the others' way out.
                    if (fan.empty()) {
                        for (auto& row : ledValues) std::fill(row.begin(), row.end(), true);
                        fan = segs.planFanBelow(all, plan, ledValues, tops, gates, 0, s_.ScaleWidth());
                    }
                    if (fan.empty())
                        segs.keepPlan(all, plan);
                    else
                        plan = fan;
                    places[0] = plan[0];
                    places.back() = plan[1];
                    if (w.haunch()) places[1] = plan[2];
                }
            }
            return places;
        };
        // A value that fits its span is led there only where no plan keeps
        // it in it: then the values that fit stand in their spans (moving
        // along them out of the leaders' way) and only the others fan out
        // below the rows, as on the section figure.
        const auto ledFitting = [&](const std::vector<WidthValue>& row, const std::vector<ValuePlace>& at) {
            for (size_t i = 0; i < row.size() && i < at.size(); ++i)
                if (at[i].hasLeader() && fitsOwnSpan(row[i], s_.FontSize)) return true;
            return false;
        };
        const auto planRows = [&] {
            std::vector<std::vector<ValuePlace>> places = placeRows();
            if ((ledFitting(parts, places[0]) || ledFitting(base, places.back()) ||
                 (w.haunch() && ledFitting(rows[1], places[1])))) {
                segs.rollback(beforeRows);
                std::vector<std::vector<WidthValue>> all{parts, base};
                if (w.haunch()) all.push_back(rows[1]);
                const std::vector<std::vector<ValuePlace>> stood =
                    standAndFanBelow(segs, all, {sp(yB + 1260), true, kLeaderBottom}, gates, 0, s_.ScaleWidth(),
                                     s_.FontSize, true);
                if (stood.empty()) {
                    segs.rollback(beforeRows);
                    places = placeRows();
                } else {
                    places[0] = stood[0];
                    places.back() = stood[1];
                    if (w.haunch()) places[1] = stood[2];
                }
            }
            return places;
        };
        // Leaders nearly upright across a row where that reads right, else
        // all slanting. (The parts' row, the base's and the haunch's.)
        std::vector<std::vector<WidthValue>> all{parts, base};
        if (w.haunch()) all.push_back(rows[1]);
        const std::vector<std::vector<ValuePlace>> planned =
            planReadingRight(segs, all, beforeRows, s_.FontSize, [&] {
                const std::vector<std::vector<ValuePlace>> p = planRows();
                std::vector<std::vector<ValuePlace>> plan{p[0], p.back()};
                if (w.haunch()) plan.push_back(p[1]);
                return plan;
            }, kLeaderBottom, [&] {
                // The heights placed after the rows (those led, then the
                // haunch's at the heel root), kept clear of only.
                dryHeights_ = true;
                int unplaced = 0;
                for (const HeightValue& h : led) unplaced += !heightOnLeader(segs, h);
                if (w.haunch()) {
                    const HeightValue hh = haunchHeight();
                    unplaced += !heightBesideItsLine(segs, hh) && !heightOnLeader(segs, hh);
                }
                dryHeights_ = false;
                return unplaced;
            });
        std::vector<std::vector<ValuePlace>> places{planned[0]};
        if (w.haunch()) places.push_back(planned[2]);
        places.push_back(planned[1]);
        for (const HeightValue& h : led) heightOnLeader(segs, h);
        widthsPlaced = true;
        segs.showWidthRow(parts, places[0]);
        segs.showWidthRow(base, places.back());
        if (w.haunch()) {
            place(haunchHeight());
            segs.showWidthRow(rows[1], places[1]);
        }
        if (c_.fence) height(w.FH, 1350, Y(w.FH / 2.0) - 50, 2600, Y(w.FH));
    }

    // The front surcharge's labels are logged with the values (which keep
    // clear of them); the back one moves clear of the values and is logged
    // for the marks.
    QString backLabel() const {
        return QStringLiteral("上載荷重 ") + fmt(m_.BackSurcharge, "0.0#") + QStringLiteral("kN/m2");
    }
    // Where the back surcharge's label stands before it moves clear of the
    // values: clear of the band, whose top rises by 1200·tanβ to its right
    // end, and a character clear of the stem top's width.
    std::optional<ValuePlace> backLabelPlace() const {
        const Wall& w = w_;
        const auto xg = backFaceForLabels();
        if (w.q == 0.0 || !xg) return std::nullopt;
        return ValuePlace{sp(*xg + 100), Y(w.dG()) - 10.0 * w.q - 1200.0 * tanDeg(w.beta) - 200.0};
    }
    void surchargeLabels(FigureSegments& segs) {
        const Wall& w = w_;
        if (w.q != 0.0) {
            if (const auto xg = backFaceForLabels()) {
                const QString value = fmt(m_.BackSurcharge, "0.0#");
                const QString label = backLabel();
                ValuePlace at = *backLabelPlace();
                // Along a long text (the fence's label) it may take more
                // than one move.
                for (int moves = 0; moves < 8; ++moves) {
                    const ValuePlace next = segs.apartFromValues(label, at);
                    if (next.x == at.x) break;
                    at = next;
                }
                // Clear of the ground line where that runs through it there
                // (moved over the fence's label under a steep slope): up, else
                // right along the slope and up, the nearest first.
                if (segs.lineThrough(label, at, s_.FontSize, 10)) {
                    std::optional<ValuePlace> clear;
                    for (double d = 50; d <= 3000 && !clear; d += 50)
                        for (double up = std::min(d, std::max(0.0, at.y - kTextTop)); up >= 0 && !clear; up -= 50) {
                            const ValuePlace p{at.x + (d - up), at.y - up};
                            if (p.x + s_.TextWidth(label) <= s_.ScaleWidth() && !segs.crowded(label, p, -10, kRowGap) &&
                                !segs.crowded(label, p, -1e6, s_.lineHeight()))
                                clear = p;
                        }
                    if (clear) at = *clear;
                    else if (const std::optional<ValuePlace> other = backLabelElsewhere(segs, label, at)) at = *other;
                }
                segs.keepClearOf(label, at, at.fontSize);
                const double size = s_.FontSize;
                if (at.fontSize > 0) s_.FontSize = at.fontSize;
                s_.CurrentX = at.x;
                s_.CurrentY = at.y;
                s_.print("上載荷重 ", value, "kN/m2");
                s_.FontSize = size;
            }
        }
        for (const auto& [items, at] : frontSurchargeLabels()) {
            s_.CurrentX = sp(at.x);
            s_.CurrentY = sp(at.y);
            s_.printItems(items);
        }
    }

    // Where the ground line still runs through the back surcharge's label at
    // at (rising under a steep slope over a short heel into its right end,
    // with the stem top's values on its left and the heading above), the
    // label, on one line as ever, stands a little clear of every line and
    // text: up and to the left, no farther than over the stem's front face;
    // else on the other side of the ground line, just under it, right of the
    // stem's back face, a point smaller where only that leaves it room there.
    // The nearest place first; none where none is clear.
    std::optional<ValuePlace> backLabelElsewhere(const FigureSegments& segs, const QString& label,
                                                 const ValuePlace& at) const {
        constexpr double kClear = 30;
        const double size = s_.FontSize;
        // A row's gap from every text; over the ground, a line's height from
        // those above or below it too.
        const auto clear = [&](const ValuePlace& p, bool over = true) {
            const double width = s_.TextWidth(label);
            return p.x >= 0 && p.x + width <= s_.ScaleWidth() && p.y >= kTextTop &&
                   !segs.crowded(label, p, kClear, kRowGap) && (!over || !segs.crowded(label, p, -1e6, s_.lineHeight()));
        };
        const double leftmost = X(w_.T + w_.FB);
        for (double d = 50; d <= 3000; d += 50)
            for (double up = std::min(d, std::max(0.0, at.y - kTextTop)); up >= 0; up -= 50) {
                const ValuePlace p{at.x - (d - up), at.y - up};
                if (p.x >= leftmost && clear(p)) return p;
            }
        const std::optional<QLineF> g = groundLine();
        const auto xg = backFaceForLabels();
        if (!g || !xg || std::fabs(g->dx()) < 1) return std::nullopt;
        const auto groundY = [&](double x) { return g->y1() + g->dy() * (x - g->x1()) / g->dx(); };
        std::optional<ValuePlace> found;
        for (const double pt : {size, size - 1}) {
            s_.FontSize = pt;
            const double width = s_.TextWidth(label);
            std::vector<std::pair<double, ValuePlace>> under;
            for (double x = *xg + 100; x <= g->x2(); x += 50) {
                // The ground rises to the right: the label's left end is the
                // nearest to it.
                const double top = std::max(groundY(x), groundY(x + width)) + kClear + 10;
                for (double y = top; y <= top + 300; y += 25)
                    under.push_back({std::hypot(x - at.x, y - at.y), ValuePlace{x, y, pt == size ? 0.0 : pt}});
            }
            std::stable_sort(under.begin(), under.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [distance, p] : under)
                if (clear(p, false)) {
                    found = p;
                    break;
                }
            if (found) break;
        }
        s_.FontSize = size;
        return found;
    }

    // The front surcharge's word stands over its value where a line runs
    // through it beside the value (and the dimension lines gathered, not yet
    // drawn), and it is clear so.
    void stackFrontWhereStruck(const FigureSegments& segs) {
        const auto struck = [&] {
            const auto labels = frontSurchargeLabels();
            return std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
                const QString text = label.first.join(QString());
                if (segs.lineThrough(text, label.second, kValueSize, 10)) return true;
                const QRectF b = labelBox(text, label.second);
                return std::any_of(dimensions_.begin(), dimensions_.end(), [&](const QLineF& l) {
                    return segmentCrossesBox(sp(l.x1()), sp(l.y1()), sp(l.x2()), sp(l.y2()), b.left(), b.top(),
                                             b.right(), b.bottom(), 10);
                });
            });
        };
        if (m_.HeelLength <= 0.5f && struck()) {
            frontStacked_ = true;
            if (struck()) frontStacked_ = false;
        }
    }
    void frontSurchargeLabelsClear(const FigureSegments& segs) {
        stackFrontWhereStruck(segs);
        for (const auto& [items, at] : frontSurchargeLabels()) labels_.push_back(labelBox(items.join(QString()), at));
    }
    static QRectF labelBox(const QString& text, const ValuePlace& at) {
        QString t = text;
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return QRectF(sp(at.x), sp(at.y), PageSurface::textWidthFor(t, kValueSize), PageSurface::lineHeightFor(kValueSize));
    }

    // Metres from the toe end to where the stem's front face meets the front
    // ground: the front soil's top ends there.
    double frontFaceAtFrontGround() const {
        const Wall& w = w_;
        const double run = w.dU() - w.dT();
        return w.T + (run != 0.0 ? w.FB * (w.dU() - w.dF()) / run : 0.0);
    }
    // Whether the front soil is printed and too thin on the page, or too
    // narrow, for its mark at the smallest size a quarter of its height clear.
    bool frontSoilTooThinForMark() const {
        const Wall& w = w_;
        if (w.T == 0.0 || !(reportedPartArea(m_, WeightPart::FrontSoil) > 0.0f)) return false;
        const double aF = frontFaceAtFrontGround();
        const double thick = std::max(Y(w.dTE()) - Y(w.dF()), Y(w.dU()) - Y(w.dF()));
        const double smallest = 1.5 * PageSurface::lineHeightFor(kSmallestMark);
        return thick < smallest || X(aF) - X(0) < smallest;
    }

    // The front surcharge's label and its value, where the figure puts them
    // over the toe's band; none without a toe or a surcharge.
    std::vector<std::pair<QStringList, ValuePlace>> frontSurchargeLabels() const {
        const Wall& w = w_;
        if (w.T == 0.0 || w.qf == 0.0) return {};
        const bool onGround = w.tb <= w.ED;
        const double yl = Y(onGround ? w.dF() : w.dU());
        // qf is taken as twips here, one per kN/m2.
        // Both stand over the band, whose top rises 10 twips per kN/m2: a
        // band high enough to run through the value lifts them a row's gap
        // clear of it.
        const double valueFoot = yl - w.qf - 300 + PageSurface::lineHeightFor(kValueSize), bandTop = yl - w.qf * 10.0;
        double lift = valueFoot - 10 > bandTop ? valueFoot + kRowGap - bandTop : 0.0;
        // Where the front soil under the band is too thin for its mark and
        // the mark finds no leader into it that crosses no other member, it
        // stands over the band, under the labels: they rise to leave it room
        // a quarter of its height clear of both.
        if (frontLabelsRaised_ && onGround)
            lift = std::max(lift, valueFoot + 1.5 * PageSurface::lineHeightFor(kValueSize) + 10 - bandTop);
        // Stacked, the word stands a stroke clear over its value's line,
        // not on the tops of its characters.
        const double over = PageSurface::lineHeightFor(kValueSize) + 10;
        const ValuePlace label = 0.5f < m_.HeelLength || frontStacked_
                                     ? ValuePlace{X(w.T) - 950, yl - w.qf - 300 - over - lift}
                                     : ValuePlace{X(w.T) - 1700, yl - w.qf - (onGround ? 300 : 450) - lift};
        return {{{QStringLiteral("上載荷重 ")}, label},
                {{fmt(m_.FrontSurcharge, "0.0#"), QStringLiteral("kN/m2")}, {X(w.T) - 900, yl - w.qf - 300 - lift}}};
    }

    void slopeLines() {
        const Wall& w = w_;
        if (w.beta == 0.0) return;
        const auto xg = backFaceForLabels();
        if (!xg) return;
        const double yg = Y(w.dG());
        s_.DrawStyle = 4;
        line(*xg, yg, X(w.B), yg);
        s_.DrawStyle = 0;
        s_.line(sp(*xg + 500), sp(yg), *xg + 1500.0 / 3.5, yg - 30.0 - 328.125 * tanDeg(w.beta));
        drawn_.push_back(QLineF(sp(*xg + 500), sp(yg), *xg + 1500.0 / 3.5, yg - 30.0 - 328.125 * tanDeg(w.beta)));
    }
    std::optional<ValuePlace> slopeLabelPlace() const {
        const Wall& w = w_;
        if (w.beta == 0.0) return std::nullopt;
        const auto xg = backFaceForLabels();
        if (!xg) return std::nullopt;
        const double yg = Y(w.dG());
        const ValuePlace above{*xg + 500, yg - 200};
        // Over the ground line in a steep angle, unless it would stand under
        // the fence's label less than a row's gap from it (read as one
        // label); then below it, as in a shallow angle.
        if (w.beta > 20.0) {
            const QRectF alpha(above.x, above.y, PageSurface::textWidthFor(QStringLiteral("α"), kValueSize),
                               PageSurface::lineHeightFor(kValueSize));
            if (!fenceLabel_ || !fenceLabel_->adjusted(0, 0, 0, kRowGap).intersects(alpha)) return above;
        }
        return ValuePlace{*xg + 500, yg + 50};
    }
    // Logged with the values, which keep clear of it.
    void slopeLabel() {
        if (alpha_) printAt(alpha_->x, alpha_->y, "α");
    }

    // The drawn ground line behind the stem, as ground() draws it.
    std::optional<QLineF> groundLine() const {
        const Wall& w = w_;
        const auto xg = groundAtBackFace();
        if (!xg) return std::nullopt;
        const double yg = Y(w.dG());
        if (f32(X(w.B) + 500.0) > f32(*xg + 1200.0))
            return QLineF(*xg, yg, X(w.B) + 900, yg - w.SR * map_.k - 800.0 * tanDeg(w.beta));
        return QLineF(*xg, yg, *xg + 2000, yg - 1200.0 * std::tan(w.beta * kPi / 120.0));
    }

    // Each mark inside its own part, at the first clear place nearest the
    // place the table gives it: a quarter of its height from every line and
    // every text. A part too thin for it gets the mark beside it, on a short
    // leader that ends inside the part.
    void partMarks(FigureSegments& segs) {
        const Wall& w = w_;
        // The fence's label, the slope's α and the front surcharge's labels
        // are logged with the values.
        auto area = [&](WeightPart p) { return reportedPartArea(m_, p); };
        const double aS = w.T + w.t2, aH = aS + w.HW;
        const double yG = Y(w.dG()), yU = Y(w.dU()), yH = Y(w.dH()), yB = Y(w.dB());
        const double yHE = w.HL == 0.0 ? yU : Y(w.dHE());
        struct Mark {
            const char* text;
            bool printed;
            QPolygonF part;
            ValuePlace first;
        };
        std::vector<Mark> marks;
        marks.push_back({"①", area(WeightPart::Stem) != 0.0f,
                         QPolygonF({{X(w.T + w.FB), Y(w.dT())}, {X(w.T + w.FB + w.t1), Y(w.dT())}, {X(aS), yH},
                                    {X(aS), yU}, {X(w.T), yU}}),
                         {X(w.T + w.FB) + 50, Y(w.dG() + w.EH / 2.0) - 50}});
        marks.push_back({"②", area(WeightPart::HeelSlab) != 0.0f,
                         QPolygonF({{X(aS), yU}, {X(w.B), yHE}, {X(w.B), yB}, {X(aS), yB}}),
                         {X(w.T + w.t2 + w.HL / 2.0) - 100, Y(w.dB() - w.tb / 2.0) - 50}});
        marks.push_back({"③", area(WeightPart::ToeSlab) != 0.0f,
                         QPolygonF({{X(0), Y(w.dTE())}, {X(w.T), yU}, {X(w.T), yB}, {X(0), yB}}),
                         {X(w.T / 2.0) - 100, Y(w.dB() - w.tb / 2.0) - 50}});
        marks.push_back({"④", w.haunch(), QPolygonF({{X(aS), yH}, {X(aH), yU}, {X(aS), yU}}),
                         {X(w.T + w.t2) + 50, yU - 200}});
        const std::optional<double> xg = groundAtBackFace();
        marks.push_back({"⑤", area(WeightPart::BackSoil) != 0.0f,
                         xg ? QPolygonF({{*xg, yG}, {X(w.B), yG}, {X(w.B), yHE}, {X(aH), yU}, {X(aS), yH}}) : QPolygonF(),
                         {X(w.T + w.t2 + w.HL / 2.0) - 100, Y(w.dG() + w.EH / 2.0) - 50}});
        Mark slope{"⑥", area(WeightPart::SlopeSoil) != 0.0f, QPolygonF(), {X(w.B) - 300, Y(w.dS() / 2.0)}};
        if (const auto g = groundLine(); g && g->dx() != 0.0) {
            // Under the drawn ground, right of the stem and left of the
            // virtual back face; its place is measured from the ground there,
            // not from the fence top.
            const auto groundAt = [&](double x) { return g->y1() + g->dy() * (x - g->x1()) / g->dx(); };
            const double xR = X(w.B), yTop = std::max(groundAt(xR), Y(w.dS()));
            const double x = xR - 300;
            slope.part = QPolygonF({{*xg, yG}, {xR, yG}, {xR, yTop}});
            slope.first = {x, (std::max(groundAt(x + 90), yTop) + yG) / 2.0 - 90};
        }
        marks.push_back(slope);
        const double aF = frontFaceAtFrontGround();
        marks.push_back({"⑦", area(WeightPart::FrontSoil) > 0.0f,
                         w.T == 0.0 ? QPolygonF({{X(0), Y(w.dF())}, {X(aF), Y(w.dF())}, {X(0), yU}})
                                    : QPolygonF({{X(0), Y(w.dF())}, {X(aF), Y(w.dF())}, {X(w.T), yU}, {X(0), Y(w.dTE())}}),
                         {X(w.T / 2.0) - 100, Y(w.dF() + w.FSD / 2.0) - 50}});
        // The base under the stem belongs to no mark, but a mark beside its
        // part does not stand in it either.
        std::vector<QPolygonF> parts{QPolygonF({{X(w.T), yU}, {X(aS), yU}, {X(aS), yB}, {X(w.T), yB}})};
        for (const Mark& k : marks)
            if (k.printed) parts.push_back(k.part);
        // The slope's triangle is the one part whose mark, led from outside,
        // would stand in the air above the ground line: a triangle that
        // holds it a point or two smaller keeps it inside.
        // Led from outside, it stands under the drawn ground line (which
        // runs on past the heel end), never in the air above it.
        const std::optional<QLineF> ground = groundLine();
        for (const Mark& k : marks) {
            if (!k.printed) continue;
            const bool slopeMark = QString::fromUtf8(k.text) == QStringLiteral("⑥");
            placeMark(segs, QString::fromUtf8(k.text), k.part, k.first, parts, slopeMark ? kSmallestMark : s_.FontSize,
                      slopeMark && ground && ground->dx() != 0.0 ? &*ground : nullptr);
        }
    }

    // The smallest size a mark is made to stand inside its part.
    static constexpr double kSmallestMark = 8;
    // A mark's leader longer than this reads as pointing elsewhere.
    static constexpr double kLongMarkLeader = 600;
    // How close a mark's leader passes a text where it finds no way a
    // quarter of the mark's height clear of the texts.
    static constexpr double kTightMarkLeader = 20;

    // Whether a leader runs beside a line nearly parallel to it, closer than
    // a leader's gap from its mark, for a stretch: the two would read as one
    // line (a mark's leader up beside a height's line).
    static bool runsAlongLine(const FigureSegments& segs, QPointF from, QPointF to) {
        constexpr double kBeside = 40;
        const QLineF leader(from, to);
        const double length = leader.length();
        if (length <= 0) return false;
        return std::any_of(segs.lines().begin(), segs.lines().end(), [&](const RecordedLine& l) {
            const QPointF a(l.x1, l.y1), b(l.x2, l.y2);
            const QLineF line(a, b);
            if (line.length() <= 0) return false;
            // Nearly parallel: within 10 degrees.
            const double cross = std::fabs(leader.dx() * line.dy() - leader.dy() * line.dx()) / (length * line.length());
            if (cross > 0.17) return false;
            int near = 0;
            for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9})
                near += distanceToSegment(from + (to - from) * t, a, b) < kBeside;
            return near >= 2;
        });
    }

    // The marks placed so far, each with a quarter of its height round it:
    // another mark's leader passes no closer.
    void keepMarkRoom(const QString& mark, const ValuePlace& at) {
        const double height = PageSurface::lineHeightFor(at.fontSize), room = height / 4.0;
        markRooms_.push_back(QRectF(at.x - room, at.y - room, PageSurface::textWidthFor(mark, at.fontSize) + 2 * room,
                                    height + 2 * room));
    }
    bool nearMark(QPointF from, QPointF to) const {
        return std::any_of(markRooms_.begin(), markRooms_.end(), [&](const QRectF& r) {
            return segmentCrossesBox(from.x(), from.y(), to.x(), to.y(), r.left(), r.top(), r.right(), r.bottom(), 0);
        });
    }

    void placeMark(FigureSegments& segs, const QString& mark, const QPolygonF& part, ValuePlace first,
                   const std::vector<QPolygonF>& parts, double smallest, const QLineF* ground = nullptr) {
        first = {sp(first.x), sp(first.y)};
        const double size = s_.lineHeight();
        const double room = size / 4.0;
        const auto print = [&](ValuePlace p) {
            printAt(p.x, p.y, mark);
            segs.keepClearOf(mark, {sp(p.x), sp(p.y)}, s_.FontSize);
            keepMarkRoom(mark, {sp(p.x), sp(p.y), s_.FontSize});
        };
        const auto inside = [&](ValuePlace p) {
            for (const QPointF& c : {QPointF(p.x, p.y), QPointF(p.x + size, p.y), QPointF(p.x, p.y + size),
                                     QPointF(p.x + size, p.y + size)})
                if (!part.containsPoint(c, Qt::OddEvenFill)) return false;
            return true;
        };
        const auto onPage = [&](ValuePlace p, double size) {
            return p.x >= 0 && p.y >= 0 && p.x + size <= s_.ScaleWidth() && p.y + size <= s_.ScaleHeight();
        };
        if (part.size() < 3) {
            print(first);
            return;
        }
        if (inside(first) && !segs.crowded(mark, first, room, room)) {
            print(first);
            return;
        }
        // Grid points inside the part, with how far each lies from the
        // outline.
        // Only the part's piece on the sheet is searched: a part many sheets
        // wide (a dimension typed in kilometres) would make the grids endless.
        const QRectF bounds = part.boundingRect().intersected(QRectF(0, 0, s_.ScaleWidth(), s_.ScaleHeight()));
        if (bounds.isEmpty()) {
            print(first);
            return;
        }
        const auto pointsInside = [&](double step) {
            std::vector<std::pair<QPointF, double>> out;
            for (double y = bounds.top(); y <= bounds.bottom(); y += step)
                for (double x = bounds.left(); x <= bounds.right(); x += step) {
                    if (!part.containsPoint({x, y}, Qt::OddEvenFill)) continue;
                    double depth = std::numeric_limits<double>::max();
                    for (int i = 0; i < part.size(); ++i)
                        depth = std::min(depth, distanceToSegment({x, y}, part[i], part[(i + 1) % part.size()]));
                    // A point on the outline is not inside it.
                    if (depth >= 1) out.push_back({{x, y}, depth});
                }
            return out;
        };
        // Inside the part: the clear place nearest the first, on a grid of
        // 25 twips.
        const QPointF centre(first.x + size / 2.0, first.y + size / 2.0);
        std::vector<std::pair<QPointF, double>> depths = pointsInside(25);
        // The places of a mark of the size centred on the grid's points,
        // nearest the first place first.
        const auto nearestFirst = [&](double markSize) {
            std::vector<std::pair<double, ValuePlace>> out;
            for (const auto& [pt, depth] : depths) {
                const double dx = pt.x() - centre.x(), dy = pt.y() - centre.y();
                out.push_back({dx * dx + dy * dy, {sp(pt.x() - markSize / 2.0), sp(pt.y() - markSize / 2.0)}});
            }
            std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            return out;
        };
        const std::vector<std::pair<double, ValuePlace>> places = nearestFirst(size);
        for (const auto& [d, p] : places)
            if (inside(p) && !segs.crowded(mark, p, room, room)) {
                print(p);
                return;
            }
        // Inside at a smaller size, a point at a time, nearest the first
        // place; a quarter of its own height clear as at its size.
        const double full = s_.FontSize;
        const auto insideSmaller = [&](double smallest) {
            for (double fs = full - 1; fs >= smallest; fs -= 1) {
                s_.FontSize = fs;
                const double small = s_.lineHeight(), smallRoom = small / 4.0;
                const auto insideSmall = [&](ValuePlace p) {
                    for (const QPointF& c : {QPointF(p.x, p.y), QPointF(p.x + small, p.y), QPointF(p.x, p.y + small),
                                             QPointF(p.x + small, p.y + small)})
                        if (!part.containsPoint(c, Qt::OddEvenFill)) return false;
                    return true;
                };
                for (const auto& [d, p] : nearestFirst(small))
                    if (insideSmall(p) && !segs.crowded(mark, p, smallRoom, smallRoom)) {
                        printAt(p.x, p.y, mark);
                        segs.keepClearOf(mark, {sp(p.x), sp(p.y)}, fs);
                        keepMarkRoom(mark, {sp(p.x), sp(p.y), fs});
                        s_.FontSize = full;
                        return true;
                    }
            }
            s_.FontSize = full;
            return false;
        };
        if (insideSmaller(smallest)) return;
        // Beside the part, on a leader: the clear place whose leader is the
        // shortest, preferring places outside the other parts and leaders
        // that cross no other line.
        // A thin part is searched more finely for where its leader ends.
        double step = 25;
        const auto fineEnough = [&](double next) {
            return next >= 3 && bounds.width() * bounds.height() / (next * next) < 40000;
        };
        for (; depths.size() < 12 && fineEnough(step / 2); step /= 2) depths = pointsInside(step / 2);
        if (depths.empty()) {
            // A sliver thinner than any grid: the leader ends at its centre.
            double area = 0, cx = 0, cy = 0;
            for (int i = 0; i < part.size(); ++i) {
                const QPointF a = part[i], b = part[(i + 1) % part.size()];
                const double cross = a.x() * b.y() - b.x() * a.y();
                area += cross;
                cx += (a.x() + b.x()) * cross;
                cy += (a.y() + b.y()) * cross;
            }
            QPointF mid;
            for (const QPointF& v : part) mid += v / double(part.size());
            // A part with no area on the page (a wall whose slope soil is a
            // rounding's worth) has no centroid to speak of: the mean of its
            // corners, where the quotient would lie anywhere.
            depths.push_back({std::fabs(area) < 1 ? mid : QPointF(cx / (3 * area), cy / (3 * area)), 0.0});
        }
        // The leader's end: a quarter of the mark's height from every text
        // and well inside the part where there is such a point, else as far
        // from the texts as the part allows.
        double maxDepth = 0;
        for (const auto& [pt, depth] : depths) maxDepth = std::max(maxDepth, depth);
        const double deep = std::min(50.0, maxDepth / 2.0);
        const auto clearEnds = [&](const std::vector<std::pair<QPointF, double>>& points, std::vector<QPointF>& ends) {
            for (const auto& [margin, wellInside] : {std::pair{room, true}, std::pair{room, false},
                                                     std::pair{room / 2.0, false}, std::pair{0.0, false}}) {
                for (const auto& [pt, depth] : points)
                    if ((!wellInside || depth >= deep) && !segs.nearText(pt.x(), pt.y(), pt.x(), pt.y(), margin))
                        ends.push_back(pt);
                if (!ends.empty()) return margin;
            }
            return -1.0;
        };
        std::vector<QPointF> ends;
        double endRoom = clearEnds(depths, ends);
        // A part that its values nearly fill leaves the room clear of them
        // in strips narrower than the grid: those are searched finely.
        for (; endRoom < room && fineEnough(step / 2); step /= 2) {
            std::vector<QPointF> finer;
            const double finerRoom = clearEnds(pointsInside(step / 2), finer);
            if (finerRoom > endRoom) {
                ends.swap(finer);
                endRoom = finerRoom;
            }
        }
        if (ends.empty())
            for (const auto& [pt, depth] : depths) ends.push_back(pt);
        // A large part needs no fine choice of where its leader ends.
        if (ends.size() > 400) {
            const size_t stride = ends.size() / 400 + 1;
            std::vector<QPointF> fewer;
            for (size_t i = 0; i < ends.size(); i += stride) fewer.push_back(ends[i]);
            ends.swap(fewer);
        }
        const auto inOtherPart = [&](QPointF c) {
            return std::any_of(parts.begin(), parts.end(),
                               [&](const QPolygonF& q) { return q.containsPoint(c, Qt::OddEvenFill); });
        };
        const auto toOutline = [&](QPointF c) {
            double d = std::numeric_limits<double>::max();
            for (int i = 0; i < part.size(); ++i)
                d = std::min(d, distanceToSegment(c, part[i], part[(i + 1) % part.size()]));
            return d;
        };
        // Twips a leader is taken to be longer when its mark stands in
        // another part, and for each line it crosses besides its part's
        // outline.
        constexpr double kInOtherPart = 250, kPerCrossing = 150;
        std::vector<QLineF> otherLeaders = leaders(segs);
        double best = std::numeric_limits<double>::max(), bestSize = full;
        ValuePlace bestPlace;
        QPointF bestFrom, bestEnd;
        // The rules a leader keeps: how many lines of its own part's outline
        // and of another member's it crosses (and of both together), how
        // close it passes the texts on its way, whether it crosses the other
        // leaders.
        struct Rules {
            int own, foreign, outline;
            double clear;
            bool clearOfLeaders;
        };
        constexpr int kAny = std::numeric_limits<int>::max();
        // The shortest leader from a mark of the given size a quarter of its
        // height clear of every line and text.
        const auto search = [&](const Rules& rules, double fontSize, double farthest = 1500) {
            s_.FontSize = fontSize;
            const double size = s_.lineHeight(), room = size / 4.0;
            // The leader leaves the mark's box 20 twips out.
            constexpr double kLeaderGap = 20;
            const double out = size / 2.0 + kLeaderGap;
            const double leaveBox = out * std::sqrt(2.0);
            // Another line no nearer than twice that (one nearer would read
            // as its leader), however small the mark.
            const double lineRoom = std::max(room, 2 * kLeaderGap + 1);
            const double clear = std::min(room, rules.clear);
            const std::vector<QLineF> noLeaders;
            const std::vector<QLineF>& avoided = rules.clearOfLeaders ? otherLeaders : noLeaders;
            // Near the part first, finely; farther only while a leader from
            // there could still be the shortest.
            double searched = 0;
            for (const auto& [reach, step] : {std::pair{400.0, 20.0}, std::pair{800.0, 25.0}, std::pair{1500.0, 50.0}}) {
                if (searched - leaveBox >= best || reach > farthest) break;
                searched = reach;
                // The places around the part by the least leader they can have,
                // in bands 20 twips wide: the search stops at the first band
                // that cannot beat the best leader found.
                constexpr double kBand = 20;
                std::vector<std::vector<QPointF>> bands(size_t(reach / kBand) + 1);
                for (double y = bounds.top() - reach; y <= bounds.bottom() + reach; y += step)
                    for (double x = bounds.left() - reach; x <= bounds.right() + reach; x += step) {
                        const QPointF c(x, y);
                        const double d = toOutline(c);
                        if (d > reach || part.containsPoint(c, Qt::OddEvenFill)) continue;
                        bands[size_t(std::max(0.0, d - leaveBox) / kBand)].push_back(c);
                    }
                for (size_t band = 0; band < bands.size() && kBand * double(band) < best; ++band)
                    for (const QPointF& c0 : bands[band]) {
                        const ValuePlace p{sp(c0.x() - size / 2.0), sp(c0.y() - size / 2.0)};
                        if (!onPage(p, size) || segs.crowded(mark, p, lineRoom, room)) continue;
                        if (ground) {
                            const auto groundAt = [&](double x) {
                                return ground->y1() + ground->dy() * (x - ground->x1()) / ground->dx();
                            };
                            // Right of where the ground line leaves the back face.
                            const auto above = [&](double x) { return x >= ground->x1() && p.y < groundAt(x); };
                            if (above(p.x) || above(p.x + size)) continue;
                        }
                        const QPointF c(p.x + size / 2.0, p.y + size / 2.0);
                        const double penalty = inOtherPart(c) ? kInOtherPart : 0.0;
                        if (kBand * double(band) + penalty >= best) continue;
                        // The nearest few ends.
                        constexpr size_t kTries = 6;
                        std::array<std::pair<double, QPointF>, kTries> nearest;
                        nearest.fill({std::numeric_limits<double>::max(), QPointF()});
                        for (const QPointF& e : ends) {
                            const double d = QLineF(c, e).length();
                            if (d >= nearest.back().first) continue;
                            size_t i = kTries - 1;
                            for (; i > 0 && nearest[i - 1].first > d; --i) nearest[i] = nearest[i - 1];
                            nearest[i] = {d, e};
                        }
                        for (const auto& [distance, e] : nearest) {
                            if (distance == std::numeric_limits<double>::max()) break;
                            const double ux = (e.x() - c.x()) / distance, uy = (e.y() - c.y()) / distance;
                            const double toEdge = out / std::max(std::fabs(ux), std::fabs(uy));
                            // The end lies clear of the mark, beyond where the
                            // leader leaves it.
                            if (distance <= toEdge + 20) continue;
                            const QPointF from(c.x() + ux * toEdge, c.y() + uy * toEdge);
                            const double length = QLineF(from, e).length();
                            const double cost = length + penalty;
                            if (cost >= best) break;
                            // Clear of the texts on its way; near its end as
                            // clear as the end itself. Passing closer to the
                            // texts, it keeps as clear of the other marks as
                            // they keep of every line.
                            const QPointF cut = length > 2 * room ? e + (from - e) * (2 * room / length) : e;
                            if (segs.nearText(from.x(), from.y(), cut.x(), cut.y(), clear) ||
                                (clear < room && nearMark(from, cut)))
                                continue;
                            // Into its part across one line of the outline at
                            // most: across more, it leads through another part.
                            if (rules.outline != kAny) {
                                const OutlineCrossings across = acrossOutline(from, e, part);
                                if (across.own > rules.own || across.foreign > rules.foreign ||
                                    across.own + across.foreign > rules.outline)
                                    continue;
                            }
                            // Nor across another leader, nor along a line.
                            if (crossesAny(avoided, from.x(), from.y(), e.x(), e.y())) continue;
                            if (runsAlongLine(segs, from, e)) continue;
                            if (endRoom >= 0 && segs.nearText(cut.x(), cut.y(), e.x(), e.y(), endRoom)) continue;
                            const double crossed = std::max(0, segs.crossings(from.x(), from.y(), e.x(), e.y()) - 1);
                            if (cost + kPerCrossing * crossed < best) {
                                best = cost + kPerCrossing * crossed;
                                bestPlace = p;
                                bestFrom = from;
                                bestEnd = e;
                                bestSize = fontSize;
                            }
                            break;
                        }
                    }
            }
            s_.FontSize = full;
        };
        // Into its part across one line of its own outline at most and
        // across no line of another member's (a leader through another
        // member reads as marking it), clear of the other leaders and a
        // quarter of the mark's height clear of the texts on its way. Where
        // that takes a long leader (it would read as pointing elsewhere):
        // closer to the texts; then a point or two smaller; then across one
        // line of any member's outline; last, the shortest of any.
        // Each looser search stands on its own: its leader replaces the
        // one found before where that is long and its own is not, else
        // where it is the shorter.
        // Only the last searches as far as the first: a looser leader from
        // farther out would be long too.
        const auto looser = [&](const Rules& rules, double fontSize, double farthest = 800) {
            const double before = best, beforeLength = QLineF(bestFrom, bestEnd).length(), beforeSize = bestSize;
            const ValuePlace beforePlace = bestPlace;
            const QPointF beforeFrom = bestFrom, beforeEnd = bestEnd;
            best = std::numeric_limits<double>::max();
            search(rules, fontSize, farthest);
            const bool found = best < std::numeric_limits<double>::max();
            const bool notLong = found && QLineF(bestFrom, bestEnd).length() <= kLongMarkLeader;
            if (before < std::numeric_limits<double>::max() && !(notLong && beforeLength > kLongMarkLeader) &&
                !(found && best < before)) {
                best = before;
                bestSize = beforeSize;
                bestPlace = beforePlace;
                bestFrom = beforeFrom;
                bestEnd = beforeEnd;
            }
        };
        // A leader is long by its length: one that crosses a few lines on
        // its way keeps the rules still.
        const auto isLong = [&] {
            return best == std::numeric_limits<double>::max() || QLineF(bestFrom, bestEnd).length() > kLongMarkLeader;
        };
        const Rules kept{1, 0, 1, std::numeric_limits<double>::max(), true};
        search(kept, full);
        if (isLong()) looser({1, 0, 1, kTightMarkLeader, true}, full);
        for (double fs = full - 1; fs >= kSmallestMark && isLong(); fs -= 1) looser(kept, fs);
        if (isLong()) looser({1, 1, 1, std::numeric_limits<double>::max(), true}, full);
        if (isLong()) looser({kAny, kAny, kAny, std::numeric_limits<double>::max(), false}, full, 1500);
        // A leader that long reads as pointing elsewhere: a point or two
        // smaller inside the part first.
        if (best > kLongMarkLeader && insideSmaller(kSmallestMark)) return;
        // Led across another member, or with no leader at all, it reads as
        // marking something else.
        markedElsewhere_.insert(mark);
        if (best < std::numeric_limits<double>::max()) {
            if (acrossOutline(bestFrom, bestEnd, part).foreign == 0) markedElsewhere_.erase(mark);
            line(bestFrom.x(), bestFrom.y(), bestEnd.x(), bestEnd.y());
            markLeaders_.push_back(drawn_.back());
            s_.FontSize = bestSize;
            print(bestPlace);
            s_.FontSize = full;
            return;
        }
        // Nowhere clear: inside its part nearest the first place, else near
        // the first place, where no line runs through it.
        for (const auto& [d, p] : places)
            if (inside(p) && !segs.crowded(mark, p, 0, 0)) {
                print(p);
                return;
            }
        for (int r = 1; r <= 12; ++r) {
            const double d = 50.0 * r;
            for (const auto& [dx, dy] : {std::pair{-d, 0.0}, std::pair{d, 0.0}, std::pair{0.0, -d}, std::pair{0.0, d},
                                         std::pair{-d, -d}, std::pair{d, -d}, std::pair{-d, d}, std::pair{d, d}}) {
                const ValuePlace p{sp(first.x + dx), sp(first.y + dy)};
                if (onPage(p, size) && !segs.crowded(mark, p, 0, 0)) {
                    print(p);
                    return;
                }
            }
        }
        print(first);
    }

    static double distanceToSegment(QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        const double t = len2 == 0 ? 0 : std::clamp(((p - a).x() * d.x() + (p - a).y() * d.y()) / len2, 0.0, 1.0);
        const QPointF q = a + t * d - p;
        return std::sqrt(q.x() * q.x() + q.y() * q.y());
    }

    void partBoundaries() {
        const Wall& w = w_;
        s_.DrawStyle = 2;
        lineClearOfLabels(X(w.B), Y(w.dB() - w.th), X(w.B), Y(w.dS()));
        if (reportedPartArea(m_, WeightPart::FrontSoil) > 0.0f) line(X(0), Y(w.dB()), X(0), Y(w.dF()));
        if (w.T != 0.0) line(X(w.T), Y(w.dB()), X(w.T), Y(w.dU()));
        if (w.HL != 0.0) line(X(w.T + w.t2), Y(w.dB()), X(w.T + w.t2), Y(w.dU()));
        if (w.haunch()) {
            line(X(w.T + w.t2), Y(w.dU()), X(w.T + w.t2), Y(w.dU() - w.HH));
            line(X(w.T + w.t2), Y(w.dU()), X(w.T + w.t2 + w.HW), Y(w.dU()));
        }
        s_.DrawStyle = 0;
    }

    void closingLines() {
        s_.FontSize = 11;
        s_.CurrentX = 0;
        s_.CurrentY = 7350;
        s_.print("                   地表面と水平面とのなす角度 α=", fmt(m_.BackfillSlopeAngle, "0.00#"), "ﾟ");
        s_.print("                   壁背面と鉛直面とのなす角度 θ=", fmt(m_.BackFaceInclination, "0.00#"),
                 "ﾟ（仮想背面）");
        s_.print("                               擁 壁 全 高 さ Ｈ=", fmt(m_.WallHeight, "0.00#"), "m");
        s_.print();
    }

    PageSurface& s_;
    const DesignModel& m_;
    const WallFigureChoices& c_;
    Wall w_;
    WallFigureMapping map_;
    // The dimension lines, their ticks and every upright line of the figure.
    std::vector<QLineF> ticks_;
    // The wall's outline.
    std::vector<QLineF> outline_;
    // The heel's top and the haunch's face.
    std::vector<QLineF> slabTop_;
    // Every line the figure drew, and the marks' leaders among them.
    std::vector<QLineF> drawn_, markLeaders_;
    std::vector<QRectF> markRooms_;
    // Every upright line, solid or dotted.
    std::vector<QLineF> uprights_;
    std::pair<QString, ValuePlace> heading_;
    // Where the fence's label stands, once drawn.
    std::optional<QRectF> fenceLabel_;
    // Where the slope's α stands, once placed.
    std::optional<ValuePlace> alpha_;
    // Whether the front surcharge's word stands over its value.
    bool frontStacked_ = false;
    // The heights are only kept clear of, not printed (a plan of the width
    // rows scored with them placed).
    bool dryHeights_ = false;
    // Whether its labels rise to leave the front soil's mark room.
    bool frontLabelsRaised_ = false;
    // The marks led across another member, or with no leader.
    std::set<QString> markedElsewhere_;
    // The labels the ground, the back band and the dimension lines are
    // broken around.
    std::vector<QRectF> labels_;
    // The dimension lines gathered before they are drawn.
    std::vector<QLineF> dimensions_;
    bool collectDimensions_ = false;
    // How far a line broken around a label stays clear of it.
    static constexpr double kLabelClear = 30;
};

}  // namespace

namespace {

// A surface that keeps what is drawn on it, in order, to be copied onto the
// surface it was started from (with that surface's position and font) as if
// drawn there.
class TapeSurface : public PageSurface {
public:
    explicit TapeSurface(const PageSurface& from) : PageSurface(from.geometry(), from.FontSize) { takeStateOf(from); }
    void copyTo(PageSurface& s) const {
        for (const auto& item : tape_) std::visit([&](const auto& drawn) { s.drawRecorded(drawn); }, item);
        s.takeStateOf(*this);
    }

protected:
    void emitPrint(RecordedPrint&& print) override { tape_.emplace_back(std::move(print)); }
    void emitLine(const RecordedLine& line) override { tape_.emplace_back(line); }
    void clearPage() override {}
    void beginNewPage() override {}
    void endDocument() override {}

private:
    std::vector<std::variant<RecordedPrint, RecordedLine>> tape_;
};

}  // namespace

void writeWallFigure(PageSurface& s, const DesignModel& m, const WallFigureChoices& c) {
    printPageOpening(s);
    printWallChapterHeading(s, m.ChapterNo, m.WallMark);
    s.print();
    // The heading's place, for the labels to keep clear of (its text
    // taken at its longest, a load case of five characters).
    const ValuePlace heading{sp(s.CurrentX), sp(s.CurrentY), s.FontSize};
    printWallSectionHeading(s, m.ChapterNo, WallSection::Loads, loadCaseLabel(c.loadCase, c.standard, m.SeismicCoeffKh));
    const std::pair<QString, ValuePlace> longest{
        QStringLiteral("            ") + m.ChapterNo + QStringLiteral("－１ 荷重の計算（中地震時）"), heading};
    // Where the front soil's mark may need room over the front surcharge's
    // band, the figure is drawn first on a scratch surface: where the mark
    // finds a leader into the soil there it is copied as drawn, else drawn
    // again with the labels risen to leave the mark room.
    if (!Figure(s, m, c, longest).frontMarkMayNeedRoom()) {
        Figure(s, m, c, longest).draw();
        return;
    }
    TapeSurface trial(s);
    Figure tried(trial, m, c, longest);
    tried.draw();
    if (tried.frontMarkElsewhere())
        Figure(s, m, c, longest, true).draw();
    else
        trial.copyTo(s);
}
