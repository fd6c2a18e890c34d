#include "app/MDIForm1.h"
#include "app/Form13.h"
#include "app/lazy_icon.h"
#include "app/project_commands.h"
#include "app/unsaved_changes.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"

#include "conditions/Form10.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "conditions/Form9.h"
#include "report/Form15.h"
#include "report/Form24.h"
#include "report/FormImage.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QToolBar>

namespace {

QPointer<MDIForm1>& instanceSlot() {
    static QPointer<MDIForm1> s;
    return s;
}

std::function<void()>& quitHook() {
    // Leaving the event loop ends the program without closing the windows
    // again (closing would ask the close-box question a second time).
    static std::function<void()> hook = [] { QCoreApplication::exit(0); };
    return hook;
}

// A button's picture greyed out and faded, for its disabled state: the
// desktop's own disabled rendering of some icons is hard to tell from the
// enabled one, and a switched-off print button must read as switched off.
QPixmap disabledLook(const QPixmap& normal) {
    QImage img = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int grey = qGray(line[x]);
            const int light = 128 + grey / 2;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap out = QPixmap::fromImage(img);
    out.setDevicePixelRatio(normal.devicePixelRatio());
    return out;
}

QIcon themedIcon(const char* themeName, QStyle::StandardPixmap fallback, const QStyle* style) {
    const QIcon base = QIcon::fromTheme(QString::fromLatin1(themeName), style->standardIcon(fallback));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48}) {
        const QPixmap pm = base.pixmap(size, QIcon::Normal, QIcon::Off);
        if (pm.isNull())
            continue;
        icon.addPixmap(pm, QIcon::Normal);
        icon.addPixmap(disabledLook(pm), QIcon::Disabled);
    }
    return icon.isNull() ? base : icon;
}

// A control on one of the design's screens or dialogs, whose values the
// project file holds.
bool isDesignControl(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<const Form3*>(w) || qobject_cast<const Form4*>(w) || qobject_cast<const Form7*>(w) ||
            qobject_cast<const Form14*>(w) || qobject_cast<const Form19*>(w) || qobject_cast<const Form21*>(w) ||
            qobject_cast<const Form22*>(w) || qobject_cast<const Form25*>(w) || qobject_cast<const Form26*>(w))
            return true;
    }
    return false;
}

}  // namespace

MDIForm1& mainWindow() {
    if (!instanceSlot())
        new MDIForm1();   // registers itself; hidden until someone shows it
    return *instanceSlot();
}

MDIForm1* mainWindowIfExists() { return instanceSlot().data(); }

void MDIForm1::setQuitHook(std::function<void()> hook) {
    quitHook() = hook ? std::move(hook) : [] { QCoreApplication::exit(0); };
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    instanceSlot() = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("ルミナフ"));
    // The toolbar is switched by the program only, never by a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);

    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdi);

    buildMenus();
    buildToolbar();
    resize(1100, 860);

    // A person's change of any control of the design's screens and dialogs
    // is a change of the design (the print-range dialog is not).
    designDiscarded();
    setPersonEditHook([](QWidget* control) {
        if (isDesignControl(control))
            noteDesignEdit();
    });
}

MDIForm1::~MDIForm1() {
    if (instanceSlot() == this) {
        instanceSlot() = nullptr;
        setPersonEditHook(nullptr);
    }
}

