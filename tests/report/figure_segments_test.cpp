#include "report/pages/figure_values.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

struct SegmentFonts : ::testing::Environment {
    void SetUp() override { installReportFonts(); }
};
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new SegmentFonts);

// A figure logs hundreds of lines, and the checks of a place look only at
// those near it: whatever the figure logged, forgot and logged again, a
// place is crossed exactly by the lines logged now, wherever they lie (far
// off the sheet too).
TEST(FigureSegments, APlaceIsCrossedByTheLinesLoggedNowWhereverTheyLie) {
    RecordingSurface s;
    FigureSegments segs(s);
    // Many short lines in a corner, so that the lines go into the grid.
    const auto clutter = [&] {
        for (int i = 0; i < 80; ++i) s.line(100 + 10 * i, 100, 100 + 10 * i, 150);
    };
    clutter();
    const ValuePlace here{5000, 5000}, there{9000, 12000}, far{60000, -30000};
    const auto through = [&](const ValuePlace& p) { s.line(p.x + 20, p.y - 100, p.x + 20, p.y + 300); };
    through(here);
    clutter();
    EXPECT_TRUE(segs.crossed("100", here));
    EXPECT_FALSE(segs.crossed("100", there));

    // Forgotten and another line logged in its place: the place it crossed is clear.
    const FigureSegments::Checkpoint before{0, 80, 0, 0};
    segs.rollback(before);
    through(there);
    clutter();
    EXPECT_FALSE(segs.crossed("100", here));
    EXPECT_TRUE(segs.crossed("100", there));

    segs.rollback(before);
    through(far);
    clutter();
    EXPECT_TRUE(segs.crossed("100", far));
    EXPECT_FALSE(segs.crossed("100", there));
    EXPECT_FALSE(segs.crowded("100", here, 50, 0));
    EXPECT_TRUE(segs.crowded("100", far, 50, 0));
}

// A haunch width on its own small row over the parts' row, led up over the
// rows or standing on a short leader beside its row: it reads as a second
// value of the column it stands in where it stands over that member's value
// standing in its cell, overlapping it across with no line between them, up
// to 300 twips above it (or overlapping it, half a line or more higher).
TEST(FigureSegments, AValueOnALeaderOverAnotherMembersValueInItsCellReadsAsStacked) {
    RecordingSurface s;
    s.FontSize = 9;
    FigureSegments segs(s);
    // The parts' row: the stem's span holds its "700"; the haunch's small
    // row stands 300 twips over it, at the stem's right tick.
    const WidthValue stem{QStringLiteral("700"), 3035, 5750, {3000, 3340, 5950}};
    const WidthValue haunch{QStringLiteral("100"), 3340, 5450, {3340, 3390, 5650}};
    const std::vector<std::vector<WidthValue>> rows{{stem}, {haunch}};
    const ValuePlace standing{3035, 5750};
    const auto led = [](double x, double y) {
        ValuePlace p{x, y};
        p.lx1 = 3365;
        p.ly1 = 5650;
        p.lx2 = x + 270;
        p.ly2 = y + 180;
        return p;
    };
    const struct {
        const char* what;
        ValuePlace at;
        int stacked;
    } cases[] = {
        {"risen over the stem's value, 160 apart", led(3030, 5410), 1},
        {"risen over it, 290 apart", led(3030, 5280), 1},
        {"risen over it, 320 apart", led(3030, 5250), 0},
        {"overlapping it, 160 higher", led(3030, 5590), 1},
        {"beside it, not over it", led(3400, 5410), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(segs.misreadings(rows, {{standing}, {c.at}}).stacked, c.stacked);
    }
    // A line of a row between them keeps them apart (a row whose value is
    // printed elsewhere).
    const std::vector<std::vector<WidthValue>> between{{stem}, {haunch}, {WidthValue{QString(), 3035, 5500, {2900, 3400, 5700}}}};
    EXPECT_EQ(segs.misreadings(between, {{standing}, {led(3030, 5410)}, {ValuePlace{2950, 5500}}}).stacked, 0);
}

}  // namespace
