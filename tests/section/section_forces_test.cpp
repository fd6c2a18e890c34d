// Common section loads (ground-reaction ordinates, slab loads, stem back
// angle), the section earth-pressure coefficient and the forces of the parts.
#include <cmath>

#include "section_fixtures.h"
#include "stability/stability_model.h"

using namespace sectest;

namespace {

// The worked base: B 3.0, T 0.8, t2 0.4, heel 1.8, q1 100.
DesignModel workedBase(float e) {
    DesignModel m;
    setAllowables(m);
    m.BaseWidth = 3.0f;
    m.ToeLength = 0.8f;
    m.StemBottomThickness = 0.4f;
    m.StemTopThickness = 0.4f;
    m.HeelLength = 1.8f;
    m.BasePressureMax = 100.0f;
    m.Eccentricity = e;
    // Slab loads of 60 kN/m2 at both ends of heel and toe:
    // 24 × 0.5 + 18 × 2.0 + 12 = 60.
    m.ConcreteUnitWeight = 24.0f;
    m.BackfillUnitWeight = 18.0f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.5f;
    m.ToeEndThickness = 0.5f;
    m.BackfillAboveBase = 2.0f;
    m.WallHeight = 2.5f;
    m.StemProjection = 0.3f;
    m.BackSurcharge = 12.0f;
    m.FrontSoilDepth = 2.0f;
    m.FrontSurcharge = 12.0f;
    return m;
}

void expectOrdinates(const DesignModel& m, std::initializer_list<float> v) {
    int i = 1;
    for (float expected : v) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(m.GroundReaction[i], expected, 1e-4);
        ++i;
    }
}

TEST(SectionLoads, TrapezoidWithTheMaximumAtTheToe) {
    DesignModel m = workedBase(0.3f);
    const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(out.pressure, SectionLoadsOutcome::Pressure::Trapezoid);
    EXPECT_EQ(formatNumber(m.ZeroPressureDistance, QStringLiteral("0.000")), QStringLiteral("4.000"));
    expectOrdinates(m, {100.0f, 70.0f, 25.0f, 80.0f, 47.5f, 90.0f});
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(m.SlabLoad[i], 60.0f);
    EXPECT_FLOAT_EQ(m.SectionKA, 0.3f);
    EXPECT_EQ(m.StemBackAngle, 0.0f);   // vertical back face
}

