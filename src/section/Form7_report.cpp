// What the section-design chapter reads from this screen when it is drawn.
#include "section/Form7.h"

#include "platform/numbers.h"
#include "report/Form6.h"

SectionReportChoices Form7::reportChoices() const {
    SectionReportChoices c;
    static_cast<SectionChoices&>(c) = currentChoices();
    if (opt1->Value()) c.sectionKaSource = KaSource::Direct;
    else if (opt2->Value()) c.sectionKaSource = KaSource::Computed;
    else c.sectionKaSource = KaSource::None;
    const VbTextBox* boxes[7] = {Text1, Text2, text3, text4, Text5, Text6, Text_t1};
    for (int i = 0; i < 7; ++i) c.designSpacing[i] = f32(leadingNumber(boxes[i]->Text()));
    return c;
}

DrawingChoices Form7::drawingChoices() const {
    DrawingChoices c;
    const VbComboBox* lists[7] = {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7};
    const VbTextBox* boxes[7] = {Text1, Text2, text3, text4, Text5, Text6, Text_t1};
    for (int i = 0; i < 7; ++i) {
        c.barList[i] = lists[i]->ListIndex();
        c.spacingText[i] = boxes[i]->Text();
    }
    c.chk1 = chk1->Value();
    return c;
}
