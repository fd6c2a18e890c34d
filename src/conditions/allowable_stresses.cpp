#include "conditions/allowable_stresses.h"

#include "platform/numbers.h"

namespace {

float value(const QString& text) { return f32(leadingNumber(text)); }

// A short-term value is a multiple of a typed one; where the multiple is
// beyond single precision it is stored as 0, as a typed number beyond single
// precision reads as 0, so nothing infinite reaches the model.
float stored(double v) { return fitsSingle(v) ? f32(v) : 0.0f; }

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

void deriveAllowableStresses(DesignModel& m, DesignStandard standard, LoadCase loadCase) {
    const float fc = m.ConcreteStrength;
    const float kh = m.SeismicCoeffKh;
    // Thresholds compare single-precision values: a Kh typed as 0.2 is 0.2.
    const bool highKh = kh > 0.2f;

    m.AllowableCompressionLong = f32(fc / 3.0);

    if (standard == DesignStandard::Building) {
        const double cl = m.AllowableCompressionLong;
        m.AllowableCompressionShort = highKh ? stored(cl * 2.0 * 1.5) : stored(cl * 2.0);

        m.AllowableShearTerm1 = f32(fc / 30.0);
        m.AllowableShearTerm2 = f32(fc / 100.0 + 0.49);
        m.AllowableShearLong = m.AllowableShearTerm1 <= m.AllowableShearTerm2 ? m.AllowableShearTerm1
                                                                              : m.AllowableShearTerm2;

        m.AllowableBondTerm1 = f32(fc / 15.0);
        m.AllowableBondTerm2 = f32((2.0 / 75.0) * fc + 0.9);
        m.AllowableBondLong = m.AllowableBondTerm1 <= m.AllowableBondTerm2 ? m.AllowableBondTerm1
                                                                           : m.AllowableBondTerm2;

        const double bl = m.AllowableBearingLong;
        m.AllowableBearingShort = kh < 0.25f ? stored(bl * 2.0) : stored(bl * 3.0);
    } else if (standard == DesignStandard::Road) {
        const double cl = m.AllowableCompressionLong;
        m.AllowableCompressionShort = highKh ? stored(cl * 1.5 * 2.0) : stored(cl * 1.5);
        m.AllowableShearLong = roadStep(fc, 0.36, 0.39, 0.42, 0.45);
        m.AllowableBondLong = roadStep(fc, 1.4, 1.6, 1.7, 1.8);
        m.AllowableBearingShort = stored(double(m.AllowableBearingLong) * 1.5);
    }

    if (standard != DesignStandard::None) {
        const double sl = m.AllowableShearLong;
        m.AllowableShearShort = highKh ? stored(sl * 1.5 * 2.0) : stored(sl * 1.5);
        m.AllowableBondShort = stored(double(m.AllowableBondLong) * 1.5);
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
}

void applyConditionsInputs(DesignModel& m, const ConditionsInputs& in) {
    copyConditionsInputs(m, in);
    deriveAllowableStresses(m, in.standard, in.loadCase);
}
