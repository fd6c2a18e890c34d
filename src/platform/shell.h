// Everything the program asks of its desktop goes through shell(): message
// boxes, the beep, the open/save file dialogs, the printer dialog and our own
// modal dialogs. Production uses Qt; tests install a ScriptedShell that
// answers from a queue and records what was asked, and never blocks.
//
// Usage in a screen:
//   if (shell().msgBox("閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question,
//                      "確認", MsgAnswer::Cancel) == MsgAnswer::Cancel) return;
//   shell().beep();
//   showInputError("基礎の幅を入力してください。", Text12);   // OK box "エラーメッセージ", caret at 0
//   shell().runModal(forms().get<Form14>());                // our own modal dialog
//   QString path = shell().openFileName({"ルミナフを開く", "C:\\ルミナフ\\", "ルミナフ(.rcy)|*.rcy"});
//
// Usage in a test:
//   ScopedScriptedShell sh;                       // installed until the end of the scope
//   sh->setNextAnswer(MsgAnswer::OK);
//   sh->onNextModal<Form14>([](Form14& d) { d.opt1->setValue(true); d.cmd1->click(); });
//   ... press buttons ...
//   EXPECT_EQ(sh->lastMessage()->text, "…");  EXPECT_EQ(sh->beeps(), 1);
#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QPrinter;
class QMessageBox;

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { None, OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;                          // "" = the application's own title
    MsgAnswer defaultButton = MsgAnswer::None;   // None = the first button
};

// The answers a button set offers, in order; the first is the default
// default button.
std::vector<MsgAnswer> answersOf(MsgButtons b);
// The default button the box really uses: the requested one when the set
// holds it, else the first button.
MsgAnswer effectiveDefault(const MessageRequest& r);

struct FileDialogRequest {
    QString title;
    QString initialFolder;
    // "description|pattern|description|pattern" (as the common dialogs take
    // it) or Qt's "description (pattern);;..." form.
    QString filter;
    QString fileName;              // proposed name
    bool confirmOverwrite = false; // save dialog: ask before replacing a file
};

class Shell {
public:
    virtual ~Shell() = default;

    virtual MsgAnswer message(const MessageRequest& r) = 0;
    MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const QString& title = QString(), MsgAnswer defaultButton = MsgAnswer::None) {
        return message(MessageRequest{text, buttons, icon, title, defaultButton});
    }

    virtual void beep() = 0;

    // The chosen path, or "" when the person cancelled.
    virtual QString openFileName(const FileDialogRequest& r) = 0;
    virtual QString saveFileName(const FileDialogRequest& r) = 0;

    // The system's printer dialog on this printer; true when the person
    // confirmed (the printer then carries the choice), false on Cancel.
    virtual bool printerDialog(QPrinter& printer) = 0;
    // The same dialog on a printer that printer() builds when first called:
    // building one loads the system's print support, which a dialog that is
    // answered without looking at the printer never needs. The system's
    // dialog always builds it.
    virtual bool printerDialogOnDemand(const std::function<QPrinter&()>& printer) { return printerDialog(printer()); }

    // Shows one of our own dialogs modally and returns when it is hidden or
    // discarded.
    virtual void runModal(QWidget& dialog) = 0;
};

// The shell in use (the Qt one unless a test installed another).
Shell& shell();
// Installs a shell (nullptr: back to the Qt one); returns the previous one.
Shell* setShell(Shell* s);

// The message box of every input check: OK only, titled "エラーメッセージ";
// afterwards the field gets the focus with the caret at 0 (a text box) or
// just the focus (any other control). focusTarget may be null.
void showInputError(const QString& message, QWidget* focusTarget);

// ---- production --------------------------------------------------------------
// Loads Qt's own Japanese translation (qtbase_ja from Qt's translations
// folder) into the application, so that Qt's print and file dialogs and the
// standard buttons read in Japanese whatever the desktop's language, then
// the program's own additions to it (built in), which take precedence: the
// strings Qt's leaves in English and "フォルダー" for "ディレクトリ". False
// when Qt's file is not there: not an error, the dialogs stay as they are
// (and the additions are left out with it, not to mix the two languages).
bool installJapaneseQtTranslations();
bool japaneseQtTranslationsLoaded();

// The message box QtShell shows for a request (not yet shown).
std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& r, QWidget* parent = nullptr);

