// What the report's viewers and print job take from the section-design
// screen, in one place: the choices its writers read, whether it shows a
// checked result, hiding it, and the reinforcement drawing.
#pragma once
#include "drawing/reinforcement_drawing.h"
#include "report/pages/section_report_choices.h"

class PageSurface;

// The choices the section chapter's writers read: the section screen's own
// (KA source, surcharge inertia, design spacings) with those of the earlier
// screens; the earlier screens' alone while the section screen does not
// exist.
SectionReportChoices sectionChoicesForReport();

// True when the section-design screen shows a checked result, the one that
// may be saved (Form7::checkedResultOnShow). The stability viewer's Next,
// the print image of the section screen and the print job refuse the
// section chapter and the drawing otherwise.
bool sectionResultShown();

// Hides the section-design screen (the chain's steps forward onto the
// stability page and into the section chapter); it stays hidden after the
// preview until the screens' own navigation shows it again.
void hideSectionScreen();

// What the drawing reads from the section screen: the bar-type lists, the
// design-spacing boxes and "シングル配筋" (nothing chosen while the screen
// does not exist).
DrawingChoices drawingChoicesFromSectionScreen();

// The reinforcement drawing on the surface: the frame, heading and outline,
// then the single or double bar layout by the screen's "シングル配筋" box.
void drawReinforcementDrawing(PageSurface& s);
