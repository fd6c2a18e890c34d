// The choices of the design-conditions screen and what hangs on them: the
// design standard and its captions, the load case, the seismic dialog closed
// by its close box, where KA comes from, and the numbers the input checks
// refuse.
#include "form3_screen_fixture.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "stability/Form21.h"

#include <tuple>

namespace {

// Building practice, normal case, every box of the gate filled (KA empty).
class Form3Design : public Form3Screen {
protected:
    void SetUp() override {
        Form3Screen::SetUp();
        Form3& f = form();
        f.Text1->setText("現場");
        f.opt_T->setValue(true);
        f.cmd1->click();
        f.opt5->setValue(true);
        for (auto [b, t] : {std::pair{f.Text2, "24"}, {f.text3, "200"}, {f.text4, "150"}, {f.Text5, "18"},
                            {f.Text6, "24"}, {f.Text7, "0"}, {f.Text8, "30"}, {f.Text10, "20"},
                            {f.Text12, "15"}, {f.Text11, "30"}, {f.Text9, "0.5"}})
            b->setText(t);
        f.cbo1->setText("砂質土");
        f.cbo2->setText("砂質土");
    }
    // KA computed (in the normal case from β 0, φ 30, δ 20: 0.297).
    void computeKa(const char* expected = "0.297") {
        Form3& f = form();
        f.cmd6->click();
        if (expected) {
            ASSERT_EQ(f.Text15->Text(), expected);
        }
        ASSERT_NE(f.Text15->Text(), "");
        ASSERT_EQ(f.kaSource(), KaSource::Computed);
    }
    // The seismic case with a method and Kh 0.2, Kv 0 from the dialog.
    void goSeismic(VbOptionButton* Form25::*method = &Form25::opt_K1) {
        Form3& f = form();
        f.cmd2->click();
        f.Text13->setText("300");
        f.Text10->setText("15");
        scriptSeismicDialog(method, "0.2", "0");
        f.cmd4->click();
        ASSERT_EQ(designModel().SeismicCoeffKh, 0.2f);
    }
    QStringList reportLines() {
        RecordingSurface s;
        designModel().PageTarget = &s;
        form().Ippan();
        designModel().PageTarget = nullptr;
        return s.page().printedLines();
    }
};

// ---- KA and the φB box -------------------------------------------------------------

// A click in φB has nothing to do with KA: a computed KA stays computed (and
// so goes with the next edit of β), a typed one stays typed, none stays none.
TEST_F(Form3Design, ClickInFoundationAngleLeavesTheSourceOfKa) {
    Form3& f = form();
    computeKa();
    showResults();
    click(f.Text11);
    EXPECT_EQ(f.kaSource(), KaSource::Computed);
    EXPECT_EQ(f.Text15->Text(), "0.297");
    EXPECT_TRUE(f.Text15->Locked());
    EXPECT_FALSE(f.Text15->Border());
    EXPECT_EQ(withdrawn(), (Withdrawn{true, true, true, true}));
    type(f.Text7, "5");   // what KA was computed from changes: it goes
    EXPECT_EQ(f.Text15->Text(), "");
    EXPECT_EQ(f.kaSource(), KaSource::None);

    f.Text7->setText("0");
    f.Text15->setText("");
    click(f.Text11);
    EXPECT_EQ(f.kaSource(), KaSource::None);
    f.cmd5->click();
    f.Text15->setText("0.35");
    click(f.Text11);
    EXPECT_EQ(f.kaSource(), KaSource::Direct);
    EXPECT_EQ(f.Text15->Text(), "0.35");
}

// The empty KA box at the gate switches KA to direct entry, so a KA typed
// after the message is printed as typed.
TEST_F(Form3Design, GateWithEmptyKaSwitchesToDirectEntry) {
    Form3& f = form();
    f.cmd3->click();
    EXPECT_EQ(lastMessage(), "主働土圧係数を入力又は計算してください。");
    EXPECT_EQ(f.kaSource(), KaSource::Direct);
    EXPECT_TRUE(f.Text15->hasFocus());
    EXPECT_TRUE(f.Text15->Border());
    EXPECT_FALSE(f.Text15->Locked());
    QTest::keyClicks(f.Text15, "0.35");
    const size_t before = sh->messages().size();
    f.cmd3->click();
    EXPECT_EQ(sh->messages().size(), before);
    EXPECT_TRUE(forms().get<Form4>().Visible());
    EXPECT_EQ(reportLines().filter("直接入力 KA=0.35").size(), 1);
}

// Under the foundation soil list come φB, the cohesion frame and the base
// friction frame, in this order and clear of each other.
TEST_F(Form3Screen, FoundationColumnReadsSoilFrictionCohesionBaseFriction) {
    Form3& f = form();
    const auto top = [&f](QWidget* w) { return w->mapTo(&f, QPoint(0, 0)).y(); };
    const auto bottom = [&](QWidget* w) { return top(w) + w->height(); };
    EXPECT_LE(bottom(f.cbo2), top(f.Text11));
    EXPECT_LE(bottom(f.Text11), top(f.Frame2));
    EXPECT_LE(bottom(f.Frame2), top(f.Frame3));
    EXPECT_LE(bottom(f.Frame3), top(f.Frame4));
    EXPECT_NEAR(f.Label46->geometry().center().y(), f.Text11->geometry().center().y(), 3);
}

// ---- the design standard ----------------------------------------------------------

struct StandardCaptions {
    DesignStandard standard;
    const char* strength;
    const char* bearing;
    const char* friction;
    const char* kh;   // the seismic dialog's horizontal caption
};

TEST_F(Form3Screen, CaptionsFollowTheStandard) {
    Form3& f = form();
    EXPECT_EQ(f.Label56->Caption(), "コンクリートの設計基準強度：Fc=");
    EXPECT_EQ(f.Label54->Caption(), "許容地耐力度（長期）：fe=");
    EXPECT_EQ(f.Label50->Caption(), "内部摩擦角：φ=");
    EXPECT_EQ(f.Label46->Caption(), "内部摩擦角：φ=");
    f.cmd2->click();
    const StandardCaptions cases[] = {
        {DesignStandard::Road, "コンクリートの設計基準強度：σck=", "地盤の許容支持力度（長期）：qa=",
         "せん断抵抗角：φ=", "設計水平震度標準値 Kho="},
        {DesignStandard::Building, "コンクリートの設計基準強度：Fc=", "地盤の許容応力度（長期）：fe=",
         "内部摩擦角：φ=", "設計水平震度  Kh="},
        {DesignStandard::Road, "コンクリートの設計基準強度：σck=", "地盤の許容支持力度（長期）：qa=",
         "せん断抵抗角：φ=", "設計水平震度標準値 Kho="},
    };
    for (const StandardCaptions& c : cases) {
        SCOPED_TRACE(c.strength);
        (c.standard == DesignStandard::Road ? f.opt_D : f.opt_T)->click();
        EXPECT_EQ(f.Label56->Caption(), QString::fromUtf8(c.strength));
        EXPECT_EQ(f.Label54->Caption(), QString::fromUtf8(c.bearing));
        EXPECT_EQ(f.Label50->Caption(), QString::fromUtf8(c.friction));
        EXPECT_EQ(f.Label46->Caption(), QString::fromUtf8(c.friction));
        EXPECT_EQ(f.cbo1->List(0), c.standard == DesignStandard::Road ? "岩盤" : "岩");
        QString shown;
        sh->onNextModal<Form25>([&](Form25& d) {
            shown = d.Label7->Caption();
            d.cmd2->click();
        });
        f.cmd4->click();
        EXPECT_EQ(shown, QString::fromUtf8(c.kh));
    }
}

// A click on the standard already chosen is no switch: the seismic entries,
// the soils and the results stay.
TEST_F(Form3Design, ClickOnTheChosenStandardChangesNothing) {
    Form3& f = form();
    goSeismic();
    f.cbo1->setText("砂質土");
    f.Text15->setText("");
    computeKa("0.452");
    showResults();
    f.opt_T->click();
    EXPECT_TRUE(f.opt_T->Value());
    EXPECT_TRUE(forms().exists<Form25>());
    EXPECT_EQ(forms().get<Form25>().Method(), SeismicLoadMethod::SeismicEarthPressure);
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.2f);
    EXPECT_EQ(f.cbo1->Text(), "砂質土");
    EXPECT_EQ(f.Text15->Text(), "0.452");
    EXPECT_EQ(withdrawn(), (Withdrawn{false, false, false, false}));
}

