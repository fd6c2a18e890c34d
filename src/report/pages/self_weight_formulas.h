// The area formula printed before each area of the self-weight table: the
// part's dimensions substituted into the formula its geometry calls for
// (stem batters, heel and toe tapers, haunch, heel present or not), from
// x 2100 up to the "＝" at x 4700, on the row's line or on two lines 100
// twips above and below it.
#pragma once

#include "model/enums.h"

class DesignModel;
class PageSurface;

// Prints the formula of one part in the current font size (10 in the
// table). rowY is the row's text line. A wall without heel and without back
// batter has no back-soil formula: nothing is printed for it.
void printAreaFormula(PageSurface& s, const DesignModel& m, WeightPart part, double rowY);
