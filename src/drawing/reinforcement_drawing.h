// The simplified reinforcement drawing, the last page of the report (section
// n－４ of the wall chapter): the wall's cross-section to scale with its main
// dimensions in millimetres, and inside it the bars with their labels, in
// double reinforcement (both faces of every member) or single reinforcement
// (tension faces only).
//
// A page is the frame followed by one of the two bar layouts, on the same
// surface, from an empty page with the print position at its top left:
//   writeReinforcementDrawing(surface, designModel(), form7.drawingChoices());
// or step by step:
//   writeDrawingFrame(surface, m, c);                 // Form7.Haikinzu
//   writeDoubleReinforcement(surface, m, c);          // Form7.Haikinzu_D (chk1 = 0)
//   writeSingleReinforcement(surface, m, c);          // Form7.Haikinzu_S (chk1 = 1)
//
// The writers only read the model. The design spacings come from the
// section-design screen's spacing boxes as they stand (the choices), and the
// drawing scale from the wall's geometry (drawingScale), so every drawing of
// the same design is the same page whatever was drawn before. No font, size,
// colour or line style is set: the page uses the surface's current ones.
#pragma once

#include <QString>
#include <array>

class DesignModel;
class PageSurface;

// What the drawing reads from the section-design screen's controls when it
// is drawn. Parts A..G are elements 0..6 (SectionPart order).
struct DrawingChoices {
    // Selected position of the bar-type lists Form7.Combo1..Combo7: 0..20, or
    // -1 when no entry is chosen (any value outside 0..20 counts as none).
    std::array<int, 7> barList{-1, -1, -1, -1, -1, -1, -1};
    // Texts of the design-spacing boxes Form7.Text1, Text2, text3, text4,
    // Text5, Text6 and Text_t1 (mm), read with leading-number semantics.
    std::array<QString, 7> spacingText;
    // Form7.chk1 "シングル配筋": 1 single, 0 double reinforcement; any other
    // value draws the frame only.
    int chk1 = 0;
};

// Scale of the drawing in metres per 1000 twips: 0.28 for a base of up to
// 1.6 m (tb + T + L in single precision), 0.22 × that base beyond it; a wall
// too tall for that takes the larger scale at which its whole height, the
// key and the base dimension rows below it end above the page number.
float drawingScale(const DesignModel& m);

// The seven design spacings (mm) as the boxes give them: leading-number
// reading, stored in single precision; an empty or non-numeric box gives 0.
std::array<float, 7> drawingSpacings(const DrawingChoices& c);

// The fixed text of the bars on the face opposite a member's main bars, by
// the list position of the governing part's bar type: "D10-300@" (0, 1),
// "D13-300@" (2..7), "D16-300@" (8..13), "D19-300@" (14..19), "D22-300@" (20);
// "" for any other position (no bar type chosen: the label has no text).
QString nominalBarText(int listPosition);

// Form7.Haikinzu: heading, wall outline, dimension lines and values, and the
// note on the bracketed covers.
void writeDrawingFrame(PageSurface& s, const DesignModel& m, const DrawingChoices& c);

// Form7.Haikinzu_D: the bars near both faces of every member with their
// labels, and the haunch bar. Draw after the frame.
void writeDoubleReinforcement(PageSurface& s, const DesignModel& m, const DrawingChoices& c);

// Form7.Haikinzu_S: the main bars on the tension faces with their labels, and
// the haunch bar. Draw after the frame.
void writeSingleReinforcement(PageSurface& s, const DesignModel& m, const DrawingChoices& c);

// The whole page: the frame, then the single layout when chk1 is 1 or the
// double layout when it is 0 (any other value: the frame only).
void writeReinforcementDrawing(PageSurface& s, const DesignModel& m, const DrawingChoices& c);
