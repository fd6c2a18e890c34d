// The seismic-coefficient dialog: the seismic horizontal-load method and the
// seismic coefficients of the seismic case. Modal; "ＯＫ" stores the
// coefficients (Jisin) and hides the dialog, so its option buttons stay the
// record of the chosen method; "キャンセル" discards it.
//
// Usage:
//   forms().get<Form25>().ShowModal();                 // prepared for the current standard
//   if (forms().get<Form25>().Method() == SeismicLoadMethod::None) ...
//   forms().get<Form25>().Jisin();                     // project file: boxes restored, copy to the model
#pragma once
#include "conditions/earth_pressure.h"
#include "conditions/seismic_coefficients.h"
#include "model/enums.h"
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

class Form25 : public VbDialog {
    Q_OBJECT
public:
    Form25();

    // ---- controls ----------------------------------------------------------
    VbLabel* Label1 = nullptr;          // "地震時水平荷重の計算方法"
    VbLabel* Label2 = nullptr;          // "Ａ 建築基礎構造設計指針"
    VbLabel* Label8 = nullptr;          // "①"
    VbOptionButton* opt_K1 = nullptr;   // seismic earth pressure only
    VbLabel* Label9 = nullptr;          // "②"
    VbOptionButton* opt_K2 = nullptr;   // wall inertia with the normal earth pressure
    VbLabel* Label3 = nullptr;          // "Ｂ 道路土工　擁壁工指針"
    VbOptionButton* opt_D1 = nullptr;   // wall inertia with the seismic earth pressure
    VbLabel* Label6 = nullptr;          // note on comparing ① and ②
    VbFrame* Frame1 = nullptr;          // coefficient inputs
    VbLabel* Label4 = nullptr;          // "震度の入力"
    VbLabel* Label7 = nullptr;          // horizontal coefficient caption (Kh or Kho)
    VbTextBox* Text1 = nullptr;         // Kh (building) or Kho (road)
    VbLabel* Label5 = nullptr;          // "設計鉛直震度　Kv="
    VbTextBox* Text2 = nullptr;         // Kv
    VbFrame* frm1 = nullptr;            // regional correction factor (road practice)
    VbLabel* lbl_Cz = nullptr;
    VbLabel* lbl_A = nullptr;
    VbOptionButton* opt_A = nullptr;    // Cz=1.0
    VbLabel* lbl_B = nullptr;
    VbOptionButton* opt_B = nullptr;    // Cz=0.85
    VbLabel* lbl_C = nullptr;
    VbOptionButton* opt_C = nullptr;    // Cz=0.70
    VbCommandButton* cmd1 = nullptr;    // "ＯＫ"
    VbCommandButton* cmd2 = nullptr;    // "キャンセル"

    // ---- procedures ------------------------------------------------------------
    // Copies the dialog into the model: Kh (or Kho and Cz under road
    // practice) and Kv, by the standard chosen on the design-conditions screen.
    void Jisin();

    // The method the option buttons hold (None when no option is selected).
    SeismicLoadMethod Method() const;

    // Shows or hides the regional frame and sets the horizontal caption for
    // a standard (None leaves the dialog as it is). Runs at every opening
    // with the design-conditions screen's standard.
    void prepareForStandard(DesignStandard standard);

    // The first check of "ＯＫ" that the dialog's entries fail (a method,
    // Kh and Kv, the region under road practice, coefficients the seismic
    // earth pressure can use), found without a message or a change to
    // anything: its message (empty when "ＯＫ" would take the entries), the
    // control it leads to, and the coefficient it refuses where the message
    // does not name it. The gate "寸法の入力 >" and File>Open ask it too.
    struct OkRefusal {
        QString message;
        QWidget* focus = nullptr;
        QString box;   // "設計水平震度 Kh", "設計水平震度標準値 Kho" or "設計鉛直震度 Kv"
        bool refused() const { return !message.isEmpty(); }
        // The message with the coefficient named, for a refusal read away
        // from the dialog.
        QString messageNamingBox() const;
    };
    OkRefusal okRefusal() const;

    // The title bar's close box does what "キャンセル" does.
    bool Form_QueryUnload() override;

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void cmd1_Click();
    void cmd2_Click();

private:
    // Which coefficient keeps "ＯＫ" from taking those on the dialog (see
    // cmd1_Click); None when they are taken.
    SeismicCoefficient coefficientAtFault() const;
    // What the boxes and region options hold, for Jisin and the check of "ＯＫ".
    SeismicCoefficientInputs inputs() const;
    VbOptionGroup* m_methods = nullptr;
    VbOptionGroup* m_regions = nullptr;
};
