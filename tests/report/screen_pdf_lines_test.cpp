// Whole reports of saved designs printed into PDFs and read back as people
// read them: a line of text the page prints copies as that line, no reader
// makes a number out of two the page prints apart, and Ghostscript reads
// and writes again only the characters the page prints.
#include "app/project_commands.h"
#include "pdf_tools.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "report_flow_fixture.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

const char* const kDesigns[] = {"road_seismic_key.rcy", "building_normal_fence.rcy", "seismic_slope_minus30.rcy",
                                "ka_typed_under_computed_option.rcy", "road_key_width_largest.rcy"};
// The first three, for the slower readings.
const char* const kThreeDesigns[] = {"road_seismic_key.rcy", "building_normal_fence.rcy", "seismic_slope_minus30.rcy"};

// Every blank of a line the same way: a full-width blank as the two
// half-width ones of its width.
QString halfWidthBlanks(QString line) { return line.replace(QChar(0x3000), QStringLiteral("  ")); }

// The lines the page prints from its left edge (not a table's cells nor a
// figure's values, which are placed where they stand), without the blanks
// at either end, in the order printed.
QStringList linesFromTheLeftEdge(const RecordedPage& page) {
    QStringList lines;
    for (const RecordedPrint& p : page.prints) {
        if (p.x != 0) continue;
        const QString text = halfWidthBlanks(p.text()).trimmed();
        if (!text.isEmpty()) lines << text;
    }
    return lines;
}

// The lines the page prints anywhere (a drawing's notes too) with a
// full-width blank after a half-width character, as
// linesFromTheLeftEdge() gives them.
QStringList linesWithAFullWidthBlankAfterAHalfWidthCharacter(const RecordedPage& page) {
    static const QRegularExpression blankAfterHalfWidth(QStringLiteral("[!-~]\\x{3000}[^ \\x{3000}]"));
    QStringList lines;
    for (const RecordedPrint& p : page.prints)
        if (blankAfterHalfWidth.match(p.text()).hasMatch()) lines << halfWidthBlanks(p.text()).trimmed();
    return lines;
}

// The numbers in a text: digits with the commas and points between them.
std::set<QString> numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[0-9](?:[0-9,.]*[0-9])?"));
    std::set<QString> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();) numbers.insert(it.next().captured());
    return numbers;
}

// The numbers a page prints.
std::set<QString> numbersPrinted(const RecordedPage& page) {
    std::set<QString> printed;
    for (const QString& line : page.printedLines()) printed.merge(numbersIn(line));
    return printed;
}

// The characters a text holds that none of the lines holds (blanks of any
// width left out: Ghostscript reads the two half-width blanks that end a
// table's cell as one en quad), each once, in the order met; in UTF-8, as a
// test prints it.
std::string charactersNotIn(const QString& text, const QStringList& lines) {
    std::set<char32_t> printed;
    for (const QString& line : lines)
        for (char32_t c : line.toUcs4()) printed.insert(c);
    QString unprinted;
    for (char32_t c : text.toUcs4())
        if (c > 0x20 && !QChar::isSpace(c) && !printed.count(c) && !unprinted.toUcs4().contains(c))
            unprinted += QString::fromUcs4(&c, 1);
    return unprinted.toStdString();
}

}  // namespace

class PdfLines : public ReportFlow {
protected:
    // The whole report of a saved design, numbered from 1, as the print job
    // records it on A4; empty (and a failure) when it is not printed.
    std::vector<RecordedPage> wholeReport(const char* design) {
        stopMainWindow(mw);
        mw = startMainWindow();
        sh->reset();
        sh->setNextFileName(rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(design));
        mw->FileOpen();
        if (lastProjectOpenResult() != ProjectOpenResult::Opened) {
            ADD_FAILURE() << "not opened: " << lastMessage().toStdString();
            return {};
        }
        RecordingSink sink(pdfA4PageGeometry());
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([](Form15& d) {
            d.opt5->click();
            if (d.chk3->Value() == 0) d.chk3->click();
            if (d.chk_P->Value() == 0) d.chk_P->click();
            d.txt_P->setText(QStringLiteral("1"));
            d.cmd1->click();
        });
        mw->Men_FPrn_Click();
        if (sink.jobs().size() != 1u) {
            ADD_FAILURE() << "not printed: " << lastMessage().toStdString();
            return {};
        }
        return sink.jobs()[0];
    }

