// The seismic coefficients of the seismic case, as the seismic-coefficient
// dialog (Form25) stores them on OK and as a reopened project replays them
// (Form25::Jisin).
#pragma once
#include <QString>

#include "model/DesignModel.h"
#include "model/enums.h"

// Regional zone of road practice (Form25.opt_A / opt_B / opt_C), giving the
// regional correction factor Cz 1.0 / 0.85 / 0.70.
enum class SeismicRegion { None, A, B, C };

struct SeismicCoefficientInputs {
    DesignStandard standard = DesignStandard::None; // Form3.opt_T / Form3.opt_D
    QString horizontal;  // Form25.Text1: Kh itself (building practice) or the standard value Kho (road practice)
    QString vertical;    // Form25.Text2: Kv
    SeismicRegion region = SeismicRegion::None;    // Form25.opt_A / opt_B / opt_C
};

// - Building practice: SeismicCoeffKh := value of the horizontal box.
// - Road practice: StandardSeismicCoeffKho := that value as a double;
//   RegionalFactorCz := the integer 1 (A), the double 0.85 (B) or 0.7 (C),
//   unchanged with no zone chosen; SeismicCoeffKh := Kho × Cz in single
//   precision (an empty Cz counts as 0).
// - No practice chosen: SeismicCoeffKh is not changed.
// - Always: SeismicCoeffKv := value of the vertical box.
// Boxes are read with leading-number semantics (empty or non-numeric text is 0).
void computeSeismicCoefficients(DesignModel& m, const SeismicCoefficientInputs& in);
