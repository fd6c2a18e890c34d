// A whole design driven as the engineer drives it, through the real main
// window and its client area: design conditions, wall, stability, section
// design, the previews and back. Each test names what went wrong on the way.
#include "main_window_session.h"
#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form2.h"
#include "report/Form24.h"
#include "report/FormImage.h"
#include "report/page_surface.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form4.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Walkthrough : public ::testing::Test {
protected:
    void SetUp() override { mw = startMainWindow(true); }
    void TearDown() override { stopMainWindow(mw); }

    static void choose(VbComboBox* list, int position) {
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }

    // File>New, the design conditions (building practice, normal case, KA
    // computed, μ = tanφ), "寸法の入力 >".
    void designConditions() {
        mw->Men_FNew->trigger();
        Form3& f = forms().get<Form3>();
        f.opt_T->click();
        f.cmd1->click();   // "常時"
        const std::pair<VbTextBox*, const char*> boxes[] = {
            {f.Text1, "東京都"}, {f.Text2, "24"}, {f.text3, "200"}, {f.text4, "150"}, {f.Text5, "18"},
            {f.Text6, "24"},     {f.Text7, "0"},  {f.Text8, "30"},  {f.Text10, "20"}, {f.Text12, "20"},
            {f.Text14, "0"},     {f.Text11, "30"},
        };
        for (const auto& [box, text] : boxes)
            box->setText(QString::fromUtf8(text));
        choose(f.cbo1, f.cbo1->findText(QStringLiteral("砂質土")));
        choose(f.cbo2, f.cbo2->findText(QStringLiteral("砂質土")));
        f.opt6->click();   // "tanφ"
        f.cmd6->click();   // KA "計算する"
        f.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    }

    // The wall, its check method and "安定性の検討".
    void wallAndStability() {
        Form4& f = forms().get<Form4>();
        const std::pair<VbTextBox*, const char*> boxes[] = {
            {f.Text1, "2"},    {f.Text2, "W1"},  {f.text3, "2.0"},  {f.text4, "0.5"}, {f.Text5, "0.2"},
            {f.Text10, "0.3"}, {f.Text14, "0"},  {f.Text11, "0.4"}, {f.Text12, "1.5"}, {f.Text6, "0.4"},
            {f.Text7, "0.4"},  {f.Text13, "0.6"}, {f.Text9, "0.4"}, {f.Text16, "0"},  {f.Text17, "0"},
            {f.Text18, "10"},  {f.Text19, "0"},
        };
        for (const auto& [box, text] : boxes)
            box->setText(QString::fromUtf8(text));
        f.Frame2->show();
        f.opt4->click();   // front soil not counted
        f.opt2->click();   // vertical components not counted
        sh->onNextModal<Form14>([](Form14& d) {
            d.opt1->click();
            d.cmd1->click();
        });
        f.cmd4->click();   // "安定性の検討方法"
        f.cmd3->click();   // "安定性の検討"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);
    }

    // "断面計算 >", bars and spacings for the parts of the wall, "応力度計算".
    void sectionDesign() {
        forms().get<Form4>().cmd1->click();
        Form7& f = forms().get<Form7>();
        for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
            const Form7::Row r = f.row(p);
            choose(r.bar, 4);   // D16
            r.designSpacing->setText(QStringLiteral("250"));
        }
        f.cmd1->click();   // "応力度計算"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_TRUE(f.cmd7->isEnabled());
    }

    QMdiSubWindow* activeSubWindow() const { return mw->mdiArea()->activeSubWindow(); }

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
};

// Closing the preview gives back the screen the engineer was working on, in
// front and active, with the screen behind it still there; the design
// conditions do not come forward and hide it.
TEST_F(Walkthrough, ClosingThePrintImageGivesBackTheWallScreen) {
    designConditions();
    wallAndStability();
    Form4& f4 = forms().get<Form4>();
    ASSERT_EQ(activeSubWindow(), f4.subWindow());

    mw->FileImage();
    ASSERT_TRUE(forms().exists<Form2>());
    forms().get<Form2>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();

    EXPECT_TRUE(f4.Visible());
    EXPECT_FALSE(f4.subWindow()->isHidden());
    EXPECT_EQ(activeSubWindow(), f4.subWindow());
    EXPECT_EQ(designModel().CurrentScreen.toDouble(), 2.0);
    EXPECT_TRUE(forms().get<Form3>().Visible()) << "the design conditions stay open behind";
    EXPECT_EQ(f4.Label28->Caption(), QStringLiteral("> 1.5∴O.K")) << "the verdicts stay";
}

TEST_F(Walkthrough, ClosingTheDrawingGivesBackTheSectionScreen) {
    designConditions();
    wallAndStability();
    sectionDesign();
    Form7& f7 = forms().get<Form7>();
    ASSERT_EQ(activeSubWindow(), f7.subWindow());

    f7.cmd7->click();   // "略配筋図"
    ASSERT_TRUE(forms().exists<Form24>());
    forms().get<Form24>().Men_Cls->trigger();
    FormRegistry::flushDiscarded();

    EXPECT_TRUE(f7.Visible());
    EXPECT_FALSE(f7.subWindow()->isHidden());
    EXPECT_EQ(activeSubWindow(), f7.subWindow());
    EXPECT_EQ(designModel().CurrentScreen.toDouble(), 3.0);
    EXPECT_TRUE(forms().get<Form4>().Visible()) << "the wall screen stays open behind";
    EXPECT_EQ(f7.lbl19->Caption(), QStringLiteral("O.K"));
}

}  // namespace
