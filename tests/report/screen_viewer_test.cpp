#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form1.h"
#include "report/FormImage.h"
#include "report/page_surface.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class PrintImage : public ::testing::Test {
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

    // The design-conditions screen with a stability result behind it, as the
    // engineer has it just before File>Print image.
    void designConditionsWithResult() {
        Form3& f = forms().get<Form3>();
        f.Show();
        f.opt_T->setValue(true);
        f.cmd1_Click();
        DesignModel& m = designModel();
        m.SiteName = QStringLiteral("東京都中央区");
        m.ConcreteStrength = 24;
        m.AllowableCompression = 8;
        m.AllowableRebarTensionLong = 200;
        m.BackfillSoilType = QStringLiteral("砂質土");
        m.BackfillUnitWeight = 18;
        m.BackfillFrictionAngle = 30;
        m.ActiveEarthPressureCoeff = 0.297f;
        m.FoundationSoilType = QStringLiteral("砂礫");
        m.AllowableBearing = 150;
        m.SlidingSafetyFactor = 1.62f;
        m.CurrentScreen = 1;
    }

    // Sizes the main window so that its client area, where the open viewer
    // stands, is the viewer's designed size: 10920 x 7350 twips below the
    // viewer's menu bar.
    void clientAreaAtDesignSize(PageViewer& v) {
        const QSize want(twipsToPixels(PageViewer::kWindowWidth),
                         twipsToPixels(PageViewer::kWindowHeight) + v.MenuBar->sizeHint().height());
        for (int i = 0; i < 3 && main->mdiArea()->viewport()->size() != want; ++i) {
            main->resize(main->size() + want - main->mdiArea()->viewport()->size());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(main->mdiArea()->viewport()->size(), want);
    }

    static QString pictures() {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        return dir;
    }

    MDIForm1* main = nullptr;
    ScopedScriptedShell sh;
};

TEST_F(PrintImage, DesignConditionsScreenOpensItsPageInTheFirstViewer) {
    designConditionsWithResult();
    main->Men_FImg->trigger();

    ASSERT_TRUE(forms().exists<Form1>());
    Form1& v = forms().get<Form1>();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.windowWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
    EXPECT_FALSE(main->toolbarVisible());
    EXPECT_FALSE(main->menuBar()->isVisible()) << "the viewer's menu bar stands in place of the main window's";

    const RecordedPage& page = v.Picture2->page();
    EXPECT_NE(page.findPrint(QStringLiteral("東京都中央区")), nullptr);

    // The menus: no previous page; the next page and printing are not there yet.
    EXPECT_EQ(v.Men_Pre, nullptr);
    EXPECT_EQ(v.Men_Nex->text(), QStringLiteral("次のﾍﾟｰｼﾞ(&N)"));
    EXPECT_EQ(v.Men_Prn->text(), QStringLiteral("印刷(&P)"));
    EXPECT_EQ(v.Men_Cls->text(), QStringLiteral("閉じる(&C)"));
    EXPECT_FALSE(v.Men_Nex->isEnabled());
    EXPECT_FALSE(v.Men_Prn->isEnabled());
    EXPECT_TRUE(v.Men_Cls->isEnabled());

    EXPECT_TRUE(v.Picture2->toImage().save(pictures() + QStringLiteral("viewer_design_conditions_page.png")));
    EXPECT_TRUE(v.grab().save(pictures() + QStringLiteral("viewer_design_conditions_window.png")));
    QCoreApplication::sendPostedEvents();   // the main window's layout without menu bar and toolbar
    EXPECT_TRUE(main->grab().save(pictures() + QStringLiteral("viewer_in_main_window.png")));
}

TEST_F(PrintImage, RepeatingTheCommandRedrawsTheSamePageOnce) {
    designConditionsWithResult();
    main->FileImage();
    const size_t printsOnce = forms().get<Form1>().Picture2->page().prints.size();
    ASSERT_GT(printsOnce, 0u);
    Form1* first = &forms().get<Form1>();

    main->FileImage();
    EXPECT_EQ(&forms().get<Form1>(), first);
    EXPECT_EQ(forms().get<Form1>().Picture2->page().prints.size(), printsOnce);
}

