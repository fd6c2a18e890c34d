// Overturning, base pressure, sliding and the shear key, driven from given
// totals (B, V, Mo, Mr, ΣH) so that every branch and bound can be reached
// exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "stability_fixtures.h"

using namespace stabtest;

namespace {

constexpr double kTanPhi30 = 0.5773496795;  // tan(30 × 3.14159 / 180)

// A base of width B (all of it under the stem) carrying V, with Mo and Mr
// about the toe: d = (Mr - Mo) / V, e = B/2 - d.
DesignModel totals(double B, double V, double Mo, double Mr, double sumH = 20.0) {
    DesignModel m;
    m.StemBottomThickness = float(B);
    m.ToeLength = 0.0f;
    m.HeelLength = 0.0f;
    m.BaseWidth = float(B);
    m.VerticalForceTotal = float(V);
    m.OverturningMoment = float(Mo);
    m.ResistingMoment = float(Mr);
    m.HorizontalForceTotal = float(sumH);
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationFrictionAngle = 30.0f;
    return m;
}

StabilityChoices normalChoices(DesignStandard standard = DesignStandard::Building) {
    StabilityChoices c;
    c.standard = standard;
    c.loadCase = LoadCase::Normal;
    return c;
}

StabilityChoices withKey(StabilityChoices c, DesignModel& m, double h0, double b1) {
    c.keyPresent = true;
    m.KeyHeight = float(h0);
    m.KeyPosition = float(b1);
    return c;
}

TEST(StabilityChecks, EccentricityExactlyOneSixthIsMiddleThird) {
    // B 3, V 60, d = (90 - 30) / 60 = 1.0, e = 1.5 - 1.0 = 0.5 = B/6.
    DesignModel m = totals(3, 60, 30, 90);
    ASSERT_TRUE(computeStabilityChecks(m, normalChoices()).computed());
    EXPECT_FLOAT_EQ(m.Eccentricity, 0.5f);
    // q1 = (0.5 × 6 / 3 + 1) × 20 = 40, q2 = 0, Xn = (3 / 3 + 1) × 1.5 = 3 = B.
    EXPECT_NEAR(m.BasePressureMax, 40.0, 1e-4);
    EXPECT_NEAR(m.BasePressureMin, 0.0, 1e-4);
    EXPECT_NEAR(m.ZeroPressureDistance, 3.0, 1e-5);
}

TEST(StabilityChecks, ZeroEccentricityIsUniformWithUnboundedZeroPoint) {
    // B 2, V 50, d = (80 - 30) / 50 = 1 = B/2.
    DesignModel m = totals(2, 50, 30, 80);
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 1.2);
    const StabilityOutcome out = computeStabilityChecks(m, c);
    ASSERT_TRUE(out.computed());
    EXPECT_FALSE(out.resultantOutsideBase);
    EXPECT_EQ(m.Eccentricity, 0.0f);
    EXPECT_FLOAT_EQ(m.BasePressureMax, 25.0f);
    EXPECT_FLOAT_EQ(m.BasePressureMin, 25.0f);
    EXPECT_EQ(m.ZeroPressureDistance, kUnboundedZeroPressureDistance);
    // Every pressure along the base is the uniform 25.
    EXPECT_FLOAT_EQ(m.KeyPressure1, 25.0f);
    EXPECT_FLOAT_EQ(m.KeyPressure2, 25.0f);
    EXPECT_TRUE(allStabilityFieldsFinite(m));

    c.standard = DesignStandard::Road;
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_FLOAT_EQ(m.KeyPressure2, 25.0f);
    EXPECT_NEAR(m.KeySlidingResistance.toDouble(), 50 * kTanPhi30, 1e-4);
}

TEST(StabilityChecks, NearlyUniformPressureKeepsZeroPointFinite) {
    DesignModel m = totals(2, 50, 30, 80);
    m.ResistingMoment = std::nextafter(80.0f, 100.0f);  // e a few millionths
    ASSERT_TRUE(computeStabilityChecks(m, normalChoices()).computed());
    EXPECT_TRUE(std::isfinite(m.ZeroPressureDistance));
    EXPECT_GT(m.ZeroPressureDistance, 1e4f);
    EXPECT_LE(m.ZeroPressureDistance, kUnboundedZeroPressureDistance);
}

