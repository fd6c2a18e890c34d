// The section-design screen "断 面 計 算": the active earth-pressure
// coefficient of the section design, and one row per check section (A to G)
// with its bar type, cover, calculated and design spacing, stresses and
// verdict.
//
// Its controls are the live input: the section calculations, the report,
// the drawing and the project file read them directly.
//
// Usage from other screens and dialogs:
//   Form7::handOverFromWallScreen();  // "断面計算 >" of the wall screen
//   forms().get<Form7>().Hihyouji_3(); // the section-design step of withdrawing results
//   f7.clearKeyRow();                  // a key dialog's box clicked: row G emptied
//   f7.TEKKIN(); f7.cmd_r(SectionPart::C); f7.Ouryoku(SectionPart::C);
#pragma once
#include <array>
#include <vector>

#include "platform/formregistry.h"
#include "platform/vbcontrols.h"
#include "drawing/reinforcement_drawing.h"
#include "report/pages/section_report_choices.h"
#include "section/section_model.h"

class Form7 : public VbForm {
    Q_OBJECT
public:
    // What the section-design chapter reads from this screen and the
    // earlier ones when it is drawn (print image, print job).
    SectionReportChoices reportChoices() const;
    // What the reinforcement drawing reads from this screen: the bar lists,
    // the spacing boxes and "シングル配筋".
    DrawingChoices drawingChoices() const;
    Form7();

    void Form_Load() override;       // the seven bar-type lists filled, nothing chosen
    void Form_Activate() override;   // CurrentScreen := 3
    bool Form_QueryUnload() override; // the close box: File>Close's question, then File>Close

    // ---- above the table --------------------------------------------------------
    VbCheckBox* chk_1 = nullptr;     // "上載荷重の慣性力を算入する"
    VbLabel* lbl_1 = nullptr;        // "作用位置：底盤下端より"
    VbTextBox* txt_1 = nullptr;      // action height of the surcharge inertia, m above the base bottom
    VbLabel* lbl_2 = nullptr;        // "m"
    VbFrame* Frame1 = nullptr;       // the coefficient row
    VbLabel* Label10 = nullptr;      // "主働土圧係数"
    VbLabel* Label81 = nullptr;      // "KA="
    VbTextBox* Text7 = nullptr;      // the KA box
    VbOptionButton* opt1 = nullptr;  // KA typed (beside "直接入力")
    VbCommandButton* cmd4 = nullptr; // "直接入力"
    VbOptionButton* opt2 = nullptr;  // KA computed (beside "計算する")
    VbCommandButton* cmd5 = nullptr; // "計算する"

    // ---- the table, one element per SectionPart -----------------------------------
    VbLabel* Label2 = nullptr;       // row captions "Ａ 中央部" .. "Ｇ 固定部"
    VbLabel* Label3 = nullptr;
    VbLabel* Label4 = nullptr;
    VbLabel* Label5 = nullptr;
    VbLabel* Label6 = nullptr;
    VbLabel* Label7 = nullptr;
    VbLabel* Label8 = nullptr;
    VbComboBox* Combo1 = nullptr;    // bar-type lists
    VbComboBox* Combo2 = nullptr;
    VbComboBox* Combo3 = nullptr;
    VbComboBox* Combo4 = nullptr;
    VbComboBox* Combo5 = nullptr;
    VbComboBox* Combo6 = nullptr;
    VbComboBox* Combo7 = nullptr;
    VbLabel* lbl_r1 = nullptr;       // covers, mm ("60")
    VbLabel* lbl_r2 = nullptr;
    VbLabel* lbl_r3 = nullptr;
    VbLabel* lbl_r4 = nullptr;
    VbLabel* lbl_r5 = nullptr;
    VbLabel* lbl_r6 = nullptr;
    VbLabel* lbl_r7 = nullptr;
    VbLabel* Label28 = nullptr;      // calculated spacings, mm
    VbLabel* Label29 = nullptr;
    VbLabel* Label30 = nullptr;
    VbLabel* Label31 = nullptr;
    VbLabel* Label32 = nullptr;
    VbLabel* Label33 = nullptr;
    VbLabel* Label34 = nullptr;
    VbTextBox* Text1 = nullptr;      // design spacings, mm
    VbTextBox* Text2 = nullptr;
    VbTextBox* text3 = nullptr;
    VbTextBox* text4 = nullptr;
    VbTextBox* Text5 = nullptr;
    VbTextBox* Text6 = nullptr;
    VbTextBox* Text_t1 = nullptr;
    // σc lbl1..lbl6, σs lbl7..lbl12, τc lbl13..lbl18, verdict lbl19..lbl24 of
    // A..F; lbl_t1..lbl_t4 of G.
    VbLabel* lbl1 = nullptr;
    VbLabel* lbl2 = nullptr;
    VbLabel* lbl3 = nullptr;
    VbLabel* lbl4 = nullptr;
    VbLabel* lbl5 = nullptr;
    VbLabel* lbl6 = nullptr;
    VbLabel* lbl7 = nullptr;
    VbLabel* lbl8 = nullptr;
    VbLabel* lbl9 = nullptr;
    VbLabel* lbl10 = nullptr;
    VbLabel* lbl11 = nullptr;
    VbLabel* lbl12 = nullptr;
    VbLabel* lbl13 = nullptr;
    VbLabel* lbl14 = nullptr;
    VbLabel* lbl15 = nullptr;
    VbLabel* lbl16 = nullptr;
    VbLabel* lbl17 = nullptr;
    VbLabel* lbl18 = nullptr;
    VbLabel* lbl19 = nullptr;
    VbLabel* lbl20 = nullptr;
    VbLabel* lbl21 = nullptr;
    VbLabel* lbl22 = nullptr;
    VbLabel* lbl23 = nullptr;
    VbLabel* lbl24 = nullptr;
    VbLabel* lbl_t1 = nullptr;
    VbLabel* lbl_t2 = nullptr;
    VbLabel* lbl_t3 = nullptr;
    VbLabel* lbl_t4 = nullptr;
    VbCommandButton* cmd6 = nullptr; // "変更" (covers)

