// Rules of the section design that the calculation and the printed report
// must apply identically, so that a printed formula always belongs to the
// value stored beside it: the allowable steel stress of a part (the large-bar
// rule), the shape of the base pressure, and which ground-reaction form each
// slab section takes.
//
// Pure functions of the model; nothing is stored.
#pragma once

#include "model/enums.h"

class DesignModel;

// Allowable steel tension σsa (N/mm2) of one part. Under building practice in
// the normal case a bar of 5.745 cm2 or more (the pair D25,D29 and larger) is
// limited to 195 N/mm2, never raised above the long-term value; every other
// bar takes the long-term value. In every other case the current-case value
// of the design conditions holds.
float sectionRebarTension(const DesignModel& m, SectionPart part, DesignStandard standard, LoadCase loadCase);

// True when the whole base is under pressure (|e| / B at most 1/6, both in
// single precision); false for the triangular distribution. A base width of
// zero or less has no distribution to speak of and counts as trapezoidal.
bool basePressureIsTrapezoid(float eccentricity, float baseWidth);

// How the ground reaction loads one slab section (heel C, D; toe E, F).
enum class SlabReactionForm {
    Trapezoid,        // linear from the section's ordinate to the free end's
    SectionTriangle,  // from the section's ordinate V down to 0 over `length` a from the section:
                      // M2 = a²·V/6, S2 = a·V/2
    ToeEndTriangle,   // toe E, e ≥ 0, zero point within the toe: M2 = T²·V1/6, S2 = V1·T/2
    FreeEndTriangle,  // heel C, D, e < 0, zero point within the slab: from V3 = q1 at the heel end
                      // down to 0 over `length` a = |Xn|; for a cantilever of length l
                      // M2 = V3·a·(3·l − a)/6, S2 = V3·a/2
    None              // no reaction on the loaded length
};

struct SlabReaction {
    SlabReactionForm form = SlabReactionForm::Trapezoid;
    float length = 0;  // m: the loaded length of the triangles (may be negative for SectionTriangle)
};

// The reaction form of slab part C, D, E or F (any other part: Trapezoid).
// e = 0 (uniform pressure, Xn unbounded) always takes the trapezoid.
SlabReaction slabReaction(const DesignModel& m, SectionPart part);
