// Text files of the program: code page 932, one value a line, CR LF.
#pragma once
#include <QString>
#include <QStringList>

// One text as code page 932 bytes. False when a character has no code-page
// form or is incomplete (a lone surrogate at the end): nothing is held back
// or replaced.
bool encodeCp932(const QString& text, QByteArray& bytes);

// Code page 932 bytes as text. False when they are not code page 932, also
// when they end in half a double-byte character.
bool decodeCp932(const QByteArray& bytes, QString& text);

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
