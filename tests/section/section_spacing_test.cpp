// Required steel and calculated spacing of worked sections, the large-bar
// rule and the parts that cannot have a spacing.
#include "section_fixtures.h"

using namespace sectest;

namespace {

// Part B with D = 40 cm and given forces.
DesignModel stemFixedEnd() {
    DesignModel m;
    setAllowables(m);
    m.StemBottomThickness = 0.40f;
    m.SectionMoment[2] = 2000000.0f;
    m.SectionShear[2] = 30000.0f;
    return m;
}

// Part C with D0 = 0.30 and given forces.
DesignModel heelFixedEnd(float tensionLong) {
    DesignModel m;
    setAllowables(m, tensionLong);
    m.BaseThickness = 0.30f;
    m.SectionMoment[5] = 22000000.0f;
    m.SectionShear[5] = 150000.0f;
    return m;
}

TEST(SectionSpacing, StemFixedEndWithD16) {
    DesignModel m = stemFixedEnd();
    const SectionPartOutcome out = computeBarSpacing(m, SectionPart::B, {kD16, 60.0f, 0.0f}, buildingNormal());
    ASSERT_EQ(out.status, SectionPartOutcome::Status::Computed);
    EXPECT_EQ(m.BarName[SectionPart::B], QStringLiteral("D16"));
    EXPECT_FLOAT_EQ(m.SectionBarOffset[SectionPart::B], 68.0f);
    EXPECT_FLOAT_EQ(m.SectionThickness[SectionPart::B], 40.0f);
    EXPECT_FLOAT_EQ(m.SectionDepth[SectionPart::B], 33.2f);
    EXPECT_FLOAT_EQ(m.SectionLeverArm[SectionPart::B], 29.05f);
    EXPECT_EQ(shown3(m.RequiredSteel[SectionPart::B]), QStringLiteral("3.531"));
    EXPECT_EQ(shown3(m.RequiredPerimeter[SectionPart::B]), QStringLiteral("7.376"));
    EXPECT_EQ(m.BarsRequired[SectionPart::B], m.BarsByArea[SectionPart::B]);   // the area governs
    EXPECT_EQ(shownSpacing(m, SectionPart::B), 562);
    EXPECT_FALSE(m.NoSteelDemand[SectionPart::B]);
}

TEST(SectionSpacing, ALargerCoverShortensTheDepth) {
    DesignModel m = stemFixedEnd();
    computeBarSpacing(m, SectionPart::B, {kD16, 70.0f, 0.0f}, buildingNormal());
    EXPECT_FLOAT_EQ(m.SectionCover[SectionPart::B], 70.0f);
    EXPECT_FLOAT_EQ(m.SectionDepth[SectionPart::B], 32.2f);
    EXPECT_EQ(shownSpacing(m, SectionPart::B), 545);
}

TEST(SectionSpacing, HeelFixedEndWithTheLargeBarRule) {
    DesignModel m = heelFixedEnd(215.0f);
    computeBarSpacing(m, SectionPart::C, {kD25D29, 60.0f, 0.0f}, buildingNormal());
    EXPECT_FLOAT_EQ(m.AllowableRebarTension, 195.0f);
    EXPECT_FLOAT_EQ(m.SectionDepth[SectionPart::C], 22.55f);
    EXPECT_EQ(shownSpacing(m, SectionPart::C), 100);
}

struct RuleCase {
    const char* what;
    DesignStandard standard;
    LoadCase loadCase;
    int bar;
    float tensionLong;
    float tensionBefore;
    float expected;
};

TEST(SectionSpacing, LargeBarRuleCapsOnlyUnderBuildingPracticeInTheNormalCase) {
    const RuleCase cases[] = {
        {"pair D25,D29: 195", DesignStandard::Building, LoadCase::Normal, kD25D29, 215.0f, 300.0f, 195.0f},
        {"a lower long-term value is never raised", DesignStandard::Building, LoadCase::Normal, kD25D29, 180.0f,
         300.0f, 180.0f},
        {"D25 below the rule: long-term value", DesignStandard::Building, LoadCase::Normal, kD25, 215.0f, 300.0f,
         215.0f},
        {"seismic case: unchanged", DesignStandard::Building, LoadCase::Seismic, kD25D29, 215.0f, 300.0f, 300.0f},
        {"road practice: unchanged", DesignStandard::Road, LoadCase::Normal, kD25D29, 215.0f, 300.0f, 300.0f},
    };
    for (const RuleCase& k : cases) {
        SCOPED_TRACE(k.what);
        DesignModel m = heelFixedEnd(k.tensionLong);
        m.AllowableRebarTension = k.tensionBefore;
        SectionChoices c = buildingNormal();
        c.standard = k.standard;
        c.loadCase = k.loadCase;
        computeBarSpacing(m, SectionPart::C, {k.bar, 60.0f, 0.0f}, c);
        EXPECT_FLOAT_EQ(m.AllowableRebarTension, k.expected);
    }
}

TEST(SectionSpacing, NoForcesMeansNoSteelDemand) {
    DesignModel m = stemFixedEnd();
    m.SectionMoment[2] = 0.0f;
    m.SectionShear[2] = 0.0f;
    m.CalcSpacing[SectionPart::B] = 123.0f;
    const SectionPartOutcome out = computeBarSpacing(m, SectionPart::B, {kD16, 60.0f, 0.0f}, buildingNormal());
    EXPECT_EQ(out.status, SectionPartOutcome::Status::NoDemand);
    EXPECT_TRUE(m.NoSteelDemand[SectionPart::B]);
    EXPECT_EQ(m.CalcSpacing[SectionPart::B], 0.0f);
}

TEST(SectionSpacing, ShearAloneStillNeedsBars) {
    DesignModel m = stemFixedEnd();
    m.SectionMoment[2] = 0.0f;
    EXPECT_EQ(computeBarSpacing(m, SectionPart::B, {kD16, 60.0f, 0.0f}, buildingNormal()).status,
              SectionPartOutcome::Status::Computed);
    EXPECT_EQ(m.BarsRequired[SectionPart::B], m.BarsByBond[SectionPart::B]);
    EXPECT_GT(m.CalcSpacing[SectionPart::B], 0.0f);
}

struct RefusalCase {
    const char* what;
    void (*setUp)(DesignModel&, SectionPartInputs&);
    SectionQuantity expected;
};

TEST(SectionSpacing, RefusesWhatWouldDivideByZero) {
    const RefusalCase cases[] = {
        {"cover through the member", [](DesignModel&, SectionPartInputs& in) { in.cover = 400.0f; },
         SectionQuantity::EffectiveDepth},
        {"no allowable tension",
         [](DesignModel& m, SectionPartInputs&) { m.AllowableRebarTension = m.AllowableRebarTensionLong = 0.0f; },
         SectionQuantity::AllowableTension},
        {"negative allowable bond", [](DesignModel& m, SectionPartInputs&) { m.AllowableBond = -1.0f; },
         SectionQuantity::AllowableBond},
        {"no bar chosen", [](DesignModel&, SectionPartInputs& in) { in.barPosition = -1; }, SectionQuantity::NoBar},
        {"position past the list", [](DesignModel&, SectionPartInputs& in) { in.barPosition = 21; },
         SectionQuantity::NoBar},
    };
    for (const RefusalCase& k : cases) {
        SCOPED_TRACE(k.what);
        DesignModel m = stemFixedEnd();
        SectionPartInputs in{kD16, 60.0f, 0.0f};
        k.setUp(m, in);
        m.CalcSpacing[SectionPart::B] = 777.0f;
        const SectionPartOutcome out = computeBarSpacing(m, SectionPart::B, in, buildingNormal());
        EXPECT_EQ(out.status, SectionPartOutcome::Status::Refused);
        EXPECT_EQ(out.quantity, k.expected);
        EXPECT_EQ(m.CalcSpacing[SectionPart::B], 777.0f);   // nothing new to show
    }
}

TEST(SectionSpacing, APartWithoutABarKeepsNoOtherBar) {
    DesignModel m = stemFixedEnd();
    computeBarSpacing(m, SectionPart::B, {kD25D29, 60.0f, 0.0f}, buildingNormal());
    ASSERT_EQ(m.BarName[SectionPart::B], QStringLiteral("D25,D29"));
    computeBarSpacing(m, SectionPart::B, {-1, 60.0f, 0.0f}, buildingNormal());
    EXPECT_TRUE(m.BarName[SectionPart::B].isEmpty());
    EXPECT_EQ(m.BarArea[SectionPart::B], 0.0f);
    EXPECT_EQ(m.BarPerimeter[SectionPart::B], 0.0f);
}

}  // namespace

