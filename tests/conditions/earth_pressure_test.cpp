#include "conditions/base_friction.h"
#include "conditions/earth_pressure.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>

namespace {

DesignModel soil(float phi, float delta, float beta, float kh = 0, float kv = 0) {
    DesignModel m;
    m.BackfillFrictionAngle = phi;
    m.WallFrictionAngleStability = delta;
    m.BackfillSlopeAngle = beta;
    m.SeismicCoeffKh = kh;
    m.SeismicCoeffKv = kv;
    return m;
}

const EarthPressureChoices kNormal{LoadCase::Normal, SeismicLoadMethod::None};
const EarthPressureChoices kSeismicK1{LoadCase::Seismic, SeismicLoadMethod::SeismicEarthPressure};
const EarthPressureChoices kSeismicK2{LoadCase::Seismic, SeismicLoadMethod::InertiaWithNormalPressure};
const EarthPressureChoices kSeismicD1{LoadCase::Seismic, SeismicLoadMethod::InertiaWithSeismicPressure};

QString shownKA(const DesignModel& m) { return formatNumber(m.ActiveEarthPressureCoeff, "0.00#"); }

bool allFinite(const DesignModel& m) {
    for (float t : m.KATerms)
        if (!std::isfinite(t)) return false;
    const float v[] = {m.ActiveEarthPressureCoeff, m.SeismicAngleRad, m.SeismicAngleDeg,
                       m.WallFrictionAngleStability, m.SeismicDeltaSinDelta, m.SeismicDeltaAngleRad,
                       m.SeismicDeltaAngleDeg, m.SeismicDeltaTan, m.SeismicDeltaRad};
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

TEST(EarthPressureCoefficient, ShownValues) {
    struct Case { float phi, delta, beta, kh, kv; EarthPressureChoices c; EarthPressureOutcome::Formula f; const char* shown; };
    using F = EarthPressureOutcome::Formula;
    const Case cases[] = {
        {30, 20, 0, 0, 0, kNormal, F::Coulomb, "0.297"},
        {30, 20, 10, 0, 0, kNormal, F::Coulomb, "0.34"},
        {30, 20, 35, 0, 0, kNormal, F::Coulomb, "0.798"},   // slope past φ: cos²φ / cos δ
        {30, 15, 0, 0.2f, 0, kSeismicK1, F::MononobeOkabe, "0.452"},
        {30, 15, 0, 0.2f, 0.1f, kSeismicK1, F::MononobeOkabe, "0.426"},
        {30, 15, 0, 0.2f, 0, kSeismicD1, F::MononobeOkabe, "0.452"},
        {30, 20, 0, 0.2f, 0, kSeismicK2, F::Coulomb, "0.297"},  // inertia with the normal pressure
    };
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, c.delta, c.beta, c.kh, c.kv);
        const EarthPressureOutcome out = computeEarthPressureCoefficient(m, c.c);
        EXPECT_EQ(out.formula, c.f) << c.shown;
        EXPECT_EQ(shownKA(m).toStdString(), c.shown);
    }
}

TEST(EarthPressureCoefficient, AgreesWithPublishedCoulombValues) {
    // Vertical back, level backfill.
    struct Case { float phi, delta; double ka; };
    const Case cases[] = {{28, 0, 0.361}, {32, 10, 0.285}};
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, c.delta, 0);
        computeEarthPressureCoefficient(m, kNormal);
        EXPECT_NEAR(m.ActiveEarthPressureCoeff, c.ka, 0.0005) << c.phi;
    }
}

TEST(EarthPressureCoefficient, SeismicAngleIsStoredOnlyWhenTheMethodNeedsIt) {
    DesignModel m = soil(30, 20, 0, 0.2f, 0);
    m.SeismicAngleDeg = 99;
    computeEarthPressureCoefficient(m, kNormal);
    EXPECT_FLOAT_EQ(m.SeismicAngleDeg, 99);

    computeEarthPressureCoefficient(m, kSeismicK2);
    EXPECT_EQ(formatNumber(m.SeismicAngleDeg, "0.00").toStdString(), "11.31");
    EXPECT_NEAR(m.SeismicAngleRad, std::atan(0.2), 1e-6);
}

