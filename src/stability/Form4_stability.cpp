// The wall-dimension screen's stability procedures: the copy into the model
// and the model run (DANMEM_1), the input check of "安定性の検討", the verdict
// rows (GamenHyouji) and the launchers of the check-method and key dialogs.
#include <QFontMetricsF>
#include <QMetaObject>
#include <cmath>
#include <span>
#include <vector>
#include <utility>

#include "app/MDIForm1.h"
#include "app/result_withdrawal.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/pages/stability_page.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"
#include "stability/stability_verdicts.h"

namespace {

const QString kNoDimension = QStringLiteral("寸法を入力してください。");
const QString kNoKeyHeight = QStringLiteral("突起の高さを入力してください。");
const QString kNoKeyPosition = QStringLiteral("突起の位置を入力してください。");
const QString kNoKeyWidth = QStringLiteral("突起の巾を入力してください。");
const QString kNoSurcharge = QStringLiteral("上載荷重を入力してください。");
const QString kKeyNotCalculated = QStringLiteral("突起の計算をしてください。");
const QString kNoChapterNo = QStringLiteral("§番号を入力してください。");
const QString kNoWallMark = QStringLiteral("擁壁の記号を入力してください。");
const QString kNoFenceHeight = QStringLiteral("フェンスの高さを入力してください。");
const QString kCannotCompute = QStringLiteral("入力値では安定計算ができません。入力値を確認してください。");
const QString kFormat = QStringLiteral("0.000");

// The rows' verdicts are decided by stability_verdicts.h, as the report's.

struct VerdictText {
    const char* ok;
    const char* ng;
    // A safety factor's threshold and its text in the verdict.
    float limit = 0;
    const char* limitText = nullptr;
    // The verdict of a value that reaches its limit in a wall whose resultant
    // lies outside the base: the comparison shown is the true one, and the
    // verdict says why the check fails (the report prints the same, in full:
    // "合力の作用位置が底版の外 ∴ NG").
    const char* beyondBaseEdge = nullptr;
};
const VerdictText kAbove1_5{"> 1.5∴O.K", "< 1.5∴NG", kFactorLimit1_5, "1.5", "> 1.5 底版の外∴NG"};
const VerdictText kAbove1_0{"> 1.0∴O.K", "< 1.0∴NG", kFactorLimit1_0, "1.0", "> 1.0 底版の外∴NG"};
const VerdictText kAbove1_2{"> 1.2∴O.K", "< 1.2∴NG", kFactorLimit1_2, "1.2", "> 1.2 底版の外∴NG"};
const VerdictText kBeyondThird{"> B/3∴O.K", "< B/3∴NG", 0, nullptr, "> B/3 底版の外∴NG"};
const VerdictText kWithinSixth{"< B/6∴O.K", "> B/6∴NG"};
const VerdictText kWithinHalf{"< B/2∴O.K", "> B/2∴NG"};
const VerdictText kWithinThird{"< B/3∴O.K", "> B/3∴NG"};

void colourRow(std::initializer_list<VbLabel*> row, bool ok) {
    for (VbLabel* l : row)
        l->setForeColor(ok ? kVerdictOkColour : kVerdictNgColour);
}

// Shown in place of a value that its formula does not give: one set to 0
// (or not computed) because the resultant lies outside the base.
const QString kNoValue = QStringLiteral("－");

// A value beside its verdict reads as the verdict says, as the report
// prints it: "0.000", with more decimals only where "0.000" would
// contradict the verdict (0.9996 beside "< 1.0∴NG").
QString factorShown(float factor, const VerdictText& t) {
    return factorTextAgainst(factor, t.limit, QString::fromLatin1(t.limitText));
}
QString eccentricityShown(const DesignModel& m, int k) { return eccentricityTexts(m, k).value; }

// A value that gained decimals may be wider than the label its usual text
// fits in: it is shown whole, in as much smaller a size as it needs, rather
// than cut off (a cut "0.5000001" would read "0.500000"). The usual texts
// keep the screen's size.
void showValue(VbLabel* l, const QString& text, const QString& usual) {
    QFont f = l->parentWidget() ? l->parentWidget()->font() : l->font();
    const qreal room = l->contentsRect().width();
    if (text != usual)
        while (QFontMetricsF(f).horizontalAdvance(text) > room && f.pointSizeF() > 4.0)
            f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != l->font()) l->setFont(f);
    l->setCaption(text);
}

// The verdict of a row. A value that reaches its limit fails only because
// the resultant lies outside the base (the factor of a resultant beyond the
// heel may well exceed 1.5): "< 1.5∴NG" beside it would read false.
QString verdictCaption(float v, bool ok, const VerdictText& text, bool standIn) {
    if (ok) return QString::fromUtf8(text.ok);
    const DesignModel& m = designModel();
    if (!standIn && text.beyondBaseEdge && resultantBeyondBaseEdge(m)) {
        const bool reaches = text.limitText ? v >= text.limit : v >= f32(static_cast<double>(m.BaseWidth) / 3.0);
        if (reaches) return QString::fromUtf8(text.beyondBaseEdge);
    }
    return QString::fromUtf8(text.ng);
}

