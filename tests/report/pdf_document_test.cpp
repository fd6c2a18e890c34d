// The report's PDF as a viewer shows it: colours and draw styles of
// segments and text, both report fonts embedded, and what the report fonts
// cannot draw still printed in full.
#include "report/page_surface.h"
#include "report/pdf_document.h"
#include "report/print_sink.h"
#include "report/truetype_font.h"
#include "pdf_tools.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
// are broken into pieces and magenta, and magenta text is magenta. At a
// viewer's usual zooms the dotted and dash-dot-dot rules show their dots and
// dashes as the print image draws them, not as a solid line.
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
    const auto rowNear = [](const QImage& image, int dpi, double twipsY) {
        // The most inked row within a pixel or two of the rule.
        Row best;
        const int y = static_cast<int>(std::lround((twipsY - 960) * dpi / 1440.0));
        for (int dy = -3; dy <= 3; ++dy) {
            const Row r = readRow(image, std::clamp(y + dy, 0, image.height() - 1));
            if (r.inked > best.inked) best = r;
        }
        return best;
    };
    const Row solid = rowNear(rules, 1200, 1000), dotted = rowNear(rules, 1200, 1100),
              dashDotDot = rowNear(rules, 1200, 1200);
    EXPECT_GT(solid.inked, rules.width() * 0.98);
    EXPECT_EQ(solid.gaps, 0);
    EXPECT_FALSE(solid.magenta);
    for (const Row& r : {dotted, dashDotDot}) {
        EXPECT_TRUE(r.magenta);
        EXPECT_GT(r.gaps, 20);
        EXPECT_LT(r.inked, rules.width() * 0.8);
    }
    EXPECT_GT(dashDotDot.inked, dotted.inked);  // its dashes are longer than dots

    // The print image draws a pixel to a pen width at 96 dots an inch: the
    // rules' dots and dashes over their length, which the PDF shows at 100,
    // 150 and 200 % alike.
    const auto piece = [&](const QImage& sheet, int dpi) {
        const auto px = [dpi](double twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
        return sheet.copy(px(s.geometry().LeftMargin + 1100), px(s.geometry().TopMargin + 960), px(1800), px(280));
    };
    const QImage image = piece(renderPageImage(s.page(), s.geometry(), 96), 96);
    for (int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        const QImage shown = pdfPiece(pdf, s.geometry(), 1100, 960, 1800, 280, dpi);
        ASSERT_FALSE(shown.isNull());
        for (double y : {1100.0, 1200.0}) {
            SCOPED_TRACE(y);
            const int drawn = rowNear(image, 96, y).gaps;
            EXPECT_GT(drawn, 20);
            EXPECT_NEAR(rowNear(shown, dpi, y).gaps, drawn, drawn * 0.15);
        }
    }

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

// A character neither report font has is drawn by the document writer as
// the font's geta mark "〓", in the font's own width, with the character
// itself in the copied text; the document embeds the report font alone.
// Bold type, which the report fonts have no face for (the pages print
// none), is the report font emboldened, heavier than the regular type.
TEST(ReportPdf, WhatTheFontsCannotDrawIsStillPrinted) {
    RecordingSurface s;
    s.print("§１．設計条件");
    const auto line = [&s](double y, const char* text) {
        s.CurrentX = 1000;
        s.CurrentY = y;
        s.print(text);
    };
    line(1000, "D13⌀13.000");
    line(2000, "D13〓13.000");
    s.FontBold = true;
    line(3000, "W1=12.000");
    s.FontBold = false;
    line(4000, "W1=12.000");
    const std::optional<QByteArray> document = reportPdfDocument(s.pages(), s.geometry());
    ASSERT_TRUE(document.has_value());
    const QString pdf = picture(QStringLiteral("pdf_not_in_the_fonts.pdf"));
    ASSERT_TRUE(writePdf(s.pages(), s.geometry(), pdf));
    EXPECT_EQ(rctest::pdfText(pdf), std::vector<QStringList>{(QStringList{
                                        QStringLiteral("§１．設計条件"), QStringLiteral("D13⌀13.000"),
                                        QStringLiteral("D13〓13.000"), QStringLiteral("W1=12.000"),
                                        QStringLiteral("W1=12.000")})});
    EXPECT_EQ(rctest::pdfCodeText(*document), std::vector<std::string>{rctest::printedCharacters(s.pages()[0])});
    const QString fonts = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdffonts"), {pdf}));
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVu"))) << fonts.toStdString();
    EXPECT_EQ(fonts.count(QStringLiteral("+IPAMincho")), 1) << fonts.toStdString();

    // 144 dots an inch: a line 1000 twips lower lies 100 pixels lower, and
    // is drawn pixel for pixel alike when it draws the same.
    const QImage withMissing = pdfPiece(pdf, s.geometry(), 900, 1000, 2500, 250, 144);
    const QImage withMark = pdfPiece(pdf, s.geometry(), 900, 2000, 2500, 250, 144);
    ASSERT_FALSE(withMissing.isNull());
    EXPECT_EQ(withMissing, withMark);
    const auto ink = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    const int bold = ink(pdfPiece(pdf, s.geometry(), 900, 3000, 2500, 250, 144));
    const int regular = ink(pdfPiece(pdf, s.geometry(), 900, 4000, 2500, 250, 144));
    EXPECT_GT(regular, 100);
    EXPECT_GT(bold, regular * 1.15);
}

// A reader that reads the characters through the fonts' character maps
// gets every character as printed: the
// summation sign drawn as the sigma, half-width katakana, the bars and
// dots a font may draw with one glyph, a character no font has, a
// character beyond the basic plane, in both fonts and in bold.
TEST(ReportPdf, TheFontsCharacterMapsGiveTheCharactersPrinted) {
    RecordingSurface s;
    s.print("∑H=Σ 12.500 kN");
    s.print("ﾃﾞｰﾀ･ｱｲｳ ―—－‐- ・･·");
    s.print("D13⌀13 〓 \U00020B9F");
    s.FontName = QStringLiteral("ＭＳ ゴシック");
    s.print("∑Σ 略配筋図 ⌀");
    s.FontBold = true;
    s.print("W1=12.000 ∑V");
    const std::optional<QByteArray> document = reportPdfDocument(s.pages(), s.geometry());
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(rctest::pdfStructureFaults(*document), std::vector<std::string>{});
    EXPECT_EQ(rctest::pdfCodeText(*document), std::vector<std::string>{rctest::printedCharacters(s.pages()[0])});
}

// Every character code stands for one character, as Ghostscript and MuPDF
// read a code: Ghostscript reads a code of several characters as one wrong
// character, and MuPDF gives the first of them the whole width. Where
// poppler would drop blanks and split a line, a marked span gives it one
// piece of text: a row of blanks as printed, in a span alone; a lone
// full-width blank between characters as printed, in a span with the
// character before it, so that poppler's search finds the phrase typed with
// either blank. A full-width blank beside a digit has a code of its own
// that copies as a half-width blank (Ghostscript's text of a copy it writes
// again reads a full-width blank as "0"). A table row's cells end in a span of the last
// character and one blank, as the page shows; the cell's closing code gives
// two half-width blanks, which poppler keeps in a copy Ghostscript writes
// again without the spans. A span that starts with a printed character ends
// in a font of its own (poppler's viewers paint a selected span with code 0
// of the font where it ends).
TEST(ReportPdf, EachCodeStandsForOneCharacterAndEachSpanForWhatItsCodesPrint) {
    RecordingSurface s;
    s.print("・形　式 ： 片持梁式");             // a full-width blank between full-width characters
    s.print("設計基準強度　　： Ｆc= 24 N/mm2");  // a row of blanks
    s.print("(　)内は 6.4065");                    // a full-width blank after a half-width character
    s.print("6　kN 3　7 (　1) (　内");             // ... after a digit, between digits, before a full-width one
    s.CurrentY += 400;
    const double row = s.CurrentY;
    s.print("土圧(PA)");  // a table row's cells
    s.CurrentX = 2000;
    s.CurrentY = row;
    s.print("105.397");
    s.CurrentX = 3500;
    s.CurrentY = row;
    s.print("32.108");
    const std::optional<QByteArray> document = reportPdfDocument(s.pages(), s.geometry());
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(rctest::pdfCodeText(*document), std::vector<std::string>{rctest::printedCharacters(s.pages()[0])});
    QFile file(picture(QStringLiteral("pdf_spans.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*document);
    file.close();
    // Poppler reads each line whole, its blanks as printed; a table's cells
    // one blank apart.
    const QStringList read = rctest::pdfReaderPages(QStringLiteral("poppler"), file.fileName()).value(0).split(u'\n');
    for (const char* line : {"・形　式 ： 片持梁式", "設計基準強度　　： Ｆc= 24 N/mm2", "(　)内は 6.4065", "6　kN 3　7 (　1) (　内"})
        EXPECT_TRUE(read.contains(QString::fromUtf8(line))) << line << " in\n" << read.join(u'\n').toStdString();
    const QString copied = rctest::pdfReaderPages(QStringLiteral("poppler-glib"), file.fileName()).value(0);
    static const QRegularExpression cells(QStringLiteral("土圧\\(PA\\) \\n?105\\.397 \\n?32\\.108"));
    EXPECT_TRUE(cells.match(copied).hasMatch()) << copied.toStdString();

    // One font, Mincho: its map gives one character a code, but the blank
    // that closes a cell, which gives two half-width blanks.
    const int font = rctest::pdfReference(*document, "/ToUnicode");
    ASSERT_GT(font, 0);
    const std::map<uint32_t, QString> map = rctest::pdfToUnicode(rctest::pdfStreamData(rctest::pdfObject(*document, font)));
    ASSERT_GT(map.size(), 20u);
    int cellEnds = 0;
    for (const auto& [code, text] : map) {
        if (text == QStringLiteral("  ")) ++cellEnds;
        else EXPECT_EQ(text.toUcs4().size(), 1) << code << ": " << text.toStdString();
    }
    EXPECT_EQ(cellEnds, 1);

    // The spans on the page: their actual text, what their codes print
    // (a cell's closing code as the blank it draws) and the font they end
    // in.
    const qsizetype kids = document->indexOf("/Kids [");
    const QByteArray page = rctest::pdfObject(*document, document->mid(kids + 7, 12).split(' ').value(0).toInt());
    const QByteArray content = rctest::pdfStreamData(rctest::pdfObject(*document, rctest::pdfReference(page, "/Contents")));
    static const QRegularExpression spanned(QStringLiteral("/Span <</ActualText <FEFF([0-9A-F]*)>>> BDC\\n(.*?)EMC"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shown(QStringLiteral("<([0-9A-F]*)>"));
    static const QRegularExpression endFont(QStringLiteral("/(F[0-9]+S?[0-9]*) [0-9.]+ Tf\\n<> Tj\\n$"));
    QStringList spans;
    for (auto it = spanned.globalMatch(QString::fromLatin1(content)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString actual, printed;
        for (qsizetype i = 0; i + 4 <= m.capturedLength(1); i += 4)
            actual += QChar(char16_t(m.captured(1).mid(i, 4).toUInt(nullptr, 16)));
        for (auto codes = shown.globalMatch(m.captured(2)); codes.hasNext();) {
            const QString hex = codes.next().captured(1);
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) printed += map.at(hex.mid(i, 4).toUInt(nullptr, 16));
        }
        const bool withCharacter = !actual.front().isSpace();
        if (withCharacter) {
            // The character, then one blank: its own code, a cell's end or,
            // beside a digit, a full-width blank's code that copies as a
            // half-width one.
            EXPECT_EQ(actual.size(), 2);
            EXPECT_EQ(printed.front(), actual.front());
            if (actual.back() == QChar(0x3000))
                EXPECT_TRUE(printed.mid(1) == actual.mid(1) || printed.mid(1) == QStringLiteral(" "))
                    << actual.toStdString() << " over " << printed.toStdString();
            else
                EXPECT_EQ(printed.mid(1).toStdString(), "  ") << actual.toStdString();
        } else {
            EXPECT_EQ(printed.toStdString(), actual.toStdString());
        }
        const QString font = endFont.match(m.captured(2)).captured(1);
        EXPECT_EQ(font.contains(u'S'), withCharacter) << actual.toStdString() << " ends in \"" << font.toStdString() << '"';
        spans << actual;
    }
    EXPECT_EQ(spans, (QStringList{QStringLiteral("形\u3000"), QStringLiteral("\u3000\u3000"), QStringLiteral("(\u3000"),
                                  QStringLiteral("6\u3000"), QStringLiteral("3\u3000"), QStringLiteral("(\u3000"),
                                  QStringLiteral("(\u3000"), QStringLiteral(") "), QStringLiteral("7 ")}));
}

// A font subset is named by its glyphs (six capitals), so two reports of
// different text carry differently named subsets and one text always the
// same name; the document's identity follows its content. Two prints of one
// page differ in their creation date alone, and not at all when
// SOURCE_DATE_EPOCH sets it.
TEST(ReportPdf, ASubsetIsNamedByItsGlyphsAndADocumentByItsContent) {
    const auto page = [](const char* text) {
        RecordingSurface s;
        s.print(text);
        return s.pages();
    };
    const auto write = [](const std::vector<RecordedPage>& pages) {
        const std::optional<QByteArray> d = reportPdfDocument(pages, pdfA4PageGeometry());
        EXPECT_TRUE(d.has_value());
        return d.value_or(QByteArray());
    };
    static const QRegularExpression tagRe(QStringLiteral("/BaseFont /([A-Z]{6})\\+IPAMincho"));
    static const QRegularExpression idRe(QStringLiteral("/ID \\[<([0-9A-F]{32})> <\\1>\\]"));
    static const QRegularExpression dateRe(QStringLiteral("/CreationDate \\(D:\\d{14}Z\\)"));
    const auto tag = [](const QByteArray& pdf) { return tagRe.match(QString::fromLatin1(pdf)).captured(1); };
    const auto id = [](const QByteArray& pdf) { return idRe.match(QString::fromLatin1(pdf)).captured(1); };
    const auto undated = [](const QByteArray& pdf) { return QString::fromLatin1(pdf).replace(dateRe, QString()); };

    const std::vector<RecordedPage> conditions = page("設計条件 H=3.000"), drawing = page("略配筋図 H=3.000");
    const QByteArray a = write(conditions), b = write(drawing), again = write(conditions);
    ASSERT_FALSE(tag(a).isEmpty()) << a.left(2000).toStdString();
    EXPECT_NE(tag(a), tag(b));
    EXPECT_EQ(tag(a), tag(again));
    ASSERT_FALSE(id(a).isEmpty());
    EXPECT_NE(id(a), id(b));
    EXPECT_EQ(id(a), id(again));
    EXPECT_TRUE(dateRe.match(QString::fromLatin1(a)).hasMatch());
    EXPECT_EQ(undated(a), undated(again));
    EXPECT_TRUE(a.startsWith("%PDF-1.4\n"));

    const QByteArray before = qgetenv("SOURCE_DATE_EPOCH");
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const QByteArray fixed = write(conditions);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const QByteArray fixedAgain = write(conditions);
    if (before.isNull()) qunsetenv("SOURCE_DATE_EPOCH");
    else qputenv("SOURCE_DATE_EPOCH", before);
    EXPECT_EQ(fixed, fixedAgain);
    EXPECT_TRUE(fixed.contains("/CreationDate (D:20231114221320Z)"));
    EXPECT_EQ(id(fixed), id(a));
}

// Without the report fonts its pages use nothing is printed, into a PDF
// file or on a printer (which would put whatever font the system has in
// their place, out of the fixed-pitch layout): the reason names each of them
// missing and the package that brings it, and an earlier PDF of the name
// stays as it was. A font the pages do not use may be missing.
TEST(ReportPdf, WithoutTheReportFontsNothingIsPrinted) {
    RecordingSurface mincho;
    mincho.print("設計条件 H=3.000");
    RecordingSurface both;
    both.print("設計条件 H=3.000");
    both.FontName = QStringLiteral("ＭＳ ゴシック");
    both.print("略配筋図");
    struct Case {
        const RecordingSurface* pages;
        QStringList missing;
        const char* why;  // nullptr: printed
    };
    const char* const minchoMissing =
        "フォント IPAMincho がありません。\nパッケージ fonts-ipafont-mincho をインストールしてください。";
    const char* const gothicMissing =
        "フォント IPAGothic がありません。\nパッケージ fonts-ipafont-gothic をインストールしてください。";
    const char* const bothMissing =
        "フォント IPAMincho、IPAGothic がありません。\nパッケージ fonts-ipafont-mincho、fonts-ipafont-gothic "
        "をインストールしてください。";
    const QStringList ipaMincho{QStringLiteral("IPAMincho")}, ipaGothic{QStringLiteral("IPAGothic")};
    const Case cases[] = {
        {&mincho, ipaMincho, minchoMissing},
        {&mincho, ipaGothic, nullptr},
        {&mincho, ipaMincho + ipaGothic, minchoMissing},
        {&both, ipaMincho, minchoMissing},
        {&both, ipaGothic, gothicMissing},
        {&both, ipaMincho + ipaGothic, bothMissing},
    };
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    EXPECT_EQ(missingReportFontsMessage(), QString());
    for (const Case& c : cases) {
        SCOPED_TRACE((c.pages == &mincho ? "Mincho; missing " : "Mincho and Gothic; missing ") +
                     c.missing.join(' ').toStdString());
        const std::vector<RecordedPage>& pages = c.pages->pages();
        ASSERT_TRUE(writePdf(pages, c.pages->geometry(), earlier));
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        const TrueTypeFont::ScopedMissing missing(c.missing);
        EXPECT_EQ(missingReportFontsMessage(reportFontFamilies(pages)), QString::fromUtf8(c.why));

        QString why;
        EXPECT_EQ(writePdf(pages, c.pages->geometry(), earlier, &why), c.why == nullptr);
        EXPECT_EQ(why, QString::fromUtf8(c.why));
        if (c.why) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
            f.close();
        }

        // The printer, here one that would write the file it is given.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = dir.filePath(QStringLiteral("printer.pdf"));
        QFile::remove(printed);
        printer.setOutputFileName(printed);
        PrinterSink sink(printer);
        why.clear();
        EXPECT_EQ(sink.deliver(pages, &why), c.why == nullptr);
        EXPECT_EQ(why, QString::fromUtf8(c.why));
        EXPECT_EQ(QFileInfo::exists(printed), c.why == nullptr);
    }
    // Back with the fonts, the pages print.
    EXPECT_EQ(missingReportFontsMessage(), QString());
    EXPECT_TRUE(writePdf(both.pages(), both.geometry(), dir.filePath(QStringLiteral("again.pdf"))));
}
