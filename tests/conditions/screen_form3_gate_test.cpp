// The gate "寸法の入力 >": its checks in order, the seismic method asked
// through the seismic dialog, and the load case the compute buttons need.
#include "form3_screen_fixture.h"

#include <functional>

namespace {

struct GateStep {
    const char* name;
    std::function<void(Form3&)> fill;   // fills what the previous message asked for
    QString message;
    std::function<QWidget*(Form3&)> focus;
    KaSource ka = KaSource::None;   // where KA comes from after the message
};

TEST_F(Form3Screen, GateReportsEachMissingInputInOrder) {
    Form3& f = form();
    f.Text14->setText("");   // the cohesion box starts with "0"
    const std::vector<GateStep> steps = {
        {"fresh", [](Form3&) {}, "築造地を入力してください。", [](Form3& f) { return f.Text1; }},
        {"site", [](Form3& f) { f.Text1->setText("現場"); }, "材料の許容応力度の計算方法を選択してください。",
         [](Form3& f) { return f.opt_T; }},
        {"road", [](Form3& f) { f.opt_D->setValue(true); }, "コンクリートの設計基準強度を入力してください。",
         [](Form3& f) { return f.Text2; }},
        {"σck 20.9", [](Form3& f) { f.Text2->setText("20.9"); },
         "コンクリートの設計基準強度を21N/mm2以上にしてください。", [](Form3& f) { return f.Text2; }},
        {"σck 21", [](Form3& f) { f.Text2->setText("21"); }, "鉄筋の許容引張応力度を入力してください。",
         [](Form3& f) { return f.text3; }},
        {"ft", [](Form3& f) { f.text3->setText("200"); }, "許容地耐力度を入力してください。",
         [](Form3& f) { return f.text4; }},
        {"qa", [](Form3& f) { f.text4->setText("150"); }, "土の単位体積重量を入力してください。",
         [](Form3& f) { return f.Text5; }},
        {"γ", [](Form3& f) { f.Text5->setText("18"); }, "鉄筋コンクリートの単位体積重量を入力してください。",
         [](Form3& f) { return f.Text6; }},
        {"γc", [](Form3& f) { f.Text6->setText("24.5"); }, "土質を入力してください。",
         [](Form3& f) { return f.cbo1; }},
        {"soil", [](Form3& f) { f.cbo1->setText("砂質土"); }, "地平面と水平面とのなす角度を入力してください。",
         [](Form3& f) { return f.Text7; }},
        {"β", [](Form3& f) { f.Text7->setText("0"); }, "せん断抵抗角を入力してください。",
         [](Form3& f) { return f.Text8; }},
        {"φ", [](Form3& f) { f.Text8->setText("30"); }, "壁背面と土との間の壁面摩擦角を入力してください。",
         [](Form3& f) { return f.Text10; }},
        {"δ", [](Form3& f) { f.Text10->setText("20"); }, "壁背面と土との間の壁面摩擦角を入力してください。",
         [](Form3& f) { return f.Text12; }},
        {"δ section", [](Form3& f) { f.Text12->setText("15"); }, "土質を入力してください。",
         [](Form3& f) { return f.cbo2; }},
        {"foundation soil", [](Form3& f) { f.cbo2->setText("砂質土"); }, "土の粘着力を入力してください。",
         [](Form3& f) { return f.Text14; }},
        {"C", [](Form3& f) { f.Text14->setText("0"); }, "せん断抵抗角を入力してください。",
         [](Form3& f) { return f.Text11; }},
        {"φB", [](Form3& f) { f.Text11->setText("30"); }, "底盤の摩擦係数を入力又は計算してください。",
         [](Form3& f) { return f.opt5; }},
        {"μ typed, still empty", [](Form3& f) { f.opt5->setValue(true); },
         "底盤の摩擦係数を入力又は計算してください。", [](Form3& f) { return f.Text9; }},
        // The empty KA box switches KA to direct entry, so what is typed
        // next counts as typed.
        {"μ", [](Form3& f) { f.Text9->setText("0.5"); }, "主働土圧係数を入力又は計算してください。",
         [](Form3& f) { return f.Text15; }, KaSource::Direct},
        {"KA", [](Form3& f) { f.Text15->setText("0.3"); }, "常時又は地震時を選択してください。",
         [](Form3& f) { return f.cmd1; }, KaSource::Direct},
        {"seismic", [](Form3& f) {
             f.cmd2->click();   // empties δ and KA again
             f.Text10->setText("20");
             f.Text15->setText("0.3");
         },
         "短期の鉄筋の許容引張応力度を入力してください。", [](Form3& f) { return f.Text13; }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.fill(f);
        const size_t before = sh->messages().size();
        f.cmd3->click();
        ASSERT_EQ(sh->messages().size(), before + 1);
        EXPECT_EQ(lastMessage(), s.message);
        EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
        EXPECT_TRUE(s.focus(f)->hasFocus());
        // Only the check of the KA box itself changes where KA comes from.
        EXPECT_EQ(f.kaSource(), s.ka);
        EXPECT_FALSE(forms().exists<Form4>() && forms().get<Form4>().Visible());
    }
}

class Form3Filled : public Form3Screen {
protected:
    void SetUp() override {
        Form3Screen::SetUp();
        Form3& f = form();
        f.Text1->setText("現場");
        f.opt_T->setValue(true);
        for (auto [b, t] : {std::pair{f.Text2, "24"}, {f.text3, "200"}, {f.text4, "150"}, {f.Text5, "18"},
                            {f.Text6, "24"}, {f.Text7, "0"}, {f.Text8, "30"}, {f.Text12, "15"},
                            {f.Text11, "30"}, {f.Text9, "0.5"}})
            b->setText(t);
        f.cbo1->setText("砂質土");
        f.cbo2->setText("砂質土");
    }
};

TEST_F(Form3Filled, SeismicGateAsksForTheMethodThenOpensTheWallScreen) {
    Form3& f = form();
    f.cmd2->click();
    f.Text13->setText("300");
    f.Text10->setText("15");
    f.Text15->setText("0.4");

    // The gate opens the dialog; a method chosen there does not let it through.
    scriptSeismicDialog(&Form25::opt_K2, "0.2", "0");
    f.cmd3->click();
    EXPECT_EQ(lastMessage(), "地震時水平荷重の計算方法を選択してください。");
    ASSERT_EQ(sh->modals().size(), 1u);
    EXPECT_EQ(sh->modalNames().front(), "Form25");
    EXPECT_EQ(sh->pendingModals(), 0u);
    EXPECT_FALSE(forms().get<Form4>().Visible());
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.2f);

    // The dialog's OK emptied KA: the next press asks for it, then passes.
    f.cmd3->click();
    EXPECT_EQ(lastMessage(), "主働土圧係数を入力又は計算してください。");
    f.Text15->setText("0.4");
    const size_t before = sh->messages().size();
    f.cmd3->click();
    EXPECT_EQ(sh->messages().size(), before);
    EXPECT_TRUE(forms().get<Form4>().Visible());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(2));
}

