// The one record of the design that every screen, calculation, report writer
// and the project file share.
//
// Fields are public and read and assigned directly; the model checks nothing.
// Every real is single precision: store computed values with f32() (see
// platform/numbers.h). Every field starts at 0, "" or empty; only the reset
// operations at the end change fields on their own.
//
// Array numbering follows the engineers' numbering so that formulas read as
// they are written on paper:
// - an array numbered 1..n is std::array<float, n + 1> and element [0] is
//   unused (PartArea[WeightPart::Stem], SectionMoment[15], GroundReaction[1]);
// - the per-section arrays are indexed by SectionPart A..G (elements 0..6):
//   SectionDepth[SectionPart::C];
// - the two KA term arrays hold the terms T0..T7 at [0]..[7].
//
// Units, unless a field says otherwise: lengths m, areas m2, unit weights
// kN/m3, line loads and thrusts kN/m, moments kNm/m, pressures kN/m2,
// stresses N/mm2, angles degrees (fields named ...Rad in radians).
#pragma once
#include <QString>
#include <array>

#include "model/TaggedValue.h"
#include "model/enums.h"

class PageSurface;  // report/page_surface.h

class DesignModel {
public:
    // ---- 1. Stage flags ------------------------------------------------------
    TaggedValue CurrentScreen;         // active input screen: 0 none, 1 design conditions, 2 wall dimensions, 3 section design
    TaggedValue SectionCalcDone;       // 1 after a successful stress check or a file opened, else 0/empty; enables Save-as and Overwrite-save
    TaggedValue DeltaComputedFlag;     // 1 when the stability wall friction angle was computed by the seismic formula, 0 typed; after opening a file, the file's last line (text)
    float SlidingSafetyFactor = 0;     // Fs = R / ΣH; 0 also means "no stability result" (disables Print image, Print, hand-over)

    // ---- 2. Print state and page layout --------------------------------------
    PageSurface* PageTarget = nullptr; // surface the report writers draw on (printer or a viewer's canvas); borrowed, set by the caller first
    TaggedValue PrintedPageCount;      // number of the last section-design page printed in this print job (drawing page number)
    TaggedValue PageYOrigin;           // twips: origin of the lower blocks of the earth-pressure page (0, 2000 or 2600)
    TaggedValue LayoutOffsetY;         // twips: vertical shift of one report block, set before use and reset after
    float LineLoopCounter = 0;         // counter of the runs of blank lines at the top of a report page
    float FigureScale = 0;             // m per 1000 twips: scale divisor of the figure being drawn; also the wall sketch's loop counter
    float LoadDiagramScale = 0;        // twips per kN/m2: scale of the load and ground-reaction diagrams
    TaggedValue StabilitySketchYOffset;// twips: vertical offset of the sketches on the stability-check page
    float PrintStartPage = 0;          // first page number of a print job (0 when the start box is empty)

    // ---- 3. Design conditions ------------------------------------------------
    QString SiteName;                  // site name (Form3.Text1)
    QString BackfillSoilType;          // soil type of the backfill (Form3.cbo1)
    QString FoundationSoilType;        // soil type of the foundation (Form3.cbo2)
    float ConcreteStrength = 0;        // N/mm2: Fc (building) or σck (road) (Form3.Text2)
    float BackfillSlopeAngle = 0;      // degrees: β, back ground surface from the horizontal (Form3.Text7)
    float BackFaceInclination = 0;     // degrees: θ, virtual back face from the vertical; never assigned, always 0
    float FoundationCohesion = 0;      // kN/m2: cohesion C of the foundation soil (Form3.Text14)
    float BackfillFrictionAngle = 0;   // degrees: φ of the backfill (Form3.Text8)
    float FoundationFrictionAngle = 0; // degrees: φB of the foundation soil (Form3.Text11)
    float ActiveEarthPressureCoeff = 0;// KA of the stability check, typed (Form3.Text15) or computed
    float BaseFrictionCoeff = 0;       // μ, typed (Form3.Text9) or tan φB
    float WallFrictionAngleStability = 0; // degrees: δ on the virtual back face (Form3.Text10 or seismic formula)
    float WallFrictionAngleSection = 0;   // degrees: δ between stem back and soil for the section design (Form3.Text12)
    float SeismicDeltaSinDelta = 0;    // sin Δ = sin(β + θk) / sin φ of the seismic wall-friction formula (printed)
    float SeismicDeltaAngleRad = 0;    // radians: Δ, working value of that formula
    float SeismicDeltaAngleDeg = 0;    // degrees: Δ (printed)
    float SeismicDeltaTan = 0;         // tan δ of that formula (printed)
    float SeismicDeltaRad = 0;         // radians: δ before conversion to degrees
    float BackfillUnitWeight = 0;      // kN/m3: γ of the soil (Form3.Text5)
    float ConcreteUnitWeight = 0;      // kN/m3: reinforced concrete (Form3.Text6)
    TaggedValue RegionalFactorCz;      // Cz of road practice: integer 1 or double 0.85 / 0.7
    TaggedValue StandardSeismicCoeffKho; // Kho of road practice (double)
    float SeismicCoeffKh = 0;          // design horizontal seismic coefficient Kh; 0 in the normal case
    float SeismicCoeffKv = 0;          // design vertical seismic coefficient Kv; 0 in the normal case
    float SeismicAngleRad = 0;         // radians: θk = atan(Kh / (1 - Kv))
    float SeismicAngleDeg = 0;         // degrees: θk
    std::array<float, 8> KATerms{};    // working terms T0..T7 of the stability KA formula

