// The one entry point through which an edit withdraws the results it may
// have outdated: the stability verdict rows and the stability flag
// (SlidingSafetyFactor), the save and print toolbar buttons, the section
// design (its screen's reset and SectionCalcDone) and, for the design
// conditions, the later input screens themselves. Nothing is recomputed:
// the engineer runs the checks again.
//
// What is saved and printed must belong to the inputs on screen, verdict
// rows included: every reach that withdraws the verdict rows also withdraws
// the finished section design (SectionCalcDone, the save and print buttons)
// and hides the section-design screen, which only "断面計算 >" shows again,
// and only over verdict rows that a complete stability check has shown.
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
    // "ＯＫ", the base friction "tanφ", the computed earth-pressure
    // coefficient and the surcharge inertia of the seismic check method
    // (it moves the base pressures the slabs are designed for): verdict
    // rows, stability flag, save and print buttons and the section design;
    // the wall screen stays open.
    Everything,
    // The key options "無し" / "有り": as Everything, but the stability flag
    // stays (the hand-over still refuses: the verdict rows are hidden).
    EverythingButStabilityFlag,
    // Enter in a soil list, the directly typed earth-pressure coefficient,
    // the typed base friction and the cohesion options: as Everything.
    StabilityAndSection,
    // A soil entry chosen, a check method chosen: the verdict rows, the
    // stability flag and the finished section design; the section results
    // themselves stay (they do not depend on these choices).
    StabilityVerdicts,
    // The wall friction of the section design: the section design only, and
    // its screen is hidden.
    SectionConditions,
    // The key dimensions in a key dialog: the sliding rows, which used the
    // key, are emptied, the note "突起の無い状態で" is hidden and the key
    // section of the section design is emptied; the verdict rows and the
    // stability flag go with them (the model keeps the key of the last
    // check until the next one copies the dialog's boxes), and so does the
    // finished section design. The other parts' results stay.
    KeyDimensions,
    // "計算" of a key dialog: as KeyDimensions, but the key section stays
    // (a changed box has emptied it already).
    KeyCalculation,
};

void withdrawResults(EditReach reach);

// The wall-dimension and section-design screens hidden (not reset), as when
// the design-conditions screen becomes the active window.
void hideLaterInputScreens();
