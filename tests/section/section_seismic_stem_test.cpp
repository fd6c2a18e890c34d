// The inertia terms of the stem sections in the seismic case, worked by hand
// on a battered stem with a haunch, and the rules that pick the parts, the
// base-pressure figure, the stem back angle and the member thickness.
#include <cmath>

#include "section_fixtures.h"

using namespace sectest;

namespace {

// Stem 3.0 high (hs 0.5 above the ground, Hb 2.5 below), top 0.3, front
// batter 0.2, back batter 0.2 (bottom 0.7); base 0.5; Kh 0.2, q 10.
DesignModel batteredStem() {
    DesignModel m;
    setAllowables(m);
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BackSurcharge = 10.0f;
    m.WallFrictionAngleSection = 0.0f;
    m.StemTopThickness = 0.3f;
    m.FrontBatter = 0.2f;
    m.BackBatter = 0.2f;
    m.StemBottomThickness = 0.7f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.BaseThickness = 0.5f;
    m.WallHeight = 3.0f;
    m.BackTopToHeelEnd = 1.0f;
    m.HeelLength = 0.0f;   // the soil lever over the back batter is still worked out
    m.ToeLength = 1.0f;
    m.BaseWidth = 1.7f;
    m.BasePressureMax = 50.0f;
    m.Eccentricity = 0.1f;
    m.SeismicCoeffKh = 0.2f;
    return m;
}

SectionChoices seismicWithSurchargeInertia() {
    SectionChoices c = buildingNormal();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    c.surchargeInertia = true;
    return c;
}

}  // namespace

TEST(SectionSeismicStem, MiddleOfTheStemWithEveryInertiaTerm) {
    DesignModel m = batteredStem();
    m.PartArea[WeightPart::SlopeSoil] = 0.4f;
    m.SoilLeverA = 99.0f;   // must be rewritten
    const SectionChoices c = seismicWithSurchargeInertia();
    computeSectionLoads(m, 0.3f, c);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::A, 1.2f, c));

    // y = 3.0/2 − 0.5 = 1.0. Stem above A: 1.5 × 0.3 = 0.45 at 0.75 and two
    // triangles 3.0 × 0.2 / 8 = 0.075 at 0.5.
    EXPECT_NEAR(m.StemWeightA, 0.6 * 24.0, 1e-5);
    EXPECT_NEAR(m.StemLeverA, (0.45 * 0.75 + 0.15 * 0.5) / 0.6, 1e-6);
    // Soil over the back batter: ((1 − 0.2 × 0.5/3) + (1 − 0.1)) × 1.0 / 2,
    // a rectangle 0.9 × 1.0 at 0.5 and the sliver over the face, 0.2 × 1.0/3
    // wide at the ground, 1/30 at 2/3: together the same area.
    EXPECT_NEAR(m.SoilAreaA, ((1.0 - 0.2 * 0.5 / 3.0) + 0.9) / 2.0, 1e-6);
    const double y2 = (0.9 * 0.5 + (1.0 / 30.0) * 2.0 / 3.0) / (0.9 + 1.0 / 30.0);
    EXPECT_NEAR(m.SoilLeverA, y2, 1e-6);
    // Surcharge inertia lever y × hi / (D0 + Hb) = 1.0 × 1.2 / 3.0.
    EXPECT_NEAR(stemSectionFigures(m, SectionPart::A).inertiaLever, 0.4, 1e-6);

    const double W1 = 14.4, y1 = 0.6875, W2 = (0.4 + double(m.SoilAreaA)) * 18.0;
    const double PA = m.StemEarthThrustA, dPA = m.StemSurchargeThrustA;
    EXPECT_GT(PA, 0.0);
    EXPECT_GT(dPA, 0.0);
    const double M = 10.0 * 0.2 * 0.4 + dPA / 2.0 + PA / 3.0 + W1 * 0.2 * y1 + W2 * 0.2 * y2;
    const double S = W1 * 0.2 + dPA + PA + W2 * 0.2 + 10.0 * 0.2;
    EXPECT_NEAR(m.SectionMoment[1], M * 1e5, 2.0);
    EXPECT_NEAR(m.SectionShear[1], S * 1e3, 0.05);
}

