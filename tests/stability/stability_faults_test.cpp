// Inputs the model cannot compute: it names the quantity, withdraws the
// stability result and leaves nothing non-finite in the model.
#include <gtest/gtest.h>

#include <functional>

#include "platform/numbers.h"
#include "stability_fixtures.h"

using namespace stabtest;

namespace {

struct FaultCase {
    const char* name;
    std::function<void(DesignModel&, StabilityChoices&)> tweak;
    StabilityQuantity quantity;
};

void PrintTo(const FaultCase& fc, std::ostream* os) { *os << fc.name; }

const FaultCase kFaults[] = {
    {"NoBase",
     [](DesignModel& m, StabilityChoices&) {
         m.StemBottomThickness = m.ToeLength = m.HeelLength = 0.0f;
     },
     StabilityQuantity::StemBottomThickness},
    {"NoStemBottomButABase",
     [](DesignModel& m, StabilityChoices&) { m.StemBottomThickness = 0.0f; },
     StabilityQuantity::StemBottomThickness},
    {"NegativeStemTop", [](DesignModel& m, StabilityChoices&) { m.StemTopThickness = -0.2f; },
     StabilityQuantity::StemTopThickness},
    {"NegativeHeel", [](DesignModel& m, StabilityChoices&) { m.HeelLength = -1.2f; },
     StabilityQuantity::HeelLength},
    {"NegativeToe", [](DesignModel& m, StabilityChoices&) { m.ToeLength = -0.4f; },
     StabilityQuantity::ToeLength},
    {"NegativeHaunchWidth",
     [](DesignModel& m, StabilityChoices&) {
         m.HaunchWidth = -0.3f;
         m.HaunchHeight = 0.3f;
     },
     StabilityQuantity::HaunchWidth},
    {"NegativeHaunchHeight",
     [](DesignModel& m, StabilityChoices&) {
         m.HaunchWidth = 0.3f;
         m.HaunchHeight = -0.3f;
     },
     StabilityQuantity::HaunchHeight},
    {"NoStemAboveTheBase",
     [](DesignModel& m, StabilityChoices&) {
         m.ExposedHeight = 0.0f;  // back ground at 0.5 - 0.35 above the base top
         m.StemProjection = -0.15f;
     },
     StabilityQuantity::StemHeight},
    {"AllEmpty",
     [](DesignModel& m, StabilityChoices&) { m = DesignModel(); },
     StabilityQuantity::StemBottomThickness},
    {"NoBaseThickness", [](DesignModel& m, StabilityChoices&) { m.BaseThickness = 0.0f; },
     StabilityQuantity::BaseThickness},
    {"HeelWithoutEndThickness", [](DesignModel& m, StabilityChoices&) { m.HeelEndThickness = 0.0f; },
     StabilityQuantity::HeelEndThickness},
    {"ToeWithNegativeEndThickness", [](DesignModel& m, StabilityChoices&) { m.ToeEndThickness = -0.1f; },
     StabilityQuantity::ToeEndThickness},
    {"HaunchAsHighAsStemExactly",
     [](DesignModel& m, StabilityChoices&) {
         m.ExposedHeight = 2.5f;      // H 3.0, above the base 2.5, stem 2.5 + 0.5 = 3.0
         m.BaseThickness = m.HeelEndThickness = m.ToeEndThickness = 0.5f;
         m.StemProjection = 0.5f;
         m.HaunchWidth = 0.3f;
         m.HaunchHeight = 3.0f;
     },
     StabilityQuantity::HaunchHeight},
    {"HaunchAsHighAsStemTyped",
     [](DesignModel& m, StabilityChoices&) {
         m.HaunchWidth = 0.3f;
         m.HaunchHeight = 2.35f;  // 2.15 + 0.2 as typed
     },
     StabilityQuantity::HaunchHeight},
    {"KeyOnVerticalFriction",
     [](DesignModel& m, StabilityChoices& c) {
         c.keyPresent = true;
         m.KeyHeight = 0.3f;
         m.KeyPosition = 1.0f;
         m.FoundationFrictionAngle = 90.0f;
     },
     StabilityQuantity::FoundationFrictionAngle},
    {"KeyOnSteeperFrictionRoad",
     [](DesignModel& m, StabilityChoices& c) {
         c.keyPresent = true;
         c.standard = DesignStandard::Road;
         m.KeyHeight = 0.3f;
         m.KeyPosition = 1.0f;
         m.FoundationFrictionAngle = 120.0f;
     },
     StabilityQuantity::FoundationFrictionAngle},
    {"Weightless",
     [](DesignModel& m, StabilityChoices&) {
         m.ConcreteUnitWeight = m.BackfillUnitWeight = 0.0f;
         m.BackSurcharge = 0.0f;
     },
     StabilityQuantity::VerticalForce},
    {"NoEarthPressure", [](DesignModel& m, StabilityChoices&) { m.ActiveEarthPressureCoeff = 0.0f; },
     StabilityQuantity::OverturningMoment},
    {"SeismicWithoutThrustOrInertia",
     [](DesignModel& m, StabilityChoices& c) {
         m.ActiveEarthPressureCoeff = 0.0f;
         c.loadCase = LoadCase::Seismic;
         c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
     },
     StabilityQuantity::OverturningMoment},
    {"HugeHeight", [](DesignModel& m, StabilityChoices&) { m.ExposedHeight = 1e30f; },
     StabilityQuantity::ValueOutOfRange},
};

class NotComputable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NotComputable, NamesTheQuantityAndStoresNothingNonFinite) {
    DesignModel m;
    setReferenceWall(m);
    StabilityChoices c = referenceChoices();
    m.SlidingSafetyFactor = 2.0f;  // an earlier result
    GetParam().tweak(m, c);
    const StabilityOutcome out = computeStability(m, c);
    EXPECT_FALSE(out.computed());
    EXPECT_EQ(out.status, StabilityOutcome::Status::NotComputable);
    EXPECT_EQ(out.quantity, GetParam().quantity);
    EXPECT_EQ(m.SlidingSafetyFactor, 0.0f);
    std::string bad;
    EXPECT_TRUE(allStabilityFieldsFinite(m, &bad)) << bad;
}

