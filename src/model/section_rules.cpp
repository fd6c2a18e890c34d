#include "model/section_rules.h"

#include <cmath>

#include "model/DesignModel.h"
#include "platform/numbers.h"

float sectionRebarTension(const DesignModel& m, SectionPart part, DesignStandard standard, LoadCase loadCase) {
    if (standard == DesignStandard::Building && loadCase == LoadCase::Normal) {
        if (m.BarArea[part] >= 5.745f)
            return m.AllowableRebarTensionLong < 195.0f ? m.AllowableRebarTensionLong : 195.0f;
        return m.AllowableRebarTensionLong;
    }
    return m.AllowableRebarTension;
}

bool basePressureIsTrapezoid(float eccentricity, float baseWidth) {
    if (!(baseWidth > 0.0f)) return true;
    const float r = f32(std::fabs(double(eccentricity) / double(baseWidth)));
    return r <= f32(1.0 / 6.0);
}

SlabReaction slabReaction(const DesignModel& m, SectionPart part) {
    const float e = m.Eccentricity;
    const float xn = f32(std::fabs(double(m.ZeroPressureDistance)));
    const float b = m.BaseWidth;
    const double tl = m.ToeLength;
    const double hl = m.HeelLength;
    const double sb = m.StemBottomThickness;
    // With e = 0 the pressure is uniform: the zero point lies at infinity.
    const bool uniform = e == 0.0f;
    switch (part) {
    case SectionPart::C:
        if (uniform || xn > b || e < 0.0f) {
            if (!uniform && e < 0.0f && double(xn) < hl)
                return {SlabReactionForm::FreeEndTriangle, xn};
            return {SlabReactionForm::Trapezoid, 0};
        }
        return {SlabReactionForm::SectionTriangle, f32(double(m.ZeroPressureDistance) - tl - sb)};
    case SectionPart::D:
        if (uniform || xn >= b || e < 0.0f) {
            if (!uniform && e < 0.0f && double(xn) < hl / 2.0)
                return {SlabReactionForm::FreeEndTriangle, xn};
            return {SlabReactionForm::Trapezoid, 0};
        }
        if (f32(double(b) - hl / 2.0) < xn) return {SlabReactionForm::SectionTriangle, f32(double(xn) - (double(b) - hl / 2.0))};
        return {SlabReactionForm::None, 0};
    case SectionPart::E:
        if (uniform || xn > b) return {SlabReactionForm::Trapezoid, 0};
        if (e < 0.0f) return {SlabReactionForm::SectionTriangle, f32(double(m.ZeroPressureDistance) - hl - sb)};
        if (double(xn) > tl) return {SlabReactionForm::Trapezoid, 0};
        return {SlabReactionForm::ToeEndTriangle, m.ToeLength};
    case SectionPart::F:
        if (uniform || xn > b || e >= 0.0f) return {SlabReactionForm::Trapezoid, 0};
        if (f32(double(b) - tl / 2.0) < xn) return {SlabReactionForm::SectionTriangle, f32(double(xn) - hl - sb - tl / 2.0)};
        return {SlabReactionForm::None, 0};
    default: break;
    }
    return {SlabReactionForm::Trapezoid, 0};
}
