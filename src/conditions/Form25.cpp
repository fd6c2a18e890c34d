#include "conditions/Form25.h"

#include "model/choice_rules.h"

#include "app/result_withdrawal.h"

#include "conditions/allowable_stresses.h"
#include "conditions/earth_pressure.h"
#include "conditions/seismic_coefficients.h"
#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"

#include <QShowEvent>

#include "conditions/Form3.h"

namespace {
const QString kKhDesignCaption = QStringLiteral("設計水平震度　Kh=");
const QString kKhBuildingCaption = QStringLiteral("設計水平震度  Kh=");
const QString kKhoRoadCaption = QStringLiteral("設計水平震度標準値 Kho=");
const QString kCoefficientsUnusable = QStringLiteral("震度の値が正しくありません。");
// The coefficients as a refusal away from the dialog names them.
const QString kKhName = QStringLiteral("設計水平震度 Kh");
const QString kKhoName = QStringLiteral("設計水平震度標準値 Kho");
const QString kKvName = QStringLiteral("設計鉛直震度 Kv");

// The standard chosen on the design-conditions screen. Reading it loads that
// screen when it does not exist yet, as every reader of its options does.
DesignStandard chosenStandard(bool loadIfMissing) {
    Form3* f3 = loadIfMissing ? &forms().get<Form3>() : forms().ifExists<Form3>();
    return f3 ? f3->standard() : DesignStandard::None;
}

void tellDesignConditionsCoefficientsChanged() {
    forms().get<Form3>().seismicCoefficientsChanged();
}
}

Form25::Form25() {
    setCaption("ルミナフ");
    setClientSizeTwips(8400, 6600);

    Label1 = new VbLabel("地震時水平荷重の計算方法", this);
    Label1->setForeColor(kDialogHeadingColour);
    Label1->setGeometry(twipsRect(240, 120, 5000, 270));

    Label2 = new VbLabel("Ａ 建築基礎構造設計指針", this);
    Label2->setGeometry(twipsRect(360, 480, 5000, 255));
    Label8 = new VbLabel("①", this);
    Label8->setGeometry(twipsRect(480, 780, 240, 255));
    opt_K1 = new VbOptionButton("地震時土圧による荷重", this);
    opt_K1->setGeometry(twipsRect(720, 760, 6900, 285));
    Label9 = new VbLabel("②", this);
    Label9->setGeometry(twipsRect(480, 1080, 240, 255));
    opt_K2 = new VbOptionButton("擁壁の自重に起因する地震時慣性力＋常時の土圧の荷重", this);
    opt_K2->setGeometry(twipsRect(720, 1060, 6900, 285));

    Label3 = new VbLabel("Ｂ 道路土工　擁壁工指針", this);
    Label3->setGeometry(twipsRect(360, 1440, 5000, 255));
    opt_D1 = new VbOptionButton("擁壁の自重に起因する地震時慣性力＋地震時の土圧の荷重", this);
    opt_D1->setGeometry(twipsRect(720, 1720, 6900, 285));

    Label6 = new VbLabel("Ａによる場合は、①と②の２通り計算比較し、①又は②の大きいほうを採用してください。", this);
    // Wide enough for the note on one line; a wider desktop font wraps it.
    Label6->setWordWrap(true);
    Label6->setGeometry(twipsRect(360, 2100, 7800, 480));

    m_methods = new VbOptionGroup({opt_K1, opt_K2, opt_D1}, this);

    Frame1 = new VbFrame(this);
    Frame1->setGeometry(twipsRect(240, 2700, 7920, 3000));
    Label4 = new VbLabel("震度の入力", Frame1);
    Label4->setGeometry(twipsRect(120, 240, 2000, 255));
    Label7 = new VbLabel(kKhDesignCaption, Frame1);
    Label7->setGeometry(twipsRect(240, 600, 2700, 255));
    Text1 = new VbTextBox(Frame1);
    Text1->setImeMode(ImeMode::Off);
    Text1->setGeometry(twipsRect(3000, 570, 1000, 300));
    Label5 = new VbLabel("設計鉛直震度　Kv=", Frame1);
    Label5->setGeometry(twipsRect(240, 1020, 2700, 255));
    Text2 = new VbTextBox(Frame1);
    Text2->setImeMode(ImeMode::Off);
    Text2->setGeometry(twipsRect(3000, 990, 1000, 300));

    frm1 = new VbFrame(Frame1);
    frm1->setGeometry(twipsRect(120, 1440, 7680, 1440));
    lbl_Cz = new VbLabel("地域別補正係数 Cz", frm1);
    lbl_Cz->setGeometry(twipsRect(120, 180, 3000, 255));
    lbl_A = new VbLabel("地域区分 Ａ", frm1);
    lbl_A->setGeometry(twipsRect(240, 540, 1300, 255));
    opt_A = new VbOptionButton("Cz=1.0", frm1);
    opt_A->setGeometry(twipsRect(1560, 520, 1100, 285));
    lbl_B = new VbLabel("Ｂ", frm1);
    lbl_B->setGeometry(twipsRect(2900, 540, 300, 255));
    opt_B = new VbOptionButton("Cz=0.85", frm1);
    opt_B->setGeometry(twipsRect(3220, 520, 1200, 285));
    lbl_C = new VbLabel("Ｃ", frm1);
    lbl_C->setGeometry(twipsRect(4660, 540, 300, 255));
    opt_C = new VbOptionButton("Cz=0.70", frm1);
    opt_C->setGeometry(twipsRect(4980, 520, 1200, 285));
    m_regions = new VbOptionGroup({opt_A, opt_B, opt_C}, this);
    frm1->hide();

    cmd1 = new VbCommandButton("ＯＫ", this);
    cmd1->setGeometry(twipsRect(5040, 5940, 1440, 420));
    cmd2 = new VbCommandButton("キャンセル", this);
    cmd2->setGeometry(twipsRect(6600, 5940, 1440, 420));

    connect(Text1, &VbTextBox::enterPressed, this, [this] {
        Text2->setFocus(Qt::OtherFocusReason);
        Text2->selectAll();
    });
    connect(Text2, &VbTextBox::enterPressed, this, [this] { cmd1->setFocus(Qt::OtherFocusReason); });
    connect(cmd1, &VbCommandButton::clicked, this, &Form25::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form25::cmd2_Click);
    setCancelButton(cmd2);   // Esc
}

