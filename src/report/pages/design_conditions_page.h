// Chapter 1 of the report: the design conditions (structure, materials and
// allowable stresses, soil and earth pressure, standards followed). Text
// only, in the surface's current font; nothing is stored.
#pragma once

#include "model/enums.h"

class DesignModel;
class PageSurface;

// How the base friction coefficient was obtained (Form3.opt5 typed,
// Form3.opt6 tan φB).
enum class BaseFrictionSource { None, Typed, TanPhiB };

// The choices the page reads from the option buttons when it is drawn
// (None: neither button of the pair chosen).
struct DesignConditionsReportChoices {
    DesignStandard standard = DesignStandard::None;          // Form3.opt_T / Form3.opt_D
    LoadCase loadCase = LoadCase::None;                      // Form3.opt3 / Form3.opt4
    KaSource kaSource = KaSource::None;                      // Form3.opt1 Direct / Form3.opt2 Computed
    BaseFrictionSource baseFriction = BaseFrictionSource::None;  // Form3.opt5 / Form3.opt6
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None;   // Form25.opt_K1 / opt_K2 / opt_D1
};

// Writes the whole page from its five opening lines on. Reads the model as
// the conditions were last copied and derived.
void writeDesignConditionsPage(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c);
