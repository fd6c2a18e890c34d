// The check-method dialogs of the normal and seismic case: their OK checks
// with messages and focus, Cancel, the surcharge-inertia height and the
// verdict rows their edits withdraw.
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "stability/Form14.h"
#include "stability/Form21.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class CheckMethodDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }

    // A stability result on show: verdict rows visible, factor non-zero.
    static void showVerdicts() {
        Form4& f4 = forms().get<Form4>();
        for (VbLabel* l : {f4.Label26, f4.Label27, f4.Label28, f4.Label38, f4.Label49})
            l->setVisible(true);
        designModel().SlidingSafetyFactor = 2.5f;
    }
    static bool verdictsShown() {
        Form4& f4 = forms().get<Form4>();
        return f4.Label26->Visible() && f4.Label38->Visible() && designModel().SlidingSafetyFactor != 0.0f;
    }
    static bool verdictsWithdrawn() {
        Form4& f4 = forms().get<Form4>();
        return !f4.Label26->Visible() && !f4.Label38->Visible() && !f4.Label49->Visible() &&
               designModel().SlidingSafetyFactor == 0.0f;
    }
    // Shows a dialog as the active window so focus moves are delivered.
    static void activate(QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    ScopedScriptedShell sh;
};

// ---- Form14 -------------------------------------------------------------------

TEST_F(CheckMethodDialogs, NormalOkAsksForOverturningThenWidthAndStaysOpen) {
    designModel().FoundationCohesion = 10.0f;
    Form14& d = forms().get<Form14>();
    activate(d);
    d.cmd2->setFocus();
    d.cmd1->click();
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->lastMessage()->text, "転倒に対する検討方法をチェックして下さい。");
    EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
    EXPECT_EQ(sh->lastMessage()->buttons, MsgButtons::OK);
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.cmd2->hasFocus());   // the focus stays where it was

    d.opt3->click();
    d.cmd1->click();
    EXPECT_EQ(sh->lastMessage()->text, "底版の有効載荷面積に対する検討方法をチェックして下さい。");
    EXPECT_TRUE(d.Visible());

    d.opt5->click();
    d.cmd1->click();
    EXPECT_EQ(sh->messages().size(), 2u);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(forms().exists<Form14>());   // hidden, choices kept
    EXPECT_EQ(forms().get<Form14>().overturningRule(), NormalOverturningRule::EccentricityWithinSixth);
    EXPECT_EQ(forms().get<Form14>().cohesionWidthRule(), CohesionWidthRule::FullWidthLessUplift);
    EXPECT_EQ(forms().get<Form4>().focusWidget(), forms().get<Form4>().cmd3);
}

TEST_F(CheckMethodDialogs, NormalWithoutCohesionDisablesAndIgnoresLoadedWidth) {
    Form14& d = forms().get<Form14>();
    d.prepareForOpening(10.0f);
    d.opt4->click();
    d.prepareForOpening(0.0f);
    EXPECT_FALSE(d.opt4->Value());
    EXPECT_FALSE(d.opt4->Enabled());
    EXPECT_FALSE(d.opt5->Enabled());
    EXPECT_FALSE(d.lbl1->Enabled());
    d.opt1->click();
    d.show();
    d.cmd1->click();
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_FALSE(d.Visible());
    // Cohesion made non-zero later: the next opening offers the choice again
    // and OK asks for it.
    designModel().FoundationCohesion = 5.0f;
    d.prepareForOpening(designModel().FoundationCohesion);
    EXPECT_TRUE(d.opt4->Enabled() && d.opt5->Enabled() && d.lbl1->Enabled());
    d.show();
    d.cmd1->click();
    EXPECT_EQ(sh->lastMessage()->text, "底版の有効載荷面積に対する検討方法をチェックして下さい。");
}

