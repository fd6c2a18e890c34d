// The one surface every report writer draws on, a recording of what was
// drawn, the renderer that puts a recording on any QPainter (printer,
// viewer canvas, image), and the PDF document of recorded pages.
//
// Coordinates are twips (1/1440 inch) from the top left of the printable
// area, x to the right, y downward. A printed line advances by a fixed height
// per font size (size x 20 twips) and text is laid out as fixed pitch
// (half-width character size x 10 twips, full-width size x 20), so a page lays
// out the same whatever Japanese font is installed.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPageLayout;
class QPrinter;
class QImage;

// The font name the report's text is set in: the print job's surface starts
// with it, and the pages set no other.
inline constexpr char kReportTextFontName[] = "ＭＳ 明朝";

// Sheet and printable area of the output, in twips.
struct PageGeometry {
    double Width = 0;        // whole sheet
    double Height = 0;
    double ScaleWidth = 0;   // printable area
    double ScaleHeight = 0;
    double LeftMargin = 0;   // printable area's offset from the sheet's corner
    double TopMargin = 0;
};

// A4 portrait with a 1/6 inch (240 twips) margin all round, a printable area
// of 11426 by 16358 twips: what the pages are laid out for (they draw up to
// x 11250), and what is used when no printer is installed.
PageGeometry defaultPageGeometry();
// A4 portrait as Qt's PDF printer lays it out, a margin of 10 points all
// round (a printable area of about 11505 by 16438 twips): the sheet of a
// report printed to a PDF file on A4 paper.
PageGeometry pdfA4PageGeometry();
PageGeometry geometryFromLayout(const QPageLayout& layout);
// The printer's sheet and printable area; A4 as above when the printer gives
// no usable area.
PageGeometry geometryFromPrinter(const QPrinter& printer);
// The geometry the report is drawn on: the system's default printer's, or
// defaultPageGeometry() when no printer is installed. The page viewers size
// their canvas with it, and the print job lays its pages out by the printer
// it prints on through geometryFromPrinter.
PageGeometry reportPageGeometry();

// One text item of a Print, placed at its own position.
struct RecordedText {
    QString text;
    double x = 0;
    double y = 0;  // top edge of the text
    double fontSize = 11;
    QString fontName;
    bool bold = false;
    QColor color;
};

// One Print: where it started and its items back to back. A Print without
// items (an empty line) is kept too, with no items.
struct RecordedPrint {
    double x = 0;
    double y = 0;
    double fontSize = 11;
    std::vector<RecordedText> items;
    QString text() const;  // the items joined
};

struct RecordedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    int drawStyle = 0;
};

// Whether the segment (x1, y1)-(x2, y2) passes through the box (bx1, by1)-
// (bx2, by2) shrunk by inset on every side: touching the shrunk box's edge is
// not crossing it, and a box shrunk to nothing is never crossed.
bool segmentCrossesBox(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2, double by2,
                       double inset);

struct RecordedPage {
    std::vector<RecordedPrint> prints;
    std::vector<RecordedLine> lines;

    // True when no text and no segment is on the page (empty Prints only).
    bool isBlank() const;
    // One entry per Print, in order; "" for a Print without items.
    QStringList printedLines() const;
    // The first Print whose joined text contains the given text, or nullptr.
    const RecordedPrint* findPrint(const QString& containing) const;
};

// The operations a report writer uses. State (position, font, colour, draw
// style) persists from one operation to the next and from writer to writer;
// Cls and NewPage reset only the position.
class PageSurface {
public:
    explicit PageSurface(const PageGeometry& geometry = defaultPageGeometry(), double initialFontSize = 11);
    virtual ~PageSurface();
    PageSurface(const PageSurface&) = delete;
    PageSurface& operator=(const PageSurface&) = delete;

    double CurrentX = 0;
    double CurrentY = 0;
    double FontSize = 11;
    QString FontName = QString::fromUtf8(kReportTextFontName);
    bool FontBold = false;
    QColor ForeColor = QColor(0, 0, 0);
    int DrawStyle = 0;  // 0 solid, 1 dash, 2 dotted, 3 dash-dot, 4 dash-dot-dot

    // Writes the items one after another from (CurrentX, CurrentY), then moves
    // to the start of the next line (CurrentX 0, CurrentY + one line height).
    // print() with no items is an empty line.
    template <class... Items>
    void print(const Items&... items) {
        printItems(QStringList{toItem(items)...});
    }
    void printItems(const QStringList& items);

    // One straight segment between two absolute points, in ForeColor and
    // DrawStyle.
    void line(double x1, double y1, double x2, double y2);
    // The position, font and drawing style another surface stands at.
    void takeStateOf(const PageSurface& other) {
        CurrentX = other.CurrentX;
        CurrentY = other.CurrentY;
        FontSize = other.FontSize;
        FontName = other.FontName;
        FontBold = other.FontBold;
        ForeColor = other.ForeColor;
        DrawStyle = other.DrawStyle;
    }
    // A print or a line another surface was given, drawn here as it was
    // there (the surface's position and font are left as they are).
    void drawRecorded(const RecordedPrint& print) { emitPrint(RecordedPrint(print)); }
    void drawRecorded(const RecordedLine& line) {
        if (lineLog) lineLog->push_back(line);
        emitLine(line);
    }

