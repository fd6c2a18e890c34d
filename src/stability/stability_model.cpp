// The stability model. Every value is stored in single precision at the step
// that computes it and read back from the model by the steps after it; the
// arithmetic between two stores runs in double.
#include "stability/stability_model.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace {

StabilityOutcome fail(DesignModel& m, StabilityQuantity q) {
    // A run that could not finish leaves no stability result behind.
    m.SlidingSafetyFactor = 0.0f;
    return StabilityOutcome::notComputable(q);
}

bool withWallInertia(SeismicLoadMethod method) {
    return method == SeismicLoadMethod::InertiaWithNormalPressure ||
           method == SeismicLoadMethod::InertiaWithSeismicPressure;
}

double stemHeight(const DesignModel& m) {
    return static_cast<double>(m.BackfillAboveBase) + m.StemProjection;
}

// Width of the back ground surface from the stem back face to the vertical
// through the heel end.
double backGroundWidth(const DesignModel& m) {
    return m.BackTopToHeelEnd - static_cast<double>(m.BackBatter) * m.StemProjection / stemHeight(m);
}

// Width, at the front ground surface, of the soil wedge in front of the
// battered stem face.
double frontWedgeWidth(const DesignModel& m) {
    return static_cast<double>(m.FrontSoilDepth) * m.FrontBatter / stemHeight(m);
}

// Width of the soil wedge over the battered back face above the haunch.
double backWedgeWidth(const DesignModel& m) {
    const double aboveHaunch = static_cast<double>(m.BackfillAboveBase) - m.HaunchHeight;
    return aboveHaunch * m.BackBatter / (aboveHaunch + m.StemProjection);
}

// The arm a·x / a of the haunch piece, each step in single precision.
float haunchArm(double arm, double area) {
    return f32(static_cast<double>(f32(arm * area)) / area);
}

// Σ(a·x) / Σa over the given pieces; false (arm left as it was) when the
// areas sum to 0, the one case the quotient cannot be formed.
template <int N>
bool weightedArm(const double (&area)[N], const double (&arm)[N], double& out) {
    double sumA = 0.0, sumAX = 0.0;
    for (int i = 0; i < N; ++i) {
        sumAX += arm[i] * area[i];
        sumA += area[i];
    }
    if (sumA == 0.0) return false;
    out = sumAX / sumA;
    return true;
}

}  // namespace

