// Which results each edit withdraws: the verdict rows, the stability flag,
// the save and print buttons, and the wall screen itself.
#include "form4_screen_fixture.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace {

struct Withdrawn {
    bool rows, flag, toolbar, screenHidden;
    bool operator==(const Withdrawn&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Withdrawn& w) {
    return os << "{rows " << w.rows << ", flag " << w.flag << ", toolbar " << w.toolbar << ", hidden "
              << w.screenHidden << "}";
}

constexpr Withdrawn kEverything{true, true, true, false};
constexpr Withdrawn kEverythingAndScreen{true, true, true, true};
constexpr Withdrawn kNothing{false, false, false, false};
constexpr Withdrawn kAllButFlag{true, false, true, false};

struct Trigger {
    const char* name;
    std::function<void(Form4&)> act;
    Withdrawn expected;
};

void key(QWidget* w) { QTest::keyClick(w, Qt::Key_1); }
void clickIn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
// Text put into a box without a key reaching it.
void paste(VbTextBox* b, const QString& text) {
    QApplication::clipboard()->setText(text);
    b->paste();
}
void inputMethodCommit(VbTextBox* b, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(b, &e);
}

}  // namespace

class Form4Invalidation : public Form4Screen, public ::testing::WithParamInterface<Trigger> {};