TEST(EarthPressureCoefficient, NoCaseAndNoMethodKeepsTheTypedValue) {
    DesignModel m = soil(30, 20, 0);
    m.ActiveEarthPressureCoeff = 0.4f;
    const EarthPressureOutcome out =
        computeEarthPressureCoefficient(m, {LoadCase::None, SeismicLoadMethod::None});
    EXPECT_EQ(out.formula, EarthPressureOutcome::Formula::None);
    EXPECT_FLOAT_EQ(m.ActiveEarthPressureCoeff, 0.4f);
}

TEST(EarthPressureCoefficient, MononobeOkabeWithSlopePastFrictionDropsTheRoot) {
    // β + θk = 31.31 > φ = 30.
    DesignModel m = soil(30, 15, 20, 0.2f, 0);
    computeEarthPressureCoefficient(m, kSeismicK1);
    EXPECT_EQ(m.KATerms[4], 0.0f);
    // cos²(30 − 11.31) / (cos 11.31 · cos 26.31)
    EXPECT_NEAR(m.ActiveEarthPressureCoeff, 1.021, 0.001);
}

TEST(EarthPressureCoefficient, SlopePastFrictionDropsTheRootWhateverTheWallFriction) {
    // T5 = 0 makes the product under the root 0 even with sin(φ + δ) below 0:
    // KA = T1 / (T2 · T3 (· T8)), no refusal.
    struct Case { float phi, delta, beta, kh; EarthPressureChoices c; double ka; };
    const Case cases[] = {
        {30, -40, 35, 0, kNormal, 0.979},       // cos²30 / cos(−40)
        {30, -35, 20, 0.2f, kSeismicK1, 0.999},  // β + θk = 31.31 > φ; cos²(18.69) / (cos 11.31 · cos(−23.69))
    };
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, c.delta, c.beta, c.kh);
        const EarthPressureOutcome out = computeEarthPressureCoefficient(m, c.c);
        EXPECT_FALSE(out.refused()) << c.delta;
        EXPECT_EQ(m.KATerms[4], 0.0f);
        EXPECT_LT(m.KATerms[3], 0.0f);
        EXPECT_NEAR(m.ActiveEarthPressureCoeff, c.ka, 0.0005) << c.delta;
    }
}

TEST(EarthPressureCoefficient, RefusesWhatTheFormulaCannotTake) {
    struct Case { float phi, delta, beta, kh, kv; EarthPressureChoices c; ConditionsInput input; };
    const Case cases[] = {
        {90, 20, 0, 0, 0, kNormal, ConditionsInput::BackfillFriction},
        {95, 20, 0, 0, 0, kNormal, ConditionsInput::BackfillFriction},
        {-1, 0, 0, 0, 0, kNormal, ConditionsInput::BackfillFriction},
        {30, 20, 90, 0, 0, kNormal, ConditionsInput::BackfillSlope},
        {30, 90, 0, 0, 0, kNormal, ConditionsInput::WallFriction},
        {30, -40, 0, 0, 0, kNormal, ConditionsInput::WallFriction},      // sin(φ + δ) < 0 under the root
        {30, 15, 0, 0.2f, 1, kSeismicK1, ConditionsInput::SeismicCoefficients},  // Kv = 1
        {30, 15, 0, 0.2f, 1, kSeismicK2, ConditionsInput::SeismicCoefficients},
        // δ + θk past 90 with coefficients the seismic δ admits: the typed δ.
        {30, 80, 0, 0.2f, 0, kSeismicK1, ConditionsInput::WallFriction},
        {30, 15, 0, -0.2f, 0, kSeismicK1, ConditionsInput::SeismicCoefficients},  // Kh < 0
        {30, 15, 100, 0.2f, 0, kSeismicD1, ConditionsInput::BackfillSlope},
        {30, 15, 100, -2, 0, kSeismicD1, ConditionsInput::BackfillSlope},         // the slope first
        // An absurd Kh: θk passes 90 in single precision and cos θk turns
        // negative, while a negative δ keeps δ + θk below 90.
        {30, -10, 0, 1e9f, 0, kSeismicK1, ConditionsInput::SeismicCoefficients},
        {30, -10, 0, 1e9f, 0, kSeismicD1, ConditionsInput::SeismicCoefficients},
        {30, -10, 0, FLT_MAX, 0, kSeismicK1, ConditionsInput::SeismicCoefficients},
    };
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, c.delta, c.beta, c.kh, c.kv);
        m.ActiveEarthPressureCoeff = 0.5f;
        m.KATerms.fill(2.0f);
        m.SeismicAngleDeg = 7;
        const EarthPressureOutcome out = computeEarthPressureCoefficient(m, c.c);
        SCOPED_TRACE(std::to_string(c.phi) + " " + std::to_string(c.delta) + " " + std::to_string(c.beta));
        EXPECT_TRUE(out.refused());
        EXPECT_EQ(out.input, c.input);
        EXPECT_FLOAT_EQ(m.ActiveEarthPressureCoeff, 0.5f);
        EXPECT_FLOAT_EQ(m.KATerms[0], 2.0f);
        EXPECT_FLOAT_EQ(m.SeismicAngleDeg, 7);
        EXPECT_TRUE(allFinite(m));
    }
}

