// The seismic-coefficient dialog: OK's checks and stores, Cancel, and the
// preparation by the design standard at every opening.
#include "app/MDIForm1.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "stability/Form4.h"
#include "test_support.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Form25Screen : public ::testing::Test {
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

    static void chooseStandard(DesignStandard s) {
        Form3& f3 = forms().get<Form3>();
        if (s == DesignStandard::Building)
            f3.opt_T->setValue(true);
        else if (s == DesignStandard::Road)
            f3.opt_D->setValue(true);
    }
    // The dialog as its launchers show it, left open for the test to press
    // its buttons (the scripted modal run hides it again afterwards).
    static Form25& openDialog() {
        Form25& d = forms().get<Form25>();
        d.show();
        d.activateWindow();
        QApplication::setActiveWindow(&d);   // focus events reach its boxes offscreen
        return d;
    }
    // Results on show downstream, so that their withdrawal can be seen.
    void showResults() {
        Form4& f4 = forms().get<Form4>();
        f4.Label26->show();
        f4.Label38->show();
        designModel().SlidingSafetyFactor = 1.5f;
        for (int b : {3, 5, 6})
            mw.setToolbarButtonEnabled(b, true);
    }
    void expectResultsWithdrawn() {
        Form4& f4 = forms().get<Form4>();
        EXPECT_FALSE(f4.Label26->Visible());
        EXPECT_FALSE(f4.Label38->Visible());
        EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw.toolbarButtonEnabled(b)) << "toolbar button " << b;
    }

    ScopedScriptedShell sh;
    MDIForm1 mw;
};

// ---- OK refusals -----------------------------------------------------------------

struct Refusal {
    const char* name;
    DesignStandard standard;
    VbOptionButton* (*method)(Form25&);   // nullptr: no method chosen
    const char* kh;
    const char* kv;
    const char* message;
    QWidget* (*focus)(Form25&);
};

VbOptionButton* kK1(Form25& d) { return d.opt_K1; }
VbOptionButton* kD1(Form25& d) { return d.opt_D1; }
VbOptionButton* kK2(Form25& d) { return d.opt_K2; }
QWidget* atK1(Form25& d) { return d.opt_K1; }
QWidget* atText1(Form25& d) { return d.Text1; }
QWidget* atText2(Form25& d) { return d.Text2; }
QWidget* atA(Form25& d) { return d.opt_A; }

class Form25Refusal : public Form25Screen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Form25Refusal, ShowsTheMessageAndKeepsTheDialogOpen) {
    const Refusal& c = GetParam();
    chooseStandard(c.standard);
    Form25& d = openDialog();
    if (c.method)
        c.method(d)->setValue(true);
    d.Text1->setText(c.kh);
    d.Text2->setText(c.kv);
    designModel().SeismicCoeffKh = 0.5f;
    designModel().SeismicCoeffKv = 0.25f;
    sh->reset();

    // The gate and File>Open ask the same, without a word.
    const Form25::OkRefusal asked = d.okRefusal();
    EXPECT_EQ(asked.message, QString::fromUtf8(c.message));
    EXPECT_EQ(asked.focus, c.focus(d));
    EXPECT_TRUE(sh->messages().empty());

    d.cmd1->click();

    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->lastMessage()->text, QString::fromUtf8(c.message));
    EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
    EXPECT_EQ(sh->lastMessage()->buttons, MsgButtons::OK);
    EXPECT_EQ(d.focusWidget(), c.focus(d));
    if (auto* box = qobject_cast<VbTextBox*>(c.focus(d))) {
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 0);
    }
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.5f);
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.25f);
}

const char* const kMethodMsg = "地震時水平荷重の計算方法を選択してください。";
const char* const kKvRange = "鉛直震度は1未満の値を入力してください。";
const char* const kCoefficientsMsg = "震度の値が正しくありません。";

