// A worked wall for the section-design chapter: the model as the stability
// model and the section-design screen leave it after a passed stress check,
// with hand-worked numbers (building practice, normal case, Fc 21, long-term
// rebar tension 195, bond 1.4, cover 60).
#pragma once

#include <QString>

#include "model/DesignModel.h"
#include "report/pages/section_report_choices.h"

namespace rctest {

// Everything one check section shows in its stress-check block.
struct PartResult {
    float thickness, depth;        // cm
    const char* bar;
    float area;                    // cm2
    float calcSpacing, designSpacing;  // mm
    float requiredSteel, requiredPerimeter;
    float p, k, j, sc, ss, tc;
};

inline void setPart(DesignModel& m, SectionPart part, const PartResult& r) {
    m.SectionThickness[part] = r.thickness;
    m.SectionDepth[part] = r.depth;
    m.SectionLeverArm[part] = 0.875f * r.depth;
    m.BarName[part] = QString::fromUtf8(r.bar);
    m.BarArea[part] = r.area;
    m.CalcSpacing[part] = r.calcSpacing;
    m.DesignSpacing[part] = r.designSpacing;
    m.RequiredSteel[part] = r.requiredSteel;
    m.RequiredPerimeter[part] = r.requiredPerimeter;
    m.SteelRatio[part] = r.p;
    m.NeutralAxisRatio[part] = r.k;
    m.StressLeverRatio[part] = r.j;
    m.ConcreteStress[part] = r.sc;
    m.SteelStress[part] = r.ss;
    m.ShearStress[part] = r.tc;
}

// B 3.0, e +0.3, q1 100, toe 0.8, stem 0.3 / 0.4, heel 1.8, slab loads 60:
// Xn 4.000 and V1..V6 = 100, 70, 25, 80, 47.5, 90; heel and toe forces
// worked from them.
inline DesignModel workedSectionDesign() {
    DesignModel m;
    m.SectionCalcDone = 1;
    m.ChapterNo = QStringLiteral("２");
    m.ConcreteUnitWeight = 24;
    m.BackfillUnitWeight = 18;
    m.BackfillFrictionAngle = 30;
    m.BackfillSlopeAngle = 0;
    m.WallFrictionAngleSection = 15;
    m.BackSurcharge = 10;
    m.FrontSurcharge = 0;
    m.AllowableCompression = 7;
    m.AllowableShear = 0.7f;
    m.AllowableBond = 1.4f;
    m.AllowableRebarTension = 195;
    m.AllowableRebarTensionLong = 195;

    m.ExposedHeight = 2.0f;
    m.EmbedmentDepth = 0.8f;
    m.WallHeight = 2.8f;
    m.BaseThickness = 0.4f;
    m.BackfillAboveBase = 2.4f;
    m.StemProjection = 0.2f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.4f;
    m.FrontBatter = 0;
    m.BackBatter = 0.1f;
    m.ToeLength = 0.8f;
    m.HeelLength = 1.8f;
    m.BaseWidth = 3.0f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.4f;
    m.FrontSoilDepth = 0.4f;
    m.PartArea = {0, 0.98f, 0.72f, 0.32f, 0, 4.2f, 0, 0.32f};

    m.Eccentricity = 0.3f;
    m.BasePressureMax = 100;
    m.ZeroPressureDistance = 4.0f;
    m.GroundReaction = {0, 100, 70, 25, 80, 47.5f, 90};
    m.SlabLoad = {0, 60, 60, 60, 60};
    m.StemBackAngle = 2.2026f;
    m.SectionKA = 0.3f;

    // Stem: H = 1.1 above A, 2.4 above B; cos(17.2026°) = 0.9553.
    m.StemEarthThrustA = 3.121f;
    m.StemSurchargeThrustA = 3.152f;
    m.StemEarthThrustB = 14.856f;
    m.StemSurchargeThrustB = 6.878f;
    m.SectionMoment[1] = 287812;
    m.SectionShear[1] = 6273;
    m.SectionMoment[2] = 2000000;
    m.SectionShear[2] = 30000;
    // Heel C: M1 = 60·1.8²/2, M2 = (70 + 2·25)·1.8²/6.
    m.SectionMoment[3] = 97.2f;
    m.SectionMoment[4] = 64.8f;
    m.SectionMoment[5] = 3240000;
    m.SectionShear[3] = 108;
    m.SectionShear[4] = 85.5f;
    m.SectionShear[5] = 22500;
    // Heel D over the outer 0.9 m.
    m.SectionMoment[6] = 24.3f;
    m.SectionMoment[7] = 13.1625f;
    m.SectionMoment[8] = 1113750;
    m.SectionShear[6] = 54;
    m.SectionShear[7] = 32.625f;
    m.SectionShear[8] = 21375;
    // Toe E: M2 = (80 + 2·100)·0.8²/6.
    m.SectionMoment[9] = 19.2f;
    m.SectionMoment[10] = 29.86667f;
    m.SectionMoment[11] = 1066667;
    m.SectionShear[9] = 48;
    m.SectionShear[10] = 72;
    m.SectionShear[11] = 24000;

    setPart(m, SectionPart::A, {35, 28.35f, "D13", 1.267f, 2129.7f, 250, 0.595f, 1.806f, 0.00179f, 0.206f, 0.931f, 0.373f, 21.511f, 0.024f});
    // The section-design worked case: D 40, d 33.2, D16 at 250.
    setPart(m, SectionPart::B, {40, 33.2f, "D16", 1.986f, 562.5f, 250, 3.531f, 7.376f, 0.00239f, 0.234f, 0.922f, 1.679f, 82.260f, 0.098f});
    setPart(m, SectionPart::C, {40, 33.2f, "D16", 1.986f, 345.2f, 250, 5.720f, 5.532f, 0.00239f, 0.234f, 0.922f, 2.720f, 133.260f, 0.074f});
    setPart(m, SectionPart::D, {40, 33.2f, "D13", 1.267f, 421.0f, 250, 1.966f, 5.256f, 0.00153f, 0.192f, 0.936f, 1.095f, 72.190f, 0.069f});
    setPart(m, SectionPart::E, {40, 33.2f, "D13", 1.267f, 389.4f, 250, 1.883f, 5.902f, 0.00153f, 0.192f, 0.936f, 1.049f, 69.130f, 0.077f});
    return m;
}

inline SectionReportChoices workedChoices() {
    SectionReportChoices c;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoil = FrontSoilRule::Counted;
    c.sectionKaSource = KaSource::Computed;
    c.designSpacing = {250, 250, 250, 250, 250, 0, 0};
    return c;
}

}  // namespace rctest
