// Edges of the part calculations: a nearly centred resultant, the toe middle
// under unequal loads, a reaction larger than the loads, the 5 kN/m2
// deduction from a larger surcharge, what parts C to G leave alone, and the
// refusal and demand states a part reports.
#include <cmath>

#include "section_fixtures.h"
#include "stability/stability_model.h"

using namespace sectest;

TEST(SectionSlabEdges, ANearlyCentredResultantKeepsTheZeroPointAtTheBound) {
    DesignModel m;
    m.BaseWidth = 3.0f;
    m.ToeLength = 0.8f;
    m.StemBottomThickness = 0.4f;
    m.HeelLength = 1.8f;
    m.BasePressureMax = 100.0f;
    struct Case {
        float e, xn;
    } cases[] = {{1e-9f, f32(1.5 * (3.0 / 6e-9 + 1.0))}, {1e-10f, kUnboundedZeroPressureDistance},
                 {-1e-12f, kUnboundedZeroPressureDistance}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.e);
        m.Eccentricity = k.e;
        const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
        EXPECT_FALSE(out.outOfRange);
        EXPECT_EQ(m.ZeroPressureDistance, k.xn);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(m.GroundReaction[i], 100.0f, 1e-3) << i;
    }
}

TEST(SectionSlabEdges, ToeMiddleUnderUnequalLoadsTakesTheTrapezoid) {
    DesignModel m;
    m.ToeLength = 2.0f;
    m.BaseWidth = 3.0f;
    m.Eccentricity = 0.0f;   // uniform reaction: the loads alone decide
    m.SlabLoad[3] = 60.0f;
    m.SlabLoad[4] = 40.0f;
    m.GroundReaction[6] = 0.0f;
    m.GroundReaction[1] = 0.0f;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal()));
    // l = 1.0 with 50 at the section (the mean) and 40 at the free end.
    EXPECT_NEAR(m.SectionMoment[12], (2.0 * 40.0 + 50.0) / 6.0, 1e-5);
    EXPECT_NEAR(m.SectionShear[12], 45.0, 1e-5);
    // Equal loads: the uniform formula with W3.
    m.SlabLoad[4] = 60.0f;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal()));
    EXPECT_NEAR(m.SectionMoment[12], 30.0, 1e-5);
    EXPECT_NEAR(m.SectionShear[12], 60.0, 1e-5);
}

TEST(SectionSlabEdges, OnlyTheStemPartsTakeTheSurchargeInertiaHeight) {
    DesignModel m;
    m.SectionSurchargeInertiaHeight = 1.5f;
    for (int i = 2; i < kSectionPartCount; ++i) {
        computeSectionForces(m, static_cast<SectionPart>(i), 0.0f, buildingNormal());
        EXPECT_EQ(m.SectionSurchargeInertiaHeight, 1.5f) << i;
    }
    computeSectionForces(m, SectionPart::B, 0.7f, buildingNormal());
    EXPECT_EQ(m.SectionSurchargeInertiaHeight, 0.7f);
}

TEST(SectionSlabEdges, AMissingBarIsReportedBeforeForcesOutOfRange) {
    DesignModel m;
    setAllowables(m);
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.3f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.BackfillUnitWeight = 18.0f;
    m.SectionKA = 0.3f;
    m.BackSurcharge = 3e38f;   // the surcharge thrust's moment leaves single precision
    SectionPartInputs in;
    in.cover = 60.0f;
    in.barPosition = -1;
    SectionPartOutcome out = computeSectionPart(m, SectionPart::A, in, buildingNormal());
    EXPECT_EQ(out.status, SectionPartOutcome::Status::Refused);
    EXPECT_EQ(out.quantity, SectionQuantity::NoBar);
    in.barPosition = kD13;
    out = computeSectionPart(m, SectionPart::A, in, buildingNormal());
    EXPECT_EQ(out.status, SectionPartOutcome::Status::Refused);
    EXPECT_EQ(out.quantity, SectionQuantity::ValueOutOfRange);
    EXPECT_FALSE(m.NoSteelDemand[SectionPart::A]);
}

