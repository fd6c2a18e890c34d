// Bar choices and "応力度計算": the calculated spacing shown, the checks in
// their order with their messages and focus, the results with colours,
// verdicts and beeps, and what a successful check switches on.
#include <cmath>

#include "form7_screen_fixture.h"

namespace {

// The model's own run of part `p` of the screen's wall.
DesignModel modelRun(SectionPart p, int bar) {
    DesignModel m = designModel();
    SectionChoices c = forms().get<Form7>().currentChoices();
    computeSectionLoads(m, 0.33f, c);
    computeSectionPart(m, p, {bar, 60.0f, 0.0f}, c);
    return m;
}

}  // namespace

TEST_F(Form7Screen, ABarChoiceShowsTheCalculatedSpacingCutDown) {
    handOver();
    Form7& f = f7();
    mw.setToolbarButtonEnabled(6, true);
    choose(f.Combo3, 4);   // heel fixed end, "  D16"
    const DesignModel ref = modelRun(SectionPart::C, 4);
    EXPECT_EQ(f.Label30->Caption(), QString::number(static_cast<int>(std::floor(ref.CalcSpacing[SectionPart::C]))));
    EXPECT_EQ(designModel().CalcSpacing[SectionPart::C], ref.CalcSpacing[SectionPart::C]);
    EXPECT_EQ(designModel().BarName[SectionPart::C], QStringLiteral("D16"));
    EXPECT_FALSE(mw.toolbarButtonEnabled(3) || mw.toolbarButtonEnabled(5) || mw.toolbarButtonEnabled(6));
    EXPECT_FALSE(f.cmd7->Enabled() || f.chk1->Enabled());
}

TEST_F(Form7Screen, ABarChoiceWithoutACoefficientIsRefused) {
    handOver();
    Form7& f = f7();
    f.Text7->setText(QString());
    choose(f.Combo2, 6);
    EXPECT_EQ(lastMessage(), QStringLiteral("主働土圧係数を入力してください。"));
    EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(focus(), f.Text7);
    EXPECT_EQ(f.Combo2->ListIndex(), -1);
    EXPECT_TRUE(f.Label29->Caption().isEmpty());
    // A coefficient that is not wholly one number is refused alike.
    sh->reset();
    f.Text7->setText(QStringLiteral("abc"));
    choose(f.Combo2, 6);
    EXPECT_EQ(lastMessage(), QStringLiteral("主働土圧係数を入力してください。"));
    EXPECT_EQ(f.Combo2->ListIndex(), -1);
}

// A bar with no effective depth is taken back, named by its part and the
// cover of its member: a cover too deep for any bar sends the engineer to
// "変更"; one too deep for this bar only, to the bar list.
TEST_F(Form7Screen, ABarThatLeavesNoEffectiveDepthIsTakenBack) {
    handOver();
    Form7& f = f7();
    const struct {
        const char* cover;
        int bar;
        const char* message;
        bool toCoverButton;
    } cases[] = {
        // Through the 27.5 cm stem at mid-height.
        {"300", 2, "有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（275mm）とたて壁のかぶり厚さを確認してください。（Ａ 中央部）", true},
        // 270 mm and the smallest bar's 5 mm to its centre fill the 275 mm.
        {"270", 0, "有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（275mm）とたて壁のかぶり厚さを確認してください。（Ａ 中央部）", true},
        // Room for a D10 (5 mm to its centre), none for a D16 (8 mm).
        {"269", 4, "有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（275mm）、たて壁のかぶり厚さと鉄筋の種類を確認してください。（Ａ 中央部）", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        sh->reset();
        f.lbl_r1->setCaption(QString::fromUtf8(c.cover));
        choose(f.Combo1, c.bar);
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.Combo1->ListIndex(), -1);
        EXPECT_TRUE(f.Label28->Caption().isEmpty());
        EXPECT_EQ(focus(), c.toCoverButton ? static_cast<QWidget*>(f.cmd6) : f.Combo1);
    }
    // The D10 the 269 mm cover leaves room for.
    sh->reset();
    choose(f.Combo1, 0);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f.Combo1->ListIndex(), 0);
    EXPECT_FALSE(f.Label28->Caption().isEmpty());
}

TEST_F(Form7Screen, NoDemandShowsADashAndPassesAnySpacing) {
    handOver();
    Form7& f = f7();
    // The stem standing as far out of the ground as it is buried: section A
    // at mid-height has no backfill above it, and no surcharge reaches it.
    designModel().StemProjection = designModel().BackfillAboveBase;
    designModel().BackSurcharge = 0.0f;
    choose(f.Combo1, 2);
    EXPECT_EQ(f.Label28->Caption(), QStringLiteral("－"));
    EXPECT_TRUE(designModel().NoSteelDemand[SectionPart::A]);
}