TEST_F(PrintImage, ScrollBarsSpanTheA4SheetBeyondTheFrame) {
    designConditionsWithResult();
    main->FileImage();
    Form1& v = forms().get<Form1>();
    clientAreaAtDesignSize(v);

    EXPECT_EQ(v.VScroll1->minimum(), 0);
    EXPECT_EQ(v.VScroll1->value(), 0);
    EXPECT_EQ(v.VScroll1->maximum(), 9743);
    EXPECT_EQ(v.VScroll1->pageStep(), 4872);
    EXPECT_EQ(v.VScroll1->singleStep(), 487);
    EXPECT_EQ(v.HScroll1->maximum(), 1241);
    EXPECT_EQ(v.HScroll1->pageStep(), 620);
    EXPECT_EQ(v.HScroll1->singleStep(), 62);

    // At the maximum the bottom of the sheet meets the bottom of the frame.
    v.VScroll1->setValue(v.VScroll1->maximum());
    v.HScroll1->setValue(v.HScroll1->maximum());
    EXPECT_EQ(v.Picture2->topTwips(), -9743);
    EXPECT_EQ(v.Picture2->leftTwips(), -1241);
    EXPECT_NEAR(v.Picture2->geometry().bottom(), v.Picture1->height() - 1, 1);
    EXPECT_NEAR(v.Picture2->geometry().right(), v.Picture1->width() - 1, 1);
    EXPECT_TRUE(v.grab().save(pictures() + QStringLiteral("viewer_scrolled_to_bottom.png")));
}

TEST_F(PrintImage, CloseMenuEndsThePreviewAndGivesTheToolbarBack) {
    designConditionsWithResult();
    main->FileImage();
    forms().get<Form1>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();

    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_FALSE(anyPageViewerOpen());
    EXPECT_TRUE(main->toolbarVisible());
    EXPECT_EQ(designModel().PageTarget, nullptr) << "the output surface never names a closed canvas";
    EXPECT_FALSE(main->menuBar()->isHidden());

    // The next print image starts with a fresh viewer at the top of its sheet.
    main->FileImage();
    EXPECT_TRUE(forms().exists<Form1>());
    EXPECT_EQ(forms().get<Form1>().VScroll1->value(), 0);
}

TEST_F(PrintImage, ClosingTheViewerOtherwiseLeavesTheToolbarHidden) {
    designConditionsWithResult();
    main->FileImage();
    EXPECT_TRUE(forms().get<Form1>().close());
    FormRegistry::flushDiscarded();

    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_FALSE(main->toolbarVisible());
}

TEST_F(PrintImage, WithoutAPageForTheScreenNothingOpensAndTheToolbarStaysAsItWas) {
    for (int screen : {0}) {
        for (bool toolbarShown : {true, false}) {
            SCOPED_TRACE(testing::Message() << "screen " << screen << " toolbar " << toolbarShown);
            designModel().CurrentScreen = screen;
            designModel().PageTarget = nullptr;
            main->setToolbarVisible(toolbarShown);

            main->FileImage();

            EXPECT_FALSE(forms().exists<Form1>());
            EXPECT_EQ(main->toolbarVisible(), toolbarShown);
            EXPECT_EQ(designModel().PageTarget, nullptr);
        }
    }
}

