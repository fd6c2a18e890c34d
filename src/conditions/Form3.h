// The design-conditions screen: site, materials, design standard, load case,
// backfill and foundation soil, wall friction angles, base friction and the
// active earth-pressure coefficient, ending in the gate "寸法の入力 >" that
// copies everything into the model, checks it and opens the wall-dimension
// screen.
//
// Its option buttons are the live holders of the shared choices; every later
// calculation, report writer and the project file reads them directly:
//   opt_T / opt_D   design standard (building / road practice)
//   opt3 / opt4     load case (normal / seismic), set by the buttons cmd1 / cmd2
//   opt1 / opt2     KA typed / computed
//   opt5 / opt6     base friction typed / tan φB
//   opt7 / opt8     foundation cohesion considered / not
//
// Usage from other screens and dialogs:
//   Form3& f3 = forms().get<Form3>();
//   f3.HENSUU();                      // screen -> model, allowable stresses derived
//   f3.KEISAN();                      // HENSUU, then KA by the load case and seismic method
//   f3.Masatu();                      // μ := tan φB from Text11
//   f3.Ippan();                       // report chapter 1 on designModel().PageTarget
//   f3.gateRefusal(f3.HENSUU());      // what "寸法の入力 >" would refuse, asked without a word
//   f3.seismicCoefficientsChanged();  // the seismic dialog's OK or Cancel changed Kh / Kv
//   f3.Text1->setFocus();             // File>New and the back buttons
#pragma once
#include "conditions/allowable_stresses.h"
#include "conditions/earth_pressure.h"
#include "model/enums.h"
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

class Form4;

class Form3 : public VbForm {
    Q_OBJECT
public:
    // A back button of a later screen returns here: shown at the top left
    // with the site name selected.
    void showFromLaterScreen();
    Form3();

    void Form_Load() override;       // CurrentScreen := 1, soil lists of building practice
    void Form_Activate() override;   // CurrentScreen := 1, later screens hidden
    bool Form_QueryUnload() override; // the close box: File>Close's question, then File>Close
    void Form_Reset() override { m_vars = Variables{}; }

    // ---- site and design standard -----------------------------------------------
    VbTextBox* Text1 = nullptr;          // site name
    VbOptionButton* opt_T = nullptr;     // "建築基準法、建築基礎構造設計指針"
    VbOptionButton* opt_D = nullptr;     // "道路土工(擁壁工指針)"

    // ---- load case --------------------------------------------------------------
    VbFrame* Frame1 = nullptr;           // "・計 算 時"
    VbOptionButton* opt3 = nullptr;      // indicator of "常時"
    VbCommandButton* cmd1 = nullptr;     // "常時"
    VbOptionButton* opt4 = nullptr;      // indicator of "地震時"
    VbCommandButton* cmd2 = nullptr;     // "地震時"
    VbCommandButton* cmd4 = nullptr;     // "水平荷重の計算方法震度の入力" (seismic dialog)

    // ---- materials ----------------------------------------------------------------
    VbLabel* Label56 = nullptr;          // concrete strength caption (Fc / σck)
    VbTextBox* Text2 = nullptr;          // concrete design strength
    VbTextBox* text3 = nullptr;          // long-term allowable rebar tension
    VbLabel* Label12 = nullptr;          // "（短期）：ft="
    VbTextBox* Text13 = nullptr;         // short-term allowable rebar tension (seismic case)
    VbLabel* Label11 = nullptr;          // "N/mm2" of the short-term row
    VbLabel* Label54 = nullptr;          // allowable bearing caption (fe / qa)
    VbTextBox* text4 = nullptr;          // long-term allowable bearing
    VbTextBox* Text5 = nullptr;          // unit weight of the soil
    VbTextBox* Text6 = nullptr;          // unit weight of reinforced concrete

    // ---- backfill -------------------------------------------------------------------
    VbComboBox* cbo1 = nullptr;          // backfill soil type
    VbTextBox* Text7 = nullptr;          // β
    VbLabel* Label16 = nullptr;          // backfill cohesion, always "0"
    VbLabel* Label50 = nullptr;          // φ caption of the backfill
    VbTextBox* Text8 = nullptr;          // φ
    VbTextBox* Text10 = nullptr;         // δ of the stability check
    VbCommandButton* cmd7 = nullptr;     // "計算する" (seismic δ)
    VbTextBox* Text12 = nullptr;         // δ of the section design

    // ---- foundation -------------------------------------------------------------------
    VbComboBox* cbo2 = nullptr;          // foundation soil type
    VbLabel* Label46 = nullptr;          // φB caption
    VbTextBox* Text11 = nullptr;         // φB
    VbFrame* Frame2 = nullptr;           // cohesion frame
    VbTextBox* Text14 = nullptr;         // cohesion C
    VbOptionButton* opt7 = nullptr;      // "考慮する"
    VbOptionButton* opt8 = nullptr;      // "しない"
    VbFrame* Frame3 = nullptr;           // base friction frame
    VbTextBox* Text9 = nullptr;          // μ
    VbOptionButton* opt5 = nullptr;      // "直接入力"
    VbOptionButton* opt6 = nullptr;      // "tanφ"

