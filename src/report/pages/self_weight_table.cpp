#include "report/pages/self_weight_table.h"

#include <algorithm>
#include <cmath>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/self_weight_formulas.h"
#include "report/pages/wall_quantities.h"

namespace {

// Rounding before printing, in double precision: half up at the fourth (or
// third) decimal, the floor taken.
double round4(double v) { return std::floor(v * 10000.0 + 0.5) / 10000.0; }
double round3(double v) { return std::floor(v * 1000.0 + 0.5) / 1000.0; }

QString fmt(double v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

// A column's start for a right-aligned value: p below 10, 100 twips further
// left for each extra integer digit up to the column's widest band. A value
// wider than the column's widest band keeps to the column: it ends where a
// value below 10 ends and starts no further left than `left`, with as many
// of its four decimals as that leaves room for.
struct Column {
    double p;
    int bands;    // how many 100-twip steps the column has (2 or 3)
    double left;  // the column's left edge: its rule, or the "＝" before it
    double x(double rounded) const {
        if (bands >= 3 && rounded >= 1000.0) return p - 300.0;
        if (rounded >= 100.0) return p - 200.0;
        if (rounded >= 10.0) return p - 100.0;
        return p;
    }
};
// The table's figures are printed at 9 points.
constexpr double kTableFontSize = 9;
constexpr Column kArea{5050, 2, 4900};
constexpr Column kWeight{6900, 2, 6680};
constexpr Column kMomentX{9400, 3, 9030};
constexpr Column kMomentY{10500, 3, 10130};

template <class... Items>
void printAt(PageSurface& s, double x, double y, const Items&... items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.print(items...);
}

// A value right-aligned in its column, with four decimals where they fit:
// a value its bands do not hold between the column's rules ends where a
// value below 10 ends, with as many decimals as leave it inside the column.
void printInColumn(PageSurface& s, const Column& col, double y, double rounded, const QString& text) {
    const double end = col.p + PageSurface::textWidthFor(u"0.0000", kTableFontSize);
    const double rule = end + 150;   // the column's right rule stands 160 twips on
    const double x = col.x(rounded);
    if (x >= col.left && x + PageSurface::textWidthFor(text, kTableFontSize) <= rule) {
        printAt(s, x, y, text);
        return;
    }
    QString fitted = text;
    for (const char* pattern : {"0.000", "0.00", "0.0", "0"}) {
        if (end - PageSurface::textWidthFor(fitted, kTableFontSize) >= col.left) break;
        fitted = fmt(rounded, pattern);
    }
    printAt(s, std::max(col.left, end - PageSurface::textWidthFor(fitted, kTableFontSize)), y, fitted);
}

// A four-decimal value right-aligned in its column.
void printRounded(PageSurface& s, const Column& col, double y, double v) {
    const double r = round4(v);
    printInColumn(s, col, y, r, fmt(r, "0.0000"));
}

// How the y and W·y cells are filled.
enum class HeightCells { Dash, Values, Empty };

HeightCells heightCells(const SelfWeightChoices& c) {
    if (c.loadCase == LoadCase::Normal || c.seismicMethod == SeismicLoadMethod::SeismicEarthPressure)
        return HeightCells::Dash;
    if (c.seismicMethod == SeismicLoadMethod::InertiaWithNormalPressure ||
        c.seismicMethod == SeismicLoadMethod::InertiaWithSeismicPressure)
        return HeightCells::Values;
    return HeightCells::Empty;
}

struct Row {
    WeightPart part;
    const char* title;
    bool roundedArea;  // the area is printed as its four-decimal value
};
constexpr Row kRows[] = {
    {WeightPart::Stem, "① たて壁", true},    {WeightPart::HeelSlab, "②かかと版", false}, {WeightPart::ToeSlab, "③つま先版", false},
    {WeightPart::Haunch, "④ ハンチ", false}, {WeightPart::BackSoil, "⑤ 背面土", true},   {WeightPart::SlopeSoil, "⑥ 法面土", false},
    {WeightPart::FrontSoil, "⑦ 前面土", false},
};

double rowY(WeightPart part) { return 9650.0 + 500.0 * (int(part) - 1); }

void frame(PageSurface& s) {
    s.line(1000, 8900, 11200, 8900);
    s.line(7600, 9200, 11200, 9200);
    for (int y = 9500; y <= 13500; y += 500) s.line(1000, y, 11200, y);
    s.line(1000, 8900, 1000, 13500);
    s.line(2000, 8900, 2000, 13000);  // the totals title spans the part and area columns
    s.line(5750, 8900, 5750, 13500);
    s.line(6650, 8900, 6650, 13500);
    s.line(7600, 8900, 7600, 13500);
    s.line(8300, 9200, 8300, 13500);
    s.line(9000, 8900, 9000, 13500);
    s.line(10100, 9200, 10100, 13500);
    s.line(11200, 8900, 11200, 13500);
}

void heads(PageSurface& s) {
    s.FontSize = 9;
    printAt(s, 1300, 9100, "区 分");
    printAt(s, 3350, 9100, "面  積 Ａ (m2)");
    printAt(s, 5850, 9000, "単位重量");
    printAt(s, 5800, 9250, "γ(kN/m3)");
    printAt(s, 6850, 9000, "重  量");
    printAt(s, 6800, 9250, "Ｗ(kN/m)");
    printAt(s, 7800, 8950, "重心距離 (m)");
    printAt(s, 7900, 9250, "ｘ");
    printAt(s, 8550, 9250, "ｙ");
    printAt(s, 9400, 8950, "モーメント(kN･m/m)");
    printAt(s, 9400, 9250, "Ｗ･x");
    printAt(s, 10500, 9250, "Ｗ･y");
    for (const Row& r : kRows) printAt(s, 1050, rowY(r.part), r.title);
    printAt(s, 3000, 13150, "合   計   Σ");
}

void partRow(PageSurface& s, const DesignModel& m, const Row& r, HeightCells cells) {
    const float area = reportedPartArea(m, r.part);
    // The front soil is printed only for a positive area, the others for any
    // area but 0.
    if (r.part == WeightPart::FrontSoil ? !(area > 0.0f) : area == 0.0f) return;
    const double y = rowY(r.part);
    const float gamma = r.part <= WeightPart::Haunch ? m.ConcreteUnitWeight : m.BackfillUnitWeight;

    printAreaFormula(s, m, r.part, y);
    printAt(s, 4700, y, "＝");
    const double areaRounded = round4(area);
    printInColumn(s, kArea, y, r.roundedArea ? areaRounded : double(area),
                  r.roundedArea ? fmt(areaRounded, "0.0000") : fmt(area, "0.0000"));
    printAt(s, 6000, y, fmt(gamma, "0.0"));
    const double weight = double(gamma) * area;
    printRounded(s, kWeight, y, weight);
    printAt(s, 7700, y, fmt(m.PartArmX[r.part], "0.000"));
    printRounded(s, kMomentX, y, weight * m.PartArmX[r.part]);
    switch (cells) {
    case HeightCells::Dash:
        s.line(8500, y + 100, 8800, y + 100);
        s.line(10500, y + 100, 10800, y + 100);
        break;
    case HeightCells::Values:
        printAt(s, 8400, y, fmt(m.PartArmY[r.part], "0.000"));
        printRounded(s, kMomentY, y, weight * m.PartArmY[r.part]);
        break;
    case HeightCells::Empty: break;
    }
}

void totals(PageSurface& s, const DesignModel& m, HeightCells cells) {
    const double y = 13150;
    s.line(6050, 13250, 6350, 13250);
    printRounded(s, kWeight, y, m.SelfWeightTotal);
    s.line(7800, 13250, 8100, 13250);
    s.line(8500, 13250, 8800, 13250);
    printRounded(s, kMomentX, y, m.SelfWeightMomentX);
    if (cells == HeightCells::Dash)
        s.line(10500, 13250, 10800, 13250);
    else if (cells == HeightCells::Values)
        printRounded(s, kMomentY, y, m.SelfWeightMomentY);
}

// "ΣW･x/ΣW=" with both operands and the quotient of the model values; a
// wall without weight has no centroid, and "－" stands for it.
QString centroid(float moment, float total) {
    if (total == 0.0f) return QStringLiteral("－");
    const double q = double(moment) / total;
    return fitsSingle(q) ? fmt(f32(q), "0.000") : QStringLiteral("－");
}

void centroidLines(PageSurface& s, const DesignModel& m, const SelfWeightChoices& c) {
    s.FontSize = 11;
    s.CurrentX = 1850;
    s.CurrentY = 13900;
    const QString total = fmt(round3(m.SelfWeightTotal), "0.000");
    s.print("重心 ｘ=ΣW･x/ΣW=", fmt(round3(m.SelfWeightMomentX), "0.000"), "/", total, "=",
            centroid(m.SelfWeightMomentX, m.SelfWeightTotal), "m");
    if (c.seismicMethod == SeismicLoadMethod::InertiaWithNormalPressure ||
        c.seismicMethod == SeismicLoadMethod::InertiaWithSeismicPressure) {
        s.CurrentX = 1850;
        s.print("　　 ｙ=ΣW･y/ΣW=", fmt(round3(m.SelfWeightMomentY), "0.000"), "/", total, "=",
                centroid(m.SelfWeightMomentY, m.SelfWeightTotal), "m");
    }
}

// Everything of the page stays above this line: the page number is printed
// below it.
constexpr double kPageTextBottom = 15400;

void surcharges(PageSurface& s, const DesignModel& m) {
    // Two blank lines, the heading, a blank line and one line a side (or
    // one line saying there is none). The blank lines before the heading
    // give way where the block would run into the page number.
    const bool both = m.BackSurcharge != 0.0f && m.FrontSurcharge != 0.0f;
    const double blockHeight = (both ? 4 : 3) * s.lineHeight();
    int blanks = 2;
    while (blanks > 0 && s.CurrentY + blanks * s.lineHeight() + blockHeight > kPageTextBottom) --blanks;
    for (int i = 0; i < blanks; ++i) s.print();
    s.print("　          ２）上載荷重");
    s.print();
    auto width = [](const std::optional<float>& w) { return w ? fmt(*w, "0.000") : QStringLiteral("－"); };
    if (m.BackSurcharge != 0.0f)
        s.print("                背面上載荷重･･･W=", fmt(m.BackSurcharge, "0.00#"), "×", width(backSoilTopWidth(m)), "=",
                fmt(m.BackSurchargeLoad, "0.000"), "kN/m");
    if (m.FrontSurcharge != 0.0f)
        s.print("                前面上載荷重･･･W=", fmt(m.FrontSurcharge, "0.00#"), "×", width(frontSoilTopWidthA(m)),
                "=", fmt(m.FrontSurchargeLoad, "0.000"), "kN/m");
    if (m.BackSurcharge == 0.0f && m.FrontSurcharge == 0.0f) s.print("                上載荷重･･･W=0");
}

}  // namespace

void writeSelfWeightTable(PageSurface& s, const DesignModel& m, const SelfWeightChoices& c) {
    s.CurrentX = 0;
    s.CurrentY = 8500;
    s.print("            １）自 重");
    frame(s);
    heads(s);
    s.FontSize = 10;
    const HeightCells cells = heightCells(c);
    for (const Row& r : kRows) partRow(s, m, r, cells);
    totals(s, m, cells);
    centroidLines(s, m, c);
    surcharges(s, m);
}
