#include "stability/stability_verdicts.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

float absEccentricity(const DesignModel& m) { return std::fabs(m.Eccentricity); }
float fractionOfBase(const DesignModel& m, double divisor) { return f32(static_cast<double>(m.BaseWidth) / divisor); }

// r = |e|/B in single precision; only asked with a positive B.
float eccentricityRatio(const DesignModel& m) {
    return f32(static_cast<double>(absEccentricity(m)) / m.BaseWidth);
}
const float kSixth = f32(1.0 / 6.0);

}  // namespace

bool resultantOnOrBeyondBaseEdge(const DesignModel& m) {
    return !(m.BaseWidth > 0.0f) || absEccentricity(m) >= fractionOfBase(m, 2.0);
}

bool resultantBeyondBaseEdge(const DesignModel& m) {
    return !(m.BaseWidth > 0.0f) || absEccentricity(m) > fractionOfBase(m, 2.0);
}

bool overturningFactorPasses(const DesignModel& m, float limit) {
    return !resultantBeyondBaseEdge(m) && m.OverturningSafetyFactor >= limit;
}

bool eccentricityPasses(const DesignModel& m, int divisor) {
    return !resultantBeyondBaseEdge(m) && absEccentricity(m) <= fractionOfBase(m, divisor);
}

bool resultantPositionPasses(const DesignModel& m) {
    return !resultantBeyondBaseEdge(m) && m.ResultantPosition >= fractionOfBase(m, 3.0);
}

bool bearingPasses(const DesignModel& m) {
    return !resultantOnOrBeyondBaseEdge(m) && m.BasePressureMax <= m.AllowableBearing;
}

bool slidingPasses(const DesignModel& m, float limit) {
    return !resultantBeyondBaseEdge(m) && m.SlidingSafetyFactor >= limit;
}

bool keySlidingPasses(const DesignModel& m, float limit) {
    return !resultantBeyondBaseEdge(m) && m.KeySlidingSafetyFactor >= limit;
}

bool trapezoidBasePressure(const DesignModel& m) {
    return !resultantOnOrBeyondBaseEdge(m) && eccentricityRatio(m) <= kSixth;
}

bool strictlyInsideMiddleThird(const DesignModel& m) {
    return !resultantOnOrBeyondBaseEdge(m) && eccentricityRatio(m) < kSixth;
}
