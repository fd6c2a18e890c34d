// File>Print: the job the print-range dialog's OK starts.
#include "app/MDIForm1.h"
#include "app/file_places.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form15.h"
#include "report/Form7_links.h"
#include "report/FormReportRunner.h"
#include "report/page_surface.h"
#include "report/print_sink.h"
#include "report/report_chain.h"
#include "stability/Form4.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <memory>

namespace {
// The PDF file the printer dialog proposes: the design's own name with ".pdf"
// in the design's folder; for a design never saved, the program's name in the
// folder used last; nothing (the dialog's own proposal) before that.
QString proposedPdfPath(const QString& designPath) {
    const QString folder = dialogFolder(designPath);
    if (folder.isEmpty())
        return QString();
    const QString name =
        designPath.isEmpty() ? QStringLiteral("ルミナフ.pdf") : proposedFileName(designPath, QStringLiteral("pdf"));
    return QDir(folder).filePath(name);
}

// The PDF file chosen in the printer dialog, with ".pdf" appended to a name
// typed without an extension. The dialog asked about the name as typed only:
// a file of the appended name is replaced only when the person says so.
// False when the person keeps that file; the printer then still holds the
// name as typed.
bool settlePdfName(QPrinter& printer) {
    const QString typed = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || typed.isEmpty())
        return true;
    const QString path = withExtension(typed, QStringLiteral("pdf"));
    noteFolderUsed(path);
    if (path == typed)
        return true;
    if (QFileInfo(path).isFile() && !confirmReplacingFile())
        return false;
    printer.setOutputFileName(path);
    return true;
}
}  // namespace

void MDIForm1::FilePrint() {
    const Form15* dialog = forms().ifExists<Form15>();
    if (!dialog) return;
    const PrintSettings settings = dialog->settings();
    // Every report is printed in the report fonts: without the one its text
    // is set in nothing is printed, and the person is told what to install.
    const QString fonts = missingReportFontsMessage({reportFontFamily(QString::fromUtf8(kReportTextFontName))});
    if (!fonts.isEmpty()) {
        shell().msgBox(QStringLiteral("印刷できません。\n") + fonts, MsgButtons::OK, MsgIcon::Critical,
                       kErrorMessageTitle);
        return;
    }
    // The section chapter, and the drawing of its bars, are refused before
    // anything is asked, as the stability viewer's Next refuses them.
    const bool needsSection = rangeHasSectionPages(settings.range) || settings.range == PrintRange::Drawing;
    if (needsSection && !sectionResultShown()) {
        shell().msgBox(kSectionResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
        return;
    }
    // The stability chapter likewise needs the verdicts of a complete check
    // on show (the File menu and the toolbar offer no printing without
    // them): a check that stopped after running the model, or a model run
    // for the key dialog, prints nothing.
    if (rangeHasStabilityPages(settings.range) && !stabilityResultShown()) {
        shell().msgBox(kStabilityResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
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
    // Cancel in the printer dialog ends the job without a word. No to
    // replacing the file of the appended name goes back to the dialog, as No
    // to the dialog's own question does, with every choice made in it and the
    // name as the person typed it (the box shows what they wrote; OK on it
    // unchanged asks the same question again).
    do {
        if (!shell().printerDialogOnDemand(thePrinter)) return;
    } while (printer && !settlePdfName(*printer));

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
