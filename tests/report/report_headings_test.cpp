#include "model/DesignModel.h"
#include "report/page_surface.h"
#include "report/pages/report_headings.h"

#include <gtest/gtest.h>

TEST(LoadCaseLabel, ChosenByCaseStandardAndKh) {
    struct Case {
        LoadCase loadCase;
        DesignStandard standard;
        float kh;
        LoadCaseLabel expected;
    };
    const Case cases[] = {
        {LoadCase::Normal, DesignStandard::Building, 0.3f, LoadCaseLabel::Normal},  // Kh left over from a seismic run
        {LoadCase::Normal, DesignStandard::None, 0.0f, LoadCaseLabel::Normal},
        {LoadCase::Seismic, DesignStandard::Building, 0.2f, LoadCaseLabel::MediumEarthquake},
        {LoadCase::Seismic, DesignStandard::Building, 0.2499999f, LoadCaseLabel::MediumEarthquake},
        {LoadCase::Seismic, DesignStandard::Building, 0.25f, LoadCaseLabel::LargeEarthquake},
        {LoadCase::Seismic, DesignStandard::Building, 0.3f, LoadCaseLabel::LargeEarthquake},
        {LoadCase::Seismic, DesignStandard::Road, 0.05f, LoadCaseLabel::Seismic},
        {LoadCase::Seismic, DesignStandard::Road, 0.3f, LoadCaseLabel::Seismic},
        {LoadCase::Seismic, DesignStandard::None, 0.2f, LoadCaseLabel::None},
        {LoadCase::None, DesignStandard::Building, 0.2f, LoadCaseLabel::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadCaseLabel(c.loadCase, c.standard, c.kh), c.expected) << c.kh;
}

TEST(ReportHeadings, EveryLabelledHeadingEndsInItsLabel) {
    struct Case {
        LoadCaseLabel label;
        const char* chapter;
        const char* loads;
        const char* stability;
        const char* sections;
    };
    const Case cases[] = {
        {LoadCaseLabel::Normal, "          §１．設計条件（常時）", "            3－１ 荷重の計算（常時）",
         "            3－２ 安定性の検討（常時）", "            3－３ 断面の検討（常時）"},
        {LoadCaseLabel::MediumEarthquake, "          §１．設計条件（中地震時）", "            3－１ 荷重の計算（中地震時）",
         "            3－２ 安定性の検討（中地震時）", "            3－３ 断面の検討（中地震時）"},
        {LoadCaseLabel::LargeEarthquake, "          §１．設計条件（大地震時）", "            3－１ 荷重の計算（大地震時）",
         "            3－２ 安定性の検討（大地震時）", "            3－３ 断面の検討（大地震時）"},
        {LoadCaseLabel::Seismic, "          §１．設計条件（地震時）", "            3－１ 荷重の計算（地震時）",
         "            3－２ 安定性の検討（地震時）", "            3－３ 断面の検討（地震時）"},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        EXPECT_TRUE(printChapterOneHeading(s, c.label));
        EXPECT_TRUE(printWallSectionHeading(s, "3", WallSection::Loads, c.label));
        EXPECT_TRUE(printWallSectionHeading(s, "3", WallSection::Stability, c.label));
        EXPECT_TRUE(printWallSectionHeading(s, "3", WallSection::Sections, c.label));
        const QStringList expected{QString::fromUtf8(c.chapter), QString::fromUtf8(c.loads),
                                   QString::fromUtf8(c.stability), QString::fromUtf8(c.sections)};
        EXPECT_EQ(s.page().printedLines(), expected);
    }
}

TEST(ReportHeadings, WithoutLabelTheLabelledLinesAreLeftOut) {
    RecordingSurface s;
    EXPECT_FALSE(printChapterOneHeading(s, LoadCaseLabel::None));
    EXPECT_FALSE(printWallSectionHeading(s, "3", WallSection::Loads, LoadCaseLabel::None));
    EXPECT_FALSE(printWallSectionHeading(s, "3", WallSection::Stability, LoadCaseLabel::None));
    EXPECT_FALSE(printWallSectionHeading(s, "3", WallSection::Sections, LoadCaseLabel::None));
    EXPECT_TRUE(s.page().prints.empty());
    EXPECT_EQ(s.CurrentY, 0);
    // The drawing heading has no label and is always there.
    EXPECT_TRUE(printWallSectionHeading(s, "3", WallSection::Drawing, LoadCaseLabel::None));
    EXPECT_EQ(s.page().printedLines(), QStringList{"            3－４ 略配筋図"});
}

TEST(ReportHeadings, ChapterNumberAndMarkAreInsertedVerbatim) {
    RecordingSurface s;
    printWallChapterHeading(s, "3", "Ａ");
    printWallChapterHeading(s, "３", "");
    printWallSectionHeading(s, "３", WallSection::Loads, LoadCaseLabel::Normal);
    EXPECT_EQ(s.page().printedLines(),
              (QStringList{"          § 3．ＲＣ擁壁（Ａ）の設計", "          § ３．ＲＣ擁壁（）の設計",
                           "            ３－１ 荷重の計算（常時）"}));
}

TEST(ReportHeadings, CountedOpeningPrintsFiveEmptyLinesAndLeavesTheCounterAtSix) {
    RecordingSurface s;
    DesignModel m;
    m.LineLoopCounter = 42;
    printPageOpeningCounted(s, m);
    EXPECT_EQ(m.LineLoopCounter, 6.0f);
    EXPECT_EQ(s.page().printedLines(), QStringList(5, QString()));
    EXPECT_EQ(s.CurrentY, 5 * 220);
}

TEST(ReportLayout, RoundingBeforePrintingDecidesTheColumn) {
    struct Case {
        float value;
        float rounded4;
        double x;  // column with p = 5050 and the thousands band
    };
    const Case cases[] = {
        {1.23456f, 1.2346f, 5050},  {9.99994f, 9.9999f, 5050},  {9.99996f, 10.0f, 4950},
        {99.99996f, 100.0f, 4850},  {999.9f, 999.9f, 4850},     {1000.0f, 1000.0f, 4750},
        {-12.5f, -12.5f, 5050},     {0.0f, 0.0f, 5050},
    };
    for (const Case& c : cases) {
        const float r = roundForPrint4(c.value);
        EXPECT_FLOAT_EQ(r, c.rounded4) << c.value;
        EXPECT_EQ(rightAlignedX(r, 5050, true), c.x) << c.value;
    }
    EXPECT_EQ(rightAlignedX(1500.0f, 3500), 3300);  // a column without the thousands band
    EXPECT_FLOAT_EQ(roundForPrint3(2.3456f), 2.346f);
    EXPECT_FLOAT_EQ(roundForPrint3(-2.5f), -2.5f);
}
