// File>Print: the job the print-range dialog's OK starts.
#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form15.h"
#include "report/Form7_links.h"
#include "report/FormReportRunner.h"
#include "report/print_sink.h"

#include <QPrinter>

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
    QPrinter printer(QPrinter::HighResolution);
    // Cancel in the printer dialog ends the job without a word.
    if (!shell().printerDialog(printer)) return;

    std::unique_ptr<PrintSink> chosen;
    PrintSink* sink = printSinkOverride();
    if (!sink) {
        chosen = printSinkFor(printer);
        sink = chosen.get();
    }
    QString why;
    if (!runPrintJob(*sink, settings, &why)) {
        QString text = QStringLiteral("印刷できませんでした。");
        if (!why.isEmpty()) text += QLatin1Char('\n') + why;
        shell().msgBox(text, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
    }
}
