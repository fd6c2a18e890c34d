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
    EXPECT_PRINTED(m.PartArea[WeightPart::Stem], "0.769");
    EXPECT_PRINTED(m.PartArea[WeightPart::HeelSlab], "0.420");
    EXPECT_PRINTED(m.PartArea[WeightPart::ToeSlab], "0.140");
    EXPECT_EQ(m.PartArea[WeightPart::Haunch], 0.0f);
    EXPECT_PRINTED(m.PartArea[WeightPart::BackSoil], "2.678");
    EXPECT_EQ(m.PartArea[WeightPart::SlopeSoil], 0.0f);
    EXPECT_PRINTED(m.PartArea[WeightPart::FrontSoil], "0.0602");
    EXPECT_PRINTED(m.PartArmX[WeightPart::Stem], "0.565");
    EXPECT_PRINTED(m.PartArmX[WeightPart::HeelSlab], "1.350");
    EXPECT_PRINTED(m.PartArmX[WeightPart::ToeSlab], "0.200");
    EXPECT_PRINTED(m.PartArmX[WeightPart::BackSoil], "1.327");
    EXPECT_PRINTED(m.PartArmX[WeightPart::FrontSoil], "0.201");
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
    EXPECT_NEAR(m.PartArea[WeightPart::Stem], 1.2, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::Stem], 0.8, tol);
    // Heel slab: 0.5 × 1.6 = 0.8 m2 at 2.6 - 0.8 = 1.8; toe slab 0.5 × 0.6 = 0.3 m2 at 0.3
    EXPECT_NEAR(m.PartArea[WeightPart::HeelSlab], 0.8, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::HeelSlab], 1.8, tol);
    EXPECT_NEAR(m.PartArea[WeightPart::ToeSlab], 0.3, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::ToeSlab], 0.3, tol);
    // Back soil: 1.6 wide × 2.5 high = 4.0 m2 at 1.8
    EXPECT_NEAR(m.PartArea[WeightPart::BackSoil], 4.0, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::BackSoil], 1.8, tol);
    EXPECT_EQ(m.PartArea[WeightPart::FrontSoil], 0.0f);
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

