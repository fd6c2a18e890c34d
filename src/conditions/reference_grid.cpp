#include "conditions/reference_grid.h"

#include "platform/vbcanvas.h"
#include "platform/vbcontrols.h"

#include <QStringList>

namespace {
double sum(const std::vector<double>& v, int from, int count) {
    double s = 0;
    for (int i = from; i < from + count && i < static_cast<int>(v.size()); ++i)
        s += v[i];
    return s;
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

        if (c.wrap) {
            auto* l = new VbLabel(c.text, parent);
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            l->setGeometry(twipsRect(x + 30, y + 15, w - 60, h - 30));
            out << l;
            continue;
        }
        const QStringList lines = c.text.split(QLatin1Char('\n'));
        const double block = kReferenceLineHeight * lines.size();
        double ly = y + (h - block) / 2;
        for (const QString& line : lines) {
            auto* l = new VbLabel(line, parent);
            l->setAlignment(Qt::AlignCenter);
            l->setGeometry(twipsRect(x + 15, ly, w - 30, kReferenceLineHeight));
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
