#include "stability/FormShearKey.h"

#include "model/number_ranges.h"

#include "app/result_withdrawal.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "stability/Form4.h"

#include <QCloseEvent>
#include <QFont>
#include <QShowEvent>
#include <cmath>

namespace {
const QString kNoHeight = QStringLiteral("突起の高さを入力してください。");
const QString kNoPosition = QStringLiteral("突起の位置を入力してください。");
const QString kNoWidth = QStringLiteral("突起の巾を入力してください。");
const QString kBadHeight = QStringLiteral("突起の高さを正しく入力してください。");
const QString kBadPosition = QStringLiteral("突起の位置は底版の範囲内に入力してください。");
const QString kBadWidth = QStringLiteral("突起の巾を正しく入力してください。");

VbLabel* label(const QString& caption, QWidget* parent, double x, double y, double w) {
    auto* l = new VbLabel(caption, parent);
    l->setGeometry(twipsRect(x, y, w, 240));
    return l;
}

bool positive(float v) { return v > 0.0f; }

}  // namespace

ShearKeyDialog::ShearKeyDialog(Practice practice) : m_practice(practice) {
    const bool building = practice == Practice::Building;
    const QString unit = building ? QStringLiteral("ｍ") : QStringLiteral("m");
    const QString h0 = building ? QStringLiteral("Ｈ0=") : QStringLiteral("H0=");
    const QString b1 = building ? QStringLiteral("B1=") : QStringLiteral("L1=");
    const QString d = building ? QStringLiteral("Ｄ=") : QStringLiteral("D=");

    setCaption(QStringLiteral("ルミナフ"));
    // The base-pressure diagram is printed in the dialog's own font (see
    // installScreenFont for what draws it). The captions keep the screens'
    // font.
    const QFont font(QStringLiteral("ＭＳ ゴシック"), 9);
    canvas().setFont(font);
    setClientSizeTwips(5040, 6060);

    Label1 = label(QStringLiteral("突起の計算"), this, 240, 120, 3000);
    Label1->setForeColor(kDialogHeadingColour);
    Label2 = label(building ? QStringLiteral("・突起の高さ(Ｈ0)：基礎底版 巾(B) の１０～１５％")
                            : QStringLiteral("・突起の高さ(H0)：基礎底版巾(B)の１０～１５％"),
                   this, 240, 480, 4700);
    Label3 = label(h0, this, 600, 780, 480);
    lbl2 = label(QString(), this, 1080, 780, 720);
    Label4 = label(QStringLiteral("～"), this, 1860, 780, 240);
    lbl3 = label(QString(), this, 2160, 780, 720);
    Label5 = label(unit, this, 2940, 780, 240);
    Label6 = label(QStringLiteral("・突起の幅(Ｄ)：高さと同程度"), this, 240, 1080, 4700);
    Label7 = label(QStringLiteral("・突起の位置(B1)：基礎底版の中央部１/３の範囲内"), this, 240, 1380, 4700);
    Label8 = label(b1, this, 600, 1680, 420);
    lbl4 = label(QString(), this, 1080, 1680, 720);
    Label9 = label(QStringLiteral("～"), this, 1860, 1680, 240);
    lbl5 = label(QString(), this, 2160, 1680, 720);
    Label10 = label(unit, this, 2940, 1680, 240);

    buildSketch();

    // Height box at the right of the key beside its depth dimension, width
    // box beside the key, position box under the base beside the dimension
    // from the toe end to the key.
    Label11 = label(h0, this, 2900, 2700, 480);
    txt1 = new VbTextBox(this);
    txt1->setGeometry(twipsRect(3400, 2660, 720, 300));
    Label12 = label(unit, this, 4160, 2700, 240);
    Label15 = label(d, this, 2900, 3060, 480);
    txt3 = new VbTextBox(this);
    txt3->setGeometry(twipsRect(3400, 3020, 720, 300));
    Label16 = label(unit, this, 4160, 3060, 240);
    Label13 = label(b1, this, 120, 3060, 420);
    txt2 = new VbTextBox(this);
    txt2->setGeometry(twipsRect(540, 3020, 720, 300));
    Label14 = label(unit, this, 1300, 3060, 240);
    for (VbTextBox* t : {txt1, txt2, txt3})
        t->setImeMode(ImeMode::Off);

    Label17 = label(QStringLiteral("B="), this, 2040, 4980, 300);
    lbl1 = label(QString(), this, 2340, 4980, 720);
    Label18 = label(unit, this, 3100, 4980, 240);

    chk1 = new VbCheckBox(QStringLiteral("支持地盤の粘着力 Ｃ を考慮する"), this);
    chk1->setGeometry(twipsRect(240, 5340, 3600, 300));
    chk1->setVisible(false);

    cmd1 = new VbCommandButton(QStringLiteral("計算"), this);
    cmd1->setGeometry(twipsRect(1560, 5460, 1320, 420));
    cmd2 = new VbCommandButton(QStringLiteral("キャンセル"), this);
    cmd2->setGeometry(twipsRect(3000, 5460, 1440, 420));

    if (building) {
        setTabOrder(cmd2, cmd1);
        setTabOrder(cmd1, txt3);
        setTabOrder(txt3, txt2);
        setTabOrder(txt2, txt1);
    } else {
        setTabOrder(txt1, txt3);
        setTabOrder(txt3, txt2);
        setTabOrder(txt2, cmd1);
        setTabOrder(cmd1, cmd2);
    }

    // Enter: height -> width -> position -> "計算" (not pressed).
    connect(txt1, &VbTextBox::enterPressed, this, [this] { txt3->setFocus(Qt::OtherFocusReason); });
    connect(txt3, &VbTextBox::enterPressed, this, [this] { txt2->setFocus(Qt::OtherFocusReason); });
    connect(txt2, &VbTextBox::enterPressed, this, [this] { cmd1->setFocus(Qt::OtherFocusReason); });
    for (VbTextBox* t : {txt1, txt2, txt3}) {
        connect(t, &VbTextBox::clicked, this, &ShearKeyDialog::invalidateKeyResults);
        // A changed dimension makes the key results stale as a click does.
        connect(t, &VbTextBox::edited, this, &ShearKeyDialog::invalidateKeyResults);
    }
    connect(cmd1, &VbCommandButton::clicked, this, &ShearKeyDialog::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &ShearKeyDialog::cmd2_Click);
    setCancelButton(cmd2);   // Esc
}

