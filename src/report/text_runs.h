// How a recorded page is put on paper: segments clipped to the printable
// area, and runs of characters, each in one font, size and colour on one
// line, every character at its own fixed-pitch place. The painter and the
// PDF document draw the same.
#pragma once

#include "report/page_surface.h"

#include <QColor>
#include <QString>

#include <vector>

struct TextRunStyle {
    QString family;   // the installed report font
    double size = 0;  // twips
    bool bold = false;
    QColor colour;
};

struct TextRun {
    TextRunStyle style;
    double x = 0;  // the first character's left edge (a blank's, when it starts with blanks), twips
    double y = 0;  // the line's top edge
    // The characters as printed, blanks before and between them included;
    // blanks after the last dropped. Every character, blanks too, has its
    // own place: a PDF gives each one a code of its own where it stands, so
    // a reader copies the blanks the page shows and a viewer boxes each
    // character on its glyph.
    std::vector<char32_t> printed;  // the character printed at each place
    std::vector<char32_t> drawn;    // the character drawn there (a look-alike, the font's mark, or the blank itself)
    std::vector<double> places;     // each character's left edge
};

// A blank: an ASCII blank (or a control character) or an ideographic blank.
// It is drawn as nothing, but keeps its place in the run.
inline bool isTextRunBlank(char32_t cp) { return cp <= 0x20 || cp == 0x3000; }

// Receives the runs of a page in the order they are painted.
class TextRunSink {
public:
    virtual ~TextRunSink() = default;
    // The character the font draws for a printed one: itself when the font
    // has it, its look-alike when the font has that; otherwise what the sink
    // draws in its place, or 0 to have it drawn alone.
    virtual char32_t drawnAs(const TextRunStyle& style, char32_t cp) = 0;
    virtual void run(const TextRun& run) = 0;
    // A character the report font cannot draw, at its place.
    virtual void alone(const TextRunStyle& style, double x, double y, const QString& ch) = 0;
};

// A coordinate or size that can be drawn: finite and not far off the sheet.
bool usableTwips(double v);

// Clips the segment to the rectangle [0,w]x[0,h], as segments are drawn on
// the printable area. Returns false when nothing of it lies inside.
bool clipSegmentToArea(double& x1, double& y1, double& x2, double& y2, double w, double h);

// Lays the page's text out in runs for a printable area of the geometry's
// size: text off the area, with unusable coordinates or an unusable size is
// left out.
void layOutTextRuns(const RecordedPage& page, const PageGeometry& geometry, TextRunSink& sink);
