// The wall-dimension screen: controls, their events, the Enter chain, the
// partner rules of the slab and haunch boxes, the backfill sketch and the
// result invalidation. The stability check and the verdicts are in
// Form4_stability.cpp.
#include "stability/Form4.h"

#include "model/choice_rules.h"

#include <QPalette>
#include <cmath>

#include "app/MDIForm1.h"
#include "app/result_withdrawal.h"
#include "conditions/Form23.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "section/Form7.h"
#include "stability/Form19.h"

namespace {

const QColor kHeelColour(255, 255, 192);   // light yellow: heel boxes
const QColor kToeColour(0, 255, 255);      // cyan: toe side and front soil

void paintBase(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

Form4::Form4() {
    setCaption(QStringLiteral("-"));
    setClientSizeTwips(10920, 6945);
    setMinMaxButtons(false);
    buildControls();
    wireTextBoxes();
}

void Form4::buildControls() {
    auto label = [this](const QString& caption, double x, double y, double w = 0, double h = 240) {
        auto* l = new VbLabel(caption, this);
        if (w <= 0) w = 180.0 * caption.size() + 60;
        l->setGeometry(twipsRect(x, y, w, h));
        return l;
    };
    auto box = [this](double x, double y, double w = 600) {
        auto* b = new VbTextBox(this);
        b->setGeometry(twipsRect(x, y, w, 285));
        b->setImeMode(ImeMode::Off);
        return b;
    };
    auto line = [this](double x1, double y1, double x2, double y2) {
        return new VbLine(x1, y1, x2, y2, this);
    };
    auto unit = [&](VbTextBox* b, const QString& u = QStringLiteral(" m")) {
        const QRect g = b->geometry();
        auto* l = new VbLabel(u, this);
        const double w = u.size() > 2 ? 650 : 330;
        l->setGeometry(g.right() + 2, g.top() + 2, twipsToPixels(w), g.height() - 2);
        return l;
    };

    // ---- heading ---------------------------------------------------------------
    label(QStringLiteral("§"), 120, 90, 220);
    Text1 = box(330, 60, 450);
    Text1->setImeMode(ImeMode::FullWidthAlpha);
    label(QStringLiteral("ＲＣ擁壁の設計"), 840, 90);
    label(QStringLiteral("擁壁各部の寸法 及 上載荷重の入力"), 120, 390, 4200);
    label(QStringLiteral("擁壁の記号： "), 120, 690);
    Text2 = box(1560, 660, 900);
    Text2->setImeMode(ImeMode::FullWidthAlpha);
    label(QStringLiteral("擁壁の形状は、印刷イメージで確認して下さい。"), 120, 960, 5000);

    // ---- fixed cross-section sketch ---------------------------------------------
    // Stem with its front batter, base slab with tapered ends, haunch.
    line(3350, 4300, 3650, 1700);   // stem front face
    line(3650, 1700, 4210, 1700);   // stem top
    line(4210, 1700, 4210, 4000);   // stem back face
    line(4210, 4000, 4510, 4300);   // haunch
    line(4510, 4300, 6200, 4500);   // heel slab top
    line(6200, 4500, 6200, 4800);   // heel end
    line(2400, 4800, 6200, 4800);   // base bottom
    line(2400, 4500, 2400, 4800);   // toe end
    line(2400, 4500, 3350, 4300);   // toe slab top
    // Front ground with its hatched surcharge band.
    line(1500, 3800, 3408, 3800);
    line(1600, 3560, 3300, 3560);
    for (int i = 0; i <= 14; ++i)
        line(1600 + 120 * i, 3560, 1600 + 120 * i, 3800);
    // Dimension lines under the base.
    line(2400, 5000, 6200, 5000);
    for (double x : {2400.0, 3350.0, 4210.0, 6200.0})
        line(x, 4850, x, 5100);
    // Line of action of the resultant with d, e, B/2, B (names left of
    // their lines, e beside the resultant). The resultant stands right of the
    // base's middle, clear of the stem thickness box and its unit, so that no
    // line crosses a caption.
    line(4450, 4850, 4450, 5560);
    label(QStringLiteral("ｅ"), 4470, 5300, 240);
    label(QStringLiteral("合力の作用線"), 4750, 5400, 1500);
    line(2400, 5500, 4450, 5500);
    label(QStringLiteral("d"), 2180, 5380, 200);
    line(2400, 5650, 4300, 5650);
    label(QStringLiteral("B/2"), 1980, 5530, 400);
    line(4300, 5580, 4300, 5720);
    line(2400, 5800, 6200, 5800);
    label(QStringLiteral("B"), 2180, 5680, 200);
    // Vertical dimensions of the left column.
    line(1380, 1700, 1380, 4800);
    line(1330, 1700, 3650, 1700);
    line(1330, 2470, 1480, 2470);
    line(1330, 3800, 1500, 3800);
    line(1330, 4800, 2400, 4800);

    // ---- fence sketch items --------------------------------------------------------
    // The post stands at the back of the stem top, right of the stem-top
    // box; its top (the load's line) runs clear below the note above. The
    // fence's dimension line stands right of the check box's caption.
    Line46 = line(4180, 1700, 4180, 1290);
    Line36 = line(1480, 1290, 4180, 1290);
    Line42 = line(1530, 1290, 1530, 1700);
    Line51 = line(4650, 1290, 4180, 1290);
    Line52 = line(4280, 1360, 4180, 1290);   // barb below the shaft

    // ---- boxes (table order) -----------------------------------------------------------
    text3 = box(450, 2950);                   // exposed height
    text4 = box(450, 4150);                   // embedment depth
    Text5 = box(450, 1950);                   // stem projection
    Text10 = box(3330, 1380, 500);            // stem top thickness
    Text14 = box(2450, 1380, 500);            // front batter
    Text11 = box(3450, 5080, 550);            // stem bottom thickness
    Text12 = box(4900, 5080);                 // heel length
    Text6 = box(3500, 4420, 500);             // base thickness
    Text7 = box(6300, 4500, 550);             // heel end thickness
    Text13 = box(2550, 5080, 550);            // toe length
    Text9 = box(1500, 4480, 550);             // toe end thickness
    Text16 = box(4650, 4000, 500);            // haunch width
    Text17 = box(4650, 3620, 500);            // haunch height
    Text15 = box(450, 1600);                  // fence height
    Text18 = box(5850, 2130, 500);                 // back surcharge
    Text19 = box(2300, 3230);                 // front surcharge
    for (VbTextBox* b : {text3, text4, Text5, Text10, Text14, Text11, Text6, Text16, Text17})
        unit(b);
    // Unit labels and captions coloured with the heel and toe boxes.
    const QList<VbLabel*> heelColoured{unit(Text12), unit(Text7)};
    QList<VbLabel*> toeColoured{unit(Text13), unit(Text9)};
    Label53 = unit(Text15);
    Label54 = label(QString(), 4720, 1170, 900);   // beyond the arrow's tail, under the note
    label(QStringLiteral("上載荷重"), 5850, 1860, 1000);
    unit(Text18, QStringLiteral("kN/m2"));
    toeColoured << label(QStringLiteral("前面土"), 1700, 3900, 800)
                << label(QStringLiteral("上載荷重"), 1560, 3250, 740) << unit(Text19, QStringLiteral("kNm2"));
    for (VbTextBox* b : {Text12, Text7})
        paintBase(b, kHeelColour);
    for (VbTextBox* b : {Text13, Text9, Text19})
        paintBase(b, kToeColour);
    for (VbLabel* l : heelColoured)
        l->setBackColor(kHeelColour);
    for (VbLabel* l : toeColoured)
        l->setBackColor(kToeColour);

    // ---- check boxes, frames, buttons at the left and bottom ------------------------------
    chk_F = new VbCheckBox(QStringLiteral("フェンス有り"), this);
    chk_F->setGeometry(twipsRect(120, 1300, 1500, 270));

    Frame2 = new VbFrame(QStringLiteral("前面土の荷重"), this);
    Frame2->setGeometry(twipsRect(120, 5900, 2350, 720));
    opt3 = new VbOptionButton(QStringLiteral("計算に含む"), Frame2);
    opt3->setGeometry(twipsRect(150, 220, 2000, 240));
    opt4 = new VbOptionButton(QStringLiteral("計算に含まない"), Frame2);
    opt4->setGeometry(twipsRect(150, 460, 2000, 240));
    paintBase(Frame2, kToeColour);
    paintBase(opt3, kToeColour);
    paintBase(opt4, kToeColour);

    cmd6 = new VbCommandButton(QStringLiteral("背面上載荷重の土圧について"), this);
    cmd6->setGeometry(twipsRect(2600, 6000, 2900, 360));
    chk1 = new VbCheckBox(QStringLiteral("上載荷重から５kN/m2を差し引いて算定する。"), this);
    chk1->setGeometry(twipsRect(120, 6650, 5400, 270));

    Frame3 = new VbFrame(QStringLiteral("突起"), this);
    Frame3->setGeometry(twipsRect(5600, 5900, 1750, 580));
    opt5 = new VbOptionButton(QStringLiteral("無し"), Frame3);
    opt5->setGeometry(twipsRect(100, 260, 760, 260));
    opt6 = new VbOptionButton(QStringLiteral("有り"), Frame3);
    opt6->setGeometry(twipsRect(900, 260, 800, 260));
    cmd5 = new VbCommandButton(QStringLiteral("突起の計算"), this);
    cmd5->setGeometry(twipsRect(5600, 6530, 1400, 360));

    // ---- result panel ------------------------------------------------------------------------
    const double px = 7100;
    label(QStringLiteral("安 定 性 の 検 討"), px + 800, 120, 2400);
    label(QStringLiteral("転倒に対して"), px, 480, 1600);
    auto rowLabel = [&](double x, double y, double w) { return label(QString(), x, y, w); };
    Label26 = rowLabel(px + 200, 780, 700);
    Label27 = rowLabel(px + 950, 780, 900);
    Label28 = rowLabel(px + 1900, 780, 1500);
    Label50 = rowLabel(px + 200, 1060, 700);
    Label51 = rowLabel(px + 950, 1060, 900);
    Label52 = rowLabel(px + 1900, 1060, 1500);
    label(QStringLiteral("支持力に対して"), px, 1400, 1800);
    Label30 = rowLabel(px + 200, 1700, 700);
    Label31 = rowLabel(px + 950, 1700, 1000);
    Label32 = rowLabel(px + 2000, 1700, 700);
    Label33 = rowLabel(px + 600, 1980, 250);
    Label34 = rowLabel(px + 950, 1980, 1000);
    Label35 = rowLabel(px + 2000, 1980, 700);
    Label36 = rowLabel(px + 2700, 1980, 900);
    label(QStringLiteral("滑動に対して"), px, 2320, 1600);
    Label38 = rowLabel(px + 200, 2620, 700);
    Label39 = rowLabel(px + 950, 2620, 900);
    Label40 = rowLabel(px + 1900, 2620, 1500);
    Label49 = label(QStringLiteral("突起の無い状態で"), px + 200, 2920, 2200);
    Label46 = rowLabel(px + 200, 3200, 700);
    Label47 = rowLabel(px + 950, 3200, 900);
    Label48 = rowLabel(px + 1900, 3200, 1500);

    Frame1 = new VbFrame(QStringLiteral("土圧の鉛直成分"), this);
    Frame1->setGeometry(twipsRect(px, 3600, 3600, 950));
    auto* l1 = new VbLabel(QStringLiteral("安定モーメントに"), Frame1);
    l1->setGeometry(twipsRect(150, 300, 1700, 240));
    opt1 = new VbOptionButton(QStringLiteral("参入する"), Frame1);
    opt1->setGeometry(twipsRect(1900, 250, 1500, 270));
    opt2 = new VbOptionButton(QStringLiteral("参入しない"), Frame1);
    opt2->setGeometry(twipsRect(1900, 580, 1500, 270));

    cmd4 = new VbCommandButton(QStringLiteral("安定性の検討方法"), this);
    cmd4->setGeometry(twipsRect(px + 300, 4700, 3000, 400));
    cmd3 = new VbCommandButton(QStringLiteral("安定性の検討"), this);
    cmd3->setGeometry(twipsRect(px + 300, 5200, 3000, 400));
    cmd1 = new VbCommandButton(QStringLiteral("断面計算 >"), this);
    cmd1->setGeometry(twipsRect(px + 300, 5800, 3000, 400));
    cmd2 = new VbCommandButton(QStringLiteral("< 設計条件"), this);
    cmd2->setGeometry(twipsRect(px + 300, 6350, 3000, 400));

    // ---- creation state ------------------------------------------------------------------------
    for (VbLabel* l : {Label26, Label27, Label28, Label50, Label51, Label52, Label30, Label31, Label32, Label33,
                       Label34, Label35, Label36, Label38, Label39, Label40, Label46, Label47, Label48})
        l->setCaption(QString());
    opt5->setValue(true);   // before the click handlers are connected: creation, not a click
    showFenceItems(false);

    // Tab order: the boxes without the fence height, the buttons, the
    // options, the check boxes, the fence height and the vertical component.
    QList<QWidget*> order;
    for (VbTextBox* b : textBoxes())
        if (b != Text15) order << b;
    order << cmd4 << cmd3 << cmd1 << cmd2 << opt3 << opt4 << cmd5 << opt5 << opt6 << cmd6 << chk1 << chk_F
          << Text15 << opt1 << opt2;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(opt1, &VbOptionButton::clicked, this, &Form4::opt1_Click);
    connect(opt2, &VbOptionButton::clicked, this, &Form4::opt2_Click);
    connect(opt3, &VbOptionButton::clicked, this, &Form4::opt3_Click);
    connect(opt4, &VbOptionButton::clicked, this, &Form4::opt4_Click);
    connect(opt5, &VbOptionButton::clicked, this, &Form4::opt5_Click);
    connect(opt6, &VbOptionButton::clicked, this, &Form4::opt6_Click);
    connect(chk_F, &VbCheckBox::clicked, this, &Form4::chk_F_Click);
    connect(chk1, &VbCheckBox::clicked, this, &Form4::chk1_Click);
    connect(cmd1, &VbCommandButton::clicked, this, [] { Form7::handOverFromWallScreen(); });
    connect(cmd2, &VbCommandButton::clicked, this, &Form4::cmd2_Click);
    connect(cmd3, &VbCommandButton::clicked, this, &Form4::cmd3_Click);
    connect(cmd4, &VbCommandButton::clicked, this, &Form4::cmd4_Click);
    connect(cmd5, &VbCommandButton::clicked, this, &Form4::cmd5_Click);
    connect(cmd6, &VbCommandButton::clicked, this, &Form4::cmd6_Click);
}

QList<VbTextBox*> Form4::textBoxes() const {
    return {Text1,  Text2,  text3,  text4,  Text5,  Text10, Text14, Text11, Text12,
            Text6,  Text7,  Text13, Text9,  Text16, Text17, Text15, Text18, Text19};
}

void Form4::wireTextBoxes() {
    for (VbTextBox* b : textBoxes()) {
        const bool invalidates = b != Text1 && b != Text2;
        connect(b, &VbTextBox::clicked, this, [this, b, invalidates] {
            if (invalidates) withdrawResults(EditReach::Everything);
            if (b == Text13) frontSoilFrameOnClick();
        });
        if (invalidates)
            connect(b, &VbTextBox::personInput, this, [] { withdrawResults(EditReach::Everything); });
        // The heading is no input of any calculation: typing in it withdraws
        // nothing. Left empty, it is a heading the check refuses, and nothing
        // checked may be printed or saved under it: the stability result and
        // the finished section design are withdrawn (the section's bars and
        // spacings stay for the next check).
        else
            connect(b, &VbTextBox::personInput, this, [b] {
                if (b->Text().isEmpty()) withdrawResults(EditReach::StabilityVerdicts);
            });
        connect(b, &VbTextBox::enterPressed, this, [this, b] { enterFrom(b); });
    }
    connect(Text12, &VbTextBox::focusLost, this, &Form4::heelRuleFromLength);
    connect(Text7, &VbTextBox::focusLost, this, &Form4::heelRuleFromEnd);
    connect(Text13, &VbTextBox::focusLost, this, &Form4::toeRuleFromLength);
    connect(Text9, &VbTextBox::focusLost, this, &Form4::toeRuleFromEnd);
    connect(Text16, &VbTextBox::focusLost, this, &Form4::haunchRule);
    connect(Text17, &VbTextBox::focusLost, this, &Form4::haunchRule);
}

// ---- load and activation ---------------------------------------------------------------

// The screen claims CurrentScreen when it becomes active, not when it is
// created: other screens create it hidden (to withdraw its results or read
// its boxes), and the screen on show must stay the current one for Print image.
void Form4::Form_Activate() {
    designModel().CurrentScreen = 2;
    drawBackfillSketch();
    // The seismic model carries no fence load: the fence height is withdrawn
    // from the screen (the check box keeps its state), as it is wherever
    // the fence is not ticked.
    if (forms().get<Form3>().opt4->Value())
        showFenceItems(false);
    if (!fenceHeightAdmitted(forms().get<Form3>().loadCase(), chk_F->Value() == 1))
        Text15->setText(QString());
}

void Form4::drawBackfillSketch() {
    VbCanvas& c = canvas();
    const double t = std::tan(degToRad(designModel().BackfillSlopeAngle));
    c.setForeColor(Qt::black);
    c.setDrawStyle(Qt::SolidLine);
    c.setDrawWidth(2);
    c.Line(4210, 2470, 6200, 2470 - 2000 * t);
    c.setDrawWidth(1);
    c.Line(4210, 2230, 5790, 2470 - (1560 * t + 240));
    c.Line(4210, 2470, 4210, 2230);
    for (int i = 1; i <= 13; ++i)
        c.Line(4210 + 120 * i, 2470 - 120 * i * t, 4210 + 120 * i, 2470 - (120 * i * t + 240));
}

// The close box ends the design as File>Close does, after its question.
bool Form4::Form_QueryUnload() {
    mainWindow().closeFromInputScreen();
    return false;
}

// ---- the design-conditions screen's gate ------------------------------------------------

void Form4::ShowFromDesignConditions() {
    Move(0, 0);
    // The surface is cleared before the screen becomes active, so that the
    // backfill sketch drawn on activation stays on it.
    Cls();
    Show();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
    prepareDeductionCheck();
    prepareKeyButton();
    prepareFrontSoilFrame();
}

void Form4::prepareDeductionCheck() {
    const KaSource ka = forms().get<Form3>().kaSource();
    if (ka == KaSource::None) return;   // the tick stays as it is
    const bool admitted = surchargeDeductionAdmitted(ka);
    if (!admitted) chk1->setValue(0);
    chk1->setEnabled(admitted);
}

void Form4::prepareKeyButton() {
    if (opt5->Value()) cmd5->hide();
}

void Form4::prepareFrontSoilFrame() {
    if (designModel().ToeLength == 0.0f) {
        Frame2->hide();
        opt3->setValue(false);
        opt4->setValue(false);
    }
}

// ---- buttons of this screen ------------------------------------------------------------------

void Form4::cmd2_Click() {
    Hide();
    forms().get<Form3>().showFromLaterScreen();
}

void Form4::cmd6_Click() {
    forms().get<Form23>().ShowModal();
}

// ---- options and check boxes ---------------------------------------------------------------------

void Form4::opt1_Click() { withdrawResults(EditReach::Everything); }
void Form4::opt2_Click() { withdrawResults(EditReach::Everything); }
void Form4::opt3_Click() { withdrawResults(EditReach::Everything); }
void Form4::opt4_Click() { withdrawResults(EditReach::Everything); }

void Form4::opt5_Click() {
    // The building-practice key dialog loses its entries; the road-practice
    // one keeps them.
    forms().discard<Form19>();
    designModel().clearKey();
    cmd5->hide();
    withdrawResults(EditReach::EverythingButStabilityFlag);
}

void Form4::opt6_Click() {
    cmd5->show();
    withdrawResults(EditReach::EverythingButStabilityFlag);
}

void Form4::chk_F_Click() {
    if (chk_F->Value() == 1) {
        // The seismic case carries no fence load: its screen offers no
        // height there, as its activation withdraws it.
        showFenceItems(fenceHeightAdmitted(forms().get<Form3>().loadCase(), true));
        Label54->setCaption(QStringLiteral("1kN/m"));
        // The fence load counts from the tick on (at the stem top while its
        // height is empty): the results made without it go.
        withdrawResults(EditReach::Everything);
    } else {
        Text15->setText(QString());
        showFenceItems(false);
        withdrawResults(EditReach::Everything);
    }
}

void Form4::chk1_Click() { withdrawResults(EditReach::Everything); }

void Form4::fenceBoxAsItsLines() {
    if (chk_F->Value() != 1) return;
    const bool shown = vbVisible(Line46);
    for (QWidget* w : std::initializer_list<QWidget*>{Text15, Label53, Label54})
        w->setVisible(shown);
}

void Form4::showFenceItems(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{Text15, Label53, Line46, Line36, Line42, Line51, Line52, Label54})
        w->setVisible(show);
}

// ---- Enter chain and partner rules -----------------------------------------------------------------

bool Form4::zeroOrEmpty(const VbTextBox* box) {
    return box->Text().isEmpty() || box->Text() == QLatin1String("0");
}

bool Form4::hasToe() const { return !zeroOrEmpty(Text13); }

void Form4::enterFrom(VbTextBox* box) {
    QWidget* next = nullptr;
    if (box == Text1) next = Text2;
    else if (box == Text2) next = text3;
    else if (box == text3) next = text4;
    else if (box == text4) next = Text5;
    else if (box == Text5) next = Text10;
    else if (box == Text10) next = Text14;
    else if (box == Text14) next = Text11;
    else if (box == Text11) next = Text12;
    else if (box == Text12) next = Text6;
    else if (box == Text6) next = Text7;
    else if (box == Text7) next = Text13;
    else if (box == Text13) next = hasToe() ? static_cast<QWidget*>(Text9) : Text16;
    else if (box == Text9) next = Text16;   // the box after it in the tab order
    else if (box == Text16) next = Text17;
    else if (box == Text17) next = Text15->Visible() ? Text15 : Text18;
    else if (box == Text15) next = Text18;
    else if (box == Text18) next = hasToe() ? static_cast<QWidget*>(Text19) : cmd4;
    else if (box == Text19) next = cmd4;
    if (next) next->setFocus(Qt::OtherFocusReason);
}

void Form4::heelRuleFromLength() {
    if (zeroOrEmpty(Text12)) Text7->setText(QStringLiteral("0"));
}

void Form4::heelRuleFromEnd() {
    if (zeroOrEmpty(Text7)) Text12->setText(QStringLiteral("0"));
}

void Form4::toeRuleFromLength() {
    Frame2->setVisible(hasToe());
    if (!hasToe()) Text9->setText(QStringLiteral("0"));
}

void Form4::toeRuleFromEnd() {
    Frame2->setVisible(!zeroOrEmpty(Text9));
    if (zeroOrEmpty(Text9)) Text13->setText(QStringLiteral("0"));
}

void Form4::haunchRule() {
    if (sender() == Text16 && Text16->Text() == QLatin1String("0")) Text17->setText(QStringLiteral("0"));
    if (sender() == Text17 && Text17->Text() == QLatin1String("0")) Text16->setText(QStringLiteral("0"));
}

void Form4::frontSoilFrameOnClick() {
    if (hasToe()) {
        Frame2->show();
    } else {
        Frame2->hide();
        opt3->setValue(false);
        opt4->setValue(false);
    }
}

// ---- result invalidation ----------------------------------------------------------------------------

void Form4::Hihyouji_3() {
    for (VbLabel* l : {Label26, Label27, Label28, Label30, Label31, Label32, Label33, Label34, Label35, Label36,
                       Label38, Label39, Label40, Label46, Label47, Label48, Label49})
        l->hide();
    for (VbLabel* l : {Label50, Label51, Label52}) {
        l->setCaption(QString());
        l->hide();
    }
}

void Form4::Hihyouji_1() {
    Hihyouji_3();
    designModel().withdrawStabilityResult();
}

void Form4::Hihyouji_2() {
    MDIForm1& mw = mainWindow();
    mw.setToolbarButtonEnabled(3, false);
    mw.setToolbarButtonEnabled(5, false);
    mw.setToolbarButtonEnabled(6, false);
}

