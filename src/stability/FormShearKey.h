// What the two shear-key dialogs share: three boxes for the key's height,
// position and width, the recommended ranges computed from the base width, a
// sketch of the base with the key, the area under it where the wall screen
// draws the base-pressure diagram (on the dialog's own canvas), and "計算"
// / "キャンセル". Form19 (building practice) and Form26 (road practice) differ
// only in their texts, the passive wedge of the sketch and the tab order.
//
// Usage (the wall screen's "突起の計算"):
//   Form19& d = forms().get<Form19>();
//   d.showRanges(designModel().BaseWidth);   // lbl1..lbl5
//   d.Cls();  Ouryoku_T();                   // diagram on d.canvas()
//   shell().runModal(d);
//   leadingNumber(forms().get<Form19>().txt1->Text());   // key height for the run
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

class ShearKeyDialog : public VbDialog {
    Q_OBJECT
public:
    enum class Practice { Building, Road };
    explicit ShearKeyDialog(Practice practice);

    // ---- controls ----------------------------------------------------------
    VbLabel* Label1 = nullptr;          // "突起の計算" (green heading)
    VbLabel* Label2 = nullptr;          // guidance line for the height
    VbLabel* Label3 = nullptr;          // "Ｈ0=" / "H0=" of the height range row
    VbLabel* lbl2 = nullptr;            // 0.10 x B
    VbLabel* Label4 = nullptr;          // "～"
    VbLabel* lbl3 = nullptr;            // 0.15 x B
    VbLabel* Label5 = nullptr;          // unit
    VbLabel* Label6 = nullptr;          // "・突起の幅(Ｄ)：高さと同程度"
    VbLabel* Label7 = nullptr;          // "・突起の位置(B1)：基礎底版の中央部１/３の範囲内"
    VbLabel* Label8 = nullptr;          // "B1=" / "L1=" of the position range row
    VbLabel* lbl4 = nullptr;            // B/2 - B/6
    VbLabel* Label9 = nullptr;          // "～"
    VbLabel* lbl5 = nullptr;            // B/2 + B/6
    VbLabel* Label10 = nullptr;         // unit
    VbLabel* Label11 = nullptr;         // "Ｈ0=" / "H0=" beside the height box
    VbTextBox* txt1 = nullptr;          // key height H0, m
    VbLabel* Label12 = nullptr;         // unit
    VbLabel* Label13 = nullptr;         // "B1=" / "L1=" beside the position box
    VbTextBox* txt2 = nullptr;          // key position from the toe end, m
    VbLabel* Label14 = nullptr;         // unit
    VbLabel* Label15 = nullptr;         // "Ｄ=" / "D=" beside the width box
    VbTextBox* txt3 = nullptr;          // key width D, m
    VbLabel* Label16 = nullptr;         // unit
    VbLabel* Label17 = nullptr;         // "B="
    VbLabel* lbl1 = nullptr;            // B
    VbLabel* Label18 = nullptr;         // unit
    VbCheckBox* chk1 = nullptr;         // "支持地盤の粘着力 Ｃ を考慮する" (never visible)
    VbCommandButton* cmd1 = nullptr;    // "計算"
    VbCommandButton* cmd2 = nullptr;    // "キャンセル"
    // The fixed sketch (base slab, key, dimension lines, the diagram's frame)
    // and, under building practice, the passive wedge with its labels.
    QList<VbLine*> sketchLines;
    VbLabel* lblAngle = nullptr;        // "45 ゜＋φB/2" (building practice only)
    VbLabel* lblWedge = nullptr;        // "L" above the base (building practice only)
    VbLabel* lblWedge2 = nullptr;       // "L" beside the diagram, between its wedge ticks

    Practice practice() const { return m_practice; }

    // ---- procedures ----------------------------------------------------------
    // The recommended ranges and the base width, "0.000", for base width B.
    void showRanges(float baseWidth);

    // The first typed dimension that cannot make a key on a base of the
    // given width (no height, a position outside the base, no width): its
    // message and box. Empty message when the dimensions are sound.
    struct DimensionProblem {
        QString message;
        VbTextBox* box = nullptr;
    };
    DimensionProblem dimensionProblem(float baseWidth) const;

    // The box that gets the focus (caret at 0) when the dialog is next
    // shown, in place of the first control of its tab order; once only.
    void setFocusOnShow(VbTextBox* box) { m_focusOnShow = box; }

    // A changed key withdraws the sliding results that used the key: the
    // note "突起の無い状態で" hidden and the sliding rows emptied on the wall
    // screen (and the key section on the section-design screen).
    void invalidateKeyResults();

    void Form_Reset() override { m_focusOnShow = nullptr; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void cmd1_Click();
    void cmd2_Click();

private:
    void buildSketch();
    Practice m_practice;
    QPointer<VbTextBox> m_focusOnShow;
};
