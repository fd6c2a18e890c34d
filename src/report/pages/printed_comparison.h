// A value printed against its limit ("F=…=0.9996 < 1.0", "…=8.310 <σca=8.33")
// reads as the check decided: where the texts of the line's patterns would
// say otherwise (a failed 0.9996 printed as 1.000 < 1.0), the value, the
// limit or both gain as many decimals as it takes, and only then. The
// verdict is the check's: nothing here decides it.
//
//   const ComparedTexts t = comparedTexts({F, formatNumber(F, "0.000"), "0.000"}, {1.0, "1.0", QString()}, Reads::Below);
//   s.print("F=", t.value, " < ", t.limit);   // "F=0.9996 < 1.0"
#pragma once
#include <QString>

// What the printed sign says of the two printed numbers. The signs of the
// report stand at equality for the side that equality satisfies: "F > 1.5"
// for a factor of exactly 1.5 passes, so a passed "F > limit" reads as
// "not below" and a failed "F < limit" as strictly below.
enum class Reads { NotBelow, Below, NotAbove, Above };

// One side of a comparison: the number compared, its text with the line's
// own pattern, and that pattern (empty: a fixed text such as "1.5" that
// never gains decimals).
struct ComparedSide {
    double value = 0;
    QString text;
    QString pattern;
};

struct ComparedTexts {
    QString value, limit;
};

// The two texts to print: those given where they read as `reads` says,
// otherwise the fewest more decimals (the value's first, then the limit's,
// then both) that make them read so.
ComparedTexts comparedTexts(const ComparedSide& value, const ComparedSide& limit, Reads reads);

// Whether two printed numbers read as `reads` says.
bool printedComparisonHolds(const QString& value, const QString& limit, Reads reads);
