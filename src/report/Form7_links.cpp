#include "report/Form7_links.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/Form6.h"
#include "section/Form7.h"

SectionReportChoices sectionChoicesForReport() {
    if (const Form7* f7 = forms().ifExists<Form7>()) return f7->reportChoices();
    return sectionChoicesFromEarlierScreens();
}

bool sectionResultShown() {
    const Form7* f7 = forms().ifExists<Form7>();
    return f7 && f7->checkedResultOnShow();
}

void hideSectionScreen() {
    if (Form7* f7 = forms().ifExists<Form7>()) f7->Hide();
}

DrawingChoices drawingChoicesFromSectionScreen() {
    if (const Form7* f7 = forms().ifExists<Form7>()) return f7->drawingChoices();
    return DrawingChoices{};
}

void drawReinforcementDrawing(PageSurface& s) {
    writeReinforcementDrawing(s, designModel(), drawingChoicesFromSectionScreen());
}