TEST(SectionSeismicStem, FixedEndWithHaunchAndBothSoilParts) {
    DesignModel m = batteredStem();
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    m.PartArea[WeightPart::BackSoil] = 2.0f;
    m.PartArmY[WeightPart::BackSoil] = 1.5f;
    m.PartArea[WeightPart::SlopeSoil] = 0.5f;
    m.PartArmY[WeightPart::SlopeSoil] = 3.0f;
    const SectionChoices c = seismicWithSurchargeInertia();
    computeSectionLoads(m, 0.3f, c);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::B, 1.2f, c));

    // Whole stem ((0.2 + 0.2) × 3.0/2 + 3.0 × 0.3) × 24; haunch 0.2 × 0.3 × 24 / 2.
    EXPECT_NEAR(m.StemWeightB, 36.0, 1e-5);
    EXPECT_NEAR(m.HaunchWeightB, 0.72, 1e-6);
    const double y1 = (0.9 * 1.5 + 0.3 * 1.0 + 0.3 * 1.0 + 0.03 * 0.2 / 3.0) / 1.53;
    EXPECT_NEAR(m.StemLeverB, y1, 1e-6);
    // Soil levers from the base top: (3.0 − 0.5) for the slope, (1.5 − 0.5) behind.
    EXPECT_NEAR(m.SoilLeverB, (2.5 * 0.5 + 1.0 * 2.0) / 2.5, 1e-6);
    EXPECT_NEAR(stemSectionFigures(m, SectionPart::B).inertiaLever, 0.7, 1e-6);

    const double PB = m.StemEarthThrustB, dPB = m.StemSurchargeThrustB, W2 = 2.5 * 18.0;
    const double M = 2.5 * dPB / 2.0 + 2.5 * PB / 3.0 + 36.72 * 0.2 * y1 + W2 * 0.2 * 1.3 + 0.7 * 0.2 * 10.0;
    const double S = 36.72 * 0.2 + dPB + PB + W2 * 0.2 + 0.2 * 10.0;
    EXPECT_NEAR(m.SectionMoment[2], M * 1e5, 3.0);
    EXPECT_NEAR(m.SectionShear[2], S * 1e3, 0.05);
}

TEST(SectionSeismicStem, BackAngleTakesTheFrontBatterOff) {
    DesignModel m = batteredStem();
    computeSectionLoads(m, 0.3f, buildingNormal());
    // (0.7 − 0.3 − 0.2) over the stem height 3.0 − 0.5 + 0.5.
    EXPECT_NEAR(m.StemBackAngleRad, std::atan(0.2 / 3.0), 1e-6);
    EXPECT_NEAR(m.StemBackAngle, std::atan(0.2 / 3.0) * 180.0 / 3.14159, 1e-5);
}

TEST(SectionSeismicStem, SeismicCoefficientCarriesTheVerticalCoefficient) {
    DesignModel m;
    m.BackfillFrictionAngle = 30.0f;
    m.WallFrictionAngleSection = 15.0f;
    m.SeismicCoeffKh = 0.2f;
    m.SeismicCoeffKv = 0.1f;
    SectionChoices c = buildingNormal();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    ASSERT_EQ(computeSectionKA(m, c).formula, SectionKaOutcome::Formula::Seismic);
    const double d2r = 3.14159 / 180.0;
    const double tk = std::atan(0.2 / 0.9) * 180.0 / 3.14159;
    EXPECT_NEAR(m.SeismicAngleDeg, tk, 1e-5);
    const double c0 = std::cos((30.0 - tk) * d2r);
    EXPECT_NEAR(m.SectionKATerms[0], 0.9 * c0 * c0, 1e-6);
    EXPECT_NEAR(m.SectionKATerms[7], std::cos(tk * d2r), 1e-6);
}

TEST(SectionSeismicStem, SlopeAtRightAnglesToTheBackHasNoCoefficient) {
    DesignModel m;
    m.BackfillFrictionAngle = 30.0f;
    m.BackfillSlopeAngle = 90.0f;
    m.WallFrictionAngleSection = 15.0f;
    m.SectionKA = 0.5f;
    const SectionKaOutcome out = computeSectionKA(m, buildingNormal());
    EXPECT_TRUE(out.refused());
    EXPECT_EQ(out.input, SectionKaInput::BackfillSlope);
    EXPECT_EQ(m.SectionKA, 0.5f);
}

