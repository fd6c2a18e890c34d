// The design conditions as the engineer typed them, copied into the model,
// and the allowable stresses derived from them for the chosen practice and
// load case (the copy-and-derive step Form3::HENSUU runs before every
// calculation, check and report page that needs the conditions).
#pragma once
#include <QString>

#include "model/DesignModel.h"
#include "model/enums.h"

// The texts of the design-conditions screen's boxes and its two choices, as
// they stand when the copy runs. Each member names the control it is taken
// from; numbers are read from the text with leading-number semantics (empty
// or non-numeric text reads as 0), the three free texts are copied as typed.
struct ConditionsInputs {
    DesignStandard standard = DesignStandard::None; // Form3.opt_T Building, Form3.opt_D Road, neither None
    LoadCase loadCase = LoadCase::None;             // Form3.opt3 Normal, Form3.opt4 Seismic, neither None

    QString siteName;                 // Form3.Text1  -> SiteName
    QString concreteStrength;         // Form3.Text2  -> ConcreteStrength (Fc or σck)
    QString rebarTensionLong;         // Form3.text3  -> AllowableRebarTensionLong
    QString rebarTensionShort;        // Form3.Text13 -> AllowableRebarTensionShort (hidden, empty in the normal case)
    QString bearingLong;              // Form3.text4  -> AllowableBearingLong
    QString backfillUnitWeight;       // Form3.Text5  -> BackfillUnitWeight
    QString concreteUnitWeight;       // Form3.Text6  -> ConcreteUnitWeight
    QString backfillSoilType;         // Form3.cbo1 text -> BackfillSoilType
    QString foundationSoilType;       // Form3.cbo2 text -> FoundationSoilType
    QString backfillSlope;            // Form3.Text7  -> BackfillSlopeAngle (β)
    QString foundationCohesion;       // Form3.Text14 -> FoundationCohesion
    QString backfillFriction;         // Form3.Text8  -> BackfillFrictionAngle (φ)
    QString foundationFriction;       // Form3.Text11 -> FoundationFrictionAngle (φB)
    QString baseFriction;             // Form3.Text9  -> BaseFrictionCoeff (μ)
    QString wallFrictionStability;    // Form3.Text10 -> WallFrictionAngleStability (δ)
    QString wallFrictionSection;      // Form3.Text12 -> WallFrictionAngleSection
    QString activeEarthPressureCoeff; // Form3.Text15 -> ActiveEarthPressureCoeff (KA)
};

// The typed value a derived allowable stress could not be held from in
// single precision: the long-term bearing (Form3.text4), whose short-term
// multiple is beyond the range.
enum class AllowableStressInput { None, BearingLong };

// Copies every input into the model (texts as typed, numbers in single
// precision), then derives the allowable stresses with
// deriveAllowableStresses(). This is the whole of Form3::HENSUU; running it
// twice with the same inputs gives the same model.
AllowableStressInput applyConditionsInputs(DesignModel& m, const ConditionsInputs& in);

// Only the copy, without the derivation.
void copyConditionsInputs(DesignModel& m, const ConditionsInputs& in);

// Long-term and short-term allowable stresses of concrete and bearing for the
// chosen practice, from ConcreteStrength, AllowableBearingLong and the
// current SeismicCoeffKh, then the current-case set (AllowableCompression,
// AllowableShear, AllowableRebarTension, AllowableBond, AllowableBearing)
// from the long-term values in the normal case and the short-term values in
// the seismic case.
// - No practice chosen: no practice-dependent value is derived, the
//   long-term compression Fc/3 included; they keep their previous values.
// - Road practice below σck 21 has no shear or bond step: the long-term and
//   short-term shear and bond become 0, so no stale value from an earlier
//   design survives (the screen's gate refuses such a strength anyway).
// - No case chosen: the current-case set keeps its previous values.
// - A short-term bearing beyond single precision (a long-term bearing typed
//   near the largest number) is stored as 0 and the outcome names its
//   input; otherwise the outcome is None.
AllowableStressInput deriveAllowableStresses(DesignModel& m, DesignStandard standard, LoadCase loadCase);
