// Walls worked by hand from their outlines, shared by the stability and
// the section checks that were worked from the same walls.
#pragma once

#include "model/DesignModel.h"
#include "stability/stability_model.h"

namespace handwalls {

// The soil and concrete every hand-worked wall stands in.
inline void commonSoil(DesignModel& m) {
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
}

// Wall 1: normal case, 10° slope, haunch on a vertical back face, fence 1.2 m,
// building-practice key 0.4 high at 1.2 (φB 30). Stability by hand:
// B 2.75, e 0.097103, q1 90.74349 at the toe, zero 7.865108 from the toe,
// slope rise 0.282123, key passive pressure 242.6846.
inline void wall1(DesignModel& m, StabilityChoices& c) {
    commonSoil(m);
    m.ExposedHeight = 3.0f;
    m.EmbedmentDepth = 0.8f;
    m.HeelLength = 1.6f;
    m.ToeLength = 0.8f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.35f;
    m.FrontBatter = 0.05f;
    m.BaseThickness = 0.4f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.3f;
    m.StemProjection = 0.3f;
    m.BackSurcharge = 10.0f;
    m.FrontSurcharge = 5.0f;
    m.FenceHeight = 1.2f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.3f;
    m.BackfillSlopeAngle = 10.0f;
    m.ActiveEarthPressureCoeff = 0.35f;
    m.WallFrictionAngleStability = 20.0f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationFrictionAngle = 30.0f;
    m.KeyHeight = 0.4f;
    m.KeyPosition = 1.2f;
    m.KeyWidth = 0.4f;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.fence = true;
    c.keyPresent = true;
}

// Wall 2: seismic, wall inertia with the normal pressure (Kh 0.2, surcharge
// inertia at 3.0 m), back batter 0.2, stem 0.4 above the backfill, heel
// tapered 0.45 -> 0.3. Stability by hand: B 2.9, e 0.583079 (triangle at the
// toe), q1 182.9862, zero 2.600763 from the toe; back soil 7.033951 m2 with
// its centroid 2.267463 above the base bottom.
inline void wall2(DesignModel& m, StabilityChoices& c) {
    commonSoil(m);
    m.ExposedHeight = 3.2f;
    m.EmbedmentDepth = 0.9f;
    m.HeelLength = 1.8f;
    m.ToeLength = 0.6f;
    m.StemTopThickness = 0.25f;
    m.StemBottomThickness = 0.5f;
    m.FrontBatter = 0.05f;
    m.BaseThickness = 0.45f;
    m.HeelEndThickness = 0.3f;
    m.ToeEndThickness = 0.3f;
    m.StemProjection = 0.4f;
    m.BackSurcharge = 10.0f;
    m.ActiveEarthPressureCoeff = 0.45f;
    m.WallFrictionAngleStability = 15.0f;
    m.BaseFrictionCoeff = 0.6f;
    m.FoundationCohesion = 10.0f;
    m.SeismicCoeffKh = 0.2f;
    m.SurchargeInertiaHeight = 3.0f;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    c.surchargeInertia = true;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.seismicCohesionWidth = CohesionWidthRule::DeductEccentricity;
}


// Wall 4: low wall on a long heel, no surcharge: e −0.055550, q1 36.02877
// at the heel end, q2 28.36379 at the toe end (B 2.8).
inline void wall4(DesignModel& m, StabilityChoices& c) {
    commonSoil(m);
    m.ExposedHeight = 1.2f;
    m.EmbedmentDepth = 0.5f;
    m.HeelLength = 2.2f;
    m.ToeLength = 0.3f;
    m.StemTopThickness = 0.25f;
    m.StemBottomThickness = 0.3f;
    m.BaseThickness = 0.35f;
    m.HeelEndThickness = 0.35f;
    m.ToeEndThickness = 0.35f;
    m.StemProjection = 0.1f;
    m.ActiveEarthPressureCoeff = 0.25f;
    m.WallFrictionAngleStability = 20.0f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationCohesion = 5.0f;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
}

}  // namespace handwalls
