#include "section/Form22.h"

#include <array>
#include <vector>

#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "section/Form7.h"

namespace {

VbLabel* label(const QString& caption, QWidget* parent, double x, double y, double w) {
    auto* l = new VbLabel(caption, parent);
    l->setGeometry(twipsRect(x, y, w, 240));
    return l;
}

// A cover as the section-design screen's label shows it: the stored single
// precision number in plain decimals, without trailing zeros.
QString coverText(float v) { return formatNumber(v, QStringLiteral("0.######")); }

}  // namespace

Form22::Form22() {
    setCaption(QStringLiteral("ルミナフ"));
    setClientSizeTwips(4800, 3900);

    Label1 = label(QStringLiteral("鉄筋のかぶり厚さ"), this, 240, 120, 3000);
    Label1->setForeColor(kDialogHeadingColour);
    Label2 = label(QStringLiteral("コンクリート表面から鉄筋表面までの最小間隔"), this, 240, 480, 4500);
    Label3 = label(QStringLiteral("土に接する部分：60mm以上"), this, 480, 780, 4000);
    Label4 = label(QStringLiteral("その他の部分　：40mm以上"), this, 480, 1050, 4000);

    VbLabel** captions[] = {&Label5, &Label6, &Label7, &Label8};
    VbTextBox** boxes[] = {&Text1, &Text2, &text3, &text4};
    VbLabel** units[] = {&Label9, &Label10, &Label11, &Label12};
    const char* names[] = {"た て 壁", "かかと版", "つま先版", "突　起"};
    for (int i = 0; i < 4; ++i) {
        const double y = 1450 + i * 420;
        *captions[i] = label(QString::fromUtf8(names[i]), this, 600, y + 30, 1100);
        auto* b = new VbTextBox(this);
        b->setGeometry(twipsRect(1800, y, 900, 300));
        b->setImeMode(ImeMode::Off);
        // No focus behaviour: reaching a box by Tab leaves its text as it is;
        // a click selects it.
        b->setSelectOnFocus(false);
        connect(b, &VbTextBox::clicked, b, &QLineEdit::selectAll);
        connect(b, &VbTextBox::enterPressed, this, [this, b] { enterFrom(b); });
        *boxes[i] = b;
        *units[i] = label(QStringLiteral("mm"), this, 2760, y + 30, 400);
    }
    Text1->setDoubleClickCaret(30);

    cmd1 = new VbCommandButton(QStringLiteral("ＯＫ"), this);
    cmd1->setGeometry(twipsRect(1000, 3250, 1300, 420));
    cmd2 = new VbCommandButton(QStringLiteral("キャンセル"), this);
    cmd2->setGeometry(twipsRect(2500, 3250, 1300, 420));
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, text3);
    setTabOrder(text3, text4);
    setTabOrder(text4, cmd1);
    setTabOrder(cmd1, cmd2);
    connect(cmd1, &VbCommandButton::clicked, this, &Form22::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form22::cmd2_Click);
    setCancelButton(cmd2);   // Esc is "キャンセル"
}

