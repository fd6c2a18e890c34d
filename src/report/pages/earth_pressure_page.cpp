#include "report/pages/earth_pressure_page.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/report_headings.h"

namespace {

using Method = SeismicLoadMethod;

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString fmtD(double v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

// Printed terms are computed in double from the single-precision angles,
// converted with the engineers' 3.14159.
double sinDeg(double deg) { return std::sin(degToRad(deg)); }
double cosDeg(double deg) { return std::cos(degToRad(deg)); }

// A run of n box-drawing bars: the fraction bars of the Coulomb display are
// printed text.
QString bars(int n) { return QString(n, QChar(0x2500)); }

// One Print started at an absolute position.
template <class... Items>
void printAt(PageSurface& s, double x, double y, const Items&... items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.print(items...);
}

// Root signs and brackets: each point joined to the next, every y measured
// from the given origin.
void polyline(PageSurface& s, double y0, std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) s.line(prev->first, y0 + prev->second, p.first, y0 + p.second);
        prev = &p;
    }
}

bool deltaComputed(const DesignModel& m) { return m.DeltaComputedFlag == TaggedValue(1); }

bool inertiaMethod(Method method) {
    return method == Method::InertiaWithNormalPressure || method == Method::InertiaWithSeismicPressure;
}

// ---------------------------------------------------------------- 3) earth pressure

void printTypedKa(PageSurface& s, const DesignModel& m) {
    s.print("                主働土圧係数 KA=", fmt(m.ActiveEarthPressureCoeff, "0.00#"));
}

// The seismic coefficients and the seismic angle, at their fixed place
// whatever the page origin.
void printSeismicCoefficients(PageSurface& s, const DesignModel& m, const EarthPressurePageChoices& c) {
    if (c.standard == DesignStandard::Building) {
        printAt(s, 1925, 1400, "設計水平震度Kh=", fmt(m.SeismicCoeffKh, "0.00"), "    設計鉛直震度Kv=",
                fmt(m.SeismicCoeffKv, "0.00"));
    } else if (c.standard == DesignStandard::Road) {
        printAt(s, 1925, 1400, "設計水平震度Kh=CZ･Kho=", fmtD(m.RegionalFactorCz.toDouble(), "0.00"), "×",
                fmtD(m.StandardSeismicCoeffKho.toDouble(), "0.00"), "=", fmt(m.SeismicCoeffKh, "0.00##"),
                "    設計鉛直震度Kv=", fmt(m.SeismicCoeffKv, "0.00"));
    }
    printAt(s, 1925, 1700, "地震合成角θk=Atn{Kh/(1－Kv)}", "=", "Atn{", fmt(m.SeismicCoeffKh, "0.00##"), "/(1－",
            fmt(m.SeismicCoeffKv, "0.00"), ")}=", fmt(m.SeismicAngleDeg, "0.00"), "ﾟ");
}

void printRankine(PageSurface& s, const DesignModel& m, double y0) {
    s.CurrentX = 0;
    s.CurrentY = y0 + 1500;
    s.print("                主働土圧係数");
    s.print("                KA=tan^2(45ﾟ-φ/2)");
    s.print("                  =tan^2(45ﾟ-", fmt(m.BackfillFrictionAngle, "0.00"), "ﾟ/2)");
    s.print("                  =tan^2(", fmt(f32(45.0 - double(m.BackfillFrictionAngle) / 2.0), "0.00"), "ﾟ)");
    s.print("                  =", fmt(m.ActiveEarthPressureCoeff, "0.000"));
    s.print();
}

