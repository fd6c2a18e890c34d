// The checks a person's path through the screens runs before a design is
// finished, one query for each press, in the person's order: "寸法の入力 >"
// (Form3::gateRefusal, the seismic dialog's "ＯＫ" among its checks:
// Form25::okRefusal), "安定性の検討" (Form4::inputRefusal, which asks the
// check-method dialog's "ＯＫ" (CheckMethodDialog::okRefusal), then what its
// verdict display stops at), "断面計算 >" (the hand-over of the stability
// result, then the section coefficient it computes) and "応力度計算"
// (Form7::stressCheckRefusal). Each is a query: asking changes nothing and
// shows nothing. The buttons ask their own; File>Open walks the same path
// and asks each where the person would be asked it, stopping at the first
// refusal.
//
//   if (const QString why = stabilityInputRefusal(); !why.isEmpty()) ...   // empty: the check passes
#pragma once
#include <QString>

#include "conditions/Form3.h"
#include "conditions/allowable_stresses.h"
#include "stability/stability_model.h"

// "寸法の入力 >" as File>Open asks it (a computed KA counts as there, where
// the open can compute it: kaComputable), else as the button asks it: the
// refusal with the control it leads to. stresses: what Form3::HENSUU
// returned for the boxes as they stand.
Form3::GateRefusal conditionsRefusal(AllowableStressInput stresses, bool kaComputable = true);
// "安定性の検討" before it computes: the wall screen's inputs.
QString stabilityInputRefusal();
// "安定性の検討" after it computed (stability: the model's run): what its
// verdict display stops at.
QString stabilityVerdictRefusal(const StabilityOutcome& stability);
// "断面計算 >": no stability result to hand over (a sliding safety factor
// of 0).
QString stabilityHandOverRefusal();
// "断面計算 >", then: the section coefficient it computes (the computed KA
// chosen) without a value.
QString sectionCoefficientRefusal();
// "応力度計算": the first row the check refuses, its part named where the
// sentence is the same for all parts.
QString stressRefusal();
