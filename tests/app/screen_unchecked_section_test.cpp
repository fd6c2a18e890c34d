// The section chapter and the reinforcement drawing are printed, viewed and
// drawn only from a checked section result on show. A finished design is
// opened; after any way of changing a design spacing or a bar, the drawing
// button, File>Print (the drawing alone, the section chapter), the drawing
// viewer's Print and the print image of the section screen are refused.
// Stored designs whose section result the stress check would refuse (bars
// closer than 1 mm, a spacing that is not whole millimetres) open unchecked;
// a coefficient chosen "computed" is the formula's, in the session and after
// reopening.
#include "project_screen_fixture.h"

#include "app/unsaved_changes.h"
#include "person_input.h"
#include "report/Form15.h"
#include "report/Form24.h"
#include "report/FormImage.h"
#include "report/print_sink.h"
#include "test_support.h"

#include <QPrinter>

namespace {

const QString kRefusal = QStringLiteral("断面の計算をしてください。");

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

class UncheckedSection : public ProjectScreens {
protected:
    // The finished road-practice seismic wall with heel, toe and key, opened,
    // with its section screen shown by "断面計算 >" and made the screen in use.
    Form7& openFinished() {
        openDroppingEdits(fixture("road_seismic_key_finished.rcy"));
        EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
        forms().get<Form4>().cmd1->click();   // "断面計算 >"
        designModel().CurrentScreen = 3;      // as the section screen's activation sets it
        sh->reset();
        return forms().get<Form7>();
    }

    // File>Print (or a viewer's Print) of a range: the dialog filled and OK
    // pressed. The pages printed, none when refused.
    size_t print(QAction* command, VbOptionButton* Form15::*range, VbCheckBox* Form15::*drawing = nullptr) {
        RecordingSink sink;
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([=](Form15& d) {
            (d.*range)->click();
            if (drawing && (d.*drawing)->Value() == 0) (d.*drawing)->click();
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([](QPrinter&) {});
        command->trigger();
        return sink.jobs().empty() ? 0 : sink.jobs().front().size();
    }

    void expectRefusedOnce(const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
        EXPECT_EQ(lastMessage(), kRefusal);
        EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(sh->printerDialogs(), 0);
        sh->reset();
    }
};

}  // namespace

// What the refusals below refuse is available from a checked result.
TEST_F(UncheckedSection, ACheckedResultPrintsViewsAndDrawsTheSection) {
    Form7& f = openFinished();
    EXPECT_TRUE(vbEnabled(f.cmd7));
    EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt6), 1u);
    EXPECT_GE(print(mw->Men_FPrn, &Form15::opt3, &Form15::chk1), 6u);
    f.cmd7->click();
    ASSERT_TRUE(forms().exists<Form24>());
    EXPECT_EQ(print(forms().get<Form24>().Men_Prn, &Form15::opt6), 1u);
    forms().get<Form24>().Men_Cls->trigger();
    mw->FileImage();
    EXPECT_TRUE(anyPageViewerOpen());
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

TEST_F(UncheckedSection, EveryEditOfASpacingOrABarRefusesTheSectionChapterAndTheDrawing) {
    struct Edit {
        const char* what;
        std::function<void(Form7&)> act;
    };
    const Edit edits[] = {
        {"paste from the menu", [](Form7& f) { rctest::pasteFromMenu(f.Text2, "5"); }},
        {"middle-click paste", [](Form7& f) { rctest::pasteByMiddleButton(f.Text2, "5"); }},
        {"drop", [](Form7& f) { rctest::dropText(f.Text2, "5"); }},
        {"typing", [](Form7& f) {
             f.Text2->setFocus();
             QTest::keyClick(f.Text2, Qt::Key_End);
             QTest::keyClick(f.Text2, Qt::Key_5);
         }},
        {"another bar", [](Form7& f) {
             const int i = f.Combo2->ListIndex() == 2 ? 3 : 2;
             f.Combo2->setCurrentIndex(i);
             emit f.Combo2->activated(i);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Form7& f = openFinished();
        // The drawing viewer open on the checked spacings, as before the edit.
        f.cmd7->click();
        ASSERT_TRUE(forms().exists<Form24>());
        const QString before = f.Text2->Text() + f.Combo2->Text();

        e.act(f);

        ASSERT_NE(f.Text2->Text() + f.Combo2->Text(), before);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        EXPECT_FALSE(vbEnabled(f.cmd7));
        EXPECT_FALSE(vbEnabled(f.chk1));

        // The drawing from its viewer, the drawing alone, the section chapter
        // with and without the drawing.
        EXPECT_EQ(print(forms().get<Form24>().Men_Prn, &Form15::opt6), 0u);
        expectRefusedOnce("the viewer's Print");
        forms().get<Form24>().Men_Cls->trigger();
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt6), 0u);
        expectRefusedOnce("the drawing alone");
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt3), 0u);
        expectRefusedOnce("the section chapter");
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt5, &Form15::chk3), 0u);
        expectRefusedOnce("the whole report with the drawing");
        // The stability pages need no section result.
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt2), 3u);
        sh->reset();

        // The drawing button reached however it is (it is disabled here).
        f.cmd7_Click();
        expectRefusedOnce("the drawing button");
        EXPECT_FALSE(forms().exists<Form24>());
        // The print image of the section screen opens the section chapter.
        mw->FileImage();
        expectRefusedOnce("the print image");
        EXPECT_FALSE(anyPageViewerOpen());
        EXPECT_TRUE(mw->toolbarVisible());

        // A new check makes them available again.
        f.Text2->setText(QStringLiteral("100"));
        f.cmd1->click();
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1)) << lastMessage().toStdString();
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt6), 1u);
        sh->reset();
    }
}

