// The seismic-case check-method dialog "安全性の検討方法（地震時）": the
// overturning rule, the sliding factor, the loaded width for the base
// cohesion and the inertia of the back surcharge with its action height.
// Modal; "ＯＫ" copies the action height into SurchargeInertiaHeight and hides
// the dialog, its controls staying the record of the choices; "キャンセル"
// discards it.
//
// Usage (the wall screen's "安定性の検討方法"):
//   forms().get<Form21>().prepareForOpening(designModel().FoundationCohesion,
//                                           forms().get<Form25>().Method());
//   shell().runModal(forms().get<Form21>());
//   forms().get<Form21>().surchargeInertia();     // chk1 == 1
#pragma once
#include "model/enums.h"
#include "stability/FormCheckMethod.h"

class Form21 : public CheckMethodDialog {
    Q_OBJECT
public:
    Form21();

    // ---- controls ----------------------------------------------------------
    VbLabel* Label1 = nullptr;          // "安全性の検討方法（地震時）" (green heading)
    VbFrame* Frame1 = nullptr;          // "転倒に対する検討"
    VbOptionButton* opt1 = nullptr;     // "転倒安全率 Ｆ≧1.0 による"
    VbOptionButton* opt2 = nullptr;     // "転倒安全率 Ｆ≧1.2 による"
    VbOptionButton* opt3 = nullptr;     // "ｅ≦Ｂ/2 を満足させる"
    VbOptionButton* opt4 = nullptr;     // "ｅ≦Ｂ/3 を満足させる"
    VbOptionButton* opt9 = nullptr;     // "転倒安全率 Ｆ≧1.0 かつ ｅ≦Ｂ/2 による"
    VbOptionButton* opt10 = nullptr;    // "転倒安全率 Ｆ≧1.2 かつ ｅ≦Ｂ/3 による"
    VbLabel* Label2 = nullptr;          // "ｅ：偏心距離"
    VbLabel* Label3 = nullptr;          // "Ｂ：擁壁の底版幅"
    VbFrame* Frame2 = nullptr;          // "地盤支持力に対する検討"
    VbLabel* Label4 = nullptr;          // "σmax≦feによる"
    VbLabel* Label5 = nullptr;          // "σmax：最大接地圧"
    VbLabel* Label6 = nullptr;          // "fe：地盤の許容応力度（短期）"
    VbFrame* Frame3 = nullptr;          // "滑動に対する検討"
    VbOptionButton* opt5 = nullptr;     // "滑動安全率 Ｆ≧1.0 による"
    VbOptionButton* opt6 = nullptr;     // "滑動安全率 Ｆ≧1.2 による"
    VbLabel* Label7 = nullptr;          // "（突起を設ける場合は F≧1.0）"
    VbFrame* Frame4 = nullptr;          // inner frame of the loaded-width group
    VbLabel* lbl1 = nullptr;            // "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"
    VbOptionButton* opt7 = nullptr;     // deduct the eccentricity
    VbOptionButton* opt8 = nullptr;     // full width less the uplifted part
    VbCheckBox* chk1 = nullptr;         // "上載荷重の慣性力を算入する"
    VbLabel* lbl2 = nullptr;            // "作用位置：底盤下端より"
    VbTextBox* txt1 = nullptr;          // action height, m
    VbLabel* lbl3 = nullptr;            // "m"
    VbCommandButton* cmd1 = nullptr;    // "ＯＫ"
    VbCommandButton* cmd2 = nullptr;    // "キャンセル"

    // ---- procedures ----------------------------------------------------------
    // Before every opening by the wall screen: the loaded-width choice by the
    // cohesion, the surcharge inertia by the seismic load method (None leaves
    // chk1 as it is).
    void prepareForOpening(float foundationCohesion, SeismicLoadMethod method);

    // The choices as the stability run and the verdicts read them (the
    // loaded width: cohesionWidthRule()).
    SeismicOverturningRule overturningRule() const;
    SeismicSlidingRule slidingRule() const;
    bool surchargeInertia() const { return chk1->Value() == 1; }
    // What "ＯＫ" says of the inertia's height, asked without a message:
    // ticked, the box must hold a height within its range (number_ranges.h).
    // Empty when it passes or the box is not ticked. "安定性の検討" and so
    // File>Open ask it too.
    QString heightRefusal() const;
    // True when any option is selected or the inertia is ticked.
    bool hasAnyChoice() const override;
    OkRefusal okRefusal(float foundationCohesion) const override;

private slots:
    void cmd1_Click();
    void chk1_Click();
    void inertia_Changed();
};
