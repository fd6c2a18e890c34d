// The section design. Each value is stored in single precision at the step
// that computes it and read back from the model by the steps after it; the
// arithmetic between two stores runs in double.
#include "section/section_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "model/bar_catalogue.h"
#include "platform/numbers.h"
#include "stability/stability_model.h"

namespace {

double cosDeg(double deg) { return std::cos(degToRad(deg)); }
double sinDeg(double deg) { return std::sin(degToRad(deg)); }

bool withWallInertia(SeismicLoadMethod method) {
    return method == SeismicLoadMethod::InertiaWithNormalPressure ||
           method == SeismicLoadMethod::InertiaWithSeismicPressure;
}

// Σ(area·height) / Σ(area); the lever of a zero area is 0.
double lever(std::initializer_list<std::pair<double, double>> pieces) {
    double sumA = 0.0, sumAH = 0.0;
    for (const auto& [area, height] : pieces) {
        sumA += area;
        sumAH += area * height;
    }
    return sumA == 0.0 ? 0.0 : sumAH / sumA;
}

// ---- slab cantilevers -------------------------------------------------------------

// Moment and shear at the fixed end of a cantilever of length l under a
// linear line load from ps at the section to pf at the free end; the uniform
// formula when the two are exactly equal.
struct MS {
    double m = 0.0, s = 0.0;
};
MS linearLoad(double l, double ps, double pf) {
    return {l * l * (2.0 * pf + ps) / 6.0, (pf + ps) * l / 2.0};
}
MS slabLoad(double l, float ps, float pf) {
    if (ps == pf) return {l * l * ps / 2.0, l * ps};
    return linearLoad(l, ps, pf);
}
MS slabLoad(double l, double ps, float pf, float uniform, bool isUniform) {
    if (isUniform) return {l * l * uniform / 2.0, l * uniform};
    return linearLoad(l, ps, pf);
}
// A reaction triangle with its ordinate v at the section, reaching zero after
// the loaded length a; nothing when a is zero or negative.
MS triangleAtSection(double a, double v) {
    if (!(a > 0.0)) return {};
    return {a * a * v / 6.0, a * v / 2.0};
}
// A reaction triangle with its ordinate v at the free end of a cantilever of
// length l, loaded over `loaded` from the free end only.
MS triangleAtFreeEnd(double l, double loaded, double v) {
    if (!(loaded > 0.0)) return {};
    const double s = v * loaded / 2.0;
    return {s * ((l - loaded) + 2.0 * loaded / 3.0), s};
}

// 10^n for the exponents a float can have, exactly as pow gives them.
double pow10(int n) {
    static const auto table = [] {
        std::array<double, 121> t{};
        for (int i = 0; i < 121; ++i) t[i] = std::pow(10.0, i - 60);
        return t;
    }();
    return (n >= -60 && n <= 60) ? table[n + 60] : std::pow(10.0, n);
}
}  // namespace

float shownWithThreeDecimals(float v) {
    // The screen shows the value's seven significant digits rounded half away
    // from zero to three decimals ("0.000"); this is the number that text
    // reads as, worked out on the digits without going through the text.
    if (!std::isfinite(v) || v == 0.0f) return 0.0f;
    const double a = std::fabs(double(v));
    int e = static_cast<int>(std::floor(std::log10(a)));
    // The seven significant digits D, value = D · 10^(e − 6).
    double scaled = a * pow10(6 - e);
    if (scaled >= 9999999.5) {
        ++e;
        scaled = a * pow10(6 - e);
    } else if (scaled < 999999.5) {
        --e;
        scaled = a * pow10(6 - e);
    }
    long long D = 0;
    const double frac = scaled - std::floor(scaled);
    if (std::fabs(frac - 0.5) < 1e-4) {
        // Near a tie the binary product may round either way: take the
        // digits the formatter takes.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6e", a);
        const double seven = std::strtod(buf, nullptr);
        e = static_cast<int>(std::floor(std::log10(seven)));
        D = std::llround(seven * pow10(6 - e));
        if (D >= 10000000) {
            ++e;
            D = std::llround(seven * pow10(6 - e));
        }
    } else {
        D = std::llround(scaled);
        if (D >= 10000000) {   // 9999999.6 rounds up into the next decade
            D /= 10;
            ++e;
        }
    }
    double shown = 0.0;
    if (e >= 6) {
        shown = double(D) * pow10(e - 6);
    } else if (e >= 3) {
        shown = double(D) / pow10(6 - e);
    } else {
        // Drop the digits past the third decimal, half away from zero.
        const int k = 3 - e;
        long long q = 0;
        if (k <= 7) {
            long long p10 = 1;
            for (int i = 0; i < k; ++i) p10 *= 10;
            q = D / p10;
            if ((D % p10) * 2 >= p10) ++q;
        }
        shown = double(q) / 1000.0;
    }
    if (shown == 0.0) return 0.0f;
    return f32(v < 0.0f ? -shown : shown);
}

bool sectionPartPresent(const DesignModel& m, SectionPart p) {
    switch (p) {
    case SectionPart::A:
    case SectionPart::B: return true;
    case SectionPart::C: return m.HeelLength != 0.0f;
    case SectionPart::D: return m.HeelLength >= 1.0f;
    case SectionPart::E: return m.ToeLength != 0.0f;
    case SectionPart::F: return m.ToeLength >= 1.0f;
    case SectionPart::G: return m.KeyHeight != 0.0f;
    }
    return false;
}

