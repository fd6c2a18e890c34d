// The normal-case check-method dialog "安全性の検討方法（常時）": the
// overturning rule and, when the foundation soil has cohesion, the loaded
// width on which the cohesion acts. Modal; "ＯＫ" hides it so its option
// buttons stay the record of the choice (read directly by the stability run,
// the verdicts, the report and the project file); "キャンセル" discards it.
//
// Usage (the wall screen's "安定性の検討方法"):
//   forms().get<Form14>().prepareForOpening(designModel().FoundationCohesion);
//   shell().runModal(forms().get<Form14>());
//   forms().get<Form14>().overturningRule();      // NormalOverturningRule::None when unset
#pragma once
#include "stability/FormCheckMethod.h"

class Form14 : public CheckMethodDialog {
    Q_OBJECT
public:
    Form14();

    // ---- controls ----------------------------------------------------------
    VbLabel* Label1 = nullptr;          // "安全性の検討方法（常時）" (green heading)
    VbFrame* Frame1 = nullptr;          // "転倒に対する検討"
    VbOptionButton* opt1 = nullptr;     // "転倒安全率 Ｆ≧1.5 による"
    VbOptionButton* opt2 = nullptr;     // "ｄ≧Ｂ/3"
    VbOptionButton* opt3 = nullptr;     // "ｅ≦Ｂ/6"
    VbOptionButton* opt6 = nullptr;     // "転倒安全率 Ｆ≧1.5 かつ ｅ≦Ｂ/6 による"
    VbLine* Line1 = nullptr;            // bracket joining opt2 and opt3 ...
    VbLine* Line2 = nullptr;
    VbLine* Line3 = nullptr;
    VbLabel* Label2 = nullptr;          // ... to "を満足させる"
    VbLabel* Label3 = nullptr;          // "ｄ：合力の作用位置"
    VbLabel* Label4 = nullptr;          // "ｅ：偏心距離"
    VbLabel* Label5 = nullptr;          // "Ｂ：擁壁の底版幅"
    VbFrame* Frame2 = nullptr;          // "地盤支持力に対する検討"
    VbLabel* Label6 = nullptr;          // "σmax≦ｑaによる"
    VbLabel* Label7 = nullptr;          // "σmax：最大接地圧"
    VbLabel* Label8 = nullptr;          // "ｑa：地盤の許容応力度"
    VbFrame* Frame3 = nullptr;          // "滑動に対する検討"
    VbLabel* Label9 = nullptr;          // "滑動安全率 F≧1.5 による"
    VbLabel* Label10 = nullptr;         // "（突起を設ける場合は F≧1.0）"
    VbLabel* lbl1 = nullptr;            // "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"
    VbOptionButton* opt4 = nullptr;     // deduct the eccentricity: A' = B - 2e
    VbOptionButton* opt5 = nullptr;     // full width less the uplifted part
    VbCommandButton* cmd1 = nullptr;    // "ＯＫ"
    VbCommandButton* cmd2 = nullptr;    // "キャンセル"

    // ---- procedures ----------------------------------------------------------
    // Before every opening by the wall screen: with cohesion the loaded-width
    // choice is offered; without it, it is deselected and disabled.
    void prepareForOpening(float foundationCohesion) { prepareLoadedWidth(foundationCohesion); }

    // The choices as the stability run and the verdicts read them (the
    // loaded width: cohesionWidthRule()).
    NormalOverturningRule overturningRule() const;
    // True when any option of the dialog is selected.
    bool hasAnyChoice() const override;
    OkRefusal okRefusal(float foundationCohesion) const override;

private slots:
    void cmd1_Click();
};
