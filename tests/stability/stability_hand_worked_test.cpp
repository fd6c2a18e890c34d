// Four walls worked through by hand as a checking engineer would, from the
// drawn cross-section: every part's area and centroid from the corners of its
// outline (not from the model's strips and triangles), the thrusts on the
// vertical back through the heel end, the moments about the toe end, the
// base pressure line, sliding and the shear key from the pressure line.
//
// Conventions taken as the program's own (not statics): degrees turned with
// 3.14159; the thrusts ½·KA·γs·H'² at H'/3 and KA·q·H' at H'/2 inclined at δ,
// their vertical parts at the heel end; a fence load of 1 kN/m at its top;
// wall inertia Kh·W at each part's centroid; the surcharge inertia at the
// typed height; the key's passive pressure tan²(45 + φB/2) × the mean base
// pressure over the wedge; under road practice Hk = tanφB × the base
// reaction + c × L1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "hand_worked_walls.h"
#include "stability_fixtures.h"

using namespace stabtest;

namespace {

struct Check {
    const char* name;
    std::function<double(const DesignModel&)> get;
    double expected;
};

#define FIELD(f) #f, [](const DesignModel& m) { return double(m.f); }
#define AREA(k) "PartArea(" #k ")", [](const DesignModel& m) { return double(m.PartArea[k]); }
#define ARMX(k) "PartArmX(" #k ")", [](const DesignModel& m) { return double(m.PartArmX[k]); }
#define ARMY(k) "PartArmY(" #k ")", [](const DesignModel& m) { return double(m.PartArmY[k]); }

struct HandWall {
    const char* name;
    std::function<void(DesignModel&, StabilityChoices&)> setup;
    std::vector<Check> checks;
};

// Every quantity is the result of a chain of single-precision stores; the
// hand working is in double. 2e-5 relative covers the rounding and nothing
// a slip of statics would give.
void expectHandValue(const Check& k, const DesignModel& m) {
    const double got = k.get(m);
    EXPECT_NEAR(got, k.expected, 2e-5 * std::max(1.0, std::fabs(k.expected))) << k.name;
}

using handwalls::commonSoil;

const HandWall kWalls[] = {
    // Wall 1: normal case, sloping backfill 10°, haunch 0.3 × 0.3 on a
    // vertical back face, battered front face, toe tapered 0.4 -> 0.3, front
    // soil and front surcharge 5, fence 1.2 m, building-practice key.
    //
    // t1 0.3, n 0.05, t2 0.35 (back face vertical); T 0.8, Lh 1.6: B = 2.75.
    // H = 0.8 + 3.0 = 3.8; base top 0.4; stem 3.4 + 0.3 = 3.7 high.
    // Stem + base block, corners (0.8,0) (1.15,0) (1.15,0.4) (1.15,4.1)
    //   (0.85,4.1) (0.8,0.4): A = 0.14 + 1.11 + 0.0925 = 1.3425,
    //   x̄ = 0.985909 (shoelace), ȳ = 1.993731.
    // Heel slab 1.6 × 0.4 = 0.64 at 1.95; toe (0,0) (0.8,0) (0.8,0.4) (0,0.3):
    //   0.28 at 0.419048. Haunch (1.15,0.4) (1.45,0.4) (1.15,0.7): 0.045 at 1.25.
    // Back soil (2.75,0.4) (2.75,3.8) (1.15,3.8) (1.15,0.7) (1.45,0.4):
    //   1.6 × 3.4 − 0.045 = 5.395 at 1.955839.
    // Slope: wb = 1.6, rise 1.6 tan10° = 0.282123; triangle 0.225698 at
    //   2.75 − 1.6/3 = 2.216667. Front soil (0,0.3) (0.8,0.4) (0.805405,0.8)
    //   (0,0.8), wf = 0.4 × 0.05/3.7 = 0.005405: 0.361081 at 0.386432.
    // H' = 4.082123: PA = ½ × 0.35 × 18 × H'² = 52.49074, Pq = 0.35 × 10 × H'
    //   = 14.28743; cos20°, sin20°.
    // Surcharges 1.6 × 10 = 16 at 1.95; 0.805405 × 5 = 4.027027 at 0.402703.
    // W = 24 × 2.3075 + 18 × 5.981779 = 163.0520;
    // V = 163.052 + 16 + 4.027 + (52.49074 + 14.28743) sin20° = 205.9185.
    // Mo = PAh H'/3 + Pqh H'/2 + 1 × (3.8 + 0.3 + 1.2) = 99.8200;
    // Mr = ΣW·x̄ 267.3325 + 16 × 1.95 + 4.027 × 0.4027 + 22.8399 × 2.75 = 362.9627.
    // ΣH = 66.77817 cos20° + 1 = 63.75096. F = 3.636172.
    // d = (362.9627 − 99.82)/205.9185 = 1.277897, e = 0.097103 (< B/6):
    //   q1,2 = V/B (1 ± 6e/B) = 90.74349 / 59.01543, zero at
    //   B q1/(q1 − q2) = 7.865108 from the toe. R = 0.5 V = 102.9593, Fs = 1.615023.
    // Key H0 0.4 at 1.2, φB 30: L = 0.4 tan60° = 0.692819; pressures at
    //   0.507181 and 1.2: 84.8919, 76.89852; P = 3 × 80.89521 = 242.6846.
    //   Base reaction off the wedge: ∫0..0.507181 + ∫1.2..2.75 = 149.8728.
    //   Fk = (0.4 × 242.6846 + 0.5 × 149.8728)/63.75096 = 2.698159.
    {"SlopeHaunchFenceKey",
     handwalls::wall1,
     {{FIELD(BaseWidth), 2.75}, {FIELD(SlopeRise), 0.2821229}, {FIELD(VirtualBackHeight), 4.082123},
      {AREA(1), 1.3425}, {ARMX(1), 0.9859094}, {AREA(2), 0.64}, {ARMX(2), 1.95},
      {AREA(3), 0.28}, {ARMX(3), 0.4190476}, {AREA(4), 0.045}, {ARMX(4), 1.25},
      {AREA(5), 5.395}, {ARMX(5), 1.955839}, {AREA(6), 0.2256983}, {ARMX(6), 2.216667},
      {AREA(7), 0.3610811}, {ARMX(7), 0.3864325},
      {FIELD(BackSurchargeLoad), 16.0}, {FIELD(FrontSurchargeLoad), 4.027027},
      {FIELD(ActiveThrust), 52.49074}, {FIELD(SurchargeThrust), 14.28743},
      {FIELD(SelfWeightTotal), 163.0520}, {FIELD(VerticalForceTotal), 205.9185},
      {FIELD(OverturningMoment), 99.8200}, {FIELD(ResistingMoment), 362.9627},
      {FIELD(HorizontalForceTotal), 63.75096}, {FIELD(OverturningSafetyFactor), 3.636172},
      {FIELD(ResultantPosition), 1.277897}, {FIELD(Eccentricity), 0.09710291},
      {FIELD(BasePressureMax), 90.74349}, {FIELD(BasePressureMin), 59.01543},
      {FIELD(ZeroPressureDistance), 7.865108}, {FIELD(SlidingResistance), 102.9593},
      {FIELD(SlidingSafetyFactor), 1.615023}, {FIELD(KeyWedgeLength), 0.6928189},
      {FIELD(KeyPressure1), 84.8919}, {FIELD(KeyPressure2), 76.89852},
      {FIELD(KeyMeanPressure), 80.89521}, {FIELD(KeyPassivePressure), 242.6846},
      {FIELD(KeyBaseReaction), 149.8728}, {FIELD(KeySlidingSafetyFactor), 2.698159}}},

    // Wall 2: seismic, wall inertia with the normal earth pressure and the
    // surcharge inertia (Kh 0.2 at 3.0 m), both faces battered (n 0.05,
    // back 0.5 − 0.25 − 0.05 = 0.2), stem standing 0.4 above the backfill,
    // heel tapered 0.45 -> 0.3, toe 0.45 -> 0.3 with front soil, cohesion 10
    // on B − 2e.
    //
    // T 0.6, Lh 1.8, B = 2.9; H = 4.1, base top 0.45, Hb 3.65, stem 4.05 high.
    // Stem + block (0.6,0) (1.1,0) (1.1,0.45) (0.9,4.5) (0.65,4.5) (0.6,0.45):
    //   A = 1.74375, x̄ 0.820968, ȳ 1.988710.
    // Heel (1.1,0) (2.9,0) (2.9,0.3) (1.1,0.45): 0.675 at 1.94, ȳ 0.19; toe
    //   0.225 at 0.32, ȳ 0.19.
    // Back face at the backfill surface 1.1 − 0.2 × 3.65/4.05 = 0.919753,
    //   wb = 1.980247. Back soil (2.9,0.3) (2.9,4.1) (0.919753,4.1) (1.1,0.45):
    //   7.033951 at x̄ 1.960858, ȳ 2.267463 (its wedge over the battered face
    //   reaches only the backfill surface: centroid 2/3 of 3.65 above the
    //   base top, not 2/3 of the stem's 4.05).
    // Front soil (0,0.3) (0.6,0.45) (0.605556,0.9) (0,0.9): 0.31625 at
    //   x̄ 0.286964, ȳ 0.636166 (wedge 2/3 of 0.45 above the base top).
    // PA = ½ × 0.45 × 18 × 4.1² = 68.0805, Pq = 0.45 × 10 × 4.1 = 18.45; δ 15°.
    // W = 24 × 2.64375 + 18 × 7.350201 = 195.7536; surcharge 19.80247 at 1.909877;
    //   V = 195.7536 + 19.80247 + 86.5305 sin15° = 237.9518.
    // ΣW·ȳ = 378.0389: Mo = PAh 4.1/3 + Pqh 4.1/2 + 0.2 × 378.0389
    //   + 19.80247 × 0.2 × 3.0 = 213.8960; Mr = 317.4135 + 19.80247 × 1.909877
    //   + 22.39567 × 2.9 = 420.1814.
    // ΣH = 0.2 × 195.7536 + 86.5305 cos15° + 0.2 × 19.80247 = 126.6933.
    // d = 0.866921, e = 0.583079 > B/6 = 0.4833: triangle, Xn = 3(1.45 − e)
    //   = 2.600763, q1 = 2V/Xn = 182.9862.
    // R = 0.6 V + 10 (2.9 − 2e) = 160.1095, Fs = 1.263757.
    {"SeismicInertiaBattersTriangle",
     handwalls::wall2,
     {{FIELD(BaseWidth), 2.9}, {FIELD(VirtualBackHeight), 4.1},
      {AREA(1), 1.74375}, {ARMX(1), 0.8209677}, {ARMY(1), 1.98871},
      {AREA(2), 0.675}, {ARMX(2), 1.94}, {ARMY(2), 0.19},
      {AREA(3), 0.225}, {ARMX(3), 0.32}, {ARMY(3), 0.19},
      {AREA(5), 7.033951}, {ARMX(5), 1.960858}, {ARMY(5), 2.267463},
      {AREA(7), 0.31625}, {ARMX(7), 0.2869638}, {ARMY(7), 0.636166},
      {FIELD(BackSurchargeLoad), 19.80247}, {FIELD(ActiveThrust), 68.0805}, {FIELD(SurchargeThrust), 18.45},
      {FIELD(SelfWeightTotal), 195.7536}, {FIELD(VerticalForceTotal), 237.9518},
      {FIELD(SelfWeightMomentX), 317.4135}, {FIELD(SelfWeightMomentY), 378.0389},
      {FIELD(OverturningMoment), 213.8960}, {FIELD(ResistingMoment), 420.1814},
      {FIELD(HorizontalForceTotal), 126.6933}, {FIELD(OverturningSafetyFactor), 1.964419},
      {FIELD(Eccentricity), 0.5830791}, {FIELD(BasePressureMax), 182.9862}, {FIELD(BasePressureMin), 0.0},
      {FIELD(ZeroPressureDistance), 2.600763}, {FIELD(EffectiveBaseWidth), 2.9 - 2 * 0.5830791},
      {FIELD(SlidingResistance), 160.1095}, {FIELD(SlidingSafetyFactor), 1.263757}}},

    // Wall 3: seismic with the seismic earth pressure only, 5 kN/m2 deducted
    // from q = 12, vertical thrust not counted, no front soil, vertical stem
    // front and battered back (0.4 − 0.3 = 0.1), heel tapered 0.4 -> 0.35,
    // road-practice key, cohesion 6 on the compressed width.
    //
    // T 0.5, Lh 1.0, B = 1.9; H = 3.2, base top 0.4, Hb 2.8, stem 3.0 high.
    // Stem + block (0.5,0) (0.9,0) (0.9,0.4) (0.8,3.4) (0.5,3.4) (0.5,0.4):
    //   1.21 at 0.679339. Heel (0.9,0) (1.9,0) (1.9,0.35) (0.9,0.4): 0.375 at
    //   1.388889; toe (0,0) (0.5,0) (0.5,0.4) (0,0.35): 0.1875 at 0.255556.
    // wb = 1.9 − (0.9 − 0.1 × 2.8/3.0) = 1.093333; back soil (1.9,0.35)
    //   (1.9,3.2) (0.806667,3.2) (0.9,0.4): 2.955667 at 1.377930.
    // PA = ½ × 0.55 × 18 × 3.2² = 50.688; Pq = 0.55 × (12 − 5) × 3.2 = 12.32.
    // W = 24 × 1.7725 + 18 × 2.955667 = 95.742; V = W + 13.12 = 108.862.
    // Mo = (50.688 × 3.2/3 + 12.32 × 1.6) cos15° = 71.26524;
    // Mr = 106.6866 + 13.12 × (1.9 − 0.546667) = 124.4424; ΣH = 60.86106.
    // d = 0.488482, e = 0.461518 > 1.9/6: Xn = 1.465446, q1 = 148.5719.
    // R = 0.55 V + 6 × 1.465446 = 68.66677, Fs = 1.128255.
    // Key at L1 0.8, φB 35: q3 = q1 (Xn − 0.8)/Xn = 67.46515; the base
    //   reaction is V, so Hk = V tan35° + 6 × 0.8 = 81.02591, Fk = 1.331326.
    {"SeismicPressureRoadKeyTriangle",
     [](DesignModel& m, StabilityChoices& c) {
         commonSoil(m);
         m.ExposedHeight = 2.6f;
         m.EmbedmentDepth = 0.6f;
         m.HeelLength = 1.0f;
         m.ToeLength = 0.5f;
         m.StemTopThickness = 0.3f;
         m.StemBottomThickness = 0.4f;
         m.FrontBatter = 0.0f;
         m.BaseThickness = 0.4f;
         m.HeelEndThickness = 0.35f;
         m.ToeEndThickness = 0.35f;
         m.StemProjection = 0.2f;
         m.BackSurcharge = 12.0f;
         m.ActiveEarthPressureCoeff = 0.55f;
         m.WallFrictionAngleStability = 15.0f;
         m.BaseFrictionCoeff = 0.55f;
         m.FoundationCohesion = 6.0f;
         m.FoundationFrictionAngle = 35.0f;
         m.SeismicCoeffKh = 0.2f;
         m.KeyHeight = 0.3f;
         m.KeyPosition = 0.8f;
         c.standard = DesignStandard::Road;
         c.loadCase = LoadCase::Seismic;
         c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
         c.deductFiveFromSurcharge = true;
         c.frontSoilCounted = false;
         c.verticalThrust = VerticalThrustRule::NotCounted;
         c.keyPresent = true;
         c.seismicCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
     },
     {{FIELD(BaseWidth), 1.9}, {AREA(1), 1.21}, {ARMX(1), 0.6793388}, {AREA(2), 0.375}, {ARMX(2), 1.388889},
      {AREA(3), 0.1875}, {ARMX(3), 0.2555556}, {AREA(5), 2.955667}, {ARMX(5), 1.37793}, {AREA(7), 0.0},
      {FIELD(SurchargeThrust), 12.32}, {FIELD(SelfWeightTotal), 95.742}, {FIELD(VerticalForceTotal), 108.862},
      {FIELD(OverturningMoment), 71.26524}, {FIELD(ResistingMoment), 124.4424},
      {FIELD(HorizontalForceTotal), 60.86106}, {FIELD(Eccentricity), 0.4615181},
      {FIELD(BasePressureMax), 148.5719}, {FIELD(ZeroPressureDistance), 1.465446},
      {FIELD(SlidingResistance), 68.66677}, {FIELD(SlidingSafetyFactor), 1.128255},
      {FIELD(KeyPressure2), 67.46515}, {"Hk", [](const DesignModel& m) { return m.KeySlidingResistance.toDouble(); }, 81.02591},
      {FIELD(KeySlidingSafetyFactor), 1.331326}}},

    // Wall 4: a low wall on a long heel with no surcharge: the resultant
    // falls behind the base centre (larger pressure at the heel end);
    // building-practice key, cohesion 5 on the full width.
    //
    // T 0.3, Lh 2.2, t2 0.3, t1 0.25 (back batter 0.05), B = 2.8; H = 1.7,
    //   base 0.35 throughout, Hb 1.35, stem 1.45 high.
    // Stem + block 0.50375 at 0.440405; heel 0.77 at 1.7; toe 0.105 at 0.15;
    //   wb = 2.8 − (0.6 − 0.05 × 1.35/1.45) = 2.246552, back soil (2.8,0.35)
    //   (2.8,1.7) (0.553448,1.7) (0.6,0.35): 3.001422 at 1.688321; front soil
    //   0.3 × 0.15 = 0.045 at 0.15.
    // PA = ½ × 0.25 × 18 × 1.7² = 6.5025; V = 87.9256 + 6.5025 sin20° = 90.14959.
    // Mo = 6.5025 cos20° × 1.7/3 = 3.462533; Mr = 128.4526 + 2.223986 × 2.8 = 134.6797.
    // d = 1.455550, e = −0.055550: q1 (heel end) = V/B (1 + 6|e|/B) = 36.02877,
    //   q2 = 28.36379; the line reaches zero 13.16123 from the heel end.
    // R = 0.5 V + 5 × 2.8 = 59.07479; ΣH = 6.110352, Fs = 9.667986.
    // Key H0 0.3 at 1.6: L = 0.519614; pressures at 1.080386 and 1.6 from the
    //   toe: 31.32134, 32.74378; P = 3 × 32.03256 = 96.09729; reaction off the
    //   wedge ∫0..1.080386 + ∫1.6..2.8 = 73.50502;
    //   Fk = (5 × 2.8 + 0.5 × 73.50502 + 0.3 × 96.09729)/6.110352 = 13.02408.
    {"ResultantBehindCentreKey",
     // Wall 4 with a building-practice key under its heel.
     [](DesignModel& m, StabilityChoices& c) {
         handwalls::wall4(m, c);
         m.FoundationFrictionAngle = 30.0f;
         m.KeyHeight = 0.3f;
         m.KeyPosition = 1.6f;
         c.keyPresent = true;
     },
     {{FIELD(BaseWidth), 2.8}, {AREA(1), 0.50375}, {ARMX(1), 0.4404053}, {AREA(2), 0.77}, {ARMX(2), 1.7},
      {AREA(5), 3.001422}, {ARMX(5), 1.688321}, {AREA(7), 0.045}, {ARMX(7), 0.15},
      {FIELD(VerticalForceTotal), 90.14959}, {FIELD(OverturningMoment), 3.462533},
      {FIELD(ResistingMoment), 134.6797}, {FIELD(Eccentricity), -0.05554974},
      {FIELD(BasePressureMax), 36.02877}, {FIELD(BasePressureMin), 28.36379},
      {FIELD(ZeroPressureDistance), 13.16123}, {FIELD(SlidingResistance), 59.07479},
      {FIELD(SlidingSafetyFactor), 9.667986}, {FIELD(KeyWedgeLength), 0.5196142},
      {FIELD(KeyPressure1), 31.32134}, {FIELD(KeyPressure2), 32.74378},
      {FIELD(KeyPassivePressure), 96.09729}, {FIELD(KeyBaseReaction), 73.50502},
      {FIELD(KeySlidingSafetyFactor), 13.02408}}},
};

TEST(StabilityHandWorked, WallsAgreeWithTheWorkingByHand) {
    for (const HandWall& w : kWalls) {
        SCOPED_TRACE(w.name);
        DesignModel m;
        StabilityChoices c;
        w.setup(m, c);
        ASSERT_TRUE(computeStability(m, c).computed());
        for (const Check& k : w.checks) expectHandValue(k, m);
    }
}

// The pressure figure a triangle largest at the heel end, worked from given
// totals (the second half of the run): B 3.0, V 200, Mo 60, Mr 500, ΣH 80,
// μ 0.5, c 10 on B − 2|e|, φB 30.
//   d = (500 − 60)/200 = 2.2, e = 1.5 − 2.2 = −0.7 (|e|/B = 0.233): the base
//   carries 3 × (1.5 − 0.7) = 2.4 from the heel end, so it lifts over the
//   first 0.6 from the toe; q1 = 2 × 200/2.4 = 166.6667 at the heel end.
//   R = 0.5 × 200 + 10 × (3.0 − 1.4) = 116, Fs = 1.45.
// Road practice, key at L1: q3 = 166.6667 (L1 − 0.6)/2.4, 0 when the key
//   stands in the lifted part; the base reaction is V whatever L1, so
//   Hk = 200 tan30° + 10 L1: L1 1.0 -> q3 27.77778, Hk 125.4699;
//   L1 0.4 -> q3 0, Hk 119.4699.
// Building practice, key 0.3 at 1.5: L = 0.3 tan60° = 0.519614; pressures at
//   0.980386 and 1.5: 26.41568, 62.5; P = 3 × 44.45784 = 133.3730;
//   reaction off the wedge: 26.41568/2 × 0.380386 (from the lift-off point)
//   + (62.5 + 166.6667)/2 × 1.5 = 176.8991;
//   Fk = (16 + 0.5 × 176.8991 + 0.3 × 133.373)/80 = 1.805768.
// The same key at 0.7, near the lifted toe: the wedge 0.180386 .. 0.7 lies
//   mostly where the base has lifted (pressure 0 there, not negative):
//   σ1 0, σ2 = 166.6667 × 0.1/2.4 = 6.944444, P = 3 × 3.472222 = 10.41662
//   (tan² of 60° by 3.14159 is 2.999988); reaction only behind the key,
//   (6.944444 + 166.6667)/2 × 2.3 = 199.6528;
//   Fk = (16 + 0.5 × 199.6528 + 0.3 × 10.41662)/80 = 1.486892.
struct HeelTriangleKey {
    DesignStandard standard;
    float keyPosition;
    std::vector<Check> checks;
};

TEST(StabilityHandWorked, TriangleLargestAtTheHeelEndWithAKey) {
    const HeelTriangleKey cases[] = {
        {DesignStandard::Road, 1.0f,
         {{FIELD(KeyPressure2), 27.77778},
          {"Hk", [](const DesignModel& m) { return m.KeySlidingResistance.toDouble(); }, 125.4699},
          {FIELD(KeySlidingSafetyFactor), 125.4699 / 80.0}}},
        {DesignStandard::Road, 0.4f,
         {{FIELD(KeyPressure2), 0.0},
          {"Hk", [](const DesignModel& m) { return m.KeySlidingResistance.toDouble(); }, 119.4699},
          {FIELD(KeySlidingSafetyFactor), 119.4699 / 80.0}}},
        {DesignStandard::Building, 1.5f,
         {{FIELD(KeyWedgeLength), 0.5196142}, {FIELD(KeyPressure1), 26.41568}, {FIELD(KeyPressure2), 62.5},
          {FIELD(KeyPassivePressure), 133.3730}, {FIELD(KeyBaseReaction), 176.8991},
          {FIELD(KeySlidingSafetyFactor), 1.805768}}},
        {DesignStandard::Building, 0.7f,
         {{FIELD(KeyPressure1), 0.0}, {FIELD(KeyPressure2), 6.944444}, {FIELD(KeyPassivePressure), 10.41662},
          {FIELD(KeyBaseReaction), 199.6528}, {FIELD(KeySlidingSafetyFactor), 1.486892}}},
    };
    for (const HeelTriangleKey& k : cases) {
        SCOPED_TRACE(k.keyPosition);
        DesignModel m;
        m.StemBottomThickness = 0.5f;
        m.ToeLength = 0.5f;
        m.HeelLength = 2.0f;
        m.BaseWidth = 3.0f;
        m.VerticalForceTotal = 200.0f;
        m.OverturningMoment = 60.0f;
        m.ResistingMoment = 500.0f;
        m.HorizontalForceTotal = 80.0f;
        m.BaseFrictionCoeff = 0.5f;
        m.FoundationCohesion = 10.0f;
        m.FoundationFrictionAngle = 30.0f;
        m.KeyHeight = 0.3f;
        m.KeyPosition = k.keyPosition;
        StabilityChoices c;
        c.standard = k.standard;
        c.loadCase = LoadCase::Normal;
        c.keyPresent = true;
        c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
        ASSERT_TRUE(computeStabilityChecks(m, c).computed());
        for (const Check& chk : std::vector<Check>{{FIELD(ResultantPosition), 2.2}, {FIELD(Eccentricity), -0.7},
                                                   {FIELD(ZeroPressureDistance), 2.4},
                                                   {FIELD(BasePressureMax), 166.6667}, {FIELD(BasePressureMin), 0.0},
                                                   {FIELD(SlidingResistance), 116.0},
                                                   {FIELD(SlidingSafetyFactor), 1.45}})
            expectHandValue(chk, m);
        for (const Check& chk : k.checks) expectHandValue(chk, m);
    }
}

}  // namespace

