#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/section_sheets.h"
#include "section/section_model.h"
#include "recording_text.h"
#include "section_report_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using rctest::workedChoices;
using rctest::workedSectionDesign;

namespace {

using Writer = void (*)(PageSurface&, const DesignModel&, const SectionReportChoices&);

QStringList sheet(Writer w, const DesignModel& m, const SectionReportChoices& c) {
    ScopedScriptedShell sh;
    RecordingSurface s;
    w(s, m, c);
    return s.page().printedLines();
}

QString u(const char* s) { return QString::fromUtf8(s); }

int indexOf(const QStringList& lines, const char* start) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(u(start))) return i;
    return -1;
}

}  // namespace

// ------------------------------------------------------------------ stem

TEST(StemSheets, NormalCaseWithoutFenceOpensAndLaysOutAsDrawn) {
    const QStringList a = sheet(writeSectionSheetA, workedSectionDesign(), workedChoices());
    const QStringList head{"", "", "", "", "", u("              １）たて壁（中央部）"), ""};
    EXPECT_EQ(a.mid(0, 7), head);
    EXPECT_EQ(a[7], u("                  PAX=1/2･KA･γ･H^2･cos(15.00ﾟ＋2.203ﾟ)=1/2×0.30×18.0×1.100^2×0.9553=3.121kN/m"));
    EXPECT_EQ(a[8], u("                △PAX=KA･q･H･cos(15.00ﾟ＋2.203ﾟ)=0.30×10.0×1.100×0.9553=3.152kN/m"));
    EXPECT_EQ(a[9], u("                  M=PAX･n＋△PAX･n={3.121×(1.100/3)＋3.152×(1.100/2)}×10^5=287812Ncm/m"));
    EXPECT_EQ(a[10], u("                  S=PAX＋△PAX=(3.121＋3.152)×10^3=6273N/m"));
    EXPECT_EQ(a[11], "");
    EXPECT_TRUE(a[12].startsWith(u("                  D=35.00cm")));

    const QStringList b = sheet(writeSectionSheetB, workedSectionDesign(), workedChoices());
    EXPECT_EQ(b.mid(0, 4), (QStringList{"", "", u("              ２）たて壁（固定部）"), ""}));
    EXPECT_EQ(b[4], u("                  PAX=1/2･KA･γ･H^2･cos(15.00ﾟ＋2.203ﾟ)=1/2×0.30×18.0×2.400^2×0.9553=14.856kN/m"));
    EXPECT_TRUE(b.last().startsWith(u("                                <τca=")));
}

TEST(StemSheets, CosineFactorUsesTheEngineersPi) {
    DesignModel m = workedSectionDesign();
    m.StemBackAngle = 45;
    m.WallFrictionAngleSection = 15;
    const QStringList a = sheet(writeSectionSheetA, m, workedChoices());
    EXPECT_TRUE(a[7].contains(u("^2×0.5000=")));
}

TEST(StemSheets, SurchargeInertiaBoxChangesOnlyTheHeadingLinesInTheNormalCase) {
    SectionReportChoices c = workedChoices();
    c.surchargeInertia = true;
    const QStringList a = sheet(writeSectionSheetA, workedSectionDesign(), c);
    EXPECT_EQ(a[5], u("              １）たて壁（中央部）"));
    EXPECT_TRUE(a[6].startsWith(u("                  PAX=")));
    const QStringList b = sheet(writeSectionSheetB, workedSectionDesign(), c);
    EXPECT_EQ(b.mid(0, 2), (QStringList{"", u("              ２）たて壁（固定部）")}));
    EXPECT_TRUE(b[2].startsWith(u("                  PAX=")));
}

// With the 5 kN/m2 deduction the surcharge line shows it, whether KA was
// typed or computed: the thrust beside it was computed with it.
TEST(StemSheets, DeductionFormWhateverTheCoefficientSource) {
    for (KaSource ka : {KaSource::Direct, KaSource::Computed}) {
        SectionReportChoices c = workedChoices();
        c.deductFiveFromSurcharge = true;
        c.sectionKaSource = ka;
        const QStringList a = sheet(writeSectionSheetA, workedSectionDesign(), c);
        EXPECT_EQ(a[8], u("                △PAX=KA･q･H･cos(15.00ﾟ＋2.203ﾟ)=0.30×(10.0-5.0)×1.100×0.9553=3.152kN/m"));
    }
}

