// What the pages of the section-design chapter read from the screens' option
// buttons, check boxes and spacing boxes when they are drawn. The caller fills
// it from the controls (None: neither button of a pair chosen). The choices
// the section calculation reads are the same ones, so the sheets pick their
// formulas by the very choices the forces were computed with.
#pragma once

#include <array>

#include "model/enums.h"
#include "section/section_model.h"

struct SectionReportChoices : SectionChoices {
    KaSource sectionKaSource = KaSource::None;                   // Form7.opt1 typed / Form7.opt2 computed
    // Design bar spacings of parts A to G in mm, as the spacing boxes
    // Form7.Text1, Text2, text3, text4, Text5, Text6, Text_t1 read now
    // (leading-number reading, empty 0).
    std::array<float, 7> designSpacing{};
};
