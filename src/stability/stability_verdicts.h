// The verdicts of the stability checks, decided once for the wall screen's
// result rows and for the stability page of the report, so both always show
// the same O.K and NG for the same design.
//
// Pure functions of the model's last stability run. Every comparison is made
// in single precision: the limits 1.0, 1.2 and 1.5 are single-precision
// constants, B/2, B/3 and B/6 are rounded to single precision, and equality
// satisfies a check.
//
// Where the resultant lies decides beyond the limits themselves:
// - on or beyond the base edge (|e| >= B/2) the base pressure has no finite
//   value: the bearing check fails;
// - strictly beyond the edge (|e| > B/2) the wall overturns: the overturning
//   checks, the sliding checks and the sliding check with the key fail
//   whatever the (clamped) values give.
//
// Usage:
//   const DesignModel& m = designModel();
//   bool ok = overturningFactorPasses(m, kFactorLimit1_5);
//   bool bearingOk = bearingPasses(m);
#pragma once

#include "model/DesignModel.h"

inline constexpr float kFactorLimit1_0 = 1.0f;
inline constexpr float kFactorLimit1_2 = 1.2f;  // the single-precision value nearest 1.2
inline constexpr float kFactorLimit1_5 = 1.5f;

// |e| >= B/2: no pressure figure exists (B of 0 or less counts as on the edge).
bool resultantOnOrBeyondBaseEdge(const DesignModel& m);
// |e| > B/2: the resultant falls outside the base.
bool resultantBeyondBaseEdge(const DesignModel& m);

// Overturning.
bool overturningFactorPasses(const DesignModel& m, float limit);  // F >= limit
bool eccentricityPasses(const DesignModel& m, int divisor);      // |e| <= B/divisor (6, 3 or 2)
bool resultantPositionPasses(const DesignModel& m);              // d >= B/3

// Bearing: σmax <= qa with the resultant inside the base.
bool bearingPasses(const DesignModel& m);

// Sliding without the key (Fs) and with it (Fk).
bool slidingPasses(const DesignModel& m, float limit);
bool keySlidingPasses(const DesignModel& m, float limit);

// r = |e|/B against 1/6, both in single precision: the base pressure is a
// trapezoid when r <= 1/6 (trapezoidBasePressure) and a triangle otherwise.
// The key calculation of building practice draws the boundary on the other
// side (strictlyInsideMiddleThird: r < 1/6). A resultant on or beyond the base
// edge is never inside the middle third.
bool trapezoidBasePressure(const DesignModel& m);
bool strictlyInsideMiddleThird(const DesignModel& m);