// A real switch: in the seismic case the coefficients go and with them a
// computed KA and δ; in the normal case a computed KA does not depend on the
// standard and stays.
TEST_F(Form3Design, SwitchOfStandardClearsComputedValuesOnlyInTheSeismicCase) {
    Form3& f = form();
    computeKa();
    showResults();
    f.opt_D->click();
    EXPECT_EQ(f.Text15->Text(), "0.297");
    EXPECT_EQ(f.kaSource(), KaSource::Computed);
    EXPECT_EQ(f.cbo1->Text(), "");
    EXPECT_EQ(withdrawn(), (Withdrawn{true, true, true, true}));

    f.opt_T->click();
    f.Text15->setText("");
    goSeismic();
    f.Text8->setText("35");
    f.cmd7->click();
    ASSERT_EQ(f.Text10->Text(), "30.30");
    computeKa(nullptr);
    f.opt_D->click();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form25>());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);
    EXPECT_EQ(f.Text15->Text(), "");
    EXPECT_EQ(f.kaSource(), KaSource::None);
    EXPECT_EQ(f.Text10->Text(), "");
    EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(0));
}

// ---- the load case ------------------------------------------------------------------

TEST_F(Form3Design, NormalCaseAfterASeismicDesign) {
    Form3& f = form();
    goSeismic();
    forms().get<Form21>();
    f.Text8->setText("35");
    f.cmd7->click();
    ASSERT_EQ(designModel().DeltaComputedFlag, TaggedValue(1));
    computeKa(nullptr);
    f.HENSUU();
    ASSERT_EQ(designModel().AllowableRebarTensionShort, 300.0f);
    showResults();

    f.cmd1->click();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(f.opt3->Value());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
    EXPECT_FALSE(f.Text13->Visible());
    EXPECT_FALSE(f.Label11->Visible());
    EXPECT_FALSE(f.Label12->Visible());
    EXPECT_EQ(f.Text13->Text(), "");
    EXPECT_EQ(designModel().AllowableRebarTensionShort, 0.0f);
    EXPECT_EQ(f.Text10->Text(), "");
    EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(0));
    EXPECT_EQ(f.Text15->Text(), "");
    EXPECT_EQ(f.kaSource(), KaSource::None);
    EXPECT_FALSE(f.cmd4->isEnabled());
    EXPECT_FALSE(f.cmd7->isEnabled());
    EXPECT_FALSE(forms().exists<Form21>());
    EXPECT_FALSE(forms().exists<Form25>());
    EXPECT_EQ(withdrawn(), (Withdrawn{true, true, true, true}));
}