INSTANTIATE_TEST_SUITE_P(
    Checks, Form25Refusal,
    ::testing::Values(
        Refusal{"NoMethodComesFirst", DesignStandard::Building, nullptr, "", "", kMethodMsg,
                atK1},
        Refusal{"NoKh", DesignStandard::Building, kK1, "", "0", "水平震度を入力して下さい。", atText1},
        Refusal{"NoKv", DesignStandard::Building, kK1, "0.2", "", "鉛直震度を入力して下さい。", atText2},
        Refusal{"KvOne", DesignStandard::Building, kK1, "0.2", "1", kKvRange, atText2},
        Refusal{"KvOneWithDecimals", DesignStandard::Road, kD1, "0.2", "1.0", kKvRange, atText2},
        Refusal{"KvAboveOne", DesignStandard::Building, kK1, "0.2", "2.5", kKvRange, atText2},
        // Stored in single precision this is exactly 1.
        Refusal{"KvRoundingToOne", DesignStandard::Building, kK1, "0.2", "0.99999999", kKvRange,
                atText2},
        Refusal{"RoadWithoutRegion", DesignStandard::Road, kD1, "0.2", "0", "地域別補正係数を選択して下さい。",
                atA},
        // A seismic angle of 90 degrees, which the earth-pressure and wall
        // friction computations refuse, with their message.
        Refusal{"KhAtARightAngle", DesignStandard::Building, kK1, "1e30", "0", kCoefficientsMsg, atText1},
        Refusal{"KhAtARightAngleBackwards", DesignStandard::Building, kK2, "-1e30", "0.5", kCoefficientsMsg,
                atText1}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// Coefficients the seismic earth pressure cannot use, with the soil on the
// design-conditions screen (φ 30, level ground): the focus goes to the box to
// mend, Kv when Kh alone would pass, Kh otherwise.
TEST_F(Form25Screen, UnusableCoefficientsSendTheFocusToTheBoxAtFault) {
    struct Case { const char* kh; const char* kv; QWidget* (*focus)(Form25&); };
    const Case cases[] = {
        {"0.2", "-0.99", atText2},   // 1 + Kv next to nothing with the coefficient acting upward
        {"0.2", "0.99", atText2},    // θk at 87 degrees
        {"0.2", "-1", atText2},
        {"-0.25", "0", atText1},
        {"-0.25", "-0.99", atText1}, // a negative Kh is named first
        {"1e30", "-0.5", atText1},   // θk at a right angle whatever Kv: refused with Kv = 0 as well
        {"1e30", "0.99", atText1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kh) + " / " + c.kv);
        chooseStandard(DesignStandard::Building);
        Form3& f3 = forms().get<Form3>();
        f3.Text7->setText("0");
        f3.Text8->setText("30");
        Form25& d = openDialog();
        d.opt_K2->setValue(true);
        d.Text1->setText(c.kh);
        d.Text2->setText(c.kv);
        sh->reset();
        d.cmd1->click();
        EXPECT_EQ(sh->lastMessage() ? sh->lastMessage()->text : QString(), QString::fromUtf8(kCoefficientsMsg));
        EXPECT_EQ(d.focusWidget(), c.focus(d));
        EXPECT_TRUE(d.Visible());
    }
}

// ---- OK accepted ---------------------------------------------------------------------

TEST_F(Form25Screen, OkUnderBuildingStoresKhKvHidesAndWithdrawsResults) {
    chooseStandard(DesignStandard::Building);
    Form3& f3 = forms().get<Form3>();
    f3.Text15->setText("0.297");
    f3.opt2->setValue(true);
    designModel().RegionalFactorCz = TaggedValue(0.7);
    designModel().StandardSeismicCoeffKho = TaggedValue(0.3);
    Form25& d = openDialog();
    d.opt_K2->setValue(true);
    d.Text1->setText("0.2");
    d.Text2->setText("0.1");
    showResults();
    sh->reset();

    d.cmd1->click();

    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.2f);
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.1f);
    EXPECT_EQ(designModel().RegionalFactorCz.toDouble(), 0.7);   // untouched without a region
    EXPECT_EQ(designModel().StandardSeismicCoeffKho.toDouble(), 0.3);
    ASSERT_TRUE(forms().exists<Form25>());                       // hidden, not discarded
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.opt_K2->Value());
    EXPECT_EQ(f3.Text15->Text(), "");
    EXPECT_FALSE(f3.opt1->Value());
    EXPECT_FALSE(f3.opt2->Value());
    EXPECT_TRUE(f3.cmd5->Enabled());
    EXPECT_TRUE(f3.opt1->Enabled());
    expectResultsWithdrawn();
}

