// The check-section sheets of the section-design chapter: the stem (A, B),
// the heel (C, D), the toe (E, F) and the shear key (G). Each prints its
// loads, its design moment and shear as the section design stored them, and
// then the shared stress-check block. They read the model only.
#pragma once

#include "report/pages/section_report_choices.h"

class DesignModel;
class PageSurface;

void writeSectionSheetA(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // １）たて壁（中央部）
void writeSectionSheetB(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ２）たて壁（固定部）
void writeSectionSheetC(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ３）かかと版（固定部）
void writeSectionSheetD(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ４）かかと版（中央部）
void writeSectionSheetE(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ５）つま先版（固定部）
void writeSectionSheetF(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ６）つま先版（中央部）
void writeSectionSheetG(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);  // ７）突起部

// The pages of the chapter after its opening page, each on the surface's
// current page: the stem page (A and B); the heel page (C, and D for a heel of
// at least 1 m); the toe page (E, and F for a toe of at least 1 m); the key
// page (G). The callers decide whether the heel, toe and key pages exist.
void writeStemSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);
void writeHeelSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);
void writeToeSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);
void writeKeySectionPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c);
