#include "conditions/Form3.h"

#include "app/MDIForm1.h"
#include "app/result_withdrawal.h"

#include <QEvent>
#include <QLineEdit>

#include "conditions/Form25.h"
#include "conditions/allowable_stresses.h"
#include "conditions/base_friction.h"
#include "model/DesignModel.h"
#include "model/choice_rules.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/pages/design_conditions_page.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form21.h"
#include "stability/Form4.h"

namespace {

const QStringList kBuildingSoils = {QStringLiteral("岩"),       QStringLiteral("砂利"),
                                    QStringLiteral("砂質土"),   QStringLiteral("シルト"),
                                    QStringLiteral("粘土"),     QStringLiteral("関東ローム"),
                                    QStringLiteral("改良地盤")};
const QStringList kRoadSoils = {QStringLiteral("岩盤"),     QStringLiteral("礫質土"),
                                QStringLiteral("砂質土"),   QStringLiteral("粘性土"),
                                QStringLiteral("関東ローム"), QStringLiteral("改良地盤")};

const QString kLoadCaseMissing = QStringLiteral("常時又は地震時を選択してください。");
const QString kMethodMissing = QStringLiteral("地震時水平荷重の計算方法を選択してください。");
const QString kDeltaMissing = QStringLiteral("壁背面と土との間の壁面摩擦角を入力してください。");
const QString kSlopeMissing = QStringLiteral("地平面と水平面とのなす角度を入力してください。");

VbLabel* caption(QWidget* parent, const QString& text, double left, double top, double width = 0) {
    auto* l = new VbLabel(text, parent);
    const int w = width > 0 ? twipsToPixels(width) : l->sizeHint().width();
    l->setGeometry(twipsToPixels(left), twipsToPixels(top), w, twipsToPixels(270));
    return l;
}

VbTextBox* box(QWidget* parent, double left, double top, double width = 900) {
    auto* t = new VbTextBox(parent);
    t->setGeometry(twipsRect(left, top, width, 300));
    t->setImeMode(ImeMode::Off);
    return t;
}

VbCommandButton* button(QWidget* parent, const QString& text, double left, double top, double width,
                        double height = 360) {
    auto* b = new VbCommandButton(text, parent);
    b->setGeometry(twipsRect(left, top, width, height));
    return b;
}

VbOptionButton* option(QWidget* parent, const QString& text, double left, double top, double width) {
    auto* o = new VbOptionButton(text, parent);
    o->setGeometry(twipsRect(left, top, width, 270));
    return o;
}

// A caption-less indicator beside a button: the program sets it, a person's
// click does nothing to it.
VbOptionButton* indicator(QWidget* parent, double left, double top) {
    auto* o = option(parent, QString(), left, top, 250);
    o->setAttribute(Qt::WA_TransparentForMouseEvents);
    o->setFocusPolicy(Qt::NoFocus);
    return o;
}

bool isEmptyText(const VbTextBox* b) { return b->Text().isEmpty(); }

// A number box is refused as missing when it is empty or holds a number
// single precision cannot hold (which would read as 0).
bool isMissingNumber(const VbTextBox* b) { return numberBoxMissing(b->Text()); }

}  // namespace

Form3::Form3() {
    setCaption(QString());
    buildControls();
    wireFields();
    updateLocks();
}

// ---- layout -------------------------------------------------------------------

