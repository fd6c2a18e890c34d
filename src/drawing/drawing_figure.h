// What the three parts of the reinforcement drawing share: the wall's
// dimensions in metres with the mapping to page twips, and a pen that draws
// segments and places labels, leaving out anything whose position is not a
// finite number.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "drawing/reinforcement_drawing.h"
#include "model/enums.h"

class DesignModel;
class PageSurface;

namespace drawing {

// The lowest page Y the drawing may reach: 100 twips above the band of the
// page number (from Y 15400 down).
inline constexpr double kDrawingBottom = 15300.0;
// The right edge of the printable area of the sheet the pages are laid out
// for (A4).
inline constexpr double kDrawingRight = 11400.0;
// The size the report prints the drawing's texts in.
inline constexpr double kDrawingFontSize = 11.0;
// Below the base width's row, the room of the values led out of the rows
// on leaders: a row's gap and a line of text, and two steps of 50 twips
// for leaders that fan out.
inline constexpr double kLeaderRoomBelow = 400.0;
// The room where the base is too narrow for the values led out of both ends
// of the part row to leave the base width's value between them: the three
// values of the base rows may stand one below another, each a stacked
// pair's gap (150 twips) below the one over it, with room to spare.
inline constexpr double kLeaderRoomTogether = 1100.0;

// The wall in metres: x from the toe end towards the heel, y downwards from
// the stem top. Computed in double from the model's single-precision values.
struct WallFigure {
    double T = 0;   // toe length; 0 no toe
    double L = 0;   // heel length; 0 no heel
    double B = 0;   // base width
    double tt = 0;  // stem thickness at the top
    double tb = 0;  // stem thickness at the base
    double f = 0;   // front batter
    double bb = 0;  // back batter
    double D = 0;   // base thickness under the stem
    double dh = 0;  // heel end thickness
    double dt = 0;  // toe end thickness
    double H = 0;   // wall height (base bottom to back ground)
    double p = 0;   // stem projection above the back ground
    double a = 0;   // back ground above the base top
    double h = 0;   // base bottom below the stem top (H + p)
    double hb = 0;  // base top at the stem below the stem top (a + p)
    double hw = 0, hh = 0;           // haunch legs; both 0 no haunch
    double kp = 0, kw = 0, kh = 0;   // shear key; kh 0 no key
    double scale = 0.28;             // m per 1000 twips

    bool hasToe() const { return T != 0; }
    bool hasHeel() const { return L != 0; }
    bool hasKey() const { return kh != 0; }
    bool hasHaunch() const { return hw != 0 || hh != 0; }

