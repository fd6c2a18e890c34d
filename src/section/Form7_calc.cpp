// The section-design screen's calculations: the common loads and the
// coefficient (TEKKIN, Doatu), the part procedures behind the bar lists
// (cmd_r1..cmd_r7) and the stress check "応力度計算" with its validation and
// the per-part checks (Ouryoku_1..Ouryoku_7).
#include <cmath>
#include <optional>
#include <vector>

#include "app/MDIForm1.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/Form6.h"
#include "section/Form7.h"
#include "stability/Form4.h"

namespace {

const QString kKaMissingForBar = QStringLiteral("主働土圧係数を入力してください。");
const QString kKaMissing = QStringLiteral("主働土圧係数を入力又は計算してください。");
const QString kInertiaHeightMissing = QStringLiteral("上載荷重の慣性力の作用位置を入力して下さい。");
const QString kMethodMissing = QStringLiteral("地震時水平荷重の計算方法を選択してください。");
const QString kFormat = QStringLiteral("0.000");
const QString kBarMissing = QStringLiteral("鉄筋の種類を選択してください。");
const QString kSpacingMissing = QStringLiteral("設計上の鉄筋の間隔を入力してください。");
const QString kSpacingWider = QStringLiteral("設計の鉄筋の間隔を計算値よりも小さくしてください。");

float readNumber(const QString& text) { return f32(leadingNumber(text)); }

bool kaComputed(const SectionKaOutcome& out) {
    return !out.refused() && out.formula != SectionKaOutcome::Formula::None;
}

QString kaRefusal(SectionKaInput input) {
    switch (input) {
    case SectionKaInput::BackfillSlope:
        return QStringLiteral("主働土圧係数を計算できません。地平面と水平面とのなす角度を確認してください。");
    case SectionKaInput::WallFriction:
        // The section's own δ: the stability check has a box of its own.
        return QStringLiteral("主働土圧係数を計算できません。壁背面と土との間の壁面摩擦角（断面計算時）を確認してください。");
    case SectionKaInput::SeismicCoefficients:
        return QStringLiteral("主働土圧係数を計算できません。震度を確認してください。");
    case SectionKaInput::None: break;
    }
    return QString();
}

QString partRefusal(SectionQuantity q) {
    switch (q) {
    case SectionQuantity::BarArea: return QStringLiteral("鉄筋の断面積が0以下のため、鉄筋の間隔が計算できません。");
    case SectionQuantity::BarPerimeter: return QStringLiteral("鉄筋の周長が0以下のため、鉄筋の間隔が計算できません。");
    case SectionQuantity::EffectiveDepth:
        // Said of the part, naming its cover (refusePart).
        break;
    case SectionQuantity::AllowableTension:
        return QStringLiteral("鉄筋の許容引張応力度が0以下のため、鉄筋の間隔が計算できません。");
    case SectionQuantity::AllowableBond:
        return QStringLiteral("許容付着応力度が0以下のため、鉄筋の間隔が計算できません。");
    case SectionQuantity::ValueOutOfRange:
        return QStringLiteral("入力値では鉄筋の間隔が計算できません。入力値を確認してください。");
    case SectionQuantity::EarthPressureCoefficient:
        return QStringLiteral("主働土圧係数が0以下のため、鉄筋の間隔が計算できません。主働土圧係数を確認してください。");
    case SectionQuantity::NegativeDemand:
        return QStringLiteral("断面力が負になるため、鉄筋の間隔が計算できません。入力値を確認してください。");
    case SectionQuantity::NoBar:
    case SectionQuantity::None: break;
    }
    return QString();
}

// The cover dialog's box of part p's member.
NumberBox coverBox(SectionPart p) {
    switch (p) {
    case SectionPart::A:
    case SectionPart::B: return NumberBox::CoverStem;
    case SectionPart::C:
    case SectionPart::D: return NumberBox::CoverHeel;
    case SectionPart::E:
    case SectionPart::F: return NumberBox::CoverToe;
    case SectionPart::G: break;
    }
    return NumberBox::CoverKey;
}

QString coverName(SectionPart p) { return QString::fromUtf8(numberRange(coverBox(p)).name); }

void showStress(VbLabel* l, float value, bool over) {
    l->setForeColor(over ? kVerdictNgColour : kVerdictOkColour);
    l->setCaption(formatNumber(value, kFormat));
}

}  // namespace

