#include "conditions/allowable_stresses.h"
#include "conditions/seismic_coefficients.h"

#include <cfloat>

#include <gtest/gtest.h>

namespace {

DesignModel modelWith(float fc, float bearingLong, float kh) {
    DesignModel m;
    m.ConcreteStrength = fc;
    m.AllowableBearingLong = bearingLong;
    m.AllowableRebarTensionLong = 180;
    m.AllowableRebarTensionShort = 300;
    m.SeismicCoeffKh = kh;
    return m;
}

struct Expected {
    float compressionLong, compressionShort, shearLong, shearShort, bondLong, bondShort, bearingShort;
};

void expectStresses(const DesignModel& m, const Expected& e, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(m.AllowableCompressionLong, e.compressionLong);
    EXPECT_FLOAT_EQ(m.AllowableCompressionShort, e.compressionShort);
    EXPECT_FLOAT_EQ(m.AllowableShearLong, e.shearLong);
    EXPECT_FLOAT_EQ(m.AllowableShearShort, e.shearShort);
    EXPECT_FLOAT_EQ(m.AllowableBondLong, e.bondLong);
    EXPECT_FLOAT_EQ(m.AllowableBondShort, e.bondShort);
    EXPECT_FLOAT_EQ(m.AllowableBearingShort, e.bearingShort);
}

} // namespace

TEST(AllowableStresses, BuildingPracticeAtTheSeismicThresholds) {
    struct Case { float fc, kh; Expected e; };
    const Case cases[] = {
        // Fc 21: both shear candidates are 0.7; Fc/15 = 1.4 is below 0.9 + 0.56.
        {21, 0.0f, {7, 14, 0.7f, 1.05f, 1.4f, 2.1f, 200}},
        {21, 0.2f, {7, 14, 0.7f, 1.05f, 1.4f, 2.1f, 200}},   // 0.2 itself takes the lower factors
        {21, 0.22f, {7, 21, 0.7f, 2.1f, 1.4f, 2.1f, 200}},   // compression and shear ×3, bearing still ×2
        {21, 0.25f, {7, 21, 0.7f, 2.1f, 1.4f, 2.1f, 300}},   // bearing ×3 at 0.25
        // Fc 24: 0.49 + 0.24 is below 0.8; 0.9 + 0.64 is below 1.6.
        {24, 0.2f, {8, 16, 0.73f, 1.095f, 1.54f, 2.31f, 200}},
        {0, 0.0f, {0, 0, 0, 0, 0, 0, 200}},
    };
    for (const Case& c : cases) {
        DesignModel m = modelWith(c.fc, 100, c.kh);
        deriveAllowableStresses(m, DesignStandard::Building, LoadCase::Seismic);
        const std::string what = "Fc " + std::to_string(c.fc) + " Kh " + std::to_string(c.kh);
        expectStresses(m, c.e, what.c_str());
        EXPECT_FLOAT_EQ(m.AllowableShearTerm1, c.fc / 30.0f);
        EXPECT_FLOAT_EQ(m.AllowableCompression, c.e.compressionShort);
        EXPECT_FLOAT_EQ(m.AllowableShear, c.e.shearShort);
        EXPECT_FLOAT_EQ(m.AllowableBond, c.e.bondShort);
        EXPECT_FLOAT_EQ(m.AllowableBearing, c.e.bearingShort);
        EXPECT_FLOAT_EQ(m.AllowableRebarTension, 300);
    }
}

