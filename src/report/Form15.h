// The print-range dialog: which part of the report to print, whether the
// reinforcement drawing is added, and page numbers from a first number.
// Modal; "ＯＫ" checks the choice, stores the first page number, hides the
// dialog (its controls stay the print settings, shown again at the next
// opening) and starts the print job; "キャンセル" and the close box discard
// it, so the next opening starts afresh.
//
// Usage:
//   openPrintRangeDialog();                       // File>Print, toolbar button 6, a viewer's "印刷(&P)"
//   PrintSettings s = forms().get<Form15>().settings();   // what the print job reads
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"
#include "report/print_job.h"

class Form15 : public VbDialog {
    Q_OBJECT
public:
    Form15();

    // ---- controls ---------------------------------------------------------------
    VbFrame* Frame1 = nullptr;          // "印刷範囲の指定"
    VbOptionButton* opt1 = nullptr;     // "設計条件"
    VbOptionButton* opt2 = nullptr;     // "安定計算"
    VbOptionButton* opt3 = nullptr;     // "断面計算"
    VbCheckBox* chk1 = nullptr;         // "略配筋図" beside opt3
    VbOptionButton* opt4 = nullptr;     // "安定計算・断面計算"
    VbCheckBox* chk2 = nullptr;         // "略配筋図" beside opt4
    VbOptionButton* opt5 = nullptr;     // "設計条件・安定計算・断面計算"
    VbCheckBox* chk3 = nullptr;         // "略配筋図" beside opt5
    VbOptionButton* opt6 = nullptr;     // "略配筋図"
    VbCheckBox* chk_P = nullptr;        // "ページ番号を付ける"
    VbLabel* lbl1 = nullptr;            // "最初のページ番号"
    VbTextBox* txt_P = nullptr;         // the first page number
    VbLabel* lbl2 = nullptr;            // "(数字を入力)"
    VbCommandButton* cmd1 = nullptr;    // "ＯＫ"
    VbCommandButton* cmd2 = nullptr;    // "キャンセル"

    // The range the options hold (None when no option is selected).
    PrintRange range() const;
    // What the print job prints: the range, the drawing box beside it, the
    // numbering and the first page number stored by OK (PrintStartPage).
    PrintSettings settings() const;

public slots:
    void cmd1_Click();   // "ＯＫ"
    void cmd2_Click();   // "キャンセル"

private slots:
    void opt_Click();
    void chk_P_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    VbOptionGroup* m_ranges = nullptr;
    bool m_shownOnce = false;
};

// Opens the print-range dialog modally (created afresh after a Cancel).
void openPrintRangeDialog();
