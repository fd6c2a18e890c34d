// The wall screen's entry to the stability page of the report: the page's
// choices read from the option buttons of this screen, the design-conditions
// screen and the check-method dialogs.
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "report/pages/stability_page.h"
#include "stability/Form14.h"
#include "stability/Form21.h"
#include "stability/Form4.h"

StabilityPageChoices Form4::stabilityPageChoices() const {
    StabilityPageChoices c;
    Form3& f3 = forms().get<Form3>();
    c.standard = f3.standard();
    c.loadCase = f3.loadCase();
    c.key = opt5->Value() ? KeyChoice::Absent : opt6->Value() ? KeyChoice::Present : KeyChoice::None;
    Form14& d14 = forms().get<Form14>();
    Form21& d21 = forms().get<Form21>();
    c.normalOverturning = d14.overturningRule();
    c.seismicOverturning = d21.overturningRule();
    c.normalCohesionWidth = d14.cohesionWidthRule();
    c.seismicCohesionWidth = d21.cohesionWidthRule();
    c.seismicSliding = d21.slidingRule();
    return c;
}

void Form4::KENTOU(PageSurface& s) { writeStabilityPage(s, designModel(), stabilityPageChoices()); }
