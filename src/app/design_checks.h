// The checks a person's path through the screens runs before a design is
// finished, in the person's order: "寸法の入力 >" (Form3::gateRefusal, the
// seismic dialog's "ＯＫ" among its checks: Form25::okRefusal), the
// coefficients a reopened file holds under their computed indicators,
// "安定性の検討" (Form4::inputRefusal, which asks the check-method dialog's
// "ＯＫ" (CheckMethodDialog::okRefusal), then what its verdict display stops
// at), "断面計算 >" (the section coefficient it computes) and "応力度計算"
// (Form7::stressCheckRefusal). Each is a query: asking changes nothing and
// shows nothing. The buttons ask their own; File>Open asks them all after
// its replay, and the first refusal decides that the design opens
// unfinished, with that refusal's message.
//
//   DesignCheckInputs in{stresses, stabilityOutcome, coefficientFault, sectionCoefficientFault};
//   const QString why = firstDesignRefusal(in);   // empty: every check passes
#pragma once
#include <QString>

#include "conditions/allowable_stresses.h"
#include "stability/stability_model.h"

struct DesignCheckInputs {
    AllowableStressInput stresses = AllowableStressInput::None;   // what Form3::HENSUU returned last
    StabilityOutcome stability;                                   // the model's last run
    QString coefficientFault;   // a computed coefficient the file holds other than its formula gives
    QString sectionCoefficientFault;   // the same of the section design's KA ("断面計算 >" computes it)
};

// The message of the first check the design on the screens fails, with the
// box named where two checks share one sentence; empty when it passes all.
QString firstDesignRefusal(const DesignCheckInputs& in);
