#include "app/design_checks.h"

#include "conditions/Form3.h"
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

QString firstDesignRefusal(const DesignCheckInputs& in) {
    FormRegistry& r = forms();
    // "寸法の入力 >"
    const Form3::GateRefusal gate = r.get<Form3>().gateRefusal(in.stresses, Form3::GateAsker::FileOpen);
    if (gate.refused()) return gate.messageNamingBox();
    if (!in.coefficientFault.isEmpty()) return in.coefficientFault;
    // "安定性の検討"
    Form4& f4 = r.get<Form4>();
    const Form4::InputRefusal input = f4.inputRefusal();
    if (input.refused()) return input.message;
    if (const QString v = f4.verdictRefusal(in.stability); !v.isEmpty()) return v;
    // "断面計算 >" hands over no stability result whose sliding safety
    // factor is 0.
    if (designModel().SlidingSafetyFactor == 0) return Form7::slidingFactorZeroRefusal();
    // "断面計算 >", then "応力度計算"
    const Form7& f7 = r.get<Form7>();
    if (const QString c = f7.coefficientRefusal(); !c.isEmpty()) return c;
    if (!in.sectionCoefficientFault.isEmpty()) return in.sectionCoefficientFault;
    const Form7::StressCheckRefusal stress = f7.stressCheckRefusal();
    if (stress.refused()) return namingPart(f7, stress);
    return QString();
}