TEST(SectionLoads, TrapezoidWithTheMaximumAtTheHeelIsTheMirror) {
    DesignModel m = workedBase(-0.3f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    // Toe and heel lengths are not symmetric: V2 at Lh, V4 at B − T from the heel end.
    expectOrdinates(m, {25.0f, 55.0f, 100.0f, 45.0f, 77.5f, 35.0f});
}

TEST(SectionLoads, AtExactlyOneSixthTheTrapezoidReachesZeroAtTheFarEnd) {
    DesignModel m = workedBase(0.5f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_FLOAT_EQ(m.ZeroPressureDistance, 3.0f);
    EXPECT_NEAR(m.GroundReaction[3], 0.0f, 1e-5);
    m.Eccentricity = -0.5f;
    computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_NEAR(m.GroundReaction[1], 0.0f, 1e-5);
    EXPECT_EQ(m.GroundReaction[3], 100.0f);
}

TEST(SectionLoads, ACentredResultantGivesAUniformReaction) {
    DesignModel m = workedBase(0.0f);
    const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(out.pressure, SectionLoadsOutcome::Pressure::Uniform);
    expectOrdinates(m, {100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f});
    EXPECT_TRUE(std::isfinite(m.ZeroPressureDistance));
    EXPECT_GT(m.ZeroPressureDistance, m.BaseWidth);
}

TEST(SectionLoads, AResultantOutsideTheBaseLeavesNoReaction) {
    for (float e : {1.5f, -1.5f, 2.0f}) {
        SCOPED_TRACE(e);
        DesignModel m = workedBase(e);
        m.GroundReaction.fill(9.0f);
        const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
        EXPECT_EQ(out.pressure, SectionLoadsOutcome::Pressure::None);
        EXPECT_EQ(m.ZeroPressureDistance, 0.0f);
        expectOrdinates(m, {0, 0, 0, 0, 0, 0});
        for (SectionPart p : {SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F}) {
            computeSectionForces(m, p, 0.0f, buildingNormal());
            EXPECT_EQ(m.SectionMoment[designForceElement(p) - 1], 0.0f);   // M2
        }
    }
}

TEST(SectionLoads, TriangleWithTheMaximumAtTheToe) {
    // e = 0.75: Xn = 3 × (1.5 − 0.75) = 2.25 from the toe end.
    DesignModel m = workedBase(0.75f);
    const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(out.pressure, SectionLoadsOutcome::Pressure::TriangleAtToe);
    EXPECT_FLOAT_EQ(m.ZeroPressureDistance, 2.25f);
    // V2 at 1.2, V3 0, V4 at 0.8, V5 at 2.1 (inside), V6 at 0.4.
    expectOrdinates(m, {100.0f, 46.666667f, 0.0f, 64.444444f, 6.666667f, 82.222222f});
    // Beyond the zero point the ground does not pull: the heel middle and
    // the stem's heel face get 0. Xn = 0.9: V4 at 0.8 is 100 × 0.1/0.9.
    m.Eccentricity = 1.2f;
    computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(m.GroundReaction[5], 0.0f);
    EXPECT_EQ(m.GroundReaction[2], 0.0f);
    EXPECT_NEAR(m.GroundReaction[4], 11.111111f, 1e-4);
    EXPECT_NEAR(m.GroundReaction[6], 55.555556f, 1e-4);
    // Xn = 0.6, inside the toe: both stem faces beyond it.
    m.Eccentricity = 1.3f;
    computeSectionLoads(m, 0.3f, buildingNormal());
    expectOrdinates(m, {100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 33.333333f});
}

TEST(SectionLoads, TriangleWithTheMaximumAtTheHeelIsFloorCut) {
    // e = −0.75: Xn = 2.25 from the heel end.
    DesignModel m = workedBase(-0.75f);
    const SectionLoadsOutcome out = computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(out.pressure, SectionLoadsOutcome::Pressure::TriangleAtHeel);
    // V3 at the heel end, V2 at 1.8, V5 at 0.9, V4 at 2.2, V6 at 2.6, V1 at 3.0.
    expectOrdinates(m, {0.0f, 20.0f, 100.0f, 2.222222f, 60.0f, 0.0f});
}

TEST(SectionLoads, SlabLoadsFollowTheFrontSoilChoiceAndThePresenceOfTheSlabs) {
    DesignModel m = workedBase(0.3f);
    m.SlopeRise = 0.2f;
    m.HeelEndThickness = 0.3f;
    m.ToeEndThickness = 0.3f;
    SectionChoices c = buildingNormal();
    computeSectionLoads(m, 0.3f, c);
    EXPECT_FLOAT_EQ(m.SlabLoad[1], 60.0f);                                  // γc D0 + γs Hb + q
    EXPECT_FLOAT_EQ(m.SlabLoad[2], (0.5f + 2.0f - 0.3f + 0.2f) * 18.0f + 0.3f * 24.0f + 12.0f);
    EXPECT_FLOAT_EQ(m.SlabLoad[3], 2.0f * 18.0f + 24.0f * 0.5f + 12.0f);
    EXPECT_FLOAT_EQ(m.SlabLoad[4], (2.0f + 0.5f - 0.3f) * 18.0f + 0.3f * 24.0f + 12.0f);
    c.frontSoil = FrontSoilRule::NotCounted;
    computeSectionLoads(m, 0.3f, c);
    EXPECT_FLOAT_EQ(m.SlabLoad[3], 24.0f * 0.5f + 12.0f);
    EXPECT_FLOAT_EQ(m.SlabLoad[4], 0.3f * 24.0f + 12.0f);
    // No heel, no toe: their loads are not recomputed.
    m.HeelLength = 0.0f;
    m.ToeLength = 0.0f;
    m.SlabLoad = {0, 1, 2, 3, 4};
    computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_EQ(m.SlabLoad, (std::array<float, 5>{0, 1, 2, 3, 4}));
}

TEST(SectionLoads, StemBackAngleFromTheBackBatter) {
    DesignModel m = workedBase(0.3f);
    m.StemTopThickness = 0.3f;
    m.FrontBatter = 0.0f;   // back batter 0.1 over a stem of 2.5 − 0.5 + 0.3 = 2.3
    computeSectionLoads(m, 0.3f, buildingNormal());
    EXPECT_NEAR(m.StemBackAngleRad, std::atan(0.1 / 2.3), 1e-6);
    EXPECT_NEAR(m.StemBackAngle, std::atan(0.1 / 2.3) * 180.0 / 3.14159, 1e-5);
}

// ---- heel and toe forces -----------------------------------------------------------------

TEST(SectionForces, HeelPartsOfTheWorkedBase) {
    DesignModel m = workedBase(0.3f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());
    // Uniform load 60 over 1.8; reaction trapezoid 70 at the stem, 25 at the end.
    EXPECT_FLOAT_EQ(m.SectionMoment[3], 97.2f);
    EXPECT_FLOAT_EQ(m.SectionMoment[4], 64.8f);
    EXPECT_FLOAT_EQ(m.SectionMoment[5], 3240000.0f);
    EXPECT_FLOAT_EQ(m.SectionShear[3], 108.0f);
    EXPECT_FLOAT_EQ(m.SectionShear[4], 85.5f);
    EXPECT_FLOAT_EQ(m.SectionShear[5], 22500.0f);
    computeSectionForces(m, SectionPart::D, 0.0f, buildingNormal());
    EXPECT_FLOAT_EQ(m.SectionMoment[6], 24.3f);
    EXPECT_FLOAT_EQ(m.SectionMoment[7], 13.1625f);
    EXPECT_NEAR(m.SectionMoment[8], 1113750.0f, 0.5f);
    EXPECT_FLOAT_EQ(m.SectionShear[6], 54.0f);
    EXPECT_FLOAT_EQ(m.SectionShear[7], 32.625f);
    EXPECT_NEAR(m.SectionShear[8], 21375.0f, 0.01f);
}

TEST(SectionForces, ToePartsOfTheWorkedBase) {
    DesignModel m = workedBase(0.3f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal());
    // Load 60 over 0.8; reaction 80 at the stem, 100 at the toe end.
    EXPECT_FLOAT_EQ(m.SectionMoment[9], 19.2f);
    EXPECT_NEAR(m.SectionMoment[10], 0.64f * 280.0f / 6.0f, 1e-4);
    EXPECT_FLOAT_EQ(m.SectionShear[10], 72.0f);
    computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal());
    EXPECT_NEAR(m.SectionMoment[13], 0.16f * 290.0f / 6.0f, 1e-4);   // 90 at F, 100 at the end over 0.4
    EXPECT_FLOAT_EQ(m.SectionShear[13], 38.0f);
}

TEST(SectionForces, UnequalSlabLoadsTakeTheTrapezoid) {
    DesignModel m = workedBase(0.3f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    m.SlabLoad[2] = 40.0f;   // 60 at the stem, 40 at the heel end
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());
    EXPECT_NEAR(m.SectionMoment[3], 3.24 * (80.0 + 60.0) / 6.0, 1e-4);
    EXPECT_FLOAT_EQ(m.SectionShear[3], 90.0f);
    computeSectionForces(m, SectionPart::D, 0.0f, buildingNormal());
    // Mid-length load 50, end load 40 over 0.9.
    EXPECT_NEAR(m.SectionMoment[6], 0.81 * (80.0 + 50.0) / 6.0, 1e-4);
}

TEST(SectionForces, ToeTriangleWithTheZeroPointBeyondTheStem) {
    // e = 0.75, Xn = 2.25 > T + t2: heel reaction a triangle from V2 over Xn − T − t2.
    DesignModel m = workedBase(0.75f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());
    const double a = 2.25 - 1.2, v2 = m.GroundReaction[2];
    EXPECT_NEAR(m.SectionMoment[4], a * a * v2 / 6.0, 1e-4);
    EXPECT_NEAR(m.SectionShear[4], a * v2 / 2.0, 1e-4);
    // The zero point short of the stem's heel face: no reaction on the heel.
    m.Eccentricity = 1.2f;
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());
    EXPECT_EQ(m.SectionMoment[4], 0.0f);
    EXPECT_EQ(m.SectionShear[4], 0.0f);
}

