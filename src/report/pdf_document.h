// The report as a PDF document, written straight from its recorded pages:
// each page's segments and runs of text, the report fonts embedded with only
// the glyphs drawn, every character (blanks too) shown with a code of its
// own that the fonts' character maps give back as the character printed.
#pragma once

#include "report/page_surface.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The document of the non-blank pages on sheets of the geometry's size, the
// printable area placed at its margins. A character the report font lacks is
// drawn as the font's geta mark "〓", the character itself kept in the text;
// bold type is the report font emboldened. Nothing when a report font a page
// uses is not installed as a TrueType file (nothing is printed without the
// report fonts) or a stream cannot be compressed.
std::optional<QByteArray> reportPdfDocument(const std::vector<RecordedPage>& pages, const PageGeometry& geometry);
