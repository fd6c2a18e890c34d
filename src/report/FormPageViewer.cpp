#include "report/FormPageViewer.h"
#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/vbcontrols.h"
#include "report/Form15.h"
#include "report/FormImage.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <vector>

// ---- canvas ---------------------------------------------------------------------

// The canvas's recording, repainting the canvas whenever something is drawn
// or erased (the canvas keeps its drawing until it is cleared).
class PageCanvas::Surface : public RecordingSurface {
public:
    Surface(const PageGeometry& g, QWidget* owner)
        // A fresh canvas writes in its own font of 11.25 points until a
        // writer sets a size.
        : RecordingSurface(g, 11.25), m_owner(owner) {}

protected:
    void emitPrint(RecordedPrint&& print) override {
        RecordingSurface::emitPrint(std::move(print));
        m_owner->update();
    }
    void emitLine(const RecordedLine& line) override {
        RecordingSurface::emitLine(line);
        m_owner->update();
    }
    void clearPage() override {
        RecordingSurface::clearPage();
        m_owner->update();
    }

private:
    QWidget* m_owner;
};

PageCanvas::PageCanvas(const PageGeometry& geometry, double widthTwips, double heightTwips, QWidget* parent)
    : QWidget(parent),
      m_geometry(geometry),
      m_surface(new Surface(geometry, this)) {
    setObjectName(QStringLiteral("Picture2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

PageCanvas::~PageCanvas() {
    // The report's output surface may still name this canvas after its viewer
    // closed: it must never name a canvas that is gone.
    DesignModel& m = designModel();
    if (m.PageTarget == m_surface)
        m.PageTarget = nullptr;
    delete m_surface;
}

PageSurface& PageCanvas::surface() { return *m_surface; }

const RecordedPage& PageCanvas::page() const { return m_surface->currentPage(); }

void PageCanvas::Cls() { m_surface->Cls(); }

void PageCanvas::moveToTwips(double left, double top) {
    m_leftTwips = left;
    m_topTwips = top;
    move(twipsToPixels(left), twipsToPixels(top));
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The characters at the canvas's own scale (pixels per twip of the sheet).
    renderRecording(page(), p, m_geometry, QRectF(rect()), 1.0 / kTwipsPerPixel);
}

QImage PageCanvas::toImage() const {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    renderRecording(page(), p, m_geometry, QRectF(img.rect()), 1.0 / kTwipsPerPixel);
    return img;
}

// ---- scroll ranges -------------------------------------------------------------------

namespace {
// Assignment of a real to a whole-number property: nearest, ties to even.
int wholeTiesToEven(double v) {
    const double r = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    return static_cast<int>(r);
}
}  // namespace

ScrollRange scrollRangeFor(double canvasTwips, double frameTwips) {
    ScrollRange r;
    const double span = f32(canvasTwips - frameTwips);
    if (!(span > 0) || !std::isfinite(span))
        return r;   // a sheet no larger than the frame does not scroll
    r.maximum = wholeTiesToEven(span);
    r.largeChange = wholeTiesToEven(r.maximum / 2.0);
    r.smallChange = wholeTiesToEven(r.largeChange / 10.0);
    return r;
}

// ---- the viewer ------------------------------------------------------------------------

namespace {
std::vector<PageViewer*>& liveViewers() {
    static std::vector<PageViewer*> v;
    return v;
}

// A viewer is open from its creation until it is unloaded.
bool anyViewerOpen() {
    return std::any_of(liveViewers().begin(), liveViewers().end(), [](PageViewer* v) { return !v->isUnloaded(); });
}

// The input screens (every other window of the main window) hidden while the
// preview is open, and the one that was active, to give back afterwards.
struct CoveredScreens {
    std::vector<QPointer<QMdiSubWindow>> hidden;
    QPointer<QMdiSubWindow> active;
    bool covering = false;
};
CoveredScreens& covered() {
    static CoveredScreens c;
    return c;
}

bool hostsViewer(const QMdiSubWindow* sub) { return qobject_cast<PageViewer*>(sub->widget()) != nullptr; }

// Hides the other windows of the main window's client area: hidden, they can
// be neither clicked, nor reached by Tab or Ctrl+Tab, nor shown in front.
void coverScreens(QMdiArea* area) {
    if (!area)
        return;
    CoveredScreens& c = covered();
    // In stacking order, bottom to top: the topmost screen is the one the
    // engineer was working on when the viewer came up in front of it.
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    if (!c.covering) {
        c.covering = true;
        QMdiSubWindow* active = area->activeSubWindow();
        if (!active || hostsViewer(active)) {
            active = nullptr;
            for (QMdiSubWindow* sub : stack)
                if (!hostsViewer(sub) && !sub->isHidden())
                    active = sub;
        }
        c.active = active;
    }
    for (QMdiSubWindow* sub : stack) {
        if (hostsViewer(sub) || sub->isHidden())
            continue;
        sub->hide();
        c.hidden.emplace_back(sub);
    }
}

// Shows again what coverScreens hid (a screen discarded meanwhile stays
// gone) and gives the activation back to the screen that had it.
void uncoverScreens() {
    CoveredScreens& c = covered();
    if (!c.covering)
        return;
    const std::vector<QPointer<QMdiSubWindow>> hidden = std::move(c.hidden);
    const QPointer<QMdiSubWindow> active = c.active;
    c = CoveredScreens{};
    auto stillOpen = [](const QPointer<QMdiSubWindow>& sub) { return sub && sub->widget() && !sub->widget()->isHidden(); };
    // The screen that had the activation comes back first and takes it again.
    // The screens behind it come back without being told they were activated
    // on the way: the design-conditions screen hides the later screens when it
    // becomes active, and would take away the one the engineer was working on.
    const bool restoreActive = stillOpen(active) && active->mdiArea();
    if (!restoreActive) {
        for (const QPointer<QMdiSubWindow>& sub : hidden)
            if (stillOpen(sub))
                sub->show();
        return;
    }
    QMdiArea* area = active->mdiArea();
    active->show();
    area->setActiveSubWindow(active);
    {
        const QSignalBlocker quiet(area);
        for (const QPointer<QMdiSubWindow>& sub : hidden)
            if (sub != active && stillOpen(sub))
                sub->show();
    }
    active->raise();
    area->setActiveSubWindow(active);
}

// A shown viewer's menu bar stands in place of the main window's.
void syncMainMenuBar() {
    MDIForm1* main = mainWindowIfExists();
    if (!main)
        return;
    const bool viewerShown = std::any_of(liveViewers().begin(), liveViewers().end(),
                                         [](PageViewer* v) { return !v->isHidden(); });
    main->menuBar()->setVisible(!viewerShown);
}
}  // namespace

PageViewer::PageViewer(const PageViewerOptions& options) : m_options(options) {
    liveViewers().push_back(this);
    // The page takes the keys that scroll it.
    setFocusPolicy(Qt::StrongFocus);

    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    if (options.previous)
        Men_Pre = MenuBar->addAction(QStringLiteral("前のﾍﾟｰｼﾞ(&F)"));
    if (options.next)
        Men_Nex = MenuBar->addAction(QStringLiteral("次のﾍﾟｰｼﾞ(&N)"));
    Men_Prn = MenuBar->addAction(QStringLiteral("印刷(&P)"));
    Men_Cls = MenuBar->addAction(QStringLiteral("閉じる(&C)"));
    connect(Men_Prn, &QAction::triggered, this, [] { openPrintRangeDialog(); });
    connect(Men_Cls, &QAction::triggered, this, &PageViewer::Men_Cls_Click);

    m_body = new QWidget(this);

    Picture1 = new QWidget(m_body);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);

    VScroll1 = new QScrollBar(Qt::Vertical, m_body);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, m_body);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar* s : {VScroll1, HScroll1}) {
        s->setRange(0, 0);
        s->setValue(0);
        // The canvas moves when the value changes, not while the thumb is dragged.
        s->setTracking(false);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &PageViewer::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &PageViewer::VScroll1_Change);

    sizeCanvasToSheet();
    Picture1->installEventFilter(this);
    Picture2->installEventFilter(this);
    const int menuHeight = MenuBar->sizeHint().height();
    setClientSizeTwips(kWindowWidth, kWindowHeight + pixelsToTwips(menuHeight));
    layoutBody();
}

