// The report's recomputations and writers as the screens run them: the
// recomputations through the screen that owns them, the writers with the
// choices the screens' option buttons hold, on the surface given (which is
// PageTarget meanwhile). The viewers and the print job share it, so a page
// on screen and on paper come from the same code.
//
// Usage:
//   ScreenProcedureRunner run;
//   run.run(PageProcedure::DANMEM_1, surface);   // false: the stability model could not be computed
//   ScopedProcedureObserver log([&](PageProcedure p) { names << procedureName(p); });   // tests
//   QString why;
//   if (!runPrintJob(sink, forms().get<Form15>().settings(), &why)) ...   // nothing was printed
#pragma once
#include <QString>
#include <functional>

#include "report/print_job.h"

class PrintSink;

class ScreenProcedureRunner : public PageProcedureRunner {
public:
    // A recomputation whose screen does not exist is skipped (the model keeps
    // what it holds). False only when the stability model cannot be computed.
    bool run(PageProcedure p, PageSurface& surface) override;
};

// A whole print job through the screens: the sheets the settings choose,
// drawn on a recording laid out on the sink's page (font size 11, then
// "ＭＳ 明朝"), handed to the sink once complete. PageTarget names the
// recording meanwhile and what it named before afterwards. False, with the
// reason, when a recomputation failed or the sink could not print; nothing
// is then printed.
bool runPrintJob(PrintSink& sink, const PrintSettings& settings, QString* why);

// Sees every procedure the runner runs, in order, for the lifetime of the
// object (tests log the recomputations of each step with it).
class ScopedProcedureObserver {
public:
    explicit ScopedProcedureObserver(std::function<void(PageProcedure)> observer);
    ~ScopedProcedureObserver();
    ScopedProcedureObserver(const ScopedProcedureObserver&) = delete;
    ScopedProcedureObserver& operator=(const ScopedProcedureObserver&) = delete;

private:
    std::function<void(PageProcedure)> m_previous;
};
