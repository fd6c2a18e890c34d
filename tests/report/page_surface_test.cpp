#include "report/page_surface.h"
#include "pdf_tools.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReportFonts : ::testing::Environment {
    void SetUp() override { installReportFonts(); }
};
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new ReportFonts);

int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

// The smallest rectangle holding every non-white pixel of the region.
QRect inkBox(const QImage& image, const QRect& region) {
    QRect box;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(PageSurface, PrintAdvancesByFixedLineHeightAndReturnsToLeftEdge) {
    RecordingSurface s;
    s.CurrentX = 1500;
    s.CurrentY = 300;
    s.print("abc");
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 300 + 220);
    s.print();  // an empty line
    s.print("x");
    const auto& prints = s.page().prints;
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[0].x, 1500);
    EXPECT_EQ(prints[0].y, 300);
    EXPECT_TRUE(prints[1].items.empty());
    EXPECT_EQ(prints[2].x, 0);
    EXPECT_EQ(prints[2].y, 300 + 2 * 220);
}

TEST(PageSurface, LineHeightFollowsTheFontSizeUntilItIsSetAgain) {
    struct Case {
        double size;
        double advance;
    };
    for (const Case c : {Case{11, 220}, Case{11.25, 225}, Case{10, 200}, Case{9, 180}}) {
        RecordingSurface s(defaultPageGeometry(), 11.25);
        s.FontSize = c.size;
        s.print("a");
        s.print("b");
        s.print("c");
        EXPECT_DOUBLE_EQ(s.page().prints[2].y, 2 * c.advance) << c.size;
        EXPECT_DOUBLE_EQ(s.page().prints[2].items[0].fontSize, c.size);
    }
}

TEST(PageSurface, CanvasStartsInItsOwnFontSize) {
    RecordingSurface canvas(defaultPageGeometry(), 11.25);
    canvas.print("a");
    EXPECT_DOUBLE_EQ(canvas.page().prints[0].items[0].fontSize, 11.25);
    EXPECT_DOUBLE_EQ(canvas.CurrentY, 225);
}

TEST(PageSurface, ItemsFollowEachOtherAtFixedPitch) {
    RecordingSurface s;
    s.CurrentX = 100;
    s.print(QStringLiteral("ab"), "設計", QString(), "x");
    const auto& items = s.page().prints[0].items;
    ASSERT_EQ(items.size(), 3u);  // the empty item adds nothing
    EXPECT_EQ(items[0].x, 100);
    EXPECT_EQ(items[1].x, 100 + 2 * 110);           // two half-width characters at 11 pt
    EXPECT_EQ(items[2].x, 100 + 2 * 110 + 2 * 220);  // two full-width characters
    EXPECT_EQ(s.page().prints[0].text(), QStringLiteral("ab設計x"));
}

TEST(PageSurface, TextWidthCountsHalfWidthKatakanaAndAsciiAsHalf) {
    struct Case {
        const char* text;
        double width;
    };
    for (const Case c : {Case{"", 0}, Case{" ", 110}, Case{"0.25", 440}, Case{"｡", 110}, Case{"･", 110},
                         Case{"§", 220}, Case{"°", 220}, Case{"σca=", 220 + 3 * 110}, Case{"　", 220},
                         Case{"𠮷a", 220 + 110}}) {
        RecordingSurface s;
        EXPECT_DOUBLE_EQ(s.TextWidth(QString::fromUtf8(c.text)), c.width) << c.text;
    }
    // A character beyond the basic plane is one character, and so is a
    // surrogate without its partner.
    const QChar lone[] = {QChar(0xD842), QChar(u'a'), QChar(0xDFB7)};
    EXPECT_DOUBLE_EQ(PageSurface::textWidthFor(QStringView(lone, 3), 11), 220 + 110 + 220);
}

TEST(PageSurface, StateCarriesIntoEachItem) {
    RecordingSurface s;
    s.ForeColor = QColor(255, 0, 255);
    s.FontSize = 9;
    s.print("NG");
    s.ForeColor = QColor(0, 0, 0);
    s.DrawStyle = 2;
    s.line(0, 0, 100, 100);
    const auto& t = s.page().prints[0].items[0];
    EXPECT_EQ(t.color, QColor(255, 0, 255));
    EXPECT_EQ(t.fontSize, 9);
    EXPECT_EQ(t.fontName, QStringLiteral("ＭＳ 明朝"));
    ASSERT_EQ(s.page().lines.size(), 1u);
    EXPECT_EQ(s.page().lines[0].drawStyle, 2);
    EXPECT_EQ(s.page().lines[0].color, QColor(0, 0, 0));
}

