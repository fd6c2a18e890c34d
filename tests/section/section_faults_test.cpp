// Inputs at and beyond the edges of the formulas: the section design stores
// nothing that is not a finite number, whatever the wall.
#include <cfloat>
#include <cmath>

#include "section_fixtures.h"

using namespace sectest;

namespace {

bool allFinite(const DesignModel& m, std::string* which) {
    auto check = [&](const char* name, float v) {
        if (std::isfinite(v)) return true;
        if (which) *which = name;
        return false;
    };
    for (int i = 1; i <= 6; ++i)
        if (!check("GroundReaction", m.GroundReaction[i])) return false;
    for (int i = 1; i <= 4; ++i)
        if (!check("SlabLoad", m.SlabLoad[i])) return false;
    for (int i = 1; i <= 15; ++i)
        if (!check("SectionMoment", m.SectionMoment[i]) || !check("SectionShear", m.SectionShear[i])) return false;
    for (float v : {m.ZeroPressureDistance, m.StemBackAngle, m.StemBackAngleRad, m.SectionKA, m.StemEarthThrustA,
                    m.StemSurchargeThrustA, m.StemEarthThrustB, m.StemSurchargeThrustB, m.StemWeightA, m.StemLeverA,
                    m.StemWeightB, m.StemLeverB, m.HaunchWeightB, m.SoilAreaA, m.SoilCentroidA, m.SoilLeverA,
                    m.SoilLeverB, m.AllowableRebarTension})
        if (!check("stem or loads", v)) return false;
    for (int p = 0; p < kSectionPartCount; ++p) {
        for (float v : {m.SectionThickness[p], m.SectionDepth[p], m.SectionBarOffset[p], m.SectionLeverArm[p],
                        m.RequiredSteel[p], m.RequiredPerimeter[p], m.BarsByArea[p], m.BarsByBond[p],
                        m.BarsRequired[p], m.CalcSpacing[p], m.SteelRatio[p], m.NeutralAxisRatio[p],
                        m.StressLeverRatio[p], m.ConcreteStress[p], m.SteelStress[p], m.ShearStress[p]})
            if (!check("part result", v)) return false;
    }
    return true;
}

TEST(SectionFaults, NothingNonFiniteIsStored) {
    const float widths[] = {0.0f, 1e-30f, 3.0f, 3e30f};
    const float eccentricities[] = {0.0f, 1e-38f, -1e-38f, 0.5f, -0.5f, 0.75f, -0.75f, 1.49f, -1.5f, 2e30f};
    const float lengths[] = {0.0f, 0.4f, 1.0f, 3e30f};
    const float kas[] = {0.0f, 0.3f, -0.3f, 3e38f};
    const float spacings[] = {0.0f, 1e-30f, 150.0f, 3e38f};
    SectionChoices seismic = buildingNormal();
    seismic.loadCase = LoadCase::Seismic;
    seismic.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;
    seismic.surchargeInertia = true;
    int runs = 0;
    for (float B : widths)
        for (float e : eccentricities)
            for (float L : lengths)
                for (float ka : kas)
                    for (const SectionChoices& c : {buildingNormal(), seismic}) {
                        DesignModel m;
                        setAllowables(m);
                        m.BaseWidth = B;
                        m.Eccentricity = e;
                        m.BasePressureMax = 100.0f;
                        m.HeelLength = L;
                        m.ToeLength = L;
                        m.StemBottomThickness = 0.4f;
                        m.StemTopThickness = 0.3f;
                        m.BaseThickness = 0.5f;
                        m.BackfillAboveBase = L;
                        m.WallHeight = L;   // a stem of no height when L is 0
                        m.StemProjection = 0.0f;
                        m.BackfillUnitWeight = 18.0f;
                        m.ConcreteUnitWeight = 24.0f;
                        m.BackSurcharge = 10.0f;
                        m.SeismicCoeffKh = 0.2f;
                        m.KeyHeight = L;
                        m.KeyWidth = 0.3f;
                        m.KeyPassivePressure = 50.0f;
                        computeSectionLoads(m, ka, c);
                        for (int p = SectionPart::A; p <= SectionPart::G; ++p) {
                            const auto part = static_cast<SectionPart>(p);
                            computeSectionPart(m, part, {4, 60.0f, 2.0f}, c);
                            for (float s : spacings) {
                                const SectionStressOutcome out = checkSectionStress(m, part, s, c);
                                if (!out.computed) {
                                    EXPECT_FALSE(out.passed);
                                }
                            }
                        }
                        std::string which;
                        ASSERT_TRUE(allFinite(m, &which))
                            << which << " with B " << B << ", e " << e << ", L " << L << ", KA " << ka;
                        ++runs;
                    }
    EXPECT_GT(runs, 600);
}

}  // namespace
