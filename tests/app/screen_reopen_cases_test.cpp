// Designs that once saved results the inputs on screen did not give, worked
// through the screens again: each edit must withdraw what it outdates, so
// that what can be saved reopens in a fresh program to what was shown.
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include "platform/numbers.h"

namespace {

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

QString finishedFixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/finished/") + QString::fromUtf8(name);
}

class ReopenCases : public ProjectScreens {
protected:
    // The bars of the parts on show that have none chosen (D16 for part A,
    // D13 for the rest), the calculated spacing (at most 250) as the design
    // spacing, and "応力度計算", on the section screen as it stands.
    void designSectionsAgain() {
        Form7& f7 = forms().get<Form7>();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            if (!r.bar->Visible() || r.bar->ListIndex() >= 0) continue;
            const int bar = r.bar->findText(i == 0 ? QStringLiteral("  D16") : QStringLiteral("  D13"));
            r.bar->setCurrentIndex(bar);
            emit r.bar->activated(bar);
            const QString calc = r.calcSpacing->Caption();
            ASSERT_FALSE(calc.isEmpty()) << i << ": " << lastMessage().toStdString();
            type(r.designSpacing, QString::number(calc == QStringLiteral("－") ? 250 : qMin(250, calc.toInt())));
        }
        f7.cmd1->click();   // "応力度計算"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    }
    // "寸法の入力 >", "安定性の検討" and "断面計算 >" on the design on screen.
    void pressToTheSections() {
        forms().get<Form3>().cmd3->click();
        Form4& f4 = forms().get<Form4>();
        f4.cmd3->click();
        f4.cmd1->click();
        ASSERT_TRUE(sh->messages().empty()) << sh->messageTexts().join(QStringLiteral(" / ")).toStdString();
        ASSERT_TRUE(forms().get<Form7>().Visible());
    }
    bool saveAsOffered() {
        mw->Men_F_Click();
        return mw->Men_FSav->isEnabled();
    }
    // Nothing of the design's results can be saved, printed or designed on
    // (the stability flag may stay where the model ran without the check).
    void expectWithdrawn(const char* why, bool flagCleared = true) {
        SCOPED_TRACE(why);
        Form4& f4 = forms().get<Form4>();
        EXPECT_FALSE(f4.verdictsShown());
        EXPECT_FALSE(f4.Label26->Visible());
        if (flagCleared) {
            EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
        }
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_FALSE(saveAsOffered());
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        EXPECT_FALSE(forms().get<Form7>().Visible());
        // "断面計算 >" asks for the stability check first.
        sh->reset();
        f4.cmd1->click();
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(lastMessage(), QStringLiteral("安定性の検討をしてください。"));
        EXPECT_FALSE(forms().get<Form7>().Visible());
        sh->reset();
    }
    // Saves the design, opens it in a fresh program and saves it again: the
    // lines, the results on show and the whole report are the same.
    void expectReopensAsShown(const QString& name) {
        ASSERT_TRUE(saveAsOffered());
        const QString p = path(name);
        saveAs(p);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        const reopen::Snapshot saved{reopen::fileLines(p), reopen::shownResults(), reopen::wholeReport()};
        ASSERT_EQ(saved.lines.size(), projectfile::kAllLines);
        restartProgram();
        open(p);
        EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened);
        const QString again = path(QStringLiteral("again.rcy"));
        ASSERT_TRUE(writeProjectFile(again, projectFileFromScreens()).ok);
        EXPECT_EQ(reopen::differingLines(saved.lines, reopen::fileLines(again)), QString());
        EXPECT_EQ(reopen::firstDifference(saved.shown, reopen::shownResults()), QString());
        EXPECT_EQ(reopen::firstDifference(saved.report, reopen::wholeReport()), QString());
    }
};

