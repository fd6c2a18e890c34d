#include "report/Form15.h"

#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"

#include <QShowEvent>

namespace {
const QString kNoRangeMessage = QStringLiteral("印刷範囲を指定してください。");
const QString kNoFirstPageMessage = QStringLiteral("最初のページ番号を入力してください。");
const QString kErrorTitle = QStringLiteral("エラーメッセージ");

void setDrawingBox(VbCheckBox* box, bool available) {
    if (!available) box->setChecked(false);   // cleared without a click of its own
    box->setEnabled(available);
}
}  // namespace

Form15::Form15() {
    setCaption(QStringLiteral("ルミナフ"));
    // A fixed dialog: a title bar with its close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setClientSizeTwips(4620, 4320);
    setFixedSize(sizeHint());

    Frame1 = new VbFrame(QStringLiteral("印刷範囲の指定"), this);
    Frame1->setGeometry(twipsRect(180, 120, 4335, 2595));
    opt1 = new VbOptionButton(QStringLiteral("設計条件"), Frame1);
    opt1->setGeometry(twipsRect(240, 360, 1800, 255));
    opt2 = new VbOptionButton(QStringLiteral("安定計算"), Frame1);
    opt2->setGeometry(twipsRect(240, 720, 1800, 255));
    opt3 = new VbOptionButton(QStringLiteral("断面計算"), Frame1);
    opt3->setGeometry(twipsRect(240, 1080, 1020, 255));
    chk1 = new VbCheckBox(QStringLiteral("略配筋図"), Frame1);
    chk1->setGeometry(twipsRect(1320, 1080, 1200, 255));
    opt4 = new VbOptionButton(QStringLiteral("安定計算・断面計算"), Frame1);
    opt4->setGeometry(twipsRect(240, 1440, 1920, 255));
    chk2 = new VbCheckBox(QStringLiteral("略配筋図"), Frame1);
    chk2->setGeometry(twipsRect(2220, 1440, 1200, 255));
    opt5 = new VbOptionButton(QStringLiteral("設計条件・安定計算・断面計算"), Frame1);
    opt5->setGeometry(twipsRect(240, 1800, 2820, 255));
    chk3 = new VbCheckBox(QStringLiteral("略配筋図"), Frame1);
    chk3->setGeometry(twipsRect(3120, 1800, 1160, 255));
    opt6 = new VbOptionButton(QStringLiteral("略配筋図"), Frame1);
    opt6->setGeometry(twipsRect(240, 2160, 1800, 255));
    m_ranges = new VbOptionGroup({opt1, opt2, opt3, opt4, opt5, opt6}, this);

    chk_P = new VbCheckBox(QStringLiteral("ページ番号を付ける"), this);
    chk_P->setGeometry(twipsRect(1080, 2880, 2400, 255));
    lbl1 = new VbLabel(QStringLiteral("最初のページ番号"), this);
    lbl1->setGeometry(twipsRect(1320, 3240, 1500, 240));
    lbl1->setEnabled(false);
    txt_P = new VbTextBox(this);
    txt_P->setImeMode(ImeMode::Off);
    txt_P->setGeometry(twipsRect(2880, 3360, 555, 270));
    txt_P->setEnabled(false);
    lbl2 = new VbLabel(QStringLiteral("(数字を入力)"), this);
    lbl2->setGeometry(twipsRect(1320, 3480, 1500, 240));
    lbl2->setEnabled(false);

    cmd1 = new VbCommandButton(QStringLiteral("ＯＫ"), this);
    cmd1->setGeometry(twipsRect(1020, 3840, 1215, 375));
    cmd2 = new VbCommandButton(QStringLiteral("キャンセル"), this);
    cmd2->setGeometry(twipsRect(2340, 3840, 1215, 375));

    // The first page box, then the numbering box and the buttons, then the
    // ranges from the last up.
    const QList<QWidget*> tabs = {txt_P, chk_P, cmd1, cmd2, opt6, opt5, chk3, opt4, chk2, opt3, chk1, opt2, opt1};
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i) setTabOrder(tabs[i], tabs[i + 1]);

    for (VbOptionButton* o : {opt1, opt2, opt3, opt4, opt5, opt6})
        connect(o, &VbOptionButton::clicked, this, &Form15::opt_Click);
    connect(chk_P, &VbCheckBox::clicked, this, &Form15::chk_P_Click);
    // Enter in the page box goes on to OK without pressing it.
    connect(txt_P, &VbTextBox::enterPressed, this, [this] { cmd1->setFocus(Qt::OtherFocusReason); });
    connect(cmd1, &VbCommandButton::clicked, this, &Form15::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form15::cmd2_Click);
}

void Form15::showEvent(QShowEvent* e) {
    VbDialog::showEvent(e);
    // The first opening starts on the numbering box (the page box before it
    // in the tab order is disabled); later openings keep their focus.
    if (!m_shownOnce) {
        m_shownOnce = true;
        chk_P->setFocus(Qt::OtherFocusReason);
    }
}

PrintRange Form15::range() const {
    if (opt1->Value()) return PrintRange::Conditions;
    if (opt2->Value()) return PrintRange::Stability;
    if (opt3->Value()) return PrintRange::Section;
    if (opt4->Value()) return PrintRange::StabilityAndSection;
    if (opt5->Value()) return PrintRange::All;
    if (opt6->Value()) return PrintRange::Drawing;
    return PrintRange::None;
}

PrintSettings Form15::settings() const {
    PrintSettings s;
    s.range = range();
    s.drawing = (opt3->Value() && chk1->Value() == 1) || (opt4->Value() && chk2->Value() == 1) ||
                (opt5->Value() && chk3->Value() == 1);
    s.numbering = chk_P->Value() == 1;
    s.startPage = designModel().PrintStartPage;
    return s;
}

// After a range is chosen only the drawing box beside it can be ticked.
void Form15::opt_Click() {
    setDrawingBox(chk1, opt3->Value());
    setDrawingBox(chk2, opt4->Value());
    setDrawingBox(chk3, opt5->Value());
}

void Form15::chk_P_Click() {
    const bool on = chk_P->Value() == 1;
    lbl1->setEnabled(on);
    lbl2->setEnabled(on);
    if (!on) txt_P->setText(QString());
    txt_P->setEnabled(on);
}

void Form15::cmd1_Click() {
    if (range() == PrintRange::None) {
        shell().msgBox(kNoRangeMessage, MsgButtons::OK, MsgIcon::None, kErrorTitle);
        return;
    }
    // A page number is a whole number the page's foot has room for.
    if (chk_P->Value() == 1 && !readFirstPageNumber(txt_P->Text())) {
        shell().msgBox(kNoFirstPageMessage, MsgButtons::OK, MsgIcon::None, kErrorTitle);
        txt_P->setFocus(Qt::OtherFocusReason);
        return;
    }
    designModel().PrintStartPage = f32(leadingNumber(txt_P->Text()));
    Hide();
    mainWindow().FilePrint();
}

void Form15::cmd2_Click() { forms().discard<Form15>(); }

void openPrintRangeDialog() { forms().get<Form15>().ShowModal(); }
