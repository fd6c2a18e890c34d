#include "report/Form17.h"

#include "report/FormChain.h"

Form17::Form17() : PageViewer(PageViewerOptions{}) {
    connectChainMenus(*this, ReportPage::ToeSections);
}