// Every piece of the section at once, worked by hand: both stem faces
// battered, heel and toe slabs tapered, a haunch, sloping backfill, the front
// soil wedge, a front surcharge, and the seismic case with wall and surcharge
// inertia (so every y-arm is formed), cohesion on the full width.
TEST(StabilityReference, FullSectionSeismicByHand) {
    DesignModel m;
    m.ExposedHeight = 2.6f;        // H = 0.9 + 2.6 = 3.5
    m.EmbedmentDepth = 0.9f;       // front soil 0.9 - 0.5 = 0.4 deep
    m.HeelLength = 1.5f;
    m.ToeLength = 0.8f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.65f;  // back batter 0.65 - 0.3 - 0.175 = 0.175
    m.FrontBatter = 0.175f;
    m.BaseThickness = 0.5f;         // above the base 3.0, stem hs = 3.0 + 0.5 = 3.5
    m.HeelEndThickness = 0.3f;
    m.ToeEndThickness = 0.3f;
    m.StemProjection = 0.5f;
    m.BackSurcharge = 10.0f;
    m.FrontSurcharge = 5.0f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.3f;
    m.BackfillSlopeAngle = 10.0f;
    m.ActiveEarthPressureCoeff = 0.4f;
    m.WallFrictionAngleStability = 15.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.5f;
    m.SeismicCoeffKh = 0.2f;
    m.SurchargeInertiaHeight = 3.0f;
    m.BaseFrictionCoeff = 0.6f;
    m.FoundationCohesion = 8.0f;
    StabilityChoices c;
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    c.surchargeInertia = true;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.seismicCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
    ASSERT_TRUE(computeStability(m, c).computed());

    constexpr double tol = 2e-6;
    // B = 0.65 + 0.8 + 1.5 = 2.95; wb = (1.5 + 0.175) - 0.175 × 0.5 / 3.5 = 1.65;
    // wf = 0.4 × 0.175 / 3.5 = 0.02; wh = 2.7 × 0.175 / (2.7 + 0.5) = 0.14765625;
    // rise = 1.65 × tan(10 × 3.14159 / 180) = 0.2909393; H' = 3.7909393
    EXPECT_NEAR(m.BaseWidth, 2.95, tol);
    EXPECT_NEAR(m.SlopeRise, 0.2909393, tol);
    EXPECT_NEAR(m.VirtualBackHeight, 3.7909393, tol);

    // Stem: 3.5 × 0.35 / 2 + 3.5 × 0.3 + 0.5 × 0.65 = 1.9875; pieces from the front bottom corner
    // 1.05 at 0.325, 0.30625 at 0.116667, 0.30625 at 0.533333, 0.325 at 0.325 -> 0.325 + 0.8 = 1.125;
    // y: 1.05 at 2.25, 0.30625 at 1.666667 (twice), 0.325 at 0.25 -> 1.743187
    EXPECT_NEAR(m.PartArea[WeightPart::Stem], 1.9875, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::Stem], 1.125, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::Stem], 1.743187, tol);
    // Heel slab 0.3 -> 0.5 over 1.5: (0.3 + 0.5) × 1.5 / 2 = 0.6; from the heel end 0.45 at 0.75,
    // 0.15 at 1.0 -> 0.8125, x = 2.95 - 0.8125 = 2.1375; y: 0.45 at 0.15, 0.15 at 0.366667 -> 0.204167
    EXPECT_NEAR(m.PartArea[WeightPart::HeelSlab], 0.6, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::HeelSlab], 2.1375, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::HeelSlab], 0.204167, tol);
    // Toe slab: 0.32; from the toe end 0.24 at 0.4, 0.08 at 0.533333 -> 0.433333; y as the heel 0.204167
    EXPECT_NEAR(m.PartArea[WeightPart::ToeSlab], 0.32, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::ToeSlab], 0.433333, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::ToeSlab], 0.204167, tol);
    // Haunch 0.3 × 0.3 / 2 = 0.045 at 0.65 + 0.8 + 0.1 = 1.55, y 0.5 + 0.1 = 0.6
    EXPECT_NEAR(m.PartArea[WeightPart::Haunch], 0.045, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::Haunch], 1.55, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::Haunch], 0.6, tol);
    // Back soil: (1.65 + 1.5) × 3.0 / 2 + 0.2 × 1.5 / 2 - 0.045 = 4.83; pieces from the heel end
    // 0.12 at 0.4, 3.6 at 0.6, 0.1993359 at 1.5492188, 0.405 at 1.4, 0.405 at 1.3, 0.045 at 1.3
    // -> 3.668812 / 4.774336 = 0.768445, x = 2.95 - 0.768445 = 2.181555;
    // y from the first three only, the wedge over the battered face from the haunch top to the backfill
    // surface at 0.5 + 0.3 + 2.7 × 2/3 = 2.6: (0.12 × 0.433333 + 3.6 × 2.0 + 0.1993359 × 2.6) / 3.919336 = 1.982548
    EXPECT_NEAR(m.PartArea[WeightPart::BackSoil], 4.83, 4 * tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::BackSoil], 2.181555, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::BackSoil], 1.982548, tol);
    // Slope soil: 1.65 × 0.2909393 / 2 = 0.2400249 at 2.95 - 1.65 / 3 = 2.4, y 0.2909393 / 3 + 3.5 = 3.596980
    EXPECT_NEAR(m.PartArea[WeightPart::SlopeSoil], 0.2400249, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::SlopeSoil], 2.4, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::SlopeSoil], 3.596980, tol);
    // Front soil: (0.02 + 0.8 + 0.8) × 0.4 / 2 + 0.2 × 0.8 / 2 = 0.404; from the toe end 0.08 at 0.266667,
    // 0.32 at 0.4, 0.004 at 0.806667 -> 0.15256 / 0.404 = 0.377624;
    // y: 0.08 at 0.433333, 0.32 at 0.7, the wedge 0.004 at 0.5 + 0.4 × 2/3 = 0.766667 -> 0.2617333 / 0.404 = 0.647855
    EXPECT_NEAR(m.PartArea[WeightPart::FrontSoil], 0.404, tol);
    EXPECT_NEAR(m.PartArmX[WeightPart::FrontSoil], 0.377624, tol);
    EXPECT_NEAR(m.PartArmY[WeightPart::FrontSoil], 0.647855, tol);

    // Surcharges: 1.65 × 10 = 16.5 at 2.95 - 0.825 = 2.125; (0.02 + 0.8) × 5 = 4.1 at 0.41
    EXPECT_NEAR(m.BackSurchargeLoad, 16.5, 1e-5);
    EXPECT_NEAR(m.BackSurchargeArmX, 2.125, tol);
    EXPECT_NEAR(m.FrontSurchargeLoad, 4.1, 1e-5);
    EXPECT_NEAR(m.FrontSurchargeArmX, 0.41, tol);
    // PA = 3.7909393² × 0.5 × 0.4 × 18 = 51.73640 (H 49.97353, V 13.39035);
    // Pq = 0.4 × 10 × 3.7909393 = 15.16376 (H 14.64707, V 3.92467)
    EXPECT_NEAR(m.ActiveThrustH, 49.97353, 1e-4);
    EXPECT_NEAR(m.SurchargeThrustV, 3.92467, 1e-5);
    // W = 24.5 × (1.9875 + 0.6 + 0.32 + 0.045) + 18 × (4.83 + 0.2400249 + 0.404) = 170.8687
    // V = 170.8687 + 16.5 + 4.1 + 13.39035 + 3.92467 = 208.7837
    EXPECT_NEAR(m.SelfWeightTotal, 170.8687, 1e-3);
    EXPECT_NEAR(m.VerticalForceTotal, 208.7837, 1e-3);
    // Σ W·y = 282.7602; Mo = 14.64707 × 3.7909393 / 2 + 49.97353 × 3.7909393 / 3
    //        + 0.2 × 282.7602 + 16.5 × 0.2 × 3.0 = 27.7633 + 63.1487 + 56.5520 + 9.9 = 157.3640
    EXPECT_NEAR(m.SelfWeightMomentY, 282.7602, 1e-3);
    EXPECT_NEAR(m.OverturningMoment, 157.3640, 1e-3);
    // Σ W·x = 294.0875; Mr = 294.0875 + 16.5 × 2.125 + 4.1 × 0.41 + (13.39035 + 3.92467) × 2.95 = 381.9103
    EXPECT_NEAR(m.SelfWeightMomentX, 294.0875, 1e-3);
    EXPECT_NEAR(m.ResistingMoment, 381.9103, 1e-3);
    // ΣH = 170.8687 × 0.2 + 49.97353 + 14.64707 + 16.5 × 0.2 = 102.0943
    EXPECT_NEAR(m.HorizontalForceTotal, 102.0943, 1e-3);
    // d = (381.9103 - 157.3640) / 208.7837 = 1.075497, e = 1.475 - 1.075497 = 0.399503, |e|/B = 0.1354
    EXPECT_NEAR(m.Eccentricity, 0.399503, 1e-5);
    // q1,2 = (1 ± 6 × 0.399503 / 2.95) × 208.7837 / 2.95 = 128.2815 / 13.2668;
    // Xn = (2.95 / 2.397018 + 1) × 1.475 = 3.290278
    EXPECT_NEAR(m.BasePressureMax, 128.2815, 1e-3);
    EXPECT_NEAR(m.BasePressureMin, 13.2668, 1e-3);
    EXPECT_NEAR(m.ZeroPressureDistance, 3.290278, 1e-5);
    // Middle third with the full width: R = 8 × 2.95 + 208.7837 × 0.6 = 148.8702; Fs = 1.458164
    EXPECT_NEAR(m.SlidingResistance, 148.8702, 1e-3);
    EXPECT_NEAR(m.SlidingSafetyFactor, 1.458164, 1e-5);
}
