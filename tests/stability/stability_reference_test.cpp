// The worked example of the engineers' calculation, number for number, and
// one plain wall worked out by hand.
#include <gtest/gtest.h>

#include "stability_fixtures.h"

using namespace stabtest;

TEST(StabilityReference, GeometryWeightsAndThrust) {
    DesignModel m;
    setReferenceWall(m);
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());

    EXPECT_PRINTED(m.BaseWidth, "1.95");
    EXPECT_PRINTED(m.BackBatter, "0.10");
    EXPECT_PRINTED(m.VirtualBackHeight, "2.5");
    EXPECT_PRINTED(m.ActiveThrust, "18.731");
    EXPECT_PRINTED(m.ActiveThrustH, "17.602");
    EXPECT_PRINTED(m.ActiveThrustV, "6.406");
    EXPECT_PRINTED(m.SurchargeThrust, "8.325");
    EXPECT_PRINTED(m.SurchargeThrustH, "7.823");
    EXPECT_PRINTED(m.SurchargeThrustV, "2.847");
    EXPECT_PRINTED(m.PartArea[Stem], "0.769");
    EXPECT_PRINTED(m.PartArea[HeelSlab], "0.420");
    EXPECT_PRINTED(m.PartArea[ToeSlab], "0.140");
    EXPECT_EQ(m.PartArea[Haunch], 0.0f);
    EXPECT_PRINTED(m.PartArea[BackSoil], "2.678");
    EXPECT_EQ(m.PartArea[SlopeSoil], 0.0f);
    EXPECT_PRINTED(m.PartArea[FrontSoil], "0.0602");
    EXPECT_PRINTED(m.PartArmX[Stem], "0.565");
    EXPECT_PRINTED(m.PartArmX[HeelSlab], "1.350");
    EXPECT_PRINTED(m.PartArmX[ToeSlab], "0.200");
    EXPECT_PRINTED(m.PartArmX[BackSoil], "1.327");
    EXPECT_PRINTED(m.PartArmX[FrontSoil], "0.201");
    EXPECT_PRINTED(m.BackSurchargeLoad, "12.915");
    EXPECT_PRINTED(m.BackSurchargeArmX, "1.304");
    EXPECT_PRINTED(m.SelfWeightTotal, "81.185");
    EXPECT_PRINTED(m.VerticalForceTotal, "103.353");
    EXPECT_PRINTED(m.OverturningMoment, "24.447");
    EXPECT_PRINTED(m.ResistingMoment, "123.787");
}

TEST(StabilityReference, OverturningBasePressureAndSliding) {
    DesignModel m;
    setReferenceWall(m);
    const StabilityOutcome out = computeStability(m, referenceChoices());
    ASSERT_TRUE(out.computed());
    EXPECT_FALSE(out.resultantOutsideBase);

    EXPECT_PRINTED(m.OverturningSafetyFactor, "5.064");
    EXPECT_PRINTED(m.ResultantPosition, "0.961");
    EXPECT_PRINTED(m.Eccentricity, "0.0138");
    EXPECT_PRINTED(m.BasePressureMax, "55.26");
    EXPECT_PRINTED(m.BasePressureMin, "50.75");
    EXPECT_PRINTED(m.ZeroPressureDistance, "23.89");
    EXPECT_PRINTED(m.HorizontalForceTotal, "25.425");
    EXPECT_PRINTED(m.SlidingResistance, "51.677");
    EXPECT_PRINTED(m.SlidingSafetyFactor, "2.033");
}

TEST(StabilityReference, ShearKeyBuildingPractice) {
    DesignModel m;
    setReferenceWall(m);
    m.KeyHeight = 0.3f;
    m.KeyPosition = 1.0f;
    StabilityChoices c = referenceChoices();
    c.keyPresent = true;
    ASSERT_TRUE(computeStability(m, c).computed());

    EXPECT_PRINTED(m.KeyWedgeLength, "0.520");
    EXPECT_PRINTED(m.KeyPressure1, "54.15");
    EXPECT_PRINTED(m.KeyPressure2, "52.94");
    EXPECT_PRINTED(m.KeyMeanPressure, "53.54");
    EXPECT_PRINTED(m.KeyPassivePressure, "160.6");
    EXPECT_PRINTED(m.KeyBaseReaction, "75.53");
    EXPECT_PRINTED(m.KeySlidingSafetyFactor, "3.381");
    // The key leaves the sliding check without it as it was.
    EXPECT_PRINTED(m.SlidingSafetyFactor, "2.033");
}

TEST(StabilityReference, ShearKeyRoadPractice) {
    DesignModel m;
    setReferenceWall(m);
    m.KeyHeight = 0.3f;
    m.KeyPosition = 1.0f;
    StabilityChoices c = referenceChoices();
    c.standard = DesignStandard::Road;
    c.keyPresent = true;
    ASSERT_TRUE(computeStability(m, c).computed());

    EXPECT_PRINTED(m.KeyPressure2, "52.94");
    EXPECT_EQ(m.KeySlidingResistance.kind(), TaggedValue::Kind::Double);
    EXPECT_PRINTED(m.KeySlidingResistance.toDouble(), "59.67");
    EXPECT_PRINTED(m.KeySlidingSafetyFactor, "2.347");
    // Fk uses the ΣH of the same run.
    EXPECT_NEAR(m.KeySlidingSafetyFactor, m.KeySlidingResistance.toDouble() / m.HorizontalForceTotal, 1e-5);
}

