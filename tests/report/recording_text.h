// A recording written out as one line per item, in drawing order, so a test
// can hold a whole page (or a block of it) against its expected form:
//   "P x y size text"            one Print (colour appended when not black)
//   "L x1 y1 x2 y2 style"        one segment (colour appended when not black)
// Positions are printed to a tenth of a twip.
#pragma once
#include <QColor>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "test_support.h"

#include "report/page_surface.h"

namespace rctest {

inline QString twips(double v) {
    QString t = QString::number(v, 'f', 1);
    if (t == "-0.0") t = "0.0";
    return t;
}

inline QString colourSuffix(const QColor& c) {
    return c.isValid() && c != QColor(Qt::black) ? " " + c.name() : QString();
}

inline QStringList recordingText(const RecordedPage& p, bool prints = true, bool lines = true) {
    QStringList out;
    if (prints)
        for (const RecordedPrint& q : p.prints) {
            QString t = QStringLiteral("P %1 %2 %3 %4").arg(twips(q.x), twips(q.y)).arg(q.fontSize).arg(q.text());
            if (!q.items.empty()) t += colourSuffix(q.items.front().color);
            out << t;
        }
    if (lines)
        for (const RecordedLine& l : p.lines)
            out << QStringLiteral("L %1 %2 %3 %4 %5").arg(twips(l.x1), twips(l.y1), twips(l.x2), twips(l.y2)).arg(l.drawStyle) +
                       colourSuffix(l.color);
    return out;
}

// Expected and actual side by side, for a failure message.
inline QString recordingDiff(const QStringList& expected, const QStringList& actual) {
    QString d;
    const int n = int(std::max(expected.size(), actual.size()));
    for (int i = 0; i < n; ++i) {
        const QString e = i < expected.size() ? expected[i] : QString("<none>");
        const QString a = i < actual.size() ? actual[i] : QString("<none>");
        if (e != a) d += QStringLiteral("#%1 expected: %2\n    actual:   %3\n").arg(i).arg(e, a);
    }
    return d;
}

// Holds a page against its recording in tests/fixtures/recordings/<name>.txt
// (UTF-8, one item a line). With RCWALL_WRITE_RECORDINGS=1 in the
// environment the file is written from the page instead, for a change of
// layout that was meant; read the difference before committing it.
inline void expectRecordingFile(const RecordedPage& p, const QString& name) {
    const QStringList actual = recordingText(p);
    const QString path = sourceDir() + "/tests/fixtures/recordings/" + name + ".txt";
    if (qEnvironmentVariableIntValue("RCWALL_WRITE_RECORDINGS") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write((actual.join('\n') + '\n').toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList expected = QString::fromUtf8(in.readAll()).split('\n');
    if (!expected.isEmpty() && expected.back().isEmpty()) expected.removeLast();
    EXPECT_TRUE(expected == actual) << name.toStdString() << ":\n" << recordingDiff(expected, actual).toStdString();
}

}  // namespace rctest

#define EXPECT_RECORDING(expected, actual)                                                  \
    do {                                                                                    \
        const QStringList rc_e = (expected), rc_a = (actual);                               \
        EXPECT_TRUE(rc_e == rc_a) << rctest::recordingDiff(rc_e, rc_a).toStdString()        \
                                  << "actual in full:\n"                                    \
                                  << rc_a.join("\n").toStdString();                         \
    } while (0)