    // The copy Ghostscript writes again of a PDF (pdfwrite); empty (and a
    // failure) when it writes none.
    static QString ghostscriptCopyOf(const QString& pdf) {
        const QString rewritten = pdf.chopped(4) + QStringLiteral("_ghostscript.pdf");
        const bool written = rctest::ghostscriptRewrite(pdf, rewritten);
        EXPECT_TRUE(written) << pdf.toStdString();
        return written ? rewritten : QString();
    }

    static QString pdfOf(const char* design, const std::vector<RecordedPage>& pages) {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        const QString pdf = dir + QStringLiteral("pdf_lines_%1.pdf").arg(QString::fromUtf8(design).section(u'.', 0, 0));
        QString why;
        EXPECT_TRUE(writePdf(pages, pdfA4PageGeometry(), pdf, &why)) << why.toStdString();
        return pdf;
    }
};

// In poppler's reading order, as pdftotext gives it without -layout and as
// its library gives a viewer's selection of the whole page (GNOME's and
// KDE's viewers), each line the page prints from its left edge comes back
// on a line of its own, whole, with its blanks between words, in the order
// printed. A line split where its words stand a full-width blank apart
// ("・形" and "式 ： 片持梁式…" on lines of their own, or all of a block's
// labels before all of its values) is text a person cannot paste. A line
// placed elsewhere with a full-width blank after a half-width character
// (the drawing's note "(　)内は、…") comes back whole too, not "(" on a line
// of its own.
TEST_F(PdfLines, EveryLineFromTheLeftEdgeComesBackWholeInReadingOrder) {
    int lines = 0;
    int blankAfterHalfWidth = 0;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        for (const QString& reader : {QStringLiteral("poppler"), QStringLiteral("poppler-glib")}) {
            SCOPED_TRACE(reader.toStdString());
            const QStringList copied = rctest::pdfReaderPages(reader, pdf);
            ASSERT_EQ(copied.size(), qsizetype(pages.size()));
            int misread = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                QStringList read;
                for (const QString& l : copied[qsizetype(p)].split(u'\n')) read << halfWidthBlanks(l);
                qsizetype at = 0;
                for (const QString& line : linesFromTheLeftEdge(pages[p])) {
                    ++lines;
                    qsizetype found = at;
                    while (found < read.size() && !read[found].contains(line)) ++found;
                    if (found == read.size()) {
                        if (++misread <= 10)
                            ADD_FAILURE() << "page " << p + 1 << ": \"" << line.toStdString()
                                          << "\" does not come back whole after line " << at << " of\n"
                                          << copied[qsizetype(p)].toStdString();
                        continue;
                    }
                    at = found + 1;
                }
                for (const QString& line : linesWithAFullWidthBlankAfterAHalfWidthCharacter(pages[p])) {
                    ++blankAfterHalfWidth;
                    if (std::none_of(read.begin(), read.end(), [&](const QString& l) { return l.contains(line); }) &&
                        ++misread <= 10)
                        ADD_FAILURE() << "page " << p + 1 << ": \"" << line.toStdString() << "\" does not come back whole in\n"
                                      << copied[qsizetype(p)].toStdString();
                }
            }
            EXPECT_EQ(misread, 0);
        }
    }
    EXPECT_GT(lines, 500);
    EXPECT_GE(blankAfterHalfWidth, 10);  // the note on each design's drawing, in both readers
}

// pypdf joins the text of the page in the order it is written: each value
// of a figure, a table's cells and the lines around them come out apart, so
// that its text holds no number the page does not print ("9505,7006,323623"
// for 950, 5,700 and 6,323 placed apart on a drawing).
TEST_F(PdfLines, PypdfReadsNoNumberThePageDoesNotPrint) {
    int numbers = 0;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QStringList copied = rctest::pdfReaderPages(QStringLiteral("pypdf"), pdfOf(design, pages));
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::set<QString> printed = numbersPrinted(pages[p]);
            int unprinted = 0;
            for (const QString& n : numbersIn(copied[qsizetype(p)])) {
                ++numbers;
                if (!printed.count(n) && ++unprinted <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": pypdf reads " << n.toStdString() << ", not printed";
            }
            EXPECT_EQ(unprinted, 0) << "page " << p + 1;
        }
    }
    EXPECT_GT(numbers, 1000);
}