TEST_F(Form25Screen, OkUnderRoadStoresKhoTimesCz) {
    struct Case { VbOptionButton* Form25::*region; TaggedValue::Kind kind; double cz; };
    for (const Case& c : {Case{&Form25::opt_A, TaggedValue::Kind::Integer, 1.0},
                          Case{&Form25::opt_B, TaggedValue::Kind::Double, 0.85},
                          Case{&Form25::opt_C, TaggedValue::Kind::Double, 0.7}}) {
        chooseStandard(DesignStandard::Road);
        Form25& d = openDialog();
        d.opt_D1->setValue(true);
        (d.*c.region)->setValue(true);
        d.Text1->setText("0.2");
        d.Text2->setText("0");
        d.cmd1->click();
        EXPECT_EQ(designModel().RegionalFactorCz.kind(), c.kind);
        EXPECT_EQ(designModel().RegionalFactorCz.toDouble(), c.cz);
        EXPECT_EQ(designModel().SeismicCoeffKh, f32(0.2 * c.cz));
        EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
    }
}

// Under road practice Kh is Kho × Cz: Kho = 1e30 is refused whatever the
// zone, the largest Kho its row admits is stored.
TEST_F(Form25Screen, RoadOkRefusesAKhoAtARightAngle) {
    chooseStandard(DesignStandard::Road);
    Form25& d = openDialog();
    d.opt_D1->setValue(true);
    d.opt_C->setValue(true);
    d.Text2->setText("0");
    d.Text1->setText("1e30");
    d.cmd1->click();
    EXPECT_EQ(sh->lastMessage() ? sh->lastMessage()->text : QString(), "震度の値が正しくありません。");
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);
    sh->reset();
    d.Text1->setText("5");   // θk = 74.05 degrees with Cz 0.7
    d.cmd1->click();
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(designModel().SeismicCoeffKh, 3.5f);
}

TEST_F(Form25Screen, KaDirectEntryFollowsTheMethod) {
    chooseStandard(DesignStandard::Building);
    Form3& f3 = forms().get<Form3>();
    struct Case { VbOptionButton* Form25::*method; bool directEntry; };
    for (const Case& c : {Case{&Form25::opt_K1, false}, Case{&Form25::opt_K2, true}, Case{&Form25::opt_D1, false},
                          Case{&Form25::opt_K2, true}}) {
        Form25& d = openDialog();
        (d.*c.method)->setValue(true);
        d.Text1->setText("0.25");
        d.Text2->setText(" ０ ");   // full width and blanks pass
        d.cmd1->click();
        EXPECT_TRUE(sh->messages().empty());
        EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
        EXPECT_EQ(f3.cmd5->Enabled(), c.directEntry);
        EXPECT_EQ(f3.opt1->Enabled(), c.directEntry);
    }
}

TEST_F(Form25Screen, KvJustBelowOneIsAccepted) {
    chooseStandard(DesignStandard::Building);
    Form25& d = openDialog();
    d.opt_K1->setValue(true);
    d.Text1->setText("0.2");
    d.Text2->setText("0.999");
    d.cmd1->click();
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.999f);
}

// ---- Cancel --------------------------------------------------------------------------

TEST_F(Form25Screen, CancelClearsKhKvDiscardsAndWithdrawsResults) {
    chooseStandard(DesignStandard::Road);
    Form3& f3 = forms().get<Form3>();
    Form25& d = openDialog();
    d.opt_D1->setValue(true);
    d.opt_B->setValue(true);
    d.Text1->setText("0.2");
    d.Text2->setText("0.1");
    d.cmd1->click();
    ASSERT_NE(designModel().SeismicCoeffKh, 0.0f);
    f3.Text15->setText("0.4");
    showResults();

    openDialog().cmd2->click();

    EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
    EXPECT_EQ(designModel().RegionalFactorCz.toDouble(), 0.85);   // left as it was
    EXPECT_EQ(f3.Text15->Text(), "");
    EXPECT_FALSE(forms().exists<Form25>());
    expectResultsWithdrawn();

    FormRegistry::flushDiscarded();
    Form25& fresh = forms().get<Form25>();
    EXPECT_EQ(fresh.Method(), SeismicLoadMethod::None);
    EXPECT_EQ(fresh.Text1->Text(), "");
    EXPECT_FALSE(fresh.opt_B->Value());
}

// ---- the screen on show stays current -------------------------------------------------