TEST(StemSheets, FenceBlockInTheNormalCaseOnly) {
    DesignModel m = workedSectionDesign();
    m.FenceHeight = 1.0f;
    SectionReportChoices c = workedChoices();
    c.fence = true;
    const QStringList a = sheet(writeSectionSheetA, m, c);
    EXPECT_EQ(a[9], u("                 フェンス荷重 H=1kN/m"));
    EXPECT_EQ(a[10], u("                  M=PAX･n＋△PAX･n＋H･y"));
    // yF = (0.2 + 2.4)/2 + 1.0
    EXPECT_EQ(a[11], u("                   ={3.121×(1.100/3)＋3.152×(1.100/2)＋1.000×2.300}×10^5=287812Ncm/m"));
    EXPECT_EQ(a[12], u("                  S=PAX＋△PAX＋H=(3.121＋3.152＋1.000)×10^3=6273N/m"));
    EXPECT_TRUE(a[13].startsWith(u("                  D=")));
    const QStringList b = sheet(writeSectionSheetB, m, c);
    EXPECT_TRUE(b.contains(u("                 フェンス荷重H=1kN/m")));
    EXPECT_TRUE(b.contains(u("                   ={14.856×(2.400/3)＋6.878×(2.400/2)＋1.000×3.600}×10^5=2000000Ncm/m")));

    // The seismic case ignores the fence box.
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    const QStringList s = sheet(writeSectionSheetA, m, c);
    EXPECT_EQ(indexOf(s, "                 フェンス"), -1);
    EXPECT_TRUE(s[9].startsWith(u("                  M=PAX･n＋△PAX･n={")));
    EXPECT_EQ(s[11], "");
}

TEST(StemSheets, SeismicInertiaBlocks) {
    DesignModel m = workedSectionDesign();
    m.SeismicCoeffKh = 0.2f;
    m.StemWeightA = 7.2f;
    m.StemLeverA = 0.62f;
    m.StemWeightB = 17.0f;
    m.HaunchWeightB = 0.5f;
    m.StemLeverB = 1.3f;
    m.SoilAreaA = 0.1f;
    m.SoilLeverA = 0.55f;
    m.SoilLeverB = 1.2f;
    m.SectionSurchargeInertiaHeight = 2.0f;
    SectionReportChoices c = workedChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithSeismicPressure;

    QStringList a = sheet(writeSectionSheetA, m, c);
    EXPECT_EQ(a[9], u("                 たて壁重量 W=7.200kN/m"));
    EXPECT_EQ(a[10], u("                  M=PAX･n＋△PAX･n＋W･Kh･y"));
    EXPECT_EQ(a[11], u("                   ={3.121×(1.100/3)＋3.152×(1.100/2)＋7.200×0.2×0.620}×10^5=287812Ncm/m"));
    EXPECT_EQ(a[12], u("                  S=PAX＋△PAX＋W･Kh=(3.121＋3.152＋7.200×0.2)×10^3=6273N/m"));
    EXPECT_TRUE(a[13].startsWith(u("                  D=")));

    c.surchargeInertia = true;
    a = sheet(writeSectionSheetA, m, c);
    // W2 = (PartArea 6 + SoilAreaA)·γ = 0.1 × 18; y3 = 2.0 / 2.8 × 1.1.
    EXPECT_EQ(a[8], u("                 たて壁重量 W1=7.200kN/m　  背面土重量 W2=1.800kN/m"));
    EXPECT_EQ(a[9], u("                  M=PAX･n＋△PAX･n＋W1･Kh･y1＋W2･Kh･y2＋q･Kh･y3"));
    EXPECT_EQ(a[10], u("                   ={3.121×(1.100/3)＋3.152×(1.100/2)＋7.200×0.2×0.620"));
    EXPECT_EQ(a[11], u("                    ＋1.800×0.2×0.550＋10.000×0.2×0.786}×10^5=287812Ncm/m"));
    EXPECT_EQ(a[12], u("                  S=PAX＋△PAX＋W1･Kh＋W2･Kh＋q･Kh"));
    EXPECT_EQ(a[13], u("                   =(3.121＋3.152＋7.200×0.2＋1.800×0.2＋10.000×0.2)×10^3"));
    EXPECT_EQ(a[14], u("                   =6273N/m"));

    // Sheet B: W = stem and haunch, W2 over the heel, y3 = hi − D0 (may be negative).
    m.SectionSurchargeInertiaHeight = 0.3f;
    const QStringList b = sheet(writeSectionSheetB, m, c);
    EXPECT_EQ(b[4], u("                 たて壁重量 W1=17.500kN/m　  背面土重量 W2=75.600kN/m"));
    EXPECT_TRUE(b[7].endsWith(u("×0.2×-0.100}×10^5=2000000Ncm/m"))) << b[7].toStdString();

    // Seismic earth pressure only: the plain block.
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    a = sheet(writeSectionSheetA, m, c);
    EXPECT_TRUE(a[8].startsWith(u("                  M=PAX･n＋△PAX･n={")));
}

