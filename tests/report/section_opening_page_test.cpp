#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/section_opening_page.h"
#include "section_report_fixture.h"

#include <QRegularExpression>
#include <cmath>

#include <gtest/gtest.h>

using rctest::workedChoices;
using rctest::workedSectionDesign;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Page {
    RecordingSurface s;
    const RecordedPage& page() const { return s.page(); }
    QStringList lines() const { return s.page().printedLines(); }
};

std::unique_ptr<Page> draw(const DesignModel& m, const SectionReportChoices& c) {
    auto p = std::make_unique<Page>();
    writeSectionOpeningPage(p->s, m, c);
    return p;
}

// The line after "中立軸までの距離" and the lines that follow it.
QStringList afterNeutralAxis(const QStringList& lines) {
    const int i = int(lines.indexOf(u("            中立軸までの距離")));
    return i < 0 ? QStringList() : lines.mid(i + 1);
}

const RecordedPrint* printAt(const RecordedPage& p, const QString& text) {
    for (const RecordedPrint& r : p.prints)
        if (r.text() == text) return &r;
    return nullptr;
}

}  // namespace

TEST(SectionOpeningPage, HeadingByCaseAndPractice) {
    struct Case {
        LoadCase loadCase;
        DesignStandard standard;
        float kh;
        const char* heading;  // nullptr: none
    };
    const Case cases[] = {
        {LoadCase::Normal, DesignStandard::Building, 0, "            ２－３ 断面の検討（常時）"},
        {LoadCase::Seismic, DesignStandard::Building, 0.2f, "            ２－３ 断面の検討（中地震時）"},
        {LoadCase::Seismic, DesignStandard::Building, 0.25f, "            ２－３ 断面の検討（大地震時）"},
        {LoadCase::Seismic, DesignStandard::Building, 0.3f, "            ２－３ 断面の検討（大地震時）"},
        {LoadCase::Seismic, DesignStandard::Road, 0.2f, "            ２－３ 断面の検討（地震時）"},
        {LoadCase::Seismic, DesignStandard::None, 0.2f, nullptr},
        {LoadCase::None, DesignStandard::Building, 0, nullptr},
    };
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.SeismicCoeffKh = k.kh;
        SectionReportChoices c = workedChoices();
        c.loadCase = k.loadCase;
        c.standard = k.standard;
        const QStringList lines = draw(m, c)->lines();
        if (k.heading) {
            EXPECT_EQ(lines.mid(0, 7), (QStringList{"", "", "", "", "", u(k.heading), ""})) << k.heading;
        } else {
            // Six empty lines, then the figure's labels.
            EXPECT_EQ(lines.mid(0, 6), (QStringList{"", "", "", "", "", ""}));
            EXPECT_FALSE(lines[6].isEmpty());
            EXPECT_FALSE(lines.join("\n").contains(u("断面の検討")));
        }
    }
}

