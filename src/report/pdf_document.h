// The report as a PDF document, written straight from its recorded pages:
// each page's segments and runs of text, the report fonts embedded with only
// the glyphs drawn, and a text layer that gives every run's characters as
// printed.
#pragma once

#include "report/page_surface.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The document of the non-blank pages on sheets of the geometry's size, the
// printable area placed at its margins. A character the report font lacks is
// drawn as the font's geta mark "〓", the character itself kept in the text;
// bold type is the report font emboldened. Nothing when a report font a page
// uses is not installed as a TrueType file (such a document is left to Qt's
// PDF writer) or a stream cannot be compressed.
std::optional<QByteArray> reportPdfDocument(const std::vector<RecordedPage>& pages, const PageGeometry& geometry);
