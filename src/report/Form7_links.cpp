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
    return f7 && !f7->Text2->Text().isEmpty();
}

void hideSectionScreen() {
    if (Form7* f7 = forms().ifExists<Form7>()) f7->Hide();
}

DrawingChoices drawingChoicesFromSectionScreen() {
    DrawingChoices c;
    const Form7* f7 = forms().ifExists<Form7>();
    if (!f7) return c;
    const VbComboBox* lists[7] = {f7->Combo1, f7->Combo2, f7->Combo3, f7->Combo4, f7->Combo5, f7->Combo6, f7->Combo7};
    const VbTextBox* boxes[7] = {f7->Text1, f7->Text2, f7->text3, f7->text4, f7->Text5, f7->Text6, f7->Text_t1};
    for (size_t i = 0; i < 7; ++i) {
        c.barList[i] = lists[i]->ListIndex();
        c.spacingText[i] = boxes[i]->Text();
    }
    c.chk1 = f7->chk1->Value();
    return c;
}

void drawReinforcementDrawing(PageSurface& s) {
    writeReinforcementDrawing(s, designModel(), drawingChoicesFromSectionScreen());
}