TEST(AllowableStresses, RoadPracticeStepsOfConcreteStrength) {
    struct Case { float sck, kh; Expected e; };
    const Case cases[] = {
        // Below 21 there is no step: shear and bond are 0, never an old value.
        {20.9f, 0.0f, {20.9f / 3, 20.9f / 3 * 1.5f, 0, 0, 0, 0, 150}},
        {21, 0.0f, {7, 10.5f, 0.36f, 0.54f, 1.4f, 2.1f, 150}},
        {24, 0.0f, {8, 12, 0.39f, 0.585f, 1.6f, 2.4f, 150}},
        {27, 0.0f, {9, 13.5f, 0.42f, 0.63f, 1.7f, 2.55f, 150}},
        {29.9f, 0.0f, {29.9f / 3, 29.9f / 2, 0.42f, 0.63f, 1.7f, 2.55f, 150}},
        {30, 0.0f, {10, 15, 0.45f, 0.675f, 1.8f, 2.7f, 150}},
        {30, 0.2f, {10, 15, 0.45f, 0.675f, 1.8f, 2.7f, 150}},
        {30, 0.22f, {10, 30, 0.45f, 1.35f, 1.8f, 2.7f, 150}},   // ×3 above 0.2
        {30, 0.25f, {10, 30, 0.45f, 1.35f, 1.8f, 2.7f, 150}},   // bearing stays ×1.5
    };
    for (const Case& c : cases) {
        DesignModel m = modelWith(c.sck, 100, c.kh);
        m.AllowableShearLong = 9;  // an earlier design's values must not survive
        m.AllowableBondLong = 9;
        deriveAllowableStresses(m, DesignStandard::Road, LoadCase::Normal);
        const std::string what = "σck " + std::to_string(c.sck) + " Kh " + std::to_string(c.kh);
        expectStresses(m, c.e, what.c_str());
        // Normal case: the current set is the long-term one.
        EXPECT_FLOAT_EQ(m.AllowableCompression, c.e.compressionLong);
        EXPECT_FLOAT_EQ(m.AllowableShear, c.e.shearLong);
        EXPECT_FLOAT_EQ(m.AllowableBond, c.e.bondLong);
        EXPECT_FLOAT_EQ(m.AllowableBearing, 100);
        EXPECT_FLOAT_EQ(m.AllowableRebarTension, 180);
    }
}

TEST(AllowableStresses, RegionalFactorDecidesTheRoadShortTermFactor) {
    struct Case { const char* kho; SeismicRegion region; float kh; double cz; bool integerCz; float compressionShort; };
    const Case cases[] = {
        {"0.24", SeismicRegion::A, 0.24f, 1.0, true, 30},     // above 0.2: ×3
        {"0.24", SeismicRegion::B, 0.204f, 0.85, false, 30},  // 0.204 still above 0.2
        {"0.24", SeismicRegion::C, 0.168f, 0.7, false, 15},   // ×1.5
        {"0.2", SeismicRegion::B, 0.17f, 0.85, false, 15},
        {"0.2", SeismicRegion::A, 0.2f, 1.0, true, 15},       // 0.2 itself: ×1.5
    };
    for (const Case& c : cases) {
        DesignModel m = modelWith(30, 100, 0);
        computeSeismicCoefficients(m, {DesignStandard::Road, c.kho, "0.1", c.region});
        SCOPED_TRACE(c.kho);
        EXPECT_FLOAT_EQ(m.SeismicCoeffKh, c.kh);
        EXPECT_FLOAT_EQ(m.SeismicCoeffKv, 0.1f);
        EXPECT_EQ(m.RegionalFactorCz.kind(),
                  c.integerCz ? TaggedValue::Kind::Integer : TaggedValue::Kind::Double);
        EXPECT_DOUBLE_EQ(m.RegionalFactorCz.toDouble(), c.cz);
        EXPECT_EQ(m.StandardSeismicCoeffKho.kind(), TaggedValue::Kind::Double);
        deriveAllowableStresses(m, DesignStandard::Road, LoadCase::Seismic);
        EXPECT_FLOAT_EQ(m.AllowableCompressionShort, c.compressionShort);
        EXPECT_FLOAT_EQ(m.AllowableBearing, 150);
    }
}

TEST(AllowableStresses, ShortTermBearingBeyondSinglePrecisionIsZero) {
    struct Case { DesignStandard standard; float bearingLong, kh, bearingShort; AllowableStressInput outcome; };
    const Case cases[] = {
        {DesignStandard::Building, 1e38f, 0.25f, 3e38f, AllowableStressInput::None},   // still a single
        {DesignStandard::Building, 2e38f, 0.0f, 0, AllowableStressInput::BearingLong}, // ×2 is beyond it
        {DesignStandard::Building, 1.2e38f, 0.25f, 0, AllowableStressInput::BearingLong},   // ×3
        {DesignStandard::Road, 3e38f, 0.0f, 0, AllowableStressInput::BearingLong},          // ×1.5
    };
    for (const Case& c : cases) {
        DesignModel m = modelWith(21, c.bearingLong, c.kh);
        SCOPED_TRACE(std::to_string(c.bearingLong) + " Kh " + std::to_string(c.kh));
        EXPECT_EQ(deriveAllowableStresses(m, c.standard, LoadCase::Seismic), c.outcome);
        EXPECT_FLOAT_EQ(m.AllowableBearingShort, c.bearingShort);
        EXPECT_FLOAT_EQ(m.AllowableBearing, c.bearingShort);
    }
}

