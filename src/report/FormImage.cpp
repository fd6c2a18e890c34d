#include "report/FormImage.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/Form1.h"
#include "report/Form2.h"
#include "report/Form6.h"
#include "conditions/Form3.h"
#include "section/Form7.h"
#include "stability/Form4.h"

bool openPrintImage() {
    DesignModel& m = designModel();
    if (m.CurrentScreen == TaggedValue(1)) {
        Form1& viewer = forms().get<Form1>();
        m.PageTarget = &viewer.Picture2->surface();
        viewer.Move(0, 0);
        viewer.Show();
        viewer.Picture2->Cls();
        forms().get<Form3>().Ippan();
        return true;
    }
    if (m.CurrentScreen == TaggedValue(2)) {
        Form2& viewer = forms().get<Form2>();
        m.PageTarget = &viewer.Picture2->surface();
        viewer.Move(0, 0);
        viewer.Show();
        viewer.Picture2->Cls();
        // The page is drawn from a fresh run of the stability model.
        Form4& f4 = forms().get<Form4>();
        f4.DANMEM_1();
        f4.KEIJYOU();
        f4.JIJYUU();
        return true;
    }
    if (m.CurrentScreen == TaggedValue(3)) {
        showSectionSummary(forms().get<Form7>().reportChoices());
        return true;
    }
    // With no input screen nothing opens.
    return false;
}

void closePageViewers() {
    // Report order; the viewers of the later pages join this list.
    forms().discard<Form1>();
    forms().discard<Form2>();
    forms().discard<Form6>();
}

bool anyPageViewerOpen() {
    return forms().exists<Form1>() || forms().exists<Form2>() || forms().exists<Form6>();
}