void ShearKeyDialog::buildSketch() {
    auto line = [this](double x1, double y1, double x2, double y2) {
        sketchLines << new VbLine(x1, y1, x2, y2, this);
    };
    // Base slab (toe end on the left) with the key below it.
    line(1560, 2280, 3600, 2280);
    line(1560, 2640, 3600, 2640);
    line(1560, 2280, 1560, 2640);
    line(3600, 2280, 3600, 2640);
    line(2580, 2640, 2580, 3000);
    line(2760, 2640, 2760, 3000);
    line(2580, 3000, 2760, 3000);
    // Key depth dimension beside the height box.
    line(2880, 2640, 2880, 3000);
    line(2820, 3000, 2940, 3000);
    // Dimension from the toe end to the key, beside the position box.
    line(1560, 3200, 2580, 3200);
    line(1560, 2700, 1560, 3260);
    line(2580, 3060, 2580, 3260);
    // Frame of the base-pressure diagram: zero line, segment ticks, end ticks
    // and the base-width dimension line.
    line(1560, 3420, 3600, 3420);
    line(2580, 4140, 2580, 4500);
    if (m_practice == Practice::Building)
        line(2160, 4140, 2160, 4500);
    line(1560, 4140, 1560, 4860);
    line(3600, 4140, 3600, 4860);
    line(1560, 4860, 3600, 4860);

    if (m_practice == Practice::Building) {
        // Passive wedge in front of the key: from the key's foot up to the
        // base at 45° + φB/2, its length L marked above the base.
        line(2580, 3000, 2160, 2640);
        line(2160, 2160, 2580, 2160);
        line(2160, 2100, 2160, 2280);
        line(2580, 2100, 2580, 2280);
        // Left of the position dimension's end tick, which would cut it.
        lblAngle = label(QStringLiteral("45 ゜＋φB/2"), this, 200, 2760, 1300);
        lblWedge = label(QStringLiteral("L"), this, 2310, 1920, 200);
        // The same length marked in the segment row of the diagram, between
        // the ticks at the wedge's ends (x 2160 and the key at x 2580).
        lblWedge2 = label(QStringLiteral("L"), this, 2310, 4300, 200);
    }
}