int designForceElement(SectionPart p) {
    static constexpr int kElement[kSectionPartCount] = {1, 2, 5, 8, 11, 14, 15};
    return kElement[p];
}

// ---- rules shared with the printed sheets --------------------------------------------------

BasePressure sectionBasePressure(float eccentricity, float baseWidth) {
    if (!(baseWidth > 0.0f) || std::fabs(eccentricity) >= f32(double(baseWidth) / 2.0)) return BasePressure::None;
    if (eccentricity == 0.0f) return BasePressure::Uniform;
    if (f32(std::fabs(double(eccentricity) / double(baseWidth))) <= f32(1.0 / 6.0)) return BasePressure::Trapezoid;
    return eccentricity >= 0.0f ? BasePressure::TriangleAtToe : BasePressure::TriangleAtHeel;
}

SectionKaOutcome::Formula sectionKaFormula(const SectionChoices& c) {
    using Formula = SectionKaOutcome::Formula;
    if (c.loadCase == LoadCase::Normal || c.seismicMethod == SeismicLoadMethod::InertiaWithNormalPressure)
        return Formula::Coulomb;
    if (c.seismicMethod == SeismicLoadMethod::SeismicEarthPressure ||
        c.seismicMethod == SeismicLoadMethod::InertiaWithSeismicPressure)
        return Formula::Seismic;
    return Formula::None;
}

bool sectionKaDropsRoot(float phi, float beta, float seismicAngleDeg, bool seismic) {
    return seismic ? f32(double(seismicAngleDeg) + double(beta)) > phi : phi < beta;
}

StemForceForm stemForceForm(const SectionChoices& c) {
    if (c.loadCase == LoadCase::Normal) return c.fence ? StemForceForm::Fence : StemForceForm::Plain;
    if (c.loadCase != LoadCase::Seismic) return StemForceForm::None;
    if (c.seismicMethod == SeismicLoadMethod::SeismicEarthPressure) return StemForceForm::Plain;
    if (withWallInertia(c.seismicMethod))
        return c.surchargeInertia ? StemForceForm::InertiaWithSoil : StemForceForm::Inertia;
    return StemForceForm::None;
}

double sectionCosine(const DesignModel& m) {
    return cosDeg(double(m.StemBackAngle) + m.WallFrictionAngleSection);
}

StemSectionFigures stemSectionFigures(const DesignModel& m, SectionPart p) {
    StemSectionFigures f;
    const double hs = m.StemProjection, Hb = m.BackfillAboveBase, h = hs + Hb;
    const double gs = m.BackfillUnitWeight, hi = m.SectionSurchargeInertiaHeight;
    f.cosine = sectionCosine(m);
    if (p == SectionPart::A) {
        // Depth of section A below the back ground surface; a stem standing
        // higher out of the ground than it is buried has none.
        f.depth = std::max(h / 2.0 - hs, 0.0);
        f.fenceLever = h / 2.0 + m.FenceHeight;
        f.soilWeight = (double(m.PartArea[WeightPart::SlopeSoil]) + m.SoilAreaA) * gs;
        // The surcharge inertia's height scaled to the section; a back
        // ground at the base bottom gives no lever.
        const double height = double(m.BaseThickness) + Hb;
        f.inertiaLever = height != 0.0 ? f.depth * hi / height : 0.0;
    } else if (p == SectionPart::B) {
        f.depth = Hb;
        f.fenceLever = h + m.FenceHeight;
        f.soilWeight = (double(m.PartArea[WeightPart::SlopeSoil]) + m.PartArea[WeightPart::BackSoil]) * gs;
        f.inertiaLever = hi - m.BaseThickness;
    }
    return f;
}

bool slabLoadIsUniform(const DesignModel& m, SectionPart p) {
    const auto& W = m.SlabLoad;
    return (p == SectionPart::C || p == SectionPart::D) ? W[1] == W[2] : W[3] == W[4];
}

SlabReaction slabReaction(const DesignModel& m, SectionPart p) {
    using Form = SlabReactionForm;
    const double e = m.Eccentricity;
    const float B = m.BaseWidth;
    const float axn = std::fabs(m.ZeroPressureDistance);
    const double xn = m.ZeroPressureDistance;
    const double Lh = m.HeelLength, T = m.ToeLength, t2 = m.StemBottomThickness;
    // The triangle with its maximum at the heel end: its zero point, |Xn|
    // from the heel end, may lie inside a heel part, which then carries the
    // reaction over that length from its free end only.
    const BasePressure shape = sectionBasePressure(m.Eccentricity, m.BaseWidth);
    const bool heelTriangle = shape == BasePressure::TriangleAtHeel;
    // A uniform pressure (e = 0) has its zero point at infinity: every slab
    // section carries the full trapezoid, whatever Xn holds.
    if (shape == BasePressure::Uniform && p >= SectionPart::C && p <= SectionPart::F) return {Form::Trapezoid, 0.0};
    // A triangle loads the slab only when its zero point lies beyond the
    // section (`sectionAt`, from the same base edge, compared in single
    // precision); otherwise, or without a pressure figure, nothing.
    auto triangle = [axn](Form form, double sectionAt, double length) {
        return axn > f32(sectionAt) && length > 0.0 ? SlabReaction{form, length} : SlabReaction{Form::None, 0.0};
    };
    switch (p) {
    case SectionPart::C:
        if (heelTriangle && axn < m.HeelLength) return {Form::FreeEndTriangle, axn};
        if (axn > B || e < 0.0) return {Form::Trapezoid, 0.0};
        return triangle(Form::SectionTriangle, T + t2, xn - T - t2);
    case SectionPart::D:
        if (heelTriangle && axn < f32(Lh / 2.0)) return {Form::FreeEndTriangle, axn};
        if (axn >= B || e < 0.0) return {Form::Trapezoid, 0.0};
        return triangle(Form::SectionTriangle, double(B) - Lh / 2.0, axn - (double(B) - Lh / 2.0));
    // The toe mirrors the heel: with the largest pressure at the toe end and
    // the zero point inside the toe part, the triangle stands at the free end.
    case SectionPart::E:
        if (axn > B || (e >= 0.0 && axn > m.ToeLength)) return {Form::Trapezoid, 0.0};
        if (e < 0.0) return triangle(Form::SectionTriangle, Lh + t2, xn - Lh - t2);
        return triangle(Form::FreeEndTriangle, 0.0, axn);
    case SectionPart::F:
        if (axn > B) return {Form::Trapezoid, 0.0};
        if (e >= 0.0) return axn < f32(T / 2.0) ? triangle(Form::FreeEndTriangle, 0.0, axn) : SlabReaction{};
        return triangle(Form::SectionTriangle, double(B) - T / 2.0, axn - Lh - t2 - T / 2.0);
    default: break;
    }
    return {Form::Trapezoid, 0.0};
}