    // ---- right column ---------------------------------------------------------------
    VbCommandButton* cmd1 = nullptr; // "応力度計算"
    VbCommandButton* cmd7 = nullptr; // "略配筋図"
    VbCheckBox* chk1 = nullptr;      // "シングル配筋"
    VbCommandButton* cmd3 = nullptr; // "< 寸法の変更"
    VbCommandButton* cmd2 = nullptr; // "<< 設計条件"

    // The controls of one part's row.
    struct Row {
        VbLabel* caption;
        VbComboBox* bar;
        VbLabel* cover;
        VbLabel* calcSpacing;
        VbTextBox* designSpacing;
        VbLabel* concrete;
        VbLabel* steel;
        VbLabel* shear;
        VbLabel* verdict;
    };
    Row row(SectionPart p) const;

    // ---- procedures -------------------------------------------------------------------
    // "断面計算 >" of the wall screen: refuses without a stability result,
    // otherwise computes the common loads, shows this screen prepared for the
    // wall at hand and carries the coefficient over.
    static void handOverFromWallScreen();
    // Why "断面計算 >" would refuse the hand-over now: no stability result on
    // show, or one whose sliding safety factor is 0 (the flag of no result).
    // Empty when it hands over.
    static QString handOverRefusal();
    // The refusal of a stability result whose sliding safety factor is 0.
    static QString slidingFactorZeroRefusal();
    // "応力度計算" with no stability result on show: shows the first refusal
    // of the earlier presses ("寸法の入力 >", "安定性の検討", "断面計算 >")
    // and answers true; false, showing nothing, when the result is there.
    static bool refusedByEarlierPresses();

    // "断面計算 >" carrying the coefficient over once more to a screen that
    // already holds one (a design opened with its section KA as its file
    // holds it), as the press does it: the design conditions' KA typed, or
    // the section coefficient computed, and the parts worked out with
    // another coefficient withdrawn. True when the box's text or its
    // indicator changed.
    bool carryOverCoefficientAgain();

    // Common loads from the KA box (SectionKA, V1..V6, W1..W4, θ).
    SectionLoadsOutcome TEKKIN();
    // The section coefficient into the KA box ("0.000", no border); refused:
    // the box is left empty and the engineer is told why (when `tell`).
    SectionKaOutcome Doatu(bool tell = true);
    // The person's "計算する" (and choice of the computed mode): the section
    // coefficient into the KA box, the computed mode chosen and the parts
    // worked out with the old one withdrawn. Refused, the engineer is told
    // why and the box and its mode stay as they were (a typed KA stays
    // typed). True when computed.
    bool computeKa();
    // The guard for a KA box without a usable number (empty, not wholly one
    // number, beyond single precision): message and focus. Without `tell`
    // (a design being reopened) only an empty box is refused, silently.
    // True when refused.
    bool Tyuui(bool tell = true);
    // The part procedures cmd_r1..cmd_r7. Without `tell` (replaying a design
    // with nobody at the keyboard) a refusal shows no message. Refused with
    // no quantity: the KA box was empty.
    SectionPartOutcome cmd_r(SectionPart p, bool tell = true);
    void cmd_r1() { cmd_r(SectionPart::A); }
    void cmd_r2() { cmd_r(SectionPart::B); }
    void cmd_r3() { cmd_r(SectionPart::C); }
    void cmd_r4() { cmd_r(SectionPart::D); }
    void cmd_r5() { cmd_r(SectionPart::E); }
    void cmd_r6() { cmd_r(SectionPart::F); }
    void cmd_r7() { cmd_r(SectionPart::G); }
    // The working-stress checks Ouryoku_1..Ouryoku_7 (without the screen's
    // validation): results into the part's labels.
    void Ouryoku(SectionPart p);
    void Er_Syurui();
    void Er_Kankaku1();
    void Er_Kankaku2();

