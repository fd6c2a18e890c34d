// The page viewer of the section-design chapter's opening page (the section
// summary: loads, ground reaction and the earth-pressure coefficient).
//
// Usage (print image from the section-design screen):
//   SectionReportChoices c = sectionChoicesFromEarlierScreens();
//   c.sectionKaSource = ...; c.surchargeInertia = ...; c.designSpacing = ...;  // the section screen's own
//   showSectionSummary(c);          // viewer at 0,0, canvas cleared, stability model run, page drawn
#pragma once
#include "report/FormPageViewer.h"
#include "report/pages/section_report_choices.h"

class Form6 : public PageViewer {
    Q_OBJECT
public:
    Form6();
};

// Makes the viewer's canvas PageTarget, shows the viewer at the top left and
// clears it, reruns the stability model of the wall-dimension screen (when
// that screen exists) so the figure shows the current design, and draws the
// opening page of the section-design chapter.
void showSectionSummary(const SectionReportChoices& choices);

// The choices held by the design-conditions screen, the seismic dialog and
// the wall-dimension screen (practice, case, seismic method, fence, the
// 5 kN/m2 deduction, front soil). The section-design screen adds its own:
// the KA source, the surcharge inertia and the seven design spacings.
SectionReportChoices sectionChoicesFromEarlierScreens();