// A design whose stored results were made before "フェンス有り" was ticked.
// It opens unfinished, as "安定性の検討" asks for the fence height. Ticking
// the fence after the checks withdraws them like any other wall input; the
// design is saved again only once the checks ran with the fence.
TEST_F(ReopenCases, TickingTheFenceAfterTheChecksWithdrawsTheirResults) {
    open(fixture("fence_ticked_results_without_fence.rcy"));
    ASSERT_EQ(sh->messageTexts(),
              QStringList{QStringLiteral("ファイルの設計は計算を完了できませんでした。入力を確認して、検討をやり直してください。\n"
                                         "フェンスの高さを入力してください。")});
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    sh->reset();
    Form3& f3 = forms().get<Form3>();
    f3.cmd3->click();   // "寸法の入力 >"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form4& f4 = forms().get<Form4>();
    ASSERT_EQ(f4.chk_F->Value(), 1);

    // The wall without its fence, checked and designed.
    f4.chk_F->click();
    f4.cmd3->click();   // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(f4.verdictsShown());
    const DesignCase c{"fence"};
    enterSection(c);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(saveAsOffered());
    const QString without = f4.Label27->Caption();

    // The fence ticked afterwards, its height not typed yet: the fence load
    // already counts, so nothing made without it stays on offer.
    forms().get<Form7>().cmd3->click();   // "< 寸法の変更"
    f4.chk_F->click();
    expectWithdrawn("fence ticked");
    if (HasFatalFailure()) return;

    type(f4.Text15, QStringLiteral("1.0"));
    f4.cmd3->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_NE(f4.Label27->Caption(), without) << "the overturning factor with the fence load";
    enterSection(c);
    if (HasFatalFailure()) return;
    expectReopensAsShown(QStringLiteral("fenced.rcy"));
}

// A design finished while its shear key was dimensioned only in the dialog
// that "安定性の検討" opened for it: the check had stopped before its key
// stage, yet the sections were designed without the key section G. Its file
// (whose key the replay does check) cannot be completed on opening. Worked
// through the screens now, the key reaches the sections only through a
// stability check that includes it.
TEST_F(ReopenCases, KeyDimensionedWhenTheCheckAsksForItIsCheckedBeforeTheSections) {
    open(fixture("key_checked_before_dimensioned.rcy"));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("ファイルの設計は計算を完了できませんでした。")));
    sh->reset();

    Form3& f3 = forms().get<Form3>();
    f3.cmd3->click();   // "寸法の入力 >"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form4& f4 = forms().get<Form4>();
    ASSERT_EQ(forms().get<Form14>().overturningRule(), NormalOverturningRule::FactorAndEccentricity);
    f4.opt5->click();   // "無し": the key dialog loses its entries
    f4.opt6->click();   // "有り", not dimensioned yet

    sh->onNextModal<Form19>([](Form19& d) {
        type(d.txt1, QStringLiteral("0.141"));
        type(d.txt2, QStringLiteral("0.592"));
        type(d.txt3, QStringLiteral("0.158"));
        d.cmd1->click();   // "計算"
    });
    f4.cmd3->click();   // "安定性の検討": asks for the key calculation
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("突起の計算をしてください。"));
    ASSERT_EQ(sh->pendingModals(), 0u);
    EXPECT_EQ(designModel().KeyHeight, 0.0f) << "the check ran before the key was typed";
    expectWithdrawn("check stopped for the key");
    if (HasFatalFailure()) return;

    f4.cmd3->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(designModel().KeyHeight, 0.141f);
    EXPECT_EQ(f4.Label50->Caption(), QStringLiteral("e(m)="));
    EXPECT_FALSE(f4.Label38->Caption().isEmpty()) << "the sliding row with the key";
    EXPECT_TRUE(f4.Label46->Visible());
    enterSection(DesignCase{"key"});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(forms().get<Form7>().Combo7->Visible()) << "the key section is designed";
    EXPECT_GE(forms().get<Form7>().Combo7->ListIndex(), 0);
    expectReopensAsShown(QStringLiteral("key checked.rcy"));
}

