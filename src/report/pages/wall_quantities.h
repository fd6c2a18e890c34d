// Quantities of the wall that the report pages derive from the model by the
// stability model's own rules, without writing them back: a page drawn from
// the same model shows the same values whatever was drawn before it.
//
// Usage:
//   const float a5 = reportedPartArea(m, BackSoil);         // 0 for a wall without heel and back batter
//   if (const auto w = backSoilTopWidth(m)) print(*w); else print("－");
#pragma once

#include <optional>

#include "model/enums.h"

class DesignModel;

// A wall without heel whose back face is vertical (t2 − t1 − FB below
// 0.00001 m) has no back soil over the heel: its back-soil area counts as 0 on
// every report page, whatever the stability model computed for it.
bool backSoilAbsent(const DesignModel& m);

// PartArea of a weight part as the report shows it: the model's value, with
// the back-soil rule above applied.
float reportedPartArea(const DesignModel& m, WeightPart part);

// Width of the back ground surface between the stem back face and the
// vertical through the heel end: BackTopToHeelEnd − BackBatter·SP/(SP + BAB).
// Empty when the stem has no height above the base (SP + BAB = 0).
std::optional<float> backSoilTopWidth(const DesignModel& m);

// Width of the front ground surface between the toe end and the stem front
// face, in its two written forms (equal up to rounding); empty when
// SP + BAB = 0.
//   form a: FB − FB·(EH + SP)/(SP + BAB) + T
//   form b: FSD·FB/(BAB + SP) + T
std::optional<float> frontSoilTopWidthA(const DesignModel& m);
std::optional<float> frontSoilTopWidthB(const DesignModel& m);
