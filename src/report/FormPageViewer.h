// The page viewer window shared by every report page on screen: a canvas of
// the printed sheet's size in a frame with two scroll bars, and its own menu
// bar (Previous, Next, Print, Close). Inside the main window a viewer fills
// the client area and follows its size; while a viewer is open the input
// screens are kept out of sight, so none can come in front of the page. The
// mouse wheel and the keys PageUp, PageDown, Home, End and the arrows scroll
// the page.
//
// Usage (a viewer of one report page):
//   class Form1 : public PageViewer {
//       Q_OBJECT
//   public:
//       Form1() : PageViewer(PageViewerOptions{.previous = false}) {}
//   };
//   Form1& v = forms().get<Form1>();          // creation sizes canvas and scroll bars
//   designModel().PageTarget = &v.Picture2->surface();
//   v.Move(0, 0); v.Show(); v.Picture2->Cls();
//   ... run the page's writers ...
//   v.Men_Cls->trigger();                     // closes every viewer, shows the toolbar
//
// The canvas is sized from reportPageGeometry() (the default printer, or A4).
#pragma once
#include "platform/formregistry.h"
#include "report/page_surface.h"

#include <QWidget>

class QAction;
class QMenuBar;
class QScrollBar;

// The page canvas (Picture2): a widget of the sheet's size that shows what the
// report writers recorded on its surface. The surface's coordinate range is
// the printable area, stretched over the whole sheet-sized canvas; the
// stretch moves the text, its characters keep their size.
class PageCanvas : public QWidget {
    Q_OBJECT
public:
    // widthTwips, heightTwips: the canvas size (the whole sheet).
    PageCanvas(const PageGeometry& geometry, double widthTwips, double heightTwips, QWidget* parent = nullptr);
    ~PageCanvas() override;

    PageSurface& surface();
    const RecordedPage& page() const;
    const PageGeometry& pageGeometry() const { return m_geometry; }

    // Erases the page; the position returns to 0, 0 (font size and colour stay).
    void Cls();
    // Canvas position inside its frame, twips (0 or negative when scrolled).
    void moveToTwips(double left, double top);
    double leftTwips() const { return m_leftTwips; }
    double topTwips() const { return m_topTwips; }

    // The page as an image at the canvas's own size.
    QImage toImage() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    class Surface;
    PageGeometry m_geometry;
    double m_leftTwips = 0;
    double m_topTwips = 0;
    Surface* m_surface;
};

struct PageViewerOptions {
    bool previous = true;          // has a "前のﾍﾟｰｼﾞ(&F)" menu
    bool next = true;              // has a "次のﾍﾟｰｼﾞ(&N)" menu
    double frameHeight = 7095;     // Picture1's height, twips
    double hscrollLeft = 0;        // HScroll1's left and width, twips
    double hscrollWidth = 10665;
};

class PageViewer : public VbForm {
    Q_OBJECT
public:
    explicit PageViewer(const PageViewerOptions& options = {});
    ~PageViewer() override;

    // Menus on the viewer's own menu bar (nullptr where the viewer has none).
    QMenuBar* MenuBar = nullptr;
    QAction* Men_Pre = nullptr;    // "前のﾍﾟｰｼﾞ(&F)"
    QAction* Men_Nex = nullptr;    // "次のﾍﾟｰｼﾞ(&N)"
    QAction* Men_Prn = nullptr;    // "印刷(&P)"
    QAction* Men_Cls = nullptr;    // "閉じる(&C)"

    QWidget* Picture1 = nullptr;   // the frame clipping the canvas
    PageCanvas* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;

    // Shows the viewer; while a viewer is shown its menu bar stands in place
    // of the main window's.
    void Show();
    void Hide();

    // A viewer that adds to these calls the viewer's own first: Form_Load
    // sizes it to the client area, Form_Unload of the last viewer open gives
    // the input screens back.
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    // Sizes the viewer to the main window's client area (inside the main
    // window only; the viewer does this itself whenever that area changes).
    void fitToClientArea();
    // True once the viewer has been unloaded (it is about to be deleted).
    bool isUnloaded() const { return m_unloaded; }

    // Window size in twips (below the viewer's menu bar) at which the frame
    // and scroll bars have their designed sizes; a larger or smaller window
    // grows or shrinks the frame and moves the scroll bars with its edges.
    static constexpr double kWindowWidth = 10920;
    static constexpr double kWindowHeight = 7350;
    static constexpr double kFrameWidth = 10665;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

protected slots:
    void Men_Cls_Click();
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);

private:
    void sizeCanvasToSheet();
    void layoutBody();
    void scrollBy(QScrollBar* bar, double steps, int stepSize);
    PageViewerOptions m_options;
    QWidget* m_body = nullptr;
    double m_canvasWidth = 0;    // twips
    double m_canvasHeight = 0;
    double m_wheelRemainder = 0; // part of a wheel step not yet scrolled
    bool m_unloaded = false;
};

// Scroll range of a canvas dimension inside its frame, as the scroll bars
// take it: maximum := canvas − frame, large change := maximum / 2, small
// change := large change / 10, each rounded to the nearest integer, ties to
// even. A canvas smaller than its frame gives no range (all 0); the values
// are held to the scroll bars' 16-bit range.
struct ScrollRange {
    int maximum = 0;
    int largeChange = 0;
    int smallChange = 0;
};
ScrollRange scrollRangeFor(double canvasTwips, double frameTwips);