// The key's width typed and cancelled, then typed back and the dialog closed:
// "突起の計算" had copied the cancelled width into the model, so the key
// section designed now would be designed for a width no box holds, while
// the file keeps the boxes. Every change of a key box withdraws the results
// and the section screen until a stability check copies the boxes again.
TEST_F(ReopenCases, KeyWidthTypedAndTakenBackReachesTheSectionsOnlyThroughACheck) {
    const DesignCase c{"seismic building key", false, true, true, true, true};
    enterDesign(c);
    if (HasFatalFailure()) return;
    Form4& f4 = forms().get<Form4>();
    ASSERT_EQ(designModel().KeyWidth, 0.3f);

    sh->onNextModal<Form19>([](Form19& d) {
        type(d.txt3, QStringLiteral("89.999"));
        d.cmd2->click();   // "キャンセル": the boxes keep what was typed
    });
    f4.cmd5->click();   // "突起の計算"
    EXPECT_EQ(forms().get<Form19>().txt3->Text(), QStringLiteral("89.999"));
    expectWithdrawn("key width typed and cancelled");
    if (HasFatalFailure()) return;

    sh->onNextModal<Form19>([](Form19& d) {
        type(d.txt3, QStringLiteral("0.3"));
        d.close();   // the close box
    });
    f4.cmd5->click();   // runs the model on the boxes first
    EXPECT_EQ(forms().get<Form19>().txt3->Text(), QStringLiteral("0.3"));
    EXPECT_EQ(designModel().KeyWidth, 89.999f) << "the model keeps the copy of the last run";
    expectWithdrawn("key width typed back");
    if (HasFatalFailure()) return;

    f4.cmd3->click();   // "安定性の検討" copies the boxes
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(designModel().KeyWidth, 0.3f);
    enterSection(c);
    if (HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(designModel().SectionThickness[SectionPart::G], 30.0f) << "D of the key section, cm";
    expectReopensAsShown(QStringLiteral("key width.rcy"));
}

// The stability model runs for the key dialog and the report too, with the
// verdict rows hidden; the key options keep the stability flag. None of that
// is a stability result the sections may be designed for: "断面計算 >" asks
// for the check until its verdicts are on show.
TEST_F(ReopenCases, HandOverNeedsTheVerdictsOnShow) {
    const DesignCase c{"normal"};
    enterDesign(c);
    if (HasFatalFailure()) return;
    Form4& f4 = forms().get<Form4>();
    f4.opt6->click();   // "有り": the flag stays
    EXPECT_NE(designModel().SlidingSafetyFactor, 0.0f);
    expectWithdrawn("key option", false);
    if (HasFatalFailure()) return;
    sh->onNextModal<Form19>([](Form19& d) {
        type(d.txt1, QStringLiteral("0.3"));
        type(d.txt2, QStringLiteral("1.0"));
        type(d.txt3, QStringLiteral("0.3"));
        d.cmd1->click();   // "計算"
    });
    f4.cmd5->click();   // "突起の計算" runs the model
    sh->onNextModal<Form19>([](Form19& d) { d.cmd2->click(); });
    f4.cmd5->click();   // and again, on the dimensioned key
    EXPECT_NE(designModel().SlidingSafetyFactor, 0.0f);
    expectWithdrawn("model run for the key dialog", false);
    if (HasFatalFailure()) return;
    f4.cmd3->click();   // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    enterSection(c);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(forms().get<Form7>().Combo7->Visible());
    expectReopensAsShown(QStringLiteral("key added.rcy"));
}

// A design spacing typed again on the section screen withdraws that part's
// stresses; checking the stability again must not offer overwrite-save of a
// section design that is not finished (other parts still show stresses).
TEST_F(ReopenCases, StabilityRecheckOffersOverwriteSaveOnlyForAFinishedSection) {
    const DesignCase c{"normal"};
    enterDesign(c);
    if (HasFatalFailure()) return;
    saveAs(path(QStringLiteral("first.rcy")));
    Form7& f7 = forms().get<Form7>();
    type(f7.Text1, QStringLiteral("150"));   // part A's design spacing
    EXPECT_EQ(f7.lbl1->Caption(), QString()) << "part A's stresses withdrawn";
    EXPECT_FALSE(f7.lbl2->Caption().isEmpty()) << "part B's stay";
    f7.cmd3->click();                        // "< 寸法の変更"
    Form4& f4 = forms().get<Form4>();
    f4.cmd3->click();                        // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_FALSE(mw->toolbarButtonEnabled(3));
    EXPECT_FALSE(saveAsOffered());

    f4.cmd1->click();                        // "断面計算 >"
    f7.cmd1->click();                        // "応力度計算"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(mw->toolbarButtonEnabled(3));
    expectReopensAsShown(QStringLiteral("second.rcy"));
}

}  // namespace

