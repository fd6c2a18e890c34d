// The boxes of the design-conditions screen: the Enter chain, the results
// each edit withdraws, and the computed KA and δ that an edit makes stale.
#include "form3_screen_fixture.h"

#include "person_input.h"
#include "platform/numbers.h"

#include <functional>

namespace {

void expectChain(const std::vector<std::pair<QWidget*, QWidget*>>& links) {
    for (auto [from, to] : links) {
        SCOPED_TRACE(from->objectName().toStdString() + " " + std::string(from->metaObject()->className()));
        from->setFocus();
        ASSERT_TRUE(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasFocus());
    }
}

TEST_F(Form3Screen, EnterChainInTheNormalCaseWithKaNotTyped) {
    Form3& f = form();
    f.cmd1->click();
    f.text4->setText("150");
    expectChain({{f.Text1, f.opt_T}, {f.Text2, f.text3}, {f.text3, f.text4}, {f.text4, f.Text5},
                 {f.Text5, f.Text6}, {f.Text6, f.cbo1}, {f.cbo1, f.Text7}, {f.Text7, f.Text8},
                 {f.Text8, f.Text10}, {f.Text10, f.Text12}, {f.Text12, f.cbo2}, {f.cbo2, f.Text14},
                 {f.Text14, f.Text11}, {f.Text11, f.opt5}, {f.Text9, f.cmd1}, {f.Text15, f.cmd3}});
    // The successor's whole text is selected.
    f.text3->setFocus();
    enter(f.text3);
    EXPECT_EQ(f.text4->selectedText(), "150");
    // Enter in the site name withdraws nothing and selects no standard.
    EXPECT_FALSE(f.opt_T->Value());
}

TEST_F(Form3Screen, EnterChainInTheSeismicCaseWithKaTyped) {
    Form3& f = form();
    f.cmd2->click();
    f.cmd5->click();   // KA typed
    f.Text9->setBorder(false);
    f.Text15->setBorder(false);
    expectChain({{f.text3, f.Text13}, {f.Text13, f.text4}, {f.Text11, f.Text9}, {f.Text9, f.Text15}});
    EXPECT_TRUE(f.Text9->Border());
    EXPECT_TRUE(f.Text15->Border());
}

enum class Reach { Everything, StabilityRows, RowsAndToolbar, Nothing };

TEST_F(Form3Screen, EachEditWithdrawsItsReach) {
    struct Case {
        const char* trigger;
        std::function<void(Form3&)> act;
        Reach reach;
    };
    const std::vector<Case> cases = {
        {"click in Fc", [](Form3& f) { click(f.Text2); }, Reach::Everything},
        {"key in γ", [](Form3& f) { type(f.Text5, "1"); }, Reach::Everything},
        {"Enter in β", [](Form3& f) { f.Text7->setFocus(); enter(f.Text7); }, Reach::Everything},
        {"deletion in γc", [](Form3& f) {
             f.Text6->setText("24");
             f.Text6->setCursorPosition(2);
             f.Text6->backspace();
         }, Reach::Everything},
        {"paste-like insert in KA", [](Form3& f) { f.Text15->insert("0.3"); }, Reach::Everything},
        {"paste in KA", [](Form3& f) { rctest::pasteFromMenu(f.Text15, "0.3"); }, Reach::Everything},
        {"Ctrl+V in φ", [](Form3& f) { rctest::pasteByKey(f.Text8, "30"); }, Reach::Everything},
        {"input method in μ", [](Form3& f) { rctest::commitInputMethod(f.Text9, "０．５"); }, Reach::Everything},
        {"input method in stability δ", [](Form3& f) { rctest::commitInputMethod(f.Text10, "１５"); },
         Reach::Everything},
        {"paste in φB", [](Form3& f) { rctest::pasteFromMenu(f.Text11, "30"); }, Reach::Everything},
        {"paste in cohesion", [](Form3& f) { rctest::pasteFromMenu(f.Text14, "10"); }, Reach::Everything},
        {"undo in γ", [this](Form3& f) {
             f.Text5->setFocus();
             f.Text5->insert("1");
             showResults();
             f.Text5->undo();
         }, Reach::Everything},
        {"input method in section δ", [](Form3& f) { rctest::commitInputMethod(f.Text12, "１５"); },
         Reach::Nothing},
        {"常時", [](Form3& f) { f.cmd1->click(); }, Reach::Everything},
        {"地震時", [](Form3& f) { f.cmd2->click(); }, Reach::Everything},
        {"standard", [](Form3& f) { f.opt_T->setValue(true); }, Reach::Everything},
        {"soil chosen", [](Form3& f) { emit f.cbo1->activated(1); }, Reach::StabilityRows},
        {"Enter in soil list", [](Form3& f) { f.cbo2->setFocus(); enter(f.cbo2); }, Reach::StabilityRows},
        {"KA direct entry", [](Form3& f) { f.cmd5->click(); }, Reach::StabilityRows},
        {"cohesion considered", [](Form3& f) { click(f.opt7); }, Reach::StabilityRows},
        {"μ typed", [](Form3& f) { click(f.opt5); }, Reach::StabilityRows},
        {"tanφ", [](Form3& f) {
             f.Text11->setText("30");
             click(f.opt6);
         }, Reach::RowsAndToolbar},
        {"key in section δ", [](Form3& f) { type(f.Text12, "1"); }, Reach::Nothing},
        {"key in site", [](Form3& f) { type(f.Text1, "a"); }, Reach::Nothing},
        {"seismic dialog button", [](Form3& f) {
             f.cmd4->setEnabled(true);   // as after "地震時"
             f.cmd4->click();
         }, Reach::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        showResults();
        c.act(form());
        const Withdrawn got = withdrawn();
        switch (c.reach) {
        case Reach::Everything: EXPECT_EQ(got, (Withdrawn{true, true, true, true})); break;
        // The verdict rows go with the save and print buttons: a design is
        // saved and printed with the verdicts it shows.
        case Reach::StabilityRows: EXPECT_EQ(got, (Withdrawn{true, true, true, false})); break;
        case Reach::RowsAndToolbar: EXPECT_EQ(got, (Withdrawn{true, true, true, false})); break;
        case Reach::Nothing: EXPECT_EQ(got, (Withdrawn{false, false, false, false})); break;
        }
    }
}

class Form3WithKa : public Form3Screen {
protected:
    // Normal case, KA computed from β 0, φ 30, δ 20.
    void SetUp() override {
        Form3Screen::SetUp();
        Form3& f = form();
        f.cmd1->click();
        f.Text7->setText("0");
        f.Text8->setText("30");
        f.Text10->setText("20");
        f.cmd6->click();
        ASSERT_EQ(f.Text15->Text(), "0.297");
    }
};

TEST_F(Form3WithKa, EditsOfItsInputsClearTheComputedKa) {
    const std::vector<std::pair<const char*, std::function<void(Form3&)>>> stale = {
        {"key in β", [](Form3& f) { type(f.Text7, "0"); }},
        {"click in φ", [](Form3& f) { click(f.Text8); }},
        {"deletion in φ", [](Form3& f) { f.Text8->end(false); f.Text8->backspace(); }},
        {"typing in δ", [](Form3& f) { type(f.Text10, "1"); }},
        {"Enter in δ", [](Form3& f) { f.Text10->setFocus(); enter(f.Text10); }},
        {"click in μ", [](Form3& f) { click(f.Text9); }},
        {"new seismic coefficients", [](Form3& f) { f.seismicCoefficientsChanged(); }},
    };
    for (const auto& [name, act] : stale) {
        SCOPED_TRACE(name);
        Form3& f = form();
        f.Text15->setText("0.297");
        f.opt2->setValue(true);
        act(f);
        EXPECT_EQ(f.Text15->Text(), "");
        EXPECT_FALSE(f.opt2->Value());
    }
}

TEST_F(Form3WithKa, OtherEditsAndATypedKaKeepTheBox) {
    Form3& f = form();
    type(f.Text2, "1");
    click(f.Text12);
    EXPECT_EQ(f.Text15->Text(), "0.297");
    // A computed KA cannot be typed over.
    f.Text15->setFocus();
    QTest::keyClicks(f.Text15, "9");
    EXPECT_EQ(f.Text15->Text(), "0.297");
    // Typed, it survives edits of β and φ.
    click(f.Text15);
    EXPECT_EQ(f.kaSource(), KaSource::Direct);
    type(f.Text8, "5");
    EXPECT_EQ(f.Text15->Text(), "0.297");
}

TEST_F(Form3Screen, ComputedDeltaIsWithdrawnByAnEditOfItsInputs) {
    Form3& f = form();
    f.opt_T->setValue(true);
    f.cmd2->click();
    scriptSeismicDialog(&Form25::opt_K1, "0.2", "0");
    f.cmd4->click();
    f.Text7->setText("0");
    f.Text8->setText("35");
    showResults();
    f.cmd7->click();
    EXPECT_EQ(f.Text10->Text(), "30.30");
    EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(1));
    EXPECT_EQ(withdrawn(), (Withdrawn{true, true, true, true}));

    type(f.Text8, "40");   // a new φ: the computed δ no longer holds
    EXPECT_EQ(f.Text10->Text(), "");
    EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(0));