PageViewer::~PageViewer() {
    auto& v = liveViewers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    syncMainMenuBar();
    // A viewer is unloaded before it goes, which gives the screens back; one
    // deleted with the main window has nothing left to give back to.
    if (v.empty())
        covered() = CoveredScreens{};
}

void PageViewer::Form_Load() {
    // A borderless child of the main window: no title bar, no close box; it
    // covers the client area and follows its size.
    if (QMdiSubWindow* sub = subWindow()) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        if (QMdiArea* area = sub->mdiArea())
            area->viewport()->installEventFilter(this);
        fitToClientArea();
    }
}

void PageViewer::fitToClientArea() {
    QMdiSubWindow* sub = subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    sub->setGeometry(area->viewport()->rect());
}

bool PageViewer::eventFilter(QObject* watched, QEvent* e) {
    // The wheel anywhere over the page scrolls it.
    if (e->type() == QEvent::Wheel && (watched == Picture1 || watched == Picture2)) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    // The main window's client area changed size.
    if (e->type() == QEvent::Resize && watched != Picture1 && watched != Picture2 && !m_unloaded)
        fitToClientArea();
    return VbForm::eventFilter(watched, e);
}

void PageViewer::resizeEvent(QResizeEvent* e) {
    VbForm::resizeEvent(e);
    layoutBody();
}

