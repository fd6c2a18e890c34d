#include "report/FormChain.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form1.h"
#include "report/Form16.h"
#include "report/Form17.h"
#include "report/Form18.h"
#include "report/Form2.h"
#include "report/Form20.h"
#include "report/Form5.h"
#include "report/Form6.h"
#include "report/Form7_links.h"
#include "report/Form8.h"
#include "report/FormReportRunner.h"

#include <QAction>

PageViewer& pageViewer(ReportPage page) {
    switch (page) {
    case ReportPage::DesignConditions: return forms().get<Form1>();
    case ReportPage::ShapeAndSelfWeight: return forms().get<Form2>();
    case ReportPage::EarthPressureAndLoads: return forms().get<Form5>();
    case ReportPage::StabilityCheck: return forms().get<Form18>();
    case ReportPage::SectionSummary: return forms().get<Form6>();
    case ReportPage::StemSections: return forms().get<Form8>();
    case ReportPage::HeelSections: return forms().get<Form16>();
    case ReportPage::ToeSections: return forms().get<Form17>();
    case ReportPage::KeySection:
    case ReportPage::ReinforcementDrawing: break;
    }
    return forms().get<Form20>();
}

PageViewer* pageViewerIfExists(ReportPage page) {
    switch (page) {
    case ReportPage::DesignConditions: return forms().ifExists<Form1>();
    case ReportPage::ShapeAndSelfWeight: return forms().ifExists<Form2>();
    case ReportPage::EarthPressureAndLoads: return forms().ifExists<Form5>();
    case ReportPage::StabilityCheck: return forms().ifExists<Form18>();
    case ReportPage::SectionSummary: return forms().ifExists<Form6>();
    case ReportPage::StemSections: return forms().ifExists<Form8>();
    case ReportPage::HeelSections: return forms().ifExists<Form16>();
    case ReportPage::ToeSections: return forms().ifExists<Form17>();
    case ReportPage::KeySection: return forms().ifExists<Form20>();
    case ReportPage::ReinforcementDrawing: break;
    }
    return nullptr;
}

void showReportPage(ReportPage page, const std::vector<PageProcedure>& procedures) {
    PageViewer& viewer = pageViewer(page);
    PageSurface& surface = viewer.Picture2->surface();
    designModel().PageTarget = &surface;
    viewer.Move(0, 0);
    viewer.Show();
    viewer.Picture2->Cls();
    // On screen a recomputation that fails leaves the page as the writers
    // draw it from the model; only the print job stops.
    ScreenProcedureRunner runner;
    for (PageProcedure p : procedures) runner.run(p, surface);
}

void chainMenuClick(ReportPage from, ChainMove move) {
    const ChainStep step = chainStep(from, move, wallPartsOf(designModel()), sectionResultShown());
    if (step.kind == ChainStep::Kind::Refused) {
        shell().msgBox(kSectionResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
        return;
    }
    if (step.kind != ChainStep::Kind::Move) return;
    if (step.hideSectionScreen) {
        hideSectionScreen();
        if (PageViewer* shape = pageViewerIfExists(ReportPage::ShapeAndSelfWeight)) shape->Hide();
    }
    if (PageViewer* current = pageViewerIfExists(from)) current->Hide();
    if (step.disableTargetNext) {
        if (QAction* next = pageViewer(step.to).Men_Nex) next->setEnabled(false);
    }
    showReportPage(step.to, step.procedures);
}

void connectChainMenus(PageViewer& viewer, ReportPage page) {
    if (viewer.Men_Pre)
        QObject::connect(viewer.Men_Pre, &QAction::triggered, &viewer,
                         [page] { chainMenuClick(page, ChainMove::Previous); });
    if (viewer.Men_Nex)
        QObject::connect(viewer.Men_Nex, &QAction::triggered, &viewer,
                         [page] { chainMenuClick(page, ChainMove::Next); });
}
