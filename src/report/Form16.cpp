#include "report/Form16.h"

#include "report/FormChain.h"

Form16::Form16() : PageViewer(PageViewerOptions{}) {
    connectChainMenus(*this, ReportPage::HeelSections);
}
