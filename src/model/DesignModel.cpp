#include "model/DesignModel.h"

void DesignModel::resetToStartValues() {
    *this = DesignModel{};
    CurrentScreen = 0;
}

void DesignModel::resetForNewDesign() {
    SlidingSafetyFactor = 0;
    SectionCalcDone = 0;
}

void DesignModel::resetForClose() {
    CurrentScreen = 0;
    SlidingSafetyFactor = 0;
    SectionCalcDone = 0;
}

void DesignModel::prepareForOpen() { KeyHeight = 0; }

void DesignModel::startAfreshForOpen() {
    PageSurface* const target = PageTarget;
    const TaggedValue screen = CurrentScreen;
    const float startPage = PrintStartPage;
    *this = DesignModel{};
    PageTarget = target;
    CurrentScreen = screen;
    PrintStartPage = startPage;
    prepareForOpen();
}

void DesignModel::finishOpen(float surchargeInertiaHeight, float sectionSurchargeInertiaHeight,
                             const QString& lastLine) {
    SurchargeInertiaHeight = surchargeInertiaHeight;
    SectionSurchargeInertiaHeight = sectionSurchargeInertiaHeight;
    DeltaComputedFlag = lastLine;
    SectionCalcDone = 1;
}

void DesignModel::resetForNormalCase() {
    SeismicCoeffKh = 0;
    SeismicCoeffKv = 0;
    AllowableRebarTensionShort = 0;
    DeltaComputedFlag = 0;
}

void DesignModel::resetForSeismicCase() { DeltaComputedFlag = 0; }

void DesignModel::markWallFrictionTyped() { DeltaComputedFlag = 0; }

void DesignModel::clearSeismicCoefficients() {
    SeismicCoeffKh = 0;
    SeismicCoeffKv = 0;
}

void DesignModel::clearKey() { KeyHeight = 0; }

void DesignModel::withdrawStabilityResult() { SlidingSafetyFactor = 0; }

void DesignModel::withdrawSectionResult() { SectionCalcDone = 0; }

DesignModel& designModel() {
    static DesignModel model;
    return model;
}