// One three-label row: colour, name, value (v's text as given, "－" for a
// stand-in), verdict; an NG verdict beeps when asked to.
void writeRow(VbLabel* name, VbLabel* value, VbLabel* verdict, const QString& nameText, float v,
              const QString& valueText, bool ok, const VerdictText& text, bool beepOnNg = true, bool standIn = false) {
    colourRow({name, value, verdict}, ok);
    name->setCaption(nameText);
    showValue(value, standIn ? kNoValue : valueText, standIn ? kNoValue : formatNumber(v, kFormat));
    const QString said = verdictCaption(v, ok, text, standIn);
    showValue(verdict, said, QString::fromUtf8(ok ? text.ok : text.ng));
    if (!ok && beepOnNg)
        shell().beep();
}

// The sliding factor without the key is a stand-in when its cohesion width
// rests on a width clamped at 0 or a zero-pressure distance stored as 0 (the
// resultant outside the base); V·μ alone is its formula's value.
bool slidingFactorIsStandIn(const DesignModel& m) {
    return resultantBeyondBaseEdge(m) && m.FoundationCohesion != 0.0f;
}


// The boxes of the wall's numbers with their rows: the twelve dimensions in
// the order the check asks for them, then the others.
std::vector<std::pair<VbTextBox*, NumberBox>> numberBoxes(const Form4& f) {
    return {
        {f.text3, NumberBox::ExposedHeight},      {f.text4, NumberBox::EmbedmentDepth},
        {f.Text5, NumberBox::StemProjection},     {f.Text10, NumberBox::StemTopThickness},
        {f.Text14, NumberBox::FrontBatter},       {f.Text11, NumberBox::StemBottomThickness},
        {f.Text12, NumberBox::HeelLength},        {f.Text6, NumberBox::BaseThickness},
        {f.Text7, NumberBox::HeelEndThickness},   {f.Text13, NumberBox::ToeLength},
        {f.Text16, NumberBox::HaunchWidth},       {f.Text17, NumberBox::HaunchHeight},
        {f.Text9, NumberBox::ToeEndThickness},    {f.Text18, NumberBox::BackSurcharge},
        {f.Text19, NumberBox::FrontSurcharge},    {f.Text15, NumberBox::FenceHeight},
    };
}

// A refusal naming its box, where the sentence does not name it already.
QString namingBox(const Form4& f, const QString& message, const VbTextBox* b) {
    for (const auto& [box, row] : numberBoxes(f)) {
        if (box != b) continue;
        const QString name = QString::fromUtf8(numberRange(row).name);
        return message.contains(name) ? message : QStringLiteral("%1（%2）").arg(message, name);
    }
    return message;
}

}  // namespace

// ---- copy into the model and run -------------------------------------------------------

// The leading number of a box, stored in single precision (the reader never
// returns a number single precision cannot hold).
float Form4::readBox(VbTextBox* box) { return f32(leadingNumber(box->Text())); }

void Form4::copyDimensionsToModel() {
    DesignModel& m = designModel();
    m.ChapterNo = Text1->Text();
    m.WallMark = Text2->Text();
    m.ExposedHeight = readBox(text3);
    m.EmbedmentDepth = readBox(text4);
    m.HeelLength = readBox(Text12);
    m.ToeLength = readBox(Text13);
    m.StemTopThickness = readBox(Text10);
    m.StemBottomThickness = readBox(Text11);
    m.FrontBatter = readBox(Text14);
    m.BaseThickness = readBox(Text6);
    m.HeelEndThickness = readBox(Text7);
    m.ToeEndThickness = readBox(Text9);
    m.StemProjection = readBox(Text5);
    m.BackSurcharge = readBox(Text18);
    m.FrontSurcharge = readBox(Text19);
    // A height left in the box of an unticked fence is no fence: the
    // figure follows the tick, as the loads do.
    m.FenceHeight = chk_F->Value() == 1 ? readBox(Text15) : 0.0f;
    m.HaunchWidth = readBox(Text16);
    m.HaunchHeight = readBox(Text17);
}

ShearKeyDialog* Form4::keyDialog() const {
    switch (forms().get<Form3>().standard()) {
    case DesignStandard::Building: return &forms().get<Form19>();
    case DesignStandard::Road: return &forms().get<Form26>();
    case DesignStandard::None: break;
    }
    return nullptr;
}

void Form4::copyKeyDimensionsToModel() {
    ShearKeyDialog* d = keyDialog();
    if (!d) return;
    DesignModel& m = designModel();
    m.KeyHeight = readBox(d->txt1);
    m.KeyPosition = readBox(d->txt2);
    m.KeyWidth = readBox(d->txt3);
}

