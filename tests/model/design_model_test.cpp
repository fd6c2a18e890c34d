#include "model/DesignModel.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A design in the middle of its life: every kind of field holds something.
std::unique_ptr<DesignModel> filledModel() {
    auto m = std::make_unique<DesignModel>();
    m->CurrentScreen = 3;
    m->SectionCalcDone = 1;
    m->DeltaComputedFlag = 1;
    m->SlidingSafetyFactor = 1.6f;
    m->SiteName = QStringLiteral("現場");
    m->KeyHeight = 0.5f;
    m->SeismicCoeffKh = 0.2f;
    m->SeismicCoeffKv = 0.1f;
    m->AllowableRebarTensionShort = 295.0f;
    m->SurchargeInertiaHeight = 3.0f;
    m->SectionSurchargeInertiaHeight = 2.0f;
    m->BaseWidth = 3.2f;
    m->PartArea[WeightPart::Stem] = 1.25f;
    m->SectionMoment[15] = 100.0f;
    m->BarName[SectionPart::G] = QStringLiteral("D13");
    m->RegionalFactorCz = 0.85;
    return m;
}

// The fields no reset point touches keep their values.
void expectUntouchedKept(const DesignModel& m) {
    EXPECT_EQ(m.SiteName, QStringLiteral("現場"));
    EXPECT_EQ(m.BaseWidth, 3.2f);
    EXPECT_EQ(m.PartArea[WeightPart::Stem], 1.25f);
    EXPECT_EQ(m.SectionMoment[15], 100.0f);
    EXPECT_EQ(m.BarName[SectionPart::G], QStringLiteral("D13"));
    EXPECT_TRUE(m.RegionalFactorCz == 0.85);
}

