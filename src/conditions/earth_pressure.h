// Active earth-pressure coefficient KA of the stability check (Coulomb in the
// normal case, Mononobe-Okabe with the seismic angle θk in the seismic case)
// and the seismic wall friction angle δ on the virtual back face.
//
// These run on the model after the design conditions were copied into it
// (applyConditionsInputs); they read β, φ, δ, θ, Kh and Kv from the model and
// the load case and seismic load method from the caller. Nothing here stores
// NaN or infinity: where a formula cannot be evaluated the outcome names the
// input concerned and the model is left as it was.
#pragma once
#include "model/DesignModel.h"
#include "model/enums.h"

// The input a refused computation points at, so the screen can put the
// focus there:
enum class ConditionsInput {
    None,
    BackfillSlope,       // β, Form3.Text7
    BackfillFriction,    // φ, Form3.Text8
    WallFriction,        // δ, Form3.Text10
    SeismicCoefficients, // Kh / Kv, the seismic-coefficient dialog Form25 (Text1 / Text2)
};

// The choices KA depends on, read from the option buttons when it runs.
struct EarthPressureChoices {
    LoadCase loadCase = LoadCase::None;                      // Form3.opt3 / Form3.opt4
    SeismicLoadMethod method = SeismicLoadMethod::None;      // Form25.opt_K1 / opt_K2 / opt_D1
};

struct EarthPressureOutcome {
    enum class Formula {
        None,          // no case and no method chosen: KA keeps the value copied from Form3.Text15
        Coulomb,       // normal case, or seismic inertia with the normal earth pressure (opt_K2)
        MononobeOkabe, // seismic earth pressure (opt_K1 or opt_D1)
        NotComputable, // refused; `input` says why, the model is unchanged
    };
    Formula formula = Formula::None;
    ConditionsInput input = ConditionsInput::None;
    bool refused() const { return formula == Formula::NotComputable; }
};

// KA of the stability check (Form3::KEISAN after its copy of the screen):
// 1. normal case or opt_K2: Coulomb; with opt_K2 θk is computed and stored
//    first although Coulomb does not use it;
// 2. otherwise opt_K1 or opt_D1: θk computed and stored, then Mononobe-Okabe;
// 3. otherwise nothing is computed.
// The eight terms are stored in KATerms (T1..T8 at [0]..[7]; T8 only for
// Mononobe-Okabe) and KA in ActiveEarthPressureCoeff.
// Refused, in this order:
// - φ below 0 or at 90 degrees and above: BackfillFriction;
// - |θ − β| at 90 degrees or more (a cosine in the denominator at or below 0): BackfillSlope;
// - Kv = 1 (θk = atan(Kh / (1 − Kv)) has no value): SeismicCoefficients;
// - |δ + θ| at 90 degrees or more: WallFriction;
// - |δ + θ + θk| at 90 degrees or more while δ + θ alone is fine: SeismicCoefficients;
// - Mononobe-Okabe with cos θk at or below 0 (an absurd Kh taking θk to 90
//   degrees or, in single precision, past it): SeismicCoefficients;
// - a negative product under the square root: WallFriction when sin(φ + δ)
//   is negative, BackfillSlope when sin|φ − β (− θk)| is;
// - KA beyond single precision (a cosine in the denominator too close to 0): WallFriction;
// Mononobe-Okabe (opt_K1, opt_D1) is refused first by the rules of its
// inputs (seismicInputAtFault() below, with the model's δ), which name the
// input at fault; what the formula could still refuse after them is as above.
EarthPressureOutcome computeEarthPressureCoefficient(DesignModel& m, const EarthPressureChoices& c);

// Whether Kh and Kv give a seismic angle θk = atan(Kh / (1 − Kv)) the
// seismic earth pressure can use: Kv ≠ 1 and θk, in degrees as stored,
// short of a right angle either way (its single-precision cosine positive).
// What this refuses, the Mononobe-Okabe KA refuses too (whatever δ + θ,
// when they are not negative); the seismic-coefficient dialog's "ＯＫ" and
// the seismic δ refuse it.
bool seismicCoefficientsUsable(float kh, float kv);

// Whether the seismic earth pressure (Mononobe-Okabe, with φ, β, δ and θ of
// the model) has a real, finite and positive KA with the vertical coefficient
// acting either way (Kv and −Kv; so |Kv| < 1). The rules of the inputs below
// are built on it.
bool seismicEarthPressureHasValue(const DesignModel& m);

