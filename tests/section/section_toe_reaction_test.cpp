// The ground reaction on the toe slab when the base pressure is a triangle
// largest at the toe end: worked by hand for a toe of 1.2 m under 300 kN/m2,
// continuous as the zero point crosses the toe end, and never smaller for a
// taller wall.
#include <cmath>

#include "section_fixtures.h"
#include "stability/stability_fixtures.h"

using namespace sectest;

namespace {

// Toe T = 1.2, stem 0.4, heel 2.4: base B = 4.0, largest pressure q1 = 300
// at the toe end. A triangle largest at the toe reaches zero at
// Xn = 3·(B/2 − e) from the toe end, so e = 2 − Xn/3.
DesignModel toeUnderTriangle(double xn) {
    DesignModel m;
    setAllowables(m);
    m.ToeLength = 1.2f;
    m.StemBottomThickness = 0.4f;
    m.HeelLength = 2.4f;
    m.BaseWidth = 4.0f;
    m.BasePressureMax = 300.0f;
    m.Eccentricity = f32(2.0 - xn / 3.0);
    computeSectionLoads(m, 0.3f, buildingNormal());
    m.SlabLoad = {0, 20, 20, 20, 20};
    return m;
}

}  // namespace

TEST(ToeReaction, TriangleFromTheToeEndWorkedByHand) {
    // E, zero point 0.9 from the toe end: the resultant V1·Xn/2 = 300 × 0.9 / 2
    // = 135 kN/m acts Xn/3 = 0.3 from the toe end, T − 0.3 = 0.9 from the
    // section: M2 = 135 × 0.9 = 121.5 kNm/m.
    DesignModel m = toeUnderTriangle(0.9);
    ASSERT_NEAR(m.ZeroPressureDistance, 0.9f, 1e-6);
    ASSERT_EQ(m.GroundReaction[1], 300.0f);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal()));
    EXPECT_NEAR(m.SectionMoment[10], 121.5, 1e-3);
    EXPECT_NEAR(m.SectionShear[10], 135.0, 1e-3);
    // Load 20 over 1.2: M1 = 14.4, S1 = 24.
    EXPECT_NEAR(m.SectionMoment[11], (121.5 - 14.4) * 1e5, 50.0);
    EXPECT_NEAR(m.SectionShear[11], (135.0 - 24.0) * 1e3, 0.5);
    // No ground reaction at the stem face, none under the heel.
    EXPECT_EQ(m.GroundReaction[4], 0.0f);
    EXPECT_EQ(m.GroundReaction[2], 0.0f);

    // F (0.6 long), zero point 0.45 from the toe end: 300 × 0.45 / 2 = 67.5
    // kN/m acting 0.15 from the toe end, 0.45 from the section: 30.375 kNm/m.
    m = toeUnderTriangle(0.45);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal()));
    EXPECT_NEAR(m.SectionMoment[13], 30.375, 1e-3);
    EXPECT_NEAR(m.SectionShear[13], 67.5, 1e-3);
    EXPECT_EQ(m.GroundReaction[6], 0.0f);

    // The zero point beyond F's section: the trapezoid from V6 to V1. Xn =
    // 0.9: V6 = 300 × (0.9 − 0.6)/0.9 = 100; over 0.6 M2 = 0.36 × (600 + 100)/6
    // = 42, S2 = (300 + 100) × 0.6/2 = 120.
    m = toeUnderTriangle(0.9);
    ASSERT_TRUE(computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal()));
    EXPECT_NEAR(m.SectionMoment[13], 42.0, 1e-3);
    EXPECT_NEAR(m.SectionShear[13], 120.0, 1e-3);
}

TEST(ToeReaction, MomentContinuousAsTheZeroPointCrossesTheSection) {
    // At Xn = T both forms give the full triangle over the toe:
    // V1·T/2 × 2T/3 = 300 × 1.44 / 3 = 144 kNm/m.
    struct Crossing {
        SectionPart part;
        double section;  // distance of the section from the toe end
        int m2;          // SectionMoment element of M2
    };
    for (const Crossing& k : {Crossing{SectionPart::E, 1.2, 10}, Crossing{SectionPart::F, 0.6, 13}}) {
        SCOPED_TRACE(int(k.part));
        const double whole = 300.0 * k.section * k.section / 3.0;
        double below = 0, above = 0;
        for (double f : {1.0 - 1e-4, 1.0 + 1e-4}) {
            DesignModel m = toeUnderTriangle(k.section * f);
            ASSERT_TRUE(computeSectionForces(m, k.part, 0.0f, buildingNormal()));
            (f < 1.0 ? below : above) = m.SectionMoment[size_t(k.m2)];
        }
        EXPECT_NEAR(below, whole, whole * 1e-3);
        EXPECT_NEAR(above, whole, whole * 1e-3);
        EXPECT_NEAR(below, above, above * 1e-3);
    }
}

TEST(ToeReaction, ATallerWallNeverLowersTheToeMoment) {
    // A wall on a long toe, raised 5 cm at a time from a trapezoidal base
    // pressure until the resultant leaves the base: the zero point walks in
    // from beyond the heel across the stem face towards the toe end, the
    // load on the ground grows, and so must the toe's design moment and the
    // ground reaction's moment at both toe sections. (F's design moment
    // |M1 − M2| first falls: its reaction starts below its slab load.)
    DesignModel m;
    stabtest::setReferenceWall(m);
    setAllowables(m);
    m.ToeLength = 1.6f;
    m.HeelLength = 0.6f;
    const StabilityChoices sc = stabtest::referenceChoices();
    float lastE = 0, lastE2 = 0, lastF2 = 0;
    bool zeroPointOutsideToe = false, zeroPointInsideToe = false, zeroPointInsideF = false;
    for (int step = 0; step <= 110; ++step) {
        m.ExposedHeight = f32(1.5 + 0.05 * step);
        SCOPED_TRACE(m.ExposedHeight);
        const StabilityOutcome o = computeStability(m, sc);
        ASSERT_TRUE(o.computed());
        if (o.noPressureFigure) break;
        computeSectionLoads(m, 0.3f, buildingNormal());
        ASSERT_TRUE(computeSectionForces(m, SectionPart::E, 0.0f, buildingNormal()));
        ASSERT_TRUE(computeSectionForces(m, SectionPart::F, 0.0f, buildingNormal()));
        const float xn = std::fabs(m.ZeroPressureDistance);
        (xn > m.ToeLength ? zeroPointOutsideToe : zeroPointInsideToe) = true;
        if (xn < m.ToeLength / 2) zeroPointInsideF = true;
        EXPECT_GE(m.SectionMoment[11], lastE);
        EXPECT_GE(m.SectionMoment[10], lastE2);
        EXPECT_GE(m.SectionMoment[13], lastF2);
        lastE = m.SectionMoment[11];
        lastE2 = m.SectionMoment[10];
        lastF2 = m.SectionMoment[13];
    }
    EXPECT_TRUE(zeroPointOutsideToe && zeroPointInsideToe && zeroPointInsideF);
}
