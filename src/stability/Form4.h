// The wall-dimension screen: the wall's dimensions and surcharges over a fixed
// cross-section sketch, the option pairs of the stability model, and the
// stability verdicts under "安 定 性 の 検 討".
//
// Its controls are the live input: the stability model, the report, the
// section design and the project file read them directly.
//
// Usage from other screens and dialogs:
//   Form4& f4 = forms().get<Form4>();
//   f4.ShowFromDesignConditions();   // "寸法の入力 >" once its checks passed
//   f4.Hihyouji_1();                  // verdict rows hidden, SlidingSafetyFactor := 0
//   f4.Hihyouji_2();                  // toolbar buttons 3, 5, 6 disabled
//   f4.DANMEM_1();                    // boxes -> model, stability model run
//   f4.GamenHyouji();                 // model run and verdict rows (file open replay)
//   f4.openKeyDialog();               // key dialog of the standard, prefilled, modal
//   f4.KEIJYOU(); f4.JIJYUU();        // the wall page on designModel().PageTarget
#pragma once
#include <QList>

#include "conditions/earth_pressure.h"
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"
#include "stability/FormShearKey.h"

class CheckMethodDialog;
#include "stability/stability_model.h"

class PageSurface;
struct StabilityPageChoices;

class Form4 : public VbForm {
    Q_OBJECT
public:
    Form4();

    void Form_Activate() override;   // CurrentScreen := 2, backfill sketch, seismic fence rule
    bool Form_QueryUnload() override; // the close box: File>Close's question, then File>Close

    // ---- heading -------------------------------------------------------------
    VbTextBox* Text1 = nullptr;      // chapter number (ChapterNo)
    VbTextBox* Text2 = nullptr;      // wall mark (WallMark)

    // ---- dimension and surcharge boxes, in the order of the Enter chain ------
    VbTextBox* text3 = nullptr;      // exposed height
    VbTextBox* text4 = nullptr;      // embedment depth
    VbTextBox* Text5 = nullptr;      // stem projection above the back ground
    VbTextBox* Text10 = nullptr;     // stem top thickness
    VbTextBox* Text14 = nullptr;     // front batter
    VbTextBox* Text11 = nullptr;     // stem bottom thickness
    VbTextBox* Text12 = nullptr;     // heel length
    VbTextBox* Text6 = nullptr;      // base slab thickness
    VbTextBox* Text7 = nullptr;      // heel end thickness
    VbTextBox* Text13 = nullptr;     // toe length
    VbTextBox* Text9 = nullptr;      // toe end thickness
    VbTextBox* Text16 = nullptr;     // haunch width
    VbTextBox* Text17 = nullptr;     // haunch height
    VbTextBox* Text15 = nullptr;     // fence height (hidden unless the fence is ticked)
    VbTextBox* Text18 = nullptr;     // back surcharge q, kN/m2
    VbTextBox* Text19 = nullptr;     // front surcharge, kN/m2

    // ---- option pairs and check boxes ------------------------------------------
    VbFrame* Frame1 = nullptr;       // "土圧の鉛直成分"
    VbOptionButton* opt1 = nullptr;  // "参入する"
    VbOptionButton* opt2 = nullptr;  // "参入しない"
    VbFrame* Frame2 = nullptr;       // "前面土の荷重"
    VbOptionButton* opt3 = nullptr;  // "計算に含む"
    VbOptionButton* opt4 = nullptr;  // "計算に含まない"
    VbFrame* Frame3 = nullptr;       // "突起"
    VbOptionButton* opt5 = nullptr;  // "無し"
    VbOptionButton* opt6 = nullptr;  // "有り"
    VbCheckBox* chk_F = nullptr;     // "フェンス有り"
    VbCheckBox* chk1 = nullptr;      // "上載荷重から５kN/m2を差し引いて算定する。"

    // ---- buttons ---------------------------------------------------------------
    VbCommandButton* cmd1 = nullptr; // "断面計算 >" (section-design hand-over)
    VbCommandButton* cmd2 = nullptr; // "< 設計条件"
    VbCommandButton* cmd3 = nullptr; // "安定性の検討"
    VbCommandButton* cmd4 = nullptr; // "安定性の検討方法"
    VbCommandButton* cmd5 = nullptr; // "突起の計算"
    VbCommandButton* cmd6 = nullptr; // "背面上載荷重の土圧について"

    // ---- fence sketch items (shown and hidden with Text15) ----------------------
    VbLabel* Label53 = nullptr;      // " m", unit of the fence height
    VbLabel* Label54 = nullptr;      // "1kN/m"
    VbLine* Line36 = nullptr;        // dimension line to the fence top
    VbLine* Line42 = nullptr;
    VbLine* Line46 = nullptr;        // fence post above the stem top
    VbLine* Line51 = nullptr;        // load arrow at the fence top
    VbLine* Line52 = nullptr;