// Bars closer than 1 mm cannot be built: such a spacing is refused as a value
// out of range, never shown as "0". The worked stem section gives 562 mm;
// forces k times as large give 562/k mm.
TEST(SectionSpacing, ASpacingBelowOneMillimetreIsRefused) {
    struct Case {
        const char* what;
        double k;
        SectionPartOutcome::Status status;
        int shown;
    };
    const Case cases[] = {
        {"the worked forces", 1.0, SectionPartOutcome::Status::Computed, 562},
        {"about 1.1 mm", 562.0 / 1.1, SectionPartOutcome::Status::Computed, 1},
        {"about 0.9 mm", 562.0 / 0.9, SectionPartOutcome::Status::Refused, 0},
        {"about 0.01 mm", 562.0 / 0.01, SectionPartOutcome::Status::Refused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignModel m = stemFixedEnd();
        m.SectionMoment[2] = f32(m.SectionMoment[2] * c.k);
        m.SectionShear[2] = f32(m.SectionShear[2] * c.k);
        const SectionPartOutcome out = computeBarSpacing(m, SectionPart::B, {kD16, 60.0f, 0.0f}, buildingNormal());
        EXPECT_EQ(out.status, c.status);
        if (c.status == SectionPartOutcome::Status::Refused) {
            EXPECT_EQ(out.quantity, SectionQuantity::ValueOutOfRange);
            EXPECT_LT(m.CalcSpacing[SectionPart::B], 1.0f);
        } else {
            EXPECT_EQ(shownSpacing(m, SectionPart::B), c.shown);
        }
    }
}

TEST(SectionSpacing, ADesignSpacingIsWholeMillimetresAboveZero) {
    const std::pair<float, bool> cases[] = {
        {150.0f, true}, {1.0f, true}, {300.0f, true}, {150.5f, false}, {0.5f, false},
        {149.99f, false}, {0.0f, false}, {-150.0f, false},
    };
    for (const auto& [s, usable] : cases)
        EXPECT_EQ(designSpacingUsable(s), usable) << s;
}
