#include "report/Form7_links.h"

#include "model/DesignModel.h"
#include "report/Form6.h"

SectionReportChoices sectionChoicesForReport() {
    // To become: the earlier screens' choices completed by the section
    // screen's KA source, surcharge inertia and design spacings.
    return sectionChoicesFromEarlierScreens();
}

bool sectionResultShown() {
    // To become: the section screen's Text2 is not empty.
    return designModel().SectionCalcDone != 0;
}

void hideSectionScreen() {
    // To become: the section screen's Hide. The viewers keep the input
    // screens out of sight while the preview is open meanwhile.
}

void drawReinforcementDrawing(PageSurface&) {
    // To become: Form7::Haikinzu, then Haikinzu_S or Haikinzu_D by Form7.chk1.
}
