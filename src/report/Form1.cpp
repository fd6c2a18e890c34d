#include "report/Form1.h"

#include <QAction>

Form1::Form1() : PageViewer(PageViewerOptions{.previous = false}) {
    // Paging between the viewers is not available yet.
    Men_Nex->setEnabled(false);
}
