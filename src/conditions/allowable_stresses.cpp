#include "conditions/allowable_stresses.h"

#include "platform/numbers.h"

namespace {

// A typed value: leadingNumber() reads a number single precision cannot hold
// as 0, so plain rounding stores it.
float value(const QString& text) { return f32(leadingNumber(text)); }

// Road practice steps of σck (21, 24, 27, 30) for a long-term value; below
// the first step there is no value.
float roadStep(float fc, double s21, double s24, double s27, double s30) {
    if (fc >= 30.0f) return f32(s30);
    if (fc >= 27.0f) return f32(s27);
    if (fc >= 24.0f) return f32(s24);
    if (fc >= 21.0f) return f32(s21);
    return 0.0f;
}

} // namespace

void copyConditionsInputs(DesignModel& m, const ConditionsInputs& in) {
    m.SiteName = in.siteName;
    m.ConcreteStrength = value(in.concreteStrength);
    m.AllowableRebarTensionLong = value(in.rebarTensionLong);
    m.AllowableRebarTensionShort = value(in.rebarTensionShort);
    m.AllowableBearingLong = value(in.bearingLong);
    m.BackfillUnitWeight = value(in.backfillUnitWeight);
    m.ConcreteUnitWeight = value(in.concreteUnitWeight);
    m.BackfillSoilType = in.backfillSoilType;
    m.FoundationSoilType = in.foundationSoilType;
    m.BackfillSlopeAngle = value(in.backfillSlope);
    m.FoundationCohesion = value(in.foundationCohesion);
    m.BackfillFrictionAngle = value(in.backfillFriction);
    m.FoundationFrictionAngle = value(in.foundationFriction);
    m.BaseFrictionCoeff = value(in.baseFriction);
    m.WallFrictionAngleStability = value(in.wallFrictionStability);
    m.WallFrictionAngleSection = value(in.wallFrictionSection);
    m.ActiveEarthPressureCoeff = value(in.activeEarthPressureCoeff);
}

AllowableStressInput deriveAllowableStresses(DesignModel& m, DesignStandard standard, LoadCase loadCase) {
    // Every value is a typed one divided down, or a multiple of one up to 3.
    // The concrete values stay within the range: the largest, 3 × Fc/3 (Fc/3
    // rounded to single precision first), never passes the largest single
    // however large Fc is. The short-term bearing, up to 3 times a typed
    // value, can: it goes through the checked store (stored as 0, the
    // outcome names the input).
    SingleStore fromBearing;
    const float fc = m.ConcreteStrength;
    const float kh = m.SeismicCoeffKh;
    // Thresholds compare single-precision values: a Kh typed as 0.2 is 0.2.
    const bool highKh = kh > 0.2f;

    if (standard == DesignStandard::Building) {
        m.AllowableCompressionLong = f32(fc / 3.0);
        const double cl = m.AllowableCompressionLong;
        m.AllowableCompressionShort = highKh ? f32(cl * 2.0 * 1.5) : f32(cl * 2.0);

        m.AllowableShearTerm1 = f32(fc / 30.0);
        m.AllowableShearTerm2 = f32(fc / 100.0 + 0.49);
        m.AllowableShearLong = m.AllowableShearTerm1 <= m.AllowableShearTerm2 ? m.AllowableShearTerm1
                                                                              : m.AllowableShearTerm2;

        m.AllowableBondTerm1 = f32(fc / 15.0);
        m.AllowableBondTerm2 = f32((2.0 / 75.0) * fc + 0.9);
        m.AllowableBondLong = m.AllowableBondTerm1 <= m.AllowableBondTerm2 ? m.AllowableBondTerm1
                                                                           : m.AllowableBondTerm2;

        const double bl = m.AllowableBearingLong;
        m.AllowableBearingShort = kh < 0.25f ? fromBearing(bl * 2.0) : fromBearing(bl * 3.0);
    } else if (standard == DesignStandard::Road) {
        m.AllowableCompressionLong = f32(fc / 3.0);
        const double cl = m.AllowableCompressionLong;
        m.AllowableCompressionShort = highKh ? f32(cl * 1.5 * 2.0) : f32(cl * 1.5);
        m.AllowableShearLong = roadStep(fc, 0.36, 0.39, 0.42, 0.45);
        m.AllowableBondLong = roadStep(fc, 1.4, 1.6, 1.7, 1.8);
        m.AllowableBearingShort = fromBearing(double(m.AllowableBearingLong) * 1.5);
    }

    if (standard != DesignStandard::None) {
        // At most 3 × Fc / 30 and 1.5 × (2/75 × Fc + 0.9): in range.
        const double sl = m.AllowableShearLong;
        m.AllowableShearShort = highKh ? f32(sl * 1.5 * 2.0) : f32(sl * 1.5);
        m.AllowableBondShort = f32(double(m.AllowableBondLong) * 1.5);
    }

    if (loadCase == LoadCase::Normal) {
        m.AllowableCompression = m.AllowableCompressionLong;
        m.AllowableShear = m.AllowableShearLong;
        m.AllowableRebarTension = m.AllowableRebarTensionLong;
        m.AllowableBond = m.AllowableBondLong;
        m.AllowableBearing = m.AllowableBearingLong;
    } else if (loadCase == LoadCase::Seismic) {
        m.AllowableCompression = m.AllowableCompressionShort;
        m.AllowableShear = m.AllowableShearShort;
        m.AllowableRebarTension = m.AllowableRebarTensionShort;
        m.AllowableBond = m.AllowableBondShort;
        m.AllowableBearing = m.AllowableBearingShort;
    }

    if (fromBearing.outOfRange()) return AllowableStressInput::BearingLong;
    return AllowableStressInput::None;
}

AllowableStressInput applyConditionsInputs(DesignModel& m, const ConditionsInputs& in) {
    copyConditionsInputs(m, in);
    return deriveAllowableStresses(m, in.standard, in.loadCase);
}