SeismicLoadMethod Form25::Method() const {
    if (opt_K1->Value())
        return SeismicLoadMethod::SeismicEarthPressure;
    if (opt_K2->Value())
        return SeismicLoadMethod::InertiaWithNormalPressure;
    if (opt_D1->Value())
        return SeismicLoadMethod::InertiaWithSeismicPressure;
    return SeismicLoadMethod::None;
}

void Form25::prepareForStandard(DesignStandard standard) {
    if (standard == DesignStandard::Building) {
        frm1->hide();
        Label7->setCaption(kKhBuildingCaption);
    } else if (standard == DesignStandard::Road) {
        frm1->show();
        Label7->setCaption(kKhoRoadCaption);
    }
}

// Whatever opened the dialog, it offers what its OK will ask for: the region
// frame under road practice.
void Form25::showEvent(QShowEvent* e) {
    if (!e->spontaneous())
        prepareForStandard(chosenStandard(false));
    VbDialog::showEvent(e);
}

SeismicCoefficientInputs Form25::inputs() const {
    SeismicCoefficientInputs in;
    in.standard = chosenStandard(true);
    in.horizontal = Text1->Text();
    in.vertical = Text2->Text();
    if (opt_A->Value())
        in.region = SeismicRegion::A;
    else if (opt_B->Value())
        in.region = SeismicRegion::B;
    else if (opt_C->Value())
        in.region = SeismicRegion::C;
    return in;
}

void Form25::Jisin() { computeSeismicCoefficients(designModel(), inputs()); }

SeismicCoefficient Form25::coefficientAtFault() const {
    DesignModel trial = designModel();
    if (Form3* f3 = forms().ifExists<Form3>())
        copyConditionsInputs(trial, f3->screenInputs());
    computeSeismicCoefficients(trial, inputs());
    return seismicCoefficientAtFault(trial);
}

