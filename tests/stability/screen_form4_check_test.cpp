// "安定性の検討": the input checks in their order, their messages, focus moves
// and dialogs, and the refusals of walls the model cannot compute.
#include "form4_screen_fixture.h"

namespace {
const QString kNoDimension = QStringLiteral("寸法を入力してください。");
const QString kNoSurcharge = QStringLiteral("上載荷重を入力してください。");
}  // namespace

// Pressing the button on an empty screen and filling in whatever it asks
// for walks through the checks in their order, up to a shown result.
TEST_F(Form4Screen, ChecksRunInOrderFromAnEmptyScreen) {
    Form4& f = form();
    struct Step { QString message; VbTextBox* box; const char* value; };
    const Step steps[] = {
        {QStringLiteral("§番号を入力してください。"), f.Text1, "3"},
        {QStringLiteral("擁壁の記号を入力してください。"), f.Text2, "A"},
        {kNoDimension + QStringLiteral("（擁壁の高さ）"), f.text3, "2.0"},   {kNoDimension + QStringLiteral("（根入れ深さ）"), f.text4, "0.5"},  {kNoDimension + QStringLiteral("（たて壁の突出高さ）"), f.Text5, "0.2"},
        {kNoDimension + QStringLiteral("（たて壁の天端厚さ）"), f.Text10, "0.2"},  {kNoDimension + QStringLiteral("（たて壁前面の勾配）"), f.Text14, "0.05"}, {kNoDimension + QStringLiteral("（たて壁の下端厚さ）"), f.Text11, "0.35"},
        {kNoDimension + QStringLiteral("（かかと版の長さ）"), f.Text12, "1.2"},  {kNoDimension + QStringLiteral("（底版の厚さ）"), f.Text6, "0.35"},  {kNoDimension + QStringLiteral("（かかと版先端の厚さ）"), f.Text7, "0.35"},
        {kNoDimension + QStringLiteral("（つま先版の長さ）"), f.Text13, "0.4"},  {kNoDimension + QStringLiteral("（ハンチの幅）"), f.Text16, "0"},    {kNoDimension + QStringLiteral("（ハンチの高さ）"), f.Text17, "0"},
        {kNoSurcharge + QStringLiteral("（背面上載荷重）"), f.Text18, "10"},
        {kNoDimension + QStringLiteral("（つま先版先端の厚さ）"), f.Text9, "0.35"},   // the toe pair: its end thickness was left empty
        {kNoSurcharge + QStringLiteral("（前面上載荷重）"), f.Text19, "0"},     // with a toe the front surcharge is asked for
    };
    for (const Step& s : steps) {
        press(f.cmd3);
        EXPECT_EQ(lastMessage(), s.message) << s.value;
        EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
        EXPECT_EQ(focus(), s.box) << s.value;
        EXPECT_EQ(s.box->SelStart(), 0);
        s.box->setText(QString::fromUtf8(s.value));
    }
    // The front-soil frame is shown (a toe exists) with no option chosen:
    // the message, and the focus stays on the front surcharge.
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "前面土荷重の計算の有無を選択してください。");
    EXPECT_EQ(focus(), f.Text19);
    f.opt3->setValue(true);

    // No overturning rule: the normal-case dialog opens (its OK is not pressed).
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "転倒に対する検討方法を選択してください。");
    EXPECT_EQ(sh->modalNames(), QStringList{"Form14"});
    chooseNormalRule(&Form14::opt1);

    // Neither vertical-component option: "参入する" becomes selected.
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "土圧の鉛直成分の参入の有無を選択してください。");
    EXPECT_TRUE(f.opt1->Value());
    EXPECT_FALSE(f.Label26->Visible());

    const int messages = int(sh->messages().size());
    press(f.cmd3);
    EXPECT_EQ(int(sh->messages().size()), messages);
    EXPECT_TRUE(f.Label26->Visible());
    EXPECT_EQ(focus(), f.cmd1);
    EXPECT_NE(designModel().SlidingSafetyFactor, 0.0f);
}

