// The section design of the wall's members: what the seven check sections
// share (active earth-pressure coefficient, ground-reaction ordinates, slab
// loads, stem back angle), then per section the design moment and shear, the
// required steel and bar perimeter and the calculated bar spacing, and the
// working-stress check of the chosen bar at the design spacing.
//
// Pure calculations on the DesignModel, like the stability model: the
// section-design screen copies its boxes into the arguments and the model,
// the choices come in SectionChoices. Every value is stored in single
// precision at its step; nothing stored is NaN or infinity.
//
// Units of the section design: moments N·cm and shears N per metre of wall
// (the slab partial values M1, M2 in kNm/m and S1, S2 in kN/m), thicknesses
// and depths in cm, covers and bar offsets in mm, areas in cm2, spacings in mm.
#pragma once

#include "model/DesignModel.h"
#include "model/enums.h"

// Every choice the section design reads from an option button or a check box.
struct SectionChoices {
    DesignStandard standard = DesignStandard::None;             // Form3.opt_T / opt_D
    LoadCase loadCase = LoadCase::None;                         // Form3.opt3 / opt4
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    bool deductFiveFromSurcharge = false;                       // Form4.chk1 (stem surcharge thrust)
    bool fence = false;                                         // Form4.chk_F (1 kN/m at the fence top, normal case)
    FrontSoilRule frontSoil = FrontSoilRule::None;              // Form4.opt3 / opt4
    bool surchargeInertia = false;                              // Form7.chk_1 "上載荷重の慣性力を算入する"
};

// Whether a check section exists on this wall, by the lengths of the last
// stability run: C with a heel, D with a heel of at least 1 m, E with a toe,
// F with a toe of at least 1 m, G with a key; A and B always.
bool sectionPartPresent(const DesignModel& m, SectionPart p);

// The element of SectionMoment / SectionShear that holds the part's design
// value: A 1, B 2, C 5, D 8, E 11, F 14, G 15.
int designForceElement(SectionPart p);

// ---- common section loads (Form7::TEKKIN) -------------------------------------

// The base pressure as the ordinates are formed from it.
enum class BasePressure {
    None,                // resultant on or outside the base edge (or no base): no ground reaction
    Uniform,             // e = 0: every ordinate is q1
    Trapezoid,           // |e|/B <= 1/6
    TriangleAtToe,       // |e|/B > 1/6, e >= 0: zero point Xn from the toe end
    TriangleAtHeel,      // |e|/B > 1/6, e < 0: zero point Xn from the heel end
};

// The shape of the base pressure for eccentricity e and base width B, every
// comparison in single precision (|e| against B/2, |e/B| against 1/6).
BasePressure sectionBasePressure(float eccentricity, float baseWidth);

struct SectionLoadsOutcome {
    using Pressure = BasePressure;
    Pressure pressure = Pressure::None;
    bool outOfRange = false;   // a value too large for single precision was stored as 0
};

// SectionKA := ka (the KA box as read), then Xn and the ordinates V1..V6,
// the slab loads W1..W4 (only with a heel, resp. a toe) and the stem back
// angle θ. Without a ground reaction Xn and every ordinate are 0.
SectionLoadsOutcome computeSectionLoads(DesignModel& m, float ka, const SectionChoices& c);

// ---- section earth-pressure coefficient (Form7::Doatu) ------------------------

// The input a refused coefficient points at.
enum class SectionKaInput {
    None,
    BackfillSlope,        // the root has no value through the slope (cos|θ − β| <= 0)
    WallFriction,         // δ + θ (+ θk) at 90 degrees or more, or sin(φ + δ) < 0 under the root
    SeismicCoefficients,  // Kv = 1: θk has no value
};

struct SectionKaOutcome {
    enum class Formula { None, Coulomb, Seismic, NotComputable };
    Formula formula = Formula::None;
    SectionKaInput input = SectionKaInput::None;
    bool refused() const { return formula == Formula::NotComputable; }
};