    // ---- 4. Allowable stresses (current case = the allowable stress set) -----
    float AllowableCompression = 0;    // N/mm2: concrete bending compression, current case
    float AllowableCompressionLong = 0;  // N/mm2: long-term
    float AllowableCompressionShort = 0; // N/mm2: short-term
    float AllowableShear = 0;          // N/mm2: concrete shear, current case
    float AllowableShearLong = 0;      // N/mm2: long-term
    float AllowableShearTerm1 = 0;     // N/mm2: Fc/30, first building-practice candidate
    float AllowableShearTerm2 = 0;     // N/mm2: 0.49 + Fc/100, second candidate
    float AllowableShearShort = 0;     // N/mm2: short-term
    float AllowableRebarTensionLong = 0;  // N/mm2: long-term rebar tension (Form3.text3)
    float AllowableRebarTensionShort = 0; // N/mm2: short-term rebar tension (Form3.Text13)
    float AllowableRebarTension = 0;   // N/mm2: rebar tension, current case; rewritten per part by the large-bar rule
    float AllowableBond = 0;           // N/mm2: bond, current case
    float AllowableBondLong = 0;       // N/mm2: long-term
    float AllowableBondTerm1 = 0;      // N/mm2: Fc/15, first building-practice candidate
    float AllowableBondTerm2 = 0;      // N/mm2: 0.9 + 2·Fc/75, second candidate
    float AllowableBondShort = 0;      // N/mm2: short-term
    float AllowableBearing = 0;        // kN/m2: bearing (fe or qa), current case
    float AllowableBearingLong = 0;    // kN/m2: long-term (Form3.text4)
    float AllowableBearingShort = 0;   // kN/m2: short-term

    // ---- 5. Wall geometry and surcharges -------------------------------------
    float BackSurcharge = 0;           // kN/m2: q on the back ground surface (Form4.Text18)
    float FrontSurcharge = 0;          // kN/m2: surcharge on the front ground surface (Form4.Text19)
    QString ChapterNo;                 // wall chapter number (Form4.Text1)
    QString WallMark;                  // wall mark (Form4.Text2)
    float WallHeight = 0;              // m: H = ExposedHeight + EmbedmentDepth
    float VirtualBackHeight = 0;       // m: H' = WallHeight + SlopeRise
    float ExposedHeight = 0;           // m: front ground surface to back ground surface (Form4.text3)
    float EmbedmentDepth = 0;          // m: front ground surface to base bottom (Form4.text4)
    float HeelLength = 0;              // m: heel slab behind the stem (Form4.Text12); 0 no heel
    float BackTopToHeelEnd = 0;        // m: BackBatter + HeelLength
    float ToeLength = 0;               // m: toe slab in front of the stem (Form4.Text13); 0 no toe
    float BaseWidth = 0;               // m: B = ToeLength + StemBottomThickness + HeelLength
    float StemTopThickness = 0;        // m: stem thickness at the top (Form4.Text10)
    float StemBottomThickness = 0;     // m: stem thickness at the base (Form4.Text11)
    float FrontBatter = 0;             // m: front face offset bottom to top (Form4.Text14)
    float BackBatter = 0;              // m: StemBottomThickness - StemTopThickness - FrontBatter
    float BaseThickness = 0;           // m: base slab under the stem (Form4.Text6)
    float HeelEndThickness = 0;        // m: heel slab at the heel end (Form4.Text7)
    float ToeEndThickness = 0;         // m: toe slab at the toe end (Form4.Text9)
    float BackfillAboveBase = 0;       // m: WallHeight - BaseThickness
    float SlopeRise = 0;               // m: rise of the sloping back ground to the heel end; 0 when β is 0
    float StemProjection = 0;          // m: stem top above the back ground surface (Form4.Text5)
    float FrontSoilDepth = 0;          // m: EmbedmentDepth - BaseThickness
    float KeyHeight = 0;               // m: shear key height H0; 0 no key
    float KeyWidth = 0;                // m: shear key width D
    float KeyPosition = 0;             // m: shear key position B1 along the base
    float FenceHeight = 0;             // m: fence above the stem top (Form4.Text15); 1 kN/m at its top
    float HaunchWidth = 0;             // m: horizontal leg of the haunch (Form4.Text16)
    float HaunchHeight = 0;            // m: vertical leg of the haunch (Form4.Text17)