TEST_F(Form4Screen, TheFiveFieldsAreCopiedEvenWhenTheFirstCheckFails) {
    Form4& f = form();
    f.Text7->setText("0.4");
    f.Text9->setText("0.3");
    f.Text12->setText("1.5x");
    f.Text13->setText("abc");
    f.Text18->setText("12");
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "§番号を入力してください。");
    const DesignModel& m = designModel();
    EXPECT_EQ(m.HeelEndThickness, 0.4f);
    EXPECT_EQ(m.ToeEndThickness, 0.3f);
    EXPECT_EQ(m.HeelLength, 1.5f);
    EXPECT_EQ(m.ToeLength, 0.0f);
    EXPECT_EQ(m.BackSurcharge, 12.0f);
}

// Single checks on a wall that otherwise passes every check.
struct CheckCase {
    const char* name;
    std::function<void(Form4&)> change;
    const char* message;              // "" = passes every check
    VbTextBox* Form4::*focusBox;      // nullptr: not checked
};

class Form4Checks : public Form4Screen, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Form4Checks, OneCheck) {
    const CheckCase& c = GetParam();
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    c.change(f);
    sh->reset();
    press(f.cmd3);
    if (QString::fromUtf8(c.message).isEmpty()) {
        EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_TRUE(f.Label26->Visible());
        return;
    }
    EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
    if (c.focusBox) {
        EXPECT_EQ(focus(), f.*c.focusBox);
    }
    EXPECT_FALSE(f.Label26->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4Checks,
    ::testing::Values(
        CheckCase{"ReferencePasses", [](Form4&) {}, "", nullptr},
        // A box not wholly one number would be read by its leading number (a
        // blank or "abc" as 0, "1,5" as 1): the wall shown is not the one
        // computed, so it is refused where an empty box is.
        CheckCase{"BlankBoxIsRefused", [](Form4& f) { f.Text19->setText(" "); }, "入力値では安定計算ができません。入力値を確認してください。（前面上載荷重）", &Form4::Text19},
        CheckCase{"NonNumericExposedHeightIsRefused", [](Form4& f) { f.text3->setText("abc"); }, "入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）",
                  &Form4::text3},
        CheckCase{"CommaInTheHeelIsRefused", [](Form4& f) { f.Text12->setText("1,5"); }, "入力値では安定計算ができません。入力値を確認してください。（かかと版の長さ）",
                  &Form4::Text12},
        CheckCase{"UnitAfterTheStemIsRefused", [](Form4& f) { f.Text11->setText("0.5m"); }, "入力値では安定計算ができません。入力値を確認してください。（たて壁の下端厚さ）",
                  &Form4::Text11},
        CheckCase{"FenceHeightWithAUnitIsRefused",
                  [](Form4& f) {
                      f.chk_F->setValue(1);
                      f.Text15->setText("1.2m");
                  },
                  "入力値では安定計算ができません。入力値を確認してください。（フェンスの高さ）", &Form4::Text15},
        CheckCase{"FullWidthAndBlanksPass", [](Form4& f) { f.Text12->setText(" ２．０　"); }, "", nullptr},
        CheckCase{"FrontBatterBeforeStemBottom",
                  [](Form4& f) { f.Text14->setText(""); f.Text11->setText(""); }, "寸法を入力してください。（たて壁前面の勾配）",
                  &Form4::Text14},
        CheckCase{"NoHeelPasses", [](Form4& f) { f.Text12->setText("0"); f.Text7->setText("0"); }, "", nullptr},
        CheckCase{"HeelWithoutEndThickness", [](Form4& f) { f.Text12->setText("2"); f.Text7->setText("0"); },
                  "寸法を入力してください。（かかと版先端の厚さ）", &Form4::Text7},
        CheckCase{"HeelEndWithoutLength", [](Form4& f) { f.Text12->setText("0"); f.Text7->setText("0.4"); },
                  "寸法を入力してください。（かかと版の長さ）", &Form4::Text12},
        CheckCase{"HeelLengthZeroPointZeroPasses",
                  [](Form4& f) { f.Text12->setText("0.0"); f.Text7->setText("0.4"); }, "", nullptr},
        CheckCase{"NoToeAcceptsAnEmptyFrontSurcharge",
                  [](Form4& f) {
                      f.Text13->setText("0"); f.Text9->setText("0"); f.Text19->setText("");
                      f.Frame2->hide(); f.opt3->setValue(false);
                  },
                  "", nullptr},
        CheckCase{"NoToeRefusesAFrontSurchargeThatIsNoNumber",
                  [](Form4& f) {
                      f.Text13->setText("0"); f.Text9->setText("0"); f.Text19->setText("0,55");
                      f.Frame2->hide(); f.opt3->setValue(false);
                  },
                  "入力値では安定計算ができません。入力値を確認してください。（前面上載荷重）", &Form4::Text19},
        CheckCase{"ToeNeedsTheFrontSurcharge", [](Form4& f) { f.Text19->setText(""); },
                  "上載荷重を入力してください。（前面上載荷重）", &Form4::Text19},
        CheckCase{"DeductionWithFivePasses", [](Form4& f) { f.chk1->setValue(1); f.Text18->setText("5"); }, "",
                  nullptr},
        CheckCase{"DeductionBelowFive", [](Form4& f) { f.chk1->setValue(1); f.Text18->setText("4.99"); },
                  "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。",
                  &Form4::Text18},
        CheckCase{"FenceWithoutHeight", [](Form4& f) { f.chk_F->setValue(1); }, "フェンスの高さを入力してください。",
                  &Form4::Text15},
        CheckCase{"FenceWithHeightPasses", [](Form4& f) { f.chk_F->setValue(1); f.Text15->setText("1.2"); }, "",
                  nullptr},
        // A number single precision cannot hold counts as no number: the
        // check of its box refuses it as it refuses an empty box.
        CheckCase{"HugeExposedHeight", [](Form4& f) { f.text3->setText("1e39"); }, "寸法を入力してください。（擁壁の高さ）",
                  &Form4::text3},
        CheckCase{"HugeBackSurcharge", [](Form4& f) { f.Text18->setText("-4e38"); }, "上載荷重を入力してください。（背面上載荷重）",
                  &Form4::Text18},
        CheckCase{"HugeToeEndWithoutToe",
                  [](Form4& f) {
                      f.Text13->setText("0");
                      f.Text9->setText("1e39");
                      f.Frame2->hide();
                  },
                  "寸法を入力してください。（つま先版先端の厚さ）", &Form4::Text9},
        CheckCase{"HugeFrontSurcharge", [](Form4& f) { f.Text19->setText("1e40"); }, "上載荷重を入力してください。（前面上載荷重）",
                  &Form4::Text19},
        CheckCase{"HugeFenceHeight", [](Form4& f) { f.chk_F->setValue(1); f.Text15->setText("1e39"); },
                  "フェンスの高さを入力してください。", &Form4::Text15},
        // A number single precision holds passes the emptiness check; this
        // one is above the largest its row admits, and refused so, naming
        // the box.
        CheckCase{"LargestSingleIsANumber", [](Form4& f) { f.Text19->setText("3.4e38"); },
                  "前面上載荷重には200以下の値を入力してください。", &Form4::Text19}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Screen, CohesionAsksForTheLoadedWidthWithItsOptionsEnabled) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    Form14& d = forms().get<Form14>();
    d.prepareForOpening(0.0f);   // disabled, as the launcher leaves them without cohesion
    designModel().FoundationCohesion = 10.0f;
    bool enabledWhenOpened = false;
    sh->onNextModal<Form14>([&](Form14& dlg) {
        enabledWhenOpened = dlg.lbl1->Enabled() && dlg.opt4->Enabled() && dlg.opt5->Enabled();
    });
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "底版の有効載荷面積に対する検討方法を選択してください。");
    EXPECT_TRUE(enabledWhenOpened);
    EXPECT_FALSE(f.Label26->Visible());
}