void Form3::buildControls() {
    setClientSizeTwips(12600, 9150);
    setMinMaxButtons(false);

    auto* title = caption(this, QStringLiteral("§１. 設 計 条 件"), 200, 120);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 4);
    tf.setBold(true);
    title->setFont(tf);
    title->adjustSize();

    // ---- left column: site, standard, case, materials ----
    caption(this, QStringLiteral("・築 造 地"), 200, 640);
    Text1 = box(this, 1400, 600, 4500);
    Text1->setImeMode(ImeMode::Hiragana);
    Text1->setDoubleClickCaret(30);

    caption(this, QStringLiteral("・計算方法"), 200, 1020);
    opt_T = option(this, QStringLiteral("建築基準法、建築基礎構造設計指針"), 400, 1300, 5200);
    opt_D = option(this, QStringLiteral("道路土工(擁壁工指針)"), 400, 1600, 5200);
    new VbOptionGroup({opt_T, opt_D}, this);

    Frame1 = new VbFrame(QStringLiteral("・計 算 時"), this);
    Frame1->setGeometry(twipsRect(200, 1950, 5800, 760));
    opt3 = indicator(Frame1, 120, 360);
    cmd1 = button(Frame1, QStringLiteral("常時"), 380, 300, 850);
    opt4 = indicator(Frame1, 1350, 360);
    cmd2 = button(Frame1, QStringLiteral("地震時"), 1610, 300, 850);
    new VbOptionGroup({opt3, opt4}, this);
    cmd4 = button(Frame1, QStringLiteral("水平荷重の計算方法震度の入力"), 2600, 300, 3100);

    caption(this, QStringLiteral("・材料の許容応力度"), 200, 2820);
    Label56 = caption(this, QStringLiteral("コンクリートの設計基準強度：Fc="), 400, 3120, 3300);
    Text2 = box(this, 3750, 3080);
    caption(this, QStringLiteral("N/mm2"), 4700, 3120);
    caption(this, QStringLiteral("鉄筋の許容引張応力度（長期）：ft="), 400, 3470, 3300);
    text3 = box(this, 3750, 3430);
    caption(this, QStringLiteral("N/mm2"), 4700, 3470);
    Label12 = caption(this, QStringLiteral("（短期）：ft="), 2300, 3820, 1400);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text13 = box(this, 3750, 3780);
    Label11 = caption(this, QStringLiteral("N/mm2"), 4700, 3820);
    Label54 = caption(this, QStringLiteral("許容地耐力度（長期）：fe="), 400, 4170, 3300);
    text4 = box(this, 3750, 4130);
    caption(this, QStringLiteral("kN/m2"), 4700, 4170);

    caption(this, QStringLiteral("・材料の単位重量"), 200, 4570);
    caption(this, QStringLiteral("土の単位体積重量：γ="), 400, 4870, 3300);
    Text5 = box(this, 3750, 4830);
    caption(this, QStringLiteral("kN/m3"), 4700, 4870);
    caption(this, QStringLiteral("鉄筋コンクリートの単位体積重量：ｒ="), 400, 5220, 3300);
    Text6 = box(this, 3750, 5180);
    caption(this, QStringLiteral("kN/m3"), 4700, 5220);

    // Static sketch of the virtual back face, its slope clear of the unit
    // weight boxes above it.
    const double x0 = 1400, yTop = 6250, yBase = 8550;
    new VbLine(x0, yTop, x0, yBase - 400, this);                 // stem back
    new VbLine(x0 - 500, yTop, x0 - 500, yBase - 400, this);     // stem front
    new VbLine(x0 - 500, yTop, x0, yTop, this);                  // stem top
    new VbLine(x0 - 1000, yBase - 400, x0 + 1600, yBase - 400, this);
    new VbLine(x0 - 1000, yBase, x0 + 1600, yBase, this);        // base slab
    new VbLine(x0 - 1000, yBase - 400, x0 - 1000, yBase, this);
    new VbLine(x0 + 1600, yBase - 400, x0 + 1600, yBase, this);
    new VbLine(x0, yTop, x0 + 3000, yTop - 500, this);           // sloping back ground
    new VbLine(x0 + 1600, yTop - 267, x0 + 3000, yTop - 267, this);   // horizontal for β
    auto* virt = new VbLine(x0 + 1600, yTop - 267, x0 + 1600, yBase - 400, this);
    virt->setBorderStyle(Qt::DashLine);                          // virtual back face
    new VbLine(x0 + 2300, yBase - 1400, x0 + 1650, yBase - 1200, this);   // PA
    new VbLine(x0 + 2300, yBase - 2200, x0 + 1650, yBase - 2000, this);   // ΔPA
    new VbLine(x0 + 3300, yTop - 267, x0 + 3300, yBase, this);   // h
    caption(this, QStringLiteral("仮想背面"), x0 + 700, yBase - 800);
    caption(this, QStringLiteral("背面土"), x0 + 2450, yTop + 350);
    caption(this, QStringLiteral("基礎地盤"), x0 - 900, yBase + 100);
    // β stands at the open end of the angle, where no line crosses it.
    caption(this, QStringLiteral("β"), x0 + 3050, yTop - 540);
    caption(this, QStringLiteral("δ"), x0 + 2000, yBase - 1080);
    caption(this, QStringLiteral("PA"), x0 + 2400, yBase - 1550);
    caption(this, QStringLiteral("ΔPA"), x0 + 2400, yBase - 2350);
    caption(this, QStringLiteral("h"), x0 + 3400, yTop + 600);
    caption(this, QStringLiteral("h/2"), x0 + 3400, yBase - 2100);
    caption(this, QStringLiteral("h/3"), x0 + 3400, yBase - 1300);

    // ---- right column: backfill, wall friction, foundation, μ, KA ----
    const double xr = 6300;
    caption(this, QStringLiteral("・背 面 土"), xr, 640);
    caption(this, QStringLiteral("土質："), xr + 200, 960);
    cbo1 = new VbComboBox(this);
    cbo1->setEditable(true);
    cbo1->setInsertPolicy(QComboBox::NoInsert);
    cbo1->setGeometry(twipsRect(xr + 900, 920, 1900, 300));
    caption(this, QStringLiteral("地平面と水平面とのなす角度：β="), xr + 200, 1310, 3000);
    Text7 = box(this, xr + 3300, 1270, 800);
    caption(this, QStringLiteral("゜"), xr + 4150, 1310);
    caption(this, QStringLiteral("土の粘着力：Ｃ="), xr + 200, 1660, 3000);
    Label16 = caption(this, QStringLiteral("0"), xr + 3300, 1660, 800);
    caption(this, QStringLiteral("kN/m2"), xr + 4150, 1660);
    Label50 = caption(this, QStringLiteral("内部摩擦角：φ="), xr + 200, 2010, 3000);
    Text8 = box(this, xr + 3300, 1970, 800);
    caption(this, QStringLiteral("゜"), xr + 4150, 2010);

    caption(this, QStringLiteral("壁背面と土との間の壁面摩擦角(δ)："), xr, 2420);
    caption(this, QStringLiteral("安定計算時：δ="), xr + 200, 2760, 1500);
    Text10 = box(this, xr + 1700, 2720, 800);
    caption(this, QStringLiteral("゜"), xr + 2550, 2760);
    caption(this, QStringLiteral("常時：δ≦β(β>φの場合δ=φ)"), xr + 2900, 2660);
    caption(this, QStringLiteral("地震時："), xr + 2900, 2960);
    cmd7 = button(this, QStringLiteral("計算する"), xr + 3800, 2900, 1100, 330);
    caption(this, QStringLiteral("断面計算時：δ="), xr + 200, 3420, 1500);
    Text12 = box(this, xr + 1700, 3380, 800);
    caption(this, QStringLiteral("゜"), xr + 2550, 3420);
    caption(this, QStringLiteral("常時：δ≦2φ/3"), xr + 2900, 3300);
    caption(this, QStringLiteral("地震時又は透水マット使用時：δ≦φ/2"), xr + 2900, 3560);

    caption(this, QStringLiteral("・基礎地盤"), xr, 3960);
    caption(this, QStringLiteral("土質："), xr + 200, 4280);
    cbo2 = new VbComboBox(this);
    cbo2->setEditable(true);
    cbo2->setInsertPolicy(QComboBox::NoInsert);
    cbo2->setGeometry(twipsRect(xr + 900, 4240, 1900, 300));

    // Under the soil list: φB, then the cohesion frame, then μ.
    Label46 = caption(this, QStringLiteral("内部摩擦角：φ="), xr + 200, 4660, 3000);
    Text11 = box(this, xr + 3300, 4620, 800);
    caption(this, QStringLiteral("゜"), xr + 4150, 4660);

    Frame2 = new VbFrame(this);
    Frame2->setGeometry(twipsRect(xr + 200, 5000, 6000, 520));
    caption(Frame2, QStringLiteral("土の粘着力："), 100, 170);
    opt7 = option(Frame2, QStringLiteral("考慮する"), 1300, 170, 1200);
    opt8 = option(Frame2, QStringLiteral("しない"), 2550, 170, 1000);
    new VbOptionGroup({opt7, opt8}, this);
    caption(Frame2, QStringLiteral("Ｃ="), 3650, 170);
    Text14 = box(Frame2, 4050, 140);
    Text14->setText(QStringLiteral("0"));
    caption(Frame2, QStringLiteral("kN/m2"), 5000, 170);

    Frame3 = new VbFrame(this);
    Frame3->setGeometry(twipsRect(xr + 200, 5680, 6000, 520));
    caption(Frame3, QStringLiteral("底面の摩擦係数：μ="), 100, 170);
    Text9 = box(Frame3, 2000, 140);
    opt5 = option(Frame3, QStringLiteral("直接入力"), 3100, 170, 1300);
    opt6 = option(Frame3, QStringLiteral("tanφ"), 4500, 170, 1000);
    new VbOptionGroup({opt5, opt6}, this);

    Frame4 = new VbFrame(this);
    Frame4->setGeometry(twipsRect(xr + 200, 6320, 6000, 560));
    caption(Frame4, QStringLiteral("主働土圧係数："), 100, 190);
    caption(Frame4, QStringLiteral("KA="), 1350, 190);
    Text15 = box(Frame4, 1800, 160);
    opt1 = option(Frame4, QString(), 2850, 190, 250);
    cmd5 = button(Frame4, QStringLiteral("直接入力"), 3100, 120, 1100, 330);
    opt2 = option(Frame4, QString(), 4350, 190, 250);
    cmd6 = button(Frame4, QStringLiteral("計算する"), 4600, 120, 1100, 330);
    new VbOptionGroup({opt1, opt2}, this);

    cmd3 = button(this, QStringLiteral("寸法の入力 >"), 10300, 8500, 2000, 450);

    // The seismic dialog belongs to the seismic case ("地震時" enables it).
    cmd4->setEnabled(false);

    // The short-term row belongs to the seismic case.
    Label11->hide();
    Label12->hide();
    Text13->hide();
}

