#include "report/page_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QGlyphRun>
#include <QRawFont>

#include "platform/savefile.h"
#include "report/pdf_document.h"
#include "report/text_runs.h"
#include "report/truetype_font.h"

#include <map>
#include <tuple>

#include <algorithm>
#include <cmath>

namespace {

// A character is half-width when it takes one byte in the Japanese code page:
// ASCII and the half-width katakana block. Everything else is full-width.
bool isHalfWidth(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

double charWidth(char32_t cp, double fontSize) { return isHalfWidth(cp) ? fontSize * 10.0 : fontSize * 20.0; }

Qt::PenStyle penStyle(int drawStyle) {
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QColor usableColour(const QColor& c) { return c.isValid() ? c : QColor(0, 0, 0); }

}  // namespace

bool usableTwips(double v) {
    // Anything beyond this many twips from the page is certainly off the
    // sheet; such coordinates are left out before they reach Qt.
    constexpr double kFarOff = 1.0e7;
    return std::isfinite(v) && std::fabs(v) < kFarOff;
}

// Clips the segment to the rectangle [0,w]x[0,h] (Liang-Barsky). Returns false
// when nothing of it lies inside.
bool clipSegmentToArea(double& x1, double& y1, double& x2, double& y2, double w, double h) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, w - x1, y1, h - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx;
    const double ny2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

// ---------------------------------------------------------------- geometry

PageGeometry geometryFromLayout(const QPageLayout& layout) {
    // Millimetres: the point rectangles are rounded to whole points.
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    constexpr double k = 1440.0 / 25.4;
    PageGeometry g;
    g.Width = full.width() * k;
    g.Height = full.height() * k;
    g.ScaleWidth = paint.width() * k;
    g.ScaleHeight = paint.height() * k;
    g.LeftMargin = paint.left() * k;
    g.TopMargin = paint.top() * k;
    return g;
}

PageGeometry defaultPageGeometry() {
    // 240 twips is 1/6 inch, the margin most office printers need; it leaves
    // 11426 twips across, room for everything the pages draw (up to x 11250).
    constexpr double margin = 240.0 * 25.4 / 1440.0;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                             QPageLayout::Millimeter);
    return geometryFromLayout(layout);
}

PageGeometry pdfA4PageGeometry() {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Point);
    return geometryFromLayout(layout);
}

PageGeometry geometryFromPrinter(const QPrinter& printer) {
    const PageGeometry g = geometryFromLayout(printer.pageLayout());
    const auto sound = [](double v) { return std::isfinite(v) && v > 0; };
    if (!(sound(g.Width) && sound(g.Height) && sound(g.ScaleWidth) && sound(g.ScaleHeight) &&
          std::isfinite(g.LeftMargin) && std::isfinite(g.TopMargin)))
        return defaultPageGeometry();
    return g;
}

PageGeometry reportPageGeometry() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return defaultPageGeometry();
    const QPrinter printer(info, QPrinter::HighResolution);
    return geometryFromPrinter(printer);
}

// ---------------------------------------------------------------- recordings

QString RecordedPrint::text() const {
    QString s;
    for (const RecordedText& t : items) s += t.text;
    return s;
}

bool RecordedPage::isBlank() const {
    if (!lines.empty()) return false;
    for (const RecordedPrint& p : prints)
        for (const RecordedText& t : p.items)
            if (!t.text.trimmed().isEmpty()) return false;
    return true;
}

QStringList RecordedPage::printedLines() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(prints.size()));
    for (const RecordedPrint& p : prints) out << p.text();
    return out;
}

const RecordedPrint* RecordedPage::findPrint(const QString& containing) const {
    for (const RecordedPrint& p : prints)
        if (p.text().contains(containing)) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- surface

PageSurface::PageSurface(const PageGeometry& geometry, double initialFontSize)
    : FontSize(initialFontSize), geometry_(geometry) {}

PageSurface::~PageSurface() = default;

double PageSurface::textWidthFor(QStringView text, double fontSize) {
    // Character by character as UTF-32, a lone surrogate as U+FFFD, without
    // building the UTF-32 copy: the figures measure their values often.
    double w = 0.0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(c, text[++i]);
        else if (c.isSurrogate())
            cp = QChar::ReplacementCharacter;
        w += charWidth(cp, fontSize);
    }
    return w;
}

double PageSurface::TextWidth(const QString& text) const { return textWidthFor(text, FontSize); }

