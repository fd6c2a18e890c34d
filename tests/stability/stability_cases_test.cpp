// Walls of every shape and every case choice, checked against relations that
// hold for any wall, and the particular rules of the case choices.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "stability_fixtures.h"

using namespace stabtest;

namespace {

enum class Regime { MiddleToe, MiddleHeel, TriangleToe, TriangleHeel };

struct WallCase {
    const char* name;
    std::function<void(DesignModel&, StabilityChoices&)> tweak;
    Regime regime;
};

Regime regimeOf(const DesignModel& m) {
    const bool middle = std::fabs(m.Eccentricity) / m.BaseWidth <= 1.0 / 6.0;
    if (m.Eccentricity >= 0) return middle ? Regime::MiddleToe : Regime::TriangleToe;
    return middle ? Regime::MiddleHeel : Regime::TriangleHeel;
}

void seismic(DesignModel& m, StabilityChoices& c, SeismicLoadMethod method) {
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = method;
    c.seismicOverturning = SeismicOverturningRule::FactorAtLeast1_2;
    c.seismicSliding = SeismicSlidingRule::FactorAtLeast1_2;
    m.SeismicCoeffKh = 0.2f;
}

const WallCase kCases[] = {
    {"Reference", [](DesignModel&, StabilityChoices&) {}, Regime::MiddleToe},
    {"NoHeel",
     [](DesignModel& m, StabilityChoices&) {
         m.HeelLength = 0.0f;
         m.HeelEndThickness = 0.0f;
         m.ToeLength = 1.6f;
         m.ActiveEarthPressureCoeff = 0.15f;
     },
     Regime::MiddleHeel},
    {"NoToe",
     [](DesignModel& m, StabilityChoices& c) {
         m.ToeLength = 0.0f;
         m.ToeEndThickness = 0.0f;
         c.frontSoilCounted = false;
     },
     Regime::MiddleToe},
    {"Haunch",
     [](DesignModel& m, StabilityChoices&) {
         m.HaunchWidth = 0.3f;
         m.HaunchHeight = 0.4f;
     },
     Regime::MiddleToe},
    {"BattersAndTaperedSlabs",
     [](DesignModel& m, StabilityChoices&) {
         m.FrontBatter = 0.1f;
         m.StemBottomThickness = 0.5f;
         m.HeelEndThickness = 0.3f;
         m.ToeEndThickness = 0.25f;
         m.BaseThickness = 0.45f;
     },
     Regime::MiddleHeel},
    {"SlopingBackfill", [](DesignModel& m, StabilityChoices&) { m.BackfillSlopeAngle = 15.0f; },
     Regime::MiddleToe},
    {"VerticalBackFaceWithSlope",
     [](DesignModel& m, StabilityChoices&) {
         m.StemTopThickness = 0.3f;  // back batter 0.35 - 0.3 - 0.05 = 0
         m.BackfillSlopeAngle = 10.0f;
     },
     Regime::MiddleToe},
    {"FrontSoilNotCounted", [](DesignModel&, StabilityChoices& c) { c.frontSoilCounted = false; },
     Regime::MiddleToe},
    {"FrontSurcharge", [](DesignModel& m, StabilityChoices&) { m.FrontSurcharge = 5.0f; }, Regime::MiddleToe},
    {"Fence",
     [](DesignModel& m, StabilityChoices& c) {
         c.fence = true;
         m.FenceHeight = 1.2f;
     },
     Regime::MiddleToe},
    {"VerticalComponentNotCounted",
     [](DesignModel&, StabilityChoices& c) { c.verticalThrust = VerticalThrustRule::NotCounted; },
     Regime::MiddleToe},
    {"SurchargeLessFive", [](DesignModel&, StabilityChoices& c) { c.deductFiveFromSurcharge = true; },
     Regime::MiddleHeel},
    {"SeismicEarthPressureOnly",
     [](DesignModel& m, StabilityChoices& c) { seismic(m, c, SeismicLoadMethod::SeismicEarthPressure); },
     Regime::MiddleToe},
    {"SeismicInertiaNormalPressure",
     [](DesignModel& m, StabilityChoices& c) { seismic(m, c, SeismicLoadMethod::InertiaWithNormalPressure); },
     Regime::MiddleToe},
    {"SeismicInertiaWithSurcharge",
     [](DesignModel& m, StabilityChoices& c) {
         seismic(m, c, SeismicLoadMethod::InertiaWithSeismicPressure);
         c.surchargeInertia = true;
         m.SurchargeInertiaHeight = 2.5f;
         m.SeismicCoeffKh = 0.3f;
     },
     Regime::TriangleToe},
    {"SeismicInertiaHaunchSlopeFrontSoil",
     [](DesignModel& m, StabilityChoices& c) {
         seismic(m, c, SeismicLoadMethod::InertiaWithSeismicPressure);
         m.SeismicCoeffKh = 0.1f;
         m.HaunchWidth = 0.2f;
         m.HaunchHeight = 0.2f;
         m.BackfillSlopeAngle = 10.0f;
     },
     Regime::MiddleToe},
    {"LongHeel",
     [](DesignModel& m, StabilityChoices&) {
         m.HeelLength = 2.8f;
         m.ActiveEarthPressureCoeff = 0.15f;
     },
     Regime::MiddleHeel},
    {"SteepThrustTriangle",
     [](DesignModel& m, StabilityChoices&) {
         m.ExposedHeight = 3.5f;
         m.HeelLength = 0.9f;
         m.ActiveEarthPressureCoeff = 0.45f;
     },
     Regime::TriangleToe},
    {"SteepVerticalThrustTowardsHeel",
     [](DesignModel& m, StabilityChoices&) {
         m.HeelLength = 2.0f;
         m.ActiveEarthPressureCoeff = 0.8f;
         m.WallFrictionAngleStability = 85.0f;
     },
     Regime::TriangleHeel},
    {"CohesionDeductEccentricity",
     [](DesignModel& m, StabilityChoices& c) {
         m.FoundationCohesion = 10.0f;
         c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
     },
     Regime::MiddleToe},
    {"CohesionFullWidth",
     [](DesignModel& m, StabilityChoices& c) {
         m.FoundationCohesion = 10.0f;
         c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
     },
     Regime::MiddleToe},
    {"CohesionFullWidthTriangle",
     [](DesignModel& m, StabilityChoices& c) {
         m.ExposedHeight = 3.5f;
         m.HeelLength = 0.9f;
         m.ActiveEarthPressureCoeff = 0.45f;
         m.FoundationCohesion = 10.0f;
         c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
     },
     Regime::TriangleToe},
    {"KeyBuilding",
     [](DesignModel& m, StabilityChoices& c) {
         c.keyPresent = true;
         m.KeyHeight = 0.4f;
         m.KeyPosition = 1.1f;
     },
     Regime::MiddleToe},
    {"KeyRoadCohesion",
     [](DesignModel& m, StabilityChoices& c) {
         c.keyPresent = true;
         c.standard = DesignStandard::Road;
         m.KeyHeight = 0.4f;
         m.KeyPosition = 1.1f;
         m.FoundationCohesion = 5.0f;
         c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
     },
     Regime::MiddleToe},
};

void PrintTo(const WallCase& wc, std::ostream* os) { *os << wc.name; }

class WallCases : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallCases, RelationsHoldForAnyWall) {
    const WallCase& wc = GetParam();
    DesignModel m;
    setReferenceWall(m);
    StabilityChoices c = referenceChoices();
    wc.tweak(m, c);
    const StabilityOutcome out = computeStability(m, c);
    ASSERT_TRUE(out.computed());
    ASSERT_FALSE(out.resultantOutsideBase);
    std::string bad;
    EXPECT_TRUE(allStabilityFieldsFinite(m, &bad)) << bad;
    EXPECT_EQ(regimeOf(m), wc.regime) << "e = " << m.Eccentricity << ", B = " << m.BaseWidth;