StabilityChoices Form4::currentChoices() const {
    StabilityChoices c;
    Form3& f3 = forms().get<Form3>();
    c.standard = f3.standard();
    c.loadCase = f3.loadCase();
    c.seismicMethod = forms().get<Form25>().Method();
    c.deductFiveFromSurcharge = chk1->Value() == 1;
    c.frontSoilCounted = opt3->Value();
    c.verticalThrust = opt1->Value()   ? VerticalThrustRule::Counted
                       : opt2->Value() ? VerticalThrustRule::NotCounted
                                       : VerticalThrustRule::None;
    c.keyPresent = opt6->Value();
    c.fence = chk_F->Value() == 1;
    Form14& d14 = forms().get<Form14>();
    Form21& d21 = forms().get<Form21>();
    c.surchargeInertia = d21.surchargeInertia();
    c.normalCohesionWidth = d14.cohesionWidthRule();
    c.seismicCohesionWidth = d21.cohesionWidthRule();
    c.normalOverturning = d14.overturningRule();
    c.seismicOverturning = d21.overturningRule();
    c.seismicSliding = d21.slidingRule();
    return c;
}

StabilityOutcome Form4::DANMEM_1() {
    copyDimensionsToModel();
    // Without a toe there is no front soil to count: its options go with the
    // frame that holds them before anything is computed, as when a design
    // is opened, so that a design is computed as it reopens.
    if (designModel().ToeLength == 0.0f) {
        Frame2->hide();
        opt3->setValue(false);
        opt4->setValue(false);
    }
    const StabilityChoices c = currentChoices();
    if (c.keyPresent) {
        copyKeyDimensionsToModel();
    } else {
        // No key: nothing of an earlier design's key (New keeps the model)
        // may bring a key section into the section design.
        DesignModel& m = designModel();
        m.KeyHeight = 0.0f;
        m.KeyPosition = 0.0f;
        m.KeyWidth = 0.0f;
    }
    return computeStability(designModel(), c);
}

// ---- "安定性の検討" ---------------------------------------------------------------------------

void Form4::cmd3_Click() {
    if (!runInputChecks()) return;
    const StabilityOutcome out = GamenHyouji();
    if (!out.computed()) {
        reportNotComputable(out);
        return;
    }
    // A key still refused leaves the focus where its dialog put it.
    if (!keyDimensionProblem().message.isEmpty()) return;
    cmd1->setFocus(Qt::OtherFocusReason);
}

// The box the person typed that makes the wall impossible.
VbTextBox* Form4::boxForQuantity(StabilityQuantity q) const {
    switch (q) {
    case StabilityQuantity::StemBottomThickness: return Text11;
    case StabilityQuantity::StemTopThickness: return Text10;
    case StabilityQuantity::HeelLength: return Text12;
    case StabilityQuantity::ToeLength: return Text13;
    case StabilityQuantity::HaunchWidth: return Text16;
    case StabilityQuantity::BaseWidth: return Text11;
    case StabilityQuantity::StemHeight: return text3;   // the stem's height follows the exposed height
    case StabilityQuantity::BaseThickness: return Text6;
    case StabilityQuantity::HeelEndThickness: return Text7;
    case StabilityQuantity::ToeEndThickness: return Text9;
    case StabilityQuantity::HaunchHeight: return Text17;
    case StabilityQuantity::ValueOutOfRange: {
        // A value too large for the calculation: the wall's largest number,
        // when it is far beyond any wall (else the cause is another screen's).
        VbTextBox* largest = nullptr;
        float most = 1e6f;
        for (const auto& [box, row] : numberBoxes(*this)) {
            if (box == Text15 && chk_F->Value() != 1) continue;   // no fence, no load
            if (const float v = std::fabs(readBox(box)); v >= most) {
                most = v;
                largest = box;
            }
        }
        return largest;
    }
    default: return nullptr;
    }
}

// The boxes are filled (the input check asked for every empty one), but
// their values make a wall the model cannot compute: that is said as such,
// with the focus on the box that causes it; a cause on the design-conditions
// screen or in the loads leaves the focus on the first dimension.
void Form4::reportNotComputable(const StabilityOutcome& out) {
    VbTextBox* box = boxForQuantity(out.quantity);
    showInputError(namingBox(*this, kCannotCompute, box), box ? box : text3);
}