void PageSurface::printItems(const QStringList& items) {
    RecordedPrint p;
    p.x = CurrentX;
    p.y = CurrentY;
    p.fontSize = FontSize;
    double x = CurrentX;
    for (const QString& item : items) {
        if (item.isEmpty()) continue;
        RecordedText t;
        t.text = item;
        t.x = x;
        t.y = CurrentY;
        t.fontSize = FontSize;
        t.fontName = FontName;
        t.bold = FontBold;
        t.color = ForeColor;
        x += textWidthFor(item, FontSize);
        p.items.push_back(std::move(t));
    }
    emitPrint(std::move(p));
    CurrentX = 0;
    CurrentY += lineHeight();
}

void PageSurface::line(double x1, double y1, double x2, double y2) {
    RecordedLine l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.color = ForeColor;
    l.drawStyle = DrawStyle;
    if (lineLog) lineLog->push_back(l);
    emitLine(l);
}

void PageSurface::Cls() {
    clearPage();
    CurrentX = 0;
    CurrentY = 0;
}

void PageSurface::NewPage() {
    beginNewPage();
    CurrentX = 0;
    CurrentY = 0;
}

void PageSurface::EndDoc() { endDocument(); }

RecordingSurface::RecordingSurface(const PageGeometry& geometry, double initialFontSize)
    : PageSurface(geometry, initialFontSize), pages_(1) {}

std::vector<RecordedPage> RecordingSurface::nonBlankPages() const {
    std::vector<RecordedPage> out;
    for (const RecordedPage& p : pages_)
        if (!p.isBlank()) out.push_back(p);
    return out;
}

void RecordingSurface::emitPrint(RecordedPrint&& print) { pages_.back().prints.push_back(std::move(print)); }

void RecordingSurface::emitLine(const RecordedLine& line) { pages_.back().lines.push_back(line); }

void RecordingSurface::clearPage() { pages_.back() = RecordedPage{}; }

void RecordingSurface::beginNewPage() { pages_.emplace_back(); }

void RecordingSurface::endDocument() { ended_ = true; }

// ---------------------------------------------------------------- fonts

namespace {
const char* const kMinchoNames[] = {"ＭＳ 明朝", "ＭＳ　明朝", "ＭＳ Ｐ明朝", "ＭＳ　Ｐ明朝", "MS Mincho", "MS PMincho", "MS 明朝"};
const char* const kGothicNames[] = {"ＭＳ ゴシック", "ＭＳ　ゴシック", "ＭＳ Ｐゴシック", "ＭＳ　Ｐゴシック",
                                    "MS Gothic", "MS PGothic", "MS ゴシック"};
}  // namespace

void installReportFonts() {
    for (const char* n : kMinchoNames) QFont::insertSubstitution(QString::fromUtf8(n), QStringLiteral("IPAMincho"));
    for (const char* n : kGothicNames) QFont::insertSubstitution(QString::fromUtf8(n), QStringLiteral("IPAGothic"));
}

QString reportFontFamily(const QString& fontName) {
    for (const char* n : kGothicNames)
        if (fontName == QString::fromUtf8(n)) return QStringLiteral("IPAGothic");
    if (fontName.contains(QStringLiteral("ゴシック")) || fontName.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive))
        return QStringLiteral("IPAGothic");
    return QStringLiteral("IPAMincho");
}

namespace {
const ReportFontPackage kReportFonts[] = {
    {QStringLiteral("IPAMincho"), QStringLiteral("fonts-ipafont-mincho")},
    {QStringLiteral("IPAGothic"), QStringLiteral("fonts-ipafont-gothic")},
};
}  // namespace

std::vector<ReportFontPackage> missingReportFonts() {
    QStringList all;
    for (const ReportFontPackage& f : kReportFonts) all << f.family;
    return missingReportFonts(all);
}

std::vector<ReportFontPackage> missingReportFonts(const QStringList& families) {
    std::vector<ReportFontPackage> missing;
    for (const ReportFontPackage& f : kReportFonts)
        if (families.contains(f.family) && !TrueTypeFont::installed(f.family)) missing.push_back(f);
    return missing;
}

QStringList reportFontFamilies(const std::vector<RecordedPage>& pages) {
    QStringList families;
    QString lastName;
    for (const RecordedPage& page : pages)
        for (const RecordedPrint& p : page.prints)
            for (const RecordedText& t : p.items) {
                if (t.fontName == lastName && !lastName.isNull()) continue;
                if (t.text.trimmed().isEmpty()) continue;
                lastName = t.fontName;
                const QString family = reportFontFamily(t.fontName);
                if (!families.contains(family)) families << family;
            }
    return families;
}