TEST(PageSurface, NewPageResetsOnlyThePosition) {
    RecordingSurface s;
    s.FontSize = 9;
    s.ForeColor = QColor(255, 0, 255);
    s.CurrentX = 500;
    s.print("first");
    s.NewPage();
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 0);
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.ForeColor, QColor(255, 0, 255));
    s.print("second");
    ASSERT_EQ(s.pageCount(), 2);
    EXPECT_EQ(s.page(0).printedLines(), QStringList{"first"});
    EXPECT_EQ(s.page(1).printedLines(), QStringList{"second"});
    EXPECT_EQ(s.page(1).prints[0].y, 0);
}

TEST(PageSurface, ClsErasesTheCanvas) {
    RecordingSurface s;
    s.print("old");
    s.line(0, 0, 10, 10);
    s.Cls();
    EXPECT_TRUE(s.currentPage().prints.empty());
    EXPECT_TRUE(s.currentPage().lines.empty());
    EXPECT_EQ(s.CurrentY, 0);
}

TEST(PageSurface, NewPageBeforeEndDocLeavesNoBlankSheet) {
    RecordingSurface s;
    s.print("page one");
    s.CurrentX = 5500;
    s.CurrentY = 15600;
    s.print("－ 1 －");
    s.NewPage();
    s.print();  // empty lines only: nothing drawn
    s.EndDoc();
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.pageCount(), 2);
    EXPECT_EQ(s.nonBlankPages().size(), 1u);
}

TEST(PageSurface, DefaultGeometryIsA4Portrait) {
    const PageGeometry g = defaultPageGeometry();
    EXPECT_NEAR(g.Width, 11906, 1);
    EXPECT_NEAR(g.Height, 16838, 1);
    // Everything the pages draw fits across: positions up to x 11250.
    EXPECT_GE(g.ScaleWidth, 11300);
    EXPECT_GT(g.ScaleHeight, 15600 + 220);
    EXPECT_NEAR(g.LeftMargin + g.ScaleWidth + g.LeftMargin, g.Width, 1);
    EXPECT_NEAR(g.TopMargin + g.ScaleHeight + g.TopMargin, g.Height, 1);
}

TEST(PageSurface, ReportGeometryIsTheDefaultPrintersOrA4) {
    const PageGeometry g = reportPageGeometry();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const PageGeometry want = info.isNull() ? defaultPageGeometry() : geometryFromPrinter(QPrinter(info, QPrinter::HighResolution));
    EXPECT_DOUBLE_EQ(g.Width, want.Width);
    EXPECT_DOUBLE_EQ(g.Height, want.Height);
    EXPECT_DOUBLE_EQ(g.ScaleWidth, want.ScaleWidth);
    EXPECT_DOUBLE_EQ(g.ScaleHeight, want.ScaleHeight);
    EXPECT_DOUBLE_EQ(g.LeftMargin, want.LeftMargin);
    EXPECT_DOUBLE_EQ(g.TopMargin, want.TopMargin);
}

// The render tool prints to a PDF file without a printer: its sheet must be
// the one the printer dialog's choice of a PDF file on A4 gives.
TEST(PageSurface, PdfA4GeometryIsThePdfPrintersOnA4) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("unused.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const PageGeometry want = geometryFromPrinter(printer);
    const PageGeometry g = pdfA4PageGeometry();
    EXPECT_DOUBLE_EQ(g.Width, want.Width);
    EXPECT_DOUBLE_EQ(g.Height, want.Height);
    EXPECT_DOUBLE_EQ(g.ScaleWidth, want.ScaleWidth);
    EXPECT_DOUBLE_EQ(g.ScaleHeight, want.ScaleHeight);
    EXPECT_DOUBLE_EQ(g.LeftMargin, want.LeftMargin);
    EXPECT_DOUBLE_EQ(g.TopMargin, want.TopMargin);
    EXPECT_NEAR(g.LeftMargin, 200, 1);   // 10 points
}

