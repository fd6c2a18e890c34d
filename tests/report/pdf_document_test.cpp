// The report's PDF as a viewer shows it: colours and draw styles of
// segments and text, both report fonts embedded, and what the report fonts
// cannot draw still printed in full.
#include "report/page_surface.h"
#include "report/pdf_document.h"
#include "pdf_tools.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <gtest/gtest.h>

namespace {

struct ReportFonts : ::testing::Environment {
    void SetUp() override { installReportFonts(); }
};
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new ReportFonts);

QString picture(const QString& name) {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(dir);
    return dir + name;
}

// A piece of the first page as poppler draws it: the rectangle in twips of
// the printable area, at the given resolution.
QImage pdfPiece(const QString& pdf, const PageGeometry& g, double x, double y, double w, double h, int dpi) {
    const double k = dpi / 1440.0;
    const QString prefix = pdf + QStringLiteral(".piece");
    const auto px = [&](double twips) { return QString::number(static_cast<int>(std::lround(twips * k))); };
    rctest::runPoppler(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                        QStringLiteral("-x"), px(g.LeftMargin + x), QStringLiteral("-y"), px(g.TopMargin + y),
                        QStringLiteral("-W"), px(w), QStringLiteral("-H"), px(h), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The pixels of a row that are inked, and whether any is of the colour.
struct Row {
    int inked = 0;
    int gaps = 0;  // inked to blank changes
    bool magenta = false;
};
Row readRow(const QImage& image, int y) {
    Row r;
    bool was = false;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const bool ink = qGray(c.rgb()) < 230;
        if (ink) ++r.inked;
        if (was && !ink) ++r.gaps;
        was = ink;
        if (c.red() > 150 && c.blue() > 150 && c.green() < 100) r.magenta = true;
    }
    return r;
}

}  // namespace

// A solid black rule is unbroken, a dotted and a dash-dot-dot magenta rule
// are broken into pieces and magenta, and magenta text is magenta.
TEST(ReportPdf, SegmentsAndTextKeepTheirColourAndStyle) {
    RecordingSurface s;
    s.line(1000, 1000, 3000, 1000);
    s.ForeColor = QColor(255, 0, 255);
    s.DrawStyle = 2;
    s.line(1000, 1100, 3000, 1100);
    s.DrawStyle = 4;
    s.line(1000, 1200, 3000, 1200);
    s.DrawStyle = 0;
    s.CurrentX = 1000;
    s.CurrentY = 1400;
    s.print("■■■");
    const QString pdf = picture(QStringLiteral("pdf_styles.pdf"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));

    // 1200 dots an inch: a dot of the dotted rule is two pixels long.
    const QImage rules = pdfPiece(pdf, s.geometry(), 1100, 960, 1800, 280, 1200);
    ASSERT_FALSE(rules.isNull());
    const auto rowNear = [&](double twipsY) {
        // The most inked row within a pixel or two of the rule.
        Row best;
        const int y = static_cast<int>(std::lround((twipsY - 960) * 1200.0 / 1440.0));
        for (int dy = -3; dy <= 3; ++dy) {
            const Row r = readRow(rules, std::clamp(y + dy, 0, rules.height() - 1));
            if (r.inked > best.inked) best = r;
        }
        return best;
    };
    const Row solid = rowNear(1000), dotted = rowNear(1100), dashDotDot = rowNear(1200);
    EXPECT_GT(solid.inked, rules.width() * 0.98);
    EXPECT_EQ(solid.gaps, 0);
    EXPECT_FALSE(solid.magenta);
    for (const Row& r : {dotted, dashDotDot}) {
        EXPECT_TRUE(r.magenta);
        EXPECT_GT(r.gaps, 100);
        EXPECT_LT(r.inked, rules.width() * 0.8);
    }
    EXPECT_GT(dashDotDot.inked, dotted.inked);  // its dashes are longer than dots

    const QImage text = pdfPiece(pdf, s.geometry(), 1000, 1400, 660, 220, 300);
    ASSERT_FALSE(text.isNull());
    EXPECT_TRUE(readRow(text, text.height() / 2).magenta);
}

