// File>Print: the job the print-range dialog's OK starts.
#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form15.h"
#include "report/Form7_links.h"
#include "report/FormReportRunner.h"
#include "report/print_sink.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <memory>

namespace {
// The folder of the last PDF the person printed to, for a design that has no
// folder of its own yet.
QString g_lastPdfFolder;

// The PDF file the printer dialog proposes: the design's own name with ".pdf"
// in the design's folder; for a design never saved, the program's name in the
// folder printed to last; nothing (the dialog's own proposal) before that.
QString proposedPdfPath(const QString& designPath) {
    if (!designPath.isEmpty()) {
        const QFileInfo design(designPath);
        return design.absoluteDir().filePath(design.completeBaseName() + QStringLiteral(".pdf"));
    }
    if (!g_lastPdfFolder.isEmpty())
        return QDir(g_lastPdfFolder).filePath(QStringLiteral("ルミナフ.pdf"));
    return QString();
}
}  // namespace

void MDIForm1::FilePrint() {
    const Form15* dialog = forms().ifExists<Form15>();
    if (!dialog) return;
    const PrintSettings settings = dialog->settings();
    // The section chapter, and the drawing of its bars, are refused before
    // anything is asked, as the stability viewer's Next refuses them.
    const bool needsSection = rangeHasSectionPages(settings.range) || settings.range == PrintRange::Drawing;
    if (needsSection && !sectionResultShown()) {
        shell().msgBox(kSectionResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
        return;
    }
    // The printer is built only when the dialog or the job needs it: a job
    // for an installed print sink (a PDF file of a tool, a test's recording)
    // never loads the system's print support.
    std::unique_ptr<QPrinter> printer;
    const auto thePrinter = [&printer, this]() -> QPrinter& {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            const QString proposal = proposedPdfPath(CommonDialog1FileName());
            if (!proposal.isEmpty()) {
                printer->setOutputFileName(proposal);
                // The name waits in the dialog's file box; the system's
                // printer, where there is one, stays the first choice.
                printer->setOutputFormat(QPrinter::NativeFormat);
            }
        }
        return *printer;
    };
    // Cancel in the printer dialog ends the job without a word.
    if (!shell().printerDialogOnDemand(thePrinter)) return;
    if (printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        g_lastPdfFolder = QFileInfo(printer->outputFileName()).absolutePath();

    std::unique_ptr<PrintSink> chosen;
    PrintSink* sink = printSinkOverride();
    if (!sink) {
        chosen = printSinkFor(thePrinter());
        sink = chosen.get();
    }
    QString why;
    if (!runPrintJob(*sink, settings, &why)) {
        QString text = QStringLiteral("印刷できませんでした。");
        if (!why.isEmpty()) text += QLatin1Char('\n') + why;
        shell().msgBox(text, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
    }
}
