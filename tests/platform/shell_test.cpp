// The scripted shell answers in order, records every question and never blocks.
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "test_support.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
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

// Qt's own Japanese translation, where the package that holds it is
// installed: the standard buttons of the shell's message boxes carry its
// captions, and so do the buttons Qt's dialogs make themselves.
TEST(QtTranslation, StandardButtonsReadJapaneseWhenTheTranslationIsInstalled) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFile::exists(file))
        GTEST_SKIP() << "Qt's Japanese translation is not installed";
    ASSERT_TRUE(installJapaneseQtTranslations());
    EXPECT_TRUE(japaneseQtTranslationsLoaded());
    EXPECT_TRUE(installJapaneseQtTranslations()) << "a second call keeps the one translation";

    const std::unique_ptr<QMessageBox> box =
        makeMessageBox({QStringLiteral("上書き保存しますか？"), MsgButtons::YesNoCancel, MsgIcon::Question,
                        QStringLiteral("確認"), MsgAnswer::No});
    QStringList captions;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        captions << (box->button(b) ? box->button(b)->text() : QStringLiteral("(none)"));
    EXPECT_EQ(captions, (QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル"}));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));

    // Buttons no caption of ours touches: Qt's translation alone names them.
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("閉じる"));
}

// Our additions to Qt's translation: the print dialog's strings Qt's leaves
// in English, and "フォルダー" where Qt's says "ディレクトリ". Each is looked
// up under Qt's own context, as Qt's dialogs ask for it.
TEST(QtTranslation, PrintAndFileDialogStringsReadJapanese) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFile::exists(file))
        GTEST_SKIP() << "Qt's Japanese translation is not installed";
    ASSERT_TRUE(installJapaneseQtTranslations());

    struct Case { const char* context; const char* source; const char* japanese; };
    const Case cases[] = {
        {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
        {"QPrintSettingsOutput", "Off", "しない"},
        {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
        {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
        {"QPrintSettingsOutput", "Pages", "ページ指定"},
        {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
        {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
         "%1 はフォルダーです。\n別のファイル名を指定してください。"},
        {"QFileDialog", "Parent Directory", "親フォルダー"},
        {"QFileDialog", "Directory:", "フォルダー:"},
        // Qt's own translation still answers what ours leaves alone.
        {"QPrintSettingsOutput", "Copies", "印刷部数"},
        {"QPrintDialog", "&Print", "印刷(&P)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.japanese)) << c.source;

    // The real dialog: every caption of its printer, copies and options
    // parts is Japanese (letters only in names such as "PDF").
    QPrinter printer;
    QPrintDialog dialog(&printer);
    auto* duplex = dialog.findChild<QGroupBox*>(QStringLiteral("duplex"));
    ASSERT_NE(duplex, nullptr);
    EXPECT_EQ(duplex->title(), QStringLiteral("両面印刷"));
    QStringList english;
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    const auto check = [&](const QString& text) {
        QString t = text;
        t.remove(QStringLiteral("PDF"));
        if (t.contains(word)) english << text;
    };
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) check(b->text());
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->objectName() != QStringLiteral("type") && l->objectName() != QStringLiteral("location")) check(l->text());
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>()) check(g->title());
    for (const QTabWidget* t : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) check(t->tabText(i));
    EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | ")).toStdString();

    // Pictures of the dialog's two tabs, opened out, for a person to read.
    dialog.show();
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().startsWith(QStringLiteral("オプション"))) b->click();
    dialog.adjustSize();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    QDir().mkpath(rctest::buildDir() + QStringLiteral("/pictures"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        dialog.grab().save(rctest::buildDir() + QStringLiteral("/pictures/qt_print_dialog_ja_%1.png").arg(i + 1));
    }
    dialog.hide();

    // Qt's file dialog names the parent folder as the program does.
    QFileDialog files(nullptr, QStringLiteral("開く"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* up = files.findChild<QToolButton*>(QStringLiteral("toParentButton"));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->toolTip(), QStringLiteral("親フォルダー"));
}

// The printer dialog opened again on a printer that holds a PDF file (as
// after No to replacing the file of a name typed without ".pdf"): printing to
// a file is chosen, with that name in its box as it was typed.
TEST(QtShellPrinterDialog, OpensOnThePdfFileThePrinterHolds) {
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("計算書"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(typed);
    QString name, chosen, last;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(printers, nullptr);
        name = box->text();
        chosen = printers->currentText();
        last = printers->itemText(printers->count() - 1);   // printing to a file
        dialog->reject();
    });
    QtShell qt;
    EXPECT_FALSE(qt.printerDialog(printer));
    EXPECT_EQ(name, typed);
    EXPECT_EQ(chosen, last);
    EXPECT_EQ(printer.outputFileName(), typed) << "Cancel leaves the printer's name";
}

// The type column of the file dialogs (open, save-as, the printer dialog's
// file) names a folder in Japanese: the production open dialog, with the
// translations loaded as at start-up, lists a folder as "フォルダー".
TEST(QtTranslation, FileDialogsNameAFolderInJapanese) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFile::exists(file))
        GTEST_SKIP() << "Qt's Japanese translation is not installed";
    ASSERT_TRUE(installJapaneseQtTranslations());
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("designs")));
    const QString folder = dir.filePath(QStringLiteral("designs"));
    QString type, shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // The folder's details arrive from the file system model's thread.
        const QModelIndex name = model->index(folder);
        ASSERT_TRUE(name.isValid());
        QTRY_VERIFY(!model->type(name).isEmpty());
        type = model->type(name);
        shown = model->index(folder, 2).data().toString();   // the column the detail view shows
        dialog->reject();
    });
    QtShell qt;
    FileDialogRequest r;
    r.title = QStringLiteral("ルミナフを開く");
    r.initialFolder = dir.path();
    r.filter = QStringLiteral("ルミナフ(.rcy)|*.rcy");
    EXPECT_EQ(qt.openFileName(r), QString());
    EXPECT_EQ(type, QStringLiteral("フォルダー"));
    EXPECT_EQ(shown, QStringLiteral("フォルダー"));
}

// The production open dialog: a folder name typed into its name box opens
// the folder, and the project files' filter still chooses what is listed.
TEST(QtShellFileDialog, OpenDialogKeepsItsFilterAfterAFolderNameIsTyped) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("designs")));
    for (const char* name : {"designs/a.rcy", "designs/notes.txt", "top.rcy", "top.txt"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    QString folder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("designs"));
        QTest::keyClick(name, Qt::Key_Return);
        folder = dialog->directory().path();
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // The folder's entries arrive from the file system model's thread.
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
            listed << view->model()->index(i, 0, view->rootIndex()).data().toString();
        dialog->reject();
    });
    QtShell qt;
    FileDialogRequest r;
    r.title = QStringLiteral("ルミナフを開く");
    r.initialFolder = dir.path();
    r.filter = QStringLiteral("ルミナフ(.rcy)|*.rcy");
    EXPECT_EQ(qt.openFileName(r), QString());
    EXPECT_EQ(folder, dir.filePath(QStringLiteral("designs")));
    EXPECT_EQ(listed, QStringList{"a.rcy"});
}