TEST(SectionForces, ToeTriangleWithinTheToe) {
    DesignModel m = workedBase(1.3f);   // Xn = 0.6 ≤ T = 0.8
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal());
    // The triangle stands at the toe end: 100 × 0.6 / 2 = 30 kN/m, acting
    // 0.2 from the toe end and 0.6 from the section: 18 kNm/m.
    EXPECT_NEAR(m.SectionMoment[10], 18.0, 1e-4);
    EXPECT_NEAR(m.SectionShear[10], 30.0, 1e-4);
}

TEST(SectionForces, HeelTriangleTakesTheLoadedLengthOnly) {
    // e = −1.0: Xn = 1.5 from the heel end, inside the heel of 1.8.
    DesignModel m = workedBase(-1.0f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());
    // 100 × 1.5 / 2 = 75 acting 0.3 + 1.0 from the stem face.
    EXPECT_NEAR(m.SectionShear[4], 75.0f, 1e-4);
    EXPECT_NEAR(m.SectionMoment[4], 75.0f * 1.3f, 1e-4);
    // D spans 0.9 from its section: the zero point lies beyond it, trapezoid.
    computeSectionForces(m, SectionPart::D, 0.0f, buildingNormal());
    const double v5 = m.GroundReaction[5];
    EXPECT_NEAR(m.SectionMoment[7], 0.81 * (200.0 + v5) / 6.0, 1e-4);
    // The toe gets no reaction.
    computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal());
    EXPECT_EQ(m.SectionMoment[10], 0.0f);
    computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal());
    EXPECT_EQ(m.SectionMoment[13], 0.0f);

    // e = −1.2: Xn = 0.9 = Lh/2, and e = −1.3: Xn = 0.6 inside D's span.
    m.Eccentricity = -1.3f;
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::D, 0.0f, buildingNormal());
    EXPECT_NEAR(m.SectionShear[7], 30.0f, 1e-4);
    EXPECT_NEAR(m.SectionMoment[7], 30.0f * (0.3f + 0.4f), 1e-4);
}