TEST_F(Form3Design, MononobeOkabeKaThroughTheScreen) {
    Form3& f = form();
    goSeismic(&Form25::opt_K1);   // β 0, φ 30, δ 15, Kh 0.2, Kv 0
    f.cmd6->click();
    EXPECT_EQ(f.Text15->Text(), "0.452");
    EXPECT_EQ(f.kaSource(), KaSource::Computed);
    EXPECT_EQ(formatNumber(designModel().SeismicAngleDeg, "0.00"), "11.31");
}

// The seismic earth pressure admits only its own KA: leaving the β box level
// does not switch direct entry back on under it, as it does under the wall
// inertia with the normal earth pressure.
TEST_F(Form3Design, ALevelBackfillKeepsDirectEntryOffUnderTheSeismicEarthPressure) {
    Form3& f = form();
    for (VbOptionButton* Form25::*method : {&Form25::opt_K1, &Form25::opt_D1, &Form25::opt_K2}) {
        goSeismic(method);
        const bool typed = method == &Form25::opt_K2;
        EXPECT_EQ(f.cmd5->isEnabled(), typed);
        type(f.Text7, QString());   // β stays 0
        f.Text8->setFocus();         // leaving the β box
        EXPECT_EQ(f.cmd5->isEnabled(), typed);
        EXPECT_EQ(f.opt1->isEnabled(), typed);
        EXPECT_EQ(f.Text15->Locked(), !typed);
    }
}