float sectionRebarTension(const DesignModel& m, SectionPart p, DesignStandard standard, LoadCase loadCase) {
    if (standard != DesignStandard::Building || loadCase != LoadCase::Normal) return m.AllowableRebarTension;
    // A typed long-term value below 195 is never raised.
    return m.BarArea[p] >= kLargeBarArea ? std::min(m.AllowableRebarTensionLong, 195.0f) : m.AllowableRebarTensionLong;
}

// ---- common loads -------------------------------------------------------------------------

SectionLoadsOutcome computeSectionLoads(DesignModel& m, float ka, const SectionChoices& c) {
    using Pressure = SectionLoadsOutcome::Pressure;
    SingleStore st;
    SectionLoadsOutcome out;
    m.SectionKA = ka;

    auto& V = m.GroundReaction;
    const double e = m.Eccentricity;
    const double B = m.BaseWidth;
    const double q1 = m.BasePressureMax;
    const double T = m.ToeLength, Lh = m.HeelLength, t2 = m.StemBottomThickness;

    out.pressure = sectionBasePressure(m.Eccentricity, m.BaseWidth);
    if (out.pressure == Pressure::None) {
        // No base pressure figure exists: no ground reaction under the slabs.
        m.ZeroPressureDistance = 0.0f;
        for (int i = 1; i <= 6; ++i) V[i] = 0.0f;
    } else {
        if (out.pressure == Pressure::Uniform) {
            // The limit of the trapezoid: a uniform pressure, zero point at infinity.
            m.ZeroPressureDistance = kUnboundedZeroPressureDistance;
            for (int i = 1; i <= 6; ++i) V[i] = m.BasePressureMax;
        } else if (out.pressure == Pressure::Trapezoid) {
            const double xn = (B / 2.0) * (B / (6.0 * std::fabs(e)) + 1.0);
            m.ZeroPressureDistance = xn < kUnboundedZeroPressureDistance ? st(xn) : kUnboundedZeroPressureDistance;
            const double axn = std::fabs(m.ZeroPressureDistance);
            auto at = [&](double x) { return st((axn - x) * q1 / axn); };
            if (e >= 0.0) {
                V[1] = m.BasePressureMax;
                V[2] = at(T + t2);
                V[3] = at(B);
                V[4] = at(T);
                V[5] = st((double(V[3]) + V[2]) / 2.0);
                V[6] = st((double(V[4]) + q1) / 2.0);
            } else {
                V[3] = m.BasePressureMax;
                V[1] = at(B);
                V[2] = at(Lh);
                V[4] = at(B - T);
                V[5] = st((double(V[2]) + q1) / 2.0);
                V[6] = st((double(V[4]) + V[1]) / 2.0);
            }
        } else {
            m.ZeroPressureDistance = st(3.0 * (B / 2.0 - std::fabs(e)));
            const double xn = m.ZeroPressureDistance;
            if (out.pressure == Pressure::TriangleAtToe) {
                // Zero point Xn from the toe end; the ground cannot pull, so
                // every ordinate beyond it is 0.
                auto at = [&](double x) { return st(std::max(0.0, (std::fabs(xn) - x) * q1 / std::fabs(xn))); };
                V[1] = m.BasePressureMax;
                V[3] = 0.0f;
                V[2] = at(T + t2);
                V[4] = at(T);
                const float heelMiddle = f32(B - Lh / 2.0);
                V[5] = heelMiddle < m.ZeroPressureDistance ? at(heelMiddle) : 0.0f;
                const float toeMiddle = f32(T / 2.0);
                V[6] = toeMiddle < m.ZeroPressureDistance ? at(toeMiddle) : 0.0f;
            } else {
                // The mirror: zero point Xn from the heel end, each ordinate
                // the pressure at its point and 0 beyond the zero point.
                auto at = [&](double fromHeel) { return st(std::max(0.0, (xn - fromHeel) * q1 / xn)); };
                V[3] = m.BasePressureMax;
                V[2] = at(Lh);
                V[5] = at(Lh / 2.0);
                V[4] = at(B - T);
                V[6] = at(B - T / 2.0);
                V[1] = at(B);
            }
        }
    }

    // Downward loads on the slabs; the full back surcharge counts.
    const double gc = m.ConcreteUnitWeight, gs = m.BackfillUnitWeight;
    const double D0 = m.BaseThickness, Hb = m.BackfillAboveBase;
    if (m.HeelLength != 0.0f) {
        m.SlabLoad[1] = st(gc * D0 + gs * Hb + m.BackSurcharge);
        m.SlabLoad[2] = st((D0 + Hb - m.HeelEndThickness + m.SlopeRise) * gs + double(m.HeelEndThickness) * gc +
                           m.BackSurcharge);
    }
    if (m.ToeLength != 0.0f) {
        const double Df = m.FrontSoilDepth, Dt = m.ToeEndThickness, qf = m.FrontSurcharge;
        if (c.frontSoil == FrontSoilRule::Counted) {
            m.SlabLoad[3] = st(Df * gs + gc * D0 + qf);
            m.SlabLoad[4] = st((Df + D0 - Dt) * gs + Dt * gc + qf);
        } else if (c.frontSoil == FrontSoilRule::NotCounted) {
            m.SlabLoad[3] = st(gc * D0 + qf);
            m.SlabLoad[4] = st(Dt * gc + qf);
        }
    }

    // Angle of the stem's back face from the vertical.
    const double stemHeight = double(m.WallHeight) - m.BaseThickness + m.StemProjection;
    if (stemHeight > 0.0) {
        m.StemBackAngleRad =
            st(std::atan((double(m.StemBottomThickness) - m.StemTopThickness - m.FrontBatter) / stemHeight));
        m.StemBackAngle = st(radToDeg(m.StemBackAngleRad));
    } else {
        m.StemBackAngleRad = 0.0f;
        m.StemBackAngle = 0.0f;
    }
    out.outOfRange = st.outOfRange();
    return out;
}