void printCoulomb(PageSurface& s, const DesignModel& m, double y0) {
    const float phi = m.BackfillFrictionAngle;
    const float beta = m.BackfillSlopeAngle;
    const float theta = m.BackFaceInclination;
    const float delta = m.WallFrictionAngleStability;
    const QString fp = fmt(phi, "0.00"), fb = fmt(beta, "0.00"), ft = fmt(theta, "0.00"), fd = fmt(delta, "0.00");

    // The formula in symbols.
    printAt(s, 1300, y0 + 1500, "主働土圧係数");
    printAt(s, 3800, y0 + 1700, "cos^2(φ－θ）");
    printAt(s, 1300, y0 + 1900, "KA=", bars(26));
    printAt(s, 4550, y0 + 2150, "sin(φ＋δ)sin(φ－β)");
    printAt(s, 7300, y0 + 2150, "2");
    printAt(s, 1700, y0 + 2350, "cos^2θcos(θ＋δ)");
    printAt(s, 3875, y0 + 2350, "1＋");
    printAt(s, 4450, y0 + 2350, bars(12), " ");
    printAt(s, 4550, y0 + 2550, "cos(θ＋δ)cos(θ－β)");
    polyline(s, y0, {{4175, 2625}, {4200, 2550}, {4250, 2750}, {4400, 2100}, {7050, 2100}});
    polyline(s, y0, {{3875, 2100}, {3775, 2200}, {3775, 2700}, {3875, 2800}});
    polyline(s, y0, {{7100, 2100}, {7200, 2200}, {7200, 2700}, {7100, 2800}});

    // The angles substituted.
    printAt(s, 5100, y0 + 2850, "cos^2(", fp, "ﾟ－", ft, "ﾟ)");
    printAt(s, 1500, y0 + 3050, "=", bars(43));
    printAt(s, 6400, y0 + 3300, "sin(", fp, "ﾟ＋", fd, "ﾟ)×sin(", fp, "ﾟ－", fb, "ﾟ)");
    printAt(s, 11150, y0 + 3300, "2");
    printAt(s, 1700, y0 + 3500, "cos^2(", ft, "ﾟ)×cos(", ft, "ﾟ＋", fd, "ﾟ)×");
    printAt(s, 5775, y0 + 3500, "1＋");
    printAt(s, 6300, y0 + 3500, bars(21));
    printAt(s, 6400, y0 + 3700, "cos(", ft, "ﾟ＋", fd, "ﾟ)×cos(", ft, "ﾟ－", fb, "ﾟ)");
    polyline(s, y0, {{6075, 3775}, {6100, 3700}, {6150, 3900}, {6300, 3250}, {10900, 3250}});
    polyline(s, y0, {{5800, 3250}, {5700, 3350}, {5700, 3850}, {5800, 3950}});
    polyline(s, y0, {{10950, 3250}, {11050, 3350}, {11050, 3850}, {10950, 3950}});

    // The numeric terms.
    const double cPhiTheta = cosDeg(double(phi) - double(theta));
    const double cTheta = cosDeg(theta);
    const double cDeltaTheta = cosDeg(double(delta) + double(theta));
    const QString num = fmtD(cPhiTheta * cPhiTheta, "0.0000");
    const QString cos2Theta = fmtD(cTheta * cTheta, "0.0000");
    const QString cosDT = fmtD(cDeltaTheta, "0.0000");
    const QString ka = fmt(m.ActiveEarthPressureCoeff, "0.000");
    if (phi >= beta) {
        printAt(s, 3500, y0 + 4000, num);
        printAt(s, 1500, y0 + 4200, "=", bars(21));
        printAt(s, 4350, y0 + 4450, fmtD(sinDeg(double(phi) + double(delta)), "0.0000"), "×",
                fmtD(sinDeg(std::fabs(double(phi) - double(beta))), "0.0000"));
        printAt(s, 6250, y0 + 4450, "2");
        printAt(s, 1700, y0 + 4650, cos2Theta, "×", cosDT, "×");
        printAt(s, 3675, y0 + 4650, "1＋");
        printAt(s, 4250, y0 + 4650, bars(8));
        printAt(s, 4350, y0 + 4850, cosDT, "×", fmtD(cosDeg(std::fabs(double(theta) - double(beta))), "0.0000"));
        printAt(s, 1500, y0 + 5050, "=", ka);
        polyline(s, y0, {{3975, 4925}, {4000, 4850}, {4050, 5050}, {4200, 4400}, {6000, 4400}});
        polyline(s, y0, {{3675, 4400}, {3575, 4500}, {3575, 5000}, {3675, 5100}});
        polyline(s, y0, {{6050, 4400}, {6150, 4500}, {6150, 5000}, {6050, 5100}});
    } else {
        // Past the friction angle the coefficient has no root term.
        printAt(s, 2150, y0 + 4000, num);
        printAt(s, 1500, y0 + 4200, "=", bars(8));
        printAt(s, 1700, y0 + 4400, cos2Theta, "×", cosDT);
        printAt(s, 1500, y0 + 4700, "=", ka);
    }
    s.print();
    s.print();
}

