#include "report/pdf_document.h"

#include "report/text_runs.h"
#include "report/truetype_font.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace {

// A stream's data deflated at zlib's default level, as PDF writers compress
// (FlateDecode, no size in front); empty when it cannot be. One compressor
// serves every stream: setting one up clears some 256 KB, more than
// compressing a page costs.
QByteArray pdfDeflate(const QByteArray& data) {
    struct Compressor {
        z_stream z{};
        bool ready = false;
        Compressor() { ready = deflateInit(&z, Z_DEFAULT_COMPRESSION) == Z_OK; }
        ~Compressor() {
            if (ready) deflateEnd(&z);
        }
    };
    thread_local Compressor c;
    if (!c.ready || deflateReset(&c.z) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&c.z, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    c.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    c.z.avail_in = static_cast<uInt>(data.size());
    c.z.next_out = reinterpret_cast<Bytef*>(out.data());
    c.z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&c.z, Z_FINISH) != Z_STREAM_END) return {};
    out.truncate(static_cast<qsizetype>(c.z.total_out));
    return out;
}

// A sheet's side in whole points, as printers and PDF writers take paper
// sizes (A4 is 595 by 842).
double sheetPoints(double twips) { return std::max(1.0, std::round(twips / 20.0)); }

// A number as PDF writes it: at most four decimals, no trailing zeros.
void putNumber(QByteArray& out, double v) {
    if (!std::isfinite(v)) v = 0;
    v = std::round(v * 10000.0) / 10000.0;
    if (v == 0) v = 0;  // no "-0"
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    char* end = result.ptr;
    while (end > buffer && end[-1] == '0') --end;
    if (end > buffer && end[-1] == '.') --end;
    out.append(buffer, end - buffer);
}

QByteArray number(double v) {
    QByteArray out;
    putNumber(out, v);
    return out;
}

void putHex4(QByteArray& out, uint32_t v) {
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out.append(digits[(v >> shift) & 0xf]);
}

// Qt's pen dash patterns (in pen widths) for the draw styles, as the print
// image draws its hairlines: one width is one of its pixels, 15 twips (96
// dots an inch). A viewer then shows the dots and dashes as the print image
// does at its usual zooms, where a pattern as fine as a printer's (2.4
// twips a width at 600 dots an inch) runs into a solid line.
QByteArray dashFor(int drawStyle) {
    constexpr double kTwipsPerWidth = 15.0;
    const auto pattern = [](std::initializer_list<double> widths) {
        QByteArray d = "[";
        bool first = true;
        for (double w : widths) {
            if (!first) d += ' ';
            first = false;
            putNumber(d, w * kTwipsPerWidth);
        }
        return d + "] 0 d\n";
    };
    switch (drawStyle) {
    case 1: return pattern({4, 2});
    case 2: return pattern({1, 2});
    case 3: return pattern({4, 2, 1, 2});
    case 4: return pattern({4, 2, 1, 2, 1, 2});
    default: return "[] 0 d\n";
    }
}

QByteArray rgb(const QColor& c) {
    QByteArray out;
    putNumber(out, c.redF());
    out += ' ';
    putNumber(out, c.greenF());
    out += ' ';
    putNumber(out, c.blueF());
    return out;
}

// A report font as the document uses it: the codes shown so far. A code
// stands for one printed character, blanks too: Ghostscript reads a code
// that stands for several as one wrong character (and writes that into
// every copy it makes), and MuPDF gives the code's whole width to its first
// character. The codes are numbered in the order they are first shown,
// after the missing glyph, 0, and the embedded subset numbers its glyphs
// so, a look-alike and the mark drawn for a character the font lacks
// repeating the outline they borrow. A code is as wide as its glyph. A
// reader that copies text through the font's character map then gets what
// is printed, not the character whose outline is borrowed.
struct UsedFont {
    const TrueTypeFont* font = nullptr;
    QByteArray resource;                        // "F1"
    std::map<char32_t, uint16_t> cids;          // a printed character -> its code
    std::vector<uint16_t> glyphs{0};            // the font's glyph of each code
    std::vector<int> widths{0};                 // each code's width in font units
    std::vector<std::u32string> texts{{}};      // what each code prints
    uint16_t zeroWidthBlank = 0;                // a blank of no width, once shown

    struct Char {
        uint16_t glyph = 0;  // in the font; 0 when the font lacks the character
        int advance = 0;     // font units
    };
    // The characters looked up so far: a page draws few distinct ones many
    // times over.
    std::unordered_map<char32_t, Char> looked;