    // The reset of the whole screen (withdrawing results downstream of an edit).
    void Hihyouji_3();
    // Row G emptied, the drawing button and single-reinforcement box disabled
    // (a key dialog's box clicked): the results withdrawn.
    void clearKeyRow();
    // The part's cover changed and it cannot be worked out again (no
    // coefficient): its bar type, calculated spacing and results emptied
    // (the design spacing stays), the drawing button and single-bar box
    // disabled, and the section result withdrawn when anything was there.
    void withdrawPartForNewCover(SectionPart p);

    // A cover (mm) that leaves no bar an effective depth at any of `parts`
    // that the wall has: the refusal naming the cover's box and the
    // thickness of the thinnest such part. Empty when some bar has room.
    // The cover dialog's "ＯＫ", a bar choice, "応力度計算" and File>Open
    // refuse with it.
    static QString coverDepthRefusal(const std::vector<SectionPart>& parts, float cover);

    // What "断面計算 >" refuses when it computes the coefficient (the
    // computed KA chosen, opt2), asked without a message or a change to
    // anything: its message, empty when the coefficient has a value.
    QString coefficientRefusal() const;
    // The first validation of "応力度計算" that the screen fails, found
    // without a message or a change to anything: the coefficient, the
    // surcharge inertia's height (each filled, then within its range,
    // number_ranges.h), then the cover, the bar, the design spacing and a
    // spacing wider than the calculated one of each part present. The
    // button and File>Open ask the same.
    struct StressCheckRefusal {
        enum class Kind { None, Coefficient, InertiaHeight, Cover, Bar, Spacing, SpacingWider };
        Kind kind = Kind::None;
        QString message;
        QWidget* focus = nullptr;
        SectionPart part = SectionPart::A;   // Cover, Bar, Spacing, SpacingWider: the part's row
        bool refused() const { return kind != Kind::None; }
    };
    StressCheckRefusal stressCheckRefusal() const;
    // Whether the surcharge inertia counts, so that its height is asked
    // for: ticked under a seismic method with the inertia force, where the
    // screen offers its box.
    bool surchargeInertiaAsked() const;

    // The choices of the section calculations, from the screens that hold them.
    SectionChoices currentChoices() const;

    // The screen shows a checked section result: the last "応力度計算" (or the
    // opening of a finished design) passed and no edit has withdrawn it since.
    // The one condition for saving, printing the section chapter and the
    // drawing, and viewing them.
    bool checkedResultOnShow() const;

public slots:
    void cmd1_Click();   // "応力度計算"
    void cmd2_Click();   // "<< 設計条件"
    void cmd3_Click();   // "< 寸法の変更"
    void cmd4_Click();   // "直接入力"
    void cmd5_Click();   // "計算する"
    void cmd6_Click();   // "変更"
    void cmd7_Click();   // "略配筋図" (refused without a checked result on show)

private:
    void buildControls();
    void wireEvents();
    void opt1_Click();
    void opt2_Click();
    void chk_1_Click();
    // Empties the part's bar type, calculated spacing, design spacing and
    // results; true when anything was there.
    bool clearPart(SectionPart p);
    // Empties the part's four result labels; true when anything was there.
    bool clearResults(SectionPart p);
    bool clearParts(std::initializer_list<SectionPart> parts);
    // SectionCalcDone := 0 and the save and print toolbar buttons off: what
    // the screen shows is no longer a checked design.
    void withdrawSectionResult();
    // What "直接入力" and "計算する" withdraw.
    void newCoefficientMode();
    // The section coefficient into the KA box when the formula gives one;
    // refused, the box is left as it is (the engineer told when `tell`).
    SectionKaOutcome computeKaIntoBox(bool tell);
    void enterFromSpacing(SectionPart p);
    void refusePart(SectionPart p, SectionQuantity q, bool tell);
    void prepareSurchargeInertia();
    void prepareRows();
    void carryOverCoefficient();
};