StabilityOutcome computeWallLoads(DesignModel& m, const StabilityChoices& c) {
    SingleStore st;
    const bool inertia = withWallInertia(c.seismicMethod);

    // Derived dimensions.
    m.BackTopToHeelEnd = st((static_cast<double>(m.StemBottomThickness) + m.HeelLength) -
                            (static_cast<double>(m.FrontBatter) + m.StemTopThickness));
    m.BaseWidth = st(static_cast<double>(m.StemBottomThickness) + m.ToeLength + m.HeelLength);
    m.BackBatter = st(static_cast<double>(m.StemBottomThickness) - m.StemTopThickness - m.FrontBatter);
    m.WallHeight = st(static_cast<double>(m.EmbedmentDepth) + m.ExposedHeight);
    m.BackfillAboveBase = st(static_cast<double>(m.WallHeight) - m.BaseThickness);
    m.FrontSoilDepth = st(static_cast<double>(m.EmbedmentDepth) - m.BaseThickness);

    // The inputs that the formulas below divide by or need as real members:
    // a stem standing on the base, slabs and a haunch of no negative size.
    if (!(m.StemBottomThickness > 0.0f)) return fail(m, StabilityQuantity::StemBottomThickness);
    if (!(m.StemTopThickness >= 0.0f)) return fail(m, StabilityQuantity::StemTopThickness);
    if (!(m.HeelLength >= 0.0f)) return fail(m, StabilityQuantity::HeelLength);
    if (!(m.ToeLength >= 0.0f)) return fail(m, StabilityQuantity::ToeLength);
    if (!(m.BaseWidth > 0.0f)) return fail(m, StabilityQuantity::BaseWidth);
    const double hs = stemHeight(m);
    if (!(hs > 0.0)) return fail(m, StabilityQuantity::StemHeight);
    if (!(m.BaseThickness > 0.0f)) return fail(m, StabilityQuantity::BaseThickness);
    if (m.HeelLength != 0.0f && !(m.HeelEndThickness > 0.0f))
        return fail(m, StabilityQuantity::HeelEndThickness);
    if (m.ToeLength != 0.0f && !(m.ToeEndThickness > 0.0f))
        return fail(m, StabilityQuantity::ToeEndThickness);
    if (!(m.HaunchWidth >= 0.0f)) return fail(m, StabilityQuantity::HaunchWidth);
    if (!(m.HaunchHeight >= 0.0f)) return fail(m, StabilityQuantity::HaunchHeight);
    // A haunch as high as the stem (equal within single precision) leaves no
    // stem face above it for the soil wedge.
    if (!((static_cast<double>(m.BackfillAboveBase) - m.HaunchHeight) + m.StemProjection > 1e-6 * hs))
        return fail(m, StabilityQuantity::HaunchHeight);

    m.SlopeRise = m.BackfillSlopeAngle == 0.0f
                      ? 0.0f
                      : st((m.BackTopToHeelEnd - static_cast<double>(m.BackBatter) * m.StemProjection / hs) *
                           std::tan(degToRad(m.BackfillSlopeAngle)));
    m.VirtualBackHeight = st(static_cast<double>(m.SlopeRise) + m.WallHeight);

    // Part areas start from 0: a part whose rule does not run stays 0.
    for (int k = WeightPart::Stem; k <= WeightPart::FrontSoil; ++k) m.PartArea[k] = 0.0f;

    // Earth thrust and surcharge thrust on the virtual back face.
    const double hv = m.VirtualBackHeight;
    const double delta = degToRad(m.WallFrictionAngleStability);
    m.ActiveThrust = st(std::pow(hv, 2) * (0.5 * m.ActiveEarthPressureCoeff * m.BackfillUnitWeight));
    m.ActiveThrustH = st(m.ActiveThrust * std::cos(delta));
    m.ActiveThrustV = st(m.ActiveThrust * std::sin(delta));
    m.SurchargeThrust = c.deductFiveFromSurcharge
                            ? st(((static_cast<double>(m.BackSurcharge) - 5.0) * m.ActiveEarthPressureCoeff) * hv)
                            : st((static_cast<double>(m.ActiveEarthPressureCoeff) * m.BackSurcharge) * hv);
    m.SurchargeThrustH = st(m.SurchargeThrust * std::cos(delta));
    m.SurchargeThrustV = st(m.SurchargeThrust * std::sin(delta));

    // Weight parts.
    const double wb = backGroundWidth(m);
    const double wf = frontWedgeWidth(m);
    const double bab = m.BackfillAboveBase;
    const double tBase = m.BaseThickness, tHeel = m.HeelEndThickness, tToe = m.ToeEndThickness;
    const double heel = m.HeelLength, toe = m.ToeLength;
    m.PartArea[WeightPart::Stem] = st(hs * (static_cast<double>(m.BackBatter) + m.FrontBatter) / 2.0 +
                          hs * m.StemTopThickness + tBase * m.StemBottomThickness);
    m.PartArea[WeightPart::HeelSlab] = st((tHeel + tBase) * heel / 2.0);
    m.PartArea[WeightPart::ToeSlab] = st((tToe + tBase) * toe / 2.0);
    m.PartArea[WeightPart::Haunch] = st(static_cast<double>(m.HaunchHeight) * m.HaunchWidth / 2.0);
    m.PartArea[WeightPart::BackSoil] = st((wb + heel) * bab / 2.0 + (tBase - tHeel) * heel / 2.0 - m.PartArea[WeightPart::Haunch]);
    m.PartArea[WeightPart::SlopeSoil] = st(wb * m.SlopeRise / 2.0);
    if (c.frontSoilCounted)
        m.PartArea[WeightPart::FrontSoil] = st((wf + toe + toe) * m.FrontSoilDepth / 2.0 + (tBase - tToe) * toe / 2.0);

    m.BackSurchargeLoad = st(wb * m.BackSurcharge);
    m.FrontSurchargeLoad = st((wf + toe) * m.FrontSurcharge);
    if (c.verticalThrust == VerticalThrustRule::Counted) {
        m.ActiveThrustVUsed = m.ActiveThrustV;
        m.SurchargeThrustVUsed = m.SurchargeThrustV;
    } else if (c.verticalThrust == VerticalThrustRule::NotCounted) {
        m.ActiveThrustVUsed = 0.0f;
        m.SurchargeThrustVUsed = 0.0f;
    }
    if (m.FrontSurchargeLoad < 0.0f) m.FrontSurchargeLoad = 0.0f;

    auto unitWeight = [&m](int k) -> double {
        return k <= WeightPart::Haunch ? m.ConcreteUnitWeight : m.BackfillUnitWeight;
    };
    // Concrete parts and soil parts are summed apart, then added.
    auto sumOverParts = [&](auto term) {
        double concrete = 0.0, soil = 0.0;
        for (int k = WeightPart::Stem; k <= WeightPart::Haunch; ++k) concrete += term(k);
        for (int k = WeightPart::BackSoil; k <= WeightPart::FrontSoil; ++k) soil += term(k);
        return concrete + soil;
    };
    m.SelfWeightTotal = st(sumOverParts([&](int k) { return unitWeight(k) * m.PartArea[k]; }));
    m.VerticalForceTotal = st(static_cast<double>(m.SelfWeightTotal) + m.BackSurchargeLoad +
                              m.FrontSurchargeLoad + m.ActiveThrustVUsed + m.SurchargeThrustVUsed);

    // Elementary pieces: areas, x-arms from their part's reference edge, y-arms.
    const double t1 = m.StemTopThickness, t2 = m.StemBottomThickness, fb = m.FrontBatter;
    const double bb = m.BackBatter, hw = m.HaunchWidth, hh = m.HaunchHeight;
    const double fsd = m.FrontSoilDepth, rise = m.SlopeRise;
    const double wh = backWedgeWidth(m);
    auto& A = m.PieceArea;
    auto& X = m.PieceArmX;
    auto& Y = m.PieceArmY;
    A[1] = st(hs * t1);
    A[2] = st(hs * fb / 2.0);
    A[3] = st(hs * bb / 2.0);
    A[4] = st(tBase * t2);
    A[5] = st(tHeel * heel);
    A[6] = st((tBase - tHeel) * heel / 2.0);
    A[7] = st(tToe * toe);
    A[8] = st((tBase - tToe) * toe / 2.0);
    A[9] = st(m.HaunchHeight * m.HaunchWidth / 2.0f);  // the haunch piece in single precision
    A[12] = st((heel - hw) * bab);
    A[13] = st((tBase - tHeel) * (heel - hw) / 2.0);
    A[14] = st(wh * (bab - hh) / 2.0);
    A[15] = st((bab - hh) * hw / 2.0);
    A[16] = st((bab - hh) * hw / 2.0);
    A[17] = st(hh * hw / 2.0);
    A[18] = st((bab * bb / hs + heel) * rise / 2.0);
    A[19] = st(fsd * toe);
    A[20] = st((tBase - tToe) * toe / 2.0);
    A[21] = st(wf * fsd / 2.0);

    X[1] = st(t1 / 2.0 + fb);
    X[2] = st((2.0 / 3.0) * fb);
    X[3] = st(fb + t1 + bb / 3.0);
    X[4] = st(t2 / 2.0);
    X[5] = st(heel / 2.0);
    X[6] = st((2.0 / 3.0) * heel);
    X[7] = st(toe / 2.0);
    X[8] = st((2.0 / 3.0) * toe);
    X[9] = st(m.HaunchWidth / 3.0f);
    X[10] = st((heel - hw) / 2.0);
    X[11] = st((heel - hw) / 3.0);
    X[12] = st(wh / 3.0 + heel);
    X[13] = st(heel - hw / 3.0);
    X[14] = st(heel - 2.0 * hw / 3.0);
    X[15] = st(heel - 2.0 * hw / 3.0);
    X[16] = st((bab * bb / hs + heel) / 3.0);
    X[17] = st(toe / 2.0);
    X[18] = st(toe / 3.0);
    X[19] = st(wf / 3.0 + toe);

    if (inertia) {
        Y[1] = st(hs / 2.0 + tBase);
        Y[2] = st(hs / 3.0 + tBase);
        Y[3] = st(hs / 3.0 + tBase);
        Y[4] = st(tBase / 2.0);
        Y[5] = st(tHeel / 2.0);
        Y[6] = st((tBase - tHeel) / 3.0 + tHeel);
        Y[7] = st(tToe / 2.0);
        Y[8] = st((tBase - tToe) / 3.0 + tToe);
        Y[9] = st(m.HaunchHeight / 3.0f);  // above the base top
        Y[12] = st(bab / 2.0 + tBase);
        Y[13] = st((2.0 / 3.0) * (tBase - tHeel) + tHeel);
        // The soil wedges over the battered faces reach only the ground
        // surface, not the stem top: each is widest at the surface, so its
        // centroid lies two thirds of the way up from its apex (the haunch
        // top behind the stem, the base top in front).
        Y[14] = st(tBase + hh + (2.0 / 3.0) * (bab - hh));
        Y[15] = st(rise / 3.0 + m.WallHeight);
        Y[16] = st(fsd / 2.0 + tBase);
        Y[17] = st((2.0 / 3.0) * (tBase - tToe) + tToe);
        Y[18] = st((2.0 / 3.0) * fsd + tBase);
    }

    // Part arms. An arm is formed whenever its pieces have area; only a zero
    // sum of areas (nothing to weigh) leaves the earlier arm in place.
    const double B = m.BaseWidth;
    double arm = 0.0;
    if (weightedArm<4>({A[2], A[1], A[3], A[4]}, {X[2], X[1], X[3], X[4]}, arm))
        m.PartArmX[WeightPart::Stem] = st(arm + toe);
    if (weightedArm<2>({A[6], A[5]}, {X[6], X[5]}, arm)) m.PartArmX[WeightPart::HeelSlab] = st(B - arm);
    if (weightedArm<2>({A[8], A[7]}, {X[8], X[7]}, arm)) m.PartArmX[WeightPart::ToeSlab] = st(arm);
    // The haunch is combined in single precision: the stem's bottom width
    // with the toe is rounded before its arm is added.
    if (A[9] != 0.0)
        m.PartArmX[WeightPart::Haunch] = st(f32(t2 + toe) + haunchArm(X[9], A[9]));
    if (weightedArm<6>({A[13], A[12], A[14], A[15], A[16], A[17]},
                       {X[11], X[10], X[12], X[13], X[14], X[15]}, arm))
        m.PartArmX[WeightPart::BackSoil] = st(B - arm);
    if (A[18] != 0.0) m.PartArmX[WeightPart::SlopeSoil] = st(B - static_cast<double>(X[16]) * A[18] / A[18]);
    if (weightedArm<3>({A[20], A[19], A[21]}, {X[18], X[17], X[19]}, arm))
        m.PartArmX[WeightPart::FrontSoil] = st(arm);
    else if (m.ToeLength != 0.0f)
        m.PartArmX[WeightPart::FrontSoil] = st(toe / 2.0);

    m.BackSurchargeArmX = st(B - wb / 2.0);
    m.FrontSurchargeArmX = st((wf + toe) / 2.0);
    m.ThrustVArmX = st(t2 + toe + heel);
    m.SurchargeThrustVArmX = st(t2 + toe + heel);

    if (inertia) {
        if (weightedArm<4>({A[2], A[1], A[3], A[4]}, {Y[2], Y[1], Y[3], Y[4]}, arm))
            m.PartArmY[WeightPart::Stem] = st(arm);
        if (weightedArm<2>({A[6], A[5]}, {Y[6], Y[5]}, arm)) m.PartArmY[WeightPart::HeelSlab] = st(arm);
        if (weightedArm<2>({A[8], A[7]}, {Y[8], Y[7]}, arm)) m.PartArmY[WeightPart::ToeSlab] = st(arm);
        if (A[9] != 0.0) m.PartArmY[WeightPart::Haunch] = st(m.BaseThickness + haunchArm(Y[9], A[9]));
        // The three soil pieces beside the haunch have no y-arm of their own.
        if (weightedArm<3>({A[13], A[12], A[14]}, {Y[13], Y[12], Y[14]}, arm))
            m.PartArmY[WeightPart::BackSoil] = st(arm);
        if (A[18] != 0.0) m.PartArmY[WeightPart::SlopeSoil] = st(static_cast<double>(Y[15]) * A[18] / A[18]);
        if (weightedArm<3>({A[20], A[19], A[21]}, {Y[17], Y[16], Y[18]}, arm))
            m.PartArmY[WeightPart::FrontSoil] = st(arm);
        else if (m.ToeLength != 0.0f)
            m.PartArmY[WeightPart::FrontSoil] = st(toe / 2.0);
    }

    const double weightMomentX =
        sumOverParts([&](int k) { return unitWeight(k) * m.PartArea[k] * m.PartArmX[k]; });
    m.SelfWeightMomentX = st(weightMomentX);
    if (inertia)
        m.SelfWeightMomentY = st(sumOverParts([&](int k) { return unitWeight(k) * m.PartArea[k] * m.PartArmY[k]; }));

    // Overturning moment about the toe: surcharge thrust at H'/2, earth thrust
    // at H'/3; the fence load of 1 kN/m at the fence top (normal case only);
    // the wall inertia and the back surcharge inertia (seismic methods with
    // wall inertia).
    const double kh = m.SeismicCoeffKh;
    const double thrustMoment = static_cast<double>(m.SurchargeThrustH) * hv / 2.0 +
                                static_cast<double>(m.ActiveThrustH) * hv / 3.0;
    const double fenceArm = static_cast<double>(m.WallHeight) + m.StemProjection + m.FenceHeight;
    if (c.loadCase == LoadCase::Normal) {
        m.OverturningMoment = c.fence ? st(thrustMoment + 1.0 * fenceArm) : st(thrustMoment);
    } else if (c.loadCase == LoadCase::Seismic) {
        if (c.seismicMethod == SeismicLoadMethod::SeismicEarthPressure) {
            m.OverturningMoment = st(thrustMoment);
        } else if (inertia) {
            double mo = thrustMoment + kh * m.SelfWeightMomentY;
            if (c.surchargeInertia) mo += static_cast<double>(m.BackSurchargeLoad) * kh * m.SurchargeInertiaHeight;
            m.OverturningMoment = st(mo);
        }
    }

    // Resisting moment about the toe.
    m.ResistingMoment = st(weightMomentX + static_cast<double>(m.BackSurchargeLoad) * m.BackSurchargeArmX +
                           static_cast<double>(m.FrontSurchargeLoad) * m.FrontSurchargeArmX +
                           static_cast<double>(m.ActiveThrustVUsed) * m.ThrustVArmX +
                           static_cast<double>(m.SurchargeThrustVUsed) * m.SurchargeThrustVArmX);

    // Horizontal force total, by the same case rules as the overturning moment.
    const double thrustH = static_cast<double>(m.SurchargeThrustH) + m.ActiveThrustH;
    if (c.loadCase == LoadCase::Normal) {
        m.HorizontalForceTotal = c.fence ? st(thrustH + 1.0) : st(thrustH);
    } else if (c.loadCase == LoadCase::Seismic) {
        if (c.seismicMethod == SeismicLoadMethod::SeismicEarthPressure) {
            m.HorizontalForceTotal = st(thrustH);
        } else if (inertia) {
            double h = static_cast<double>(m.SelfWeightTotal) * kh + m.ActiveThrustH + m.SurchargeThrustH;
            if (c.surchargeInertia) h += static_cast<double>(m.BackSurchargeLoad) * kh;
            m.HorizontalForceTotal = st(h);
        }
    }

    if (st.outOfRange()) return fail(m, StabilityQuantity::ValueOutOfRange);
    return StabilityOutcome::success();
}

