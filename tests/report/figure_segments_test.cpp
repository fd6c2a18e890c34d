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

}  // namespace
