// The print-range dialog as the engineer meets it: its controls and initial
// state, the drawing boxes following the chosen range, page numbering, the
// two checks of OK, OK keeping the settings and Cancel discarding them, and
// Enter in the page box.
#include "report/Form15.h"
#include "report/print_sink.h"
#include "report_flow_fixture.h"

namespace {

class PrintRangeDialog : public ReportFlow {
protected:
    // Opens the dialog as File>Print does and lets the person act in it.
    void openAndDo(std::function<void(Form15&)> act) {
        sh->onNextModal<Form15>([act](Form15& d) {
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            (void)QTest::qWaitForWindowActive(&d);
            act(d);
        });
        mw->Men_FPrn->trigger();
    }

    RecordingSink sink;
    ScopedPrintSink useSink{&sink};
};

struct BoxState {
    bool checked, enabled;
};

void expectBoxes(const Form15& d, BoxState c1, BoxState c2, BoxState c3, const char* what) {
    EXPECT_EQ(d.chk1->Value() == 1, c1.checked) << what;
    EXPECT_EQ(d.chk1->Enabled(), c1.enabled) << what;
    EXPECT_EQ(d.chk2->Value() == 1, c2.checked) << what;
    EXPECT_EQ(d.chk2->Enabled(), c2.enabled) << what;
    EXPECT_EQ(d.chk3->Value() == 1, c3.checked) << what;
    EXPECT_EQ(d.chk3->Enabled(), c3.enabled) << what;
}

void expectInitialState(const Form15& d) {
    for (VbOptionButton* o : {d.opt1, d.opt2, d.opt3, d.opt4, d.opt5, d.opt6}) EXPECT_FALSE(o->Value());
    expectBoxes(d, {false, true}, {false, true}, {false, true}, "initial");
    EXPECT_EQ(d.chk_P->Value(), 0);
    EXPECT_FALSE(d.lbl1->Enabled());
    EXPECT_FALSE(d.lbl2->Enabled());
    EXPECT_FALSE(d.txt_P->Enabled());
    EXPECT_EQ(d.txt_P->Text(), QString());
}

}  // namespace

TEST_F(PrintRangeDialog, ControlsAndInitialState) {
    openAndDo([](Form15& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("ルミナフ"));
        EXPECT_EQ(d.Frame1->Caption(), QStringLiteral("印刷範囲の指定"));
        const std::pair<QAbstractButton*, const char*> captions[] = {
            {d.opt1, "設計条件"},       {d.opt2, "安定計算"},
            {d.opt3, "断面計算"},       {d.chk1, "略配筋図"},
            {d.opt4, "安定計算・断面計算"}, {d.chk2, "略配筋図"},
            {d.opt5, "設計条件・安定計算・断面計算"}, {d.chk3, "略配筋図"},
            {d.opt6, "略配筋図"},       {d.chk_P, "ページ番号を付ける"},
            {d.cmd1, "ＯＫ"},           {d.cmd2, "キャンセル"},
        };
        for (const auto& [b, text] : captions) EXPECT_EQ(b->text(), QString::fromUtf8(text));
        EXPECT_EQ(d.lbl1->Caption(), QStringLiteral("最初のページ番号"));
        EXPECT_EQ(d.lbl2->Caption(), QStringLiteral("(数字を入力)"));
        // The drawing boxes stand beside their ranges in the frame.
        EXPECT_EQ(d.chk1->parentWidget(), d.Frame1);
        EXPECT_EQ(d.chk1->geometry().topLeft(), twipsRect(1320, 1080, 0, 0).topLeft());
        EXPECT_EQ(d.chk3->geometry().topLeft(), twipsRect(3120, 1800, 0, 0).topLeft());
        EXPECT_EQ(d.txt_P->geometry(), twipsRect(2880, 3360, 555, 270));
        expectInitialState(d);
        // The page box is disabled: the first opening starts on the numbering box.
        EXPECT_EQ(QApplication::focusWidget(), d.chk_P);
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        d.opt5->click();
        d.chk3->click();
        d.chk_P->click();
        d.txt_P->setText(QStringLiteral("1"));
        EXPECT_TRUE(d.grab().save(dir + QStringLiteral("print_range_dialog.png")));
        d.cmd2->click();
    });
    EXPECT_EQ(sh->modalNames(), QStringList{"Form15"});
    EXPECT_TRUE(sink.jobs().empty());
}