TEST(SectionRules, PartsPresentByTheLengthsInSinglePrecision) {
    struct Case {
        float length;
        bool atStem, middle;
    } cases[] = {{0.0f, false, false}, {0.5f, true, false}, {0.99999f, true, false}, {1.0f, true, true}, {2.0f, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        DesignModel m;
        m.HeelLength = k.length;
        m.ToeLength = k.length;
        m.KeyHeight = k.length;
        EXPECT_TRUE(sectionPartPresent(m, SectionPart::A));
        EXPECT_TRUE(sectionPartPresent(m, SectionPart::B));
        EXPECT_EQ(sectionPartPresent(m, SectionPart::C), k.atStem);
        EXPECT_EQ(sectionPartPresent(m, SectionPart::D), k.middle);
        EXPECT_EQ(sectionPartPresent(m, SectionPart::E), k.atStem);
        EXPECT_EQ(sectionPartPresent(m, SectionPart::F), k.middle);
        EXPECT_EQ(sectionPartPresent(m, SectionPart::G), k.atStem);
    }
}

TEST(SectionRules, BasePressureFigureByTheEccentricity) {
    struct Case {
        float e, B;
        BasePressure expected;
    } cases[] = {
        {0.0f, 3.0f, BasePressure::Uniform},
        {0.3f, 3.0f, BasePressure::Trapezoid},
        {0.5f, 3.0f, BasePressure::Trapezoid},   // exactly one sixth
        {-0.5f, 3.0f, BasePressure::Trapezoid},
        {0.50001f, 3.0f, BasePressure::TriangleAtToe},
        {-0.50001f, 3.0f, BasePressure::TriangleAtHeel},
        {1.49f, 3.0f, BasePressure::TriangleAtToe},
        {1.5f, 3.0f, BasePressure::None},        // resultant on the base edge
        {-1.5f, 3.0f, BasePressure::None},
        {0.1f, 0.0f, BasePressure::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "e " << k.e << " B " << k.B);
        EXPECT_EQ(int(sectionBasePressure(k.e, k.B)), int(k.expected));
    }
}

TEST(SectionRules, MemberThicknessOfEachPart) {
    DesignModel m;
    setAllowables(m);
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.5f;
    m.BaseThickness = 0.6f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.2f;
    m.KeyWidth = 0.45f;
    const float expected[kSectionPartCount] = {40.0f, 50.0f, 60.0f, 50.0f, 60.0f, 40.0f, 45.0f};
    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        SCOPED_TRACE(i);
        SectionPartInputs in;
        in.barPosition = kD13;
        in.cover = 70.0f;
        computeBarSpacing(m, p, in, buildingNormal());
        EXPECT_NEAR(m.SectionThickness[p], expected[i], 1e-4);
    }
}

TEST(SectionRules, StemForceFormByCaseMethodAndChoices) {
    using Form = StemForceForm;
    using Method = SeismicLoadMethod;
    struct Case {
        LoadCase loadCase;
        Method method;
        bool fence, surchargeInertia;
        Form expected;
    } cases[] = {
        {LoadCase::Normal, Method::None, false, false, Form::Plain},
        {LoadCase::Normal, Method::InertiaWithSeismicPressure, true, true, Form::Fence},
        {LoadCase::Seismic, Method::SeismicEarthPressure, true, true, Form::Plain},
        {LoadCase::Seismic, Method::InertiaWithNormalPressure, true, false, Form::Inertia},
        {LoadCase::Seismic, Method::InertiaWithSeismicPressure, false, false, Form::Inertia},
        {LoadCase::Seismic, Method::InertiaWithNormalPressure, false, true, Form::InertiaWithSoil},
        {LoadCase::Seismic, Method::None, false, true, Form::None},
        {LoadCase::None, Method::SeismicEarthPressure, true, true, Form::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.loadCase) << " " << int(k.method) << " " << k.fence << k.surchargeInertia);
        SectionChoices c = buildingNormal();
        c.loadCase = k.loadCase;
        c.seismicMethod = k.method;
        c.fence = k.fence;
        c.surchargeInertia = k.surchargeInertia;
        EXPECT_EQ(int(stemForceForm(c)), int(k.expected));
    }
}
