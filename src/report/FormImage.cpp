#include "report/FormImage.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/Form1.h"
#include "report/Form16.h"
#include "report/Form17.h"
#include "report/Form18.h"
#include "report/Form2.h"
#include "report/Form20.h"
#include "report/Form5.h"
#include "report/Form6.h"
#include "report/Form8.h"
#include "report/FormChain.h"
#include "report/Form7_links.h"
#include "report/report_chain.h"
#include "platform/shell.h"
#include "stability/Form4.h"

bool openPrintImage() {
    using P = PageProcedure;
    const DesignModel& m = designModel();
    // The design-conditions page is drawn from the model as it stands; the
    // later pages from a fresh run of the stability model.
    if (m.CurrentScreen == TaggedValue(1)) {
        showReportPage(ReportPage::DesignConditions, {P::Ippan});
        return true;
    }
    if (m.CurrentScreen == TaggedValue(2)) {
        // The stability chapter is viewed from the verdicts of a complete
        // check on show only, as the File menu and the toolbar offer it.
        if (!stabilityResultShown()) {
            shell().msgBox(kStabilityResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
            return false;
        }
        showReportPage(ReportPage::ShapeAndSelfWeight, {P::DANMEM_1, P::KEIJYOU, P::JIJYUU});
        return true;
    }
    if (m.CurrentScreen == TaggedValue(3)) {
        // The section chapter is viewed from a checked result only, as the
        // stability page's Next and the print job refuse it otherwise.
        if (!sectionResultShown()) {
            shell().msgBox(kSectionResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
            return false;
        }
        showReportPage(ReportPage::SectionSummary, {P::DANMEM_1, P::HAIKIN});
        return true;
    }
    // With no input screen nothing opens.
    return false;
}

void closePageViewers() {
    // By the order of their form numbers.
    forms().discard<Form1>();
    forms().discard<Form2>();
    forms().discard<Form5>();
    forms().discard<Form6>();
    forms().discard<Form8>();
    forms().discard<Form16>();
    forms().discard<Form17>();
    forms().discard<Form18>();
    forms().discard<Form20>();
}

bool anyPageViewerOpen() {
    return forms().exists<Form1>() || forms().exists<Form2>() || forms().exists<Form5>() ||
           forms().exists<Form6>() || forms().exists<Form8>() || forms().exists<Form16>() ||
           forms().exists<Form17>() || forms().exists<Form18>() || forms().exists<Form20>();
}