void MDIForm1::buildMenus() {
    QMenuBar* bar = menuBar();

    Men_F = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    Men_F->setObjectName(QStringLiteral("Men_F"));
    Men_FNew = Men_F->addAction(QStringLiteral("新規作成(&N)"));
    Men_FOpn = Men_F->addAction(QStringLiteral("開く(&O)"));
    Men_FCls = Men_F->addAction(QStringLiteral("閉じる(&C)"));
    Men_F->addSeparator();
    Men_FOvw = Men_F->addAction(QStringLiteral("上書き保存(&V)"));
    Men_FSav = Men_F->addAction(QStringLiteral("名前を付けて保存(&A)"));
    Men_F->addSeparator();
    Men_FImg = Men_F->addAction(QStringLiteral("印刷イメージ(&I)"));
    Men_FPrn = Men_F->addAction(QStringLiteral("印刷(&P)"));
    Men_F->addSeparator();
    Men_FEnd = Men_F->addAction(QStringLiteral("終了(&X)"));

    // A command on the menu bar itself, without a drop-down.
    Men_S = bar->addAction(QStringLiteral("参考(&S)"));

    Men_H = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    Men_H->setObjectName(QStringLiteral("Men_H"));
    Men_FVer = Men_H->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"));

    const std::pair<QAction*, const char*> names[] = {
        {Men_FNew, "Men_FNew"}, {Men_FOpn, "Men_FOpn"}, {Men_FCls, "Men_FCls"}, {Men_FOvw, "Men_FOvw"},
        {Men_FSav, "Men_FSav"}, {Men_FImg, "Men_FImg"}, {Men_FPrn, "Men_FPrn"}, {Men_FEnd, "Men_FEnd"},
        {Men_S, "Men_S"},       {Men_FVer, "Men_FVer"}};
    for (auto& [action, name] : names)
        action->setObjectName(QString::fromLatin1(name));

    connect(Men_F, &QMenu::aboutToShow, this, &MDIForm1::Men_F_Click);
    connect(Men_FNew, &QAction::triggered, this, &MDIForm1::Men_FNew_Click);
    connect(Men_FOpn, &QAction::triggered, this, [this] { FileOpen(); });
    connect(Men_FCls, &QAction::triggered, this, &MDIForm1::Men_FCls_Click);
    connect(Men_FOvw, &QAction::triggered, this, [this] { FileUpdate(); });
    connect(Men_FSav, &QAction::triggered, this, &MDIForm1::Men_FSav_Click);
    connect(Men_FImg, &QAction::triggered, this, [this] { FileImage(); });
    connect(Men_FPrn, &QAction::triggered, this, &MDIForm1::Men_FPrn_Click);
    connect(Men_FEnd, &QAction::triggered, this, &MDIForm1::Men_FEnd_Click);
    connect(Men_S, &QAction::triggered, this, &MDIForm1::Men_S_Click);
    connect(Men_FVer, &QAction::triggered, this, &MDIForm1::Men_FVer_Click);
}

