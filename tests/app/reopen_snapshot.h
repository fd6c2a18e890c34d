// What a saved design shows and prints, taken so that the same design
// reopened in a fresh program can be held against it: the project file's
// lines, the verdict rows and section results as the engineer sees them, and
// the recording of the whole printed report.
#pragma once
#include "report/recording_text.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"
#include "report/FormReportRunner.h"
#include "report/page_surface.h"
#include "report/print_job.h"
#include "section/Form7.h"
#include "stability/Form4.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace reopen {

// What a saved design shows and prints, as the engineer would compare it.
struct Snapshot {
    QStringList lines;    // the project file's lines
    QStringList shown;    // verdict rows and section results: caption | visible | colour
    QStringList report;   // the whole printed report, item by item
};

inline QStringList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringDecoder dec("windows-31j");
    const QString text = dec.decode(f.readAll());
    QStringList l = text.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

// A label as the engineer sees it: its colour shows only on a caption on show.
inline QString labelState(const VbLabel* l) {
    const bool seen = l->Visible() && !l->Caption().isEmpty();
    return QStringLiteral("%1|%2|%3").arg(l->Caption(), l->Visible() ? "shown" : "hidden",
                                          seen ? l->ForeColor().name() : QString());
}

inline QStringList shownResults() {
    QStringList s;
    Form4& f4 = forms().get<Form4>();
    for (VbLabel* l : {f4.Label26, f4.Label27, f4.Label28, f4.Label50, f4.Label51, f4.Label52, f4.Label30,
                       f4.Label31, f4.Label32, f4.Label33, f4.Label34, f4.Label35, f4.Label36, f4.Label38,
                       f4.Label39, f4.Label40, f4.Label46, f4.Label47, f4.Label48, f4.Label49})
        s << QStringLiteral("wall %1: %2").arg(l->objectName().isEmpty() ? QString::number(s.size()) : l->objectName(),
                                               labelState(l));
    // The section screen's rows are shown and hidden by "断面計算 >" each
    // time it shows the screen: their captions and colours are what stays.
    Form7& f7 = forms().get<Form7>();
    for (int i = 0; i < kSectionPartCount; ++i) {
        const Form7::Row r = f7.row(static_cast<SectionPart>(i));
        QString row = QStringLiteral("part %1: bar %2").arg(i).arg(r.bar->ListIndex());
        for (VbLabel* l : {r.calcSpacing, r.cover, r.concrete, r.steel, r.shear, r.verdict})
            row += QStringLiteral(", %1|%2").arg(l->Caption(), l->Caption().isEmpty() ? QString() : l->ForeColor().name());
        s << row;
    }
    return s;
}

inline QStringList wholeReport() {
    DesignModel& m = designModel();
    RecordingSurface surface(defaultPageGeometry(), 11);
    surface.FontSize = 11;
    surface.FontName = QStringLiteral("ＭＳ 明朝");
    PageSurface* const before = m.PageTarget;
    m.PageTarget = &surface;
    ScreenProcedureRunner runner;
    PrintSettings settings{PrintRange::All, true, true, 1};
    const bool drawn = printReport(surface, runner, settings, m);
    m.PageTarget = before;
    QStringList out;
    if (!drawn) out << QStringLiteral("(the report could not be drawn)");
    int n = 0;
    for (const RecordedPage& p : surface.pages()) {
        out << QStringLiteral("---- page %1").arg(++n);
        out << rctest::recordingText(p);
    }
    return out;
}

// The first differences of two lists, for a failure message.
inline QString firstDifference(const QStringList& a, const QStringList& b) {
    const int n = int(std::max(a.size(), b.size()));
    QStringList d;
    for (int i = 0; i < n && d.size() < 8; ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (x != y) d << QStringLiteral("item %1: saved \"%2\", reopened \"%3\"").arg(i + 1).arg(x, y);
    }
    return d.join(QStringLiteral("\n  "));
}

inline QString differingLines(const QStringList& a, const QStringList& b) {
    QStringList d;
    for (int i = 0; i < int(std::max(a.size(), b.size())); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (x != y) d << QStringLiteral("line %1: \"%2\" -> \"%3\"").arg(i + 1).arg(x, y);
    }
    return d.join(QStringLiteral("\n"));
}

}  // namespace reopen
