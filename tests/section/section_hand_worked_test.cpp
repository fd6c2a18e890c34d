// The section design of three walls worked by hand as a checking engineer
// would: the stems as cantilevers from the base under the earth pressure
// (and in the seismic case the inertia of what stands above the section),
// the heel slab as a cantilever from the stem under its own weight, the soil
// and the surcharge against the ground reaction read off the base pressure
// line, the key as a cantilever under its passive pressure; then the bar
// spacing and the working stresses of a cracked rectangular section.
//
// The walls are those of the stability hand working (their stability results
// were worked there); the stability model is run first as the screens do.
// Moments and loads: each from the outline of the part or by integrating the
// line load along the cantilever, not from the program's ready formulas.
//
// Conventions taken as the program's own (not statics): the horizontal part
// of the stem thrust ½·KA·γs·y²·cos(θ + δ) at y/3 and of the surcharge thrust
// KA·q·y·cos(θ + δ) at y/2; in the seismic case the inertia of the backfill
// over the heel and the surcharge inertia q·Kh (at y·hi/H for the mid-height
// section, at hi − D0 for the base); the heel load without the haunch; the
// bar's lever arm 7/8·d for the spacing; n = 15.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "hand_worked_walls.h"
#include "section_fixtures.h"
#include "stability/stability_model.h"

using namespace sectest;
using handwalls::wall1;
using handwalls::wall2;
using handwalls::wall4;

namespace {

void expectHand(double got, double expected, const char* what) {
    EXPECT_NEAR(got, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}


struct Designed {
    DesignModel m;
    SectionChoices c;
};

Designed designed(void (*wall)(DesignModel&, StabilityChoices&), float ka, float deltaSection) {
    Designed d;
    StabilityChoices sc;
    d.m.BackfillUnitWeight = 18.0f;
    d.m.ConcreteUnitWeight = 24.0f;
    wall(d.m, sc);
    EXPECT_TRUE(computeStability(d.m, sc).computed());
    setAllowables(d.m);
    d.m.WallFrictionAngleSection = deltaSection;
    d.c.standard = sc.standard;
    d.c.loadCase = sc.loadCase;
    d.c.seismicMethod = sc.seismicMethod;
    d.c.fence = sc.fence;
    d.c.surchargeInertia = sc.surchargeInertia;
    d.c.frontSoil = sc.frontSoilCounted ? FrontSoilRule::Counted : FrontSoilRule::NotCounted;
    computeSectionLoads(d.m, ka, d.c);
    return d;
}

struct Force {
    const char* name;
    int element;
    double kNm_or_kN;   // the hand value in kNm/m (moments) or kN/m (shears)
    bool moment;
};

// The design values M and S are kept in N·cm and N, the slabs' partial
// values M1, M2, S1, S2 in kNm and kN.
bool designElement(int element) {
    for (int i = 0; i < kSectionPartCount; ++i)
        if (designForceElement(static_cast<SectionPart>(i)) == element) return true;
    return false;
}

void expectForces(const DesignModel& m, const std::vector<Force>& forces) {
    for (const Force& f : forces) {
        const bool scaled = designElement(f.element);
        const double got = f.moment ? m.SectionMoment[f.element] / (scaled ? 1e5 : 1.0)
                                    : m.SectionShear[f.element] / (scaled ? 1e3 : 1.0);
        expectHand(got, f.kNm_or_kN, f.name);
    }
}

// Wall 1, KA 0.4 typed, δ 15° on the vertical stem back (θ 0, cos 15°
// = 0.965926). Stem 3.4 + 0.3 = 3.7 high.
//   A, 1.85 below the stem top, 1.55 below the backfill:
//     P = ½ × 0.4 × 18 × 1.55² × cos15° = 8.354293 at 1.55/3,
//     ΔP = 0.4 × 10 × 1.55 × cos15° = 5.988740 at 1.55/2,
//     fence 1 kN/m at 1.85 + 1.2 = 3.05: M = 4.316385 + 4.641274 + 3.05 = 12.00766, S = 15.34303.
//   B, at the base top, 3.4 below the backfill:
//     P = 40.19797, ΔP = 13.13659; M = 40.19797 × 3.4/3 + 13.13659 × 1.7 + 1 × (3.7 + 1.2)
//     = 72.78991, S = 54.33456.
//   C, heel 1.6 from the stem face (x 1.15 .. 2.75 from the toe):
//     load 24 × 0.4 + 18 × 3.4 + 10 = 80.8 at the stem, 24 × 0.4 + 18 × (3.8 + 0.282123 − 0.4) + 10
//     = 85.87821 at the heel end: ∫p·s ds = 107.7574, ∫p ds = 133.3426;
//     reaction 90.74349 × (7.865108 − x)/7.865108: ∫ = 83.4160 (moment), 109.1927 (force);
//     M = 24.3414, S = 24.14991.
//   D, 0.8 from the heel middle: load 83.33911 -> 85.87821: 27.21019, 67.68693;
//     reaction over x 1.95 .. 2.75: 19.86947, 50.90434; M = 7.340721, S = 16.78259.
//   G, key 0.4 high under 242.6846 kN/m2: M = 242.6846 × 0.4²/2 = 19.41477, S = 97.07386.
TEST(SectionHandWorked, NormalCaseWithFenceHaunchSlopeAndKey) {
    Designed d = designed(wall1, 0.4f, 15.0f);
    DesignModel& m = d.m;
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::G})
        ASSERT_TRUE(computeSectionForces(m, p, 0.0f, d.c));
    expectHand(m.StemEarthThrustA, 8.354293, "PA");
    expectHand(m.StemSurchargeThrustA, 5.988740, "ΔPA");
    expectHand(m.StemEarthThrustB, 40.19797, "PB");
    expectHand(m.StemSurchargeThrustB, 13.13659, "ΔPB");
    expectForces(m, {{"M A", 1, 12.00766, true}, {"S A", 1, 15.34303, false},
                     {"M B", 2, 72.78991, true}, {"S B", 2, 54.33456, false},
                     {"M1 C", 3, 107.7574, true}, {"M2 C", 4, 83.4160, true}, {"M C", 5, 24.3414, true},
                     {"S1 C", 3, 133.3426, false}, {"S2 C", 4, 109.1927, false}, {"S C", 5, 24.14991, false},
                     {"M1 D", 6, 27.21019, true}, {"M2 D", 7, 19.86947, true}, {"M D", 8, 7.340721, true},
                     {"S1 D", 6, 67.68693, false}, {"S2 D", 7, 50.90434, false}, {"S D", 8, 16.78259, false},
                     {"M G", 15, 19.41477, true}, {"S G", 15, 97.07386, false}});
}