    // φ 95 fails in the formula, φ -5 would pass on as δ := φ: both refused.
    for (const char* phi : {"95", "-5"}) {
        SCOPED_TRACE(phi);
        f.Text8->setText(phi);
        f.Text10->setText("");
        designModel().DeltaComputedFlag = 0;
        f.cmd7->click();
        EXPECT_EQ(lastMessage(), "内部摩擦角の値が正しくありません。");
        EXPECT_TRUE(f.Text8->hasFocus());
        EXPECT_EQ(f.Text10->Text(), "");
        EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(0));
    }
}

TEST_F(Form3Screen, LoadCaseSwitchesTheSeismicButtons) {
    Form3& f = form();
    struct State {
        bool dialog, delta;
        bool operator==(const State&) const = default;
    };
    auto state = [&f] { return State{f.cmd4->Enabled(), f.cmd7->Enabled()}; };
    EXPECT_EQ(state(), (State{false, true}));   // fresh: no dialog before "地震時"
    f.cmd2->click();
    EXPECT_EQ(state(), (State{true, true}));
    f.cmd1->click();
    EXPECT_EQ(state(), (State{false, false}));
}

TEST_F(Form3Screen, BackfillSlopeSwitchesDirectEntryOfKa) {
    Form3& f = form();
    f.Text15->setText("0.3");
    click(f.Text15);
    ASSERT_EQ(f.kaSource(), KaSource::Direct);
    f.Text7->setText("5");
    f.Text7->setFocus();
    f.Text8->setFocus();   // leaving β
    EXPECT_EQ(designModel().BackfillSlopeAngle, 5.0f);
    EXPECT_FALSE(f.cmd5->Enabled());
    EXPECT_EQ(f.kaSource(), KaSource::None);
    EXPECT_EQ(f.Text15->Text(), "");
    EXPECT_TRUE(f.Text15->Locked());
    click(f.Text15);   // no typed KA while direct entry is off
    EXPECT_EQ(f.kaSource(), KaSource::None);

    f.Text7->setText("0");
    f.Text7->setFocus();
    f.Text8->setFocus();
    EXPECT_TRUE(f.cmd5->Enabled());
    EXPECT_FALSE(f.Text15->Locked());
}

TEST_F(Form3Screen, CohesionOptionsAndDoubleClickCaret) {
    Form3& f = form();
    f.Text14->setText("12");
    click(f.opt8);
    EXPECT_EQ(f.Text14->Text(), "0");
    EXPECT_FALSE(f.Text14->Border());
    EXPECT_TRUE(f.Text14->Locked());
    click(f.opt7);
    EXPECT_TRUE(f.Text14->Border());
    EXPECT_FALSE(f.Text14->Locked());
    EXPECT_TRUE(f.Text14->hasFocus());

    f.Text1->setText(QString(35, QChar('a')));
    QTest::mouseDClick(f.Text1, Qt::LeftButton);
    EXPECT_EQ(f.Text1->SelStart(), 30);
    EXPECT_EQ(f.Text1->SelLength(), 5);
}

}  // namespace