TEST_P(Form4Invalidation, WithdrawsWhatItsReachNeeds) {
    const Trigger& t = GetParam();
    Form4& f = form();
    f.opt1->setValue(true);
    f.opt3->setValue(true);
    showResults();
    t.act(f);
    const Withdrawn got{!f.Label26->Visible() && !f.Label38->Visible() && !f.Label50->Visible(),
                        designModel().SlidingSafetyFactor == 0.0f,
                        !mw.toolbarButtonEnabled(3) && !mw.toolbarButtonEnabled(5) && !mw.toolbarButtonEnabled(6),
                        !f.Visible()};
    EXPECT_EQ(got, t.expected);
    if (got.rows) {
        EXPECT_EQ(f.Label50->Caption(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, Form4Invalidation,
    ::testing::Values(
        // The wall screen's own edits.
        Trigger{"ClickInADimension", [](Form4& f) { clickIn(f.Text12); }, kEverything},
        Trigger{"KeyInADimension", [](Form4& f) { key(f.text3); }, kEverything},
        Trigger{"BackspaceInASurcharge", [](Form4& f) { QTest::keyClick(f.Text18, Qt::Key_Backspace); },
                kEverything},
        Trigger{"EnterInTheToeEnd", [](Form4& f) { QTest::keyClick(f.Text9, Qt::Key_Return); }, kEverything},
        Trigger{"PasteInADimension", [](Form4& f) { paste(f.text4, "0.6"); }, kEverything},
        Trigger{"InputMethodInADimension", [](Form4& f) { inputMethodCommit(f.Text11, "0.4"); }, kEverything},
        Trigger{"PasteInTheWallMark", [](Form4& f) { paste(f.Text2, "B"); }, kNothing},
        Trigger{"ClickInTheChapterNumber", [](Form4& f) { clickIn(f.Text1); }, kNothing},
        Trigger{"KeyInTheWallMark", [](Form4& f) { key(f.Text2); }, kNothing},
        Trigger{"VerticalComponent", [](Form4& f) { f.opt2->setValue(true); }, kEverything},
        Trigger{"VerticalComponentCounted", [](Form4& f) { clickIn(f.opt1); }, kEverything},
        Trigger{"FrontSoil", [](Form4& f) { f.opt4->setValue(true); }, kEverything},
        Trigger{"FrontSoilCounted", [](Form4& f) { clickIn(f.opt3); }, kEverything},
        Trigger{"Deduction", [](Form4& f) { f.chk1->setValue(1); }, kEverything},
        Trigger{"FenceTicked", [](Form4& f) { f.chk_F->setValue(1); }, kEverything},
        Trigger{"FenceCleared", [](Form4& f) { f.chk_F->setValue(1); f.chk_F->setValue(0); }, kEverything},
        Trigger{"KeyPresent", [](Form4& f) { f.opt6->setValue(true); }, kAllButFlag},
        Trigger{"KeyAbsent", [](Form4& f) { f.opt6->setValue(true); f.opt5->setValue(true); }, kAllButFlag},
        Trigger{"BackToDesignConditions", [](Form4& f) { f.cmd2->click(); f.Show(); }, kNothing},
        Trigger{"DoubleClickAndFocus",
                [](Form4& f) { QTest::mouseDClick(f.text4, Qt::LeftButton); f.Text5->setFocus(); }, kNothing},
        // The design-conditions screen and the dialogs, calling in.
        Trigger{"KeyInAMaterialBox", [](Form4&) { key(forms().get<Form3>().Text2); }, kEverythingAndScreen},
        Trigger{"KeyInTheSectionWallFriction", [](Form4&) { key(forms().get<Form3>().Text12); }, kNothing},
        Trigger{"KeyInTheSiteName", [](Form4&) { key(forms().get<Form3>().Text1); }, kNothing},
        Trigger{"NormalCaseMethod", [](Form4&) { forms().get<Form14>().opt2->setValue(true); }, kEverything},
        Trigger{"SeismicCaseMethod", [](Form4&) { forms().get<Form21>().opt5->setValue(true); }, kEverything},
        Trigger{"NormalCaseCombinedMethod", [](Form4&) { forms().get<Form14>().opt6->setValue(true); },
                kEverything},
        Trigger{"SeismicCaseLoadedWidth", [](Form4&) { forms().get<Form21>().opt8->setValue(true); },
                kEverything},
        Trigger{"SurchargeInertiaTicked", [](Form4&) { forms().get<Form21>().chk1->setValue(1); },
                kEverything},
        Trigger{"PasteInTheInertiaHeight", [](Form4&) { paste(forms().get<Form21>().txt1, "3"); }, kEverything},
        Trigger{"KeyInTheInertiaHeight",
                [](Form4&) {
                    Form21& d = forms().get<Form21>();
                    d.txt1->setEnabled(true);
                    key(d.txt1);
                },
                kEverything}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Screen, KeyAbsentDiscardsTheBuildingKeyDialogAndClearsTheKeyHeight) {
    Form4& f = form();
    f.opt6->setValue(true);
    EXPECT_TRUE(f.cmd5->Visible());
    forms().get<Form19>().txt1->setText("0.3");
    forms().get<Form26>().txt1->setText("0.4");
    designModel().KeyHeight = 0.3f;
    f.opt5->setValue(true);
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(f.cmd5->Visible());
    EXPECT_EQ(designModel().KeyHeight, 0.0f);
    EXPECT_EQ(forms().get<Form19>().txt1->Text(), "");
    EXPECT_EQ(forms().get<Form26>().txt1->Text(), "0.4");
}

// A click in a key-dialog box empties the sliding rows and withdraws the
// verdicts they belong to, and with them the save and print buttons.
TEST_F(Form4Screen, KeyDialogBoxWithdrawsTheVerdicts) {
    Form4& f = form();
    showResults();
    f.Label39->setCaption("2.033");
    Form19& d = forms().get<Form19>();
    d.show();
    clickIn(d.txt1);
    EXPECT_EQ(f.Label39->Caption(), "");
    EXPECT_FALSE(f.Label49->Visible());
    EXPECT_FALSE(f.Label38->Visible());
    EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
    EXPECT_FALSE(mw.toolbarButtonEnabled(5));
    d.hide();
}

// Every verdict label is hidden by both hiding steps; the second overturning
// row is emptied too; only Hihyouji_1 withdraws the stability flag.
TEST_F(Form4Screen, HidingStepsHideEveryVerdictLabel) {
    Form4& f = form();
    const QList<VbLabel*> labels{f.Label26, f.Label27, f.Label28, f.Label50, f.Label51, f.Label52, f.Label30,
                                f.Label31, f.Label32, f.Label33, f.Label34, f.Label35, f.Label36, f.Label38,
                                f.Label39, f.Label40, f.Label46, f.Label47, f.Label48, f.Label49};
    for (bool withFlag : {true, false}) {
        for (VbLabel* l : labels) {
            l->setCaption(QStringLiteral("x"));
            l->show();
        }
        designModel().SlidingSafetyFactor = 1.5f;
        if (withFlag)
            f.Hihyouji_1();
        else
            f.Hihyouji_3();
        for (VbLabel* l : labels)
            EXPECT_FALSE(l->Visible()) << l->objectName().toStdString() << " index " << labels.indexOf(l);
        for (VbLabel* l : {f.Label50, f.Label51, f.Label52})
            EXPECT_EQ(l->Caption(), "");
        EXPECT_EQ(f.Label38->Caption(), "x");   // rewritten before it is shown again
        EXPECT_EQ(designModel().SlidingSafetyFactor, withFlag ? 0.0f : 1.5f);
    }
}