    // ---- verdict rows --------------------------------------------------------------
    VbLabel* Label26 = nullptr;      // overturning, first: name, value, verdict
    VbLabel* Label27 = nullptr;
    VbLabel* Label28 = nullptr;
    VbLabel* Label50 = nullptr;      // overturning, second
    VbLabel* Label51 = nullptr;
    VbLabel* Label52 = nullptr;
    VbLabel* Label30 = nullptr;      // bearing: name, value, unit, sign, allowable, unit, verdict
    VbLabel* Label31 = nullptr;
    VbLabel* Label32 = nullptr;
    VbLabel* Label33 = nullptr;
    VbLabel* Label34 = nullptr;
    VbLabel* Label35 = nullptr;
    VbLabel* Label36 = nullptr;
    VbLabel* Label38 = nullptr;      // sliding: name, value, verdict
    VbLabel* Label39 = nullptr;
    VbLabel* Label40 = nullptr;
    VbLabel* Label46 = nullptr;      // sliding without the key: name, value, verdict
    VbLabel* Label47 = nullptr;
    VbLabel* Label48 = nullptr;
    VbLabel* Label49 = nullptr;      // "突起の無い状態で"

    // ---- result invalidation -----------------------------------------------------
    // The steps withdrawResults (app/result_withdrawal.h) runs; the screen's
    // own edits go through withdrawResults too.
    // Verdict rows hidden, second overturning row emptied, SlidingSafetyFactor := 0.
    void Hihyouji_1();
    // Toolbar buttons 3 (overwrite-save), 5 (print image), 6 (print) disabled.
    void Hihyouji_2();
    // The hiding and emptying of Hihyouji_1, keeping SlidingSafetyFactor.
    void Hihyouji_3();

    // ---- stability model and verdicts -------------------------------------------
    // Copies the boxes (leading-number reading) and, with a key, the key
    // dialog's boxes into the model, then runs the stability model with the
    // choices of this screen and of the design-conditions screen and dialogs.
    StabilityOutcome DANMEM_1();
    // The choices the stability model and the verdicts read, from the option
    // buttons and check boxes that hold them.
    StabilityChoices currentChoices() const;
    // Runs the model and fills and shows the verdict rows, or stops after
    // the run without a result (the run withdrawn, no row shown): asking
    // for the key calculation, or refusing the key's dimensions with the
    // key dialog opened at the box concerned. Returns the model's outcome
    // (not computable: no row is written).
    StabilityOutcome GamenHyouji();
    // True while the verdict rows of a complete stability check are shown:
    // every edit that outdates them hides them.
    bool verdictsShown() const;
    // A question "安定性の検討" asks about the check-method dialog of the
    // current case (an overturning or sliding rule, or the loaded width a
    // foundation cohesion needs, then whatever else the dialog's "ＯＫ"
    // refuses, in its words), with the dialog it opens; no dialog when
    // every rule is chosen. A design reopened with one open is unchecked.
    struct CheckMethodQuestion {
        QString message;
        CheckMethodDialog* dialog = nullptr;
        bool offerLoadedWidth = false;   // its loaded-width choice enabled first
    };
    CheckMethodQuestion checkMethodQuestion() const;
    // The first input check of "安定性の検討" that the screen fails (the
    // heading, the dimensions and surcharges (each filled, then within the
    // range a wall admits, number_ranges.h), the front-soil choice, the
    // check-method question, the seismic inputs of the design conditions,
    // the fence height and the vertical component, in this order), found
    // without a message or a change to anything: its message (empty when
    // every check passes), the control it leads to and what the button
    // does besides. The button and File>Open ask the same.
    struct InputRefusal {
        enum class Then {
            Nothing,
            CheckMethodDialog,        // `question`'s dialog opened after the message
            ShowFence,                // the fence items shown before the focus moves
            ShowFrontSoil,            // the front-soil frame shown for the choice
            CountVerticalComponent    // "参入する" chosen after the message
        };
        QString message;
        QWidget* focus = nullptr;
        Then then = Then::Nothing;
        CheckMethodQuestion question;
        bool refused() const { return !message.isEmpty(); }
    };
    InputRefusal inputRefusal() const;
    // What the verdict display stops at after the model ran (the model
    // cannot compute the wall, the key calculation not done, or a key
    // dimension it refuses), asked of the model's last run without a
    // message: the message, empty when there is a stability result.
    QString verdictRefusal(const StabilityOutcome& out) const;
    // A stability result to print, draw and design the sections for: the
    // model holds one (SlidingSafetyFactor not 0) and its verdict rows are
    // on show. The model also runs for the key dialog's ranges, for a check
    // that then stops and for the report, none of which makes a result.
    bool stabilityResultOnShow() const;

