// The print job without any window: the sheets of the chosen range in report
// order, each drawn completely by its recomputations and writers, then its
// page number; a new sheet between two sheets; the end of the document.
// The part printers are the main window's Pri_Ippan (chapter 1), Pri_Keisan
// (the three stability pages), Pri_Haikin (the section chapter) and
// Pri_Haikinzu (the reinforcement drawing).
//
// Usage:
//   PrintSettings s{PrintRange::All, /*drawing*/ true, /*numbering*/ true, /*startPage*/ 1};
//   RecordingSurface surface(geometry);
//   if (!printReport(surface, runner, s, m)) ...   // a procedure failed: nothing to deliver
#pragma once
#include <QString>
#include <vector>

#include "report/report_chain.h"

class DesignModel;
class PageSurface;

// The part of the report a job prints (the print-range dialog's options).
enum class PrintRange {
    None,                 // nothing chosen yet
    Conditions,           // "設計条件"
    Stability,            // "安定計算"
    Section,              // "断面計算"
    StabilityAndSection,  // "安定計算・断面計算"
    All,                  // "設計条件・安定計算・断面計算"
    Drawing               // "略配筋図"
};

// Whether the range holds pages of the section chapter (which need a section
// result).
bool rangeHasSectionPages(PrintRange range);
// Whether the range holds pages of the stability chapter (which need a
// stability result).
bool rangeHasStabilityPages(PrintRange range);

struct PrintSettings {
    PrintRange range = PrintRange::None;
    bool drawing = false;     // the drawing box beside the range is ticked
    bool numbering = false;   // "ページ番号を付ける"
    float startPage = 0;      // the first page's number
};

// The first page number as the print-range dialog takes it: a whole number
// from -9999 to 99999 (blanks around it, a sign and full-width digits
// allowed). False for anything else.
bool readFirstPageNumber(const QString& text, float* value = nullptr);
inline constexpr int kFirstPageNumberMin = -9999;
inline constexpr int kFirstPageNumberMax = 99999;

// Runs one recomputation or writer on a surface; false when it failed (the
// job then ends at once).
class PageProcedureRunner {
public:
    virtual ~PageProcedureRunner() = default;
    virtual bool run(PageProcedure p, PageSurface& surface) = 0;
};

// The page number at the foot of a sheet: at (5500, 15600) one Print of
// "－ ", the number with the pattern "0", " －".
void printPageNumber(PageSurface& s, float number);
inline constexpr double kPageNumberX = 5500;
inline constexpr double kPageNumberY = 15600;

// A job in progress: counts its sheets, so that every number is the first
// page number plus the sheets printed before it in this job.
class PrintJob {
public:
    PrintJob(PageSurface& surface, PageProcedureRunner& runner, const PrintSettings& settings, DesignModel& m);

    // One sheet: a new sheet first unless it is the job's first; the
    // procedures in order; the page number when numbering is on (then
    // PrintedPageCount := the sheets printed so far). False, and nothing
    // more is drawn by this job, once a procedure has failed.
    bool sheet(const std::vector<PageProcedure>& procedures);

    const PrintSettings& settings() const { return m_settings; }
    const DesignModel& model() const { return m_model; }
    int sheetsPrinted() const { return m_sheets; }
    bool failed() const { return m_failed; }

private:
    PageSurface& m_surface;
    PageProcedureRunner& m_runner;
    PrintSettings m_settings;
    DesignModel& m_model;
    int m_sheets = 0;
    bool m_failed = false;
};

// The part printers, in report order.
void Pri_Ippan(PrintJob& job);                           // design conditions
void Pri_Keisan(PrintJob& job);                          // wall figure, earth pressure, stability
void Pri_Haikin(PrintJob& job);                          // section chapter, sheets of the parts present
void Pri_Haikinzu(PrintJob& job);                        // the reinforcement drawing

// The whole job: the part printers the settings choose, then EndDoc. The
// surface is the caller's (it is PageTarget meanwhile). The parts of the
// wall are those of the model when the section chapter begins (after the
// stability pages have rerun the model). False when a procedure failed: the
// job stopped there and no EndDoc was issued.
bool printReport(PageSurface& surface, PageProcedureRunner& runner, const PrintSettings& settings, DesignModel& m);
