// The nine page viewers paged with Previous and Next through the real main
// window: which viewer shows, what each step recomputes and draws (a log of
// the procedures), which Next is disabled, the refusal of the section
// chapter, and Close.
#include "report/Form16.h"
#include "report/Form17.h"
#include "report/Form18.h"
#include "report/Form20.h"
#include "report/Form6.h"
#include "report/Form8.h"
#include "report/FormImage.h"
#include "report_flow_fixture.h"
#include "section_report_fixture.h"

namespace {

class ViewerChain : public ReportFlow {
protected:
    void SetUp() override {
        ReportFlow::SetUp();
        observer = std::make_unique<ScopedProcedureObserver>([this](PageProcedure p) { log << procedureName(p); });
    }
    void TearDown() override {
        observer.reset();
        ReportFlow::TearDown();
    }

    // Presses a viewer's menu and returns the procedures the step ran.
    QStringList press(ReportPage from, ChainMove move) {
        log.clear();
        PageViewer& v = pageViewer(from);
        QAction* menu = move == ChainMove::Next ? v.Men_Nex : v.Men_Pre;
        EXPECT_NE(menu, nullptr);
        if (menu) menu->trigger();
        return log;
    }

    // The worked section design with the given parts, opened on its summary
    // page as print image from the section-design screen does.
    void sectionChapter(float heel, float toe, float key) {
        designModel() = rctest::workedSectionDesign();
        DesignModel& m = designModel();
        m.HeelLength = heel;
        m.ToeLength = toe;
        m.KeyHeight = key;
        m.CurrentScreen = 3;
        sectionResultShown(true);   // print image views a checked result only
        mw->FileImage();
        ASSERT_EQ(shownViewers(), QStringList{"Form6"});
        EXPECT_EQ(press(ReportPage::SectionSummary, ChainMove::Next), (QStringList{"Form7.HAIKIN_A", "Form7.HAIKIN_B"}));
        ASSERT_EQ(shownViewers(), QStringList{"Form8"});
    }

    QStringList log;
    std::unique_ptr<ScopedProcedureObserver> observer;
};

}  // namespace