// Kh = Cz·Kho takes a third decimal (0.7 × 0.12 = 0.084): the inertia lines
// print it; one or two decimals print as before.
TEST(StemSheets, InertiaLinesPrintKhWithTheThirdDecimal) {
    DesignModel m = workedSectionDesign();
    m.StemWeightA = 7.2f;
    m.StemLeverA = 0.62f;
    m.SoilLeverA = 0.55f;
    m.SectionSurchargeInertiaHeight = 2.0f;
    SectionReportChoices c = workedChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    const struct {
        float kh;
        const char* shown;
    } cases[] = {{f32(0.7 * 0.12), "0.084"}, {0.2f, "0.2"}, {f32(0.85 * 0.2), "0.17"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kh);
        m.SeismicCoeffKh = k.kh;
        const QString kh = u("×") + QString::fromUtf8(k.shown) + u("×");
        c.surchargeInertia = false;
        QStringList a = sheet(writeSectionSheetA, m, c);
        EXPECT_TRUE(a[11].contains(u("＋7.200") + kh + u("0.620}×10^5="))) << a[11].toStdString();
        EXPECT_TRUE(a[12].contains(u("＋7.200") + u("×") + QString::fromUtf8(k.shown) + u(")×10^3="))) << a[12].toStdString();
        c.surchargeInertia = true;
        a = sheet(writeSectionSheetA, m, c);
        EXPECT_TRUE(a[10].endsWith(u("＋7.200") + kh + u("0.620"))) << a[10].toStdString();
        EXPECT_TRUE(a[11].contains(kh + u("0.550＋10.000") + kh + u("0.786}"))) << a[11].toStdString();
    }
}

// A wall with no height above its base bottom has no lever for the
// surcharge inertia: y3 prints 0.
TEST(StemSheets, SheetAInertiaLeverIsZeroWithoutAWallHeight) {
    DesignModel m = workedSectionDesign();
    m.BaseThickness = 0;
    m.BackfillAboveBase = 0;
    m.SectionSurchargeInertiaHeight = 2.0f;
    SectionReportChoices c = workedChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    c.surchargeInertia = true;
    const QStringList a = sheet(writeSectionSheetA, m, c);
    EXPECT_TRUE(a[11].contains(u("＋10.000×0.0×0.000}"))) << a[11].toStdString();
}

// ------------------------------------------------------------------ heel

TEST(HeelSheets, WorkedHeelUniformLoadTrapezoidReaction) {
    const QStringList c = sheet(writeSectionSheetC, workedSectionDesign(), workedChoices());
    EXPECT_EQ(c.mid(0, 7), (QStringList{"", "", "", "", "", u("              ３）かかと版（固定部）"), ""}));
    EXPECT_EQ(c[7], u("                 M1=(W1･B^2)/2=(60.000×1.800^2)/2=97.200kNm/m"));
    EXPECT_EQ(c[8], u("                 S1=W1･B=60.000×1.800=108.000kN/m"));
    EXPECT_EQ(c[9], u("                 M2=(V2＋2･V3)･B^2/6=(70.000＋2×25.000)×1.800^2/6=64.800kNm/m"));
    EXPECT_EQ(c[10], u("                 S2=(V2＋V3)･B/2=(70.000＋25.000)×1.800/2=85.500kN/m"));
    EXPECT_EQ(c[11], u("                  M=|M1-M2|=|97.200-64.800|×10^5=3240000Ncm/m"));
    EXPECT_EQ(c[12], u("                  S=|S1-S2|=|108.000-85.500|×10^3=22500N/m"));
    EXPECT_EQ(c[13], "");
    EXPECT_TRUE(c[14].startsWith(u("                  D=")));
    EXPECT_EQ(c.mid(c.size() - 2), (QStringList{"", ""}));

    const QStringList d = sheet(writeSectionSheetD, workedSectionDesign(), workedChoices());
    EXPECT_EQ(d[0], u("              ４）かかと版（中央部）"));
    EXPECT_EQ(d[2], u("                 M1=(W1･(B/2)^2)/2=(60.000×0.900^2)/2=24.300kNm/m"));
    EXPECT_EQ(d[3], u("                 S1=W1･(B/2)/2=60.000×0.900=54.000kN/m"));
    EXPECT_EQ(d[4], u("                 M2=(V5＋2･V3)･(B/2)^2/6=(47.500＋2×25.000)×0.900^2/6=13.163kNm/m"));
    EXPECT_TRUE(d.last().startsWith(u("                                <τca=")));
}

