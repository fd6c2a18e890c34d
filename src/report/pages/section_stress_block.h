// The lower half shared by the seven check-section sheets: section data,
// required steel and perimeter, the bar line, and the three working-stress
// checks with the verdicts the stress check decided.
#pragma once

#include <QString>

#include "model/enums.h"
#include "report/pages/section_report_choices.h"

class DesignModel;
class PageSurface;

// Prints the block of one part with its design moment and shear taken from
// element `entry` (1..15) of SectionMoment and SectionShear. Sets no position
// and no font; a failed check prints in light magenta and beeps once.
//
// A part without a finished stress check for the spacing shown (no design
// spacing, no bar, no effective depth, or no successful check since the last
// edit) prints "－" for every value it cannot vouch for and no verdict.
void printStressCheckBlock(PageSurface& s, const DesignModel& m, const SectionReportChoices& c, SectionPart part,
                           int entry);

// The text printed in place of a value that does not exist.
QString noValueText();

// True when the part's stresses in the model belong to the design spacing
// the page shows and may be printed with their verdicts.
bool stressResultPrintable(const DesignModel& m, const SectionReportChoices& c, SectionPart part);
