#include "report/Form20.h"

#include "report/FormChain.h"

Form20::Form20() : PageViewer(PageViewerOptions{.next = false}) {
    connectChainMenus(*this, ReportPage::KeySection);
}
