// Ruled tables of fixed labels, as the reference-table windows show them:
// a grid of columns and rows in twips, each cell a centred label (several
// stacked labels when its text holds line breaks), ruled on the window's
// drawing surface.
#pragma once
#include <QList>
#include <QString>
#include <vector>

class QWidget;
class VbCanvas;
class VbLabel;

struct ReferenceCell {
    int row = 0;
    int col = 0;
    QString text;        // "\n" separates stacked labels
    int rowSpan = 1;
    int colSpan = 1;
    bool wrap = false;   // one label whose long text wraps inside the cell
};

struct ReferenceGrid {
    double left = 0;     // twips
    double top = 0;
    std::vector<double> colWidths;
    std::vector<double> rowHeights;
    std::vector<ReferenceCell> cells;
};

// Line height of one stacked label, in twips.
inline constexpr double kReferenceLineHeight = 210;

// Creates the cells' labels on parent and rules every cell on canvas.
// Returns the labels in the order of the cells.
QList<VbLabel*> buildReferenceGrid(QWidget* parent, VbCanvas& canvas, const ReferenceGrid& grid);

// A free label (title, note, unit) at a twip position, left aligned.
VbLabel* placeReferenceText(QWidget* parent, const QString& text, double left, double top,
                            double width, double height = kReferenceLineHeight);
