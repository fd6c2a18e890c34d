#include "report/FormImage.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/Form1.h"
#include "report/Form6.h"
#include "conditions/Form3.h"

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
    // The wall-dimension screen opens the shape and self-weight page and the
    // section-design screen the section summary; those pages have no viewer
    // yet. With no input screen nothing opens.
    return false;
}

void closePageViewers() {
    // Report order; the viewers of the later pages join this list.
    forms().discard<Form1>();
    forms().discard<Form6>();
}

bool anyPageViewerOpen() { return forms().exists<Form1>() || forms().exists<Form6>(); }
