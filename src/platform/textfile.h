// Text files of the program: code page 932, one value a line, CR LF.
#pragma once
#include <QString>
#include <QStringList>

struct TextFileResult {
    bool ok = false;
    QString error;       // what went wrong, for the message shown to the engineer
    int badLine = -1;    // 0-based line that could not be encoded, or -1
};

// Writes the lines through a temporary file renamed over the target, so a
// failed save never destroys the previous file. A line that code page 932
// cannot hold fails the whole save, naming the line.
TextFileResult writeCp932Lines(const QString& path, const QStringList& lines);

// Reads a regular, readable file of at most maxBytes bytes. Lines end with
// CR LF or LF; a final line break does not make an extra empty line.
TextFileResult readCp932Lines(const QString& path, QStringList& lines, qint64 maxBytes = 1 << 20);
