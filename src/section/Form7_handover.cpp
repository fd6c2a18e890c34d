// "断面計算 >" of the wall-dimension screen: from the stability result to
// the section-design screen, prepared for the wall at hand.
#include "app/MDIForm1.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "model/choice_rules.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "section/Form7.h"
#include "stability/Form4.h"

QString Form7::slidingFactorZeroRefusal() {
    // The wall's weight is never 0: no resistance is μ = 0 with no
    // cohesion counted.
    return QStringLiteral("底盤の摩擦係数 μ=0 で粘着力も働かないので、滑動に対する安全率 Fs が 0 です。この結果では断面計算に進めません。"
                          "底盤の摩擦係数と土の粘着力を確認してください。");
}

QString Form7::handOverRefusal() {
    if (stabilityResultShown()) return QString();
    // A sliding safety factor of 0 is also the flag that no result exists:
    // verdicts on show with it (no friction and no cohesion under the base)
    // are named, or the person would be sent back to a check just done.
    const Form4* f4 = forms().ifExists<Form4>();
    const DesignModel& m = designModel();
    if (f4 && f4->verdictsShown() && m.SlidingSafetyFactor == 0 && m.SlidingResistance == 0)
        return slidingFactorZeroRefusal();
    return QStringLiteral("安定性の検討をしてください。");
}

void Form7::handOverFromWallScreen() {
    // Only verdicts on show are a stability result to design the sections
    // for (the model also runs for the key dialog, a refused check and the
    // report).
    if (const QString why = handOverRefusal(); !why.isEmpty()) {
        showInputError(why, forms().get<Form4>().cmd3);
        return;
    }
    Form7& f = forms().get<Form7>();
    f.TEKKIN();
    f.Move(0, 0);
    f.Show();
    f.Cls();
    f.prepareSurchargeInertia();
    f.prepareRows();
    f.carryOverCoefficient();
    if (f.Text7->Text().isEmpty()) mainWindow().setToolbarButtonEnabled(5, false);
}

void Form7::prepareSurchargeInertia() {
    const Form3& f3 = forms().get<Form3>();
    const std::initializer_list<QWidget*> all{chk_1, txt_1, lbl_1, lbl_2};
    const LoadCase loadCase = f3.loadCase();
    const SeismicLoadMethod method = loadCase == LoadCase::Seismic ? forms().get<Form25>().Method() : SeismicLoadMethod::None;
    if (loadCase == LoadCase::None || (loadCase == LoadCase::Seismic && method == SeismicLoadMethod::None)) return;
    const bool ticked = chk_1->Value() == 1;
    // The height box holds a height only where the inertia counts.
    if (!surchargeInertiaHeightAdmitted(loadCase, method, ticked)) txt_1->setText(QString());
    if (loadCase == LoadCase::Normal) {
        for (QWidget* w : all) w->hide();
    } else if (!surchargeInertiaAdmitted(loadCase, method)) {
        for (QWidget* w : all) w->setEnabled(false);
    } else {
        for (QWidget* w : all) w->show();
        chk_1->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{txt_1, lbl_1, lbl_2}) w->setEnabled(ticked);
    }
}

void Form7::prepareRows() {
    DesignModel& m = designModel();
    auto showRow = [this](SectionPart p, bool show) {
        const Row r = row(p);
        for (QWidget* w : std::initializer_list<QWidget*>{r.caption, r.bar, r.cover, r.calcSpacing, r.designSpacing})
            w->setVisible(show);
    };
    if (m.ToeLength != 0.0f) {
        showRow(SectionPart::E, true);
    } else {
        showRow(SectionPart::E, false);
        showRow(SectionPart::F, false);
    }
    if (m.ToeLength >= 1.0f) {
        showRow(SectionPart::F, true);
    } else {
        showRow(SectionPart::F, false);
        m.BarName[SectionPart::F].clear();
    }
    if (m.HeelLength != 0.0f) {
        showRow(SectionPart::C, true);
    } else {
        showRow(SectionPart::C, false);
        showRow(SectionPart::D, false);
    }
    if (m.HeelLength >= 1.0f) {
        showRow(SectionPart::D, true);
    } else {
        showRow(SectionPart::D, false);
        m.BarName[SectionPart::D].clear();
    }
    showRow(SectionPart::G, m.KeyHeight != 0.0f);
}

void Form7::carryOverCoefficient() {
    const Form3& f3 = forms().get<Form3>();
    const QString before = Text7->Text();
    bool carried = false;
    if (f3.opt1->Value()) {
        opt1->setEnabled(true);
        cmd4->setEnabled(true);
        opt1->setValue(true);
        Text7->setText(formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.0#")));
        Text7->setFocus(Qt::OtherFocusReason);
        opt2->setValue(false);
        opt2->setEnabled(false);
        cmd5->setEnabled(false);
        carried = true;
    } else if (f3.opt2->Value()) {
        opt2->setEnabled(true);
        cmd5->setEnabled(true);
        opt2->setValue(true);
        Doatu();
        Text7->setFocus(Qt::OtherFocusReason);
        opt1->setValue(false);
        opt1->setEnabled(false);
        cmd4->setEnabled(false);
        carried = true;
    }
    if (!carried) return;
    // Parts worked out with another coefficient are withdrawn, as a new
    // coefficient typed here would withdraw them.
    if (Text7->Text() != before && clearParts({SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G})) withdrawSectionResult();
    // The model takes the coefficient as the box now shows it.
    TEKKIN();
}

bool Form7::carryOverCoefficientAgain() {
    const bool typed = opt1->Value(), computed = opt2->Value();
    const QString before = Text7->Text();
    carryOverCoefficient();
    return Text7->Text() != before || opt1->Value() != typed || opt2->Value() != computed;
}