// Within one run every character stands at its own fixed-pitch place, past
// blanks of either width too: each square's ink lies in its own cell.
TEST(ReportPdf, CharactersAfterBlanksKeepTheirPlaces) {
    RecordingSurface s;
    s.CurrentX = 1000;
    s.CurrentY = 2000;
    s.print("■  ■　■a■");  // half-width blanks, an ideographic blank, a half-width letter
    const QString pdf = picture(QStringLiteral("pdf_places.pdf"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));
    const int dpi = 288;
    const double k = dpi / 1440.0;
    const QImage row = pdfPiece(pdf, s.geometry(), 0, 2000, 4000, 220, dpi);
    ASSERT_FALSE(row.isNull());
    // Cells of the squares, in twips from the left edge of the area.
    for (double cell : {1000.0, 1000 + 220 + 220.0, 1000 + 440 + 220 + 220.0, 1000 + 880 + 220 + 110.0}) {
        SCOPED_TRACE(cell);
        const int from = static_cast<int>(std::lround(cell * k)), to = static_cast<int>(std::lround((cell + 220) * k));
        int inkedColumns = 0;
        for (int x = from; x < to; ++x)
            if (qGray(row.pixel(x, row.height() / 2)) < 128) ++inkedColumns;
        EXPECT_GT(inkedColumns, (to - from) * 0.7);
        // Blank just outside the cell on both sides.
        EXPECT_GT(qGray(row.pixel(from - 3, row.height() / 2)), 200);
        EXPECT_GT(qGray(row.pixel(to + 2, row.height() / 2)), 200);
    }
}

// Mincho and Gothic text embed both fonts, each with only its glyphs.
TEST(ReportPdf, BothReportFontsAreEmbeddedAsSubsets) {
    RecordingSurface s;
    s.print("設計条件");
    s.FontName = QStringLiteral("ＭＳ ゴシック");
    s.print("略配筋図");
    const std::optional<QByteArray> document = reportPdfDocument(s.pages(), s.geometry());
    ASSERT_TRUE(document.has_value());
    const QString pdf = picture(QStringLiteral("pdf_two_fonts.pdf"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));
    const QString fonts = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdffonts"), {pdf}));
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("[A-Z]{6}\\+IPAMincho +CID TrueType +Identity-H +yes yes yes"))))
        << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("[A-Z]{6}\\+IPAGothic +CID TrueType +Identity-H +yes yes yes"))))
        << fonts.toStdString();
    EXPECT_LT(QFileInfo(pdf).size(), 20000);
    EXPECT_EQ(rctest::pdfText(pdf), std::vector<QStringList>{(QStringList{QStringLiteral("設計条件"), QStringLiteral("略配筋図")})});
}

// A character neither report font has is left to Qt's PDF writer, which
// draws it in a font of the system's that has it: the document is still
// written whole, with its text as printed. So is bold type, which the report
// fonts have no face for (the pages print none).
TEST(ReportPdf, WhatTheFontsCannotDrawIsStillPrinted) {
    RecordingSurface s;
    s.print("§１．設計条件");
    s.print("D13⌀13.000");
    EXPECT_FALSE(reportPdfDocument(s.pages(), s.geometry()).has_value());
    const QString pdf = picture(QStringLiteral("pdf_not_in_the_fonts.pdf"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));
    const std::vector<QStringList> pages = rctest::pdfText(pdf);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2);
    EXPECT_EQ(pages[0][0], QStringLiteral("§１．設計条件"));
    // The character drawn alone is a run of its own, which viewers may set
    // off with a blank.
    EXPECT_EQ(QString(pages[0][1]).remove(u' '), QStringLiteral("D13⌀13.000"));
    const QString fonts = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdffonts"), {pdf}));
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVu"))) << fonts.toStdString();

    RecordingSurface bold;
    bold.FontBold = true;
    bold.print("W1=12.000");
    EXPECT_FALSE(reportPdfDocument(bold.pages(), bold.geometry()).has_value());
    EXPECT_TRUE(writePdf(bold.pages(), bold.geometry(), picture(QStringLiteral("pdf_bold.pdf"))));
}
