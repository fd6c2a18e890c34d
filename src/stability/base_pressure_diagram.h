// The schematic base-pressure diagram of the shear-key dialogs: a trapezoid
// while the resultant lies inside the middle third of the base, a triangle
// otherwise, its larger ordinate on the side of the resultant, with the names
// of the pressures and base segments of the key calculation. Every line and
// label stands at a fixed position (twips on the dialog's surface); only the
// choice of shape depends on the stability result. No number is drawn.
#pragma once
#include "platform/vbcanvas.h"

enum class BasePressureDiagramStyle {
    Building,   // σmax, σmin, σ1 and σ2 at the ends of the passive wedge
    Road        // σ1, σ2 at the ends, σ3 at the key
};

enum class BasePressureShape {
    None,               // no usable base width: nothing drawn
    TrapezoidToe,       // |e| / B < 1/6, e >= 0: larger ordinate at the toe (left)
    TrapezoidHeel,      // |e| / B < 1/6, e < 0: larger ordinate at the heel (right)
    TriangleToe,        // |e| / B >= 1/6, e >= 0
    TriangleHeel        // |e| / B >= 1/6, e < 0
};

// Which shape eccentricity e and base width B give (single-precision ratio
// compared with single-precision 1/6; exactly 1/6 gives the triangle).
BasePressureShape basePressureShape(float eccentricity, float baseWidth);

// Draws the diagram on the canvas (black, solid, one pixel) without clearing
// it; the caller clears the surface first. Returns the shape drawn.
BasePressureShape drawBasePressureDiagram(VbCanvas& canvas, BasePressureDiagramStyle style,
                                          float eccentricity, float baseWidth);
