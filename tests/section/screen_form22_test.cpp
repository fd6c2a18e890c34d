// The cover dialog: rows of the parts present, prefilled covers, the checks
// of "ＯＫ" in order, what it writes and recomputes, Enter and Cancel.
#include <utility>
#include <vector>

#include "form7_screen_fixture.h"

namespace {

// Fills the dialog when it opens and presses its OK.
std::function<void(Form22&)> fillAndOk(std::vector<std::pair<VbTextBox* Form22::*, QString>> texts) {
    return [texts](Form22& d) {
        for (const auto& [box, text] : texts) (d.*box)->setText(text);
        d.cmd1->click();
    };
}

}  // namespace

TEST_F(Form7Screen, CoverDialogShowsThePartsOfThisWallPrefilled) {
    handOver();
    Form7& f = f7();
    f.lbl_r3->setCaption(QStringLiteral("70"));
    QStringList seen;
    sh->onNextModal<Form22>([&seen](Form22& d) {
        seen << d.Text1->Text() << d.Text2->Text() << d.text3->Text() << d.text4->Text();
        EXPECT_TRUE(d.Text2->Visible() && d.text3->Visible());
        EXPECT_FALSE(d.text4->Visible() || d.Label12->Visible());
        EXPECT_FALSE(d.Label8->Enabled());
        EXPECT_TRUE(d.Label6->Enabled());
        EXPECT_EQ(d.Caption(), QStringLiteral("ルミナフ"));
        EXPECT_EQ(d.Label1->ForeColor(), kDialogHeadingColour);
        d.cmd2->click();
    });
    press(f.cmd6);
    EXPECT_EQ(seen, (QStringList{"60", "70", "60", "60"}));
    EXPECT_EQ(sh->modalNames(), QStringList{"Form22"});
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form22>());   // "キャンセル" unloads it

    // A wall with a key and without a heel: the rows follow at the next opening.
    DesignModel& m = designModel();
    m.HeelLength = 0.0f;
    m.KeyHeight = 0.3f;
    sh->onNextModal<Form22>([](Form22& d) {
        EXPECT_FALSE(d.Text2->Visible());
        EXPECT_TRUE(d.text4->Visible());
        d.cmd2->click();
    });
    press(f.cmd6);
}

TEST_F(Form7Screen, CoverDialogAsksForTheShownRowsInOrder) {
    handOver();
    Form7& f = f7();
    designModel().KeyHeight = 0.3f;
    designModel().KeyWidth = 0.3f;   // a key has a width: its dialog asks for one
    struct Step {
        VbTextBox* Form22::*empty;
        const char* message;
    } steps[] = {
        {&Form22::Text1, "たて壁のかぶり厚さを入力してください。"},
        {&Form22::Text2, "かかと版のかぶり厚さを入力してください。"},
        {&Form22::text3, "つま先版のかぶり厚さを入力してください。"},
        {&Form22::text4, "突起のかぶり厚さを入力してください。"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        sh->reset();
        bool stillOpen = false;
        sh->onNextModal<Form22>([&](Form22& d) {
            (d.*s.empty)->setText(QString());
            d.cmd1->click();
            stillOpen = d.Visible();
            EXPECT_EQ(d.focusWidget(), d.*s.empty);
            d.cmd2->click();
        });
        press(f.cmd6);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(lastMessage(), QString::fromUtf8(s.message));
        EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
        FormRegistry::flushDiscarded();
    }
    // A box not wholly one number is asked for as an empty one; full-width
    // digits and blanks around the number pass.
    for (const char* text : {" ", "6,0", "60mm"}) {
        SCOPED_TRACE(text);
        sh->reset();
        sh->onNextModal<Form22>([&](Form22& d) {
            d.Text1->setText(QString::fromUtf8(text));
            d.cmd1->click();
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.focusWidget(), d.Text1);
            d.cmd2->click();
        });
        press(f.cmd6);
        EXPECT_EQ(lastMessage(), QStringLiteral("たて壁のかぶり厚さを入力してください。"));
        FormRegistry::flushDiscarded();
    }
    sh->reset();
    sh->onNextModal<Form22>(fillAndOk({{&Form22::Text1, " ７０ "}, {&Form22::Text2, "60"}, {&Form22::text3, "60"},
                                       {&Form22::text4, "60"}}));
    press(f.cmd6);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("70"));
}

