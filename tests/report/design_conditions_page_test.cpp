#include "model/DesignModel.h"
#include "report/page_surface.h"
#include "report/pages/design_conditions_page.h"
#include "pdf_tools.h"
#include "test_support.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

DesignModel sampleModel() {
    DesignModel m;
    m.SiteName = "東京都中央区";
    m.ConcreteStrength = 24;
    m.AllowableCompression = 8;
    m.AllowableShear = 0.73f;
    m.AllowableBond = 1.6f;
    m.AllowableRebarTensionLong = 200;
    m.AllowableRebarTensionShort = 300;
    m.ConcreteUnitWeight = 24;
    m.BackfillSoilType = "砂質土";
    m.BackfillUnitWeight = 18;
    m.BackfillFrictionAngle = 30;
    m.WallFrictionAngleStability = 20;
    m.WallFrictionAngleSection = 15;
    m.ActiveEarthPressureCoeff = 0.297f;
    m.SeismicCoeffKh = 0.136f;
    m.FoundationSoilType = "砂礫";
    m.FoundationFrictionAngle = 30;
    m.FoundationCohesion = 0;
    m.AllowableBearing = 150;
    m.BaseFrictionCoeff = 0.57735f;
    return m;
}

DesignConditionsReportChoices choices(DesignStandard standard, LoadCase loadCase, KaSource ka,
                                      SeismicLoadMethod method = SeismicLoadMethod::None,
                                      BaseFrictionSource friction = BaseFrictionSource::TanPhiB) {
    DesignConditionsReportChoices c;
    c.standard = standard;
    c.loadCase = loadCase;
    c.kaSource = ka;
    c.seismicMethod = method;
    c.baseFriction = friction;
    return c;
}

QStringList page(const DesignModel& m, const DesignConditionsReportChoices& c) {
    RecordingSurface s;
    writeDesignConditionsPage(s, m, c);
    return s.page().printedLines();
}

bool hasLine(const QStringList& lines, const char* line) { return lines.contains(QString::fromUtf8(line)); }

int indexOf(const QStringList& lines, const char* line) { return int(lines.indexOf(QString::fromUtf8(line))); }

}  // namespace

TEST(DesignConditionsPage, BuildingPracticeNormalCaseWholePage) {
    const QStringList expected{
        "", "", "", "", "",
        "          §１．設計条件（常時）",
        "",
        "            １－１ 工作物の概要",
        "",
        "              ・築造地 ： 東京都中央区",
        "",
        "              ・形　式 ： 片持梁式鉄筋コンクリート造擁壁",
        "", "",
        "            １－２ 使用材料 及 許容応力度",
        "",
        "                 ・ コンクリート",
        "                      設計基準強度     ： Ｆc= 24 N/mm2",
        "                      許容圧縮応力度   ：σca= 8.0 N/mm2",
        "                      許容せん断応力度 ：τca= 0.73 N/mm2",
        "                      許容付着応力度   ： ｆa= 1.6 N/mm2",
        "",
        "                 ・ 鉄　筋",
        "                      許容引張応力度   ：ｆt= 200.0 N/mm2",
        "",
        "             　  ・ 鉄筋コンクリート",
        "                      単位体積重量     ： ｒ= 24.0 kN/m3",
        "", "",
        "            １－３ 設計条件",
        "",
        "              ◎背面土",
        "             　  ・土質の種類          ： 砂質土",
        "             　  ・土の単位体積重量    ：γs= 18.0 kN/m3",
        "             　  ・内部摩擦角          ： φ= 30.0°",
        "               　・粘 着 力            ： Ｃ= 0 kN/m2",
        "             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=20.00°",
        "             　  ・壁背面と土との摩擦角　　　：（断面計算時）δ=15.00°",
        "",
        "              ○土圧",
        "             　   クーロンの土圧式による。",
        "",
        "              ◎支持地盤",
        "             　  ・土質の種類          ： 砂礫",
        "             　  ・内部摩擦角          ： φ= 30.0°",
        "             　  ・粘 着 力            ： Ｃ= 0 kN/m2",
        "                 ・許容地耐力度        ： fe= 150 kN/m2",
        "             　  ・底盤の摩擦係数      ： μ=tan30.0°= 0.577",
        "", "",
        "            １－４ 設計方針",
        "",
        "              ・　本計算は、片持梁式鉄筋コンクリート擁壁として、すべて土圧にて行う。",
        "",
        "              ・　本計算は、宅地造成等規制法、同施行令、建築基準法、同施行令、及び、",
        "                日本建築学会諸基準「鉄筋コンクリート構造計算基準、建築基礎構造設計指針」",
        "                に準拠して行う｡ ",
        "　　　            なお、応力計算は、日本土木学会「コンクリート標準示方書」による。",
    };
    const DesignModel m = sampleModel();
    EXPECT_EQ(page(m, choices(DesignStandard::Building, LoadCase::Normal, KaSource::Computed)), expected);
}

