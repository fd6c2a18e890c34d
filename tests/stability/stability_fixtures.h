// Walls and checks shared by the stability-model tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/DesignModel.h"
#include "stability/stability_model.h"

namespace stabtest {

// The worked wall of the engineers' example: normal case, no fence, no
// haunch, level backfill, front soil and vertical thrust components counted.
inline void setReferenceWall(DesignModel& m) {
    m.ExposedHeight = 2.0f;
    m.EmbedmentDepth = 0.5f;
    m.HeelLength = 1.2f;
    m.ToeLength = 0.4f;
    m.StemTopThickness = 0.2f;
    m.StemBottomThickness = 0.35f;
    m.FrontBatter = 0.05f;
    m.BaseThickness = 0.35f;
    m.HeelEndThickness = 0.35f;
    m.ToeEndThickness = 0.35f;
    m.StemProjection = 0.2f;
    m.BackSurcharge = 10.0f;
    m.FrontSurcharge = 0.0f;
    m.FenceHeight = 0.0f;
    m.HaunchWidth = 0.0f;
    m.HaunchHeight = 0.0f;
    m.BackfillSlopeAngle = 0.0f;
    m.ActiveEarthPressureCoeff = 0.333f;
    m.WallFrictionAngleStability = 20.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ConcreteUnitWeight = 24.0f;
    m.BaseFrictionCoeff = 0.5f;
    m.FoundationCohesion = 0.0f;
    m.FoundationFrictionAngle = 30.0f;
    m.SeismicCoeffKh = 0.0f;
    m.SurchargeInertiaHeight = 0.0f;
    m.KeyHeight = 0.0f;
    m.KeyPosition = 0.0f;
}

inline StabilityChoices referenceChoices() {
    StabilityChoices c;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoilCounted = true;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.normalOverturning = NormalOverturningRule::FactorAtLeast1_5;
    return c;
}

// A value printed with the given text ("5.064", "0.0602") matches when it
// rounds to that text: within half a unit of its last printed digit.
inline ::testing::AssertionResult printedAs(const char* valueExpr, const char*, double value,
                                            const std::string& text) {
    const auto dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : int(text.size() - dot - 1);
    const double tol = 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-6);
    const double expected = std::stod(text);
    if (std::fabs(value - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << valueExpr << " = " << value << ", printed as " << text
                                         << " expected";
}
#define EXPECT_PRINTED(value, text) EXPECT_PRED_FORMAT2(::stabtest::printedAs, value, std::string(text))

// Every real field and array element the stability model writes.
inline bool allStabilityFieldsFinite(const DesignModel& m, std::string* which = nullptr) {
    struct F { const char* name; float DesignModel::*p; };
    static const F fields[] = {
        {"BackTopToHeelEnd", &DesignModel::BackTopToHeelEnd}, {"BaseWidth", &DesignModel::BaseWidth},
        {"BackBatter", &DesignModel::BackBatter}, {"WallHeight", &DesignModel::WallHeight},
        {"BackfillAboveBase", &DesignModel::BackfillAboveBase}, {"FrontSoilDepth", &DesignModel::FrontSoilDepth},
        {"SlopeRise", &DesignModel::SlopeRise}, {"VirtualBackHeight", &DesignModel::VirtualBackHeight},
        {"ActiveThrust", &DesignModel::ActiveThrust}, {"ActiveThrustH", &DesignModel::ActiveThrustH},
        {"ActiveThrustV", &DesignModel::ActiveThrustV}, {"SurchargeThrust", &DesignModel::SurchargeThrust},
        {"SurchargeThrustH", &DesignModel::SurchargeThrustH}, {"SurchargeThrustV", &DesignModel::SurchargeThrustV},
        {"BackSurchargeLoad", &DesignModel::BackSurchargeLoad}, {"FrontSurchargeLoad", &DesignModel::FrontSurchargeLoad},
        {"ActiveThrustVUsed", &DesignModel::ActiveThrustVUsed}, {"SurchargeThrustVUsed", &DesignModel::SurchargeThrustVUsed},
        {"SelfWeightTotal", &DesignModel::SelfWeightTotal}, {"VerticalForceTotal", &DesignModel::VerticalForceTotal},
        {"BackSurchargeArmX", &DesignModel::BackSurchargeArmX}, {"FrontSurchargeArmX", &DesignModel::FrontSurchargeArmX},
        {"ThrustVArmX", &DesignModel::ThrustVArmX}, {"SurchargeThrustVArmX", &DesignModel::SurchargeThrustVArmX},
        {"SelfWeightMomentX", &DesignModel::SelfWeightMomentX}, {"SelfWeightMomentY", &DesignModel::SelfWeightMomentY},
        {"OverturningMoment", &DesignModel::OverturningMoment}, {"ResistingMoment", &DesignModel::ResistingMoment},
        {"OverturningSafetyFactor", &DesignModel::OverturningSafetyFactor},
        {"ResultantPosition", &DesignModel::ResultantPosition}, {"Eccentricity", &DesignModel::Eccentricity},
        {"BasePressureMax", &DesignModel::BasePressureMax}, {"BasePressureMin", &DesignModel::BasePressureMin},
        {"SlidingResistance", &DesignModel::SlidingResistance}, {"EffectiveBaseWidth", &DesignModel::EffectiveBaseWidth},
        {"SlidingSafetyFactor", &DesignModel::SlidingSafetyFactor},
        {"ZeroPressureDistance", &DesignModel::ZeroPressureDistance}, {"KeyWedgeLength", &DesignModel::KeyWedgeLength},
        {"KeyMeanPressure", &DesignModel::KeyMeanPressure}, {"KeyPressure1", &DesignModel::KeyPressure1},
        {"KeyPressure2", &DesignModel::KeyPressure2}, {"KeyPassivePressure", &DesignModel::KeyPassivePressure},
        {"KeyBaseReaction", &DesignModel::KeyBaseReaction}, {"KeySlidingSafetyFactor", &DesignModel::KeySlidingSafetyFactor},
        {"HorizontalForceTotal", &DesignModel::HorizontalForceTotal},
    };
    for (const F& f : fields)
        if (!std::isfinite(m.*(f.p))) {
            if (which) *which = f.name;
            return false;
        }
    auto arrayFinite = [&](const auto& a, const char* name) {
        for (double v : a)
            if (!std::isfinite(v)) {
                if (which) *which = name;
                return false;
            }
        return true;
    };
    return arrayFinite(m.PartArea, "PartArea") && arrayFinite(m.PartArmX, "PartArmX") &&
           arrayFinite(m.PartArmY, "PartArmY") && arrayFinite(m.PieceArea, "PieceArea") &&
           arrayFinite(m.PieceArmX, "PieceArmX") && arrayFinite(m.PieceArmY, "PieceArmY") &&
           std::isfinite(m.KeySlidingResistance.toDouble());
}

inline double partWeight(const DesignModel& m, int k) {
    return (k <= WeightPart::Haunch ? m.ConcreteUnitWeight : m.BackfillUnitWeight) * double(m.PartArea[k]);
}

}  // namespace stabtest
