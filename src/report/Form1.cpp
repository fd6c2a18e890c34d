#include "report/Form1.h"

#include <QAction>

Form1::Form1() : PageViewer(PageViewerOptions{.previous = false}) {
    // The next page (shape and self weight) has no viewer yet.
    Men_Nex->setEnabled(false);
}