TEST_F(PrintRangeDialog, OnlyTheDrawingBoxBesideTheChosenRangeCanBeTicked) {
    openAndDo([](Form15& d) {
        d.chk1->click();
        EXPECT_EQ(d.chk1->Value(), 1);
        d.opt4->click();
        expectBoxes(d, {false, false}, {false, true}, {false, false}, "opt4 clears a ticked chk1");
        d.chk2->click();
        d.opt4->click();
        expectBoxes(d, {false, false}, {true, true}, {false, false}, "opt4 again keeps chk2");
        d.opt3->click();
        expectBoxes(d, {false, true}, {false, false}, {false, false}, "opt3 enables chk1 unticked");
        d.opt5->click();
        expectBoxes(d, {false, false}, {false, false}, {false, true}, "opt5");
        d.chk3->click();
        for (VbOptionButton* o : {d.opt1, d.opt2, d.opt6}) {
            o->click();
            expectBoxes(d, {false, false}, {false, false}, {false, false}, "a range without a drawing box");
        }
        d.cmd2->click();
    });
}

TEST_F(PrintRangeDialog, PageNumberingSwitchesTheFirstPageBox) {
    openAndDo([](Form15& d) {
        d.chk_P->click();
        EXPECT_TRUE(d.lbl1->Enabled());
        EXPECT_TRUE(d.lbl2->Enabled());
        EXPECT_TRUE(d.txt_P->Enabled());
        d.txt_P->setText(QStringLiteral("12"));
        d.chk_P->click();
        EXPECT_FALSE(d.lbl1->Enabled());
        EXPECT_FALSE(d.lbl2->Enabled());
        EXPECT_FALSE(d.txt_P->Enabled());
        EXPECT_EQ(d.txt_P->Text(), QString());
        d.cmd2->click();
    });
}

TEST_F(PrintRangeDialog, OkWithoutARangeAsksForOne) {
    buildDesign();
    openAndDo([this](Form15& d) {
        d.chk2->click();   // a drawing box alone is no range
        d.cmd1->click();
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(sh->lastMessage()->text, QStringLiteral("印刷範囲を指定してください。"));
        EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(sh->lastMessage()->buttons, MsgButtons::OK);
        EXPECT_TRUE(d.Visible()) << "the dialog stays open";
        d.cmd2->click();
    });
    EXPECT_EQ(sh->printerDialogs(), 0);
    EXPECT_TRUE(sink.jobs().empty());
}

TEST_F(PrintRangeDialog, NumberingNeedsAWholeFirstPageNumber) {
    buildDesign();
    for (const char* text : {"", "abc", "1.5", "12abc", "100000", "-10000"}) {
        sh->reset();
        openAndDo([this, text](Form15& d) {
            d.opt1->click();
            if (d.chk_P->Value() == 0) d.chk_P->click();
            d.txt_P->setText(QString::fromUtf8(text));
            d.cmd2->setFocus();
            d.cmd1->click();
            ASSERT_EQ(sh->messages().size(), 1u) << text;
            EXPECT_EQ(sh->lastMessage()->text, QStringLiteral("最初のページ番号を入力してください。")) << text;
            EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
            EXPECT_EQ(QApplication::focusWidget(), d.txt_P) << text;
            EXPECT_TRUE(d.Visible());
        });
        EXPECT_EQ(sh->printerDialogs(), 0) << text;
    }
    EXPECT_TRUE(sink.jobs().empty());

    // The extremes of the range print, numbered from them.
    for (const auto& [typed, first] : {std::pair{"-9999", "－ -9999 －"}, std::pair{" 99999", "－ 99999 －"}}) {
        const char* const text = typed;
        openAndDo([text](Form15& d) {
            d.opt1->click();
            if (d.chk_P->Value() == 0) d.chk_P->click();
            d.txt_P->setText(QString::fromUtf8(text));
            d.cmd1->click();
        });
        ASSERT_FALSE(sink.jobs().empty());
        ASSERT_EQ(sink.jobs().back().size(), 1u);
        EXPECT_NE(sink.jobs().back()[0].findPrint(QString::fromUtf8(first)), nullptr) << text;
    }
}

