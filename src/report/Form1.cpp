#include "report/Form1.h"

#include "report/FormChain.h"

Form1::Form1() : PageViewer(PageViewerOptions{.previous = false}) {
    connectChainMenus(*this, ReportPage::DesignConditions);
}
