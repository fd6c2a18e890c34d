// One whole run of the stability model on the engineers' worked wall, with
// and without a shear key.
#include <benchmark/benchmark.h>

#include "model/DesignModel.h"
#include "stability/stability_model.h"

namespace {

void setWorkedWall(DesignModel& m) {
    m.ExposedHeight = 2.0f;
    m.EmbedmentDepth = 0.5f;
    m.HeelLength = 1.2f;
    m.ToeLength = 0.4f;
    m.StemTopThickness = 0.2f;
    m.StemBottomThickness = 0.35f;
    m.FrontBatter = 0.05f;
    m.BaseThickness = m.HeelEndThickness = m.ToeEndThickness = 0.35f;
    m.StemProjection = 0.2f;
    m.BackSurcharge = 10.0f;
    m.HaunchWidth = 0.2f;
    m.HaunchHeight = 0.2f;
    m.BackfillSlopeAngle = 10.0f;
    m.ActiveEarthPressureCoeff = 0.333f;
    m.WallFrictionAngleStability = 20.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationCohesion = 5.0f;
    m.FoundationFrictionAngle = 30.0f;
    m.SeismicCoeffKh = 0.15f;
    m.SurchargeInertiaHeight = 2.5f;
    m.KeyHeight = 0.3f;
    m.KeyPosition = 1.0f;
}

void runStability(benchmark::State& state, LoadCase loadCase, DesignStandard standard, bool key) {
    DesignModel m;
    setWorkedWall(m);
    StabilityChoices c;
    c.standard = standard;
    c.loadCase = loadCase;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    c.surchargeInertia = true;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.keyPresent = key;
    c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
    c.seismicCohesionWidth = CohesionWidthRule::DeductEccentricity;
    for (auto _ : state) {
        StabilityOutcome out = computeStability(m, c);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(m.SlidingSafetyFactor);
        benchmark::ClobberMemory();
    }
}

void BM_StabilityNormal(benchmark::State& s) { runStability(s, LoadCase::Normal, DesignStandard::Building, false); }
void BM_StabilityNormalKeyBuilding(benchmark::State& s) {
    runStability(s, LoadCase::Normal, DesignStandard::Building, true);
}
void BM_StabilitySeismicKeyRoad(benchmark::State& s) { runStability(s, LoadCase::Seismic, DesignStandard::Road, true); }

BENCHMARK(BM_StabilityNormal);
BENCHMARK(BM_StabilityNormalKeyBuilding);
BENCHMARK(BM_StabilitySeismicKeyRoad);

}  // namespace