// Wall 2, KA 0.5 typed, δ 10°; back face θ = atan(0.2/4.05), cos(θ + 10°) = 0.975044.
//   A, 2.025 below the stem top, 1.625 below the backfill:
//     P = ½ × 0.5 × 18 × 1.625² × 0.975044 = 11.58627, ΔP = 0.5 × 10 × 1.625 × 0.975044 = 7.922236.
//     Stem above A, corners (0.625,2.475) (1.0,2.475) (0.9,4.5) (0.65,4.5): 0.6328125 m2,
//     15.1875 kN, centroid 0.945 above A.
//     Without the backfill inertia: M = 11.58627 × 1.625/3 + 7.922236 × 1.625/2 + 15.1875 × 0.2 × 0.945
//     = 15.58315, S = 22.54601.
//     Backfill above A behind the stem, corners (1.0,2.475) (2.9,2.475) (2.9,4.1) (0.919753,4.1):
//     3.152701 m2. With it (56.74861 kN) and the surcharge inertia 10 × 0.2 at 1.625 × 3.0/4.1:
//     S = 22.54601 + 0.2 × 56.74861 + 2 = 35.89573.
//   B, 3.65 below the backfill: P = 58.45513, ΔP = 17.79456.
//     Stem 4.05 high: 1.51875 m2, 36.45 kN, centroid 1.8 above the base top.
//     Backfill over the heel 7.033951 m2 = 126.6111 kN, centroid 2.267463 − 0.45 = 1.817463 above it;
//     surcharge inertia 2 kN/m at 3.0 − 0.45 = 2.55.
//     M = 58.45513 × 3.65/3 + 17.79456 × 3.65/2 + 36.45 × 0.2 × 1.8 + 126.6111 × 0.2 × 1.817463 + 2 × 2.55
//     = 167.8397, S = 58.45513 + 17.79456 + 7.29 + 25.32222 + 2 = 110.8619.
//   C, heel 1.8 (x 1.1 .. 2.9), the base lifting beyond x = 2.600763:
//     load 24 × 0.45 + 18 × 3.65 + 10 = 86.5 -> 24 × 0.3 + 18 × 3.8 + 10 = 85.6: 139.158, 154.89;
//     reaction 182.9862 (2.600763 − x)/2.600763 over x 1.1 .. 2.600763: 39.63715, 79.23401;
//     M = 99.52085, S = 75.65599.
//   D, 0.9 from the heel middle (x 2.0): load 86.05 -> 85.6: 34.72875, 77.2425;
//     reaction over x 2.0 .. 2.600763: 2.542585, 12.69678; M = 32.18617, S = 64.54572.
TEST(SectionHandWorked, SeismicStemsAndHeelUnderATriangularBasePressure) {
    Designed d = designed(wall2, 0.5f, 10.0f);
    DesignModel& m = d.m;
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D})
        ASSERT_TRUE(computeSectionForces(m, p, 3.0f, d.c));
    expectHand(m.StemEarthThrustA, 11.58627, "PA");
    expectHand(m.StemSurchargeThrustA, 7.922236, "ΔPA");
    expectHand(m.StemWeightA, 15.1875, "W1 A");
    expectHand(m.StemLeverA, 0.945, "y1 A");
    expectHand(m.SoilAreaA, 3.152701, "soil above A");
    expectHand(m.StemWeightB, 36.45, "W1 B");
    expectHand(m.StemLeverB, 1.8, "y1 B");
    expectHand(m.SoilLeverB, 1.817463, "y2 B");
    expectForces(m, {{"S A", 1, 35.89573, false},
                     {"M B", 2, 167.8397, true}, {"S B", 2, 110.8619, false},
                     {"M1 C", 3, 139.158, true}, {"M2 C", 4, 39.63715, true}, {"M C", 5, 99.52085, true},
                     {"S1 C", 3, 154.89, false}, {"S2 C", 4, 79.23401, false}, {"S C", 5, 75.65599, false},
                     {"M1 D", 6, 34.72875, true}, {"M2 D", 7, 2.542585, true}, {"M D", 8, 32.18617, true},
                     {"S1 D", 6, 77.2425, false}, {"S2 D", 7, 12.69678, false}, {"S D", 8, 64.54572, false}});

    // Without the backfill and surcharge inertia.
    d.c.surchargeInertia = false;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::A, 3.0f, d.c));
    ASSERT_TRUE(computeSectionForces(m, SectionPart::B, 3.0f, d.c));
    // B: 58.45513 × 3.65/3 + 17.79456 × 3.65/2 + 36.45 × 0.2 × 1.8 = 116.7175; S = 83.53969.
    expectForces(m, {{"M A", 1, 15.58315, true}, {"S A", 1, 22.54601, false},
                     {"M B", 2, 116.7175, true}, {"S B", 2, 83.53969, false}});
}

