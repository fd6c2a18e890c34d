// "断面計算 >": the refusal without a stability result, the rows of the
// parts present, the surcharge-inertia controls by case and method, and the
// coefficient carried over in both modes.
#include "form7_screen_fixture.h"

#include <QFontMetrics>
#include <vector>

TEST_F(Form7Screen, AFreshScreenOffersTheWholeCatalogueInEveryList) {
    Form7& f = f7();
    for (int i = 0; i < kSectionPartCount; ++i) {
        VbComboBox* list = f.row(static_cast<SectionPart>(i)).bar;
        ASSERT_EQ(list->ListCount(), 21);
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_EQ(list->List(0), QStringLiteral("  D10"));
        EXPECT_EQ(list->List(11), QStringLiteral("D25,D29"));
        EXPECT_EQ(list->List(20), QStringLiteral("  D41"));
    }
    EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("60"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Form7"));
}

// The three stress headings side by side: each shows whole within its own
// label, and no label reaches into the next.
TEST_F(Form7Screen, StressHeadingsEachReadOnTheirOwn) {
    Form7& f = f7();
    std::vector<VbLabel*> headings;
    for (const char* caption : {"圧  縮応力度", "引  張応力度", "せん断応力度"}) {
        VbLabel* found = nullptr;
        for (VbLabel* l : f.findChildren<VbLabel*>())
            if (l->Caption() == QString::fromUtf8(caption)) found = l;
        ASSERT_NE(found, nullptr) << caption;
        EXPECT_LE(QFontMetrics(found->font()).horizontalAdvance(found->Caption()), found->contentsRect().width())
            << caption;
        headings.push_back(found);
    }
    for (size_t i = 0; i + 1 < headings.size(); ++i)
        EXPECT_LT(headings[i]->geometry().right(), headings[i + 1]->geometry().left());
}

TEST_F(Form7Screen, WithoutAStabilityResultNothingIsHandedOver) {
    designModel().SlidingSafetyFactor = 0.0f;
    press(form().cmd1);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("安定性の検討をしてください。"));
    EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(focus(), form().cmd3);
    EXPECT_FALSE(forms().exists<Form7>() && f7().Visible());
}

TEST_F(Form7Screen, TypedCoefficientShowsTwoDecimalsInABorderedBox) {
    designModel().BarName[SectionPart::F] = QStringLiteral("D13");
    designModel().BarName[SectionPart::D] = QStringLiteral("D13");
    handOver();
    Form7& f = f7();
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(3));
    EXPECT_EQ(f.Text7->Text(), QStringLiteral("0.33"));
    EXPECT_FLOAT_EQ(designModel().SectionKA, 0.33f);
    EXPECT_TRUE(f.Text7->Border());
    EXPECT_TRUE(f.opt1->Value());
    EXPECT_TRUE(f.opt1->Enabled() && f.cmd4->Enabled());
    EXPECT_FALSE(f.opt2->Value());
    EXPECT_FALSE(f.opt2->Enabled() || f.cmd5->Enabled());
    EXPECT_EQ(focus(), f.Text7);

    // Heel 1.2 with its middle, toe 0.4 without, no key.
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E})
        EXPECT_TRUE(f.row(p).bar->Visible()) << p;
    for (SectionPart p : {SectionPart::F, SectionPart::G}) {
        const Form7::Row r = f.row(p);
        EXPECT_FALSE(r.caption->Visible() || r.bar->Visible() || r.cover->Visible() || r.calcSpacing->Visible() ||
                     r.designSpacing->Visible())
            << p;
    }
    EXPECT_TRUE(designModel().BarName[SectionPart::F].isEmpty());
    EXPECT_EQ(designModel().BarName[SectionPart::D], QStringLiteral("D13"));

    // Normal case: no surcharge inertia.
    for (QWidget* w : std::initializer_list<QWidget*>{f.chk_1, f.txt_1, f.lbl_1, f.lbl_2})
        EXPECT_FALSE(vbVisible(w));
    EXPECT_TRUE(mw.toolbarButtonEnabled(5));
}

TEST_F(Form7Screen, ComputedCoefficientShowsThreeDecimalsWithoutABorder) {
    forms().get<Form3>().opt2->setValue(true);
    handOver();
    Form7& f = f7();
    EXPECT_EQ(f.Text7->Text(), formatNumber(designModel().SectionKA, QStringLiteral("0.000")));
    EXPECT_EQ(f.Text7->Text().size(), 5);
    EXPECT_FALSE(f.Text7->Border());
    EXPECT_TRUE(f.opt2->Value());
    EXPECT_FALSE(f.opt1->Value() || f.opt1->Enabled() || f.cmd4->Enabled());
    EXPECT_TRUE(f.cmd5->Enabled());
    EXPECT_EQ(focus(), f.Text7);
}