INSTANTIATE_TEST_SUITE_P(Stability, NotComputable, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StabilityFaults, ZeroHorizontalForce) {
    DesignModel m;
    m.BaseWidth = m.StemBottomThickness = 2.0f;
    m.VerticalForceTotal = 50.0f;
    m.OverturningMoment = 10.0f;
    m.ResistingMoment = 60.0f;
    m.HorizontalForceTotal = 0.0f;
    const StabilityOutcome out = computeStabilityChecks(m, StabilityChoices{});
    EXPECT_EQ(out.quantity, StabilityQuantity::HorizontalForce);
    EXPECT_TRUE(allStabilityFieldsFinite(m));
}

// Every single-precision store fits, but Hk = V·tanφB (kept in double) does
// not: it would reach its reader as a load of 0, so there is no result.
TEST(StabilityFaults, RoadKeyResistanceBeyondSinglePrecision) {
    DesignModel m;
    m.BaseWidth = m.StemBottomThickness = 2.0f;
    m.VerticalForceTotal = 3.0e38f;
    m.OverturningMoment = 1.0e37f;
    m.ResistingMoment = 3.1e38f;  // d 1, e about 0: q1 about V / B
    m.HorizontalForceTotal = 3.0e38f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationFrictionAngle = 60.0f;
    m.KeyHeight = 0.3f;
    m.KeyPosition = 1.0f;
    m.SlidingSafetyFactor = 2.0f;
    StabilityChoices c;
    c.standard = DesignStandard::Road;
    c.loadCase = LoadCase::Normal;
    c.keyPresent = true;
    const StabilityOutcome out = computeStabilityChecks(m, c);
    EXPECT_EQ(out.quantity, StabilityQuantity::ValueOutOfRange);
    EXPECT_EQ(m.SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(fitsSingle(m.KeySlidingResistance.toDouble()));
    EXPECT_TRUE(allStabilityFieldsFinite(m));
}

TEST(StabilityFaults, FrictionAngleMattersOnlyWithAKey) {
    DesignModel m;
    setReferenceWall(m);
    m.FoundationFrictionAngle = 90.0f;
    EXPECT_TRUE(computeStability(m, referenceChoices()).computed());
}

TEST(StabilityFaults, ZeroSlabLengthsNeedNoEndThickness) {
    DesignModel m;
    setReferenceWall(m);
    m.HeelLength = 0.0f;
    m.HeelEndThickness = 0.0f;
    m.ToeLength = 1.6f;
    m.ActiveEarthPressureCoeff = 0.15f;
    EXPECT_TRUE(computeStability(m, referenceChoices()).computed());
}

}  // namespace