void printMononobeOkabe(PageSurface& s, const DesignModel& m, double y0) {
    const float phi = m.BackfillFrictionAngle;
    const float beta = m.BackfillSlopeAngle;
    const float theta = m.BackFaceInclination;
    const float delta = m.WallFrictionAngleStability;
    const float tk = m.SeismicAngleDeg;
    const QString fp = fmt(phi, "0.00"), fb = fmt(beta, "0.00"), ft = fmt(theta, "0.00"), fd = fmt(delta, "0.00"),
                  fk = fmt(tk, "0.00");

    printAt(s, 1300, y0 + 2100, "地震時主働土圧係数");
    s.FontSize = 9;

    // The formula in symbols.
    printAt(s, 3600, y0 + 2350, "(1－Kv)cos^2(φ－θ－θk）");
    printAt(s, 950, y0 + 2520, "ＫAE=");
    printAt(s, 5020, y0 + 2750, "sin(φ－β－θk)sin(φ＋δ)");
    printAt(s, 7770, y0 + 2750, "2");
    printAt(s, 1500, y0 + 2950, "cosθk cos^2θcos(δ＋θ＋θk)");
    printAt(s, 4345, y0 + 2950, "1＋");
    printAt(s, 5020, y0 + 3150, "cos(δ＋θ＋θk)cos(θ－β)");
    s.line(1450, y0 + 2600, 7870, y0 + 2600);
    s.line(4920, y0 + 3030, 7590, y0 + 3030);
    polyline(s, y0, {{4645, 3225}, {4670, 3150}, {4720, 3350}});
    polyline(s, y0, {{4740, 3350}, {4870, 2700}, {7590, 2700}});
    polyline(s, y0, {{4345, 2700}, {4245, 2800}, {4245, 3300}, {4345, 3400}});
    polyline(s, y0, {{7570, 2700}, {7670, 2800}, {7670, 3300}, {7570, 3400}});

    // The values substituted.
    printAt(s, 4600, y0 + 3500, "(1－", fmt(m.SeismicCoeffKv, "0.00"), ")×cos^2(", fp, "ﾟ－", ft, "ﾟ－", fk, "ﾟ)");
    printAt(s, 1030, y0 + 3670, "=");
    printAt(s, 6700, y0 + 3900, "sin(", fp, "ﾟ－", fb, "ﾟ－", fk, "ﾟ)×sin(", fp, "ﾟ＋", fd, "ﾟ)");
    printAt(s, 11200, y0 + 3900, "2");
    printAt(s, 1230, y0 + 4100, "cos", fk, "ﾟ×cos^2(", ft, "ﾟ)×cos(", fd, "ﾟ＋", ft, "ﾟ＋", fk, "ﾟ)×");
    printAt(s, 6075, y0 + 4100, "1＋");
    printAt(s, 6700, y0 + 4300, "cos(", fd, "ﾟ＋", ft, "ﾟ＋", fk, "ﾟ)×cos(", ft, "ﾟ－", fb, "ﾟ)");
    s.line(1200, y0 + 3750, 11250, y0 + 3750);
    s.line(6650, y0 + 4180, 11000, y0 + 4180);
    polyline(s, y0, {{6375, 4375}, {6400, 4300}, {6450, 4500}, {6600, 3850}, {11000, 3850}});
    polyline(s, y0, {{6100, 3850}, {6000, 3950}, {6000, 4450}, {6100, 4550}});
    polyline(s, y0, {{11030, 3850}, {11130, 3950}, {11130, 4450}, {11030, 4550}});

    // The numeric terms.
    const double cNum = cosDeg(double(phi) - double(theta) - double(tk));
    const double cTheta = cosDeg(theta);
    const double cDTK = cosDeg(double(delta) + double(theta) + double(tk));
    const QString oneMinusKv = fmt(f32(1.0 - double(m.SeismicCoeffKv)), "0.00");
    const QString num = fmtD(cNum * cNum, "0.0000");
    const QString cosTk = fmtD(cosDeg(tk), "0.0000");
    const QString cos2Theta = fmtD(cTheta * cTheta, "0.0000");
    const QString cosDTK = fmtD(cDTK, "0.0000");
    const QString ka = fmt(m.ActiveEarthPressureCoeff, "0.000");
    if (f32(double(tk) + double(beta)) > phi) {
        // Past the friction angle the coefficient has no root term.
        printAt(s, 1680, y0 + 4650, oneMinusKv, "×", num);
        printAt(s, 1030, y0 + 4820, "=");
        printAt(s, 1230, y0 + 5000, cosTk, "×", cos2Theta, "×", cosDTK);
        printAt(s, 1030, y0 + 5300, "=", ka);
        s.line(1180, y0 + 4900, 3180, y0 + 4900);
    } else {
        printAt(s, 3030, y0 + 4650, oneMinusKv, "×", num);
        printAt(s, 1030, y0 + 4820, "=");
        printAt(s, 4230, y0 + 5050, fmtD(sinDeg(std::fabs(double(phi) - double(beta) - double(tk))), "0.0000"), "×",
                fmtD(sinDeg(double(phi) + double(delta)), "0.0000"));
        printAt(s, 5780, y0 + 5050, "2");
        printAt(s, 1230, y0 + 5250, cosTk, "×", cos2Theta, "×", cosDTK, "×");
        printAt(s, 3555, y0 + 5250, "1＋");
        printAt(s, 4230, y0 + 5450, cosDTK, "×", fmtD(cosDeg(std::fabs(double(theta) - double(beta))), "0.0000"));
        printAt(s, 1030, y0 + 5750, "=", ka);
        s.line(1180, y0 + 4900, 6130, y0 + 4900);
        s.line(4130, y0 + 5330, 5530, y0 + 5330);
        polyline(s, y0, {{3855, 5525}, {3880, 5450}});
        polyline(s, y0, {{3870, 5450}, {3930, 5650}, {4080, 5000}, {5530, 5000}});
        polyline(s, y0, {{3555, 5000}, {3455, 5100}, {3455, 5600}, {3555, 5700}});
        polyline(s, y0, {{5580, 5000}, {5680, 5100}, {5680, 5600}, {5580, 5700}});
    }
    s.print();
    s.print();
    s.FontSize = 11;
}