TEST_F(Form7Screen, ACoefficientThatCannotBeComputedLeavesTheBoxEmpty) {
    forms().get<Form3>().opt2->setValue(true);
    designModel().WallFrictionAngleSection = 95.0f;
    handOver();
    Form7& f = f7();
    EXPECT_TRUE(f.Text7->Text().isEmpty());
    EXPECT_EQ(lastMessage(), QStringLiteral("主働土圧係数を計算できません。壁背面と土との間の壁面摩擦角（断面計算時）を確認してください。"));
    EXPECT_FALSE(mw.toolbarButtonEnabled(5));   // no coefficient: no print image
}

TEST_F(Form7Screen, SurchargeInertiaControlsFollowTheSeismicMethod) {
    Form3& f3 = forms().get<Form3>();
    f3.opt4->setValue(true);
    Form25& d = forms().get<Form25>();
    designModel().SlidingSafetyFactor = 1.5f;
    Form7& f = f7();
    const std::initializer_list<QWidget*> four{f.chk_1, f.txt_1, f.lbl_1, f.lbl_2};

    // Seismic earth pressure only: disabled and emptied, visibility untouched.
    f.txt_1->setText(QStringLiteral("2.0"));
    d.opt_K1->setValue(true);
    press(form().cmd1);
    for (QWidget* w : four) EXPECT_FALSE(vbEnabled(w));
    EXPECT_TRUE(f.txt_1->Text().isEmpty());

    // Wall inertia, unticked: shown, the box disabled and empty.
    d.opt_K2->setValue(true);
    press(form().cmd1);
    for (QWidget* w : four) EXPECT_TRUE(vbVisible(w));
    EXPECT_TRUE(vbEnabled(f.chk_1));
    EXPECT_FALSE(vbEnabled(f.txt_1));

    // Ticked: the height stays and can be typed.
    f.chk_1->setValue(1);
    f.txt_1->setText(QStringLiteral("2.0"));
    d.opt_D1->setValue(true);
    press(form().cmd1);
    EXPECT_TRUE(vbEnabled(f.txt_1) && vbEnabled(f.lbl_1) && vbEnabled(f.lbl_2));
    EXPECT_EQ(f.txt_1->Text(), QStringLiteral("2.0"));
    EXPECT_EQ(f.chk_1->Value(), 1);

    // Back to the normal case: hidden and emptied, the tick kept.
    f3.opt3->setValue(true);
    designModel().SlidingSafetyFactor = 1.5f;
    press(form().cmd1);
    for (QWidget* w : four) EXPECT_FALSE(vbVisible(w));
    EXPECT_TRUE(f.txt_1->Text().isEmpty());
    EXPECT_EQ(f.chk_1->Value(), 1);
}

TEST_F(Form7Screen, PresenceOfRowsFollowsTheLengthsOfTheLastStabilityRun) {
    handOver();
    Form7& f = f7();
    struct Case {
        float heel, toe, key;
        std::array<bool, 7> shown;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, {true, true, true, true, false, false, false}},
        {0.99f, 1.0f, 0.0f, {true, true, true, false, true, true, false}},
        {0.0f, 0.5f, 0.3f, {true, true, false, false, true, false, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heel);
        DesignModel& m = designModel();
        m.HeelLength = k.heel;
        m.ToeLength = k.toe;
        m.KeyHeight = k.key;
        press(form().cmd1);
        for (int i = 0; i < kSectionPartCount; ++i)
            EXPECT_EQ(f.row(static_cast<SectionPart>(i)).designSpacing->Visible(), k.shown[i]) << i;
    }
}

TEST_F(Form7Screen, ASecondHandOverWithAnotherCoefficientWithdrawsTheParts) {
    handOver();
    Form7& f = f7();
    choose(f.Combo1, 2);
    ASSERT_FALSE(f.Label28->Caption().isEmpty());
    // Pressing it again with the same coefficient keeps the part.
    press(f.cmd3);
    press(form().cmd1);
    EXPECT_EQ(f.Combo1->ListIndex(), 2);
    // A coefficient typed on the section screen meanwhile is replaced, and
    // what was worked out with it goes.
    f.Text7->setText(QStringLiteral("0.40"));
    choose(f.Combo1, 2);
    designModel().SectionCalcDone = 1;
    press(f.cmd3);
    press(form().cmd1);
    EXPECT_EQ(f.Text7->Text(), QStringLiteral("0.33"));
    EXPECT_TRUE(rowEmpty(SectionPart::A));
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
    EXPECT_FLOAT_EQ(designModel().SectionKA, 0.33f);
}
