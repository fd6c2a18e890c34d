#include "platform/shell.h"
#include "platform/vbcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace {
bool g_japaneseQt = false;

QtShell& qtShell() {
    static QtShell s;
    return s;
}
Shell* g_shell = nullptr;
}

Shell& shell() { return g_shell ? *g_shell : qtShell(); }

Shell* setShell(Shell* s) {
    Shell* prev = g_shell ? g_shell : &qtShell();
    g_shell = (s == &qtShell()) ? nullptr : s;
    return prev;
}

bool installJapaneseQtTranslations() {
    if (g_japaneseQt)
        return true;
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Whatever the desktop's language: the program speaks Japanese, and so
    // do Qt's own dialogs and buttons when the translation is installed.
    auto* t = new QTranslator(app);
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;   // not installed: the dialogs stay as they are
    }
    // Installed last, so asked first: ours wins where both translate.
    auto* additions = new QTranslator(app);
    if (!additions->load(QStringLiteral(":/translations/qt_dialogs_ja.qm")) ||
        !QCoreApplication::installTranslator(additions))
        delete additions;
    g_japaneseQt = true;
    return true;
}

bool japaneseQtTranslationsLoaded() { return g_japaneseQt; }

std::vector<MsgAnswer> answersOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::OK: return {MsgAnswer::OK};
    case MsgButtons::OKCancel: return {MsgAnswer::OK, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::RetryCancel: return {MsgAnswer::Retry, MsgAnswer::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    }
    return {MsgAnswer::OK};
}

MsgAnswer effectiveDefault(const MessageRequest& r) {
    const auto answers = answersOf(r.buttons);
    if (std::find(answers.begin(), answers.end(), r.defaultButton) != answers.end())
        return r.defaultButton;
    return answers.front();
}

void showInputError(const QString& message, QWidget* focusTarget) {
    QPointer<QWidget> target(focusTarget);
    shell().msgBox(message, MsgButtons::OK, MsgIcon::None, QStringLiteral("エラーメッセージ"));
    if (!target)
        return;
    if (auto* box = qobject_cast<VbTextBox*>(target.data()))
        box->focusWithCaretAtStart();
    else
        target->setFocus(Qt::OtherFocusReason);
}

QString toQtFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out.join(QStringLiteral(";;"));
}

// ---- QtShell -----------------------------------------------------------------

namespace {
QMessageBox::StandardButton toStandard(MsgAnswer a) {
    switch (a) {
    case MsgAnswer::OK: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
    case MsgAnswer::None: break;
    }
    return QMessageBox::NoButton;
}

MsgAnswer fromStandard(int b) {
    switch (b) {
    case QMessageBox::Ok: return MsgAnswer::OK;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::None;
    }
}

QMessageBox::Icon toIcon(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The captions the desktop's own message boxes give their buttons in a
// Japanese session; the program speaks Japanese whatever the session's
// language is.
QString buttonCaption(MsgAnswer a) {
    switch (a) {
    case MsgAnswer::OK: return QStringLiteral("OK");
    case MsgAnswer::Cancel: return QStringLiteral("キャンセル");
    case MsgAnswer::Yes: return QStringLiteral("はい(&Y)");
    case MsgAnswer::No: return QStringLiteral("いいえ(&N)");
    case MsgAnswer::Retry: return QStringLiteral("再試行(&R)");
    case MsgAnswer::Abort: return QStringLiteral("中止(&A)");
    case MsgAnswer::Ignore: return QStringLiteral("無視(&I)");
    case MsgAnswer::None: break;
    }
    return QString();
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

// Room, in pixels, that a window frame takes beside its title: the icon at
// the left and the close (and other) buttons at the right.
constexpr int kTitleFrameRoom = 120;
}

std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& r, QWidget* parent) {
    const QString title = r.title.isEmpty() ? QGuiApplication::applicationDisplayName() : r.title;
    auto box = std::make_unique<QMessageBox>(toIcon(r.icon), title, r.text, QMessageBox::NoButton, parent);
    const auto answers = answersOf(r.buttons);
    // With Qt's Japanese translation loaded the standard buttons carry its
    // captions; without it, the same captions are set here.
    const bool translated = japaneseQtTranslationsLoaded();
    for (MsgAnswer a : answers) {
        QPushButton* b = box->addButton(toStandard(a));
        if (!translated)
            b->setText(buttonCaption(a));
    }
    box->setDefaultButton(toStandard(effectiveDefault(r)));
    // A box sized to a short message would leave its title cut short by the
    // window frame ("エラーメッセージ" over "寸法を入力してください。"): it
    // is made wide enough for the title and the frame's icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titleRoom = box->fontMetrics().horizontalAdvance(title) + kTitleFrameRoom;
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    // Escape answers Cancel when there is one, OK when it is the only button.
    if (std::find(answers.begin(), answers.end(), MsgAnswer::Cancel) != answers.end())
        box->setEscapeButton(QMessageBox::Cancel);
    else if (answers.size() == 1)
        box->setEscapeButton(toStandard(answers.front()));
    return box;
}

MsgAnswer QtShell::message(const MessageRequest& r) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(r, dialogParent());
    const int result = box->exec();
    const MsgAnswer a = fromStandard(result);
    return a == MsgAnswer::None ? effectiveDefault(r) : a;
}

