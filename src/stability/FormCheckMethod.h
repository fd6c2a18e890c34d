// What the two check-method dialogs share (Form14 for the normal case, Form21
// for the seismic case): the loaded-width choice for the base cohesion (a
// caption and two options, offered only while the foundation soil has
// cohesion), the withdrawal of the stability verdicts by every choice, the
// overturning and loaded-width refusals of "ＯＫ" and its hand-back to
// "安定性の検討", and "キャンセル" (also the close box), which discards the
// dialog with every choice in it.
//
// Usage (a derived dialog's constructor and "ＯＫ"):
//   setLoadedWidthControls(lbl1, opt4, opt5);
//   connect(opt1, &VbOptionButton::clicked, this, &Form14::option_Click);
//   connect(cmd2, &VbCommandButton::clicked, this, &Form14::cmd2_Click);
//   if (!loadedWidthAccepted()) return;   confirm();
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"
#include "stability/stability_model.h"

class CheckMethodDialog : public VbDialog {
    Q_OBJECT
public:
    // Before every opening by the wall screen: with cohesion the loaded-width
    // choice is offered; without it, it is deselected and disabled.
    void prepareLoadedWidth(float foundationCohesion);
    // The loaded-width caption and options enabled (the stability check asks
    // for the choice).
    void offerLoadedWidth();
    CohesionWidthRule cohesionWidthRule() const;
    // With cohesion a loaded width must be chosen.
    bool loadedWidthMissing(float foundationCohesion) const;
    // True when any choice of the dialog is made.
    virtual bool hasAnyChoice() const = 0;

protected:
    CheckMethodDialog() = default;
    void setLoadedWidthControls(VbLabel* caption, VbOptionButton* deductEccentricity,
                                VbOptionButton* fullWidthLessUplift);

    // "ＯＫ": the message when no overturning rule is chosen.
    static void refuseMissingOverturning();
    // "ＯＫ": false, after its message, when the loaded width is missing.
    bool loadedWidthAccepted() const;
    // "ＯＫ" accepted: hidden (the choices stay), focus back on "安定性の検討".
    void confirm();

    void closeEvent(QCloseEvent* e) override;

protected slots:
    // Any choice withdraws the verdicts made with the earlier one.
    void option_Click();
    // "キャンセル".
    void cmd2_Click();

private:
    VbLabel* m_widthCaption = nullptr;
    VbOptionButton* m_deductEccentricity = nullptr;
    VbOptionButton* m_fullWidthLessUplift = nullptr;
};
