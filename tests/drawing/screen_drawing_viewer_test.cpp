// The drawing viewer: opened, reused and redrawn by the section screen's
// drawing button, closed with the page viewers.
#include "app/MDIForm1.h"
#include "drawing_fixtures.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form1.h"
#include "report/Form24.h"
#include "report/FormImage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

using namespace drawtest;

namespace {

class DrawingViewer : public ::testing::Test {
protected:
    void SetUp() override {
        installReportFonts();
        designModel().resetToStartValues();
        main = new MDIForm1();
        MDIForm1::setQuitHook([] {});
        forms().setMdiArea(main->mdiArea());
        forms().setDialogParent(main);
        main->show();
        // The current design as the section screen leaves it.
        designModel() = referenceWall();
        choices = referenceChoices(designModel());
        designModel().HaunchWidth = 0.3f;
        designModel().HaunchHeight = 0.2f;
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
    DrawingChoices choices;
    ScopedScriptedShell sh;
};

TEST_F(DrawingViewer, OpensWithTheDrawingOfTheCurrentDesign) {
    ASSERT_TRUE(main->toolbarVisible());
    Form24::openDrawing(choices);

    ASSERT_TRUE(forms().exists<Form24>());
    Form24& v = forms().get<Form24>();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.windowWidget()->pos(), QPoint(0, 0));
    EXPECT_FALSE(main->toolbarVisible());
    EXPECT_FALSE(main->menuBar()->isVisible()) << "the viewer's menu bar stands in place of the main window's";
    EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());

    const RecordedPage& page = v.Picture2->page();
    EXPECT_NE(page.findPrint(QString::fromUtf8("            3－４ 略配筋図")), nullptr);
    EXPECT_NE(page.findPrint("D16-250@(60)"), nullptr);
    EXPECT_NE(page.findPrint("(40)"), nullptr) << "double reinforcement while chk1 is 0";
    EXPECT_EQ(page.prints.front().fontSize, 11.25) << "the canvas's own font";

    // Print and Close only; printing waits for the print-range dialog.
    EXPECT_EQ(v.Men_Pre, nullptr);
    EXPECT_EQ(v.Men_Nex, nullptr);
    EXPECT_EQ(v.MenuBar->actions().size(), 2);
    EXPECT_EQ(v.Men_Prn->text(), QString::fromUtf8("印刷(&P)"));
    EXPECT_EQ(v.Men_Cls->text(), QString::fromUtf8("閉じる(&C)"));
    EXPECT_FALSE(v.Men_Prn->isEnabled());
    EXPECT_TRUE(v.Men_Cls->isEnabled());

    EXPECT_TRUE(v.Picture2->toImage().save(picturesDir() + "/drawing_viewer_page.png"));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(main->grab().save(picturesDir() + "/drawing_viewer_in_main_window.png"));
}

TEST_F(DrawingViewer, PressingTheButtonAgainReusesTheViewerAndRedrawsIt) {
    Form24::openDrawing(choices);
    Form24* first = &forms().get<Form24>();
    const size_t prints = first->Picture2->page().prints.size();
    const size_t lines = first->Picture2->page().lines.size();

    Form24::openDrawing(choices);
    EXPECT_EQ(&forms().get<Form24>(), first);
    EXPECT_EQ(first->Picture2->page().prints.size(), prints) << "cleared before it is drawn again";
    EXPECT_EQ(first->Picture2->page().lines.size(), lines);

    // Single reinforcement ticked on the section screen: the other layout.
    choices.chk1 = 1;
    Form24::openDrawing(choices);
    const RecordedPage& single = forms().get<Form24>().Picture2->page();
    EXPECT_EQ(single.findPrint("(40)"), nullptr);
    EXPECT_NE(single.findPrint("D16-300@(60)"), nullptr) << "the single layout's haunch label";
    EXPECT_TRUE(forms().get<Form24>().Picture2->toImage().save(picturesDir() + "/drawing_viewer_single.png"));
}

TEST_F(DrawingViewer, CloseEndsThePreviewTooAndGivesTheToolbarBack) {
    Form24::openDrawing(choices);
    forms().get<Form1>().Show();   // a page viewer of the report is open as well
    forms().get<Form24>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();

    EXPECT_FALSE(forms().exists<Form24>());
    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_TRUE(main->toolbarVisible());
    EXPECT_FALSE(main->menuBar()->isHidden());
    EXPECT_EQ(designModel().PageTarget, nullptr) << "the output surface never names a closed canvas";

    // Opened again: a fresh viewer.
    Form24::openDrawing(choices);
    EXPECT_TRUE(forms().get<Form24>().Visible());
    EXPECT_FALSE(main->toolbarVisible());
}

TEST_F(DrawingViewer, APageViewersCloseLeavesTheDrawingViewerOpen) {
    Form24::openDrawing(choices);
    forms().get<Form1>().Show();
    forms().get<Form1>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_TRUE(forms().exists<Form24>());
}

TEST_F(DrawingViewer, ClosingTheWindowOtherwiseClosesThePageViewersToo) {
    Form24::openDrawing(choices);
    forms().get<Form1>().Show();
    forms().get<Form24>().close();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form24>());
    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_FALSE(main->toolbarVisible()) << "only the Close menu shows the toolbar again";
}

}  // namespace