// A sloping backfill admits only a computed KA, on every path that would
// switch direct entry back on: "常時", the seismic dialog's "ＯＫ" under the
// wall inertia with the normal earth pressure, and a slope typed with the
// focus left in its box when the gate is pressed.
TEST_F(Form3Design, ASlopingBackfillKeepsDirectEntryOffOnEveryPath) {
    Form3& f = form();
    const auto directEntry = [&f] { return f.cmd5->isEnabled() || f.opt1->isEnabled() || !f.Text15->Locked(); };
    type(f.Text7, "10");
    f.Text8->setFocus();   // leaving the β box
    ASSERT_FALSE(directEntry());
    f.cmd1->click();   // "常時"
    EXPECT_FALSE(directEntry());
    goSeismic(&Form25::opt_K2);
    EXPECT_FALSE(directEntry());
    click(f.Text15);
    EXPECT_EQ(f.kaSource(), KaSource::None);

    // Level again, KA typed; then a slope typed, and the gate pressed with
    // the focus still in the β box.
    f.Text7->setText("0");
    f.Text7->setFocus();
    f.Text8->setFocus();
    ASSERT_TRUE(directEntry());
    f.cmd5->click();
    type(f.Text15, "0.35");
    ASSERT_EQ(f.kaSource(), KaSource::Direct);
    f.Text7->selectAll();
    type(f.Text7, "10");
    sh->reset();
    f.cmd3->click();   // "寸法の入力 >"
    EXPECT_EQ(lastMessage(), QStringLiteral("主働土圧係数を入力又は計算してください。"));
    EXPECT_EQ(f.kaSource(), KaSource::None);
    EXPECT_EQ(f.Text15->Text(), QString());
    EXPECT_FALSE(directEntry());
    // The computed KA passes.
    f.cmd6->click();
    EXPECT_EQ(f.kaSource(), KaSource::Computed);
    sh->reset();
    f.cmd3->click();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

// An absurd Kh takes θk to 90 degrees and, in single precision, past it.
// The seismic dialog refuses it with the message of the computations; a Kh
// the model holds all the same (from a project file) is refused by "KA
// 計算する" (with a negative δ the other divisors stay positive, cos θk does
// not) and by "δ 計算する" alike.
TEST_F(Form3Design, AbsurdSeismicCoefficientIsRefused) {
    Form3& f = form();
    f.cmd2->click();
    f.Text10->setText("-10");
    sh->onNextModal<Form25>([&](Form25& d) {
        d.opt_K1->setValue(true);
        d.Text1->setText("1e9");
        d.Text2->setText("0");
        d.cmd1->click();
        EXPECT_EQ(lastMessage(), "震度の値が正しくありません。");
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.focusWidget(), d.Text1);
        d.Text1->setText("0.2");
        d.cmd1->click();
    });
    f.cmd4->click();
    ASSERT_EQ(designModel().SeismicCoeffKh, 0.2f);

    for (VbCommandButton* compute : {f.cmd6, f.cmd7}) {
        SCOPED_TRACE(compute->Caption().toStdString());
        designModel().SeismicCoeffKh = 1e9f;
        f.Text10->setText("-10");
        f.cmd7->setEnabled(true);
        sh->reset();
        sh->onNextModal<Form25>([](Form25& d) { d.cmd1->click(); });   // the dialog opened to mend it
        compute->click();
        EXPECT_EQ(sh->messages().empty() ? QString() : sh->messages().front().text, "震度の値が正しくありません。");
        EXPECT_EQ(f.Text15->Text(), "");
        EXPECT_EQ(f.kaSource(), KaSource::None);
        EXPECT_EQ(f.Text10->Text(), "-10");
    }
}