// ---- section earth-pressure coefficient ---------------------------------------------------

SectionKaOutcome computeSectionKA(DesignModel& m, const SectionChoices& c) {
    using Formula = SectionKaOutcome::Formula;
    auto refuse = [](SectionKaInput in) { return SectionKaOutcome{Formula::NotComputable, in}; };

    const Formula formula = sectionKaFormula(c);
    if (formula == Formula::None) return {};
    const bool seismic = formula == Formula::Seismic;

    const double phi = m.BackfillFrictionAngle;
    const double beta = m.BackfillSlopeAngle;
    const double delta = m.WallFrictionAngleSection;
    const double theta = m.StemBackAngle;

    // Angles whose cosines divide: at 90 degrees and beyond the formula has
    // no value.
    if (std::fabs(theta - beta) >= 90.0) return refuse(SectionKaInput::BackfillSlope);
    if (std::fabs(delta + theta) >= 90.0) return refuse(SectionKaInput::WallFriction);

    float tkRad = 0.0f, tkDeg = 0.0f;
    if (seismic) {
        const double divisor = 1.0 - double(m.SeismicCoeffKv);
        if (divisor == 0.0) return refuse(SectionKaInput::SeismicCoefficients);
        tkRad = f32(std::atan(double(m.SeismicCoeffKh) / divisor));
        tkDeg = f32(radToDeg(tkRad));
    }
    const double tk = tkDeg;
    if (std::fabs(delta + theta + tk) >= 90.0) return refuse(SectionKaInput::WallFriction);

    std::array<float, 8> t{};
    const double c0 = cosDeg(phi - theta - tk);
    t[0] = seismic ? f32((1.0 - double(m.SeismicCoeffKv)) * c0 * c0) : f32(c0 * c0);
    const double c1 = cosDeg(theta);
    t[1] = f32(c1 * c1);
    t[2] = f32(cosDeg(delta + theta + tk));
    t[3] = f32(sinDeg(phi + delta));
    t[4] = sectionKaDropsRoot(m.BackfillFrictionAngle, m.BackfillSlopeAngle, tkDeg, seismic) ? 0.0f : f32(sinDeg(std::fabs(phi - beta - tk)));
    t[5] = f32(cosDeg(delta + theta + tk));
    t[6] = f32(cosDeg(std::fabs(theta - beta)));
    if (seismic) t[7] = f32(cosDeg(tk));

    // The denominator must be positive and the root must have a value.
    if (!(t[2] > 0.0f) || !(t[1] > 0.0f)) return refuse(SectionKaInput::WallFriction);
    if (!(t[6] > 0.0f)) return refuse(SectionKaInput::BackfillSlope);
    const double underRoot = double(t[4]) * t[3] / (double(t[6]) * t[5]);
    if (underRoot < 0.0) return refuse(t[3] < 0.0f ? SectionKaInput::WallFriction : SectionKaInput::BackfillSlope);
    const double root = 1.0 + std::sqrt(underRoot);
    const double ka = seismic ? t[0] / (double(t[7]) * t[1] * t[2] * root * root)
                              : t[0] / (double(t[1]) * t[2] * root * root);
    if (!fitsSingle(ka)) return refuse(SectionKaInput::WallFriction);

    if (seismic) {
        m.SeismicAngleRad = tkRad;
        m.SeismicAngleDeg = tkDeg;
    }
    for (int i = 0; i < 7; ++i) m.SectionKATerms[i] = t[i];
    if (seismic) m.SectionKATerms[7] = t[7];
    m.SectionKA = f32(ka);
    return {formula, SectionKaInput::None};
}

// ---- forces of the parts ---------------------------------------------------------------------