// The viewer stands over the whole client area of the main window, follows
// its size, and no input screen can come in front of it until it closes.
TEST_F(PrintImage, ViewerCoversTheClientAreaAndNoInputScreenComesInFront) {
    designConditionsWithResult();
    Form3& f3 = forms().get<Form3>();
    QMdiSubWindow* screen = f3.subWindow();
    ASSERT_NE(screen, nullptr);
    QWidget* client = main->mdiArea()->viewport();

    main->FileImage();
    QCoreApplication::processEvents();
    Form1& v = forms().get<Form1>();
    EXPECT_EQ(v.windowWidget()->geometry(), client->rect());
    EXPECT_EQ(v.size(), client->size());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), v.subWindow());
    EXPECT_TRUE(screen->isHidden()) << "nothing of the screen is left to click";
    EXPECT_TRUE(f3.Visible()) << "the screen itself stays open, with its entries";

    // Neither Tab nor Ctrl+Tab reaches the screen behind the page.
    QTest::keyClick(&v, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&v, Qt::Key_Tab);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), v.subWindow());
    EXPECT_FALSE(screen->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));

    // A larger window, scrolled to the bottom: the frame grows with it, the
    // bars stay on its edges, the scroll range shrinks by as much and the
    // sheet's bottom stays at the frame's bottom.
    v.VScroll1->setValue(v.VScroll1->maximum());
    main->resize(main->width() + 150, main->height() + 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.windowWidget()->geometry(), client->rect());
    const int menuHeight = v.MenuBar->height();
    const int bodyHeight = client->height() - menuHeight;
    EXPECT_EQ(v.MenuBar->width(), client->width());
    // The bars reach 15 twips past the window's edges, as designed.
    EXPECT_EQ(v.VScroll1->geometry().right(), client->width() - 1 + twipsToPixels(15));
    EXPECT_EQ(v.HScroll1->geometry().bottom(), bodyHeight - 1 + twipsToPixels(15));
    EXPECT_EQ(v.Picture1->width(), client->width() - twipsToPixels(PageViewer::kWindowWidth - PageViewer::kFrameWidth));
    EXPECT_EQ(v.Picture1->height(), bodyHeight - twipsToPixels(7350 - 7095));
    const double sheetHeight = std::nearbyint(v.Picture2->pageGeometry().Height);
    EXPECT_EQ(v.VScroll1->maximum(), scrollRangeFor(sheetHeight, pixelsToTwips(v.Picture1->height())).maximum);
    EXPECT_GT(v.VScroll1->maximum(), 0);
    EXPECT_EQ(v.VScroll1->value(), v.VScroll1->maximum());
    EXPECT_NEAR(v.Picture2->geometry().bottom(), v.Picture1->height() - 1, 1);
    EXPECT_TRUE(main->grab().save(pictures() + QStringLiteral("viewer_after_resize.png")));

    // Close gives the screen back, active as it was.
    v.Men_Cls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(screen->isHidden());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), screen);
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));
}