namespace {
QString messageFor(const std::vector<ReportFontPackage>& missing) {
    if (missing.empty()) return QString();
    QStringList families, packages;
    for (const ReportFontPackage& f : missing) {
        families << f.family;
        packages << f.package;
    }
    const QString comma = QStringLiteral("、");
    return QStringLiteral("フォント %1 がありません。\nパッケージ %2 をインストールしてください。")
        .arg(families.join(comma), packages.join(comma));
}
}  // namespace

QString missingReportFontsMessage() { return messageFor(missingReportFonts()); }

QString missingReportFontsMessage(const QStringList& families) { return messageFor(missingReportFonts(families)); }

char32_t reportFontLookAlike(char32_t cp) {
    switch (cp) {
    case 0x2211: return 0x03A3;  // N-ARY SUMMATION as GREEK CAPITAL SIGMA
    default: return 0;
    }
}

// ---------------------------------------------------------------- renderer

namespace {

// The character drawn for a printed one: itself when the font has it, else
// its look-alike when the font has that; 0 when neither.
char32_t drawnCharacter(const QRawFont& raw, char32_t cp) {
    if (!raw.isValid()) return 0;
    if (raw.supportsCharacter(cp)) return cp;
    const char32_t alike = reportFontLookAlike(cp);
    if (alike != 0 && raw.supportsCharacter(alike)) return alike;
    return 0;
}

// The report font of one family, size and weight, with twips as its pixels.
class RawFonts {
public:
    const QRawFont& get(const QString& family, double pixelSize, bool bold) {
        const auto key = std::make_tuple(family, pixelSize, bold);
        auto it = fonts_.find(key);
        if (it == fonts_.end())
            it = fonts_.emplace(key, QRawFont::fromFont(qfont(family, pixelSize, bold))).first;
        return it->second;
    }
    static QFont qfont(const QString& family, double pixelSize, bool bold) {
        QFont font(family);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // The fonts of every page drawn so far: loading a Japanese font is far
    // dearer than drawing a page with it. The program draws on one thread;
    // the cache lives as long as the program.
    static RawFonts& shared() {
        static RawFonts* fonts = new RawFonts;
        return *fonts;
    }

private:
    std::map<std::tuple<QString, double, bool>, QRawFont> fonts_;
};

// Builds the runs of characters of a page's Prints. A run ends with its
// Print, or where the font, size, colour or line changes, or before a
// character the font cannot draw.
class RunBuilder {
public:
    RunBuilder(TextRunSink& sink, double scaleWidth) : sink_(sink), sw_(scaleWidth) {}

    void item(const RecordedText& t) {
        if (t.fontName != fontName_) {
            fontName_ = t.fontName;
            family_ = reportFontFamily(fontName_);
        }
        TextRunStyle style{family_, t.fontSize * 20.0, t.bold, usableColour(t.color)};
        if (runOpen_ && (style.family != run_.style.family || style.size != run_.style.size ||
                         style.bold != run_.style.bold || style.colour != run_.style.colour || t.y != run_.y))
            flush();
        run_.style = std::move(style);
        run_.y = t.y;

        double x = t.x;
        for (char32_t cp : t.text.toUcs4()) {
            const double w = charWidth(cp, t.fontSize);
            if (x > sw_) break;
            if (x + w >= 0) {
                if (isTextRunBlank(cp)) {
                    if (runOpen_) add(cp, cp, x);
                    else pendingBlanks_.push_back({cp, x});
                } else if (const char32_t drawnAs = sink_.drawnAs(run_.style, cp)) {
                    // A look-alike is drawn in the report font's own shape
                    // and width; the text keeps the character printed.
                    if (!runOpen_) open();
                    add(cp, drawnAs, x);
                } else {
                    flush();
                    sink_.alone(run_.style, x, run_.y, QString::fromUcs4(&cp, 1));
                    pendingBlanks_.clear();
                }
            }
            x += w;
        }
    }

    void flush() {
        // Blanks after the last character are left out, as on paper.
        while (!run_.printed.empty() && isTextRunBlank(run_.printed.back())) {
            run_.printed.pop_back();
            run_.drawn.pop_back();
            run_.places.pop_back();
        }
        if (runOpen_ && !run_.drawn.empty()) sink_.run(run_);
        runOpen_ = false;
        run_.printed.clear();
        run_.drawn.clear();
        run_.places.clear();
    }