namespace {

// The mirror: the triangle largest at the toe end (Mr 220: d = 160/200 = 0.8,
// e = +0.7), zero point 2.4 from the toe, the base lifted over the last 0.6.
//   Road, key at 2.6 in the lifted part: q3 0, Hk = 200 tan30° + 10 × 2.6 = 141.4699.
//   Building, key at 2.7: wedge from 2.180386, σ1 = 166.6667 × 0.219614/2.4 = 15.25098,
//   σ2 0, P = 2.999988 × 7.625492 = 22.87638; reaction in front of the wedge
//   (166.6667 + 15.25098)/2 × 2.180386 = 198.3253; Fk = (16 + 99.16267 + 6.862915)/80 = 1.525320.
//   Building, key at the heel end 3.0: the whole wedge lifted, σ1 = σ2 = 0, P 0,
//   the reaction the whole of V = 200; Fk = (16 + 100)/80 = 1.45.
TEST(StabilityHandWorked, TriangleLargestAtTheToeEndWithAKeyInTheLiftedPart) {
    const HeelTriangleKey cases[] = {
        {DesignStandard::Road, 2.6f,
         {{FIELD(KeyPressure2), 0.0},
          {"Hk", [](const DesignModel& m) { return m.KeySlidingResistance.toDouble(); }, 141.4699}}},
        {DesignStandard::Building, 2.7f,
         {{FIELD(KeyPressure1), 15.25098}, {FIELD(KeyPressure2), 0.0}, {FIELD(KeyPassivePressure), 22.87638},
          {FIELD(KeyBaseReaction), 198.3253}, {FIELD(KeySlidingSafetyFactor), 1.525320}}},
        {DesignStandard::Building, 3.0f,
         {{FIELD(KeyPressure1), 0.0}, {FIELD(KeyPassivePressure), 0.0}, {FIELD(KeyBaseReaction), 200.0},
          {FIELD(KeySlidingSafetyFactor), 1.45}}},
    };
    for (const HeelTriangleKey& k : cases) {
        SCOPED_TRACE(k.keyPosition);
        DesignModel m;
        m.StemBottomThickness = 0.5f;
        m.ToeLength = 0.5f;
        m.HeelLength = 2.0f;
        m.BaseWidth = 3.0f;
        m.VerticalForceTotal = 200.0f;
        m.OverturningMoment = 60.0f;
        m.ResistingMoment = 220.0f;
        m.HorizontalForceTotal = 80.0f;
        m.BaseFrictionCoeff = 0.5f;
        m.FoundationCohesion = 10.0f;
        m.FoundationFrictionAngle = 30.0f;
        m.KeyHeight = 0.3f;
        m.KeyPosition = k.keyPosition;
        StabilityChoices c;
        c.standard = k.standard;
        c.loadCase = LoadCase::Normal;
        c.keyPresent = true;
        c.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
        ASSERT_TRUE(computeStabilityChecks(m, c).computed());
        expectHandValue({FIELD(Eccentricity), 0.7}, m);
        expectHandValue({FIELD(ZeroPressureDistance), 2.4}, m);
        for (const Check& chk : k.checks) expectHandValue(chk, m);
    }
}

}  // namespace