void ShearKeyDialog::showRanges(float baseWidth) {
    QLabel* labels[] = {lbl1, lbl2, lbl3, lbl4, lbl5};
    // Without a usable base width (incomplete dimensions) there is no range
    // to recommend.
    if (!(baseWidth > 0.0f) || !std::isfinite(baseWidth)) {
        for (QLabel* l : labels)
            l->clear();
        return;
    }
    const double b = baseWidth;
    lbl2->setCaption(formatNumber(0.10 * b, QStringLiteral("0.000")));
    lbl3->setCaption(formatNumber(0.15 * b, QStringLiteral("0.000")));
    lbl4->setCaption(formatNumber(b / 2.0 - b / 6.0, QStringLiteral("0.000")));
    lbl5->setCaption(formatNumber(b / 2.0 + b / 6.0, QStringLiteral("0.000")));
    lbl1->setCaption(formatNumber(baseWidth, QStringLiteral("0.000")));
}

void ShearKeyDialog::invalidateKeyResults() { withdrawResults(EditReach::KeyDimensions); }

void ShearKeyDialog::cmd1_Click() {
    // A number single precision cannot hold is asked for as an empty box.
    auto missing = [](const VbTextBox* b) { return numberBoxMissing(b->Text()); };
    if (missing(txt1)) {
        showInputError(kNoHeight, txt1);
        return;
    }
    if (missing(txt2)) {
        showInputError(kNoPosition, txt2);
        return;
    }
    if (missing(txt3)) {
        showInputError(kNoWidth, txt3);
        return;
    }
    const DimensionProblem problem = dimensionProblem(designModel().BaseWidth);
    if (!problem.message.isEmpty()) {
        showInputError(problem.message, problem.box);
        return;
    }

    withdrawResults(EditReach::KeyCalculation);
    Hide();
    forms().get<Form4>().cmd2->setFocus(Qt::OtherFocusReason);
}

// A key of no height or width, or one outside the base, has no sliding
// resistance to compute.
ShearKeyDialog::DimensionProblem ShearKeyDialog::dimensionProblem(float baseWidth) const {
    const float height = f32(leadingNumber(txt1->Text()));
    const float position = f32(leadingNumber(txt2->Text()));
    const float width = f32(leadingNumber(txt3->Text()));
    // A key larger than any wall's is refused by its row, naming the box.
    if (!positive(height)) return {kBadHeight, txt1};
    if (const QString r = rangeRefusal(NumberBox::KeyHeight, height); !r.isEmpty()) return {r, txt1};
    if (!positive(position) || !(position < baseWidth)) return {kBadPosition, txt2};
    if (!positive(width)) return {kBadWidth, txt3};
    if (const QString r = rangeRefusal(NumberBox::KeyWidth, width); !r.isEmpty()) return {r, txt3};
    return {};
}

void ShearKeyDialog::cmd2_Click() {
    Hide();
}

void ShearKeyDialog::showEvent(QShowEvent* e) {
    VbDialog::showEvent(e);
    // The dialog opens with the focus on the first control of its tab order,
    // or on the box an input check sends the person to.
    if (m_focusOnShow) {
        m_focusOnShow->focusWithCaretAtStart();
        m_focusOnShow = nullptr;
    } else if (m_practice == Practice::Building)
        cmd2->setFocus(Qt::OtherFocusReason);
    else
        txt1->setFocus(Qt::OtherFocusReason);
}

void ShearKeyDialog::closeEvent(QCloseEvent* e) {
    // The close box is the same as "キャンセル": the dialog is only hidden.
    e->ignore();
    cmd2_Click();
}
