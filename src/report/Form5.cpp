#include "report/Form5.h"

#include "report/FormChain.h"

Form5::Form5() : PageViewer(PageViewerOptions{}) {
    connectChainMenus(*this, ReportPage::EarthPressureAndLoads);
}