TEST(SectionOpeningPage, FigureAndLoadDiagramScales) {
    DesignModel m;
    m.StemProjection = 0.2f;
    m.WallHeight = 0.6f;
    EXPECT_EQ(sectionFigureScale(m), 0.3f);          // 0.8 m
    m.WallHeight = 0.8f;
    EXPECT_EQ(sectionFigureScale(m), 0.3f);          // exactly 1 m
    m.WallHeight = 3.3f;
    m.FenceHeight = 0.5f;
    EXPECT_FLOAT_EQ(sectionFigureScale(m), 1.2f);    // 4 m

    struct Case {
        float q1, scale;
    };
    const Case cases[] = {{60, 6}, {100, 10}, {150, 3}, {200, 4}, {200.5f, 2.005f}, {1000, 2.2222222f},
                          // Beyond the table the bands go on in the same pattern.
                          {1100, 2.2f}, {1500, 30.0f / 14.0f}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(loadDiagramScale(k.q1), k.scale) << k.q1;
}

TEST(SectionOpeningPage, WallOutlineToScale) {
    const auto p = draw(workedSectionDesign(), workedChoices());
    // Scale: SP + WH + F = 3.0 -> 0.9 m per 1000 twips; the stem top at the
    // fence top (no fence), the base bottom 3.0 m lower.
    const auto& lines = p->page().lines;
    ASSERT_GE(lines.size(), 11u);
    const RecordedLine& top = lines[0];
    EXPECT_NEAR(top.x1, 2850 + double(0.8f) * 1000 / double(0.9f), 1e-6);
    EXPECT_DOUBLE_EQ(top.y1, 1700);
    EXPECT_NEAR(top.x2, 2850 + (double(0.8f) + double(0.3f)) * 1000 / double(0.9f), 1e-6);
    // No fence: no fence label and no fence value.
    EXPECT_FALSE(p->lines().join("\n").contains(u("フェンス荷重")));
}

TEST(SectionOpeningPage, FenceDrawsPostArrowLabelAndDimension) {
    DesignModel m = workedSectionDesign();
    m.FenceHeight = 1.0f;
    SectionReportChoices c = workedChoices();
    const auto without = draw(m, c);
    c.fence = true;
    const auto with = draw(m, c);
    EXPECT_EQ(with->page().lines.size(), without->page().lines.size() + 5);
    const RecordedPrint* label = printAt(with->page(), u("フェンス荷重 1kN/m"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, 1450);
    EXPECT_NE(printAt(with->page(), u("1,000")), nullptr);
    // The fence height held in the model scales the figure either way.
    EXPECT_EQ(without->page().lines[0].y1, with->page().lines[0].y1);
    EXPECT_GT(without->page().lines[0].y1, 1700);
}

TEST(SectionOpeningPage, WorkedReactionsAndSlabLoads) {
    const QStringList after = afterNeutralAxis(draw(workedSectionDesign(), workedChoices())->lines());
    const QStringList expected{
        "            Xn=(B/2)･[1＋{B/(6e)}]=(3.000/2)×[1＋{3.000/(6×0.300)}]=4.000m",
        "",
        "            V1=100.000kN/m2  V4=80.000kN/m2  V2=70.000kN/m2  V3=25.000kN/m2",
        "",
        "            W1=(2.400×18.0)＋(0.400×24.0)＋10.00=60.000kN/m2",
        "            W3=(0.400×18.0)＋(0.400×24.0)＋0.00=60.000kN/m2",
        "",
        "            地表面と水平面とのなす角度 β=0.00ﾟ",
        "            壁背面と鉛直面とのなす角度 θ=2.20ﾟ",
        "",
    };
    EXPECT_EQ(after.mid(0, expected.size()), expected);
}

TEST(SectionOpeningPage, NoEccentricityPrintsAnUnboundedZeroPoint) {
    DesignModel m = workedSectionDesign();
    m.Eccentricity = 0;
    m.ZeroPressureDistance = 0;
    const QStringList after = afterNeutralAxis(draw(m, workedChoices())->lines());
    EXPECT_EQ(after[0], u("            Xn=(B/2)･[1＋{B/(6e)}]=(3.000/2)×[1＋{3.000/(6×0.000)}]=∞m"));
    EXPECT_TRUE(after[2].startsWith(u("            V1=100.000kN/m2  V4=")));
}

TEST(SectionOpeningPage, ReactionLinesByDistribution) {
    struct Case {
        const char* name;
        float e, xn, heel, toe;
        std::array<float, 7> v;
        QStringList lines;  // reaction lines between the two empty lines
    };
    const std::array<float, 7> v{0, 100, 40, 0, 60, 10, 80};
    const float heelMiddle = f32(double(workedSectionDesign().BaseWidth) - 1.8 / 2.0);
    const Case cases[] = {
        {"trapezoid, heel only", 0.3f, 4.0f, 1.8f, 0, v,
         {"            V1=100.000kN/m2  V2=40.000kN/m2  V3=0.000kN/m2"}},
        {"trapezoid, toe only", -0.3f, 4.0f, 0, 0.8f, v,
         {"            V1=100.000kN/m2  V4=60.000kN/m2  V2=40.000kN/m2"}},
        {"toe-side triangle, zero point beyond the heel middle", 0.6f, 2.7f, 1.8f, 0.8f, v,
         {"            V1=100.000kN/m2  V4=60.000kN/m2  V2=40.000kN/m2  V5=10.000kN/m2"}},
        {"toe-side triangle, zero point within the toe", 1.2f, 0.8f, 1.8f, 0.8f, v,
         {"            V1=100.000kN/m2  V4=60.000kN/m2  V2=40.000kN/m2",
          "            V1=100.000kN/m2  V6=80.000kN/m2"}},
        {"toe-side triangle, no heel", 0.6f, 2.7f, 0, 0.8f, v,
         {"            V1=100.000kN/m2  V6=80.000kN/m2  V4=60.000kN/m2  V2=40.000kN/m2"}},
        {"toe-side triangle, no heel, stem beyond zero", 0.6f, 2.7f, 0, 0.8f, {0, 100, -5, 0, 60, 0, 80},
         {"            V1=100.000kN/m2  V6=80.000kN/m2  V4=60.000kN/m2"}},
        // Largest pressure under the heel end: the same rules mirrored.
        {"heel-side triangle, zero point beyond the toe middle", -0.6f, 2.7f, 1.8f, 0.8f, {0, 0, 60, 100, 30, 80, 10},
         {"            V3=100.000kN/m2  V2=60.000kN/m2  V4=30.000kN/m2  V6=10.000kN/m2"}},
        {"heel-side triangle, zero point within the heel", -1.0f, 1.5f, 1.8f, 0.8f, {0, 0, 0, 100, 0, 50, 0},
         {"            V3=100.000kN/m2  V2=0.000kN/m2  V4=0.000kN/m2",
          "            V3=100.000kN/m2  V5=50.000kN/m2"}},
        {"no heel and no toe", 0.3f, 4.0f, 0, 0, v, {}},
        // On the boundaries: the zero point exactly at the heel middle gives
        // no V5; V2 and V4 of exactly 0 count as no reaction there.
        {"toe-side triangle, zero point on the heel middle", 0.6f, heelMiddle, 1.8f, 0.8f, v,
         {"            V1=100.000kN/m2  V4=60.000kN/m2  V2=40.000kN/m2"}},
        {"toe-side triangle, heel only, zero point on the heel middle", 0.6f, heelMiddle, 1.8f, 0, v,
         {"            V1=100.000kN/m2  V2=40.000kN/m2"}},
        {"toe-side triangle, heel only, zero point beyond the heel middle", 0.6f, 2.7f, 1.8f, 0, v,
         {"            V1=100.000kN/m2  V2=40.000kN/m2  V5=10.000kN/m2"}},
        {"toe-side triangle, no heel, zero at the stem", 0.6f, 2.7f, 0, 0.8f, {0, 100, 0, 0, 60, 0, 80},
         {"            V1=100.000kN/m2  V6=80.000kN/m2  V4=60.000kN/m2"}},
        {"toe-side triangle, no heel, zero within the toe", 0.6f, 2.7f, 0, 0.8f, {0, 100, 0, 0, 0, 0, 80},
         {"            V1=100.000kN/m2  V6=80.000kN/m2"}},
    };
    for (const Case& k : cases) {
        DesignModel m = workedSectionDesign();
        m.Eccentricity = k.e;
        m.ZeroPressureDistance = k.xn;
        m.HeelLength = k.heel;
        m.ToeLength = k.toe;
        m.GroundReaction = k.v;
        const QStringList after = afterNeutralAxis(draw(m, workedChoices())->lines());
        ASSERT_GE(after.size(), 3 + k.lines.size()) << k.name;
        EXPECT_EQ(after[1], "") << k.name;
        EXPECT_EQ(after.mid(2, k.lines.size()), k.lines) << k.name;
        EXPECT_EQ(after[2 + k.lines.size()], "") << k.name;
    }
}

TEST(SectionOpeningPage, SlabLoadLinesByLoadsAndFrontSoil) {
    DesignModel m = workedSectionDesign();
    m.SlabLoad = {0, 60, 63.6f, 60, 58};
    m.SlopeRise = 0.2f;
    m.HeelEndThickness = 0.3f;
    SectionReportChoices c = workedChoices();
    QStringList after = afterNeutralAxis(draw(m, c)->lines());
    EXPECT_EQ(after.mid(4, 4), (QStringList{
                                   u("            W1=(2.400×18.0)＋(0.400×24.0)＋10.00=60.000kN/m2"),
                                   u("            W2=(2.700×18.0)＋(0.300×24.0)＋10.00=63.600kN/m2"),
                                   u("            W3=(0.400×18.0)＋(0.400×24.0)＋0.00=60.000kN/m2"),
                                   u("            W4=(0.400×18.0)＋(0.400×24.0)＋0.00=58.000kN/m2"),
                               }));
    c.frontSoil = FrontSoilRule::NotCounted;
    after = afterNeutralAxis(draw(m, c)->lines());
    EXPECT_EQ(after.mid(6, 2), (QStringList{u("            W3=(0.400×24.0)＋0.00=60.000kN/m2"),
                                            u("            W4=(0.400×24.0)＋0.00=58.000kN/m2")}));
    c.frontSoil = FrontSoilRule::None;
    after = afterNeutralAxis(draw(m, c)->lines());
    EXPECT_EQ(after[6], "");
}

// ------------------------------------------------------------------ coefficient

namespace {
size_t segmentsOf(const DesignModel& m, const SectionReportChoices& c) {
    SectionReportChoices typed = c;
    typed.sectionKaSource = KaSource::Direct;
    return draw(m, c)->page().lines.size() - draw(m, typed)->page().lines.size();
}
}  // namespace

TEST(SectionOpeningPage, CoefficientForms) {
    DesignModel m = workedSectionDesign();
    SectionReportChoices c = workedChoices();

    // Typed: one line, no formula.
    c.sectionKaSource = KaSource::Direct;
    QStringList lines = draw(m, c)->lines();
    EXPECT_EQ(lines.last(), u("            主働土圧係数 KA=0.30"));

    // Computed, normal case, φ ≥ β, θ ≠ 0: the Coulomb form with 30 segments.
    c.sectionKaSource = KaSource::Computed;
    EXPECT_EQ(segmentsOf(m, c), 30u);
    auto p = draw(m, c);
    const RecordedPrint* result = printAt(p->page(), u("=0.300"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->x, 1500);
    EXPECT_EQ(result->y, 700 + 13350);  // areas differ: 700 lower
    EXPECT_NE(printAt(p->page(), u("cos^2(30.00ﾟ－2.20ﾟ)")), nullptr);

    // φ < β: the reduced form, 20 segments.
    m.BackfillSlopeAngle = 35;
    EXPECT_EQ(segmentsOf(m, c), 20u);

    // β = θ = δ = 0: Rankine lines, no positioned item.
    m.BackfillSlopeAngle = 0;
    m.StemBackAngle = 0;
    m.WallFrictionAngleSection = 0;
    EXPECT_EQ(segmentsOf(m, c), 0u);
    lines = draw(m, c)->lines();
    EXPECT_EQ(lines.mid(lines.size() - 5),
              (QStringList{u("              主働土圧係数"), u("               KA=tan^2(45ﾟ-φ/2)"),
                           u("                 =tan^2(45ﾟ-30.00ﾟ/2)"), u("                 =tan^2(30.00ﾟ)"),
                           u("                 =0.300")}));

    // Neither source: nothing of the block.
    c.sectionKaSource = KaSource::None;
    lines = draw(m, c)->lines();
    EXPECT_EQ(lines.last(), "");
    EXPECT_FALSE(lines.join("\n").contains(u("主働土圧係数")));
}

TEST(SectionOpeningPage, SeismicCoefficientBlock) {
    DesignModel m = workedSectionDesign();
    m.SeismicCoeffKh = 0.2f;
    m.SeismicCoeffKv = 0;
    m.SeismicAngleDeg = 11.31f;
    m.RegionalFactorCz = 0.85;
    m.StandardSeismicCoeffKho = 0.2;
    SectionReportChoices c = workedChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
    EXPECT_EQ(segmentsOf(m, c), 36u);
    auto p = draw(m, c);
    EXPECT_NE(printAt(p->page(), u("設計水平震度Kh=0.20    設計鉛直震度Kv=0.00")), nullptr);
    EXPECT_NE(printAt(p->page(), u("地震合成角θk=Atn{Kh/(1－Kv)}=Atn{0.20/(1－0.00)}=11.31ﾟ")), nullptr);
    EXPECT_EQ(p->s.FontSize, 11);
    EXPECT_EQ(p->page().findPrint(u("ＫAE="))->fontSize, 9);

    c.standard = DesignStandard::Road;
    p = draw(m, c);
    EXPECT_NE(printAt(p->page(), u("設計水平震度Kh=CZ･Kho=0.85×0.20=0.20    設計鉛直震度Kv=0.00")), nullptr);

    // θk + β > φ: the reduced form, 25 segments.
    m.BackfillSlopeAngle = 20;
    EXPECT_EQ(segmentsOf(m, c), 25u);

    // Wall inertia with the normal pressure: Coulomb, no seismic lines.
    m.BackfillSlopeAngle = 0;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    EXPECT_EQ(segmentsOf(m, c), 30u);
    EXPECT_FALSE(draw(m, c)->lines().join("\n").contains(u("地震時主働土圧係数")));
}

// Kh = Cz·Kho takes a third decimal (0.7 × 0.12 = 0.084): the coefficient
// block prints it, and the seismic angle printed beside it is the arc
// tangent of the printed numbers. Two-decimal values print as before.
TEST(SectionOpeningPage, KhPrintsTheThirdDecimalThatCzTimesKhoGives) {
    struct Case {
        double cz, kho;
        float kh;
        const char* building;  // the Kh line under building practice
        const char* road;      // ... under road practice
    } cases[] = {
        {0.7, 0.12, f32(0.7 * 0.12), "設計水平震度Kh=0.084    設計鉛直震度Kv=0.00",
         "設計水平震度Kh=CZ･Kho=0.70×0.12=0.084    設計鉛直震度Kv=0.00"},
        {1.0, 0.2, 0.2f, "設計水平震度Kh=0.20    設計鉛直震度Kv=0.00",
         "設計水平震度Kh=CZ･Kho=1.00×0.20=0.20    設計鉛直震度Kv=0.00"},
        {0.85, 0.2, f32(0.85 * 0.2), "設計水平震度Kh=0.17    設計鉛直震度Kv=0.00",
         "設計水平震度Kh=CZ･Kho=0.85×0.20=0.17    設計鉛直震度Kv=0.00"},
    };
    static const QRegularExpression angle(u("^地震合成角θk=Atn\\{Kh/\\(1－Kv\\)\\}=Atn\\{([0-9.]+)/\\(1－([0-9.]+)\\)\\}=([0-9.]+)ﾟ$"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kh);
        DesignModel m = workedSectionDesign();
        m.SeismicCoeffKh = k.kh;
        m.SeismicCoeffKv = 0;
        m.RegionalFactorCz = k.cz;
        m.StandardSeismicCoeffKho = k.kho;
        SectionReportChoices c = workedChoices();
        c.loadCase = LoadCase::Seismic;
        c.seismicMethod = SeismicLoadMethod::SeismicEarthPressure;
        ASSERT_EQ(computeSectionKA(m, c).formula, SectionKaOutcome::Formula::Seismic);   // θk as the program keeps it
        for (DesignStandard standard : {DesignStandard::Building, DesignStandard::Road}) {
            c.standard = standard;
            const auto p = draw(m, c);
            EXPECT_NE(printAt(p->page(), u(standard == DesignStandard::Road ? k.road : k.building)), nullptr);
            int found = 0;
            for (const RecordedPrint& r : p->page().prints) {
                const auto mt = angle.match(r.text());
                if (!mt.hasMatch()) continue;
                ++found;
                const double printedKh = mt.captured(1).toDouble(), printedKv = mt.captured(2).toDouble();
                const double degrees = std::atan(printedKh / (1.0 - printedKv)) * 180.0 / 3.14159;
                EXPECT_EQ(formatNumber(degrees, QStringLiteral("0.00")), mt.captured(3)) << r.text().toStdString();
            }
            EXPECT_EQ(found, 1);
        }
    }
}

TEST(SectionOpeningPage, EqualAreasLiftTheFormulasBy700Twips) {
    DesignModel m = workedSectionDesign();
    m.PartArea[WeightPart::Stem] = m.PartArea[WeightPart::HeelSlab] = m.PartArea[WeightPart::ToeSlab] = 0.5f;
    const auto p = draw(m, workedChoices());
    const RecordedPrint* title = printAt(p->page(), u("主働土圧係数"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 9700);
    EXPECT_EQ(coefficientBlockOffset(m), 0);
    EXPECT_EQ(coefficientBlockOffset(workedSectionDesign()), 700);
}

// ------------------------------------------------------------------ diagrams

namespace {

// Figure mapping of the worked wall: 0.9 m per 1000 twips, toe end at 2850,
// fence top (= stem top) at 1700, base bottom 3.0 m lower.
double X(double u) { return 2850 + u * 1000 / double(0.9f); }
double Y(double d) { return 1700 + d * 1000 / double(0.9f); }

bool hasLine(const RecordedPage& p, double x1, double y1, double x2, double y2) {
    for (const RecordedLine& l : p.lines)
        if (std::abs(l.x1 - x1) < 0.5 && std::abs(l.y1 - y1) < 0.5 && std::abs(l.x2 - x2) < 0.5 &&
            std::abs(l.y2 - y2) < 0.5)
            return true;
    return false;
}

}  // namespace

TEST(SectionOpeningPage, LoadAndReactionDiagramsOfTheWorkedWall) {
    const auto p = draw(workedSectionDesign(), workedChoices());
    const RecordedPage& page = p->page();
    const double yb = Y(3.0);
    // q1 = 100: 10 twips per kN/m2. Heel load 60 stands 600 twips above the slab.
    EXPECT_TRUE(hasLine(page, X(1.2), Y(2.6) - 600, X(3.0), Y(2.6) - 600));
    // Pressure line V1 = 100 at the toe end to V3 = 25 at the heel end.
    EXPECT_TRUE(hasLine(page, 2850, yb + 1000, X(3.0), yb + 250));
    // Ordinates V1, V3, V2, V4.
    EXPECT_TRUE(hasLine(page, X(0), yb, X(0), yb + 1000));
    EXPECT_TRUE(hasLine(page, X(1.2), yb, X(1.2), yb + 700));
    EXPECT_TRUE(hasLine(page, X(0.8), yb, X(0.8), yb + 800));
    // Dimension rows 900 and 1200 below the lowest point.
    EXPECT_TRUE(hasLine(page, 2850, yb + 1000 + 900, X(3.0), yb + 1000 + 900));
    const RecordedPrint* v1 = printAt(page, u("V1"));
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->x, 2650);
    EXPECT_NEAR(v1->y, yb + 1000 + 30, 0.01);
    // One "W1" centred over the heel for equal loads, no "W2".
    EXPECT_NE(printAt(page, u("W1")), nullptr);
    EXPECT_EQ(printAt(page, u("W2")), nullptr);
    EXPECT_NEAR(printAt(page, u("W1"))->x, X(0.8 + 0.4 + 0.9), 1e-3);
}

TEST(SectionOpeningPage, ToeSideTriangleHalfRowsAndLabels) {
    DesignModel m = workedSectionDesign();
    m.Eccentricity = 0.6f;
    m.BasePressureMax = 150;
    m.ZeroPressureDistance = 2.7f;
    m.GroundReaction = {0, 150, 83.33f, 0, 105.56f, 11.11f, 127.78f};
    const auto p = draw(m, workedChoices());
    const RecordedPage& page = p->page();
    const double yb = Y(3.0);
    const double ls = 3.0;  // q1 150
    EXPECT_TRUE(hasLine(page, 2850, yb + ls * 150, X(2.7), yb));
    // V5 > 0: its ordinate, the heel half row and "V5"; the zero point lies
    // beyond the stem: no toe half row and no "V6".
    EXPECT_TRUE(hasLine(page, X(2.1), yb, X(2.1), yb + ls * double(11.11f)));
    const double yr = yb + ls * 150;
    EXPECT_TRUE(hasLine(page, X(1.2), yr + 600, X(3.0), yr + 600));
    EXPECT_FALSE(hasLine(page, 2850, yr + 600, X(0.8), yr + 600));
    EXPECT_NE(printAt(page, u("V5")), nullptr);
    EXPECT_EQ(printAt(page, u("V6")), nullptr);
    EXPECT_NE(printAt(page, u("900")), nullptr);
}

// The largest pressure under the heel end: the toe-side triangle mirrored.
TEST(SectionOpeningPage, HeelSideTriangleIsDrawnMirrored) {
    DesignModel m = workedSectionDesign();
    m.Eccentricity = -1.0f;
    m.BasePressureMax = 250;
    m.ZeroPressureDistance = 1.5f;
    m.GroundReaction = {0, 0, 0, 250, 0, 100, 0};
    const auto p = draw(m, workedChoices());
    const RecordedPage& page = p->page();
    const double yb = Y(3.0);
    const double ls = 2.5;  // q1 250
    EXPECT_TRUE(hasLine(page, X(3.0), yb + ls * 250, X(1.5), yb));
    const double yr = yb + ls * 250;
    // Zero point within the heel: the heel half row, "V5" and the two
    // half-heel values; V6 = 0: no toe half row.
    EXPECT_TRUE(hasLine(page, X(1.2), yr + 600, X(3.0), yr + 600));
    EXPECT_FALSE(hasLine(page, 2850, yr + 600, X(0.8), yr + 600));
    EXPECT_NE(printAt(page, u("V3")), nullptr);
    EXPECT_NE(printAt(page, u("V5")), nullptr);
    EXPECT_EQ(printAt(page, u("V1")), nullptr);
    EXPECT_EQ(printAt(page, u("V6")), nullptr);
    int halves = 0;
    for (const RecordedPrint& r : page.prints) halves += r.text() == u("900");
    EXPECT_EQ(halves, 2);
}

TEST(SectionOpeningPage, WallWithoutToe) {
    DesignModel m = workedSectionDesign();
    m.ToeLength = 0;
    m.BaseWidth = 2.2f;
    const auto p = draw(m, workedChoices());
    const RecordedPage& page = p->page();
    // The base's front face is one vertical line at page x 2850.
    EXPECT_TRUE(hasLine(page, 2850, Y(2.6), 2850, Y(3.0)));
    EXPECT_EQ(printAt(page, u("W3")), nullptr);
    EXPECT_EQ(printAt(page, u("V4")), nullptr);
    EXPECT_EQ(printAt(page, u("800")), nullptr);
    // The extension at the stem front runs down to row 2.
    const double yr = Y(3.0) + 1000;
    EXPECT_TRUE(hasLine(page, 2850, yr + 200, 2850, yr + 1200));
}

// A pressure large enough to carry the ground-reaction diagram into the text
// below the figure: the diagram is shortened so that its lowest dimension row
// lies at y 7300, every ordinate to the one scale.
TEST(SectionOpeningPage, LargeBasePressureKeepsTheDiagramAboveTheText) {
    DesignModel m = workedSectionDesign();
    m.Eccentricity = 0.2f;   // e/B 0.067: trapezoid
    m.BasePressureMax = 900;
    m.GroundReaction = {0, 900, 600, 300, 700, 0, 0};
    const auto p = draw(m, workedChoices());
    const RecordedPage& page = p->page();
    const double yb = Y(3.0);
    // The band for 900 kN/m2 would draw V1 900²·10/4000 = 2025 twips long;
    // the room left is 7300 − 1200 − yb.
    const double room = 7300 - 1200 - yb;
    ASSERT_LT(room, 2025);
    EXPECT_TRUE(hasLine(page, X(0), yb, X(0), yb + room));
    EXPECT_TRUE(hasLine(page, X(3.0), yb, X(3.0), yb + room / 3.0));
    EXPECT_TRUE(hasLine(page, 2850, yb + room + 1200, X(3.0), yb + room + 1200));
    // Nothing of the figure reaches the lines of text under it (the
    // coefficient formulas' strokes start further down).
    for (const RecordedLine& l : page.lines) {
        const double lowest = std::max(l.y1, l.y2), highest = std::min(l.y1, l.y2);
        if (lowest > 7300 + 0.01 && highest < 9500)
            ADD_FAILURE() << "segment below the figure: " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    }
    // The text under the figure is where it always is.
    const RecordedPrint* head = printAt(page, u("            中立軸までの距離"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->y, 7500);
}

// The resultant on or beyond the base edge: no zero point on the base and
// no reaction to draw.
TEST(SectionOpeningPage, ResultantBeyondTheEdgePrintsADashAndDrawsNoReaction) {
    DesignModel m = workedSectionDesign();
    m.Eccentricity = 1.6f;   // B/2 = 1.5
    m.ZeroPressureDistance = 0;
    m.GroundReaction = {0, 0, 0, 0, 0, 0, 0};
    const auto p = draw(m, workedChoices());
    const RecordedPage& page = p->page();
    EXPECT_EQ(afterNeutralAxis(p->lines()).value(0), u("            Xn=3･{(B/2)-e}=3×{(3.000/2)-1.600}=－"));
    for (const char* v : {"V1", "V2", "V3", "V4", "V5", "V6"}) EXPECT_EQ(printAt(page, u(v)), nullptr) << v;
    // No ordinate and no pressure line from the base bottom; the widths of
    // the base are still dimensioned.
    const double yb = Y(3.0);
    for (const RecordedLine& l : page.lines)
        EXPECT_FALSE((l.y1 == yb && l.y2 >= yb && l.x1 >= 2850 && !(l.y2 == yb && l.x1 != l.x2)) ||
                     (l.y2 == yb && l.y1 > yb))
            << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    EXPECT_TRUE(hasLine(page, 2850, yb + 900, X(3.0), yb + 900));
}

// A wall without toe has no toe middle: no "V6" even where the zero point
// lies under the stem.
TEST(SectionOpeningPage, NoToeNoV6) {
    DesignModel m = workedSectionDesign();
    m.ToeLength = 0;
    m.BaseWidth = 2.2f;
    m.Eccentricity = 0.5f;   // e/B 0.23: toe-side triangle
    m.BasePressureMax = 200;
    m.ZeroPressureDistance = 0.3f;
    m.GroundReaction = {0, 200, 0, 0, 0, 0, 0};
    const auto p = draw(m, workedChoices());
    EXPECT_NE(printAt(p->page(), u("V1")), nullptr);
    EXPECT_EQ(printAt(p->page(), u("V6")), nullptr);
}