    double X(double x) const { return 4000.0 + 1000.0 * x / scale; }
    double Y(double y) const { return 3500.0 + 1000.0 * y / scale; }
    // Origin of the base dimension rows: the base bottom, or below the key
    // (500 twips below the base, and at least 300 below the key bottom).
    double dimensionRow() const { return hasKey() ? std::max(Y(h) + 500, Y(h + kh) + 300) : Y(h); }
};

WallFigure wallFigure(const DesignModel& m);

// Shortens a bar running from (x1, y1) towards the heel so that it ends at
// the heel end bar, 0.06 m inside the heel end: (x2, y2) is moved along the
// bar. False when the bar starts beyond it (nothing of it is inside).
bool clipToHeelEnd(const WallFigure& w, double x1, double y1, double& x2, double& y2);

// What the bar layouts read of each part: name, spacing as on the screen,
// cover in mm and in metres, and the bar list's position.
struct PartBars {
    std::array<QString, 7> name;
    std::array<float, 7> spacing{};
    std::array<float, 7> cover{};      // mm
    std::array<double, 7> coverM{};    // m
    std::array<int, 7> list{};         // -1 when none is chosen
};

PartBars partBars(const DesignModel& m, const DrawingChoices& c);

inline size_t idx(SectionPart p) { return static_cast<size_t>(p); }

// What is on the drawing so far, for placing a text where it stands clear:
// each segment, and each text's box (its width at the surface's fixed pitch,
// one line high). A text stands on the line drawn at its foot (200 twips
// below its top at 11 points, its leader or its dimension line), so only
// the text's body above that foot must not be crossed.
class Layout {
public:
    void addLine(double x1, double y1, double x2, double y2);
    // A label's or a value's leader.
    void addLeader(double x1, double y1, double x2, double y2);
    void addText(const QRectF& box);
    // The segment crosses a leader.
    bool crossesLeader(double x1, double y1, double x2, double y2) const;
    // The segment passes within gap of the end of a leader it does not
    // start or end at (it would seem to cross it there).
    bool nearLeaderEnd(double x1, double y1, double x2, double y2, double gap) const;
    // No text overlaps the box, and no segment crosses its body.
    bool textClear(const QRectF& box) const;
    // The segment crosses no text's body.
    bool lineClear(double x1, double y1, double x2, double y2) const;
    // The segment keeps at least gap from every text's body and every line.
    bool keepsAway(double x1, double y1, double x2, double y2, double gap) const;
    // No text stands on the box's row less than gap beside it.
    bool apart(const QRectF& box, double gap) const;
    // No text stands less than a row's gap above or below the box, nor less
    // than a full-width character beside it.
    bool spaced(const QRectF& box) const;
    static QRectF textBox(double x, double y, const QStringList& items, double fontSize);
    static QRectF body(const QRectF& box);
    void add(const Layout& other);
    // What was added after the given layout, of which this one is a copy
    // grown since.
    Layout since(const Layout& earlier) const;
    // Pairs of leaders that cross, and pairs of texts closer than spaced()
    // keeps them, of which at least one was added after the given layout
    // (of which this one is a copy grown since).
    int crossingLeadersSince(const Layout& earlier) const;
    int crowdedTextsSince(const Layout& earlier) const;
    // Pairs of a text and a line across its body, either added since.
    int crossedTextsSince(const Layout& earlier) const;
    // Pairs of a leader and a line of the drawing it cuts across, either
    // added since.
    int cutLinesSince(const Layout& earlier) const;
    // A leader that starts at the point crosses another leader.
    bool leaderFromCrosses(const QPointF& start) const;

    struct Seg {
        double x1, y1, x2, y2;
        bool leader = false;
    };
    const std::vector<Seg>& lines() const { return lines_; }

private:
    std::vector<Seg> lines_;
    std::vector<QRectF> texts_;
};

// Where a bent leader runs and its label stands, as the layout gives them:
// from the anchor (X, Y) to the turn (X + lean, turnY), then sideways by run;
// the text's top left at (X + dx, turnY + dy).
struct BentLabel {
    double X = 0, Y = 0;
    double turnY = 0;
    double lean = 0;       // 0: a vertical leader
    double run = 0;
    double dx = 0;
    double dy = -200;
    bool turnFirst = false;  // the first segment is drawn from the turn to the anchor
};

// Draws on the surface; a segment or a label with a coordinate that is not a
// finite number is left out. Everything drawn is kept in the layout. A pen
// that is not drawing only keeps the layout (to learn what the frame put on
// the page before the bars are drawn).
class Pen {
public:
    explicit Pen(PageSurface& s) : s_(s) {}

    void line(double x1, double y1, double x2, double y2);
    // A segment of a leader.
    void leader(double x1, double y1, double x2, double y2);
    // Keeps a segment in the layout without drawing it: what is placed
    // later keeps clear of it as if it were drawn.
    void reserveLine(double x1, double y1, double x2, double y2);
    // Sets the print position (the text's top left) and prints the items as
    // one line. Without items nothing is printed, but the position is set.
    void text(double x, double y, const QStringList& items);
    // The same in the given size (0: the surface's own); the surface keeps
    // its size.
    void text(double x, double y, const QStringList& items, double fontSize);
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    // A region no bar label's text or leader enters: the dimension rows
    // under the base, whose lines a leader must not cut (it would read as
    // an extension line) and among whose values a label does not stand.
    void keepOut(const QRectF& region) { keepOut_.push_back(region); }

    const Layout& layout() const { return layout_; }
    // A copy that draws nothing but keeps what it would draw, to try a
    // plan; adopt() draws what such a copy kept (where this pen draws) and
    // takes its layout.
    Pen trial() const;
    void adopt(const Pen& trial);
    QRectF textBox(double x, double y, const QStringList& items) const;
    // The size the drawing's texts are printed in: the surface's current one.
    double fontSize() const;