    // While set, every segment drawn is also appended here: a figure keeps
    // its own segments to place its values clear of them.
    std::vector<RecordedLine>* lineLog = nullptr;

    void Cls();      // erase the canvas, position to 0,0
    void NewPage();  // end the sheet, start the next, position to 0,0
    void EndDoc();   // end the document

    // Width of a text in the current font size, fixed pitch.
    double TextWidth(const QString& text) const;
    double lineHeight() const { return lineHeightFor(FontSize); }

    const PageGeometry& geometry() const { return geometry_; }
    double Width() const { return geometry_.Width; }
    double Height() const { return geometry_.Height; }
    double ScaleWidth() const { return geometry_.ScaleWidth; }
    double ScaleHeight() const { return geometry_.ScaleHeight; }

    static double lineHeightFor(double fontSize) { return fontSize * 20.0; }
    static double textWidthFor(QStringView text, double fontSize);

protected:
    virtual void emitPrint(RecordedPrint&& print) = 0;
    virtual void emitLine(const RecordedLine& line) = 0;
    virtual void clearPage() = 0;
    virtual void beginNewPage() = 0;
    virtual void endDocument() = 0;

private:
    static QString toItem(const QString& s) { return s; }
    static QString toItem(const char* s) { return QString::fromUtf8(s); }
    static QString toItem(QChar c) { return QString(c); }

    PageGeometry geometry_;
};

// Keeps everything drawn, page by page. Used for the printer (rendered page
// by page when the job ends), for viewer canvases and by the tests.
class RecordingSurface : public PageSurface {
public:
    explicit RecordingSurface(const PageGeometry& geometry = defaultPageGeometry(), double initialFontSize = 11);

    const std::vector<RecordedPage>& pages() const { return pages_; }
    const RecordedPage& page(int index = 0) const { return pages_.at(static_cast<size_t>(index)); }
    const RecordedPage& currentPage() const { return pages_.back(); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool ended() const { return ended_; }
    // Pages with something drawn, in order: what a printer receives.
    std::vector<RecordedPage> nonBlankPages() const;

protected:
    void emitPrint(RecordedPrint&& print) override;
    void emitLine(const RecordedLine& line) override;
    void clearPage() override;
    void beginNewPage() override;
    void endDocument() override;

private:
    std::vector<RecordedPage> pages_;
    bool ended_ = false;
};

// Maps the Windows font names the pages use to installed fonts: the Mincho
// names to the fixed-pitch IPA Mincho, the Gothic names to IPA Gothic. Call
// once at start-up (main and the tests).
void installReportFonts();
// The installed family used to draw a report font name.
QString reportFontFamily(const QString& fontName);

// The report fonts (IPA Mincho, IPA Gothic) that are not installed as
// TrueType files, each with the Debian package that brings it. A report is
// printed in these fonts alone, on every printer and into every PDF: without
// the ones its pages use nothing is printed.
struct ReportFontPackage {
    QString family;   // "IPAMincho"
    QString package;  // "fonts-ipafont-mincho"
};
// Of every report font, or of the families given.
std::vector<ReportFontPackage> missingReportFonts();
std::vector<ReportFontPackage> missingReportFonts(const QStringList& families);
// The report font families the pages print text in.
QStringList reportFontFamilies(const std::vector<RecordedPage>& pages);
// Why nothing is printed, naming the fonts missing and the packages that
// bring them ("フォント IPAMincho がありません。" and "パッケージ
// fonts-ipafont-mincho をインストールしてください。" on two lines); empty when
// the fonts are installed. Of every report font, or of the families given.
QString missingReportFontsMessage();
QString missingReportFontsMessage(const QStringList& families);

// A character the report prints that the report fonts lack is drawn as the
// fonts' own look-alike (Σ for ∑), so every character on a page has the
// report font's shape and width; the text of a PDF keeps the character
// printed. 0 when the character has no look-alike.
char32_t reportFontLookAlike(char32_t cp);

// Draws one recorded page on a painter. printableArea is the rectangle, in
// the painter's coordinates, where the printable area of the geometry lands
// (ScaleWidth x ScaleHeight twips). Text and segments are clipped to it;
// anything with a non-finite or far-off coordinate is left out. Text is drawn
// at the same scale as the coordinates.
void renderRecording(const RecordedPage& page, QPainter& painter, const PageGeometry& geometry,
                     const QRectF& printableArea);
// The same, with the text drawn at textPixelsPerTwip painter units per twip
// whatever the coordinates' scale: a viewer canvas stretches the printable
// area over the whole sheet, which moves the text without enlarging its
// characters.
void renderRecording(const RecordedPage& page, QPainter& painter, const PageGeometry& geometry,
                     const QRectF& printableArea, double textPixelsPerTwip);

// The whole sheet as a white image at the given resolution.
QImage renderPageImage(const RecordedPage& page, const PageGeometry& geometry, double dpi = 150);
bool writePagePng(const RecordedPage& page, const PageGeometry& geometry, const QString& path, double dpi = 150);

// The PDF of the pages (reportPdfDocument): the report fonts embedded, every
// character with its own code that copies as the character printed. The
// file is replaced only when the whole document was written
// (writeFileWhole). False, with the reason in why, when it was not: a
// report font the pages use missing (missingReportFontsMessage()), or the
// file.
bool writePdf(const std::vector<RecordedPage>& pages, const PageGeometry& geometry, const QString& path,
              QString* why = nullptr);
