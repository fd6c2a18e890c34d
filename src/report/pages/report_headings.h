// What every report page shares: the page opening, the chapter and section
// headings with their bracketed case word, and the habits of number layout
// (rounding before printing, hand right-alignment of table columns).
#pragma once

#include <QString>

#include "model/enums.h"

class DesignModel;
class PageSurface;

// The bracketed case word of the labelled headings.
enum class LoadCaseLabel {
    None,              // no case (or seismic with no practice): the labelled heading is left out
    Normal,            // （常時）
    MediumEarthquake,  // （中地震時）, building practice, Kh below 0.25
    LargeEarthquake,   // （大地震時）, building practice, Kh from 0.25 up
    Seismic            // （地震時）, road practice
};

LoadCaseLabel loadCaseLabel(LoadCase loadCase, DesignStandard standard, float seismicCoeffKh);

// The sections of the wall chapter: n－１ loads, n－２ stability, n－３
// section design, n－４ reinforcement drawing.
enum class WallSection { Loads = 1, Stability = 2, Sections = 3, Drawing = 4 };

// Five empty lines that open a page.
void printPageOpening(PageSurface& s);
// The same five lines counted with the model's LineLoopCounter (1 to 5, it
// ends at 6), as the wall, earth-pressure and stability pages do.
void printPageOpeningCounted(PageSurface& s, DesignModel& m);

// The chapter 1 heading line ("          §１．設計条件（常時）" ...). Prints
// nothing when the label is None. Returns whether a line was printed.
bool printChapterOneHeading(PageSurface& s, LoadCaseLabel label);
// "          § n．ＲＣ擁壁（mark）の設計", chapter number and mark verbatim.
void printWallChapterHeading(PageSurface& s, const QString& chapterNo, const QString& wallMark);
// Twelve blanks, n, "－１ 荷重の計算（常時）" and so on. The loads, stability
// and section headings carry the label and are left out when it is None;
// the drawing heading has none and is always printed. Returns whether a
// line was printed. Empty lines after a heading are the page's own.
bool printWallSectionHeading(PageSurface& s, const QString& chapterNo, WallSection section, LoadCaseLabel label);

// The label's literal ("（常時）" ...; "" for None), for tests and captions.
QString loadCaseLabelText(LoadCaseLabel label);

// Rounding before printing: Int(v * 10000 + 0.5) / 10000 (half up, the
// floor taken, so a negative exact half goes towards +infinity), kept in
// single precision. The 3-decimal form is used for moments and centroids.
float roundForPrint4(float v);
float roundForPrint3(float v);

// Hand right-alignment of a table column whose position for values below 10
// is p: 100 twips further left for each extra integer digit (10 to below
// 100, from 100, and from 1000 in columns that can reach it).
double rightAlignedX(float rounded, double p, bool thousandsBand = false);
