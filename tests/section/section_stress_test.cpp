// Working-stress checks of worked sections: p, k, j, σc, σs, τc, the
// comparisons with the allowables and the values kept for the report.
#include <cmath>

#include "section_fixtures.h"

using namespace sectest;

namespace {

DesignModel stemFixedEndWithD16() {
    DesignModel m;
    setAllowables(m);
    m.StemBottomThickness = 0.40f;
    m.SectionMoment[2] = 2000000.0f;
    m.SectionShear[2] = 30000.0f;
    computeBarSpacing(m, SectionPart::B, {kD16, 60.0f, 0.0f}, buildingNormal());
    return m;
}

DesignModel heelFixedEndWithD25D29() {
    DesignModel m;
    setAllowables(m, 215.0f);
    m.BaseThickness = 0.30f;
    m.SectionMoment[5] = 22000000.0f;
    m.SectionShear[5] = 150000.0f;
    computeBarSpacing(m, SectionPart::C, {kD25D29, 60.0f, 0.0f}, buildingNormal());
    return m;
}

TEST(SectionStress, StemFixedEndPasses) {
    DesignModel m = stemFixedEndWithD16();
    const SectionStressOutcome out = checkSectionStress(m, SectionPart::B, 250.0f, buildingNormal());
    ASSERT_TRUE(out.computed);
    EXPECT_TRUE(out.passed);
    EXPECT_EQ(m.DesignSpacing[SectionPart::B], 250.0f);
    EXPECT_EQ(shown3(m.ConcreteStress[SectionPart::B]), QStringLiteral("1.679"));
    EXPECT_EQ(shown3(m.SteelStress[SectionPart::B]), QStringLiteral("82.260"));
    EXPECT_EQ(shown3(m.ShearStress[SectionPart::B]), QStringLiteral("0.098"));
    EXPECT_FALSE(m.ConcreteStressOver[SectionPart::B] || m.SteelStressOver[SectionPart::B] || m.ShearStressOver[SectionPart::B]);
    // The model holds what the screen shows.
    EXPECT_EQ(m.ConcreteStress[SectionPart::B], 1.679f);
    EXPECT_EQ(m.SteelStress[SectionPart::B], 82.26f);
    EXPECT_NEAR(m.SteelRatio[SectionPart::B], 794.4 / 332000.0, 1e-9);
    EXPECT_NEAR(m.StressLeverRatio[SectionPart::B], 1.0 - m.NeutralAxisRatio[SectionPart::B] / 3.0, 1e-7);
}

TEST(SectionStress, RoadPracticeShearLeavesOutTheLeverArm) {
    DesignModel m = stemFixedEndWithD16();
    SectionChoices c = buildingNormal();
    c.standard = DesignStandard::Road;
    checkSectionStress(m, SectionPart::B, 250.0f, c);
    EXPECT_EQ(shown3(m.ShearStress[SectionPart::B]), QStringLiteral("0.090"));
}

TEST(SectionStress, HeelFixedEndFailsEveryCheck) {
    DesignModel m = heelFixedEndWithD25D29();
    ASSERT_EQ(shownSpacing(m, SectionPart::C), 100);
    m.AllowableRebarTension = 300.0f;   // another part left another value: the rule applies again
    const SectionStressOutcome out = checkSectionStress(m, SectionPart::C, 100.0f, buildingNormal());
    ASSERT_TRUE(out.computed);
    EXPECT_FALSE(out.passed);
    EXPECT_EQ(shown3(m.ConcreteStress[SectionPart::C]), QStringLiteral("18.692"));
    EXPECT_EQ(shown3(m.SteelStress[SectionPart::C]), QStringLiteral("209.823"));
    EXPECT_EQ(shown3(m.ShearStress[SectionPart::C]), QStringLiteral("0.822"));
    EXPECT_FLOAT_EQ(m.AllowableRebarTension, 195.0f);
    EXPECT_TRUE(m.ConcreteStressOver[SectionPart::C]);
    EXPECT_TRUE(m.SteelStressOver[SectionPart::C]);
    EXPECT_TRUE(m.ShearStressOver[SectionPart::C]);
}

TEST(SectionStress, ComparesTheUnroundedStress) {
    // σc 1.6792 against an allowable of 1.679: over, although it shows as 1.679.
    DesignModel m = stemFixedEndWithD16();
    m.AllowableCompression = 1.679f;
    EXPECT_FALSE(checkSectionStress(m, SectionPart::B, 250.0f, buildingNormal()).passed);
    EXPECT_TRUE(m.ConcreteStressOver[SectionPart::B]);
    EXPECT_EQ(m.ConcreteStress[SectionPart::B], 1.679f);
    // A stress equal to its allowable passes.
    DesignModel n = stemFixedEndWithD16();
    checkSectionStress(n, SectionPart::B, 250.0f, buildingNormal());
    const float tau = f32(30000.0 / (1000.0 * double(n.StressLeverRatio[SectionPart::B]) * 10.0 * double(n.SectionDepth[SectionPart::B])));
    n.AllowableShear = tau;
    EXPECT_TRUE(checkSectionStress(n, SectionPart::B, 250.0f, buildingNormal()).passed);
    n.AllowableShear = std::nextafter(tau, 0.0f);
    EXPECT_FALSE(checkSectionStress(n, SectionPart::B, 250.0f, buildingNormal()).passed);
    EXPECT_TRUE(n.ShearStressOver[SectionPart::B]);
}

TEST(SectionStress, WhatCannotBeFormedIsNeverOk) {
    struct Case {
        const char* what;
        float spacing;
        void (*setUp)(DesignModel&);
    } cases[] = {
        {"zero spacing", 0.0f, [](DesignModel&) {}},
        {"negative spacing", -100.0f, [](DesignModel&) {}},
        {"no bar", 250.0f, [](DesignModel& m) { m.BarArea[SectionPart::B] = 0.0f; }},
        {"no depth", 250.0f, [](DesignModel& m) { m.SectionDepth[SectionPart::B] = 0.0f; }},
        {"spacing beyond single precision's reach", 1e38f, [](DesignModel&) {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DesignModel m = stemFixedEndWithD16();
        k.setUp(m);
        m.ConcreteStress[SectionPart::B] = m.SteelStress[SectionPart::B] = m.ShearStress[SectionPart::B] = 9.0f;
        const SectionStressOutcome out = checkSectionStress(m, SectionPart::B, k.spacing, buildingNormal());
        EXPECT_FALSE(out.passed);
        EXPECT_TRUE(m.ConcreteStressOver[SectionPart::B] || m.SteelStressOver[SectionPart::B] || m.ShearStressOver[SectionPart::B]);
        for (float v : {m.ConcreteStress[SectionPart::B], m.SteelStress[SectionPart::B], m.ShearStress[SectionPart::B], m.SteelRatio[SectionPart::B],
                        m.NeutralAxisRatio[SectionPart::B], m.StressLeverRatio[SectionPart::B]})
            EXPECT_TRUE(std::isfinite(v));
        if (k.spacing <= 0.0f) {
            // Nothing formed: no stress of an earlier check is left on show.
            EXPECT_EQ(m.ConcreteStress[SectionPart::B], 0.0f);
            EXPECT_EQ(m.SteelStress[SectionPart::B], 0.0f);
            EXPECT_EQ(m.ShearStress[SectionPart::B], 0.0f);
        }
    }
}

}  // namespace

namespace {

TEST(SectionStress, KeptValuesAreTheNumbersTheScreenShows) {
    // Every value is compared with reading back its "0.000" text.
    const float values[] = {0.0f, 0.0004f, 0.0005f, 0.0015f, 1.2345f, 1.6792f, 8.0004f, 82.2595f,
                            209.8225f, 209.8235f, 0.1235f, -0.0005f, -3.4565f, 12345.67f, 99999.99f, 1e-8f,
                            0.3335f, 2.0005f, 7.9995f};
    for (float v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(shownWithThreeDecimals(v), f32(leadingNumber(formatNumber(v, QStringLiteral("0.000")))));
    }
}

}  // namespace

namespace {

TEST(SectionStress, KeptValuesMatchTheTextOverManyValues) {
    // A sweep over magnitudes and digits, ties included.
    unsigned seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double mantissa = 1.0 + (seed % 9000000u) / 1000000.0;
        const int exponent = static_cast<int>((seed >> 8) % 12u) - 6;
        float v = f32(mantissa * std::pow(10.0, exponent));
        if (i % 3 == 0) v = f32(std::round(v * 10000.0) / 10000.0 + 0.0005);
        if (i % 7 == 0) v = -v;
        ASSERT_EQ(shownWithThreeDecimals(v), f32(leadingNumber(formatNumber(v, QStringLiteral("0.000"))))) << v;
    }
}

}  // namespace
