// The stability model of a cantilever retaining wall: geometry, weights and
// earth thrust, then overturning, base pressure, sliding and the shear key.
//
// Pure calculation: it reads the wall dimensions and design conditions already
// copied into the DesignModel and the choices passed in StabilityChoices, and
// writes its results into the same model. No widgets, no I/O, no allocation.
//
// Geometry: x horizontal from the toe end towards the heel, y up from the base
// bottom; everything per metre run of wall; moments about the toe end.
#pragma once

#include "model/DesignModel.h"
#include "model/enums.h"

// Whether the vertical components of the earth thrusts count in the vertical
// total and the resisting moment (Form4.opt1 "参入する" / Form4.opt2 "参入しない").
// None leaves the counted components of an earlier run in place.
enum class VerticalThrustRule { None, Counted, NotCounted };

// The loaded width on which the base cohesion acts (Form14.opt4 / opt5 in the
// normal case, Form21.opt7 / opt8 in the seismic case).
enum class CohesionWidthRule {
    None,
    DeductEccentricity,    // opt4 / opt7: A' = B - 2|e|
    FullWidthLessUplift    // opt5 / opt8: B, less the part of the base that lifts off
};

// Overturning rule of the normal-case dialog Form14 (read by the verdicts,
// not by the calculation).
enum class NormalOverturningRule {
    None,
    FactorAtLeast1_5,             // opt1: F >= 1.5
    ResultantBeyondThird,         // opt2: d >= B/3
    EccentricityWithinSixth,      // opt3: e <= B/6
    FactorAndEccentricity         // opt6: F >= 1.5 and e <= B/6
};

// Overturning rule of the seismic-case dialog Form21 (verdicts only).
enum class SeismicOverturningRule {
    None,
    FactorAtLeast1_0,             // opt1: F >= 1.0
    FactorAtLeast1_2,             // opt2: F >= 1.2
    EccentricityWithinHalf,       // opt3: e <= B/2
    EccentricityWithinThird,      // opt4: e <= B/3
    Factor1_0AndHalf,             // opt9: F >= 1.0 and e <= B/2
    Factor1_2AndThird             // opt10: F >= 1.2 and e <= B/3
};

// Sliding rule of the seismic-case dialog Form21 (verdicts only; the normal
// case has a fixed factor of 1.5).
enum class SeismicSlidingRule { None, FactorAtLeast1_0 /* opt5 */, FactorAtLeast1_2 /* opt6 */ };

// Every choice the stability model reads from an option button or a check
// box. The screen fills it from its controls and the dialogs' controls just
// before the run; a group with nothing selected is None.
struct StabilityChoices {
    DesignStandard standard = DesignStandard::None;          // Form3.opt_T / opt_D: which key rule applies
    LoadCase loadCase = LoadCase::None;                      // Form3.opt3 / opt4
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None; // Form25.opt_K1 / opt_K2 / opt_D1
    bool deductFiveFromSurcharge = false;                    // Form4.chk1 "上載荷重から５kN/m2を差し引いて算定する。"
    bool frontSoilCounted = false;                           // Form4.opt3 "計算に含む" (opt4 or neither: not counted)
    VerticalThrustRule verticalThrust = VerticalThrustRule::None; // Form4.opt1 / opt2
    bool keyPresent = false;                                 // Form4.opt6 "有り"
    bool fence = false;                                      // Form4.chk_F "フェンス有り" (normal case only)
    bool surchargeInertia = false;                           // Form21.chk1 "上載荷重の慣性力を算入する"
    // Both dialogs are read in either case: a width rule applies when it is
    // selected in either, "less uplift" before "deduct eccentricity".
    CohesionWidthRule normalCohesionWidth = CohesionWidthRule::None;   // Form14.opt4 / opt5
    CohesionWidthRule seismicCohesionWidth = CohesionWidthRule::None;  // Form21.opt7 / opt8
    // Carried for the verdict display; the calculation does not read them.
    NormalOverturningRule normalOverturning = NormalOverturningRule::None;
    SeismicOverturningRule seismicOverturning = SeismicOverturningRule::None;
    SeismicSlidingRule seismicSliding = SeismicSlidingRule::None;
};