// A plain wall worked out by hand: rectangular stem 0.4 thick, heel 1.6 and
// toe 0.6 of constant thickness 0.5, level backfill, back surcharge 10 kN/m2,
// δ = 0, vertical components and front soil not counted.
TEST(StabilityReference, PlainWallByHand) {
    DesignModel m;
    m.ExposedHeight = 2.5f;       // H = 2.5 + 0.5 = 3.0
    m.EmbedmentDepth = 0.5f;
    m.HeelLength = 1.6f;
    m.ToeLength = 0.6f;
    m.StemTopThickness = 0.4f;
    m.StemBottomThickness = 0.4f;  // no batter: back batter 0.4 - 0.4 - 0 = 0
    m.FrontBatter = 0.0f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.5f;
    m.ToeEndThickness = 0.5f;
    m.StemProjection = 0.0f;       // hs = (3.0 - 0.5) + 0 = 2.5
    m.BackSurcharge = 10.0f;
    m.ActiveEarthPressureCoeff = 0.3f;
    m.WallFrictionAngleStability = 0.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BaseFrictionCoeff = 0.6f;
    StabilityChoices c;
    c.loadCase = LoadCase::Normal;
    c.verticalThrust = VerticalThrustRule::NotCounted;
    c.frontSoilCounted = false;
    ASSERT_TRUE(computeStability(m, c).computed());

    constexpr double tol = 1e-4;
    EXPECT_NEAR(m.BaseWidth, 2.6, tol);                 // 0.6 + 0.4 + 1.6
    // Stem with the block under it: 2.5 × 0.4 + 0.5 × 0.4 = 1.2 m2, centroid 0.6 + 0.2 = 0.8
    EXPECT_NEAR(m.PartArea[Stem], 1.2, tol);
    EXPECT_NEAR(m.PartArmX[Stem], 0.8, tol);
    // Heel slab: 0.5 × 1.6 = 0.8 m2 at 2.6 - 0.8 = 1.8; toe slab 0.5 × 0.6 = 0.3 m2 at 0.3
    EXPECT_NEAR(m.PartArea[HeelSlab], 0.8, tol);
    EXPECT_NEAR(m.PartArmX[HeelSlab], 1.8, tol);
    EXPECT_NEAR(m.PartArea[ToeSlab], 0.3, tol);
    EXPECT_NEAR(m.PartArmX[ToeSlab], 0.3, tol);
    // Back soil: 1.6 wide × 2.5 high = 4.0 m2 at 1.8
    EXPECT_NEAR(m.PartArea[BackSoil], 4.0, tol);
    EXPECT_NEAR(m.PartArmX[BackSoil], 1.8, tol);
    EXPECT_EQ(m.PartArea[FrontSoil], 0.0f);
    // W = 24 × (1.2 + 0.8 + 0.3) + 18 × 4.0 = 55.2 + 72 = 127.2
    EXPECT_NEAR(m.SelfWeightTotal, 127.2, 1e-3);
    // Surcharge 10 × 1.6 = 16 kN/m at 1.8; V = 127.2 + 16 = 143.2
    EXPECT_NEAR(m.BackSurchargeLoad, 16.0, tol);
    EXPECT_NEAR(m.BackSurchargeArmX, 1.8, tol);
    EXPECT_NEAR(m.VerticalForceTotal, 143.2, 1e-3);
    // PA = 3.0² × 0.5 × 0.3 × 18 = 24.3 at 1.0; Pq = 0.3 × 10 × 3.0 = 9.0 at 1.5
    EXPECT_NEAR(m.ActiveThrustH, 24.3, tol);
    EXPECT_NEAR(m.SurchargeThrustH, 9.0, tol);
    EXPECT_EQ(m.ActiveThrustV, 0.0f);
    // Mo = 9.0 × 1.5 + 24.3 × 1.0 = 37.8
    EXPECT_NEAR(m.OverturningMoment, 37.8, 1e-3);
    // Mr = 28.8×0.8 + 19.2×1.8 + 7.2×0.3 + 72×1.8 + 16×1.8
    //    = 23.04 + 34.56 + 2.16 + 129.6 + 28.8 = 218.16
    EXPECT_NEAR(m.ResistingMoment, 218.16, 1e-3);
    // F = 218.16 / 37.8 = 5.77143
    EXPECT_NEAR(m.OverturningSafetyFactor, 5.77143, 1e-4);
    // d = (218.16 - 37.8) / 143.2 = 1.259497; e = 1.3 - 1.259497 = 0.040503
    EXPECT_NEAR(m.ResultantPosition, 1.259497, 1e-5);
    EXPECT_NEAR(m.Eccentricity, 0.040503, 1e-5);
    // |e|/B = 0.01558 <= 1/6: q1,2 = (1 ± 6 × 0.040503 / 2.6) × 143.2 / 2.6
    //                         = (1 ± 0.093468) × 55.0769 = 60.2249 / 49.9290
    EXPECT_NEAR(m.BasePressureMax, 60.2249, 2e-3);
    EXPECT_NEAR(m.BasePressureMin, 49.9290, 2e-3);
    // Xn = (2.6 / (6 × 0.040503) + 1) × 1.3 = 15.2085
    EXPECT_NEAR(m.ZeroPressureDistance, 15.2085, 5e-3);
    // ΣH = 9.0 + 24.3 = 33.3; R = 143.2 × 0.6 = 85.92; Fs = 85.92 / 33.3 = 2.58018
    EXPECT_NEAR(m.HorizontalForceTotal, 33.3, 1e-4);
    EXPECT_NEAR(m.SlidingResistance, 85.92, 1e-3);
    EXPECT_NEAR(m.SlidingSafetyFactor, 2.58018, 1e-4);
}