namespace {

struct ForceContext {
    DesignModel& m;
    const SectionChoices& c;
    SingleStore& st;
    // c = cos(θ + δ), once per part.
    double cosine = sectionCosine(m);
};

// The surcharge thrust, with the 5 kN/m2 deduction floored at 0.
double surchargeThrust(const ForceContext& x, double depth) {
    const DesignModel& m = x.m;
    if (!x.c.deductFiveFromSurcharge) return depth * (double(m.BackSurcharge) * m.SectionKA) * x.cosine;
    const double v = depth * ((double(m.BackSurcharge) - 5.0) * m.SectionKA) * x.cosine;
    return v <= 0.0 ? 0.0 : v;
}

void forcesA(ForceContext& x) {
    DesignModel& m = x.m;
    SingleStore& st = x.st;
    const double hs = m.StemProjection, Hb = m.BackfillAboveBase, h = hs + Hb;
    const double ks = m.SectionKA, gs = m.BackfillUnitWeight, gc = m.ConcreteUnitWeight;
    const double cth = x.cosine;
    const double y = stemSectionFigures(m, SectionPart::A).depth;

    m.StemEarthThrustA = st(y * y * 0.5 * ks * gs * cth);
    m.StemSurchargeThrustA = st(surchargeThrust(x, y));
    const double PA = m.StemEarthThrustA, dPA = m.StemSurchargeThrustA;

    double W1 = 0.0, y1 = 0.0, W2 = 0.0, y2 = 0.0, y3 = 0.0;
    const bool seismic = x.c.loadCase == LoadCase::Seismic;
    if (seismic) {
        const double t1 = m.StemTopThickness, n = m.FrontBatter, mb = m.BackBatter, L = m.BackTopToHeelEnd;
        const double aRect = h / 2.0 * t1, aFront = h * n / 8.0, aBack = h * mb / 8.0;
        m.StemWeightA = st((aRect + aFront + aBack) * gc);
        m.StemLeverA = st(lever({{aRect, h / 4.0}, {aFront, h / 6.0}, {aBack, h / 6.0}}));
        m.SoilAreaA = st(((L - mb * hs / h) + (L - mb / 2.0)) * y / 2.0);
        if (m.HeelLength != 0.0f || m.BackBatter != 0.0f) {
            // The soil over the battered face above the section is a sliver as
            // wide as the face leans over the depth y: mb·y/h at the ground.
            const double aR = (L - mb / 2.0) * y, aT = h > 0.0 ? mb * y * y / (2.0 * h) : 0.0;
            m.SoilCentroidA = st(aR * (y / 2.0) + aT * (2.0 * y / 3.0));
            m.SoilLeverA = st(lever({{aR, y / 2.0}, {aT, 2.0 * y / 3.0}}));
        }
        W1 = m.StemWeightA;
        y1 = m.StemLeverA;
        const StemSectionFigures fig = stemSectionFigures(m, SectionPart::A);
        W2 = fig.soilWeight;
        y2 = m.SoilLeverA;
        y3 = fig.inertiaLever;
    }

    const double q = m.BackSurcharge, kh = m.SeismicCoeffKh;
    double M = 0.0, S = 0.0;
    const StemForceForm form = stemForceForm(x.c);
    switch (form) {
    case StemForceForm::Plain:
    case StemForceForm::Fence:
        M = y * dPA / 2.0 + y * PA / 3.0;
        S = dPA + PA;
        if (form == StemForceForm::Fence) {
            M += 1.0 * stemSectionFigures(m, SectionPart::A).fenceLever;
            S += 1.0;
        }
        break;
    case StemForceForm::InertiaWithSoil:
        M = q * kh * y3 + y * dPA / 2.0 + y * PA / 3.0 + W1 * kh * y1 + W2 * kh * y2;
        S = W1 * kh + dPA + PA + W2 * kh + q * kh;
        break;
    case StemForceForm::Inertia:
        M = y * dPA / 2.0 + y * PA / 3.0 + W1 * kh * y1;
        S = W1 * kh + dPA + PA;
        break;
    case StemForceForm::None:
        return;   // no case or no method: the forces stay as they were
    }
    m.SectionMoment[1] = st(M * 1e5);
    m.SectionShear[1] = st(S * 1e3);
}

void forcesB(ForceContext& x) {
    DesignModel& m = x.m;
    SingleStore& st = x.st;
    const double hs = m.StemProjection, Hb = m.BackfillAboveBase, h = hs + Hb;
    const double ks = m.SectionKA, gs = m.BackfillUnitWeight, gc = m.ConcreteUnitWeight;
    const double D0 = m.BaseThickness;

    m.StemEarthThrustB = st(Hb * Hb * 0.5 * ks * gs * x.cosine);
    m.StemSurchargeThrustB = st(surchargeThrust(x, Hb));
    const double PB = m.StemEarthThrustB, dPB = m.StemSurchargeThrustB;

    double W1 = 0.0, Wh = 0.0, y1 = 0.0, W2 = 0.0, y2 = 0.0, y3 = 0.0;
    const bool seismic = x.c.loadCase == LoadCase::Seismic;
    if (seismic) {
        const double t1 = m.StemTopThickness, n = m.FrontBatter, mb = m.BackBatter;
        const double wh = m.HaunchWidth, hh = m.HaunchHeight;
        m.StemWeightB = st(((mb + n) * h / 2.0 + h * t1) * gc);
        m.HaunchWeightB = st(hh * wh * gc / 2.0);
        m.StemLeverB = st(lever({{h * t1, h / 2.0}, {h * n / 2.0, h / 3.0}, {h * mb / 2.0, h / 3.0},
                                 {hh * wh / 2.0, hh / 3.0}}));
        const double a5 = m.PartArea[WeightPart::BackSoil], a6 = m.PartArea[WeightPart::SlopeSoil];
        if (a5 != 0.0 || a6 != 0.0) {
            const double den = a6 * gs + a5 * gs;
            m.SoilLeverB = den != 0.0 ? st(((double(m.PartArmY[WeightPart::SlopeSoil]) - D0) * a6 * gs +
                                            (double(m.PartArmY[WeightPart::BackSoil]) - D0) * a5 * gs) / den)
                                      : 0.0f;
        }
        W1 = m.StemWeightB;
        Wh = m.HaunchWeightB;
        y1 = m.StemLeverB;
        const StemSectionFigures fig = stemSectionFigures(m, SectionPart::B);
        W2 = fig.soilWeight;
        y2 = m.SoilLeverB;
        y3 = fig.inertiaLever;
    }

    const double q = m.BackSurcharge, kh = m.SeismicCoeffKh;
    double M = 0.0, S = 0.0;
    const StemForceForm form = stemForceForm(x.c);
    switch (form) {
    case StemForceForm::Plain:
    case StemForceForm::Fence:
        M = Hb * dPB / 2.0 + Hb * PB / 3.0;
        S = dPB + PB;
        if (form == StemForceForm::Fence) {
            M += 1.0 * stemSectionFigures(m, SectionPart::B).fenceLever;
            S += 1.0;
        }
        break;
    case StemForceForm::Inertia:
    case StemForceForm::InertiaWithSoil:
        M = Hb * dPB / 2.0 + Hb * PB / 3.0 + (Wh + W1) * kh * y1;
        S = (Wh + W1) * kh + dPB + PB;
        if (form == StemForceForm::InertiaWithSoil) {
            M += W2 * kh * y2 + y3 * kh * q;
            S += W2 * kh + kh * q;
        }
        break;
    case StemForceForm::None:
        return;
    }
    m.SectionMoment[2] = st(M * 1e5);
    m.SectionShear[2] = st(S * 1e3);
}

// Stores M1, M2, M and S1, S2, S of a slab part from its first element on.
void storeSlab(ForceContext& x, int first, MS load, MS reaction) {
    DesignModel& m = x.m;
    SingleStore& st = x.st;
    m.SectionMoment[first] = st(load.m);
    m.SectionMoment[first + 1] = st(reaction.m);
    m.SectionMoment[first + 2] = st(std::fabs(double(m.SectionMoment[first]) - m.SectionMoment[first + 1]) * 1e5);
    m.SectionShear[first] = st(load.s);
    m.SectionShear[first + 1] = st(reaction.s);
    m.SectionShear[first + 2] = st(std::fabs(double(m.SectionShear[first]) - m.SectionShear[first + 1]) * 1e3);
}

// M2 and S2 of the ground reaction on a slab cantilever of length l, with
// the ordinates vs at the section and vf at the free end, by the part's
// reaction form.
MS reactionOf(const DesignModel& m, SectionPart p, double l, double vs, double vf) {
    const SlabReaction r = slabReaction(m, p);
    switch (r.form) {
    case SlabReactionForm::Trapezoid: return linearLoad(l, vs, vf);
    case SlabReactionForm::SectionTriangle: return triangleAtSection(r.length, vs);
    case SlabReactionForm::FreeEndTriangle: return triangleAtFreeEnd(l, r.length, vf);
    case SlabReactionForm::None: break;
    }
    return {};
}

void forcesSlab(ForceContext& x, SectionPart p) {
    DesignModel& m = x.m;
    const auto& V = m.GroundReaction;
    const auto& W = m.SlabLoad;
    const double Lh = m.HeelLength, T = m.ToeLength;

    switch (p) {
    case SectionPart::C:
        storeSlab(x, 3, slabLoad(Lh, W[1], W[2]), reactionOf(m, SectionPart::C, Lh, V[2], V[3]));
        break;
    case SectionPart::D: {
        const double l = Lh / 2.0;
        const MS load = slabLoad(l, (double(W[1]) + W[2]) / 2.0, W[2], W[1], slabLoadIsUniform(m, SectionPart::D));
        storeSlab(x, 6, load, reactionOf(m, SectionPart::D, l, V[5], V[3]));
        break;
    }
    case SectionPart::E:
        storeSlab(x, 9, slabLoad(T, W[3], W[4]), reactionOf(m, SectionPart::E, T, V[4], V[1]));
        break;
    case SectionPart::F: {
        const double l = T / 2.0;
        const MS load = slabLoad(l, (double(W[3]) + W[4]) / 2.0, W[4], W[3], slabLoadIsUniform(m, SectionPart::F));
        storeSlab(x, 12, load, reactionOf(m, SectionPart::F, l, V[6], V[1]));
        break;
    }
    default: break;
    }
}

void forcesKey(ForceContext& x) {
    DesignModel& m = x.m;
    double P = 0.0;
    if (x.c.standard == DesignStandard::Building)
        P = m.KeyPassivePressure;
    else if (x.c.standard == DesignStandard::Road)
        P = m.KeySlidingResistance.toDouble();
    else
        return;
    const double H0 = m.KeyHeight;
    m.SectionMoment[15] = x.st(P * H0 * H0 / 2.0 * 1e5);
    m.SectionShear[15] = x.st(P * H0 * 1e3);
}

double thicknessCm(const DesignModel& m, SectionPart p) {
    switch (p) {
    case SectionPart::A: return (double(m.StemTopThickness) + m.StemBottomThickness) / 2.0 * 100.0;
    case SectionPart::B: return double(m.StemBottomThickness) * 100.0;
    case SectionPart::C:
    case SectionPart::E: return double(m.BaseThickness) * 100.0;
    case SectionPart::D: return (double(m.HeelEndThickness) + m.BaseThickness) / 2.0 * 100.0;
    case SectionPart::F: return (double(m.ToeEndThickness) + m.BaseThickness) / 2.0 * 100.0;
    case SectionPart::G: return double(m.KeyWidth) * 100.0;
    }
    return 0.0;
}

// The bar's offset from the face (mm), the thickness D and the effective
// depth d (cm) and the lever arm j·d of part p, each stored as the part's
// calculation stores it.
struct SectionDepths {
    float offset = 0, thickness = 0, depth = 0, leverArm = 0;
};
SectionDepths sectionDepths(const DesignModel& m, SectionPart p, float cover, float increment, SingleStore& st) {
    SectionDepths d;
    d.offset = st(double(cover) + increment);
    d.thickness = st(thicknessCm(m, p));
    d.depth = st(double(d.thickness) - d.offset / 10.0);
    d.leverArm = st(7.0 / 8.0 * d.depth);
    return d;
}

}  // namespace