// Ghostscript reads every code of the PDF as the one character its map
// gives: its text (txtwrite) holds no character the page does not print
// ("形戀式" for "形　式" where one code stood for a character and a blank).
// A copy it writes again (pdfwrite, as print-to-PDF drivers, PDF/A
// converters and "make this PDF smaller" tools do) keeps that text for
// every later reader: poppler reads in the copy every number it reads in
// the document, whole, and nothing the page does not print.
TEST_F(PdfLines, GhostscriptReadsAndRewritesOnlyThePrintedCharacters) {
    int numbers = 0;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        const QStringList read = rctest::ghostscriptText(pdf);
        const QString rewritten = ghostscriptCopyOf(pdf);
        ASSERT_FALSE(rewritten.isEmpty());
        const QStringList original = rctest::pdfReaderPages(QStringLiteral("poppler"), pdf);
        const QStringList copied = rctest::pdfReaderPages(QStringLiteral("poppler"), rewritten);
        ASSERT_EQ(read.size(), qsizetype(pages.size()));
        ASSERT_EQ(original.size(), qsizetype(pages.size()));
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const QStringList lines = pages[p].printedLines();
            EXPECT_EQ(charactersNotIn(read[qsizetype(p)], lines), "") << "gs txtwrite, page " << p + 1;
            EXPECT_EQ(charactersNotIn(copied[qsizetype(p)], lines), "") << "rewritten, page " << p + 1;
            const std::set<QString> expected = numbersIn(original[qsizetype(p)]);
            const std::set<QString> found = numbersIn(copied[qsizetype(p)]);
            numbers += int(expected.size());
            int wrong = 0;
            for (const QString& n : expected)
                if (!found.count(n) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": " << n.toStdString() << " is not in the rewritten copy";
            for (const QString& n : found)
                if (!expected.count(n) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": the rewritten copy reads " << n.toStdString()
                                  << ", which the document does not";
            EXPECT_EQ(wrong, 0) << "page " << p + 1;
        }
    }
    EXPECT_GT(numbers, 1000);
}

namespace {

// The cell of each character a page prints (blanks too, bold type left
// out: a selection paints no emboldening), in pixels of the sheet drawn at
// the resolution.
struct CharacterCell {
    QChar c;
    QRect cell;
};
std::vector<CharacterCell> characterCells(const RecordedPage& page, const PageGeometry& g, double dpi) {
    const double k = dpi / 1440.0;
    std::vector<CharacterCell> cells;
    for (const RecordedPrint& p : page.prints)
        for (const RecordedText& t : p.items) {
            double x = t.x;
            for (QChar c : t.text) {
                const double w = PageSurface::textWidthFor(QString(c), t.fontSize);
                if (!t.bold)
                    cells.push_back({c, QRect(QPoint(int(std::lround((g.LeftMargin + x) * k)), int(std::lround((g.TopMargin + t.y) * k))),
                                              QPoint(int(std::lround((g.LeftMargin + x + w) * k)) - 1,
                                                     int(std::lround((g.TopMargin + t.y + PageSurface::lineHeightFor(t.fontSize)) * k)) - 1))});
                x += w;
            }
        }
    return cells;
}

}  // namespace

