// The shear-key dialogs: recommended ranges, "計算" with its checks, Cancel,
// the Enter chain, the key results their edits withdraw, and the base-pressure
// diagram the wall screen draws on them.
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "stability/Form19.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ShearKeyDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
        designModel().BaseWidth = 3.0f;
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }

    // A stability result with the key on show.
    static void showSlidingRows() {
        Form4& f4 = forms().get<Form4>();
        for (VbLabel* l : {f4.Label38, f4.Label39, f4.Label40, f4.Label46, f4.Label47, f4.Label48}) {
            l->setCaption("x");
            l->setVisible(true);
        }
        f4.Label49->setVisible(true);
        f4.Label26->setVisible(true);
        designModel().SlidingSafetyFactor = 2.5f;
        designModel().SectionCalcDone = 1;
    }
    // Sliding rows emptied and the note hidden; the verdicts they belonged
    // to are withdrawn with the stability flag and the finished section
    // design, so that the next check copies the key the boxes hold.
    static void expectKeyResultsWithdrawn() {
        Form4& f4 = forms().get<Form4>();
        EXPECT_FALSE(f4.Label49->Visible());
        for (VbLabel* l : {f4.Label38, f4.Label39, f4.Label40, f4.Label46, f4.Label47, f4.Label48}) {
            EXPECT_EQ(l->Caption(), "");
            EXPECT_FALSE(l->Visible());
        }
        EXPECT_FALSE(f4.Label26->Visible());
        EXPECT_FALSE(f4.verdictsShown());
        EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
    }
    static void activate(QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    ScopedScriptedShell sh;
};

TEST_F(ShearKeyDialogs, RangesForBaseWidth3) {
    for (ShearKeyDialog* d : {static_cast<ShearKeyDialog*>(&forms().get<Form19>()),
                              static_cast<ShearKeyDialog*>(&forms().get<Form26>())}) {
        EXPECT_EQ(d->lbl2->Caption(), "");   // empty until opened
        d->showRanges(3.0f);
        EXPECT_EQ(d->lbl2->Caption(), "0.300");
        EXPECT_EQ(d->lbl3->Caption(), "0.450");
        EXPECT_EQ(d->lbl4->Caption(), "1.000");
        EXPECT_EQ(d->lbl5->Caption(), "2.000");
        EXPECT_EQ(d->lbl1->Caption(), "3.000");
        // No usable base width: no range to recommend.
        d->showRanges(0.0f);
        EXPECT_EQ(d->lbl1->Caption(), "");
        EXPECT_EQ(d->lbl4->Caption(), "");
    }
}

TEST_F(ShearKeyDialogs, TextsDifferByPractice) {
    Form19& t = forms().get<Form19>();
    Form26& d = forms().get<Form26>();
    EXPECT_EQ(t.Label2->Caption(), "・突起の高さ(Ｈ0)：基礎底版 巾(B) の１０～１５％");
    EXPECT_EQ(d.Label2->Caption(), "・突起の高さ(H0)：基礎底版巾(B)の１０～１５％");
    EXPECT_EQ(t.Label13->Caption(), "B1=");
    EXPECT_EQ(d.Label13->Caption(), "L1=");
    EXPECT_EQ(t.Label18->Caption(), "ｍ");
    EXPECT_EQ(d.Label18->Caption(), "m");
    EXPECT_NE(t.lblAngle, nullptr);
    EXPECT_EQ(t.lblAngle->Caption(), "45 ゜＋φB/2");
    EXPECT_EQ(d.lblAngle, nullptr);
    // The wedge length "L" above the base and beside the diagram, building only.
    ASSERT_NE(t.lblWedge, nullptr);
    ASSERT_NE(t.lblWedge2, nullptr);
    EXPECT_EQ(t.lblWedge->Caption(), "L");
    EXPECT_EQ(t.lblWedge2->Caption(), "L");
    EXPECT_EQ(d.lblWedge, nullptr);
    EXPECT_EQ(d.lblWedge2, nullptr);
    EXPECT_FALSE(t.chk1->Visible());
    EXPECT_EQ(t.cmd1->Caption(), "計算");
    EXPECT_EQ(t.Label1->Caption(), "突起の計算");
}

struct CalcCase {
    const char* name;
    const char* h;
    const char* pos;
    const char* w;
    const char* message;   // nullptr: accepted
    int box;               // 1, 2, 3: the box that gets the focus
};