TEST_F(CheckMethodDialogs, NormalOpensThroughShellAndOkEndsTheModalRun) {
    sh->onNextModal<Form14>([](Form14& d) {
        d.opt6->click();
        d.cmd1->click();
    });
    forms().get<Form14>().ShowModal();
    ASSERT_EQ(sh->modals().size(), 1u);
    EXPECT_EQ(sh->modals()[0].title, "ルミナフ");
    EXPECT_EQ(forms().get<Form14>().overturningRule(), NormalOverturningRule::FactorAndEccentricity);
    EXPECT_EQ(forms().get<Form14>().Label1->Caption(), "安全性の検討方法（常時）");
    EXPECT_EQ(forms().get<Form14>().Label1->ForeColor(), QColor(0, 128, 0));
}

// ---- Cancel -------------------------------------------------------------------

TEST_F(CheckMethodDialogs, CancelOfConfirmedChoicesDiscardsThemAndWithdrawsVerdicts) {
    designModel().SurchargeInertiaHeight = 2.0f;
    {
        Form21& d = forms().get<Form21>();
        d.opt2->click();
        d.opt6->click();
        d.show();
        d.cmd1->click();   // confirmed; height box empty: 0
    }
    EXPECT_EQ(designModel().SurchargeInertiaHeight, 0.0f);
    designModel().SurchargeInertiaHeight = 2.0f;
    showVerdicts();
    forms().get<Form21>().show();
    forms().get<Form21>().cmd2->click();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form21>());
    EXPECT_TRUE(verdictsWithdrawn());
    EXPECT_EQ(designModel().SurchargeInertiaHeight, 2.0f);   // kept
    EXPECT_EQ(forms().get<Form21>().overturningRule(), SeismicOverturningRule::None);
    EXPECT_EQ(forms().get<Form21>().slidingRule(), SeismicSlidingRule::None);

    forms().get<Form14>().opt1->click();
    showVerdicts();
    forms().get<Form14>().cmd2->click();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(verdictsWithdrawn());
    EXPECT_EQ(forms().get<Form14>().overturningRule(), NormalOverturningRule::None);
}

TEST_F(CheckMethodDialogs, CancelOfUntouchedDialogWithdrawsNothing) {
    showVerdicts();
    forms().get<Form14>().cmd2->click();
    forms().get<Form21>().cmd2->click();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(verdictsShown());
    EXPECT_FALSE(forms().exists<Form14>());
    EXPECT_FALSE(forms().exists<Form21>());
}

// The close box of either dialog is its "キャンセル".
TEST_F(CheckMethodDialogs, CloseBoxCancelsEitherDialog) {
    forms().get<Form14>().opt2->click();
    forms().get<Form21>().opt5->click();
    for (QWidget* d : {static_cast<QWidget*>(&forms().get<Form14>()), static_cast<QWidget*>(&forms().get<Form21>())}) {
        showVerdicts();
        d->show();
        d->close();
        EXPECT_TRUE(verdictsWithdrawn());
        EXPECT_FALSE(d->isVisible());
    }
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form14>());
    EXPECT_FALSE(forms().exists<Form21>());
}

TEST_F(CheckMethodDialogs, OkWithdrawsNothing) {
    forms().get<Form14>().opt1->click();
    showVerdicts();
    forms().get<Form14>().cmd1->click();
    EXPECT_TRUE(verdictsShown());
}

// ---- Form21 OK checks ------------------------------------------------------------

struct SeismicOkCase {
    const char* name;
    float cohesion;
    std::function<void(Form21&)> fill;
    const char* message;   // nullptr: accepted
    float height;          // SurchargeInertiaHeight after an accepted OK
};

class SeismicOk : public CheckMethodDialogs, public ::testing::WithParamInterface<SeismicOkCase> {};