// The same absurd Kh with the normal earth pressure (Coulomb does not use
// θk) is computed; only θk is stored besides.
TEST(EarthPressureCoefficient, AbsurdSeismicCoefficientOnlyMattersToMononobeOkabe) {
    DesignModel m = soil(30, 20, 0, 1e9f, 0);
    const EarthPressureOutcome out = computeEarthPressureCoefficient(m, kSeismicK2);
    EXPECT_EQ(out.formula, EarthPressureOutcome::Formula::Coulomb);
    EXPECT_EQ(shownKA(m), "0.297");
    EXPECT_GT(m.SeismicAngleDeg, 90.0f);
    EXPECT_TRUE(allFinite(m));
}

// The seismic angle's part of the rule of Kh and Kv: θk short of a right
// angle (θk = atan(Kh / (1 − Kv)): 100 gives 89.43 degrees). What it refuses
// the seismic KA refuses, for a vertical wall with δ = 0 under level ground;
// the whole rule refuses more (Kh = 100 takes the seismic δ, φ itself, with
// θk past 90 degrees; −100 is negative).
TEST(SeismicCoefficientsUsable, RefusesWhatTheSeismicKaRefuses) {
    struct Case { float kh, kv; bool usable, ka; };
    const Case cases[] = {
        {0.2f, 0, true, true},    {0, 0, true, true},        {100, 0, true, false},    {-100, 0, true, false},
        {0.2f, 0.5f, true, true}, {1e30f, 0, false, false},  {-1e30f, 0, false, false}, {FLT_MAX, 0, false, false},
        {1e9f, 0.5f, false, false}, {0.2f, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kh) + " " + std::to_string(c.kv));
        EXPECT_EQ(seismicCoefficientsUsable(c.kh, c.kv), c.usable);
        DesignModel m = soil(30, 0, 0, c.kh, c.kv);
        EXPECT_EQ(!computeEarthPressureCoefficient(m, kSeismicK1).refused(), c.ka);
        EXPECT_EQ(seismicCoefficientsAdmitted(m), c.ka);
    }
}

TEST(SeismicWallFriction, LargestFrictionAngleBelowNinetyStaysFinite) {
    DesignModel m = soil(std::nextafter(90.0f, 0.0f), 0, 0, 0.2f, 0);
    const WallFrictionOutcome out = deriveSeismicWallFriction(m);
    EXPECT_EQ(out.result, WallFrictionOutcome::Result::Formula);
    EXPECT_TRUE(allFinite(m));
    EXPECT_LT(m.SeismicDeltaTan, 2e12f);
}

TEST(SeismicWallFriction, ShownValues) {
    struct Case { float phi; const char* delta; float sinDelta, deltaAngle, tanDelta; };
    const Case cases[] = {
        {35, "30.30", 0.3419f, 19.99f, 0.5844f},
        {30, "25.68", 0.3922f, 23.09f, 0.4809f},
    };
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, 0, 0, 0.2f, 0);
        const WallFrictionOutcome out = deriveSeismicWallFriction(m);
        EXPECT_EQ(out.result, WallFrictionOutcome::Result::Formula);
        EXPECT_EQ(formatNumber(m.WallFrictionAngleStability, "0.00").toStdString(), c.delta);
        EXPECT_NEAR(m.SeismicDeltaSinDelta, c.sinDelta, 0.0001);
        EXPECT_NEAR(m.SeismicDeltaAngleDeg, c.deltaAngle, 0.01);
        EXPECT_NEAR(m.SeismicDeltaTan, c.tanDelta, 0.0001);
        EXPECT_TRUE(m.DeltaComputedFlag == TaggedValue(1));
    }
}

