#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "platform/vbcontrols.h"
#include "stability/Form4.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form6.h"
#include "report/FormImage.h"
#include "report/page_surface.h"
#include "section_report_fixture.h"
#include "test_support.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class SectionSummaryViewer : public ::testing::Test {
protected:
    void SetUp() override {
        installReportFonts();
        designModel().resetToStartValues();
        main = new MDIForm1();
        MDIForm1::setQuitHook([] {});
        forms().setMdiArea(main->mdiArea());
        forms().setDialogParent(main);
        main->show();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
        delete main;
        MDIForm1::setQuitHook(nullptr);
        designModel().PageTarget = nullptr;
    }

    MDIForm1* main = nullptr;
    ScopedScriptedShell sh;
};

}  // namespace

TEST_F(SectionSummaryViewer, DrawsTheOpeningPageOfTheSectionChapterOnItsCanvas) {
    designModel() = rctest::workedSectionDesign();
    showSectionSummary(rctest::workedChoices());

    ASSERT_TRUE(forms().exists<Form6>());
    Form6& v = forms().get<Form6>();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.windowWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
    EXPECT_TRUE(anyPageViewerOpen());
    EXPECT_FALSE(main->menuBar()->isVisible());

    const RecordedPage& page = v.Picture2->page();
    EXPECT_NE(page.findPrint(QStringLiteral("            ２－３ 断面の検討（常時）")), nullptr);
    EXPECT_NE(page.findPrint(QStringLiteral("Xn=(B/2)")), nullptr);
    EXPECT_FALSE(page.lines.empty());
    // Neighbouring pages have no viewer yet.
    EXPECT_FALSE(v.Men_Pre->isEnabled());
    EXPECT_FALSE(v.Men_Nex->isEnabled());

    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(dir);
    EXPECT_TRUE(v.Picture2->toImage().save(dir + QStringLiteral("viewer_section_summary_page.png")));

    // Drawing again redraws the same page once on the cleared canvas.
    const size_t prints = page.prints.size();
    showSectionSummary(rctest::workedChoices());
    EXPECT_EQ(&forms().get<Form6>(), &v);
    EXPECT_EQ(v.Picture2->page().prints.size(), prints);

    // Closing the preview discards the viewer and gives the toolbar back.
    main->setToolbarVisible(false);
    v.Men_Cls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form6>());
    EXPECT_FALSE(anyPageViewerOpen());
    EXPECT_TRUE(main->toolbarVisible());
    EXPECT_EQ(designModel().PageTarget, nullptr);
}

TEST_F(SectionSummaryViewer, ChoicesOfTheEarlierScreens) {
    Form3& f3 = forms().get<Form3>();
    f3.Show();
    f3.opt_T->setValue(true);
    f3.cmd1_Click();
    Form4& f4 = forms().get<Form4>();
    f4.chk_F->setValue(1);
    f4.opt4->setValue(true);
    SectionReportChoices c = sectionChoicesFromEarlierScreens();
    EXPECT_EQ(c.standard, DesignStandard::Building);
    EXPECT_EQ(c.loadCase, LoadCase::Normal);
    EXPECT_EQ(c.seismicMethod, SeismicLoadMethod::None);
    EXPECT_TRUE(c.fence);
    EXPECT_FALSE(c.deductFiveFromSurcharge);
    EXPECT_EQ(c.frontSoil, FrontSoilRule::NotCounted);
    f4.opt3->setValue(true);
    f4.chk1->setValue(1);
    c = sectionChoicesFromEarlierScreens();
    EXPECT_EQ(c.frontSoil, FrontSoilRule::Counted);
    EXPECT_TRUE(c.deductFiveFromSurcharge);
}