TEST(DesignConditionsPage, RoadPracticeSeismicCaseUsesRoadSymbolsAndShortTermValues) {
    DesignModel m = sampleModel();
    m.AllowableBearing = 225;  // the short-term allowable of the seismic case
    const QStringList lines = page(m, choices(DesignStandard::Road, LoadCase::Seismic, KaSource::Computed,
                                              SeismicLoadMethod::InertiaWithSeismicPressure));
    for (const char* line : {
             "          §１．設計条件（地震時）",
             "                      設計基準強度     ：σck= 24 N/mm2",
             "                      許容付着応力度   ：τ0a= 1.6 N/mm2",
             "                      許容引張応力度   ：σsa= 300.0 N/mm2",
             "             　  ・せん断抵抗角        ： φ= 30.0°",
             "                 ・許容地耐力度        ：ｑa= 225 kN/m2",
             "             　   岡部･物部式による。(水平震度 Kh＝0.136)",
             "              ・　本計算は、(社)日本道路協会「道路土工(擁壁工指針)」及び、日本土木学会",
             "                「コンクリート標準示方書」に準拠して行う。",
         })
        EXPECT_TRUE(hasLine(lines, line)) << line;
    EXPECT_FALSE(hasLine(lines, "                      許容引張応力度   ：ｆt= 200.0 N/mm2"));
    EXPECT_EQ(lines.last(), QString::fromUtf8("                「コンクリート標準示方書」に準拠して行う。"));
}

