// The rules of the load cases and options, and what a run leaves alone.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/numbers.h"
#include "stability_fixtures.h"

using namespace stabtest;

namespace {

constexpr float kEarlier = 7.0f;  // a value left by an earlier run

DesignModel referenceRun(StabilityChoices c = referenceChoices()) {
    DesignModel m;
    setReferenceWall(m);
    EXPECT_TRUE(computeStability(m, c).computed());
    return m;
}

TEST(StabilityRules, LevelBackfillLeavesSlopeSoilArmAlone) {
    DesignModel m;
    setReferenceWall(m);
    m.PartArmX[WeightPart::SlopeSoil] = kEarlier;
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());
    EXPECT_EQ(m.SlopeRise, 0.0f);
    EXPECT_EQ(m.VirtualBackHeight, m.WallHeight);
    EXPECT_EQ(m.PartArea[WeightPart::SlopeSoil], 0.0f);
    EXPECT_EQ(m.PartArmX[WeightPart::SlopeSoil], kEarlier);
}

TEST(StabilityRules, NoHeelAndVerticalBackFaceLeaveTheirArmsAlone) {
    DesignModel m;
    setReferenceWall(m);
    m.HeelLength = 0.0f;
    m.HeelEndThickness = 0.0f;
    m.StemBottomThickness = 0.5f;  // back batter 0.5 - 0.25 - 0.25 = 0 exactly
    m.StemTopThickness = 0.25f;
    m.FrontBatter = 0.25f;
    m.ToeLength = 1.5f;
    m.ActiveEarthPressureCoeff = 0.1f;
    m.PartArmX[WeightPart::HeelSlab] = m.PartArmX[WeightPart::BackSoil] = m.PartArmX[WeightPart::SlopeSoil] = kEarlier;
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());
    EXPECT_EQ(m.BackBatter, 0.0f);
    EXPECT_EQ(m.PartArea[WeightPart::HeelSlab], 0.0f);
    EXPECT_EQ(m.PartArea[WeightPart::BackSoil], 0.0f);
    EXPECT_EQ(m.PartArea[WeightPart::SlopeSoil], 0.0f);
    EXPECT_EQ(m.PartArmX[WeightPart::HeelSlab], kEarlier);
    EXPECT_EQ(m.PartArmX[WeightPart::BackSoil], kEarlier);
    EXPECT_EQ(m.PartArmX[WeightPart::SlopeSoil], kEarlier);
}

TEST(StabilityRules, VerticalBackFaceWithSlopeHasSoilTriangleOverTheHeel) {
    DesignModel m;
    setReferenceWall(m);
    m.StemTopThickness = 0.3f;  // back batter 0: wb = heel length 1.2
    m.BackfillSlopeAngle = 20.0f;
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());
    const double rise = 1.2 * std::tan(20 * 3.14159 / 180);
    EXPECT_NEAR(m.SlopeRise, rise, 1e-6);
    EXPECT_NEAR(m.VirtualBackHeight, 2.5 + rise, 1e-6);
    EXPECT_NEAR(m.PartArea[WeightPart::SlopeSoil], 1.2 * rise / 2, 1e-6);
    EXPECT_NEAR(m.PartArmX[WeightPart::SlopeSoil], 1.95 - 1.2 / 3, 1e-6);
}

TEST(StabilityRules, FrontSoilNotCountedStillGetsItsArm) {
    const DesignModel counted = referenceRun();
    StabilityChoices c = referenceChoices();
    c.frontSoilCounted = false;
    DesignModel m;
    setReferenceWall(m);
    m.PartArmX[WeightPart::FrontSoil] = kEarlier;
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_EQ(m.PartArea[WeightPart::FrontSoil], 0.0f);
    EXPECT_EQ(m.PartArmX[WeightPart::FrontSoil], counted.PartArmX[WeightPart::FrontSoil]);
}

TEST(StabilityRules, FrontSoilWedgeWithoutToeGetsItsOwnArm) {
    // Without a toe the battered front face still has a soil wedge in front
    // of it: it weighs something, so its arm is computed, not left over.
    DesignModel m;
    setReferenceWall(m);
    m.ToeLength = 0.0f;
    m.ToeEndThickness = 0.0f;
    m.FrontBatter = 0.1f;
    m.StemBottomThickness = 0.4f;
    m.PartArmX[WeightPart::FrontSoil] = kEarlier;
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());
    const double hs = double(m.BackfillAboveBase) + m.StemProjection;
    const double wedge = 0.15 * 0.1 / hs;  // front soil depth 0.15 × front batter / hs
    EXPECT_NEAR(m.PartArea[WeightPart::FrontSoil], wedge * 0.15 / 2, 1e-7);
    EXPECT_NEAR(m.PartArmX[WeightPart::FrontSoil], wedge / 3, 1e-7);
}

