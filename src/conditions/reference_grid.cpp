#include "conditions/reference_grid.h"

#include "platform/vbcanvas.h"
#include "platform/vbcontrols.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {
double sum(const std::vector<double>& v, int from, int count) {
    double s = 0;
    for (int i = from; i < from + count && i < static_cast<int>(v.size()); ++i)
        s += v[i];
    return s;
}

// Room kept between a cell's text and its rules, each side, in twips.
constexpr double kCellPadding = 60;
// The smallest size a caption is shrunk to so that it fits its cell.
constexpr double kSmallestPointSize = 7.0;

// A caption that is wider than its cell is drawn a little smaller, so that
// it keeps clear of the rules.
void fitCaption(VbLabel* l, double widthTwips) {
    const int room = twipsToPixels(widthTwips);
    QFont f = l->font();
    double size = f.pointSizeF();
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    auto widest = [&] {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    bool shrunk = false;
    while (size > kSmallestPointSize && widest() > room) {
        size -= 0.5;
        f.setPointSizeF(size);
        shrunk = true;
    }
    if (shrunk)
        l->setFont(f);
}

// A long text broken into the fewest lines that fit the width, of balanced
// lengths (no single character left alone on a line), never inside
// brackets when a break outside them will do.
QString balancedLines(const QString& text, const QFont& font, double widthTwips) {
    const QFontMetrics fm(font);
    const int room = twipsToPixels(widthTwips);
    if (fm.horizontalAdvance(text) <= room)
        return text;
    const int n = static_cast<int>(text.size());
    // Break positions outside brackets, or all when there are none.
    std::vector<int> breaks;
    int depth = 0;
    for (int i = 1; i < n; ++i) {
        const QChar prev = text[i - 1];
        if (prev == u'(' || prev == u'（') ++depth;
        if (prev == u')' || prev == u'）') --depth;
        if (depth <= 0) breaks.push_back(i);
    }
    if (breaks.empty())
        for (int i = 1; i < n; ++i) breaks.push_back(i);
    for (int lines = 2; lines <= n; ++lines) {
        // Greedy fill up to an even share of the width, widened until the
        // text goes into this many lines.
        const int share = fm.horizontalAdvance(text) / lines;
        for (int limit = share; limit <= room; limit += 2) {
            QStringList out;
            int start = 0;
            while (start < n) {
                int end = n;
                if (fm.horizontalAdvance(text.mid(start)) > limit) {
                    end = start;
                    for (int b : breaks)
                        if (b > start && fm.horizontalAdvance(text.mid(start, b - start)) <= limit)
                            end = b;
                    if (end == start)
                        break;
                }
                out << text.mid(start, end - start);
                start = end;
            }
            if (start == n && out.size() <= lines)
                return out.join(QLatin1Char('\n'));
        }
    }
    return text;
}
}

QList<VbLabel*> buildReferenceGrid(QWidget* parent, VbCanvas& canvas, const ReferenceGrid& g) {
    QList<VbLabel*> out;
    for (const ReferenceCell& c : g.cells) {
        const double x = g.left + sum(g.colWidths, 0, c.col);
        const double y = g.top + sum(g.rowHeights, 0, c.row);
        const double w = sum(g.colWidths, c.col, c.colSpan);
        const double h = sum(g.rowHeights, c.row, c.rowSpan);
        canvas.Line(x, y, x + w, y);
        canvas.Line(x + w, y, x + w, y + h);
        canvas.Line(x + w, y + h, x, y + h);
        canvas.Line(x, y + h, x, y);

        const double inner = w - 2 * kCellPadding;
        if (c.wrap) {
            auto* l = new VbLabel(parent);
            l->setCaption(balancedLines(c.text, l->font(), inner));
            l->setAlignment(Qt::AlignCenter);
            fitCaption(l, inner);
            l->setGeometry(twipsRect(x + kCellPadding, y + 15, inner, h - 30));
            out << l;
            continue;
        }
        const QStringList lines = c.text.split(QLatin1Char('\n'));
        const double block = kReferenceLineHeight * lines.size();
        double ly = y + (h - block) / 2;
        for (const QString& line : lines) {
            auto* l = new VbLabel(line, parent);
            l->setAlignment(Qt::AlignCenter);
            fitCaption(l, inner);
            l->setGeometry(twipsRect(x + kCellPadding, ly, inner, kReferenceLineHeight));
            out << l;
            ly += kReferenceLineHeight;
        }
    }
    return out;
}

VbLabel* placeReferenceText(QWidget* parent, const QString& text, double left, double top, double width,
                            double height) {
    auto* l = new VbLabel(text, parent);
    l->setGeometry(twipsRect(left, top, width, height));
    return l;
}
