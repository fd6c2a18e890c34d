#include "stability/FormCheckMethod.h"

#include "app/result_withdrawal.h"

#include "model/DesignModel.h"
#include "platform/shell.h"
#include "stability/Form4.h"

#include <QCloseEvent>

void CheckMethodDialog::setLoadedWidthControls(VbLabel* caption, VbOptionButton* deductEccentricity,
                                               VbOptionButton* fullWidthLessUplift) {
    m_widthCaption = caption;
    m_deductEccentricity = deductEccentricity;
    m_fullWidthLessUplift = fullWidthLessUplift;
}

void CheckMethodDialog::prepareLoadedWidth(float foundationCohesion) {
    if (foundationCohesion != 0.0f) {
        offerLoadedWidth();
        return;
    }
    m_widthCaption->setEnabled(false);
    m_deductEccentricity->setValue(false);
    m_fullWidthLessUplift->setValue(false);
    m_deductEccentricity->setEnabled(false);
    m_fullWidthLessUplift->setEnabled(false);
}

void CheckMethodDialog::offerLoadedWidth() {
    m_widthCaption->setEnabled(true);
    m_deductEccentricity->setEnabled(true);
    m_fullWidthLessUplift->setEnabled(true);
}

CohesionWidthRule CheckMethodDialog::cohesionWidthRule() const {
    if (m_deductEccentricity->Value()) return CohesionWidthRule::DeductEccentricity;
    if (m_fullWidthLessUplift->Value()) return CohesionWidthRule::FullWidthLessUplift;
    return CohesionWidthRule::None;
}

bool CheckMethodDialog::loadedWidthMissing(float foundationCohesion) const {
    return foundationCohesion != 0.0f && cohesionWidthRule() == CohesionWidthRule::None;
}

CheckMethodDialog::OkRefusal CheckMethodDialog::missingOverturning() {
    return {QStringLiteral("転倒に対する検討方法をチェックして下さい。"), nullptr};
}

CheckMethodDialog::OkRefusal CheckMethodDialog::loadedWidthRefusal(float foundationCohesion) const {
    if (!loadedWidthMissing(foundationCohesion)) return {};
    return {QStringLiteral("底版の有効載荷面積に対する検討方法をチェックして下さい。"), nullptr};
}

bool CheckMethodDialog::okAccepted() const {
    const OkRefusal r = okRefusal(designModel().FoundationCohesion);
    if (r.refused()) showInputError(r.message, r.focus);
    return !r.refused();
}

void CheckMethodDialog::confirm() {
    Hide();
    forms().get<Form4>().cmd3->setFocus(Qt::OtherFocusReason);
}

void CheckMethodDialog::option_Click() {
    withdrawResults(EditReach::StabilityVerdicts);
}

void CheckMethodDialog::cmd2_Click() {
    // Discarding choices a stability result may have been made with withdraws
    // that result, as choosing another method would.
    if (hasAnyChoice())
        withdrawResults(EditReach::StabilityVerdicts);
    forms().discard(this);
}

void CheckMethodDialog::closeEvent(QCloseEvent* e) {
    // The close box is the same as "キャンセル".
    e->ignore();
    cmd2_Click();
}