Form25::OkRefusal Form25::okRefusal() const {
    const auto refuse = [](const QString& message, QWidget* focus, const QString& box = QString()) {
        return OkRefusal{message, focus, box};
    };
    if (Method() == SeismicLoadMethod::None)
        return refuse(QStringLiteral("地震時水平荷重の計算方法を選択してください。"), opt_K1);
    // A number single precision cannot hold is refused as an empty box is.
    if (numberBoxMissing(Text1->Text())) return refuse(QStringLiteral("水平震度を入力して下さい。"), Text1);
    const DesignStandard standard = chosenStandard(true);
    if (numberBoxMissing(Text2->Text())) return refuse(QStringLiteral("鉛直震度を入力して下さい。"), Text2);
    // The seismic angle divides by 1 - Kv: a Kv of 1 or more has no meaning
    // (the range table's row, which the open asks as well).
    if (const QString why = rangeRefusal(NumberBox::VerticalSeismicCoeff, f32(leadingNumber(Text2->Text())));
        !why.isEmpty())
        return refuse(why, Text2);
    if (standard == DesignStandard::Road && !opt_A->Value() && !opt_B->Value() && !opt_C->Value())
        return refuse(QStringLiteral("地域別補正係数を選択して下さい。"), opt_A);
    // Coefficients the seismic earth pressure cannot use (a Kh below 0
    // among them) are refused here by the rule "KA 計算する" and "δ 計算する"
    // apply to them, tried with the soil on the design-conditions screen.
    // A fault of the soil or of a typed δ is not the dialog's: those buttons
    // name it. The focus goes to the coefficient to mend, and the coefficient
    // is named where no focus shows it.
    if (const SeismicCoefficient fault = coefficientAtFault(); fault != SeismicCoefficient::None) {
        if (fault == SeismicCoefficient::Vertical) return refuse(kCoefficientsUnusable, Text2, kKvName);
        return refuse(kCoefficientsUnusable, Text1, standard == DesignStandard::Road ? kKhoName : kKhName);
    }
    // Kh (Kho under road practice) must be more than 0: a seismic design
    // with none is the normal case's wall. A Kh the seismic earth pressure
    // cannot take is refused above as such; what is left of the row (0, and
    // a Kh beyond any wall's where the earth pressure takes no angle) is
    // refused naming the box.
    if (const QString why = rangeRefusal(NumberBox::HorizontalSeismicCoeff, f32(leadingNumber(Text1->Text())), standard);
        !why.isEmpty())
        return refuse(why, Text1);
    return {};
}

QString Form25::OkRefusal::messageNamingBox() const {
    return box.isEmpty() ? message : QStringLiteral("%1（%2）").arg(message, box);
}

void Form25::cmd1_Click() {
    if (const OkRefusal r = okRefusal(); r.refused()) {
        showInputError(r.message, r.focus);
        return;
    }

    Jisin();
    Hide();

    Form3& f3 = forms().get<Form3>();
    f3.opt1->setValue(false);
    f3.opt2->setValue(false);
    f3.Text15->setText("");
    if (!f3.directKaEntryAdmitted()) {
        f3.cmd5->setEnabled(false);
        f3.opt1->setEnabled(false);
    } else if (opt_K2->Value()) {
        f3.cmd5->setEnabled(true);
        f3.opt1->setEnabled(true);
    }
    withdrawResults(EditReach::Everything);
    tellDesignConditionsCoefficientsChanged();
}

// Closing the dialog by its close box throws its entries away as
// "キャンセル" does, so it withdraws what "キャンセル" withdraws too (Kh and
// Kv and whatever was computed with them). Only a dialog on show is being
// closed by the person.
bool Form25::Form_QueryUnload() {
    if (isVisible())
        cmd2_Click();
    return true;
}

void Form25::cmd2_Click() {
    designModel().clearSeismicCoefficients();
    if (chosenStandard(true) == DesignStandard::Road)
        m_regions->clear();
    forms().get<Form3>().Text15->setText("");
    // Kh and Kv are gone: nothing computed with them may stay on show.
    withdrawResults(EditReach::Everything);
    tellDesignConditionsCoefficientsChanged();
    forms().discard<Form25>();
}