SectionChoices Form7::currentChoices() const {
    // The earlier screens' choices are read in one place for the calculation
    // and for the report; this screen adds the surcharge inertia.
    SectionChoices c = sectionChoicesFromEarlierScreens();
    c.surchargeInertia = chk_1->Value() == 1;
    return c;
}

SectionLoadsOutcome Form7::TEKKIN() {
    return computeSectionLoads(designModel(), readNumber(Text7->Text()), currentChoices());
}

SectionKaOutcome Form7::computeKaIntoBox(bool tell) {
    DesignModel& m = designModel();
    const SectionKaOutcome out = computeSectionKA(m, currentChoices());
    if (!kaComputed(out)) {
        if (tell)
            showInputError(out.refused() ? kaRefusal(out.input) : kMethodMissing, Text7);
        return out;
    }
    Text7->setBorder(false);
    Text7->setText(formatNumber(m.SectionKA, kFormat));
    return out;
}

SectionKaOutcome Form7::Doatu(bool tell) {
    const SectionKaOutcome out = computeKaIntoBox(tell);
    if (!kaComputed(out)) {
        // Nothing was computed: no coefficient is shown as if it had been.
        Text7->setBorder(false);
        Text7->setText(QString());
    }
    return out;
}

bool Form7::computeKa() {
    if (!kaComputed(computeKaIntoBox(true))) return false;
    opt2->setValue(true);
    newCoefficientMode();
    return true;
}

bool Form7::Tyuui(bool tell) {
    // A design being reopened keeps what its file holds: only an empty box
    // stops its parts; the person is refused any box without a usable number.
    if (tell ? !numberBoxMissing(Text7->Text()) : !Text7->Text().isEmpty()) return false;
    if (tell) showInputError(kKaMissingForBar, Text7);
    return true;
}

QString Form7::coverDepthRefusal(const std::vector<SectionPart>& parts, float cover) {
    const DesignModel& m = designModel();
    std::optional<SectionPart> thinnest;
    for (SectionPart p : parts) {
        if (!sectionPartPresent(m, p) || !coverLeavesNoDepth(m, p, cover)) continue;
        if (!thinnest || sectionThicknessMm(m, p) < sectionThicknessMm(m, *thinnest)) thinnest = p;
    }
    if (!thinnest) return QString();
    return QStringLiteral("有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（%1mm）と%2を確認してください。")
        .arg(formatNumber(sectionThicknessMm(m, *thinnest), QStringLiteral("0.#")), coverName(*thinnest));
}

void Form7::refusePart(SectionPart p, SectionQuantity q, bool tell) {
    QString text = partRefusal(q);
    QWidget* focus = q == SectionQuantity::EarthPressureCoefficient ? static_cast<QWidget*>(Text7) : row(p).bar;
    if (q == SectionQuantity::EffectiveDepth) {
        // Said of the part, naming its cover: one too deep for the member
        // whatever the bar (only another cover helps: "変更" is next), or
        // too deep for this bar.
        text = coverDepthRefusal({p}, readNumber(row(p).cover->Caption()));
        if (!text.isEmpty())
            focus = cmd6;
        else
            text = QStringLiteral("有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（%1mm）、%2と鉄筋の種類を確認してください。")
                       .arg(formatNumber(sectionThicknessMm(designModel(), p), QStringLiteral("0.#")), coverName(p));
        text += QStringLiteral("（%1）").arg(row(p).caption->Caption());
    }
    if (text.isEmpty()) return;
    // The bar cannot be used: it is taken back, so the stress check asks
    // for a bar type again. A refused coefficient is mended in the KA box.
    row(p).bar->setListIndex(-1);
    if (tell) showInputError(text, focus);
}