TEST_F(PrintRangeDialog, OkKeepsTheSettingsAndCancelDiscardsThem) {
    buildDesign();
    sectionResultShown(true);
    openAndDo([](Form15& d) {
        d.opt3->click();
        d.chk1->click();
        d.chk_P->click();
        d.txt_P->setText(QStringLiteral("10"));
        d.cmd1->click();
        EXPECT_FALSE(d.Visible());
    });
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(designModel().PrintStartPage, 10.0f);
    ASSERT_TRUE(forms().exists<Form15>()) << "OK only hides the dialog";

    // Reopened: the same choices; Cancel then discards them.
    openAndDo([](Form15& d) {
        EXPECT_TRUE(d.opt3->Value());
        EXPECT_EQ(d.chk1->Value(), 1);
        EXPECT_EQ(d.chk_P->Value(), 1);
        EXPECT_TRUE(d.txt_P->Enabled());
        EXPECT_EQ(d.txt_P->Text(), QStringLiteral("10"));
        const PrintSettings s = d.settings();
        EXPECT_EQ(s.range, PrintRange::Section);
        EXPECT_TRUE(s.drawing);
        EXPECT_TRUE(s.numbering);
        EXPECT_EQ(s.startPage, 10.0f);
        d.cmd2->click();
    });
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form15>());
    EXPECT_EQ(sink.jobs().size(), 1u);
    openAndDo([](Form15& d) {
        expectInitialState(d);
        d.close();   // the close box does what Cancel does
    });
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form15>());
}

TEST_F(PrintRangeDialog, EnterInThePageBoxMovesToOkAndASecondEnterPrints) {
    buildDesign();
    openAndDo([this](Form15& d) {
        d.opt2->click();
        d.chk_P->click();
        d.txt_P->setFocus();
        QTest::keyClicks(d.txt_P, QStringLiteral("3"));
        QTest::keyClick(d.txt_P, Qt::Key_Return);
        EXPECT_EQ(d.txt_P->Text(), QStringLiteral("3"));
        EXPECT_EQ(QApplication::focusWidget(), d.cmd1);
        EXPECT_TRUE(sink.jobs().empty()) << "Enter in the box does not press OK";
        QTest::keyClick(d.cmd1, Qt::Key_Return);
    });
    ASSERT_EQ(sink.jobs().size(), 1u);
    const std::vector<RecordedPage>& pages = sink.jobs()[0];
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].findPrint(QStringLiteral("－ 3 －")), nullptr);
    EXPECT_NE(pages[2].findPrint(QStringLiteral("－ 5 －")), nullptr);
}

TEST_F(PrintRangeDialog, OpenedFromTheToolbarAndFromAViewer) {
    buildDesign();
    sh->onNextModal([](QWidget& d) { d.close(); });
    mw->Toolbar1_ButtonClick(6);
    designModel().CurrentScreen = 2;
    mw->FileImage();
    PageViewer& viewer = pageViewer(ReportPage::ShapeAndSelfWeight);
    const size_t prints = viewer.Picture2->page().prints.size();
    sh->onNextModal<Form15>([](Form15& d) {
        d.opt2->click();
        d.cmd1->click();
    });
    viewer.Men_Prn->trigger();
    EXPECT_EQ(sh->modalNames(), (QStringList{"Form15", "Form15"}));
    ASSERT_EQ(sink.jobs().size(), 1u);
    EXPECT_EQ(sink.jobs()[0].size(), 3u);
    // The viewer is left as it was, its canvas the output surface again.
    EXPECT_EQ(shownViewers(), QStringList{"Form2"});
    EXPECT_EQ(viewer.Picture2->page().prints.size(), prints);
    EXPECT_EQ(designModel().PageTarget, &viewer.Picture2->surface());
}