TEST(PageSurface, MinchoNamesResolveToFixedPitchIpaMincho) {
    EXPECT_EQ(reportFontFamily(QStringLiteral("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
    EXPECT_EQ(reportFontFamily(QStringLiteral("ＭＳ Ｐ明朝")), QStringLiteral("IPAMincho"));
    EXPECT_EQ(reportFontFamily(QStringLiteral("MS Gothic")), QStringLiteral("IPAGothic"));
    QFont f(QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("IPAMincho"));
}

TEST(PageRenderer, NonFiniteAndHugeCoordinatesDrawNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RecordedPage page;
    const double bad[] = {inf, -inf, nan, 1e300, -1e300, 3e9};
    for (double v : bad) {
        page.lines.push_back({v, 0, 100, 100, QColor(0, 0, 0), 0});
        page.lines.push_back({0, v, 100, 100, QColor(0, 0, 0), 0});
        page.lines.push_back({0, 0, v, v, QColor(0, 0, 0), 2});
        RecordedPrint p;
        p.items.push_back({QStringLiteral("X"), v, 100, 11, QStringLiteral("ＭＳ 明朝"), false, QColor(0, 0, 0)});
        p.items.push_back({QStringLiteral("X"), 100, v, 11, QStringLiteral("ＭＳ 明朝"), false, QColor(0, 0, 0)});
        p.items.push_back({QStringLiteral("X"), 100, 100, v, QStringLiteral("ＭＳ 明朝"), false, QColor(0, 0, 0)});
        page.prints.push_back(p);
    }
    // Far outside the page but finite: clipped away.
    page.lines.push_back({-5000, -5000, -100, -100, QColor(0, 0, 0), 0});
    page.lines.push_back({20000, 0, 30000, 20000, QColor(0, 0, 0), 0});
    const QImage image = renderPageImage(page, defaultPageGeometry(), 72);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(inkPixels(image), 0);

    // A degenerate geometry or target rectangle draws nothing either.
    QImage small(50, 50, QImage::Format_RGB32);
    small.fill(Qt::white);
    QPainter painter(&small);
    RecordedPage good;
    good.lines.push_back({0, 0, 1000, 1000, QColor(0, 0, 0), 0});
    renderRecording(good, painter, PageGeometry{}, QRectF(0, 0, 50, 50));
    renderRecording(good, painter, defaultPageGeometry(), QRectF(0, 0, nan, 50));
    renderRecording(good, painter, defaultPageGeometry(), QRectF(0, 0, 0, 50));
    painter.end();
    EXPECT_EQ(inkPixels(small), 0);
}

TEST(PageRenderer, SegmentCrossingThePageEdgeIsDrawnInsideOnly) {
    RecordedPage page;
    const PageGeometry g = defaultPageGeometry();
    page.lines.push_back({-1e6, 1000, 1e6, 1000, QColor(0, 0, 0), 0});
    const QImage image = renderPageImage(page, g, 72);
    EXPECT_GT(inkPixels(image), 100);
    // Nothing in the sheet's margin left of the printable area.
    const int marginPx = static_cast<int>(g.LeftMargin * 72 / 1440) - 1;
    for (int x = 0; x < marginPx; ++x)
        for (int y = 0; y < image.height(); ++y) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

TEST(PageRenderer, RenderedPageIsNotBlankAndFilesAreWritten) {
    RecordingSurface s;
    for (int i = 0; i < 5; ++i) s.print();
    s.print("          §１．設計条件（常時）");
    s.FontSize = 9;
    s.CurrentX = 2850;
    s.CurrentY = 3000;
    s.print("0.50");
    s.FontSize = 11;
    s.line(2850, 2600, 5000, 6000);
    const QImage image = renderPageImage(s.page(), s.geometry(), 100);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(inkPixels(image), 200);

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    ASSERT_TRUE(writePagePng(s.page(), s.geometry(), dir + "/page_surface_sample.png"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), dir + "/page_surface_sample.pdf"));
    EXPECT_GT(QFileInfo(dir + "/page_surface_sample.pdf").size(), 1000);
}

// Text and segments land where their twips say, on the PNG and on the PDF
// alike, up to the right-most positions the pages use.
TEST(PageRenderer, TextAndLinesLandAtTheirTwipsInPngAndPdf) {
    RecordingSurface s;
    s.line(11200, 1000, 11200, 3000);      // a rule at the right-most x the figures use
    s.line(0, 15600, 11250, 15600);        // the page-number row, across to x 11250
    s.CurrentX = 10980;
    s.CurrentY = 5000;
    s.print("■");                         // full width: x 10980 to 11200, y 5000 to 5220
    s.CurrentX = 5500;
    s.CurrentY = 8000;
    s.FontSize = 9;
    s.print("■");                         // 9 points: x 5500 to 5680
    const PageGeometry g = s.geometry();

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    ASSERT_TRUE(writePagePng(s.page(), g, dir + "/rendered_geometry.png", 144));
    ASSERT_TRUE(writePdf(s.pages(), g, dir + "/rendered_geometry.pdf"));

    struct Picture {
        const char* name;
        QImage image;
        int slack;  // pixels: poppler spreads an edge over a neighbour
    };
    const Picture pictures[] = {{"png", QImage(dir + "/rendered_geometry.png"), 1},
                                {"pdf", rctest::pdfPageImage(dir + "/rendered_geometry.pdf", 144), 2}};
    const double k = 144.0 / 1440.0;
    const auto px = [&](double twips, double margin) { return static_cast<int>(std::lround((margin + twips) * k)); };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(p.image.isNull());
        EXPECT_NEAR(p.image.width(), g.Width * k, 1);
        EXPECT_NEAR(p.image.height(), g.Height * k, 1);

        const int x11200 = px(11200, g.LeftMargin);
        const QRect rule = inkBox(p.image, QRect(x11200 - 30, px(1000, g.TopMargin) - 30, 60, 260));
        EXPECT_NEAR(rule.left(), x11200, p.slack);
        EXPECT_NEAR(rule.right(), x11200, p.slack);
        EXPECT_NEAR(rule.top(), px(1000, g.TopMargin), p.slack);
        EXPECT_NEAR(rule.bottom(), px(3000, g.TopMargin), p.slack);

        const int y15600 = px(15600, g.TopMargin);
        const QRect row = inkBox(p.image, QRect(0, y15600 - 10, p.image.width(), 20));
        EXPECT_NEAR(row.left(), px(0, g.LeftMargin), p.slack);
        EXPECT_NEAR(row.right(), px(11250, g.LeftMargin), p.slack);
        EXPECT_NEAR(row.top(), y15600, p.slack);

        // The glyph sits inside its character cell and fills most of it.
        struct Cell {
            double x, y, size;
        };
        for (const Cell c : {Cell{10980, 5000, 11}, Cell{5500, 8000, 9}}) {
            SCOPED_TRACE(c.size);
            const QRect cell(px(c.x, g.LeftMargin), px(c.y, g.TopMargin), px(c.size * 20, 0), px(c.size * 20, 0));
            const QRect glyph = inkBox(p.image, cell.adjusted(-20, -20, 20, 20));
            ASSERT_FALSE(glyph.isEmpty());
            EXPECT_GE(glyph.left(), cell.left() - p.slack);
            EXPECT_LE(glyph.right(), cell.right() + p.slack);
            EXPECT_GE(glyph.top(), cell.top() - p.slack);
            EXPECT_LE(glyph.bottom(), cell.bottom() + p.slack);
            EXPECT_GT(glyph.width(), cell.width() * 0.6);
            EXPECT_GT(glyph.height(), cell.height() * 0.6);
        }
    }
}

// Copying text out of the PDF gives each Print's characters. Readers that
// take the characters as shown (pypdf, pdfminer) get the blanks before and
// between them as printed, ideographic blanks and the half-width katakana
// middle dot (which the font shares with another character) included, and
// MuPDF the same with every blank half-width; poppler, which takes words by
// their places on the page, gets every word in order.
TEST(PdfTextLayer, CopiedTextIsThePrintedText) {
    RecordingSurface s;
    s.print("          §１．設計条件（常時）");
    s.print();
    s.print("             　   岡部･物部式による。(水平震度 Kh＝", "0.2", ")");
    s.print("   ", "ab  c", "   ");            // a blank item before the text, blanks after it
    s.CurrentX = 2850;
    s.FontSize = 9;
    s.print("0.50");
    s.FontSize = 11;
    s.print("　　　            なお、応力計算は、");
    s.NewPage();
    s.print("              ・築造地 ： ", "東京都中央区");
    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    const QString pdf = dir + "/pdf_text_layer.pdf";
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));

    const std::vector<QStringList> printed{
        {QStringLiteral("          §１．設計条件（常時）"),
         QStringLiteral("             　   岡部･物部式による。(水平震度 Kh＝0.2)"), QStringLiteral("   ab  c"),
         QStringLiteral("0.50"), QStringLiteral("　　　            なお、応力計算は、")},
        {QStringLiteral("              ・築造地 ： 東京都中央区")}};
    const auto lines = [](const QString& page) {
        QStringList out;
        for (const QString& l : page.split(u'\n'))
            if (!l.trimmed().isEmpty()) out << l;
        return out;
    };
    for (const QString& reader : rctest::pdfReaders()) {
        SCOPED_TRACE(reader.toStdString());
        const QStringList pages = rctest::pdfReaderPages(reader, pdf);
        ASSERT_EQ(pages.size(), 2);
        for (size_t p = 0; p < printed.size(); ++p) {
            if (reader == QStringLiteral("poppler")) {
                EXPECT_EQ(pages[qsizetype(p)].simplified(), printed[p].join(u' ').replace(QChar(0x3000), u' ').simplified());
            } else if (reader == QStringLiteral("mupdf")) {
                EXPECT_EQ(lines(pages[qsizetype(p)]), QStringList(printed[p]).replaceInStrings(QStringLiteral("\u3000"), QStringLiteral(" ")));
            } else {
                EXPECT_EQ(lines(pages[qsizetype(p)]), printed[p]);
            }
        }
    }
}