// The first choice of the check-method dialog of the current case that the
// check asks for (checks 10 to 14): none when every rule it needs is chosen.
Form4::CheckMethodQuestion Form4::checkMethodQuestion() const {
    const QString overturning = QStringLiteral("転倒に対する検討方法を選択してください。");
    const QString loadedWidth = QStringLiteral("底版の有効載荷面積に対する検討方法を選択してください。");
    const float cohesion = designModel().FoundationCohesion;
    Form3& f3 = forms().get<Form3>();
    if (f3.opt3->Value()) {
        Form14& d = forms().get<Form14>();
        if (d.overturningRule() == NormalOverturningRule::None) return {overturning, &d, false};
        if (d.loadedWidthMissing(cohesion)) return {loadedWidth, &d, true};
        // Whatever else its "ＯＫ" refuses.
        if (const CheckMethodDialog::OkRefusal r = d.okRefusal(cohesion); r.refused()) return {r.message, &d, false};
    }
    if (f3.opt4->Value()) {
        Form21& d = forms().get<Form21>();
        if (d.overturningRule() == SeismicOverturningRule::None) return {overturning, &d, false};
        if (d.slidingRule() == SeismicSlidingRule::None)
            return {QStringLiteral("滑動に対する検討方法を選択してください。"), &d, false};
        if (d.loadedWidthMissing(cohesion)) return {loadedWidth, &d, true};
        // Whatever else its "ＯＫ" refuses (the surcharge inertia's height).
        if (const CheckMethodDialog::OkRefusal r = d.okRefusal(cohesion); r.refused()) return {r.message, &d, false};
    }
    return {};
}

bool Form4::runInputChecks() {
    DesignModel& m = designModel();
    m.HeelEndThickness = readBox(Text7);
    m.ToeEndThickness = readBox(Text9);
    m.HeelLength = readBox(Text12);
    m.ToeLength = readBox(Text13);
    m.BackSurcharge = readBox(Text18);

    const InputRefusal r = inputRefusal();
    if (!r.refused()) return true;
    switch (r.then) {
    case InputRefusal::Then::Nothing:
        showInputError(r.message, r.focus);
        break;
    case InputRefusal::Then::CheckMethodDialog:
        showInputError(r.message, nullptr);
        if (r.question.offerLoadedWidth) r.question.dialog->offerLoadedWidth();
        r.question.dialog->ShowModal();
        break;
    case InputRefusal::Then::ShowFence:
        showFenceItems(true);
        Label54->setCaption(QStringLiteral("1kN/m"));
        showInputError(r.message, r.focus);
        break;
    case InputRefusal::Then::ShowFrontSoil:
        Frame2->show();
        showInputError(r.message, r.focus);
        break;
    case InputRefusal::Then::CountVerticalComponent:
        showInputError(r.message, nullptr);
        opt1->setValue(true);
        break;
    }
    return false;
}