// A whole page selected in the GNOME viewer (poppler paints the selection:
// a box, then the selected glyphs over it, here black on white) shows every
// character as the page prints it: in each character's cell the glyph's
// ink where the page for printing has the character's ink (its rules left
// out), and no ink where it has none. A marked span over a printed
// character painted it as the font's missing glyph (a crossed box) and
// dropped the characters after it ("土圧(PA☒ 6.406☒" for "土圧(PA) 6.4065").
TEST_F(PdfLines, ASelectedPageShowsEveryCharacterAsPrinted) {
    const double dpi = 144;
    int characters = 0;
    for (const char* design : kThreeDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        // The same pages with their rules alone (a segment off the sheet
        // keeps a page without rules in the document).
        std::vector<RecordedPage> rules = pages;
        for (RecordedPage& p : rules) {
            p.prints.clear();
            p.lines.push_back({-100, -100, -50, -100, QColor(0, 0, 0), 0});
        }
        const QString rulesPdf = pdf.chopped(4) + QStringLiteral("_rules.pdf");
        ASSERT_TRUE(writePdf(rules, pdfA4PageGeometry(), rulesPdf));
        const QString prefix = pdf.chopped(4) + QStringLiteral("_selection");
        const QString rulesPrefix = rulesPdf.chopped(4);
        rctest::runPdfReaders({QStringLiteral("selection"), pdf, prefix, QString::number(dpi)});
        rctest::runPdfReaders({QStringLiteral("selection"), rulesPdf, rulesPrefix, QString::number(dpi)});
        int wrong = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const QImage printed(QStringLiteral("%1-%2-print.png").arg(prefix).arg(p));
            const QImage selected(QStringLiteral("%1-%2-selected.png").arg(prefix).arg(p));
            const QImage ruled(QStringLiteral("%1-%2-print.png").arg(rulesPrefix).arg(p));
            ASSERT_FALSE(printed.isNull());
            ASSERT_EQ(selected.size(), printed.size());
            ASSERT_EQ(ruled.size(), printed.size());
            const auto ink = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
            for (const CharacterCell& c : characterCells(pages[p], pdfA4PageGeometry(), dpi)) {
                ++characters;
                const QRect cell = c.cell.intersected(printed.rect());
                int glyph = 0, extra = 0, missing = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) {
                        const bool text = ink(printed, x, y) < 128 && ink(ruled, x, y) > 200;
                        glyph += text;
                        if (ink(selected, x, y) < 128 && ink(printed, x, y) > 200) ++extra;
                        if (text && ink(selected, x, y) > 200) ++missing;
                    }
                if ((extra + missing > 3 + glyph / 10) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": \"" << QString(c.c).toStdString() << "\" at ("
                                  << c.cell.x() << ", " << c.cell.y() << ") selected: " << extra
                                  << " pixels inked that the page leaves blank, " << missing << " of its " << glyph
                                  << " pixels blank";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_GT(characters, 5000);
}

// A copy Ghostscript writes again (print-to-PDF drivers, PDF/A converters,
// "make this PDF smaller" tools) keeps the codes without the marked spans.
// Read with poppler's library as the GNOME viewer copies a whole page, it
// gives every number the page prints as its own token: none glued to the
// next cell of its row ("6.406517.6016" for "6.4065" and "17.6016"), none
// lost of those on the sheet (MuPDF's reading of the document: a value
// placed off the printable area is not printed).
TEST_F(PdfLines, PopplerReadsAGhostscriptCopyWithEveryNumberApart) {
    int numbers = 0;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        const QString rewritten = ghostscriptCopyOf(pdf);
        ASSERT_FALSE(rewritten.isEmpty());
        const QStringList copied = rctest::pdfReaderPages(QStringLiteral("poppler-glib"), rewritten);
        const QStringList onTheSheet = rctest::pdfReaderPages(QStringLiteral("mupdf"), pdf);
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        ASSERT_EQ(onTheSheet.size(), qsizetype(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::set<QString> printed = numbersPrinted(pages[p]);
            const std::set<QString> read = numbersIn(copied[qsizetype(p)]);
            const std::set<QString> shown = numbersIn(onTheSheet[qsizetype(p)]);
            numbers += int(printed.size());
            int wrong = 0;
            for (const QString& n : read)
                if (!printed.count(n) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": the copy reads " << n.toStdString() << ", not printed";
            for (const QString& n : printed)
                if (shown.count(n) && !read.count(n) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": the copy loses " << n.toStdString();
            EXPECT_EQ(wrong, 0) << "page " << p + 1 << " reads\n" << copied[qsizetype(p)].toStdString();
        }
    }
    EXPECT_GT(numbers, 1000);
}

// pdf.js, the reader of Firefox's viewer, joins a line's pieces of text as
// its text layer copies them: each value of a table row and of a figure
// comes out apart, so that its text holds no number the page does not
// print ("3.05251.220" for "3.0525" and "1.220" two blanks apart).
TEST_F(PdfLines, PdfJsReadsNoNumberThePageDoesNotPrint) {
    int numbers = 0;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QStringList copied = rctest::pdfJsPages(pdfOf(design, pages));
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::set<QString> printed = numbersPrinted(pages[p]);
            int unprinted = 0;
            for (const QString& n : numbersIn(copied[qsizetype(p)])) {
                ++numbers;
                if (!printed.count(n) && ++unprinted <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": pdf.js reads " << n.toStdString() << ", not printed";
            }
            EXPECT_EQ(unprinted, 0) << "page " << p + 1;
        }
    }
    EXPECT_GT(numbers, 1000);
}

// Ghostscript's own text (txtwrite) of a copy it writes again (the text
// print-to-PDF, PDF/A and shrinking tools pass on) gives every printed
// number it reads in the document, and none with digits joined to it: a
// table cell's closing blank or a full-width blank beside a number read as
// "0" made "350" into "3500". (Ghostscript reads the copy's other non-ASCII
// characters byte by byte, so a row of full-width blanks still reads as
// zeros and kana as "0" and a letter: numbers of no printed number.)
TEST_F(PdfLines, GhostscriptReadsItsOwnCopyWithEveryPrintedNumberWhole) {
    int numbers = 0;
    for (const char* design : kThreeDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        const QString rewritten = ghostscriptCopyOf(pdf);
        ASSERT_FALSE(rewritten.isEmpty());
        const QStringList original = rctest::ghostscriptText(pdf);
        const QStringList copied = rctest::ghostscriptText(rewritten);
        ASSERT_EQ(original.size(), qsizetype(pages.size()));
        ASSERT_EQ(copied.size(), qsizetype(pages.size()));
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::set<QString> printed = numbersPrinted(pages[p]);
            const std::set<QString> read = numbersIn(original[qsizetype(p)]);
            const std::set<QString> found = numbersIn(copied[qsizetype(p)]);
            int wrong = 0;
            for (const QString& n : read) {
                ++numbers;
                if (printed.count(n) && !found.count(n) && ++wrong <= 10)
                    ADD_FAILURE() << "page " << p + 1 << ": " << n.toStdString() << " is lost in the copy";
            }
            for (const QString& n : found) {
                if (printed.count(n)) continue;
                for (const QString& m : printed)
                    if (m.size() >= 2 && (n.startsWith(m) || n.endsWith(m))) {
                        if (++wrong <= 10)
                            ADD_FAILURE() << "page " << p + 1 << ": the copy reads " << n.toStdString() << " for "
                                          << m.toStdString();
                        break;
                    }
            }
            EXPECT_EQ(wrong, 0) << "page " << p + 1 << " reads\n" << copied[qsizetype(p)].toStdString();
        }
    }
    EXPECT_GT(numbers, 1000);
}

// Evince's find bar (poppler_page_find_text) finds every place where a page
// prints one full-width blank between two characters ("・形　式", "鉄　筋",
// "(　)内は"), typed with the full-width blank or with one half-width
// blank, as people type it; with the blank given as two half-width blanks
// it found neither.
TEST_F(PdfLines, EvinceFindsAPhraseAcrossALoneFullWidthBlankTypedEitherWay) {
    static const QRegularExpression loneBlank(QStringLiteral("(?<=[^ \\x{3000}])\\x{3000}(?=[^ \\x{3000}])"));
    int places = 0;
    for (const char* design : kThreeDesigns) {
        SCOPED_TRACE(design);
        const std::vector<RecordedPage> pages = wholeReport(design);
        ASSERT_GE(pages.size(), 7u);
        const QString pdf = pdfOf(design, pages);
        std::vector<std::pair<int, QString>> typed;
        for (size_t p = 0; p < pages.size(); ++p)
            for (const RecordedPrint& print : pages[p].prints) {
                const QString text = print.text();
                for (auto it = loneBlank.globalMatch(text); it.hasNext();) {
                    const qsizetype at = it.next().capturedStart();
                    const QString before = text.mid(at - 1, 1), after = text.mid(at + 1, 1);
                    typed.emplace_back(int(p), before + QChar(0x3000) + after);
                    typed.emplace_back(int(p), before + u' ' + after);
                }
            }
        places += int(typed.size() / 2);
        std::set<std::pair<int, QString>> found;
        for (const rctest::SearchHit& h : rctest::popplerSearch(pdf, typed, true)) found.insert({h.page, h.word});
        int missing = 0;
        for (const auto& t : typed)
            if (!found.count(t) && ++missing <= 10)
                ADD_FAILURE() << "page " << t.first + 1 << ": \"" << t.second.toStdString() << "\" not found";
        EXPECT_EQ(missing, 0);
    }
    EXPECT_GE(places, 20);
}