TEST(SectionForces, HeelTriangleReachingTheToe) {
    // e = −0.75: Xn = 2.25, reaching 0.05 past the stem's toe face.
    DesignModel m = workedBase(-0.75f);
    computeSectionLoads(m, 0.3f, buildingNormal());
    computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal());
    const double a = 0.05, v4 = m.GroundReaction[4];
    EXPECT_NEAR(m.SectionMoment[10], a * a * v4 / 6.0, 1e-6);
    computeSectionForces(m, SectionPart::C, 0.0f, buildingNormal());   // trapezoid 20 at the stem, 100 at the end
    EXPECT_NEAR(m.SectionMoment[4], 3.24 * 220.0 / 6.0, 1e-4);
}

// ---- stem -----------------------------------------------------------------------------------

// Stem part A of the worked example: KA 0.30, γs 18, q 10, δ 15°,
// t1 = t2 = 0.30, hs 0.5, Hb 2.5.
DesignModel workedStem() {
    DesignModel m;
    setAllowables(m);
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BackSurcharge = 10.0f;
    m.WallFrictionAngleSection = 15.0f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.3f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.BaseThickness = 0.5f;
    m.WallHeight = 3.0f;
    m.BaseWidth = 2.0f;
    m.HeelLength = 1.0f;
    m.ToeLength = 0.7f;
    m.BackTopToHeelEnd = 1.0f;
    m.BasePressureMax = 50.0f;
    m.Eccentricity = 0.1f;
    return m;
}

