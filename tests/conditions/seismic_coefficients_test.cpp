#include "conditions/seismic_coefficients.h"

#include <gtest/gtest.h>

TEST(SeismicCoefficients, BuildingPracticeTakesKhAsTypedAndLeavesRoadValues) {
    DesignModel m;
    m.RegionalFactorCz = TaggedValue(0.85);
    m.StandardSeismicCoeffKho = TaggedValue(0.3);
    computeSeismicCoefficients(m, {DesignStandard::Building, "0.25", " ", SeismicRegion::None});
    EXPECT_FLOAT_EQ(m.SeismicCoeffKh, 0.25f);
    EXPECT_FLOAT_EQ(m.SeismicCoeffKv, 0);
    EXPECT_DOUBLE_EQ(m.RegionalFactorCz.toDouble(), 0.85);
    EXPECT_DOUBLE_EQ(m.StandardSeismicCoeffKho.toDouble(), 0.3);
}

TEST(SeismicCoefficients, RoadPracticeWithoutZoneKeepsTheEarlierFactor) {
    DesignModel m;
    // Never chosen: an empty factor counts as 0.
    computeSeismicCoefficients(m, {DesignStandard::Road, "0.2", "0", SeismicRegion::None});
    EXPECT_TRUE(m.RegionalFactorCz.isEmpty());
    EXPECT_FLOAT_EQ(m.SeismicCoeffKh, 0);
    computeSeismicCoefficients(m, {DesignStandard::Road, "0.2", "0", SeismicRegion::C});
    computeSeismicCoefficients(m, {DesignStandard::Road, "0.3", "0", SeismicRegion::None});
    EXPECT_FLOAT_EQ(m.SeismicCoeffKh, 0.21f);
}

TEST(SeismicCoefficients, NoPracticeLeavesKhButTakesKv) {
    DesignModel m;
    m.SeismicCoeffKh = 0.15f;
    computeSeismicCoefficients(m, {DesignStandard::None, "0.3", "0.1x", SeismicRegion::A});
    EXPECT_FLOAT_EQ(m.SeismicCoeffKh, 0.15f);
    EXPECT_FLOAT_EQ(m.SeismicCoeffKv, 0.1f);
    EXPECT_TRUE(m.RegionalFactorCz.isEmpty());
}
