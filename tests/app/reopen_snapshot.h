// What a saved design shows and prints, taken so that the same design
// reopened in a fresh program can be held against it: the project file's
// lines, the verdict rows and section results as the engineer sees them, and
// the recording of the whole printed report.
#pragma once
#include "report/printed_comparisons.h"
#include "report/recording_text.h"

#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/shell.h"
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
#include <gtest/gtest.h>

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

// How many printed comparisons wholeReport() has read in this process.
inline int printedComparisonsChecked = 0;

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
        // Every comparison a report prints reads as its verdict.
        const PrintedComparisons c = printedComparisons(p.printedLines());
        printedComparisonsChecked += c.checked;
        if (!c.falseOnes.isEmpty())
            ADD_FAILURE() << "a printed comparison reads false on page " << n + 1 << ":\n"
                          << c.falseOnes.join(QLatin1Char('\n')).toStdString();
        out << QStringLiteral("---- page %1").arg(++n);
        out << rctest::recordingText(p);
    }
    return out;
}

// The section's KA on screen is other than what "断面計算 >" carries over:
// typed on the section screen (under a computed KA, or another value), or
// computed there before the conditions' indicator before "直接入力" was
// clicked. The press replaces it and takes the bars back, in a session too:
// a design saved finished with it opens finished, and a person's path
// through the checks then stops at "応力度計算".
inline bool sectionKaOtherThanHandedOver() {
    const Form7& f7 = forms().get<Form7>();
    const Form3& f3 = forms().get<Form3>();
    const bool typedOnSection =
        f7.opt1->Value() && (f3.opt2->Value() ||
                             f7.Text7->Text() != formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.0#")));
    const bool computedUnderTyped = f7.opt2->Value() && f3.opt1->Value();
    return typedOnSection || computedUnderTyped;
}

// A person's path through the checks on the design on screen: "寸法の入力 >",
// "安定性の検討", "断面計算 >" and "応力度計算" pressed in turn. "" when each
// passes its checks (no message, no dialog, the next screen shown) and the
// section design ends finished; otherwise where and why it stopped.
inline QString pressThroughChecks(ScriptedShell& sh) {
    const size_t messages = sh.messages().size(), modals = sh.modals().size();
    auto stopped = [&](const char* at) -> QString {
        const QString where = QString::fromUtf8(at);
        if (sh.messages().size() > messages) return where + QStringLiteral(": ") + sh.messages()[messages].text;
        if (sh.modals().size() > modals) return where + QStringLiteral(": dialog ") + sh.modals()[modals].name;
        return QString();
    };
    forms().get<Form3>().cmd3->click();
    if (const QString s = stopped("寸法の入力 >"); !s.isEmpty()) return s;
    Form4& f4 = forms().get<Form4>();
    if (f4.isHidden()) return QStringLiteral("寸法の入力 >: the wall screen not shown");
    f4.cmd3->click();
    if (const QString s = stopped("安定性の検討"); !s.isEmpty()) return s;
    if (!f4.verdictsShown()) return QStringLiteral("安定性の検討: no verdicts");
    f4.cmd1->click();
    if (const QString s = stopped("断面計算 >"); !s.isEmpty()) return s;
    Form7& f7 = forms().get<Form7>();
    if (f7.isHidden()) return QStringLiteral("断面計算 >: the section screen not shown");
    f7.cmd1->click();
    if (const QString s = stopped("応力度計算"); !s.isEmpty()) return s;
    if (designModel().SectionCalcDone != TaggedValue(1)) return QStringLiteral("応力度計算: not finished");
    return QString();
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