// ---- wiring ---------------------------------------------------------------------

void Form3::wireFields() {
    connect(opt_T, &QAbstractButton::clicked, this, &Form3::opt_T_Click);
    connect(opt_D, &QAbstractButton::clicked, this, &Form3::opt_D_Click);
    connect(opt2, &QAbstractButton::clicked, this, &Form3::opt2_Click);
    connect(cmd1, &QAbstractButton::clicked, this, &Form3::cmd1_Click);
    connect(cmd2, &QAbstractButton::clicked, this, &Form3::cmd2_Click);
    connect(cmd3, &QAbstractButton::clicked, this, &Form3::cmd3_Click);
    connect(cmd4, &QAbstractButton::clicked, this, &Form3::cmd4_Click);
    connect(cmd5, &QAbstractButton::clicked, this, &Form3::cmd5_Click);
    connect(cmd6, &QAbstractButton::clicked, this, &Form3::cmd6_Click);
    connect(cmd7, &QAbstractButton::clicked, this, &Form3::cmd7_Click);
    connect(opt5, &QAbstractButton::clicked, this, &Form3::opt5_Click);
    connect(opt6, &QAbstractButton::clicked, this, &Form3::opt6_Click);
    connect(opt7, &QAbstractButton::clicked, this, &Form3::opt7_Click);
    connect(opt8, &QAbstractButton::clicked, this, &Form3::opt8_Click);
    connect(Text7, &VbTextBox::focusLost, this, &Form3::Text7_LostFocus);

    // Which boxes may be typed in follows the sources of KA, μ and C.
    for (auto* o : {opt1, opt2, opt5, opt6, opt7, opt8})
        connect(o, &QAbstractButton::toggled, this, &Form3::updateLocks);
    cmd5->installEventFilter(this);

    // Enter chain.
    for (auto* b : {Text1, Text2, text3, Text13, text4, Text5, Text6, Text7, Text8, Text10, Text12, Text14,
                    Text11, Text9, Text15})
        connect(b, &VbTextBox::enterPressed, this, [this, b] { enterFrom(b); });

    // The site name is no input of any calculation: typing in it withdraws
    // nothing. Left empty, it is a name "寸法の入力 >" refuses, and nothing
    // checked may be printed or saved without it: the stability result and
    // the finished section design are withdrawn until the checks pass again.
    connect(Text1, &VbTextBox::personInput, this, [this] {
        if (Text1->Text().isEmpty()) withdrawResults(EditReach::StabilityVerdicts);
    });

    // Boxes that withdraw everything and nothing more.
    for (auto* b : {Text2, text3, Text13, text4, Text5, Text6}) {
        connect(b, &VbTextBox::clicked, this, &Form3::invalidateFull);
        connect(b, &VbTextBox::personInput, this, &Form3::invalidateFull);
    }

    // β and φ: KA follows them; a computed δ follows them too.
    for (auto* b : {Text7, Text8}) {
        connect(b, &VbTextBox::clicked, this, [this] { clearKa(); invalidateFull(); });
        connect(b, &VbTextBox::personInput, this, [this] { clearKa(); invalidateFull(); });
        // A changed angle also outdates a δ computed from it.
        connect(b, &VbTextBox::edited, this, &Form3::clearComputedDelta);
    }

    // δ of the stability check: typed from now on.
    connect(Text10, &VbTextBox::clicked, this, [this] {
        clearKa();
        invalidateFull();
        designModel().markWallFrictionTyped();
    });
    connect(Text10, &VbTextBox::keyPressed, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            clearKa();
    });
    connect(Text10, &VbTextBox::edited, this, [this] {
        clearKa();
        designModel().markWallFrictionTyped();
    });
    connect(Text10, &VbTextBox::personInput, this, &Form3::invalidateFull);

    // δ of the section design reaches only the section design.
    connect(Text12, &VbTextBox::clicked, this, &Form3::invalidateSection);
    connect(Text12, &VbTextBox::personInput, this, &Form3::invalidateSection);

    // Cohesion.
    connect(Text14, &VbTextBox::clicked, this, [this] {
        if (!opt8->Value())
            Text14->setBorder(true);
        invalidateFull();
    });
    connect(Text14, &VbTextBox::personInput, this, &Form3::invalidateFull);

    // φB: μ = tan φB no longer holds. KA does not depend on φB: its source
    // and its box stay as they are (marking a computed KA as typed would keep
    // it past later edits of β, φ and δ, which it was computed from).
    connect(Text11, &VbTextBox::clicked, this, [this] {
        if (opt6->Value()) {
            Text9->setText(QString());
            opt6->setValue(false);
        }
        invalidateFull();
    });
    connect(Text11, &VbTextBox::edited, this, [this] {
        // A new φB: μ = tan φB of the old angle no longer holds.
        if (opt6->Value()) {
            Text9->setText(QString());
            opt6->setValue(false);
        }
    });
    connect(Text11, &VbTextBox::personInput, this, &Form3::invalidateFull);

    // μ.
    connect(Text9, &VbTextBox::clicked, this, [this] {
        Text9->setBorder(true);
        opt5->setValue(true);
        Text9->selectAll();
        clearKa();
        invalidateFull();
    });
    connect(Text9, &VbTextBox::personInput, this, &Form3::invalidateFull);

    // KA.
    connect(Text15, &VbTextBox::clicked, this, [this] {
        if (cmd5->Enabled()) {
            Text15->setBorder(true);
            opt1->setValue(true);
        }
        invalidateFull();
    });
    connect(Text15, &VbTextBox::personInput, this, &Form3::invalidateFull);

    // Soil lists.
    for (auto* c : {cbo1, cbo2}) {
        connect(c, &QComboBox::activated, this, &Form3::invalidateStability);
        connect(c, &VbComboBox::enterPressed, this, [this, c] { enterFrom(c); });
        connect(c, &VbComboBox::keyPressed, this, [this](int key) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                withdrawResults(EditReach::StabilityAndSection);
        });
        if (QLineEdit* le = c->lineEdit())
            connect(le, &QLineEdit::textEdited, this, &Form3::invalidateStability);
    }
}

