// The section-design screen: controls, the coefficient modes, the
// surcharge-inertia option, the events of the KA box and the design-spacing
// boxes with what each edit clears, the Enter chain, the back buttons, the
// cover button and the reset. The calculations behind the bar lists and the
// stress check are in Form7_calc.cpp, the hand-over in Form7_handover.cpp.
#include "section/Form7.h"

#include <QFontMetrics>

#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "model/bar_catalogue.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/Form24.h"
#include "report/report_chain.h"
#include "section/Form22.h"
#include "stability/Form4.h"

Form7::Form7() {
    setCaption(QStringLiteral("Form7"));
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setClientSizeTwips(10920, 6945);
    setMinMaxButtons(false);
    buildControls();
    wireEvents();
}

// The close box ends the design as File>Close does, after its question, as
// on the other input screens: closing the window alone would drop the
// section design while the earlier screens still held the rest of it.
bool Form7::Form_QueryUnload() {
    mainWindow().closeFromInputScreen();
    return false;
}

void Form7::buildControls() {
    auto label = [this](const QString& caption, double x, double y, double w = 0, QWidget* parent = nullptr) {
        auto* l = new VbLabel(caption, parent ? parent : this);
        if (w <= 0) w = 180.0 * caption.size() + 60;
        l->setGeometry(twipsRect(x, y, w, 240));
        return l;
    };
    auto box = [this](double x, double y, double w, QWidget* parent = nullptr) {
        auto* b = new VbTextBox(parent ? parent : this);
        b->setGeometry(twipsRect(x, y, w, 285));
        b->setImeMode(ImeMode::Off);
        return b;
    };
    auto button = [this](const QString& caption, double x, double y, double w, double h = 360,
                         QWidget* parent = nullptr) {
        auto* b = new VbCommandButton(caption, parent ? parent : this);
        b->setGeometry(twipsRect(x, y, w, h));
        return b;
    };

    // ---- title, surcharge inertia, coefficient ------------------------------------------
    label(QStringLiteral("断 面 計 算"), 120, 120, 1700);
    chk_1 = new VbCheckBox(QStringLiteral("上載荷重の慣性力を算入する"), this);
    chk_1->setGeometry(twipsRect(1900, 60, 3400, 270));
    lbl_1 = label(QStringLiteral("作用位置：底盤下端より"), 2150, 400, 2200);
    txt_1 = box(4350, 370, 600);
    lbl_2 = label(QStringLiteral("m"), 5000, 400, 200);

    Frame1 = new VbFrame(this);
    Frame1->setGeometry(twipsRect(5400, 0, 5400, 720));
    Label10 = label(QStringLiteral("主働土圧係数"), 120, 300, 1250, Frame1);
    Label81 = label(QStringLiteral("KA="), 1380, 300, 400, Frame1);
    Text7 = box(1800, 270, 800, Frame1);
    Text7->setBorder(false);
    opt1 = new VbOptionButton(Frame1);
    opt1->setGeometry(twipsRect(2750, 300, 250, 240));
    cmd4 = button(QStringLiteral("直接入力"), 3000, 240, 1050, 360, Frame1);
    opt2 = new VbOptionButton(Frame1);
    opt2->setGeometry(twipsRect(4120, 300, 250, 240));
    cmd5 = button(QStringLiteral("計算する"), 4370, 240, 950, 360, Frame1);

    // ---- table ---------------------------------------------------------------------------------
    const double xGroup = 120, xCaption = 950, xBar = 1850, xCover = 3000, xCalc = 4150, xDesign = 4850,
                 xConcrete = 5850, xSteel = 6950, xShear = 8050, xVerdict = 9250;
    label(QStringLiteral("部　分"), xGroup, 900, 800);
    label(QStringLiteral("計算箇所"), xCaption, 900, 900);
    label(QStringLiteral("鉄筋の種類"), xBar + 100, 900, 1050);
    label(QStringLiteral("鉄筋かぶり厚"), xCover, 780, 1120);
    label(QStringLiteral("(mm)"), xCover, 1060, 450);
    cmd6 = button(QStringLiteral("変更"), xCover + 480, 1010, 560, 300);
    label(QStringLiteral("鉄筋の間隔"), xCalc + 250, 780, 1000);
    label(QStringLiteral("計算"), xCalc + 150, 1060, 400);
    label(QStringLiteral("設計"), xDesign + 100, 1060, 400);
    label(QStringLiteral("(mm)"), xDesign + 480, 1060, 400);
    // The three stress headings stand side by side in columns 1100 twips
    // apart: each keeps a gap to the next and is set small enough to show
    // whole within its own width.
    auto stressHeading = [&label](const QString& caption, double x) {
        VbLabel* heading = label(caption, x, 780, 1000);
        QFont font = heading->font();
        while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > heading->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        heading->setFont(font);
    };
    stressHeading(QStringLiteral("圧  縮応力度"), xConcrete);
    label(QStringLiteral("σc(N/mm2)"), xConcrete, 1060, 1100);
    stressHeading(QStringLiteral("引  張応力度"), xSteel);
    label(QStringLiteral("σs(N/mm2)"), xSteel, 1060, 1100);
    stressHeading(QStringLiteral("せん断応力度"), xShear);
    label(QStringLiteral("τc(N/mm2)"), xShear, 1060, 1100);
    label(QStringLiteral("判定"), xVerdict + 150, 900, 500);

    const double y0 = 1400, dy = 370;
    label(QStringLiteral("た て 壁"), xGroup, y0 + dy / 2, 800);
    label(QStringLiteral("かかと版"), xGroup, y0 + 2 * dy + dy / 2, 800);
    label(QStringLiteral("つま先版"), xGroup, y0 + 4 * dy + dy / 2, 800);
    label(QStringLiteral("突　起"), xGroup, y0 + 6 * dy, 800);

    const char* captions[kSectionPartCount] = {"Ａ 中央部", "Ｂ 固定部", "Ｃ 固定部", "Ｄ 中央部",
                                               "Ｅ 固定部", "Ｆ 中央部", "Ｇ 固定部"};
    VbLabel** captionLabels[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    VbComboBox** bars[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7};
    VbLabel** covers[] = {&lbl_r1, &lbl_r2, &lbl_r3, &lbl_r4, &lbl_r5, &lbl_r6, &lbl_r7};
    VbLabel** calcs[] = {&Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label34};
    VbTextBox** designs[] = {&Text1, &Text2, &text3, &text4, &Text5, &Text6, &Text_t1};
    VbLabel** concrete[] = {&lbl1, &lbl2, &lbl3, &lbl4, &lbl5, &lbl6, &lbl_t1};
    VbLabel** steel[] = {&lbl7, &lbl8, &lbl9, &lbl10, &lbl11, &lbl12, &lbl_t2};
    VbLabel** shear[] = {&lbl13, &lbl14, &lbl15, &lbl16, &lbl17, &lbl18, &lbl_t3};
    VbLabel** verdicts[] = {&lbl19, &lbl20, &lbl21, &lbl22, &lbl23, &lbl24, &lbl_t4};
    for (int i = 0; i < kSectionPartCount; ++i) {
        const double y = y0 + i * dy;
        *captionLabels[i] = label(QString::fromUtf8(captions[i]), xCaption, y + 30, 900);
        auto* c = new VbComboBox(this);
        c->setGeometry(twipsRect(xBar, y, 1100, 300));
        *bars[i] = c;
        *covers[i] = label(QStringLiteral("60"), xCover + 100, y + 30, 400);
        (*covers[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *calcs[i] = label(QString(), xCalc, y + 30, 600);
        (*calcs[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *designs[i] = box(xDesign, y, 650);
        *concrete[i] = label(QString(), xConcrete, y + 30, 950);
        *steel[i] = label(QString(), xSteel, y + 30, 950);
        *shear[i] = label(QString(), xShear, y + 30, 950);
        *verdicts[i] = label(QString(), xVerdict + 150, y + 30, 600);
        for (VbLabel* l : {*concrete[i], *steel[i], *shear[i]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // ---- steps ------------------------------------------------------------------------------
    const double ys = y0 + 7 * dy + 150;
    label(QStringLiteral("①主働土圧係数を入力又は計算"), 120, ys, 4600);
    label(QStringLiteral("②鉄筋の種類を選択"), 120, ys + 300, 2000);
    label(QStringLiteral("（鉄筋の間隔が計算されます）"), 2100, ys + 300, 2800);
    label(QStringLiteral("③設計上の鉄筋の間隔を入力（３０cm以下）"), 120, ys + 600, 4600);
    label(QStringLiteral("④応力度計算をクリック（結果が判定されます）"), 120, ys + 900, 4600);
    label(QStringLiteral("⑤略配筋図の表示"), 120, ys + 1200, 4600);

    // ---- sketch of the sections ------------------------------------------------------------------
    // Stem with its back batter on a base slab with toe and heel, the key
    // under the base; the sections marked where they are checked.
    const double sx = 5200, sy = ys - 50;
    auto line = [this](double x1, double y1, double x2, double y2) { new VbLine(x1, y1, x2, y2, this); };
    line(sx + 700, sy, sx + 700, sy + 1500);           // stem front
    line(sx + 950, sy, sx + 1150, sy + 1500);          // stem back
    line(sx + 700, sy, sx + 950, sy);                  // stem top
    line(sx, sy + 1500, sx + 700, sy + 1500);          // toe top
    line(sx + 1150, sy + 1500, sx + 2300, sy + 1500);  // heel top
    line(sx, sy + 1500, sx, sy + 1800);                // toe end
    line(sx + 2300, sy + 1500, sx + 2300, sy + 1800);  // heel end
    line(sx, sy + 1800, sx + 900, sy + 1800);          // base bottom with the key
    line(sx + 1100, sy + 1800, sx + 2300, sy + 1800);
    line(sx + 900, sy + 1800, sx + 900, sy + 2000);
    line(sx + 1100, sy + 1800, sx + 1100, sy + 2000);
    line(sx + 900, sy + 2000, sx + 1100, sy + 2000);
    line(sx + 950, sy + 120, sx + 2300, sy + 120);     // back ground surface
    label(QStringLiteral("Ａ"), sx + 450, sy + 650, 240);
    label(QStringLiteral("Ｂ"), sx + 450, sy + 1300, 240);
    label(QStringLiteral("Ｃ"), sx + 1250, sy + 1550, 240);
    label(QStringLiteral("Ｄ"), sx + 1700, sy + 1550, 240);
    label(QStringLiteral("Ｅ"), sx + 480, sy + 1550, 240);
    label(QStringLiteral("Ｆ"), sx + 150, sy + 1550, 240);
    label(QStringLiteral("G"), sx + 1150, sy + 1850, 240);
    label(QStringLiteral("H"), sx + 2400, sy + 700, 240);
    label(QStringLiteral("H/2"), sx + 1200, sy + 500, 400);
    label(QStringLiteral("H/3"), sx + 1250, sy + 1000, 400);
    label(QStringLiteral("PA"), sx + 1600, sy + 900, 300);
    label(QStringLiteral("ΔPA"), sx + 1600, sy + 600, 450);
    label(QStringLiteral("δ"), sx + 1300, sy + 1200, 240);
    label(QStringLiteral("β"), sx + 2100, sy - 150, 240);

    // ---- right column ----------------------------------------------------------------------------
    const double xr = 8000;
    cmd1 = button(QStringLiteral("応力度計算"), xr, ys, 2700, 400);
    cmd7 = button(QStringLiteral("略配筋図"), xr, ys + 480, 2700, 400);
    chk1 = new VbCheckBox(QStringLiteral("シングル配筋"), this);
    chk1->setGeometry(twipsRect(xr + 200, ys + 940, 2400, 270));
    cmd3 = button(QStringLiteral("< 寸法の変更"), xr, ys + 1300, 2700, 400);
    cmd2 = button(QStringLiteral("<< 設計条件"), xr, ys + 1780, 2700, 400);

    // The KA box first with its choices, then as the screen reads: the
    // surcharge inertia above, the cover's "変更", the rows, the drawing's
    // single-reinforcement option; the commands at the right last.
    QList<QWidget*> order{Text7, opt1, cmd4, opt2, cmd5, chk_1, txt_1, cmd6};
    for (int i = 0; i < kSectionPartCount; ++i) {
        const Row r = row(static_cast<SectionPart>(i));
        order << r.bar << r.designSpacing;
    }
    order << chk1 << cmd1 << cmd7 << cmd3 << cmd2;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

Form7::Row Form7::row(SectionPart p) const {
    switch (p) {
    case SectionPart::A: return {Label2, Combo1, lbl_r1, Label28, Text1, lbl1, lbl7, lbl13, lbl19};
    case SectionPart::B: return {Label3, Combo2, lbl_r2, Label29, Text2, lbl2, lbl8, lbl14, lbl20};
    case SectionPart::C: return {Label4, Combo3, lbl_r3, Label30, text3, lbl3, lbl9, lbl15, lbl21};
    case SectionPart::D: return {Label5, Combo4, lbl_r4, Label31, text4, lbl4, lbl10, lbl16, lbl22};
    case SectionPart::E: return {Label6, Combo5, lbl_r5, Label32, Text5, lbl5, lbl11, lbl17, lbl23};
    case SectionPart::F: return {Label7, Combo6, lbl_r6, Label33, Text6, lbl6, lbl12, lbl18, lbl24};
    case SectionPart::G: return {Label8, Combo7, lbl_r7, Label34, Text_t1, lbl_t1, lbl_t2, lbl_t3, lbl_t4};
    }
    return {};
}

void Form7::wireEvents() {
    connect(cmd1, &VbCommandButton::clicked, this, &Form7::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form7::cmd2_Click);
    connect(cmd3, &VbCommandButton::clicked, this, &Form7::cmd3_Click);
    connect(cmd4, &VbCommandButton::clicked, this, &Form7::cmd4_Click);
    connect(cmd5, &VbCommandButton::clicked, this, &Form7::cmd5_Click);
    connect(cmd6, &VbCommandButton::clicked, this, &Form7::cmd6_Click);
    connect(cmd7, &VbCommandButton::clicked, this, &Form7::cmd7_Click);
    connect(opt1, &VbOptionButton::clicked, this, [this] { opt1_Click(); });
    connect(opt2, &VbOptionButton::clicked, this, [this] { opt2_Click(); });
    connect(chk_1, &VbCheckBox::clicked, this, [this] { chk_1_Click(); });
    // Any change of the height, typed or made by the program, outdates the
    // stem parts.
    connect(txt_1, &QLineEdit::textChanged, this, [this] {
        if (clearParts({SectionPart::A, SectionPart::B})) withdrawSectionResult();
    });

    // The KA box: a click or typing makes the coefficient a typed one.
    connect(Text7, &VbTextBox::clicked, this, [this] {
        opt1->setValue(true);
        clearParts({SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G});
        withdrawSectionResult();
    });
    connect(Text7, &VbTextBox::edited, this, [this] { opt1->setValue(true); });
    // Every input of the person (a key, Enter included, a paste, a drop, an
    // undo, an input method's commit) outdates the coefficient's parts.
    connect(Text7, &VbTextBox::personInput, this, [this] {
        // The key part does not depend on the coefficient.
        clearParts({SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F});
        withdrawSectionResult();
    });

    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        const Row r = row(p);
        connect(r.bar, &QComboBox::activated, this, [this, p] { cmd_r(p); });
        connect(r.designSpacing, &VbTextBox::clicked, this, [this, p] {
            clearResults(p);
            cmd7->setEnabled(false);
            chk1->setEnabled(false);
            withdrawSectionResult();
        });
        connect(r.designSpacing, &VbTextBox::enterPressed, this, [this, p] { enterFromSpacing(p); });
        // Whatever way the spacing changed (a key, a paste by menu or by the
        // middle button, a drop, an undo, an input method), the drawing of
        // the checked spacing is gone with the result, as after a click.
        connect(r.designSpacing, &VbTextBox::personInput, this, [this, p] {
            clearResults(p);
            cmd7->setEnabled(false);
            chk1->setEnabled(false);
            withdrawSectionResult();
        });
    }
}

// ---- load and activation ----------------------------------------------------------------------

void Form7::Form_Load() {
    for (int i = 0; i < kSectionPartCount; ++i) {
        VbComboBox* c = row(static_cast<SectionPart>(i)).bar;
        for (const BarEntry& e : barCatalogue())
            c->AddItem(e.ListText());
        c->setListIndex(-1);
    }
}

// The screen claims CurrentScreen when it becomes active, not when it is
// created: other screens create it hidden to withdraw its results.
void Form7::Form_Activate() { designModel().CurrentScreen = 3; }

// ---- clearing -----------------------------------------------------------------------------------

bool Form7::clearResults(SectionPart p) {
    const Row r = row(p);
    bool any = false;
    for (VbLabel* l : {r.concrete, r.steel, r.shear, r.verdict}) {
        any = any || !l->Caption().isEmpty();
        l->setCaption(QString());
    }
    return any;
}

bool Form7::clearPart(SectionPart p) {
    const Row r = row(p);
    bool any = r.bar->ListIndex() >= 0 || !r.calcSpacing->Caption().isEmpty() || !r.designSpacing->Text().isEmpty();
    r.bar->setListIndex(-1);
    r.calcSpacing->setCaption(QString());
    r.designSpacing->setText(QString());
    any = clearResults(p) || any;
    return any;
}

bool Form7::clearParts(std::initializer_list<SectionPart> parts) {
    bool any = false;
    for (SectionPart p : parts)
        any = clearPart(p) || any;
    return any;
}

void Form7::withdrawSectionResult() {
    designModel().withdrawSectionResult();
    MDIForm1& mw = mainWindow();
    for (int b : {3, 5, 6})
        mw.setToolbarButtonEnabled(b, false);
}

void Form7::Hihyouji_3() {
    const bool cleared = clearParts({SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G});
    Text7->setText(QString());
    opt1->setValue(false);
    opt2->setValue(false);
    cmd7->setEnabled(false);
    chk1->setEnabled(false);
    designModel().withdrawSectionResult();
    // Section results withdrawn from the screen may not be saved or printed
    // either.
    if (cleared) withdrawSectionResult();
}

void Form7::clearKeyRow() {
    const bool cleared = clearPart(SectionPart::G);
    cmd7->setEnabled(false);
    chk1->setEnabled(false);
    if (cleared) withdrawSectionResult();
}

void Form7::withdrawPartForNewCover(SectionPart p) {
    const Row r = row(p);
    bool any = r.bar->ListIndex() >= 0 || !r.calcSpacing->Caption().isEmpty();
    r.bar->setListIndex(-1);
    r.calcSpacing->setCaption(QString());
    any = clearResults(p) || any;
    if (!any) return;
    cmd7->setEnabled(false);
    chk1->setEnabled(false);
    withdrawSectionResult();
}

// ---- coefficient modes ------------------------------------------------------------------------------

void Form7::opt1_Click() { Text7->setBorder(true); }

// Choosing the computed coefficient computes it, as "計算する" beside it
// does: the box never holds a typed value under the computed mode, which
// the report would print under the formula and a reopened design would
// replace by the formula's value. When the formula refuses, the choice
// fails as its refusal says: a typed KA stays typed (a click into the box
// makes it so even while "直接入力" is not offered). Choosing it again
// while it is the mode changes nothing.
void Form7::opt2_Click() {
    if (!opt2->newlyChosenByPerson()) return;
    if (computeKa()) return;
    if (!Text7->Text().isEmpty())
        opt1->setValue(true);
    else
        opt2->setValue(false);
}

void Form7::cmd4_Click() {
    Text7->setFocus(Qt::OtherFocusReason);
    Text7->selectAll();
    Text7->setBorder(true);
    opt1->setValue(true);
    newCoefficientMode();
}

void Form7::cmd5_Click() { computeKa(); }

void Form7::newCoefficientMode() {
    const bool cleared = clearParts({SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G});
    designModel().withdrawSectionResult();
    MDIForm1& mw = mainWindow();
    mw.setToolbarButtonEnabled(3, false);
    mw.setToolbarButtonEnabled(5, false);
    // Printing stays available only while no section result was withdrawn.
    if (cleared) mw.setToolbarButtonEnabled(6, false);
}

// ---- surcharge inertia ---------------------------------------------------------------------------------

void Form7::chk_1_Click() {
    const bool on = chk_1->Value() == 1;
    if (!on) txt_1->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{txt_1, lbl_1, lbl_2})
        w->setEnabled(on);
    if (clearParts({SectionPart::A, SectionPart::B})) withdrawSectionResult();
}

// ---- Enter chain of the design spacings ----------------------------------------------------------------

void Form7::enterFromSpacing(SectionPart p) {
    const DesignModel& m = designModel();
    const bool heelMiddle = m.HeelLength >= 1.0f;
    const bool toe = m.ToeLength != 0.0f, toeMiddle = m.ToeLength >= 1.0f;
    const bool key = m.KeyHeight != 0.0f;
    // Past the toe: the key box, else the stress-check button.
    QWidget* afterToe = key ? static_cast<QWidget*>(Text_t1) : cmd1;
    QWidget* next = nullptr;
    switch (p) {
    case SectionPart::A: next = Text2; break;
    case SectionPart::B:
        // A heel no longer than the stem is thick gets no box of its own here.
        next = m.HeelLength > m.StemBottomThickness ? static_cast<QWidget*>(text3) : toe ? Text5 : afterToe;
        break;
    case SectionPart::C: next = heelMiddle ? static_cast<QWidget*>(text4) : toe ? Text5 : afterToe; break;
    case SectionPart::D: next = toe ? static_cast<QWidget*>(Text5) : afterToe; break;
    case SectionPart::E: next = toeMiddle ? static_cast<QWidget*>(Text6) : afterToe; break;
    case SectionPart::F: next = afterToe; break;
    case SectionPart::G: next = cmd1; break;
    }
    if (!next) return;
    next->setFocus(Qt::OtherFocusReason);
    if (auto* b = qobject_cast<VbTextBox*>(next)) b->selectAll();
}

// ---- back buttons ---------------------------------------------------------------------------------------

void Form7::cmd3_Click() {
    Hide();
    Form4& f4 = forms().get<Form4>();
    f4.Move(0, 0);
    f4.Show();
    f4.Text12->setFocus(Qt::OtherFocusReason);
    f4.Text12->selectAll();
}

void Form7::cmd2_Click() {
    Hide();
    forms().get<Form3>().showFromLaterScreen();
}

// ---- covers and drawing ---------------------------------------------------------------------------------

void Form7::cmd6_Click() {
    Form22& d = forms().get<Form22>();
    d.prepareForWall();
    d.ShowModal();
}

bool Form7::checkedResultOnShow() const { return designModel().SectionCalcDone == TaggedValue(1); }

// The drawing shows the bars and spacings of a checked result only, as the
// print job prints it.
void Form7::cmd7_Click() {
    if (!checkedResultOnShow()) {
        shell().msgBox(kSectionResultMissingMessage, MsgButtons::OK, MsgIcon::None, kErrorMessageTitle);
        return;
    }
    Form24::openDrawing(drawingChoices());
}
