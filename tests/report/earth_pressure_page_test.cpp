#include "conditions/earth_pressure.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/earth_pressure_page.h"
#include "stability/stability_model.h"
#include "test_support.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Method = SeismicLoadMethod;

// One design as the screens would leave it: the conditions, δ and KA
// computed by the design-conditions calculations, then the stability model.
struct Design {
    DesignStandard standard = DesignStandard::Building;
    LoadCase loadCase = LoadCase::Normal;
    KaSource ka = KaSource::Computed;
    Method method = Method::None;
    bool deltaComputed = false;
    float phi = 30, delta = 20, beta = 0, theta = 0;
    float kh = 0, kv = 0;
    float typedKa = 0.35f;
    float q = 10, qFront = 0;
    bool deduct = false;
    bool fence = false;
    bool surchargeInertia = false;
    VerticalThrustRule vertical = VerticalThrustRule::Counted;
};

struct Built {
    DesignModel m;
    EarthPressurePageChoices c;
};

Built build(const Design& d) {
    Built b;
    DesignModel& m = b.m;
    m.ExposedHeight = 2.0f;
    m.EmbedmentDepth = 0.5f;
    m.HeelLength = 1.2f;
    m.ToeLength = 0.4f;
    m.StemTopThickness = 0.2f;
    m.StemBottomThickness = 0.35f;
    m.FrontBatter = 0.05f;
    m.BaseThickness = 0.35f;
    m.HeelEndThickness = 0.35f;
    m.ToeEndThickness = 0.35f;
    m.StemProjection = 0.2f;
    m.BackSurcharge = d.q;
    m.FrontSurcharge = d.qFront;
    m.FenceHeight = d.fence ? 1.2f : 0.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationFrictionAngle = 30.0f;
    m.SurchargeInertiaHeight = 2.5f;
    m.BackfillFrictionAngle = d.phi;
    m.BackfillSlopeAngle = d.beta;
    m.BackFaceInclination = d.theta;
    m.WallFrictionAngleStability = d.delta;
    m.SeismicCoeffKv = d.kv;
    if (d.loadCase == LoadCase::Seismic && d.standard == DesignStandard::Road) {
        m.RegionalFactorCz = TaggedValue(0.85);
        m.StandardSeismicCoeffKho = TaggedValue(0.2);
        m.SeismicCoeffKh = f32(0.85 * 0.2);
    } else {
        m.SeismicCoeffKh = d.kh;
    }
    m.DeltaComputedFlag = TaggedValue(0);
    if (d.deltaComputed) {
        EXPECT_FALSE(deriveSeismicWallFriction(m).refused());
    }
    if (d.ka == KaSource::Computed) {
        EXPECT_FALSE(computeEarthPressureCoefficient(m, {d.loadCase, d.method}).refused());
    } else {
        m.ActiveEarthPressureCoeff = d.typedKa;
        if (d.method != Method::None) computeSeismicAngle(m);
    }

    StabilityChoices sc;
    sc.standard = d.standard;
    sc.loadCase = d.loadCase;
    sc.seismicMethod = d.method;
    sc.deductFiveFromSurcharge = d.deduct;
    sc.frontSoilCounted = true;
    sc.verticalThrust = d.vertical;
    sc.fence = d.fence;
    sc.surchargeInertia = d.surchargeInertia;
    const bool horizontalLoad = d.loadCase == LoadCase::Normal || d.method != Method::None;
    EXPECT_EQ(computeStability(m, sc).computed(), horizontalLoad);
    b.c = earthPressurePageChoices(sc, d.ka);
    return b;
}

RecordedPage draw(const Built& b) {
    RecordingSurface s;
    writeEarthPressurePage(s, b.m, b.c);
    EXPECT_EQ(s.FontSize, 11);
    return s.page();
}


// ---- reading a recorded page

const RecordedPrint* printAtPos(const RecordedPage& p, double x, double y) {
    for (const RecordedPrint& r : p.prints)
        if (r.x == x && r.y == y && !r.items.empty()) return &r;
    return nullptr;
}

QString textAt(const RecordedPage& p, double x, double y) {
    const RecordedPrint* r = printAtPos(p, x, y);
    return r ? r->text() : QStringLiteral("<none>");
}

int indexOfPrint(const RecordedPage& p, const QString& containing) {
    for (size_t i = 0; i < p.prints.size(); ++i)
        if (p.prints[i].text().contains(containing)) return int(i);
    return -1;
}

const RecordedPrint* tableHeading(const RecordedPage& p) { return p.findPrint(QStringLiteral("４）荷重の集計")); }

// The table's origin Y, from the frame's top line at Y + 9500.
double tableY(const RecordedPage& p) {
    double top = 1e9;
    for (const RecordedLine& l : p.lines)
        if (l.x1 == 1600 && l.x2 == 10900 && l.y1 == l.y2) top = std::min(top, l.y1);
    return top - 9500;
}

// Columns of the load table: where their cells lie and where a dash starts.
struct Col {
    double left, right, dashFrom;
};
const Col cV{3100, 4400, 3500}, cH{4400, 5700, 4800}, cX{5700, 7000, 6100}, cY{7000, 8300, 7400},
    cVx{8300, 9600, 8700}, cHy{9600, 10900, 10000};
const Col kCols[] = {cV, cH, cX, cY, cVx, cHy};
using Row = double;
constexpr Row SelfWeight = 10400, Thrust = 10800, SurchargeThrust = 11200, BackQ = 11600, FrontQ = 12000,
              Fence = 12400, Totals = 12800;

