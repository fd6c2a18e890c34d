// Reading the PDFs the report writes with poppler's command-line tools, as a
// person's PDF viewer reads them (scripts/deps --test installs poppler-utils).
#pragma once
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace rctest {

// Runs a poppler tool; an empty result (and a test failure) when it is
// missing or fails.
inline QByteArray runPoppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is needed: run scripts/deps --test";
        return {};
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The text a person copies out of the PDF, page by page, line by line.
inline std::vector<QStringList> pdfText(const QString& pdf) {
    const QString text = QString::fromUtf8(runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"),
                                                                                     QStringLiteral("UTF-8"), pdf,
                                                                                     QStringLiteral("-")}));
    std::vector<QStringList> pages;
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& l : page.split(QLatin1Char('\n')))
            if (!l.isEmpty()) lines << l;
        pages.push_back(lines);
    }
    return pages;
}

// The first page of the PDF as poppler draws it.
inline QImage pdfPageImage(const QString& pdf, int dpi) {
    const QString prefix = pdf + QStringLiteral(".page");
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace rctest
