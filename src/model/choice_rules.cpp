#include "model/choice_rules.h"

namespace {
bool seismicEarthPressure(SeismicLoadMethod m) {
    return m == SeismicLoadMethod::SeismicEarthPressure || m == SeismicLoadMethod::InertiaWithSeismicPressure;
}
}  // namespace

bool typedKaAdmitted(LoadCase loadCase, SeismicLoadMethod method) {
    // With no case chosen the dialog's method decides the formula too.
    return !(loadCase != LoadCase::Normal && seismicEarthPressure(method));
}

bool typedKaAdmitted(LoadCase loadCase, SeismicLoadMethod method, float backfillSlope) {
    return backfillSlope == 0.0f && typedKaAdmitted(loadCase, method);
}

bool sectionKaSourceAdmitted(KaSource conditions, KaSource section) {
    return conditions == KaSource::None || section != KaSource::None;
}

bool surchargeDeductionAdmitted(KaSource ka) { return ka != KaSource::Computed; }

bool seismicInputsAdmitted(LoadCase loadCase) { return loadCase != LoadCase::Normal; }

bool normalCheckMethodsAdmitted(LoadCase loadCase) { return loadCase != LoadCase::Seismic; }

bool surchargeInertiaAdmitted(LoadCase loadCase, SeismicLoadMethod method) {
    if (loadCase == LoadCase::Normal) return false;
    if (loadCase == LoadCase::Seismic) return method != SeismicLoadMethod::SeismicEarthPressure;
    return true;
}

bool surchargeInertiaHeightAdmitted(LoadCase loadCase, SeismicLoadMethod method, bool ticked) {
    return ticked && surchargeInertiaAdmitted(loadCase, method);
}

bool stabilityInertiaHeightAdmitted(LoadCase loadCase, bool ticked) { return ticked && loadCase != LoadCase::Normal; }

bool fenceHeightAdmitted(LoadCase loadCase, bool ticked) { return ticked && loadCase != LoadCase::Seismic; }

bool computedWallFrictionAdmitted(LoadCase loadCase) { return loadCase != LoadCase::Normal; }
