// What the two check-method dialogs share (Form14 for the normal case, Form21
// for the seismic case): the loaded-width choice for the base cohesion (a
// caption and two options, offered only while the foundation soil has
// cohesion), the withdrawal of the stability verdicts by every choice, the
// overturning and loaded-width refusals of "ＯＫ" and its hand-back to
// "安定性の検討", and "キャンセル" (also the close box), which discards the
// dialog with every choice in it. Each dialog's checks of "ＯＫ" are a query
// (okRefusal) that "安定性の検討" asks as well.
//
// Usage (a derived dialog's constructor and "ＯＫ"):
//   setLoadedWidthControls(lbl1, opt4, opt5);
//   connect(opt1, &VbOptionButton::clicked, this, &Form14::option_Click);
//   connect(cmd2, &VbCommandButton::clicked, this, &Form14::cmd2_Click);
//   if (!okAccepted()) return;   confirm();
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

    // The first check of "ＯＫ" that the dialog's choices fail with the
    // foundation's cohesion (an overturning rule; the sliding rule, then the
    // surcharge inertia's height when it is counted, of the seismic case;
    // the loaded width with cohesion), found without a message or a change
    // to anything: its message (empty when "ＯＫ" takes the choices) and the
    // control it leads to. "安定性の検討" and so File>Open ask it too.
    struct OkRefusal {
        QString message;
        QWidget* focus = nullptr;
        bool refused() const { return !message.isEmpty(); }
    };
    virtual OkRefusal okRefusal(float foundationCohesion) const = 0;

protected:
    CheckMethodDialog() = default;
    void setLoadedWidthControls(VbLabel* caption, VbOptionButton* deductEccentricity,
                                VbOptionButton* fullWidthLessUplift);

    // okRefusal(): no overturning rule chosen.
    static OkRefusal missingOverturning();
    // okRefusal(): the loaded width missing with cohesion (nothing refused
    // otherwise).
    OkRefusal loadedWidthRefusal(float foundationCohesion) const;
    // "ＯＫ": false, after the message of okRefusal() with the design's
    // cohesion, when it refuses the choices.
    bool okAccepted() const;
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