    // End of a Print: blanks not followed by a character are dropped.
    void endPrint() {
        flush();
        pendingBlanks_.clear();
    }

private:
    // A run starts at its first character, the blanks just before it
    // included.
    void open() {
        runOpen_ = true;
        for (const PendingBlank& b : pendingBlanks_) add(b.cp, b.cp, b.x);
        pendingBlanks_.clear();
    }

    void add(char32_t printed, char32_t drawn, double x) {
        if (run_.places.empty()) run_.x = x;
        run_.printed.push_back(printed);
        run_.drawn.push_back(drawn);
        run_.places.push_back(x);
    }

    TextRunSink& sink_;
    double sw_;
    QString fontName_;  // the last item's, and its family
    QString family_ = reportFontFamily(QString());
    bool runOpen_ = false;
    TextRun run_;
    // Blanks printed since the last run ended, with their places.
    struct PendingBlank {
        char32_t cp;
        double x;
    };
    std::vector<PendingBlank> pendingBlanks_;
};

// Paints runs: each run in one piece, every character at its fixed-pitch
// place mapped through the coordinates' scale, the characters themselves
// drawn at the text scale. A character the report font lacks is drawn alone
// with the system's fallback fonts.
class TextPainter : public TextRunSink {
public:
    TextPainter(QPainter& painter, const QRectF& area, double sx, double sy, double textScale)
        : painter_(painter), area_(area), sx_(sx), sy_(sy), ts_(textScale) {}

    char32_t drawnAs(const TextRunStyle& style, char32_t cp) override {
        return drawnCharacter(RawFonts::shared().get(style.family, style.size, style.bold), cp);
    }

    void run(const TextRun& r) override {
        const QRawFont& raw = RawFonts::shared().get(r.style.family, r.style.size, r.style.bold);
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(static_cast<qsizetype>(r.drawn.size()));
        positions.reserve(static_cast<qsizetype>(r.drawn.size()));
        for (size_t i = 0; i < r.drawn.size(); ++i) {
            if (isTextRunBlank(r.drawn[i])) continue;  // nothing to draw
            const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&r.drawn[i], 1));
            glyphs.push_back(g.isEmpty() ? 0 : g.front());
            positions.push_back(QPointF((r.places[i] - r.x) * sx_ / ts_, 0));
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter_.save();
        painter_.translate(area_.x() + r.x * sx_, area_.y() + r.y * sy_);
        painter_.scale(ts_, ts_);
        painter_.setPen(QPen(r.style.colour));
        painter_.drawGlyphRun(QPointF(0, raw.ascent()), run);
        painter_.restore();
    }

    void alone(const TextRunStyle& style, double x, double y, const QString& ch) override {
        const QFont font = RawFonts::qfont(style.family, style.size, style.bold);
        painter_.save();
        painter_.translate(area_.x() + x * sx_, area_.y() + y * sy_);
        painter_.scale(ts_, ts_);
        painter_.setFont(font);
        painter_.setPen(QPen(style.colour));
        painter_.drawText(QPointF(0, QFontMetricsF(font).ascent()), ch);
        painter_.restore();
    }

private:
    QPainter& painter_;
    QRectF area_;
    double sx_, sy_, ts_;
};

}  // namespace

void layOutTextRuns(const RecordedPage& page, const PageGeometry& geometry, TextRunSink& sink) {
    const double sw = geometry.ScaleWidth;
    const double sh = geometry.ScaleHeight;
    if (!(std::isfinite(sw) && std::isfinite(sh) && sw > 0 && sh > 0)) return;
    RunBuilder runs(sink, sw);
    for (const RecordedPrint& p : page.prints) {
        for (const RecordedText& t : p.items) {
            if (!(usableTwips(t.x) && usableTwips(t.y) && std::isfinite(t.fontSize))) continue;
            if (t.fontSize < 1 || t.fontSize > 200) continue;
            // Off the bottom or top entirely: nothing to draw.
            const double height = PageSurface::lineHeightFor(t.fontSize);
            if (t.y > sh || t.y + height < 0) continue;
            runs.item(t);
        }
        runs.endPrint();
    }
}