void Form22::prepareForWall() {
    const DesignModel& m = designModel();
    const Form7& f7 = forms().get<Form7>();
    auto setRow = [](VbLabel* caption, VbTextBox* box, VbLabel* unit, bool present) {
        box->setVisible(present);
        unit->setVisible(present);
        caption->setEnabled(present);
    };
    setRow(Label6, Text2, Label10, m.HeelLength != 0.0f);
    setRow(Label7, text3, Label11, m.ToeLength != 0.0f);
    setRow(Label8, text4, Label12, m.KeyHeight != 0.0f);
    Text1->setText(f7.lbl_r1->Caption());
    Text2->setText(f7.lbl_r3->Caption());
    text3->setText(f7.lbl_r5->Caption());
    text4->setText(f7.lbl_r7->Caption());
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form22::enterFrom(VbTextBox* box) {
    QWidget* next = cmd1;
    if (box == Text1) next = shown(Text2) ? Text2 : shown(text3) ? text3 : shown(text4) ? text4 : static_cast<QWidget*>(cmd1);
    else if (box == Text2) next = shown(text3) ? text3 : shown(text4) ? text4 : static_cast<QWidget*>(cmd1);
    else if (box == text3) next = shown(text4) ? text4 : static_cast<QWidget*>(cmd1);
    next->setFocus(Qt::OtherFocusReason);
    if (auto* b = qobject_cast<VbTextBox*>(next)) b->selectAll();
}

void Form22::cmd1_Click() {
    if (numberBoxMissing(Text1->Text())) {
        showInputError(QStringLiteral("たて壁のかぶり厚さを入力してください。"), Text1);
        return;
    }
    if (shown(Text2) && numberBoxMissing(Text2->Text())) {
        showInputError(QStringLiteral("かかと版のかぶり厚さを入力してください。"), Text2);
        return;
    }
    if (shown(text3) && numberBoxMissing(text3->Text())) {
        showInputError(QStringLiteral("つま先版のかぶり厚さを入力してください。"), text3);
        return;
    }
    if (shown(text4) && numberBoxMissing(text4->Text())) {
        showInputError(QStringLiteral("突起のかぶり厚さを入力してください。"), text4);
        return;
    }
    // A cover no member can have, named.
    const std::pair<VbTextBox*, NumberBox> covers[] = {
        {Text1, NumberBox::CoverStem}, {Text2, NumberBox::CoverHeel}, {text3, NumberBox::CoverToe}, {text4, NumberBox::CoverKey}};
    for (const auto& [box, row] : covers) {
        if (!shown(box)) continue;
        if (const QString why = rangeRefusal(row, f32(leadingNumber(box->Text()))); !why.isEmpty()) {
            showInputError(why, box);
            return;
        }
    }
    // ... and one that reaches through its member, where no bar has room.
    const std::pair<VbTextBox*, std::vector<SectionPart>> members[] = {
        {Text1, {SectionPart::A, SectionPart::B}},
        {Text2, {SectionPart::C, SectionPart::D}},
        {text3, {SectionPart::E, SectionPart::F}},
        {text4, {SectionPart::G}}};
    for (const auto& [box, parts] : members) {
        if (!shown(box)) continue;
        if (const QString why = Form7::coverDepthRefusal(parts, f32(leadingNumber(box->Text()))); !why.isEmpty()) {
            showInputError(why, box);
            return;
        }
    }

    // The covers of the parts the wall has; absent parts keep theirs.
    DesignModel& m = designModel();
    Form7& f7 = forms().get<Form7>();
    std::array<bool, kSectionPartCount> changed{};
    auto store = [&](VbTextBox* box, std::initializer_list<SectionPart> parts) {
        if (!shown(box)) return;
        const float cover = f32(leadingNumber(box->Text()));
        for (SectionPart p : parts) {
            VbLabel* l = f7.row(p).cover;
            const QString text = coverText(cover);
            changed[p] = l->Caption() != text;
            m.SectionCover[p] = cover;
            l->setCaption(text);
        }
    };
    store(Text1, {SectionPart::A, SectionPart::B});
    store(Text2, {SectionPart::C, SectionPart::D});
    store(text3, {SectionPart::E, SectionPart::F});
    store(text4, {SectionPart::G});
    Hide();

    // Without a usable coefficient nothing can be worked out again.
    const bool withKa = !numberBoxMissing(f7.Text7->Text());
    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        if (!sectionPartPresent(m, p) || f7.row(p).bar->Text().isEmpty()) continue;
        if (withKa) {
            f7.cmd_r(p);
        } else if (changed[p]) {
            // Not worked out again: the bar, the calculated spacing and the
            // stresses of the old cover go, so the part is chosen and
            // computed again before a stress check can pass it.
            f7.withdrawPartForNewCover(p);
        }
    }
}

void Form22::cmd2_Click() { forms().discard(this); }