// The dialog's "ＯＫ" takes only coefficients with which the seismic earth
// pressure has a value for the soil on the screen (β 0, φ 30) and the δ that
// "δ 計算する" gives; "δ 計算する" and "KA 計算する" refuse the same pairs when
// the model holds them all the same (from a project file).
TEST_F(Form3Design, SeismicDialogDeltaAndKaRefuseTheSamePairs) {
    Form3& f = form();
    f.cmd2->click();
    // A refusal puts the focus in the box at fault: Kv where Kh alone passes.
    enum Fault { None, Kh, Kv };
    struct Pair { const char* kh; const char* kv; Fault fault; };
    const Pair pairs[] = {{"2", "0", Kh},      {"10", "0", Kh},      {"100", "0", Kh},   {"0.2", "-5", Kv},
                          {"0.2", "-1", Kv},   {"0.2", "0.99", Kv},  {"1.74", "0", Kh},  {"1.73", "0", None},
                          {"0.2", "-0.5", None}, {"0.2", "0", None}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.kh) + " " + p.kv);
        sh->reset();
        bool refused = false;
        sh->onNextModal<Form25>([&](Form25& d) {
            d.opt_K1->setValue(true);
            d.Text1->setText(QString::fromUtf8(p.kh));
            d.Text2->setText(QString::fromUtf8(p.kv));
            d.cmd1->click();
            refused = d.Visible();
            if (refused) {
                EXPECT_EQ(lastMessage(), "震度の値が正しくありません。");
                EXPECT_EQ(d.focusWidget(), p.fault == Kv ? d.Text2 : d.Text1);
                d.cmd2->click();
            }
        });
        f.cmd4->click();
        EXPECT_EQ(refused, p.fault != None);
        if (p.fault == None) {
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            f.cmd7->click();
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            f.cmd6->click();
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            EXPECT_NE(f.Text15->Text(), "");
            continue;
        }
        // The same pair in the model, with the dialog's method chosen.
        for (VbCommandButton* compute : {f.cmd7, f.cmd6}) {
            SCOPED_TRACE(compute->Caption().toStdString());
            scriptSeismicDialog(&Form25::opt_K1, "0.2", "0");
            f.cmd4->click();
            f.Text10->setText("30");
            f.Text15->setText("");
            designModel().SeismicCoeffKh = f32(leadingNumber(QString::fromUtf8(p.kh)));
            designModel().SeismicCoeffKv = f32(leadingNumber(QString::fromUtf8(p.kv)));
            sh->reset();
            sh->onNextModal<Form25>([](Form25& d) { d.cmd2->click(); });   // the dialog opened to mend it
            compute->click();
            EXPECT_EQ(sh->messages().empty() ? QString() : sh->messages().front().text, "震度の値が正しくありません。");
            EXPECT_EQ(f.Text15->Text(), "");
            EXPECT_EQ(f.Text10->Text(), "30");
        }
    }
}

// ---- the seismic dialog's close box ----------------------------------------------------

// The close box does what "キャンセル" does, after an earlier OK as well.
TEST_F(Form3Design, SeismicDialogCloseBoxCancels) {
    Form3& f = form();
    goSeismic();
    for (bool cancelButton : {true, false}) {
        SCOPED_TRACE(cancelButton ? "キャンセル" : "close box");
        designModel().SeismicCoeffKh = 0.2f;
        designModel().SeismicCoeffKv = 0.1f;
        f.Text15->setText("0.452");
        sh->onNextModal<Form25>([&](Form25& d) {
            ASSERT_TRUE(d.opt_K1->Value());
            d.Text1->setText("0.3");
            if (cancelButton)
                d.cmd2->click();
            else
                d.close();
        });
        f.cmd4->click();
        FormRegistry::flushDiscarded();
        EXPECT_FALSE(forms().exists<Form25>());
        EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);
        EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
        EXPECT_EQ(f.Text15->Text(), "");
        EXPECT_EQ(forms().get<Form25>().Method(), SeismicLoadMethod::None);
        EXPECT_EQ(forms().get<Form25>().Text1->Text(), "");
        // Reopened for the next round with the method chosen again.
        scriptSeismicDialog(&Form25::opt_K1, "0.2", "0");
        f.cmd4->click();
    }
}

// ---- numbers the checks refuse or read -------------------------------------------------

// A box whose number single precision cannot hold is refused by its own
// check, as an empty box is; full-width digits read as their ASCII forms.
struct NumberCase {
    const char* name;
    VbTextBox* Form3::*box;
    const char* text;
    const char* message;   // nullptr: the gate goes on to the KA box
};

