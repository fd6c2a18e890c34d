#include "report/Form24.h"

#include <QAction>

#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "report/FormImage.h"

Form24::Form24() : PageViewer(PageViewerOptions{.previous = false, .next = false}) {
    // The viewer's own Close replaces the page viewers' one: it closes this
    // viewer too, which a page viewer's Close leaves open.
    Men_Cls->disconnect(this);
    connect(Men_Cls, &QAction::triggered, this, &Form24::Men_Cls_Click24);
}

void Form24::openDrawing(const DrawingChoices& choices) {
    if (MDIForm1* main = mainWindowIfExists())
        main->setToolbarVisible(false);
    Form24& v = forms().get<Form24>();
    v.Move(0, 0);
    v.Show();
    v.Picture2->Cls();
    DesignModel& m = designModel();
    m.PageTarget = &v.Picture2->surface();
    writeReinforcementDrawing(*m.PageTarget, m, choices);
}

bool Form24::Form_QueryUnload() {
    closePageViewers();
    forms().discard(this);
    return true;
}

void Form24::Men_Cls_Click24() {
    Form_QueryUnload();
    if (MDIForm1* main = mainWindowIfExists())
        main->setToolbarVisible(true);
}