TEST_F(Form7Screen, CoverDialogWritesTheCoversAndRecomputesChosenParts) {
    handOver();
    Form7& f = f7();
    choose(f.Combo1, 4);
    choose(f.Combo3, 4);
    const QString before = f.Label28->Caption();
    f.lbl_r7->setCaption(QStringLiteral("45"));   // the key's cover: no key on this wall
    designModel().SectionCover[SectionPart::G] = 45.0f;

    sh->onNextModal<Form22>(fillAndOk({{&Form22::Text1, "70"}, {&Form22::Text2, "65.5"}, {&Form22::text3, "50"},
                                       {&Form22::text4, "30"}}));
    press(f.cmd6);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("70"));
    EXPECT_EQ(f.lbl_r2->Caption(), QStringLiteral("70"));
    EXPECT_EQ(f.lbl_r3->Caption(), QStringLiteral("65.5"));
    EXPECT_EQ(f.lbl_r4->Caption(), QStringLiteral("65.5"));
    EXPECT_EQ(f.lbl_r5->Caption(), QStringLiteral("50"));
    EXPECT_EQ(f.lbl_r6->Caption(), QStringLiteral("50"));
    // The absent key keeps its cover.
    EXPECT_EQ(f.lbl_r7->Caption(), QStringLiteral("45"));
    EXPECT_EQ(designModel().SectionCover[SectionPart::G], 45.0f);
    // A and C were worked out again with their new covers; B has no bar.
    EXPECT_FLOAT_EQ(designModel().SectionCover[SectionPart::A], 70.0f);
    EXPECT_FLOAT_EQ(designModel().SectionBarOffset[SectionPart::C], 65.5f + 8.0f);
    EXPECT_NE(f.Label28->Caption(), before);
    EXPECT_TRUE(f.Label29->Caption().isEmpty());
    EXPECT_TRUE(forms().exists<Form22>());   // "ＯＫ" only hides it
    EXPECT_FALSE(forms().get<Form22>().Visible());
}

TEST_F(Form7Screen, CoverDialogWithoutACoefficientRecomputesNothing) {
    handOver();
    Form7& f = f7();
    choose(f.Combo1, 4);
    const QString spacing = f.Label28->Caption();
    f.Text7->setText(QString());
    sh->onNextModal<Form22>(fillAndOk({{&Form22::Text1, "60"}}));   // the cover it had
    press(f.cmd6);
    EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("60"));
    EXPECT_EQ(f.Combo1->ListIndex(), 4);
    EXPECT_EQ(f.Label28->Caption(), spacing);
    EXPECT_TRUE(sh->messages().empty());
}

// A checked design whose stem cover changes while the coefficient box is
// empty: the stem parts cannot be worked out again, so their bars,
// calculated spacings and stresses go (the old ones belonged to the old
// cover) and the stress check asks for a bar again once the coefficient is
// back. The heel, whose cover stayed, keeps everything.
TEST_F(Form7Screen, CoverChangedWithoutACoefficientDropsTheOldCalculation) {
    handOver();
    Form7& f = f7();
    // An empty coefficient box, and one whose text is no usable number.
    for (const char* ka : {"", "0,33"}) {
        SCOPED_TRACE(ka);
        sh->reset();
        for (VbLabel* l : {f.lbl_r1, f.lbl_r2}) l->setCaption(QStringLiteral("60"));
        designModel().SectionCover[SectionPart::A] = designModel().SectionCover[SectionPart::B] = 60.0f;
        f.Text7->setText(QStringLiteral("0.33"));
        fillParts();
        press(f.cmd1);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(f.lbl19->Caption(), QStringLiteral("O.K"));
        const QStringList heel = rowTexts(SectionPart::C);
        f.Text7->setText(QString::fromUtf8(ka));

        sh->onNextModal<Form22>(fillAndOk({{&Form22::Text1, "80"}}));
        press(f.cmd6);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();

        EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("80"));
        for (SectionPart p : {SectionPart::A, SectionPart::B}) {
            EXPECT_EQ(rowTexts(p), (QStringList{"", "", "150", "", "", "", ""})) << int(p);
        }
        EXPECT_EQ(rowTexts(SectionPart::C), heel);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_FALSE(mw.toolbarButtonEnabled(5));
        EXPECT_FALSE(mw.toolbarButtonEnabled(6));
        EXPECT_FALSE(f.cmd7->Enabled());

        f.Text7->setText(QStringLiteral("0.33"));
        press(f.cmd1);
        EXPECT_EQ(lastMessage(), QStringLiteral("鉄筋の種類を選択してください。"));
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
    }
}