TEST(SeismicWallFriction, SlopeAndSeismicAngleReachingFrictionTakeFriction) {
    // β + θk = 11.31 ≥ φ = 10: δ := φ, the formula's steps keep their values.
    DesignModel m = soil(10, 0, 0, 0.2f, 0);
    m.SeismicDeltaSinDelta = 0.25f;
    m.SeismicDeltaTan = 0.5f;
    const WallFrictionOutcome out = deriveSeismicWallFriction(m);
    EXPECT_EQ(out.result, WallFrictionOutcome::Result::FrictionAngle);
    EXPECT_EQ(formatNumber(m.WallFrictionAngleStability, "0.00").toStdString(), "10.00");
    EXPECT_FLOAT_EQ(m.SeismicDeltaSinDelta, 0.25f);
    EXPECT_FLOAT_EQ(m.SeismicDeltaTan, 0.5f);
    EXPECT_TRUE(m.DeltaComputedFlag == TaggedValue(1));
}

TEST(SeismicWallFriction, SinDeltaReachingOneTakesFriction) {
    // Called directly (as a reopened design does) with β + θk at or past φ.
    const float betas[] = {30, 40};
    for (float beta : betas) {
        DesignModel m = soil(30, 0, beta);
        m.SeismicAngleDeg = 0;
        m.SeismicDeltaTan = 0.5f;
        const WallFrictionOutcome out = computeSeismicWallFriction(m);
        EXPECT_EQ(out.result, WallFrictionOutcome::Result::FrictionAngle) << beta;
        EXPECT_FLOAT_EQ(m.WallFrictionAngleStability, 30);
        EXPECT_FLOAT_EQ(m.SeismicDeltaTan, 0.5f);
        EXPECT_TRUE(allFinite(m));
    }
}

TEST(SeismicWallFriction, RefusesWhatTheFormulaCannotTake) {
    struct Case { float phi, beta, kh, kv; bool derive; ConditionsInput input; };
    const Case cases[] = {
        {0, -20, 0, 0, false, ConditionsInput::BackfillFriction},   // sin φ = 0 divides
        {90, 0, 0, 0, false, ConditionsInput::BackfillFriction},
        {30, -80, 0, 0, false, ConditionsInput::BackfillSlope},     // sin Δ below −1
        {30, 0, 0.2f, 1, true, ConditionsInput::SeismicCoefficients},
        // β + θk at or past φ would otherwise give δ := φ unchecked.
        {95, 100, 0.2f, 0, true, ConditionsInput::BackfillFriction},
        {-5, 0, 0.2f, 0, true, ConditionsInput::BackfillFriction},
        {95, 0, 0.2f, 1, true, ConditionsInput::BackfillFriction},   // φ is checked before Kv
        // θk at a right angle, which the seismic KA refuses, is refused here
        // too rather than giving δ := φ.
        {30, 0, 1e30f, 0, true, ConditionsInput::SeismicCoefficients},
        {30, 0, -1e30f, 0, true, ConditionsInput::SeismicCoefficients},
        {30, 0, 1e9f, 0.5f, true, ConditionsInput::SeismicCoefficients},
    };
    for (const Case& c : cases) {
        DesignModel m = soil(c.phi, 12, c.beta, c.kh, c.kv);
        m.SeismicDeltaSinDelta = 0.25f;
        m.DeltaComputedFlag = 0;
        const WallFrictionOutcome out = c.derive ? deriveSeismicWallFriction(m) : computeSeismicWallFriction(m);
        SCOPED_TRACE(std::to_string(c.phi) + " " + std::to_string(c.beta));
        EXPECT_TRUE(out.refused());
        EXPECT_EQ(out.input, c.input);
        EXPECT_FLOAT_EQ(m.WallFrictionAngleStability, 12);
        EXPECT_FLOAT_EQ(m.SeismicDeltaSinDelta, 0.25f);
        EXPECT_TRUE(m.DeltaComputedFlag == TaggedValue(0));
        EXPECT_TRUE(allFinite(m));
    }
}