void MDIForm1::buildToolbar() {
    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    struct Button {
        int index;
        const char* tooltip;
        const char* shortName;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    const Button buttons[] = {
        {1, "[ファイル]-[新規作成]", "新規作成", "document-new", QStyle::SP_FileIcon},
        {2, "[ファイル]-[開く]", "開く", "document-open", QStyle::SP_DialogOpenButton},
        {3, "[ファイル]-[上書き保存]", "上書き保存", "document-save", QStyle::SP_DialogSaveButton},
        {5, "[ファイル]-[印刷ｲﾒｰｼﾞ]", "印刷ｲﾒｰｼﾞ", "document-print-preview", QStyle::SP_FileDialogContentsView},
        {6, "[ファイル]-[印刷]", "印刷", "document-print", QStyle::SP_FileDialogDetailedView},
    };
    for (const Button& b : buttons) {
        if (b.index == 5)
            m_buttons[4] = Toolbar1->addSeparator();
        // The pictures are decoded when the buttons are first painted, not
        // while the window is built.
        const QPointer<QStyle> st = style();
        const char* theme = b.theme;
        const QStyle::StandardPixmap fallback = b.fallback;
        const QIcon icon = lazyIcon([st, theme, fallback] {
            return themedIcon(theme, fallback, st ? st.data() : QApplication::style());
        });
        QAction* a = Toolbar1->addAction(icon, QString::fromUtf8(b.shortName));
        a->setToolTip(QString::fromUtf8(b.tooltip));
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(b.index));
        const int index = b.index;
        connect(a, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        m_buttons[b.index] = a;
    }
}

// ---- toolbar and menu state --------------------------------------------------

QAction* MDIForm1::toolbarButton(int index) const {
    return (index >= 1 && index <= 6) ? m_buttons[index] : nullptr;
}

void MDIForm1::setToolbarButtonEnabled(int index, bool enabled) {
    if (index == 4)
        return;   // the separator has no state of its own
    if (QAction* a = toolbarButton(index))
        a->setEnabled(enabled);
}

bool MDIForm1::toolbarButtonEnabled(int index) const {
    QAction* a = toolbarButton(index);
    return a && index != 4 && a->isEnabled();
}

void MDIForm1::setToolbarVisible(bool visible) { Toolbar1->setVisible(visible); }

bool MDIForm1::toolbarVisible() const { return !Toolbar1->isHidden(); }

void MDIForm1::setMenuEnabled(Menu menu, bool enabled) {
    (menu == Menu::File ? Men_F->menuAction() : Men_S)->setEnabled(enabled);
}

bool MDIForm1::menuEnabled(Menu menu) const {
    return (menu == Menu::File ? Men_F->menuAction() : Men_S)->isEnabled();
}

void MDIForm1::restoreAfterReferenceTable() {
    setMenuEnabled(Menu::File, true);
    setMenuEnabled(Menu::Reference, true);
    setToolbarVisible(true);
}

// ---- start-up ------------------------------------------------------------------

void MDIForm1::MDIForm_Load() {
    designModel().CurrentScreen = 0;
    show();
    setToolbarButtonEnabled(3, false);
    setToolbarButtonEnabled(5, false);
    setToolbarButtonEnabled(6, false);
}

// ---- File menu ------------------------------------------------------------------

void MDIForm1::Men_F_Click() {
    const DesignModel& m = designModel();
    const bool fileKnown = m_commonDialog1FileName != QString();
    // A stability result exists while its verdict rows are on show: a check
    // that stopped after running the model (a refused key, a question) has
    // none, nor has a model run for the key dialog's ranges.
    if (!stabilityResultShown()) {
        Men_FSav->setEnabled(false);
        Men_FOvw->setEnabled(false);
        Men_FImg->setEnabled(false);
        Men_FPrn->setEnabled(false);
    } else {
        Men_FImg->setEnabled(true);
        Men_FPrn->setEnabled(true);
        Men_FOvw->setEnabled(fileKnown);
    }
    if (m.SectionCalcDone == 0) {   // empty counts as 0
        Men_FSav->setEnabled(false);
        Men_FOvw->setEnabled(false);
    } else {
        Men_FSav->setEnabled(true);
        if (fileKnown)
            Men_FOvw->setEnabled(true);
    }
}

void MDIForm1::Men_FNew_Click() { FileNew(); }

// Discards the design's screens and dialogs with all their entries, in the
// order New and Close need. The seismic-case check method and the cover
// thicknesses survive: they carry over to the next design.
void MDIForm1::discardDesignForms() {
    // Reset rather than discarded: the next use finds them as built,
    // without building them again.
    forms().reset<Form3>();
    forms().reset<Form4>();
    forms().reset<Form7>();
    forms().reset<Form14>();
    forms().reset<Form19>();
    forms().reset<Form26>();
}

// The wall-dimension screen's withdrawal of results (toolbar buttons 3, 5
// and 6 off); it may create that screen hidden.
void MDIForm1::disableSaveAndPrint() {
    forms().get<Form4>().Hihyouji_2();
}

void MDIForm1::closeReportViewers() {
    const bool open = anyPageViewerOpen() || forms().exists<Form24>();
    closePageViewers();
    forms().discard<Form24>();
    if (open) setToolbarVisible(true);
}

void MDIForm1::FileNew() {
    if (!mayLeaveDesign())
        return;
    closeReportViewers();
    designModel().resetForNewDesign();
    discardDesignForms();
    forms().get<Form3>().cmd4->setEnabled(false);
    forms().reset<Form25>();
    forms().reset<Form22>();
    Form3& f3 = forms().get<Form3>();
    f3.Move(0, 0);
    f3.Show();
    f3.Text1->setFocus();
    f3.Text1->selectAll();
    f3.Label11->hide();
    f3.Label12->hide();
    f3.Text13->hide();
    disableSaveAndPrint();
    m_commonDialog1FileName.clear();
    designDiscarded();
}

void MDIForm1::FileOpen() {
    if (!mayLeaveDesign())
        return;
    openProjectFile();
}

void MDIForm1::FileUpdate() { overwriteSaveProjectFile(); }

void MDIForm1::Men_FSav_Click() { saveProjectFileAs(); }

void MDIForm1::FileImage() {
    const bool toolbarWasVisible = toolbarVisible();
    setToolbarVisible(false);
    // With no page to show nothing would ever give the toolbar back: it is
    // left as it was before the command.
    if (!openPrintImage())
        setToolbarVisible(toolbarWasVisible);
}

void MDIForm1::Men_FPrn_Click() { openPrintRangeDialog(); }

void MDIForm1::Men_FCls_Click() {
    const bool leave = mayLeaveDesign([this] {
        // The flags go before the question and stay whatever the answer.
        designModel().resetForClose();
        return askClose();
    });
    if (!leave)
        return;
    designModel().resetForClose();
    closeDesign();
}

void MDIForm1::closeFromInputScreen() {
    if (!mayLeaveDesign([this] { return askClose(); }))
        return;
    designModel().resetForClose();
    closeDesign();
}

// With the design changed, "変更を保存しますか？" replaces the command's own
// confirmation: its キャンセル is the way back.
bool MDIForm1::mayLeaveDesign(const std::function<bool()>& ownConfirmation) {
    if (!designChangedSinceSaved())
        return !ownConfirmation || ownConfirmation();
    switch (shell().msgBox(QStringLiteral("変更を保存しますか？"), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                           QStringLiteral("確認"), MsgAnswer::Yes)) {
    case MsgAnswer::Yes: return saveChangedDesign();
    case MsgAnswer::No: return true;
    default: return false;
    }
}

bool MDIForm1::askClose() {
    return shell().msgBox(QStringLiteral("閉じてもよろしいですか？"), MsgButtons::OKCancel, MsgIcon::Question,
                          QStringLiteral("確認"), MsgAnswer::Cancel) == MsgAnswer::OK;
}

void MDIForm1::closeDesign() {
    closeReportViewers();
    discardDesignForms();
    forms().reset<Form25>();
    forms().reset<Form22>();
    disableSaveAndPrint();
    m_commonDialog1FileName.clear();
    designDiscarded();
}

void MDIForm1::Men_FEnd_Click() {
    const bool leave = mayLeaveDesign([] {
        return shell().msgBox(QStringLiteral("終了してもよろしいですか？"), MsgButtons::YesNo, MsgIcon::None,
                              QStringLiteral("確認"), MsgAnswer::No) != MsgAnswer::No;
    });
    if (!leave)
        return;
    endProgram();
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (m_ending) {
        e->accept();
        return;
    }
    const bool leave = mayLeaveDesign([] {
        return shell().msgBox(QStringLiteral("終了してもよろしいですか?"), MsgButtons::YesNo, MsgIcon::None, QString(),
                              MsgAnswer::Yes) != MsgAnswer::No;
    });
    if (!leave) {
        e->ignore();
        return;
    }
    e->accept();
    endProgram();
}

void MDIForm1::endProgram() {
    m_ending = true;
    const std::function<void()> hook = quitHook();
    hook();
}

// ---- Help and reference menus --------------------------------------------------

void MDIForm1::Men_FVer_Click() { forms().get<Form13>().ShowModal(); }

void MDIForm1::Men_S_Click() {
    setMenuEnabled(Menu::File, false);
    setMenuEnabled(Menu::Reference, false);
    setToolbarVisible(false);
    // With no design-conditions screen there is no standard chosen: the
    // building-practice tables are shown.
    bool roadPractice = false;
    if (Form3* f3 = forms().ifExists<Form3>())
        roadPractice = f3->opt_D->Value();
    VbForm& table = roadPractice ? static_cast<VbForm&>(forms().get<Form9>())
                                 : static_cast<VbForm&>(forms().get<Form10>());
    table.Move(0, 0);
    table.Show();
}

// ---- toolbar --------------------------------------------------------------------

void MDIForm1::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1: FileNew(); break;
    case 2: FileOpen(); break;
    case 3: FileUpdate(); break;
    case 5: FileImage(); break;
    case 6: Men_FPrn_Click(); break;
    default: break;   // the separator and unknown buttons do nothing
    }
}