// The menu bar across the top; below it the frame, whose right and bottom
// edges keep their designed distance from the window's, and the scroll bars
// along those edges.
void PageViewer::layoutBody() {
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    m_body->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));

    const double dx = pixelsToTwips(m_body->width()) - kWindowWidth;
    const double dy = pixelsToTwips(m_body->height()) - kWindowHeight;
    const double frameWidth = std::max(0.0, kFrameWidth + dx);
    const double frameHeight = std::max(0.0, m_options.frameHeight + dy);
    Picture1->setGeometry(twipsRect(0, 0, frameWidth, frameHeight));
    // As high as the usual frame on every viewer.
    VScroll1->setGeometry(twipsRect(10680 + dx, 0, 255, std::max(0.0, 7095 + dy)));
    HScroll1->setGeometry(
        twipsRect(m_options.hscrollLeft, 7110 + dy, std::max(0.0, m_options.hscrollWidth + dx), 255));

    const ScrollRange v = scrollRangeFor(m_canvasHeight, frameHeight);
    VScroll1->setMaximum(v.maximum);
    VScroll1->setPageStep(v.largeChange);
    VScroll1->setSingleStep(v.smallChange);
    const ScrollRange h = scrollRangeFor(m_canvasWidth, frameWidth);
    HScroll1->setMaximum(h.maximum);
    HScroll1->setPageStep(h.largeChange);
    HScroll1->setSingleStep(h.smallChange);
}

void PageViewer::sizeCanvasToSheet() {
    // The sheet and printable area of the default printer (A4 when there is
    // none): the same geometry the printed report is laid out on.
    const PageGeometry g = reportPageGeometry();
    m_canvasWidth = std::nearbyint(g.Width);
    m_canvasHeight = std::nearbyint(g.Height);
    Picture2 = new PageCanvas(g, m_canvasWidth, m_canvasHeight, Picture1);
}

void PageViewer::Show() {
    VbForm::Show();
    if (QMdiSubWindow* sub = subWindow()) {
        fitToClientArea();
        coverScreens(sub->mdiArea());
    }
    setFocus(Qt::OtherFocusReason);
    syncMainMenuBar();
}

void PageViewer::Hide() {
    VbForm::Hide();
    syncMainMenuBar();
}

void PageViewer::HScroll1_Change(int value) {
    Picture2->moveToTwips(-value, Picture2->topTwips());
}

void PageViewer::VScroll1_Change(int value) {
    Picture2->moveToTwips(Picture2->leftTwips(), -value);
}

void PageViewer::scrollBy(QScrollBar* bar, double steps, int stepSize) {
    const double target = bar->value() + steps * stepSize;
    bar->setValue(static_cast<int>(std::clamp(std::round(target), double(bar->minimum()), double(bar->maximum()))));
}

void PageViewer::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        VbForm::keyPressEvent(e);
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_PageDown: scrollBy(VScroll1, 1, VScroll1->pageStep()); break;
    case Qt::Key_PageUp: scrollBy(VScroll1, -1, VScroll1->pageStep()); break;
    case Qt::Key_Down: scrollBy(VScroll1, 1, VScroll1->singleStep()); break;
    case Qt::Key_Up: scrollBy(VScroll1, -1, VScroll1->singleStep()); break;
    case Qt::Key_Right: scrollBy(HScroll1, 1, HScroll1->singleStep()); break;
    case Qt::Key_Left: scrollBy(HScroll1, -1, HScroll1->singleStep()); break;
    case Qt::Key_Home:
        VScroll1->setValue(VScroll1->minimum());
        if (ctrl) HScroll1->setValue(HScroll1->minimum());
        break;
    case Qt::Key_End:
        VScroll1->setValue(VScroll1->maximum());
        if (ctrl) HScroll1->setValue(HScroll1->maximum());
        break;
    default: VbForm::keyPressEvent(e); return;
    }
    e->accept();
}

void PageViewer::wheelEvent(QWheelEvent* e) {
    // One notch (120) scrolls the lines the desktop asks for, each line one
    // small change of the bar; Shift or a sideways wheel scrolls across.
    QPoint delta = e->angleDelta();
    if (e->modifiers() & Qt::ShiftModifier && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    const bool across = std::abs(delta.x()) > std::abs(delta.y());
    QScrollBar* bar = across ? HScroll1 : VScroll1;
    const int notches = across ? delta.x() : delta.y();
    const double lines = -notches / 120.0 * QApplication::wheelScrollLines() + m_wheelRemainder;
    const double whole = std::trunc(lines);
    m_wheelRemainder = lines - whole;
    if (whole != 0)
        scrollBy(bar, whole, std::max(1, bar->singleStep()));
    e->accept();
}

void PageViewer::Men_Cls_Click() {
    closePageViewers();
    mainWindow().setToolbarVisible(true);
}

bool PageViewer::Form_QueryUnload() {
    // However a viewer closes, the whole preview closes with it; the toolbar
    // is left to the Close menu.
    closePageViewers();
    return true;
}

void PageViewer::Form_Unload() {
    m_unloaded = true;
    hide();
    syncMainMenuBar();
    // The last viewer gone: the input screens come back.
    if (!anyViewerOpen())
        uncoverScreens();
}
