#include "stability/Form21.h"

#include "model/choice_rules.h"

#include "app/result_withdrawal.h"
#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"

namespace {
const QString kNoSliding = QStringLiteral("滑動に対する検討方法をチェックして下さい。");
const QString kNoHeight = QStringLiteral("上載荷重の慣性力の作用位置を入力して下さい。");
}

Form21::Form21() {
    setCaption(QStringLiteral("ルミナフ"));
    setClientSizeTwips(7200, 8700);

    Label1 = new VbLabel(QStringLiteral("安全性の検討方法（地震時）"), this);
    Label1->setForeColor(kDialogHeadingColour);
    Label1->setGeometry(twipsRect(240, 120, 5000, 300));

    Frame1 = new VbFrame(QStringLiteral("転倒に対する検討"), this);
    Frame1->setGeometry(twipsRect(240, 480, 6720, 2400));
    opt1 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.0 による"), Frame1);
    opt2 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.2 による"), Frame1);
    opt3 = new VbOptionButton(QStringLiteral("ｅ≦Ｂ/2 を満足させる"), Frame1);
    opt4 = new VbOptionButton(QStringLiteral("ｅ≦Ｂ/3 を満足させる"), Frame1);
    opt9 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.0 かつ ｅ≦Ｂ/2 による"), Frame1);
    opt10 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.2 かつ ｅ≦Ｂ/3 による"), Frame1);
    int y = 300;
    for (VbOptionButton* b : {opt1, opt2, opt3, opt4, opt9, opt10}) {
        b->setGeometry(twipsRect(240, y, 4500, 300));
        y += 330;
    }
    Label2 = new VbLabel(QStringLiteral("ｅ：偏心距離"), Frame1);
    Label2->setGeometry(twipsRect(4800, 960, 1800, 240));
    Label3 = new VbLabel(QStringLiteral("Ｂ：擁壁の底版幅"), Frame1);
    Label3->setGeometry(twipsRect(4800, 1230, 1800, 240));

    Frame2 = new VbFrame(QStringLiteral("地盤支持力に対する検討"), this);
    Frame2->setGeometry(twipsRect(240, 3000, 6720, 1000));
    Label4 = new VbLabel(QStringLiteral("σmax≦feによる"), Frame2);
    Label4->setGeometry(twipsRect(240, 360, 2200, 240));
    Label5 = new VbLabel(QStringLiteral("σmax：最大接地圧"), Frame2);
    Label5->setGeometry(twipsRect(3300, 300, 3300, 240));
    Label6 = new VbLabel(QStringLiteral("fe：地盤の許容応力度（短期）"), Frame2);
    Label6->setGeometry(twipsRect(3300, 570, 3300, 240));

    Frame3 = new VbFrame(QStringLiteral("滑動に対する検討"), this);
    Frame3->setGeometry(twipsRect(240, 4120, 6720, 2700));
    opt5 = new VbOptionButton(QStringLiteral("滑動安全率 Ｆ≧1.0 による"), Frame3);
    opt5->setGeometry(twipsRect(240, 300, 3200, 300));
    opt6 = new VbOptionButton(QStringLiteral("滑動安全率 Ｆ≧1.2 による"), Frame3);
    opt6->setGeometry(twipsRect(240, 630, 3200, 300));
    Label7 = new VbLabel(QStringLiteral("（突起を設ける場合は F≧1.0）"), Frame3);
    Label7->setGeometry(twipsRect(3500, 480, 3100, 240));
    // The inner frame keeps the loaded-width options a group of their own.
    Frame4 = new VbFrame(QString(), Frame3);
    Frame4->setGeometry(twipsRect(120, 1020, 6480, 1560));
    lbl1 = new VbLabel(QStringLiteral("底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"), Frame4);
    lbl1->setGeometry(twipsRect(120, 180, 6300, 240));
    opt7 = new VbOptionButton(QStringLiteral("偏心の控除をする　　A'=底盤巾-(2×偏心距離)"), Frame4);
    opt7->setGeometry(twipsRect(240, 540, 6100, 300));
    opt8 = new VbOptionButton(QStringLiteral("偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)"), Frame4);
    opt8->setGeometry(twipsRect(240, 900, 6100, 300));

    chk1 = new VbCheckBox(QStringLiteral("上載荷重の慣性力を算入する"), this);
    chk1->setGeometry(twipsRect(360, 6960, 4000, 300));
    lbl2 = new VbLabel(QStringLiteral("作用位置：底盤下端より"), this);
    lbl2->setGeometry(twipsRect(720, 7380, 2600, 285));
    txt1 = new VbTextBox(this);
    txt1->setGeometry(twipsRect(3360, 7350, 900, 330));
    txt1->setImeMode(ImeMode::Off);
    lbl3 = new VbLabel(QStringLiteral("m"), this);
    lbl3->setGeometry(twipsRect(4320, 7380, 300, 285));
    for (QWidget* w : std::initializer_list<QWidget*>{chk1, txt1, lbl2, lbl3})
        w->setEnabled(false);

    cmd1 = new VbCommandButton(QStringLiteral("ＯＫ"), this);
    cmd1->setGeometry(twipsRect(3600, 8040, 1500, 420));
    cmd2 = new VbCommandButton(QStringLiteral("キャンセル"), this);
    cmd2->setGeometry(twipsRect(5400, 8040, 1500, 420));

    new VbOptionGroup({opt1, opt2, opt3, opt4, opt9, opt10}, this);
    new VbOptionGroup({opt5, opt6}, this);
    new VbOptionGroup({opt7, opt8}, this);
    setLoadedWidthControls(lbl1, opt7, opt8);

    for (VbOptionButton* b : {opt1, opt2, opt3, opt4, opt9, opt10, opt5, opt6, opt7, opt8})
        connect(b, &VbOptionButton::clicked, this, &Form21::option_Click);
    connect(chk1, &VbCheckBox::clicked, this, &Form21::chk1_Click);
    // Enter moves on to "ＯＫ" without pressing it; every key (Enter too)
    // and a click withdraw the verdicts.
    connect(txt1, &VbTextBox::enterPressed, this, [this] { cmd1->setFocus(Qt::OtherFocusReason); });
    connect(txt1, &VbTextBox::personInput, this, &Form21::inertia_Changed);
    connect(txt1, &VbTextBox::clicked, this, &Form21::inertia_Changed);
    connect(cmd1, &VbCommandButton::clicked, this, &Form21::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form21::cmd2_Click);
    setCancelButton(cmd2);   // Esc
}