// What a cell holds: its text, "—" for a dash, "" when empty.
QString cell(const RecordedPage& p, const Col& col, double row) {
    const double y = tableY(p);
    QString found;
    for (const RecordedPrint& r : p.prints)
        if (r.y == y + row && r.x > col.left && r.x < col.right && !r.items.empty()) found += r.text();
    for (const RecordedLine& l : p.lines)
        if (l.y1 == y + row + 100 && l.y2 == l.y1 && l.x1 == col.dashFrom && l.x2 == col.dashFrom + 500)
            found += QStringLiteral("—");
    return found;
}

double cellX(const RecordedPage& p, const Col& col, double row) {
    const double y = tableY(p);
    for (const RecordedPrint& r : p.prints)
        if (r.y == y + row && r.x > col.left && r.x < col.right && !r.items.empty()) return r.x;
    return -1;
}

// Every text before the table heading ends at or above it.
void expectFlowAboveHeading(const RecordedPage& p, const char* what) {
    const RecordedPrint* h = tableHeading(p);
    ASSERT_NE(h, nullptr) << what;
    for (const RecordedPrint& r : p.prints) {
        if (&r == h) break;
        if (r.items.empty()) continue;
        EXPECT_LE(r.y + PageSurface::lineHeightFor(r.fontSize), h->y) << what << ": " << r.text().toStdString();
    }
}

Design seismic(Method method, float kh = 0.2f) {
    Design d;
    d.loadCase = LoadCase::Seismic;
    d.method = method;
    d.kh = kh;
    return d;
}

}  // namespace

namespace {

struct PictureCase {
    const char* file;
    Design d;
};

// Every form of the page: typed KA normal and seismic, Rankine, Coulomb with
// δ typed and computed, Mononobe-Okabe with δ typed, computed and equal to
// φ; both practices; with and without the 5 kN/m2 deduction.
std::vector<PictureCase> pictureCases() {
    auto design = [](auto&& tweak) {
        Design d;
        tweak(d);
        return d;
    };
    return {
        {"earth_pressure_typed_normal_deduction", design([](Design& d) {
             d.ka = KaSource::Direct;
             d.deduct = true;
             d.fence = true;
         })},
        {"earth_pressure_typed_normal", design([](Design& d) {
             d.ka = KaSource::Direct;
             d.qFront = 5;
         })},
        {"earth_pressure_typed_seismic_k2_delta_computed", design([](Design& d) {
             d.ka = KaSource::Direct;
             d.loadCase = LoadCase::Seismic;
             d.method = Method::InertiaWithNormalPressure;
             d.kh = 0.2f;
             d.deltaComputed = true;
             d.surchargeInertia = true;
             d.deduct = true;
         })},
        {"earth_pressure_rankine", design([](Design& d) {
             d.delta = 0;
             d.vertical = VerticalThrustRule::NotCounted;
         })},
        {"earth_pressure_coulomb_normal", design([](Design& d) {
             d.beta = 10;
             d.qFront = 5;
             d.fence = true;
         })},
        {"earth_pressure_coulomb_normal_deduction", design([](Design& d) { d.deduct = true; })},
        {"earth_pressure_coulomb_slope_past_phi", design([](Design& d) { d.beta = 35; })},
        {"earth_pressure_coulomb_k2_delta_computed_road", design([](Design& d) {
             d.standard = DesignStandard::Road;
             d.loadCase = LoadCase::Seismic;
             d.method = Method::InertiaWithNormalPressure;
             d.deltaComputed = true;
             d.surchargeInertia = true;
         })},
        {"earth_pressure_mononobe_okabe_d1_delta_computed", design([](Design& d) {
             d.loadCase = LoadCase::Seismic;
             d.method = Method::InertiaWithSeismicPressure;
             d.kh = 0.2f;
             d.deltaComputed = true;
             d.surchargeInertia = true;
             d.fence = true;
             d.qFront = 5;
         })},
        {"earth_pressure_mononobe_okabe_d1_delta_computed_deduction", design([](Design& d) {
             d.loadCase = LoadCase::Seismic;
             d.method = Method::InertiaWithSeismicPressure;
             d.kh = 0.2f;
             d.deltaComputed = true;
             d.deduct = true;
         })},
        {"earth_pressure_mononobe_okabe_d1_delta_computed_road", design([](Design& d) {
             d.standard = DesignStandard::Road;
             d.loadCase = LoadCase::Seismic;
             d.method = Method::InertiaWithSeismicPressure;
             d.deltaComputed = true;
             d.surchargeInertia = true;
         })},
        {"earth_pressure_mononobe_okabe_k1_delta_is_phi", design([](Design& d) {
             d.loadCase = LoadCase::Seismic;
             d.method = Method::SeismicEarthPressure;
             d.phi = 20;
             d.beta = 15;
             d.kh = 0.15f;
             d.deltaComputed = true;
         })},
        {"earth_pressure_mononobe_okabe_k1_typed_delta", design([](Design& d) {
             d.loadCase = LoadCase::Seismic;
             d.method = Method::SeismicEarthPressure;
             d.kh = 0.25f;
             d.beta = 10;
         })},
    };
}

// The ink of a text item: blanks around it take none, and a run of
// box-drawing bars (a printed fraction bar) is only its middle stroke.
struct Ink {
    double x0, y0, x1, y1;
    QString text;
};

std::vector<Ink> inkOf(const RecordedPage& p) {
    std::vector<Ink> out;
    for (const RecordedPrint& r : p.prints)
        for (const RecordedText& t : r.items) {
            QString text = t.text;
            double x = t.x;
            while (text.startsWith(QLatin1Char(' ')) || text.startsWith(QChar(0x3000))) {
                x += PageSurface::textWidthFor(text.left(1), t.fontSize);
                text.remove(0, 1);
            }
            while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(0x3000))) text.chop(1);
            if (text.isEmpty()) continue;
            const double h = PageSurface::lineHeightFor(t.fontSize);
            const bool bar = text.count(QChar(0x2500)) == text.size();
            out.push_back({x, bar ? t.y + h / 2 - 1 : t.y, x + PageSurface::textWidthFor(text, t.fontSize),
                           bar ? t.y + h / 2 + 1 : t.y + h, text});
        }
    return out;
}

}  // namespace