class Form3Numbers : public Form3Design, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(Form3Numbers, GateRefusesNumbersBeyondSinglePrecision) {
    const NumberCase& c = GetParam();
    Form3& f = form();
    f.Text15->setText("0.3");
    (f.*c.box)->setText(QString::fromUtf8(c.text));
    f.cmd3->click();
    if (!c.message) {
        EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        return;
    }
    EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
    EXPECT_TRUE((f.*c.box)->hasFocus());
    EXPECT_EQ((f.*c.box)->SelStart(), 0);
    EXPECT_FALSE(forms().get<Form4>().Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Form3Numbers,
    ::testing::Values(
        NumberCase{"Strength", &Form3::Text2, "1e39", "コンクリートの設計基準強度を入力してください。"},
        NumberCase{"RebarLong", &Form3::text3, "-1e39", "鉄筋の許容引張応力度を入力してください。"},
        NumberCase{"Bearing", &Form3::text4, "1e39", "許容地耐力度を入力してください。"},
        // A single-precision bearing whose short-term double is not.
        NumberCase{"BearingDoubled", &Form3::text4, "2e38", "許容地耐力度を入力してください。"},
        NumberCase{"SoilWeight", &Form3::Text5, "1e40kN", "土の単位体積重量を入力してください。"},
        NumberCase{"ConcreteWeight", &Form3::Text6, "1e39", "鉄筋コンクリートの単位体積重量を入力してください。"},
        NumberCase{"Slope", &Form3::Text7, "1e39", "地平面と水平面とのなす角度を入力してください。"},
        NumberCase{"Friction", &Form3::Text8, "１ｅ３９", "内部摩擦角を入力してください。"},
        NumberCase{"Delta", &Form3::Text10, "1e39", "壁背面と土との間の壁面摩擦角を入力してください。"},
        NumberCase{"DeltaSection", &Form3::Text12, "1e39", "壁背面と土との間の壁面摩擦角を入力してください。"},
        NumberCase{"Cohesion", &Form3::Text14, "1e39", "土の粘着力を入力してください。"},
        NumberCase{"FoundationFriction", &Form3::Text11, "1e39", "内部摩擦角を入力してください。"},
        NumberCase{"Mu", &Form3::Text9, "1e39", "底盤の摩擦係数を入力又は計算してください。"},
        NumberCase{"Ka", &Form3::Text15, "1e39", "主働土圧係数を入力又は計算してください。"},
        // Read, and refused by its row: no wall has it.
        NumberCase{"LargestSingle", &Form3::Text5, "3.4e38", "土の単位体積重量には200以下の値を入力してください。"},
        // Not wholly one number: refused with the box's own message.
        NumberCase{"NonNumeric", &Form3::Text5, "abc", "土の単位体積重量を入力してください。"},
        NumberCase{"Comma", &Form3::Text2, "2,4", "コンクリートの設計基準強度を入力してください。"},
        NumberCase{"TrailingUnit", &Form3::Text8, "30度", "内部摩擦角を入力してください。"},
        NumberCase{"KaWithComma", &Form3::Text15, "0,3", "主働土圧係数を入力又は計算してください。"},
        NumberCase{"FullWidthWithBlanks", &Form3::Text5, " １８ ", nullptr}),
    [](const ::testing::TestParamInfo<NumberCase>& i) { return std::string(i.param.name); });

TEST_F(Form3Design, FullWidthNumbersReadAsTyped) {
    Form3& f = form();
    f.Text2->setText("２４");
    f.Text8->setText("３０．０");
    f.Text7->setText("－０．５");
    f.HENSUU();
    EXPECT_EQ(designModel().ConcreteStrength, 24.0f);
    EXPECT_EQ(designModel().BackfillFrictionAngle, 30.0f);
    EXPECT_EQ(designModel().BackfillSlopeAngle, -0.5f);

    f.cmd2->click();
    scriptSeismicDialog(&Form25::opt_K1, "０．２", "－０．１");
    f.cmd4->click();
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.2f);
    EXPECT_EQ(designModel().SeismicCoeffKv, -0.1f);
}

// The seismic dialog's boxes and tan φB refuse such numbers too.
TEST_F(Form3Design, SeismicBoxesAndTanPhiRefuseNumbersBeyondSinglePrecision) {
    Form3& f = form();
    f.cmd2->click();
    for (const auto& [khText, kvText, message] : {std::tuple{"1e39", "0", "水平震度を入力して下さい。"},
                                                  std::tuple{"0.2", "-1e39", "鉛直震度を入力して下さい。"}}) {
        SCOPED_TRACE(message);
        const char* const kh = khText;
        const char* const kv = kvText;
        bool open = false;
        sh->onNextModal<Form25>([&](Form25& d) {
            d.opt_K1->setValue(true);
            d.Text1->setText(kh);
            d.Text2->setText(kv);
            d.cmd1->click();
            open = d.Visible();
            d.cmd2->click();
        });
        f.cmd4->click();
        EXPECT_EQ(lastMessage(), QString::fromUtf8(message));
        EXPECT_TRUE(open);
    }

    f.Text11->setText("1e39");
    click(f.opt6);
    EXPECT_EQ(lastMessage(), "内部摩擦角を入力してください。");
    EXPECT_FALSE(f.opt6->Value());
    EXPECT_EQ(f.Text9->Text(), "0.5");
    EXPECT_TRUE(f.Text11->hasFocus());
}

}  // namespace