class KeyCalc : public ShearKeyDialogs, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(KeyCalc, ChecksInOrder) {
    const CalcCase& c = GetParam();
    for (ShearKeyDialog* d : {static_cast<ShearKeyDialog*>(&forms().get<Form19>()),
                              static_cast<ShearKeyDialog*>(&forms().get<Form26>())}) {
        sh->reset();
        showSlidingRows();
        d->txt1->setText(c.h);
        d->txt2->setText(c.pos);
        d->txt3->setText(c.w);
        activate(*d);
        d->cmd1->click();
        if (c.message) {
            ASSERT_EQ(sh->messages().size(), 1u);
            EXPECT_EQ(sh->lastMessage()->text, QString::fromUtf8(c.message));
            EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
            EXPECT_TRUE(d->Visible());
            VbTextBox* box = c.box == 1 ? d->txt1 : c.box == 2 ? d->txt2 : d->txt3;
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->cursorPosition(), 0);
            EXPECT_TRUE(forms().get<Form4>().Label49->Visible());
        } else {
            EXPECT_TRUE(sh->messages().empty());
            EXPECT_FALSE(d->Visible());
            expectKeyResultsWithdrawn();
            EXPECT_EQ(forms().get<Form4>().focusWidget(), forms().get<Form4>().cmd2);
        }
        d->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCalc,
    ::testing::Values(
        CalcCase{"allEmpty", "", "", "", "突起の高さを入力してください。", 1},
        CalcCase{"noPosition", "0.4", "", "", "突起の位置を入力してください。", 2},
        CalcCase{"noWidth", "0.4", "1.2", "", "突起の巾を入力してください。", 3},
        CalcCase{"zeroHeight", "0", "1.2", "0.4", "突起の高さを正しく入力してください。", 1},
        CalcCase{"blankHeight", " ", "1.2", "0.4", "突起の高さを入力してください。", 1},
        CalcCase{"negativeHeight", "-0.4", "1.2", "0.4", "突起の高さを正しく入力してください。", 1},
        CalcCase{"zeroPosition", "0.4", "0", "0.4", "突起の位置は底版の範囲内に入力してください。", 2},
        CalcCase{"positionAtHeelEnd", "0.4", "3", "0.4", "突起の位置は底版の範囲内に入力してください。", 2},
        CalcCase{"positionBeyond", "0.4", "3.5", "0.4", "突起の位置は底版の範囲内に入力してください。", 2},
        CalcCase{"zeroWidth", "0.4", "1.2", "0", "突起の巾を正しく入力してください。", 3},
        CalcCase{"textWidth", "0.4", "1.2", "abc", "突起の巾を入力してください。", 3},
        // A number single precision cannot hold is asked for as an empty box.
        CalcCase{"hugeHeight", "1e39", "1.2", "0.4", "突起の高さを入力してください。", 1},
        CalcCase{"hugePosition", "0.4", "-1e39", "0.4", "突起の位置を入力してください。", 2},
        CalcCase{"accepted", "0.4", "1.2", "0.4", nullptr, 0},
        // Read by their leading numbers these would pass: refused as empty.
        CalcCase{"heightWithUnit", "0.4m", "2.9", "0.3", "突起の高さを入力してください。", 1},
        CalcCase{"positionWithComma", "0.4", "2,9", "0.3", "突起の位置を入力してください。", 2},
        CalcCase{"acceptedFullWidth", "０．４", " 2.9 ", "0.3", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShearKeyDialogs, CancelOnlyHidesAndKeepsTheBoxes) {
    Form26& d = forms().get<Form26>();
    showSlidingRows();
    d.txt1->setText("0.5");
    d.show();
    d.cmd2->click();
    FormRegistry::flushDiscarded();
    ASSERT_TRUE(forms().exists<Form26>());
    EXPECT_FALSE(forms().get<Form26>().Visible());
    EXPECT_EQ(forms().get<Form26>().txt1->Text(), "0.5");
    EXPECT_TRUE(forms().get<Form4>().Label49->Visible());
    EXPECT_TRUE(sh->messages().empty());
}

struct BoxEdit {
    const char* name;
    int box;
    std::function<void(VbTextBox*)> act;
};

class KeyBoxEdits : public ShearKeyDialogs, public ::testing::WithParamInterface<BoxEdit> {};

TEST_P(KeyBoxEdits, WithdrawKeyResultsAndTheirVerdicts) {
    for (ShearKeyDialog* d : {static_cast<ShearKeyDialog*>(&forms().get<Form19>()),
                              static_cast<ShearKeyDialog*>(&forms().get<Form26>())}) {
        showSlidingRows();
        VbTextBox* box = GetParam().box == 1 ? d->txt1 : GetParam().box == 2 ? d->txt2 : d->txt3;
        activate(*d);
        box->setFocus();
        GetParam().act(box);
        expectKeyResultsWithdrawn();
        d->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyBoxEdits,
    ::testing::Values(
        BoxEdit{"clickHeight", 1, [](VbTextBox* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        BoxEdit{"clickPosition", 2, [](VbTextBox* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        BoxEdit{"clickWidth", 3, [](VbTextBox* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        BoxEdit{"typeHeight", 1, [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_7); }},
        BoxEdit{"typePosition", 2, [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_7); }},
        BoxEdit{"typeWidth", 3, [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_7); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShearKeyDialogs, EnterWithdrawsNothingAndMovesAlongTheChain) {
    Form19& d = forms().get<Form19>();
    d.txt3->setText("0.4");
    showSlidingRows();
    activate(d);
    d.txt1->setFocus();
    QTest::keyClick(d.txt1, Qt::Key_Return);
    EXPECT_TRUE(d.txt3->hasFocus());
    EXPECT_EQ(d.txt3->selectedText(), "0.4");
    QTest::keyClick(d.txt3, Qt::Key_Return);
    EXPECT_TRUE(d.txt2->hasFocus());
    QTest::keyClick(d.txt2, Qt::Key_Return);
    EXPECT_TRUE(d.cmd1->hasFocus());
    EXPECT_TRUE(d.Visible());             // "計算" not pressed
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_TRUE(forms().get<Form4>().Label49->Visible());
}

TEST_F(ShearKeyDialogs, OpensWithFocusOnFirstOfTabOrder) {
    Form19& t = forms().get<Form19>();
    activate(t);
    EXPECT_TRUE(t.cmd2->hasFocus());
    t.Hide();
    Form26& d = forms().get<Form26>();
    activate(d);
    EXPECT_TRUE(d.txt1->hasFocus());
}

// ---- base-pressure diagrams drawn by the wall screen ----------------------------------

TEST_F(ShearKeyDialogs, DiagramOnBuildingDialogMiddleThird) {
    designModel().Eccentricity = 0.0f;   // e = 0: trapezoid, larger ordinate at the toe
    Form19& d = forms().get<Form19>();
    d.Cls();
    forms().get<Form4>().Ouryoku_T();
    // Twice without a change, the caller clearing first: one picture.
    d.Cls();
    forms().get<Form4>().Ouryoku_T();
    const auto lines = d.canvas().lines();
    const auto texts = d.canvas().texts();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].p1, QPointF(1560, 3420));
    EXPECT_EQ(lines[0].p2, QPointF(1560, 4000));
    EXPECT_EQ(lines[2].p1, QPointF(1560, 4000));
    EXPECT_EQ(lines[2].p2, QPointF(3600, 3700));
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "σmax");
    EXPECT_EQ(texts[0].p1, QPointF(1000, 3600));
    EXPECT_EQ(texts[1].text, "σmin");
    EXPECT_EQ(texts[0].font.family(), QFont(QStringLiteral("ＭＳ ゴシック")).family());
    EXPECT_EQ(texts[0].font.pointSize(), 9);
}

TEST_F(ShearKeyDialogs, DiagramOnRoadDialogTriangle) {
    designModel().BaseWidth = 6.0f;
    designModel().Eccentricity = -1.0f;   // exactly B/6 towards the heel: triangle on the right
    Form26& d = forms().get<Form26>();
    d.Cls();
    forms().get<Form4>().Ouryoku_D();
    const auto lines = d.canvas().lines();
    const auto texts = d.canvas().texts();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].p1, QPointF(1760, 3420));
    EXPECT_EQ(lines[1].p2, QPointF(3600, 3800));
    EXPECT_EQ(lines[4].p1, QPointF(1760, 4500));
    EXPECT_EQ(lines[4].p2, QPointF(1760, 4140));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "σ1");
    EXPECT_EQ(texts[0].p1, QPointF(3650, 3500));
    EXPECT_EQ(texts[1].text, "σ3");
    EXPECT_EQ(texts[1].p1, QPointF(2630, 3430));
    // Typing new dimensions does not redraw the diagram.
    d.txt1->setText("0.3");
    EXPECT_EQ(d.canvas().items().size(), 9u);
}

}  // namespace
