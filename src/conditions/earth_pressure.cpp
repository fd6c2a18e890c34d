#include "conditions/earth_pressure.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

struct SeismicAngle {
    bool ok = false;
    float rad = 0;
    float deg = 0;
};

double cosDeg(double deg) { return std::cos(degToRad(deg)); }
double sinDeg(double deg) { return std::sin(degToRad(deg)); }

SeismicAngle seismicAngle(float kh, float kv) {
    SeismicAngle a;
    const double divisor = 1.0 - double(kv);
    if (divisor == 0.0) return a;
    a.rad = f32(std::atan(double(kh) / divisor));
    a.deg = f32(radToDeg(a.rad));
    a.ok = true;
    return a;
}

SeismicAngle seismicAngle(const DesignModel& m) { return seismicAngle(m.SeismicCoeffKh, m.SeismicCoeffKv); }

} // namespace

bool seismicCoefficientsUsable(float kh, float kv) {
    const SeismicAngle a = seismicAngle(kh, kv);
    // An absurd Kh takes θk to a right angle (or, in single precision, past
    // it), where the seismic earth pressure refuses it.
    return a.ok && std::fabs(a.deg) < 90.0f && f32(cosDeg(a.deg)) > 0.0f;
}

ConditionsInput computeSeismicAngle(DesignModel& m) {
    const SeismicAngle a = seismicAngle(m);
    if (!seismicCoefficientsUsable(m.SeismicCoeffKh, m.SeismicCoeffKv)) return ConditionsInput::SeismicCoefficients;
    m.SeismicAngleRad = a.rad;
    m.SeismicAngleDeg = a.deg;
    return ConditionsInput::None;
}

namespace {

EarthPressureOutcome evaluateEarthPressureCoefficient(DesignModel& m, const EarthPressureChoices& c) {
    using Formula = EarthPressureOutcome::Formula;
    auto refuse = [](ConditionsInput in) { return EarthPressureOutcome{Formula::NotComputable, in}; };

    Formula formula = Formula::None;
    bool needsAngle = false;
    if (c.loadCase == LoadCase::Normal || c.method == SeismicLoadMethod::InertiaWithNormalPressure) {
        formula = Formula::Coulomb;
        needsAngle = c.method == SeismicLoadMethod::InertiaWithNormalPressure;
    } else if (c.method == SeismicLoadMethod::SeismicEarthPressure ||
               c.method == SeismicLoadMethod::InertiaWithSeismicPressure) {
        formula = Formula::MononobeOkabe;
        needsAngle = true;
    }
    if (formula == Formula::None) return {};

    const float phi = m.BackfillFrictionAngle;
    const float beta = m.BackfillSlopeAngle;
    const float delta = m.WallFrictionAngleStability;
    const float theta = m.BackFaceInclination;

    if (phi < 0.0f || phi >= 90.0f) return refuse(ConditionsInput::BackfillFriction);
    if (std::fabs(double(theta) - beta) >= 90.0) return refuse(ConditionsInput::BackfillSlope);
    SeismicAngle k;
    if (needsAngle) {
        k = seismicAngle(m);
        if (!k.ok) return refuse(ConditionsInput::SeismicCoefficients);
    }
    if (std::fabs(double(delta) + theta) >= 90.0) return refuse(ConditionsInput::WallFriction);

    const bool mo = formula == Formula::MononobeOkabe;
    // The seismic angle enters only the Mononobe-Okabe terms.
    const double tk = mo ? double(k.deg) : 0.0;
    if (mo && std::fabs(double(delta) + theta + tk) >= 90.0) return refuse(ConditionsInput::SeismicCoefficients);

    // The terms are stored with plain rounding: sines and cosines, and
    // (1 − Kv)·cos², at most 1 + |Kv| for a Kv single precision holds. KA,
    // a quotient, goes through the checked store.
    std::array<float, 8> t{};
    const double c1 = cosDeg(double(phi) - theta - tk);
    t[0] = mo ? f32((1.0 - double(m.SeismicCoeffKv)) * c1 * c1) : f32(c1 * c1);
    const double c2 = cosDeg(theta);
    t[1] = f32(c2 * c2);
    t[2] = f32(cosDeg(double(delta) + theta + tk));
    t[3] = f32(sinDeg(double(phi) + delta));
    // Past the friction angle the slope leaves no root term (T5 := 0).
    const bool slopePastFriction = mo ? f32(double(beta) + k.deg) > phi : phi < beta;
    t[4] = slopePastFriction ? 0.0f : f32(sinDeg(std::fabs(double(phi) - beta - tk)));
    t[5] = f32(cosDeg(double(delta) + theta + tk));
    t[6] = f32(cosDeg(std::fabs(double(theta) - beta)));
    if (mo) t[7] = f32(cosDeg(tk));
    // An absurd Kh takes θk to 90 degrees or, in single precision, past it:
    // cos θk is then no divisor (a negative one would give a negative KA).
    if (mo && !(t[7] > 0.0f)) return refuse(ConditionsInput::SeismicCoefficients);

    // T6 and T7 are positive here, so the root has no value only when T5·T4
    // is negative; a zero T5 (slope past the friction angle) leaves R = 0
    // whatever sin(φ + δ) is.
    const double underRoot = double(t[4]) * t[3] / (double(t[6]) * t[5]);
    if (underRoot < 0.0) return refuse(t[3] < 0.0f ? ConditionsInput::WallFriction : ConditionsInput::BackfillSlope);

    const double r = std::sqrt(underRoot);
    const double onePlusR2 = (1.0 + r) * (1.0 + r);
    SingleStore st;
    const float ka = st(mo ? t[0] / (double(t[7]) * t[1] * t[2] * onePlusR2)
                           : t[0] / (double(t[1]) * t[2] * onePlusR2));
    if (st.outOfRange()) return refuse(ConditionsInput::WallFriction);

    if (needsAngle) {
        m.SeismicAngleRad = k.rad;
        m.SeismicAngleDeg = k.deg;
    }
    for (int i = 0; i < 7; ++i) m.KATerms[i] = t[i];
    if (mo) m.KATerms[7] = t[7];
    m.ActiveEarthPressureCoeff = ka;
    return {formula, ConditionsInput::None};
}

bool usesSeismicFormula(const EarthPressureChoices& c) {
    return c.loadCase != LoadCase::Normal && (c.method == SeismicLoadMethod::SeismicEarthPressure ||
                                              c.method == SeismicLoadMethod::InertiaWithSeismicPressure);
}

} // namespace

