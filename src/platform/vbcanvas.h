// A drawing surface that keeps what is drawn on it (the forms' own surface,
// picture boxes, dialogs): lines and texts at twip positions, recorded in
// order, repainted by the owning widget, readable by tests.
//
// Usage:
//   canvas.Cls();
//   canvas.setDrawWidth(2);
//   canvas.Line(4210, 2470, 6200, 2470 - 2000 * t);
//   canvas.setCurrentX(1000); canvas.setCurrentY(3600); canvas.Print("σmax");
//   for (const CanvasItem& it : canvas.items()) ...
#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

struct CanvasItem {
    enum Kind { Line, Text } kind = Line;
    QPointF p1;        // twips; a text's top left corner
    QPointF p2;        // twips; lines only
    QString text;      // texts only
    QColor colour;
    int width = 1;     // pixels; lines only
    Qt::PenStyle style = Qt::SolidLine;
    QFont font;        // texts only
};

class VbCanvas {
public:
    // owner: the widget repainted when the drawing changes (may be null).
    explicit VbCanvas(QWidget* owner = nullptr) : m_owner(owner) {}

    // Forget every drawing; CurrentX and CurrentY return to 0.
    void Cls();

    // A line with the current colour, width and style; the current point
    // moves to its end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);

    // A text with its top left corner at the current point; the current point
    // then moves to the start of the next line.
    void Print(const QString& text);

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }
    int DrawWidth() const { return m_width; }
    void setDrawWidth(int pixels) { m_width = pixels < 1 ? 1 : pixels; }
    Qt::PenStyle DrawStyle() const { return m_style; }
    void setDrawStyle(Qt::PenStyle s) { m_style = s; }
    QColor ForeColor() const { return m_colour; }
    void setForeColor(const QColor& c) { m_colour = c; }
    QFont Font() const { return m_font; }
    void setFont(const QFont& f) { m_font = f; }

    const std::vector<CanvasItem>& items() const { return m_items; }
    std::vector<CanvasItem> lines() const;
    std::vector<CanvasItem> texts() const;

    // Draws the recording on a painter whose origin is the surface's top left
    // corner, one device unit per pixel.
    void paint(QPainter& p) const;

private:
    void changed();
    QWidget* m_owner;
    std::vector<CanvasItem> m_items;
    double m_x = 0, m_y = 0;
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
    QColor m_colour = Qt::black;
    QFont m_font;
};
