// Where a finished print job goes. The job is drawn in full on a recording
// first; only a complete job is handed over, so a failure while drawing
// leaves nothing printed, and a PDF file is written whole or not at all.
//
// Usage:
//   QPrinter printer(QPrinter::HighResolution);
//   if (!shell().printerDialog(printer)) return;
//   std::unique_ptr<PrintSink> sink = printSinkFor(printer);   // a PDF file or the printer
//   RecordingSurface job(sink->geometry());  ... draw ...
//   QString why;
//   if (!sink->deliver(job.nonBlankPages(), &why)) ...          // tell the person
//
// Tests and tools send jobs elsewhere for a while:
//   RecordingSink rec;  ScopedPrintSink use(&rec);   // every job lands in rec.jobs()
//   PdfFileSink pdf(path);  ScopedPrintSink use(&pdf);
#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "report/page_surface.h"

class QPrinter;

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // The sheet and printable area the job lays its pages out on.
    virtual PageGeometry geometry() const = 0;
    // Prints the pages (blank pages left out). False, with the reason, when
    // they could not be printed; nothing is then left half printed.
    virtual bool deliver(const std::vector<RecordedPage>& pages, QString* why) = 0;
};

// The printer chosen in the printer dialog.
class PrinterSink : public PrintSink {
public:
    explicit PrinterSink(QPrinter& printer) : m_printer(printer) {}
    PageGeometry geometry() const override;
    bool deliver(const std::vector<RecordedPage>& pages, QString* why) override;

private:
    QPrinter& m_printer;
};

// A PDF file, written in one piece (the previous file stays until the new
// one is complete).
class PdfFileSink : public PrintSink {
public:
    explicit PdfFileSink(const QString& path, const PageGeometry& geometry = defaultPageGeometry())
        : m_path(path), m_geometry(geometry) {}
    PageGeometry geometry() const override { return m_geometry; }
    bool deliver(const std::vector<RecordedPage>& pages, QString* why) override;
    const QString& path() const { return m_path; }

private:
    QString m_path;
    PageGeometry m_geometry;
};

// Keeps every job it receives (tests).
class RecordingSink : public PrintSink {
public:
    explicit RecordingSink(const PageGeometry& geometry = defaultPageGeometry()) : m_geometry(geometry) {}
    PageGeometry geometry() const override { return m_geometry; }
    bool deliver(const std::vector<RecordedPage>& pages, QString*) override {
        m_jobs.push_back(pages);
        return true;
    }
    const std::vector<std::vector<RecordedPage>>& jobs() const { return m_jobs; }

private:
    PageGeometry m_geometry;
    std::vector<std::vector<RecordedPage>> m_jobs;
};

// The sink for the printer the person chose: a PDF file when the dialog was
// told to print to one, else the printer itself.
std::unique_ptr<PrintSink> printSinkFor(QPrinter& printer);

// The sink installed with ScopedPrintSink, which takes the chosen printer's
// place, or nullptr.
PrintSink* printSinkOverride();

// Sends every print job to this sink for the lifetime of the object.
class ScopedPrintSink {
public:
    explicit ScopedPrintSink(PrintSink* sink);
    ~ScopedPrintSink();
    ScopedPrintSink(const ScopedPrintSink&) = delete;
    ScopedPrintSink& operator=(const ScopedPrintSink&) = delete;

private:
    PrintSink* m_previous;
};