bool seismicEarthPressureHasValue(const DesignModel& m) {
    const EarthPressureChoices seismic{LoadCase::Seismic, SeismicLoadMethod::SeismicEarthPressure};
    // The vertical coefficient acts up or down: the formula must have a value
    // with Kv and with −Kv (so |Kv| < 1 whatever the soil).
    for (const float kv : {m.SeismicCoeffKv, -m.SeismicCoeffKv}) {
        DesignModel t = m;
        t.SeismicCoeffKv = kv;
        if (evaluateEarthPressureCoefficient(t, seismic).refused() || !(t.ActiveEarthPressureCoeff > 0.0f))
            return false;
    }
    return true;
}

namespace {

// The rules of φ and β, which no other input changes.
ConditionsInput soilAtFault(const DesignModel& m) {
    const float phi = m.BackfillFrictionAngle;
    if (phi < 0.0f || phi >= 90.0f) return ConditionsInput::BackfillFriction;
    if (std::fabs(double(m.BackFaceInclination) - m.BackfillSlopeAngle) >= 90.0) return ConditionsInput::BackfillSlope;
    return ConditionsInput::None;
}

} // namespace

bool seismicCoefficientsAdmitted(const DesignModel& m) {
    const float kh = m.SeismicCoeffKh;
    const float kv = m.SeismicCoeffKv;
    if (!(kh >= 0.0f) || !(std::fabs(kv) < 1.0f) || !seismicCoefficientsUsable(kh, kv)) return false;
    if (soilAtFault(m) != ConditionsInput::None) return true;
    DesignModel t = m;
    if (deriveSeismicWallFriction(t).refused()) return true;
    return seismicEarthPressureHasValue(t);
}

SeismicCoefficient seismicCoefficientAtFault(const DesignModel& m) {
    if (seismicCoefficientsAdmitted(m)) return SeismicCoefficient::None;
    if (!(m.SeismicCoeffKh >= 0.0f)) return SeismicCoefficient::Horizontal;
    DesignModel t = m;
    t.SeismicCoeffKv = 0.0f;
    return seismicCoefficientsAdmitted(t) ? SeismicCoefficient::Vertical : SeismicCoefficient::Horizontal;
}

