// What the report's viewers and print job take from the section-design
// screen, in one place: the choices its writers read, whether it shows a
// calculated result, hiding it, and the reinforcement drawing.
//
// The section-design screen and the drawing writers are not part of the
// program yet. Until they are, the choices are those of the earlier screens
// (sectionChoicesFromEarlierScreens(): no KA source, no surcharge inertia and
// no design spacings of the section screen's own), a result counts as shown
// while SectionCalcDone is set, hiding does nothing and the drawing draws
// nothing. Each function below is where that screen connects.
#pragma once
#include "report/pages/section_report_choices.h"

class PageSurface;

// The choices the section chapter's writers read (the section screen's
// option buttons, check box and spacing boxes with those of the earlier
// screens).
SectionReportChoices sectionChoicesForReport();

// True when the section-design screen shows a calculated result (its design
// spacing of section B is not empty); the stability viewer's Next and the
// print job refuse the section chapter otherwise.
bool sectionResultShown();

// Hides the section-design screen (the chain's steps forward onto the
// stability page and into the section chapter).
void hideSectionScreen();

// The reinforcement drawing on the surface: the frame, heading and outline,
// then the single or double bar layout by the screen's "シングル配筋" box.
void drawReinforcementDrawing(PageSurface& s);