    // ---- 6. Earth pressure, weights and loads of the stability model ---------
    float ActiveThrust = 0;            // kN/m: PA = 0.5·γ·KA·H'²
    float ActiveThrustH = 0;           // kN/m: horizontal component of PA
    float ActiveThrustV = 0;           // kN/m: vertical component of PA
    float SurchargeThrust = 0;         // kN/m: KA·q·H'
    float SurchargeThrustH = 0;        // kN/m: its horizontal component
    float SurchargeThrustV = 0;        // kN/m: its vertical component
    std::array<float, 8> PartArea{};   // m2: area of each weight part [Stem..FrontSoil]
    float BackSurchargeLoad = 0;       // kN/m: back surcharge × loaded width
    float FrontSurchargeLoad = 0;      // kN/m: front surcharge × loaded width, 0 when negative
    float ActiveThrustVUsed = 0;       // kN/m: ActiveThrustV when counted in the resisting moment, else 0
    float SurchargeThrustVUsed = 0;    // kN/m: SurchargeThrustV when counted, else 0
    float SelfWeightTotal = 0;         // kN/m: weight of the seven parts
    float VerticalForceTotal = 0;      // kN/m: V, total vertical force
    // Working storage of the elementary pieces. Elements 9 to 11 (of
    // PieceArmX: 9) are tagged values that hold what their writer computed,
    // in double (the stem design keeps its working values there unrounded);
    // every other element holds a single-precision value.
    std::array<double, 22> PieceArea{}; // m2: areas of the pieces [1..21]
    std::array<double, 20> PieceArmX{}; // m: x-arms of the pieces from their part's reference edge [1..19]
    std::array<double, 19> PieceArmY{}; // m: centroid heights of the pieces [1..18]
    std::array<float, 8> PartArmX{};   // m: centroid of each weight part from the toe end [Stem..FrontSoil]
    float BackSurchargeArmX = 0;       // m: BackSurchargeLoad from the toe end
    float FrontSurchargeArmX = 0;      // m: FrontSurchargeLoad from the toe end
    float ThrustVArmX = 0;             // m: ActiveThrustV from the toe end
    float SurchargeThrustVArmX = 0;    // m: SurchargeThrustV from the toe end
    std::array<float, 8> PartArmY{};   // m: centroid height of each weight part above the base bottom [Stem..FrontSoil]
    float SelfWeightMomentX = 0;       // kNm/m: Σ W·x of the seven parts
    float SelfWeightMomentY = 0;       // kNm/m: Σ W·y of the seven parts
    float SurchargeInertiaHeight = 0;  // m: height above the base bottom of the back surcharge's seismic inertia (stability)