    // The part weights make up W; the vertical loads make up V.
    double w = 0;
    for (int k = WeightPart::Stem; k <= WeightPart::FrontSoil; ++k) w += partWeight(m, k);
    EXPECT_NEAR(m.SelfWeightTotal, w, 1e-4 * w);
    EXPECT_NEAR(m.VerticalForceTotal,
                double(m.SelfWeightTotal) + m.BackSurchargeLoad + m.FrontSurchargeLoad + m.ActiveThrustVUsed +
                    m.SurchargeThrustVUsed,
                1e-4 * m.VerticalForceTotal);
    // B is the sum of the slab lengths.
    EXPECT_FLOAT_EQ(m.BaseWidth, m.ToeLength + m.StemBottomThickness + m.HeelLength);
    // The resultant: V·d = Mr - Mo, e = B/2 - d.
    EXPECT_NEAR(double(m.VerticalForceTotal) * m.ResultantPosition,
                double(m.ResistingMoment) - m.OverturningMoment, 1e-4 * m.ResistingMoment);
    EXPECT_NEAR(m.Eccentricity, m.BaseWidth / 2.0 - m.ResultantPosition, 1e-6);
    EXPECT_NEAR(m.OverturningSafetyFactor, m.ResistingMoment / double(m.OverturningMoment),
                1e-5 * m.OverturningSafetyFactor);

