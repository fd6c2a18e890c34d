// The cover-thickness dialog: the concrete cover of the bars for the stem,
// the heel slab, the toe slab and the shear key, in mm.
//
// Usage (the section-design screen's "変更"):
//   Form22& d = forms().get<Form22>();
//   d.prepareForWall();   // rows of the parts present, boxes from the current covers
//   d.ShowModal();
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

class Form22 : public VbDialog {
    Q_OBJECT
public:
    Form22();

    VbLabel* Label1 = nullptr;        // "鉄筋のかぶり厚さ" (green)
    VbLabel* Label2 = nullptr;        // "コンクリート表面から鉄筋表面までの最小間隔"
    VbLabel* Label3 = nullptr;        // "土に接する部分：60mm以上"
    VbLabel* Label4 = nullptr;        // "その他の部分　：40mm以上"
    VbLabel* Label5 = nullptr;        // row captions: "た て 壁", "かかと版", "つま先版", "突　起"
    VbLabel* Label6 = nullptr;
    VbLabel* Label7 = nullptr;
    VbLabel* Label8 = nullptr;
    VbTextBox* Text1 = nullptr;       // stem cover (A, B)
    VbTextBox* Text2 = nullptr;       // heel slab cover (C, D)
    VbTextBox* text3 = nullptr;       // toe slab cover (E, F)
    VbTextBox* text4 = nullptr;       // key cover (G)
    VbLabel* Label9 = nullptr;        // units "mm"
    VbLabel* Label10 = nullptr;
    VbLabel* Label11 = nullptr;
    VbLabel* Label12 = nullptr;
    VbCommandButton* cmd1 = nullptr;  // "ＯＫ"
    VbCommandButton* cmd2 = nullptr;  // "キャンセル"

    // Before each opening: the heel, toe and key rows shown only for the
    // parts the wall has, every box filled with the cover the section-design
    // screen shows.
    void prepareForWall();

public slots:
    void cmd1_Click();
    void cmd2_Click();

private:
    void enterFrom(VbTextBox* box);
    static bool shown(const VbTextBox* box) { return box->Visible(); }
};