Form4::InputRefusal Form4::inputRefusal() const {
    using Then = InputRefusal::Then;
    auto fail = [](const QString& message, QWidget* focus, Then then = Then::Nothing) {
        return InputRefusal{message, focus, then, {}};
    };
    // The five values the button copies into the model first, read here
    // from their boxes as it reads them.
    const float heelEnd = readBox(Text7), toeEnd = readBox(Text9);
    const float heelLength = readBox(Text12), toeLength = readBox(Text13);
    const float backSurcharge = readBox(Text18);

    // A number single precision cannot hold reads as 0: the box counts as
    // holding no value, and its check refuses it as it refuses an empty box.
    // So does a text that is not wholly one number ("1,5" would be read as
    // 1): the wall it describes cannot be computed as shown.
    auto missing = [](const VbTextBox* b) { return numberBoxMissing(b->Text()); };
    auto missingOrZero = [](const VbTextBox* b) { return zeroOrEmpty(b) || numberBoxMissing(b->Text()); };

    // A filled box whose value no wall can have, named: asked right after
    // the box's own emptiness check.
    const auto outOfRange = [](VbTextBox* b, NumberBox box) { return rangeRefusal(box, readBox(b)); };

    // The twelve dimensions come first.
    const auto boxes = numberBoxes(*this);
    const auto dimensions = std::span(boxes).first(12);
    // An empty box or one that is not wholly a number is refused naming
    // the box, where the sentence does not name it already.
    auto refuse = [&](const QString& message, VbTextBox* b, Then then = Then::Nothing) {
        const bool notANumber = !b->Text().isEmpty() && !wholeNumber(b->Text());
        return fail(namingBox(*this, notANumber ? kCannotCompute : message, b), b, then);
    };

    // What the gate "寸法の入力 >" refuses of the design conditions' numbers
    // and of the seismic coefficients is refused here too: a design opened
    // unfinished reaches this button without the gate.
    {
        const Form3& f3 = forms().get<Form3>();
        if (const QString r = f3.conditionsOutOfRange(); !r.isEmpty()) return fail(r, nullptr);
        if (f3.opt4->Value()) {
            // A Kh below 0 is the seismic earth pressure's to refuse, below.
            const Form25* seismic = forms().ifExists<Form25>();
            const float kh = seismic ? f32(leadingNumber(seismic->Text1->Text())) : 1.0f;
            if (seismic && !numberBoxMissing(seismic->Text1->Text()) && kh >= 0.0f) {
                if (const QString r = rangeRefusal(NumberBox::HorizontalSeismicCoeff, kh, f3.standard()); !r.isEmpty())
                    return fail(r, nullptr);
            }
        }
    }
    if (Text1->Text().isEmpty()) return fail(kNoChapterNo, Text1);
    if (Text2->Text().isEmpty()) return fail(kNoWallMark, Text2);
    for (const auto& [b, box] : dimensions) {
        if (missing(b)) return refuse(kNoDimension, b);
        if (const QString r = outOfRange(b, box); !r.isEmpty()) return fail(r, b);
    }
    if (missing(Text18)) return refuse(kNoSurcharge, Text18);
    // With the 5 kN/m2 deduction ticked, a surcharge below 5 is refused by
    // the deduction's own check below.
    if (chk1->Value() != 1 || readBox(Text18) > numberRange(NumberBox::BackSurcharge).upper) {
        if (const QString r = outOfRange(Text18, NumberBox::BackSurcharge); !r.isEmpty()) return fail(r, Text18);
    }
    if (heelLength != 0.0f || heelEnd != 0.0f) {
        if (missingOrZero(Text7)) return refuse(kNoDimension, Text7);
        if (missingOrZero(Text12)) return refuse(kNoDimension, Text12);
    }
    const bool toePair = toeLength != 0.0f || toeEnd != 0.0f || !leadingNumberFitsSingle(Text9->Text());
    if (toePair) {
        if (missingOrZero(Text9)) return refuse(kNoDimension, Text9);
        if (const QString r = outOfRange(Text9, NumberBox::ToeEndThickness); !r.isEmpty()) return fail(r, Text9);
        if (missingOrZero(Text13)) return refuse(kNoDimension, Text13);
        if (missing(Text19)) return refuse(kNoSurcharge, Text19);
        if (const QString r = outOfRange(Text19, NumberBox::FrontSurcharge); !r.isEmpty()) return fail(r, Text19);
    } else if (!Text19->Text().trimmed().isEmpty()) {
        // Without a toe the front surcharge may stay empty, but a value in
        // the box is still printed: it must be one a wall can have.
        if (missing(Text19)) return refuse(kNoSurcharge, Text19);
        if (const QString r = outOfRange(Text19, NumberBox::FrontSurcharge); !r.isEmpty()) return fail(r, Text19);
    }
    if (chk1->Value() == 1 && backSurcharge < 5.0f)
        return fail(QStringLiteral("上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。"),
                    Text18);
    // The front soil's choice is asked for whenever the wall has a toe,
    // whether or not its frame came on show as the toe was typed (it shows
    // on leaving the box): the frame is shown for the choice.
    if (toeLength != 0.0f && !opt3->Value() && !opt4->Value())
        return fail(QStringLiteral("前面土荷重の計算の有無を選択してください。"), nullptr,
                    Frame2->Visible() ? Then::Nothing : Then::ShowFrontSoil);

    Form3& f3 = forms().get<Form3>();
    const bool seismic = f3.opt4->Value();
    const CheckMethodQuestion question = checkMethodQuestion();
    if (question.dialog) {
        InputRefusal r = fail(question.message, nullptr, Then::CheckMethodDialog);
        r.question = question;
        return r;
    }
    // A reopened design may hold seismic inputs the design-conditions
    // screen refuses: each is named by its own message, as "KA 計算する"
    // names it, rather than as a wall that cannot be computed. They are
    // changed on that screen (the seismic dialog opened from here would
    // leave this screen's KA behind).
    if (seismic) {
        if (const ConditionsInput fault = seismicConditionsFault(); fault != ConditionsInput::None)
            return fail(f3.inputFaultMessage(fault), nullptr);
    }
    // The fence height is asked for in both cases while its box is on show.
    // In the seismic case the screen withdraws the box (the seismic model
    // carries no fence load): a hidden box is not asked for there. In the
    // normal case the fence load counts, so a box still hidden from an
    // earlier seismic activation is shown again for the focus to reach it.
    if (chk_F->Value() == 1 && (Text15->Visible() || !seismic)) {
        const Then show = Text15->Visible() ? Then::Nothing : Then::ShowFence;
        if (missing(Text15)) return refuse(kNoFenceHeight, Text15, show);
        if (const QString r = outOfRange(Text15, NumberBox::FenceHeight); !r.isEmpty()) return fail(r, Text15, show);
    }
    if (!opt1->Value() && !opt2->Value())
        return fail(QStringLiteral("土圧の鉛直成分の参入の有無を選択してください。"), nullptr, Then::CountVerticalComponent);
    // A key larger than any wall's is refused by its rows before the model
    // runs with it; the key's own dimensions are checked by the verdict
    // display, after the model run that gives the key dialog its ranges.
    if (opt6->Value()) {
        if (const ShearKeyDialog* d = keyDialog()) {
            for (const auto& [box, row] : {std::pair{d->txt1, NumberBox::KeyHeight}, std::pair{d->txt3, NumberBox::KeyWidth}}) {
                if (numberBoxMissing(box->Text())) continue;
                if (const QString r = rangeRefusal(row, f32(leadingNumber(box->Text()))); !r.isEmpty() &&
                                                                                          leadingNumber(box->Text()) > 0)
                    return fail(r, nullptr);
            }
        }
    }
    return {};
}

