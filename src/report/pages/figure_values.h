// Places the dimension values of a figure clear of the figure's segments
// and of each other: a value is printed at the first of its candidate
// positions that no segment runs through, else at the nearest clear place
// around the first, or at the first candidate when none is found.
//
// Usage:
//   FigureSegments segs(s);            // logs the segments drawn from here on
//   ... draw every segment of the figure ...
//   segs.printValue("2,600", {{x, y}, {x, yBelow}});
#pragma once

#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

#include "report/page_surface.h"

struct ValuePlace {
    double x = 0;
    double y = 0;  // top edge of the text
};

class FigureSegments {
public:
    explicit FigureSegments(PageSurface& s);
    ~FigureSegments();
    FigureSegments(const FigureSegments&) = delete;
    FigureSegments& operator=(const FigureSegments&) = delete;

    // Whether a segment drawn so far runs through the inside of the text
    // printed at the place in the current font size (touching its edge does
    // not count), or the text would cover a value placed before it.
    bool crossed(const QString& text, const ValuePlace& at) const;
    // A text printed elsewhere at the place in the current font size, which
    // the values keep clear of.
    void keepClearOf(const QString& text, const ValuePlace& at);
    // Prints the text alone at the first clear place.
    void printValue(const QString& text, std::initializer_list<ValuePlace> places);
    void printValue(const QString& text, const std::vector<ValuePlace>& places);
    // Whether a segment comes within lineMargin of the text printed at the
    // place in the current font size, or a text logged so far within
    // textMargin of it (a negative margin lets a segment or a text cover
    // that much of the text's edge). Marks and labels placed after the values keep clear by it.
    bool crowded(const QString& text, const ValuePlace& at, double lineMargin, double textMargin) const;
    // Whether the segment comes within margin of a text logged so far (a
    // leader drawn to a mark keeps clear of the values).
    bool nearText(double x1, double y1, double x2, double y2, double margin) const;
    // How many segments drawn so far the segment crosses (a leader that
    // crosses fewer lines is read more easily).
    int crossings(double x1, double y1, double x2, double y2) const;

private:
    PageSurface& s_;
    std::vector<RecordedLine>* previous_;
    std::vector<RecordedLine> lines_;
    std::vector<QRectF> values_;  // the values printed so far
};

// Whether the segment passes through the rectangle shrunk by inset on every
// side.
bool segmentCrossesBox(const RecordedLine& l, double x1, double y1, double x2, double y2, double inset);

// Places of a value of a vertical dimension at x: its own y, then inside
// its segment from yTop to yBottom when it fits there, then just below and
// just above the segment.
std::vector<ValuePlace> heightPlaces(double x, double partY, double yTop, double yBottom);
// Places of a width value on a horizontal dimension row: its own x, then
// centred between the ticks xLeft and xRight, then left of the left tick and
// right of the right one.
std::vector<ValuePlace> widthPlaces(double partX, double y, double width, double xLeft, double xRight);