// The input that makes a run impossible to compute.
enum class StabilityQuantity {
    None,
    StemBottomThickness,     // stem thickness at the base <= 0 (Text11)
    StemTopThickness,        // stem thickness at the top < 0 (Text10)
    HeelLength,              // heel length < 0 (Text12)
    ToeLength,               // toe length < 0 (Text13)
    HaunchWidth,             // haunch width < 0 (Text16)
    BaseWidth,               // B <= 0 (Text11, Text12, Text13)
    StemHeight,              // stem height above the base top <= 0 (text3, text4, Text5, Text6)
    BaseThickness,           // base slab thickness <= 0 (Text6)
    HeelEndThickness,        // heel slab thickness at the heel end <= 0 with a heel (Text7)
    ToeEndThickness,         // toe slab thickness at the toe end <= 0 with a toe (Text9)
    HaunchHeight,            // haunch height < 0, or the haunch at least as high as the stem (Text17)
    FoundationFrictionAngle, // |φB| >= 90 degrees with a shear key (Form3.Text11)
    VerticalForce,           // V <= 0
    OverturningMoment,       // Mo <= 0
    HorizontalForce,         // ΣH <= 0
    ValueOutOfRange          // a value too large for single precision
};

struct StabilityOutcome {
    enum class Status { Computed, NotComputable };
    Status status = Status::Computed;
    StabilityQuantity quantity = StabilityQuantity::None;  // set when NotComputable
    // |e| >= B/2: the resultant lies on the base edge or beyond it. No
    // pressure figure exists: the base pressures q1, q2, the zero-pressure
    // distance Xn and the key pressures are stored as 0, and the bearing
    // check fails.
    bool noPressureFigure = false;
    // |e| > B/2: the resultant lies outside the base. The wall overturns:
    // the overturning and sliding checks fail whatever their values say (the
    // sliding values rest on widths and pressures clamped at 0). On the edge
    // itself (F exactly 1) overturning is decided by the values.
    bool resultantOutsideBase = false;

    bool computed() const { return status == Status::Computed; }
    static StabilityOutcome success(bool noPressure = false, bool outside = false) {
        return {Status::Computed, StabilityQuantity::None, noPressure, outside};
    }
    static StabilityOutcome notComputable(StabilityQuantity q) {
        return {Status::NotComputable, q, false, false};
    }
};

// ZeroPressureDistance for a uniform base pressure (e = 0) or one so nearly
// uniform that its zero lies farther away: the distance is unbounded, and the
// model stores this large finite value instead.
inline constexpr float kUnboundedZeroPressureDistance = 1.0e9f;

// One whole run of the stability model (what Form4::DANMEM_1 runs after
// copying its boxes into the model). The caller has copied the dimensions,
// surcharges, fence height, haunch, and with a key KeyHeight / KeyPosition /
// KeyWidth from the key dialog of the current standard, and the design
// conditions (KA, δ, γ, μ, c, φB, Kh, SurchargeInertiaHeight).
//
// When the run cannot be computed it stops at the first impossible quantity,
// sets SlidingSafetyFactor to 0 (no stability result) and stores nothing
// non-finite; fields it did not reach keep their earlier values.
StabilityOutcome computeStability(DesignModel& m, const StabilityChoices& c);

// The two halves of the run, for callers and tests that start from given
// totals. computeWallLoads: derived geometry, weights, thrusts, V, Mo, Mr and
// ΣH. computeStabilityChecks: from B, V, Mo, Mr, ΣH (and the key inputs) to
// F, d, e, q1, q2, Xn, R, Fs and the key results.
StabilityOutcome computeWallLoads(DesignModel& m, const StabilityChoices& c);
StabilityOutcome computeStabilityChecks(DesignModel& m, const StabilityChoices& c);
