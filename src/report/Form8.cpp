#include "report/Form8.h"

#include "report/FormChain.h"

Form8::Form8() : PageViewer(PageViewerOptions{.hscrollWidth = 10680}) {
    connectChainMenus(*this, ReportPage::StemSections);
}
