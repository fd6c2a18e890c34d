#include "report/page_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Anything beyond this many twips from the page is certainly off the sheet;
// such coordinates are left out before they reach Qt.
constexpr double kFarOff = 1.0e7;

bool usable(double v) { return std::isfinite(v) && std::fabs(v) < kFarOff; }

// A character is half-width when it takes one byte in the Japanese code page:
// ASCII and the half-width katakana block. Everything else is full-width.
bool isHalfWidth(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

double charWidth(char32_t cp, double fontSize) { return isHalfWidth(cp) ? fontSize * 10.0 : fontSize * 20.0; }

// Clips the segment to the rectangle [0,w]x[0,h] (Liang-Barsky). Returns false
// when nothing of it lies inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double w, double h) {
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
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                             QPageLayout::Millimeter);
    return geometryFromLayout(layout);
}

PageGeometry geometryFromPrinter(const QPrinter& printer) {
    const PageGeometry g = geometryFromLayout(printer.pageLayout());
    if (!(g.ScaleWidth > 0 && g.ScaleHeight > 0 && std::isfinite(g.ScaleWidth) && std::isfinite(g.ScaleHeight)))
        return defaultPageGeometry();
    return g;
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

double PageSurface::textWidthFor(const QString& text, double fontSize) {
    double w = 0.0;
    for (char32_t cp : text.toUcs4()) w += charWidth(cp, fontSize);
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

// ---------------------------------------------------------------- renderer

void renderRecording(const RecordedPage& page, QPainter& painter, const PageGeometry& geometry,
                     const QRectF& printableArea) {
    const double sw = geometry.ScaleWidth;
    const double sh = geometry.ScaleHeight;
    if (!(std::isfinite(sw) && std::isfinite(sh) && sw > 0 && sh > 0)) return;
    if (!(std::isfinite(printableArea.x()) && std::isfinite(printableArea.y()) &&
          std::isfinite(printableArea.width()) && std::isfinite(printableArea.height()) &&
          printableArea.width() > 0 && printableArea.height() > 0))
        return;

    painter.save();
    painter.setClipRect(printableArea);
    painter.translate(printableArea.topLeft());
    painter.scale(printableArea.width() / sw, printableArea.height() / sh);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    for (const RecordedLine& l : page.lines) {
        double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
        if (!(usable(x1) && usable(y1) && usable(x2) && usable(y2))) continue;
        if (!clipSegment(x1, y1, x2, y2, sw, sh)) continue;
        QPen pen(usableColour(l.color));
        pen.setCosmetic(true);
        pen.setWidth(0);
        pen.setStyle(penStyle(l.drawStyle));
        painter.setPen(pen);
        painter.drawLine(QLineF(x1, y1, x2, y2));
    }

    for (const RecordedPrint& p : page.prints) {
        for (const RecordedText& t : p.items) {
            if (!(usable(t.x) && usable(t.y) && std::isfinite(t.fontSize))) continue;
            if (t.fontSize < 1 || t.fontSize > 200) continue;
            // Off the bottom or top entirely: nothing to draw.
            const double height = PageSurface::lineHeightFor(t.fontSize);
            if (t.y > sh || t.y + height < 0) continue;

            QFont font(reportFontFamily(t.fontName));
            font.setPixelSize(static_cast<int>(std::lround(t.fontSize * 20.0)));
            font.setBold(t.bold);
            font.setHintingPreference(QFont::PreferNoHinting);
            painter.setFont(font);
            painter.setPen(QPen(usableColour(t.color)));
            const double baseline = t.y + QFontMetricsF(font).ascent();

            // Each character at its fixed-pitch place, so the layout does not
            // depend on the installed font's advances.
            double x = t.x;
            const QList<uint> cps = t.text.toUcs4();
            for (uint cp : cps) {
                const double w = charWidth(cp, t.fontSize);
                if (x > sw) break;
                if (x + w >= 0 && cp > 0x20 && cp != 0x3000) {
                    const char32_t c32 = cp;
                    painter.drawText(QPointF(x, baseline), QString::fromUcs4(&c32, 1));
                }
                x += w;
            }
        }
    }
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

bool paintPages(const std::vector<RecordedPage>& pages, QPagedPaintDevice& device, const PageGeometry& geometry) {
    const bool anything = std::any_of(pages.begin(), pages.end(), [](const RecordedPage& p) { return !p.isBlank(); });
    if (!anything) return true;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double kx = device.logicalDpiX() / 1440.0;
    const double ky = device.logicalDpiY() / 1440.0;
    const QRectF area(0, 0, geometry.ScaleWidth * kx, geometry.ScaleHeight * ky);
    bool first = true;
    for (const RecordedPage& p : pages) {
        if (p.isBlank()) continue;
        if (!first && !device.newPage()) break;
        first = false;
        renderRecording(p, painter, geometry, area);
    }
    return painter.end();
}

bool writePdf(const std::vector<RecordedPage>& pages, const PageGeometry& geometry, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    constexpr double mm = 25.4 / 1440.0;
    const QPageSize size(QSizeF(geometry.Width * mm, geometry.Height * mm), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const double right = (geometry.Width - geometry.LeftMargin - geometry.ScaleWidth) * mm;
    const double bottom = (geometry.Height - geometry.TopMargin - geometry.ScaleHeight) * mm;
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
                                     QMarginsF(geometry.LeftMargin * mm, geometry.TopMargin * mm,
                                               std::max(0.0, right), std::max(0.0, bottom)),
                                     QPageLayout::Millimeter));
    return paintPages(pages, writer, geometry);
}