// Stored designs the stress check would refuse open on screen, unchecked:
// nothing to save or print, no number shown that was never checked.
TEST_F(UncheckedSection, StoredSectionsTheCheckRefusesOpenUnchecked) {
    struct Case {
        const char* file;
        VbTextBox* Form7::*box;   // the part's design spacing
        VbLabel* Form7::*calc;    // its calculated spacing
        VbComboBox* Form7::*bar;
        const char* spacing;      // as stored
    };
    const Case cases[] = {
        // A 17 m wall with a thin stem and D10: bars closer than 1 mm.
        {"calc_spacing_below_1mm.rcy", &Form7::Text2, &Form7::Label29, &Form7::Combo2, "0.5"},
        {"fractional_design_spacing.rcy", &Form7::Text2, &Form7::Label29, &Form7::Combo2, "150.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sh->reset();
        open(fixture(c.file));
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        Form7& f = forms().get<Form7>();
        EXPECT_EQ((f.*c.box)->Text(), QString::fromUtf8(c.spacing));
        EXPECT_NE((f.*c.calc)->Caption(), QStringLiteral("0"));
        const Form7::Row r = f.row(SectionPart::B);
        for (VbLabel* l : {r.concrete, r.steel, r.shear, r.verdict})
            EXPECT_TRUE(l->Caption().isEmpty());
        sh->reset();
        EXPECT_EQ(print(mw->Men_FPrn, &Form15::opt3, &Form15::chk1), 0u);
        expectRefusedOnce("the section chapter");
    }

    // On screen, the bar that needs them closer than 1 mm is refused.
    sh->reset();
    open(fixture("calc_spacing_below_1mm.rcy"));
    Form4& f4 = forms().get<Form4>();
    f4.cmd3->click();   // "安定性の検討"
    f4.cmd1->click();   // "断面計算 >"
    ASSERT_EQ(sh->messages().size(), 1u);   // the opening's alone
    Form7& f = forms().get<Form7>();
    sh->reset();
    f.Combo2->setCurrentIndex(0);   // D10
    emit f.Combo2->activated(0);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("入力値では鉄筋の間隔が計算できません。入力値を確認してください。"));
    EXPECT_EQ(f.Label29->Caption(), QString());
    EXPECT_EQ(f.Combo2->ListIndex(), -1);
}

// A typed coefficient, then the option "計算値" chosen: the box holds the
// formula's value at once, the parts are worked out again from it, and the
// design saved reopens in a fresh program with the same coefficient and
// section results.
TEST_F(UncheckedSection, TheComputedCoefficientIsTheFormulasInTheSessionAndAfterReopening) {
    Form7& f = openFinished();
    ASSERT_TRUE(f.opt2->Value());
    const QString computed = f.Text7->Text();
    QTest::mouseClick(f.Text7, Qt::LeftButton);   // typed mode
    f.Text7->setText(QStringLiteral("0.318"));
    ASSERT_TRUE(f.opt1->Value());

    QTest::mouseClick(f.opt2, Qt::LeftButton);
    EXPECT_TRUE(f.opt2->Value());
    EXPECT_EQ(f.Text7->Text(), computed);
    EXPECT_EQ(f.Combo2->ListIndex(), -1);   // the parts of the typed value withdrawn

    for (int i = 0; i < kSectionPartCount; ++i) {
        const Form7::Row r = f.row(static_cast<SectionPart>(i));
        if (!r.bar->Visible()) continue;
        r.bar->setCurrentIndex(4);
        emit r.bar->activated(4);
        r.designSpacing->setText(r.calcSpacing->Caption());
    }
    f.cmd1->click();
    ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1)) << lastMessage().toStdString();
    const float ka = designModel().SectionKA;
    const QStringList rows = [&f] {
        QStringList out;
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f.row(static_cast<SectionPart>(i));
            out << r.calcSpacing->Caption() << r.concrete->Caption() << r.steel->Caption() << r.verdict->Caption();
        }
        return out;
    }();
    saveAs(path(QStringLiteral("computed.rcy")));

    restartProgram();
    open(path(QStringLiteral("computed.rcy")));
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form7& g = forms().get<Form7>();
    EXPECT_EQ(g.Text7->Text(), computed);
    EXPECT_EQ(designModel().SectionKA, ka);
    QStringList reopened;
    for (int i = 0; i < kSectionPartCount; ++i) {
        const Form7::Row r = g.row(static_cast<SectionPart>(i));
        reopened << r.calcSpacing->Caption() << r.concrete->Caption() << r.steel->Caption() << r.verdict->Caption();
    }
    EXPECT_EQ(reopened, rows);
}