TEST_F(Form4Screen, SeismicChecksOpenTheSeismicDialog) {
    Form4& f = form();
    fillReferenceWall();
    goSeismic(nullptr, nullptr);
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "転倒に対する検討方法を選択してください。");
    EXPECT_EQ(sh->modalNames(), QStringList{"Form21"});

    // An overturning rule without a sliding rule.
    forms().get<Form21>().opt1->setValue(true);
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "滑動に対する検討方法を選択してください。");
    EXPECT_EQ(sh->modalNames(), (QStringList{"Form21", "Form21"}));

    // A missing method ends the click: nothing is computed.
    EXPECT_FALSE(f.Label26->Visible());
}

// In the seismic case the fence height box is withdrawn and the model does
// not use the fence: a ticked fence does not stop the check.
TEST_F(Form4Screen, SeismicCaseIgnoresTheTickedFence) {
    Form4& f = form();
    fillReferenceWall();
    f.chk_F->setValue(1);
    goSeismic(&Form21::opt1, &Form21::opt5);
    f.Hide();
    f.Show();
    activate();
    ASSERT_FALSE(f.Text15->Visible());
    press(f.cmd3);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f.Label26->Visible());
}

// Back in the normal case after a seismic activation hid the fence box: the
// check shows it again before sending the focus there.
TEST_F(Form4Screen, FenceCheckNeverFocusesAHiddenBox) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    f.chk_F->setValue(1);
    f.Text15->hide();
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), "フェンスの高さを入力してください。");
    EXPECT_TRUE(f.Text15->Visible());
    EXPECT_EQ(focus(), f.Text15);
}