struct OutsideCase {
    const char* name;
    double Mo, Mr;  // with B 2, V 50
    bool beyond;    // strictly beyond the edge (not on it)
};
class ResultantOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(ResultantOutside, ReportsItAndStoresNoPressure) {
    DesignModel m = totals(2, 50, GetParam().Mo, GetParam().Mr);
    m.FoundationCohesion = 10.0f;
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 1.0);
    c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
    for (DesignStandard standard : {DesignStandard::Building, DesignStandard::Road}) {
        c.standard = standard;
        const StabilityOutcome out = computeStabilityChecks(m, c);
        ASSERT_TRUE(out.computed());
        EXPECT_TRUE(out.noPressureFigure);
        EXPECT_EQ(out.resultantOutsideBase, GetParam().beyond);
        EXPECT_GE(std::fabs(m.Eccentricity), 1.0f);
        EXPECT_EQ(m.BasePressureMax, 0.0f);
        EXPECT_EQ(m.BasePressureMin, 0.0f);
        EXPECT_EQ(m.ZeroPressureDistance, 0.0f);
        EXPECT_EQ(m.KeyPressure2, 0.0f);
        EXPECT_EQ(m.EffectiveBaseWidth, 0.0f);  // no width left for the cohesion
        EXPECT_FLOAT_EQ(m.SlidingResistance, 25.0f);  // V × μ only
        std::string bad;
        EXPECT_TRUE(allStabilityFieldsFinite(m, &bad)) << bad;
    }
    EXPECT_EQ(m.KeySlidingResistance.toDouble(), 10.0 * 1.0);  // only c × L1
}

INSTANTIATE_TEST_SUITE_P(Stability, ResultantOutside,
                         ::testing::Values(OutsideCase{"AtToeEdge", 30, 30, false},     // d 0, e = B/2
                                           OutsideCase{"BeyondToe", 40, 30, true},      // d < 0
                                           OutsideCase{"AtHeelEdge", 30, 130, false},   // d = B, e = -B/2
                                           OutsideCase{"BeyondHeel", 30, 180, true}),   // d > B
                         [](const auto& info) { return std::string(info.param.name); });

// Sliding resistance by cohesion and width rule, in both branches.
struct SlidingCase {
    const char* name;
    double Mr;       // B 3, V 60, Mo 30
    float cohesion;
    CohesionWidthRule normalRule, seismicRule;
    double expectedR;
};
class SlidingResistance : public ::testing::TestWithParam<SlidingCase> {};

TEST_P(SlidingResistance, UsesTheChosenWidth) {
    const SlidingCase& sc = GetParam();
    DesignModel m = totals(3, 60, 30, sc.Mr);
    m.FoundationCohesion = sc.cohesion;
    m.SlidingResistance = 123.0f;  // an earlier run's value
    StabilityChoices c = normalChoices();
    c.normalCohesionWidth = sc.normalRule;
    c.seismicCohesionWidth = sc.seismicRule;
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_NEAR(m.SlidingResistance, sc.expectedR, 1e-4);
    EXPECT_NEAR(m.SlidingSafetyFactor, sc.expectedR / 20.0, 1e-5);
}

