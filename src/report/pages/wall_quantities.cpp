#include "report/pages/wall_quantities.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"

bool backSoilAbsent(const DesignModel& m) {
    // The batter is taken from the three thicknesses, not from the model's
    // BackBatter, and compared in single precision.
    const float batter = f32(double(m.StemBottomThickness) - m.StemTopThickness - m.FrontBatter);
    return m.HeelLength == 0.0f && batter < 0.00001f;
}

float reportedPartArea(const DesignModel& m, WeightPart part) {
    if (part == WeightPart::BackSoil && backSoilAbsent(m)) return 0.0f;
    return m.PartArea[part];
}

namespace {
// SP + BAB in single precision, the stem height above the base top.
float stemHeightAboveBase(const DesignModel& m) { return f32(double(m.StemProjection) + m.BackfillAboveBase); }

// A single-precision result, or nothing when it does not fit.
std::optional<float> stored(double v) {
    if (!fitsSingle(v)) return std::nullopt;
    return f32(v);
}
}  // namespace

std::optional<float> backSoilTopWidth(const DesignModel& m) {
    const float hs = stemHeightAboveBase(m);
    if (hs == 0.0f) return std::nullopt;
    return stored(double(m.BackTopToHeelEnd) - double(m.BackBatter) * m.StemProjection / hs);
}

std::optional<float> frontSoilTopWidthA(const DesignModel& m) {
    const float hs = stemHeightAboveBase(m);
    if (hs == 0.0f) return std::nullopt;
    return stored(double(m.FrontBatter) - double(m.FrontBatter) * (double(m.ExposedHeight) + m.StemProjection) / hs +
                  m.ToeLength);
}

std::optional<float> frontSoilTopWidthB(const DesignModel& m) {
    const float hs = f32(double(m.BackfillAboveBase) + m.StemProjection);
    if (hs == 0.0f) return std::nullopt;
    return stored(double(m.FrontSoilDepth) * m.FrontBatter / hs + m.ToeLength);
}