double sectionThicknessMm(const DesignModel& m, SectionPart p) {
    SingleStore st;
    return double(st(thicknessCm(m, p))) * 10.0;
}

bool coverLeavesNoDepth(const DesignModel& m, SectionPart p, float cover) {
    // The smallest step from the cover to a bar's centre leaves the most depth.
    float increment = barCatalogue().front().increment;
    for (const BarEntry& b : barCatalogue()) increment = std::min(increment, b.increment);
    SingleStore st;
    const SectionDepths d = sectionDepths(m, p, cover, increment, st);
    return !st.outOfRange() && !(d.leverArm > 0.0f);
}

void applyLargeBarTensionRule(DesignModel& m, SectionPart p, const SectionChoices& c) {
    m.AllowableRebarTension = sectionRebarTension(m, p, c.standard, c.loadCase);
}

bool computeSectionForces(DesignModel& m, SectionPart p, float surchargeInertiaHeight, const SectionChoices& c) {
    SingleStore st;
    ForceContext x{m, c, st};
    if (p == SectionPart::A || p == SectionPart::B) m.SectionSurchargeInertiaHeight = surchargeInertiaHeight;
    switch (p) {
    case SectionPart::A: forcesA(x); break;
    case SectionPart::B: forcesB(x); break;
    case SectionPart::G: forcesKey(x); break;
    default: forcesSlab(x, p); break;
    }
    return !st.outOfRange();
}

