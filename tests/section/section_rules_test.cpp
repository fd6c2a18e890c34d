// The ground-reaction form of each slab section (heel C and D, toe E and F)
// at the boundaries of the zero point of the base pressure, and the large-bar
// limit of the steel stress.
#include "model/DesignModel.h"
#include "section/section_model.h"

#include <gtest/gtest.h>

namespace {

// Toe 1.0, stem 0.5, heel 2.0: base 3.5, heel middle at 2.5, toe middle at
// 3.0 from the edge under the larger pressure.
DesignModel slabs(float e, float xn) {
    DesignModel m;
    m.ToeLength = 1.0f;
    m.StemBottomThickness = 0.5f;
    m.HeelLength = 2.0f;
    m.BaseWidth = 3.5f;
    m.Eccentricity = e;
    m.ZeroPressureDistance = xn;
    return m;
}

const char* name(SlabReactionForm f) {
    switch (f) {
    case SlabReactionForm::Trapezoid: return "Trapezoid";
    case SlabReactionForm::SectionTriangle: return "SectionTriangle";
    case SlabReactionForm::FreeEndTriangle: return "FreeEndTriangle";
    case SlabReactionForm::None: return "None";
    }
    return "?";
}

}  // namespace

TEST(SectionRules, SlabReactionFormByTheZeroPoint) {
    using F = SlabReactionForm;
    struct Case {
        SectionPart part;
        float e, xn;
        F form;
        float length;
    };
    const Case cases[] = {
        // Heel at the stem: a triangle from the section while the zero point
        // lies within the base and the larger pressure is at the toe.
        {SectionPart::C, 0.0f, 9.0f, F::Trapezoid, 0},         // uniform pressure
        {SectionPart::C, 0.5f, 3.5001f, F::Trapezoid, 0},      // zero point beyond the base
        {SectionPart::C, 0.7f, 3.5f, F::SectionTriangle, 2.0f},  // on the heel end: Xn − toe − stem
        {SectionPart::C, 0.8f, 3.0f, F::SectionTriangle, 1.5f},
        {SectionPart::C, 0.8f, 1.2f, F::None, 0},                 // under the stem: nothing reaches the heel
        {SectionPart::C, 0.8f, 1.5f, F::None, 0},                 // on the heel's root
        {SectionPart::C, -0.8f, 3.0f, F::Trapezoid, 0},
        {SectionPart::C, -0.8f, 1.5f, F::FreeEndTriangle, 1.5f},  // larger at the heel, zero point within it
        {SectionPart::C, -0.8f, 2.0f, F::Trapezoid, 0},
        // Heel middle: its own half only.
        {SectionPart::D, 0.0f, 9.0f, F::Trapezoid, 0},
        {SectionPart::D, 0.5f, 3.5f, F::Trapezoid, 0},          // on the heel end
        {SectionPart::D, 0.5f, 3.4f, F::SectionTriangle, 0.9f},  // Xn − (B − heel/2)
        {SectionPart::D, 0.5f, 2.5f, F::None, 0},                // on the middle: no reaction
        {SectionPart::D, 0.5f, 2.0f, F::None, 0},
        {SectionPart::D, -0.8f, 0.9f, F::FreeEndTriangle, 0.9f},  // |e|/B beyond 1/6: a triangle
        {SectionPart::D, -0.8f, 1.0f, F::Trapezoid, 0},
        {SectionPart::D, -0.5f, 0.9f, F::Trapezoid, 0},  // |e|/B within 1/6: no triangle, whatever Xn holds
        // Toe at the stem.
        {SectionPart::E, 0.0f, 9.0f, F::Trapezoid, 0},
        {SectionPart::E, 0.5f, 3.6f, F::Trapezoid, 0},
        {SectionPart::E, -0.5f, 3.5f, F::SectionTriangle, 1.0f},  // Xn − heel − stem
        {SectionPart::E, -0.5f, 3.0f, F::SectionTriangle, 0.5f},
        {SectionPart::E, 0.5f, 1.5f, F::Trapezoid, 0},            // the whole toe loaded
        {SectionPart::E, 0.5f, 1.0f, F::FreeEndTriangle, 1.0f},   // zero point on the toe's root
        {SectionPart::E, 0.5f, 0.6f, F::FreeEndTriangle, 0.6f},   // the toe end's triangle over Xn
        {SectionPart::E, -0.5f, 2.5f, F::None, 0},                // larger at the heel, zero on the toe's root
        {SectionPart::E, 0.5f, 0.0f, F::None, 0},                 // no pressure figure
        // Toe middle.
        {SectionPart::F, 0.0f, 9.0f, F::Trapezoid, 0},
        {SectionPart::F, 0.5f, 3.2f, F::Trapezoid, 0},  // larger at the toe
        {SectionPart::F, 0.5f, 0.5f, F::Trapezoid, 0},  // zero point on the toe middle
        {SectionPart::F, 0.5f, 0.4f, F::FreeEndTriangle, 0.4f},  // ... short of it: the toe end's triangle
        {SectionPart::F, -0.5f, 3.6f, F::Trapezoid, 0},
        {SectionPart::F, -0.5f, 3.5f, F::SectionTriangle, 0.5f},  // |Xn| − heel − stem − toe/2
        {SectionPart::F, -0.5f, 3.2f, F::SectionTriangle, 0.2f},
        {SectionPart::F, -0.5f, 3.0f, F::None, 0},                // on the middle
        // Other parts take the trapezoid.
        {SectionPart::A, 0.5f, 1.0f, F::Trapezoid, 0},
    };
    for (const Case& c : cases) {
        const SlabReaction r = slabReaction(slabs(c.e, c.xn), c.part);
        SCOPED_TRACE(testing::Message() << "part " << int(c.part) << " e " << c.e << " Xn " << c.xn);
        EXPECT_STREQ(name(r.form), name(c.form));
        EXPECT_NEAR(r.length, c.length, 1e-6);
    }
}

TEST(SectionRules, LargeBarLimitNeverRaisesTheLongTermStress) {
    DesignModel m;
    m.AllowableRebarTensionLong = 180;
    m.AllowableRebarTension = 300;
    m.BarArea[SectionPart::C] = 6.0f;
    EXPECT_EQ(sectionRebarTension(m, SectionPart::C, DesignStandard::Building, LoadCase::Normal), 180.0f);
    m.AllowableRebarTensionLong = 195;
    EXPECT_EQ(sectionRebarTension(m, SectionPart::C, DesignStandard::Building, LoadCase::Normal), 195.0f);
    m.AllowableRebarTensionLong = 196;
    EXPECT_EQ(sectionRebarTension(m, SectionPart::C, DesignStandard::Building, LoadCase::Normal), 195.0f);
    EXPECT_EQ(sectionRebarTension(m, SectionPart::C, DesignStandard::Road, LoadCase::Seismic), 300.0f);
}