TEST(HeelSheets, TrapezoidalSlabLoad) {
    DesignModel m = workedSectionDesign();
    m.SlabLoad[2] = 62;
    const QStringList c = sheet(writeSectionSheetC, m, workedChoices());
    EXPECT_TRUE(c[7].startsWith(u("                 M1=(W1＋2･W2)･B^2/6=(60.000＋2×62.000)×1.800^2/6=")));
    EXPECT_TRUE(c[8].startsWith(u("                 S1=(W1＋W2)･B/2=(60.000＋62.000)×1.800/2=")));
    const QStringList d = sheet(writeSectionSheetD, m, workedChoices());
    EXPECT_TRUE(d[2].startsWith(u("                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6=(61.000＋2×62.000)×0.900^2/6=")));
    EXPECT_TRUE(d[3].startsWith(u("                 S1={(W1＋W2)/2＋W2)}･(B/2)/2=(61.000＋62.000)×0.900/2=")));
}

// The reaction forms follow the section design's own choice, also at the
// boundaries, so the printed formula belongs to the stored M2 and S2.
TEST(HeelSheets, ReactionFormAtTheBoundaries) {
    // The ground-reaction lines of both sheets, M2 and S2, up to their values.
    struct Case {
        const char* name;
        float e, xn;
        const char *c2, *c2s;  // start of C's M2 and S2 lines
        const char *d2, *d2s;  // start of D's M2 and S2 lines
    };
    const char* cTrapezoidM = "                 M2=(V2＋2･V3)･B^2/6=(70.000＋2×25.000)×1.800^2/6=";
    const char* cTrapezoidS = "                 S2=(V2＋V3)･B/2=(70.000＋25.000)×1.800/2=";
    const char* dTrapezoidM = "                 M2=(V5＋2･V3)･(B/2)^2/6=(47.500＋2×25.000)×0.900^2/6=";
    const char* dTrapezoidS = "                 S2=(V5＋V3)･(B/2)/2=(47.500＋25.000)×0.900/2=";
    const char* dNoneM = "                 M2=0.000kNm/m";
    const char* dNoneS = "                 S2=0.000kN/m";
    const Case cases[] = {
        // |Xn| = B with e ≥ 0: C takes the triangle over Xn − toe − stem,
        // D (computed with |Xn| ≥ B) the trapezoid.
        {"Xn = B", 0.5f, 3.0f, "                 M2=V2･B^2/6=70.000×1.800^2/6=",
         "                 S2=V2･B/2=70.000×1.800/2=", dTrapezoidM, dTrapezoidS},
        // The zero point under the heel's outer half: D's triangle over Ld.
        {"zero point in outer half", 0.6f, 2.7f, "                 M2=V2･B^2/6=70.000×1.500^2/6=",
         "                 S2=V2･B/2=70.000×1.500/2=", "                 M2=V5･(B/2)^2/6=47.500×0.600^2/6=",
         "                 S2=V5/2･(B/2)/2=47.500×0.600/2="},
        // |Xn| = B − B/2: no reaction on the outer half.
        {"zero point at the heel middle", 0.7f, 2.1f, "                 M2=V2･B^2/6=70.000×0.900^2/6=",
         "                 S2=V2･B/2=70.000×0.900/2=", dNoneM, dNoneS},
        // A zero point under the toe: no length of the heel is loaded, C
        // prints the fixed zero lines as D does.
        {"zero point under the toe", 0.9f, 0.6f, dNoneM, dNoneS, dNoneM, dNoneS},
        {"zero point on the heel's root", 0.9f, 1.2f, dNoneM, dNoneS, dNoneM, dNoneS},
        // e = 0: uniform pressure, whatever Xn holds.
        {"no eccentricity", 0.0f, 0.0f, cTrapezoidM, cTrapezoidS, dTrapezoidM, dTrapezoidS},
        // Largest pressure under the heel end, zero point beyond the heel.
        {"heel-side triangle beyond heel", -0.6f, 2.7f, "                 M2=(V2＋2･V3)･B^2/6=(70.000＋2×70.000)×1.800^2/6=",
         "                 S2=(V2＋V3)･B/2=(70.000＋70.000)×1.800/2=",
         "                 M2=(V5＋2･V3)･(B/2)^2/6=(47.500＋2×70.000)×0.900^2/6=",
         "                 S2=(V5＋V3)･(B/2)/2=(47.500＋70.000)×0.900/2="},
        // ... and within the heel: the triangle over the loaded length only.
        {"heel-side triangle within heel", -1.0f, 1.5f, "                 M2=V3･a･{3･B－a}/6=70.000×1.500×(3×1.800－1.500)/6=",
         "                 S2=V3･a/2=70.000×1.500/2=",
         "                 M2=(V5＋2･V3)･(B/2)^2/6=(47.500＋2×70.000)×0.900^2/6=",
         "                 S2=(V5＋V3)･(B/2)/2=(47.500＋70.000)×0.900/2="},
        {"heel-side triangle within outer half", -1.25f, 0.75f, "                 M2=V3･a･{3･B－a}/6=70.000×0.750×(3×1.800－0.750)/6=",
         "                 S2=V3･a/2=70.000×0.750/2=",
         "                 M2=V3･a･{3･(B/2)－a}/6=70.000×0.750×(3×0.900－0.750)/6=",
         "                 S2=V3･a/2=70.000×0.750/2="},
    };
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.Eccentricity = k.e;
        m.ZeroPressureDistance = k.xn;
        if (k.e < 0) m.GroundReaction[3] = 70;
        const QStringList c = sheet(writeSectionSheetC, m, workedChoices());
        EXPECT_TRUE(c[9].startsWith(u(k.c2))) << k.name << ": " << c[9].toStdString();
        EXPECT_TRUE(c[10].startsWith(u(k.c2s))) << k.name << ": " << c[10].toStdString();
        EXPECT_TRUE(c[11].startsWith(u("                  M=|M1-M2|=|"))) << k.name;
        const QStringList d = sheet(writeSectionSheetD, m, workedChoices());
        EXPECT_TRUE(d[4].startsWith(u(k.d2))) << k.name << ": " << d[4].toStdString();
        EXPECT_TRUE(d[5].startsWith(u(k.d2s))) << k.name << ": " << d[5].toStdString();
        EXPECT_TRUE(d[6].startsWith(u("                  M=|M1-M2|=|"))) << k.name;
    }
}

