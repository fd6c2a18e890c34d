// Walls and allowables shared by the section-design tests.
#pragma once
#include <gtest/gtest.h>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "section/section_model.h"

namespace sectest {

// Bar positions of the catalogue used by the cases.
inline constexpr int kD13 = 2;
inline constexpr int kD16 = 4;
inline constexpr int kD25 = 10;
inline constexpr int kD25D29 = 11;

// Building practice, Fc 21, long-term: σca 7, τa 0.7, fa 1.4, σsa 195.
inline void setAllowables(DesignModel& m, float tensionLong = 195.0f) {
    m.AllowableCompression = 7.0f;
    m.AllowableShear = 0.7f;
    m.AllowableBond = 1.4f;
    m.AllowableRebarTensionLong = tensionLong;
    m.AllowableRebarTension = tensionLong;
}

inline SectionChoices buildingNormal() {
    SectionChoices c;
    c.standard = DesignStandard::Building;
    c.loadCase = LoadCase::Normal;
    c.frontSoil = FrontSoilRule::Counted;
    return c;
}

// The calculated spacing as the screen's label shows it (cut down).
inline int shownSpacing(const DesignModel& m, SectionPart p) {
    return static_cast<int>(std::floor(m.CalcSpacing[p]));
}

inline QString shown3(float v) { return formatNumber(v, QStringLiteral("0.000")); }

}  // namespace sectest

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
