// The opening page of the section-design chapter: the heading, the wall to
// scale with its slab loads above the base and its ground reaction below,
// the zero point of the base pressure, the ordinates and slab loads, the two
// angles and the earth-pressure coefficient of the section design. It reads
// the model only; the scales it works with come from the functions below.
#pragma once

#include "report/pages/section_report_choices.h"

class DesignModel;
class PageSurface;

// Writes the whole page from the top of the surface's current page.
void writeSectionOpeningPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);

// Metres per 1000 twips of the figure: 0.3 for a wall of at most 1 m from
// base bottom to fence top, else three tenths of that height.
float sectionFigureScale(const DesignModel& m);

// Twips per kN/m2 of the load diagrams, by the band of the largest base
// pressure q1: q1·10/100 up to 100, then q1·10/(500·n) for 100·n < q1 ≤
// 100·(n+1), the same pattern beyond 1000 kN/m2.
float loadDiagramScale(float basePressureMax);

// The vertical shift of the coefficient formulas: 0 when the stem, heel-slab
// and toe-slab areas are equal, else 700 twips.
int coefficientBlockOffset(const DesignModel& m);
