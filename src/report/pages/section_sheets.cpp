#include "report/pages/section_sheets.h"

#include <cmath>

#include "model/DesignModel.h"
#include "section/section_model.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/section_stress_block.h"

namespace {

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString fmtD(double v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString f3(float v) { return fmt(v, "0.000"); }

// A formula line ending in "=" with its value and unit. Where the whole does
// not fit the page's width (the values of a very large wall), the value goes
// on the next line after "=", as a formula continued.
void printFormula(PageSurface& s, QStringList formula, const QString& value, const char* unit) {
    QStringList whole = formula;
    whole << value << QString::fromUtf8(unit);
    double width = 0;
    for (const QString& item : whole) width += PageSurface::textWidthFor(item, s.FontSize);
    if (s.CurrentX + width <= s.ScaleWidth() || formula.isEmpty() || !formula.last().endsWith(QLatin1Char('='))) {
        s.printItems(whole);
        return;
    }
    formula.last().chop(1);
    s.printItems(formula);
    s.printItems({QStringLiteral("                   ="), value, QString::fromUtf8(unit)});
}

// ---------------------------------------------------------------- stem

// What one stem sheet shows besides the stress-check block.
struct StemSheet {
    SectionPart part;
    int entry;           // SectionMoment / SectionShear element
    float depth;         // H: backfill above the section
    float earthThrust;   // PAX
    float surchargeThrust;  // △PAX
    float stemWeight;    // W (W1)
    float stemLever;     // y (y1)
    float soilWeight;    // W2
    float soilLever;     // y2
    float fenceLever;    // yF
    float inertiaLever;  // y3
    const char* fenceLine;
};

void writeStemSheet(PageSurface& s, const DesignModel& m, const SectionReportChoices& c, const StemSheet& w) {
    const QString delta = fmt(m.WallFrictionAngleSection, "0.00");
    const QString theta = fmt(m.StemBackAngle, "0.00#");
    const QString ka = fmt(m.SectionKA, "0.00#");
    const QString h = f3(w.depth);
    const QString cf = fmtD(sectionCosine(m), "0.0000");
    const QString pax = f3(w.earthThrust);
    const QString dpax = f3(w.surchargeThrust);
    const QString moment = fmt(m.SectionMoment[size_t(w.entry)], "0");
    const QString shear = fmt(m.SectionShear[size_t(w.entry)], "0");

    s.print("                  PAX=1/2･KA･γ･H^2･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=1/2×", ka, "×",
            fmt(m.BackfillUnitWeight, "0.0#"), "×", h, "^2×", cf, "=", pax, "kN/m");
    // With the 5 kN/m2 deduction the line shows it, whichever way KA was
    // obtained: the thrust was computed with it.
    if (c.deductFiveFromSurcharge)
        s.print("                △PAX=KA･q･H･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=", ka, "×(", fmt(m.BackSurcharge, "0.0"),
                "-5.0)×", h, "×", cf, "=", dpax, "kN/m");
    else
        s.print("                △PAX=KA･q･H･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=", ka, "×", fmt(m.BackSurcharge, "0.0"),
                "×", h, "×", cf, "=", dpax, "kN/m");

    // Kh with the digit that Cz·Kho can give (0.7 × 0.12 = 0.084).
    const QString kh = fmt(m.SeismicCoeffKh, "0.0##");
    switch (stemForceForm(c)) {
    case StemForceForm::Plain:
        printFormula(s, {"                  M=PAX･n＋△PAX･n={", pax, "×(", h, "/3)＋", dpax, "×(", h, "/2)}×10^5="}, moment,
                     "Ncm/m");
        s.print("                  S=PAX＋△PAX=(", pax, "＋", dpax, ")×10^3=", shear, "N/m");
        s.print();
        break;
    case StemForceForm::Fence:
        s.print(w.fenceLine);
        s.print("                  M=PAX･n＋△PAX･n＋H･y");
        printFormula(s, {"                   ={", pax, "×(", h, "/3)＋", dpax, "×(", h, "/2)＋1.000×", f3(w.fenceLever),
                         "}×10^5="},
                     moment, "Ncm/m");
        s.print("                  S=PAX＋△PAX＋H=(", pax, "＋", dpax, "＋1.000)×10^3=", shear, "N/m");
        break;
    case StemForceForm::Inertia: {
        const QString wt = f3(w.stemWeight);
        s.print("                 たて壁重量 W=", wt, "kN/m");
        s.print("                  M=PAX･n＋△PAX･n＋W･Kh･y");
        printFormula(s, {"                   ={", pax, "×(", h, "/3)＋", dpax, "×(", h, "/2)＋", wt, "×", kh, "×",
                         f3(w.stemLever), "}×10^5="},
                     moment, "Ncm/m");
        s.print("                  S=PAX＋△PAX＋W･Kh=(", pax, "＋", dpax, "＋", wt, "×", kh, ")×10^3=", shear, "N/m");
        break;
    }
    case StemForceForm::InertiaWithSoil: {
        const QString w1 = f3(w.stemWeight);
        const QString w2 = f3(w.soilWeight);
        const QString q = fmt(m.BackSurcharge, "0.000");
        s.print("                 たて壁重量 W1=", w1, "kN/m　  背面土重量 W2=", w2, "kN/m");
        s.print("                  M=PAX･n＋△PAX･n＋W1･Kh･y1＋W2･Kh･y2＋q･Kh･y3");
        s.print("                   ={", pax, "×(", h, "/3)＋", dpax, "×(", h, "/2)＋", w1, "×", kh, "×", f3(w.stemLever));
        printFormula(s, {"                    ＋", w2, "×", kh, "×", f3(w.soilLever), "＋", q, "×", kh, "×",
                         f3(w.inertiaLever), "}×10^5="},
                     moment, "Ncm/m");
        s.print("                  S=PAX＋△PAX＋W1･Kh＋W2･Kh＋q･Kh");
        s.print("                   =(", pax, "＋", dpax, "＋", w1, "×", kh, "＋", w2, "×", kh, "＋", q, "×", kh, ")×10^3");
        s.print("                   =", shear, "N/m");
        break;
    }
    case StemForceForm::None: break;
    }
    printStressCheckBlock(s, m, c, w.part, w.entry);
}

// ---------------------------------------------------------------- slabs

// The two total lines of a slab sheet.
void printSlabTotals(PageSurface& s, const DesignModel& m, int first) {
    const size_t i = size_t(first);
    s.print("                  M=|M1-M2|=|", f3(m.SectionMoment[i]), "-", f3(m.SectionMoment[i + 1]), "|×10^5=",
            fmt(m.SectionMoment[i + 2], "0"), "Ncm/m");
    s.print("                  S=|S1-S2|=|", f3(m.SectionShear[i]), "-", f3(m.SectionShear[i + 1]), "|×10^3=",
            fmt(m.SectionShear[i + 2], "0"), "N/m");
}

// The fixed lines of a slab half that carries no ground reaction.
void printNoReaction(PageSurface& s) {
    s.print("                 M2=0.000kNm/m");
    s.print("                 S2=0.000kN/m");
}

// The triangle of a heel whose largest pressure lies at the heel end, over
// the loaded length a measured from the heel end, for a cantilever of length
// l (label "B" or "(B/2)").
void printHeelEndTriangle(PageSurface& s, float v3, float a, float l, const char* lengthLabel, float m2, float s2) {
    s.print("                 M2=V3･a･{3･", lengthLabel, "－a}/6=", f3(v3), "×", f3(a), "×(3×", f3(l), "－", f3(a), ")/6=",
            f3(m2), "kNm/m");
    s.print("                 S2=V3･a/2=", f3(v3), "×", f3(a), "/2=", f3(s2), "kN/m");
}

// The triangle of a toe whose largest pressure lies at the toe end, with its
// zero point Xn from the toe end inside the cantilever of length l (label
// "B0" or "B0/2").
void printToeEndTriangle(PageSurface& s, float v1, float xn, float l, const char* lengthLabel, float m2, float s2) {
    s.print("                 M2=V1･Xn･(3･", lengthLabel, "－Xn)/6=", f3(v1), "×", f3(xn), "×(3×", f3(l), "－", f3(xn),
            ")/6=", f3(m2), "kNm/m");
    s.print("                 S2=V1･Xn/2=", f3(v1), "×", f3(xn), "/2=", f3(s2), "kN/m");
}

}  // namespace

void writeSectionSheetA(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    for (int i = 0; i < 5; ++i) s.print();
    s.print("              １）たて壁（中央部）");
    if (!c.surchargeInertia) s.print();

    // The figures the forces were computed from.
    const StemSectionFigures f = stemSectionFigures(m, SectionPart::A);
    StemSheet w{SectionPart::A,
                1,
                f32(f.depth),
                m.StemEarthThrustA,
                m.StemSurchargeThrustA,
                m.StemWeightA,
                m.StemLeverA,
                f32(f.soilWeight),
                m.SoilLeverA,
                f32(f.fenceLever),
                f32(f.inertiaLever),
                "                 フェンス荷重 H=1kN/m"};
    writeStemSheet(s, m, c, w);
}

void writeSectionSheetB(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    s.print();
    if (!c.surchargeInertia) s.print();
    s.print("              ２）たて壁（固定部）");
    if (!c.surchargeInertia) s.print();

    const StemSectionFigures f = stemSectionFigures(m, SectionPart::B);
    StemSheet w{SectionPart::B,
                2,
                f32(f.depth),
                m.StemEarthThrustB,
                m.StemSurchargeThrustB,
                f32(double(m.StemWeightB) + double(m.HaunchWeightB)),
                m.StemLeverB,
                f32(f.soilWeight),
                m.SoilLeverB,
                f32(f.fenceLever),
                f32(f.inertiaLever),
                "                 フェンス荷重H=1kN/m"};
    writeStemSheet(s, m, c, w);
}

void writeSectionSheetC(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    const QString w1 = f3(m.SlabLoad[1]);
    const QString w2 = f3(m.SlabLoad[2]);
    const QString b = f3(m.HeelLength);
    const QString v2 = f3(m.GroundReaction[2]);
    const QString v3 = f3(m.GroundReaction[3]);
    const float m1 = m.SectionMoment[3], m2 = m.SectionMoment[4];
    const float s1 = m.SectionShear[3], s2 = m.SectionShear[4];

    for (int i = 0; i < 5; ++i) s.print();
    s.print("              ３）かかと版（固定部）");
    s.print();
    if (!slabLoadIsUniform(m, SectionPart::C)) {
        s.print("                 M1=(W1＋2･W2)･B^2/6=(", w1, "＋2×", w2, ")×", b, "^2/6=", f3(m1), "kNm/m");
        s.print("                 S1=(W1＋W2)･B/2=(", w1, "＋", w2, ")×", b, "/2=", f3(s1), "kN/m");
    } else {
        s.print("                 M1=(W1･B^2)/2=(", w1, "×", b, "^2)/2=", f3(m1), "kNm/m");
        s.print("                 S1=W1･B=", w1, "×", b, "=", f3(s1), "kN/m");
    }
    const SlabReaction r = slabReaction(m, SectionPart::C);
    switch (r.form) {
    case SlabReactionForm::SectionTriangle:
        s.print("                 M2=V2･B^2/6=", v2, "×", f3(f32(r.length)), "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=V2･B/2=", v2, "×", f3(f32(r.length)), "/2=", f3(s2), "kN/m");
        break;
    case SlabReactionForm::FreeEndTriangle:
        printHeelEndTriangle(s, m.GroundReaction[3], f32(r.length), m.HeelLength, "B", m2, s2);
        break;
    case SlabReactionForm::None: printNoReaction(s); break;
    default:
        s.print("                 M2=(V2＋2･V3)･B^2/6=(", v2, "＋2×", v3, ")×", b, "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=(V2＋V3)･B/2=(", v2, "＋", v3, ")×", b, "/2=", f3(s2), "kN/m");
        break;
    }
    printSlabTotals(s, m, 3);
    s.print();
    printStressCheckBlock(s, m, c, SectionPart::C, 5);
    s.print();
    s.print();
}

void writeSectionSheetD(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    const float half = f32(double(m.HeelLength) / 2.0);
    const QString w1 = f3(m.SlabLoad[1]);
    const QString w2 = f3(m.SlabLoad[2]);
    const QString bh = f3(half);
    const QString v5 = f3(m.GroundReaction[5]);
    const QString v3 = f3(m.GroundReaction[3]);
    const float m1 = m.SectionMoment[6], m2 = m.SectionMoment[7];
    const float s1 = m.SectionShear[6], s2 = m.SectionShear[7];

    s.print("              ４）かかと版（中央部）");
    s.print();
    if (slabLoadIsUniform(m, SectionPart::D)) {
        s.print("                 M1=(W1･(B/2)^2)/2=(", w1, "×", bh, "^2)/2=", f3(m1), "kNm/m");
        s.print("                 S1=W1･(B/2)/2=", w1, "×", bh, "=", f3(s1), "kN/m");
    } else {
        const QString mean = f3(f32((double(m.SlabLoad[1]) + double(m.SlabLoad[2])) / 2.0));
        s.print("                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6=(", mean, "＋2×", w2, ")×", bh, "^2/6=", f3(m1), "kNm/m");
        s.print("                 S1={(W1＋W2)/2＋W2)}･(B/2)/2=(", mean, "＋", w2, ")×", bh, "/2=", f3(s1), "kN/m");
    }
    const SlabReaction r = slabReaction(m, SectionPart::D);
    switch (r.form) {
    case SlabReactionForm::SectionTriangle:
        s.print("                 M2=V5･(B/2)^2/6=", v5, "×", f3(f32(r.length)), "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=V5/2･(B/2)/2=", v5, "×", f3(f32(r.length)), "/2=", f3(s2), "kN/m");
        break;
    case SlabReactionForm::FreeEndTriangle:
        printHeelEndTriangle(s, m.GroundReaction[3], f32(r.length), half, "(B/2)", m2, s2);
        break;
    case SlabReactionForm::None: printNoReaction(s); break;
    default:
        s.print("                 M2=(V5＋2･V3)･(B/2)^2/6=(", v5, "＋2×", v3, ")×", bh, "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=(V5＋V3)･(B/2)/2=(", v5, "＋", v3, ")×", bh, "/2=", f3(s2), "kN/m");
        break;
    }
    printSlabTotals(s, m, 6);
    s.print();
    printStressCheckBlock(s, m, c, SectionPart::D, 8);
}

void writeSectionSheetE(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    const QString w3 = f3(m.SlabLoad[3]);
    const QString w4 = f3(m.SlabLoad[4]);
    const QString b0 = f3(m.ToeLength);
    const QString v1 = f3(m.GroundReaction[1]);
    const QString v4 = f3(m.GroundReaction[4]);
    const float m1 = m.SectionMoment[9], m2 = m.SectionMoment[10];
    const float s1 = m.SectionShear[9], s2 = m.SectionShear[10];

    for (int i = 0; i < 5; ++i) s.print();
    s.print("              ５）つま先版（固定部）");
    s.print();
    if (slabLoadIsUniform(m, SectionPart::E)) {
        s.print("                 M1=(W3･B0^2)/2=(", w3, "×", b0, "^2)/2=", f3(m1), "kNm/m");
        s.print("                 S1=W3･B0=", w3, "×", b0, "=", f3(s1), "kN/m");
    } else {
        s.print("                 M1=(W3＋2･W4)･B0^2/6=(", w3, "＋2×", w4, ")×", b0, "^2/6=", f3(m1), "kNm/m");
        s.print("                 S1=(W3＋W4)･B0/2=(", w3, "＋", w4, ")×", b0, "/2=", f3(s1), "kN/m");
    }
    const SlabReaction r = slabReaction(m, SectionPart::E);
    switch (r.form) {
    case SlabReactionForm::SectionTriangle:
        s.print("                 M2=V4･B^2/6=", v4, "×", f3(f32(r.length)), "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=V4･B/2=", v4, "×", f3(f32(r.length)), "/2=", f3(s2), "kN/m");
        break;
    case SlabReactionForm::FreeEndTriangle:
        printToeEndTriangle(s, m.GroundReaction[1], f32(r.length), m.ToeLength, "B0", m2, s2);
        break;
    case SlabReactionForm::None: printNoReaction(s); break;
    default:
        s.print("                 M2=(V4＋2･V1)･B0^2/6=(", v4, "＋2×", v1, ")×", b0, "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=(V4＋V1)･B0/2=(", v4, "＋", v1, ")×", b0, "/2=", f3(s2), "kN/m");
        break;
    }
    printSlabTotals(s, m, 9);
    s.print();
    printStressCheckBlock(s, m, c, SectionPart::E, 11);
    s.print();
    s.print();
}

void writeSectionSheetF(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    const QString w3 = f3(m.SlabLoad[3]);
    const QString w4 = f3(m.SlabLoad[4]);
    const float half = f32(double(m.ToeLength) / 2.0);
    const QString bh = f3(half);
    const QString v1 = f3(m.GroundReaction[1]);
    const QString v6 = f3(m.GroundReaction[6]);
    const float m1 = m.SectionMoment[12], m2 = m.SectionMoment[13];
    const float s1 = m.SectionShear[12], s2 = m.SectionShear[13];

    s.print("              ６）つま先版（中央部）");
    s.print();
    if (slabLoadIsUniform(m, SectionPart::F)) {
        s.print("                 M1=(W3･(B0/2)^2)/2=(", w3, "×", bh, "^2)/2=", f3(m1), "kNm/m");
        s.print("                 S1=W3･B0/2=", w3, "×", bh, "=", f3(s1), "kN/m");
    } else {
        const QString mean = f3(f32((double(m.SlabLoad[3]) + double(m.SlabLoad[4])) / 2.0));
        s.print("                 M1={(W3＋W4)/2＋2･W4}･(B0/2)^2/6=(", mean, "＋2×", w4, ")×", bh, "^2/6=", f3(m1), "kNm/m");
        s.print("                 S1={(W3＋W4)/2＋W4)}･(B0/2)/2=(", mean, "＋", w4, ")×", bh, "/2=", f3(s1), "kN/m");
    }
    const SlabReaction r = slabReaction(m, SectionPart::F);
    switch (r.form) {
    case SlabReactionForm::SectionTriangle:
        s.print("                 M2=V6･B^2/6=", v6, "×", f3(f32(r.length)), "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=V6･B/2=", v6, "×", f3(f32(r.length)), "/2=", f3(s2), "kN/m");
        break;
    case SlabReactionForm::FreeEndTriangle:
        printToeEndTriangle(s, m.GroundReaction[1], f32(r.length), half, "B0/2", m2, s2);
        break;
    case SlabReactionForm::None: printNoReaction(s); break;
    default:
        s.print("                 M2=(V6＋2･V1)･B0^2/6=(", v6, "＋2×", v1, ")×", bh, "^2/6=", f3(m2), "kNm/m");
        s.print("                 S2=(V6＋V1)･B0/2=(", v6, "＋", v1, ")×", bh, "/2=", f3(s2), "kN/m");
        break;
    }
    printSlabTotals(s, m, 12);
    s.print();
    printStressCheckBlock(s, m, c, SectionPart::F, 14);
}

void writeSectionSheetG(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    for (int i = 0; i < 5; ++i) s.print();
    s.print("              ７）突起部");
    const QString h0 = f3(m.KeyHeight);
    const QString moment = fmt(m.SectionMoment[15], "0");
    const QString shear = fmt(m.SectionShear[15], "0");
    if (c.standard == DesignStandard::Road) {
        // Road practice designs the key for the shear resistance Hk of the
        // base with the key: the lines show the value M and S came from.
        const QString hk = fmtD(m.KeySlidingResistance.toDouble(), "0.000");
        s.print("                  Hk=", hk, "kN/m");
        s.print("                  M=Hk･H0^2/2=(", hk, "×", h0, "^2/2)×10^5=", moment, "Ncm/m");
        s.print("                  S=Hk･H0=(", hk, "×", h0, ")×10^3=", shear, "N/m");
    } else {
        const QString p = f3(m.KeyPassivePressure);
        s.print("                  P=", p, "kN/m");
        s.print("                  M=P･H0^2/2=(", p, "×", h0, "^2/2)×10^5=", moment, "Ncm/m");
        s.print("                  S=P･H0=(", p, "×", h0, ")×10^3=", shear, "N/m");
    }
    s.print();
    printStressCheckBlock(s, m, c, SectionPart::G, 15);
}

void writeStemSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    writeSectionSheetA(s, m, c);
    writeSectionSheetB(s, m, c);
}

void writeHeelSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    writeSectionSheetC(s, m, c);
    if (m.HeelLength >= 1.0f) writeSectionSheetD(s, m, c);
}

void writeToeSectionsPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    writeSectionSheetE(s, m, c);
    if (m.ToeLength >= 1.0f) writeSectionSheetF(s, m, c);
}

void writeKeySectionPage(PageSurface& s, const DesignModel& m, const SectionReportChoices& c) {
    writeSectionSheetG(s, m, c);
}