TEST(EarthPressurePage, NoTextPrintsOverOtherText) {
    for (const PictureCase& c : pictureCases()) {
        const std::vector<Ink> ink = inkOf(draw(build(c.d)));
        for (size_t i = 0; i < ink.size(); ++i)
            for (size_t j = i + 1; j < ink.size(); ++j) {
                const Ink &a = ink[i], &b = ink[j];
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    << c.file << ": \"" << a.text.toStdString() << "\" at (" << a.x0 << ", " << a.y0 << ") and \""
                    << b.text.toStdString() << "\" at (" << b.x0 << ", " << b.y0 << ")";
            }
    }
}

TEST(EarthPressurePage, PagesAsPicturesForPeople) {
    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    std::vector<RecordedPage> pages;
    for (const PictureCase& c : pictureCases()) {
        const RecordedPage p = draw(build(c.d));
        EXPECT_TRUE(writePagePng(p, defaultPageGeometry(), dir + "/" + c.file + ".png")) << c.file;
        // The upper half at a higher resolution, where the formulas are.
        const QImage sheet = renderPageImage(p, defaultPageGeometry(), 300);
        EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), sheet.height() / 2).save(dir + "/" + c.file + "_formulas.png"));
        pages.push_back(p);
    }
    EXPECT_TRUE(writePdf(pages, defaultPageGeometry(), dir + "/earth_pressure.pdf"));
}

TEST(EarthPressurePage, TypedCoefficientNormalCaseWithDeduction) {
    Design d;
    d.ka = KaSource::Direct;
    d.deduct = true;
    const RecordedPage p = draw(build(d));
    // Wall: H' = 2.5 m, B = 1.95 m; γ 18, KA 0.35 typed, δ 20°, q 10.
    const QStringList expected{
        "", "", "", "", "",
        "　          ３）擁壁に及ぼす土圧",
        "",
        "                主働土圧係数 KA=0.35",
        "",
        " 　　　　　　　 背面土による土圧",
        "                PA=1/2･KA･γ･H^2=1/2×0.35×18.0×2.500^2=19.6875kN/m",
        "                PAX=PA･cosδ=PA･cos20.00ﾟ=19.6875×0.9397=18.5002kN/m",
        "                PAY=PA･sinδ=PA･sin20.00ﾟ=19.6875×0.3420=6.7335kN/m",
        "",
        " 　　　　　　　 背面上載荷重による土圧",
        "               (宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)",
        "                △PA=KA･q･H=0.35×(10.0-5.0)×2.500=4.3750kN/m",
        "                △PAX=△PA･cosδ=△PA･cos20.00ﾟ=4.3750×0.9397=4.1112kN/m",
        "                △PAY=△PA･sinδ=△PA･sin20.00ﾟ=4.3750×0.3420=1.4963kN/m",
        "",
        "                作用点の位置",
        "                  PAX：y=H/3=2.500/3=0.833m      PAY：x=1.950m",
        "                △PAX：y=H/2=2.500/2=1.250m    △PAY：x=1.950m",
        "            ４）荷重の集計",
        "",
    };
    EXPECT_EQ(p.printedLines().mid(0, expected.size()), expected);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(p.prints[size_t(i)].x, 0) << i;

    // The table moved up by 3500: heading at 5500, frame from 6000 to 9600.
    const RecordedPrint* h = tableHeading(p);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->y, 5500);
    EXPECT_EQ(h->x, 0);
    // The frame, then the dashes: H, y and H·y of the self weight and of the
    // back surcharge, x and y of the totals.
    ASSERT_EQ(p.lines.size(), 18u + 8u);
    EXPECT_EQ(p.lines[0].x1, 1600);
    EXPECT_EQ(p.lines[0].y1, 6000);
    EXPECT_EQ(p.lines[0].x2, 10900);
    EXPECT_EQ(p.lines[0].y2, 6000);
    double top = 1e9, bottom = -1e9;
    for (size_t i = 0; i < 18; ++i) {
        top = std::min({top, p.lines[i].y1, p.lines[i].y2});
        bottom = std::max({bottom, p.lines[i].y1, p.lines[i].y2});
        EXPECT_EQ(p.lines[i].drawStyle, 0);
    }
    EXPECT_EQ(top, 6000);
    EXPECT_EQ(bottom, 9600);
    expectFlowAboveHeading(p, "typed KA");
}

