// One design from start to finish through the real main window: File>New,
// the design conditions of the worked example, the wall, the check method
// chosen in its dialog, the stability verdicts, the print image of the
// design conditions and a second File>New.
#include "main_window_session.h"
#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form1.h"
#include "report/FormImage.h"
#include "report/page_surface.h"
#include "stability/Form14.h"
#include "stability/Form4.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override { mw = startMainWindow(true); }
    void TearDown() override { stopMainWindow(mw); }

    // What the engineer types replaces what the box held.
    static void type(VbTextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                // Japanese text arrives as key events carrying the character.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &release);
            }
        }
    }
    static void choose(VbComboBox* list, const QString& item) {
        const int i = list->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        list->setCurrentIndex(i);
        emit list->activated(i);
    }
    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
};

TEST_F(EndToEnd, NewDesignStabilityPrintImageAndNewAgain) {
    // ---- File>New ------------------------------------------------------------
    mw->Men_FNew->trigger();
    ASSERT_TRUE(forms().exists<Form3>());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));

    // ---- design conditions: building practice, normal case, KA typed --------
    {
        Form3& f3 = forms().get<Form3>();
        f3.opt_T->click();
        f3.cmd1->click();   // "常時"
        type(f3.Text1, QStringLiteral("東京都中央区"));
        type(f3.Text2, QStringLiteral("24"));
        type(f3.text3, QStringLiteral("200"));
        type(f3.text4, QStringLiteral("100"));
        type(f3.Text5, QStringLiteral("18"));
        type(f3.Text6, QStringLiteral("24"));
        choose(f3.cbo1, QStringLiteral("砂質土"));
        type(f3.Text7, QStringLiteral("0"));
        type(f3.Text8, QStringLiteral("30"));
        type(f3.Text10, QStringLiteral("20"));
        type(f3.Text12, QStringLiteral("15"));
        choose(f3.cbo2, QStringLiteral("砂質土"));
        type(f3.Text14, QStringLiteral("0"));
        type(f3.Text11, QStringLiteral("30"));
        f3.opt5->click();   // μ typed
        type(f3.Text9, QStringLiteral("0.5"));
        f3.cmd5->click();   // KA "直接入力"
        type(f3.Text15, QStringLiteral("0.333"));

        f3.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    }
    ASSERT_TRUE(forms().exists<Form4>());
    Form4* f4 = &forms().get<Form4>();
    ASSERT_TRUE(f4->Visible());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(2));

    // ---- the wall of the worked example ----------------------------------------
    const std::pair<VbTextBox*, const char*> boxes[] = {
        {f4->Text1, "3"},    {f4->Text2, "A"},    {f4->text3, "2.0"},  {f4->text4, "0.5"},  {f4->Text5, "0.2"},
        {f4->Text10, "0.2"}, {f4->Text14, "0.05"}, {f4->Text11, "0.35"}, {f4->Text12, "1.2"}, {f4->Text6, "0.35"},
        {f4->Text7, "0.35"}, {f4->Text13, "0.4"},  {f4->Text9, "0.35"},  {f4->Text16, "0"},   {f4->Text17, "0"},
        {f4->Text18, "10"},  {f4->Text19, "0"},
    };
    for (const auto& [box, text] : boxes)
        type(box, QString::fromUtf8(text));
    f4->opt1->click();   // vertical thrust components counted
    ASSERT_TRUE(f4->Frame2->Visible()) << "a toe offers the front-soil choice";
    f4->opt3->click();   // front soil counted

    // ---- check method: "転倒安全率 Ｆ≧1.5 による", chosen in its dialog --------
    sh->onNextModal<Form14>([](Form14& d) {
        d.opt1->click();
        d.cmd1->click();   // "ＯＫ"
    });
    f4->cmd4->click();   // "安定性の検討方法"
    ASSERT_EQ(sh->modalNames(), QStringList{"Form14"});
    EXPECT_EQ(sh->pendingModals(), 0u);

    // ---- "安定性の検討" ---------------------------------------------------------
    f4->cmd3->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(sh->beeps(), 0);
    const std::pair<VbLabel*, const char*> rows[] = {
        {f4->Label26, "F ="},  {f4->Label27, "5.064"}, {f4->Label28, "> 1.5∴O.K"},
        {f4->Label30, "σmax="}, {f4->Label31, "55.257"}, {f4->Label33, "<"},
        {f4->Label34, "100.0"}, {f4->Label36, "∴O.K"},  {f4->Label38, "F ="},
        {f4->Label39, "2.033"}, {f4->Label40, "> 1.5∴O.K"},
    };
    for (const auto& [label, caption] : rows) {
        EXPECT_TRUE(label->Visible()) << caption;
        EXPECT_EQ(label->Caption(), QString::fromUtf8(caption));
    }
    EXPECT_NE(designModel().SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(mw->toolbarButtonEnabled(5));
    EXPECT_TRUE(mw->toolbarButtonEnabled(6));

    // ---- back to the design conditions, then File>Print image -------------------
    f4->cmd2->click();   // "< 設計条件"
    EXPECT_TRUE(forms().get<Form3>().Visible());
    EXPECT_FALSE(f4->Visible());
    ASSERT_EQ(designModel().CurrentScreen, TaggedValue(1));

    emit mw->Men_F->aboutToShow();
    ASSERT_TRUE(mw->Men_FImg->isEnabled());
    mw->Men_FImg->trigger();
    ASSERT_TRUE(forms().exists<Form1>());
    {
        Form1& v = forms().get<Form1>();
        EXPECT_TRUE(v.Visible());
        EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
        EXPECT_NE(v.Picture2->page().findPrint(QStringLiteral("東京都中央区")), nullptr);
        EXPECT_NE(v.Picture2->page().findPrint(QStringLiteral("砂質土")), nullptr);
        EXPECT_FALSE(mw->toolbarVisible());

        v.Men_Cls->trigger();   // "閉じる(&C)"
    }
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form1>());
    EXPECT_TRUE(mw->toolbarVisible());

    // ---- File>New again: a fresh screen, no result ---------------------------------
    // The design was never saved: いいえ to "変更を保存しますか？".
    sh->setNextAnswer(MsgAnswer::No);
    mw->Men_FNew->trigger();
    FormRegistry::flushDiscarded();
    ASSERT_TRUE(forms().exists<Form3>());
    Form3& fresh = forms().get<Form3>();
    EXPECT_TRUE(fresh.Visible());
    EXPECT_EQ(fresh.Text1->Text(), "");
    EXPECT_FALSE(fresh.opt_T->Value());
    EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));
    EXPECT_FALSE(forms().get<Form4>().Visible());
    EXPECT_EQ(forms().get<Form4>().Label27->Caption(), "");   // a fresh wall screen
    EXPECT_FALSE(mw->toolbarButtonEnabled(5));
    EXPECT_FALSE(mw->toolbarButtonEnabled(6));
    EXPECT_EQ(sh->messageTexts(), QStringList{QStringLiteral("変更を保存しますか？")});
}

}  // namespace