// The lever of the backfill above section A of wall 2: the soil between the
// battered back face and the heel end, from A (1.625 below the backfill) up
// to the backfill, corners (1.0,2.475) (2.9,2.475) (2.9,4.1) (0.919753,4.1):
// a rectangle 1.9 × 1.625 = 3.0875 at 0.8125 and the sliver over the face,
// 0.2 × 1.625/4.05 = 0.080247 wide at the top, 0.065201 m2 at 2/3 × 1.625
// = 1.083333: centroid 0.818101 above A. With the backfill's inertia
// 56.74861 × 0.2 at that lever and the surcharge inertia 10 × 0.2 at
// 1.625 × 3.0/4.1 = 1.189024:
//   M = 15.58315 + 9.285177 + 2.378049 = 27.24642.
// (Taking the sliver as y × m/4 = 0.08125, its size only for a stem with no
// projection above the backfill, would put the lever at 0.819444 and M at
// 27.26166.)
TEST(SectionHandWorked, BackfillAboveTheMidHeightSectionActsAtItsCentroid) {
    Designed d = designed(wall2, 0.5f, 10.0f);
    DesignModel& m = d.m;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::A, 3.0f, d.c));
    expectHand(m.SoilLeverA, 0.818101, "y2 A");
    expectForces(m, {{"M A", 1, 27.24642, true}});
}

