#include "app/project_section_link.h"

#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/vbcontrols.h"
#include "projectfile/project_file.h"
#include "section/Form22.h"
#include "section/Form7.h"

#include <QtGlobal>

namespace {

constexpr int kFirst = 112;
constexpr int kLast = 177;

// The control of one line: exactly one member is set.
struct Control {
    VbOptionButton* option = nullptr;
    VbCheckBox* check = nullptr;
    VbTextBox* text = nullptr;
    VbComboBox* list = nullptr;   // a bar list, by its position
    VbLabel* label = nullptr;
};

// The control of lines 112..177. Asking for one creates the section-design
// screen or the cover dialog when it does not exist (running its load step).
Control controlOfLine(int n, Form22* coverDialog = nullptr) {
    Control c;
    if (n <= 115) {
        Form22& d = coverDialog ? *coverDialog : forms().get<Form22>();
        VbTextBox* const boxes[] = {d.Text1, d.Text2, d.text3, d.text4};
        c.text = boxes[n - 112];
        return c;
    }
    Form7& f = forms().get<Form7>();
    auto part = [](int i) { return static_cast<SectionPart>(i); };
    if (n == 116) c.check = f.chk_1;
    else if (n == 117) c.text = f.txt_1;
    else if (n == 118) c.option = f.opt1;
    else if (n == 119) c.option = f.opt2;
    else if (n == 120) c.text = f.Text7;
    else if (n <= 127) c.list = f.row(part(n - 121)).bar;
    else if (n <= 134) c.label = f.row(part(n - 128)).calcSpacing;
    else if (n <= 141) c.text = f.row(part(n - 135)).designSpacing;
    else if (n <= 148) c.label = f.row(part(n - 142)).cover;
    else if (n <= 176) {
        // σc, σs, τc and the verdicts of A..F (six lines each), then G's four.
        if (n >= 173) {
            const Form7::Row g = f.row(SectionPart::G);
            VbLabel* const labels[] = {g.concrete, g.steel, g.shear, g.verdict};
            c.label = labels[n - 173];
        } else {
            const int column = (n - 149) / 6, i = (n - 149) % 6;
            const Form7::Row r = f.row(part(i));
            VbLabel* const labels[] = {r.concrete, r.steel, r.shear, r.verdict};
            c.label = labels[column];
        }
    } else {
        c.check = f.chk1;   // 177
    }
    return c;
}

Form7& form7() { return forms().get<Form7>(); }

bool present(SectionPart p) { return sectionPartPresent(designModel(), p); }

// The part procedures of the parts present; false when one is refused or has
// no bar (the stress check would not have passed it). With an empty KA box a
// part procedure would only take back the stored bar: nothing is run then,
// and a design saved before its section design (no bar chosen) has nothing
// to compute.
bool runPresentParts(Form7& f) {
    const bool withCoefficient = !f.Text7->Text().isEmpty();
    bool ok = true;
    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        if (!present(p))
            continue;
        if (!withCoefficient) {
            if (f.row(p).bar->ListIndex() >= 0)
                ok = false;
            continue;
        }
        if (f.cmd_r(p, false).status == SectionPartOutcome::Status::Refused)
            ok = false;
    }
    return ok;
}

// Form7.Doatu when the coefficient is a computed one.
bool computeCoefficientIfChosen(Form7& f) {
    if (!f.opt2->Value())
        return true;
    const SectionKaOutcome out = f.Doatu(false);
    return !out.refused() && out.formula != SectionKaOutcome::Formula::None;
}

}  // namespace

void applySectionLines(const ProjectFile& f, int first, int last) {
    for (int n = qMax(first, kFirst); n <= qMin(last, kLast); ++n) {
        const Control c = controlOfLine(n);
        if (c.option) {
            // True selects (and runs the button's reaction); False only clears.
            c.option->setValue(f.choice(n));
        } else if (c.check) {
            c.check->setValue(f.check(n));
        } else if (c.text) {
            c.text->setText(f.text(n));   // Form7.txt_1 reacts to the change itself
        } else if (c.list) {
            if (const std::optional<int> pos = f.position(n))
                c.list->setListIndex(*pos);
        } else if (c.label) {
            c.label->setCaption(f.text(n));
        }
    }
}

void readSectionLines(ProjectFile& f, Form22& coverDialog) {
    for (int n = kFirst; n <= kLast; ++n) {
        const Control c = controlOfLine(n, &coverDialog);
        if (c.option) f.setChoice(n, c.option->Value());
        else if (c.check) f.setCheck(n, c.check->Value());
        else if (c.text) f.setText(n, c.text->Text());
        else if (c.list) f.setPosition(n, c.list->ListIndex());
        else if (c.label) f.setText(n, c.label->Caption());
    }
}

void discardSectionScreen() { forms().reset<Form7>(); }

void replaySectionLoads() { form7().TEKKIN(); }

bool replaySectionCoefficient() {
    Form7& f = form7();
    SingleStore store;   // a height beyond single precision reads as 0
    designModel().SectionSurchargeInertiaHeight = store(leadingNumber(f.txt_1->Text()));
    return computeCoefficientIfChosen(f);
}

bool replaySectionParts() {
    Form7& f = form7();
    f.TEKKIN();
    return runPresentParts(f);
}

bool replaySectionChecks() {
    Form7& f = form7();
    DesignModel& m = designModel();
    bool ok = true;
    for (int i = 0; i < kSectionPartCount; ++i) {
        const auto p = static_cast<SectionPart>(i);
        if (!present(p))
            continue;
        const Form7::Row r = f.row(p);
        // A part present without a bar was never checked (a design saved
        // before its section design): nothing to check, and the design is
        // unfinished.
        if (r.bar->ListIndex() < 0) {
            ok = false;
            continue;
        }
        // A bar with a spacing the stress check refuses (none, not whole
        // millimetres, or wider than the calculated one) is no result: the
        // part opens unchecked, as the button leaves it.
        const float spacing = f32(leadingNumber(r.designSpacing->Text()));
        const bool wider = !r.calcSpacing->Caption().isEmpty() && !m.NoSteelDemand[i] && m.CalcSpacing[i] < spacing;
        if (!designSpacingUsable(spacing) || wider) {
            for (VbLabel* l : {r.concrete, r.steel, r.shear, r.verdict})
                l->setCaption(QString());
            ok = false;
            continue;
        }
        f.Ouryoku(p);   // "NG" is the design's verdict, not a refusal
    }
    // The middle sections of a heel or toe shorter than 1 m have no bars, as
    // "断面計算 >" leaves them: the drawing takes its labels from the parts
    // with a bar.
    if (!present(SectionPart::D)) m.BarName[SectionPart::D].clear();
    if (!present(SectionPart::F)) m.BarName[SectionPart::F].clear();
    return ok;
}

void finishSectionOpen() {
    Form7& f = form7();
    f.cmd7->setEnabled(true);
    f.chk1->setEnabled(true);
}
