// One design from File>New to a passed stress check through the real main
// window and screens, with a picture of the section-design screen, then
// File>Close discarding the section screen and the cover dialog.
#include "main_window_session.h"
#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form24.h"
#include "report/Form6.h"
#include "report/page_surface.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form4.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SectionEndToEnd : public ::testing::Test {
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

TEST_F(SectionEndToEnd, NewDesignToPassedStressCheckAndClose) {
    mw->Men_FNew->trigger();
    {
        Form3& f3 = forms().get<Form3>();
        f3.opt_T->click();
        f3.cmd1->click();   // "常時"
        type(f3.Text1, QStringLiteral("東京都中央区"));
        type(f3.Text2, QStringLiteral("21"));
        type(f3.text3, QStringLiteral("195"));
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
        f3.opt5->click();
        type(f3.Text9, QStringLiteral("0.5"));
        f3.cmd5->click();
        type(f3.Text15, QStringLiteral("0.333"));
        f3.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    }
    Form4* f4 = &forms().get<Form4>();
    const std::pair<VbTextBox*, const char*> boxes[] = {
        {f4->Text1, "3"},    {f4->Text2, "A"},    {f4->text3, "2.0"},  {f4->text4, "0.5"},  {f4->Text5, "0.2"},
        {f4->Text10, "0.2"}, {f4->Text14, "0.05"}, {f4->Text11, "0.35"}, {f4->Text12, "1.2"}, {f4->Text6, "0.35"},
        {f4->Text7, "0.35"}, {f4->Text13, "0.4"},  {f4->Text9, "0.35"},  {f4->Text16, "0"},   {f4->Text17, "0"},
        {f4->Text18, "10"},  {f4->Text19, "0"},
    };
    for (const auto& [box, text] : boxes)
        type(box, QString::fromUtf8(text));
    f4->opt1->click();
    f4->opt3->click();
    sh->onNextModal<Form14>([](Form14& d) {
        d.opt1->click();
        d.cmd1->click();
    });
    f4->cmd4->click();
    f4->cmd3->click();   // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);

    // ---- "断面計算 >" ------------------------------------------------------------
    f4->cmd1->click();
    ASSERT_TRUE(forms().exists<Form7>());
    Form7& f7 = forms().get<Form7>();
    ASSERT_TRUE(f7.Visible());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(3));
    EXPECT_EQ(f7.Text7->Text(), QStringLiteral("0.33"));
    EXPECT_FALSE(f7.Text6->Visible());     // toe of 0.4: no middle section
    EXPECT_FALSE(f7.Text_t1->Visible());   // no key

    // ---- bars and spacings --------------------------------------------------------------
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
        const Form7::Row r = f7.row(p);
        choose(r.bar, QStringLiteral("  D13"));
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_FALSE(r.calcSpacing->Caption().isEmpty()) << p;
        ASSERT_GE(r.calcSpacing->Caption().toInt(), 150) << p;
        type(r.designSpacing, QStringLiteral("150"));
    }

    // ---- "応力度計算" ------------------------------------------------------------------------
    f7.cmd1->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
        const Form7::Row r = f7.row(p);
        EXPECT_EQ(r.verdict->Caption(), QStringLiteral("O.K")) << p;
        EXPECT_FALSE(r.concrete->Caption().isEmpty());
    }
    EXPECT_EQ(sh->beeps(), 0);
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    EXPECT_FLOAT_EQ(designModel().AllowableCompression, 7.0f);   // Fc 21 / 3
    EXPECT_TRUE(mw->toolbarButtonEnabled(5) && mw->toolbarButtonEnabled(6));
    emit mw->Men_F->aboutToShow();
    EXPECT_TRUE(mw->Men_FSav->isEnabled());

    const QString dir = rctest::buildDir() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    EXPECT_TRUE(f7.grab().save(dir + QStringLiteral("/section_design_screen.png")));

    // ---- print image from the section screen: the chapter's opening page ------------------
    mw->Men_FImg->trigger();
    ASSERT_TRUE(forms().exists<Form6>());
    {
        Form6& v = forms().get<Form6>();
        EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
        const RecordedPage& page = v.Picture2->page();
        EXPECT_NE(page.findPrint(QStringLiteral("            3－３ 断面の検討（常時）")), nullptr);
        // The coefficient typed on this screen (its own KA box) is the one printed.
        EXPECT_NE(page.findPrint(QStringLiteral("0.33")), nullptr);
        v.Men_Cls->trigger();
        FormRegistry::flushDiscarded();
        EXPECT_FALSE(forms().exists<Form6>());
        EXPECT_TRUE(mw->toolbarVisible());
    }

    // ---- "略配筋図": the drawing of this design in its own viewer ----------------------------
    ASSERT_TRUE(f7.cmd7->isEnabled());
    f7.cmd7->click();
    ASSERT_TRUE(forms().exists<Form24>());
    {
        Form24& v = forms().get<Form24>();
        EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
        const RecordedPage& page = v.Picture2->page();
        EXPECT_NE(page.findPrint(QStringLiteral("3－４ 略配筋図")), nullptr);
        EXPECT_NE(page.findPrint(QStringLiteral("D13-150@")), nullptr);   // the parts' bar at their spacing
        v.Men_Cls->trigger();
        FormRegistry::flushDiscarded();
        EXPECT_FALSE(forms().exists<Form24>());
    }

    // ---- covers confirmed, then File>Close ------------------------------------------------
    sh->onNextModal<Form22>([](Form22& d) { d.cmd1->click(); });
    f7.cmd6->click();
    ASSERT_TRUE(forms().exists<Form22>());
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));   // parts worked out again

    // The design was never saved: いいえ to "変更を保存しますか？", which
    // stands in for the close question.
    sh->setNextAnswer(MsgAnswer::No);
    mw->Men_FCls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form7>());
    EXPECT_FALSE(forms().exists<Form22>());
}

TEST_F(SectionEndToEnd, NewDiscardsTheSectionScreenAndTheCoverDialog) {
    mw->Men_FNew->trigger();
    forms().get<Form7>().Combo1->setListIndex(3);
    forms().get<Form22>().Text1->setText(QStringLiteral("75"));
    mw->Men_FNew->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form22>());
    EXPECT_EQ(forms().get<Form7>().Combo1->ListIndex(), -1);
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
}

}  // namespace
