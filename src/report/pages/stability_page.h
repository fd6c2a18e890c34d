// The stability page of the wall chapter (section n－２): overturning,
// bearing pressure and sliding, with a shear key the key calculation under
// building or road practice, and the closing sketch in the right margin.
//
// Every formula is printed with the model's numbers substituted; the values
// are those of the stability model's last run, nothing is recomputed but a
// few intermediate terms that show how a value is made up. A failed check is
// printed in light magenta from the first line of its group, followed by one
// beep through the shell, then black again. The verdicts are those of the
// wall screen (stability/stability_verdicts.h).
//
// Usage (the caller has run the stability model and prepared the surface):
//   writeStabilityPage(surface, designModel(), forms().get<Form4>().stabilityPageChoices());
#pragma once

#include "model/enums.h"
#include "report/pages/printed_comparison.h"
#include "stability/stability_model.h"

class DesignModel;
class PageSurface;

// Form4.opt5 "無し" / Form4.opt6 "有り" (None: neither chosen).
enum class KeyChoice { None, Absent, Present };

// The choices the page reads from the option buttons when it is drawn
// (None: no button of the group chosen). Both check-method dialogs are read
// whatever the load case; the dialog of the other case holds no choice.
struct StabilityPageChoices {
    DesignStandard standard = DesignStandard::None;  // Form3.opt_T / opt_D
    LoadCase loadCase = LoadCase::None;              // Form3.opt3 / opt4
    KeyChoice key = KeyChoice::None;                 // Form4.opt5 / opt6
    NormalOverturningRule normalOverturning = NormalOverturningRule::None;     // Form14.opt1/2/3/6
    SeismicOverturningRule seismicOverturning = SeismicOverturningRule::None;  // Form21.opt1/2/3/4/9/10
    CohesionWidthRule normalCohesionWidth = CohesionWidthRule::None;           // Form14.opt4 / opt5
    CohesionWidthRule seismicCohesionWidth = CohesionWidthRule::None;          // Form21.opt7 / opt8
    SeismicSlidingRule seismicSliding = SeismicSlidingRule::None;              // Form21.opt5 / opt6
};

// Writes the whole page from its five opening lines on. Ends early, without
// the sketch, when the sliding check fails in the normal case without a key.
// Leaves the font size 11 and the colour black.
void writeStabilityPage(PageSurface& s, const DesignModel& m, const StabilityPageChoices& c);

// The texts a stability value is shown with beside its comparison, on this
// page and on the wall screen alike: the usual "0.000" (qa "0.0"), with more
// decimals only where those would contradict the verdict.

// A safety factor against its threshold (limitText "1.5", "1.0", "1.2").
QString factorTextAgainst(float factor, float limit, const QString& limitText);
// |e| against B/k (value: |e| without its sign; limit: B/k).
ComparedTexts eccentricityTexts(const DesignModel& m, int k);
// The resultant's position d against B/3.
ComparedTexts resultantThirdTexts(const DesignModel& m);
// σmax and σmin ("－" where the resultant is on or beyond the base edge)
// and qa, as the bearing line compares them.
struct BasePressureTexts {
    QString max, min, allowable;
};
BasePressureTexts basePressureTexts(const DesignModel& m);
