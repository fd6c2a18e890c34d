// One pass of the section design on a wall with heel, toe and key: the common
// loads, the seven parts' forces and spacings, and their stress checks.
#include <benchmark/benchmark.h>

#include "model/DesignModel.h"
#include "section/section_model.h"

namespace {

void setWorkedSections(DesignModel& m) {
    m.BaseWidth = 3.0f;
    m.ToeLength = 1.0f;
    m.HeelLength = 1.6f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.4f;
    m.FrontBatter = 0.05f;
    m.BackBatter = 0.05f;
    m.BackTopToHeelEnd = 1.65f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.4f;
    m.BackfillAboveBase = 2.5f;
    m.WallHeight = 3.0f;
    m.StemProjection = 0.3f;
    m.FrontSoilDepth = 0.3f;
    m.BackSurcharge = 10.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.WallFrictionAngleSection = 15.0f;
    m.SeismicCoeffKh = 0.15f;
    m.PartArea[WeightPart::BackSoil] = 4.0f;
    m.PartArmY[WeightPart::BackSoil] = 1.75f;
    m.KeyHeight = 0.3f;
    m.KeyWidth = 0.4f;
    m.KeyPassivePressure = 60.0f;
    m.Eccentricity = 0.2f;
    m.BasePressureMax = 120.0f;
    m.AllowableCompression = 7.0f;
    m.AllowableShear = 0.7f;
    m.AllowableBond = 1.4f;
    m.AllowableRebarTensionLong = 195.0f;
    m.AllowableRebarTension = 195.0f;
}

void BM_SectionDesignSevenParts(benchmark::State& state) {
    DesignModel m;
    setWorkedSections(m);
    SectionChoices c;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    c.frontSoil = FrontSoilRule::Counted;
    c.surchargeInertia = true;
    const int bars[kSectionPartCount] = {2, 4, 6, 4, 6, 4, 8};
    for (auto _ : state) {
        computeSectionLoads(m, 0.35f, c);
        for (int p = SectionPart::A; p <= SectionPart::G; ++p) {
            const auto part = static_cast<SectionPart>(p);
            computeSectionPart(m, part, {bars[p], 60.0f, 2.5f}, c);
            benchmark::DoNotOptimize(checkSectionStress(m, part, 150.0f, c));
        }
        benchmark::DoNotOptimize(m.ConcreteStress);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_SectionDesignSevenParts);

}  // namespace
