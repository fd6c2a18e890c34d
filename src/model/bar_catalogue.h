// The bar catalogue: the 21 reinforcing-bar choices of every check section,
// the eleven single deformed bars D10 to D41 and the alternating pairs of
// neighbouring sizes between them, in list order.
//
// The list position (0..20) is how the rest of the program refers to a
// choice: the bar-type lists of the section-design screen hold the entries
// in this order and the project file stores the position.
//
//   if (const BarEntry* e = barEntry(combo->ListIndex())) area = e->area;
#pragma once
#include <QString>
#include <array>

struct BarEntry {
    const char* listText;   // text of the bar-type lists; single bars begin with two blanks ("  D13")
    const char* name;       // bar name kept for the report and the drawing, without blanks ("D13", "D13,D16")
    float area;             // cm2: sectional area of one bar (a pair: the mean of the two)
    float perimeter;        // cm: perimeter of one bar (a pair: the mean)
    float increment;        // mm: from the cover to the bar centre (a pair: the larger bar's)

    QString ListText() const { return QString::fromLatin1(listText); }
    QString Name() const { return QString::fromLatin1(name); }
};

inline constexpr int kBarCatalogueSize = 21;

// The whole catalogue in list order.
const std::array<BarEntry, kBarCatalogueSize>& barCatalogue();

// The entry at a list position, or nullptr outside 0..20 (no bar chosen).
const BarEntry* barEntry(int position);

// Area from which the large-bar rule caps the allowable steel stress: the
// pair D25,D29 and every larger entry (the same single-precision number as
// that pair's area).
inline constexpr float kLargeBarArea = 5.745f;
