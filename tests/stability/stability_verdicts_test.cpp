// The shared verdicts: limits with equality passing, and the resultant on or
// beyond the base edge.
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "stability/stability_verdicts.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

DesignModel model(float B, float e) {
    DesignModel m;
    m.BaseWidth = B;
    m.Eccentricity = e;
    m.ResultantPosition = f32(double(B) / 2.0 - e);
    return m;
}

}  // namespace

TEST(StabilityVerdicts, WhereTheResultantLies) {
    struct Case {
        float B, e;
        bool onOrBeyond, beyond;
    };
    const Case cases[] = {
        {3.0f, 0.0f, false, false},   {3.0f, 1.4999f, false, false}, {3.0f, 1.5f, true, false},
        {3.0f, -1.5f, true, false},   {3.0f, 1.5001f, true, true},   {3.0f, -1.6f, true, true},
        {0.0f, 0.0f, true, true},  // no base at all
    };
    for (const Case& c : cases) {
        const DesignModel m = model(c.B, c.e);
        EXPECT_EQ(resultantOnOrBeyondBaseEdge(m), c.onOrBeyond) << c.B << " " << c.e;
        EXPECT_EQ(resultantBeyondBaseEdge(m), c.beyond) << c.B << " " << c.e;
    }
}

TEST(StabilityVerdicts, FactorsPassAtTheirLimitAndFailBeyondTheBase) {
    DesignModel m = model(3.0f, 0.3f);
    for (float limit : {kFactorLimit1_0, kFactorLimit1_2, kFactorLimit1_5}) {
        m.OverturningSafetyFactor = limit;
        m.SlidingSafetyFactor = limit;
        m.KeySlidingSafetyFactor = limit;
        EXPECT_TRUE(overturningFactorPasses(m, limit));
        EXPECT_TRUE(slidingPasses(m, limit));
        EXPECT_TRUE(keySlidingPasses(m, limit));
        const float below = std::nextafter(limit, 0.0f);
        m.OverturningSafetyFactor = below;
        m.SlidingSafetyFactor = below;
        m.KeySlidingSafetyFactor = below;
        EXPECT_FALSE(overturningFactorPasses(m, limit));
        EXPECT_FALSE(slidingPasses(m, limit));
        EXPECT_FALSE(keySlidingPasses(m, limit));
    }
    // 1.2 is the single-precision constant, a little above 1.2.
    m.SlidingSafetyFactor = 1.2f;
    EXPECT_TRUE(slidingPasses(m, kFactorLimit1_2));

    // On the edge the factors stand (F exactly 1.0 there passes); strictly
    // beyond it every factor fails whatever its value.
    DesignModel edge = model(3.0f, 1.5f);
    edge.OverturningSafetyFactor = 1.0f;
    edge.SlidingSafetyFactor = 2.0f;
    edge.KeySlidingSafetyFactor = 2.0f;
    EXPECT_TRUE(overturningFactorPasses(edge, kFactorLimit1_0));
    EXPECT_TRUE(slidingPasses(edge, kFactorLimit1_5));
    DesignModel beyond = model(3.0f, 1.6f);
    beyond.OverturningSafetyFactor = 2.0f;
    beyond.SlidingSafetyFactor = 2.0f;
    beyond.KeySlidingSafetyFactor = 2.0f;
    EXPECT_FALSE(overturningFactorPasses(beyond, kFactorLimit1_0));
    EXPECT_FALSE(slidingPasses(beyond, kFactorLimit1_5));
    EXPECT_FALSE(keySlidingPasses(beyond, kFactorLimit1_5));
}

TEST(StabilityVerdicts, EccentricityAndResultantPosition) {
    struct Case {
        float B, e;
        int divisor;
        bool passes;
    };
    const Case cases[] = {
        {3.0f, 0.5f, 6, true},  {3.0f, -0.5f, 6, true}, {3.0f, 0.5001f, 6, false}, {3.0f, 1.0f, 3, true},
        {3.0f, -1.01f, 3, false}, {3.0f, 1.5f, 2, true}, {3.0f, -1.5f, 2, true},  {3.0f, 1.5001f, 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(eccentricityPasses(model(c.B, c.e), c.divisor), c.passes) << c.e;

    DesignModel m = model(3.0f, 0.5f);  // d = 1.0 = B/3
    EXPECT_TRUE(resultantPositionPasses(m));
    m.ResultantPosition = std::nextafter(1.0f, 0.0f);
    EXPECT_FALSE(resultantPositionPasses(m));
}

TEST(StabilityVerdicts, BearingFailsOnTheEdgeAndAboveTheAllowable) {
    DesignModel m = model(3.0f, 0.3f);
    m.AllowableBearing = 150.0f;
    m.BasePressureMax = 150.0f;
    EXPECT_TRUE(bearingPasses(m));
    m.BasePressureMax = std::nextafter(150.0f, 200.0f);
    EXPECT_FALSE(bearingPasses(m));
    // The model stores no pressure on the edge (0): the check fails all the same.
    DesignModel edge = model(3.0f, -1.5f);
    edge.AllowableBearing = 150.0f;
    edge.BasePressureMax = 0.0f;
    EXPECT_FALSE(bearingPasses(edge));
}

TEST(StabilityVerdicts, PressureFigureByTheSixth) {
    struct Case {
        float e;
        bool trapezoid, strictlyInside;
    };
    // B = 3: r = 1/6 at |e| = 0.5.
    const Case cases[] = {{0.0f, true, true}, {0.49f, true, true}, {0.5f, true, false}, {-0.5f, true, false},
                          {0.51f, false, false}, {1.5f, false, false}};
    for (const Case& c : cases) {
        const DesignModel m = model(3.0f, c.e);
        EXPECT_EQ(trapezoidBasePressure(m), c.trapezoid) << c.e;
        EXPECT_EQ(strictlyInsideMiddleThird(m), c.strictlyInside) << c.e;
    }
}
