// What each edit of the section-design screen clears and withdraws, the
// Enter chain of the design spacings, the back buttons, and the reset from
// the earlier screens.
#include <cmath>

#include "form7_screen_fixture.h"
#include "person_input.h"

namespace {

enum class Cleared { None, ResultsOfB, PartsAB, PartsAtoF, AllParts };

struct Edit {
    const char* what;
    std::function<void(Form7&)> act;
    Cleared cleared;
    bool flagCleared;        // SectionCalcDone := 0
    bool printWithdrawn;     // toolbar buttons 3, 5 and 6 off
    bool drawingDisabled;    // "略配筋図" and "シングル配筋" off
};

}  // namespace

TEST_F(Form7Screen, EachEditClearsWhatItOutdates) {
    const std::vector<Edit> edits = {
        {"click into the KA box", [](Form7& f) { click(f.Text7); }, Cleared::AllParts, true, true, false},
        {"key in the KA box", [](Form7& f) { type(f.Text7, "1"); }, Cleared::PartsAtoF, true, true, false},
        {"Enter in the KA box", [](Form7& f) { f.Text7->setFocus(); enter(f.Text7); }, Cleared::PartsAtoF, true,
         true, false},
        {"paste in the KA box", [](Form7& f) { rctest::pasteFromMenu(f.Text7, "3"); }, Cleared::PartsAtoF, true,
         true, false},
        {"Ctrl+V in the KA box", [](Form7& f) { rctest::pasteByKey(f.Text7, "3"); }, Cleared::PartsAtoF, true,
         true, false},
        {"input method in the KA box", [](Form7& f) { rctest::commitInputMethod(f.Text7, "３"); },
         Cleared::PartsAtoF, true, true, false},
        {"直接入力", [](Form7& f) { press(f.cmd4); }, Cleared::AllParts, true, true, false},
        {"計算する", [](Form7& f) {
             f.cmd5->setEnabled(true);   // as with a computed coefficient
             press(f.cmd5);
         }, Cleared::AllParts, true, true, false},
        {"click into B's spacing", [](Form7& f) { click(f.Text2); }, Cleared::ResultsOfB, true, true, true},
        // Every way of changing a spacing withdraws the drawing of the checked
        // one, as a click into the box does.
        {"key in B's spacing", [](Form7& f) { type(f.Text2, "0"); }, Cleared::ResultsOfB, true, true, true},
        {"Enter in B's spacing", [](Form7& f) { f.Text2->setFocus(); enter(f.Text2); }, Cleared::ResultsOfB, true,
         true, true},
        {"paste in B's spacing", [](Form7& f) { rctest::pasteFromMenu(f.Text2, "0"); }, Cleared::ResultsOfB, true,
         true, true},
        {"Ctrl+V in B's spacing", [](Form7& f) { rctest::pasteByKey(f.Text2, "0"); }, Cleared::ResultsOfB, true,
         true, true},
        {"middle-click paste in B's spacing", [](Form7& f) { rctest::pasteByMiddleButton(f.Text2, "0"); },
         Cleared::ResultsOfB, true, true, true},
        {"drop in B's spacing", [](Form7& f) { rctest::dropText(f.Text2, "0"); }, Cleared::ResultsOfB, true, true,
         true},
        {"input method in B's spacing", [](Form7& f) { rctest::commitInputMethod(f.Text2, "２００"); },
         Cleared::ResultsOfB, true, true, true},
        {"another bar for B", [](Form7& f) { choose(f.Combo2, 6); }, Cleared::ResultsOfB, true, true, true},
        {"surcharge inertia ticked", [](Form7& f) { f.chk_1->setValue(1); }, Cleared::PartsAB, true, true, false},
        {"inertia height set", [](Form7& f) { f.txt_1->setText(QStringLiteral("1")); }, Cleared::PartsAB, true,
         true, false},
        {"double click in B's spacing", [](Form7& f) { QTest::mouseDClick(f.Text2, Qt::LeftButton); },
         Cleared::None, false, false, false},
    };
    handOver();
    Form7& f = f7();
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        sh->reset();
        f.Text7->setText(QStringLiteral("0.33"));
        f.txt_1->setText(QString());
        f.chk_1->setValue(0);
        fillParts();
        // Row G is hidden on this wall but keeps what it holds.
        f.Combo7->setListIndex(3);
        f.Label34->setCaption(QStringLiteral("99"));
        press(f.cmd1);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));

        e.act(f);

        const bool allCleared = e.cleared == Cleared::AllParts;
        const bool aToF = allCleared || e.cleared == Cleared::PartsAtoF;
        EXPECT_EQ(rowEmpty(SectionPart::A), aToF || e.cleared == Cleared::PartsAB);
        EXPECT_EQ(rowEmpty(SectionPart::C), aToF);
        EXPECT_EQ(f.Combo7->ListIndex() == -1, allCleared);
        if (e.cleared == Cleared::ResultsOfB) {
            EXPECT_TRUE(resultsEmpty(SectionPart::B));
            EXPECT_FALSE(f.Text2->Text().isEmpty() && f.Combo2->Text().isEmpty());
            EXPECT_FALSE(resultsEmpty(SectionPart::A));
        }
        EXPECT_EQ(designModel().SectionCalcDone == TaggedValue(0), e.flagCleared);
        EXPECT_EQ(!mw.toolbarButtonEnabled(5) && !mw.toolbarButtonEnabled(6) && !mw.toolbarButtonEnabled(3),
                  e.printWithdrawn);
        EXPECT_EQ(!f.cmd7->Enabled(), e.drawingDisabled);
        if (e.cleared == Cleared::None) {
            EXPECT_FALSE(resultsEmpty(SectionPart::B));
        }
    }
}