// A coefficient of 0 or less is no earth pressure: a bar chosen for any part
// is taken back with a message that names the coefficient, the focus goes to
// the KA box, and no spacing (certainly no negative one) is shown.
TEST_F(Form7Screen, ACoefficientOfZeroOrLessIsRefusedForEveryPart) {
    handOver();
    Form7& f = f7();
    const QString message = QStringLiteral("主働土圧係数が0以下のため、鉄筋の間隔が計算できません。主働土圧係数を確認してください。");
    for (const char* ka : {"-0.3", "0", "０"}) {
        for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::E}) {
            SCOPED_TRACE(testing::Message() << ka << " part " << int(p));
            const Form7::Row r = f.row(p);
            f.Text7->setText(QString::fromUtf8(ka));
            sh->reset();
            choose(r.bar, 4);
            EXPECT_EQ(lastMessage(), message);
            EXPECT_EQ(focus(), f.Text7);
            EXPECT_EQ(r.bar->ListIndex(), -1);
            EXPECT_TRUE(r.calcSpacing->Caption().isEmpty());
        }
    }
    // A positive coefficient computes again.
    f.Text7->setText(QStringLiteral("0.333"));
    choose(f.Combo1, 4);
    EXPECT_EQ(f.Combo1->ListIndex(), 4);
    EXPECT_GT(f.Label28->Caption().toInt(), 0);
}