// The active thrust and the surcharge thrust with their components, and
// where they act; every line flows on from the previous one.
void printThrusts(PageSurface& s, const DesignModel& m, const EarthPressurePageChoices& c) {
    const QString ka = fmt(m.ActiveEarthPressureCoeff, "0.00#");
    const QString h = fmt(m.VirtualBackHeight, "0.000");
    const QString d = fmt(m.WallFrictionAngleStability, "0.00");
    const double delta = degToRad(m.WallFrictionAngleStability);
    const QString cosD = fmtD(std::cos(delta), "0.0000");
    const QString sinD = fmtD(std::sin(delta), "0.0000");

    s.print(" 　　　　　　　 背面土による土圧");
    const QString pa = fmt(m.ActiveThrust, "0.0000");
    s.print("                PA=1/2･KA･γ･H^2=1/2×", ka, "×", fmt(m.BackfillUnitWeight, "0.0#"), "×", h, "^2=", pa,
            "kN/m");
    s.print("                PAX=PA･cosδ=PA･cos", d, "ﾟ=", pa, "×", cosD, "=", fmt(m.ActiveThrustH, "0.0000"), "kN/m");
    s.print("                PAY=PA･sinδ=PA･sin", d, "ﾟ=", pa, "×", sinD, "=", fmt(m.ActiveThrustV, "0.0000"), "kN/m");

    if (m.BackSurcharge != 0.0f) {
        s.print();
        s.print(" 　　　　　　　 背面上載荷重による土圧");
        const QString dpa = fmt(m.SurchargeThrust, "0.0000");
        const QString q = fmt(m.BackSurcharge, "0.0#");
        // The deduction form follows the check box the stored thrust was
        // computed with, whatever the KA source.
        if (!c.deductFiveFromSurcharge) {
            s.print("                △PA=KA･q･H=", ka, "×", q, "×", h, "=", dpa, "kN/m");
        } else {
            s.print("               (宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)");
            s.print("                △PA=KA･q･H=", ka, "×(", q, "-5.0)×", h, "=", dpa, "kN/m");
        }
        s.print("                △PAX=△PA･cosδ=△PA･cos", d, "ﾟ=", dpa, "×", cosD, "=",
                fmt(m.SurchargeThrustH, "0.0000"), "kN/m");
        s.print("                △PAY=△PA･sinδ=△PA･sin", d, "ﾟ=", dpa, "×", sinD, "=",
                fmt(m.SurchargeThrustV, "0.0000"), "kN/m");
    }

    s.print();
    s.print("                作用点の位置");
    const QString third = fmt(f32(double(m.VirtualBackHeight) / 3.0), "0.000");
    const QString half = fmt(f32(double(m.VirtualBackHeight) / 2.0), "0.000");
    const QString b = fmt(m.BaseWidth, "0.000");
    if (m.ActiveThrustV != 0.0f) {
        if (m.ActiveThrustH != 0.0f) s.print("                  PAX：y=H/3=", h, "/3=", third, "m      PAY：x=", b, "m");
        if (m.SurchargeThrustH != 0.0f)
            s.print("                △PAX：y=H/2=", h, "/2=", half, "m    △PAY：x=", b, "m");
    } else {
        if (m.ActiveThrustH != 0.0f) s.print("                  PAX：y=H/3=", h, "/3=", third, "m");
        if (m.SurchargeThrustH != 0.0f) s.print("                △PAX：y=H/2=", h, "/2=", half, "m");
    }
}

// ---------------------------------------------------------------- 4) load summary table

// A column of the table: the value position for values below 10 (moving
// 100 twips left per extra integer digit when banded) and where its dash
// starts.
struct Column {
    double p;
    double dashFrom;
    bool banded;
};
constexpr Column kV{3500, 3500, true};
constexpr Column kH{4800, 4800, true};
constexpr Column kX{6200, 6100, false};
constexpr Column kY{7500, 7400, false};
constexpr Column kVx{8700, 8700, true};
constexpr Column kHy{10000, 10000, true};