// OK and Cancel withdraw the wall-dimension screen's results; creating that
// screen hidden for it must not make it the current screen (print image
// opens the page of the current screen).
TEST_F(Form25Screen, OkAndCancelKeepTheDesignConditionsScreenCurrent) {
    struct Case { const char* name; bool cancel; bool form4Exists; };
    for (const Case& c : {Case{"OkCreatingForm4", false, false}, Case{"CancelCreatingForm4", true, false},
                          Case{"OkWithForm4", false, true}, Case{"CancelWithForm4", true, true}}) {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        chooseStandard(DesignStandard::Building);   // its withdrawal created the wall screen
        forms().discard<Form4>();
        FormRegistry::flushDiscarded();
        if (c.form4Exists)
            forms().get<Form4>();
        designModel().CurrentScreen = 1;
        Form25& d = openDialog();
        d.opt_K1->setValue(true);
        d.Text1->setText("0.2");
        d.Text2->setText("0.1");

        (c.cancel ? d.cmd2 : d.cmd1)->click();

        EXPECT_TRUE(sh->messages().empty()) << c.name;
        EXPECT_TRUE(forms().exists<Form4>()) << c.name;
        EXPECT_EQ(designModel().CurrentScreen.toDouble(), 1.0) << c.name;
    }
}

// ---- preparation by the standard at every opening ---------------------------------

TEST_F(Form25Screen, EveryOpeningIsPreparedForTheCurrentStandard) {
    Form25& d = forms().get<Form25>();
    EXPECT_FALSE(d.frm1->Visible());
    EXPECT_EQ(d.Label7->Caption(), "設計水平震度　Kh=");

    // Opened by a launcher other than the seismic button (the gate, the
    // compute buttons): still the region is offered under road practice.
    struct Step { DesignStandard standard; bool region; const char* caption; };
    for (const Step& s : {Step{DesignStandard::Road, true, "設計水平震度標準値 Kho="},
                          Step{DesignStandard::Building, false, "設計水平震度  Kh="},
                          Step{DesignStandard::Road, true, "設計水平震度標準値 Kho="}}) {
        chooseStandard(s.standard);
        bool seen = false;
        sh->onNextModal<Form25>([&](Form25& dlg) {
            seen = true;
            EXPECT_EQ(dlg.frm1->Visible(), s.region);
            EXPECT_EQ(dlg.Label7->Caption(), QString::fromUtf8(s.caption));
            if (s.region)
                dlg.grab().save(rctest::buildDir() + "/seismic_dialog_road.png");   // for a person to look at
        });
        forms().get<Form25>().ShowModal();
        EXPECT_TRUE(seen);
    }
}

TEST_F(Form25Screen, RoadOkWorksAfterAnUnloadWhateverOpensTheDialog) {
    chooseStandard(DesignStandard::Road);
    openDialog().cmd2->click();   // unloaded: design state
    FormRegistry::flushDiscarded();
    sh->onNextModal<Form25>([](Form25& d) {
        d.opt_D1->setValue(true);
        d.opt_C->setValue(true);
        d.Text1->setText("0.16");
        d.Text2->setText("0");
        d.cmd1->click();
    });
    forms().get<Form25>().ShowModal();
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(designModel().SeismicCoeffKh, f32(0.16 * 0.7));
}

// ---- Enter chain -------------------------------------------------------------------------

TEST_F(Form25Screen, EnterMovesFromKhToKvToOk) {
    Form25& d = openDialog();
    d.Text2->setText("0.1");
    d.Text1->setFocus();
    emit d.Text1->enterPressed();
    EXPECT_EQ(d.focusWidget(), d.Text2);
    EXPECT_EQ(d.Text2->SelLength(), 3);
    emit d.Text2->enterPressed();
    EXPECT_EQ(d.focusWidget(), d.cmd1);
}

// A double click selects from position 10 to the end; a shorter text leaves
// the caret at its end with nothing selected.
TEST_F(Form25Screen, DoubleClickSelectsFromPositionTen) {
    Form25& d = openDialog();
    struct Case { VbTextBox* Form25::*box; const char* text; int start; int length; };
    for (const Case& c : {Case{&Form25::Text1, "0.2", 3, 0}, Case{&Form25::Text2, "0.123456789012", 10, 4}}) {
        VbTextBox* box = d.*c.box;
        box->setText(c.text);
        QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        EXPECT_EQ(box->SelStart(), c.start) << c.text;
        EXPECT_EQ(box->SelLength(), c.length) << c.text;
    }
}

}  // namespace