SectionPartOutcome computeSectionPart(DesignModel& m, SectionPart p, const SectionPartInputs& in,
                                      const SectionChoices& c) {
    // A coefficient of 0 or less is no earth pressure: the section design
    // of the wall has nothing it could stand on.
    if (!(m.SectionKA > 0.0f)) {
        m.NoSteelDemand[p] = false;
        return {SectionPartOutcome::Status::Refused, SectionQuantity::EarthPressureCoefficient};
    }
    const bool inRange = computeSectionForces(m, p, in.surchargeInertiaHeight, c);
    const SectionPartOutcome out = computeBarSpacing(m, p, in, c);
    if (!inRange && out.status != SectionPartOutcome::Status::Refused) {
        m.NoSteelDemand[p] = false;
        return {SectionPartOutcome::Status::Refused, SectionQuantity::ValueOutOfRange};
    }
    return out;
}

SectionPartOutcome computeBarSpacing(DesignModel& m, SectionPart p, const SectionPartInputs& in,
                                     const SectionChoices& c) {
    using Status = SectionPartOutcome::Status;
    SingleStore st;
    auto refuse = [&](SectionQuantity q) {
        m.NoSteelDemand[p] = false;
        return SectionPartOutcome{Status::Refused, q};
    };

    m.SectionCover[p] = in.cover;
    const BarEntry* bar = barEntry(in.barPosition);
    if (!bar) {
        // No bar chosen: no bar data, never another part's or design's.
        m.BarName[p].clear();
        m.BarArea[p] = 0.0f;
        m.BarPerimeter[p] = 0.0f;
        return refuse(SectionQuantity::NoBar);
    }
    if (m.BarName[p] != QLatin1StringView(bar->name)) m.BarName[p] = bar->Name();
    m.BarArea[p] = bar->area;
    m.BarPerimeter[p] = bar->perimeter;
    const SectionDepths d = sectionDepths(m, p, m.SectionCover[p], bar->increment, st);
    m.SectionBarOffset[p] = d.offset;
    m.SectionThickness[p] = d.thickness;
    m.SectionDepth[p] = d.depth;
    m.SectionLeverArm[p] = d.leverArm;
    applyLargeBarTensionRule(m, p, c);
    if (st.outOfRange()) return refuse(SectionQuantity::ValueOutOfRange);

    if (!(m.BarArea[p] > 0.0f)) return refuse(SectionQuantity::BarArea);
    if (!(m.BarPerimeter[p] > 0.0f)) return refuse(SectionQuantity::BarPerimeter);
    if (!(m.SectionLeverArm[p] > 0.0f)) return refuse(SectionQuantity::EffectiveDepth);
    if (!(m.AllowableRebarTension > 0.0f)) return refuse(SectionQuantity::AllowableTension);
    if (!(m.AllowableBond > 0.0f)) return refuse(SectionQuantity::AllowableBond);

    const int k = designForceElement(p);
    const double jd = m.SectionLeverArm[p];
    m.RequiredSteel[p] = st(m.SectionMoment[k] / (100.0 * m.AllowableRebarTension * jd));
    m.RequiredPerimeter[p] = st(m.SectionShear[k] / (100.0 * m.AllowableBond * jd));
    m.BarsByArea[p] = st(double(m.RequiredSteel[p]) / m.BarArea[p]);
    m.BarsByBond[p] = st(double(m.RequiredPerimeter[p]) / m.BarPerimeter[p]);
    m.BarsRequired[p] = m.BarsByArea[p] < m.BarsByBond[p] ? m.BarsByBond[p] : m.BarsByArea[p];
    if (st.outOfRange()) return refuse(SectionQuantity::ValueOutOfRange);
    if (m.BarsByArea[p] < 0.0f || m.BarsByBond[p] < 0.0f) {
        // A force acting the other way is no demand on these bars; a
        // spacing from it would be negative (or hide it behind the other).
        m.CalcSpacing[p] = 0.0f;
        return refuse(SectionQuantity::NegativeDemand);
    }
    if (m.BarsRequired[p] == 0.0f) {
        // Nothing to carry: no spacing to calculate.
        m.CalcSpacing[p] = 0.0f;
        m.NoSteelDemand[p] = true;
        return {Status::NoDemand, SectionQuantity::None};
    }
    m.CalcSpacing[p] = st(1000.0 / m.BarsRequired[p]);
    if (st.outOfRange()) return refuse(SectionQuantity::ValueOutOfRange);
    // Bars closer than 1 mm cannot be built: no spacing to show or design to.
    if (m.CalcSpacing[p] < 1.0f) return refuse(SectionQuantity::ValueOutOfRange);
    m.NoSteelDemand[p] = false;
    return {};
}