    // ---- 7. Stability results (SlidingSafetyFactor is in group 1) ------------
    float OverturningMoment = 0;       // kNm/m: Mo about the toe
    float ResistingMoment = 0;         // kNm/m: Mr about the toe
    float OverturningSafetyFactor = 0; // F = Mr / Mo
    float ResultantPosition = 0;       // m: d = (Mr - Mo) / V from the toe end
    float Eccentricity = 0;            // m: e = B/2 - d (positive: larger pressure at the toe)
    float BasePressureMax = 0;         // kN/m2: q1
    float BasePressureMin = 0;         // kN/m2: q2
    float SlidingResistance = 0;       // kN/m: R
    float EffectiveBaseWidth = 0;      // m: B - 2|e|
    float ZeroPressureDistance = 0;    // m: Xn, from the edge under q1 to the zero of the pressure line
    float KeyWedgeLength = 0;          // m: base length under the key's passive wedge
    float KeyMeanPressure = 0;         // kN/m2: mean of KeyPressure1 and KeyPressure2
    float KeyPressure1 = 0;            // kN/m2: base pressure at the first edge of the key zone
    float KeyPressure2 = 0;            // kN/m2: base pressure at the second edge of the key zone
    float KeyPassivePressure = 0;      // kN/m2: passive pressure on the key (building); load on section G
    float KeyBaseReaction = 0;         // kN/m: base reaction outside the key wedge (building)
    TaggedValue KeySlidingResistance;  // kN/m: Hk with the key (road), kept as a double; load on section G
    float KeySlidingSafetyFactor = 0;  // sliding safety factor with the key
    float HorizontalForceTotal = 0;    // kN/m: ΣH

    // ---- 8. Section-design loads ---------------------------------------------
    std::array<float, 7> GroundReaction{}; // kN/m2 [1..6]: 1 toe end, 2 heel side of stem, 3 heel end, 4 toe side of stem, 5 heel middle, 6 toe middle
    std::array<float, 5> SlabLoad{};   // kN/m2 [1..4]: 1 heel at stem, 2 heel end, 3 toe at stem, 4 toe end
    float StemBackAngleRad = 0;        // radians: stem back face from the vertical
    float StemBackAngle = 0;           // degrees: the same
    float SectionKA = 0;               // KA of the section design
    std::array<float, 8> SectionKATerms{}; // working terms T0..T7 of the section KA formula
    float SectionSurchargeInertiaHeight = 0; // m: height of the surcharge inertia in the stem design
    float StemEarthThrustA = 0;        // kN/m: earth thrust on the stem above section A
    float StemSurchargeThrustA = 0;    // kN/m: surcharge thrust above section A
    float StemEarthThrustB = 0;        // kN/m: earth thrust above section B
    float StemSurchargeThrustB = 0;    // kN/m: surcharge thrust above section B
    float StemWeightA = 0;             // kN/m: stem weight above section A (seismic inertia)
    float StemLeverA = 0;              // m: height of its centroid above section A
    float StemWeightB = 0;             // kN/m: stem weight above section B
    float StemLeverB = 0;              // m: centroid height of stem and haunch above section B
    float HaunchWeightB = 0;           // kN/m: haunch weight, added for section B
    float SoilAreaA = 0;               // m2: backfill over the back batter above section A
    float SoilCentroidA = 0;           // m: working value of the same computation
    float SoilLeverA = 0;              // m: lever of the soil weight above section A
    float SoilLeverB = 0;              // m: lever of the soil weight above section B

