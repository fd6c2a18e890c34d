#include "report/print_job.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

#include <QRegularExpression>

bool rangeHasSectionPages(PrintRange range) {
    return range == PrintRange::Section || range == PrintRange::StabilityAndSection || range == PrintRange::All;
}

bool rangeHasStabilityPages(PrintRange range) {
    return range == PrintRange::Stability || range == PrintRange::StabilityAndSection || range == PrintRange::All;
}

bool readFirstPageNumber(const QString& text, float* value) {
    // Full-width digits and signs read as their ASCII forms; blanks around
    // the number are ignored.
    QString t = asciiNumberForms(text);
    t = t.trimmed();
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!whole.match(t).hasMatch()) return false;
    const long long n = t.toLongLong();
    if (n < kFirstPageNumberMin || n > kFirstPageNumberMax) return false;
    if (value) *value = static_cast<float>(n);
    return true;
}

void printPageNumber(PageSurface& s, float number) {
    s.CurrentX = kPageNumberX;
    s.CurrentY = kPageNumberY;
    s.print(QStringLiteral("－ "), formatNumber(number, QStringLiteral("0")), QStringLiteral(" －"));
}

PrintJob::PrintJob(PageSurface& surface, PageProcedureRunner& runner, const PrintSettings& settings, DesignModel& m)
    : m_surface(surface), m_runner(runner), m_settings(settings), m_model(m) {}

bool PrintJob::sheet(const std::vector<PageProcedure>& procedures) {
    if (m_failed) return false;
    if (m_sheets > 0) m_surface.NewPage();
    for (PageProcedure p : procedures) {
        if (!m_runner.run(p, m_surface)) {
            m_failed = true;
            return false;
        }
    }
    if (m_settings.numbering) {
        // The page's number counts the sheets of this job before it.
        printPageNumber(m_surface, f32(double(m_settings.startPage) + m_sheets));
    }
    ++m_sheets;
    if (m_settings.numbering) m_model.PrintedPageCount = m_sheets;
    return true;
}

void Pri_Ippan(PrintJob& job) { job.sheet({PageProcedure::HENSUU, PageProcedure::Ippan}); }

void Pri_Keisan(PrintJob& job) {
    using P = PageProcedure;
    job.sheet({P::DANMEM_1, P::KEIJYOU, P::JIJYUU});
    job.sheet({P::Doatu});
    job.sheet({P::KENTOU});
}

void Pri_Haikin(PrintJob& job) {
    const WallParts parts = wallPartsOf(job.model());
    for (ReportPage page : {ReportPage::SectionSummary, ReportPage::StemSections, ReportPage::HeelSections,
                            ReportPage::ToeSections, ReportPage::KeySection})
        if (pagePresent(page, parts)) job.sheet(sectionPageWriters(page, parts));
}

void Pri_Haikinzu(PrintJob& job) { job.sheet({PageProcedure::Haikinzu}); }

bool printReport(PageSurface& surface, PageProcedureRunner& runner, const PrintSettings& settings, DesignModel& m) {
    PrintJob job(surface, runner, settings, m);
    const PrintRange r = settings.range;
    if (r == PrintRange::Conditions || r == PrintRange::All) Pri_Ippan(job);
    if (rangeHasStabilityPages(r)) Pri_Keisan(job);
    if (rangeHasSectionPages(r)) Pri_Haikin(job);
    // The drawing follows the section chapter on a sheet of its own, or is
    // the whole job.
    if ((settings.drawing && rangeHasSectionPages(r)) || r == PrintRange::Drawing) Pri_Haikinzu(job);
    if (job.failed()) return false;
    surface.EndDoc();
    return true;
}