TEST_F(Form7Screen, ClickOrTypingInTheKaBoxMakesItTyped) {
    forms().get<Form3>().opt2->setValue(true);
    handOver();
    Form7& f = f7();
    ASSERT_TRUE(f.opt2->Value());
    ASSERT_FALSE(f.Text7->Border());
    click(f.Text7);
    EXPECT_TRUE(f.opt1->Value());
    EXPECT_FALSE(f.opt2->Value());
    EXPECT_TRUE(f.Text7->Border());
    // Typing reached by Tab selects the typed mode as well.
    f.opt2->setValue(true);
    f.Text7->setBorder(false);
    f.Text7->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Text7, "0.3");
    EXPECT_TRUE(f.opt1->Value());
    EXPECT_TRUE(f.Text7->Border());
}

// Choosing the computed coefficient computes it at once, as "計算する" does:
// a typed value never stands under the computed mode, where the report
// would print it under the formula and reopening would replace it.
TEST_F(Form7Screen, ChoosingTheComputedCoefficientComputesIt) {
    forms().get<Form3>().opt2->setValue(true);
    handOver();
    Form7& f = f7();
    const QString computed = f.Text7->Text();
    ASSERT_EQ(computed, QStringLiteral("0.319"));
    click(f.Text7);
    type(f.Text7, "0.2");
    ASSERT_TRUE(f.opt1->Value());
    fillParts();
    press(f.cmd1);
    ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    ASSERT_FALSE(resultsEmpty(SectionPart::B));

    click(f.opt2);
    EXPECT_TRUE(f.opt2->Value());
    EXPECT_FALSE(f.opt1->Value());
    EXPECT_EQ(f.Text7->Text(), computed);
    EXPECT_FALSE(f.Text7->Border());
    // The parts worked out with the typed value are gone with the result.
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::E})
        EXPECT_TRUE(rowEmpty(p));
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
    EXPECT_FALSE(mw.toolbarButtonEnabled(5));

    // A click on the option already chosen changes nothing.
    fillParts();
    const QStringList rowB = rowTexts(SectionPart::B);
    click(f.opt2);
    EXPECT_EQ(rowTexts(SectionPart::B), rowB);
    EXPECT_EQ(f.Text7->Text(), computed);
    // Nor does the program's own choice of the mode (hand-over, opening).
    f.opt1->setValue(true);
    f.Text7->setText(QStringLiteral("0.2"));
    f.opt2->setValue(true);
    EXPECT_EQ(f.Text7->Text(), QStringLiteral("0.2"));
    EXPECT_EQ(rowTexts(SectionPart::B), rowB);
}