// Rows: text position k; the dash lies 100 twips lower.
constexpr double kSelfWeightRow = 10400;
constexpr double kThrustRow = 10800;
constexpr double kSurchargeThrustRow = 11200;
constexpr double kBackSurchargeRow = 11600;
constexpr double kFrontSurchargeRow = 12000;
constexpr double kFenceRow = 12400;
constexpr double kTotalsRow = 12800;

class LoadTable {
public:
    LoadTable(PageSurface& s, double y) : s_(s), y_(y) {}

    // A load value, rounded at the fourth decimal before it is printed and
    // placed by its rounded magnitude. The rounded value stays in double:
    // single precision would lose the fourth decimal of moments beyond 1000.
    void value(const Column& col, double row, double v) {
        const double r = std::floor(v * 10000.0 + 0.5) / 10000.0;
        const double x = col.banded ? rightAlignedX(f32(r), col.p) : col.p;
        printAt(s_, x, y_ + row, fmtD(r, "0.0000"));
    }
    // A point of application, as stored.
    void position(const Column& col, double row, float v) { printAt(s_, col.p, y_ + row, fmt(v, "0.000")); }
    // The load has no such component.
    void dash(const Column& col, double row) { s_.line(col.dashFrom, y_ + row + 100, col.dashFrom + 500, y_ + row + 100); }
    // A quotient without a value (zero divisor, or beyond single precision).
    void noValue(const Column& col, double row) { printAt(s_, col.p, y_ + row, "－"); }
    void text(double x, double row, const char* t) { printAt(s_, x, y_ + row, t); }
    void line(double x1, double k1, double x2, double k2) { s_.line(x1, y_ + k1, x2, y_ + k2); }

private:
    PageSurface& s_;
    double y_;
};

// ΣW·x / W and ΣW·y / W: the self weight's point of application, when W can
// divide and the quotient fits single precision.
bool selfWeightArm(const DesignModel& m, float moment, float& arm) {
    if (m.SelfWeightTotal == 0.0f) return false;
    const double q = double(moment) / double(m.SelfWeightTotal);
    if (!fitsSingle(q)) return false;
    arm = f32(q);
    return true;
}