class QtShell : public Shell {
public:
    MsgAnswer message(const MessageRequest& r) override;
    void beep() override;
    QString openFileName(const FileDialogRequest& r) override;
    QString saveFileName(const FileDialogRequest& r) override;
    bool printerDialog(QPrinter& printer) override;
    void runModal(QWidget& dialog) override;
};

// Qt's filter form of a filter given as "description|pattern|...".
QString toQtFilter(const QString& filter);

// Where a file dialog opens: the request's folder when it is a folder of this
// computer (a Windows drive path such as "C:\ルミナフ\" is none elsewhere),
// else the user's home folder; with the proposed name in it, if any. Never the
// folder text as a file name.
QString fileDialogStart(const FileDialogRequest& r);

// ---- tests -------------------------------------------------------------------
class ScriptedShell : public Shell {
public:
    struct ModalRecord {
        QString name;    // the form's object name (its class name when made by the registry)
        QString title;   // its caption when opened
    };

    // Answers, consumed in order. A message box asked with none left is
    // recorded and answered with its default button.
    void setNextAnswer(MsgAnswer a) { m_answers.push_back(a); }
    // File names for the open and save dialogs, in order ("" = cancelled).
    // With none left the dialog counts as cancelled.
    void setNextFileName(const QString& path) { m_fileNames.push_back(path); }
    // Printer dialog answers, in order; with none left the dialog is confirmed.
    void setNextPrinterAnswer(bool accept) { m_printerAnswers.push_back(accept); }
    // What the person chooses in the next printer dialog that is confirmed
    // (a printer, printing to a file, the paper), in order.
    void onNextPrinterChoice(std::function<void(QPrinter&)> choose) { m_printerChoices.push_back(std::move(choose)); }
    // What the person does in the next of our own modal dialogs: fill it and
    // press its OK (or Cancel) inside the callback. With none left the dialog
    // is shown, recorded and closed again untouched.
    void onNextModal(std::function<void(QWidget&)> act) { m_modals.push_back(std::move(act)); }
    template <class D>
    void onNextModal(std::function<void(D&)> act) {
        m_modals.push_back([act = std::move(act)](QWidget& w) {
            if (auto* d = dynamic_cast<D*>(&w))
                act(*d);
        });
    }

    const std::vector<MessageRequest>& messages() const { return m_messages; }
    const MessageRequest* lastMessage() const { return m_messages.empty() ? nullptr : &m_messages.back(); }
    QStringList messageTexts() const;
    int beeps() const { return m_beeps; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    int printerDialogs() const { return m_printerDialogs; }
    const std::vector<ModalRecord>& modals() const { return m_modalRecords; }
    QStringList modalNames() const;
    // Unused scripted answers (a test may check that all were consumed).
    size_t pendingAnswers() const { return m_answers.size(); }
    size_t pendingModals() const { return m_modals.size(); }
    // Forget everything recorded and queued.
    void reset();

    MsgAnswer message(const MessageRequest& r) override;
    void beep() override { ++m_beeps; }
    QString openFileName(const FileDialogRequest& r) override { return nextFileName(r); }
    QString saveFileName(const FileDialogRequest& r) override { return nextFileName(r); }
    bool printerDialog(QPrinter& printer) override;
    // Builds the printer only for a choice to apply to it.
    bool printerDialogOnDemand(const std::function<QPrinter&()>& printer) override;
    void runModal(QWidget& dialog) override;

private:
    QString nextFileName(const FileDialogRequest& r);
    std::deque<MsgAnswer> m_answers;
    std::deque<QString> m_fileNames;
    std::deque<bool> m_printerAnswers;
    std::deque<std::function<void(QPrinter&)>> m_printerChoices;
    std::deque<std::function<void(QWidget&)>> m_modals;
    std::vector<MessageRequest> m_messages;
    std::vector<FileDialogRequest> m_fileDialogs;
    std::vector<ModalRecord> m_modalRecords;
    int m_beeps = 0;
    int m_printerDialogs = 0;
};

// Installs a fresh ScriptedShell for the lifetime of the object.
class ScopedScriptedShell {
public:
    ScopedScriptedShell() : m_prev(setShell(&m_shell)) {}
    ~ScopedScriptedShell() { setShell(m_prev); }
    ScopedScriptedShell(const ScopedScriptedShell&) = delete;
    ScopedScriptedShell& operator=(const ScopedScriptedShell&) = delete;
    ScriptedShell* operator->() { return &m_shell; }
    ScriptedShell& operator*() { return m_shell; }

private:
    ScriptedShell m_shell;
    Shell* m_prev;
};