using R = CohesionWidthRule;
// Middle third: Mr 102 gives d 1.2, e 0.3; A' = 3 - 0.6 = 2.4. Vμ = 30.
// Triangle: Mr 72 gives d 0.7, e 0.8; A' = 1.4; Xn = (1.5 - 0.8) × 3 = 2.1.
INSTANTIATE_TEST_SUITE_P(
    Stability, SlidingResistance,
    ::testing::Values(
        SlidingCase{"NoCohesionIgnoresRule", 102, 0.0f, R::DeductEccentricity, R::None, 30.0},
        SlidingCase{"NoCohesionNoRule", 72, 0.0f, R::None, R::None, 30.0},
        SlidingCase{"MiddleDeduct", 102, 10.0f, R::DeductEccentricity, R::None, 30.0 + 2.4 * 10},
        SlidingCase{"MiddleFullWidth", 102, 10.0f, R::FullWidthLessUplift, R::None, 30.0 + 3.0 * 10},
        SlidingCase{"TriangleDeduct", 72, 10.0f, R::DeductEccentricity, R::None, 30.0 + 1.4 * 10},
        SlidingCase{"TriangleFullWidth", 72, 10.0f, R::FullWidthLessUplift, R::None, 30.0 + 2.1 * 10},
        SlidingCase{"SeismicDialogRule", 102, 10.0f, R::None, R::DeductEccentricity, 30.0 + 2.4 * 10},
        SlidingCase{"FullWidthWinsOverDeduct", 102, 10.0f, R::DeductEccentricity, R::FullWidthLessUplift,
                    30.0 + 3.0 * 10},
        SlidingCase{"CohesionWithoutRuleKeepsR", 102, 10.0f, R::None, R::None, 123.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Building practice, e < 0: the pressure line's zero lies |Xn| from the heel end.
TEST(StabilityChecks, BuildingKeyMiddleThirdHeelSide) {
    // B 3, V 60, Mr 132: d 1.7, e -0.2; q1 = (1.2/3 + 1) × 20 = 28 at the heel, q2 = 12.
    DesignModel m = totals(3, 60, 30, 132);
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 2.0);
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_NEAR(m.BasePressureMax, 28.0, 1e-4);
    EXPECT_NEAR(m.BasePressureMin, 12.0, 1e-4);
    EXPECT_NEAR(m.ZeroPressureDistance, 5.25, 1e-5);  // (3 / 1.2 + 1) × 1.5
    // L = 0.3 × tan 60° = 0.519614
    EXPECT_NEAR(m.KeyWedgeLength, 0.519614, 1e-5);
    // σ1 = (5.25 - (3 - 1.480386)) × 28 / 5.25 = 19.8954; σ2 = (5.25 - 1) × 28 / 5.25 = 22.6667
    EXPECT_NEAR(m.KeyPressure1, 19.8954, 1e-3);
    EXPECT_NEAR(m.KeyPressure2, 22.6667, 1e-3);
    // W1 = ((12 + 19.8954) / 2) × 1.480386 + ((28 + 22.6667) / 2) × 1.0 = 48.9421
    EXPECT_NEAR(m.KeyBaseReaction, 48.9421, 1e-3);
    // P = tan²60° × σ0 = 2.99999 × 21.2810; Fk = (0.3 P + 0.5 W1) / 20
    EXPECT_NEAR(m.KeyPassivePressure, 2.9999877 * (19.8954 + 22.6667) / 2, 2e-3);
    EXPECT_NEAR(m.KeySlidingSafetyFactor, (0.3 * m.KeyPassivePressure + 0.5 * m.KeyBaseReaction) / 20, 1e-5);
}

TEST(StabilityChecks, BuildingKeyTriangleToeSide) {
    // B 3, V 60, Mr 72: d 0.7, e 0.8; Xn = 0.7 × 3 = 2.1; q1 = 120 / 2.1 = 57.142857 at the toe.
    DesignModel m = totals(3, 60, 30, 72);
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 1.5);
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_NEAR(m.ZeroPressureDistance, 2.1, 1e-6);
    // σ1 at x = 1.5 - 0.5196142 = 0.9803858: (2.1 - 0.9803858) × 57.142857 / 2.1 = 30.465691
    // σ2 at x = 1.5: (2.1 - 1.5) × 57.142857 / 2.1 = 16.326531
    EXPECT_NEAR(m.KeyPressure1, 30.465691, 1e-4);
    EXPECT_NEAR(m.KeyPressure2, 16.326531, 1e-4);
    // The heel side carries pressure only up to the zero point:
    // W1 = (2.1 - 1.5) × 16.326531 / 2 + ((57.142857 + 30.465691) / 2) × 0.9803858
    //    = 4.897959 + 42.945085 = 47.843044
    EXPECT_NEAR(m.KeyBaseReaction, 47.843044, 1e-4);
    // P = 1.7320473² × (30.465691 + 16.326531) / 2 = 70.18804; Fk = (0.3 P + 0.5 W1) / 20 = 2.248897
    EXPECT_NEAR(m.KeyPassivePressure, 70.18804, 1e-3);
    EXPECT_NEAR(m.KeySlidingSafetyFactor, 2.248897, 1e-5);
}

TEST(StabilityChecks, BuildingKeyTriangleHeelSide) {
    // B 3, V 60, Mr 168: d 2.3, e -0.8; Xn = 0.7 × 3 = 2.1; q1 = 120 / 2.1 = 57.1429 at the heel.
    DesignModel m = totals(3, 60, 30, 168);
    m.FoundationCohesion = 10.0f;
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 2.0);
    c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_NEAR(m.BasePressureMax, 57.1429, 1e-3);
    // σ1 at x = 2.0 - 0.519614: (2.1 - 1.519614) × 57.1429 / 2.1 = 15.7928
    // σ2 at x = 2.0: (2.1 - 1.0) × 57.1429 / 2.1 = 29.9320
    EXPECT_NEAR(m.KeyPressure1, 15.7928, 1e-3);
    EXPECT_NEAR(m.KeyPressure2, 29.9320, 1e-3);
    // W1 = ((2.0 - (3 - 2.1)) - 0.519614) × 15.7928 / 2 + ((57.1429 + 29.9320) / 2) × 1.0 = 48.1204
    EXPECT_NEAR(m.KeyBaseReaction, 48.1204, 1e-3);
    // Fk = (c × |Xn| + μ W1 + H0 P) / ΣH with the cohesion on the compressed width 2.1
    EXPECT_NEAR(m.KeySlidingSafetyFactor,
                (10 * 2.1 + 0.5 * m.KeyBaseReaction + 0.3 * m.KeyPassivePressure) / 20, 1e-4);
}