bool Form3::eventFilter(QObject* watched, QEvent* e) {
    // The seismic dialog and the β rule switch direct entry of KA on and off.
    if (watched == cmd5 && e->type() == QEvent::EnabledChange)
        updateLocks();
    return VbForm::eventFilter(watched, e);
}

void Form3::updateLocks() {
    Text15->setLocked(opt2->Value() || !cmd5->Enabled());
    Text9->setLocked(opt6->Value());
    Text14->setLocked(opt8->Value());
}

void Form3::enterFrom(QWidget* from) {
    auto focusBox = [](VbTextBox* b) { b->setFocus(Qt::OtherFocusReason); };
    if (from == Text1) opt_T->setFocus(Qt::OtherFocusReason);
    else if (from == Text2) focusBox(text3);
    else if (from == text3) focusBox(Text13->Visible() ? Text13 : text4);
    else if (from == Text13) focusBox(text4);
    else if (from == text4) focusBox(Text5);
    else if (from == Text5) focusBox(Text6);
    else if (from == Text6) cbo1->setFocus(Qt::OtherFocusReason);
    else if (from == cbo1) focusBox(Text7);
    else if (from == Text7) focusBox(Text8);
    else if (from == Text8) focusBox(Text10);
    else if (from == Text10) focusBox(Text12);
    else if (from == Text12) cbo2->setFocus(Qt::OtherFocusReason);
    else if (from == cbo2) focusBox(Text14);
    else if (from == Text14) focusBox(Text11);
    else if (from == Text11) {
        if (opt1->Value()) {
            if (!Text9->Locked())
                Text9->setBorder(true);
            focusBox(Text9);
        } else {
            opt5->setFocus(Qt::OtherFocusReason);
        }
    } else if (from == Text9) {
        if (opt1->Value()) {
            if (!Text15->Locked())
                Text15->setBorder(true);
            focusBox(Text15);
        } else {
            cmd1->setFocus(Qt::OtherFocusReason);
        }
    } else if (from == Text15) cmd3->setFocus(Qt::OtherFocusReason);
}

// ---- load and activation ----------------------------------------------------------

void Form3::Form_Load() {
    designModel().CurrentScreen = 1;
    fillSoilLists(DesignStandard::Building);
}

void Form3::Form_Activate() {
    designModel().CurrentScreen = 1;
    // Only a later screen that exists can be showing.
    hideLaterInputScreens();
}

// The close box ends the design as File>Close does, after its question.
bool Form3::Form_QueryUnload() {
    mainWindow().closeFromInputScreen();
    return false;
}

Form4& Form3::form4() {
    return forms().get<Form4>();
}

void Form3::fillSoilLists(DesignStandard s) {
    const QStringList& soils = s == DesignStandard::Road ? kRoadSoils : kBuildingSoils;
    for (auto* c : {cbo1, cbo2}) {
        c->Clear();
        for (const auto& soil : soils)
            c->AddItem(soil);
        c->setListIndex(-1);
    }
}

// ---- choices ------------------------------------------------------------------------

DesignStandard Form3::standard() const {
    if (opt_T->Value()) return DesignStandard::Building;
    if (opt_D->Value()) return DesignStandard::Road;
    return DesignStandard::None;
}