TEST(EarthPressurePage, FlowingTextEndsAboveTheTableHeading) {
    struct Case {
        const char* what;
        Design d;
        double heading;
    };
    Design moD1 = seismic(Method::InertiaWithSeismicPressure);
    moD1.deltaComputed = true;
    moD1.surchargeInertia = true;
    Design moD1Road = moD1;
    moD1Road.standard = DesignStandard::Road;
    Design coulomb;  // normal, computed, δ 20, q 10
    Design coulombDeduct = coulomb;
    coulombDeduct.deduct = true;
    Design k2Typed = seismic(Method::InertiaWithNormalPressure);
    k2Typed.ka = KaSource::Direct;
    k2Typed.deltaComputed = true;
    k2Typed.deduct = true;
    Design k2Computed = seismic(Method::InertiaWithNormalPressure);
    k2Computed.deltaComputed = true;
    Design k2TypedDelta = seismic(Method::InertiaWithNormalPressure);
    Design k1 = seismic(Method::SeismicEarthPressure, 0.25f);
    k1.beta = 10;
    Design rankine;
    rankine.delta = 0;
    const Case cases[] = {
        {"Mononobe-Okabe, δ computed", moD1, 2000 + 0 + 9200},
        {"Mononobe-Okabe, δ computed, road", moD1Road, 2000 + 0 + 9200},
        {"Coulomb, normal", coulomb, 0 + 0 + 9000},
        {"Coulomb, normal, deduction", coulombDeduct, 9000},
        {"typed KA, K2, δ computed", k2Typed, 2600 - 3100 + 9200},
        {"Coulomb, K2, δ computed", k2Computed, 2600 - 600 + 9200},
        {"Coulomb, K2, δ typed", k2TypedDelta, 0 - 600 + 9200},
        {"Mononobe-Okabe, K1, δ typed", k1, 0 + 0 + 9200},
        {"Rankine", rankine, 0 - 2900 + 9000},
    };
    for (const Case& c : cases) {
        const RecordedPage p = draw(build(c.d));
        const RecordedPrint* h = tableHeading(p);
        ASSERT_NE(h, nullptr) << c.what;
        EXPECT_EQ(h->y, c.heading) << c.what;
        EXPECT_EQ(tableY(p) + (c.d.loadCase == LoadCase::Normal ? 9000 : 9200), c.heading) << c.what;
        expectFlowAboveHeading(p, c.what);
    }
}

TEST(EarthPressurePage, TableMovesDownRatherThanOverTheDeductionNote) {
    // The deduction note under a computed coefficient is one line more than
    // the room the seismic layouts leave.
    Design d = seismic(Method::InertiaWithSeismicPressure);
    d.deltaComputed = true;
    d.deduct = true;
    const RecordedPage p = draw(build(d));
    const RecordedPrint* h = tableHeading(p);
    ASSERT_NE(h, nullptr);
    EXPECT_GT(h->y, 2000 + 9200);
    expectFlowAboveHeading(p, "deduction note");
    EXPECT_EQ(tableY(p) + 9200, h->y);
    // The whole table stays on the sheet, clear of the page number at 15600.
    EXPECT_LT(tableY(p) + 13100, 15600);
}

TEST(EarthPressurePage, LoadCellsAlignByTheirRoundedValue) {
    Design d;
    d.ka = KaSource::Direct;
    Built b = build(d);
    b.m.SelfWeightTotal = 9.99996f;       // rounds to 10.0000: the middle position
    b.m.ActiveThrustV = 9.99994f;         // 9.9999: the first position
    b.m.SurchargeThrustV = -3.5f;         // negative: the first position
    b.m.VerticalForceTotal = 99.99996f;   // 100.0000: the third position
    b.m.OverturningMoment = 1234.56789f;  // beyond 1000: still the third, all four decimals
    const RecordedPage p = draw(b);
    EXPECT_EQ(cell(p, cV, SelfWeight), "10.0000");
    EXPECT_EQ(cellX(p, cV, SelfWeight), 3400);
    EXPECT_EQ(cell(p, cV, Thrust), "9.9999");
    EXPECT_EQ(cellX(p, cV, Thrust), 3500);
    EXPECT_EQ(cell(p, cV, SurchargeThrust), "-3.5000");
    EXPECT_EQ(cellX(p, cV, SurchargeThrust), 3500);
    EXPECT_EQ(cell(p, cV, Totals), "100.0000");
    EXPECT_EQ(cellX(p, cV, Totals), 3300);
    EXPECT_EQ(cell(p, cHy, Totals), "1234.5679");
    EXPECT_EQ(cellX(p, cHy, Totals), 9800);
    // Positions stand at their column's one place, unrounded.
    EXPECT_EQ(cell(p, cX, Thrust), "1.950");
    EXPECT_EQ(cellX(p, cX, Thrust), 6200);
    EXPECT_EQ(cellX(p, cY, Thrust), 7500);
}

