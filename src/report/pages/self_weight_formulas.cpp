#include "report/pages/self_weight_formulas.h"

#include <optional>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/wall_quantities.h"

namespace {

// A dimension of the formula, three decimals.
QString n3(float v) { return formatNumber(v, QStringLiteral("0.000")); }
// A width that cannot be formed (no stem height above the base) prints "－".
QString n3(const std::optional<float>& v) { return v ? n3(*v) : QStringLiteral("－"); }
// A sum or difference of two dimensions, stored to single precision first.
QString sum3(double a, double b) { return n3(f32(a + b)); }
QString diff3(double a, double b) { return n3(f32(a - b)); }
// The haunch area deducted from the back soil, four decimals of the stored value.
QString haunch4(const DesignModel& m) { return formatNumber(m.PartArea[WeightPart::Haunch], QStringLiteral("0.0000")); }

template <class... Items>
void printAt(PageSurface& s, double x, double y, const Items&... items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.print(items...);
}

void stem(PageSurface& s, const DesignModel& m, double y) {
    // A stem of one thickness is one rectangle over the whole height; any
    // other is the trapezoid above the base plus the block under it (a
    // leaning stem of one thickness gives the same area either way).
    if (m.StemTopThickness == m.StemBottomThickness) {
        printAt(s, 2100, y, n3(m.StemTopThickness), "×", sum3(m.StemProjection, m.WallHeight));
        return;
    }
    printAt(s, 2100, y - 100, sum3(m.BackfillAboveBase, m.StemProjection), "×(", n3(m.StemTopThickness), "＋",
            n3(m.StemBottomThickness), ")/2");
    printAt(s, 3150, y + 100, "＋", n3(m.StemBottomThickness), "×", n3(m.BaseThickness));
}

void slab(PageSurface& s, float length, float root, float end, double y) {
    if (root == end)
        printAt(s, 2100, y, n3(length), "×", n3(root));
    else
        printAt(s, 2100, y, n3(length), "×(", n3(root), "＋", n3(end), ")/2");
}

void backSoil(PageSurface& s, const DesignModel& m, double y) {
    const auto top = backSoilTopWidth(m);
    const QString HL = n3(m.HeelLength), BAB = n3(m.BackfillAboveBase);
    const bool noBackBatter = f32(double(m.FrontBatter) + m.StemTopThickness) == m.StemBottomThickness;
    if (m.HeelLength == 0.0f) {
        if (!noBackBatter) printAt(s, 2100, y, n3(top), "×", BAB, "/2");
        return;
    }
    const bool haunch = m.PartArea[WeightPart::Haunch] != 0.0f;
    const bool noTaper = m.BaseThickness == m.HeelEndThickness;
    const QString endDepth = n3(f32(double(m.BaseThickness) + m.BackfillAboveBase - m.HeelEndThickness));
    const QString taper = diff3(m.BaseThickness, m.HeelEndThickness);
    if (haunch) {
        if (noBackBatter && noTaper) {
            printAt(s, 2100, y, HL, "×", BAB, "－", haunch4(m));
        } else if (!noBackBatter && noTaper) {
            printAt(s, 2100, y - 100, "(", HL, "＋", n3(top), ")×", BAB, "/2");
            printAt(s, 3800, y + 100, "－", haunch4(m));
        } else if (noBackBatter) {
            printAt(s, 2100, y - 100, HL, "×(", BAB, "＋", endDepth, ")/2");
            printAt(s, 3800, y + 100, "－", haunch4(m));
        } else {
            printAt(s, 2100, y - 100, BAB, "×(", HL, "＋", n3(top), ")/2");
            printAt(s, 2100, y + 100, "＋", HL, "×", taper, "/2－", haunch4(m));
        }
        return;
    }
    if (noBackBatter && noTaper) {
        printAt(s, 2100, y, HL, "×", BAB);
    } else if (!noBackBatter && noTaper) {
        printAt(s, 2100, y, "(", HL, "＋", n3(top), ")×", BAB, "/2");
    } else if (noBackBatter) {
        printAt(s, 2100, y, HL, "×(", BAB, "＋", endDepth, ")/2");
    } else {
        printAt(s, 2100, y - 100, BAB, "×(", HL, "＋", n3(top), ")/2");
        printAt(s, 2900, y + 100, "＋", HL, "×", taper, "/2");
    }
}

void frontSoil(PageSurface& s, const DesignModel& m, double y) {
    const bool noFrontBatter = f32(double(m.BackBatter) + m.StemTopThickness) == m.StemBottomThickness;
    const bool noTaper = m.BaseThickness == m.ToeEndThickness;
    const QString T = n3(m.ToeLength), FSD = n3(m.FrontSoilDepth);
    if (noFrontBatter && noTaper) {
        printAt(s, 2100, y, T, "×", FSD);
    } else if (noTaper) {
        printAt(s, 2100, y, FSD, "×(", T, "＋", n3(frontSoilTopWidthA(m)), ")/2");
    } else if (noFrontBatter) {
        printAt(s, 2100, y, T, "×(", FSD, "＋", n3(f32(double(m.BaseThickness) + m.FrontSoilDepth - m.ToeEndThickness)),
                ")/2");
    } else {
        printAt(s, 2100, y - 100, FSD, "×(", T, "＋", n3(frontSoilTopWidthB(m)), ")/2");
        printAt(s, 2900, y + 100, "＋", T, "×", diff3(m.BaseThickness, m.ToeEndThickness), "/2");
    }
}

}  // namespace

void printAreaFormula(PageSurface& s, const DesignModel& m, WeightPart part, double rowY) {
    switch (part) {
    case WeightPart::Stem: stem(s, m, rowY); break;
    case WeightPart::HeelSlab: slab(s, m.HeelLength, m.BaseThickness, m.HeelEndThickness, rowY); break;
    case WeightPart::ToeSlab: slab(s, m.ToeLength, m.BaseThickness, m.ToeEndThickness, rowY); break;
    case WeightPart::Haunch: printAt(s, 2100, rowY, n3(m.HaunchWidth), "×", n3(m.HaunchHeight), "/2"); break;
    case WeightPart::BackSoil: backSoil(s, m, rowY); break;
    case WeightPart::SlopeSoil: printAt(s, 2100, rowY, n3(backSoilTopWidth(m)), "×", n3(m.SlopeRise), "/2"); break;
    case WeightPart::FrontSoil: frontSoil(s, m, rowY); break;
    }
}