void QtShell::beep() { QApplication::beep(); }

QString fileDialogStart(const FileDialogRequest& r) {
    QString folder = r.initialFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    folder = QDir::fromNativeSeparators(folder);
    return r.fileName.isEmpty() ? folder : QDir(folder).filePath(r.fileName);
}

QString QtShell::openFileName(const FileDialogRequest& r) {
    const QString start = fileDialogStart(r);
    return QFileDialog::getOpenFileName(dialogParent(), r.title, start, toQtFilter(r.filter));
}

QString QtShell::saveFileName(const FileDialogRequest& r) {
    const QString start = fileDialogStart(r);
    QFileDialog::Options opts;
    if (!r.confirmOverwrite)
        opts |= QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(dialogParent(), r.title, start, toQtFilter(r.filter), nullptr, opts);
}

bool QtShell::printerDialog(QPrinter& printer) {
    QPrintDialog dlg(&printer, dialogParent());
    // Printing to a PDF file is how a report reaches an authority here; the
    // report is printed whole, so no page range or selection is offered.
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dlg.exec() == QDialog::Accepted;
}

namespace {
// Ends a local event loop when the watched widget is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};
}

void QtShell::runModal(QWidget& dialog) {
    if (auto* d = qobject_cast<QDialog*>(&dialog)) {
        d->exec();   // returns when the dialog is hidden (OK hides it) or closed
        return;
    }
    QPointer<QWidget> w(&dialog);
    const Qt::WindowModality before = w->windowModality();
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(w, &loop);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    w->raise();
    w->activateWindow();
    loop.exec();
    if (w) {
        w->removeEventFilter(&watcher);
        w->setWindowModality(before);
    }
}

// ---- ScriptedShell -----------------------------------------------------------

QStringList ScriptedShell::messageTexts() const {
    QStringList out;
    for (const auto& m : m_messages)
        out << m.text;
    return out;
}

QStringList ScriptedShell::modalNames() const {
    QStringList out;
    for (const auto& m : m_modalRecords)
        out << m.name;
    return out;
}

void ScriptedShell::reset() {
    m_answers.clear();
    m_fileNames.clear();
    m_printerAnswers.clear();
    m_printerChoices.clear();
    m_modals.clear();
    m_messages.clear();
    m_fileDialogs.clear();
    m_modalRecords.clear();
    m_beeps = 0;
    m_printerDialogs = 0;
}

MsgAnswer ScriptedShell::message(const MessageRequest& r) {
    m_messages.push_back(r);
    if (m_answers.empty())
        return effectiveDefault(r);
    const MsgAnswer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

QString ScriptedShell::nextFileName(const FileDialogRequest& r) {
    m_fileDialogs.push_back(r);
    if (m_fileNames.empty())
        return QString();
    QString f = m_fileNames.front();
    m_fileNames.pop_front();
    return f;
}

bool ScriptedShell::printerDialog(QPrinter& printer) {
    return printerDialogOnDemand([&printer]() -> QPrinter& { return printer; });
}

bool ScriptedShell::printerDialogOnDemand(const std::function<QPrinter&()>& printer) {
    ++m_printerDialogs;
    bool accept = true;
    if (!m_printerAnswers.empty()) {
        accept = m_printerAnswers.front();
        m_printerAnswers.pop_front();
    }
    if (accept && !m_printerChoices.empty()) {
        const auto choose = std::move(m_printerChoices.front());
        m_printerChoices.pop_front();
        choose(printer());
    }
    return accept;
}

void ScriptedShell::runModal(QWidget& dialog) {
    QPointer<QWidget> w(&dialog);
    m_modalRecords.push_back({w->objectName(), w->windowTitle()});
    w->show();
    if (!m_modals.empty()) {
        auto act = std::move(m_modals.front());
        m_modals.pop_front();
        act(*w);
    }
    // The modal run is over: the dialog is no longer on screen.
    if (w && !w->isHidden())
        w->hide();
}