LoadCase Form3::loadCase() const {
    if (opt3->Value()) return LoadCase::Normal;
    if (opt4->Value()) return LoadCase::Seismic;
    return LoadCase::None;
}

KaSource Form3::kaSource() const {
    if (opt1->Value()) return KaSource::Direct;
    if (opt2->Value()) return KaSource::Computed;
    return KaSource::None;
}

bool Form3::directKaEntryAdmitted() const {
    // A dialog never opened has no method chosen.
    const Form25* seismic = forms().ifExists<Form25>();
    return typedKaAdmitted(loadCase(), seismic ? seismic->Method() : SeismicLoadMethod::None,
                           f32(leadingNumber(Text7->Text())));
}

QString Form3::frictionPrompt() const {
    // Without a chosen practice the building wording stands.
    return opt_D->Value() ? QStringLiteral("せん断抵抗角を入力してください。")
                          : QStringLiteral("内部摩擦角を入力してください。");
}

// ---- invalidation ---------------------------------------------------------------------

void Form3::invalidateFull() { withdrawResults(EditReach::DesignConditions); }

void Form3::invalidateStability() { withdrawResults(EditReach::StabilityVerdicts); }

void Form3::invalidateSection() { withdrawResults(EditReach::SectionConditions); }

void Form3::clearKa() {
    if (!opt1->Value())
        Text15->setText(QString());
    opt2->setValue(false);
}

void Form3::clearComputedDelta() {
    DesignModel& m = designModel();
    if (m.DeltaComputedFlag == TaggedValue(1)) {
        Text10->setText(QString());
        m.DeltaComputedFlag = 0;
    }
}

void Form3::seismicCoefficientsChanged() {
    clearKa();
    clearComputedDelta();
    updateLocks();
}

// ---- design standard ----------------------------------------------------------------

void Form3::opt_T_Click() { standardSwitch(DesignStandard::Building); }
void Form3::opt_D_Click() { standardSwitch(DesignStandard::Road); }

void Form3::standardSwitch(DesignStandard s) {
    // A click on the standard already chosen changes nothing.
    if (s == m_vars.standard)
        return;
    m_vars.standard = s;
    const bool road = s == DesignStandard::Road;
    fillSoilLists(s);
    Label56->setCaption(road ? QStringLiteral("コンクリートの設計基準強度：σck=")
                             : QStringLiteral("コンクリートの設計基準強度：Fc="));
    Label54->setCaption(road ? QStringLiteral("地盤の許容支持力度（長期）：qa=")
                             : QStringLiteral("地盤の許容応力度（長期）：fe="));
    const QString phi = road ? QStringLiteral("せん断抵抗角：φ=") : QStringLiteral("内部摩擦角：φ=");
    Label50->setCaption(phi);
    Label46->setCaption(phi);

    // The seismic coefficients were entered for the other practice (Kh or
    // Kho with Cz): they go, and with them what was computed from them. In
    // the normal case nothing computed depends on the practice (Coulomb's KA
    // has no seismic terms), so a computed KA stays.
    forms().reset<Form25>();
    designModel().SeismicCoeffKh = 0;
    designModel().SeismicCoeffKv = 0;
    if (opt4->Value()) {
        clearKa();
        clearComputedDelta();
    }

    invalidateFull();
    Text2->setFocus(Qt::OtherFocusReason);
}

// ---- load case ------------------------------------------------------------------------

void Form3::cmd1_Click() {
    opt3->setValue(true);
    // A sloping backfill keeps direct entry off.
    const bool typed = directKaEntryAdmitted();
    cmd5->setEnabled(typed);
    opt1->setEnabled(typed);
    Text15->setText(QString());
    opt1->setValue(false);
    opt2->setValue(false);
    if (Form7* f7 = forms().ifExists<Form7>()) {
        f7->opt1->setValue(false);
        f7->opt2->setValue(false);
    }
    Label11->hide();
    Label12->hide();
    Text13->hide();
    Text13->setText(QString());
    cmd7->setEnabled(false);
    Text10->setText(QString());
    invalidateFull();
    designModel().resetForNormalCase();   // Kh, Kv, short-term ft, DeltaComputedFlag := 0
    cmd4->setEnabled(false);
    cmd5->setEnabled(typed);
    opt1->setEnabled(typed);
    forms().discard<Form21>();
    forms().discard<Form25>();
}

void Form3::cmd2_Click() {
    opt4->setValue(true);
    Text15->setText(QString());
    opt1->setValue(false);
    opt2->setValue(false);
    if (Form7* f7 = forms().ifExists<Form7>()) {
        f7->opt1->setValue(false);
        f7->opt2->setValue(false);
    }
    Label11->show();
    Label12->show();
    Text13->show();
    cmd7->setEnabled(true);
    Text10->setText(QString());
    invalidateFull();
    cmd4->setEnabled(true);
    designModel().resetForSeismicCase();  // DeltaComputedFlag := 0
    forms().discard<Form14>();
}

bool Form3::requireLoadCase() {
    if (loadCase() != LoadCase::None)
        return true;
    showInputError(kLoadCaseMissing, cmd1);
    return false;
}

// ---- seismic dialog -------------------------------------------------------------------

// The dialog prepares itself for the chosen standard at every opening.
void Form3::cmd4_Click() { openSeismicDialog(); }

void Form3::openSeismicDialog() { forms().get<Form25>().ShowModal(); }

// ---- KA ---------------------------------------------------------------------------------

void Form3::cmd5_Click() {
    Text15->setFocus(Qt::OtherFocusReason);
    Text15->selectAll();
    Text15->setBorder(true);
    opt1->setValue(true);
    withdrawResults(EditReach::StabilityAndSection);
}