    // A label on a bent leader at the place the drawing gives it. Where its
    // text would run into a text or a line already drawn, or into one of
    // the reserved layout (a neighbour drawn next), its leader is lengthened
    // in steps of 250 twips (away from the bar: up from a top face, down
    // from a bottom face) until the text and the leader stand clear. A text
    // left of a leader running down past it ends 50 twips before it.
    void bentLabel(BentLabel l, const QStringList& items, const Layout* reserved = nullptr);
    // Two labels of one bar where the outer one's text reaches over the
    // inner one's leader: the outer leader is the one that lengthens, clear
    // of where the inner label goes (and of what else is reserved).
    void bentLabelPair(const BentLabel& outer, const QStringList& outerText, const BentLabel& inner,
                       const QStringList& innerText, const Layout* reserved = nullptr);
    // A label on a straight leader from (X, Y) sideways by run, its text
    // standing on the leader dx from the anchor; where that text would run
    // into a text or a line, it slides along the leader.
    void straightLabel(double X, double Y, double run, double dx, const QStringList& items);
    // Where bentLabel would put the label, without drawing it: its leader
    // and its text.
    Layout planned(BentLabel l, const QStringList& items, const Layout* reserved = nullptr) const;

    // A part's main-bar label: name-spacing@(cover).
    static QStringList barLabel(const PartBars& b, SectionPart part, SectionPart coverOf);
    // The opposite face's label on a slab: nominal text (cover); no items
    // when the governing list has no entry chosen.
    static QStringList nominalSlabLabel(const PartBars& b, SectionPart governing);

private:
    BentLabel place(BentLabel l, const QStringList& items, const Layout* reserved) const;
    void draw(const BentLabel& l, const QStringList& items);

    bool outside(const BentLabel& c, const QStringList& items) const;

    // What a trial pen would have drawn, in order.
    struct Stroke {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool isText = false;
        QStringList items;
        double fontSize = 0;
    };
    void paint(const Stroke& s);

    PageSurface& s_;
    Layout layout_;
    std::vector<QRectF> keepOut_;
    bool drawing_ = true;
    bool keeping_ = false;
    std::vector<Stroke> kept_;
};

// A stem label's place on its bar as a share of the bar's height from the
// stem top (the bar's height y0 in metres): where it stands, the highest it
// may be raised to, and how many steps of 250 twips it keeps below that.
struct StemShare {
    double at = 0, highest = 0;
    int stepsBelowHighest = 0;
};
// The share raised by n steps of 250 twips on the page.
double raisedShare(const WallFigure& w, double y0, const StemShare& s, int n);
// The steps it can be raised (no more than 12).
int raiseSteps(const WallFigure& w, double y0, const StemShare& s);

// Draws the bars' labels with draw(pen, n), n the steps of 250 twips by
// which the stem's lowest back-face label is raised along its bar; draw
// gives back where that label's leader starts. Where that leader is
// crossed, the fewest steps (up to `steps`) that leave fewer leaders
// crossing, and no more texts crowded or crossed nor
// more lines cut by leaders, are taken: a heel or
// haunch label rising past the stem's label then finds room below it.
void drawLeastCrossed(Pen& pen, int steps, const std::function<QPointF(Pen&, int)>& draw);

// The frame's figure (outline, dimension lines and values, the cover note)
// as the frame draws it; with a pen that is not drawing, the bars learn
// where the frame's lines and texts are. Given the bars' layout (their
// lines and labels), the extension lines stop short of it; without, they
// run their whole length, as the bars' labels learn them.
void drawFrameFigure(Pen& pen, const WallFigure& w, const DesignModel& m, const Layout* bars = nullptr);

// The bars and their labels of the single and the double layout, drawn
// with a pen that already holds the frame's figure.
void drawSingleBars(Pen& pen, const WallFigure& w, const DesignModel& m, const DrawingChoices& c);
void drawDoubleBars(Pen& pen, const WallFigure& w, const DesignModel& m, const DrawingChoices& c);

// Draws one layout's bars on the page, their labels clear of what the frame
// draws there (the frame is only learnt here, not drawn again).
using BarsDrawer = void (*)(Pen&, const WallFigure&, const DesignModel&, const DrawingChoices&);
void writeBarsOverFrame(PageSurface& s, const DesignModel& m, const DrawingChoices& c, BarsDrawer bars);

}  // namespace drawing