    // ---- earth-pressure coefficient and gate --------------------------------------------
    VbFrame* Frame4 = nullptr;           // KA frame
    VbTextBox* Text15 = nullptr;         // KA
    VbOptionButton* opt1 = nullptr;      // indicator of "直接入力" (KA typed)
    VbCommandButton* cmd5 = nullptr;     // "直接入力"
    VbOptionButton* opt2 = nullptr;      // indicator of "計算する" (KA computed)
    VbCommandButton* cmd6 = nullptr;     // "計算する" (KA)
    VbCommandButton* cmd3 = nullptr;     // "寸法の入力 >"

    // ---- procedures ---------------------------------------------------------------------
    // The screen into the model, then the allowable stresses; the outcome
    // names a typed value whose derived stress single precision cannot hold.
    AllowableStressInput HENSUU();
    // The boxes and lists HENSUU copies into the model, as they stand.
    ConditionsInputs screenInputs() const;
    // HENSUU, then KA (and θk when needed) by the load case and the seismic
    // method. Refused (model as HENSUU left it) when a formula has no value;
    // the outcome names the input.
    EarthPressureOutcome KEISAN();
    // The seismic wall friction angle from φ, β and the stored θk.
    WallFrictionOutcome jDERUTA();
    // μ := tan φB from Text11.
    void Masatu();
    // Chapter 1 of the report (design conditions) on designModel().PageTarget.
    void Ippan();

    // The seismic dialog's OK or Cancel changed Kh and Kv (call it last, after
    // the dialog's own steps): a computed KA and a computed δ no longer hold
    // and are withdrawn.
    void seismicCoefficientsChanged();

    // The message that names an input refused by the earth-pressure and
    // seismic rules (its own box's message; Kh and Kv: the seismic dialog's).
    QString inputFaultMessage(ConditionsInput input) const;

    // The first check of "寸法の入力 >" that the conditions on the screen
    // fail, found without a message or a change to anything: the gate's
    // message (empty when every check passes), the control it leads to, and
    // what the gate does besides. stresses: what HENSUU returned for the
    // boxes as they stand (the gate runs it first; File>Open asks after its
    // replay, whether the design it opens would pass). Asked by File>Open,
    // a KA the design computes (opt2) counts as there with its box empty, as
    // the replay has just computed it into the model (a file may hold the
    // computed choice without the box's text).
    struct GateRefusal {
        enum class Then {
            Nothing,
            TypedKa,         // KA switched to direct entry before the message
            SeismicDialog    // the seismic dialog opened after the message
        };
        QString message;
        QWidget* focus = nullptr;
        Then then = Then::Nothing;
        // Where two checks share one sentence (φ of the backfill and of the
        // foundation, δ of the stability check and of the section design):
        // which box, as the screen names it ("背面土", "断面計算時"); a
        // seismic coefficient the seismic dialog refuses ("設計水平震度 Kh").
        QString box;
        bool refused() const { return !message.isEmpty(); }
        // The message with the box named, for a refusal read away from
        // the screen (no focus shows the box there).
        QString messageNamingBox() const;
    };
    enum class GateAsker { Button, FileOpen };
    GateRefusal gateRefusal(AllowableStressInput stresses, GateAsker asker = GateAsker::Button) const;
    // The first filled box whose number its row refuses (model/number_ranges.h),
    // in the gate's order, with the box named: what the wall screen asks
    // before its own boxes of a design that did not come through the gate
    // (a file opened unfinished). Empty when every filled box is admitted.
    QString conditionsOutOfRange() const;

    // Choices as the option buttons hold them.
    DesignStandard standard() const;
    LoadCase loadCase() const;
    KaSource kaSource() const;
    // Whether KA may be typed ("直接入力" on): not under a seismic earth
    // pressure, nor while the β box holds a slope (model/choice_rules.h).
    bool directKaEntryAdmitted() const;

public slots:
    void cmd1_Click();   // "常時"
    void cmd2_Click();   // "地震時"
    void cmd3_Click();   // "寸法の入力 >"
    void cmd4_Click();   // seismic dialog
    void cmd5_Click();   // KA "直接入力"
    void cmd6_Click();   // KA "計算する"
    void cmd7_Click();   // δ "計算する"

private slots:
    void opt_T_Click();
    void opt_D_Click();
    void opt2_Click();   // indicator of KA "計算する"
    void opt5_Click();
    void opt6_Click();
    void opt7_Click();
    void opt8_Click();
    void Text7_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void wireFields();
    void standardSwitch(DesignStandard s);
    void fillSoilLists(DesignStandard s);
    // The screen's three reaches of withdrawal (withdrawResults): most
    // boxes, the soil entries, the section wall friction.
    void invalidateFull();                   // EditReach::DesignConditions
    void invalidateStability();              // EditReach::StabilityVerdicts
    void invalidateSection();                // EditReach::SectionConditions
    void clearKa();
    void withdrawTypedKaNotAdmitted();       // a typed KA the rule no longer admits, at the gate
    void clearComputedDelta();
    void updateLocks();
    void enterFrom(QWidget* from);
    QString frictionPrompt() const;          // "内部摩擦角…" / "せん断抵抗角…"
    bool requireLoadCase();
    void openSeismicDialog();
    void refuseInput(ConditionsInput input);
    // "計算する" of KA: true when KA was computed and shown, false when refused.
    bool computeKa();
    Form4& form4();

    // The screen's own variables, all back at these values when it is reset.
    struct Variables {
        // The standard the soil lists and captions were last set for.
        DesignStandard standard = DesignStandard::None;
    } m_vars;
};
