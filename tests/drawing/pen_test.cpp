// The drawing's pen: where a label goes when its own place is taken, and the
// plans it tries before drawing one.
#include "drawing/drawing_figure.h"
#include "report/page_surface.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using drawing::BentLabel;
using drawing::Pen;

// A top face's label whose every place above the bar is taken stays above
// it: a shorter leader that turns below the bar would point at the bar from
// the other face's side.
TEST(DrawingPen, ALabelStaysOnItsBarsSideWhereNoPlaceThereIsClear) {
    RecordingSurface s;
    Pen pen(s);
    pen.setDrawing(false);
    // A line of text across the whole drawing at its top: no place above the
    // bar is clear of it.
    pen.text(0, 0, {QString(140, QLatin1Char('X'))});
    ASSERT_GE(pen.textBox(0, 0, {QString(140, QLatin1Char('X'))}).width(), drawing::kDrawingRight);
    pen.setDrawing(true);
    pen.bentLabel({5000, 600, 200, 0, 1550, 50}, {QStringLiteral("D13-300@(40)")});
    const RecordedPage& p = s.page();
    ASSERT_EQ(p.prints.size(), 1u);
    EXPECT_LT(p.prints[0].y, 600);
    ASSERT_FALSE(p.lines.empty());
    EXPECT_LT(std::min(p.lines[0].y1, p.lines[0].y2), 600);
    EXPECT_LE(std::max(p.lines[0].y1, p.lines[0].y2), 600);
}

// A plan is tried without drawing; the one taken is drawn once, in order.
// draw(pen, n) draws a fixed upright leader and a label's level leader n
// steps of 250 twips higher.
// What a raised label costs elsewhere.
enum class Cost { None, CrowdsAText, CutsALine, CrossesAText };
struct Raise {
    const char* what;
    double uprightTop;    // where the upright leader ends (it starts at 2000)
    Cost cost;
    int steps;
    double expectedLevel;
};

TEST(DrawingPen, ALabelIsRaisedToTheFirstStepWhereNoLeaderCrossesIt) {
    const Raise cases[] = {
        {"nothing crossed: left where it is", 1600, Cost::None, 8, 1500},
        {"crossed: the first step clear of the upright", 1100, Cost::None, 8, 1000},
        {"no step clear: the fewest crossings, else where it is", 100, Cost::None, 4, 1500},
        {"a raise that crowds a text is not taken", 1100, Cost::CrowdsAText, 8, 1500},
        {"a raise whose leader cuts a line of the wall is not taken", 1100, Cost::CutsALine, 8, 1500},
        {"a raise that puts a line across a text is not taken", 1100, Cost::CrossesAText, 8, 1500},
        {"no steps allowed", 1100, Cost::None, 0, 1500},
    };
    for (const Raise& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface s;
        Pen pen(s);
        int tried = 0;
        drawing::drawLeastCrossed(pen, c.steps, [&](Pen& p, int n) {
            ++tried;
            const double y = 1500 - 250.0 * n;
            p.leader(1000, 2000, 1000, c.uprightTop);
            p.leader(500, y, 2500, y);
            p.text(1200, y - 200, {QStringLiteral("D13-300@(40)")});
            if (n > 0 && c.cost == Cost::CrowdsAText)
                p.text(1200, y - 260, {QStringLiteral("D16")});
            if (n > 0 && c.cost == Cost::CutsALine)
                p.line(2000, y - 100, 2000, y + 100);
            if (n > 0 && c.cost == Cost::CrossesAText)
                p.line(1300, y - 300, 1300, y - 50);
            return QPointF(500, y);
        });
        const RecordedPage& page = s.page();
        ASSERT_EQ(page.lines.size(), 2u);
        EXPECT_EQ(page.lines[1].y1, c.expectedLevel);
        ASSERT_GE(page.prints.size(), 1u);
        EXPECT_EQ(page.prints[0].y, c.expectedLevel - 200);
        // What is kept is what the pen knows: a second label keeps clear of it.
        EXPECT_FALSE(pen.layout().textClear(pen.textBox(1200, c.expectedLevel - 200, {QStringLiteral("X")})));
        if (c.uprightTop >= 1500 || c.steps == 0) {
            EXPECT_EQ(tried, 1);
        }
    }
}

// The stem's lowest label is raised no higher than its part of the bar
// allows: a label of part B a step below the tick where part A ends.
TEST(DrawingPen, AStemLabelIsRaisedNoHigherThanItsPart) {
    struct Case {
        double scale, y0;
        drawing::StemShare share;
        int steps;
    } const cases[] = {
        {1.0, 3.0, {2.0 / 3, 1.0 / 3, 1}, 3},    // 1000 twips of the bar: 3 steps, the 4th at the tick
        {1.0, 3.0, {1.0 / 2, 1.0 / 6, 0}, 4},
        {0.5, 9.0, {3.0 / 4, 1.0 / 2, 1}, 12},   // a tall wall: no more than 12
        {1.0, 0.0, {1.0 / 2, 1.0 / 6, 0}, 0},    // no height
        {1.0, 0.9, {2.0 / 3, 1.0 / 3, 1}, 0},    // 300 twips of the bar: none
        {1e-300, 3.0, {2.0 / 3, 1.0 / 3, 1}, 12},  // a bar beyond any page: still 12
    };
    for (const Case& c : cases) {
        drawing::WallFigure w;
        w.scale = c.scale;
        const int steps = drawing::raiseSteps(w, c.y0, c.share);
        EXPECT_EQ(steps, c.steps) << c.scale << " " << c.y0;
        const double top = drawing::raisedShare(w, c.y0, c.share, steps);
        EXPECT_GE(w.Y(top * c.y0) + 0.5, w.Y(c.share.highest * c.y0) + 250.0 * c.share.stepsBelowHighest);
        EXPECT_EQ(drawing::raisedShare(w, c.y0, c.share, 0), c.share.at);
    }
}

}  // namespace