TEST(EarthPressurePage, FenceRow) {
    // Not ticked: no label and nothing in the row; ΣH without the fence.
    Design d;
    Built b = build(d);
    RecordedPage p = draw(b);
    EXPECT_EQ(p.findPrint(QStringLiteral("フェンス荷重")), nullptr);
    for (const Col& c : kCols) EXPECT_EQ(cell(p, c, Fence), "");
    for (const RecordedPrint& r : p.prints) EXPECT_NE(r.y, tableY(p) + Fence) << r.text().toStdString();
    EXPECT_EQ(cell(p, cH, Totals),
              formatNumber(double(b.m.ActiveThrustH) + b.m.SurchargeThrustH, QStringLiteral("0.0000")));

    // Ticked, normal case: 1 kN/m at the fence top, 0.2 + 2.5 + 1.2 m above the base bottom.
    d.fence = true;
    b = build(d);
    p = draw(b);
    const RecordedPrint* label = p.findPrint(QStringLiteral("フェンス荷重"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 1700);
    EXPECT_EQ(label->y, tableY(p) + Fence);
    EXPECT_EQ(cell(p, cV, Fence), "—");
    EXPECT_EQ(cell(p, cH, Fence), "1.0000");
    EXPECT_EQ(cellX(p, cH, Fence), 4800);
    EXPECT_EQ(cell(p, cX, Fence), "—");
    EXPECT_EQ(cell(p, cY, Fence), "3.900");
    EXPECT_EQ(cell(p, cVx, Fence), "—");
    EXPECT_EQ(cell(p, cHy, Fence), "3.9000");
    EXPECT_EQ(cell(p, cH, Totals),
              formatNumber(double(b.m.ActiveThrustH) + b.m.SurchargeThrustH + 1.0, QStringLiteral("0.0000")));

    // Ticked, seismic case: the fence is no horizontal load there, so its H
    // and H·y are dashes, as ΣH and ΣH·y leave it out.
    Design e = seismic(Method::InertiaWithSeismicPressure);
    e.fence = true;
    p = draw(build(e));
    EXPECT_EQ(cell(p, cV, Fence), "—");
    EXPECT_EQ(cell(p, cH, Fence), "—");
    EXPECT_EQ(cell(p, cY, Fence), "3.900");
    EXPECT_EQ(cell(p, cHy, Fence), "—");
}

TEST(EarthPressurePage, PrintedRowsAddUpToThePrintedTotals) {
    Design normalFence;
    normalFence.fence = true;
    normalFence.qFront = 5;
    Design d1 = seismic(Method::InertiaWithSeismicPressure);
    d1.fence = true;
    d1.qFront = 5;
    d1.surchargeInertia = true;
    Design k2 = seismic(Method::InertiaWithNormalPressure);
    k2.fence = true;
    Design k1 = seismic(Method::SeismicEarthPressure);
    k1.fence = true;
    k1.surchargeInertia = true;
    Design notCounted = normalFence;
    notCounted.vertical = VerticalThrustRule::NotCounted;
    const std::pair<const char*, Design> cases[] = {
        {"normal with fence", normalFence}, {"D1 with fence", d1}, {"K2 with fence", k2},
        {"K1 with fence", k1}, {"not counted", notCounted}};
    const Row rows[] = {SelfWeight, Thrust, SurchargeThrust, BackQ, FrontQ, Fence};
    for (const auto& [what, d] : cases) {
        const RecordedPage p = draw(build(d));
        for (const Col* c : {&cV, &cH, &cVx, &cHy}) {
            double sum = 0;
            int terms = 0;
            for (Row r : rows) {
                const QString t = cell(p, *c, r);
                if (t.isEmpty() || t == QStringLiteral("—")) continue;
                sum += t.toDouble();
                ++terms;
            }
            const double total = cell(p, *c, Totals).toDouble();
            EXPECT_NEAR(sum, total, 0.00005 * (terms + 1)) << what << " column at " << c->left;
        }
    }
}

TEST(EarthPressurePage, BackSurchargeInertiaCells) {
    enum Expect { Dash, Value, Empty };
    struct Case {
        LoadCase loadCase;
        Method method;
        bool inertia;
        Expect expect;
    };
    const Case cases[] = {
        {LoadCase::Normal, Method::None, true, Dash},
        {LoadCase::Seismic, Method::SeismicEarthPressure, true, Dash},  // left ticked from an earlier K2
        {LoadCase::Seismic, Method::InertiaWithNormalPressure, true, Value},
        {LoadCase::Seismic, Method::InertiaWithSeismicPressure, true, Value},
        {LoadCase::Seismic, Method::InertiaWithSeismicPressure, false, Dash},
        {LoadCase::Seismic, Method::None, true, Empty},
    };
    for (const Case& c : cases) {
        Design d = seismic(c.method);
        d.loadCase = c.loadCase;
        d.surchargeInertia = c.inertia;
        if (c.method == Method::None) d.ka = KaSource::Direct;  // no formula without a method
        const Built b = build(d);
        const RecordedPage p = draw(b);
        const QString h = cell(p, cH, BackQ), y = cell(p, cY, BackQ), hy = cell(p, cHy, BackQ);
        const int at = int(c.method) * 10 + c.inertia;
        EXPECT_EQ(cell(p, cV, BackQ), "12.9149") << at;  // 10 kN/m2 over 1.2 + 0.0915 m
        EXPECT_EQ(cell(p, cX, BackQ), "1.304") << at;
        switch (c.expect) {
        case Dash:
            EXPECT_EQ(h, "—") << at;
            EXPECT_EQ(y, "—") << at;
            EXPECT_EQ(hy, "—") << at;
            break;
        case Value:
            EXPECT_EQ(h, "2.5830") << at;  // 12.9149 × 0.2
            EXPECT_EQ(y, "2.500") << at;
            EXPECT_EQ(hy, "6.4574") << at;  // 0.2 × 12.9149 × 2.5
            break;
        case Empty:
            EXPECT_EQ(h, "") << at;
            EXPECT_EQ(y, "") << at;
            EXPECT_EQ(hy, "") << at;
            break;
        }
        // ΣH takes Kh·qB only when the inertia cells show it.
        if (c.loadCase == LoadCase::Seismic && c.method != Method::None) {
            double sumH = double(b.m.ActiveThrustH) + b.m.SurchargeThrustH;
            if (c.method != Method::SeismicEarthPressure) sumH += 0.2 * double(b.m.SelfWeightTotal);
            if (c.expect == Value) sumH += 0.2 * double(b.m.BackSurchargeLoad);
            EXPECT_EQ(cell(p, cH, Totals), formatNumber(std::floor(sumH * 10000 + 0.5) / 10000, QStringLiteral("0.0000")))
                << at;
        }
    }
}

TEST(EarthPressurePage, NoSeismicMethodLeavesHeadingAndInertiaCellsOut) {
    Design d = seismic(Method::None);
    d.ka = KaSource::Direct;
    const RecordedPage p = draw(build(d));
    EXPECT_EQ(tableHeading(p), nullptr);
    EXPECT_EQ(cell(p, cH, SelfWeight), "");
    EXPECT_EQ(cell(p, cY, SelfWeight), "");
    EXPECT_EQ(cell(p, cHy, SelfWeight), "");
    EXPECT_EQ(cell(p, cH, Totals), "");
    // The rest of the table stands all the same.
    EXPECT_EQ(cell(p, cV, SelfWeight), "81.1846");
    EXPECT_NE(p.findPrint(QStringLiteral("合 計 Σ")), nullptr);
    EXPECT_NE(cell(p, cHy, Totals), "");
    int frame = 0;
    for (const RecordedLine& l : p.lines) frame += (l.x1 == 1600 || l.x1 == 5700) && l.y1 == l.y2 && l.x2 == 10900;
    EXPECT_EQ(frame, 10);
}

TEST(EarthPressurePage, VerticalThrustComponentsCountedOrNot) {
    Design d;
    d.vertical = VerticalThrustRule::NotCounted;
    Built b = build(d);
    RecordedPage p = draw(b);
    for (Row r : {Thrust, SurchargeThrust}) {
        EXPECT_EQ(cell(p, cV, r), "—");
        EXPECT_EQ(cell(p, cX, r), "—");
        EXPECT_EQ(cell(p, cVx, r), "—");
        EXPECT_NE(cell(p, cH, r), "—");
    }
    const double withoutThrust = double(b.m.BackSurchargeArmX) * b.m.BackSurchargeLoad + b.m.SelfWeightMomentX;
    EXPECT_EQ(cell(p, cVx, Totals), formatNumber(std::floor(withoutThrust * 10000 + 0.5) / 10000, QStringLiteral("0.0000")));

    d.vertical = VerticalThrustRule::None;
    p = draw(build(d));
    for (Row r : {Thrust, SurchargeThrust}) {
        EXPECT_EQ(cell(p, cV, r), "");
        EXPECT_EQ(cell(p, cX, r), "");
        EXPECT_EQ(cell(p, cVx, r), "");
    }
    EXPECT_EQ(cell(p, cVx, Totals), "");
}

TEST(EarthPressurePage, DeductionFormFollowsTheCheckBoxWhateverTheKaSource) {
    Design d;  // computed KA
    d.deduct = true;
    const Built b = build(d);
    const QStringList lines = draw(b).printedLines();
    const QString ka = formatNumber(b.m.ActiveEarthPressureCoeff, QStringLiteral("0.00#"));
    EXPECT_TRUE(lines.contains(QStringLiteral("                △PA=KA･q･H=") + ka + QStringLiteral("×(10.0-5.0)×2.500=") +
                               formatNumber(b.m.SurchargeThrust, QStringLiteral("0.0000")) + QStringLiteral("kN/m")))
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("５kN/m2を差し引いて算定する。")).size(), 1);
    // The printed terms give the stored thrust: KA × (q − 5) × H'.
    EXPECT_NEAR(double(b.m.SurchargeThrust), double(b.m.ActiveEarthPressureCoeff) * 5.0 * b.m.VirtualBackHeight, 1e-4);

    // Below 5 kN/m2 the reduced thrust is negative and prints with its sign.
    d.q = 3;
    const Built low = build(d);
    const RecordedPage lowPage = draw(low);
    ASSERT_LT(low.m.SurchargeThrust, 0.0f);
    const RecordedPrint* line = lowPage.findPrint(QStringLiteral("×(3.0-5.0)×2.500=-"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().endsWith(formatNumber(low.m.SurchargeThrust, QStringLiteral("0.0000")) + QStringLiteral("kN/m")));
    EXPECT_NE(lowPage.findPrint(QStringLiteral("△PAX=△PA･cosδ")), nullptr);
    EXPECT_EQ(cellX(lowPage, cH, SurchargeThrust), 4800);  // a negative value takes the first position
    EXPECT_TRUE(cell(lowPage, cH, SurchargeThrust).startsWith(QLatin1Char('-')));

    d.q = 10;
    d.deduct = false;
    const QStringList plain = draw(build(d)).printedLines();
    EXPECT_TRUE(plain.filter(QStringLiteral("-5.0)")).isEmpty());
    EXPECT_TRUE(plain.filter(QStringLiteral("差し引いて")).isEmpty());
}