SectionPartOutcome Form7::cmd_r(SectionPart p, bool tell) {
    const Row r = row(p);
    if (Tyuui(tell)) {
        r.bar->setListIndex(-1);
        return {SectionPartOutcome::Status::Refused, SectionQuantity::None};
    }
    TEKKIN();
    DesignModel& m = designModel();
    SectionPartInputs in;
    in.barPosition = r.bar->ListIndex();
    in.cover = readNumber(r.cover->Caption());
    in.surchargeInertiaHeight = (p == SectionPart::A || p == SectionPart::B) ? readNumber(txt_1->Text()) : m.SectionSurchargeInertiaHeight;
    const SectionPartOutcome out = computeSectionPart(m, p, in, currentChoices());
    switch (out.status) {
    case SectionPartOutcome::Status::Computed:
        r.calcSpacing->setCaption(formatNumber(std::floor(double(m.CalcSpacing[p])), QStringLiteral("0")));
        break;
    case SectionPartOutcome::Status::NoDemand:
        r.calcSpacing->setCaption(QStringLiteral("－"));
        break;
    case SectionPartOutcome::Status::Refused:
        r.calcSpacing->setCaption(QString());
        break;
    }
    // The part's stresses no longer belong to its bar and spacing.
    clearResults(p);
    cmd7->setEnabled(false);
    chk1->setEnabled(false);
    withdrawSectionResult();
    if (out.status == SectionPartOutcome::Status::Refused) refusePart(p, out.quantity, tell);
    return out;
}

// ---- stress check ----------------------------------------------------------------------------

void Form7::Er_Syurui() { shell().msgBox(kBarMissing); }
void Form7::Er_Kankaku1() { shell().msgBox(kSpacingMissing); }
void Form7::Er_Kankaku2() { shell().msgBox(kSpacingWider); }

QString Form7::coefficientRefusal() const {
    if (!opt2->Value()) return QString();
    DesignModel trial = designModel();
    const SectionKaOutcome out = computeSectionKA(trial, currentChoices());
    if (out.refused()) return kaRefusal(out.input);
    if (out.formula == SectionKaOutcome::Formula::None) return kMethodMissing;
    return QString();
}

bool Form7::surchargeInertiaAsked() const {
    if (chk_1->Value() != 1) return false;
    const Form3& f3 = forms().get<Form3>();
    if (!f3.opt4->Value()) return false;
    const SeismicLoadMethod method = forms().get<Form25>().Method();
    return method == SeismicLoadMethod::InertiaWithNormalPressure ||
           method == SeismicLoadMethod::InertiaWithSeismicPressure;
}

Form7::StressCheckRefusal Form7::stressCheckRefusal() const {
    using Kind = StressCheckRefusal::Kind;
    const DesignModel& m = designModel();
    if (numberBoxMissing(Text7->Text())) return {Kind::Coefficient, kKaMissing, Text7, SectionPart::A};
    if (const QString r = rangeRefusal(NumberBox::SectionActiveEarthPressureCoeff, readNumber(Text7->Text())); !r.isEmpty())
        return {Kind::Coefficient, r, Text7, SectionPart::A};
    // The surcharge inertia counts only where its box can be filled in.
    if (surchargeInertiaAsked()) {
        if (numberBoxMissing(txt_1->Text())) return {Kind::InertiaHeight, kInertiaHeightMissing, txt_1, SectionPart::A};
        if (const QString r = rangeRefusal(NumberBox::SectionInertiaHeight, readNumber(txt_1->Text())); !r.isEmpty())
            return {Kind::InertiaHeight, r, txt_1, SectionPart::A};
    }
    auto parts = [&m] {
        std::vector<SectionPart> out;
        for (int i = 0; i < kSectionPartCount; ++i)
            if (sectionPartPresent(m, static_cast<SectionPart>(i))) out.push_back(static_cast<SectionPart>(i));
        return out;
    };
    const std::vector<SectionPart> present = parts();
    // The covers, as the cover dialog's ＯＫ asks for them: a file may hold
    // any text in their captions. Changed with "変更".
    for (SectionPart p : present) {
        const NumberBox box = coverBox(p);
        const QString cover = row(p).cover->Caption();
        if (numberBoxMissing(cover))
            return {Kind::Cover, QStringLiteral("%1を入力してください。").arg(coverName(p)), cmd6, p};
        if (const QString r = rangeRefusal(box, readNumber(cover)); !r.isEmpty()) return {Kind::Cover, r, cmd6, p};
        // A cover that leaves no bar an effective depth: no bar chosen for
        // the part could be worked out.
        if (const QString r = coverDepthRefusal({p}, readNumber(cover)); !r.isEmpty()) return {Kind::Cover, r, cmd6, p};
    }
    for (SectionPart p : present) {
        const Row r = row(p);
        if (r.bar->Text().isEmpty()) return {Kind::Bar, kBarMissing, r.bar, p};
    }
    for (SectionPart p : present) {
        const Row r = row(p);
        // A spacing of zero or less cannot be built, and one that is not
        // whole millimetres would be printed other than it is used: both
        // are asked for again.
        if (numberBoxMissing(r.designSpacing->Text()) || !designSpacingUsable(readNumber(r.designSpacing->Text())))
            return {Kind::Spacing, kSpacingMissing, r.designSpacing, p};
    }
    for (SectionPart p : present) {
        const Row r = row(p);
        if (r.calcSpacing->Caption().isEmpty() || m.NoSteelDemand[p]) continue;
        if (m.CalcSpacing[p] < readNumber(r.designSpacing->Text()))
            return {Kind::SpacingWider, kSpacingWider, r.designSpacing, p};
    }
    return {};
}

