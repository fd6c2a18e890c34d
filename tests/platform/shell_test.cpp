// The scripted shell answers in order, records every question and never blocks.
#include "platform/shell.h"
#include "platform/vbcontrols.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

TEST(ScriptedShell, AnswersInOrderThenTheDefaultButton) {
    ScopedScriptedShell sh;
    sh->setNextAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(shell().msgBox("閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, "確認",
                             MsgAnswer::Cancel),
              MsgAnswer::Cancel);
    // Nothing scripted: the default button answers.
    struct { MsgButtons b; MsgAnswer def; MsgAnswer expect; } cases[] = {
        {MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
        {MsgButtons::YesNo, MsgAnswer::None, MsgAnswer::Yes},
        {MsgButtons::OK, MsgAnswer::Cancel, MsgAnswer::OK},      // not in the set: first button
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell().msgBox("q", c.b, MsgIcon::None, {}, c.def), c.expect);

    ASSERT_EQ(sh->messages().size(), 5u);
    const MessageRequest& first = sh->messages().front();
    EXPECT_EQ(first.text, "閉じてもよろしいですか？");
    EXPECT_EQ(first.title, "確認");
    EXPECT_EQ(first.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(first.defaultButton, MsgAnswer::Cancel);
}

TEST(ScriptedShell, CountsBeepsAndServesFileNamesAndPrinterAnswers) {
    ScopedScriptedShell sh;
    shell().beep();
    shell().beep();
    EXPECT_EQ(sh->beeps(), 2);

    sh->setNextFileName("/tmp/a.rcy");
    EXPECT_EQ(shell().openFileName({"ルミナフを開く", "", "ルミナフ(.rcy)|*.rcy", "", false}), "/tmp/a.rcy");
    EXPECT_EQ(shell().saveFileName({"ルミナフの保存", "", "", "", false}), "");   // none left: cancelled
    ASSERT_EQ(sh->fileDialogs().size(), 2u);
    EXPECT_EQ(sh->fileDialogs()[0].title, "ルミナフを開く");

    QPrinter printer;
    sh->setNextPrinterAnswer(false);
    EXPECT_FALSE(shell().printerDialog(printer));
    EXPECT_TRUE(shell().printerDialog(printer));
    EXPECT_EQ(sh->printerDialogs(), 2);
}

TEST(ScriptedShell, RunsModalCallbackInsteadOfBlocking) {
    ScopedScriptedShell sh;
    QDialog d;
    d.setObjectName("Form14");
    d.setWindowTitle("ルミナフ");
    bool seenVisible = false;
    sh->onNextModal<QDialog>([&](QDialog& dlg) { seenVisible = dlg.isVisible(); dlg.hide(); });
    shell().runModal(d);
    EXPECT_TRUE(seenVisible);
    EXPECT_TRUE(d.isHidden());
    shell().runModal(d);                    // nothing queued: shown and closed untouched
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(sh->modalNames(), (QStringList{"Form14", "Form14"}));
    EXPECT_EQ(sh->modals().front().title, "ルミナフ");
}

TEST(ScriptedShell, ScopeRestoresThePreviousShell) {
    Shell* before = &shell();
    {
        ScopedScriptedShell sh;
        EXPECT_EQ(&shell(), &*sh);
    }
    EXPECT_EQ(&shell(), before);
}

TEST(InputError, OkBoxTitledThenFocusWithCaretAtZero) {
    ScopedScriptedShell sh;
    QWidget w;
    auto* b = new VbTextBox(&w);
    b->setText("abc");
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    showInputError("寸法を入力してください。", b);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->lastMessage()->title, "エラーメッセージ");
    EXPECT_EQ(sh->lastMessage()->buttons, MsgButtons::OK);
    EXPECT_EQ(sh->lastMessage()->text, "寸法を入力してください。");
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->cursorPosition(), 0);
    EXPECT_EQ(b->SelLength(), 0);
}

TEST(FileFilter, CommonDialogFormBecomesQtForm) {
    EXPECT_EQ(toQtFilter("ルミナフ(.rcy)|*.rcy"), "ルミナフ(.rcy) (*.rcy)");
    EXPECT_EQ(toQtFilter("A|*.a|B|*.b;*.c"), "A (*.a);;B (*.b *.c)");
    EXPECT_EQ(toQtFilter("Qt (*.x)"), "Qt (*.x)");
}

// The production shell's real message box: the captions a Japanese desktop
// gives its buttons, the requested default button, and the box answers with
// the button pressed.
TEST(QtShellMessageBox, JapaneseButtonsDefaultAndAnswer) {
    struct Case {
        MsgButtons buttons;
        MsgAnswer defaultButton;
        QStringList captions;
        QString defaultCaption;
        int pressIndex;
        MsgAnswer expect;
    } cases[] = {
        {MsgButtons::OKCancel, MsgAnswer::Cancel, {"OK", "キャンセル"}, "キャンセル", 0, MsgAnswer::OK},
        {MsgButtons::YesNo, MsgAnswer::No, {"はい(&Y)", "いいえ(&N)"}, "いいえ(&N)", 1, MsgAnswer::No},
        {MsgButtons::YesNo, MsgAnswer::Yes, {"はい(&Y)", "いいえ(&N)"}, "はい(&Y)", 0, MsgAnswer::Yes},
        {MsgButtons::OK, MsgAnswer::None, {"OK"}, "OK", 0, MsgAnswer::OK},
    };
    for (const Case& c : cases) {
        QStringList seen;
        QString seenDefault;
        QString seenTitle;
        int width = 0, titleWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenTitle = box->windowTitle();
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(seenTitle);
            QList<QAbstractButton*> buttons = box->buttons();
            // The box's own order, left to right.
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : buttons)
                seen << b->text();
            if (box->defaultButton())
                seenDefault = box->defaultButton()->text();
            buttons.at(c.pressIndex)->click();
        });
        QtShell qt;
        // A short message under a longer title: the box stays wide enough
        // for the whole title beside the frame's icon and buttons.
        const MsgAnswer a = qt.msgBox("寸法", c.buttons, MsgIcon::None, "エラーメッセージ", c.defaultButton);
        EXPECT_EQ(seen, c.captions);
        EXPECT_EQ(seenDefault, c.defaultCaption);
        EXPECT_EQ(seenTitle, "エラーメッセージ");
        EXPECT_GE(width, titleWidth + 100);
        EXPECT_EQ(a, c.expect);
    }
}