TEST(BaseFriction, TangentOfFoundationFrictionAngle) {
    struct Case { const char* phiB; const char* shown; };
    const Case cases[] = {{"30", "0.577"}, {"35", "0.70"}, {"", "0.00"}, {"45deg", "1.00"}};
    for (const Case& c : cases) {
        DesignModel m;
        computeBaseFriction(m, c.phiB);
        EXPECT_EQ(formatNumber(m.BaseFrictionCoeff, "0.00#").toStdString(), c.shown) << c.phiB;
        EXPECT_FLOAT_EQ(m.FoundationFrictionAngle, float(leadingNumber(c.phiB)));
    }
}

// One rule for Kh and Kv: Kh not negative, and the seismic earth pressure
// has a real, finite and positive KA, with Kv acting either way (θk of 0.2 / (1 − 0.99) is 87
// degrees). Under level ground with φ 30 the
// seismic δ is φ itself once θk reaches 30 degrees (Kh ≥ 0.58), so δ + θk
// reaches 90 degrees at Kh = tan 60° = 1.732; a Kv of −1e30 gives a finite
// KA of 3e29, but 1 + Kv < 0 has none. The wall-friction button refuses the
// same pairs with the δ it finds, and KA by Mononobe-Okabe refuses them.
TEST(SeismicEarthPressureHasValue, OneRuleForKaDeltaAndTheDialog) {
    struct Case { float kh, kv; bool usable; };
    const Case cases[] = {
        {0.2f, 0, true},  {0.5f, 0, true},      {1.73f, 0, true},      {1.74f, 0, false},   {2, 0, false},
        {10, 0, false},   {100, 0, false},      {0.2f, 0.5f, true},    {0.2f, -0.5f, true}, {0.2f, 0.99f, false},
        {0.2f, -0.99f, false}, {0, 0.99f, true}, {0, -0.99f, true},    {0, -1, false},      {0, 1, false},
        {0.2f, -1.5f, false}, {0.2f, -1e30f, false}, {0, -1e30f, false}, {0.2f, 2, false}, {-0.2f, 0, false},
        {-0.5f, 0.5f, false}, {-2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kh) + " " + std::to_string(c.kv));
        DesignModel m = soil(30, 0, 0, c.kh, c.kv);
        const DesignModel before = m;
        const WallFrictionOutcome delta = deriveUsableSeismicWallFriction(m);
        EXPECT_EQ(!delta.refused(), c.usable);
        if (delta.refused()) {
            EXPECT_EQ(delta.input, ConditionsInput::SeismicCoefficients);
            EXPECT_EQ(m.WallFrictionAngleStability, before.WallFrictionAngleStability);
            EXPECT_FALSE(m.DeltaComputedFlag == TaggedValue(1));
            // The δ the seismic formula gives for these coefficients.
            DesignModel d = before;
            if (!deriveSeismicWallFriction(d).refused()) m.WallFrictionAngleStability = d.WallFrictionAngleStability;
        }
        EXPECT_EQ(seismicCoefficientsAdmitted(before), c.usable);
        // A negative Kh has a value in the formula, but acts the wrong way.
        if (c.kh >= 0) EXPECT_EQ(seismicEarthPressureHasValue(m), c.usable);
        for (const EarthPressureChoices& k : {kSeismicK1, EarthPressureChoices{LoadCase::Seismic,
                                                                                SeismicLoadMethod::InertiaWithSeismicPressure}}) {
            DesignModel ka = m;
            ka.ActiveEarthPressureCoeff = 0.5f;
            const EarthPressureOutcome out = computeEarthPressureCoefficient(ka, k);
            EXPECT_EQ(!out.refused(), c.usable);
            if (out.refused()) {
                EXPECT_EQ(out.input, ConditionsInput::SeismicCoefficients);
                EXPECT_EQ(ka.ActiveEarthPressureCoeff, 0.5f);
            } else {
                EXPECT_GT(ka.ActiveEarthPressureCoeff, 0.0f);
                EXPECT_TRUE(allFinite(ka));
            }
        }
    }
}