// A computed coefficient the formula refuses (the section's δ at 100
// degrees) keeps the KA the engineer typed, under "直接入力", whether
// "計算する" or the computed option asked for it, and withdraws nothing; the
// refusal names the section's δ.
TEST_F(Form7Screen, ARefusedComputedCoefficientKeepsTheTypedOne) {
    forms().get<Form3>().opt2->setValue(true);
    designModel().WallFrictionAngleSection = 100.0f;
    handOver();
    Form7& f = f7();
    ASSERT_TRUE(f.Text7->Text().isEmpty());
    struct Way { const char* what; std::function<void(Form7&)> ask; };
    const Way ways[] = {
        {"計算する", [](Form7& f) { press(f.cmd5); }},
        {"the computed option", [](Form7& f) { click(f.opt2); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        click(f.Text7);
        type(f.Text7, "0.3");
        ASSERT_TRUE(f.opt1->Value());
        ASSERT_FALSE(f.opt2->Value());
        w.ask(f);
        EXPECT_EQ(lastMessage(),
                  QStringLiteral("主働土圧係数を計算できません。壁背面と土との間の壁面摩擦角（断面計算時）を確認してください。"));
        EXPECT_EQ(f.Text7->Text(), QStringLiteral("0.3"));
        EXPECT_TRUE(f.opt1->Value());
        EXPECT_FALSE(f.opt2->Value());
        EXPECT_TRUE(f.Text7->Border());
    }
    // With nothing typed the computed option is not left chosen over an empty box.
    f.Text7->setText(QString());
    f.opt1->setValue(false);
    click(f.opt2);
    EXPECT_FALSE(f.opt1->Value() || f.opt2->Value());
}

TEST_F(Form7Screen, ComputeButtonWritesThreeDecimals) {
    forms().get<Form3>().opt2->setValue(true);
    handOver();
    Form7& f = f7();
    f.Text7->setText(QStringLiteral("0.5"));
    f.Text7->setBorder(true);
    press(f.cmd5);
    // φ 30, δ 15, level ground, the back battered by 0.1 over 2.35.
    DesignModel ref = designModel();
    ref.StemBackAngle = f32(std::atan(0.1 / 2.35) * 180.0 / 3.14159);
    computeSectionKA(ref, f.currentChoices());
    EXPECT_EQ(f.Text7->Text(), formatNumber(ref.SectionKA, QStringLiteral("0.000")));
    EXPECT_EQ(f.Text7->Text(), QStringLiteral("0.319"));
    EXPECT_FALSE(f.Text7->Border());
    EXPECT_TRUE(f.opt2->Value());
}

TEST_F(Form7Screen, EnterMovesAlongTheSpacingsSkippingAbsentParts) {
    handOver();
    Form7& f = f7();
    struct Case {
        const char* what;
        float heel, toe, key;
        VbTextBox* Form7::*from;
        QWidget* (*to)(Form7&);
    };
    auto box = [](VbTextBox* Form7::*b) { return b; };
    const Case cases[] = {
        {"A to B", 1.2f, 0.4f, 0, box(&Form7::Text1), [](Form7& g) -> QWidget* { return g.Text2; }},
        {"B to C with a heel longer than the stem is thick", 1.2f, 0.4f, 0, box(&Form7::Text2),
         [](Form7& g) -> QWidget* { return g.text3; }},
        {"B skips a short heel", 0.3f, 0.4f, 0, box(&Form7::Text2), [](Form7& g) -> QWidget* { return g.Text5; }},
        {"B without heel and toe to the key", 0.3f, 0.0f, 0.3f, box(&Form7::Text2),
         [](Form7& g) -> QWidget* { return g.Text_t1; }},
        {"B without heel, toe, key to the button", 0.0f, 0.0f, 0, box(&Form7::Text2),
         [](Form7& g) -> QWidget* { return g.cmd1; }},
        {"C to D", 1.0f, 0.4f, 0, box(&Form7::text3), [](Form7& g) -> QWidget* { return g.text4; }},
        {"C to E without a heel middle", 0.99f, 0.4f, 0, box(&Form7::text3),
         [](Form7& g) -> QWidget* { return g.Text5; }},
        {"D to the key without a toe", 1.2f, 0.0f, 0.3f, box(&Form7::text4),
         [](Form7& g) -> QWidget* { return g.Text_t1; }},
        {"E to F", 1.2f, 1.0f, 0, box(&Form7::Text5), [](Form7& g) -> QWidget* { return g.Text6; }},
        {"E to the button", 1.2f, 0.4f, 0, box(&Form7::Text5), [](Form7& g) -> QWidget* { return g.cmd1; }},
        {"F to the key", 1.2f, 1.0f, 0.3f, box(&Form7::Text6), [](Form7& g) -> QWidget* { return g.Text_t1; }},
        {"G to the button", 1.2f, 1.0f, 0.3f, box(&Form7::Text_t1), [](Form7& g) -> QWidget* { return g.cmd1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DesignModel& m = designModel();
        m.HeelLength = k.heel;
        m.ToeLength = k.toe;
        m.KeyHeight = k.key;
        press(form().cmd1);   // the rows as for this wall
        VbTextBox* from = f.*k.from;
        from->setText(QStringLiteral("150"));
        from->setFocus();
        enter(from);
        EXPECT_EQ(focus(), k.to(f));
        if (auto* b = qobject_cast<VbTextBox*>(focus())) {
            EXPECT_EQ(b->SelLength(), b->Text().size());
        }
        EXPECT_EQ(from->Text(), QStringLiteral("150"));   // Enter is swallowed
    }
}

TEST_F(Form7Screen, BackButtonsClearNothing) {
    handOver();
    Form7& f = f7();
    fillParts();
    press(f.cmd1);
    const QStringList before = rowTexts(SectionPart::C);

    press(f.cmd3);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(form().Visible());
    EXPECT_EQ(form().focusWidget(), form().Text12);

    press(form().cmd1);
    EXPECT_EQ(rowTexts(SectionPart::C), before);

    press(f.cmd2);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(forms().get<Form3>().Visible());
    EXPECT_EQ(forms().get<Form3>().focusWidget(), forms().get<Form3>().Text1);
    EXPECT_EQ(rowTexts(SectionPart::C), before);
}

TEST_F(Form7Screen, EditsOnTheEarlierScreensResetTheSectionScreen) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool stabilityKept;
    };
    const std::vector<Case> cases = {
        {"a wall dimension", [] { click(forms().get<Form4>().Text12); }, false},
        {"the key option", [] { forms().get<Form4>().opt6->setValue(true); }, true},
        {"δ of the section design", [] { type(forms().get<Form3>().Text12, "1"); }, true},
        {"a design condition", [] { type(forms().get<Form3>().Text5, "1"); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        forms().get<Form4>().opt5->setValue(true);
        press(form().cmd3);
        handOver();
        Form7& f = f7();
        fillParts();
        press(f.cmd1);
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
        k.act();
        for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) EXPECT_TRUE(rowEmpty(p)) << p;
        EXPECT_TRUE(f.Text7->Text().isEmpty());
        EXPECT_FALSE(f.opt1->Value() || f.opt2->Value());
        EXPECT_FALSE(f.cmd7->Enabled() || f.chk1->Enabled());
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_FALSE(mw.toolbarButtonEnabled(3) || mw.toolbarButtonEnabled(5) || mw.toolbarButtonEnabled(6));
        EXPECT_EQ(designModel().SlidingSafetyFactor != 0.0f, k.stabilityKept);
        // Back to the wall screen for the next case.
        forms().get<Form4>().Show();
    }
}

TEST_F(Form7Screen, AKeyDialogBoxEmptiesRowG) {
    Form4& f4 = form();
    f4.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText(QStringLiteral("0.3"));
    d.txt2->setText(QStringLiteral("0.8"));
    d.txt3->setText(QStringLiteral("0.3"));
    press(f4.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    handOver();
    Form7& f = f7();
    ASSERT_TRUE(f.Text_t1->Visible());
    fillParts();
    choose(f.Combo7, 4);
    f.Text_t1->setText(QStringLiteral("150"));
    press(f.cmd1);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_FALSE(f.lbl_t4->Caption().isEmpty());

    click(d.txt1);
    EXPECT_TRUE(rowEmpty(SectionPart::G));
    EXPECT_FALSE(rowEmpty(SectionPart::A));
    EXPECT_FALSE(f.cmd7->Enabled() || f.chk1->Enabled());
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
}
