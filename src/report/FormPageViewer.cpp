#include "report/FormPageViewer.h"
#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/vbcontrols.h"
#include "report/FormImage.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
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
    renderRecording(page(), p, m_geometry, QRectF(rect()));
}

QImage PageCanvas::toImage() const {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    renderRecording(page(), p, m_geometry, QRectF(img.rect()));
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

    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    if (options.previous)
        Men_Pre = MenuBar->addAction(QStringLiteral("前のﾍﾟｰｼﾞ(&F)"));
    if (options.next)
        Men_Nex = MenuBar->addAction(QStringLiteral("次のﾍﾟｰｼﾞ(&N)"));
    Men_Prn = MenuBar->addAction(QStringLiteral("印刷(&P)"));
    Men_Cls = MenuBar->addAction(QStringLiteral("閉じる(&C)"));
    // The print-range dialog is not available yet.
    Men_Prn->setEnabled(false);
    connect(Men_Cls, &QAction::triggered, this, &PageViewer::Men_Cls_Click);

    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, twipsToPixels(kWindowWidth), menuHeight);

    m_body = new QWidget(this);
    m_body->setGeometry(0, menuHeight, twipsToPixels(kWindowWidth), twipsToPixels(kWindowHeight));

    Picture1 = new QWidget(m_body);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 0, kFrameWidth, options.frameHeight));
    Picture1->setAutoFillBackground(true);

    VScroll1 = new QScrollBar(Qt::Vertical, m_body);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(twipsRect(10680, 0, 255, 7095));   // as high as the usual frame on every viewer
    HScroll1 = new QScrollBar(Qt::Horizontal, m_body);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(twipsRect(options.hscrollLeft, 7110, options.hscrollWidth, 255));
    for (QScrollBar* s : {VScroll1, HScroll1}) {
        s->setRange(0, 0);
        s->setValue(0);
        // The canvas moves when the value changes, not while the thumb is dragged.
        s->setTracking(false);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &PageViewer::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &PageViewer::VScroll1_Change);

    setClientSizeTwips(kWindowWidth, kWindowHeight + pixelsToTwips(menuHeight));
    sizeCanvasToSheet();
}

PageViewer::~PageViewer() {
    auto& v = liveViewers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    syncMainMenuBar();
}

void PageViewer::Form_Load() {
    // A borderless child of the main window: no title bar, no close box.
    if (QMdiSubWindow* sub = subWindow()) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->adjustSize();
    }
}

void PageViewer::sizeCanvasToSheet() {
    // No printer is asked: the pages are laid out for A4 portrait, and that
    // sheet sizes the canvas.
    const PageGeometry g = defaultPageGeometry();
    const double widthTwips = std::nearbyint(g.Width);
    const double heightTwips = std::nearbyint(g.Height);
    Picture2 = new PageCanvas(g, widthTwips, heightTwips, Picture1);

    const ScrollRange v = scrollRangeFor(heightTwips, m_options.frameHeight);
    VScroll1->setMaximum(v.maximum);
    VScroll1->setPageStep(v.largeChange);
    VScroll1->setSingleStep(v.smallChange);
    const ScrollRange h = scrollRangeFor(widthTwips, kFrameWidth);
    HScroll1->setMaximum(h.maximum);
    HScroll1->setPageStep(h.largeChange);
    HScroll1->setSingleStep(h.smallChange);
}

void PageViewer::Show() {
    VbForm::Show();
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
    hide();
    syncMainMenuBar();
}