    const Char& lookUp(char32_t ch) {
        auto [it, added] = looked.try_emplace(ch);
        if (added) {
            it->second.glyph = font->glyph(ch);
            it->second.advance = font->advance(it->second.glyph);
        }
        return it->second;
    }
    // The code of a character printed alone, drawn with the outline of the
    // character drawn for it.
    uint16_t cid(char32_t printed, char32_t drawn) {
        auto [it, added] = cids.try_emplace(printed, 0);
        if (added) it->second = add(std::u32string(1, printed), drawn, lookUp(drawn).advance);
        return it->second;
    }
    uint16_t blankOfNoWidth() {
        if (zeroWidthBlank == 0) zeroWidthBlank = add(U" ", U' ', 0);
        return zeroWidthBlank;
    }
    // The blank that ends a cell of a row, drawn as the blank given: its
    // code copies as two half-width blanks. Poppler keeps a code of more
    // than one character in the word before it, where it drops a lone
    // blank and its library then joins a table row's cells into one
    // number; in the document a marked span gives it the one blank printed
    // instead, but a copy Ghostscript writes again keeps the codes and
    // drops the spans. No full-width blank: Ghostscript's text of such a
    // copy reads it as "0", glued to the number before it.
    uint16_t cellEnd(char32_t blank) {
        auto [it, added] = cellEnds.try_emplace(blank, 0);
        if (added) it->second = add(U"  ", blank, lookUp(blank).advance);
        return it->second;
    }
    std::map<char32_t, uint16_t> cellEnds;  // the blank drawn -> its code

    // A blank drawn as the blank given whose code copies as one half-width
    // blank: a full-width blank beside a digit, which Ghostscript's text of
    // a copy it writes again would read as "0", joined to the number.
    uint16_t halfWidthCopy(char32_t blank) {
        auto [it, added] = halfWidthCopies.try_emplace(blank, 0);
        if (added) it->second = add(U" ", blank, lookUp(blank).advance);
        return it->second;
    }
    std::map<char32_t, uint16_t> halfWidthCopies;  // the blank drawn -> its code

    // The font that draws code 0 as the given code's glyph, by its
    // resource name. Poppler's viewers paint a selected marked span with
    // code 0 of the font current where the span ends, at the span's start:
    // a span that starts with a printed character ends in such a font, so
    // that a selection shows the character.
    const QByteArray& painterOf(uint16_t code) {
        auto [it, added] = painters.try_emplace(code);
        if (added) it->second = resource + 'S' + QByteArray::number(static_cast<qulonglong>(painters.size()));
        return it->second;
    }
    std::map<uint16_t, QByteArray> painters;  // a code -> the font painting it as code 0

private:
    uint16_t add(std::u32string printed, char32_t drawn, int width) {
        // More codes than a font can number: the rest share the missing
        // glyph.
        if (glyphs.size() >= 0xffff) return 0;
        glyphs.push_back(lookUp(drawn).glyph);
        widths.push_back(width);
        texts.push_back(std::move(printed));
        return static_cast<uint16_t>(glyphs.size() - 1);
    }
};

// The mark drawn for a character the report fonts lack: the geta mark, as
// Japanese print marks a character it cannot set.
constexpr char32_t kMissingCharacterMark = 0x3013;

// A digit of a number as the report prints it.
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Writes the text runs of one page into its content stream.
//
// How readers take the text apart. Viewers built on poppler (and pdftotext)
// drop every code that copies as a lone blank and read the gap it leaves:
// a word more than a third of the size beyond a block of lines joins it
// only when three lines or fewer have one there, and never a full size or
// more away, so lines whose words stand two blanks apart come back as a
// column of labels and then a column of values. Poppler does keep a marked
// span whose actual text is more than one character inside the word around
// it, and spreads that text evenly over the span's glyphs. So a row of
// blanks between two characters is shown in such a span, one code a blank;
// a lone full-width blank after a full-width character is shown in one
// with that character, each then on its own cell, and after a half-width
// one in one with its neighbours that are no digits. Other readers (MuPDF,
// Ghostscript, pypdf, pdfminer) read the codes themselves, and a copy
// Ghostscript writes again keeps the codes without the spans. A single
// half-width blank is a gap every reader copies as a blank. Text the page
// itself places apart on a line (the cells of a table row) is kept apart
// in the same way: a run followed on its line by another, with a blank's
// room between them, ends with a blank as wide as its last character.
// Readers that join runs in the order they are written (pypdf, pdf.js) get
// the runs in the order painted, those painted one after another on one
// line from left to right; a run that follows another without a new line
// in between starts with a blank.
class PageText : public TextRunSink {
public:
    PageText(QByteArray& content, std::map<QString, UsedFont>& fonts) : content_(content), fonts_(fonts) {}
    bool failed = false;

