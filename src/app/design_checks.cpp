#include "app/design_checks.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "section/Form7.h"
#include "stability/Form4.h"

namespace {

// A section row's refusal names its part: the sentence is the same for all.
QString namingPart(const Form7& f7, const Form7::StressCheckRefusal& r) {
    switch (r.kind) {
    case Form7::StressCheckRefusal::Kind::Cover:
    case Form7::StressCheckRefusal::Kind::Bar:
    case Form7::StressCheckRefusal::Kind::Spacing:
    case Form7::StressCheckRefusal::Kind::SpacingWider:
        return QStringLiteral("%1（%2）").arg(r.message, f7.row(r.part).caption->Caption());
    default: break;
    }
    return r.message;
}

}  // namespace

Form3::GateRefusal conditionsRefusal(AllowableStressInput stresses, bool kaComputable) {
    return forms().get<Form3>().gateRefusal(stresses, kaComputable ? Form3::GateAsker::FileOpen : Form3::GateAsker::Button);
}

QString stabilityInputRefusal() {
    const Form4::InputRefusal input = forms().get<Form4>().inputRefusal();
    return input.refused() ? input.message : QString();
}

QString stabilityVerdictRefusal(const StabilityOutcome& stability) {
    return forms().get<Form4>().verdictRefusal(stability);
}

QString stabilityHandOverRefusal() {
    // No stability result whose sliding safety factor is 0 is handed over.
    return designModel().SlidingSafetyFactor == 0 ? Form7::slidingFactorZeroRefusal() : QString();
}

QString sectionCoefficientRefusal() { return forms().get<Form7>().coefficientRefusal(); }

QString stressRefusal() {
    const Form7& f7 = forms().get<Form7>();
    const Form7::StressCheckRefusal stress = f7.stressCheckRefusal();
    return stress.refused() ? namingPart(f7, stress) : QString();
}
