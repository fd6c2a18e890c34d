// The one entry point through which an edit withdraws the results it may
// have outdated: the stability verdict rows and the stability flag
// (SlidingSafetyFactor), the save and print toolbar buttons, the section
// design (its screen's reset and SectionCalcDone) and, for the design
// conditions, the later input screens themselves. Nothing is recomputed:
// the engineer runs the checks again.
//
// Every edit handler names how far the edit reaches; what each reach
// withdraws is decided here, in one table, not by each screen.
//
// Usage (an edit handler, after its own work):
//   withdrawResults(EditReach::Everything);          // a dimension typed on the wall screen
//   withdrawResults(EditReach::StabilityVerdicts);   // another check method chosen
//   hideLaterInputScreens();                         // the design-conditions screen became active
#pragma once

enum class EditReach {
    // The design-conditions boxes (but the site name and the section wall
    // friction), the case buttons and the standard options: everything, and
    // the wall and section screens are hidden, so that the engineer passes
    // "寸法の入力 >" again.
    DesignConditions,
    // The wall screen's boxes, options and check boxes, the seismic dialog's
    // "ＯＫ", the base friction "tanφ" and the computed earth-pressure
    // coefficient: verdict rows, stability flag, save and print buttons and
    // the section design; the screens stay open.
    Everything,
    // The key options "無し" / "有り": as Everything, but the stability flag
    // stays (the hand-over to the section design still finds a result).
    EverythingButStabilityFlag,
    // Enter in a soil list, the directly typed earth-pressure coefficient,
    // the typed base friction and the cohesion options: verdict rows,
    // stability flag and the section design; the buttons stay.
    StabilityAndSection,
    // A soil entry chosen, a check method chosen: the verdict rows and the
    // stability flag only.
    StabilityVerdicts,
    // The wall friction of the section design: the section design only, and
    // its screen is hidden.
    SectionConditions,
    // The key dimensions in a key dialog: the sliding rows, which used the
    // key, are emptied (they stay visible), the note "突起の無い状態で" is
    // hidden and the key section of the section design is emptied. The flag,
    // the buttons and the rest of the section design stay.
    KeyDimensions,
    // "計算" of a key dialog: the sliding rows emptied and the note hidden,
    // as by KeyDimensions, without touching the section design.
    KeyCalculation,
};

void withdrawResults(EditReach reach);

// The wall-dimension and section-design screens hidden (not reset), as when
// the design-conditions screen becomes the active window.
void hideLaterInputScreens();
