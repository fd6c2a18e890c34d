// The lower half of the wall chapter's first page, after the wall figure:
// "１）自 重", the ruled self-weight table (one row per weight part with its
// area formula, area, unit weight, weight, centroid distances and moments,
// then the totals and the centroid lines), and "２）上載荷重", the surcharge
// loads behind and in front of the wall.
#pragma once

#include "model/enums.h"

class DesignModel;
class PageSurface;

// The choices the table reads from the option buttons when it is drawn.
struct SelfWeightChoices {
    LoadCase loadCase = LoadCase::None;                        // Form3.opt3 / Form3.opt4
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None; // Form25.opt_K1 / opt_K2 / opt_D1
};

// Continues the page the wall figure began (it starts no page). Reads the
// model as the stability model last left it; writes nothing to it. Leaves
// font size 11 and the position below the last surcharge line.
void writeSelfWeightTable(PageSurface& s, const DesignModel& m, const SelfWeightChoices& c);