// "応力度計算" of a section screen without a stability result handed over
// (a design opened unfinished and never taken through the earlier presses):
// the first of the earlier presses' checks that refuses, as that press
// shows it, so the later press cannot finish what the earlier ones refuse.
bool Form7::refusedByEarlierPresses() {
    if (stabilityResultShown()) return false;
    Form3& f3 = forms().get<Form3>();
    if (const Form3::GateRefusal gate = f3.gateRefusal(f3.HENSUU()); gate.refused()) {
        showInputError(gate.messageNamingBox(), gate.focus);
        return true;
    }
    Form4& f4 = forms().get<Form4>();
    if (const Form4::InputRefusal input = f4.inputRefusal(); input.refused()) {
        showInputError(input.message, input.focus);
        return true;
    }
    showInputError(handOverRefusal(), f4.cmd3);
    return true;
}

void Form7::cmd1_Click() {
    if (refusedByEarlierPresses()) return;
    DesignModel& m = designModel();
    for (int i = 0; i < kSectionPartCount; ++i)
        m.DesignSpacing[i] = readNumber(row(static_cast<SectionPart>(i)).designSpacing->Text());

    const StressCheckRefusal refusal = stressCheckRefusal();
    switch (refusal.kind) {
    case StressCheckRefusal::Kind::None:
        break;
    case StressCheckRefusal::Kind::Coefficient:
    case StressCheckRefusal::Kind::InertiaHeight:
    case StressCheckRefusal::Kind::Cover:
        showInputError(refusal.message, refusal.focus);
        return;
    case StressCheckRefusal::Kind::Bar:
        Er_Syurui();
        refusal.focus->setFocus(Qt::OtherFocusReason);
        return;
    case StressCheckRefusal::Kind::Spacing:
    case StressCheckRefusal::Kind::SpacingWider:
        if (refusal.kind == StressCheckRefusal::Kind::Spacing) Er_Kankaku1();
        else Er_Kankaku2();
        row(refusal.part).designSpacing->focusWithCaretAtStart();
        return;
    }

    m.SectionCalcDone = 1;
    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        if (sectionPartPresent(m, p)) Ouryoku(p);
    }

    MDIForm1& mw = mainWindow();
    if (!mw.CommonDialog1FileName().isEmpty()) mw.setToolbarButtonEnabled(3, true);
    mw.setToolbarButtonEnabled(5, true);
    mw.setToolbarButtonEnabled(6, true);
    cmd7->setEnabled(true);
    chk1->setEnabled(true);
}

void Form7::Ouryoku(SectionPart p) {
    DesignModel& m = designModel();
    const Row r = row(p);
    // A part without a bar has nothing to check (a replayed design may hold one).
    if (r.bar->ListIndex() < 0) return;
    const SectionStressOutcome out =
        checkSectionStress(m, p, readNumber(r.designSpacing->Text()), currentChoices());
    if (out.computed) {
        showStress(r.concrete, m.ConcreteStress[p], m.ConcreteStressOver[p]);
        showStress(r.steel, m.SteelStress[p], m.SteelStressOver[p]);
        showStress(r.shear, m.ShearStress[p], m.ShearStressOver[p]);
    } else {
        for (VbLabel* l : {r.concrete, r.steel, r.shear}) {
            l->setForeColor(kVerdictNgColour);
            l->setCaption(QString());
        }
    }
    r.verdict->setForeColor(out.passed ? kVerdictOkColour : kVerdictNgColour);
    r.verdict->setCaption(out.passed ? QStringLiteral("O.K") : QStringLiteral("NG"));
    if (!out.passed) shell().beep();
}