TEST(DesignConditionsPage, ChapterHeadingFollowsTheLoadCaseLabel) {
    struct Case {
        DesignStandard standard;
        LoadCase loadCase;
        float kh;
        const char* heading;
    };
    const Case cases[] = {
        {DesignStandard::Building, LoadCase::Normal, 0.3f, "          §１．設計条件（常時）"},
        {DesignStandard::Building, LoadCase::Seismic, 0.2f, "          §１．設計条件（中地震時）"},
        {DesignStandard::Building, LoadCase::Seismic, 0.25f, "          §１．設計条件（大地震時）"},
        {DesignStandard::Road, LoadCase::Seismic, 0.3f, "          §１．設計条件（地震時）"},
        {DesignStandard::Road, LoadCase::Normal, 0.0f, "          §１．設計条件（常時）"},
    };
    for (const Case& c : cases) {
        DesignModel m = sampleModel();
        m.SeismicCoeffKh = c.kh;
        RecordingSurface s;
        writeDesignConditionsPage(s, m, choices(c.standard, c.loadCase, KaSource::Computed,
                                                SeismicLoadMethod::SeismicEarthPressure));
        const RecordedPrint* heading = s.page().findPrint(QStringLiteral("§１．設計条件"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString::fromUtf8(c.heading));
        // After the five opening lines of the 11-point body text.
        EXPECT_EQ(heading->x, 0);
        EXPECT_EQ(heading->y, 5 * 220);
        EXPECT_EQ(s.page().findPrint(QStringLiteral("１－１ 工作物の概要"))->y, 7 * 220);
    }
}

TEST(DesignConditionsPage, NoLoadCaseLeavesOutTheHeadingTensionAndEarthPressureLines) {
    RecordingSurface s;
    writeDesignConditionsPage(s, sampleModel(), choices(DesignStandard::Building, LoadCase::None, KaSource::Computed));
    const QStringList lines = s.page().printedLines();
    EXPECT_EQ(s.page().findPrint(QStringLiteral("§１．設計条件")), nullptr);
    // The empty line after the heading stays: section 1 moves up one line.
    EXPECT_EQ(s.page().findPrint(QStringLiteral("１－１ 工作物の概要"))->y, 6 * 220);
    EXPECT_EQ(s.page().findPrint(QStringLiteral("許容引張応力度")), nullptr);
    EXPECT_EQ(s.page().findPrint(QStringLiteral("○土圧")), nullptr);
    EXPECT_TRUE(hasLine(lines, "                      設計基準強度     ： Ｆc= 24 N/mm2"));
}

TEST(DesignConditionsPage, NoPracticeKeepsOnlyTheLinesCommonToBoth) {
    const QStringList lines =
        page(sampleModel(), choices(DesignStandard::None, LoadCase::Normal, KaSource::Computed));
    EXPECT_TRUE(hasLine(lines, "                      許容圧縮応力度   ：σca= 8.0 N/mm2"));
    EXPECT_TRUE(hasLine(lines, "                      許容せん断応力度 ：τca= 0.73 N/mm2"));
    for (const char* gone : {"設計基準強度", "許容付着応力度", "許容引張応力度", "φ=", "許容地耐力度", "本計算は、宅地",
                             "本計算は、(社)"}) {
        bool found = false;
        for (const QString& l : lines) found = found || l.contains(QString::fromUtf8(gone));
        EXPECT_FALSE(found) << gone;
    }
    EXPECT_EQ(lines.last(), QString::fromUtf8(""));  // the empty line after the policy sentence ends the page
}

TEST(DesignConditionsPage, EarthPressureMethodBlock) {
    struct Case {
        LoadCase loadCase;
        KaSource ka;
        SeismicLoadMethod method;
        const char* line;  // the line under "○土圧"; "" when "○土圧" stands alone; nullptr: no block at all
    };
    using S = SeismicLoadMethod;
    const Case cases[] = {
        {LoadCase::Normal, KaSource::Computed, S::None, "             　   クーロンの土圧式による。"},
        {LoadCase::Normal, KaSource::Direct, S::None, "             　   直接入力 KA=0.3"},
        {LoadCase::Normal, KaSource::None, S::None, ""},
        {LoadCase::Seismic, KaSource::Computed, S::SeismicEarthPressure,
         "             　   岡部･物部式による。(水平震度 Kh＝0.136)"},
        {LoadCase::Seismic, KaSource::Direct, S::InertiaWithSeismicPressure,
         "             　   岡部･物部式による。(水平震度 Kh＝0.136)"},
        {LoadCase::Seismic, KaSource::Computed, S::InertiaWithNormalPressure,
         "             　   クーロンの土圧式による。(水平震度 Kh＝0.14)"},
        {LoadCase::Seismic, KaSource::Direct, S::InertiaWithNormalPressure,
         "             　   直接入力 KA=0.3 (水平震度 Kh＝0.136)"},
        {LoadCase::Seismic, KaSource::None, S::InertiaWithNormalPressure, ""},
        {LoadCase::Seismic, KaSource::Computed, S::None, nullptr},
        {LoadCase::None, KaSource::Computed, S::SeismicEarthPressure, nullptr},
    };
    for (const Case& c : cases) {
        const QStringList lines =
            page(sampleModel(), choices(DesignStandard::Building, c.loadCase, c.ka, c.method));
        const int block = indexOf(lines, "              ○土圧");
        if (!c.line) {
            EXPECT_EQ(block, -1);
            // The empty lines before the block and before the foundation
            // soil both stay.
            const int soil = indexOf(lines, "             　  ・壁背面と土との摩擦角　　　：（断面計算時）δ=15.00°");
            ASSERT_GE(soil, 0);
            EXPECT_EQ(lines[soil + 1], "");
            EXPECT_EQ(lines[soil + 2], "");
            EXPECT_EQ(lines[soil + 3], QString::fromUtf8("              ◎支持地盤"));
            continue;
        }
        ASSERT_GE(block, 0) << c.line;
        EXPECT_EQ(lines[block + 1], QString::fromUtf8(c.line)) << c.line;
    }
}

TEST(DesignConditionsPage, WallFrictionLineFollowsTheComputedFlag) {
    struct Case {
        TaggedValue flag;
        const char* line;  // nullptr: no line
    };
    const char* typed = "             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=20.00°";
    const char* computed = "             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による";
    const Case cases[] = {
        {TaggedValue(), typed}, {TaggedValue(0), typed}, {TaggedValue("0"), typed},
        {TaggedValue(1), computed}, {TaggedValue("1"), computed},
        {TaggedValue(2), nullptr}, {TaggedValue("abc"), nullptr},
    };
    for (const Case& c : cases) {
        DesignModel m = sampleModel();
        m.DeltaComputedFlag = c.flag;
        const QStringList lines = page(m, choices(DesignStandard::Road, LoadCase::Seismic, KaSource::Computed,
                                                  SeismicLoadMethod::SeismicEarthPressure));
        const bool anyLine = std::any_of(lines.begin(), lines.end(), [](const QString& l) {
            return l.contains(QStringLiteral("（安定計算時）"));
        });
        if (c.line)
            EXPECT_TRUE(hasLine(lines, c.line)) << c.flag.toText().toStdString();
        else
            EXPECT_FALSE(anyLine) << c.flag.toText().toStdString();
    }
}

TEST(DesignConditionsPage, FoundationCohesionAndBaseFriction) {
    DesignModel m = sampleModel();
    m.FoundationCohesion = 12.5f;
    m.BaseFrictionCoeff = 0.6f;
    QStringList lines = page(m, choices(DesignStandard::Building, LoadCase::Normal, KaSource::Computed,
                                        SeismicLoadMethod::None, BaseFrictionSource::Typed));
    EXPECT_TRUE(hasLine(lines, "             　  ・粘 着 力            ： Ｃ= 12.5 kN/m2"));
    EXPECT_TRUE(hasLine(lines, "             　  ・底盤の摩擦係数      ： μ= 0.6"));
    // The backfill's cohesion stays 0 whatever the foundation has.
    EXPECT_TRUE(hasLine(lines, "               　・粘 着 力            ： Ｃ= 0 kN/m2"));

    lines = page(m, choices(DesignStandard::Building, LoadCase::Normal, KaSource::Computed, SeismicLoadMethod::None,
                            BaseFrictionSource::None));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const QString& l) { return l.contains(QStringLiteral("底盤の摩擦係数")); }));
}