// Building practice, e >= 0 in the middle third, with and without cohesion:
// the cohesion term of the chosen width rule comes before μ·W1 and H0·P.
struct BuildingCohesionCase {
    const char* name;
    float cohesion;
    CohesionWidthRule rule;
    double expectedFk;
};
class BuildingKeyCohesion : public ::testing::TestWithParam<BuildingCohesionCase> {};

TEST_P(BuildingKeyCohesion, AddsTheCohesionOfTheChosenWidth) {
    // B 3, V 60, Mr 102: d 1.2, e 0.3, q1 32 at the toe, q2 8, Xn 4, A' = 3 - 0.6 = 2.4.
    DesignModel m = totals(3, 60, 30, 102);
    m.FoundationCohesion = GetParam().cohesion;
    StabilityChoices c = withKey(normalChoices(), m, 0.3, 1.5);
    c.normalCohesionWidth = GetParam().rule;
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    // L = 0.3 × tan(60 × 3.14159 / 180) = 0.3 × 1.7320473 = 0.5196142
    // σ1 = (4 - (1.5 - 0.5196142)) × 32 / 4 = 24.156914; σ2 = (4 - 1.5) × 32 / 4 = 20
    // σ0 = 22.078457; P = 1.7320473² × 22.078457 = 66.23510
    // W1 = ((32 + 24.156914) / 2) × 0.9803858 + ((8 + 20) / 2) × 1.5 = 27.527721 + 21 = 48.527721
    EXPECT_NEAR(m.KeyWedgeLength, 0.5196142, 1e-6);
    EXPECT_NEAR(m.KeyPressure1, 24.156914, 1e-4);
    EXPECT_NEAR(m.KeyPressure2, 20.0, 1e-4);
    EXPECT_NEAR(m.KeyPassivePressure, 66.23510, 1e-3);
    EXPECT_NEAR(m.KeyBaseReaction, 48.527721, 1e-4);
    EXPECT_NEAR(m.KeySlidingSafetyFactor, GetParam().expectedFk, 1e-5);
}