TEST_F(Form7Screen, CoverDialogEnterSkipsHiddenRows) {
    handOver();
    DesignModel& m = designModel();
    m.HeelLength = 0.0f;
    m.ToeLength = 0.0f;
    m.KeyHeight = 0.3f;
    sh->onNextModal<Form22>([](Form22& d) {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        d.Text1->setFocus();
        QTest::keyClick(d.Text1, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.text4);
        QTest::keyClick(d.text4, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.cmd1);
        EXPECT_TRUE(d.isVisible());   // moving to "ＯＫ" does not press it
        d.cmd2->click();
    });
    press(f7().cmd6);
    EXPECT_EQ(sh->pendingModals(), 0u);
}

// A cover of zero or less is no cover, and one that leaves no bar of the
// catalogue an effective depth in the thinnest part of its member has no
// room for one: "ＯＫ" refuses either naming the row (the second with that
// thickness), and the section screen keeps its covers and its bars. One
// with room for the smallest bar passes.
TEST_F(Form7Screen, CoverDialogRefusesACoverNoMemberCanHave) {
    handOver();
    Form7& f = f7();
    designModel().KeyHeight = 0.3f;
    designModel().KeyWidth = 0.25f;   // a key has a width: its dialog asks for one
    choose(f.Combo5, 4);
    ASSERT_EQ(f.Combo5->ListIndex(), 4);
    const QString noDepth = QStringLiteral("有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（%1mm）と%2を確認してください。");
    struct Step {
        VbTextBox* Form22::*box;
        const char* text;
        QString message;
    } steps[] = {
        {&Form22::Text1, "-10", QStringLiteral("たて壁のかぶり厚さには0より大きい値を入力してください。")},
        {&Form22::Text1, "0", QStringLiteral("たて壁のかぶり厚さには0より大きい値を入力してください。")},
        {&Form22::Text2, "-0.5", QStringLiteral("かかと版のかぶり厚さには0より大きい値を入力してください。")},
        {&Form22::text3, "０", QStringLiteral("つま先版のかぶり厚さには0より大きい値を入力してください。")},
        {&Form22::text4, "-60", QStringLiteral("突起のかぶり厚さには0より大きい値を入力してください。")},
        // Stem 200 mm at the top, 350 mm at the base: 275 mm at mid-height;
        // 270 mm and the smallest bar's 5 mm to its centre fill it.
        {&Form22::Text1, "300", noDepth.arg("275", "たて壁のかぶり厚さ")},
        {&Form22::Text1, "270", noDepth.arg("275", "たて壁のかぶり厚さ")},
        {&Form22::Text2, "345", noDepth.arg("350", "かかと版のかぶり厚さ")},
        {&Form22::text3, "500", noDepth.arg("350", "つま先版のかぶり厚さ")},
        {&Form22::text4, "250", noDepth.arg("250", "突起のかぶり厚さ")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        sh->reset();
        bool stillOpen = false;
        sh->onNextModal<Form22>([&](Form22& d) {
            (d.*s.box)->setText(QString::fromUtf8(s.text));
            d.cmd1->click();
            stillOpen = d.Visible();
            EXPECT_EQ(d.focusWidget(), d.*s.box);
            d.cmd2->click();
        });
        press(f.cmd6);
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(lastMessage(), s.message);
        EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("60"));
        EXPECT_EQ(f.lbl_r5->Caption(), QStringLiteral("60"));
        EXPECT_EQ(f.Combo5->ListIndex(), 4);
        FormRegistry::flushDiscarded();
    }
    // 269 mm leaves the smallest bar room at mid-height.
    sh->reset();
    sh->onNextModal<Form22>(fillAndOk({{&Form22::Text1, "269"}}));
    press(f.cmd6);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f.lbl_r1->Caption(), QStringLiteral("269"));
    EXPECT_EQ(f.lbl_r2->Caption(), QStringLiteral("269"));
}
