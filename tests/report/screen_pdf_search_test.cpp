// A whole report printed into a PDF, searched as a person searches it in
// the GNOME or KDE viewer (poppler's own search): every word found is
// highlighted on its own glyphs, where the recording printed it.
#include "pdf_tools.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "report_flow_fixture.h"

#include <QDir>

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

}  // namespace

class PdfSearch : public ReportFlow {};

TEST_F(PdfSearch, EveryWordFoundIsHighlightedOnItsOwnGlyphs) {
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
    const std::vector<RecordedPage>& pages = sink.jobs()[0];
    ASSERT_EQ(pages.size(), 10u);
    const PageGeometry g = sink.geometry();
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(dir);
    const QString pdf = dir + QStringLiteral("pdf_search_whole_report.pdf");
    QString why;
    ASSERT_TRUE(writePdf(pages, g, pdf, &why)) << why.toStdString();

    // Every word of every page, searched on its page; where each of its
    // occurrences stands, in points from the sheet's corner.
    std::vector<std::pair<int, QString>> words;
    std::map<std::pair<int, QString>, std::vector<QRectF>> placesOf;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::vector<PlacedChar>> runs = wordRuns(pages[p]);
        std::set<QString> onPage;
        for (const std::vector<PlacedChar>& run : runs) {
            QString word;
            for (const PlacedChar& c : run) word += c.c;
            onPage.insert(word);
        }
        for (const QString& word : onPage) {
            words.emplace_back(int(p), word);
            // Every place it stands, inside longer words too, compared as
            // poppler compares.
            QString key;
            for (QChar c : word) key += searchForm(c);
            std::vector<QRectF>& places = placesOf[{int(p), word}];
            for (const std::vector<PlacedChar>& run : runs) {
                QString text;
                std::vector<size_t> charOf;  // the run's character of each compared one
                for (size_t i = 0; i < run.size(); ++i) {
                    const QString f = searchForm(run[i].c);
                    text += f;
                    charOf.insert(charOf.end(), size_t(f.size()), i);
                }
                for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
                    const PlacedChar& first = run[charOf[size_t(at)]];
                    const PlacedChar& last = run[charOf[size_t(at + key.size() - 1)]];
                    places.push_back(QRectF(QPointF((g.LeftMargin + first.x) / 20, (g.TopMargin + first.y) / 20),
                                            QPointF((g.LeftMargin + last.x + last.w) / 20,
                                                    (g.TopMargin + last.y + last.h) / 20)));
                }
            }
        }
    }
    ASSERT_GT(words.size(), 400u);

    const std::vector<rctest::SearchHit> hits = rctest::popplerSearch(pdf, words);
    std::set<std::pair<int, QString>> found;
    int misplaced = 0;
    for (const rctest::SearchHit& h : hits) {
        found.insert({h.page, h.word});
        const std::vector<QRectF>& places = placesOf[{h.page, h.word}];
        // On the glyphs: from the first to the last across, within less
        // than half the narrowest character (a 9-point half-width one, 4.5
        // points; poppler ends a box where an overlapping label starts); up
        // and down over them, as high as the line poppler takes them for
        // (rows of a table set half a line apart are one line to it).
        const bool onGlyphs = std::any_of(places.begin(), places.end(), [&](const QRectF& r) {
            return std::fabs(h.box.left() - r.left()) < 2 && std::fabs(h.box.right() - r.right()) < 2 &&
                   h.box.top() < r.top() + 1 && h.box.bottom() > r.bottom() - 1 && h.box.height() < r.height() * 2.5;
        });
        if (!onGlyphs && ++misplaced <= 20) {
            const QRectF near = places.empty() ? QRectF() : places.front();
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