TEST(HeelSheets, PageHoldsSheetDFromOneMetreOfHeel) {
    for (float heel : {0.8f, 1.0f}) {
        DesignModel m = workedSectionDesign();
        m.HeelLength = heel;
        RecordingSurface s;
        ScopedScriptedShell sh;
        writeHeelSectionsPage(s, m, workedChoices());
        const QStringList lines = s.page().printedLines();
        EXPECT_EQ(lines[5], u("              ３）かかと版（固定部）"));
        const int d = int(lines.indexOf(u("              ４）かかと版（中央部）")));
        EXPECT_EQ(d >= 0, heel >= 1.0f) << heel;
    }
}

// ------------------------------------------------------------------ toe

TEST(ToeSheets, WorkedToeAndItsReactionForms) {
    QStringList e = sheet(writeSectionSheetE, workedSectionDesign(), workedChoices());
    EXPECT_EQ(e[5], u("              ５）つま先版（固定部）"));
    EXPECT_EQ(e[7], u("                 M1=(W3･B0^2)/2=(60.000×0.800^2)/2=19.200kNm/m"));
    EXPECT_EQ(e[8], u("                 S1=W3･B0=60.000×0.800=48.000kN/m"));
    EXPECT_EQ(e[9], u("                 M2=(V4＋2･V1)･B0^2/6=(80.000＋2×100.000)×0.800^2/6=29.867kNm/m"));
    EXPECT_EQ(e[10], u("                 S2=(V4＋V1)･B0/2=(80.000＋100.000)×0.800/2=72.000kN/m"));
    EXPECT_EQ(e[11], u("                  M=|M1-M2|=|19.200-29.867|×10^5=1066667Ncm/m"));

    // The ground-reaction lines of both sheets, M2 and S2, up to their values.
    struct Case {
        const char* name;
        float e, xn;
        const char *e2, *e2s;
        const char *f2, *f2s;
    };
    const char* fTrapezoidM = "                 M2=(V6＋2･V1)･B0^2/6=(90.000＋2×100.000)×0.400^2/6=";
    const char* fTrapezoidS = "                 S2=(V6＋V1)･B0/2=(90.000＋100.000)×0.400/2=";
    const char* eTrapezoidM = "                 M2=(V4＋2･V1)･B0^2/6=(80.000＋2×100.000)×0.800^2/6=";
    const char* eTrapezoidS = "                 S2=(V4＋V1)･B0/2=(80.000＋100.000)×0.800/2=";
    const Case cases[] = {
        // The triangle stands at the toe end, over Xn from there.
        {"zero point on the toe's root", 1.2f, 0.8f, "                 M2=V1･Xn･(3･B0－Xn)/6=100.000×0.800×(3×0.800－0.800)/6=",
         "                 S2=V1･Xn/2=100.000×0.800/2=", fTrapezoidM, fTrapezoidS},
        {"zero point in the toe's outer half", 1.2f, 0.3f,
         "                 M2=V1･Xn･(3･B0－Xn)/6=100.000×0.300×(3×0.800－0.300)/6=",
         "                 S2=V1･Xn/2=100.000×0.300/2=",
         "                 M2=V1･Xn･(3･B0/2－Xn)/6=100.000×0.300×(3×0.400－0.300)/6=",
         "                 S2=V1･Xn/2=100.000×0.300/2="},
        {"zero point beyond the toe", 1.0f, 1.5f, eTrapezoidM, eTrapezoidS, fTrapezoidM, fTrapezoidS},
        {"heel-side triangle", -0.9f, 2.8f, "                 M2=V4･B^2/6=80.000×0.600^2/6=",
         "                 S2=V4･B/2=80.000×0.600/2=", "                 M2=V6･B^2/6=90.000×0.200^2/6=",
         "                 S2=V6･B/2=90.000×0.200/2="},
        {"heel-side triangle, zero at toe middle", -1.0f, 2.6f, "                 M2=V4･B^2/6=80.000×0.400^2/6=",
         "                 S2=V4･B/2=80.000×0.400/2=", "                 M2=0.000kNm/m", "                 S2=0.000kN/m"},
        {"no eccentricity", 0.0f, 0.0f, eTrapezoidM, eTrapezoidS, fTrapezoidM, fTrapezoidS},
    };
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.ToeLength = 0.8f;
        m.Eccentricity = k.e;
        m.ZeroPressureDistance = k.xn;
        e = sheet(writeSectionSheetE, m, workedChoices());
        EXPECT_TRUE(e[9].startsWith(u(k.e2))) << k.name << ": " << e[9].toStdString();
        EXPECT_TRUE(e[10].startsWith(u(k.e2s))) << k.name << ": " << e[10].toStdString();
        EXPECT_TRUE(e[11].startsWith(u("                  M=|M1-M2|=|"))) << k.name;
        const QStringList f = sheet(writeSectionSheetF, m, workedChoices());
        EXPECT_EQ(f[0], u("              ６）つま先版（中央部）"));
        EXPECT_TRUE(f[4].startsWith(u(k.f2))) << k.name << ": " << f[4].toStdString();
        EXPECT_TRUE(f[5].startsWith(u(k.f2s))) << k.name << ": " << f[5].toStdString();
        EXPECT_TRUE(f[6].startsWith(u("                  M=|M1-M2|=|"))) << k.name;
    }
}

