// A whole report printed into a PDF, searched as a person searches it in
// the GNOME or KDE viewer (poppler's own search) and in MuPDF's viewers:
// every word found is highlighted on its own glyphs, where the recording
// printed it, and a drag over a number copies that number.
#include "pdf_tools.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "report_flow_fixture.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// One printed character where the page shows it, in twips.
struct PlacedChar {
    QChar c;
    double x, w, y, h;
};

// The page's characters in runs without a blank or a gap between them
// (what a viewer takes for one word or more), each run from left to right.
// The characters of one line (one top edge) from different Prints join
// when they touch.
std::vector<std::vector<PlacedChar>> wordRuns(const RecordedPage& page) {
    std::map<double, std::vector<PlacedChar>> lines;
    for (const RecordedPrint& p : page.prints)
        for (const RecordedText& t : p.items) {
            double x = t.x;
            for (QChar c : t.text) {
                const double w = PageSurface::textWidthFor(QString(c), t.fontSize);
                if (c.unicode() > 0x20 && c.unicode() != 0x3000)
                    lines[t.y].push_back({c, x, w, t.y, PageSurface::lineHeightFor(t.fontSize)});
                x += w;
            }
        }
    std::vector<std::vector<PlacedChar>> runs;
    for (auto& [y, chars] : lines) {
        std::stable_sort(chars.begin(), chars.end(), [](const PlacedChar& a, const PlacedChar& b) { return a.x < b.x; });
        for (const PlacedChar& c : chars) {
            if (runs.empty() || runs.back().empty() || std::fabs(runs.back().back().x + runs.back().back().w - c.x) > 0.5 ||
                runs.back().back().y != c.y)
                runs.emplace_back();
            runs.back().push_back(c);
        }
    }
    return runs;
}

// What poppler compares when it searches: each character in its
// compatibility form (full-width letters as half-width ones).
QString searchForm(QChar c) { return QString(c).normalized(QString::NormalizationForm_KC); }

// A place a word (or a number) is printed, in points from the sheet's
// corner, with its first and last characters' cells across.
struct WordPlace {
    QRectF box;
    double firstLeft, firstRight, lastLeft, lastRight;
    bool exact = true;  // the word's own characters, not only alike in the form compared
};
WordPlace placeOf(const std::vector<PlacedChar>& run, size_t first, size_t last, const PageGeometry& g) {
    const PlacedChar& a = run[first];
    const PlacedChar& b = run[last];
    return {QRectF(QPointF((g.LeftMargin + a.x) / 20, (g.TopMargin + a.y) / 20),
                   QPointF((g.LeftMargin + b.x + b.w) / 20, (g.TopMargin + b.y + b.h) / 20)),
            (g.LeftMargin + a.x) / 20, (g.LeftMargin + a.x + a.w) / 20, (g.LeftMargin + b.x) / 20,
            (g.LeftMargin + b.x + b.w) / 20};
}

// Whether a highlighted box lies on the glyphs of one of the places: from
// the first to the last across, within less than half the narrowest
// character (a 9-point half-width one, 4.5 points; poppler ends a box where
// an overlapping label starts), and within a quarter of an 11-point size
// (poppler spreads a marked span's text evenly over its glyphs: a
// half-width character before a lone full-width blank shares the span);
// up and down over them, as high as the line
// the viewer takes them for (rows of a table set half a line apart are one
// line to it).
bool onTheGlyphs(const QRectF& box, const std::vector<WordPlace>& places) {
    return std::any_of(places.begin(), places.end(), [&](const WordPlace& p) {
        const QRectF& r = p.box;
        return std::fabs(box.left() - r.left()) < 2 && std::fabs(box.right() - r.right()) < 2.8 &&
               box.top() < r.top() + 1 && box.bottom() > r.bottom() - 1 && box.height() < r.height() * 2.5;
    });
}