// The seismic inputs of the design conditions by their own rules: with the
// seismic earth pressure (opt_K1, opt_D1) every rule, δ as it stands
// included; with the normal earth pressure (opt_K2) those of φ, β, Kh and Kv.
ConditionsInput Form4::seismicConditionsFault() const {
    const SeismicLoadMethod method = forms().get<Form25>().Method();
    if (method == SeismicLoadMethod::None) return ConditionsInput::None;
    // A wall friction angle computed by "δ 計算する" must still be one the
    // design's θk derives, as File>Open derives it again.
    const DesignModel& m = designModel();
    const SeismicWallFriction delta =
        m.DeltaComputedFlag == TaggedValue(1) ? SeismicWallFriction::Derived : SeismicWallFriction::Model;
    const ConditionsInput fault = seismicInputAtFault(m, delta);
    if (fault == ConditionsInput::WallFriction && method == SeismicLoadMethod::InertiaWithNormalPressure)
        return ConditionsInput::None;
    return fault;
}

// A dimensioned key must have its three boxes filled, stand under the base
// and have a height and a width; an empty box is asked for as the dialog's
// "計算" asks for it. Nothing while no key is chosen or its height box is
// empty (the verdict display asks for the key calculation then).
ShearKeyDialog::DimensionProblem Form4::keyDimensionProblem() const {
    if (!opt6->Value()) return {};
    const ShearKeyDialog* d = keyDialog();
    if (!d || d->txt1->Text().isEmpty()) return {};
    if (numberBoxMissing(d->txt1->Text())) return {kNoKeyHeight, d->txt1};
    if (numberBoxMissing(d->txt2->Text())) return {kNoKeyPosition, d->txt2};
    if (numberBoxMissing(d->txt3->Text())) return {kNoKeyWidth, d->txt3};
    const DesignModel& m = designModel();
    return d->dimensionProblem(f32(static_cast<double>(m.StemBottomThickness) + m.ToeLength + m.HeelLength));
}

// What GamenHyouji stops at after a model run, in its order.
QString Form4::verdictRefusal(const StabilityOutcome& out) const {
    if (!out.computed()) return namingBox(*this, kCannotCompute, boxForQuantity(out.quantity));
    const ShearKeyDialog::DimensionProblem keyProblem = keyDimensionProblem();
    if (!keyProblem.message.isEmpty()) return keyProblem.message;
    if (opt6->Value()) {
        const ShearKeyDialog* d = keyDialog();
        if (d && d->txt1->Text().isEmpty()) return kKeyNotCalculated;
    }
    return QString();
}

// ---- verdicts ------------------------------------------------------------------------------------

StabilityOutcome Form4::GamenHyouji() {
    DesignModel& m = designModel();
    MDIForm1& mw = mainWindow();
    mw.setToolbarButtonEnabled(5, true);
    mw.setToolbarButtonEnabled(6, true);
    if (!mw.CommonDialog1FileName().isEmpty()) mw.setToolbarButtonEnabled(3, true);
    // Overwrite-save also needs a finished section design: stress results of
    // some parts on the screen are not enough (the others may have been
    // withdrawn since), and the file would keep the gaps.
    if (m.SectionCalcDone == 0) mw.setToolbarButtonEnabled(3, false);

    const StabilityOutcome out = DANMEM_1();
    if (!out.computed()) {
        // No result to show or print.
        Hihyouji_1();
        Hihyouji_2();
        return out;
    }

    // A key the check refuses stops it after the model has run (the key
    // dialog shows the ranges of the computed wall): that run is no
    // stability result, and nothing of it may be shown, printed, drawn or
    // led on to the section design.
    const ShearKeyDialog::DimensionProblem keyProblem = keyDimensionProblem();
    if (!keyProblem.message.isEmpty()) {
        withdrawResults(EditReach::StabilityVerdicts);
        showInputError(keyProblem.message, nullptr);
        openKeyDialog(keyProblem.box);
        return out;
    }

    writeOverturningRows();
    writeBearingRow();
    writeSlidingRow();

    if (opt6->Value()) {
        const ShearKeyDialog* d = keyDialog();
        if (d && d->txt1->Text().isEmpty()) {
            // The check stops before its key stage: there is no stability
            // result to go on with. The key typed into the dialog now reaches
            // the model at the next check, and only that check's verdicts
            // lead on to the section design.
            withdrawResults(EditReach::StabilityVerdicts);
            shell().msgBox(kKeyNotCalculated);
            m.BaseWidth = f32(static_cast<double>(m.StemBottomThickness) + m.ToeLength + m.HeelLength);
            openKeyDialog();
            return out;
        }
        writeKeyStage();
    }

    for (VbLabel* l : {Label26, Label27, Label28, Label30, Label31, Label32, Label33, Label34, Label35, Label36,
                       Label38, Label39, Label40, Label50, Label51, Label52})
        l->show();
    return out;
}