// Wall 4: the larger pressure at the heel end (36.02877 kN/m2), 28.36379 at
// the toe end, the line 36.02877 (13.16123 − (2.8 − x))/13.16123.
//   C, heel 2.2 (x 0.6 .. 2.8): load 24 × 0.35 + 18 × 1.35 = 32.7 uniform: 79.134, 71.94;
//     reaction: 82.33149, 72.63856; M = 3.197488, S = 0.6985637.
//   D, 1.1 from the heel middle (x 1.7): load 19.7835, 35.97; reaction 21.19014, 37.97546;
//     M = 1.406639, S = 2.005465.
TEST(SectionHandWorked, HeelUnderAPressureLargestAtTheHeelEnd) {
    Designed d = designed(wall4, 0.3f, 20.0f);
    DesignModel& m = d.m;
    ASSERT_TRUE(computeSectionForces(m, SectionPart::C, 0.0f, d.c));
    ASSERT_TRUE(computeSectionForces(m, SectionPart::D, 0.0f, d.c));
    expectForces(m, {{"M1 C", 3, 79.134, true}, {"M2 C", 4, 82.33149, true}, {"M C", 5, 3.197488, true},
                     {"S1 C", 3, 71.94, false}, {"S2 C", 4, 72.63856, false}, {"S C", 5, 0.6985637, false},
                     {"M1 D", 6, 19.7835, true}, {"M2 D", 7, 21.19014, true}, {"M D", 8, 1.406639, true},
                     {"S1 D", 6, 35.97, false}, {"S2 D", 7, 37.97546, false}, {"S D", 8, 2.005465, false}});
}

// A base pressure largest at the heel end whose zero point lies inside the
// heel (the model's fields set directly): B 3.0, T 0.8, t2 0.4, heel 1.8, q1
// 100 at the heel end, a uniform slab load of 60 kN/m2.
//   e −0.95: zero 3 × (1.5 − 0.95) = 1.65 from the heel end.
//     C (l 1.8): reaction 100 × 1.65/2 = 82.5 kN at 1.8 − 1.65/3 = 1.25 from the stem:
//     M2 = 103.125; load 60 × 1.8²/2 = 97.2, 108: M = 5.925, S = 25.5.
//     D (l 0.9, the zero beyond the section): ordinate at the section 100 × 0.75/1.65 = 45.45455,
//     M2 = 0.9² × (45.45455 + 2 × 100)/6 = 33.13636, S2 = 65.45455; load 24.3, 54: M = 8.836364, S = 11.45455.
//   e −1.3: zero 0.6 from the heel end.
//     C: 30 kN at 1.8 − 0.2 = 1.6: M2 = 48, S2 = 30: M = 49.2, S = 78.
//     D: 30 kN at 0.9 − 0.2 = 0.7: M2 = 21, S2 = 30: M = 3.3, S = 24.
TEST(SectionHandWorked, HeelUnderATriangleLargestAtTheHeelEnd) {
    struct Case { float e; double mC, sC, mD, sD; };
    for (const Case& k : {Case{-0.95f, 5.925, 25.5, 8.836364, 11.45455}, Case{-1.3f, 49.2, 78.0, 3.3, 24.0}}) {
        SCOPED_TRACE(k.e);
        DesignModel m;
        setAllowables(m);
        m.BaseWidth = 3.0f;
        m.ToeLength = 0.8f;
        m.StemBottomThickness = 0.4f;
        m.StemTopThickness = 0.4f;
        m.HeelLength = 1.8f;
        m.BasePressureMax = 100.0f;
        m.Eccentricity = k.e;
        m.ConcreteUnitWeight = 24.0f;
        m.BackfillUnitWeight = 18.0f;
        m.BaseThickness = 0.5f;
        m.HeelEndThickness = 0.5f;
        m.ToeEndThickness = 0.5f;
        m.BackfillAboveBase = 2.0f;   // 24 × 0.5 + 18 × 2.0 + 12 = 60
        m.WallHeight = 2.5f;
        m.BackSurcharge = 12.0f;
        const SectionChoices c = buildingNormal();
        computeSectionLoads(m, 0.3f, c);
        ASSERT_TRUE(computeSectionForces(m, SectionPart::C, 0.0f, c));
        ASSERT_TRUE(computeSectionForces(m, SectionPart::D, 0.0f, c));
        expectForces(m, {{"M C", 5, k.mC, true}, {"S C", 5, k.sC, false},
                         {"M D", 8, k.mD, true}, {"S D", 8, k.sD, false}});
    }
}

