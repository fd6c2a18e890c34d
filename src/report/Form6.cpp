#include "report/Form6.h"

#include <QAction>

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/pages/section_opening_page.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "platform/vbcontrols.h"
#include "stability/Form4.h"

Form6::Form6() {
    // The stability page before it and the stem page after it have no
    // viewer yet.
    Men_Pre->setEnabled(false);
    Men_Nex->setEnabled(false);
}

void showSectionSummary(const SectionReportChoices& choices) {
    DesignModel& m = designModel();
    Form6& viewer = forms().get<Form6>();
    m.PageTarget = &viewer.Picture2->surface();
    viewer.Move(0, 0);
    viewer.Show();
    viewer.Picture2->Cls();
    if (forms().exists<Form4>()) forms().get<Form4>().DANMEM_1();
    writeSectionOpeningPage(*m.PageTarget, m, choices);
}

SectionReportChoices sectionChoicesFromEarlierScreens() {
    SectionReportChoices c;
    Form3& f3 = forms().get<Form3>();
    c.standard = f3.standard();
    c.loadCase = f3.loadCase();
    c.seismicMethod = forms().get<Form25>().Method();
    Form4& f4 = forms().get<Form4>();
    c.fence = f4.chk_F->Value() == 1;
    c.deductFiveFromSurcharge = f4.chk1->Value() == 1;
    c.frontSoil = f4.opt3->Value()   ? FrontSoilRule::Counted
                  : f4.opt4->Value() ? FrontSoilRule::NotCounted
                                     : FrontSoilRule::None;
    return c;
}