QString Form3::inputFaultMessage(ConditionsInput input) const {
    switch (input) {
    case ConditionsInput::BackfillSlope:
        return QStringLiteral("地平面と水平面とのなす角度の値が正しくありません。");
    case ConditionsInput::BackfillFriction:
        return opt_D->Value() ? QStringLiteral("せん断抵抗角の値が正しくありません。")
                              : QStringLiteral("内部摩擦角の値が正しくありません。");
    case ConditionsInput::WallFriction:
        return QStringLiteral("壁面摩擦角の値が正しくありません。");
    case ConditionsInput::SeismicCoefficients:
        return QStringLiteral("震度の値が正しくありません。");
    case ConditionsInput::None:
        break;
    }
    return QString();
}

void Form3::refuseInput(ConditionsInput input) {
    switch (input) {
    case ConditionsInput::BackfillSlope:
        showInputError(inputFaultMessage(input), Text7);
        break;
    case ConditionsInput::BackfillFriction:
        showInputError(inputFaultMessage(input), Text8);
        break;
    case ConditionsInput::WallFriction:
        showInputError(inputFaultMessage(input), Text10);
        break;
    case ConditionsInput::SeismicCoefficients:
        // The coefficients live in the seismic dialog.
        showInputError(inputFaultMessage(input), nullptr);
        openSeismicDialog();
        break;
    case ConditionsInput::None:
        break;
    }
}

void Form3::cmd6_Click() { computeKa(); }