void printLoadTable(PageSurface& s, const DesignModel& m, const EarthPressurePageChoices& c, double y) {
    const bool normal = c.loadCase == LoadCase::Normal;
    const bool seismic = c.loadCase == LoadCase::Seismic;
    const bool k1 = c.seismicMethod == Method::SeismicEarthPressure;
    const bool k2 = c.seismicMethod == Method::InertiaWithNormalPressure;
    const bool d1 = c.seismicMethod == Method::InertiaWithSeismicPressure;
    const bool inertia = inertiaMethod(c.seismicMethod);
    const bool counted = c.verticalThrust == VerticalThrustRule::Counted;
    const bool notCounted = c.verticalThrust == VerticalThrustRule::NotCounted;

    // The flowing lines above fit the room the table leaves them, except
    // with the deduction note under a computed coefficient (one line more
    // than the layout allows for): the table then moves down rather than
    // print over them.
    const double headingK = normal ? 9000 : 9200;
    if (s.CurrentY > y + headingK) y = s.CurrentY - headingK;

    // Heading by case and method; one empty line in every case.
    if (normal) {
        s.CurrentY = y + 9000;
        s.print("            ４）荷重の集計");
    } else if (k1 || k2 || d1) {
        s.CurrentY = y + 9200;
        if (k1)
            s.print("            ４）荷重の集計（水平力＝地震時土圧）");
        else if (k2)
            s.print("            ４）荷重の集計（水平力＝慣性力＋常時土圧）");
        else
            s.print("            ４）荷重の集計（水平力＝慣性力＋地震時土圧）");
    }
    s.print();

    LoadTable t(s, y);

    // Frame: the head on two levels, seven body rows, always all drawn.
    t.line(1600, 9500, 10900, 9500);
    t.line(5700, 9900, 10900, 9900);
    for (double k : {10300, 10700, 11100, 11500, 11900, 12300, 12700, 13100}) t.line(1600, k, 10900, k);
    for (double x : {1600, 3100, 4400, 5700, 8300, 10900}) t.line(x, 9500, x, 13100);
    for (double x : {7000, 9600}) t.line(x, 9900, x, 13100);

    // Column heads.
    t.text(1800, 9800, "荷重の種類");
    t.text(3300, 9650, "鉛 直 力");
    t.text(3300, 9950, "Ｖ(kN/m)");
    t.text(4550, 9650, "水 平 力");
    t.text(4550, 9950, "Ｈ(kN/m)");
    t.text(6400, 9600, "作 用 点 (m)");
    t.text(8550, 9600, "モーメント(kN･m/m)");
    t.text(6250, 10000, "ｘ");
    t.text(7550, 10000, "ｙ");
    t.text(8750, 10000, "Ｖ･x");
    t.text(10000, 10000, "Ｈ･y");

    // Row labels; the fence row only with a fence.
    t.text(1900, kSelfWeightRow, "自 重(W)");
    t.text(1900, kThrustRow, "土圧(PA)");
    t.text(1800, kSurchargeThrustRow, "土圧(△PA)");
    t.text(1700, kBackSurchargeRow, "背面上載荷重");
    t.text(1700, kFrontSurchargeRow, "前面上載荷重");
    if (c.fence) t.text(1700, kFenceRow, "フェンス荷重");
    t.text(1900, kTotalsRow, "合 計 Σ");

    const double w = m.SelfWeightTotal;
    const double kh = m.SeismicCoeffKh;
    const double b = m.BaseWidth;
    const double hv = m.VirtualBackHeight;
    const double qB = m.BackSurchargeLoad;
    const double qF = m.FrontSurchargeLoad;

    // Self weight: its inertia is a horizontal load only with an inertia method.
    {
        const double row = kSelfWeightRow;
        const bool noInertia = normal || k1;
        float armX = 0, armY = 0;
        const bool haveX = selfWeightArm(m, m.SelfWeightMomentX, armX);
        const bool haveY = selfWeightArm(m, m.SelfWeightMomentY, armY);
        t.value(kV, row, w);
        if (noInertia)
            t.dash(kH, row);
        else if (inertia)
            t.value(kH, row, w * kh);
        if (haveX)
            t.position(kX, row, armX);
        else
            t.noValue(kX, row);
        if (noInertia)
            t.dash(kY, row);
        else if (inertia) {
            if (haveY)
                t.position(kY, row, armY);
            else
                t.noValue(kY, row);
        }
        if (m.SelfWeightTotal != 0.0f)
            t.value(kVx, row, w * (double(m.SelfWeightMomentX) / w));
        else
            t.noValue(kVx, row);
        if (noInertia)
            t.dash(kHy, row);
        else if (inertia)
            t.value(kHy, row, kh * double(m.SelfWeightMomentY));
    }

    // Earth thrust and surcharge thrust: vertical components as counted.
    auto thrustRow = [&](double row, float thrustV, float thrustH, float height, double hy) {
        if (counted)
            t.value(kV, row, thrustV);
        else if (notCounted)
            t.dash(kV, row);
        t.value(kH, row, thrustH);
        if (counted)
            t.position(kX, row, m.BaseWidth);
        else if (notCounted)
            t.dash(kX, row);
        t.position(kY, row, height);
        if (counted)
            t.value(kVx, row, b * double(thrustV));
        else if (notCounted)
            t.dash(kVx, row);
        t.value(kHy, row, hy);
    };
    thrustRow(kThrustRow, m.ActiveThrustV, m.ActiveThrustH, f32(hv / 3.0), hv * double(m.ActiveThrustH) / 3.0);
    thrustRow(kSurchargeThrustRow, m.SurchargeThrustV, m.SurchargeThrustH, f32(hv / 2.0),
              double(m.SurchargeThrustH) * hv / 2.0);

    // Back surcharge: its inertia in H, y and H·y only with an inertia
    // method and the surcharge-inertia box ticked.
    if (m.BackSurcharge != 0.0f && f32(double(m.BackBatter) + double(m.HeelLength)) != 0.0f) {
        const double row = kBackSurchargeRow;
        enum class Inertia { Dash, Value, Empty };
        Inertia rule = Inertia::Empty;
        if (normal || (seismic && k1))
            rule = Inertia::Dash;
        else if (seismic && inertia)
            rule = c.surchargeInertia ? Inertia::Value : Inertia::Dash;
        t.value(kV, row, qB);
        if (rule == Inertia::Dash) {
            t.dash(kH, row);
        } else if (rule == Inertia::Value) {
            t.value(kH, row, qB * kh);
        }
        t.position(kX, row, m.BackSurchargeArmX);
        if (rule == Inertia::Dash)
            t.dash(kY, row);
        else if (rule == Inertia::Value)
            t.position(kY, row, m.SurchargeInertiaHeight);
        t.value(kVx, row, double(m.BackSurchargeArmX) * qB);
        if (rule == Inertia::Dash)
            t.dash(kHy, row);
        else if (rule == Inertia::Value)
            t.value(kHy, row, kh * qB * double(m.SurchargeInertiaHeight));
    }

    if (m.FrontSurcharge != 0.0f) {
        const double row = kFrontSurchargeRow;
        t.value(kV, row, qF);
        t.dash(kH, row);
        t.position(kX, row, m.FrontSurchargeArmX);
        t.dash(kY, row);
        t.value(kVx, row, double(m.FrontSurchargeArmX) * qF);
        t.dash(kHy, row);
    }

    // The fence load of 1 kN/m at the fence top. It is a horizontal load of
    // the normal case only (as in the stability model), so outside it the
    // H and H·y cells are dashes and the rows add up to ΣH and ΣH·y.
    if (c.fence) {
        const double row = kFenceRow;
        const float hf = f32(double(f32(double(m.StemProjection) + double(m.WallHeight))) + double(m.FenceHeight));
        t.dash(kV, row);
        if (normal)
            printAt(s, 4800, y + row, "1.0000");
        else
            t.dash(kH, row);
        t.dash(kX, row);
        t.position(kY, row, hf);
        t.dash(kVx, row);
        if (normal)
            t.value(kHy, row, double(hf) * 1.0);
        else
            t.dash(kHy, row);
    }

    // Totals: ΣV and ΣH·y as the stability model stored them, ΣH and ΣV·x
    // summed by its rules.
    {
        const double row = kTotalsRow;
        t.value(kV, row, m.VerticalForceTotal);
        const double thrustH = double(m.SurchargeThrustH) + double(m.ActiveThrustH);
        if (normal)
            t.value(kH, row, c.fence ? thrustH + 1.0 : thrustH);
        else if (k1)
            t.value(kH, row, thrustH);
        else if (inertia)
            t.value(kH, row, kh * w + thrustH + (c.surchargeInertia ? kh * qB : 0.0));
        t.dash(kX, row);
        t.dash(kY, row);
        const double weightMoment = m.SelfWeightMomentX;
        if (counted)
            t.value(kVx, row,
                    double(m.ThrustVArmX) * double(m.ActiveThrustV) + weightMoment +
                        double(m.SurchargeThrustV) * double(m.SurchargeThrustVArmX) +
                        double(m.BackSurchargeArmX) * qB + double(m.FrontSurchargeArmX) * qF);
        else if (notCounted)
            t.value(kVx, row, double(m.BackSurchargeArmX) * qB + weightMoment + double(m.FrontSurchargeArmX) * qF);
        t.value(kHy, row, m.OverturningMoment);
    }
}

}  // namespace