void Form21::prepareForOpening(float foundationCohesion, SeismicLoadMethod method) {
    prepareLoadedWidth(foundationCohesion);
    if (method == SeismicLoadMethod::None) return;
    // The dialog belongs to the seismic case.
    if (surchargeInertiaAdmitted(LoadCase::Seismic, method)) {
        chk1->setEnabled(true);
    } else {
        chk1->setValue(0);   // its click empties and disables the height row
        txt1->clear();       // also when it was unticked already
        chk1->setEnabled(false);
    }
}

SeismicOverturningRule Form21::overturningRule() const {
    if (opt1->Value()) return SeismicOverturningRule::FactorAtLeast1_0;
    if (opt2->Value()) return SeismicOverturningRule::FactorAtLeast1_2;
    if (opt3->Value()) return SeismicOverturningRule::EccentricityWithinHalf;
    if (opt4->Value()) return SeismicOverturningRule::EccentricityWithinThird;
    if (opt9->Value()) return SeismicOverturningRule::Factor1_0AndHalf;
    if (opt10->Value()) return SeismicOverturningRule::Factor1_2AndThird;
    return SeismicOverturningRule::None;
}

SeismicSlidingRule Form21::slidingRule() const {
    if (opt5->Value()) return SeismicSlidingRule::FactorAtLeast1_0;
    if (opt6->Value()) return SeismicSlidingRule::FactorAtLeast1_2;
    return SeismicSlidingRule::None;
}

bool Form21::hasAnyChoice() const {
    return overturningRule() != SeismicOverturningRule::None || slidingRule() != SeismicSlidingRule::None ||
           cohesionWidthRule() != CohesionWidthRule::None || surchargeInertia();
}

void Form21::chk1_Click() {
    const bool on = chk1->Value() == 1;
    if (!on)
        txt1->clear();
    txt1->setEnabled(on);
    lbl2->setEnabled(on);
    lbl3->setEnabled(on);
    inertia_Changed();
}

// The surcharge inertia moves the resultant, so the base pressures the heel
// and toe slabs are designed for: the section design goes with the verdicts.
void Form21::inertia_Changed() { withdrawResults(EditReach::Everything); }

QString Form21::heightRefusal() const {
    if (chk1->Value() != 1) return QString();
    // A height single precision cannot hold is no height: asked for as an empty box.
    if (numberBoxMissing(txt1->Text())) return kNoHeight;
    return rangeRefusal(NumberBox::StabilityInertiaHeight, f32(leadingNumber(txt1->Text())));
}

CheckMethodDialog::OkRefusal Form21::okRefusal(float foundationCohesion) const {
    if (overturningRule() == SeismicOverturningRule::None) return missingOverturning();
    if (slidingRule() == SeismicSlidingRule::None) return {kNoSliding, nullptr};
    if (const OkRefusal r = loadedWidthRefusal(foundationCohesion); r.refused()) return r;
    if (const QString why = heightRefusal(); !why.isEmpty()) return {why, txt1};
    return {};
}

void Form21::cmd1_Click() {
    if (!okAccepted()) return;
    designModel().SurchargeInertiaHeight = f32(leadingNumber(txt1->Text()));
    confirm();
}