void renderRecording(const RecordedPage& page, QPainter& painter, const PageGeometry& geometry,
                     const QRectF& printableArea) {
    const double sw = geometry.ScaleWidth;
    if (!(std::isfinite(sw) && sw > 0 && std::isfinite(printableArea.width()))) return;
    renderRecording(page, painter, geometry, printableArea, printableArea.width() / sw);
}

void renderRecording(const RecordedPage& page, QPainter& painter, const PageGeometry& geometry,
                     const QRectF& printableArea, double textPixelsPerTwip) {
    const double sw = geometry.ScaleWidth;
    const double sh = geometry.ScaleHeight;
    if (!(std::isfinite(sw) && std::isfinite(sh) && sw > 0 && sh > 0)) return;
    if (!(std::isfinite(printableArea.x()) && std::isfinite(printableArea.y()) &&
          std::isfinite(printableArea.width()) && std::isfinite(printableArea.height()) &&
          printableArea.width() > 0 && printableArea.height() > 0))
        return;
    if (!(std::isfinite(textPixelsPerTwip) && textPixelsPerTwip > 0)) return;
    const double sx = printableArea.width() / sw;
    const double sy = printableArea.height() / sh;

    painter.save();
    painter.setClipRect(printableArea);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    painter.save();
    painter.translate(printableArea.topLeft());
    painter.scale(sx, sy);
    for (const RecordedLine& l : page.lines) {
        double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
        if (!(usableTwips(x1) && usableTwips(y1) && usableTwips(x2) && usableTwips(y2))) continue;
        if (!clipSegmentToArea(x1, y1, x2, y2, sw, sh)) continue;
        QPen pen(usableColour(l.color));
        pen.setCosmetic(true);
        pen.setWidth(0);
        pen.setStyle(penStyle(l.drawStyle));
        painter.setPen(pen);
        painter.drawLine(QLineF(x1, y1, x2, y2));
    }
    painter.restore();

    TextPainter text(painter, printableArea, sx, sy, textPixelsPerTwip);
    layOutTextRuns(page, geometry, text);
    painter.restore();
}

QImage renderPageImage(const RecordedPage& page, const PageGeometry& geometry, double dpi) {
    if (!std::isfinite(dpi) || dpi < 10) dpi = 10;
    if (dpi > 1200) dpi = 1200;
    const double k = dpi / 1440.0;
    const double wpx = geometry.Width * k;
    const double hpx = geometry.Height * k;
    if (!(std::isfinite(wpx) && std::isfinite(hpx) && wpx >= 1 && hpx >= 1 && wpx < 20000 && hpx < 20000))
        return QImage();
    QImage image(static_cast<int>(std::lround(wpx)), static_cast<int>(std::lround(hpx)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    renderRecording(page, painter, geometry,
                    QRectF(geometry.LeftMargin * k, geometry.TopMargin * k, geometry.ScaleWidth * k,
                           geometry.ScaleHeight * k));
    painter.end();
    return image;
}

bool writePagePng(const RecordedPage& page, const PageGeometry& geometry, const QString& path, double dpi) {
    const QImage image = renderPageImage(page, geometry, dpi);
    return !image.isNull() && image.save(path, "PNG");
}

bool segmentCrossesBox(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2, double by2,
                       double inset) {
    bx1 += inset, by1 += inset, bx2 -= inset, by2 -= inset;
    if (bx1 >= bx2 || by1 >= by2) return false;
    // Wholly beside the box on either axis (most segments a search tries).
    if (std::max(x1, x2) < bx1 || std::min(x1, x2) > bx2 || std::max(y1, y2) < by1 || std::min(y1, y2) > by2)
        return false;
    // Liang-Barsky: clip the segment's parameter range to each side in turn.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - bx1, bx2 - x1, y1 - by1, by2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool writePdf(const std::vector<RecordedPage>& pages, const PageGeometry& geometry, const QString& path,
              QString* why) {
    // One rule for every print: the report fonts the pages use, or nothing.
    const QString fonts = missingReportFontsMessage(reportFontFamilies(pages));
    if (!fonts.isEmpty()) {
        if (why) *why = fonts;
        return false;
    }
    const std::optional<QByteArray> document = reportPdfDocument(pages, geometry);
    if (!document) {
        if (why) *why = QStringLiteral("PDF を作成できません。");
        return false;
    }
    const FileWriteResult w = writeFileWhole(path, *document);
    if (!w.ok && why) *why = w.reason;
    return w.ok;
}