// "∑" is not in the report font: its look-alike "Σ" is drawn in the font's
// own shape and width, and the PDF's text keeps the "∑" printed, in one run
// with the characters around it.
TEST(PdfTextLayer, ALookAlikeIsDrawnWhereTheFontLacksTheCharacter) {
    RecordingSurface summation, sigma;
    for (auto [s, text] : {std::pair{&summation, "∑H"}, std::pair{&sigma, "ΣH"}}) {
        s->CurrentX = 1000;
        s->print(text, "=12.000kN/m");
    }
    EXPECT_EQ(renderPageImage(summation.page(), summation.geometry(), 150),
              renderPageImage(sigma.page(), sigma.geometry(), 150));

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    ASSERT_TRUE(writePdf(summation.pages(), summation.geometry(), dir + "/pdf_look_alike.pdf"));
    const std::vector<QStringList> pages = rctest::pdfText(dir + "/pdf_look_alike.pdf");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], QStringList{QStringLiteral("∑H=12.000kN/m")});
}

// The one test of a segment against a text's box, used to place figure
// values and by the layout checks: a box 100..200 × 100..150, inset 10.
TEST(PageSurface, SegmentCrossesABoxOnlyThroughItsInside) {
    struct Case { const char* what; double x1, y1, x2, y2; bool crosses; };
    const Case cases[] = {
        {"horizontal through the middle", 0, 125, 300, 125, true},
        {"ending inside", 0, 125, 150, 125, true},
        {"vertical through", 150, 0, 150, 300, true},
        {"diagonal through a corner region", 90, 90, 210, 160, true},
        {"along the top edge", 0, 100, 300, 100, false},
        {"within the inset", 0, 105, 300, 105, false},
        {"stopping short", 0, 125, 105, 125, false},
        {"beside the box", 250, 0, 250, 300, false},
        {"diagonal missing the corner", 0, 60, 120, 100, false},
        {"a point inside", 150, 125, 150, 125, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentCrossesBox(c.x1, c.y1, c.x2, c.y2, 100, 100, 200, 150, 10), c.crosses) << c.what;
    // A box that the inset shrinks to nothing is never crossed.
    EXPECT_FALSE(segmentCrossesBox(0, 105, 300, 105, 100, 100, 200, 115, 10));
}
