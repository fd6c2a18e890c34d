#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/section_stress_block.h"
#include "printed_comparisons.h"
#include "section_report_fixture.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using rctest::workedChoices;
using rctest::workedSectionDesign;

namespace {

const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kBlack(0, 0, 0);

struct Block {
    RecordingSurface s;
    QStringList lines;
    int beeps = 0;
};

std::unique_ptr<Block> printBlock(const DesignModel& m, const SectionReportChoices& c, SectionPart part, int entry) {
    auto b = std::make_unique<Block>();
    ScopedScriptedShell sh;
    printStressCheckBlock(b->s, m, c, part, entry);
    b->lines = b->s.page().printedLines();
    b->beeps = sh->beeps();
    return b;
}

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// The section-design worked case (part B, D16 at 250): every line of the block.
TEST(StressCheckBlock, WorkedStemSectionWholeBlock) {
    const auto b = printBlock(workedSectionDesign(), workedChoices(), SectionPart::B, 2);
    const QStringList expected{
        "                  D=40.00cm    d=33.20cm    j=29.050cm",
        "                 at=M/(ft･j)=2000000/(19500×29.050)=3.531cm2/m",
        "                 φ=S/(fa･j)=30000/(140.00×29.050)=7.376cm/m",
        "",
        "                 配筋 D16-562@  -----> ∴ D16-250@  とする",
        "                ───────────────────────",
        "                 n=15    b=100cm",
        "                 p=As/(b･d)=794.400/(1000×332.00)=0.00239",
        "                 k=sqr{2n･p＋(n･p)^2}－n･p=sqr{2×15×0.00239＋(15×0.00239)^2}－15×0.00239=0.234",
        "                 j=1－(K/3)=1－(0.234/3)=0.922",
        "",
        "                 ・コンクリートの曲げ圧縮応力度",
        "                   σc=2M/(k･j･b･d^2)=2×20000000/(0.234×0.922×1000×332.00^2)=1.679N/mm2",
        "                                     <σca=7.0N/mm2  ∴ O.K",
        "",
        "                 ・鉄筋の引張応力度",
        "                   σs=M/(As･j･d)=20000000/(794.400×0.922×332.00)=82.260N/mm2",
        "                                 <σsa=195N/mm2  ∴ O.K",
        "",
        "                 ・コンクリートのせん断応力度",
        "                   τc=S/(b･j･d)=30000/(1000×0.922×332.00)=0.098N/mm2",
        "                                <τca=0.7N/mm2  ∴ O.K",
    };
    EXPECT_EQ(b->lines, expected);
    EXPECT_EQ(b->beeps, 0);
}

TEST(StressCheckBlock, StressEqualToAllowablePassesInBlackWithoutBeep) {
    DesignModel m = workedSectionDesign();
    m.ConcreteStress[SectionPart::B] = 7.0f;
    m.SteelStress[SectionPart::B] = 195.0f;
    m.ShearStress[SectionPart::B] = 0.7f;
    const auto b = printBlock(m, workedChoices(), SectionPart::B, 2);
    EXPECT_TRUE(b->lines.contains(u("                                     <σca=7.0N/mm2  ∴ O.K")));
    EXPECT_TRUE(b->lines.contains(u("                                 <σsa=195N/mm2  ∴ O.K")));
    EXPECT_TRUE(b->lines.contains(u("                                <τca=0.7N/mm2  ∴ O.K")));
    EXPECT_EQ(b->beeps, 0);
    for (const RecordedPrint& p : b->s.page().prints)
        for (const RecordedText& t : p.items) EXPECT_EQ(t.color, kBlack) << t.text.toStdString();
}

// All three over: three magenta groups of three lines, black empty lines
// between them, three beeps, black afterwards.
TEST(StressCheckBlock, ThreeFailuresGiveThreeMagentaGroupsAndThreeBeeps) {
    DesignModel m = workedSectionDesign();
    m.ConcreteStressOver[SectionPart::C] = true;
    m.SteelStressOver[SectionPart::C] = true;
    m.ShearStressOver[SectionPart::C] = true;
    const auto b = printBlock(m, workedChoices(), SectionPart::C, 5);
    EXPECT_EQ(b->beeps, 3);
    EXPECT_EQ(b->s.ForeColor, kBlack);
    const auto& prints = b->s.page().prints;
    const int first = int(b->lines.indexOf(u("                 ・コンクリートの曲げ圧縮応力度")));
    ASSERT_GE(first, 0);
    // Lines first..first+2, +4..+6, +8..+10 magenta; +3 and +7 empty.
    for (int i = 0; i < 11; ++i) {
        const RecordedPrint& p = prints[size_t(first + i)];
        if (i == 3 || i == 7) {
            EXPECT_TRUE(p.items.empty());
            continue;
        }
        ASSERT_FALSE(p.items.empty()) << i;
        for (const RecordedText& t : p.items) EXPECT_EQ(t.color, kMagenta) << i;
    }
    EXPECT_EQ(b->lines[first + 2], u("                                     >σca=7.0N/mm2"));
    EXPECT_EQ(b->lines[first + 6], u("                                 >σsa=195N/mm2"));
    EXPECT_EQ(b->lines[first + 10], u("                                >τca=0.7N/mm2"));
    EXPECT_FALSE(b->lines.join("\n").contains("NG"));
}

// The printed verdict is the stress check's: a stress shown equal to its
// allowable that the screen found over prints as over.
TEST(StressCheckBlock, VerdictFollowsTheStoredDecisionNotARecomparison) {
    DesignModel m = workedSectionDesign();
    m.ConcreteStress[SectionPart::B] = 7.0f;  // 7.0004 shown as 7.000
    m.ConcreteStressOver[SectionPart::B] = true;
    m.SteelStress[SectionPart::B] = 200.0f;   // a stale value above the allowable ...
    m.SteelStressOver[SectionPart::B] = false;  // ... that the check did not find over
    const auto b = printBlock(m, workedChoices(), SectionPart::B, 2);
    EXPECT_TRUE(b->lines.contains(u("                                     >σca=7.0N/mm2")));
    EXPECT_TRUE(b->lines.contains(u("                                 <σsa=195N/mm2  ∴ O.K")));
    EXPECT_EQ(b->beeps, 1);
}

TEST(StressCheckBlock, AllowableSteelStressByPracticeCaseAndBar) {
    struct Case {
        DesignStandard standard;
        LoadCase loadCase;
        const char* bar;
        float area;
        float longTerm;
        float current;
        const char* atFragment;
        const char* verdict;
    };
    const Case cases[] = {
        // The large-bar rule: D25,D29 (exactly 5.745 cm2) is limited to 195.
        {DesignStandard::Building, LoadCase::Normal, "D25,D29", 5.745f, 215, 215, "/(19500×",
         "                                 <σsa=195N/mm2  ∴ O.K"},
        {DesignStandard::Building, LoadCase::Normal, "D25", 5.067f, 215, 195, "/(21500×",
         "                                 <σsa=215N/mm2  ∴ O.K"},
        // A long-term value below 195 is never raised by the rule.
        {DesignStandard::Building, LoadCase::Normal, "D25,D29", 5.745f, 180, 180, "/(18000×",
         "                                 <σsa=180N/mm2  ∴ O.K"},
        // Seismic case and road practice: the current-case value whatever the bar.
        {DesignStandard::Building, LoadCase::Seismic, "D25,D29", 5.745f, 215, 300, "/(30000×",
         "                                 <σsa=300N/mm2  ∴ O.K"},
        {DesignStandard::Road, LoadCase::Normal, "D25,D29", 5.745f, 215, 180, "/(18000×",
         "                                 <σsa=180N/mm2  ∴ O.K"},
    };
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.BarName[SectionPart::C] = u(k.bar);
        m.BarArea[SectionPart::C] = k.area;
        m.AllowableRebarTensionLong = k.longTerm;
        m.AllowableRebarTension = k.current;
        SectionReportChoices c = workedChoices();
        c.standard = k.standard;
        c.loadCase = k.loadCase;
        const auto b = printBlock(m, c, SectionPart::C, 5);
        EXPECT_TRUE(b->lines[1].contains(u(k.atFragment))) << k.bar << " " << b->lines[1].toStdString();
        EXPECT_TRUE(b->lines.contains(u(k.verdict))) << k.bar << " " << k.longTerm;
    }
}