TEST(StabilityRules, SurchargeLessFive) {
    StabilityChoices c = referenceChoices();
    c.deductFiveFromSurcharge = true;
    DesignModel m;
    setReferenceWall(m);
    m.BackSurcharge = 5.0f;
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_EQ(m.SurchargeThrust, 0.0f);
    m.BackSurcharge = 4.0f;  // refused by the input check, but computed as typed
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_NEAR(m.SurchargeThrust, (4.0 - 5.0) * 0.333 * 2.5, 1e-5);
    EXPECT_LT(m.SurchargeThrustH, 0.0f);
}

TEST(StabilityRules, NegativeFrontSurchargeLoadIsZero) {
    DesignModel m;
    setReferenceWall(m);
    m.FrontSurcharge = -10.0f;
    ASSERT_TRUE(computeStability(m, referenceChoices()).computed());
    EXPECT_EQ(m.FrontSurchargeLoad, 0.0f);
}

TEST(StabilityRules, VerticalThrustComponents) {
    const DesignModel counted = referenceRun();
    EXPECT_EQ(counted.ActiveThrustVUsed, counted.ActiveThrustV);
    EXPECT_EQ(counted.SurchargeThrustVUsed, counted.SurchargeThrustV);
    EXPECT_EQ(counted.ThrustVArmX, counted.BaseWidth);
    EXPECT_EQ(counted.SurchargeThrustVArmX, counted.BaseWidth);

    StabilityChoices c = referenceChoices();
    c.verticalThrust = VerticalThrustRule::NotCounted;
    const DesignModel notCounted = referenceRun(c);
    EXPECT_EQ(notCounted.ActiveThrustVUsed, 0.0f);
    EXPECT_EQ(notCounted.SurchargeThrustVUsed, 0.0f);
    EXPECT_NEAR(notCounted.VerticalForceTotal,
                counted.VerticalForceTotal - counted.ActiveThrustV - counted.SurchargeThrustV, 1e-4);
    EXPECT_NEAR(notCounted.ResistingMoment,
                counted.ResistingMoment - (counted.ActiveThrustV + counted.SurchargeThrustV) * 1.95, 1e-3);

    // Neither option: the counted components of the earlier run stay.
    DesignModel m;
    setReferenceWall(m);
    m.ActiveThrustVUsed = 1.0f;
    m.SurchargeThrustVUsed = 2.0f;
    c.verticalThrust = VerticalThrustRule::None;
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_EQ(m.ActiveThrustVUsed, 1.0f);
    EXPECT_EQ(m.SurchargeThrustVUsed, 2.0f);
}

TEST(StabilityRules, FenceCountsInTheNormalCaseOnly) {
    const DesignModel plain = referenceRun();
    StabilityChoices c = referenceChoices();
    c.fence = true;
    DesignModel m;
    setReferenceWall(m);
    m.FenceHeight = 1.2f;
    ASSERT_TRUE(computeStability(m, c).computed());
    // The 1 kN/m at the fence top: H + projection + fence = 2.5 + 0.2 + 1.2 = 3.9
    EXPECT_NEAR(m.OverturningMoment, plain.OverturningMoment + 3.9, 1e-4);
    EXPECT_NEAR(m.HorizontalForceTotal, plain.HorizontalForceTotal + 1.0, 1e-5);

    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_EQ(m.OverturningMoment, plain.OverturningMoment);
    EXPECT_EQ(m.HorizontalForceTotal, plain.HorizontalForceTotal);
}

TEST(StabilityRules, SeismicMethods) {
    DesignModel m;
    setReferenceWall(m);
    m.SeismicCoeffKh = 0.2f;
    m.SurchargeInertiaHeight = 3.0f;
    StabilityChoices c = referenceChoices();
    c.loadCase = LoadCase::Seismic;

    // Seismic earth pressure only: no inertia terms, no y-arms.
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    m.PartArmY[WeightPart::Stem] = kEarlier;
    m.SelfWeightMomentY = kEarlier;
    ASSERT_TRUE(computeStability(m, c).computed());
    const double thrustH = double(m.ActiveThrustH) + m.SurchargeThrustH;
    const double thrustMoment = m.SurchargeThrustH * 2.5 / 2 + m.ActiveThrustH * 2.5 / 3;
    EXPECT_NEAR(m.OverturningMoment, thrustMoment, 1e-4);
    EXPECT_NEAR(m.HorizontalForceTotal, thrustH, 1e-5);
    EXPECT_EQ(m.PartArmY[WeightPart::Stem], kEarlier);
    EXPECT_EQ(m.SelfWeightMomentY, kEarlier);

    for (SeismicLoadMethod method :
         {SeismicLoadMethod::InertiaWithNormalPressure, SeismicLoadMethod::InertiaWithSeismicPressure}) {
        c.seismicMethod = method;
        c.surchargeInertia = false;
        ASSERT_TRUE(computeStability(m, c).computed());
        double wy = 0;
        for (int k = WeightPart::Stem; k <= WeightPart::FrontSoil; ++k) wy += partWeight(m, k) * m.PartArmY[k];
        EXPECT_NEAR(m.SelfWeightMomentY, wy, 1e-4);
        EXPECT_NEAR(m.OverturningMoment, thrustMoment + 0.2 * m.SelfWeightMomentY, 1e-4);
        EXPECT_NEAR(m.HorizontalForceTotal, thrustH + m.SelfWeightTotal * 0.2, 1e-4);
        // Stem with the block under it, by pieces: rectangle, two triangles, block.
        const double hs = 2.35;
        const double a[] = {hs * 0.2, hs * 0.05 / 2, hs * 0.1 / 2, 0.35 * 0.35};
        const double y[] = {hs / 2 + 0.35, hs / 3 + 0.35, hs / 3 + 0.35, 0.35 / 2};
        EXPECT_NEAR(m.PartArmY[WeightPart::Stem], (a[0] * y[0] + a[1] * y[1] + a[2] * y[2] + a[3] * y[3]) /
                                          (a[0] + a[1] + a[2] + a[3]), 1e-5);

        c.surchargeInertia = true;
        ASSERT_TRUE(computeStability(m, c).computed());
        EXPECT_NEAR(m.OverturningMoment,
                    thrustMoment + 0.2 * m.SelfWeightMomentY + m.BackSurchargeLoad * 0.2 * 3.0, 1e-4);
        EXPECT_NEAR(m.HorizontalForceTotal, thrustH + m.SelfWeightTotal * 0.2 + m.BackSurchargeLoad * 0.2, 1e-4);
    }
}