// Bar spacing and working stresses of a cracked rectangular section b = 1 m,
// n = 15, the neutral axis x from b·x²/2 = n·As·(d − x), the lever z = d − x/3;
// σc = 2M/(b·x·z), σs = M/(As·z), τ = S/(b·z) (building) or S/(b·d) (road).
struct StressCase {
    const char* name;
    void (*wall)(DesignModel&, StabilityChoices&);
    float ka, delta;
    SectionPart part;
    int bar;
    float cover, spacing;
    DesignStandard standard;
    double spacingCalc, k, j, sc, ss, tau;
};

// Wall 2, heel section C: M 99.52085, S 75.65599; D 45 cm, cover 70 + D19 9.5
//   -> d 37.05; 7/8 d = 32.41875: at = 9952085/(100 × 195 × 32.41875) = 15.74284 cm2 (5.494885 D19),
//   ψ = 75656/(100 × 1.4 × 32.41875) = 16.66936 cm (2.778227 D19): spacing 1000/5.494885 = 181.9874.
//   D19 at 150: As = 1910 mm2; 500 x² = 28650 (370.5 − x): x = 119.8440, z = 330.5520;
//   σc = 5.024443, σs = 157.6307, τ = 75656/(1000 × 330.5520) = 0.228878.
// Wall 1, stem section B under road practice: M 72.78991, S 54.33456; D 35, cover 60 + D16 8 -> d 28.2;
//   at 15.12793 cm2 (7.617284 D16), ψ 15.72863 cm (3.145726): spacing 131.2804.
//   D16 at 125: As = 1588.8 mm2; x = 94.52852, z = 250.4905; σc = 6.148187, σs = 182.8987,
//   τ = 54335/(1000 × 282) = 0.192676.
const StressCase kStress[] = {
    {"HeelC", wall2, 0.5f, 10.0f, SectionPart::C, 6, 70.0f, 150.0f, DesignStandard::Building,
     181.9874, 0.3234656, 0.8921781, 5.024443, 157.6307, 0.2288777},
    {"StemBRoad", wall1, 0.4f, 15.0f, SectionPart::B, kD16, 60.0f, 125.0f, DesignStandard::Road,
     131.2804, 0.3352075, 0.8882642, 6.148187, 182.8987, 0.1926757},
};

TEST(SectionHandWorked, SpacingAndWorkingStressesOfACrackedSection) {
    for (const StressCase& k : kStress) {
        SCOPED_TRACE(k.name);
        Designed d = designed(k.wall, k.ka, k.delta);
        d.c.standard = k.standard;
        SectionPartInputs in;
        in.barPosition = k.bar;
        in.cover = k.cover;
        in.surchargeInertiaHeight = 3.0f;
        ASSERT_EQ(computeSectionPart(d.m, k.part, in, d.c).status, SectionPartOutcome::Status::Computed);
        expectHand(d.m.CalcSpacing[k.part], k.spacingCalc, "spacing");
        checkSectionStress(d.m, k.part, k.spacing, d.c);
        expectHand(d.m.NeutralAxisRatio[k.part], k.k, "k");
        expectHand(d.m.StressLeverRatio[k.part], k.j, "j");
        // The model keeps the stresses as shown, to three decimals.
        EXPECT_NEAR(d.m.ConcreteStress[k.part], k.sc, 5e-4 + 1e-6);
        EXPECT_NEAR(d.m.SteelStress[k.part], k.ss, 5e-4 + 1e-5);
        EXPECT_NEAR(d.m.ShearStress[k.part], k.tau, 5e-4 + 1e-6);
    }
}

}  // namespace