bool Form3::computeKa() {
    if (isMissingNumber(Text7)) {
        showInputError(kSlopeMissing, Text7);
        return false;
    }
    if (isMissingNumber(Text8)) {
        showInputError(frictionPrompt(), Text8);
        return false;
    }
    if (isMissingNumber(Text10)) {
        showInputError(kDeltaMissing, Text10);
        return false;
    }
    if (!requireLoadCase())
        return false;
    if (opt4->Value() && forms().get<Form25>().Method() == SeismicLoadMethod::None) {
        showInputError(kMethodMissing, nullptr);
        openSeismicDialog();
        return false;
    }

    const EarthPressureOutcome out = KEISAN();
    if (out.refused()) {
        refuseInput(out.input);
        return false;
    }
    opt2->setValue(true);
    Text15->setBorder(false);
    Text15->setText(formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.00#")));
    withdrawResults(EditReach::Everything);
    cmd3->setFocus(Qt::OtherFocusReason);
    return true;
}

// Choosing the computed KA computes it, as "計算する" beside it does: the
// box never holds a typed value under the computed indicator, which the
// check would use, the report would print under the formula and a reopened
// design would replace by the formula's value. When "計算する" refuses, the
// choice fails as its refusal says: a typed KA stays typed. The program's
// own selections (the button itself, opening a design) compute nothing.
void Form3::opt2_Click() {
    if (!opt2->newlyChosenByPerson()) return;
    if (computeKa()) return;
    // A refusal that opened the seismic dialog may have settled the choice.
    if (!opt2->Value()) return;
    if (!Text15->Text().isEmpty() && opt1->Enabled())
        opt1->setValue(true);
    else
        opt2->setValue(false);
}

// ---- seismic δ ------------------------------------------------------------------------

void Form3::cmd7_Click() {
    if (!requireLoadCase())
        return;
    if (forms().get<Form25>().Method() == SeismicLoadMethod::None) {
        showInputError(kMethodMissing, nullptr);
        openSeismicDialog();
        return;
    }
    HENSUU();
    const WallFrictionOutcome out = deriveUsableSeismicWallFriction(designModel());
    if (out.refused()) {
        refuseInput(out.input);
        return;
    }
    Text10->setText(formatNumber(designModel().WallFrictionAngleStability, QStringLiteral("0.00")));
    // A new δ outdates a computed KA and every result built on the old one.
    clearKa();
    invalidateFull();
}

// ---- base friction ------------------------------------------------------------------------

void Form3::opt5_Click() {
    Text9->setFocus(Qt::OtherFocusReason);
    Text9->selectAll();
    Text9->setBorder(true);
    withdrawResults(EditReach::StabilityAndSection);
}

void Form3::opt6_Click() {
    if (isMissingNumber(Text11)) {
        // The choice fails: μ stays as it was and may be typed again.
        opt6->setValue(false);
        showInputError(frictionPrompt(), Text11);
        return;
    }
    Text9->setBorder(false);
    Text9->setText(QString());
    Masatu();
    Text9->setText(formatNumber(designModel().BaseFrictionCoeff, QStringLiteral("0.00#")));
    cmd1->setFocus(Qt::OtherFocusReason);
    withdrawResults(EditReach::Everything);
}

// ---- cohesion ---------------------------------------------------------------------------

void Form3::opt7_Click() {
    Text14->setBorder(true);
    Text14->setFocus(Qt::OtherFocusReason);
    Text14->selectAll();
    withdrawResults(EditReach::StabilityAndSection);
}

void Form3::opt8_Click() {
    Text14->setBorder(false);
    Text14->setText(QStringLiteral("0"));
    withdrawResults(EditReach::StabilityAndSection);
}

// ---- β leave rule ---------------------------------------------------------------------------

void Form3::Text7_LostFocus() {
    DesignModel& m = designModel();
    m.BackfillSlopeAngle = f32(leadingNumber(Text7->Text()));
    if (m.BackfillSlopeAngle != 0.0f) {
        // A sloping backfill admits only a computed KA.
        opt1->setValue(false);
        Text15->setText(QString());
        cmd5->setEnabled(false);
        opt1->setEnabled(false);
    } else {
        // A level backfill admits a typed KA again, unless the seismic
        // earth pressure admits only its own.
        const bool typed = directKaEntryAdmitted();
        cmd5->setEnabled(typed);
        opt1->setEnabled(typed);
    }
}

void Form3::withdrawTypedKaNotAdmitted() {
    if (directKaEntryAdmitted()) return;
    // As leaving the β box would have: a slope typed with the focus still
    // in its box reaches the gate too.
    if (opt1->Value()) {
        opt1->setValue(false);
        Text15->setText(QString());
    }
    cmd5->setEnabled(false);
    opt1->setEnabled(false);
}

// ---- gate ------------------------------------------------------------------------------------

void Form3::cmd3_Click() {
    withdrawTypedKaNotAdmitted();
    const GateRefusal r = gateRefusal(HENSUU());
    if (!r.refused()) {
        form4().ShowFromDesignConditions();
        return;
    }
    if (r.then == GateRefusal::Then::TypedKa) {
        // The box holds no usable KA, so nothing computed is relabelled: KA
        // is typed from here on.
        Text15->setBorder(true);
        opt1->setValue(true);
    }
    // The dialog opened after the message shows no box at fault: the
    // message names the coefficient.
    showInputError(r.then == GateRefusal::Then::SeismicDialog ? r.messageNamingBox() : r.message, r.focus);
    if (r.then == GateRefusal::Then::SeismicDialog)
        openSeismicDialog();
}

Form3::GateRefusal Form3::gateRefusal(AllowableStressInput stresses, GateAsker asker) const {
    using Then = GateRefusal::Then;
    const auto refuse = [](const QString& message, QWidget* focus, Then then = Then::Nothing) {
        return GateRefusal{message, focus, then, QString()};
    };
    // Two checks share the sentence of φ and of δ: the box is named too.
    const auto named = [](GateRefusal r, const QString& box) {
        r.box = box;
        return r;
    };
    const DesignModel& m = designModel();

    const bool fileOpen = asker == GateAsker::FileOpen;
    // A filled box whose value no wall can have is refused right after its
    // own emptiness check, naming the box.
    const DesignStandard practice = standard();
    const auto outOfRange = [practice](const VbTextBox* b, NumberBox box) {
        return rangeRefusal(box, f32(leadingNumber(b->Text())), practice);
    };
    if (isEmptyText(Text1)) return refuse(QStringLiteral("築造地を入力してください。"), Text1);
    if (!opt_T->Value() && !opt_D->Value())
        return refuse(QStringLiteral("材料の許容応力度の計算方法を選択してください。"), opt_T);
    if (isMissingNumber(Text2)) return refuse(QStringLiteral("コンクリートの設計基準強度を入力してください。"), Text2);
    if (opt_D->Value() && m.ConcreteStrength < 21.0f)
        return refuse(QStringLiteral("コンクリートの設計基準強度を21N/mm2以上にしてください。"), Text2);
    if (const QString r = outOfRange(Text2, NumberBox::ConcreteStrength); !r.isEmpty()) return refuse(r, Text2);
    if (isMissingNumber(text3)) return refuse(QStringLiteral("鉄筋の許容引張応力度を入力してください。"), text3);
    if (const QString r = outOfRange(text3, NumberBox::RebarTensionLong); !r.isEmpty()) return refuse(r, text3);
    // A long-term bearing whose short-term multiple single precision cannot
    // hold is refused as an impossible number is.
    if (isMissingNumber(text4) || stresses == AllowableStressInput::BearingLong)
        return refuse(QStringLiteral("許容地耐力度を入力してください。"), text4);
    if (const QString r = outOfRange(text4, NumberBox::BearingLong); !r.isEmpty()) return refuse(r, text4);
    if (isMissingNumber(Text5)) return refuse(QStringLiteral("土の単位体積重量を入力してください。"), Text5);
    if (const QString r = outOfRange(Text5, NumberBox::SoilUnitWeight); !r.isEmpty()) return refuse(r, Text5);
    if (isMissingNumber(Text6))
        return refuse(QStringLiteral("鉄筋コンクリートの単位体積重量を入力してください。"), Text6);
    if (const QString r = outOfRange(Text6, NumberBox::ConcreteUnitWeight); !r.isEmpty()) return refuse(r, Text6);
    if (cbo1->Text().isEmpty()) return refuse(QStringLiteral("土質を入力してください。"), cbo1);
    if (isMissingNumber(Text7)) return refuse(kSlopeMissing, Text7);
    if (const QString r = outOfRange(Text7, NumberBox::BackfillSlope); !r.isEmpty()) return refuse(r, Text7);
    if (isMissingNumber(Text8)) return named(refuse(frictionPrompt(), Text8), QStringLiteral("背面土"));
    if (const QString r = outOfRange(Text8, NumberBox::BackfillFriction); !r.isEmpty())
        return named(refuse(r, Text8), QStringLiteral("背面土"));
    if (isMissingNumber(Text10)) return named(refuse(kDeltaMissing, Text10), QStringLiteral("安定計算時"));
    if (const QString r = outOfRange(Text10, NumberBox::WallFrictionStability); !r.isEmpty())
        return named(refuse(r, Text10), QStringLiteral("安定計算時"));
    if (isMissingNumber(Text12)) return named(refuse(kDeltaMissing, Text12), QStringLiteral("断面計算時"));
    if (const QString r = outOfRange(Text12, NumberBox::WallFrictionSection); !r.isEmpty())
        return named(refuse(r, Text12), QStringLiteral("断面計算時"));
    if (cbo2->Text().isEmpty()) return refuse(QStringLiteral("土質を入力してください。"), cbo2);
    // These two checks leave the source of KA as it is: a computed KA in
    // the box must not pass for a typed one.
    if (isMissingNumber(Text14)) return refuse(QStringLiteral("土の粘着力を入力してください。"), Text14);
    if (const QString r = outOfRange(Text14, NumberBox::FoundationCohesion); !r.isEmpty()) return refuse(r, Text14);
    if (isMissingNumber(Text11)) return named(refuse(frictionPrompt(), Text11), QStringLiteral("基礎地盤"));
    if (const QString r = outOfRange(Text11, NumberBox::FoundationFriction); !r.isEmpty())
        return named(refuse(r, Text11), QStringLiteral("基礎地盤"));
    QWidget* const frictionFocus = opt5->Value() ? static_cast<QWidget*>(Text9) : opt5;
    if (isMissingNumber(Text9))
        return refuse(QStringLiteral("底盤の摩擦係数を入力又は計算してください。"), frictionFocus);
    if (const QString r = outOfRange(Text9, NumberBox::BaseFriction); !r.isEmpty()) return refuse(r, frictionFocus);
    if (isMissingNumber(Text15) && !(fileOpen && opt2->Value())) {
        const QString msg = QStringLiteral("主働土圧係数を入力又は計算してください。");
        if (Text15->Locked())
            return refuse(msg, cmd6);   // only a computed KA is admitted
        return refuse(msg, Text15, Then::TypedKa);
    }
    if (!isMissingNumber(Text15)) {
        if (const QString r = outOfRange(Text15, NumberBox::ActiveEarthPressureCoeff); !r.isEmpty())
            return refuse(r, Text15->Locked() ? static_cast<QWidget*>(cmd6) : Text15);
    }
    if (loadCase() == LoadCase::None) return refuse(kLoadCaseMissing, cmd1);
    if (opt4->Value()) {
        if (isMissingNumber(Text13))
            return refuse(QStringLiteral("短期の鉄筋の許容引張応力度を入力してください。"), Text13);
        if (const QString r = outOfRange(Text13, NumberBox::RebarTensionShort); !r.isEmpty())
            return refuse(r, Text13);
        // A dialog never opened has no method chosen. The entries of one
        // that was are asked as its "ＯＫ" asks them (a file may hold what
        // "ＯＫ" refuses, as may a soil changed since): the dialog opens for them.
        const Form25* seismic = forms().ifExists<Form25>();
        if (!seismic) return refuse(kMethodMissing, nullptr, Then::SeismicDialog);
        if (const Form25::OkRefusal d = seismic->okRefusal(); d.refused())
            return named(refuse(d.message, nullptr, Then::SeismicDialog), d.box);
    }
    return {};
}

QString Form3::conditionsOutOfRange() const {
    struct Row {
        const VbTextBox* box;
        NumberBox row;
        const char* part;   // where two boxes share the sentence
    };
    const Row rows[] = {
        {Text2, NumberBox::ConcreteStrength, nullptr},
        {text3, NumberBox::RebarTensionLong, nullptr},
        {text4, NumberBox::BearingLong, nullptr},
        {Text5, NumberBox::SoilUnitWeight, nullptr},
        {Text6, NumberBox::ConcreteUnitWeight, nullptr},
        {Text7, NumberBox::BackfillSlope, nullptr},
        {Text8, NumberBox::BackfillFriction, "背面土"},
        {Text10, NumberBox::WallFrictionStability, "安定計算時"},
        {Text12, NumberBox::WallFrictionSection, "断面計算時"},
        {Text14, NumberBox::FoundationCohesion, nullptr},
        {Text11, NumberBox::FoundationFriction, "基礎地盤"},
        {Text9, NumberBox::BaseFriction, nullptr},
        {Text15, NumberBox::ActiveEarthPressureCoeff, nullptr},
        {Text13, NumberBox::RebarTensionShort, nullptr},
    };
    const DesignStandard practice = standard();
    for (const Row& r : rows) {
        if (r.row == NumberBox::RebarTensionShort && !opt4->Value()) continue;
        if (isMissingNumber(r.box)) continue;   // asked for by the gate
        const QString why = rangeRefusal(r.row, f32(leadingNumber(r.box->Text())), practice);
        if (why.isEmpty()) continue;
        return r.part ? QStringLiteral("%1（%2）").arg(why, QString::fromUtf8(r.part)) : why;
    }
    return QString();
}

QString Form3::GateRefusal::messageNamingBox() const {
    return box.isEmpty() ? message : QStringLiteral("%1（%2）").arg(message, box);
}

// ---- procedures ----------------------------------------------------------------------------

AllowableStressInput Form3::HENSUU() { return applyConditionsInputs(designModel(), screenInputs()); }

ConditionsInputs Form3::screenInputs() const {
    ConditionsInputs in;
    in.standard = standard();
    in.loadCase = loadCase();
    in.siteName = Text1->Text();
    in.concreteStrength = Text2->Text();
    in.rebarTensionLong = text3->Text();
    in.rebarTensionShort = Text13->Text();
    in.bearingLong = text4->Text();
    in.backfillUnitWeight = Text5->Text();
    in.concreteUnitWeight = Text6->Text();
    in.backfillSoilType = cbo1->Text();
    in.foundationSoilType = cbo2->Text();
    in.backfillSlope = Text7->Text();
    in.foundationCohesion = Text14->Text();
    in.backfillFriction = Text8->Text();
    in.foundationFriction = Text11->Text();
    in.baseFriction = Text9->Text();
    in.wallFrictionStability = Text10->Text();
    in.wallFrictionSection = Text12->Text();
    in.activeEarthPressureCoeff = Text15->Text();
    return in;
}

EarthPressureOutcome Form3::KEISAN() {
    HENSUU();
    EarthPressureChoices c;
    c.loadCase = loadCase();
    c.method = forms().get<Form25>().Method();
    return computeEarthPressureCoefficient(designModel(), c);
}

WallFrictionOutcome Form3::jDERUTA() { return computeSeismicWallFriction(designModel()); }

void Form3::Masatu() { computeBaseFriction(designModel(), Text11->Text()); }

void Form3::Ippan() {
    DesignModel& m = designModel();
    if (!m.PageTarget)
        return;
    DesignConditionsReportChoices c;
    c.standard = standard();
    c.loadCase = loadCase();
    c.kaSource = kaSource();
    c.baseFriction = opt5->Value() ? BaseFrictionSource::Typed
                     : opt6->Value() ? BaseFrictionSource::TanPhiB
                                     : BaseFrictionSource::None;
    c.seismicMethod = forms().get<Form25>().Method();
    writeDesignConditionsPage(*m.PageTarget, m, c);
}

void Form3::showFromLaterScreen() {
    Move(0, 0);
    Show();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}