// The short-term compression is 3 × Fc/3 with Fc/3 rounded to single
// precision first: at the top of the range it stays a number.
TEST(AllowableStresses, ShortTermCompressionStaysInRangeAtTheLargestStrength) {
    for (DesignStandard standard : {DesignStandard::Building, DesignStandard::Road}) {
        DesignModel m = modelWith(FLT_MAX, 100, 0.3f);
        EXPECT_EQ(deriveAllowableStresses(m, standard, LoadCase::Seismic), AllowableStressInput::None);
        EXPECT_FLOAT_EQ(m.AllowableCompression, FLT_MAX);
    }
}

TEST(AllowableStresses, NoChoiceKeepsTheEarlierValues) {
    DesignModel m = modelWith(24, 100, 0);
    deriveAllowableStresses(m, DesignStandard::Building, LoadCase::Normal);
    m.ConcreteStrength = 30;
    m.AllowableBearingLong = 400;
    deriveAllowableStresses(m, DesignStandard::None, LoadCase::None);
    EXPECT_FLOAT_EQ(m.AllowableShearLong, 0.73f);
    EXPECT_FLOAT_EQ(m.AllowableShearShort, 1.095f);
    EXPECT_FLOAT_EQ(m.AllowableBearingShort, 200);
    EXPECT_FLOAT_EQ(m.AllowableCompressionLong, 8);   // Fc/3 too belongs to a practice
    EXPECT_FLOAT_EQ(m.AllowableCompression, 8);
    EXPECT_FLOAT_EQ(m.AllowableBearing, 100);
}

TEST(ConditionsInputs, CopiesTextsAndLeadingNumbers) {
    ConditionsInputs in;
    in.standard = DesignStandard::Building;
    in.loadCase = LoadCase::Normal;
    in.siteName = QString::fromUtf8("東京都　１丁目");
    in.concreteStrength = "21N/mm2";
    in.rebarTensionLong = "180";
    in.rebarTensionShort = "";       // hidden short-term box in the normal case
    in.bearingLong = " ";            // a blank reads as 0
    in.backfillUnitWeight = "18";
    in.concreteUnitWeight = "24.5";
    in.backfillSoilType = QString::fromUtf8("砂質土");
    in.foundationSoilType = QString::fromUtf8("砂利");
    in.backfillSlope = "abc";
    in.foundationCohesion = "0";
    in.backfillFriction = "30";
    in.foundationFriction = "35";
    in.baseFriction = "0.6";
    in.wallFrictionStability = "20";
    in.wallFrictionSection = "15";
    in.activeEarthPressureCoeff = "0.297";
    DesignModel m;
    m.AllowableRebarTensionShort = 300;
    applyConditionsInputs(m, in);
    EXPECT_EQ(m.SiteName, in.siteName);
    EXPECT_EQ(m.BackfillSoilType, in.backfillSoilType);
    EXPECT_EQ(m.FoundationSoilType, in.foundationSoilType);
    EXPECT_FLOAT_EQ(m.ConcreteStrength, 21);
    EXPECT_FLOAT_EQ(m.AllowableRebarTensionShort, 0);
    EXPECT_FLOAT_EQ(m.AllowableBearingLong, 0);
    EXPECT_FLOAT_EQ(m.ConcreteUnitWeight, 24.5f);
    EXPECT_FLOAT_EQ(m.BackfillSlopeAngle, 0);
    EXPECT_FLOAT_EQ(m.FoundationFrictionAngle, 35);
    EXPECT_FLOAT_EQ(m.BaseFrictionCoeff, 0.6f);
    EXPECT_FLOAT_EQ(m.WallFrictionAngleStability, 20);
    EXPECT_FLOAT_EQ(m.WallFrictionAngleSection, 15);
    EXPECT_FLOAT_EQ(m.ActiveEarthPressureCoeff, 0.297f);
    // The derivation ran: normal case takes the long-term values.
    EXPECT_FLOAT_EQ(m.AllowableCompression, 7);
    EXPECT_FLOAT_EQ(m.AllowableShear, 0.7f);
    EXPECT_FLOAT_EQ(m.AllowableRebarTension, 180);
}
