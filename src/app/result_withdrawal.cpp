#include "app/result_withdrawal.h"

#include "app/unsaved_changes.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "section/Form7.h"
#include "stability/Form4.h"

namespace {

// ---- the section-design screen ----------------------------------------------
// Its three steps are reached only through these functions. Calling a step on
// a screen that is not loaded loads it first, hidden.

// The section-design screen's reset, Form7::Hihyouji_3: its bar choices,
// design spacings, results, KA box and options emptied, its drawing button
// and single-bar check box disabled, SectionCalcDone := 0.
void resetSectionDesign() { forms().get<Form7>().Hihyouji_3(); }

// The section-design screen hidden (its values stay).
void hideSectionDesign() {
    if (Form7* f7 = forms().ifExists<Form7>())
        f7->Hide();
}

// The finished section design withdrawn (SectionCalcDone := 0, the save and
// print buttons off) with the section results left on the screen, which is
// hidden: "断面計算 >" shows it again once the verdicts are current, and
// "応力度計算" finishes it again.
void withdrawFinishedSection(Form4& f4) {
    designModel().withdrawSectionResult();
    f4.Hihyouji_2();
    hideSectionDesign();
}

// The key section G of the section-design screen emptied: Combo7, Text_t1,
// Label34 and lbl_t1..lbl_t4, with cmd7 "略配筋図" and chk1 "シングル配筋"
// disabled.
void emptyKeySection() { forms().get<Form7>().clearKeyRow(); }

// ---- the wall-dimension screen ----------------------------------------------

// The sliding rows emptied and the note "突起の無い状態で" hidden, with
// the verdict rows and the stability flag.
void emptyKeySlidingRows(Form4& f4) {
    f4.Label49->setVisible(false);
    for (VbLabel* l : {f4.Label38, f4.Label39, f4.Label40, f4.Label46, f4.Label47, f4.Label48})
        l->setCaption(QString());
    f4.Hihyouji_1();
}

}  // namespace

void withdrawResults(EditReach reach) {
    // Whatever outdates a result is a change of the design.
    noteDesignEdit();
    // The wall screen's steps load it (hidden) when it does not exist yet.
    auto wall = [] () -> Form4& { return forms().get<Form4>(); };
    switch (reach) {
    case EditReach::DesignConditions:
        wall().Hihyouji_1();
        wall().Hihyouji_2();
        resetSectionDesign();
        hideLaterInputScreens();
        break;
    case EditReach::Everything:
    case EditReach::StabilityAndSection:
        wall().Hihyouji_1();
        wall().Hihyouji_2();
        resetSectionDesign();
        hideSectionDesign();
        break;
    case EditReach::EverythingButStabilityFlag:
        wall().Hihyouji_3();
        wall().Hihyouji_2();
        resetSectionDesign();
        hideSectionDesign();
        break;
    case EditReach::StabilityVerdicts:
        wall().Hihyouji_1();
        withdrawFinishedSection(wall());
        break;
    case EditReach::SectionConditions:
        resetSectionDesign();
        hideSectionDesign();
        break;
    case EditReach::KeyDimensions:
        emptyKeySlidingRows(wall());
        emptyKeySection();
        withdrawFinishedSection(wall());
        break;
    case EditReach::KeyCalculation:
        emptyKeySlidingRows(wall());
        withdrawFinishedSection(wall());
        break;
    }
}

void hideLaterInputScreens() {
    if (Form4* f4 = forms().ifExists<Form4>())
        f4->Hide();
    hideSectionDesign();
}