ConditionsInput seismicInputAtFault(const DesignModel& m, SeismicWallFriction delta) {
    if (const ConditionsInput soil = soilAtFault(m); soil != ConditionsInput::None) return soil;
    if (!seismicCoefficientsAdmitted(m)) return ConditionsInput::SeismicCoefficients;
    if (delta == SeismicWallFriction::Derived) {
        DesignModel t = m;
        const WallFrictionOutcome out = deriveSeismicWallFriction(t);
        return out.refused() ? out.input : ConditionsInput::None;
    }
    return seismicEarthPressureHasValue(m) ? ConditionsInput::None : ConditionsInput::WallFriction;
}

EarthPressureOutcome computeEarthPressureCoefficient(DesignModel& m, const EarthPressureChoices& c) {
    // The inertia method with the normal earth pressure computes θk but not
    // the seismic formula: only the formula's own refusals apply there.
    if (!usesSeismicFormula(c))
        return evaluateEarthPressureCoefficient(m, c);
    // The seismic formula names the input at fault by the inputs' own rules
    // before anything is stored.
    const ConditionsInput fault = seismicInputAtFault(m, SeismicWallFriction::Model);
    if (fault != ConditionsInput::None)
        return {EarthPressureOutcome::Formula::NotComputable, fault};
    return evaluateEarthPressureCoefficient(m, c);
}

WallFrictionOutcome computeSeismicWallFriction(DesignModel& m) {
    using Result = WallFrictionOutcome::Result;
    const float phi = m.BackfillFrictionAngle;
    const float beta = m.BackfillSlopeAngle;
    const float tk = m.SeismicAngleDeg;

    if (phi <= 0.0f || phi >= 90.0f) return {Result::NotComputable, ConditionsInput::BackfillFriction};
    const double sinPhi = sinDeg(phi);

    const float sinDelta = f32(sinDeg(double(tk) + beta) / sinPhi);
    if (sinDelta >= 1.0f) {
        m.WallFrictionAngleStability = phi;
        return {Result::FrictionAngle, ConditionsInput::None};
    }
    if (sinDelta <= -1.0f) return {Result::NotComputable, ConditionsInput::BackfillSlope};

    // Every step is in range: angles and sines, and tan δ, whose divisor
    // 1 − sin φ · cos(…) is at least 1 − sin φ, above 8e-13 for the largest
    // φ below 90 (the angle converts with 3.14159, short of π/2), so tan δ
    // stays below 2e12.
    m.SeismicDeltaSinDelta = sinDelta;
    const double s = sinDelta;
    m.SeismicDeltaAngleRad = f32(std::atan(s / std::sqrt(1.0 - s * s)));
    m.SeismicDeltaAngleDeg = f32(radToDeg(m.SeismicDeltaAngleRad));
    const double a = double(m.SeismicDeltaAngleDeg) + tk - beta;
    m.SeismicDeltaTan = f32(sinPhi * sinDeg(a) / (1.0 - sinPhi * cosDeg(a)));
    m.SeismicDeltaRad = f32(std::atan(double(m.SeismicDeltaTan)));
    m.WallFrictionAngleStability = f32(radToDeg(m.SeismicDeltaRad));
    return {Result::Formula, ConditionsInput::None};
}

WallFrictionOutcome deriveSeismicWallFriction(DesignModel& m) {
    using Result = WallFrictionOutcome::Result;
    // δ := φ must not pass on a friction angle that no formula admits.
    const float phi = m.BackfillFrictionAngle;
    if (phi < 0.0f || phi >= 90.0f) return {Result::NotComputable, ConditionsInput::BackfillFriction};
    if (computeSeismicAngle(m) != ConditionsInput::None)
        return {Result::NotComputable, ConditionsInput::SeismicCoefficients};

    WallFrictionOutcome out{Result::FrictionAngle, ConditionsInput::None};
    const float s = f32(double(m.BackfillSlopeAngle) + m.SeismicAngleDeg);
    if (s < m.BackfillFrictionAngle)
        out = computeSeismicWallFriction(m);
    else
        m.WallFrictionAngleStability = m.BackfillFrictionAngle;
    if (!out.refused()) m.DeltaComputedFlag = 1;
    return out;
}

WallFrictionOutcome deriveUsableSeismicWallFriction(DesignModel& m) {
    const ConditionsInput fault = seismicInputAtFault(m, SeismicWallFriction::Derived);
    if (fault != ConditionsInput::None)
        return {WallFrictionOutcome::Result::NotComputable, fault};
    return deriveSeismicWallFriction(m);
}
