// The text layer of a PDF the report writes: marks each text object of the
// page contents with the characters it stands for (an ActualText span), so
// copying text out of the PDF gives the report's characters exactly, with
// the blanks between and before them and the half-width katakana that a
// font's glyph table would report as another character.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// pdf: a document as Qt's PDF writer makes it (objects one after another,
// one cross-reference table). runsPerPage: for each page in order, the text
// of each text object in the order they were painted. Returns false and
// leaves the document untouched when its shape is not the expected one or a
// page holds a different number of text objects.
bool addPdfActualText(QByteArray& pdf, const std::vector<QStringList>& runsPerPage);

// A PDF text string of the text in hex: UTF-16, big-endian, with its byte
// order mark (what an ActualText span holds).
QByteArray pdfTextHex(const QString& text);

// A stream's data deflated at zlib's default level, as PDF writers compress
// (FlateDecode, no size in front); empty when it cannot be.
QByteArray pdfDeflate(const QByteArray& data);