TEST(DesignConditionsPage, ZeroCohesionIsPrintedAsTwoItems) {
    RecordingSurface s;
    writeDesignConditionsPage(s, sampleModel(), choices(DesignStandard::Building, LoadCase::Normal, KaSource::Computed));
    const RecordedPrint* p = nullptr;
    for (const RecordedPrint& q : s.page().prints)
        if (q.text().startsWith(QString::fromUtf8("             　  ・粘 着 力"))) p = &q;
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[1].text, QStringLiteral(" kN/m2"));
    // Fixed pitch: 13 blanks, one ideographic blank, 2 blanks, then the text.
    EXPECT_EQ(p->items[1].x, s.TextWidth(p->items[0].text));
}

TEST(DesignConditionsPage, PagesAsPicturesForPeople) {
    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    struct Case {
        const char* file;
        DesignConditionsReportChoices c;
    };
    const Case cases[] = {
        {"design_conditions_building_normal",
         choices(DesignStandard::Building, LoadCase::Normal, KaSource::Direct, SeismicLoadMethod::None,
                 BaseFrictionSource::Typed)},
        {"design_conditions_road_seismic",
         choices(DesignStandard::Road, LoadCase::Seismic, KaSource::Computed, SeismicLoadMethod::SeismicEarthPressure)},
    };
    std::vector<RecordedPage> pages;
    for (const Case& c : cases) {
        RecordingSurface s;
        writeDesignConditionsPage(s, sampleModel(), c.c);
        ASSERT_EQ(s.pageCount(), 1);
        EXPECT_TRUE(writePagePng(s.page(), s.geometry(), dir + "/" + c.file + ".png"));
        pages.push_back(s.page());
    }
    ASSERT_TRUE(writePdf(pages, defaultPageGeometry(), dir + "/design_conditions.pdf"));

    // Copying the text out of the PDF gives the page's lines as printed to
    // readers that take the characters as shown (pypdf, pdfminer; MuPDF with
    // every blank half-width), and every word printed to poppler, which
    // takes words by their places (and may read a block of lines before the
    // words beside it).
    for (const QString& reader : rctest::pdfReaders()) {
        SCOPED_TRACE(reader.toStdString());
        const QStringList copied = rctest::pdfReaderPages(reader, dir + "/design_conditions.pdf");
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        for (size_t i = 0; i < pages.size(); ++i) {
            QStringList printed;
            for (QString l : pages[i].printedLines()) {
                while (!l.isEmpty() && (l.back() == QLatin1Char(' ') || l.back() == QChar(0x3000))) l.chop(1);
                if (!l.isEmpty()) printed << l;
            }
            QStringList lines;
            for (const QString& l : copied[qsizetype(i)].split(u'\n'))
                if (!l.trimmed().isEmpty()) lines << l;
            if (reader == QStringLiteral("poppler")) {
                const auto words = [](const QStringList& text) {
                    QStringList w = text.join(u' ').replace(QChar(0x3000), u' ').split(u' ', Qt::SkipEmptyParts);
                    w.sort();
                    return w;
                };
                EXPECT_EQ(words(lines), words(printed)) << cases[i].file;
            } else if (reader == QStringLiteral("mupdf")) {
                EXPECT_EQ(lines, printed.replaceInStrings(QStringLiteral("\u3000"), QStringLiteral(" "))) << cases[i].file;
            } else {
                EXPECT_EQ(lines, printed) << cases[i].file;
            }
        }
    }
}
