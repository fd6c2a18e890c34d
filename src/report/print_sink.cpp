#include "report/print_sink.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {
PrintSink*& overrideSlot() {
    static PrintSink* s = nullptr;
    return s;
}

bool anythingToPrint(const std::vector<RecordedPage>& pages) {
    return std::any_of(pages.begin(), pages.end(), [](const RecordedPage& p) { return !p.isBlank(); });
}

void setWhy(QString* why, const QString& text) {
    if (why) *why = text;
}
}  // namespace

PageGeometry PrinterSink::geometry() const { return geometryFromPrinter(m_printer); }

bool PrinterSink::deliver(const std::vector<RecordedPage>& pages, QString* why) {
    if (!anythingToPrint(pages)) return true;
    // The printer draws the report fonts: without those the pages use it
    // would print them in whatever font the system puts in their place, out
    // of line.
    const QString fonts = missingReportFontsMessage(reportFontFamilies(pages));
    if (!fonts.isEmpty()) {
        setWhy(why, fonts);
        return false;
    }
    const PageGeometry g = geometry();
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        setWhy(why, QStringLiteral("プリンターを開始できません。"));
        return false;
    }
    const double kx = m_printer.logicalDpiX() / 1440.0;
    const double ky = m_printer.logicalDpiY() / 1440.0;
    const QRectF area(0, 0, g.ScaleWidth * kx, g.ScaleHeight * ky);
    bool first = true;
    for (const RecordedPage& p : pages) {
        if (p.isBlank()) continue;
        if (!first && !m_printer.newPage()) {
            // The sheets already sent are withdrawn rather than left as a
            // report with pages missing.
            m_printer.abort();
            painter.end();
            setWhy(why, QStringLiteral("次のページを開始できません。"));
            return false;
        }
        first = false;
        renderRecording(p, painter, g, area, kx);
        if (m_printer.printerState() == QPrinter::Error) {
            m_printer.abort();
            painter.end();
            setWhy(why, QStringLiteral("ページを印刷できません。"));
            return false;
        }
    }
    if (!painter.end() || m_printer.printerState() == QPrinter::Error) {
        setWhy(why, QStringLiteral("印刷を終了できません。"));
        return false;
    }
    return true;
}

bool PdfFileSink::deliver(const std::vector<RecordedPage>& pages, QString* why) {
    if (!anythingToPrint(pages)) return true;
    QString reason;
    if (!writePdf(pages, m_geometry, m_path, &reason)) {
        QString text = QStringLiteral("ファイル %1 を書き込めません。").arg(m_path);
        if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
        setWhy(why, text);
        return false;
    }
    return true;
}

std::unique_ptr<PrintSink> printSinkFor(QPrinter& printer) {
    // Printing to a file goes through our own PDF writer, which replaces the
    // file only once the whole document is written.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return std::make_unique<PdfFileSink>(printer.outputFileName(), geometryFromPrinter(printer));
    return std::make_unique<PrinterSink>(printer);
}

PrintSink* printSinkOverride() { return overrideSlot(); }

ScopedPrintSink::ScopedPrintSink(PrintSink* sink) : m_previous(overrideSlot()) { overrideSlot() = sink; }

ScopedPrintSink::~ScopedPrintSink() { overrideSlot() = m_previous; }