TEST_F(ViewerChain, FirstPagesRecomputeAsTheStepRequires) {
    buildDesign();
    using R = ReportPage;
    const ChainMove N = ChainMove::Next, V = ChainMove::Previous;
    ASSERT_EQ(designModel().CurrentScreen, TaggedValue(2));
    mw->FileImage();
    EXPECT_EQ(log, (QStringList{"Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form2"});
    EXPECT_FALSE(mw->toolbarVisible());

    EXPECT_EQ(press(R::ShapeAndSelfWeight, V), (QStringList{"Form3.HENSUU", "Form3.Ippan"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form1"});
    EXPECT_NE(pageOf(R::DesignConditions).findPrint(QStringLiteral("１－１ 工作物の概要")), nullptr);
    EXPECT_EQ(designModel().PageTarget, &pageViewer(R::DesignConditions).Picture2->surface());

    EXPECT_EQ(press(R::DesignConditions, N),
              (QStringList{"Form3.HENSUU", "Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form2"});
    EXPECT_NE(pageOf(R::ShapeAndSelfWeight).findPrint(QStringLiteral("2－１ 荷重の計算（常時）")), nullptr);

    EXPECT_EQ(press(R::ShapeAndSelfWeight, N), QStringList{"Form4.Doatu"});
    EXPECT_EQ(shownViewers(), QStringList{"Form5"});
    EXPECT_NE(pageOf(R::EarthPressureAndLoads).findPrint(QStringLiteral("３）擁壁に及ぼす土圧")), nullptr);
    savePicture(R::EarthPressureAndLoads, QStringLiteral("chain_earth_pressure_page.png"));

    // Back to the shape page: the writers only, no stability run.
    EXPECT_EQ(press(R::EarthPressureAndLoads, V), (QStringList{"Form4.KEIJYOU", "Form4.JIJYUU"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form2"});
    press(R::ShapeAndSelfWeight, N);

    EXPECT_EQ(press(R::EarthPressureAndLoads, N), (QStringList{"Form4.DANMEM_1", "Form4.KENTOU"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form18"});
    EXPECT_NE(pageOf(R::StabilityCheck).findPrint(QStringLiteral("１）転倒に対する検討")), nullptr);
    savePicture(R::StabilityCheck, QStringLiteral("chain_stability_page.png"));

    EXPECT_EQ(press(R::StabilityCheck, V), (QStringList{"Form3.HENSUU", "Form4.Doatu"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form5"});
    press(R::EarthPressureAndLoads, N);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

TEST_F(ViewerChain, StabilityPageNextIsRefusedUntilASectionResultExists) {
    buildDesign();
    designModel().CurrentScreen = 2;
    mw->FileImage();
    press(ReportPage::ShapeAndSelfWeight, ChainMove::Next);
    press(ReportPage::EarthPressureAndLoads, ChainMove::Next);
    ASSERT_EQ(shownViewers(), QStringList{"Form18"});
    const size_t prints = pageOf(ReportPage::StabilityCheck).prints.size();

    sectionResultShown(false);
    EXPECT_TRUE(press(ReportPage::StabilityCheck, ChainMove::Next).isEmpty());
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->lastMessage()->text, QStringLiteral("断面の計算をしてください。"));
    EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(sh->lastMessage()->buttons, MsgButtons::OK);
    // The stability page stays with its page; no section viewer was made.
    EXPECT_EQ(shownViewers(), QStringList{"Form18"});
    EXPECT_EQ(pageOf(ReportPage::StabilityCheck).prints.size(), prints);
    EXPECT_FALSE(forms().exists<Form6>());

    sectionResultShown(true);
    EXPECT_EQ(press(ReportPage::StabilityCheck, ChainMove::Next), QStringList{"Form7.HAIKIN"});
    EXPECT_EQ(shownViewers(), QStringList{"Form6"});
    EXPECT_NE(pageOf(ReportPage::SectionSummary).findPrint(QStringLiteral("2－３ 断面の検討（常時）")), nullptr);
    EXPECT_EQ(press(ReportPage::SectionSummary, ChainMove::Previous), (QStringList{"Form4.DANMEM_1", "Form4.KENTOU"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form18"});
    EXPECT_EQ(sh->messages().size(), 1u);
}

TEST_F(ViewerChain, ShortHeelLongToeNoKey) {
    sectionChapter(0.8f, 1.2f, 0);
    using R = ReportPage;
    EXPECT_EQ(press(R::StemSections, ChainMove::Next), QStringList{"Form7.HAIKIN_C"});
    EXPECT_EQ(shownViewers(), QStringList{"Form16"});
    const RecordedPage& heel = pageOf(R::HeelSections);
    EXPECT_NE(heel.findPrint(QStringLiteral("３）かかと版（固定部）")), nullptr);
    EXPECT_EQ(heel.findPrint(QStringLiteral("４）かかと版（中央部）")), nullptr);
    EXPECT_TRUE(forms().get<Form16>().Men_Nex->isEnabled());

    EXPECT_EQ(press(R::HeelSections, ChainMove::Next), (QStringList{"Form7.HAIKIN_E", "Form7.HAIKIN_F"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form17"});
    EXPECT_NE(pageOf(R::ToeSections).findPrint(QStringLiteral("５）つま先版（固定部）")), nullptr);
    EXPECT_NE(pageOf(R::ToeSections).findPrint(QStringLiteral("６）つま先版（中央部）")), nullptr);
    EXPECT_FALSE(forms().get<Form17>().Men_Nex->isEnabled());
    savePicture(R::ToeSections, QStringLiteral("chain_toe_sheet.png"));
    // A disabled Next does nothing.
    EXPECT_TRUE(press(R::ToeSections, ChainMove::Next).isEmpty());
    EXPECT_FALSE(forms().exists<Form20>());

    EXPECT_EQ(press(R::ToeSections, ChainMove::Previous), QStringList{"Form7.HAIKIN_C"});
    EXPECT_EQ(shownViewers(), QStringList{"Form16"});
    EXPECT_EQ(press(R::HeelSections, ChainMove::Previous), (QStringList{"Form7.HAIKIN_A", "Form7.HAIKIN_B"}));
    EXPECT_EQ(press(R::StemSections, ChainMove::Previous), QStringList{"Form7.HAIKIN"});
    EXPECT_EQ(shownViewers(), QStringList{"Form6"});
}

TEST_F(ViewerChain, NoHeelWithToeAndKey) {
    sectionChapter(0, 0.6f, 0.3f);
    using R = ReportPage;
    EXPECT_EQ(press(R::StemSections, ChainMove::Next), QStringList{"Form7.HAIKIN_E"});
    EXPECT_EQ(shownViewers(), QStringList{"Form17"});
    EXPECT_FALSE(forms().exists<Form16>());
    EXPECT_TRUE(forms().get<Form17>().Men_Nex->isEnabled());

    EXPECT_EQ(press(R::ToeSections, ChainMove::Next), QStringList{"Form7.HAIKIN_G"});
    EXPECT_EQ(shownViewers(), QStringList{"Form20"});
    EXPECT_NE(pageOf(R::KeySection).findPrint(QStringLiteral("７）突起部")), nullptr);
    EXPECT_EQ(forms().get<Form20>().Men_Nex, nullptr);

    EXPECT_EQ(press(R::KeySection, ChainMove::Previous), QStringList{"Form7.HAIKIN_E"});
    EXPECT_EQ(shownViewers(), QStringList{"Form17"});
    EXPECT_EQ(press(R::ToeSections, ChainMove::Previous), (QStringList{"Form7.HAIKIN_A", "Form7.HAIKIN_B"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form8"});
    EXPECT_FALSE(forms().exists<Form16>());
}

TEST_F(ViewerChain, HeelNoToeKeyAndAWallWithoutSlabsOrKey) {
    sectionChapter(1.5f, 0, 0.3f);
    using R = ReportPage;
    press(R::StemSections, ChainMove::Next);
    EXPECT_TRUE(forms().get<Form16>().Men_Nex->isEnabled());
    EXPECT_EQ(press(R::HeelSections, ChainMove::Next), QStringList{"Form7.HAIKIN_G"});
    EXPECT_EQ(shownViewers(), QStringList{"Form20"});
    EXPECT_EQ(press(R::KeySection, ChainMove::Previous), (QStringList{"Form7.HAIKIN_C", "Form7.HAIKIN_D"}));
    EXPECT_EQ(shownViewers(), QStringList{"Form16"});
    forms().get<Form16>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();

    // Neither heel, toe nor key: the stem sheets are the last page.
    sectionChapter(0, 0, 0);
    EXPECT_FALSE(forms().get<Form8>().Men_Nex->isEnabled());
    EXPECT_TRUE(press(R::StemSections, ChainMove::Next).isEmpty());
    EXPECT_EQ(shownViewers(), QStringList{"Form8"});
}

TEST_F(ViewerChain, CloseFromAnyViewerEndsThePreviewAndTheNextOneStartsAfresh) {
    sectionChapter(0.8f, 0.5f, 0);
    press(ReportPage::StemSections, ChainMove::Next);
    press(ReportPage::HeelSections, ChainMove::Next);
    ASSERT_FALSE(forms().get<Form17>().Men_Nex->isEnabled());
    forms().get<Form17>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(anyPageViewerOpen());
    EXPECT_TRUE(mw->toolbarVisible());
    EXPECT_EQ(designModel().PageTarget, nullptr);

    designModel().KeyHeight = 0.3f;
    mw->FileImage();
    press(ReportPage::SectionSummary, ChainMove::Next);
    press(ReportPage::StemSections, ChainMove::Next);
    press(ReportPage::HeelSections, ChainMove::Next);
    EXPECT_TRUE(forms().get<Form17>().Men_Nex->isEnabled());
}

TEST_F(ViewerChain, EveryViewerHasItsMenusAndPrintOpensTheRangeDialog) {
    sectionChapter(0.8f, 0.5f, 0.3f);
    struct {
        ReportPage page;
        QStringList menus;
    } cases[] = {
        {ReportPage::StemSections, {"前のﾍﾟｰｼﾞ(&F)", "次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::KeySection, {"前のﾍﾟｰｼﾞ(&F)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::DesignConditions, {"次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::StabilityCheck, {"前のﾍﾟｰｼﾞ(&F)", "次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
    };
    for (const auto& c : cases) {
        QStringList menus;
        for (QAction* a : pageViewer(c.page).MenuBar->actions()) menus << a->text();
        EXPECT_EQ(menus, c.menus);
    }
    sh->onNextModal([](QWidget& d) { d.close(); });
    forms().get<Form8>().Men_Prn->trigger();
    EXPECT_EQ(sh->modalNames(), QStringList{"Form15"});
    EXPECT_EQ(shownViewers(), QStringList{"Form8"});
}