// A wall checked with its front soil counted over a toe, then checked again
// without the toe: a file opened without a toe drops the front-soil choice,
// so the check drops it too before it computes, and the design saved is the
// one that reopens.
TEST_F(ReopenCases, FrontSoilGoesWithTheToe) {
    const DesignCase c{"toe"};
    enterDesign(c);
    if (HasFatalFailure()) return;
    forms().get<Form7>().cmd3->click();   // "< 寸法の変更"
    Form4& f4 = forms().get<Form4>();
    ASSERT_TRUE(f4.opt3->Value());
    type(f4.Text13, QStringLiteral("0"));
    type(f4.Text9, QStringLiteral("0"));
    f4.cmd3->click();   // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_FALSE(f4.opt3->Value());
    EXPECT_FALSE(f4.opt4->Value());
    EXPECT_FALSE(f4.Frame2->Visible());
    enterSection(DesignCase{"no toe", false, false, true, false});
    if (HasFatalFailure()) return;
    expectReopensAsShown(QStringLiteral("no toe.rcy"));
}

// File>New keeps the model of the design before it: a key checked there must
// not bring a key section into the next design, which has none (its file
// reopens without one).
TEST_F(ReopenCases, AKeyOfThePreviousDesignStaysOutOfTheNext) {
    enterDesign(DesignCase{"key", false, false, true, true, true});
    if (HasFatalFailure()) return;
    ASSERT_NE(designModel().KeyHeight, 0.0f);
    newDesignDroppingChanges(*mw, *sh);
    // Neither key option chosen: the check goes on without a key.
    const DesignCase c{.name = "no key", .noKeyChosen = false};
    enterConditions(c);
    enterWall(c);
    if (HasFatalFailure()) return;
    EXPECT_EQ(designModel().KeyHeight, 0.0f);
    enterSection(c);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(forms().get<Form7>().Combo7->Visible()) << "no key section";
    expectReopensAsShown(QStringLiteral("after a key.rcy"));
}