// Every word of every page (and with numbers, every number inside a longer
// word: "2.500" in "y=H/3=2.500/3=0.833m") and every place it stands,
// inside longer words too, the characters compared in the form given.
struct PrintedWords {
    std::vector<std::pair<int, QString>> words;
    std::map<std::pair<int, QString>, std::vector<WordPlace>> placesOf;
};
template <class Form>
PrintedWords printedWords(const std::vector<RecordedPage>& pages, const PageGeometry& g, Form form,
                          bool withNumbers = false) {
    static const QRegularExpression number(QStringLiteral("[0-9](?:[0-9,.]*[0-9])?"));
    PrintedWords out;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::vector<PlacedChar>> runs = wordRuns(pages[p]);
        std::set<QString> onPage;
        for (const std::vector<PlacedChar>& run : runs) {
            QString word;
            for (const PlacedChar& c : run) word += c.c;
            onPage.insert(word);
            if (withNumbers)
                for (auto it = number.globalMatch(word); it.hasNext();) onPage.insert(it.next().captured());
        }
        for (const QString& word : onPage) {
            out.words.emplace_back(int(p), word);
            QString key;
            for (QChar c : word) key += form(c);
            std::vector<WordPlace>& places = out.placesOf[{int(p), word}];
            for (const std::vector<PlacedChar>& run : runs) {
                QString text;
                std::vector<size_t> charOf;  // the run's character of each compared one
                for (size_t i = 0; i < run.size(); ++i) {
                    const QString f = form(run[i].c);
                    text += f;
                    charOf.insert(charOf.end(), size_t(f.size()), i);
                }
                for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
                    const size_t first = charOf[size_t(at)], last = charOf[size_t(at + key.size() - 1)];
                    places.push_back(placeOf(run, first, last, g));
                    QString original;
                    for (size_t i = first; i <= last; ++i) original += run[i].c;
                    places.back().exact = original == word;
                }
            }
        }
    }
    return out;
}

}  // namespace

class PdfSearch : public ReportFlow {
protected:
    // The whole report of a wall with its section design, printed on A4
    // and written into a PDF.
    void printWholeReport(std::vector<RecordedPage>& pages, PageGeometry& g, QString& pdf) {
        buildDesign("1.2", "0.6", "0.3");
        sectionDesign();
        RecordingSink sink(pdfA4PageGeometry());
        {
            ScopedPrintSink use(&sink);
            sh->onNextModal<Form15>([](Form15& d) {
                d.opt5->click();
                d.chk3->click();
                d.chk_P->click();
                d.txt_P->setText(QStringLiteral("1"));
                d.cmd1->click();
            });
            mw->Men_FPrn->trigger();
        }
        ASSERT_EQ(sink.jobs().size(), 1u) << (sh->lastMessage() ? sh->lastMessage()->text.toStdString() : "");
        pages = sink.jobs()[0];
        ASSERT_EQ(pages.size(), 10u);
        g = sink.geometry();
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        pdf = dir + QStringLiteral("pdf_search_whole_report.pdf");
        QString why;
        ASSERT_TRUE(writePdf(pages, g, pdf, &why)) << why.toStdString();
    }
};

TEST_F(PdfSearch, EveryWordFoundIsHighlightedOnItsOwnGlyphs) {
    std::vector<RecordedPage> pages;
    PageGeometry g;
    QString pdf;
    ASSERT_NO_FATAL_FAILURE(printWholeReport(pages, g, pdf));
    // Compared as poppler compares: each character in its compatibility
    // form (full-width letters as half-width ones).
    const PrintedWords printed = printedWords(pages, g, searchForm);
    const auto& words = printed.words;
    ASSERT_GT(words.size(), 400u);

    const std::vector<rctest::SearchHit> hits = rctest::popplerSearch(pdf, words);
    std::set<std::pair<int, QString>> found;
    int misplaced = 0;
    for (const rctest::SearchHit& h : hits) {
        found.insert({h.page, h.word});
        const std::vector<WordPlace>& places = printed.placesOf.at({h.page, h.word});
        const bool onGlyphs = onTheGlyphs(h.box, places);
        if (!onGlyphs && ++misplaced <= 20) {
            const QRectF near = places.empty() ? QRectF() : places.front().box;
            ADD_FAILURE() << "page " << h.page + 1 << " \"" << h.word.toStdString() << "\" highlighted at "
                          << h.box.left() << ".." << h.box.right() << " x " << h.box.top() << ".." << h.box.bottom()
                          << " pt; printed at " << near.left() << ".." << near.right() << " x " << near.top() << ".."
                          << near.bottom() << (places.size() > 1 ? " (and elsewhere)" : "");
        }
    }
    EXPECT_EQ(misplaced, 0) << "of " << hits.size() << " matches";
    // And every word is found.
    int missing = 0;
    for (const auto& w : words)
        if (!found.count(w) && ++missing <= 20)
            ADD_FAILURE() << "page " << w.first + 1 << ": \"" << w.second.toStdString() << "\" not found";
    EXPECT_EQ(missing, 0) << "of " << words.size() << " words";
}

