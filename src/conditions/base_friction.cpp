#include "conditions/base_friction.h"

#include <cmath>

#include "platform/numbers.h"

void computeBaseFriction(DesignModel& m, const QString& foundationFrictionText) {
    m.FoundationFrictionAngle = f32(leadingNumber(foundationFrictionText));
    m.BaseFrictionCoeff = f32(std::tan(degToRad(m.FoundationFrictionAngle)));
}
