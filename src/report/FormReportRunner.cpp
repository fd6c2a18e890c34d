#include "report/FormReportRunner.h"

#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/Form7_links.h"
#include "report/pages/earth_pressure_page.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/section_sheets.h"
#include "report/print_sink.h"
#include "stability/Form4.h"

namespace {
std::function<void(PageProcedure)>& observerSlot() {
    static std::function<void(PageProcedure)> f;
    return f;
}
}  // namespace

ScopedProcedureObserver::ScopedProcedureObserver(std::function<void(PageProcedure)> observer)
    : m_previous(std::move(observerSlot())) {
    observerSlot() = std::move(observer);
}

ScopedProcedureObserver::~ScopedProcedureObserver() { observerSlot() = std::move(m_previous); }

bool ScreenProcedureRunner::run(PageProcedure p, PageSurface& s) {
    if (observerSlot()) observerSlot()(p);
    DesignModel& m = designModel();
    m.PageTarget = &s;
    using P = PageProcedure;
    switch (p) {
    case P::HENSUU:
        // Without the screen there is nothing to copy: a fresh screen would
        // put empty boxes over the design.
        if (Form3* f3 = forms().ifExists<Form3>()) f3->HENSUU();
        return true;
    case P::DANMEM_1:
        if (Form4* f4 = forms().ifExists<Form4>()) return f4->DANMEM_1().computed();
        return true;
    case P::Ippan: forms().get<Form3>().Ippan(); return true;
    case P::KEIJYOU: forms().get<Form4>().KEIJYOU(); return true;
    case P::JIJYUU: forms().get<Form4>().JIJYUU(); return true;
    case P::Doatu: {
        const KaSource ka = forms().get<Form3>().kaSource();
        writeEarthPressurePage(s, m, earthPressurePageChoices(forms().get<Form4>().currentChoices(), ka));
        return true;
    }
    case P::KENTOU: forms().get<Form4>().KENTOU(s); return true;
    case P::HAIKIN: writeSectionOpeningPage(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_A: writeSectionSheetA(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_B: writeSectionSheetB(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_C: writeSectionSheetC(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_D: writeSectionSheetD(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_E: writeSectionSheetE(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_F: writeSectionSheetF(s, m, sectionChoicesForReport()); return true;
    case P::HAIKIN_G: writeSectionSheetG(s, m, sectionChoicesForReport()); return true;
    case P::Haikinzu: drawReinforcementDrawing(s); return true;
    }
    return true;
}

bool runPrintJob(PrintSink& sink, const PrintSettings& settings, QString* why) {
    DesignModel& m = designModel();
    RecordingSurface surface(sink.geometry(), 11);
    surface.FontSize = 11;
    surface.FontName = QString::fromUtf8(kReportTextFontName);
    PageSurface* const before = m.PageTarget;
    m.PageTarget = &surface;
    ScreenProcedureRunner runner;
    const bool drawn = printReport(surface, runner, settings, m);
    // The recording goes with this function: the model must not name it.
    m.PageTarget = before;
    if (!drawn) {
        if (why) *why = QStringLiteral("計算できない値があるため、ページを作成できません。");
        return false;
    }
    return sink.deliver(surface.pages(), why);
}
