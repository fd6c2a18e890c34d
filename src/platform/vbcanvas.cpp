#include "platform/vbcanvas.h"
#include "platform/vbcontrols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace {
QPointF toPixels(const QPointF& twips) { return twips / kTwipsPerPixel; }
}

void VbCanvas::changed() {
    if (m_owner)
        m_owner->update();
}

void VbCanvas::Cls() {
    m_items.clear();
    m_x = m_y = 0;
    changed();
}

void VbCanvas::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, m_colour);
}

void VbCanvas::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    CanvasItem it;
    it.kind = CanvasItem::Line;
    it.p1 = QPointF(x1, y1);
    it.p2 = QPointF(x2, y2);
    it.colour = colour;
    it.width = m_width;
    it.style = m_style;
    m_items.push_back(it);
    m_x = x2;
    m_y = y2;
    changed();
}

void VbCanvas::Print(const QString& text) {
    CanvasItem it;
    it.kind = CanvasItem::Text;
    it.p1 = QPointF(m_x, m_y);
    it.text = text;
    it.colour = m_colour;
    it.font = m_font;
    m_items.push_back(it);
    m_x = 0;
    m_y += QFontMetricsF(m_font).height() * kTwipsPerPixel;
    changed();
}

std::vector<CanvasItem> VbCanvas::lines() const {
    std::vector<CanvasItem> out;
    for (const auto& it : m_items)
        if (it.kind == CanvasItem::Line)
            out.push_back(it);
    return out;
}

std::vector<CanvasItem> VbCanvas::texts() const {
    std::vector<CanvasItem> out;
    for (const auto& it : m_items)
        if (it.kind == CanvasItem::Text)
            out.push_back(it);
    return out;
}

void VbCanvas::paint(QPainter& p) const {
    p.save();
    for (const auto& it : m_items) {
        if (it.kind == CanvasItem::Line) {
            QPen pen(it.colour, it.width, it.style, Qt::FlatCap);
            p.setPen(pen);
            const QPointF a = toPixels(it.p1), b = toPixels(it.p2);
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        } else {
            p.setPen(it.colour);
            p.setFont(it.font);
            const QPointF a = toPixels(it.p1);
            p.drawText(QPointF(a.x(), a.y() + QFontMetricsF(it.font).ascent()), it.text);
        }
    }
    p.restore();
}
