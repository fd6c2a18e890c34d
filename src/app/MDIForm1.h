// The main window: menu bar, toolbar and the MDI area that hosts the input
// screens, reference tables and page viewers.
//
// Usage from other screens:
//   mainWindow().setToolbarButtonEnabled(3, false);            // buttons 1..6, 4 is the separator
//   if (mainWindow().CommonDialog1FileName() != "") ...        // current project file
//   mainWindow().restoreAfterReferenceTable();                 // a reference table's close button
//   mainWindow().setToolbarVisible(true);                      // a page viewer's "閉じる(&C)"
//
// main() creates the one instance, hands its MDI area and itself to forms()
// and runs MDIForm_Load. A test constructs its own instance (it registers
// itself as the main window for its lifetime) and replaces the quit hook.
#pragma once
#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // ---- menus (captions with their mnemonics) ----------------------------
    QMenu* Men_F = nullptr;          // "ﾌｧｲﾙ(&F)"
    QAction* Men_FNew = nullptr;     // "新規作成(&N)"
    QAction* Men_FOpn = nullptr;     // "開く(&O)"
    QAction* Men_FCls = nullptr;     // "閉じる(&C)"
    QAction* Men_FOvw = nullptr;     // "上書き保存(&V)"
    QAction* Men_FSav = nullptr;     // "名前を付けて保存(&A)"
    QAction* Men_FImg = nullptr;     // "印刷イメージ(&I)"
    QAction* Men_FPrn = nullptr;     // "印刷(&P)"
    QAction* Men_FEnd = nullptr;     // "終了(&X)"
    QAction* Men_S = nullptr;        // "参考(&S)": a menu-bar command without items
    QMenu* Men_H = nullptr;          // "ﾍﾙﾌﾟ(&H)"
    QAction* Men_FVer = nullptr;     // "ﾊﾞｰｼﾞｮﾝ情報(&A)"

    // ---- toolbar ------------------------------------------------------------
    QToolBar* Toolbar1 = nullptr;
    // The action of button index 1..6 (4 is the separator), nullptr otherwise.
    QAction* toolbarButton(int index) const;
    void setToolbarButtonEnabled(int index, bool enabled);
    bool toolbarButtonEnabled(int index) const;
    void setToolbarVisible(bool visible);
    // Discards every page viewer and the drawing viewer, which show the
    // design being replaced, and gives the toolbar back when one was open.
    void closeReportViewers();
    bool toolbarVisible() const;

    // ---- menus switched off while a reference table is open -------------------
    enum class Menu { File, Reference };
    void setMenuEnabled(Menu menu, bool enabled);
    bool menuEnabled(Menu menu) const;
    // The reference tables' close button: both menus enabled, toolbar shown.
    void restoreAfterReferenceTable();

    // ---- CommonDialog1: the current project file's path, "" when none ------
    QString CommonDialog1FileName() const { return m_commonDialog1FileName; }
    void setCommonDialog1FileName(const QString& path) { m_commonDialog1FileName = path; }

    QMdiArea* mdiArea() const { return m_mdi; }

    // ---- commands -------------------------------------------------------------
    void FileNew();
    void FileOpen();     // File>Open of a project file (app/project_commands.h)
    void FileUpdate();   // Overwrite-save (with no current file: Save-as)
    void FileImage();
    // The print job of the print-range dialog's settings (its OK runs it):
    // the printer dialog, then the chosen range on the chosen printer.
    void FilePrint();
    // The close box of an input screen: File>Close's question, and on OK
    // exactly what File>Close does. Cancel changes nothing.
    void closeFromInputScreen();

    // New, Open, Close and ending the program first ask "変更を保存しますか？"
    // when the design changed since it was last opened or saved
    // (app/unsaved_changes.h): はい saves (Save-as without a file) and goes on
    // only when the file was written, いいえ goes on, キャンセル stays.
    // Unchanged: the command's own behaviour, its own question included.
    // True when the command goes on; ownConfirmation (may be empty) is the
    // command's own question for an unchanged design.
    bool mayLeaveDesign(const std::function<bool()>& ownConfirmation = {});

    // Start-up: CurrentScreen := 0, show the window, disable buttons 3, 5, 6.
    void MDIForm_Load();

    // How the program ends (End answered other than No, the close box answered
    // Yes). Defaults to leaving the event loop; tests replace it.
    static void setQuitHook(std::function<void()> hook);

public slots:
    void Men_F_Click();
    void Men_FNew_Click();
    void Men_FCls_Click();
    void Men_FSav_Click();
    void Men_FPrn_Click();
    void Men_FEnd_Click();
    void Men_FVer_Click();
    void Men_S_Click();
    void Toolbar1_ButtonClick(int index);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void discardDesignForms();
    void disableSaveAndPrint();
    bool askClose();
    void closeDesign();
    void endProgram();

    QMdiArea* m_mdi = nullptr;
    QAction* m_buttons[7] = {};   // index 1..6
    QString m_commonDialog1FileName;
    bool m_ending = false;
};

// The program's main window (the one main() made, or the one a test
// constructed). When none exists, a hidden one is made so that screens tested
// alone can still switch toolbar buttons.
MDIForm1& mainWindow();
// The main window if one exists, else nullptr (never creates one).
MDIForm1* mainWindowIfExists();