TEST(StabilityRules, NoCaseOrMethodKeepsMoAndSumH) {
    {
        StabilityChoices c = referenceChoices();
        DesignModel m;
        setReferenceWall(m);
        m.OverturningMoment = 30.0f;
        m.HorizontalForceTotal = 20.0f;
        c.loadCase = LoadCase::None;
        ASSERT_TRUE(computeStability(m, c).computed());
        EXPECT_EQ(m.OverturningMoment, 30.0f);
        EXPECT_EQ(m.HorizontalForceTotal, 20.0f);
        c.loadCase = LoadCase::Seismic;
        c.seismicMethod = SeismicLoadMethod::None;
        ASSERT_TRUE(computeStability(m, c).computed());
        EXPECT_EQ(m.OverturningMoment, 30.0f);
        EXPECT_EQ(m.HorizontalForceTotal, 20.0f);
        // The sliding factor comes from the kept ΣH.
        EXPECT_NEAR(m.SlidingSafetyFactor, m.SlidingResistance / 20.0, 1e-6);
    }
}

TEST(StabilityRules, HaunchIsItsOwnPartAndLeavesTheBackSoil) {
    const DesignModel plain = referenceRun();
    StabilityChoices c = referenceChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    DesignModel m;
    setReferenceWall(m);
    m.SeismicCoeffKh = 0.1f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.45f;
    ASSERT_TRUE(computeStability(m, c).computed());
    EXPECT_NEAR(m.PartArea[WeightPart::Haunch], 0.3 * 0.45 / 2, 1e-7);
    EXPECT_NEAR(m.PartArmX[WeightPart::Haunch], 0.4 + 0.35 + 0.1, 1e-6);
    EXPECT_NEAR(m.PartArmY[WeightPart::Haunch], 0.35 + 0.15, 1e-6);
    EXPECT_NEAR(m.PartArea[WeightPart::BackSoil], plain.PartArea[WeightPart::BackSoil] - m.PartArea[WeightPart::Haunch], 1e-6);
}

// The haunch piece is combined in single precision, the stem's bottom width
// with the toe rounded before the haunch's own arm is added: to the last
// place, for walls where adding in double would round otherwise.
TEST(StabilityRules, HaunchArmsAreCombinedInSinglePrecision) {
    StabilityChoices c = referenceChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    struct Case { float toe, hw; };
    for (const Case& k : {Case{0.6f, 0.2f}, Case{0.6f, 0.25f}, Case{0.7f, 0.5f}, Case{0.8f, 0.5f}}) {
        DesignModel m;
        setReferenceWall(m);
        m.SeismicCoeffKh = 0.1f;
        m.ToeLength = k.toe;
        m.HaunchWidth = k.hw;
        m.HaunchHeight = 0.3f;
        ASSERT_TRUE(computeStability(m, c).computed());
        const float a9 = 0.3f * k.hw / 2.0f;
        const float x9 = k.hw / 3.0f;
        const float y9 = 0.3f / 3.0f;
        const float xArm = (x9 * a9) / a9;
        const float yArm = (y9 * a9) / a9;
        const float stemAndToe = 0.35f + k.toe;
        EXPECT_EQ(m.PartArmX[WeightPart::Haunch], stemAndToe + xArm) << k.toe << " " << k.hw;
        EXPECT_EQ(m.PartArmY[WeightPart::Haunch], 0.35f + yArm) << k.toe << " " << k.hw;
        // The same sum in double rounds to another single here.
        EXPECT_NE(m.PartArmX[WeightPart::Haunch], f32((0.35 + double(k.toe)) + xArm)) << k.toe << " " << k.hw;
    }
}

}  // namespace