    // ---- report ------------------------------------------------------------------------
    // The stability page's choices, from the option buttons that hold them.
    StabilityPageChoices stabilityPageChoices() const;
    // The stability page on a surface, from the model's last run (the caller
    // runs DANMEM_1 first).
    void KENTOU(PageSurface& s);

    // The key dialog of the current standard with its guide labels and base
    // pressure diagram, shown modally (after a model run by the caller);
    // focusBox, one of its boxes, then gets the focus with the caret at 0.
    void openKeyDialog(VbTextBox* focusBox = nullptr);
    // Base-pressure diagrams on the key dialogs (drawn by the dialogs' code,
    // Form4_basepressure.cpp).
    void Ouryoku_T();
    void Ouryoku_D();

    // ---- the wall chapter's first page (Form4_wallpage.cpp) ---------------------
    // The headings and the wall figure, then the self-weight table and the
    // surcharge loads, on PageTarget, from the model as DANMEM_1 left it.
    void KEIJYOU();
    void JIJYUU();

    // ---- shown by the design-conditions screen ------------------------------------
    // "寸法の入力 >" after its checks: placed at the top left, drawing cleared,
    // shown with Text1 focused; then the deduction check box by the KA source,
    // the key button by the key option and the front-soil frame by the
    // model's ToeLength (the steps below, in this order).
    void ShowFromDesignConditions();
    void prepareDeductionCheck();     // Form3.opt1: chk1 enabled; Form3.opt2: chk1 cleared and disabled
    void prepareKeyButton();          // "無し": cmd5 hidden
    void prepareFrontSoilFrame();     // ToeLength 0: Frame2 hidden, opt3/opt4 deselected

    // The backfill sketch on the screen's own surface (drawn on activation).
    void drawBackfillSketch();

    // A design being reopened: with the fence ticked, its height box and
    // labels on show as its lines were saved (the file holds the lines'
    // visibility, which the screen's activation in the seismic case
    // withdraws with the box), so that the fence check asks what it asked
    // of the design saved.
    void fenceBoxAsItsLines();

    // Whether Text13 holds a toe (neither "" nor "0", compared as text).
    bool hasToe() const;

    // Every text box of the screen (the 18 boxes, table order).
    QList<VbTextBox*> textBoxes() const;

public slots:
    void cmd2_Click();   // "< 設計条件"
    void cmd3_Click();   // "安定性の検討"
    void cmd4_Click();   // "安定性の検討方法"
    void cmd5_Click();   // "突起の計算"
    void cmd6_Click();   // "背面上載荷重の土圧について"

private slots:
    void opt1_Click();
    void opt2_Click();
    void opt3_Click();
    void opt4_Click();
    void opt5_Click();
    void opt6_Click();
    void chk_F_Click();
    void chk1_Click();

public:
    // The verdict rows of the stability run the model holds, as
    // GamenHyouji writes them after DANMEM_1: overturning, bearing and
    // sliding, and the key stage (sliding with the key, and the row without
    // it under building practice). O.K and NG are decided by the functions
    // of stability_verdicts.h, which the report's stability page calls too.
    void writeOverturningRows();
    void writeBearingRow();
    void writeSlidingRow();
    void writeKeyStage();

private:
    void buildControls();
    void wireTextBoxes();
    void showFenceItems(bool show);
    void enterFrom(VbTextBox* box);
    void heelRuleFromLength();
    void heelRuleFromEnd();
    void toeRuleFromLength();
    void toeRuleFromEnd();
    void haunchRule();
    void frontSoilFrameOnClick();
    void copyDimensionsToModel();
    void copyKeyDimensionsToModel();
    bool runInputChecks();
    ConditionsInput seismicConditionsFault() const;
    // The first key dimension the check refuses (see the definition).
    ShearKeyDialog::DimensionProblem keyDimensionProblem() const;
    // The key dialog of the current design standard (none without one).
    ShearKeyDialog* keyDialog() const;
    static float readBox(VbTextBox* box);
    // "0" or empty, compared as text: the box holds no slab.
    static bool zeroOrEmpty(const VbTextBox* box);
    void reportNotComputable(const StabilityOutcome& out);
    VbTextBox* boxForQuantity(StabilityQuantity q) const;
};

// Form4::stabilityResultOnShow of the wall screen; false while it does not
// exist. The File menu, the print image, the print job and "断面計算 >"
// offer nothing without it.
bool stabilityResultShown();