// ---- working-stress check ------------------------------------------------------------------

bool designSpacingUsable(float spacing) { return spacing > 0.0f && std::floor(spacing) == spacing; }

double steelAreaPerMetre(float barArea, float spacing) { return 100.0 * double(barArea) * (1000.0 / double(spacing)); }

SectionStressOutcome checkSectionStress(DesignModel& m, SectionPart p, float designSpacing,
                                        const SectionChoices& c) {
    SingleStore st;
    m.DesignSpacing[p] = designSpacing;
    auto notComputable = [&] {
        m.ConcreteStress[p] = m.SteelStress[p] = m.ShearStress[p] = 0.0f;
        m.ConcreteStressUnrounded[p] = m.SteelStressUnrounded[p] = m.ShearStressUnrounded[p] = 0.0f;
        m.ConcreteStressOver[p] = m.SteelStressOver[p] = m.ShearStressOver[p] = true;
        return SectionStressOutcome{false, false};
    };
    const double s = m.DesignSpacing[p];
    const double a = m.BarArea[p];
    const double d = m.SectionDepth[p];
    if (!(s > 0.0) || !(a > 0.0) || !(d > 0.0)) return notComputable();

    constexpr double n = 15.0, b = 1000.0;
    const int e = designForceElement(p);
    const double M = m.SectionMoment[e], S = m.SectionShear[e];
    const double As = steelAreaPerMetre(m.BarArea[p], m.DesignSpacing[p]);
    m.SteelRatio[p] = st(As / (b * 10.0 * d));
    const double pr = m.SteelRatio[p];
    m.NeutralAxisRatio[p] = st(std::sqrt((n * pr) * (n * pr) + 2.0 * n * pr) - n * pr);
    m.StressLeverRatio[p] = st(1.0 - double(m.NeutralAxisRatio[p]) / 3.0);
    const double k = m.NeutralAxisRatio[p], j = m.StressLeverRatio[p];
    if (!(k > 0.0) || !(j > 0.0) || st.outOfRange()) return notComputable();

    m.ConcreteStress[p] = st(2.0 * (10.0 * M) / (k * j * b * (10.0 * d) * (10.0 * d)));
    m.SteelStress[p] = st((10.0 * M) / (As * j * 10.0 * d));
    if (c.standard == DesignStandard::Road)
        m.ShearStress[p] = st(S / (b * 10.0 * d));
    else if (c.standard == DesignStandard::Building)
        m.ShearStress[p] = st(S / (b * j * 10.0 * d));
    if (st.outOfRange()) return notComputable();

    applyLargeBarTensionRule(m, p, c);
    m.ConcreteStressOver[p] = m.ConcreteStress[p] > m.AllowableCompression;
    m.SteelStressOver[p] = m.SteelStress[p] > m.AllowableRebarTension;
    m.ShearStressOver[p] = m.ShearStress[p] > m.AllowableShear;

    m.ConcreteStressUnrounded[p] = m.ConcreteStress[p];
    m.SteelStressUnrounded[p] = m.SteelStress[p];
    m.ShearStressUnrounded[p] = m.ShearStress[p];
    // The model keeps what the screen shows.
    auto shown = [](float v) { return shownWithThreeDecimals(v); };
    m.ConcreteStress[p] = shown(m.ConcreteStress[p]);
    m.SteelStress[p] = shown(m.SteelStress[p]);
    m.ShearStress[p] = shown(m.ShearStress[p]);
    return {true, !(m.ConcreteStressOver[p] || m.SteelStressOver[p] || m.ShearStressOver[p])};
}