EarthPressurePageChoices earthPressurePageChoices(const StabilityChoices& s, KaSource kaSource) {
    EarthPressurePageChoices c;
    c.standard = s.standard;
    c.loadCase = s.loadCase;
    c.kaSource = kaSource;
    c.seismicMethod = s.seismicMethod;
    c.verticalThrust = s.verticalThrust;
    c.deductFiveFromSurcharge = s.deductFiveFromSurcharge;
    c.fence = s.fence;
    c.surchargeInertia = s.surchargeInertia;
    return c;
}

int earthPressurePageYOrigin(const DesignModel& m, const EarthPressurePageChoices& c) {
    if (!deltaComputed(m)) return 0;
    const bool kaChosen = c.kaSource == KaSource::Direct || c.kaSource == KaSource::Computed;
    return c.seismicMethod == Method::InertiaWithNormalPressure && kaChosen ? 2600 : 2000;
}

int loadTableOffsetY(const DesignModel& m, const EarthPressurePageChoices& c) {
    const bool k2 = c.seismicMethod == Method::InertiaWithNormalPressure;
    int offset = 0;
    if (c.kaSource == KaSource::Direct) {
        offset = k2 ? -3100 : -3500;
    } else if (c.kaSource == KaSource::Computed) {
        if (m.BackfillSlopeAngle == 0.0f && m.BackFaceInclination == 0.0f && m.WallFrictionAngleStability == 0.0f)
            offset = -2900;
        if (c.loadCase == LoadCase::Seismic) offset = k2 ? -600 : 0;
    }
    return offset;
}

