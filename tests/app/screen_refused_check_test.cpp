// A check that stops with a refusal or a question leaves nothing to print,
// view or draw. The finished road-practice seismic wall with its key is
// opened; after each way in which "安定性の検討" stops (a key the check
// refuses, the key calculation asked for, a check method asked for, a wall
// the model cannot compute), often after "突起の計算" has run the stability
// model for the key dialog's ranges: the verdict rows are hidden, the File
// menu and the toolbar offer no print, print image or save, and the print
// commands reached anyway (the menu's handler, the toolbar, each chapter in
// the print-range dialog), the print image of every input screen, the
// drawing button and "断面計算 >" refuse. The design saved at that point
// reopens in a fresh program without a result. A stopped stress check of the
// section screen leaves no section chapter and no drawing either.
#include "project_screen_fixture.h"

#include "app/unsaved_changes.h"
#include "report/Form15.h"
#include "report/Form24.h"
#include "report/FormImage.h"
#include "report/print_sink.h"
#include "test_support.h"

#include <QPrinter>

#include <functional>

namespace {

const QString kNoStability = QStringLiteral("安定性の検討をしてください。");
const QString kNoSection = QStringLiteral("断面の計算をしてください。");
const QString kKeyOutside = QStringLiteral("突起の位置は底版の範囲内に入力してください。");

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

// One chapter of the print-range dialog: its option and drawing check box.
struct Range {
    const char* what;
    VbOptionButton* Form15::*option;
    VbCheckBox* Form15::*drawing;
    size_t pagesOfTheFinishedDesign;   // 0: not counted
};
const Range kRanges[] = {
    {"設計条件", &Form15::opt1, nullptr, 1},
    {"安定計算", &Form15::opt2, nullptr, 3},
    {"断面計算 with the drawing", &Form15::opt3, &Form15::chk1, 0},
    {"安定計算・断面計算 with the drawing", &Form15::opt4, &Form15::chk2, 0},
    {"設計条件・安定計算・断面計算 with the drawing", &Form15::opt5, &Form15::chk3, 0},
    {"略配筋図", &Form15::opt6, nullptr, 1},
};

class RefusedCheck : public ProjectScreens {
protected:
    // The finished design opened, its wall screen shown by "寸法の入力 >"
    // and made the screen in use.
    Form4& openFinished() {
        openDroppingEdits(fixture("road_seismic_key_finished.rcy"));
        EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
        forms().get<Form3>().cmd3->click();   // "寸法の入力 >"
        designModel().CurrentScreen = 2;      // as the wall screen's activation sets it
        sh->reset();
        return forms().get<Form4>();
    }

