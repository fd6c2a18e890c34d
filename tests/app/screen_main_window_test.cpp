#include "app/Form13.h"
#include "app/MDIForm1.h"
#include "conditions/Form10.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "conditions/Form9.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "section/Form7.h"
#include "stability/Form4.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        model().resetToStartValues();
        mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        MDIForm1::setQuitHook([this] { ++quits; });
        mw->MDIForm_Load();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
        MDIForm1::setQuitHook(nullptr);
        mw.reset();
    }
    static DesignModel& model() { return designModel(); }
    // Opens the File menu the way a person does: its items are recomputed.
    void openFileMenu() { emit mw->Men_F->aboutToShow(); }

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
    int quits = 0;
};

QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(MainWindowTest, StartUpShowsMenusToolbarAndDisabledButtons) {
    EXPECT_EQ(mw->windowTitle(), "ルミナフ");
    EXPECT_FALSE(mw->isHidden());
    EXPECT_EQ(model().CurrentScreen, TaggedValue(0));
    EXPECT_EQ(mw->CommonDialog1FileName(), "");

    EXPECT_EQ(captions(mw->menuBar()->actions()), (QStringList{"ﾌｧｲﾙ(&F)", "参考(&S)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(mw->Men_S->menu(), nullptr);   // a command, not a drop-down
    EXPECT_EQ(captions(mw->Men_F->actions()),
              (QStringList{"新規作成(&N)", "開く(&O)", "閉じる(&C)", "-", "上書き保存(&V)", "名前を付けて保存(&A)", "-",
                           "印刷イメージ(&I)", "印刷(&P)", "-", "終了(&X)"}));
    EXPECT_EQ(captions(mw->Men_H->actions()), QStringList{"ﾊﾞｰｼﾞｮﾝ情報(&A)"});

    const QList<QAction*> tools = mw->Toolbar1->actions();
    ASSERT_EQ(tools.size(), 6);
    QStringList tips;
    for (QAction* a : tools)
        tips << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    EXPECT_EQ(tips, (QStringList{"[ファイル]-[新規作成]", "[ファイル]-[開く]", "[ファイル]-[上書き保存]", "-",
                                 "[ファイル]-[印刷ｲﾒｰｼﾞ]", "[ファイル]-[印刷]"}));
    EXPECT_EQ(captions(tools), (QStringList{"新規作成", "開く", "上書き保存", "-", "印刷ｲﾒｰｼﾞ", "印刷"}));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(mw->toolbarButton(i), tools[i - 1]) << i;
        if (i != 4) {
            EXPECT_FALSE(tools[i - 1]->icon().isNull()) << i;
        }
    }
    EXPECT_TRUE(mw->toolbarButtonEnabled(1));
    EXPECT_TRUE(mw->toolbarButtonEnabled(2));
    EXPECT_FALSE(mw->toolbarButtonEnabled(3));
    EXPECT_FALSE(mw->toolbarButtonEnabled(5));
    EXPECT_FALSE(mw->toolbarButtonEnabled(6));
    EXPECT_TRUE(mw->toolbarVisible());
    EXPECT_TRUE(mw->menuEnabled(MDIForm1::Menu::File));
    EXPECT_TRUE(mw->menuEnabled(MDIForm1::Menu::Reference));
}

struct FileMenuCase {
    const char* name;
    float sliding;
    bool verdictRows;   // the wall screen's verdict rows on show
    TaggedValue sectionCalcDone;
    const char* fileName;
    bool overwrite, saveAs, image, print;
};

class FileMenuRules : public MainWindowTest, public ::testing::WithParamInterface<FileMenuCase> {};

TEST_P(FileMenuRules, ItemsFollowTheStageFlags) {
    const FileMenuCase& c = GetParam();
    // Start from the opposite state so that every item must be recomputed.
    mw->Men_FOvw->setEnabled(!c.overwrite);
    mw->Men_FSav->setEnabled(!c.saveAs);
    mw->Men_FImg->setEnabled(!c.image);
    mw->Men_FPrn->setEnabled(!c.print);
    model().SlidingSafetyFactor = c.sliding;
    Form4& f4 = forms().get<Form4>();
    f4.Hihyouji_3();
    if (c.verdictRows) f4.Label26->show();
    model().SectionCalcDone = c.sectionCalcDone;
    mw->setCommonDialog1FileName(QString::fromUtf8(c.fileName));
    openFileMenu();
    EXPECT_EQ(mw->Men_FOvw->isEnabled(), c.overwrite);
    EXPECT_EQ(mw->Men_FSav->isEnabled(), c.saveAs);
    EXPECT_EQ(mw->Men_FImg->isEnabled(), c.image);
    EXPECT_EQ(mw->Men_FPrn->isEnabled(), c.print);
    for (QAction* a : {mw->Men_FNew, mw->Men_FOpn, mw->Men_FCls, mw->Men_FEnd})
        EXPECT_TRUE(a->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, FileMenuRules,
    ::testing::Values(
        FileMenuCase{"StartUp", 0.0f, false, TaggedValue(), "", false, false, false, false},
        FileMenuCase{"StabilityOnly", 1.62f, true, TaggedValue(0), "", false, false, true, true},
        FileMenuCase{"StabilityOnlyFileKnown", 1.62f, true, TaggedValue(0), "/tmp/a.rcy", false, false, true, true},
        FileMenuCase{"StressCheckNeverSaved", 1.62f, true, TaggedValue(1), "", false, true, true, true},
        FileMenuCase{"StressCheckFileKnown", 1.62f, true, TaggedValue(1), "/tmp/a.rcy", true, true, true, true},
        FileMenuCase{"OpenedFlagAsText", 1.62f, true, TaggedValue("1"), "/tmp/a.rcy", true, true, true, true},
        FileMenuCase{"SectionWithoutStability", 0.0f, false, TaggedValue(1), "/tmp/a.rcy", true, true, false, false},
        FileMenuCase{"NegativeFactor", -0.5f, true, TaggedValue(0), "", false, false, true, true},
        // The model ran (for the key dialog's ranges, or a check that then
        // stopped) but no verdict rows are on show: no stability result.
        FileMenuCase{"ModelRunWithoutVerdictRows", 1.62f, false, TaggedValue(0), "/tmp/a.rcy", false, false, false, false},
        FileMenuCase{"VerdictRowsWithoutFactor", 0.0f, true, TaggedValue(0), "/tmp/a.rcy", false, false, false, false}),
    [](const ::testing::TestParamInfo<FileMenuCase>& i) { return std::string(i.param.name); });

TEST_F(MainWindowTest, NewOpensAFreshDesignConditionsScreen) {
    mw->FileNew();
    forms().get<Form3>().Text1->setText("旧現場");
    QPointer<Form3> oldForm3 = forms().ifExists<Form3>();
    QPointer<Form14> oldForm14 = &forms().get<Form14>();
    QPointer<Form19> oldForm19 = &forms().get<Form19>();
    QPointer<Form25> oldForm25 = &forms().get<Form25>();
    QPointer<Form26> oldForm26 = &forms().get<Form26>();
    QPointer<Form21> keptForm21 = &forms().get<Form21>();
    model().SlidingSafetyFactor = 1.7f;
    model().SectionCalcDone = 1;
    mw->setCommonDialog1FileName("/tmp/a.rcy");
    mw->setToolbarButtonEnabled(3, true);
    mw->setToolbarButtonEnabled(5, true);
    mw->setToolbarButtonEnabled(6, true);

    QApplication::setActiveWindow(mw.get());
    mw->Toolbar1_ButtonClick(1);
    FormRegistry::flushDiscarded();

    EXPECT_TRUE(sh->messages().empty());   // no question
    // The design's dialogs are gone until used again (then as built); the
    // design-conditions screen is there again as built (its site name below).
    EXPECT_FALSE(forms().exists<Form14>());
    EXPECT_FALSE(forms().exists<Form19>());
    EXPECT_FALSE(forms().exists<Form25>());
    EXPECT_FALSE(forms().exists<Form26>());
    EXPECT_TRUE(oldForm3.isNull() || oldForm3 == forms().ifExists<Form3>());
    for (QPointer<VbDialog> d : {QPointer<VbDialog>(oldForm14.data()), QPointer<VbDialog>(oldForm19.data()),
                                 QPointer<VbDialog>(oldForm25.data()), QPointer<VbDialog>(oldForm26.data())})
        EXPECT_TRUE(d.isNull() || d->isHidden());
    ASSERT_FALSE(keptForm21.isNull());
    EXPECT_EQ(forms().ifExists<Form21>(), keptForm21.data());

    Form3* f3 = forms().ifExists<Form3>();
    ASSERT_NE(f3, nullptr);
    EXPECT_TRUE(f3->Visible());
    EXPECT_EQ(f3->Text1->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f3->Text1);
    EXPECT_FALSE(f3->cmd4->isEnabled());
    EXPECT_FALSE(f3->Label11->Visible());
    EXPECT_FALSE(f3->Label12->Visible());
    EXPECT_FALSE(f3->Text13->Visible());
    EXPECT_EQ(f3->windowWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(model().CurrentScreen, TaggedValue(1));
    EXPECT_EQ(model().SlidingSafetyFactor, 0.0f);
    EXPECT_EQ(model().SectionCalcDone, TaggedValue(0));
    EXPECT_EQ(mw->CommonDialog1FileName(), "");
    EXPECT_FALSE(mw->toolbarButtonEnabled(3));
    EXPECT_FALSE(mw->toolbarButtonEnabled(5));
    EXPECT_FALSE(mw->toolbarButtonEnabled(6));
    if (Form4* f4 = forms().ifExists<Form4>()) {
        EXPECT_FALSE(f4->Visible());
    }
}

// A picture of the main window with a fresh design, for a person to look at.
TEST_F(MainWindowTest, PictureAfterNew) {
    mw->FileNew();
    EXPECT_TRUE(mw->grab().save(rctest::buildDir() + "/main_window_new.png"));
}

TEST_F(MainWindowTest, CloseAnsweredCancelKeepsScreensButClearsFlags) {
    mw->FileNew();
    forms().get<Form3>().Text1->setText("現場");
    model().SlidingSafetyFactor = 1.7f;
    model().SectionCalcDone = 1;
    mw->setCommonDialog1FileName("/tmp/a.rcy");
    sh->setNextAnswer(MsgAnswer::Cancel);

    mw->Men_FCls->trigger();

    ASSERT_EQ(sh->messages().size(), 1u);
    const MessageRequest& q = sh->messages().front();
    EXPECT_EQ(q.text, "閉じてもよろしいですか？");
    EXPECT_EQ(q.title, "確認");
    EXPECT_EQ(q.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.defaultButton, MsgAnswer::Cancel);

    ASSERT_TRUE(forms().exists<Form3>());
    EXPECT_TRUE(forms().get<Form3>().Visible());
    EXPECT_EQ(forms().get<Form3>().Text1->text(), "現場");
    EXPECT_EQ(mw->CommonDialog1FileName(), "/tmp/a.rcy");
    EXPECT_EQ(model().CurrentScreen, TaggedValue(0));
    EXPECT_EQ(model().SlidingSafetyFactor, 0.0f);
    EXPECT_EQ(model().SectionCalcDone, TaggedValue(0));
    openFileMenu();
    for (QAction* a : {mw->Men_FOvw, mw->Men_FSav, mw->Men_FImg, mw->Men_FPrn})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(MainWindowTest, CloseAnsweredOkDiscardsTheDesign) {
    mw->FileNew();
    QPointer<Form3> oldForm3 = forms().ifExists<Form3>();
    QPointer<Form14> oldForm14 = &forms().get<Form14>();
    QPointer<Form25> oldForm25 = &forms().get<Form25>();
    QPointer<Form26> oldForm26 = &forms().get<Form26>();
    QPointer<Form21> keptForm21 = &forms().get<Form21>();
    mw->setCommonDialog1FileName("/tmp/a.rcy");
    mw->setToolbarButtonEnabled(3, true);
    mw->setToolbarButtonEnabled(5, true);
    sh->setNextAnswer(MsgAnswer::OK);

    mw->Men_FCls_Click();
    FormRegistry::flushDiscarded();

    // Gone until used again (then as built).
    EXPECT_FALSE(forms().exists<Form14>());
    EXPECT_FALSE(forms().exists<Form25>());
    EXPECT_FALSE(forms().exists<Form26>());
    for (QPointer<QWidget> w : {QPointer<QWidget>(oldForm3.data()), QPointer<QWidget>(oldForm14.data()),
                                QPointer<QWidget>(oldForm25.data()), QPointer<QWidget>(oldForm26.data())})
        EXPECT_TRUE(w.isNull() || w->isHidden());
    EXPECT_FALSE(keptForm21.isNull());
    EXPECT_FALSE(forms().exists<Form3>());
    if (Form4* f4 = forms().ifExists<Form4>()) {
        EXPECT_FALSE(f4->Visible());
    }
    EXPECT_EQ(model().CurrentScreen, TaggedValue(0));
    EXPECT_EQ(mw->CommonDialog1FileName(), "");
    EXPECT_FALSE(mw->toolbarButtonEnabled(3));
    EXPECT_FALSE(mw->toolbarButtonEnabled(5));
    EXPECT_FALSE(mw->toolbarButtonEnabled(6));
}

TEST_F(MainWindowTest, CloseWithNoDesignOpenChangesNothingVisible) {
    sh->setNextAnswer(MsgAnswer::OK);
    mw->Men_FCls_Click();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form3>());
    EXPECT_EQ(mw->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(model().CurrentScreen, TaggedValue(0));
    EXPECT_EQ(mw->CommonDialog1FileName(), "");
    EXPECT_FALSE(mw->toolbarButtonEnabled(3));
}

struct EndCase {
    const char* name;
    bool closeBox;
    MsgAnswer answer;
    bool ends;
};

class EndQuestion : public MainWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndQuestion, AsksAndEndsUnlessNo) {
    const EndCase& c = GetParam();
    sh->setNextAnswer(c.answer);
    if (c.closeBox)
        mw->close();
    else
        mw->Men_FEnd->trigger();

    ASSERT_EQ(sh->messages().size(), 1u);
    const MessageRequest& q = sh->messages().front();
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::None);
    if (c.closeBox) {
        EXPECT_EQ(q.text, "終了してもよろしいですか?");
        EXPECT_EQ(q.title, "");
        EXPECT_EQ(q.defaultButton, MsgAnswer::Yes);
    } else {
        EXPECT_EQ(q.text, "終了してもよろしいですか？");
        EXPECT_EQ(q.title, "確認");
        EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    }
    EXPECT_EQ(quits, c.ends ? 1 : 0);
    EXPECT_EQ(mw->isHidden(), c.closeBox && c.ends);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EndQuestion,
                         ::testing::Values(EndCase{"EndYes", false, MsgAnswer::Yes, true},
                                           EndCase{"EndNo", false, MsgAnswer::No, false},
                                           EndCase{"CloseBoxYes", true, MsgAnswer::Yes, true},
                                           EndCase{"CloseBoxNo", true, MsgAnswer::No, false}),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST_F(MainWindowTest, EndedWindowClosesWithoutAskingAgain) {
    sh->setNextAnswer(MsgAnswer::Yes);
    mw->Men_FEnd_Click();
    mw->close();
    EXPECT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(quits, 1);
}

TEST_F(MainWindowTest, ToolbarSeparatorAndUnknownButtonsDoNothing) {
    model().SlidingSafetyFactor = 1.7f;
    model().SectionCalcDone = 1;
    for (int index : {4, 0, 7, -1}) {
        mw->Toolbar1_ButtonClick(index);
        EXPECT_TRUE(sh->messages().empty()) << index;
        EXPECT_TRUE(sh->modals().empty()) << index;
        EXPECT_FALSE(forms().exists<Form3>()) << index;
        EXPECT_TRUE(mw->toolbarVisible()) << index;
        EXPECT_EQ(model().SlidingSafetyFactor, 1.7f) << index;
        EXPECT_EQ(model().SectionCalcDone, TaggedValue(1)) << index;
    }
    mw->setToolbarButtonEnabled(4, false);   // the separator has no state to change
    EXPECT_FALSE(mw->toolbarButtonEnabled(4));
}

TEST_F(MainWindowTest, PrintImageWithNoScreenGivesTheToolbarBack) {
    mw->Toolbar1_ButtonClick(5);
    EXPECT_TRUE(mw->toolbarVisible());
    EXPECT_TRUE(sh->messages().empty());
}

TEST_F(MainWindowTest, ReferenceMenuWithNoDesignShowsBuildingPracticeTables) {
    mw->Men_S->trigger();
    ASSERT_TRUE(forms().exists<Form10>());
    EXPECT_FALSE(forms().exists<Form9>());
    EXPECT_FALSE(forms().exists<Form3>());   // asking for the standard opens no screen
    EXPECT_TRUE(forms().get<Form10>().Visible());
    EXPECT_EQ(forms().get<Form10>().windowWidget()->pos(), QPoint(0, 0));
    EXPECT_FALSE(mw->menuEnabled(MDIForm1::Menu::File));
    EXPECT_FALSE(mw->menuEnabled(MDIForm1::Menu::Reference));
    EXPECT_FALSE(mw->toolbarVisible());

    forms().get<Form10>().cmd1->click();
    EXPECT_TRUE(mw->menuEnabled(MDIForm1::Menu::File));
    EXPECT_TRUE(mw->menuEnabled(MDIForm1::Menu::Reference));
    EXPECT_TRUE(mw->toolbarVisible());
}

TEST_F(MainWindowTest, ReferenceMenuFollowsTheChosenStandard) {
    mw->FileNew();
    forms().get<Form3>().opt_D->setValue(true);
    mw->Men_S_Click();
    EXPECT_TRUE(forms().exists<Form9>());
    EXPECT_FALSE(forms().exists<Form10>());
    forms().get<Form9>().cmd1->click();
    FormRegistry::flushDiscarded();

    forms().get<Form3>().opt_T->setValue(true);
    mw->Men_S_Click();
    EXPECT_FALSE(forms().exists<Form9>());
    EXPECT_TRUE(forms().exists<Form10>());
}

TEST_F(MainWindowTest, AboutBoxIsModalAndItsOkDiscardsIt) {
    QString line;
    sh->onNextModal<Form13>([&](Form13& d) {
        line = d.Label1->Caption();
        d.cmd1->click();
    });
    mw->Men_FVer->trigger();
    ASSERT_EQ(sh->modals().size(), 1u);
    EXPECT_EQ(sh->modals().front().name, "Form13");
    EXPECT_EQ(sh->modals().front().title, "ルミナフ");
    EXPECT_EQ(line, "ルミナフ Version 1.86");
    EXPECT_FALSE(forms().exists<Form13>());
}

TEST(MainWindowInstance, TheConstructedWindowIsTheMainWindow) {
    {
        MDIForm1 w;
        EXPECT_EQ(mainWindowIfExists(), &w);
        EXPECT_EQ(&mainWindow(), &w);
    }
    EXPECT_EQ(mainWindowIfExists(), nullptr);
}

}  // namespace

namespace {

// The close box of an input screen, as the window frame sends it.
void pressCloseBox(QWidget* screen) {
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->close();
}

}  // namespace

// The close box of either input screen asks File>Close's question; Cancel
// changes nothing at all, OK does exactly what File>Close does.
TEST_F(MainWindowTest, InputScreenCloseBoxAsksThenClosesTheDesign) {
    for (int which : {3, 4, 7}) {
        SCOPED_TRACE(which);
        mw->FileNew();
        Form3& f3 = forms().get<Form3>();
        f3.Text1->setText("現場");
        QWidget* screen = &f3;
        if (which == 4) {
            Form4& f4 = forms().get<Form4>();
            f4.ShowFromDesignConditions();
            screen = &f4;
        } else if (which == 7) {
            Form7& f7 = forms().get<Form7>();
            f7.Show();
            screen = &f7;
        }
        model().SlidingSafetyFactor = 1.7f;
        model().SectionCalcDone = 1;
        mw->setCommonDialog1FileName("/tmp/a.rcy");
        for (int b : {3, 5, 6})
            mw->setToolbarButtonEnabled(b, true);

        sh->reset();
        sh->setNextAnswer(MsgAnswer::Cancel);
        pressCloseBox(screen);
        FormRegistry::flushDiscarded();
        ASSERT_EQ(sh->messageTexts(), QStringList{"閉じてもよろしいですか？"});
        EXPECT_EQ(sh->messages().front().title, "確認");
        ASSERT_TRUE(forms().exists<Form3>());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(model().SlidingSafetyFactor, 1.7f);
        EXPECT_EQ(model().SectionCalcDone, TaggedValue(1));
        EXPECT_TRUE(mw->toolbarButtonEnabled(5));
        EXPECT_EQ(mw->CommonDialog1FileName(), "/tmp/a.rcy");

        sh->setNextAnswer(MsgAnswer::OK);
        QPointer<Form3> oldForm3 = &f3;
        pressCloseBox(screen);
        FormRegistry::flushDiscarded();
        EXPECT_FALSE(forms().exists<Form3>());
        EXPECT_TRUE(oldForm3.isNull() || oldForm3->isHidden());
        EXPECT_FALSE(forms().exists<Form14>());
        EXPECT_EQ(model().CurrentScreen, TaggedValue(0));
        EXPECT_EQ(model().SlidingSafetyFactor, 0.0f);
        EXPECT_EQ(model().SectionCalcDone, TaggedValue(0));
        EXPECT_EQ(mw->CommonDialog1FileName(), "");
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        if (Form4* f4 = forms().ifExists<Form4>()) {
            EXPECT_FALSE(f4->Visible());
        }
        EXPECT_FALSE(forms().exists<Form7>());
        // Nothing is left to print.
        openFileMenu();
        EXPECT_FALSE(mw->Men_FImg->isEnabled());
        EXPECT_FALSE(mw->Men_FPrn->isEnabled());
    }
}

// Input screens have a fixed size and place: no minimise or maximise.
TEST_F(MainWindowTest, InputScreensCannotBeMinimisedOrMaximised) {
    mw->FileNew();
    forms().get<Form4>().ShowFromDesignConditions();
    forms().get<Form7>().Show();
    for (QWidget* screen : {static_cast<QWidget*>(&forms().get<Form3>()), static_cast<QWidget*>(&forms().get<Form4>()),
                            static_cast<QWidget*>(&forms().get<Form7>())}) {
        auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        ASSERT_NE(sub, nullptr);
        const Qt::WindowFlags flags = sub->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << screen->objectName().toStdString();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << screen->objectName().toStdString();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
    }
}

// A switched-off toolbar button looks switched off: its picture is faded
// and grey, far from the enabled one.
TEST_F(MainWindowTest, DisabledToolbarButtonsLookDisabled) {
    for (int b : {3, 5, 6}) {
        const QIcon icon = mw->toolbarButton(b)->icon();
        const QImage on = icon.pixmap(24, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage off = icon.pixmap(24, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(on.size(), off.size());
        double alphaOn = 0, alphaOff = 0;
        bool colourOff = false;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x) {
                alphaOn += qAlpha(on.pixel(x, y));
                const QRgb p = off.pixel(x, y);
                alphaOff += qAlpha(p);
                if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                    colourOff = true;
            }
        ASSERT_GT(alphaOn, 0.0);
        EXPECT_LT(alphaOff, alphaOn * 0.5) << b;
        EXPECT_FALSE(colourOff) << b;
    }
}
