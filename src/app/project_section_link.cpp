#include "app/project_section_link.h"

#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "projectfile/project_file.h"

#include <QPointer>
#include <array>

namespace {

constexpr int kFirst = 112;
constexpr int kLast = 177;

// The lines 112..177 of a freshly loaded section-design screen and an empty
// cover dialog.
std::array<QString, kLast - kFirst + 1> freshLines() {
    std::array<QString, kLast - kFirst + 1> l;
    const ProjectFile empty;   // checks 0, positions -1, choices False, texts ""
    for (int n = kFirst; n <= kLast; ++n)
        l[n - kFirst] = empty.line(n);
    for (int n = 142; n <= 148; ++n)   // Form7.lbl_r1..lbl_r7: the design cover
        l[n - kFirst] = QStringLiteral("60");
    return l;
}

// The held lines and the design they belong to (the design-conditions screen
// of that design: a New, a Close or another Open makes a new one).
struct Held {
    std::array<QString, kLast - kFirst + 1> lines = freshLines();
    QPointer<QWidget> owner;
};

Held& held() {
    static Held h;
    return h;
}

bool heldBelongsToCurrentDesign() {
    Form3* f3 = forms().ifExists<Form3>();
    return f3 && held().owner == f3;
}

}  // namespace

void applySectionLines(const ProjectFile& f, int first, int last) {
    Held& h = held();
    if (!heldBelongsToCurrentDesign()) {
        h.lines = freshLines();
        h.owner = &forms().get<Form3>();
    }
    for (int n = qMax(first, kFirst); n <= qMin(last, kLast); ++n)
        h.lines[n - kFirst] = f.line(n);
}

void readSectionLines(ProjectFile& f) {
    const auto lines = heldBelongsToCurrentDesign() ? held().lines : freshLines();
    for (int n = kFirst; n <= kLast; ++n)
        f.setText(n, lines[n - kFirst]);
}

void discardSectionScreen() {}

bool replaySectionLoads() { return true; }

bool replaySectionParts() { return true; }

bool replaySectionChecks() {
    const QString txt1 = heldBelongsToCurrentDesign() ? held().lines[117 - kFirst] : QString();
    SingleStore store;   // a height beyond single precision reads as 0
    designModel().SectionSurchargeInertiaHeight = store(leadingNumber(txt1));
    return true;
}

void finishSectionOpen() {}