TEST(EarthPressurePage, WeightlessWallPrintsNoQuotient) {
    Design d = seismic(Method::InertiaWithSeismicPressure);
    Built b = build(d);
    b.m.SelfWeightTotal = 0;
    const RecordedPage p = draw(b);
    EXPECT_EQ(cell(p, cX, SelfWeight), "－");
    EXPECT_EQ(cell(p, cY, SelfWeight), "－");
    EXPECT_EQ(cell(p, cVx, SelfWeight), "－");
    EXPECT_EQ(cell(p, cV, SelfWeight), "0.0000");
    for (const RecordedPrint& r : p.prints)
        for (const RecordedText& t : r.items) {
            EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
            EXPECT_FALSE(t.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                         t.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << t.text.toStdString();
        }
    // A quotient beyond single precision has no value either.
    b.m.SelfWeightTotal = 1e-30f;
    b.m.SelfWeightMomentX = 1e30f;
    EXPECT_EQ(cell(draw(b), cX, SelfWeight), "－");
}

TEST(EarthPressurePage, PrintedTermsReproduceThePublishedCoefficient) {
    // φ 30°, δ 20°: Coulomb and Mononobe-Okabe coefficients of the textbook
    // formulas, to three decimals.
    struct Case {
        float beta, theta, kh;
        const char* ka;
    };
    const Case cases[] = {
        {0, 0, 0, "0.297"},     {0, 10, 0, "0.377"},     {10, 0, 0, "0.340"},     {10, 10, 0, "0.438"},
        {0, 0, 0.15f, "0.407"}, {0, 0, 0.25f, "0.508"},  {0, 10, 0.15f, "0.498"}, {0, 10, 0.25f, "0.612"},
        {10, 0, 0.15f, "0.495"}, {10, 0, 0.25f, "0.668"}, {10, 10, 0.15f, "0.616"}, {10, 10, 0.25f, "0.823"},
    };
    for (const Case& c : cases) {
        Design d = c.kh == 0 ? Design{} : seismic(Method::SeismicEarthPressure, c.kh);
        d.beta = c.beta;
        d.theta = c.theta;
        const Built b = build(d);
        const RecordedPage p = draw(b);
        const bool mo = c.kh != 0;
        // The coefficient of the design-conditions screen, and the page's last "=".
        EXPECT_EQ(formatNumber(b.m.ActiveEarthPressureCoeff, QStringLiteral("0.000")), c.ka) << c.ka;
        EXPECT_EQ(textAt(p, mo ? 1030 : 1500, mo ? 5750 : 5050), QStringLiteral("=") + c.ka) << c.ka;

        // The numeric step's terms, as printed, give the same coefficient.
        auto terms = [&](double x, double y) {
            QStringList t = textAt(p, x, y).split(QStringLiteral("×"), Qt::SkipEmptyParts);
            std::vector<double> v;
            for (const QString& s : t) v.push_back(s.toDouble());
            return v;
        };
        double ka = 0;
        if (mo) {
            const auto num = terms(3030, 4650), sines = terms(4230, 5050), den = terms(1230, 5250),
                       cosines = terms(4230, 5450);
            ASSERT_EQ(num.size(), 2u);
            ASSERT_EQ(sines.size(), 2u);
            ASSERT_EQ(den.size(), 3u);
            ASSERT_EQ(cosines.size(), 2u);
            const double r = std::sqrt(sines[0] * sines[1] / (cosines[0] * cosines[1]));
            ka = num[0] * num[1] / (den[0] * den[1] * den[2] * (1 + r) * (1 + r));
        } else {
            const auto num = terms(3500, 4000), sines = terms(4350, 4450), den = terms(1700, 4650),
                       cosines = terms(4350, 4850);
            ASSERT_EQ(num.size(), 1u);
            ASSERT_EQ(sines.size(), 2u);
            ASSERT_EQ(den.size(), 2u);
            ASSERT_EQ(cosines.size(), 2u);
            const double r = std::sqrt(sines[0] * sines[1] / (cosines[0] * cosines[1]));
            ka = num[0] / (den[0] * den[1] * (1 + r) * (1 + r));
        }
        EXPECT_EQ(formatNumber(ka, QStringLiteral("0.000")), c.ka) << c.ka << " from the printed terms: " << ka;
    }
}

TEST(EarthPressurePage, RankineDisplayWhenSlopeInclinationAndFrictionAreZero) {
    Design d;
    d.delta = 0;
    const RecordedPage p = draw(build(d));
    const int at = indexOfPrint(p, QStringLiteral("                主働土圧係数"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(p.prints[size_t(at)].y, 1500);
    const QStringList expected{"                主働土圧係数", "                KA=tan^2(45ﾟ-φ/2)",
                               "                  =tan^2(45ﾟ-30.00ﾟ/2)", "                  =tan^2(30.00ﾟ)",
                               "                  =0.333", ""};
    EXPECT_EQ(p.printedLines().mid(at, expected.size()), expected);
    EXPECT_EQ(p.findPrint(QStringLiteral("cos^2")), nullptr);
    // With δ = 0 the position lines end after the heights.
    EXPECT_NE(p.findPrint(QStringLiteral("                  PAX：y=H/3=2.500/3=0.833m")), nullptr);
    EXPECT_EQ(p.findPrint(QStringLiteral("PAY：x=")), nullptr);
    EXPECT_EQ(tableHeading(p)->y, 9000 - 2900);
}

TEST(EarthPressurePage, CoulombWithTheSlopePastTheFrictionAngleHasNoRootTerm) {
    Design d;
    d.beta = 35;
    const RecordedPage p = draw(build(d));
    EXPECT_EQ(textAt(p, 1500, 4200), QStringLiteral("=") + QString(8, QChar(0x2500)));
    EXPECT_EQ(textAt(p, 1700, 4400), QStringLiteral("1.0000×0.9397"));
    EXPECT_EQ(textAt(p, 1500, 4700), QStringLiteral("=0.798"));
    EXPECT_EQ(printAtPos(p, 3675, 4650), nullptr);
    // Only the root and brackets of the two formula rows: 3 polylines each.
    int formulaSegments = 0;
    for (const RecordedLine& l : p.lines) formulaSegments += l.y1 < 5500;
    EXPECT_EQ(formulaSegments, 2 * (4 + 3 + 3));
}

TEST(EarthPressurePage, NoBackSurchargeLeavesTheSurchargeLinesOut) {
    Design d;
    d.q = 0;
    const RecordedPage p = draw(build(d));
    EXPECT_EQ(p.findPrint(QStringLiteral("背面上載荷重による土圧")), nullptr);
    EXPECT_EQ(p.findPrint(QStringLiteral("△PA=")), nullptr);
    EXPECT_EQ(p.findPrint(QStringLiteral("△PAX：")), nullptr);  // △PAX is 0
    EXPECT_NE(p.findPrint(QStringLiteral("                作用点の位置")), nullptr);
    for (const Col& c : kCols) EXPECT_EQ(cell(p, c, BackQ), "");
    EXPECT_NE(p.findPrint(QStringLiteral("背面上載荷重")), nullptr);  // the label stays
}

TEST(EarthPressurePage, SeismicCoefficientLines) {
    struct Case {
        DesignStandard standard;
        TaggedValue cz;
        const char* first;  // nullptr: no line at (1925, 1400)
    };
    const Case cases[] = {
        {DesignStandard::Building, TaggedValue(), "設計水平震度Kh=0.17    設計鉛直震度Kv=0.05"},
        {DesignStandard::Road, TaggedValue(1), "設計水平震度Kh=CZ･Kho=1.00×0.17=0.1725    設計鉛直震度Kv=0.05"},
        {DesignStandard::None, TaggedValue(), nullptr},
    };
    for (const Case& c : cases) {
        Design d = seismic(Method::SeismicEarthPressure);
        d.standard = c.standard;
        Built b = build(d);
        b.m.SeismicCoeffKh = 0.1725f;
        b.m.SeismicCoeffKv = 0.05f;
        b.m.SeismicAngleDeg = 10.28f;
        b.m.RegionalFactorCz = c.cz;
        b.m.StandardSeismicCoeffKho = TaggedValue(0.1725);
        b.c.standard = c.standard;
        const RecordedPage p = draw(b);
        if (c.first)
            EXPECT_EQ(textAt(p, 1925, 1400), QString::fromUtf8(c.first));
        else
            EXPECT_EQ(printAtPos(p, 1925, 1400), nullptr);
        EXPECT_EQ(textAt(p, 1925, 1700), QStringLiteral("地震合成角θk=Atn{Kh/(1－Kv)}=Atn{0.1725/(1－0.05)}=10.28ﾟ"));
    }
}

TEST(EarthPressurePage, WallFrictionDerivation) {
    // β + θk reaching φ (equal in single precision): δ = φ in two lines, in
    // the font size in force.
    DesignModel m;
    m.BackfillFrictionAngle = 30;
    m.BackfillSlopeAngle = 10;
    m.SeismicAngleDeg = 20;
    {
        RecordingSurface s;
        writeWallFrictionDerivation(s, m);
        const RecordedPage& p = s.page();
        ASSERT_EQ(p.prints.size(), 3u);
        EXPECT_EQ(textAt(p, 1925, 2100), QStringLiteral("土(仮想背面)と土との摩擦角"));
        EXPECT_EQ(textAt(p, 2125, 2400), QStringLiteral("β＋θk=10.00ﾟ＋20.00=30.00ﾟ ≧ φ=30.00ﾟ"));
        EXPECT_EQ(textAt(p, 2125, 2700), QStringLiteral("∴δ=30.00ﾟ"));
        for (const RecordedPrint& r : p.prints) EXPECT_EQ(r.fontSize, 11);
        EXPECT_TRUE(p.lines.empty());
    }
    // Below φ: the formula, size 10, then back to 11. The terms before each
    // last "=" are recomputed; the results are the stored ones.
    m.BackfillSlopeAngle = 0;
    m.SeismicAngleDeg = 11.31f;
    ASSERT_EQ(computeSeismicWallFriction(m).result, WallFrictionOutcome::Result::Formula);
    RecordingSurface s;
    writeWallFrictionDerivation(s, m);
    const RecordedPage& p = s.page();
    EXPECT_EQ(s.FontSize, 11);
    EXPECT_EQ(p.prints.front().fontSize, 11);
    for (size_t i = 1; i < p.prints.size(); ++i) EXPECT_EQ(p.prints[i].fontSize, 10);
    EXPECT_EQ(textAt(p, 4150, 2400), QStringLiteral("sin(0.00ﾟ＋11.31ﾟ)"));
    EXPECT_EQ(textAt(p, 6350, 2400), QStringLiteral("0.1961"));
    EXPECT_EQ(textAt(p, 6350, 2650), QStringLiteral("0.5000"));
    EXPECT_EQ(textAt(p, 7150, 2540), QStringLiteral("=0.3922　∴Δ=23.09ﾟ"));
    EXPECT_EQ(textAt(p, 5650, 2900), QStringLiteral("sin30.00ﾟ×sin(11.31ﾟ＋23.09ﾟ－0.00ﾟ)"));
    EXPECT_EQ(textAt(p, 2850, 3400), QStringLiteral("0.5000×0.5650"));
    EXPECT_EQ(textAt(p, 2700, 3650), QStringLiteral("1－0.5000×0.8251"));
    EXPECT_EQ(textAt(p, 4600, 3540), QStringLiteral("=0.4809　∴δ=25.68ﾟ"));
    ASSERT_EQ(p.lines.size(), 6u);
    for (const RecordedLine& l : p.lines) EXPECT_EQ(l.y1, l.y2);
}

TEST(EarthPressurePage, DerivationShiftsTheCoefficientDisplayDown) {
    Design typed = seismic(Method::InertiaWithNormalPressure);
    typed.ka = KaSource::Direct;
    RecordedPage p = draw(build(typed));  // δ typed: no coefficients, no derivation
    EXPECT_EQ(printAtPos(p, 1925, 1400), nullptr);
    EXPECT_EQ(p.findPrint(QStringLiteral("主働土圧係数 KA="))->y, 1600);

    typed.deltaComputed = true;
    Built b = build(typed);
    b.m.DeltaComputedFlag = TaggedValue("1");  // as read back from a project file
    p = draw(b);
    EXPECT_NE(printAtPos(p, 1925, 1400), nullptr);
    EXPECT_NE(printAtPos(p, 1925, 2100), nullptr);
    EXPECT_EQ(p.findPrint(QStringLiteral("主働土圧係数 KA="))->y, 2600 + 1600);

    Design mo = seismic(Method::InertiaWithSeismicPressure);
    mo.deltaComputed = true;
    p = draw(build(mo));
    EXPECT_EQ(p.findPrint(QStringLiteral("地震時主働土圧係数"))->y, 2000 + 2100);
    EXPECT_EQ(p.findPrint(QStringLiteral("ＫAE="))->fontSize, 9);
}