// KA on the stem back (angle θ of the last computeSectionLoads): Coulomb in
// the normal case and with wall inertia plus normal earth pressure, the
// seismic formula with θk for the other two seismic methods, nothing without
// a case or method. Stores SectionKA and SectionKATerms (and θk with the
// seismic formula). Refused: nothing is stored.
SectionKaOutcome computeSectionKA(DesignModel& m, const SectionChoices& c);

// The formula of the section coefficient for these choices: Coulomb in the
// normal case and with wall inertia plus normal earth pressure, the seismic
// formula for the other two seismic methods, none without a case or method.
SectionKaOutcome::Formula sectionKaFormula(const SectionChoices& c);

// True when the coefficient's root term is dropped: in the normal formula a
// back slope steeper than the friction angle (φ < β), in the seismic one
// θk + β (in single precision) beyond φ.
bool sectionKaDropsRoot(float phi, float beta, float seismicAngleDeg, bool seismic);

// ---- rules of the part forces, shared with the printed sheets ----------------

// Which terms make up the moment and shear of the stem sections A and B.
enum class StemForceForm {
    None,             // no case or no seismic method: the forces are not computed
    Plain,            // earth thrust and surcharge thrust
    Fence,            // and the fence load of 1 kN/m (normal case)
    Inertia,          // and the stem's inertia (seismic, wall inertia)
    InertiaWithSoil,  // and the inertia of the backfill and of the surcharge
};
StemForceForm stemForceForm(const SectionChoices& c);

// The figures of a stem section (A or B) that its moment and shear are made
// of, from the stored geometry and working fields; double precision.
struct StemSectionFigures {
    double depth = 0;          // H: backfill above the section (A never below 0)
    double cosine = 0;         // cos(θ + δ), degrees turned with 3.14159
    double fenceLever = 0;     // lever of the fence load
    double soilWeight = 0;     // W2: backfill behind the stem above the section
    double inertiaLever = 0;   // y3: lever of the surcharge inertia (A: 0 when its divisor is 0)
};
StemSectionFigures stemSectionFigures(const DesignModel& m, SectionPart p);

// cos(θ + δ) of the stem back angle and the section's wall friction angle.
double sectionCosine(const DesignModel& m);

// True when the slab load of C, D (W1, W2) or E, F (W3, W4) is uniform: the
// two stored values exactly equal.
bool slabLoadIsUniform(const DesignModel& m, SectionPart p);

// How the ground reaction loads one slab section (heel C, D; toe E, F).
enum class SlabReactionForm {
    Trapezoid,        // linear from the section's ordinate to the free end's
    SectionTriangle,  // from the section's ordinate V down to 0 over `length` a > 0 from the section:
                      // M2 = a²·V/6, S2 = a·V/2
    FreeEndTriangle,  // a triangle largest at the slab's free end (heel end V3 for C, D; toe end
                      // V1 for E, F) whose zero point lies inside the slab: from that ordinate V
                      // down to 0 over `length` a = |Xn| from the free end; for a cantilever of
                      // length l M2 = V·a·(3·l − a)/6, S2 = V·a/2
    None              // no ground reaction on the slab half: M2 = S2 = 0
};

struct SlabReaction {
    SlabReactionForm form = SlabReactionForm::Trapezoid;
    double length = 0;  // m: the loaded length of a triangle, always positive
};

// The reaction form of slab part C, D, E or F from the stored eccentricity,
// base width, zero point and lengths (any other part: Trapezoid). The part
// forces take M2 and S2 by it and the printed sheets their formula lines.
SlabReaction slabReaction(const DesignModel& m, SectionPart p);

// The allowable steel tension of part p: under building practice in the
// normal case min(long-term value, 195) for a bar of at least 5.745 cm2 and
// the long-term value otherwise; in every other case AllowableRebarTension
// as the design conditions left it.
float sectionRebarTension(const DesignModel& m, SectionPart p, DesignStandard standard, LoadCase loadCase);

// ---- forces, required steel and calculated spacing (Form7::cmd_r1..cmd_r7) ----

struct SectionPartInputs {
    int barPosition = -1;               // bar-type list position; outside 0..20 no bar is chosen
    float cover = 0;                    // mm, from the part's cover label
    float surchargeInertiaHeight = 0;   // m above the base bottom (Form7.txt_1), parts A and B
};