TEST(ToeSheets, EqualAndUnequalToeLoads) {
    DesignModel m = workedSectionDesign();
    QStringList f = sheet(writeSectionSheetF, m, workedChoices());
    EXPECT_EQ(f[2], u("                 M1=(W3･(B0/2)^2)/2=(60.000×0.400^2)/2=0.000kNm/m"));
    EXPECT_EQ(f[3], u("                 S1=W3･B0/2=60.000×0.400=0.000kN/m"));
    m.SlabLoad[4] = 68;
    f = sheet(writeSectionSheetF, m, workedChoices());
    EXPECT_TRUE(f[2].startsWith(u("                 M1={(W3＋W4)/2＋2･W4}･(B0/2)^2/6=(64.000＋2×68.000)×0.400^2/6=")));
    const QStringList e = sheet(writeSectionSheetE, m, workedChoices());
    EXPECT_TRUE(e[7].startsWith(u("                 M1=(W3＋2･W4)･B0^2/6=(60.000＋2×68.000)×0.800^2/6=")));
}

TEST(ToeSheets, PageHoldsSheetFFromOneMetreOfToe) {
    for (float toe : {0.9f, 1.0f}) {
        DesignModel m = workedSectionDesign();
        m.ToeLength = toe;
        RecordingSurface s;
        ScopedScriptedShell sh;
        writeToeSectionsPage(s, m, workedChoices());
        const QStringList lines = s.page().printedLines();
        EXPECT_EQ(lines[5], u("              ５）つま先版（固定部）"));
        EXPECT_EQ(lines.contains(u("              ６）つま先版（中央部）")), toe >= 1.0f) << toe;
    }
}

// A wall on a toe of 1.25 m whose base pressure, 320 kN/m2 at the toe end,
// reaches zero 0.375 from it (B 3.5, e = 1.75 − 0.375/3 = 1.625): the stem
// and the heel carry nothing, both toe sections the triangle standing at the
// toe end. Slab loads 21 on the toe (0.5 × 18 + 0.5 × 24) and 67 on the heel
// (0.5 × 24 + 2.5 × 18 + 10); loads and forces as the section design works
// them out.
DesignModel zeroPointInTheToe() {
    DesignModel m = workedSectionDesign();
    m.ToeLength = 1.25f;
    m.StemBottomThickness = 0.5f;
    m.HeelLength = 1.75f;
    m.BaseWidth = 3.5f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.5f;
    m.ToeEndThickness = 0.5f;
    m.FrontSoilDepth = 0.5f;
    m.BackfillAboveBase = 2.5f;
    m.WallHeight = 3.0f;
    m.BasePressureMax = 320;
    m.Eccentricity = 1.625f;
    const SectionChoices c = workedChoices();
    computeSectionLoads(m, m.SectionKA, c);
    for (SectionPart p : {SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F})
        computeSectionForces(m, p, 0.0f, c);
    rctest::setPart(m, SectionPart::F, {40, 33.2f, "D13", 1.267f, 400.0f, 250, 1.8f, 5.2f, 0.00153f, 0.192f, 0.936f, 1.0f, 60.0f, 0.05f});
    return m;
}

