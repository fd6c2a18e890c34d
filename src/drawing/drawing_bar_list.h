// The bar-type list as the reinforcement drawing knows it: the 21 entries of
// the section-design screen's bar lists, in list order, with the text the
// list shows and the bar name the part keeps. The drawing itself reads bar
// names from the design model and list positions from the screen; this table
// gives the names that belong to a position (for the screen's wiring and the
// tests) until the drawing can use the model's own bar catalogue, which holds
// the same texts and names in the same order.
#pragma once
#include <QString>
#include <array>

struct DrawingBarListEntry {
    const char* listText;  // as the list shows it: single bars with two leading blanks
    const char* name;      // the part's bar name: no blanks
};

inline constexpr int kDrawingBarListSize = 21;

inline constexpr std::array<DrawingBarListEntry, kDrawingBarListSize> kDrawingBarList{{
    {"  D10", "D10"},     {"D10,D13", "D10,D13"}, {"  D13", "D13"},     {"D13,D16", "D13,D16"},
    {"  D16", "D16"},     {"D16,D19", "D16,D19"}, {"  D19", "D19"},     {"D19,D22", "D19,D22"},
    {"  D22", "D22"},     {"D22,D25", "D22,D25"}, {"  D25", "D25"},     {"D25,D29", "D25,D29"},
    {"  D29", "D29"},     {"D29,D32", "D29,D32"}, {"  D32", "D32"},     {"D32,D35", "D32,D35"},
    {"  D35", "D35"},     {"D35,D38", "D35,D38"}, {"  D38", "D38"},     {"D38,D41", "D38,D41"},
    {"  D41", "D41"},
}};

// The bar name at a list position; "" for a position outside 0..20 (no entry
// chosen), checked before the table is read.
inline QString drawingBarName(int position) {
    if (position < 0 || position >= kDrawingBarListSize)
        return QString();
    return QString::fromLatin1(kDrawingBarList[static_cast<size_t>(position)].name);
}
