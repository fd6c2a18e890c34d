// The page viewers of the report as a chain: each viewer's Previous and Next
// hide it, show the neighbouring page's viewer and draw that page afresh,
// skipping the pages of parts the wall does not have.
//
// Usage:
//   Form5::Form5() { connectChainMenus(*this, ReportPage::EarthPressureAndLoads); }
//   showReportPage(ReportPage::SectionSummary, {PageProcedure::DANMEM_1, PageProcedure::HAIKIN});
//   chainMenuClick(ReportPage::StemSections, ChainMove::Next);    // what the stem viewer's Next does
#pragma once
#include <vector>

#include "report/report_chain.h"

class PageViewer;

// The viewer of a page of the chain (created on first use, which sizes it),
// or, for the second, nullptr when it does not exist.
PageViewer& pageViewer(ReportPage page);
PageViewer* pageViewerIfExists(ReportPage page);

// Makes the page's canvas PageTarget, shows its viewer at the top left of
// the client area, clears the canvas and runs the procedures in order.
void showReportPage(ReportPage page, const std::vector<PageProcedure>& procedures);

// One press of Previous or Next on the viewer of a page: the step of the
// chain, or the refusal of the section chapter (a message, nothing else).
void chainMenuClick(ReportPage from, ChainMove move);

// Connects a viewer's Previous and Next (those it has) to the chain.
void connectChainMenus(PageViewer& viewer, ReportPage page);
