// What the pages of the section-design chapter read from the screens' option
// buttons, check boxes and spacing boxes when they are drawn. The caller fills
// it from the controls (None: neither button of a pair chosen).
#pragma once

#include <array>

#include "model/enums.h"

struct SectionReportChoices {
    DesignStandard standard = DesignStandard::None;              // Form3.opt_T / opt_D
    LoadCase loadCase = LoadCase::None;                          // Form3.opt3 / opt4
    SeismicLoadMethod seismicMethod = SeismicLoadMethod::None;   // Form25.opt_K1 / opt_K2 / opt_D1
    bool fence = false;                                          // Form4.chk_F "フェンス有り"
    bool deductFiveFromSurcharge = false;                        // Form4.chk1
    FrontSoilRule frontSoil = FrontSoilRule::None;               // Form4.opt3 / opt4
    KaSource sectionKaSource = KaSource::None;                   // Form7.opt1 typed / Form7.opt2 computed
    bool surchargeInertia = false;                               // Form7.chk_1 "上載荷重の慣性力を算入する"
    // Design bar spacings of parts A to G in mm, as the spacing boxes
    // Form7.Text1, Text2, text3, text4, Text5, Text6, Text_t1 read now
    // (leading-number reading, empty 0).
    std::array<float, 7> designSpacing{};
};