TEST(SectionForces, StemMiddleWhereBondGoverns) {
    DesignModel m = workedStem();
    const SectionChoices c = buildingNormal();
    computeSectionLoads(m, 0.3f, c);
    const SectionPartOutcome out = computeSectionPart(m, SectionPart::A, {kD13, 60.0f, 0.0f}, c);
    ASSERT_EQ(out.status, SectionPartOutcome::Status::Computed);
    EXPECT_EQ(shown3(m.StemEarthThrustA), QStringLiteral("2.608"));
    EXPECT_EQ(shown3(m.StemSurchargeThrustA), QStringLiteral("2.898"));
    EXPECT_FLOAT_EQ(m.SectionThickness[SectionPart::A], 30.0f);
    EXPECT_EQ(m.BarsRequired[SectionPart::A], m.BarsByBond[SectionPart::A]);
    EXPECT_EQ(shownSpacing(m, SectionPart::A), 2078);
    // Taking the area criterion alone would give a wider spacing.
    EXPECT_EQ(static_cast<int>(1000.0f / m.BarsByArea[SectionPart::A]), 2177);
}

TEST(SectionForces, AFenceLoadsTheStemInTheNormalCaseOnly) {
    DesignModel m = workedStem();
    m.FenceHeight = 1.0f;
    SectionChoices c = buildingNormal();
    c.fence = true;
    computeSectionLoads(m, 0.3f, c);
    computeSectionPart(m, SectionPart::A, {kD13, 60.0f, 0.0f}, c);
    EXPECT_EQ(shownSpacing(m, SectionPart::A), 1047);
    const float withoutFenceB = [&] {
        DesignModel n = workedStem();
        computeSectionLoads(n, 0.3f, buildingNormal());
        computeSectionForces(n, SectionPart::B, 0.0f, buildingNormal());
        return n.SectionMoment[2];
    }();
    computeSectionForces(m, SectionPart::B, 0.0f, c);
    EXPECT_NEAR(m.SectionMoment[2] - withoutFenceB, (0.5f + 2.5f + 1.0f) * 1e5f, 1.0f);

    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    computeSectionForces(m, SectionPart::B, 0.0f, c);
    EXPECT_NEAR(m.SectionMoment[2], withoutFenceB, 1.0f);
}

TEST(SectionForces, DeductingFiveFromASmallSurchargeLeavesNoSurchargeThrust) {
    DesignModel m = workedStem();
    m.BackSurcharge = 4.0f;
    SectionChoices c = buildingNormal();
    c.deductFiveFromSurcharge = true;
    computeSectionLoads(m, 0.3f, c);
    computeSectionForces(m, SectionPart::A, 0.0f, c);
    computeSectionForces(m, SectionPart::B, 0.0f, c);
    EXPECT_EQ(m.StemSurchargeThrustA, 0.0f);
    EXPECT_EQ(m.StemSurchargeThrustB, 0.0f);
}

