#include "report/Form2.h"

#include "report/FormChain.h"

Form2::Form2() : PageViewer(PageViewerOptions{}) {
    connectChainMenus(*this, ReportPage::ShapeAndSelfWeight);
}