// The δ the inputs of the seismic earth pressure are judged with.
enum class SeismicWallFriction {
    Derived,  // the δ the seismic formula gives for φ, β and θk ("δ 計算する")
    Model,    // the model's δ, typed or computed ("KA 計算する" by Mononobe-Okabe)
};

// Which input of the seismic earth pressure is at fault. Each input has one
// rule, judged with the inputs before it usable; a refusal names the first
// input whose rule fails, so that the engineer is sent to the box to change:
// 1. φ (BackfillFriction): 0 <= φ < 90.
// 2. β (BackfillSlope): |θ − β| < 90.
// 3. Kh and Kv (SeismicCoefficients): seismicCoefficientsAdmitted().
// 4. δ: Derived: the seismic formula has a δ for this slope (β + θk above
//    −φ; BackfillSlope otherwise, BackfillFriction for φ = 0 there);
//    Model: the seismic earth pressure has a value with the model's δ
//    (WallFriction otherwise: a typed δ with δ + θk at 90 degrees or more).
// None when every rule holds.
ConditionsInput seismicInputAtFault(const DesignModel& m, SeismicWallFriction delta);

// The rule of Kh and Kv, the one the seismic dialog's "ＯＫ", "δ 計算する" and
// "KA 計算する" apply: Kh not negative (it acts toward the front of the wall),
// θk short of a right angle (seismicCoefficientsUsable()), |Kv| < 1, and the
// seismic earth pressure has a value with the δ the seismic formula gives
// for them. With φ or β at fault, or no seismic δ for this slope, the
// coefficients are judged without the soil (the soil's own rule names it).
bool seismicCoefficientsAdmitted(const DesignModel& m);

// The coefficient a refusal by seismicCoefficientsAdmitted() is sent to
// mend: Kh when it is negative or when it is refused with Kv = 0 as well
// (Kh alone takes θk too far), Kv otherwise (a Kv near ±1 leaves 1 ∓ Kv
// too little to divide by). None when they are admitted.
enum class SeismicCoefficient { None, Horizontal, Vertical };
SeismicCoefficient seismicCoefficientAtFault(const DesignModel& m);

// θk = atan(Kh / (1 − Kv)) into SeismicAngleRad and SeismicAngleDeg.
// Refused (nothing stored) when the coefficients are not usable (above):
// returns SeismicCoefficients.
ConditionsInput computeSeismicAngle(DesignModel& m);

struct WallFrictionOutcome {
    enum class Result {
        Formula,        // δ from the seismic formula; its steps are stored
        FrictionAngle,  // δ := φ; the steps keep their earlier values
        NotComputable,  // refused; `input` says why, the model is unchanged
    };
    Result result = Result::Formula;
    ConditionsInput input = ConditionsInput::None;
    bool refused() const { return result == Result::NotComputable; }
};

// The seismic wall friction angle (Form3::jDERUTA): from φ, β and the stored
// θk (SeismicAngleDeg), sin Δ = sin(β + θk) / sin φ, Δ, tan δ and δ, each
// stored in single precision (SeismicDeltaSinDelta, SeismicDeltaAngleRad,
// SeismicDeltaAngleDeg, SeismicDeltaTan, SeismicDeltaRad,
// WallFrictionAngleStability).
// - sin Δ at 1 or above (β + θk reaching φ, also by rounding): δ := φ, the
//   steps are not touched (FrictionAngle), as when β + θk ≥ φ.
// - φ at 0 or below, or at 90 and above (sin φ cannot divide): BackfillFriction.
// - sin Δ at −1 or below (a backfill falling away more steeply than φ allows): BackfillSlope.
WallFrictionOutcome computeSeismicWallFriction(DesignModel& m);

// The whole computation behind the seismic wall-friction button (Form3.cmd7),
// after the screen was copied into the model: θk is computed and stored; when
// β + θk (single precision) is below φ the seismic formula runs, otherwise
// δ := φ. Unless refused, DeltaComputedFlag := 1. The caller shows δ with
// "0.00" in Form3.Text10.
// Refused, nothing stored: with BackfillFriction when φ is below 0 or at 90
// and above (δ := φ would pass it on), then with SeismicCoefficients when
// Kv = 1. Otherwise refused as computeSeismicWallFriction() refuses (θk
// stays stored).
WallFrictionOutcome deriveSeismicWallFriction(DesignModel& m);

// The seismic wall-friction button (Form3.cmd7): refused, with nothing
// stored, as seismicInputAtFault() with the derived δ names the input at
// fault; otherwise deriveSeismicWallFriction().
WallFrictionOutcome deriveUsableSeismicWallFriction(DesignModel& m);