bool Form4::verdictsShown() const { return Label26->Visible(); }

bool Form4::stabilityResultOnShow() const { return designModel().SlidingSafetyFactor != 0 && verdictsShown(); }

bool stabilityResultShown() {
    const Form4* f4 = forms().ifExists<Form4>();
    return f4 && f4->stabilityResultOnShow();
}

void Form4::writeOverturningRows() {
    const DesignModel& m = designModel();
    Form3& f3 = forms().get<Form3>();
    const float F = m.OverturningSafetyFactor;
    const float d = m.ResultantPosition;
    const float e = std::fabs(m.Eccentricity);
    const QString nameF = QStringLiteral("F ="), nameD = QStringLiteral("d(m)="), nameE = QStringLiteral("e(m)=");

    if (f3.opt3->Value()) {
        switch (forms().get<Form14>().overturningRule()) {
        case NormalOverturningRule::FactorAtLeast1_5:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_5), overturningFactorPasses(m, kFactorLimit1_5), kAbove1_5);
            break;
        case NormalOverturningRule::FactorAndEccentricity:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_5), overturningFactorPasses(m, kFactorLimit1_5), kAbove1_5);
            writeRow(Label50, Label51, Label52, nameE, e, eccentricityShown(m, 6), eccentricityPasses(m, 6), kWithinSixth);
            break;
        case NormalOverturningRule::ResultantBeyondThird:
            writeRow(Label26, Label27, Label28, nameD, d, resultantThirdTexts(m).value, resultantPositionPasses(m), kBeyondThird);
            break;
        case NormalOverturningRule::EccentricityWithinSixth:
            writeRow(Label26, Label27, Label28, nameE, e, eccentricityShown(m, 6), eccentricityPasses(m, 6), kWithinSixth);
            break;
        case NormalOverturningRule::None:
            break;
        }
    } else if (f3.opt4->Value()) {
        switch (forms().get<Form21>().overturningRule()) {
        case SeismicOverturningRule::FactorAtLeast1_0:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_0), overturningFactorPasses(m, kFactorLimit1_0), kAbove1_0);
            break;
        case SeismicOverturningRule::Factor1_0AndHalf:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_0), overturningFactorPasses(m, kFactorLimit1_0), kAbove1_0);
            writeRow(Label50, Label51, Label52, nameE, e, eccentricityShown(m, 2), eccentricityPasses(m, 2), kWithinHalf);
            break;
        case SeismicOverturningRule::FactorAtLeast1_2:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_2), overturningFactorPasses(m, kFactorLimit1_2), kAbove1_2);
            break;
        case SeismicOverturningRule::Factor1_2AndThird:
            writeRow(Label26, Label27, Label28, nameF, F, factorShown(F, kAbove1_2), overturningFactorPasses(m, kFactorLimit1_2), kAbove1_2);
            writeRow(Label50, Label51, Label52, nameE, e, eccentricityShown(m, 3), eccentricityPasses(m, 3), kWithinThird);
            break;
        case SeismicOverturningRule::EccentricityWithinHalf:
            writeRow(Label26, Label27, Label28, nameE, e, eccentricityShown(m, 2), eccentricityPasses(m, 2), kWithinHalf);
            break;
        case SeismicOverturningRule::EccentricityWithinThird:
            writeRow(Label26, Label27, Label28, nameE, e, eccentricityShown(m, 3), eccentricityPasses(m, 3), kWithinThird);
            break;
        case SeismicOverturningRule::None:
            break;
        }
    }
}

void Form4::writeBearingRow() {
    const DesignModel& m = designModel();
    // With the resultant on or beyond the base edge there is no pressure
    // figure (the pressure at the edge has no finite value): the bearing
    // check fails and no pressure is shown.
    const bool ok = bearingPasses(m);
    colourRow({Label30, Label31, Label32, Label33, Label34, Label35, Label36}, ok);
    Label30->setCaption(QStringLiteral("σmax="));
    // σmax and qa as the report's bearing line prints them.
    const BasePressureTexts pressures = basePressureTexts(m);
    showValue(Label31, pressures.max,
              resultantOnOrBeyondBaseEdge(m) ? kNoValue : formatNumber(m.BasePressureMax, kFormat));
    Label32->setCaption(QStringLiteral("kN/m2"));
    Label33->setCaption(ok ? QStringLiteral("<") : QStringLiteral(">"));
    showValue(Label34, pressures.allowable, formatNumber(m.AllowableBearing, QStringLiteral("0.0")));
    Label35->setCaption(QStringLiteral("kN/m2"));
    Label36->setCaption(ok ? QStringLiteral("∴O.K") : QStringLiteral("∴NG"));
}

