#include "report/Form18.h"

#include "report/FormChain.h"

Form18::Form18() : PageViewer(PageViewerOptions{.frameHeight = 7125, .hscrollLeft = -240, .hscrollWidth = 10905}) {
    connectChainMenus(*this, ReportPage::StabilityCheck);
}
