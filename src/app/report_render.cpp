#include "app/report_render.h"

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "platform/shell.h"
#include "report/Form15.h"
#include "report/print_sink.h"

#include <QAction>
#include <QFileInfo>

namespace {
QString lastMessageText(const ScriptedShell& sh) { return sh.lastMessage() ? sh.lastMessage()->text : QString(); }
}  // namespace

RenderResult renderProjectToPdf(MDIForm1& mw, ScriptedShell& sh, const QString& in, const QString& out, QString* why) {
    const auto fail = [why](RenderResult r, const QString& text) {
        if (why) *why = text;
        return r;
    };
    sh.setNextFileName(in);
    mw.FileOpen();
    const ProjectOpenResult opened = lastProjectOpenResult();
    if (opened == ProjectOpenResult::Refused || opened == ProjectOpenResult::Cancelled) {
        const QString m = lastMessageText(sh);
        return fail(RenderResult::Refused, m.isEmpty() ? QStringLiteral("cannot open ") + in : m);
    }
    if (opened == ProjectOpenResult::OpenedIncomplete) return fail(RenderResult::Incomplete, lastMessageText(sh));

    const size_t messagesBefore = sh.messages().size();
    sh.onNextModal<Form15>([](Form15& d) {
        d.opt5->click();
        if (d.chk3->Value() == 0) d.chk3->click();
        if (d.chk_P->Value() == 0) d.chk_P->click();
        d.txt_P->setText(QStringLiteral("1"));
        d.cmd1->click();
    });
    // The job goes straight to the PDF file, on A4 as the printer dialog's
    // choice of a PDF file on A4 lays it out, without any printer.
    PdfFileSink pdf(out, pdfA4PageGeometry());
    ScopedPrintSink toPdf(&pdf);
    mw.Men_FPrn_Click();
    if (sh.messages().size() > messagesBefore) return fail(RenderResult::NotPrinted, lastMessageText(sh));
    if (sh.pendingModals() != 0) return fail(RenderResult::NotPrinted, QStringLiteral("the print-range dialog did not open"));
    if (!QFileInfo::exists(out)) return fail(RenderResult::NotPrinted, QStringLiteral("nothing was written to ") + out);
    return RenderResult::Done;
}
