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
    EXPECT_TRUE(computeStability(m, sc).computed());
    b.c = earthPressurePageChoices(sc, d.ka);
    return b;
}

RecordedPage draw(const Built& b) {
    RecordingSurface s;
    writeEarthPressurePage(s, b.m, b.c);
    EXPECT_EQ(s.FontSize, 11);
    return s.page();
}

}  // namespace

TEST(EarthPressurePage, PagesAsPicturesForPeople) {
    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    struct Case {
        const char* file;
        Design d;
    };
    auto design = [](auto&& tweak) {
        Design d;
        tweak(d);
        return d;
    };
    const Case cases[] = {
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
    std::vector<RecordedPage> pages;
    for (const Case& c : cases) {
        const RecordedPage p = draw(build(c.d));
        EXPECT_TRUE(writePagePng(p, defaultPageGeometry(), dir + "/" + c.file + ".png")) << c.file;
        // The upper half at a higher resolution, where the formulas are.
        const QImage sheet = renderPageImage(p, defaultPageGeometry(), 300);
        EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), sheet.height() / 2).save(dir + "/" + c.file + "_formulas.png"));
        pages.push_back(p);
    }
    EXPECT_TRUE(writePdf(pages, defaultPageGeometry(), dir + "/earth_pressure.pdf"));
}
