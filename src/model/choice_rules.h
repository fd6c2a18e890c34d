// What one choice of a design admits of the others. The screens ask these
// when a choice changes, and clear, untick or disable what is no longer
// admitted; File>Open asks the same of a file's lines (projectfile/
// file_choice_rules.h), so that a file holds no combination a session on the
// screens could not leave.
//
// A choice of a group read as None (no option of the group selected) admits
// everything that depends on it: the check that asks for the choice refuses
// the design anyway, and nothing is cleared on a guess.
//
//   if (!typedKaAdmitted(f3.loadCase(), f25.Method())) { ...disable 直接入力... }
#pragma once
#include "model/enums.h"

// A typed KA: not under a seismic earth pressure (K1, D1), where KA is the
// Mononobe-Okabe value of the design's θk (the normal case has no method).
bool typedKaAdmitted(LoadCase loadCase, SeismicLoadMethod method);

// The 5 kN/m2 deduction from the back surcharge goes with a typed KA from
// the ordinance's table: a computed KA takes the surcharge whole.
bool surchargeDeductionAdmitted(KaSource ka);

// The seismic dialog's method, coefficients and region, and the short-term
// rebar stress, belong to the seismic case: the normal case clears them.
bool seismicInputsAdmitted(LoadCase loadCase);

// The normal case's check methods: the seismic case clears them.
bool normalCheckMethodsAdmitted(LoadCase loadCase);

// The surcharge's seismic inertia (the stability's and the section design's
// tick): a wall-inertia method (K2, D1) of the seismic case.
bool surchargeInertiaAdmitted(LoadCase loadCase, SeismicLoadMethod method);

// The height of that inertia: only while it is admitted and ticked.
bool surchargeInertiaHeightAdmitted(LoadCase loadCase, SeismicLoadMethod method, bool ticked);

// The fence height: a ticked fence of the normal case (the seismic case
// carries no fence load, and its screen withdraws the height).
bool fenceHeightAdmitted(LoadCase loadCase, bool ticked);

// The wall friction angle computed by "δ 計算する": the seismic case only
// (the normal case sets the flag back).
bool computedWallFrictionAdmitted(LoadCase loadCase);