struct RefusalCase {
    const char* name;
    std::function<void(Form4&)> change;
    const char* message;
    VbTextBox* Form4::*focusBox;
};

class Form4Refusals : public Form4Screen, public ::testing::WithParamInterface<RefusalCase> {};

// Walls the model cannot compute from filled boxes: the message that says
// so, the focus on the box that causes it, no rows, no stability result, no
// print buttons.
TEST_P(Form4Refusals, NothingIsShown) {
    const RefusalCase& c = GetParam();
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    press(f.cmd3);   // a result on show first
    ASSERT_TRUE(f.Label26->Visible());
    c.change(f);
    sh->reset();
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
    EXPECT_EQ(focus(), f.*c.focusBox);
    EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
    EXPECT_FALSE(f.Label26->Visible());
    EXPECT_FALSE(f.Label38->Visible());
    EXPECT_FALSE(mw.toolbarButtonEnabled(5));
    EXPECT_FALSE(mw.toolbarButtonEnabled(6));
    EXPECT_EQ(sh->beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4Refusals,
    ::testing::Values(
        // Every box within its range, the wall still impossible: the stem
        // ends below the base top, or the haunch reaches the stem top.
        RefusalCase{"StemBelowTheBaseTop",
                    [](Form4& f) {
                        f.text3->setText("0.1");
                        f.text4->setText("0.3");
                        f.Text6->setText("0.5");
                        f.Text7->setText("0.5");
                        f.Text9->setText("0.5");
                        f.Text5->setText("0");
                    },
                    "入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）", &Form4::text3},
        RefusalCase{"HaunchAsHighAsTheStem",
                    [](Form4& f) {
                        f.Text16->setText("0.3");
                        f.Text17->setText("2.5");
                    },
                    "入力値では安定計算ができません。入力値を確認してください。（ハンチの高さ）", &Form4::Text17},
        RefusalCase{"NoHorizontalForce",
                    [](Form4& f) {
                        designModel().ActiveEarthPressureCoeff = 0.0f;
                        f.Text18->setText("0");
                    },
                    "入力値では安定計算ができません。入力値を確認してください。", &Form4::text3}),
    [](const auto& info) { return std::string(info.param.name); });

// A filled box holding a value no wall can have: a sentence naming the box,
// the focus on it, asked right after the box's own emptiness check, so the
// first such box in the screen's order is the one named. Zero passes where
// it means none.
TEST_F(Form4Screen, ValuesNoWallCanHaveAreRefusedNamingTheBox) {
    struct Case {
        const char* name;
        std::function<void(Form4&)> change;
        const char* message;          // "" = passes every check
        VbTextBox* Form4::*focusBox;
    };
    const Case cases[] = {
        {"ZeroExposedHeight", [](Form4& f) { f.text3->setText("0"); }, "擁壁の高さには0より大きい値を入力してください。",
         &Form4::text3},
        {"NegativeExposedHeight", [](Form4& f) { f.text3->setText("-2"); },
         "擁壁の高さには0より大きい値を入力してください。", &Form4::text3},
        {"NegativeEmbedment", [](Form4& f) { f.text4->setText("-0.5"); }, "根入れ深さには0以上の値を入力してください。",
         &Form4::text4},
        {"NoStemBottom", [](Form4& f) { f.Text11->setText("0"); }, "たて壁の下端厚さには0より大きい値を入力してください。",
         &Form4::Text11},
        {"NoBaseWidth",
         [](Form4& f) {
             for (VbTextBox* b : {f.Text11, f.Text12, f.Text7, f.Text13, f.Text9}) b->setText("0");
             f.Frame2->hide();
         },
         "たて壁の下端厚さには0より大きい値を入力してください。", &Form4::Text11},
        {"NoBaseThickness", [](Form4& f) { f.Text6->setText("0"); }, "底版の厚さには0より大きい値を入力してください。",
         &Form4::Text6},
        {"NegativeHeel", [](Form4& f) { f.Text12->setText("-1"); }, "かかと版の長さには0以上の値を入力してください。",
         &Form4::Text12},
        {"NegativeHaunch",
         [](Form4& f) {
             f.Text16->setText("0.3");
             f.Text17->setText("-0.3");
         },
         "ハンチの高さには0以上の値を入力してください。", &Form4::Text17},
        {"NegativeToeEnd", [](Form4& f) { f.Text9->setText("-0.35"); },
         "つま先版先端の厚さには0以上の値を入力してください。", &Form4::Text9},
        {"NegativeBackSurcharge", [](Form4& f) { f.Text18->setText("-10"); },
         "背面上載荷重には0以上の値を入力してください。", &Form4::Text18},
        {"NegativeFrontSurcharge", [](Form4& f) { f.Text19->setText("-5"); },
         "前面上載荷重には0以上の値を入力してください。", &Form4::Text19},
        {"NegativeFrontSurchargeWithoutToe",
         [](Form4& f) {
             f.Text13->setText("0");
             f.Text9->setText("0");
             f.Text19->setText("-5");
             f.Frame2->hide();
             f.opt3->setValue(false);
         },
         "前面上載荷重には0以上の値を入力してください。", &Form4::Text19},
        {"NegativeFenceHeight",
         [](Form4& f) {
             f.chk_F->setValue(1);
             f.Text15->setText("-1");
         },
         "フェンスの高さには0以上の値を入力してください。", &Form4::Text15},
        // With the 5 kN/m2 deduction ticked its own check says what is wrong.
        {"NegativeBackSurchargeWithTheDeduction",
         [](Form4& f) {
             f.chk1->setValue(1);
             f.Text18->setText("-10");
         },
         "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。", &Form4::Text18},
        // The first box in the screen's order: the stem projection before
        // the heel, though the heel is also empty.
        {"FirstBoxInOrder",
         [](Form4& f) {
             f.Text5->setText("-0.2");
             f.Text12->setText("");
         },
         "たて壁の突出高さには0以上の値を入力してください。", &Form4::Text5},
        {"EmptyBeforeOutOfRange",
         [](Form4& f) {
             f.Text5->setText("");
             f.Text12->setText("-1");
         },
         "寸法を入力してください。（たて壁の突出高さ）", &Form4::Text5},
        // Zeros that mean none.
        {"NoToeNoHaunchNoSurchargeNoProjection",
         [](Form4& f) {
             for (VbTextBox* b : {f.Text13, f.Text9, f.Text16, f.Text17, f.Text18, f.Text19, f.Text5, f.Text14})
                 b->setText("0");
             f.Frame2->hide();
             f.opt3->setValue(false);
         },
         "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();   // a fresh screen for each case
        Form4& f = form();
        fillReferenceWall();
        chooseNormalRule(&Form14::opt1);
        c.change(f);
        sh->reset();
        const Form4::InputRefusal asked = f.inputRefusal();
        press(f.cmd3);
        if (QString::fromUtf8(c.message).isEmpty()) {
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            EXPECT_TRUE(f.Label26->Visible());
            EXPECT_FALSE(asked.refused());
            continue;
        }
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(asked.message, QString::fromUtf8(c.message));
        EXPECT_EQ(focus(), f.*c.focusBox);
        EXPECT_FALSE(f.Label26->Visible());
        EXPECT_EQ(sh->beeps(), 0);
    }
}

struct KeyCase {
    const char* name;
    const char* height;
    const char* position;
    const char* width;
    const char* message;
};

class Form4KeyRefusals : public Form4Screen, public ::testing::WithParamInterface<KeyCase> {};

// A key of no height or width, or one outside the base (B = 1.95), is
// refused and the key dialog opens again.
TEST_P(Form4KeyRefusals, KeyDialogOpensAgain) {
    const KeyCase& c = GetParam();
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText(c.height);
    d.txt2->setText(c.position);
    d.txt3->setText(c.width);
    press(f.cmd3);
    EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
    EXPECT_EQ(sh->modalNames(), QStringList{"Form19"});
    EXPECT_FALSE(f.Label26->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4KeyRefusals,
    ::testing::Values(KeyCase{"ZeroHeight", "0", "1.0", "0.3", "突起の高さを正しく入力してください。"},
                      KeyCase{"HeightBeyondSingle", "1e39", "1.0", "0.3", "突起の高さを入力してください。"},
                      KeyCase{"NegativeWidth", "0.3", "1.0", "-0.3", "突起の巾を正しく入力してください。"},
                      KeyCase{"PositionAtTheToeEnd", "0.3", "0", "0.3", "突起の位置は底版の範囲内に入力してください。"},
                      KeyCase{"PositionAtTheHeelEnd", "0.3", "1.95", "0.3",
                              "突起の位置は底版の範囲内に入力してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Check 14: in the seismic case a foundation with cohesion needs the loaded
// width of the seismic dialog, which opens with that choice enabled.
TEST_F(Form4Screen, SeismicCohesionAsksForTheLoadedWidth) {
    Form4& f = form();
    fillReferenceWall();
    goSeismic(&Form21::opt1, &Form21::opt5);
    Form21& d = forms().get<Form21>();
    d.prepareForOpening(0.0f, SeismicLoadMethod::InertiaWithNormalPressure);   // disabled without cohesion
    designModel().FoundationCohesion = 10.0f;
    bool enabledWhenOpened = false;
    sh->onNextModal<Form21>([&](Form21& dlg) {
        enabledWhenOpened = dlg.lbl1->Enabled() && dlg.opt7->Enabled() && dlg.opt8->Enabled();
    });
    press(f.cmd3);
    EXPECT_EQ(sh->messageTexts(), QStringList{"底版の有効載荷面積に対する検討方法を選択してください。"});
    EXPECT_EQ(sh->modalNames(), QStringList{"Form21"});
    EXPECT_TRUE(enabledWhenOpened);
    EXPECT_FALSE(f.Label26->Visible());

    // With the width chosen the check passes.
    d.opt7->setValue(true);
    sh->reset();
    press(f.cmd3);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f.Label26->Visible());
}

// In the seismic case, which carries no fence load, the fence ticked again
// after the screen withdrew its height offers no height, and the check asks
// for none: the screen holds no fence height there at any moment.
TEST_F(Form4Screen, SeismicCaseNeitherOffersNorAsksAFenceHeight) {
    Form4& f = form();
    fillReferenceWall();
    f.chk_F->setValue(1);
    goSeismic(&Form21::opt1, &Form21::opt5);
    f.Hide();
    f.Show();
    activate();
    ASSERT_FALSE(f.Text15->Visible());
    f.chk_F->setValue(0);
    f.chk_F->setValue(1);
    EXPECT_FALSE(f.Text15->Visible());
    press(f.cmd3);
    EXPECT_NE(lastMessage(), "フェンスの高さを入力してください。");
    EXPECT_EQ(f.Text15->Text(), "");
}

// A key with only its height typed: the message of the dialog's own check
// for the first empty box, once, and the dialog opens with the focus there.
TEST_F(Form4Screen, KeyWithEmptyBoxesAsksForTheFirstOne) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText("0.3");
    QWidget* focusWhenOpen = nullptr;
    sh->onNextModal<Form19>([&](Form19& dlg) { focusWhenOpen = dlg.focusWidget(); });
    press(f.cmd3);
    EXPECT_EQ(sh->messageTexts(), QStringList{"突起の位置を入力してください。"});
    EXPECT_EQ(sh->modalNames(), QStringList{"Form19"});
    EXPECT_EQ(focusWhenOpen, d.txt2);

    d.txt2->setText("1.0");
    sh->reset();
    sh->onNextModal<Form19>([&](Form19& dlg) { focusWhenOpen = dlg.focusWidget(); });
    press(f.cmd3);
    EXPECT_EQ(sh->messageTexts(), QStringList{"突起の巾を入力してください。"});
    EXPECT_EQ(focusWhenOpen, d.txt3);
    EXPECT_FALSE(f.Label26->Visible());
}

// A dimensioned key under a wall that cannot be computed: one message, for
// the wall; the key dialog has no base to show. Whether the wall is refused
// by a box's range (no stem, so no base) or by the model (a stem ending
// below the base top), the key is not asked about.
TEST_F(Form4Screen, KeyUnderAnImpossibleWallGivesOneMessage) {
    struct Case {
        const char* name;
        std::function<void(Form4&)> change;
        QString message;
        VbTextBox* Form4::*focusBox;
    };
    const Case cases[] = {
        {"no base",
         [](Form4& f) {
             for (VbTextBox* b : {f.Text11, f.Text12, f.Text7, f.Text13, f.Text9}) b->setText("0");
             f.Frame2->hide();
         },
         QStringLiteral("たて壁の下端厚さには0より大きい値を入力してください。"), &Form4::Text11},
        {"stem below the base top",
         [](Form4& f) {
             f.text3->setText("0.1");
             f.text4->setText("0.3");
             f.Text6->setText("0.5");
             f.Text5->setText("0");
         },
         "入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）", &Form4::text3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();   // a fresh screen for each case
        Form4& f = form();
        fillReferenceWall();
        chooseNormalRule(&Form14::opt1);
        c.change(f);
        f.opt6->setValue(true);
        Form19& d = forms().get<Form19>();
        d.txt1->setText("0.3");
        d.txt2->setText("1.0");
        d.txt3->setText("0.3");
        sh->reset();
        press(f.cmd3);
        EXPECT_EQ(sh->messageTexts(), QStringList{c.message});
        EXPECT_TRUE(sh->modalNames().isEmpty());
        EXPECT_EQ(focus(), f.*c.focusBox);
    }
}
