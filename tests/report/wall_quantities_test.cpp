// The quantities the wall pages derive from the model: the back-soil rule at
// its 0.00001 m boundary and the two ground widths.
#include "model/DesignModel.h"
#include "report/pages/wall_quantities.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(WallQuantities, BackSoilIsAbsentOnlyWithoutHeelAndBelowTheSmallestBatter) {
    struct Case {
        float heel, t1, t2, fb;
        bool absent;
    };
    const float limit = 0.00001f;
    const Case cases[] = {
        {0.0f, 0.0f, limit, 0.0f, false},                          // exactly the smallest batter: kept
        {0.0f, 0.0f, std::nextafter(limit, 0.0f), 0.0f, true},     // just below it
        {0.0f, 0.3f, 0.3f, 0.0f, true},                            // vertical back face
        {0.0f, 0.3f, 0.35f, 0.05f, true},                          // the batter is all at the front
        {0.0f, 0.3f, 0.3f, 0.05f, true},                           // a negative batter
        {0.0f, 0.2f, 0.35f, 0.05f, false},                         // 0.1 m of back batter
        {0.5f, 0.3f, 0.3f, 0.0f, false},                           // a heel carries back soil
    };
    for (const Case& c : cases) {
        DesignModel m;
        m.HeelLength = c.heel;
        m.StemTopThickness = c.t1;
        m.StemBottomThickness = c.t2;
        m.FrontBatter = c.fb;
        m.BackBatter = 0.0f;  // the rule reads the three thicknesses, not this field
        m.PartArea[WeightPart::BackSoil] = 0.25f;
        m.PartArea[WeightPart::Stem] = 0.5f;
        SCOPED_TRACE(testing::Message() << c.heel << " " << c.t1 << " " << c.t2 << " " << c.fb);
        EXPECT_EQ(backSoilAbsent(m), c.absent);
        EXPECT_EQ(reportedPartArea(m, WeightPart::BackSoil), c.absent ? 0.0f : 0.25f);
        EXPECT_EQ(reportedPartArea(m, WeightPart::Stem), 0.5f);
    }
}

TEST(WallQuantities, GroundWidthsOverTheStemHeightAboveTheBase) {
    DesignModel m;
    m.BackTopToHeelEnd = 2.2f;
    m.BackBatter = 0.2f;
    m.StemProjection = 0.3f;
    m.BackfillAboveBase = 3.4f;
    m.FrontBatter = 0.1f;
    m.ExposedHeight = 3.2f;
    m.ToeLength = 1.0f;
    m.FrontSoilDepth = 0.5f;  // not BAB − EH, so that the two front forms differ
    EXPECT_NEAR(*backSoilTopWidth(m), 2.2 - 0.2 * 0.3 / 3.7, 1e-6);
    EXPECT_NEAR(*frontSoilTopWidthA(m), 0.1 - 0.1 * 3.5 / 3.7 + 1.0, 1e-6);
    EXPECT_NEAR(*frontSoilTopWidthB(m), 0.5 * 0.1 / 3.7 + 1.0, 1e-6);
    // The stem projection alone is a height above the base.
    m.BackfillAboveBase = 0.0f;
    EXPECT_NEAR(*backSoilTopWidth(m), 2.2 - 0.2, 1e-6);
    EXPECT_NEAR(*frontSoilTopWidthA(m), 0.1 - 0.1 * 3.5 / 0.3 + 1.0, 1e-5);
    EXPECT_NEAR(*frontSoilTopWidthB(m), 0.5 * 0.1 / 0.3 + 1.0, 1e-6);
}
