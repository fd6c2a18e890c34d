// Base friction coefficient taken as tan φB (the "tanφ" choice of the
// design-conditions screen, Form3::Masatu).
#pragma once
#include <QString>

#include "model/DesignModel.h"

// FoundationFrictionAngle := value of the foundation friction-angle box
// (Form3.Text11, leading-number reading); BaseFrictionCoeff := tan φB. The
// screen shows BaseFrictionCoeff with "0.00#" in Form3.Text9. The result is
// always finite: the angle converts with 3.14159, so it never meets the
// tangent's pole exactly.
void computeBaseFriction(DesignModel& m, const QString& foundationFrictionText);