TEST_F(Form7Screen, TheStressCheckAsksInItsOrder) {
    handOver();
    Form7& f = f7();
    fillParts();
    struct Step {
        const char* what;
        std::function<void(Form7&)> spoil;
        QString message;
        QString title;
        std::function<QWidget*(Form7&)> focus;
    };
    const QString error = QStringLiteral("エラーメッセージ");
    const std::vector<Step> steps = {
        {"KA box empty", [](Form7& f) { f.Text7->setText(QString()); },
         QStringLiteral("主働土圧係数を入力又は計算してください。"), error, [](Form7& f) { return f.Text7; }},
        // Read by its leading number this would be 0.3.
        {"KA box with a comma", [](Form7& f) { f.Text7->setText(QStringLiteral("0.3,3")); },
         QStringLiteral("主働土圧係数を入力又は計算してください。"), error, [](Form7& f) { return f.Text7; }},
        {"bar of C empty", [](Form7& f) { f.Combo3->setListIndex(-1); },
         QStringLiteral("鉄筋の種類を選択してください。"), QString(), [](Form7& f) { return f.Combo3; }},
        {"spacing of B empty", [](Form7& f) { f.Text2->setText(QString()); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.Text2; }},
        {"spacing of B with a comma", [](Form7& f) { f.Text2->setText(QStringLiteral("1,50")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.Text2; }},
        {"spacing of C with its unit", [](Form7& f) { f.text3->setText(QStringLiteral("150mm")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.text3; }},
        {"spacing of D zero", [](Form7& f) { f.text4->setText(QStringLiteral("0")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.text4; }},
        {"spacing of E negative", [](Form7& f) { f.Text5->setText(QStringLiteral("-150")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.Text5; }},
        // The sheet and the drawing print whole millimetres: a fraction would
        // be printed other than it is used.
        {"spacing of B with half a millimetre", [](Form7& f) { f.Text2->setText(QStringLiteral("150.5")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.Text2; }},
        {"spacing of C below a millimetre", [](Form7& f) { f.text3->setText(QStringLiteral("0.5")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。"), QString(), [](Form7& f) { return f.text3; }},
        {"spacing of A above its calculated one", [](Form7& f) { f.Text1->setText(QStringLiteral("5000")); },
         QStringLiteral("設計の鉄筋の間隔を計算値よりも小さくしてください。"), QString(),
         [](Form7& f) { return f.Text1; }},
        // Last: the cover stays. Before the bar E lost to it is asked for,
        // the cover that leaves no bar room in the 350 mm base.
        {"cover of E through the base", [](Form7& f) { f.lbl_r5->setCaption(QStringLiteral("500")); },
         QStringLiteral("有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（350mm）とつま先版のかぶり厚さを確認してください。"),
         error, [](Form7& f) { return f.cmd6; }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        f.Text7->setText(QStringLiteral("0.33"));
        fillParts();
        sh->reset();
        designModel().SectionCalcDone = 0;
        s.spoil(f);
        press(f.cmd1);
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(lastMessage(), s.message);
        EXPECT_EQ(sh->lastMessage()->title, s.title);
        EXPECT_EQ(focus(), s.focus(f)) << (focus() ? focus()->metaObject()->className() : "none");
        if (auto* box = qobject_cast<VbTextBox*>(focus())) {
            EXPECT_EQ(box->SelStart(), 0);
            EXPECT_EQ(box->SelLength(), 0);
        }
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_TRUE(f.lbl19->Caption().isEmpty());
    }
}

TEST_F(Form7Screen, HiddenRowsAndTheLargestWholeSpacingWithinTheCalculatedOnePass) {
    handOver();
    Form7& f = f7();
    fillParts();
    // Part F and G are hidden and empty; A's spacing is its calculated
    // spacing cut down to whole millimetres, what the label shows.
    const float calc = designModel().CalcSpacing[SectionPart::A];
    ASSERT_NE(calc, std::floor(calc));
    f.Text1->setText(f.Label28->Caption());
    ASSERT_EQ(f.Text1->Text().toFloat(), std::floor(calc));
    press(f.cmd1);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
}

TEST_F(Form7Screen, ASuccessfulCheckShowsEveryPresentPart) {
    handOver();
    Form7& f = f7();
    fillParts();
    mw.setCommonDialog1FileName(QStringLiteral("/tmp/wall.rcy"));
    press(f.cmd1);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
        SCOPED_TRACE(p);
        const Form7::Row r = f.row(p);
        EXPECT_EQ(r.verdict->Caption(), QStringLiteral("O.K"));
        EXPECT_EQ(r.verdict->ForeColor(), kVerdictOkColour);
        EXPECT_EQ(r.concrete->Caption(), formatNumber(designModel().ConcreteStress[p], QStringLiteral("0.000")));
        EXPECT_EQ(r.steel->Caption().split('.').value(1).size(), 3);
        EXPECT_EQ(designModel().DesignSpacing[p], 150.0f);
    }
    EXPECT_TRUE(rowEmpty(SectionPart::F));
    EXPECT_EQ(sh->beeps(), 0);
    EXPECT_TRUE(mw.toolbarButtonEnabled(3) && mw.toolbarButtonEnabled(5) && mw.toolbarButtonEnabled(6));
    EXPECT_TRUE(f.cmd7->Enabled() && f.chk1->Enabled());

    // The wall screen's verdicts now let overwrite-save stay on.
    press(form().cmd3);
    EXPECT_TRUE(mw.toolbarButtonEnabled(3));
}

TEST_F(Form7Screen, WithoutAFileNameOverwriteSaveStaysAsItWas) {
    handOver();
    Form7& f = f7();
    fillParts();
    press(f.cmd1);
    EXPECT_FALSE(mw.toolbarButtonEnabled(3));
    EXPECT_TRUE(mw.toolbarButtonEnabled(6));
}

TEST_F(Form7Screen, OverAllowableStressesAreMagentaWithOneBeepPerPart) {
    handOver();
    Form7& f = f7();
    fillParts();
    designModel().AllowableCompression = 0.01f;   // every σc is over
    press(f.cmd1);
    EXPECT_EQ(sh->beeps(), 5);
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
        const Form7::Row r = f.row(p);
        EXPECT_EQ(r.verdict->Caption(), QStringLiteral("NG"));
        EXPECT_EQ(r.verdict->ForeColor(), kVerdictNgColour);
        EXPECT_EQ(r.concrete->ForeColor(), kVerdictNgColour);
        EXPECT_EQ(r.steel->ForeColor(), kVerdictOkColour);
        EXPECT_TRUE(designModel().ConcreteStressOver[p]);
        EXPECT_FALSE(designModel().SteelStressOver[p]);
    }
    // The check still counts as done: the verdicts are the engineer's to act on.
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
}

TEST_F(Form7Screen, TickedSurchargeInertiaAsksForItsHeight) {
    Form3& f3 = forms().get<Form3>();
    f3.opt4->setValue(true);
    forms().get<Form25>().opt_K2->setValue(true);
    handOver();
    Form7& f = f7();
    f.chk_1->setValue(1);
    fillParts();
    press(f.cmd1);
    EXPECT_EQ(lastMessage(), QStringLiteral("上載荷重の慣性力の作用位置を入力して下さい。"));
    EXPECT_EQ(focus(), f.txt_1);
    f.txt_1->setText(QStringLiteral("2.5"));   // clears A and B
    fillParts();
    sh->reset();
    press(f.cmd1);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_FLOAT_EQ(designModel().SectionSurchargeInertiaHeight, 2.5f);
}

TEST_F(Form7Screen, APartWithoutABarIsNotChecked) {
    handOver();
    Form7& f = f7();
    fillParts();
    f.Combo4->setListIndex(-1);   // as a replayed design without a bar for D
    f.Ouryoku(SectionPart::D);
    EXPECT_TRUE(resultsEmpty(SectionPart::D));
    EXPECT_EQ(sh->beeps(), 0);
    f.Ouryoku(SectionPart::C);
    EXPECT_EQ(f.lbl21->Caption(), QStringLiteral("O.K"));
}