TEST(SectionSlabEdges, AReactionLargerThanTheLoadsStillGivesPositiveDesignForces) {
    DesignModel m;
    m.ToeLength = 1.0f;
    m.BaseWidth = 3.0f;
    m.Eccentricity = 0.0f;
    m.SlabLoad[3] = m.SlabLoad[4] = 20.0f;
    m.GroundReaction[4] = m.GroundReaction[1] = 80.0f;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal()));
    // M1 = 10, M2 = 1 × (160 + 80) / 6 = 40; S1 = 20, S2 = 80.
    EXPECT_NEAR(m.SectionMoment[11], 30.0 * 1e5, 1.0);
    EXPECT_NEAR(m.SectionShear[11], 60.0 * 1e3, 0.01);
}

TEST(SectionSlabEdges, TheFiveDeductionKeepsTheRestOfALargerSurcharge) {
    DesignModel m;
    m.StemTopThickness = m.StemBottomThickness = 0.3f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.BaseThickness = 0.5f;
    m.WallHeight = 3.0f;
    m.BackfillUnitWeight = 18.0f;
    m.WallFrictionAngleSection = 20.0f;
    m.BackSurcharge = 12.0f;
    SectionChoices c = buildingNormal();
    c.deductFiveFromSurcharge = true;
    computeSectionLoads(m, 0.3f, c);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::B, 0.0f, c));
    const double cosine = std::cos(20.0 * 3.14159 / 180.0);
    EXPECT_NEAR(m.StemSurchargeThrustB, 2.5 * 7.0 * 0.3 * cosine, 1e-5);
}

TEST(SectionSlabEdges, AComputedSpacingClearsAnEarlierNoDemand) {
    DesignModel m;
    setAllowables(m);
    m.BaseThickness = 0.5f;
    m.SectionMoment[5] = 2e6f;
    m.SectionShear[5] = 5e4f;
    m.NoSteelDemand[SectionPart::C] = true;
    SectionPartInputs in;
    in.cover = 70.0f;
    in.barPosition = kD16;
    const SectionPartOutcome out = computeBarSpacing(m, SectionPart::C, in, buildingNormal());
    EXPECT_EQ(out.status, SectionPartOutcome::Status::Computed);
    EXPECT_FALSE(m.NoSteelDemand[SectionPart::C]);
    EXPECT_GT(m.CalcSpacing[SectionPart::C], 0.0f);
}

// A negative or zero coefficient refuses every part before anything is
// computed; a force acting the other way gives no spacing at all, never a
// negative one, whichever of the two counts it would hide behind.
TEST(SectionSlabEdges, NoSpacingFromANonPositiveCoefficientOrANegativeForce) {
    DesignModel m;
    setAllowables(m);
    m.StemTopThickness = m.StemBottomThickness = 0.3f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.BackfillUnitWeight = 18.0f;
    m.SectionMoment[1] = 123.0f;
    SectionPartInputs in;
    in.cover = 60.0f;
    in.barPosition = kD13;
    for (float ka : {-0.3f, 0.0f}) {
        for (SectionPart p : {SectionPart::A, SectionPart::E, SectionPart::G}) {
            m.SectionKA = ka;
            const SectionPartOutcome out = computeSectionPart(m, p, in, buildingNormal());
            EXPECT_EQ(out.status, SectionPartOutcome::Status::Refused) << ka << " " << int(p);
            EXPECT_EQ(out.quantity, SectionQuantity::EarthPressureCoefficient) << ka << " " << int(p);
        }
    }
    EXPECT_EQ(m.SectionMoment[1], 123.0f);   // nothing computed

    m.BaseThickness = 0.5f;
    struct Case {
        float moment, shear;
    } cases[] = {{-2e6f, 5e4f}, {2e6f, -5e4f}, {-2e6f, -5e4f}, {-1.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.moment << " " << k.shear);
        m.SectionMoment[5] = k.moment;
        m.SectionShear[5] = k.shear;
        m.CalcSpacing[SectionPart::C] = 250.0f;
        const SectionPartOutcome out = computeBarSpacing(m, SectionPart::C, in, buildingNormal());
        EXPECT_EQ(out.status, SectionPartOutcome::Status::Refused);
        EXPECT_EQ(out.quantity, SectionQuantity::NegativeDemand);
        EXPECT_EQ(m.CalcSpacing[SectionPart::C], 0.0f);
        EXPECT_FALSE(m.NoSteelDemand[SectionPart::C]);
    }
}