TEST(SectionForces, StemFixedEndWithInertiaOfWallAndSurcharge) {
    DesignModel m = workedStem();
    m.SeismicCoeffKh = 0.2f;
    m.PartArea[WeightPart::BackSoil] = 2.5f;
    m.PartArmY[WeightPart::BackSoil] = 1.75f;
    SectionChoices c = buildingNormal();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    computeSectionLoads(m, 0.3f, c);
    computeSectionForces(m, SectionPart::B, 0.0f, c);
    // Whole stem 3.0 × 0.3 × 24 = 21.6 at 1.5; no haunch.
    EXPECT_FLOAT_EQ(m.StemWeightB, 21.6f);
    EXPECT_FLOAT_EQ(m.StemLeverB, 1.5f);
    EXPECT_FLOAT_EQ(m.SoilLeverB, 1.25f);
    const double base = 2.5 * m.StemSurchargeThrustB / 2.0 + 2.5 * m.StemEarthThrustB / 3.0;
    EXPECT_NEAR(m.SectionMoment[2], (base + 21.6 * 0.2 * 1.5) * 1e5, 5.0);
    // Ticked without a height: the surcharge term is −D0 × Kh × q.
    c.surchargeInertia = true;
    computeSectionForces(m, SectionPart::B, 0.0f, c);
    const double soil = 2.5 * 18.0 * 0.2 * 1.25;
    EXPECT_NEAR(m.SectionMoment[2], (base + 21.6 * 0.2 * 1.5 + soil - 0.5 * 0.2 * 10.0) * 1e5, 5.0);
    EXPECT_NEAR(m.SectionShear[2],
                (21.6 * 0.2 + m.StemSurchargeThrustB + m.StemEarthThrustB + 2.5 * 18.0 * 0.2 + 0.2 * 10.0) * 1e3, 0.5);
}

TEST(SectionForces, AStemStandingOutOfShallowGroundHasNoDepthAtItsMiddle) {
    DesignModel m = workedStem();
    m.StemProjection = 2.0f;
    m.BackfillAboveBase = 1.0f;
    m.HeelLength = 0.0f;
    m.BackTopToHeelEnd = 0.0f;
    m.SeismicCoeffKh = 0.2f;
    SectionChoices c = buildingNormal();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    c.surchargeInertia = true;
    computeSectionLoads(m, 0.3f, c);
    EXPECT_TRUE(computeSectionForces(m, SectionPart::A, 1.0f, c));
    EXPECT_EQ(m.StemEarthThrustA, 0.0f);
    EXPECT_EQ(m.StemSurchargeThrustA, 0.0f);
    EXPECT_EQ(m.SoilAreaA, 0.0f);
    EXPECT_TRUE(std::isfinite(m.SoilLeverA));
    // Only the inertia of the stem (1.5 × 0.3 × 24 × 0.2 at 0.75) and of the
    // surcharge (q Kh, with no lever at the ground surface) remain.
    EXPECT_NEAR(m.SectionShear[1], (1.5 * 0.3 * 24.0 * 0.2 + 10.0 * 0.2) * 1e3, 0.1);
    EXPECT_NEAR(m.SectionMoment[1], 2.16 * 0.75 * 1e5, 1.0);
}

TEST(SectionForces, KeyByPracticeFromTheStabilityModel) {
    DesignModel m;
    m.KeyHeight = 0.5f;
    m.KeyPassivePressure = 40.0f;
    m.KeySlidingResistance = 30.0;
    SectionChoices c = buildingNormal();
    computeSectionForces(m, SectionPart::G, 0.0f, c);
    EXPECT_FLOAT_EQ(m.SectionMoment[15], 40.0f * 0.25f / 2.0f * 1e5f);
    EXPECT_FLOAT_EQ(m.SectionShear[15], 20000.0f);
    c.standard = DesignStandard::Road;
    computeSectionForces(m, SectionPart::G, 0.0f, c);
    EXPECT_FLOAT_EQ(m.SectionMoment[15], 30.0f * 0.25f / 2.0f * 1e5f);
    EXPECT_FLOAT_EQ(m.SectionShear[15], 15000.0f);
}

// ---- section earth-pressure coefficient --------------------------------------------------

DesignModel soil(float phi, float beta, float delta) {
    DesignModel m;
    m.BackfillFrictionAngle = phi;
    m.BackfillSlopeAngle = beta;
    m.WallFrictionAngleSection = delta;
    return m;
}

TEST(SectionKa, CoulombOnAVerticalBack) {
    DesignModel m = soil(30.0f, 0.0f, 15.0f);
    const SectionKaOutcome out = computeSectionKA(m, buildingNormal());
    EXPECT_EQ(out.formula, SectionKaOutcome::Formula::Coulomb);
    EXPECT_EQ(shown3(m.SectionKA), QStringLiteral("0.301"));
    EXPECT_EQ(m.SectionKATerms[7], 0.0f);
}