// MuPDF (mutool, PyMuPDF and the viewers built on it) boxes each character
// by its code's width: every word and every number its search finds is
// highlighted on its own glyphs, not a cell wider where a blank follows,
// and a drag from a quarter into the first glyph to three quarters into the
// last copies exactly that word or number ("6.4065", not "6.406").
TEST_F(PdfSearch, MuPdfBoxesEveryWordOnItsGlyphsAndADragCopiesItWhole) {
    std::vector<RecordedPage> pages;
    PageGeometry g;
    QString pdf;
    ASSERT_NO_FATAL_FAILURE(printWholeReport(pages, g, pdf));
    // MuPDF's search takes full-width letters and digits as half-width
    // ones, and ASCII letters in either case as one.
    const auto form = [](QChar c) {
        const QString f = searchForm(c);
        return f.size() == 1 && f[0].unicode() < 0x80 ? f.toLower() : f;
    };
    const PrintedWords printed = printedWords(pages, g, form, true);
    std::vector<rctest::MuPdfRequest> requests;
    for (const auto& [page, word] : printed.words) {
        const std::vector<WordPlace>& places = printed.placesOf.at({page, word});
        const auto exact = std::find_if(places.begin(), places.end(), [](const WordPlace& p) { return p.exact; });
        if (exact == places.end()) continue;
        const WordPlace& at = *exact;
        requests.push_back({page, word, at.firstLeft + (at.firstRight - at.firstLeft) / 4,
                            at.lastLeft + (at.lastRight - at.lastLeft) * 3 / 4, at.box.center().y()});
    }
    ASSERT_GT(requests.size(), 500u);
    const std::vector<rctest::MuPdfRead> reads = rctest::muPdfRead(pdf, requests);
    int misplaced = 0, missing = 0, miscopied = 0, hits = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const rctest::MuPdfRequest& r = requests[i];
        const std::vector<WordPlace>& places = printed.placesOf.at({r.page, r.word});
        if (reads[i].copied != r.word && ++miscopied <= 20)
            ADD_FAILURE() << "page " << r.page + 1 << ": a drag over \"" << r.word.toStdString() << "\" copies \""
                          << reads[i].copied.toStdString() << '"';
        if (reads[i].hits.empty() && ++missing <= 20)
            ADD_FAILURE() << "page " << r.page + 1 << ": \"" << r.word.toStdString() << "\" not found";
        for (const QRectF& box : reads[i].hits) {
            ++hits;
            // Across as poppler's, from where one place starts to where one
            // ends on its line (MuPDF gives matches side by side, "3" in
            // "333", one box); up and down over the middle of the line.
            const auto starts = [&](const WordPlace& p) {
                return std::fabs(box.left() - p.box.left()) < 2 && box.top() < p.box.center().y() &&
                       box.bottom() > p.box.center().y();
            };
            const auto ends = [&](const WordPlace& p) {
                return std::fabs(box.right() - p.box.right()) < 2 && box.top() < p.box.center().y() &&
                       box.bottom() > p.box.center().y();
            };
            const bool onGlyphs = std::any_of(places.begin(), places.end(), starts) &&
                                  std::any_of(places.begin(), places.end(), ends);
            if (!onGlyphs && ++misplaced <= 20)
                ADD_FAILURE() << "page " << r.page + 1 << " \"" << r.word.toStdString() << "\" highlighted at "
                              << box.left() << ".." << box.right() << " x " << box.top() << ".." << box.bottom()
                              << " pt; printed at " << places.front().box.left() << ".."
                              << places.front().box.right() << (places.size() > 1 ? " (and elsewhere)" : "");
        }
    }
    EXPECT_EQ(miscopied, 0) << "of " << requests.size() << " drags";
    EXPECT_EQ(missing, 0) << "of " << requests.size() << " words";
    EXPECT_EQ(misplaced, 0) << "of " << hits << " matches";
}