void writeWallFrictionDerivation(PageSurface& s, const DesignModel& m) {
    const float phi = m.BackfillFrictionAngle;
    const float beta = m.BackfillSlopeAngle;
    const float tk = m.SeismicAngleDeg;
    const QString fp = fmt(phi, "0.00"), fb = fmt(beta, "0.00"), fk = fmt(tk, "0.00");

    printAt(s, 1925, 2100, "土(仮想背面)と土との摩擦角");
    const float sum = f32(double(beta) + double(tk));
    if (sum >= phi) {
        // The slope and the seismic angle reach the friction angle: δ = φ.
        printAt(s, 2125, 2400, "β＋θk=", fb, "ﾟ＋", fk, "=", fmt(sum, "0.00"), "ﾟ", " ≧ φ=", fp, "ﾟ");
        printAt(s, 2125, 2700, "∴δ=", fp, "ﾟ");
        return;
    }

    const float dl = m.SeismicDeltaAngleDeg;
    const QString fdl = fmt(dl, "0.00");
    const double sinPhi = sinDeg(phi);
    const QString sp = fmtD(sinPhi, "0.0000");
    const double a = double(tk) + double(dl) - double(beta);

    s.FontSize = 10;
    printAt(s, 1925, 2540, "sinΔ=");
    printAt(s, 2700, 2400, "sin(β＋θk)");
    printAt(s, 3000, 2650, "sinφ");
    printAt(s, 3950, 2540, "=");
    printAt(s, 4150, 2400, "sin(", fb, "ﾟ＋", fk, "ﾟ)");
    printAt(s, 4600, 2650, "sin", fp, "ﾟ");
    printAt(s, 6150, 2540, "=");
    printAt(s, 6350, 2400, fmtD(sinDeg(double(tk) + double(beta)), "0.0000"));
    printAt(s, 6350, 2650, sp);
    printAt(s, 7150, 2540, "=", fmt(m.SeismicDeltaSinDelta, "0.0000"), "　∴Δ=", fdl, "ﾟ");
    printAt(s, 1925, 3040, "tanδ=");
    printAt(s, 2900, 2900, "sinφ･sin(θk＋Δ－β)");
    printAt(s, 2700, 3150, "1－sinφ･cos(θk＋Δ－β)");
    printAt(s, 5300, 3040, "=");
    printAt(s, 5650, 2900, "sin", fp, "ﾟ×sin(", fk, "ﾟ＋", fdl, "ﾟ－", fb, "ﾟ)");
    printAt(s, 5500, 3150, "1－sin", fp, "ﾟ×cos(", fk, "ﾟ＋", fdl, "ﾟ－", fb, "ﾟ)");
    printAt(s, 2450, 3540, "=");
    printAt(s, 2850, 3400, sp, "×", fmtD(sinDeg(a), "0.0000"));
    printAt(s, 2700, 3650, "1－", sp, "×", fmtD(cosDeg(a), "0.0000"));
    printAt(s, 4600, 3540, "=", fmt(m.SeismicDeltaTan, "0.0000"), "　∴δ=", fmt(m.WallFrictionAngleStability, "0.00"),
            "ﾟ");
    s.line(2650, 2625, 3900, 2625);
    s.line(4100, 2625, 6100, 2625);
    s.line(6300, 2625, 7100, 2625);
    s.line(2650, 3125, 5250, 3125);
    s.line(5450, 3125, 9750, 3125);
    s.line(2650, 3625, 4550, 3625);
    s.FontSize = 11;
}

void writeEarthPressurePage(PageSurface& s, const DesignModel& m, const EarthPressurePageChoices& c) {
    printPageOpening(s);
    s.print("　          ３）擁壁に及ぼす土圧");
    s.DrawStyle = 0;

    const double y0 = earthPressurePageYOrigin(m, c);
    const bool normal = c.loadCase == LoadCase::Normal;
    const bool direct = c.kaSource == KaSource::Direct;
    const bool computed = c.kaSource == KaSource::Computed;
    const Method method = c.seismicMethod;

    // A: the typed coefficient of the normal case, flowing below the heading.
    if (normal && direct) {
        s.print();
        printTypedKa(s, m);
        s.print();
    }

    // B: wall inertia with the normal earth pressure.
    if (method == Method::InertiaWithNormalPressure) {
        if (deltaComputed(m)) {
            printSeismicCoefficients(s, m, c);
            writeWallFrictionDerivation(s, m);
        }
        if (direct) {
            s.CurrentX = 0;
            s.CurrentY = y0 + 1600;
            printTypedKa(s, m);
            s.print();
        }
    }

    // C: Rankine or Coulomb.
    if (computed && (normal || method == Method::InertiaWithNormalPressure)) {
        if (m.BackfillSlopeAngle == 0.0f && m.BackFaceInclination == 0.0f && m.WallFrictionAngleStability == 0.0f)
            printRankine(s, m, y0);
        else
            printCoulomb(s, m, y0);
    }

    // D: Mononobe-Okabe.
    if (computed && (method == Method::SeismicEarthPressure || method == Method::InertiaWithSeismicPressure)) {
        printSeismicCoefficients(s, m, c);
        if (deltaComputed(m)) writeWallFrictionDerivation(s, m);
        printMononobeOkabe(s, m, y0);
    }

    printThrusts(s, m, c);
    printLoadTable(s, m, c, y0 + loadTableOffsetY(m, c));
}