// A filled box holding a value no wall can have stops the gate with a
// sentence naming the box, the focus on it; zero passes where it means none.
TEST_F(Form3Filled, GateRefusesValuesNoWallCanHave) {
    struct Case {
        const char* name;
        std::function<void(Form3&)> change;
        const char* message;                   // "" = the gate passes
        std::function<QWidget*(Form3&)> focus;
        const char* namedBox = "";             // the box the open names beside a shared sentence
    };
    const std::vector<Case> cases = {
        {"γ -1", [](Form3& f) { f.Text5->setText("-1"); }, "土の単位体積重量には0より大きい値を入力してください。",
         [](Form3& f) { return f.Text5; }},
        {"γ 0", [](Form3& f) { f.Text5->setText("0"); }, "土の単位体積重量には0より大きい値を入力してください。",
         [](Form3& f) { return f.Text5; }},
        {"qa 0", [](Form3& f) { f.text4->setText("0"); }, "許容地耐力度には0より大きい値を入力してください。",
         [](Form3& f) { return f.text4; }},
        {"γc -24", [](Form3& f) { f.Text6->setText("-24"); },
         "鉄筋コンクリートの単位体積重量には0より大きい値を入力してください。", [](Form3& f) { return f.Text6; }},
        {"Fc 0 (building)", [](Form3& f) { f.Text2->setText("0"); },
         "コンクリートの設計基準強度には0より大きい値を入力してください。", [](Form3& f) { return f.Text2; }},
        // Road practice's own floor of σck comes first.
        {"σck 0 (road)", [](Form3& f) { f.opt_D->setValue(true); f.cbo1->setText("砂質土"); f.cbo2->setText("砂質土"); f.Text2->setText("0"); },
         "コンクリートの設計基準強度を21N/mm2以上にしてください。", [](Form3& f) { return f.Text2; }},
        {"ft 0", [](Form3& f) { f.text3->setText("0"); }, "鉄筋の許容引張応力度には0より大きい値を入力してください。",
         [](Form3& f) { return f.text3; }},
        {"φ 90", [](Form3& f) { f.Text8->setText("90"); }, "内部摩擦角には90°未満の値を入力してください。",
         [](Form3& f) { return f.Text8; }, "背面土"},
        {"φB -5", [](Form3& f) { f.Text11->setText("-5"); }, "内部摩擦角には0以上の値を入力してください。",
         [](Form3& f) { return f.Text11; }, "基礎地盤"},
        {"δ 90", [](Form3& f) { f.Text10->setText("90"); },
         "壁背面と土との間の壁面摩擦角には90°未満の値を入力してください。", [](Form3& f) { return f.Text10; },
         "安定計算時"},
        {"β -90", [](Form3& f) { f.Text7->setText("-90"); },
         "地平面と水平面とのなす角度には-90°より大きい値を入力してください。", [](Form3& f) { return f.Text7; }},
        {"C -10", [](Form3& f) { f.Text14->setText("-10"); }, "土の粘着力には0以上の値を入力してください。",
         [](Form3& f) { return f.Text14; }},
        {"μ -0.5", [](Form3& f) { f.opt5->setValue(true); f.Text9->setText("-0.5"); },
         "底盤の摩擦係数には0以上の値を入力してください。", [](Form3& f) { return f.Text9; }},
        {"KA 0", [](Form3& f) { f.Text15->setText("0"); }, "主働土圧係数には0より大きい値を入力してください。",
         [](Form3& f) { return f.Text15; }},
        {"short-term ft 0", [](Form3& f) {
             f.cmd2->click();   // empties δ and KA
             f.Text10->setText("20");
             f.Text15->setText("0.3");
             f.Text13->setText("0");
         },
         "短期の鉄筋の許容引張応力度には0より大きい値を入力してください。", [](Form3& f) { return f.Text13; }},
        // The first box in the screen's order is the one refused.
        {"γ and φ", [](Form3& f) { f.Text5->setText("-1"); f.Text8->setText("90"); },
         "土の単位体積重量には0より大きい値を入力してください。", [](Form3& f) { return f.Text5; }},
        // Zero where it means none, negative angles within a quarter turn.
        {"zeros that mean none", [](Form3& f) {
             f.Text14->setText("0");
             f.Text12->setText("0");
             f.Text10->setText("0");
             f.Text7->setText("-10");
         },
         "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();   // a fresh filled screen for each case
        Form3& g = form();
        g.cmd1->click();
        g.Text10->setText("20");
        g.Text15->setText("0.3");
        c.change(g);
        sh->reset();
        const Form3::GateRefusal asked = g.gateRefusal(g.HENSUU());
        g.cmd3->click();
        if (QString::fromUtf8(c.message).isEmpty()) {
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            EXPECT_TRUE(forms().get<Form4>().Visible());
            continue;
        }
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_TRUE(c.focus(g)->hasFocus());
        EXPECT_FALSE(forms().exists<Form4>() && forms().get<Form4>().Visible());
        // Asked away from the screen, the shared sentences name their box.
        const QString named = QString::fromUtf8(c.namedBox);
        EXPECT_EQ(asked.messageNamingBox(),
                  named.isEmpty() ? QString::fromUtf8(c.message)
                                  : QStringLiteral("%1（%2）").arg(QString::fromUtf8(c.message), named));
    }
}

TEST_F(Form3Filled, ComputeButtonsNeedALoadCase) {
    Form3& f = form();
    f.Text10->setText("20");
    for (VbCommandButton* b : {f.cmd6, f.cmd7}) {
        SCOPED_TRACE(b->text().toStdString());
        f.Text15->setText("");
        b->click();
        EXPECT_EQ(lastMessage(), "常時又は地震時を選択してください。");
        EXPECT_TRUE(f.cmd1->hasFocus());
        EXPECT_EQ(f.Text15->Text(), "");
        EXPECT_EQ(f.Text10->Text(), "20");
        EXPECT_TRUE(sh->modals().empty());
    }
}

TEST_F(Form3Filled, NormalCaseComputesCoulombKaAndRefusesAnImpossibleFrictionAngle) {
    Form3& f = form();
    f.cmd1->click();
    f.Text10->setText("20");
    f.cmd6->click();
    EXPECT_EQ(f.Text15->Text(), "0.297");
    EXPECT_EQ(f.kaSource(), KaSource::Computed);
    EXPECT_FALSE(f.Text15->Border());
    EXPECT_TRUE(f.Text15->Locked());
    EXPECT_TRUE(f.cmd3->hasFocus());

    f.Text8->setText("95");
    f.Text15->setText("");
    f.opt2->setValue(false);
    f.cmd6->click();
    EXPECT_EQ(lastMessage(), "内部摩擦角の値が正しくありません。");
    EXPECT_TRUE(f.Text8->hasFocus());
    EXPECT_EQ(f.kaSource(), KaSource::None);
    EXPECT_EQ(f.Text15->Text(), "");
}

TEST_F(Form3Screen, TanPhiWithoutFoundationAngleDeselectsItself) {
    Form3& f = form();
    click(f.opt6);
    EXPECT_EQ(lastMessage(), "内部摩擦角を入力してください。");   // building wording without a standard
    EXPECT_FALSE(f.opt6->Value());
    EXPECT_FALSE(f.Text9->Locked());
    EXPECT_TRUE(f.Text11->hasFocus());

    f.Text11->setText("30");
    click(f.opt6);
    EXPECT_EQ(f.Text9->Text(), "0.577");
    EXPECT_TRUE(f.Text9->Locked());
    EXPECT_TRUE(f.cmd1->hasFocus());

    // A new φB reached without a click (Enter from the cohesion box) makes
    // tan φB stale: μ is withdrawn as a click in the box would.
    f.Text14->setFocus();
    enter(f.Text14);
    ASSERT_TRUE(f.Text11->hasFocus());
    QTest::keyClicks(f.Text11, "35");
    EXPECT_EQ(f.Text9->Text(), "");
    EXPECT_FALSE(f.opt6->Value());
    EXPECT_FALSE(f.Text9->Locked());

    // A click in the μ box marks it typed, also when "直接入力" was already on.
    f.opt5->setValue(true);
    f.Text9->setBorder(false);
    click(f.Text9);
    EXPECT_TRUE(f.Text9->Border());
    EXPECT_TRUE(f.opt5->Value());
}

TEST_F(Form3Screen, StandardSwitchDiscardsTheSeismicCoefficients) {
    Form3& f = form();
    f.cmd2->click();
    scriptSeismicDialog(&Form25::opt_K1, "0.2", "0.1");
    f.cmd4->click();
    EXPECT_EQ(designModel().SeismicCoeffKh, 0.0f);   // no standard: Kh not taken
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.1f);
    ASSERT_TRUE(forms().exists<Form25>());
    f.cbo1->setText("砂質土");
    f.cbo2->setText("岩");
    f.opt_D->setValue(true);
    EXPECT_EQ(f.cbo1->Text(), "");   // the soils are chosen again from the road list
    EXPECT_EQ(f.cbo2->Text(), "");
    EXPECT_EQ(f.cbo1->List(0), "岩盤");
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form25>());
    EXPECT_EQ(designModel().SeismicCoeffKv, 0.0f);
    EXPECT_TRUE(f.Text2->hasFocus());
}

}  // namespace