    // A print command with one range chosen in the print-range dialog and
    // OK pressed: the pages printed, none when refused.
    size_t print(const std::function<void()>& command, const Range& r) {
        RecordingSink sink;
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([&r](Form15& d) {
            (d.*r.option)->click();
            if (r.drawing && (d.*r.drawing)->Value() == 0) (d.*r.drawing)->click();
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([](QPrinter&) {});
        command();
        EXPECT_EQ(sh->pendingModals(), 0u) << r.what;
        return sink.jobs().empty() ? 0 : sink.jobs().front().size();
    }

    void expectRefusedOnce(const QString& message, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
        EXPECT_EQ(lastMessage(), message);
        EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(sh->printerDialogs(), 0);
        sh->reset();
    }

    void expectFileMenu(bool print, bool save) {
        emit mw->Men_F->aboutToShow();
        EXPECT_EQ(mw->Men_FImg->isEnabled(), print);
        EXPECT_EQ(mw->Men_FPrn->isEnabled(), print);
        EXPECT_EQ(mw->Men_FSav->isEnabled(), save);
        EXPECT_EQ(mw->Men_FOvw->isEnabled(), save);
    }

    // Nothing of the stopped check reaches the screen, paper, a viewer or
    // the drawing, whichever way it is asked for.
    void expectNothingToPrint() {
        Form4& f4 = forms().get<Form4>();
        EXPECT_FALSE(f4.verdictsShown());
        EXPECT_FALSE(f4.Label38->Visible());
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        expectFileMenu(false, false);
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        sh->reset();

        // Each chapter with results of a check, through the menu's handler
        // and the toolbar's button, as a viewer's Print reaches them too:
        // those with section pages or the drawing are refused for the
        // section result (withdrawn with the stability result), the
        // stability chapter for the stability result. (The design
        // conditions alone hold no check result.)
        for (const Range& r : kRanges) {
            if (r.option == &Form15::opt1) continue;
            const bool section = r.option != &Form15::opt2;
            const QString refusal = section ? kNoSection : kNoStability;
            EXPECT_EQ(print([this] { mw->Men_FPrn_Click(); }, r), 0u) << r.what;
            expectRefusedOnce(refusal, std::string("File>印刷 ") + r.what);
            EXPECT_EQ(print([this] { mw->Toolbar1_ButtonClick(6); }, r), 0u) << r.what;
            expectRefusedOnce(refusal, std::string("toolbar 印刷 ") + r.what);
        }
        // The print image of the wall and section screens, from the menu and
        // the toolbar.
        for (int screen : {2, 3}) {
            designModel().CurrentScreen = screen;
            const QString refusal = screen == 2 ? kNoStability : kNoSection;
            mw->FileImage();
            expectRefusedOnce(refusal, "印刷イメージ of screen " + std::to_string(screen));
            mw->Toolbar1_ButtonClick(5);
            expectRefusedOnce(refusal, "toolbar 印刷ｲﾒｰｼﾞ of screen " + std::to_string(screen));
            EXPECT_FALSE(anyPageViewerOpen());
            EXPECT_TRUE(mw->toolbarVisible());
        }
        designModel().CurrentScreen = 2;
        // The drawing button of the section screen, reached however it is.
        forms().get<Form7>().cmd7_Click();
        expectRefusedOnce(kNoSection, "略配筋図");
        EXPECT_FALSE(forms().exists<Form24>());
        // Nor does the stopped check lead on to the section design.
        f4.cmd1->click();   // "断面計算 >"
        expectRefusedOnce(kNoStability, "断面計算 >");
        EXPECT_FALSE(forms().get<Form7>().Visible());
    }

    // The design saved as it stands (the question on File>New answered Yes)
    // and opened in a fresh program: no result to print or save.
    void expectSavedWithoutResult(const QString& file) {
        ASSERT_TRUE(designChangedSinceSaved());
        mw->setCommonDialog1FileName(file);
        sh->setNextAnswer(MsgAnswer::Yes);   // "変更を保存しますか？"
        mw->FileNew();
        ASSERT_TRUE(QFileInfo::exists(file)) << sh->messageTexts().join("/").toStdString();
        restartProgram();
        open(file);
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete) << lastMessage().toStdString();
        EXPECT_FALSE(forms().get<Form4>().verdictsShown());
        expectFileMenu(false, false);
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        sh->reset();
    }
};

}  // namespace

// What the refusals below refuse is available from the finished design.
TEST_F(RefusedCheck, TheFinishedDesignPrintsEveryChapter) {
    Form4& f4 = openFinished();
    ASSERT_TRUE(f4.verdictsShown());
    expectFileMenu(true, true);
    for (const Range& r : kRanges) {
        const size_t pages = print([this] { mw->Men_FPrn_Click(); }, r);
        if (r.pagesOfTheFinishedDesign != 0)
            EXPECT_EQ(pages, r.pagesOfTheFinishedDesign) << r.what;
        else
            EXPECT_GE(pages, 6u) << r.what;
        EXPECT_TRUE(sh->messages().empty()) << r.what << ": " << lastMessage().toStdString();
        sh->reset();
    }
    mw->FileImage();
    EXPECT_TRUE(anyPageViewerOpen());
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

TEST_F(RefusedCheck, AStoppedStabilityCheckLeavesNothingToPrintViewDrawOrSave) {
    struct Stop {
        const char* what;
        std::function<void(Form4&)> act;   // from the finished design up to the stop
        QStringList messages;              // everything said on the way (none: one refusal)
    };
    // "突起の計算" (which runs the stability model for the dialog's ranges)
    // with the key dialog's boxes typed, then キャンセル.
    const auto typeKey = [this](Form4& f4, int box, const QString& text) {
        sh->onNextModal<Form26>([box, text](Form26& d) {
            VbTextBox* b = box == 1 ? d.txt1 : box == 2 ? d.txt2 : d.txt3;
            type(b, text);
            if (text.isEmpty()) QTest::keyClick(b, Qt::Key_Backspace);
            d.cmd2->click();   // "キャンセル"
        });
        f4.cmd5->click();
    };
    const Stop stops[] = {
        {"a key position outside the base (the step list)",
         [this](Form4& f4) {
             sh->onNextModal<Form26>([](Form26& d) {
                 type(d.txt2, QStringLiteral("1e3"));
                 d.cmd1->click();   // "計算": refused
                 d.cmd2->click();   // "キャンセル"
             });
             f4.cmd5->click();   // "突起の計算"
             sh->onNextModal<Form26>([](Form26& d) { d.cmd2->click(); });
             f4.cmd5->click();
             sh->onNextModal<Form26>([](Form26& d) { d.cmd2->click(); });
             f4.cmd3->click();   // "安定性の検討"
         },
         {kKeyOutside, kKeyOutside}},
        {"a key of no height",
         [&](Form4& f4) {
             typeKey(f4, 1, QStringLiteral("0"));
             f4.cmd3->click();
         },
         {QStringLiteral("突起の高さを正しく入力してください。")}},
        {"a key width emptied",
         [&](Form4& f4) {
             typeKey(f4, 3, QString());
             f4.cmd3->click();
         },
         {QStringLiteral("突起の巾を入力してください。")}},
        {"a key height emptied: the key calculation asked for",
         [&](Form4& f4) {
             typeKey(f4, 1, QString());
             f4.cmd3->click();
         },
         {QStringLiteral("突起の計算をしてください。")}},
        {"the check methods dropped: the overturning method asked for",
         [&](Form4& f4) {
             sh->onNextModal<Form21>([](Form21& d) { d.cmd2->click(); });   // "キャンセル" drops them
             f4.cmd4->click();   // "安定性の検討方法"
             typeKey(f4, 3, QStringLiteral("0.5"));
             f4.cmd3->click();
         },
         {QStringLiteral("転倒に対する検討方法を選択してください。")}},
        {"a cohesion that asks for the loaded width (the eccentricity deduction)",
         [&](Form4& f4) {
             f4.cmd2->click();   // "< 設計条件"
             Form3& f3 = forms().get<Form3>();
             f3.opt7->click();   // the cohesion counted
             type(f3.Text14, QStringLiteral("10"));
             f3.cmd3->click();   // "寸法の入力 >"
             typeKey(f4, 3, QStringLiteral("0.5"));
             f4.cmd3->click();
         },
         {QStringLiteral("底版の有効載荷面積に対する検討方法を選択してください。")}},
        {"KA 計算する refused (φ beyond 90° has withdrawn the δ it needs)",
         [&](Form4& f4) {
             typeKey(f4, 3, QStringLiteral("0.5"));
             f4.cmd2->click();   // "< 設計条件"
             Form3& f3 = forms().get<Form3>();
             type(f3.Text8, QStringLiteral("95"));   // φ beyond 90°
             f3.cmd6->click();   // KA "計算する"
         },
         {}},
        {"the seismic wall friction refused (δ 計算する)",
         [&](Form4& f4) {
             typeKey(f4, 3, QStringLiteral("0.5"));
             f4.cmd2->click();   // "< 設計条件"
             Form3& f3 = forms().get<Form3>();
             type(f3.Text7, QStringLiteral("100"));   // β beyond 90°
             f3.cmd7->click();   // δ "計算する"
         },
         {}},
        {"a stem bottom no wall can have",
         [&](Form4& f4) {
             typeKey(f4, 3, QStringLiteral("0.5"));
             type(f4.Text11, QStringLiteral("0"));
             f4.cmd3->click();
         },
         {QStringLiteral("たて壁の下端厚さには0より大きい値を入力してください。")}},
        {"a wall the model cannot compute (the stem ends below the base top)",
         [&](Form4& f4) {
             typeKey(f4, 3, QStringLiteral("0.5"));
             type(f4.text3, QStringLiteral("0.1"));
             type(f4.text4, QStringLiteral("0.3"));
             type(f4.Text5, QStringLiteral("0"));
             f4.cmd3->click();
         },
         {QStringLiteral("入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）")}},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        Form4& f4 = openFinished();
        s.act(f4);
        // The design-conditions refusals name their input, each in its own
        // words: one refusal is said.
        if (s.messages.isEmpty())
            EXPECT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
        else
            EXPECT_EQ(sh->messageTexts(), s.messages);
        EXPECT_EQ(sh->pendingModals(), 0u);
        sh->reset();
        expectNothingToPrint();
        // (Files whose design conditions the gate refuses are reopened in
        // ReopenAsSaved.ConditionsTheGateRefusesOpenUnfinished.)
        if (!s.messages.isEmpty()) expectSavedWithoutResult(dir.filePath(QStringLiteral("stopped%1.rcy").arg(++n)));
    }
}

// The step list's key, mended in the dialog: the next check shows its rows
// and everything is offered again.
TEST_F(RefusedCheck, AKeyMendedAfterTheRefusalIsCheckedAndPrintedAgain) {
    Form4& f4 = openFinished();
    Form26& d = forms().get<Form26>();
    const QString position = d.txt2->Text();
    d.txt2->setText(QStringLiteral("1e3"));
    f4.cmd3->click();
    ASSERT_EQ(sh->messageTexts(), QStringList{kKeyOutside});
    sh->reset();
    expectNothingToPrint();

    sh->onNextModal<Form26>([&position](Form26& dlg) {
        type(dlg.txt2, position);
        dlg.cmd1->click();   // "計算"
    });
    f4.cmd5->click();
    f4.cmd3->click();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f4.verdictsShown());
    expectFileMenu(true, false);   // the section design is to be finished again
    EXPECT_EQ(print([this] { mw->Men_FPrn_Click(); }, kRanges[1]), 3u);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

// The stress check "応力度計算" stopped by a spacing or a bar it refuses
// leaves no section chapter and no drawing; the stability chapter, whose
// check stands, still prints.
TEST_F(RefusedCheck, AStoppedStressCheckLeavesNoSectionChapterOrDrawing) {
    struct Stop {
        const char* what;
        std::function<void(Form7&)> act;
        QString message;
    };
    const Stop stops[] = {
        {"a design spacing above the calculated one",
         [](Form7& f) { type(f.Text2, QStringLiteral("9999")); },
         QStringLiteral("設計の鉄筋の間隔を計算値よりも小さくしてください。")},
        {"a design spacing emptied",
         [](Form7& f) {
             type(f.Text2, QString());
             QTest::keyClick(f.Text2, Qt::Key_Backspace);
         },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。")},
        {"a fractional design spacing",
         [](Form7& f) { type(f.Text2, QStringLiteral("100.5")); },
         QStringLiteral("設計上の鉄筋の間隔を入力してください。")},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        Form4& f4 = openFinished();
        f4.cmd1->click();   // "断面計算 >"
        designModel().CurrentScreen = 3;
        Form7& f = forms().get<Form7>();
        ASSERT_TRUE(f.Visible());
        sh->reset();
        s.act(f);
        f.cmd1->click();   // "応力度計算"
        ASSERT_EQ(sh->messageTexts(), QStringList{s.message});
        sh->reset();

        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        expectFileMenu(true, false);
        EXPECT_FALSE(vbEnabled(f.cmd7));
        for (const Range& r : kRanges) {
            const bool section = r.option != &Form15::opt1 && r.option != &Form15::opt2;
            const size_t pages = print([this] { mw->Men_FPrn_Click(); }, r);
            if (section) {
                EXPECT_EQ(pages, 0u) << r.what;
                expectRefusedOnce(kNoSection, r.what);
            } else {
                EXPECT_EQ(pages, r.pagesOfTheFinishedDesign) << r.what;
                sh->reset();
            }
        }
        f.cmd7_Click();
        expectRefusedOnce(kNoSection, "略配筋図");
        EXPECT_FALSE(forms().exists<Form24>());
        mw->FileImage();
        expectRefusedOnce(kNoSection, "印刷イメージ of the section screen");
        EXPECT_FALSE(anyPageViewerOpen());
    }
}