    // ---- 9. Per-section results ([SectionPart] unless numbered 1..15) --------
    // SectionMoment/SectionShear [1..15]: 1 A; 2 B; 3,4,5 C (M1, M2, M); 6,7,8 D;
    // 9,10,11 E; 12,13,14 F; 15 G. M1 from the downward slab loads, M2 from the
    // ground reaction, M = |M1 - M2| the design value.
    std::array<float, 16> SectionMoment{};    // N·cm/m for design values, kNm/m for M1, M2
    std::array<float, 16> SectionShear{};     // N/m for design values, kN/m for the partial values
    std::array<float, 7> SectionThickness{};  // cm: member thickness D
    std::array<float, 7> SectionDepth{};      // cm: effective depth d
    std::array<float, 7> SectionBarOffset{};  // mm: concrete face to bar centre
    std::array<float, 7> SectionLeverArm{};   // cm: j·d with j = 0.875 (required steel)
    std::array<float, 7> RequiredSteel{};     // cm2/m: required steel area
    std::array<float, 7> RequiredPerimeter{}; // cm/m: required bar perimeter
    std::array<float, 7> SectionCover{};      // mm: concrete cover
    std::array<QString, 7> BarName;           // bar designation ("D13" or "D13,D16"); empty when no design
    std::array<float, 7> BarArea{};           // cm2: area of one bar (mean of a pair)
    std::array<float, 7> BarPerimeter{};      // cm: perimeter of one bar
    std::array<float, 7> BarsByArea{};        // per m: bars for the required area
    std::array<float, 7> BarsByBond{};        // per m: bars for the required perimeter
    std::array<float, 7> BarsRequired{};      // per m: governing number of bars
    std::array<float, 7> CalcSpacing{};       // mm: largest spacing meeting area and bond
    std::array<float, 7> DesignSpacing{};     // mm: design spacing typed on the section-design screen
    std::array<float, 7> SteelRatio{};        // p, reinforcement ratio
    std::array<float, 7> NeutralAxisRatio{};  // k, neutral-axis ratio
    std::array<float, 7> StressLeverRatio{};  // j = 1 - k/3
    std::array<float, 7> ConcreteStress{};    // N/mm2: σc
    std::array<float, 7> SteelStress{};       // N/mm2: σs
    std::array<float, 7> ShearStress{};       // N/mm2: τc
    // The three stresses as the check compared them with their allowables,
    // before they were rounded to what the screen shows: the report prints
    // more of their digits where three decimals would not read as the verdict.
    std::array<float, 7> ConcreteStressUnrounded{};
    std::array<float, 7> SteelStressUnrounded{};
    std::array<float, 7> ShearStressUnrounded{};
    // What the stress check decided for each part (true: the stress was over
    // its allowable), kept so the printed report repeats the screen's verdict
    // instead of comparing rounded values again.
    std::array<bool, 7> ConcreteStressOver{};
    std::array<bool, 7> SteelStressOver{};
    std::array<bool, 7> ShearStressOver{};
    // The part's forces need no steel (M and S give no bar count): it has no
    // calculated spacing, and any design spacing satisfies it.
    std::array<bool, 7> NoSteelDemand{};

    // ---- Reset points --------------------------------------------------------
    // Nothing else in the model is ever reset: every other field keeps its
    // last value, also across New and Close, until its writer recomputes it.

    // Program start-up (main window): every field to its start value, then
    // CurrentScreen := 0. SectionCalcDone stays empty (counts as 0).
    void resetToStartValues();
    // File>New: SlidingSafetyFactor := 0, SectionCalcDone := 0. Loading the
    // design-conditions screen sets CurrentScreen afterwards.
    void resetForNewDesign();
    // File>Close, before the confirmation is asked (a cancelled Close keeps
    // them): CurrentScreen := 0, SlidingSafetyFactor := 0, SectionCalcDone := 0.
    void resetForClose();
    // File>Open, before the file is read: KeyHeight := 0.
    void prepareForOpen();
    // What File>Open runs: every value of the design back to its start value
    // (then prepareForOpen), so that the replay reads nothing an earlier
    // design left; the page target, the current screen and the print job's
    // first page stay.
    void startAfreshForOpen();
    // File>Open, after the boxes were restored: the two surcharge-inertia
    // heights as read from their restored boxes, DeltaComputedFlag := the
    // text of the file's last line, SectionCalcDone := 1.
    void finishOpen(float surchargeInertiaHeight, float sectionSurchargeInertiaHeight,
                    const QString& lastLine);
    // Normal-case button of the design-conditions screen: Kh, Kv and the
    // short-term rebar tension := 0, DeltaComputedFlag := 0.
    void resetForNormalCase();
    // Seismic-case button of the design-conditions screen: DeltaComputedFlag := 0.
    void resetForSeismicCase();
    // Click into the stability wall-friction box: the angle counts as typed,
    // DeltaComputedFlag := 0.
    void markWallFrictionTyped();
    // Seismic-coefficient dialog cancelled: Kh := 0, Kv := 0.
    void clearSeismicCoefficients();
    // Key option of the wall-dimension screen set to none: KeyHeight := 0.
    void clearKey();
    // Stability rows hidden by the invalidation of results: SlidingSafetyFactor := 0.
    void withdrawStabilityResult();
    // Section-design screen reset, a coefficient mode chosen, or a click or
    // key in its coefficient box or a design-spacing box: SectionCalcDone := 0.
    void withdrawSectionResult();
};

// The program's one design model.
DesignModel& designModel();