// What refuses a part's spacing.
enum class SectionQuantity {
    None,
    NoBar,              // no bar chosen: the part has no bar data
    BarArea,            // bar area <= 0
    BarPerimeter,       // bar perimeter <= 0
    EffectiveDepth,     // d <= 0 (cover and bar reach through the member)
    AllowableTension,   // σsa <= 0
    AllowableBond,      // fa <= 0
    ValueOutOfRange,    // a value too large for single precision, or a spacing below 1 mm
    EarthPressureCoefficient,  // SectionKA <= 0: no earth pressure to design for
    NegativeDemand,     // M or S negative: the steel or perimeter required comes out below 0
};

struct SectionPartOutcome {
    enum class Status {
        Computed,   // CalcSpacing holds the calculated spacing
        NoDemand,   // M and S give no steel: no spacing ("－"), any design spacing passes
        Refused,    // `quantity` says why; no spacing
    };
    Status status = Status::Computed;
    SectionQuantity quantity = SectionQuantity::None;
};

// One part: forces M and S (with M1, M2, S1, S2 for the slabs), cover, bar
// data, D, d, j·d, the large-bar rule, at, ψ, the bar counts and CalcSpacing.
// The common loads of computeSectionLoads must be current; a SectionKA of 0
// or less refuses every part before anything is computed. A refused part
// keeps its forces; its bar data are emptied when no bar is chosen.
SectionPartOutcome computeSectionPart(DesignModel& m, SectionPart p, const SectionPartInputs& in,
                                      const SectionChoices& c);

// The two halves of computeSectionPart. computeSectionForces: M and S of the
// part (false when a value was too large for single precision and stored as
// 0). computeBarSpacing: from the stored M and S and the chosen bar to the
// calculated spacing.
bool computeSectionForces(DesignModel& m, SectionPart p, float surchargeInertiaHeight, const SectionChoices& c);
SectionPartOutcome computeBarSpacing(DesignModel& m, SectionPart p, const SectionPartInputs& in,
                                     const SectionChoices& c);

// The thickness D of part p's member at the section, in mm, as the part's
// calculation stores it (in cm).
double sectionThicknessMm(const DesignModel& m, SectionPart p);
// A cover (mm) that leaves part p no effective depth (j·d <= 0) with any
// bar of the catalogue, worked out as the part's calculation does it.
bool coverLeavesNoDepth(const DesignModel& m, SectionPart p, float cover);

// The large-bar rule: AllowableRebarTension := sectionRebarTension of the
// part (unchanged outside building practice in the normal case).
void applyLargeBarTensionRule(DesignModel& m, SectionPart p, const SectionChoices& c);

// ---- working-stress check (Form7::Ouryoku_1..Ouryoku_7) -----------------------

// A design spacing the stress check takes, in mm: a whole number above 0.
// The sheet and the drawing print the spacing in whole millimetres, so a
// fraction would be printed other than it was used.
bool designSpacingUsable(float spacing);

struct SectionStressOutcome {
    bool computed = true;   // false: the stresses cannot be formed (spacing, depth or bar area <= 0)
    bool passed = false;    // no stress over its allowable (never with computed == false)
};

// DesignSpacing := s; p, k, j, σc, σs, τc; the large-bar rule; the three
// comparisons with the allowables (strict greater-than on the unrounded
// single-precision stresses) kept in ConcreteStressOver / SteelStressOver /
// ShearStressOver; then the stresses replaced by their three-decimal values
// as the screen shows them. Not computable: stresses 0 and all three over.
// Steel area per metre of wall (mm2) of bars of area a (cm2) at spacing s
// (mm): 100·a·(1000/s). The stress check and the printed p and σs lines use it.
double steelAreaPerMetre(float barArea, float spacing);

// A stress as the screen shows it with "0.000" and the model then keeps it.
float shownWithThreeDecimals(float v);

SectionStressOutcome checkSectionStress(DesignModel& m, SectionPart p, float designSpacing,
                                        const SectionChoices& c);