// Fk = (cohesion term + 0.5 × 48.527721 + 0.3 × 66.23510) / 20 = (term + 44.134391) / 20
INSTANTIATE_TEST_SUITE_P(
    Stability, BuildingKeyCohesion,
    ::testing::Values(BuildingCohesionCase{"NoCohesion", 0.0f, R::DeductEccentricity, 44.134391 / 20},
                      // 2.4 × 10 = 24
                      BuildingCohesionCase{"DeductEccentricity", 10.0f, R::DeductEccentricity, 68.134391 / 20},
                      // 10 × 3 = 30
                      BuildingCohesionCase{"FullWidth", 10.0f, R::FullWidthLessUplift, 74.134391 / 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Road practice: Hk is tanφB times the base-pressure figure split at the key,
// plus c × L1; with the key inside the compressed zone that is V·t + c·L1.
struct RoadCase {
    const char* name;
    double Mr;   // B 3, V 60, Mo 30
    double l1;
    float cohesion;
    double expectedQ3;
};
class RoadKey : public ::testing::TestWithParam<RoadCase> {};

TEST_P(RoadKey, ShearResistanceCoversThePressureFigure) {
    const RoadCase& rc = GetParam();
    DesignModel m = totals(3, 60, 30, rc.Mr);
    m.FoundationCohesion = rc.cohesion;
    StabilityChoices c = withKey(normalChoices(DesignStandard::Road), m, 0.3, rc.l1);
    c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
    m.KeyPressure1 = 7.0f;  // building-practice fields stay as they were
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_NEAR(m.KeyPressure2, rc.expectedQ3, 1e-3);
    EXPECT_NEAR(m.KeySlidingResistance.toDouble(), 60 * kTanPhi30 + rc.cohesion * rc.l1, 1e-4);
    EXPECT_NEAR(m.KeySlidingSafetyFactor, m.KeySlidingResistance.toDouble() / 20, 1e-6);
    EXPECT_EQ(m.KeyPressure1, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Stability, RoadKey,
    ::testing::Values(
        // e 0.3, q1 32 at the toe, q2 8, Xn = (3/1.8 + 1) × 1.5 = 4; q3 = (4 - 1) × 32 / 4 = 24
        RoadCase{"MiddleToeSide", 102, 1.0, 0.0f, 24.0},
        // e -0.2, q1 28 at the heel, Xn 5.25; q3 = (5.25 - 2) × 28 / 5.25 = 17.3333
        RoadCase{"MiddleHeelSide", 132, 1.0, 5.0f, 17.3333},
        // e 0.8, Xn 2.1, q1 57.1429 at the toe; q3 = (2.1 - 1) × 57.1429 / 2.1 = 29.9320
        RoadCase{"TriangleToeSide", 72, 1.0, 0.0f, 29.9320},
        // e -0.8, zero point z = 3 - 2.1 = 0.9 from the toe; key at 2.0 inside the compressed zone:
        // q3 = (2.1 - 1.0) × 57.1429 / 2.1 = 29.9320;
        // Hk/t = ((29.9320 + 57.1429) / 2) × (3 - 2) + (29.9320 / 2) × (2 - 0.9) = 43.5374 + 16.4626 = 60
        RoadCase{"TriangleHeelSideKeyCompressed", 168, 2.0, 0.0f, 29.9320},
        RoadCase{"TriangleHeelSideKeyCompressedCohesion", 168, 2.0, 4.0f, 29.9320},
        // key at 0.5, where the base has lifted off (the line would give (2.1 - 2.5) × 57.1429 / 2.1 < 0):
        // q3 = 0; Hk/t = ((0 + 57.1429) / 2) × (3 - 0.9) + 0 = 60
        RoadCase{"TriangleHeelSideKeyUncompressed", 168, 0.5, 0.0f, 0.0},
        RoadCase{"TriangleHeelSideKeyUncompressedCohesion", 168, 0.5, 4.0f, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StabilityChecks, WithoutKeyTheKeyFieldsAreUntouched) {
    DesignModel m = totals(3, 60, 30, 102);
    m.KeyHeight = 0.5f;
    m.KeyPosition = 1.0f;
    m.KeyPressure1 = m.KeyPressure2 = m.KeyBaseReaction = m.KeySlidingSafetyFactor = 7.0f;
    m.KeySlidingResistance = TaggedValue(7.0);
    StabilityChoices c = normalChoices();
    c.keyPresent = false;
    ASSERT_TRUE(computeStabilityChecks(m, c).computed());
    EXPECT_EQ(m.KeyPressure1, 7.0f);
    EXPECT_EQ(m.KeyPressure2, 7.0f);
    EXPECT_EQ(m.KeyBaseReaction, 7.0f);
    EXPECT_EQ(m.KeySlidingSafetyFactor, 7.0f);
    EXPECT_EQ(m.KeySlidingResistance.toDouble(), 7.0);
}

// Changing only the key's dimensions changes only the key's results.
TEST(StabilityChecks, KeyDimensionsChangeOnlyKeyResults) {
    for (DesignStandard standard : {DesignStandard::Building, DesignStandard::Road}) {
        DesignModel a;
        setReferenceWall(a);
        StabilityChoices c = referenceChoices();
        c.standard = standard;
        c = withKey(c, a, 0.3, 1.0);
        DesignModel b = a;
        b.KeyHeight = 0.5f;
        b.KeyPosition = 1.3f;
        b.KeyWidth = 0.4f;
        ASSERT_TRUE(computeStability(a, c).computed());
        ASSERT_TRUE(computeStability(b, c).computed());
        for (auto f : {&DesignModel::OverturningSafetyFactor, &DesignModel::ResultantPosition,
                       &DesignModel::Eccentricity, &DesignModel::BasePressureMax, &DesignModel::BasePressureMin,
                       &DesignModel::ZeroPressureDistance, &DesignModel::SlidingResistance,
                       &DesignModel::SlidingSafetyFactor, &DesignModel::HorizontalForceTotal,
                       &DesignModel::VerticalForceTotal, &DesignModel::OverturningMoment,
                       &DesignModel::ResistingMoment, &DesignModel::SelfWeightTotal})
            EXPECT_EQ(a.*f, b.*f);
        EXPECT_EQ(a.PartArea, b.PartArea);
        EXPECT_EQ(a.PartArmX, b.PartArmX);
        EXPECT_NE(a.KeyPressure2, b.KeyPressure2);
        EXPECT_NE(a.KeySlidingSafetyFactor, b.KeySlidingSafetyFactor);
    }
}

}  // namespace
