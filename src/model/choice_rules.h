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
// ... nor on a sloping backfill (β ≠ 0, degrees as the box is read), which
// admits only a computed KA: "直接入力" stays off while β ≠ 0, whatever else
// ("常時", the seismic dialog's "ＯＫ") would switch it back on.
bool typedKaAdmitted(LoadCase loadCase, SeismicLoadMethod method, float backfillSlope);

// The section design's KA source beside the design conditions' one.
// "断面計算 >" hands the conditions' source over; afterwards either side can
// change alone until the next hand-over: a KA typed into the section's own
// box (a click or a key there chooses its 直接入力, under either source), or
// a click on the conditions' indicator before "直接入力" or "計算する", which
// selects it and does nothing else (a computed section KA then stays under a
// typed conditions' KA, and the design stays finished). A section design
// with bars has a source of its own whenever the conditions have one: every
// step that takes the section's source away takes its bars too.
bool sectionKaSourceAdmitted(KaSource conditions, KaSource section);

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

// The stability's tick and height as the seismic case holds them. The
// check-method dialog unticks the box when it opens under a seismic earth
// pressure, but a method chosen in the seismic dialog afterwards leaves the
// tick and its height as they are (under that method neither counts, in the
// calculation or the report). So the height stays while the box is ticked,
// and the normal case discards both with the dialog.
bool stabilityInertiaHeightAdmitted(LoadCase loadCase, bool ticked);

// The fence height: a ticked fence of the normal case (the seismic case
// carries no fence load, and its screen withdraws the height).
bool fenceHeightAdmitted(LoadCase loadCase, bool ticked);

// The wall friction angle computed by "δ 計算する": the seismic case only
// (the normal case sets the flag back).
bool computedWallFrictionAdmitted(LoadCase loadCase);