    char32_t drawnAs(const TextRunStyle& style, char32_t cp) override {
        UsedFont* used = fontFor(style.family);
        if (!used) return 0;
        if (used->lookUp(cp).glyph != 0) return cp;
        const char32_t alike = reportFontLookAlike(cp);
        if (alike != 0 && used->lookUp(alike).glyph != 0) return alike;
        return kMissingCharacterMark;
    }

    void run(const TextRun& r) override {
        if (!fontFor(r.style.family) || r.drawn.size() != r.printed.size() || r.drawn.size() != r.places.size() ||
            r.drawn.empty()) {
            failed = true;
            return;
        }
        runs_.push_back(r);
    }

    // Writes the page's runs in the order they were painted.
    void finish() {
        if (failed) return;
        byTop_.reserve(runs_.size());
        for (const TextRun& r : runs_) {
            byTop_.push_back(&r);
            tallest_ = std::max(tallest_, r.style.size);
        }
        std::stable_sort(byTop_.begin(), byTop_.end(), [](const TextRun* a, const TextRun* b) { return a->y < b->y; });
        // Runs painted one after another on one line (each reaching into the
        // band of the first) are written from left to right: a reader that
        // joins the pieces of a line in the order written (pdf.js) joins a
        // piece written after one to its right without a blank.
        std::vector<const TextRun*> order;
        order.reserve(runs_.size());
        for (const TextRun& r : runs_) order.push_back(&r);
        for (size_t from = 0; from < order.size();) {
            const TextRun& first = *order[from];
            size_t to = from + 1;
            while (to < order.size() && order[to]->y < first.y + first.style.size - 1e-6 &&
                   order[to]->y + order[to]->style.size > first.y + 1e-6)
                ++to;
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(to),
                             [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
            from = to;
        }
        bool blankAfterLast = false;
        for (size_t k = 0; k < order.size(); ++k) {
            const bool blankAfter = followedOnItsLine(*order[k]);
            write(*order[k], k > 0 && !blankAfterLast && blankBefore(*order[k - 1], *order[k]), blankAfter);
            blankAfterLast = blankAfter;
        }
    }

    // Reached only for a report font that is not installed as a TrueType
    // file: no document is written without the report fonts.
    void alone(const TextRunStyle&, double, double, const QString&) override { failed = true; }

private:
    double advanceOf(UsedFont& used, const TextRun& r, size_t i) {
        return r.style.size * used.lookUp(r.drawn[i]).advance / used.font->unitsPerEm();
    }

    // Whether another run stands on the run's line to its right, a blank's
    // room or more away, with nothing drawn in that room.
    bool followedOnItsLine(const TextRun& r) {
        if (isTextRunBlank(r.drawn.back())) return false;
        const double room = advanceOf(*fontFor(r.style.family), r, r.places.size() - 1);
        const double end = r.places.back() + room;
        bool followed = false;
        forRunsOnLine(r.y, r.y + r.style.size, [&](const TextRun& q) {
            if (&q != &r && q.x >= end + room - 1e-6) followed = true;
        });
        return followed && !inked(end, end + room, r.y, r.y + r.style.size);
    }

    // Whether a run written after another needs a blank in front: it starts
    // with a character, not on a line below the other (where every reader
    // starts a new line) nor where the other ends on its line.
    bool blankBefore(const TextRun& before, const TextRun& r) {
        if (isTextRunBlank(r.drawn.front())) return false;
        if (r.y >= before.y + before.style.size - 1e-6) return false;
        UsedFont& used = *fontFor(before.style.family);
        const double end = before.places.back() + advanceOf(used, before, before.places.size() - 1);
        return !(r.y == before.y && std::fabs(r.x - end) < 1e-6);
    }

    void write(const TextRun& r, bool blankBefore, bool blankAfter) {
        UsedFont* used = fontFor(r.style.family);
        const TrueTypeFont& font = *used->font;
        const double size = r.style.size;
        const double em = font.unitsPerEm();
        if (r.style.colour != colour_) {
            colour_ = r.style.colour;
            content_ += rgb(colour_) + " rg\n";
        }
        // No marked text span over the run: each code maps to what it
        // prints through the font's character map, and a span's text would
        // be spread by viewers evenly over the glyphs it covers, off the
        // characters.
        if (r.style.bold) {
            // The report fonts have no bold face: the outlines are filled
            // and stroked in the text's colour, solid, a thirtieth of the
            // size wide, as type is emboldened where a face is missing.
            content_ += "q " + rgb(colour_) + " RG [] 0 d ";
            putNumber(content_, size / 30.0);
            content_ += " w 2 Tr\n";
        }
        content_ += "BT\n/" + used->resource + ' ';
        putNumber(content_, size);
        content_ += " Tf\n";
        content_ += "1 0 0 -1 ";
        putNumber(content_, r.x);
        content_ += ' ';
        // The baseline one ascent below the top, the ascent in 64ths of the
        // size as the painter takes it from the font: a viewer that orders
        // lines by their boxes orders them as on the printed page.
        putNumber(content_, r.y + std::round(size * font.ascender() / em * 64.0) / 64.0);
        content_ += " Tm\n[<";
        // The place after the last code shown: where the text position
        // stands.
        double at = r.x;
        const auto show = [&](uint16_t code, double place) {
            // Each code at its own place: the width of the one before,
            // corrected where the places say otherwise.
            const double shift = place - at;
            if (std::fabs(shift) > 1e-6) {
                content_ += "> ";
                putNumber(content_, -shift * 1000.0 / size);
                content_ += " <";
            }
            putHex4(content_, code);
            at = place + size * used->widths[code] / em;
        };
        const bool blankGlyph = used->lookUp(U' ').glyph != 0;
        if (blankBefore && blankGlyph) {
            // In a half-width blank's room before the run where nothing is
            // drawn there, else as a blank of no width.
            const double left = r.x - size / 2;
            if (left >= 0 && !inked(left, r.x, r.y, r.y + size)) show(used->cid(U' ', U' '), left);
            else show(used->blankOfNoWidth(), r.x);
        }
        // Ends the strings shown since the last "[<", leaving out an empty
        // one.
        const auto endShown = [&] {
            if (content_.endsWith("[<")) content_.chop(2);
            else content_ += ">] TJ\n";
        };
        // Marked spans for poppler: it reads a span's actual text as one
        // piece of text and keeps it in the word around it, where it drops a
        // lone blank and splits the line at the gap (or, in a table, joins
        // the cells). A row of blanks between two characters is shown in a
        // span alone, the blanks as printed. A lone full-width blank between two characters
        // and the blank that ends a table's cell are shown in a span with
        // the character before them: poppler then reads the blank as
        // printed, one blank, so that its search finds the phrase typed with
        // a full-width or a half-width blank. A viewer built on poppler
        // paints a selected span with code 0 of the font current where the
        // span ends, at the span's start: such a span ends in a font whose
        // code 0 is that character (UsedFont::painterOf), the others in the
        // run's font, whose code 0 is a blank.
        struct Blank {
            char32_t printed, drawn;
            double place;
        };
        const auto putText = [&](char32_t c) {
            for (QChar ch : QString::fromUcs4(&c, 1)) putHex4(content_, ch.unicode());
        };
        // The code of the run's blank b: a full-width blank beside a digit
        // copies as a half-width one, since Ghostscript's text of a copy it
        // writes again reads a full-width blank as "0", which would join the
        // number (poppler reads the blank from a span, or drops it as it
        // drops a full-width one).
        const auto blankCode = [&](size_t b) {
            const bool wide = 2 * used->lookUp(r.drawn[b]).advance > font.unitsPerEm();
            const bool byDigit =
                (b > 0 && isDigit(r.printed[b - 1])) || (b + 1 < r.printed.size() && isDigit(r.printed[b + 1]));
            return wide && byDigit ? used->halfWidthCopy(r.drawn[b]) : used->cid(r.printed[b], r.drawn[b]);
        };
        // A span over the run's blanks from first to last.
        const auto spanOfBlanks = [&](size_t first, size_t last) {
            endShown();
            content_ += "/Span <</ActualText <FEFF";
            for (size_t b = first; b <= last; ++b) putText(r.printed[b]);
            content_ += ">>> BDC\n[<";
            for (size_t b = first; b <= last; ++b) show(blankCode(b), r.places[b]);
            content_ += ">] TJ\nEMC\n[<";
        };
        const auto selectFont = [&](const QByteArray& resource) {
            content_ += '/' + resource + ' ';
            putNumber(content_, size);
            content_ += " Tf\n";
        };
        const auto spanWithCharacter = [&](size_t i, const Blank& blank, uint16_t blankCode) {
            endShown();
            content_ += "/Span <</ActualText <FEFF";
            putText(r.printed[i]);
            putText(blank.printed);
            content_ += ">>> BDC\n[<";
            const uint16_t code = used->cid(r.printed[i], r.drawn[i]);
            show(code, r.places[i]);
            show(blankCode, blank.place);
            content_ += ">] TJ\n";
            // Poppler takes up a font when it next shows text: an empty
            // string.
            selectFont(used->painterOf(code));
            content_ += "<> Tj\nEMC\n";
            selectFont(used->resource);
            content_ += "[<";
        };
        const size_t n = r.drawn.size();
        for (size_t i = 0; i < n;) {
            if (isTextRunBlank(r.drawn[i])) {
                // A blank the font has no glyph for is skipped.
                if (used->lookUp(r.drawn[i]).glyph != 0) show(blankCode(i), r.places[i]);
                ++i;
                continue;
            }
            // The blanks after the character, up to the next one.
            size_t next = i + 1;
            bool blanksGlyphs = true;
            for (; next < n && isTextRunBlank(r.drawn[next]); ++next)
                blanksGlyphs = blanksGlyphs && used->lookUp(r.drawn[next]).glyph != 0;
            const size_t blanks = next - i - 1;
            const int width = used->lookUp(r.drawn[i]).advance;
            const bool loneFullWidthBlank =
                next < n && blanksGlyphs && blanks == 1 && 2 * used->lookUp(r.drawn[i + 1]).advance > font.unitsPerEm();
            if (loneFullWidthBlank) {
                // A lone full-width blank between two characters.
                spanWithCharacter(i, {r.printed[i + 1], r.drawn[i + 1], r.places[i + 1]}, blankCode(i + 1));
                i = next;
                continue;
            }
            if (next == n && blankAfter && blankGlyph) {
                // The last character of a run followed on its line by
                // another: a blank as wide as itself after it, in a span
                // with it.
                const char32_t blank =
                    2 * width > font.unitsPerEm() && used->lookUp(U'\u3000').glyph != 0 ? U'\u3000' : U' ';
                spanWithCharacter(i, {blank, blank, r.places[i] + size * width / em}, used->cellEnd(blank));
                i = next;
                continue;
            }
            show(used->cid(r.printed[i], r.drawn[i]), r.places[i]);
            if (next < n && blanksGlyphs && blanks >= 2) {
                // A row of blanks between two characters.
                spanOfBlanks(i + 1, next - 1);
                i = next;
            } else {
                ++i;  // a single half-width blank after it is shown alone
            }
        }
        endShown();
        content_ += "ET\n";
        if (r.style.bold) content_ += "Q\n";
    }

    // Calls f with every run whose line overlaps the band from top to
    // bottom (twips).
    template <class F>
    void forRunsOnLine(double top, double bottom, F&& f) {
        auto it = std::lower_bound(byTop_.begin(), byTop_.end(), top - tallest_,
                                   [](const TextRun* r, double y) { return r->y < y; });
        for (; it != byTop_.end() && (*it)->y < bottom - 1e-6; ++it)
            if ((*it)->y + (*it)->style.size > top + 1e-6) f(**it);
    }

    // Whether a character of the page is drawn in the box (left to right,
    // top to bottom, in twips).
    bool inked(double left, double right, double top, double bottom) {
        bool found = false;
        forRunsOnLine(top, bottom, [&](const TextRun& r) {
            if (found) return;
            UsedFont& used = *fontFor(r.style.family);
            for (size_t i = 0; i < r.drawn.size(); ++i) {
                if (isTextRunBlank(r.drawn[i])) continue;
                const double end = r.places[i] + advanceOf(used, r, i);
                if (r.places[i] < right - 1e-6 && end > left + 1e-6) {
                    found = true;
                    return;
                }
            }
        });
        return found;
    }

    UsedFont* fontFor(const QString& family) {
        auto it = fonts_.find(family);
        if (it == fonts_.end()) {
            UsedFont used;
            used.font = TrueTypeFont::installed(family);
            used.resource = "F" + QByteArray::number(static_cast<int>(fonts_.size()) + 1);
            it = fonts_.emplace(family, std::move(used)).first;
        }
        return it->second.font ? &it->second : nullptr;
    }

    QByteArray& content_;
    std::map<QString, UsedFont>& fonts_;
    QColor colour_ = QColor(0, 0, 0);
    std::vector<TextRun> runs_;           // in the order painted
    std::vector<const TextRun*> byTop_;  // the same by their tops
    double tallest_ = 0;                 // the largest size of the page's runs
};

// The page's content: segments first, then text, as the painter draws them.
std::optional<QByteArray> pageContent(const RecordedPage& page, const PageGeometry& g,
                                      std::map<QString, UsedFont>& fonts) {
    const double sw = g.ScaleWidth, sh = g.ScaleHeight;
    QByteArray c;
    c.reserve(4096 + static_cast<qsizetype>(page.lines.size()) * 48 + static_cast<qsizetype>(page.prints.size()) * 160);
    // Twips from the printable area's top left corner, y downward.
    c += "0.05 0 0 -0.05 ";
    putNumber(c, g.LeftMargin / 20.0);
    c += ' ';
    putNumber(c, sheetPoints(g.Height) - g.TopMargin / 20.0);
    c += " cm\n0 0 ";
    putNumber(c, sw);
    c += ' ';
    putNumber(c, sh);
    c += " re W n\n0 w 2 J 2 j\n";

    QColor stroke(0, 0, 0);
    int style = 0;
    for (const RecordedLine& l : page.lines) {
        double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
        if (!(usableTwips(x1) && usableTwips(y1) && usableTwips(x2) && usableTwips(y2))) continue;
        if (!clipSegmentToArea(x1, y1, x2, y2, sw, sh)) continue;
        if (l.drawStyle == 5) continue;  // an invisible pen
        const QColor colour = l.color.isValid() ? l.color : QColor(0, 0, 0);
        if (colour != stroke) {
            stroke = colour;
            c += rgb(stroke) + " RG\n";
        }
        const int s = l.drawStyle >= 1 && l.drawStyle <= 4 ? l.drawStyle : 0;
        if (s != style) {
            style = s;
            c += dashFor(style);
        }
        putNumber(c, x1);
        c += ' ';
        putNumber(c, y1);
        c += " m ";
        putNumber(c, x2);
        c += ' ';
        putNumber(c, y2);
        c += " l S\n";
    }

    PageText text(c, fonts);
    layOutTextRuns(page, g, text);
    text.finish();
    if (text.failed) return std::nullopt;
    return c;
}

// The objects of a document, numbered from 1 in the order they are added.
class PdfFile {
public:
    PdfFile() { out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"; }
    int reserve() {
        offsets_.push_back(-1);
        return static_cast<int>(offsets_.size());
    }
    void object(int number, const QByteArray& body) {
        offsets_[static_cast<size_t>(number - 1)] = out_.size();
        out_ += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    // A stream of data deflated; a stream that cannot be deflated fails the
    // document.
    void stream(int number, const QByteArray& plain, const QByteArray& extra = {}) {
        const QByteArray data = pdfDeflate(plain);
        if (data.isEmpty()) failed_ = true;
        offsets_[static_cast<size_t>(number - 1)] = out_.size();
        out_ += QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(data.size()) +
                " /Filter /FlateDecode" + extra + " >>\nstream\n";
        out_ += data;
        out_ += "\nendstream\nendobj\n";
    }
    // Ends the document with the information dictionary, the table and the
    // trailer. The document's identity is a digest of everything before the
    // information dictionary, so two prints of one design share it whatever
    // their dates.
    std::optional<QByteArray> finish(int catalog, int info, const QByteArray& infoBody) {
        if (failed_) return std::nullopt;
        const QByteArray id = QCryptographicHash::hash(out_, QCryptographicHash::Md5).toHex().toUpper();
        object(info, infoBody);
        const qsizetype xref = out_.size();
        out_ += "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype o : offsets_) out_ += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
        out_ += "trailer\n<< /Size " + QByteArray::number(offsets_.size() + 1) + " /Root " +
                QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R /ID [<" + id + "> <" +
                id + ">] >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return std::move(out_);
    }
    QByteArray& bytes() { return out_; }

private:
    QByteArray out_;
    std::vector<qsizetype> offsets_;
    bool failed_ = false;
};

// A font family as a PDF name: its letters and digits.
QByteArray pdfName(const QString& family) {
    QByteArray name;
    for (QChar c : family)
        if (c.unicode() < 0x80 && c.isLetterOrNumber()) name += static_cast<char>(c.unicode());
    return name.isEmpty() ? QByteArray("Font") : name;
}

// The time a document is made: now, or the time SOURCE_DATE_EPOCH gives (in
// seconds since 1970, for builds and tests that want the same bytes each
// time).
QDateTime creationTime() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed().toLongLong(&ok);
    if (ok && epoch >= 0 && epoch < 253402300800LL) return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime::currentDateTimeUtc();
}

QByteArray ref(int number) { return QByteArray::number(number) + " 0 R"; }

// The font's character map, through which viewers copy text: each code to
// what is printed with it.
QByteArray toUnicodeMap(const std::vector<std::u32string>& texts) {
    QByteArray m =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const size_t codes = texts.empty() ? 0 : texts.size() - 1;  // code 0 prints nothing
    for (size_t i = 0; i < codes; i += 100) {
        const size_t n = std::min<size_t>(100, codes - i);
        m += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
        for (size_t cid = i + 1; cid <= i + n; ++cid) {
            m += '<';
            putHex4(m, static_cast<uint32_t>(cid));
            m += "> <";
            const QString s = QString::fromUcs4(texts[cid].data(), static_cast<qsizetype>(texts[cid].size()));
            for (QChar ch : s) putHex4(m, ch.unicode());
            m += ">\n";
        }
        m += "endbfchar\n";
    }
    m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return m;
}

// A subset's tag: six capitals drawn from a digest of its glyphs in their
// order, with their widths, so that different subsets carry different names
// (two reports bundled into one file keep their fonts apart) and one subset
// always the same.
QByteArray subsetTag(const std::vector<uint16_t>& glyphs, const std::vector<int>& widths) {
    QByteArray list;
    list.reserve(static_cast<qsizetype>(glyphs.size() * 2 + widths.size() * 4));
    for (uint16_t g : glyphs) {
        list += static_cast<char>(g >> 8);
        list += static_cast<char>(g & 0xff);
    }
    for (int w : widths) list += QByteArray::number(w) + ',';
    const QByteArray digest = QCryptographicHash::hash(list, QCryptographicHash::Md5);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<uint8_t>(digest[i]);
    QByteArray tag;
    for (int i = 0; i < 6; ++i, v /= 26) tag += static_cast<char>('A' + v % 26);
    return tag;
}

// The five objects of one embedded font, and the two objects and the map of
// each font painting a code as code 0 (sharing the font's program, its
// description and its character map); returns the font's number.
int writeFont(PdfFile& pdf, int fontNumber, const QString& family, const UsedFont& used,
              const std::map<uint16_t, int>& painterNumbers) {
    const TrueTypeFont& font = *used.font;
    // Each code's glyph as wide as the code, so that a reader that follows
    // the font's own advances finds the next code where it stands.
    std::vector<int> advances = used.widths;
    advances[0] = font.advance(0);
    // Code 0 is drawn as the font's blank, which has no outline: viewers
    // built on poppler paint a selected marked span with it, and the spans
    // cover blanks alone.
    std::vector<uint16_t> glyphs = used.glyphs;
    if (const uint16_t blank = font.glyph(U' '); blank != 0) glyphs[0] = blank;
    const QByteArray program = font.subset(glyphs, nullptr, &advances);
    const QByteArray name = subsetTag(glyphs, advances) + '+' + pdfName(family);

    const double k = 1000.0 / font.unitsPerEm();
    const int cid = pdf.reserve(), descriptor = pdf.reserve(), file = pdf.reserve(), unicode = pdf.reserve();
    pdf.object(fontNumber, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                               " /Encoding /Identity-H /DescendantFonts [" + ref(cid) + "] /ToUnicode " +
                               ref(unicode) + " >>");
    QByteArray widths = "[0 [";
    for (size_t i = 0; i < advances.size(); ++i) {
        if (i) widths += ' ';
        putNumber(widths, advances[i] * k);
    }
    widths += "]]";
    pdf.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                        ref(descriptor) + " /CIDToGIDMap /Identity /DW 1000 /W " + widths + " >>");
    const int* box = font.box();
    // Viewers box each line of text from Ascent to Descent, which together
    // make the whole line height: Descent rounded toward the baseline to a
    // tenth of a unit ends one line's box just above the next line's, so a
    // viewer copying text takes the lines top to bottom.
    const double descent = std::ceil(font.descender() * k * 10.0) / 10.0;
    pdf.object(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                               number(box[0] * k) + ' ' + number(box[1] * k) + ' ' + number(box[2] * k) + ' ' +
                               number(box[3] * k) + "] /ItalicAngle 0 /Ascent " + number(font.ascender() * k) +
                               " /Descent " + number(descent) + " /CapHeight " +
                               number(font.ascender() * k) + " /StemV " +
                               number(std::max(1, font.lineThickness()) * k) + " /FontFile2 " + ref(file) + " >>");
    pdf.stream(file, program, " /Length1 " + QByteArray::number(program.size()));
    pdf.stream(unicode, toUnicodeMap(used.texts));
    for (const auto& [code, number] : painterNumbers) {
        const int painterCid = pdf.reserve(), map = pdf.reserve();
        pdf.object(number, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                               " /Encoding /Identity-H /DescendantFonts [" + ref(painterCid) + "] /ToUnicode " +
                               ref(unicode) + " >>");
        pdf.object(painterCid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                   " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                                   "/FontDescriptor " +
                                   ref(descriptor) + " /CIDToGIDMap " + ref(map) + " /DW 1000 /W " + widths + " >>");
        // Code 0 is the code's glyph, the subset numbering its glyphs by
        // their codes.
        QByteArray gid;
        gid += static_cast<char>(code >> 8);
        gid += static_cast<char>(code & 0xff);
        pdf.stream(map, gid);
    }
    return fontNumber;
}

}  // namespace

std::optional<QByteArray> reportPdfDocument(const std::vector<RecordedPage>& pages, const PageGeometry& geometry) {
    const PageGeometry& g = geometry;
    if (!(usableTwips(g.Width) && usableTwips(g.Height) && usableTwips(g.ScaleWidth) && usableTwips(g.ScaleHeight) &&
          usableTwips(g.LeftMargin) && usableTwips(g.TopMargin) && g.Width > 0 && g.Height > 0 && g.ScaleWidth > 0 &&
          g.ScaleHeight > 0))
        return std::nullopt;

    std::map<QString, UsedFont> fonts;
    std::vector<QByteArray> contents;
    for (const RecordedPage& p : pages) {
        if (p.isBlank()) continue;
        std::optional<QByteArray> c = pageContent(p, g, fonts);
        if (!c) return std::nullopt;
        contents.push_back(std::move(*c));
    }

    PdfFile pdf;
    qsizetype expected = 256 * 1024;  // fonts and the objects around the pages
    for (const QByteArray& c : contents) expected += c.size() / 2;
    pdf.bytes().reserve(expected);
    const int catalog = pdf.reserve(), tree = pdf.reserve(), info = pdf.reserve(), resources = pdf.reserve();
    std::vector<std::pair<const QString*, int>> fontNumbers;
    std::map<const QString*, std::map<uint16_t, int>> painterNumbers;
    for (const auto& [family, used] : fonts)
        if (used.font && used.glyphs.size() > 1) {
            fontNumbers.emplace_back(&family, pdf.reserve());
            for (const auto& [code, resource] : used.painters) painterNumbers[&family][code] = pdf.reserve();
        }

    std::vector<int> pageNumbers;
    for (size_t i = 0; i < contents.size(); ++i) pageNumbers.push_back(pdf.reserve());
    QByteArray kids;
    for (int n : pageNumbers) kids += ref(n) + ' ';
    pdf.object(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
    pdf.object(tree, "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " +
                         QByteArray::number(static_cast<qulonglong>(pageNumbers.size())) + " >>");
    QByteArray fontDict;
    for (const auto& [family, number] : fontNumbers) {
        const UsedFont& used = fonts.at(*family);
        fontDict += '/' + used.resource + ' ' + ref(number) + ' ';
        for (const auto& [code, painter] : painterNumbers[family])
            fontDict += '/' + used.painters.at(code) + ' ' + ref(painter) + ' ';
    }
    pdf.object(resources, "<< /Font << " + fontDict + ">> >>");

    const QByteArray mediaBox = "[0 0 " + number(sheetPoints(g.Width)) + ' ' + number(sheetPoints(g.Height)) + ']';
    for (size_t i = 0; i < contents.size(); ++i) {
        const int content = pdf.reserve();
        pdf.object(pageNumbers[i], "<< /Type /Page /Parent " + ref(tree) + " /MediaBox " + mediaBox +
                                       " /Resources " + ref(resources) + " /Contents " + ref(content) + " >>");
        pdf.stream(content, contents[i]);
    }
    for (const auto& [family, number] : fontNumbers) writeFont(pdf, number, *family, fonts.at(*family), painterNumbers[family]);
    return pdf.finish(catalog, info,
                      "<< /Producer (rcwall) /CreationDate (D:" +
                          creationTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>");
}