TEST(StressCheckBlock, BarLineCutsTheCalculatedSpacingDown) {
    DesignModel m = workedSectionDesign();
    m.CalcSpacing[SectionPart::B] = 199.99f;
    SectionReportChoices c = workedChoices();
    c.designSpacing[SectionPart::B] = 150;
    const auto b = printBlock(m, c, SectionPart::B, 2);
    EXPECT_EQ(b->lines[4], u("                 配筋 D16-199@  -----> ∴ D16-150@  とする"));
}

TEST(StressCheckBlock, ShearFormulaByPractice) {
    SectionReportChoices c = workedChoices();
    c.standard = DesignStandard::Road;
    DesignModel m = workedSectionDesign();
    m.ShearStress[SectionPart::B] = 0.090f;
    auto b = printBlock(m, c, SectionPart::B, 2);
    EXPECT_EQ(b->lines[20], u("                   τc=S/(b･d)=30000/(1000×332.00)=0.090N/mm2"));

    // With no practice chosen the block ends after the steel check.
    c.standard = DesignStandard::None;
    b = printBlock(m, c, SectionPart::B, 2);
    ASSERT_EQ(b->lines.size(), 19);
    EXPECT_EQ(b->lines.back(), "");
    EXPECT_FALSE(b->lines.join("\n").contains(u("せん断")));
}