    const double B = m.BaseWidth, V = m.VerticalForceTotal;
    if (wc.regime == Regime::MiddleToe || wc.regime == Regime::MiddleHeel) {
        // Trapezoid: mean pressure V/B, and the line through q1, q2 meets zero at Xn.
        EXPECT_NEAR(m.BasePressureMax + m.BasePressureMin, 2 * V / B, 1e-4 * V);
        EXPECT_GE(m.ZeroPressureDistance, m.BaseWidth * (1 - 1e-6));
        EXPECT_NEAR(m.BasePressureMin, m.BasePressureMax * (m.ZeroPressureDistance - B) / m.ZeroPressureDistance,
                    1e-3);
    } else {
        // Triangle: its area q1·Xn/2 carries V.
        EXPECT_EQ(m.BasePressureMin, 0.0f);
        EXPECT_NEAR(m.BasePressureMax * double(m.ZeroPressureDistance) / 2, V, 1e-4 * V);
        EXPECT_LT(m.ZeroPressureDistance, m.BaseWidth);
    }
    EXPECT_GT(m.BasePressureMin, -1e-3f);

    // Sliding: R = V·μ plus the cohesion on the chosen width.
    const double c0 = m.FoundationCohesion;
    double cohesionWidth = 0;
    if (c0 != 0) {
        EXPECT_NEAR(m.EffectiveBaseWidth, B - 2 * std::fabs(m.Eccentricity), 1e-6);
        const bool full = c.normalCohesionWidth == CohesionWidthRule::FullWidthLessUplift;
        const bool middle = wc.regime == Regime::MiddleToe || wc.regime == Regime::MiddleHeel;
        cohesionWidth = full ? (middle ? B : double(m.ZeroPressureDistance)) : double(m.EffectiveBaseWidth);
    }
    EXPECT_NEAR(m.SlidingResistance, V * m.BaseFrictionCoeff + c0 * cohesionWidth, 1e-4 * m.SlidingResistance);
    EXPECT_NEAR(m.SlidingSafetyFactor, m.SlidingResistance / double(m.HorizontalForceTotal), 1e-5);

    // Road practice: the key splits the whole pressure figure, so Hk = V·tanφB + c·L1.
    if (c.keyPresent && c.standard == DesignStandard::Road) {
        const double t = std::tan(m.FoundationFrictionAngle * 3.14159 / 180);
        EXPECT_NEAR(m.KeySlidingResistance.toDouble(), V * t + c0 * m.KeyPosition, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Stability, WallCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Areas of rectangular parts are width × height.
TEST(StabilityCases, RectangularPartsAreWidthTimesHeight) {
    DesignModel m;
    setReferenceWall(m);
    m.FrontBatter = 0.0f;
    m.StemTopThickness = 0.35f;  // rectangular stem 0.35 thick
    m.ToeLength = 0.6f;
    m.HeelLength = 1.5f;
    m.BaseThickness = m.HeelEndThickness = m.ToeEndThickness = 0.4f;
    StabilityChoices c = referenceChoices();
    ASSERT_TRUE(computeStability(m, c).computed());
    const double hs = double(m.BackfillAboveBase) + m.StemProjection;  // 2.1 + 0.2
    EXPECT_NEAR(m.PartArea[WeightPart::Stem], hs * 0.35 + 0.4 * 0.35, 1e-6);
    EXPECT_NEAR(m.PartArea[WeightPart::HeelSlab], 1.5 * 0.4, 1e-6);
    EXPECT_NEAR(m.PartArea[WeightPart::ToeSlab], 0.6 * 0.4, 1e-6);
    EXPECT_NEAR(m.PartArea[WeightPart::BackSoil], 1.5 * 2.1, 1e-5);
    EXPECT_NEAR(m.PartArea[WeightPart::FrontSoil], 0.6 * 0.1, 1e-6);  // front soil 0.5 - 0.4 deep
    EXPECT_NEAR(m.PartArmX[WeightPart::Stem], 0.6 + 0.175, 1e-6);
    EXPECT_NEAR(m.PartArmX[WeightPart::HeelSlab], 0.6 + 0.35 + 0.75, 1e-6);
    EXPECT_NEAR(m.PartArmX[WeightPart::BackSoil], 0.6 + 0.35 + 0.75, 1e-6);
}

}  // namespace