StabilityOutcome computeStabilityChecks(DesignModel& m, const StabilityChoices& c) {
    SingleStore st;
    const double B = m.BaseWidth;
    const double V = m.VerticalForceTotal;
    const double Mo = m.OverturningMoment;
    const double Mr = m.ResistingMoment;
    const double sumH = m.HorizontalForceTotal;
    if (!(m.BaseWidth > 0.0f)) return fail(m, StabilityQuantity::BaseWidth);
    if (!(m.VerticalForceTotal > 0.0f)) return fail(m, StabilityQuantity::VerticalForce);
    if (!(m.OverturningMoment > 0.0f)) return fail(m, StabilityQuantity::OverturningMoment);
    if (!(m.HorizontalForceTotal > 0.0f)) return fail(m, StabilityQuantity::HorizontalForce);
    const bool keyRun = c.keyPresent && c.standard != DesignStandard::None;
    if (keyRun && !(std::fabs(m.FoundationFrictionAngle) < 90.0f))
        return fail(m, StabilityQuantity::FoundationFrictionAngle);

    // Overturning and the resultant.
    m.OverturningSafetyFactor = st(Mr / Mo);
    m.ResultantPosition = st((Mr - m.OverturningMoment) / V);
    m.Eccentricity = st(B / 2.0 - m.ResultantPosition);

    const double e = m.Eccentricity;
    const double ae = std::fabs(e);
    const bool toeSide = m.Eccentricity >= 0.0f;  // larger pressure at the toe end
    const bool middleThird = f32(ae / B) <= f32(1.0 / 6.0);
    // On the base edge or beyond it no pressure figure exists; strictly
    // beyond it the wall overturns.
    const float halfBase = f32(B / 2.0);
    const bool outside = std::fabs(m.Eccentricity) >= halfBase;
    const bool beyondBase = std::fabs(m.Eccentricity) > halfBase;

    // Base pressures and the zero of the pressure line.
    if (middleThird) {
        m.BasePressureMax = st(((ae * 6.0) / B + 1.0) * (V / B));
        m.BasePressureMin = st((1.0 - (ae * 6.0) / B) * (V / B));
        if (ae == 0.0) {
            m.ZeroPressureDistance = kUnboundedZeroPressureDistance;
        } else {
            const double xn = (B / (ae * 6.0) + 1.0) * (B / 2.0);
            m.ZeroPressureDistance = xn < kUnboundedZeroPressureDistance ? st(xn) : kUnboundedZeroPressureDistance;
        }
    } else if (!outside) {
        m.BasePressureMin = 0.0f;
        m.BasePressureMax = st((2.0 / ((0.5 - ae / B) * 3.0)) * (V / B));
        m.ZeroPressureDistance = st((B / 2.0 - ae) * 3.0);
    } else {
        // The resultant at or beyond the base edge: no pressure figure exists.
        m.BasePressureMax = 0.0f;
        m.BasePressureMin = 0.0f;
        m.ZeroPressureDistance = 0.0f;
    }
    const double q1 = m.BasePressureMax;
    const double q2 = m.BasePressureMin;
    const double xn = std::fabs(m.ZeroPressureDistance);
    const bool uniform = m.ZeroPressureDistance >= kUnboundedZeroPressureDistance;

    // Base pressure at x from the toe end, read off the pressure line; 0
    // where the base has lifted off (beyond the zero point of a triangle):
    // the ground pushes, it does not pull.
    auto pressureAt = [&](double x) -> double {
        if (outside || xn == 0.0) return 0.0;
        if (uniform) {  // interpolate between the edge values: no division by e
            const double fromQ1 = toeSide ? x : B - x;
            return q1 + (q2 - q1) * fromQ1 / B;
        }
        return std::max(0.0, toeSide ? (xn - x) * q1 / xn : (xn - (B - x)) * q1 / xn);
    };

    // Sliding.
    const double cohesion = m.FoundationCohesion;
    const double mu = m.BaseFrictionCoeff;
    const bool lessUplift = c.normalCohesionWidth == CohesionWidthRule::FullWidthLessUplift ||
                            c.seismicCohesionWidth == CohesionWidthRule::FullWidthLessUplift;
    const bool deductE = c.normalCohesionWidth == CohesionWidthRule::DeductEccentricity ||
                         c.seismicCohesionWidth == CohesionWidthRule::DeductEccentricity;
    const double baseSum = static_cast<double>(m.StemBottomThickness) + m.ToeLength + m.HeelLength;
    // The cohesion term of the chosen width rule; false when no rule is chosen.
    auto cohesionTerm = [&](double& term) -> bool {
        if (lessUplift) {
            term = middleThird ? cohesion * B : (xn / baseSum) * B * cohesion;
            return true;
        }
        if (deductE) {
            term = static_cast<double>(m.EffectiveBaseWidth) * cohesion;
            return true;
        }
        return false;
    };
    if (cohesion == 0.0) {
        m.SlidingResistance = st(V * mu);
    } else {
        // An effective width below 0 would be a resultant outside the base.
        m.EffectiveBaseWidth = st(std::max(0.0, B - (ae + ae)));
        double term = 0.0;
        if (cohesionTerm(term)) m.SlidingResistance = st(term + V * mu);
    }
    m.SlidingSafetyFactor = st(m.SlidingResistance / sumH);

    // Shear key.
    if (keyRun) {
        const double h0 = m.KeyHeight;
        const double b1 = m.KeyPosition;
        const double phiB = m.FoundationFrictionAngle;
        if (c.standard == DesignStandard::Building) {
            // Passive wedge in front of the key.
            const double tanWedge = std::tan((phiB / 2.0 + 45.0) * kPi / 180.0);
            m.KeyWedgeLength = st(h0 * tanWedge);
            const double L = m.KeyWedgeLength;
            m.KeyPressure1 = st(pressureAt(b1 - L));
            m.KeyPressure2 = st(pressureAt(b1));
            const double s1 = m.KeyPressure1, s2 = m.KeyPressure2;
            m.KeyMeanPressure = st((s2 + s1) * 0.5);
            m.KeyPassivePressure = st(std::pow(tanWedge, 2) * m.KeyMeanPressure);
            double w1 = 0.0;
            if (outside)
                w1 = 0.0;
            else if (middleThird && toeSide)
                w1 = ((q1 + s1) / 2.0) * (b1 - L) + ((q2 + s2) / 2.0) * (B - b1);
            else if (middleThird)
                w1 = ((q2 + s1) / 2.0) * (b1 - L) + ((q1 + s2) / 2.0) * (B - b1);
            // In a triangle the base carries nothing beyond the zero point:
            // a wedge or key standing there adds no reaction, and the side
            // that holds the zero point carries only up to it.
            else if (toeSide)
                w1 = std::max(0.0, xn - b1) * (s2 / 2.0) + ((q1 + s1) / 2.0) * std::min(b1 - L, xn);
            else
                w1 = std::max(0.0, (b1 - (B - xn)) - L) * (s1 / 2.0) +
                     ((q1 + s2) / 2.0) * (B - std::max(b1, B - xn));
            m.KeyBaseReaction = st(w1);
            if (cohesion == 0.0) {
                m.KeySlidingSafetyFactor = st((h0 * m.KeyPassivePressure + mu * m.KeyBaseReaction) / sumH);
            } else {
                // Cohesion first, then the base friction, then the passive resistance.
                double term = 0.0;
                if (cohesionTerm(term))
                    m.KeySlidingSafetyFactor =
                        st((term + mu * m.KeyBaseReaction + h0 * m.KeyPassivePressure) / sumH);
            }
        } else {
            // Road practice: shear resistance of the base, split at the key.
            const double l1 = b1;
            m.KeyPressure2 = st(pressureAt(l1));
            const double q3 = m.KeyPressure2;
            const double t = std::tan(phiB * kPi / 180.0);
            double hk = 0.0;
            if (outside) {
                hk = 0.0;
            } else if (middleThird && toeSide) {
                hk = ((q2 + q3) / 2.0) * (B - l1) * t + ((q1 + q3) / 2.0) * l1 * t;
            } else if (toeSide) {
                // Toe side up to the key or the zero point, heel side from
                // the key up to the zero point.
                hk = std::max(0.0, xn - l1) * ((0.0 + q3) / 2.0) * t + ((q1 + q3) / 2.0) * std::min(l1, xn) * t;
            } else if (middleThird) {
                hk = ((q1 + q3) / 2.0) * (B - l1) * t + ((q2 + q3) / 2.0) * l1 * t;
            } else {
                // Heel side (q1 at the heel end) from the key, or from the zero
                // point when the key stands in the uncompressed zone; toe side
                // the triangle from the zero point to the key.
                const double z = B - xn;
                const double heelStart = std::max(l1, z);
                const double atStart = l1 >= z ? q3 : 0.0;
                hk = ((atStart + q1) / 2.0) * (B - heelStart) * t + (q3 / 2.0) * std::max(0.0, l1 - z) * t;
            }
            if (cohesion != 0.0) hk += cohesion * l1;
            // Hk is kept in double, but whoever reads it later takes it as a
            // single-precision load: a value beyond that range is no result.
            hk = st.checked(hk);
            m.KeySlidingResistance = TaggedValue(hk);
            m.KeySlidingSafetyFactor = st(hk / sumH);
        }
    }

    if (st.outOfRange()) return fail(m, StabilityQuantity::ValueOutOfRange);
    return StabilityOutcome::success(outside, beyondBase);
}

StabilityOutcome computeStability(DesignModel& m, const StabilityChoices& c) {
    const StabilityOutcome loads = computeWallLoads(m, c);
    if (!loads.computed()) return loads;
    return computeStabilityChecks(m, c);
}
