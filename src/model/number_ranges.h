// The values a wall can have: for each number box of the design conditions
// and of the wall dimensions, the range of values it admits and the sentence
// that refuses one outside it, naming the box. The gate "寸法の入力 >", the
// stability check "安定性の検討" and so File>Open ask this one table, so a
// value refused when typed is refused in a file alike.
//
// Zero stays admitted wherever it means "none": no toe, no heel, no haunch,
// no cohesion, no surcharge, a level back ground.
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
};
inline constexpr int kNumberBoxCount = static_cast<int>(NumberBox::FrontSurcharge) + 1;

// What a box admits.
enum class Admits {
    Positive,       // > 0: the quantity must exist for a wall to exist
    NonNegative,    // >= 0: zero means "none"
    AngleUpward,    // 0 <= x < 90 degrees (a friction angle)
    AngleEitherWay  // -90 < x < 90 degrees
};

struct NumberRange {
    NumberBox box;
    Admits admits;
    const char* name;       // the box as its sentences name it
    const char* roadName;   // under road practice, where it differs (else nullptr)
};

// The row of one box.
const NumberRange& numberRange(NumberBox box);

// True when the box admits the value.
bool admits(Admits range, float value);

// The sentence refusing `value` in `box`, naming the box as the screen does
// under `standard`; empty when the box admits the value.
QString rangeRefusal(NumberBox box, float value, DesignStandard standard = DesignStandard::None);
