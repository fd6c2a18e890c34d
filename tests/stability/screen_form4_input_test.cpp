// The wall-dimension screen's boxes: partner rules, the front-soil frame,
// the Enter chain and the fence items.
#include "form4_screen_fixture.h"

namespace {

struct PartnerCase {
    const char* name;
    VbTextBox* Form4::*box;       // the box left
    const char* text;             // its text
    VbTextBox* Form4::*partner;
    const char* partnerBefore;
    const char* partnerAfter;
};

}  // namespace

class Form4Partner : public Form4Screen, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(Form4Partner, LeavingABoxSetsItsPartner) {
    const PartnerCase& c = GetParam();
    Form4& f = form();
    (f.*c.partner)->setText(QString::fromUtf8(c.partnerBefore));
    (f.*c.box)->setText(QString::fromUtf8(c.text));
    (f.*c.box)->setFocus();
    f.Text2->setFocus();   // leave the box
    EXPECT_EQ((f.*c.partner)->Text(), QString::fromUtf8(c.partnerAfter));
    EXPECT_EQ((f.*c.box)->Text(), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Form4Partner,
    ::testing::Values(
        PartnerCase{"HeelEmpty", &Form4::Text12, "", &Form4::Text7, "0.4", "0"},
        PartnerCase{"HeelZero", &Form4::Text12, "0", &Form4::Text7, "0.4", "0"},
        PartnerCase{"HeelZeroPointZeroIsAHeel", &Form4::Text12, "0.0", &Form4::Text7, "0.4", "0.4"},
        PartnerCase{"HeelEndZero", &Form4::Text7, "0", &Form4::Text12, "1.2", "0"},
        PartnerCase{"HeelEndEmpty", &Form4::Text7, "", &Form4::Text12, "1.2", "0"},
        PartnerCase{"HeelEndThin", &Form4::Text7, "0.00", &Form4::Text12, "1.2", "1.2"},
        PartnerCase{"ToeEmpty", &Form4::Text13, "", &Form4::Text9, "0.3", "0"},
        PartnerCase{"ToeZero", &Form4::Text13, "0", &Form4::Text9, "0.3", "0"},
        PartnerCase{"ToeZeroPointZeroIsAToe", &Form4::Text13, "0.0", &Form4::Text9, "0.3", "0.3"},
        PartnerCase{"ToeBlankZeroIsAToe", &Form4::Text13, " 0", &Form4::Text9, "0.3", "0.3"},
        PartnerCase{"ToeEndZero", &Form4::Text9, "0", &Form4::Text13, "0.5", "0"},
        PartnerCase{"HaunchWidthZero", &Form4::Text16, "0", &Form4::Text17, "0.2", "0"},
        PartnerCase{"HaunchWidthEmptyChangesNothing", &Form4::Text16, "", &Form4::Text17, "0.2", "0.2"},
        PartnerCase{"HaunchHeightZero", &Form4::Text17, "0", &Form4::Text16, "0.2", "0"},
        PartnerCase{"HaunchHeightEmptyChangesNothing", &Form4::Text17, "", &Form4::Text16, "0.2", "0.2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Screen, ToeEndThicknessShowsTheFrontSoilFrameEvenWithAZeroToe) {
    Form4& f = form();
    f.Frame2->hide();
    f.Text13->setText("0");
    f.Text9->setText("0.3");
    f.Text9->setFocus();
    f.Text2->setFocus();
    EXPECT_TRUE(f.Frame2->Visible());
    EXPECT_EQ(f.Text13->Text(), "0");
}

TEST_F(Form4Screen, ClickInAnEmptyToeHidesTheFrameAndDeselectsBothOptions) {
    Form4& f = form();
    f.opt3->setValue(true);
    f.Text13->setText("0");
    click(f.Text13);
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_FALSE(f.opt3->Value());
    EXPECT_FALSE(f.opt4->Value());
    // Leaving a toe box hides the frame too but keeps the options.
    f.Frame2->show();
    f.opt4->setValue(true);
    f.Text13->setFocus();
    f.Text2->setFocus();
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_TRUE(f.opt4->Value());
}

// The successors of every box, with and without toe and fence.
TEST_F(Form4Screen, EnterChain) {
    Form4& f = form();
    struct Step { VbTextBox* from; QWidget* to; };
    auto run = [&](std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            s.from->setFocus();
            enter(s.from);
            EXPECT_EQ(focus(), s.to) << s.from->objectName().toStdString() << " at "
                                     << s.from->geometry().x() << "," << s.from->geometry().y();
        }
    };
    // Without a toe and without the fence.
    f.Text13->setText("");
    run({{f.Text1, f.Text2}, {f.Text2, f.text3}, {f.text3, f.text4}, {f.text4, f.Text5}, {f.Text5, f.Text10},
         {f.Text10, f.Text14}, {f.Text14, f.Text11}, {f.Text11, f.Text12}, {f.Text12, f.Text6},
         {f.Text6, f.Text7}, {f.Text7, f.Text13}, {f.Text13, f.Text16}, {f.Text16, f.Text17},
         {f.Text17, f.Text18}, {f.Text18, f.cmd4}});
    // Enter in an empty toe length: the toe rule set the end thickness to "0",
    // hid the frame, and left the toe length itself empty.
    EXPECT_EQ(f.Text9->Text(), "0");
    EXPECT_EQ(f.Text13->Text(), "");
    EXPECT_FALSE(f.Frame2->Visible());

    // With a toe of 0.0 and the fence ticked.
    f.chk_F->setValue(1);
    f.Text13->setText("0.0");
    f.Text9->setText("0.3");
    run({{f.Text13, f.Text9}, {f.Text17, f.Text15}, {f.Text15, f.Text18}, {f.Text18, f.Text19},
         {f.Text19, f.cmd4}});
    EXPECT_EQ(f.Text9->Text(), "0.3");
    EXPECT_TRUE(f.Frame2->Visible());

    // The toe end thickness goes on to the haunch, the box after it in the
    // tab order.
    f.Text9->setFocus();
    enter(f.Text9);
    EXPECT_EQ(focus(), f.Text16);
}

TEST_F(Form4Screen, EnterSelectsTheWholeTextOfTheNextBox) {
    Form4& f = form();
    f.Text2->setText("A-12");
    f.Text1->setFocus();
    enter(f.Text1);
    ASSERT_EQ(focus(), f.Text2);
    EXPECT_EQ(f.Text2->SelStart(), 0);
    EXPECT_EQ(f.Text2->SelLength(), 4);
}

TEST_F(Form4Screen, FenceTickShowsItsItemsAndClearingEmptiesTheHeight) {
    Form4& f = form();
    QList<QWidget*> items{f.Text15, f.Label53, f.Label54, f.Line36, f.Line42, f.Line46, f.Line51, f.Line52};
    for (QWidget* w : items) EXPECT_FALSE(vbVisible(w));
    f.chk_F->setValue(1);
    for (QWidget* w : items) EXPECT_TRUE(vbVisible(w));
    EXPECT_EQ(f.Label54->Caption(), "1kN/m");
    f.Text15->setText("1.2");
    f.chk_F->setValue(0);
    for (QWidget* w : items) EXPECT_FALSE(vbVisible(w));
    EXPECT_EQ(f.Text15->Text(), "");
}

TEST_F(Form4Screen, SeismicActivationWithdrawsTheFenceHeightButKeepsTheTick) {
    Form4& f = form();
    f.chk_F->setValue(1);
    f.Text15->setText("1.2");
    forms().get<Form3>().opt4->setValue(true);
    f.Hide();
    forms().get<Form3>().Show();
    f.Show();
    EXPECT_EQ(f.Text15->Text(), "");
    EXPECT_FALSE(f.Text15->Visible());
    EXPECT_FALSE(f.Line46->Visible());
    EXPECT_EQ(f.chk_F->Value(), 1);
    EXPECT_TRUE(f.chk_F->Visible());
    activate();
    f.Text17->setFocus();
    enter(f.Text17);
    EXPECT_EQ(focus(), f.Text18);
    // Clearing and ticking it again offers no height in the seismic case.
    f.chk_F->setValue(0);
    f.chk_F->setValue(1);
    EXPECT_FALSE(f.Text15->Visible());
}

TEST_F(Form4Screen, CreationState) {
    Form4& f = form();
    EXPECT_EQ(f.Caption(), "-");
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(2));
    for (VbTextBox* b : f.textBoxes()) EXPECT_EQ(b->Text(), "");
    EXPECT_TRUE(f.opt5->Value());
    for (VbOptionButton* o : {f.opt1, f.opt2, f.opt3, f.opt4, f.opt6}) EXPECT_FALSE(o->Value());
    EXPECT_EQ(f.chk_F->Value(), 0);
    EXPECT_EQ(f.chk1->Value(), 0);
    EXPECT_TRUE(f.Frame2->Visible());
    EXPECT_TRUE(f.cmd5->Visible());
    EXPECT_EQ(f.cmd2->Caption(), "< 設計条件");
    EXPECT_EQ(f.Text12->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(f.Text13->palette().color(QPalette::Base), QColor(0, 255, 255));
}

TEST_F(Form4Screen, BackfillSketchFollowsTheSlopeOnEveryActivation) {
    Form4& f = form();
    auto lines = f.canvas().lines();
    ASSERT_EQ(lines.size(), 16u);   // ground, band edge, band end, 13 strokes
    EXPECT_EQ(lines[0].p1, QPointF(4210, 2470));
    EXPECT_EQ(lines[0].p2, QPointF(6200, 2470));
    EXPECT_EQ(lines[0].width, 2);
    EXPECT_EQ(lines[1].p2, QPointF(5790, 2230));
    EXPECT_EQ(lines[15].p1, QPointF(4210 + 1560, 2470));
    EXPECT_EQ(lines[15].p2, QPointF(4210 + 1560, 2230));

    // 45 degrees: t = tan(45 · 3.14159 / 180), just under 1.
    designModel().BackfillSlopeAngle = 45.0f;
    const double t = std::tan(45.0 * 3.14159 / 180.0);
    f.Cls();
    f.drawBackfillSketch();
    lines = f.canvas().lines();
    EXPECT_DOUBLE_EQ(lines[0].p2.y(), 2470 - 2000 * t);
    EXPECT_DOUBLE_EQ(lines[1].p2.y(), 2470 - (1560 * t + 240));
}

TEST_F(Form4Screen, BackButtonShowsTheDesignConditionsAndInvalidatesNothing) {
    Form4& f = form();
    showResults();
    press(f.cmd2);
    EXPECT_FALSE(f.Visible());
    Form3& f3 = forms().get<Form3>();
    EXPECT_TRUE(f3.Visible());
    EXPECT_TRUE(f.Label26->Visible());
    EXPECT_EQ(designModel().SlidingSafetyFactor, 1.5f);
}

TEST_F(Form4Screen, SurchargeNoteOpensModally) {
    press(form().cmd6);
    EXPECT_EQ(sh->modalNames(), QStringList{"Form23"});
}

// What the design-conditions gate does when it shows the screen.
TEST_F(Form4Screen, ShownByTheDesignConditionsGate) {
    Form4& f = form();
    f.Hide();
    f.chk1->setValue(1);
    f.opt3->setValue(true);
    forms().get<Form3>().opt2->setValue(true);   // KA computed
    designModel().ToeLength = 0.0f;
    f.canvas().Line(0, 0, 100, 100);
    f.ShowFromDesignConditions();
    activate();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.chk1->Value(), 0);
    EXPECT_FALSE(f.chk1->Enabled());
    EXPECT_FALSE(f.cmd5->Visible());
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_FALSE(f.opt3->Value());
    EXPECT_EQ(focus(), f.Text1);
    // The old drawing is gone; the backfill sketch of this activation stays.
    EXPECT_EQ(f.canvas().lines().size(), 16u);

    // KA typed enables the deduction again; a toe in the model keeps the frame.
    f.Hide();
    forms().get<Form3>().opt1->setValue(true);
    designModel().ToeLength = 0.4f;
    f.Frame2->show();
    f.ShowFromDesignConditions();
    EXPECT_TRUE(f.chk1->Enabled());
    EXPECT_TRUE(f.Frame2->Visible());
}
