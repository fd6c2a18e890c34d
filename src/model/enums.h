// Choices and index types shared by the screens, the calculations and the
// report. A choice held by a group of option buttons has `None` for "no
// option of the group is selected"; a rule that depends on such a choice
// leaves its values unchanged when it reads None.
#pragma once

// Which practice the wall is designed to (design-conditions screen,
// Form3.opt_T / Form3.opt_D).
enum class DesignStandard { None, Building, Road };

// Normal (常時) or seismic (地震時) case (Form3.opt3 / Form3.opt4).
enum class LoadCase { None, Normal, Seismic };

// How the seismic horizontal load is taken (seismic dialog Form25.opt_K1,
// Form25.opt_K2, Form25.opt_D1). All three exist under either practice;
// None is the state of a dialog that was never confirmed or was discarded.
enum class SeismicLoadMethod {
    None,
    SeismicEarthPressure,        // opt_K1: seismic earth pressure only
    InertiaWithNormalPressure,   // opt_K2: wall inertia with the normal earth pressure
    InertiaWithSeismicPressure,  // opt_D1: wall inertia with the seismic earth pressure
    // Longer spellings of the same three methods.
    EarthPressureOnly = SeismicEarthPressure,
    InertiaWithNormalEarthPressure = InertiaWithNormalPressure,
    InertiaWithSeismicEarthPressure = InertiaWithSeismicPressure
};

// Whether the active earth-pressure coefficient KA is typed or computed
// (Form3.opt1 / Form3.opt2, and again Form7.opt1 / Form7.opt2).
enum class KaSource { None, Direct, Computed };

// The part enumerators are scoped: a formula that means a thickness D or a
// force F and forgot to declare it must not compile as a part index. Each
// part type is a small value type whose enumerators are written with their
// type's name (WeightPart::Stem, SectionPart::D) and index the model's arrays
// directly; a part converts to its index, and an index becomes a part only
// by an explicit conversion (SectionPart(i)).

// The seven weight parts of the self-weight table and the moment sums. They
// index the model's per-part arrays, which are numbered 1..7 with element 0
// unused: PartArea[WeightPart::Stem].
struct WeightPart {
    enum Value : int {
        Stem = 1,   // stem with the base block under it
        HeelSlab,   // heel slab
        ToeSlab,    // toe slab
        Haunch,     // haunch at the stem-heel junction
        BackSoil,   // soil over the heel up to the back ground surface, less the haunch
        SlopeSoil,  // soil triangle of the sloping back ground
        FrontSoil   // soil over the toe, only when counted
    };
    constexpr WeightPart(Value v) : value(v) {}
    constexpr explicit WeightPart(int index) : value(static_cast<Value>(index)) {}
    constexpr operator int() const { return value; }
    Value value;
};
inline constexpr int kWeightPartCount = 7;

// The check sections of the section design. They index the model's
// per-section arrays directly (elements 0..6): SectionDepth[SectionPart::C].
struct SectionPart {
    enum Value : int {
        A = 0,  // stem middle
        B,      // stem fixed end
        C,      // heel fixed end (only with a heel)
        D,      // heel middle (only with a heel slab of at least 1 m)
        E,      // toe fixed end (only with a toe)
        F,      // toe middle (only with a toe slab of at least 1 m)
        G       // shear key (only with a key)
    };
    constexpr SectionPart(Value v) : value(v) {}
    // A part from its index (loops over the parts): explicit, so that a
    // plain number never passes for a part.
    constexpr explicit SectionPart(int index) : value(static_cast<Value>(index)) {}
    constexpr operator int() const { return value; }
    Value value;
};
inline constexpr int kSectionPartCount = 7;

// The pages of the report, in the order they are printed and browsed.
enum class ReportPage {
    DesignConditions,
    ShapeAndSelfWeight,
    EarthPressureAndLoads,
    StabilityCheck,
    SectionSummary,
    StemSections,
    HeelSections,
    ToeSections,
    KeySection,
    ReinforcementDrawing
};
inline constexpr int kReportPageCount = 10;

// The two result colours of screens and report: a satisfied check in
// black, a failed one in light magenta (palette colour 13).
enum class VerdictColour { Passed, Failed };
// 0xRRGGBB of a verdict colour, for whoever turns it into a QColor.
inline constexpr unsigned verdictRgb(VerdictColour c) {
    return c == VerdictColour::Failed ? 0xFF00FFu : 0x000000u;
}

// Whether the soil over the toe counts in the toe-slab loads (Form4.opt3
// "計算に含む" / Form4.opt4 "計算に含まない"); None: neither button chosen.
enum class FrontSoilRule { None, Counted, NotCounted };
