#include "report/Form6.h"

#include <QAction>

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/pages/section_opening_page.h"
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