TEST(SectionKa, SlopeSteeperThanFrictionDropsTheRoot) {
    DesignModel m = soil(30.0f, 35.0f, 15.0f);
    m.StemBackAngle = 5.0f;
    computeSectionKA(m, buildingNormal());
    const double d2r = 3.14159 / 180.0;
    const double expected = std::pow(std::cos(25.0 * d2r), 2) / (std::pow(std::cos(5.0 * d2r), 2) * std::cos(20.0 * d2r));
    EXPECT_NEAR(m.SectionKA, expected, 1e-6);
    EXPECT_EQ(m.SectionKATerms[4], 0.0f);
}

TEST(SectionKa, SeismicFormulaForTheSeismicMethods) {
    SectionChoices c = buildingNormal();
    c.loadCase = LoadCase::Seismic;
    for (auto method : {SeismicLoadMethod::SeismicEarthPressure, SeismicLoadMethod::InertiaWithSeismicPressure}) {
        DesignModel m = soil(30.0f, 0.0f, 15.0f);
        m.SeismicCoeffKh = 0.2f;
        c.seismicMethod = method;
        EXPECT_EQ(computeSectionKA(m, c).formula, SectionKaOutcome::Formula::Seismic);
        EXPECT_NEAR(m.SeismicAngleDeg, std::atan(0.2) * 180.0 / 3.14159, 1e-5);
        const double d2r = 3.14159 / 180.0, tk = m.SeismicAngleDeg;
        const double r = std::sqrt(std::sin(45.0 * d2r) * std::sin((30.0 - tk) * d2r) / std::cos((15.0 + tk) * d2r) /
                                   1.0);
        const double expected = std::pow(std::cos((30.0 - tk) * d2r), 2) /
                                (std::cos(tk * d2r) * std::cos((15.0 + tk) * d2r) * (1 + r) * (1 + r));
        EXPECT_NEAR(m.SectionKA, expected, 2e-6);
    }
    DesignModel m = soil(30.0f, 0.0f, 15.0f);
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    EXPECT_EQ(computeSectionKA(m, c).formula, SectionKaOutcome::Formula::Coulomb);
    c.seismicMethod = SeismicLoadMethod::None;
    m.SectionKA = 0.42f;
    EXPECT_EQ(computeSectionKA(m, c).formula, SectionKaOutcome::Formula::None);
    EXPECT_EQ(m.SectionKA, 0.42f);
}

TEST(SectionKa, RefusesWhatHasNoValueAndStoresNothing) {
    struct Case {
        const char* what;
        float phi, beta, delta, theta, kh, kv;
        LoadCase loadCase;
        SectionKaInput expected;
    } cases[] = {
        {"δ + θ at 90°", 30, 0, 85, 5, 0, 0, LoadCase::Normal, SectionKaInput::WallFriction},
        {"Kv = 1", 30, 0, 15, 0, 0.2f, 1.0f, LoadCase::Seismic, SectionKaInput::SeismicCoefficients},
        {"δ + θ + θk beyond 90°", 30, 0, 80, 5, 0.2f, 0, LoadCase::Seismic, SectionKaInput::WallFriction},
        {"sin(φ + δ) negative under the root", 30, 0, -60, 0, 0, 0, LoadCase::Normal, SectionKaInput::WallFriction},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DesignModel m = soil(k.phi, k.beta, k.delta);
        m.StemBackAngle = k.theta;
        m.SeismicCoeffKh = k.kh;
        m.SeismicCoeffKv = k.kv;
        m.SectionKA = 0.5f;
        SectionChoices c = buildingNormal();
        c.loadCase = k.loadCase;
        c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
        const SectionKaOutcome out = computeSectionKA(m, c);
        EXPECT_TRUE(out.refused());
        EXPECT_EQ(out.input, k.expected);
        EXPECT_EQ(m.SectionKA, 0.5f);
    }
}

}  // namespace