// A wall whose resultant lies outside the base fails sliding too: its
// factors rest on a cohesion width and key pressures clamped at 0, which can
// lift them past their limits.
void Form4::writeSlidingRow() {
    const DesignModel& m = designModel();
    Form3& f3 = forms().get<Form3>();
    const float Fs = m.SlidingSafetyFactor;
    const bool standIn = slidingFactorIsStandIn(m);
    const QString name = QStringLiteral("F =");
    auto nameAndValue = [&](bool ok) {
        colourRow({Label38, Label39, Label40}, ok);
        Label38->setCaption(name);
        if (standIn) showValue(Label39, kNoValue, kNoValue);
        else showValue(Label39, factorShown(Fs, kAbove1_5), formatNumber(Fs, kFormat));
    };
    if (f3.opt3->Value()) {
        const bool ok = slidingPasses(m, kFactorLimit1_5);
        nameAndValue(ok);
        if (ok) {
            showValue(Label40, QString::fromUtf8(kAbove1_5.ok), QString::fromUtf8(kAbove1_5.ok));
        } else if (opt5->Value()) {
            // With a key the verdict belongs to the key stage.
            showValue(Label40, verdictCaption(Fs, ok, kAbove1_5, standIn), QString::fromUtf8(kAbove1_5.ng));
            shell().beep();
        }
    } else if (f3.opt4->Value()) {
        switch (forms().get<Form21>().slidingRule()) {
        case SeismicSlidingRule::FactorAtLeast1_0:
            writeRow(Label38, Label39, Label40, name, Fs, factorShown(Fs, kAbove1_0), slidingPasses(m, kFactorLimit1_0), kAbove1_0, true, standIn);
            break;
        case SeismicSlidingRule::FactorAtLeast1_2:
            writeRow(Label38, Label39, Label40, name, Fs, factorShown(Fs, kAbove1_2), slidingPasses(m, kFactorLimit1_2), kAbove1_2,
                     m.KeyHeight == 0.0f && Fs >= kFactorLimit1_0, standIn);
            break;
        case SeismicSlidingRule::None:
            break;
        }
    }
}

void Form4::writeKeyStage() {
    const DesignModel& m = designModel();
    Form3& f3 = forms().get<Form3>();
    const float Fs = m.SlidingSafetyFactor;
    const float Fk = m.KeySlidingSafetyFactor;
    const bool fsStandIn = slidingFactorIsStandIn(m);
    // The key's resistance rests on the base pressures, stored as 0 when
    // the resultant is on the base edge or beyond it.
    const bool fkStandIn = resultantOnOrBeyondBaseEdge(m);
    const QString name = QStringLiteral("F =");
    if (f3.opt_T->Value()) {
        writeRow(Label46, Label47, Label48, name, Fs, factorShown(Fs, kAbove1_0), slidingPasses(m, kFactorLimit1_0), kAbove1_0, true, fsStandIn);
        for (VbLabel* l : {Label46, Label47, Label48, Label49})
            l->show();
    }
    if (f3.opt3->Value()) {
        writeRow(Label38, Label39, Label40, name, Fk, factorShown(Fk, kAbove1_5), keySlidingPasses(m, kFactorLimit1_5), kAbove1_5, true, fkStandIn);
    } else if (f3.opt4->Value()) {
        switch (forms().get<Form21>().slidingRule()) {
        case SeismicSlidingRule::FactorAtLeast1_0:
            writeRow(Label38, Label39, Label40, name, Fk, factorShown(Fk, kAbove1_0), keySlidingPasses(m, kFactorLimit1_0), kAbove1_0, true, fkStandIn);
            break;
        case SeismicSlidingRule::FactorAtLeast1_2:
            writeRow(Label38, Label39, Label40, name, Fk, factorShown(Fk, kAbove1_2), keySlidingPasses(m, kFactorLimit1_2), kAbove1_2, true, fkStandIn);
            break;
        case SeismicSlidingRule::None:
            break;
        }
    }
}

// ---- dialog launchers ------------------------------------------------------------------------------

void Form4::cmd4_Click() {
    Form3& f3 = forms().get<Form3>();
    const float cohesion = designModel().FoundationCohesion;
    if (f3.opt3->Value()) {
        Form14& d = forms().get<Form14>();
        d.prepareForOpening(cohesion);
        d.ShowModal();
    }
    if (f3.opt4->Value()) {
        Form21& d = forms().get<Form21>();
        d.prepareForOpening(cohesion, forms().get<Form25>().Method());
        d.ShowModal();
    }
}

void Form4::cmd5_Click() {
    const StabilityOutcome out = DANMEM_1();
    // Without a computable wall there is no base width to recommend a key for.
    if (!out.computed()) {
        reportNotComputable(out);
        return;
    }
    openKeyDialog();
}

void Form4::openKeyDialog(VbTextBox* focusBox) {
    ShearKeyDialog* d = keyDialog();
    if (!d) return;
    d->setFocusOnShow(focusBox);
    d->showRanges(designModel().BaseWidth);
    d->Cls();
    if (d->practice() == ShearKeyDialog::Practice::Building)
        Ouryoku_T();
    else
        Ouryoku_D();
    d->ShowModal();
}