QStringList recordedPage(Writer w, const DesignModel& m, const SectionReportChoices& c) {
    ScopedScriptedShell sh;
    RecordingSurface s;
    s.FontSize = 11;
    w(s, m, c);
    return rctest::recordingText(s.page());
}

// The recorded lines of a sheet's forces, from its title to its totals.
QStringList forceLines(const QStringList& page, const QString& title) {
    const int at = int(page.indexOf(QRegularExpression(QStringLiteral("^P [0-9.]+ [0-9.]+ 11 ") + QRegularExpression::escape(title) + "$")));
    return at < 0 ? QStringList() : page.mid(at, 8);
}

TEST(ToeSheets, RecordingOfTheTriangleStandingAtTheToeEnd) {
    const DesignModel m = zeroPointInTheToe();
    SectionReportChoices c = workedChoices();
    c.designSpacing[SectionPart::F] = 250;
    const QStringList page = recordedPage(writeToeSectionsPage, m, c);
    // E over 1.25: M1 = 21 × 1.25²/2, S1 = 21 × 1.25. The reaction's
    // resultant 320 × 0.375/2 = 60 acts 0.125 from the toe end, 1.125 from
    // the section: 67.5.
    EXPECT_RECORDING((QStringList{
                         u("P 0.0 1100.0 11               ５）つま先版（固定部）"),
                         u("P 0.0 1320.0 11 "),
                         u("P 0.0 1540.0 11                  M1=(W3･B0^2)/2=(21.000×1.250^2)/2=16.406kNm/m"),
                         u("P 0.0 1760.0 11                  S1=W3･B0=21.000×1.250=26.250kN/m"),
                         u("P 0.0 1980.0 11                  M2=V1･Xn･(3･B0－Xn)/6=320.000×0.375×(3×1.250－0.375)/6=67.500kNm/m"),
                         u("P 0.0 2200.0 11                  S2=V1･Xn/2=320.000×0.375/2=60.000kN/m"),
                         u("P 0.0 2420.0 11                   M=|M1-M2|=|16.406-67.500|×10^5=5109375Ncm/m"),
                         u("P 0.0 2640.0 11                   S=|S1-S2|=|26.250-60.000|×10^3=33750N/m"),
                     }),
                     forceLines(page, u("              ５）つま先版（固定部）")));
    // F over 0.625: the same resultant 0.5 from its section: 30.
    EXPECT_RECORDING((QStringList{
                         u("P 0.0 8360.0 11               ６）つま先版（中央部）"),
                         u("P 0.0 8580.0 11 "),
                         u("P 0.0 8800.0 11                  M1=(W3･(B0/2)^2)/2=(21.000×0.625^2)/2=4.102kNm/m"),
                         u("P 0.0 9020.0 11                  S1=W3･B0/2=21.000×0.625=13.125kN/m"),
                         u("P 0.0 9240.0 11                  M2=V1･Xn･(3･B0/2－Xn)/6=320.000×0.375×(3×0.625－0.375)/6=30.000kNm/m"),
                         u("P 0.0 9460.0 11                  S2=V1･Xn/2=320.000×0.375/2=60.000kN/m"),
                         u("P 0.0 9680.0 11                   M=|M1-M2|=|4.102-30.000|×10^5=2589844Ncm/m"),
                         u("P 0.0 9900.0 11                   S=|S1-S2|=|13.125-60.000|×10^3=46875N/m"),
                     }),
                     forceLines(page, u("              ６）つま先版（中央部）")));
}