// A KA typed into the section screen's own box after "断面計算 >", under a
// computed KA of the design conditions, is the design's until that button
// is pressed again: saved finished, it reopens finished and prints as typed.
TEST_F(ReopenCases, AKaTypedOnTheSectionScreenReopensAsTyped) {
    open(finishedFixture("building_k2_key_surcharges.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    ASSERT_TRUE(forms().get<Form3>().opt2->Value());
    pressToTheSections();
    if (HasFatalFailure()) return;
    Form7& f7 = forms().get<Form7>();
    ASSERT_TRUE(f7.opt2->Value());
    type(f7.Text7, QStringLiteral("0.402"));
    ASSERT_TRUE(f7.opt1->Value());
    designSectionsAgain();
    if (HasFatalFailure()) return;
    expectReopensAsShown(QStringLiteral("section ka typed.rcy"));
    EXPECT_EQ(forms().get<Form7>().Text7->Text(), QStringLiteral("0.402"));
    EXPECT_TRUE(forms().get<Form7>().opt1->Value());
}

// The indicator before the design conditions' "直接入力" clicked on a
// finished design whose KA and section KA are computed: the click selects
// it and does nothing else, so the design stays finished, and saved it
// reopens finished with every line as saved, the section KA the computed
// one. The next "断面計算 >" carries the typed source over in the session
// and in the reopened program alike.
TEST_F(ReopenCases, TheTypedKaIndicatorClickedOverAComputedSectionKaReopensAsSaved) {
    open(finishedFixture("building_k2_front_soil_inertia.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    Form3& f3 = forms().get<Form3>();
    ASSERT_TRUE(f3.opt2->Value());
    ASSERT_TRUE(forms().get<Form7>().opt2->Value());
    const QString sectionKa = forms().get<Form7>().Text7->Text();
    ASSERT_EQ(sectionKa, QStringLiteral("0.343"));
    QTest::mouseClick(f3.opt1, Qt::LeftButton);
    ASSERT_TRUE(f3.opt1->Value());
    EXPECT_FALSE(f3.opt2->Value());
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1)) << "the click has no other effect";
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    expectReopensAsShown(QStringLiteral("typed ka indicator.rcy"));
    EXPECT_TRUE(forms().get<Form3>().opt1->Value());
    EXPECT_TRUE(forms().get<Form7>().opt2->Value());
    EXPECT_EQ(forms().get<Form7>().Text7->Text(), sectionKa);

    // The file the session saved, opened as it is: finished, nothing said.
    restartProgram();
    open(fixture("typed_ka_indicator_over_computed_section_ka.rcy"));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(forms().get<Form7>().Text7->Text(), sectionKa);

    // What the engineer does next: "寸法の入力 >", "安定性の検討" and
    // "断面計算 >" carry the typed KA over, as the box shows it, and take
    // back the bars worked out with the computed one.
    pressToTheSections();
    if (HasFatalFailure()) return;
    Form7& f7 = forms().get<Form7>();
    EXPECT_TRUE(f7.opt1->Value());
    EXPECT_FALSE(f7.opt2->Value());
    EXPECT_EQ(f7.Text7->Text(), formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.0#")));
    EXPECT_LT(f7.Combo1->ListIndex(), 0);
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
}

// "上載荷重の慣性力を算入する" ticked under K2, then K1 chosen in the seismic
// dialog without opening the check-method dialog again: the dialog's "ＯＫ"
// leaves the tick and its height (under K1 neither counts), and so does the
// open of the design saved finished.
TEST_F(ReopenCases, AMethodChosenAfterTheInertiaTickLeavesTheTickAndItsHeight) {
    open(finishedFixture("building_k2_key_surcharges.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    ASSERT_EQ(forms().get<Form21>().chk1->Value(), 1);
    const QString height = forms().get<Form21>().txt1->Text();
    ASSERT_FALSE(height.isEmpty());
    Form3& f3 = forms().get<Form3>();
    sh->onNextModal<Form25>([](Form25& d) {
        d.opt_K1->click();
        d.cmd1->click();   // "ＯＫ"
    });
    f3.cmd4->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    f3.cmd7->click();   // δ and KA computed again, by the seismic earth pressure now
    f3.cmd6->click();
    pressToTheSections();
    if (HasFatalFailure()) return;
    designSectionsAgain();
    if (HasFatalFailure()) return;
    ASSERT_EQ(forms().get<Form25>().Method(), SeismicLoadMethod::SeismicEarthPressure);
    EXPECT_EQ(forms().get<Form21>().chk1->Value(), 1);
    expectReopensAsShown(QStringLiteral("k1 after k2.rcy"));
    EXPECT_EQ(forms().get<Form21>().chk1->Value(), 1);
    EXPECT_EQ(forms().get<Form21>().txt1->Text(), height);
}


// A wall without heel or toe has no toe cover: its stem bars end at the base
// as a fresh program draws them, whatever toe an earlier design (before
// File>New) or an earlier wall of the same design had. Saved, the design
// reopens to the drawing the session printed, with either bar layout.
TEST_F(ReopenCases, TheToeCoverOfAnEarlierWallStaysOutOfTheDrawing) {
    struct Case {
        const char* name;
        bool sameDesign;   // the toe taken away in the same design, else File>New
        bool single;       // "シングル配筋" ticked
    };
    const Case cases[] = {
        {"after File>New", false, false},
        {"after File>New, single bars", false, true},
        {"toe taken away", true, false},
        {"toe taken away, single bars", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        restartProgram();
        const DesignCase withToe{.name = "toe, no heel", .heel = false};
        const DesignCase bare{.name = "no heel, no toe", .heel = false, .toe = false};
        enterDesign(withToe);
        if (HasFatalFailure()) return;
        ASSERT_NE(designModel().SectionCover[SectionPart::E], 0.0f) << "the toe was designed with its cover";
        if (k.sameDesign) {
            forms().get<Form7>().cmd3->click();   // "< 寸法の変更"
            Form4& f4 = forms().get<Form4>();
            type(f4.Text13, QStringLiteral("0"));
            type(f4.Text9, QStringLiteral("0"));
            f4.cmd3->click();   // "安定性の検討"
            ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            enterSection(bare);
        } else {
            enterDesign(bare);
        }
        if (HasFatalFailure()) return;
        if (k.single) forms().get<Form7>().chk1->click();
        expectReopensAsShown(QString::fromUtf8(k.name) + QStringLiteral(".rcy"));
        if (HasFatalFailure()) return;
    }
}