TEST_P(SeismicOk, ChecksInOrder) {
    const SeismicOkCase& c = GetParam();
    designModel().FoundationCohesion = c.cohesion;
    designModel().SurchargeInertiaHeight = 9.0f;
    Form21& d = forms().get<Form21>();
    d.prepareForOpening(c.cohesion, SeismicLoadMethod::InertiaWithNormalPressure);
    c.fill(d);
    activate(d);
    d.cmd2->setFocus();
    // "安定性の検討" asks the same, without a word.
    const CheckMethodDialog::OkRefusal asked = d.okRefusal(c.cohesion);
    EXPECT_EQ(asked.message, c.message ? QString::fromUtf8(c.message) : QString());
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(designModel().SurchargeInertiaHeight, 9.0f);
    d.cmd1->click();
    if (c.message) {
        ASSERT_NE(sh->lastMessage(), nullptr);
        EXPECT_EQ(sh->lastMessage()->text, QString::fromUtf8(c.message));
        EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(designModel().SurchargeInertiaHeight, 9.0f);
    } else {
        EXPECT_TRUE(sh->messages().empty());
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(designModel().SurchargeInertiaHeight, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeismicOk,
    ::testing::Values(
        SeismicOkCase{"nothing", 0, [](Form21& d) { d.opt5->click(); },
                      "転倒に対する検討方法をチェックして下さい。", 0},
        SeismicOkCase{"noSliding", 0, [](Form21& d) { d.opt4->click(); },
                      "滑動に対する検討方法をチェックして下さい。", 0},
        SeismicOkCase{"noWidth", 3, [](Form21& d) { d.opt10->click(); d.opt6->click(); },
                      "底版の有効載荷面積に対する検討方法をチェックして下さい。", 0},
        SeismicOkCase{"noHeight", 0, [](Form21& d) { d.opt1->click(); d.opt5->click(); d.chk1->setValue(1); },
                      "上載荷重の慣性力の作用位置を入力して下さい。", 0},
        SeismicOkCase{"heightBeyondSingle", 0,
                      [](Form21& d) { d.opt1->click(); d.opt5->click(); d.chk1->setValue(1); d.txt1->setText("1e39"); },
                      "上載荷重の慣性力の作用位置を入力して下さい。", 0},
        SeismicOkCase{"height3", 3,
                      [](Form21& d) { d.opt9->click(); d.opt5->click(); d.opt7->click(); d.chk1->setValue(1); d.txt1->setText("3"); },
                      nullptr, 3.0f},
        // Not wholly one number: refused as an empty box is.
        SeismicOkCase{"trailingUnit", 0,
                      [](Form21& d) { d.opt3->click(); d.opt6->click(); d.chk1->setValue(1); d.txt1->setText("2.5m"); },
                      "上載荷重の慣性力の作用位置を入力して下さい。", 0},
        SeismicOkCase{"notANumber", 0,
                      [](Form21& d) { d.opt3->click(); d.opt6->click(); d.chk1->setValue(1); d.txt1->setText("abc"); },
                      "上載荷重の慣性力の作用位置を入力して下さい。", 0},
        SeismicOkCase{"fullWidth", 0,
                      [](Form21& d) { d.opt3->click(); d.opt6->click(); d.chk1->setValue(1); d.txt1->setText("２．５"); },
                      nullptr, 2.5f},
        SeismicOkCase{"unticked", 0, [](Form21& d) { d.opt2->click(); d.opt6->click(); }, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckMethodDialogs, SeismicMissingHeightFocusesHeightBox) {
    Form21& d = forms().get<Form21>();
    d.opt1->click();
    d.opt5->click();
    d.chk1->setValue(1);
    activate(d);
    d.cmd2->setFocus();
    d.cmd1->click();
    EXPECT_TRUE(d.txt1->hasFocus());
    EXPECT_EQ(d.txt1->cursorPosition(), 0);
}

TEST_F(CheckMethodDialogs, SeismicEarthPressureUnticksAndDisablesInertia) {
    Form21& d = forms().get<Form21>();
    d.prepareForOpening(0, SeismicLoadMethod::InertiaWithSeismicPressure);
    EXPECT_TRUE(d.chk1->Enabled());
    d.chk1->setValue(1);
    EXPECT_TRUE(d.txt1->Enabled() && d.lbl2->Enabled() && d.lbl3->Enabled());
    d.txt1->setText("4");
    d.prepareForOpening(0, SeismicLoadMethod::SeismicEarthPressure);
    EXPECT_EQ(d.chk1->Value(), 0);
    EXPECT_FALSE(d.chk1->Enabled());
    EXPECT_EQ(d.txt1->Text(), "");
    EXPECT_FALSE(d.txt1->Enabled() || d.lbl2->Enabled() || d.lbl3->Enabled());
    // No method chosen leaves the check box as it is.
    d.prepareForOpening(0, SeismicLoadMethod::None);
    EXPECT_FALSE(d.chk1->Enabled());
    designModel().SurchargeInertiaHeight = 4.0f;
    d.opt1->click();
    d.opt5->click();
    d.show();
    d.cmd1->click();
    EXPECT_EQ(designModel().SurchargeInertiaHeight, 0.0f);
}

TEST_F(CheckMethodDialogs, SeismicDesignState) {
    Form21& d = forms().get<Form21>();
    EXPECT_EQ(d.Caption(), "ルミナフ");
    EXPECT_EQ(d.Label1->Caption(), "安全性の検討方法（地震時）");
    EXPECT_FALSE(d.chk1->Enabled() || d.txt1->Enabled() || d.lbl2->Enabled() || d.lbl3->Enabled());
    EXPECT_EQ(d.txt1->Text(), "");
    EXPECT_FALSE(d.hasAnyChoice());
    // The loaded-width options are a group apart from the sliding options.
    d.opt5->click();
    d.opt7->click();
    EXPECT_TRUE(d.opt5->Value());
    EXPECT_TRUE(d.opt7->Value());
}

TEST_F(CheckMethodDialogs, SeismicEnterInHeightBoxMovesToOkWithoutPressingIt) {
    Form21& d = forms().get<Form21>();
    d.chk1->setValue(1);
    activate(d);
    d.txt1->setFocus();
    QTest::keyClick(d.txt1, Qt::Key_Return);
    EXPECT_TRUE(d.cmd1->hasFocus());
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(sh->messages().empty());
}

// ---- invalidation triggers ----------------------------------------------------------

struct Trigger {
    const char* name;
    std::function<void()> act;
};

class CheckMethodTriggers : public CheckMethodDialogs, public ::testing::WithParamInterface<Trigger> {};

TEST_P(CheckMethodTriggers, HideVerdictRowsAndClearFactor) {
    Form21& d21 = forms().get<Form21>();
    d21.chk1->setEnabled(true);
    d21.chk1->setValue(1);
    showVerdicts();
    GetParam().act();
    EXPECT_TRUE(verdictsWithdrawn());
}

Form14& f14() { return forms().get<Form14>(); }
Form21& f21() { return forms().get<Form21>(); }

INSTANTIATE_TEST_SUITE_P(
    Table, CheckMethodTriggers,
    ::testing::Values(
        Trigger{"f14opt1", [] { f14().opt1->click(); }}, Trigger{"f14opt2", [] { f14().opt2->click(); }},
        Trigger{"f14opt3", [] { f14().opt3->click(); }}, Trigger{"f14opt4", [] { f14().opt4->click(); }},
        Trigger{"f14opt5", [] { f14().opt5->click(); }}, Trigger{"f14opt6", [] { f14().opt6->click(); }},
        Trigger{"f21opt1", [] { f21().opt1->click(); }}, Trigger{"f21opt2", [] { f21().opt2->click(); }},
        Trigger{"f21opt3", [] { f21().opt3->click(); }}, Trigger{"f21opt4", [] { f21().opt4->click(); }},
        Trigger{"f21opt5", [] { f21().opt5->click(); }}, Trigger{"f21opt6", [] { f21().opt6->click(); }},
        Trigger{"f21opt7", [] { f21().opt7->click(); }}, Trigger{"f21opt8", [] { f21().opt8->click(); }},
        Trigger{"f21opt9", [] { f21().opt9->click(); }}, Trigger{"f21opt10", [] { f21().opt10->click(); }},
        Trigger{"f21chk1", [] { f21().chk1->click(); }},
        Trigger{"f21txt1Click", [] { QTest::mouseClick(f21().txt1, Qt::LeftButton); }},
        Trigger{"f21txt1Key", [] { QTest::keyClick(f21().txt1, Qt::Key_5); }},
        Trigger{"f21txt1Enter", [] { QTest::keyClick(f21().txt1, Qt::Key_Return); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