// Sheet C with its zero point short of the heel prints the fixed zero lines
// that sheet D prints, never a negative loaded length.
TEST(HeelSheets, RecordingOfAHeelBeyondTheZeroPoint) {
    const DesignModel m = zeroPointInTheToe();
    const QStringList page = recordedPage(writeHeelSectionsPage, m, workedChoices());
    // C over 1.75: M1 = 67 × 1.75²/2, S1 = 67 × 1.75.
    EXPECT_RECORDING((QStringList{
                         u("P 0.0 1100.0 11               ３）かかと版（固定部）"),
                         u("P 0.0 1320.0 11 "),
                         u("P 0.0 1540.0 11                  M1=(W1･B^2)/2=(67.000×1.750^2)/2=102.594kNm/m"),
                         u("P 0.0 1760.0 11                  S1=W1･B=67.000×1.750=117.250kN/m"),
                         u("P 0.0 1980.0 11                  M2=0.000kNm/m"),
                         u("P 0.0 2200.0 11                  S2=0.000kN/m"),
                         u("P 0.0 2420.0 11                   M=|M1-M2|=|102.594-0.000|×10^5=10259375Ncm/m"),
                         u("P 0.0 2640.0 11                   S=|S1-S2|=|117.250-0.000|×10^3=117250N/m"),
                     }),
                     forceLines(page, u("              ３）かかと版（固定部）")));
    // D over 0.875: M1 = 67 × 0.875²/2, S1 = 67 × 0.875.
    const QStringList d = forceLines(page, u("              ４）かかと版（中央部）"));
    ASSERT_EQ(d.size(), 8);
    EXPECT_TRUE(d[2].endsWith(u("=(67.000×0.875^2)/2=25.648kNm/m"))) << d[2].toStdString();
    EXPECT_TRUE(d[4].endsWith(u(" 11                  M2=0.000kNm/m")));
    EXPECT_TRUE(d[5].endsWith(u(" 11                  S2=0.000kN/m")));
    EXPECT_TRUE(d[6].endsWith(u("M=|M1-M2|=|25.648-0.000|×10^5=2564844Ncm/m"))) << d[6].toStdString();
}

// ------------------------------------------------------------------ key

TEST(KeySheet, PassivePressureUnderBuildingPracticeHkUnderRoadPractice) {
    DesignModel m = workedSectionDesign();
    m.KeyHeight = 0.5f;
    m.KeyPassivePressure = 120;
    m.KeySlidingResistance = 88.5;
    m.SectionMoment[15] = 1500000;
    m.SectionShear[15] = 60000;
    rctest::setPart(m, SectionPart::G, {50, 43.35f, "D13", 1.267f, 300, 250, 1, 1, 0.001f, 0.2f, 0.93f, 0.5f, 50, 0.1f});
    SectionReportChoices c = workedChoices();
    c.designSpacing[SectionPart::G] = 250;
    QStringList g = sheet(writeSectionSheetG, m, c);
    EXPECT_EQ(g.mid(0, 10), (QStringList{"", "", "", "", "", u("              ７）突起部"),
                                         u("                  P=120.000kN/m"),
                                         u("                  M=P･H0^2/2=(120.000×0.500^2/2)×10^5=1500000Ncm/m"),
                                         u("                  S=P･H0=(120.000×0.500)×10^3=60000N/m"), ""}));
    EXPECT_TRUE(g[10].startsWith(u("                  D=50.00cm")));

    c.standard = DesignStandard::Road;
    m.SectionMoment[15] = 1106250;
    m.SectionShear[15] = 44250;
    g = sheet(writeSectionSheetG, m, c);
    EXPECT_EQ(g[6], u("                  Hk=88.500kN/m"));
    EXPECT_EQ(g[7], u("                  M=Hk･H0^2/2=(88.500×0.500^2/2)×10^5=1106250Ncm/m"));
    EXPECT_EQ(g[8], u("                  S=Hk･H0=(88.500×0.500)×10^3=44250N/m"));
}

// ------------------------------------------------------------------ shared rules

TEST(SectionRules, LargeBarRuleAndBasePressureShape) {
    DesignModel m;
    m.AllowableRebarTensionLong = 215;
    m.AllowableRebarTension = 300;
    m.BarArea[SectionPart::A] = 5.745f;
    m.BarArea[SectionPart::B] = 5.7449f;
    EXPECT_EQ(sectionRebarTension(m, SectionPart::A, DesignStandard::Building, LoadCase::Normal), 195.0f);
    EXPECT_EQ(sectionRebarTension(m, SectionPart::B, DesignStandard::Building, LoadCase::Normal), 215.0f);
    EXPECT_EQ(sectionRebarTension(m, SectionPart::A, DesignStandard::Building, LoadCase::Seismic), 300.0f);
    EXPECT_EQ(sectionRebarTension(m, SectionPart::A, DesignStandard::Road, LoadCase::Normal), 300.0f);

    EXPECT_EQ(sectionBasePressure(0.5f, 3.0f), BasePressure::Trapezoid);   // exactly 1/6
    EXPECT_EQ(sectionBasePressure(0.5001f, 3.0f), BasePressure::TriangleAtToe);
    EXPECT_EQ(sectionBasePressure(-0.5f, 3.0f), BasePressure::Trapezoid);
    EXPECT_EQ(sectionBasePressure(-0.5001f, 3.0f), BasePressure::TriangleAtHeel);
    EXPECT_EQ(sectionBasePressure(0.0f, 3.0f), BasePressure::Uniform);
    EXPECT_EQ(sectionBasePressure(1.5f, 3.0f), BasePressure::None);     // on the base edge
    EXPECT_EQ(sectionBasePressure(1.0f, 0.0f), BasePressure::None);     // no width, no division
}