TEST(StressCheckBlock, FiveDecimalSteelRatioThreeTimesInTheKLine) {
    DesignModel m = workedSectionDesign();
    m.SteelRatio[SectionPart::B] = 0.004567f;
    const auto b = printBlock(m, workedChoices(), SectionPart::B, 2);
    EXPECT_EQ(b->lines[8].count(u("0.00457")), 3);
    EXPECT_TRUE(b->lines[7].endsWith(u(")=0.00457")));
}

// A part whose stresses cannot belong to the spacing shown prints "－" for
// them and no verdict: no design spacing, no successful check since the last
// edit, or no bar.
TEST(StressCheckBlock, PartWithoutAFiniteResultPrintsDashesAndNoVerdict) {
    struct Case {
        const char* name;
        float spacing;
        int calcDone;
        float area;
    };
    const Case cases[] = {{"spacing empty", 0, 1, 1.986f},
                          {"spacing negative", -150, 1, 1.986f},
                          {"not checked since the last edit", 250, 0, 1.986f},
                          {"no bar", 250, 1, 0},
                          {"spacing box changed after the check", 200, 1, 1.986f}};
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.SectionCalcDone = k.calcDone;
        m.BarArea[SectionPart::B] = k.area;
        // Flags of an earlier check say "over": no verdict may show them.
        m.ConcreteStressOver[SectionPart::B] = true;
        SectionReportChoices c = workedChoices();
        c.designSpacing[SectionPart::B] = k.spacing;
        const auto b = printBlock(m, c, SectionPart::B, 2);
        const QString all = b->lines.join("\n");
        EXPECT_FALSE(all.contains(u("O.K"))) << k.name;
        EXPECT_FALSE(all.contains(u("σca="))) << k.name;
        EXPECT_FALSE(all.contains(u("σsa="))) << k.name;
        EXPECT_EQ(b->beeps, 0) << k.name;
        EXPECT_EQ(b->lines[9], u("                 j=1－(K/3)=1－(－/3)=－")) << k.name;
        EXPECT_TRUE(b->lines.contains(u("                   σc=2M/(k･j･b･d^2)=2×20000000/(－×－×1000×332.00^2)=－N/mm2")))
            << k.name;
        // Required steel and bond come from the bar choice and still print.
        EXPECT_EQ(b->lines[1], u("                 at=M/(ft･j)=2000000/(19500×29.050)=3.531cm2/m")) << k.name;
    }
    // Design spacing 0: the bar line shows no spacing, the steel area none.
    DesignModel m = workedSectionDesign();
    SectionReportChoices c = workedChoices();
    c.designSpacing[SectionPart::B] = 0;
    const auto b = printBlock(m, c, SectionPart::B, 2);
    EXPECT_EQ(b->lines[4], u("                 配筋 D16-562@  -----> ∴ D16-－@  とする"));
    EXPECT_EQ(b->lines[7], u("                 p=As/(b･d)=－/(1000×332.00)=－"));
}

TEST(StressCheckBlock, UnlimitedOrUncomputedCalculatedSpacingPrintsADash) {
    for (float calc : {0.0f, -1.0f, 562.5f}) {
        DesignModel m = workedSectionDesign();
        m.CalcSpacing[SectionPart::B] = calc;
        // A spacing left from another bar when none is chosen now.
        if (calc > 0) m.BarArea[SectionPart::B] = 0;
        const auto b = printBlock(m, workedChoices(), SectionPart::B, 2);
        EXPECT_EQ(b->lines[4], u("                 配筋 D16-－@  -----> ∴ D16-250@  とする"));
    }
}

