#include "report/Form2.h"

#include <QAction>

Form2::Form2() : PageViewer(PageViewerOptions{}) {
    // Paging between the viewers is not available yet.
    Men_Pre->setEnabled(false);
    Men_Nex->setEnabled(false);
}
