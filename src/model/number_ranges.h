// The values a wall can have: for each number the program reads, from a box
// of a screen or dialog or from a caption of the section screen that the
// project file holds (the covers), the range of values it admits and the
// sentence that refuses one outside it, naming the box. The gate "寸法の入力 >",
// the stability check "安定性の検討", the dialogs' ＯＫ, "応力度計算" and so
// File>Open ask this one table, so a value refused when typed is refused in a
// file alike. A row may admit any value; it then says why (another check
// asks for it, or nothing is computed with it).
//
// Every number control has its row by its name ("Form3.Text2"), and every
// text or caption that holds no number is listed with the reason
// (numberControls(), textsNotNumbers()): a test walks the project file's
// lines and every text box of the screens and dialogs against them.
//
// Zero stays admitted wherever it means "none": no toe, no heel, no haunch,
// no cohesion, no surcharge, a level back ground.
//
// Each row has its largest value too, with the reason in the row: far above
// any wall built (ten times the largest of the designs kept as examples and
// more), and low enough that the report prints its figures in their places
// and no calculation leaves single precision.
//
//   if (const QString why = rangeRefusal(NumberBox::SoilUnitWeight, -1.0f); !why.isEmpty())
//       ...   // "土の単位体積重量には0より大きい値を入力してください。"
#pragma once
#include <QString>

#include "model/enums.h"

enum class NumberBox {
    // design conditions (Form3)
    ConcreteStrength,          // Text2
    RebarTensionLong,          // text3
    RebarTensionShort,         // Text13 (seismic case)
    BearingLong,               // text4
    SoilUnitWeight,            // Text5
    ConcreteUnitWeight,        // Text6
    BackfillSlope,             // Text7, β
    BackfillFriction,          // Text8, φ
    WallFrictionStability,     // Text10, δ of the stability check
    WallFrictionSection,       // Text12, δ of the section design
    FoundationCohesion,        // Text14, C
    FoundationFriction,        // Text11, φB
    BaseFriction,              // Text9, μ
    ActiveEarthPressureCoeff,  // Text15, KA
    // wall dimensions and loads (Form4)
    ExposedHeight,             // text3
    EmbedmentDepth,            // text4
    StemProjection,            // Text5
    StemTopThickness,          // Text10
    FrontBatter,               // Text14
    StemBottomThickness,       // Text11
    HeelLength,                // Text12
    BaseThickness,             // Text6
    HeelEndThickness,          // Text7
    ToeLength,                 // Text13
    ToeEndThickness,           // Text9
    HaunchWidth,               // Text16
    HaunchHeight,              // Text17
    FenceHeight,               // Text15
    BackSurcharge,             // Text18
    FrontSurcharge,            // Text19
    // seismic coefficients (Form25)
    HorizontalSeismicCoeff,    // Text1, Kh (Kho under road practice)
    VerticalSeismicCoeff,      // Text2, Kv
    // check methods, seismic case (Form21)
    StabilityInertiaHeight,    // txt1, the surcharge inertia's height above the base bottom
    // shear key (Form19, Form26)
    KeyHeight,                 // txt1
    KeyPosition,               // txt2
    KeyWidth,                  // txt3
    // section design (Form7) and its cover dialog (Form22)
    SectionInertiaHeight,      // txt_1
    SectionActiveEarthPressureCoeff,   // Text7, KA
    CoverStem,                 // Form22.Text1; Form7.lbl_r1, lbl_r2 (A, B)
    CoverHeel,                 // Form22.Text2; Form7.lbl_r3, lbl_r4 (C, D)
    CoverToe,                  // Form22.text3; Form7.lbl_r5, lbl_r6 (E, F)
    CoverKey,                  // Form22.text4; Form7.lbl_r7 (G)
    DesignSpacing,             // Text1 .. Text_t1 (A .. G)
    // print-range dialog (Form15)
    FirstPageNumber,           // txt_P
};
inline constexpr int kNumberBoxCount = static_cast<int>(NumberBox::FirstPageNumber) + 1;

// What a box admits.
enum class Admits {
    Positive,       // > 0: the quantity must exist for a wall to exist
    NonNegative,    // >= 0: zero means "none"
    AngleUpward,    // 0 <= x < 90 degrees (a friction angle)
    AngleEitherWay, // -90 < x < 90 degrees
    BelowOne,       // x < 1 (a vertical seismic coefficient: the angle divides by 1 - Kv)
    Any             // every number read; the row says why
};

// Where a row sets no largest value.
inline constexpr float kNoUpperBound = 3.4028235e38f;

struct NumberRange {
    NumberBox box;
    Admits admits;
    const char* name;       // the box as its sentences name it
    const char* roadName;   // under road practice, where it differs (else nullptr)
    const char* why = nullptr;   // Any: why every value is admitted here
    // The largest value admitted (itself admitted), and why a wall needs no
    // more; kNoUpperBound with the reason none is set (an angle under 90°, a
    // bound another check asks).
    float upper = kNoUpperBound;
    const char* upperWhy = nullptr;
    // The smallest value admitted where the lower side of `admits` sets none
    // (itself admitted); -kNoUpperBound elsewhere.
    float lowest = -kNoUpperBound;
};

// A control holding a number, by its form and name as the project file's
// line table names it ("Form3.Text2"), and its row.
struct NumberControl {
    const char* control;
    NumberBox box;
};
// Every number control of the screens and dialogs.
const NumberControl* numberControlsBegin();
const NumberControl* numberControlsEnd();
// The row of a control; nullptr when the control holds no number.
const NumberRange* numberRangeOf(const QString& control);

// A text box or caption the project file holds that is no number the
// program reads, and why.
struct NotANumber {
    const char* control;
    const char* why;
};
const NotANumber* textsNotNumbersBegin();
const NotANumber* textsNotNumbersEnd();
bool holdsNoNumber(const QString& control);

// The row of one box.
const NumberRange& numberRange(NumberBox box);

// True when the box admits the value.
bool admits(Admits range, float value);
// True when the row admits the value: its kind of range and its bounds.
bool admits(const NumberRange& row, float value);

// The sentence refusing `value` in `box`, naming the box as the screen does
// under `standard`; empty when the box admits the value.
QString rangeRefusal(NumberBox box, float value, DesignStandard standard = DesignStandard::None);