// Each stress printed against its allowable reads as the check decided, at
// the edge of the allowable too: a stress the check found over by less than
// its three decimals show gains the digits it was compared with, an
// allowable rounded by its own pattern gains the digits the comparison
// needs, and every other line prints as it always has.
TEST(StressCheckBlock, AStressAtTheEdgeOfItsAllowableReadsTrue) {
    enum class Which { Concrete, Steel, Shear };
    struct Case {
        const char* name;
        Which which;
        float compared;    // the stress the check compared
        float allowable;
        bool over;
        const char* value;   // the formula line's end
        const char* limit;   // the verdict line
    };
    const Case cases[] = {
        {"σc just over", Which::Concrete, 7.0004f, 7.0f, true, "=7.0004N/mm2", "                                     >σca=7.0N/mm2"},
        {"σc exactly", Which::Concrete, 7.0f, 7.0f, false, "=7.000N/mm2", "                                     <σca=7.0N/mm2  ∴ O.K"},
        {"σc just under", Which::Concrete, 6.9996f, 7.0f, false, "=7.000N/mm2", "                                     <σca=7.0N/mm2  ∴ O.K"},
        {"σc under a third of 25", Which::Concrete, 8.31f, f32(25.0 / 3.0), false, "=8.310N/mm2",
         "                                     <σca=8.33N/mm2  ∴ O.K"},
        {"σc over a third of 25", Which::Concrete, 8.3334f, f32(25.0 / 3.0), true, "=8.333N/mm2",
         "                                     >σca=8.3N/mm2"},
        {"σs just over", Which::Steel, 195.0002f, 195.0f, true, "=195.0002N/mm2", "                                 >σsa=195N/mm2"},
        {"σs exactly", Which::Steel, 195.0f, 195.0f, false, "=195.000N/mm2", "                                 <σsa=195N/mm2  ∴ O.K"},
        {"σs over a typed 195.5", Which::Steel, 195.7f, 195.5f, true, "=195.700N/mm2", "                                 >σsa=195.5N/mm2"},
        {"σs well under a typed 195.5", Which::Steel, 195.3f, 195.5f, false, "=195.300N/mm2",
         "                                 <σsa=196N/mm2  ∴ O.K"},
        {"σs under a typed 195.4", Which::Steel, 195.3f, 195.4f, false, "=195.300N/mm2",
         "                                 <σsa=195.4N/mm2  ∴ O.K"},
        {"τc just over", Which::Shear, 0.7002f, 0.7f, true, "=0.7002N/mm2", "                                >τca=0.7N/mm2"},
        {"τc over a thirtieth of 20", Which::Shear, 0.66668f, f32(20.0 / 30.0), true, "=0.667N/mm2",
         "                                >τca=0.6667N/mm2"},
        {"τc exactly a thirtieth of 20", Which::Shear, f32(20.0 / 30.0), f32(20.0 / 30.0), false, "=0.667N/mm2",
         "                                <τca=0.667N/mm2  ∴ O.K"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DesignModel m = workedSectionDesign();
        const SectionPart p = SectionPart::B;
        const float shown = f32(std::round(double(k.compared) * 1000.0) / 1000.0);
        // The stress's three fields of the model, and its allowable.
        using Stresses = std::array<float, 7> DesignModel::*;
        using Verdicts = std::array<bool, 7> DesignModel::*;
        struct Fields {
            Stresses compared, shown;
            Verdicts over;
        };
        const Fields f = k.which == Which::Concrete ? Fields{&DesignModel::ConcreteStressUnrounded, &DesignModel::ConcreteStress,
                                                             &DesignModel::ConcreteStressOver}
                         : k.which == Which::Steel  ? Fields{&DesignModel::SteelStressUnrounded, &DesignModel::SteelStress,
                                                             &DesignModel::SteelStressOver}
                                                    : Fields{&DesignModel::ShearStressUnrounded, &DesignModel::ShearStress,
                                                             &DesignModel::ShearStressOver};
        (m.*f.compared)[p] = k.compared;
        (m.*f.shown)[p] = shown;
        (m.*f.over)[p] = k.over;
        if (k.which == Which::Concrete) m.AllowableCompression = k.allowable;
        if (k.which == Which::Steel) m.AllowableRebarTension = m.AllowableRebarTensionLong = k.allowable;
        if (k.which == Which::Shear) m.AllowableShear = k.allowable;
        const auto b = printBlock(m, workedChoices(), p, 2);
        const QString value = u(k.value), limit = u(k.limit);
        const auto at = std::find(b->lines.begin(), b->lines.end(), limit);
        ASSERT_NE(at, b->lines.end()) << b->lines.join("\n").toStdString();
        ASSERT_NE(at, b->lines.begin());
        EXPECT_TRUE((at - 1)->endsWith(value)) << (at - 1)->toStdString();
        EXPECT_EQ(b->beeps, k.over ? 1 : 0);
        const PrintedComparisons c = printedComparisons(b->lines);
        EXPECT_EQ(c.checked, 3);
        EXPECT_TRUE(c.falseOnes.isEmpty()) << c.falseOnes.join("\n").toStdString();
    }
}