TEST_F(PrintImage, WheelAndKeysScrollThePage) {
    designConditionsWithResult();
    main->FileImage();
    Form1& v = forms().get<Form1>();
    clientAreaAtDesignSize(v);
    QScrollBar* down = v.VScroll1;
    QScrollBar* across = v.HScroll1;
    ASSERT_EQ(down->maximum(), 9743);
    ASSERT_EQ(across->maximum(), 1241);

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int down, across;
    };
    const Key keys[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 4872, 0},
        {Qt::Key_Down, Qt::NoModifier, 4872 + 487, 0},
        {Qt::Key_Up, Qt::NoModifier, 4872, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 9743, 0},   // held at the bottom
        {Qt::Key_PageUp, Qt::NoModifier, 9743 - 4872, 0},
        {Qt::Key_End, Qt::NoModifier, 9743, 0},
        {Qt::Key_Home, Qt::NoModifier, 0, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 0},            // held at the top
        {Qt::Key_Right, Qt::NoModifier, 0, 62},
        {Qt::Key_Left, Qt::NoModifier, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 9743, 1241},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(QTest::toString(QKeySequence(k.key | k.modifiers)));
        QTest::keyClick(&v, k.key, k.modifiers);
        EXPECT_EQ(down->value(), k.down);
        EXPECT_EQ(across->value(), k.across);
        EXPECT_EQ(v.Picture2->topTwips(), -k.down);
        EXPECT_EQ(v.Picture2->leftTwips(), -k.across);
    }

    // The wheel over the page: one notch scrolls the desktop's lines, each a
    // small change; with Shift it scrolls across.
    const auto wheel = [&](QPoint delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent e(at, v.Picture2->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(v.Picture2, &e);
    };
    const int lines = QApplication::wheelScrollLines();
    wheel(QPoint(0, -120), Qt::NoModifier);
    EXPECT_EQ(down->value(), std::min(9743, lines * 487));
    wheel(QPoint(0, 120), Qt::NoModifier);
    EXPECT_EQ(down->value(), 0);
    wheel(QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(across->value(), std::min(1241, lines * 62));
    EXPECT_EQ(down->value(), 0);
}

// The canvas stretches the printable area over the sheet: a position moves
// by the stretch, a character keeps its size.
TEST(PageCanvasText, CharactersKeepTheirSizeWhileTheirPlaceIsStretched) {
    installReportFonts();
    PageViewer v;
    PageSurface& s = v.Picture2->surface();
    const PageGeometry g = v.Picture2->pageGeometry();
    const auto draw = [](PageSurface& on) {
        on.FontSize = 100;   // large, so a few per cent show as pixels
        on.CurrentX = 1000;
        on.CurrentY = 1000;
        on.print("■");
        on.line(11200, 6000, 11200, 7000);
    };
    draw(s);
    RecordingSurface natural(g);
    draw(natural);

    const QImage canvas = v.Picture2->toImage();
    const QImage sheet = renderPageImage(natural.page(), g, 1440.0 / kTwipsPerPixel);
    ASSERT_EQ(canvas.size(), sheet.size());
    const auto inkBox = [](const QImage& image, const QRect& region) {
        QRect box;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect glyphRegion(0, 0, 300, 300);
    const QRect onCanvas = inkBox(canvas, glyphRegion);
    const QRect onSheet = inkBox(sheet, glyphRegion);
    ASSERT_FALSE(onCanvas.isEmpty());
    EXPECT_NEAR(onCanvas.width(), onSheet.width(), 1);
    EXPECT_NEAR(onCanvas.height(), onSheet.height(), 1);
    // Its place: the glyph's offset in its cell is the same, the cell's
    // corner is the stretched position.
    const double kx = g.Width / g.ScaleWidth / kTwipsPerPixel;
    const double ky = g.Height / g.ScaleHeight / kTwipsPerPixel;
    EXPECT_NEAR(onCanvas.left() - 1000 * kx, onSheet.left() - (g.LeftMargin + 1000) / kTwipsPerPixel, 1.5);
    EXPECT_NEAR(onCanvas.top() - 1000 * ky, onSheet.top() - (g.TopMargin + 1000) / kTwipsPerPixel, 1.5);

    const QRect rule = inkBox(canvas, QRect(0, static_cast<int>(6500 * ky), canvas.width(), 1));
    EXPECT_NEAR(rule.left(), 11200 * kx, 1);
}

// The stability page's viewer has a taller frame and a wider horizontal bar;
// its vertical bar keeps the common height.
TEST(PageViewerLayout, TallerFrameLeavesTheVerticalBarAsItIs) {
    PageViewer v(PageViewerOptions{.frameHeight = 7125, .hscrollLeft = -240, .hscrollWidth = 10905});
    EXPECT_EQ(v.Picture1->geometry(), twipsRect(0, 0, 10665, 7125));
    EXPECT_EQ(v.VScroll1->geometry(), twipsRect(10680, 0, 255, 7095));
    EXPECT_EQ(v.HScroll1->geometry(), twipsRect(-240, 7110, 10905, 255));
    EXPECT_EQ(v.VScroll1->maximum(), 9713);
}

TEST(ScrollRange, MaximumLargeAndSmallChangeRoundTiesToEven) {
    struct Case {
        double canvas, frame;
        int maximum, large, small;
    };
    const Case cases[] = {
        {16838, 7095, 9743, 4872, 487},      // A4 height in the frame
        {11906, 10665, 1241, 620, 62},       // A4 width: 620.5 goes to 620
        {16838, 7125, 9713, 4856, 486},      // the taller frame of the stability page
        {10000, 10665, 0, 0, 0},             // a sheet narrower than the frame does not scroll
        {10665, 10665, 0, 0, 0},
        {60000, 7095, 32767, 16384, 1638},   // held to the 16-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvas);
        const ScrollRange r = scrollRangeFor(c.canvas, c.frame);
        EXPECT_EQ(r.maximum, c.maximum);
        EXPECT_EQ(r.largeChange, c.large);
        EXPECT_EQ(r.smallChange, c.small);
    }
}

}  // namespace