TEST(DesignModelReset, StartValues) {
    auto m = filledModel();
    m->resetToStartValues();
    EXPECT_TRUE(m->CurrentScreen == 0);
    EXPECT_FALSE(m->CurrentScreen.isEmpty());
    // Right after start-up the section flag is empty and counts as 0.
    EXPECT_TRUE(m->SectionCalcDone.isEmpty());
    EXPECT_TRUE(m->SectionCalcDone == 0);
    EXPECT_TRUE(m->RegionalFactorCz.isEmpty());
    EXPECT_EQ(m->SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(m->SiteName.isEmpty());
    EXPECT_EQ(m->PartArea[WeightPart::Stem], 0.0f);
    EXPECT_TRUE(m->BarName[SectionPart::G].isEmpty());
    EXPECT_EQ(m->PageTarget, nullptr);
}

TEST(DesignModelReset, NewClearsOnlyTheResultFlags) {
    auto m = filledModel();
    m->resetForNewDesign();
    EXPECT_EQ(m->SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(m->SectionCalcDone == 0);
    EXPECT_TRUE(m->CurrentScreen == 3);  // the screen sets it when it loads
    EXPECT_EQ(m->KeyHeight, 0.5f);
    expectUntouchedKept(*m);
}

TEST(DesignModelReset, CloseClearsScreenAndResultFlags) {
    auto m = filledModel();
    m->resetForClose();
    EXPECT_TRUE(m->CurrentScreen == 0);
    EXPECT_EQ(m->SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(m->SectionCalcDone == 0);
    EXPECT_TRUE(m->DeltaComputedFlag == 1);
    expectUntouchedKept(*m);
}

TEST(DesignModelReset, OpenClearsKeyThenTakesFlagTextAndHeights) {
    auto m = filledModel();
    m->SectionCalcDone = 0;
    m->prepareForOpen();
    EXPECT_EQ(m->KeyHeight, 0.0f);
    m->finishOpen(1.5f, 2.5f, QStringLiteral("1"));
    EXPECT_EQ(m->SurchargeInertiaHeight, 1.5f);
    EXPECT_EQ(m->SectionSurchargeInertiaHeight, 2.5f);
    EXPECT_TRUE(m->DeltaComputedFlag.isText());
    EXPECT_TRUE(m->DeltaComputedFlag == 1);  // the report's test for 1 reads the text by value
    EXPECT_TRUE(m->SectionCalcDone == 1);
    EXPECT_EQ(m->SlidingSafetyFactor, 1.6f);
    expectUntouchedKept(*m);
}

// File>Open starts from nothing an earlier design left, but keeps where the
// report is drawn, the current screen and the print job's first page.
TEST(DesignModelReset, OpenStartsAfresh) {
    auto m = filledModel();
    PageSurface* const target = reinterpret_cast<PageSurface*>(m.get());
    m->PageTarget = target;
    m->CurrentScreen = 2;
    m->PrintStartPage = 5;
    m->SeismicAngleDeg = 30.0f;
    m->startAfreshForOpen();
    EXPECT_EQ(m->PageTarget, target);
    EXPECT_TRUE(m->CurrentScreen == 2);
    EXPECT_EQ(m->PrintStartPage, 5.0f);
    EXPECT_EQ(m->KeyHeight, 0.0f);
    EXPECT_EQ(m->SeismicAngleDeg, 0.0f);
    EXPECT_EQ(m->SlidingSafetyFactor, 0.0f);
    EXPECT_EQ(m->BaseWidth, 0.0f);
    EXPECT_EQ(m->SiteName, QString());
    EXPECT_TRUE(m->RegionalFactorCz.isEmpty());
}

TEST(DesignModelReset, LoadCaseButtons) {
    auto m = filledModel();
    m->resetForSeismicCase();
    EXPECT_TRUE(m->DeltaComputedFlag == 0);
    EXPECT_EQ(m->SeismicCoeffKh, 0.2f);

    m = filledModel();
    m->resetForNormalCase();
    EXPECT_TRUE(m->DeltaComputedFlag == 0);
    EXPECT_EQ(m->SeismicCoeffKh, 0.0f);
    EXPECT_EQ(m->SeismicCoeffKv, 0.0f);
    EXPECT_EQ(m->AllowableRebarTensionShort, 0.0f);
    EXPECT_EQ(m->SlidingSafetyFactor, 1.6f);
    expectUntouchedKept(*m);
}

TEST(DesignModelReset, SmallResetsTouchOneThing) {
    auto m = filledModel();
    m->clearSeismicCoefficients();
    EXPECT_EQ(m->SeismicCoeffKh, 0.0f);
    EXPECT_EQ(m->SeismicCoeffKv, 0.0f);
    EXPECT_EQ(m->AllowableRebarTensionShort, 295.0f);
    EXPECT_TRUE(m->DeltaComputedFlag == 1);

    m->markWallFrictionTyped();
    EXPECT_TRUE(m->DeltaComputedFlag == 0);

    m->clearKey();
    EXPECT_EQ(m->KeyHeight, 0.0f);

    m->withdrawStabilityResult();
    EXPECT_EQ(m->SlidingSafetyFactor, 0.0f);
    EXPECT_TRUE(m->SectionCalcDone == 1);

    m->withdrawSectionResult();
    EXPECT_TRUE(m->SectionCalcDone == 0);
    EXPECT_TRUE(m->CurrentScreen == 3);
    expectUntouchedKept(*m);
}

TEST(DesignModel, OneProcessWideModel) {
    EXPECT_EQ(&designModel(), &designModel());
}

}  // namespace

namespace {
// A part type holds its part and indexes the model's arrays with it.
constexpr int indexOf(SectionPart p) { return p; }
}  // namespace

TEST(DesignModelStorage, PieceTaggedElementsKeepADoubleAndPartsIndexTheirArrays) {
    DesignModel m;
    // The stem design keeps unrounded working values in elements 9 to 11.
    const double third = 1.0 / 3.0;
    m.PieceArea[9] = third;
    m.PieceArmX[9] = third;
    m.PieceArmY[11] = third;
    EXPECT_EQ(m.PieceArea[9], third);
    EXPECT_EQ(m.PieceArmX[9], third);
    EXPECT_EQ(m.PieceArmY[11], third);
    EXPECT_NE(m.PieceArea[9], static_cast<double>(static_cast<float>(third)));

    EXPECT_EQ(indexOf(SectionPart::D), 3);
    EXPECT_EQ(int(WeightPart::FrontSoil), kWeightPartCount);
    m.SectionDepth[SectionPart::G] = 30.0f;
    EXPECT_EQ(m.SectionDepth[6], 30.0f);
}
