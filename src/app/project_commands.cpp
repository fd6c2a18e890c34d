#include "app/project_commands.h"

#include "app/MDIForm1.h"
#include "app/design_checks.h"
#include "app/file_places.h"
#include "app/project_section_link.h"
#include "app/unsaved_changes.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "conditions/earth_pressure.h"
#include "model/DesignModel.h"
#include "model/choice_rules.h"
#include "model/number_ranges.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/savefile.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "projectfile/file_choice_rules.h"
#include "projectfile/project_file.h"
#include "report/Form7_links.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <tuple>
#include <type_traits>

namespace {

const QString kDialogFolder = QStringLiteral("C:\\ルミナフ\\");
const QString kFilter = QStringLiteral("ルミナフ(.rcy)|*.rcy");
const QString kErrorTitle = QStringLiteral("エラーメッセージ");

ProjectOpenResult g_lastOpen = ProjectOpenResult::Cancelled;

// The folder the open and save dialogs start in: the design's own, else the
// one used last in this session, else the program's folder (which the
// dialog replaces by the home folder where there is none).
QString startFolder(const QString& current) {
    const QString folder = dialogFolder(current);
    return folder.isEmpty() ? kDialogFolder : folder;
}

// ---- which control each line holds --------------------------------------------

// The control of one line: exactly one member is set.
struct Control {
    VbOptionButton* option = nullptr;
    VbCheckBox* check = nullptr;
    VbTextBox* text = nullptr;
    VbComboBox* list = nullptr;   // a soil list, by its text
    VbLabel* label = nullptr;
    VbLine* line = nullptr;
};

Control opt(VbOptionButton* c) { return {c, nullptr, nullptr, nullptr, nullptr, nullptr}; }
Control chk(VbCheckBox* c) { return {nullptr, c, nullptr, nullptr, nullptr, nullptr}; }
Control txt(VbTextBox* c) { return {nullptr, nullptr, c, nullptr, nullptr, nullptr}; }
Control cbo(VbComboBox* c) { return {nullptr, nullptr, nullptr, c, nullptr, nullptr}; }
Control lbl(VbLabel* c) { return {nullptr, nullptr, nullptr, nullptr, c, nullptr}; }
Control lin(VbLine* c) { return {nullptr, nullptr, nullptr, nullptr, nullptr, c}; }

// Where the controls of the lines are read. Saving and opening take the
// registry's forms, creating one that does not exist (running its load
// step). Comparing with the lines last opened or saved creates nothing: a
// dialog that an edit discarded is read from a spare built outside the
// registry, which holds what a save would build it with (the dialogs have no
// load step), and goes with the comparison.
class LineForms {
public:
    explicit LineForms(bool spares) : m_spares(spares) {}

    template <class F>
    F& get() {
        if constexpr (std::is_base_of_v<VbDialog, F>) {
            if (m_spares && !forms().exists<F>()) {
                std::unique_ptr<F>& spare = std::get<std::unique_ptr<F>>(m_made);
                if (!spare)
                    spare = std::make_unique<F>();
                return *spare;
            }
        }
        return forms().get<F>();
    }

private:
    bool m_spares;
    std::tuple<std::unique_ptr<Form14>, std::unique_ptr<Form19>, std::unique_ptr<Form21>, std::unique_ptr<Form22>,
               std::unique_ptr<Form25>, std::unique_ptr<Form26>>
        m_made;
};

// The control of lines 1..111 and 179..181, from the forms of the source.
Control controlOfLine(int n, LineForms& source) {
    if (n <= 27) {
        Form3& f = source.get<Form3>();
        switch (n) {
        case 1: return opt(f.opt_T);
        case 2: return opt(f.opt_D);
        case 3: return txt(f.Text1);
        case 4: return txt(f.Text2);
        case 5: return cbo(f.cbo1);
        case 6: return cbo(f.cbo2);
        case 7: return txt(f.text3);
        case 8: return txt(f.text4);
        case 9: return txt(f.Text5);
        case 10: return txt(f.Text6);
        case 11: return txt(f.Text7);
        case 12: return txt(f.Text8);
        case 13: return txt(f.Text9);
        case 14: return txt(f.Text10);
        case 15: return txt(f.Text11);
        case 16: return txt(f.Text12);
        case 17: return txt(f.Text13);
        case 18: return txt(f.Text14);
        case 19: return txt(f.Text15);
        default: break;
        }
        VbOptionButton* const options[] = {f.opt1, f.opt2, f.opt3, f.opt4, f.opt5, f.opt6, f.opt7, f.opt8};
        return opt(options[n - 20]);
    }
    if (n <= 79) {
        Form4& f = source.get<Form4>();
        if (n <= 45) {
            VbTextBox* const boxes[] = {f.Text1,  f.Text2,  f.text3,  f.text4,  f.Text5,  f.Text6,
                                        f.Text7,  f.Text9,  f.Text10, f.Text11, f.Text12, f.Text13,
                                        f.Text14, f.Text15, f.Text16, f.Text17, f.Text18, f.Text19};
            return txt(boxes[n - 28]);
        }
        if (n <= 64) {
            VbLabel* const rows[] = {f.Label26, f.Label27, f.Label28, f.Label30, f.Label31, f.Label32, f.Label33,
                                     f.Label34, f.Label35, f.Label36, f.Label38, f.Label39, f.Label40, f.Label46,
                                     f.Label47, f.Label48, f.Label50, f.Label51, f.Label52};
            return lbl(rows[n - 46]);
        }
        if (n <= 70) {
            VbOptionButton* const options[] = {f.opt1, f.opt2, f.opt3, f.opt4, f.opt5, f.opt6};
            return opt(options[n - 65]);
        }
        switch (n) {
        case 71: return chk(f.chk1);
        case 72: return chk(f.chk_F);
        case 73: return lbl(f.Label53);
        case 74: return lbl(f.Label54);
        default: break;
        }
        VbLine* const lines[] = {f.Line36, f.Line42, f.Line46, f.Line51, f.Line52};
        return lin(lines[n - 75]);
    }
    if (n <= 83) {
        Form19& f = source.get<Form19>();
        switch (n) {
        case 80: return txt(f.txt1);
        case 81: return txt(f.txt2);
        case 82: return txt(f.txt3);
        default: return chk(f.chk1);
        }
    }
    if (n <= 91) {
        Form25& f = source.get<Form25>();
        switch (n) {
        case 84: return opt(f.opt_K1);
        case 85: return opt(f.opt_K2);
        case 86: return opt(f.opt_D1);
        case 87: return txt(f.Text1);
        case 88: return txt(f.Text2);
        case 89: return opt(f.opt_A);
        case 90: return opt(f.opt_B);
        default: return opt(f.opt_C);
        }
    }
    if (n <= 97) {
        Form14& f = source.get<Form14>();
        VbOptionButton* const options[] = {f.opt1, f.opt2, f.opt3, f.opt4, f.opt5, f.opt6};
        return opt(options[n - 92]);
    }
    if (n <= 111) {
        Form21& f = source.get<Form21>();
        if (n <= 107) {
            VbOptionButton* const options[] = {f.opt1, f.opt2, f.opt3, f.opt4, f.opt5,
                                               f.opt6, f.opt7, f.opt8, f.opt9, f.opt10};
            return opt(options[n - 98]);
        }
        switch (n) {
        case 108: return chk(f.chk1);
        case 109: return txt(f.txt1);
        case 110: return lbl(f.lbl2);
        default: return lbl(f.lbl3);
        }
    }
    Form26& f = source.get<Form26>();   // 179..181
    VbTextBox* const boxes[] = {f.txt1, f.txt2, f.txt3};
    return txt(boxes[n - projectfile::kRoadKeyFirst]);
}

// The control of a line among the registry's forms. Asking for a control
// creates its screen or dialog when it does not exist (running its load step).
Control controlOfLine(int n) {
    LineForms registry(false);
    return controlOfLine(n, registry);
}

// One line into its control. An option button is selected only by True (False
// merely clears it); a reaction runs when the value changes the control.
void applyLine(const ProjectFile& f, int n) {
    const Control c = controlOfLine(n);
    if (c.option) {
        if (f.choice(n))
            c.option->setValue(true);
        else
            c.option->setValue(false);
    } else if (c.check) {
        c.check->setValue(f.check(n));
    } else if (c.text) {
        c.text->setText(f.text(n));
    } else if (c.list) {
        c.list->setText(f.text(n));
    } else if (c.label) {
        c.label->setCaption(f.text(n));
    } else if (c.line) {
        c.line->setVisible(f.choice(n));
    }
}

void applyLines(const ProjectFile& f, int first, int last) {
    for (int n = first; n <= last; ++n)
        applyLine(f, n);
}

void readLine(ProjectFile& f, int n, LineForms& source) {
    const Control c = controlOfLine(n, source);
    if (c.option) f.setChoice(n, c.option->Value());
    else if (c.check) f.setCheck(n, c.check->Value());
    else if (c.text) f.setText(n, c.text->Text());
    else if (c.list) f.setText(n, c.list->Text());
    else if (c.label) f.setText(n, c.label->Caption());
    else if (c.line) f.setChoice(n, vbVisible(c.line));
}

// The flag as the file holds it: " 0 " / " 1 " for a number, the text for a
// text, an empty line while it was never set.
QString flagLine(const TaggedValue& v) {
    switch (v.kind()) {
    case TaggedValue::Kind::Empty: return QString();
    case TaggedValue::Kind::Text: return v.toText();
    case TaggedValue::Kind::Integer: return projectfile::printInteger(v.toInt());
    case TaggedValue::Kind::Double: {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) <= 32767.0)
            return projectfile::printInteger(int(d));
        return (d < 0 ? QString() : QStringLiteral(" ")) + v.toText() + QStringLiteral(" ");
    }
    }
    return QString();
}

// ---- the replay's shell ---------------------------------------------------------

// While a file is applied and replayed nobody is asked anything: every message
// box and dialog a reaction or a calculation would show is noted instead and
// answered with its default, and the open reports once at the end.
class QuietShell : public Shell {
public:
    QuietShell() : m_outer(setShell(this)) {}
    ~QuietShell() override { setShell(m_outer); }
    QuietShell(const QuietShell&) = delete;
    QuietShell& operator=(const QuietShell&) = delete;

    MsgAnswer message(const MessageRequest& r) override {
        m_notes.append(r.text);
        return effectiveDefault(r);
    }
    void beep() override {}
    QString openFileName(const FileDialogRequest&) override { return QString(); }
    QString saveFileName(const FileDialogRequest&) override { return QString(); }
    bool printerDialog(QPrinter&) override { return false; }
    void runModal(QWidget& dialog) override {
        m_notes.append(QString());
        dialog.hide();
    }
    bool noted() const { return !m_notes.isEmpty(); }
    int count() const { return int(m_notes.size()); }
    // The first message noted from note `from` on.
    QString firstText(int from = 0) const {
        for (int i = from; i < int(m_notes.size()); ++i)
            if (!m_notes[i].isEmpty())
                return m_notes[i];
        return QString();
    }

private:
    Shell* m_outer;
    QStringList m_notes;
};

// The lines of the computed coefficients (δ and KA with the patterns their
// "計算する" shows them with; μ as "tanφ" puts it in its box) and of the
// choices the open names in words of their own.
constexpr int kDeltaLine = 14;   // Form3.Text10
constexpr int kKaLine = 19;      // Form3.Text15
constexpr int kFrictionLine = 13;   // Form3.Text9
constexpr int kFoundationFrictionLine = 15;   // Form3.Text11 (φB)
constexpr int kFrictionFromAngleLine = 25;    // Form3.opt6 ("tanφ")
constexpr int kSectionKaLine = 120;  // Form7.Text7
constexpr int kFrontSoilCounted = 67, kFrontSoilNotCounted = 68;   // Form4.opt3, Form4.opt4
constexpr int kFirstBarLine = 121, kLastBarLine = 127;              // Form7.Combo1..Combo7
constexpr int kFirstDesignSpacingLine = 135;                        // Form7.Text1..Text_t1
const QString kDeltaPattern = QStringLiteral("0.00");
const QString kKaPattern = QStringLiteral("0.00#");

// Whether a file's text is the value a box shows: one whole number, the
// same as the shown text within the digits shown.
bool sameAsShown(const QString& fileText, const QString& shown) {
    return !numberBoxMissing(fileText) && f32(leadingNumber(fileText)) == f32(leadingNumber(shown));
}

// A file's text quoted in a message: a long one is cut short, as the
// refusals of a file's lines cut it.
QString quotedFileText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("空欄") : projectfile::quotedValue(text);
}

// A computed coefficient the open put in its box in place of the file's
// text, said once as the open's change (the box holds it: nothing is asked
// of the engineer); without a value, the box emptied.
QString replacedCoefficient(const QString& name, const QString& symbol, const QString& fileText,
                            const QString& formula) {
    if (formula.isEmpty())
        return QStringLiteral("ファイルの%1 %2=%3 は計算できないので消去しました。").arg(name, symbol, quotedFileText(fileText));
    return QStringLiteral("ファイルの%1 %2=%3 を計算した値 %4 に変えました。").arg(name, symbol, quotedFileText(fileText), formula);
}

// The lines the screens hold of what the person enters or chooses (not the
// results, the captions the program writes, nor the fence sketch).
bool inputLine(int n) {
    switch (projectfile::lineSpec(n).form) {
    case ProjectValueForm::Choice:
    case ProjectValueForm::Check:
    case ProjectValueForm::Position:
    case ProjectValueForm::Text: return true;
    default: return false;
    }
}

// Whether the screens hold line n as the file does.
bool sameLine(const ProjectFile& a, const ProjectFile& b, int n) {
    switch (projectfile::lineSpec(n).form) {
    case ProjectValueForm::Choice: return a.choice(n) == b.choice(n);
    case ProjectValueForm::Check: return a.check(n) == b.check(n);
    case ProjectValueForm::Position: return a.position(n) == b.position(n);   // one outside the list is none
    default: return a.text(n) == b.text(n);
    }
}

// Whether the file's position of bar line n names a bar of its list.
bool barInList(const ProjectFile& file, int n) {
    const std::optional<int> pos = file.position(n);
    if (!pos || *pos < 0 || n < kFirstBarLine || n > kLastBarLine) return false;
    return *pos < forms().get<Form7>().row(static_cast<SectionPart>(n - kFirstBarLine)).bar->count();
}

// The μ source "tanφ" that failed for want of φB, said with the angle's own
// name on the screen ("内部摩擦角", "せん断抵抗角").
QString frictionFromAngleRefused() {
    const QString angle = forms().get<Form3>().Label46->Caption().section(QStringLiteral("："), 0, 0);
    return QStringLiteral("基礎地盤の%1が無いので底盤の摩擦係数 μ を tanφ で計算できません。"
                          "ファイルの「%2」の tanφ の選択を外しました。")
        .arg(angle, projectfile::fieldName(kFrictionFromAngleLine));
}

// What the open changed of the file's inputs besides the choice rules and
// the coefficients it computed (each said once in its own words): a choice
// that a later choice of its group replaced, a box a reaction rewrote, a
// bar outside its list. The bars of the list that the section's replay
// took back (a part it could not compute) are named together.
QStringList changedInputs(const ProjectFile& file, const ProjectFile& onScreen, const QSet<int>& said) {
    QStringList notes;
    QStringList barsTakenBack;
    for (int n = 1; n <= projectfile::kAllLines; ++n) {
        if (!inputLine(n) || said.contains(n) || sameLine(file, onScreen, n)) continue;
        if (n >= projectfile::kRoadKeyFirst && !file.hasRoadKey()) continue;
        const QString name = projectfile::fieldName(n);
        QString note;
        switch (projectfile::lineSpec(n).form) {
        case ProjectValueForm::Choice:
            // "tanφ" chosen without a φB to compute μ from: the choice fails
            // on the screen as it does when clicked.
            if (n == kFrictionFromAngleLine && file.choice(n) && numberBoxMissing(onScreen.text(kFoundationFrictionLine))) {
                note = frictionFromAngleRefused();
                break;
            }
            note = QStringLiteral("ファイルの「%1」の選択は画面では選べない組み合わせなので、選び直しました。").arg(name);
            break;
        case ProjectValueForm::Check:
            note = QStringLiteral("ファイルの「%1」のチェックを画面の規則に合わせました。").arg(name);
            break;
        case ProjectValueForm::Position:
            if (barInList(file, n)) {
                if (onScreen.position(n).value_or(-1) < 0) {
                    barsTakenBack << QStringLiteral("「%1」").arg(name);
                    continue;
                }
                note = QStringLiteral("ファイルの「%1」の番号 %2 を %3 に変えました。")
                           .arg(name, file.line(n).trimmed(), onScreen.line(n).trimmed());
                break;
            }
            note = QStringLiteral("ファイルの「%1」の番号 %2 は鉄筋の一覧にないので、選ばずに開きました。")
                       .arg(name, quotedFileText(file.line(n).trimmed()));
            break;
        default: {
            // Quoted where they differ: a long text cut short alike would read the same.
            const auto [was, now] = projectfile::quotedValues(file.text(n), onScreen.text(n));
            note = QStringLiteral("ファイルの「%1」%2 を %3 に変えました。")
                       .arg(name, file.text(n).isEmpty() ? quotedFileText(QString()) : was,
                            onScreen.text(n).isEmpty() ? quotedFileText(QString()) : now);
            break;
        }
        }
        if (!notes.contains(note)) notes << note;
    }
    if (!barsTakenBack.isEmpty())
        notes << QStringLiteral("ファイルの%1の鉄筋は、計算を完了できないので選ばずに開きました。").arg(barsTakenBack.join(QString()));
    return notes;
}

// The option groups the file holds with two options chosen, which the
// screens hold with the later one (a reaction that only drops an option
// re-chooses no group): named whatever else the open says.
QStringList regroupedChoices(const ProjectFile& file, const ProjectFile& onScreen) {
    QStringList notes;
    const auto choice = [&](int n) {
        return projectfile::lineSpec(n).form == ProjectValueForm::Choice &&
               (n < projectfile::kRoadKeyFirst || file.hasRoadKey());
    };
    for (int n = 1; n <= projectfile::kAllLines; ++n) {
        if (!choice(n) || !file.choice(n) || onScreen.choice(n)) continue;
        const QString name = projectfile::fieldName(n);
        for (int m = 1; m <= projectfile::kAllLines; ++m) {
            if (m == n || !choice(m) || projectfile::fieldName(m) != name || !file.choice(m) || !onScreen.choice(m)) continue;
            const QString note = QStringLiteral("ファイルの「%1」の選択は画面では選べない組み合わせなので、選び直しました。").arg(name);
            if (!notes.contains(note)) notes << note;
            break;
        }
    }
    return notes;
}

float heightOf(const VbTextBox* box) {
    SingleStore store;   // a height beyond single precision reads as 0
    return store(leadingNumber(box->Text()));
}

// ---- writing ------------------------------------------------------------------------

void reportSaveFailure(const QString& path, const QString& reason) {
    shell().msgBox(QStringLiteral("ファイルを保存できませんでした。\n%1\n%2").arg(path, reason), MsgButtons::OK,
                   MsgIcon::Critical, kErrorTitle);
}

bool writeDesign(const QString& path) {
    const ProjectFile f = projectFileFromScreens();
    const ProjectFileWriteResult w = writeProjectFile(path, f);
    if (!w.ok) {
        reportSaveFailure(path, w.reason);
        return false;
    }
    designSaved(f);
    return true;
}

void showPathAsCaption(const QString& path) {
    forms().get<Form3>().setCaption(path);
}

}  // namespace

// ---- saving ---------------------------------------------------------------------------

namespace {
ProjectFile readDesign(LineForms& source) {
    ProjectFile f;
    for (int n = 1; n <= 111; ++n)
        readLine(f, n, source);
    readSectionLines(f, source.get<Form22>());
    f.setText(projectfile::kDesignLines, flagLine(designModel().DeltaComputedFlag));
    for (int n = projectfile::kRoadKeyFirst; n <= projectfile::kAllLines; ++n)
        readLine(f, n, source);
    f.setHasRoadKey(true);
    return f;
}
}  // namespace

ProjectFile projectFileFromScreens() {
    LineForms registry(false);
    return readDesign(registry);
}

std::optional<ProjectFile> projectFileWithoutBuilding() {
    const FormRegistry& r = forms();
    if (!r.exists<Form3>() || !r.exists<Form4>() || !r.exists<Form7>())
        return std::nullopt;
    LineForms spares(true);
    return readDesign(spares);
}

bool saveProjectFileAs() {
    FileDialogRequest req;
    req.title = QStringLiteral("ルミナフの保存");
    const QString current = mainWindow().CommonDialog1FileName();
    req.initialFolder = startFolder(current);
    req.filter = kFilter;
    req.fileName = current.isEmpty() ? QString() : QFileInfo(current).fileName();
    req.confirmOverwrite = false;   // the question below is the only one
    const QString typed = shell().saveFileName(req);
    if (typed.isEmpty())
        return false;   // cancelled: the current file stays as it was
    // A name typed without an extension gets the project file's own, so that
    // the file shows in the open dialog's filter.
    const QString path = withExtension(typed, QStringLiteral("rcy"));
    noteFolderUsed(path);
    // A folder of that name can never be replaced by the file: refused before
    // the question whether to replace it.
    if (QFileInfo(path).isDir()) {
        reportSaveFailure(path, fileErrorReason(EISDIR));
        return false;
    }
    // Whether the file is there, not whether it can be read.
    if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && !confirmReplacingFile())
        return false;
    if (!writeDesign(path))
        return false;
    mainWindow().setCommonDialog1FileName(path);
    showPathAsCaption(path);
    return true;
}

bool overwriteSaveProjectFile() {
    const QString path = mainWindow().CommonDialog1FileName();
    if (path.isEmpty())
        return saveProjectFileAs();
    if (shell().msgBox(QStringLiteral("上書き保存してもよろしいですか？"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("確認"), MsgAnswer::Cancel) != MsgAnswer::OK)
        return false;
    return writeDesign(path);
}

bool saveChangedDesign() {
    const QString path = mainWindow().CommonDialog1FileName();
    if (path.isEmpty())
        return saveProjectFileAs();
    return writeDesign(path);
}

// ---- opening ---------------------------------------------------------------------------

ProjectOpenResult lastProjectOpenResult() { return g_lastOpen; }

ProjectOpenResult openProjectFile() {
    FileDialogRequest req;
    req.title = QStringLiteral("ルミナフを開く");
    req.initialFolder = startFolder(mainWindow().CommonDialog1FileName());
    req.filter = kFilter;
    req.fileName = QString();
    const QString path = shell().openFileName(req);
    if (path.isEmpty())
        return g_lastOpen = ProjectOpenResult::Cancelled;
    noteFolderUsed(path);
    return openProjectFilePath(path);
}

namespace {

// ---- the open: a person's path ----------------------------------------------------------
//
// File>Open walks the path a person takes through the screens: the file's
// lines on the screens (with the choice rules and the reactions of the
// controls), the coefficients the design computes ("計算する"), then each
// press in turn, computing as the press computes and asking its checks
// (app/design_checks.h). At the first refusal the path stops: nothing after
// it is computed, replaced or said to be changed, and the message is what
// the rules changed, what was computed before the refusal, and the refusal.

// An open on its way: the file as the choice rules left it, and what the
// open will say of it.
struct OpenPath {
    explicit OpenPath(const ProjectFile& f) : file(f) {}
    const ProjectFile& file;
    QSet<int> said;          // lines named by a sentence of their own
    QStringList computed;    // the coefficients put in their boxes, each said once
    QString refusal;         // the first refusal (or what a step showed)
    bool stopped = false;
    bool complete = true;    // false: a step left something undone besides a refusal
    void stop(const QString& why) {
        refusal = why;
        stopped = true;
    }
};

// Whether a box of the design-conditions screen holds a value its check on
// "寸法の入力 >" admits: filled with one number, within its row.
bool admittedBox(const Form3& f3, const VbTextBox* box, NumberBox row) {
    return !numberBoxMissing(box->Text()) &&
           rangeRefusal(row, f32(leadingNumber(box->Text())), f3.standard()).isEmpty();
}

// Whether every input KA and the seismic δ are computed from passes its
// check: the practice (the seismic coefficients follow it), β, φ, a typed
// δ, the load case and, in the seismic case, the seismic dialog's entries
// as its "ＯＫ" asks them.
bool earthPressureInputsAdmitted(const Form3& f3, bool deltaComputed) {
    if (f3.standard() == DesignStandard::None) return false;
    if (!admittedBox(f3, f3.Text7, NumberBox::BackfillSlope) || !admittedBox(f3, f3.Text8, NumberBox::BackfillFriction))
        return false;
    if (!deltaComputed && !admittedBox(f3, f3.Text10, NumberBox::WallFrictionStability)) return false;
    switch (f3.loadCase()) {
    case LoadCase::None: return false;
    case LoadCase::Normal: return true;
    case LoadCase::Seismic: break;
    }
    const Form25* seismic = forms().ifExists<Form25>();
    return seismic && !seismic->okRefusal().refused();
}

// Step 1: the file's lines on the screens. The three input screens start
// afresh, and so do the check-method dialogs (what the design open before
// left in them must not decide this one); the other dialogs keep their
// state until their lines overwrite it. Each line runs the reaction of its
// control; the section's bars are set without their part procedures.
void putFileOnScreens(const ProjectFile& f, const QString& path) {
    forms().reset<Form3>();
    forms().reset<Form4>();
    discardSectionScreen();
    forms().reset<Form14>();
    forms().reset<Form21>();
    mainWindow().setCommonDialog1FileName(path);
    showPathAsCaption(path);

    // Nothing an earlier design computed is read: the model starts afresh
    // (KeyHeight := 0 among the rest), as in a program just started.
    DesignModel& m = designModel();
    m.startAfreshForOpen();
    applyLines(f, 1, 91);
    // The road-practice key: its own lines, or the dialog at its design
    // values when the file has none (nothing of the design open before).
    if (f.hasRoadKey())
        applyLines(f, projectfile::kRoadKeyFirst, projectfile::kAllLines);
    else
        forms().reset<Form26>();

    Form4& f4 = forms().get<Form4>();
    f4.fenceBoxAsItsLines();
    // Kh and Kv as the seismic dialog's "ＯＫ" stored them, before any later
    // screen computes with them.
    forms().get<Form25>().Jisin();
    forms().get<Form3>().HENSUU();
    f4.DANMEM_1();

    applyLines(f, 92, 111);
    m.SurchargeInertiaHeight = heightOf(forms().get<Form21>().txt1);

    applySectionLines(f, 112, 127);
    replaySectionLoads();
    applySectionLines(f, 128, 177);
}

// μ from φB, which "tanφ" put in its box when its line was applied: the
// value the file holds again when φB is one the gate refuses (μ comes from
// it), else said as computed where it differs from the file's.
void frictionFromAngle(OpenPath& p) {
    Form3& f3 = forms().get<Form3>();
    if (!f3.opt6->Value() || f3.Text11->Text().isEmpty()) return;
    const QString fileText = p.file.text(kFrictionLine);
    if (!admittedBox(f3, f3.Text11, NumberBox::FoundationFriction)) {
        f3.Text9->setText(fileText);
        return;
    }
    p.said.insert(kFrictionLine);
    const QString formula = f3.Text9->Text();
    if (!sameAsShown(fileText, formula))
        p.computed << replacedCoefficient(QStringLiteral("底盤の摩擦係数"), QStringLiteral("μ"), fileText, formula);
}

// Step 2: the coefficients under their computed indicators, as "計算する"
// beside each puts them in its box: the seismic δ, then KA. A KA whose
// formula has no value stops the path with the input it refuses; a δ whose
// angles give none is emptied, and the gate asks for it.
void computedCoefficients(OpenPath& p, bool deltaComputed) {
    Form3& f3 = forms().get<Form3>();
    DesignModel& m = designModel();
    if (f3.opt4->Value() && deltaComputed) {
        const ConditionsInput fault = deriveUsableSeismicWallFriction(m).input;
        if (fault != ConditionsInput::None) {
            // The angles give no δ: the one computed before is outdated, and
            // emptied, as an edit of either angle empties it on the screen;
            // the gate then asks for δ, as its button does.
            p.said.insert(kDeltaLine);
            if (!p.file.text(kDeltaLine).isEmpty())
                p.computed << replacedCoefficient(QStringLiteral("壁面摩擦角（安定計算時）"), QStringLiteral("δ"),
                                                  p.file.text(kDeltaLine), QString());
            f3.Text10->setText(QString());
            return;
        }
        const QString formula = formatNumber(m.WallFrictionAngleStability, kDeltaPattern);
        p.said.insert(kDeltaLine);
        if (!sameAsShown(p.file.text(kDeltaLine), formula))
            p.computed << replacedCoefficient(QStringLiteral("壁面摩擦角（安定計算時）"), QStringLiteral("δ"),
                                              p.file.text(kDeltaLine), formula);
        f3.Text10->setText(formula);
    }
    // KA is computed from δ: not from one the gate refuses.
    if (!admittedBox(f3, f3.Text10, NumberBox::WallFrictionStability)) return;
    const EarthPressureOutcome ka = f3.KEISAN();
    if (f3.opt2->Value()) {
        const QString fileText = p.file.text(kKaLine);
        if (ka.refused()) {
            // No value: the file's text is not one either.
            f3.Text15->setText(QString());
            p.said.insert(kKaLine);
            if (!fileText.isEmpty())
                p.computed << replacedCoefficient(QStringLiteral("主働土圧係数"), QStringLiteral("KA"), fileText, QString());
            p.stop(f3.inputFaultMessage(ka.input));
            return;
        }
        if (ka.formula != EarthPressureOutcome::Formula::None) {
            p.said.insert(kKaLine);
            const QString formula = formatNumber(m.ActiveEarthPressureCoeff, kKaPattern);
            if (!sameAsShown(fileText, formula))
                p.computed << replacedCoefficient(QStringLiteral("主働土圧係数"), QStringLiteral("KA"), fileText, formula);
            f3.Text15->setText(formula);
        }
    }
    f3.jDERUTA();
}

// Step 3: "寸法の入力 >", with the coefficients computed where their inputs
// pass the checks (the person presses "計算する" before the gate).
void dimensionsGate(OpenPath& p, bool deltaComputed) {
    Form3& f3 = forms().get<Form3>();
    forms().get<Form25>().Jisin();
    Form3::GateRefusal gate = conditionsRefusal(f3.HENSUU());
    frictionFromAngle(p);
    if (!gate.refused() || earthPressureInputsAdmitted(f3, deltaComputed)) {
        computedCoefficients(p, deltaComputed);
        if (p.stopped) return;
        gate = conditionsRefusal(f3.HENSUU());
    } else {
        // KA is not computed from refused inputs: its box is asked as it
        // stands, in its place among the gate's checks, as the button asks it.
        gate = conditionsRefusal(f3.HENSUU(), false);
    }
    if (gate.refused()) p.stop(gate.messageNamingBox());
}

// Step 4: "安定性の検討": the wall screen's inputs, the stability run and
// what its verdicts stop at (a message or a dialog it shows among them).
void stabilityCheck(OpenPath& p, const QuietShell& quiet) {
    if (const QString why = stabilityInputRefusal(); !why.isEmpty()) {
        p.stop(why);
        return;
    }
    const int noted = quiet.count();
    const StabilityOutcome stability = forms().get<Form4>().GamenHyouji();
    if (const QString why = stabilityVerdictRefusal(stability); !why.isEmpty()) {
        p.stop(why);
        return;
    }
    if (quiet.count() > noted) p.stop(quiet.firstText(noted));
}

// Step 5: "断面計算 >": the hand-over of the stability result, then the
// section's computed KA as it puts it in its box, then the parts (a part it
// cannot compute takes its bar back).
void resultHandOver(OpenPath& p) {
    if (const QString why = stabilityHandOverRefusal(); !why.isEmpty()) p.stop(why);
}

void sectionHandOver(OpenPath& p) {
    const Form7& f7 = forms().get<Form7>();
    const bool coefficient = replaySectionCoefficient();
    if (f7.opt2->Value()) {
        const QString name = QStringLiteral("主働土圧係数（断面計算）");
        const QString fileText = p.file.text(kSectionKaLine);
        p.said.insert(kSectionKaLine);
        if (!coefficient) {
            if (!fileText.isEmpty())
                p.computed << replacedCoefficient(name, QStringLiteral("KA"), fileText, QString());
            p.stop(sectionCoefficientRefusal());
            return;
        }
        const QString formula = f7.Text7->Text();
        if (!sameAsShown(fileText, formula))
            p.computed << replacedCoefficient(name, QStringLiteral("KA"), fileText, formula);
    }
    if (!replaySectionParts()) p.complete = false;
}

// Step 6: "応力度計算".
void stressCheck(OpenPath& p) {
    if (!replaySectionChecks()) p.complete = false;
    if (const QString why = stressRefusal(); !why.isEmpty()) p.stop(why);
}

// A section KA other than the one "断面計算 >" hands over (typed on the
// section screen after the press) stands where the design finishes with
// it. Where it does not, the person's path after the open presses
// "断面計算 >" again, which replaces it and takes the bars back: the open
// does the same, says so, and stops where "応力度計算" then stops.
void handOverAgain(OpenPath& p) {
    if (!p.stopped && p.complete) return;
    Form7& f7 = forms().get<Form7>();
    if (!f7.carryOverCoefficientAgain()) return;
    const QString name = QStringLiteral("主働土圧係数（断面計算）");
    const QString fileText = p.file.text(kSectionKaLine);
    // What the first replay said of the section KA no longer holds.
    p.computed.erase(std::remove_if(p.computed.begin(), p.computed.end(),
                                    [&](const QString& c) { return c.startsWith(QStringLiteral("ファイルの") + name); }),
                     p.computed.end());
    p.complete = false;
    // The box and its indicator (lines 118..120) are named by one sentence.
    const auto sayCoefficient = [&](const QString& sentence) {
        for (int n : {kSectionKaLine - 2, kSectionKaLine - 1, kSectionKaLine}) p.said.insert(n);
        p.computed << sentence;
    };
    const QString handed = f7.Text7->Text();
    if (handed.isEmpty()) {
        // The section coefficient computed without a value.
        if (!fileText.isEmpty()) sayCoefficient(replacedCoefficient(name, QStringLiteral("KA"), fileText, QString()));
        p.stop(sectionCoefficientRefusal());
        return;
    }
    if (!sameAsShown(fileText, handed))
        sayCoefficient(QStringLiteral("ファイルの%1 KA=%2 を「断面計算 >」が設計条件から引き継ぐ値 %3 に変えました。")
                           .arg(name, quotedFileText(fileText), handed));
    // The bars and design spacings the press took back.
    QStringList taken;
    for (int i = 0; i < kSectionPartCount; ++i) {
        const Form7::Row r = f7.row(static_cast<SectionPart>(i));
        const int bar = kFirstBarLine + i, spacing = kFirstDesignSpacingLine + i;
        if (barInList(p.file, bar) && r.bar->ListIndex() < 0) {
            taken << QStringLiteral("「%1」").arg(projectfile::fieldName(bar));
            p.said.insert(bar);
        }
        if (!p.file.text(spacing).isEmpty() && r.designSpacing->Text().isEmpty()) {
            taken << QStringLiteral("「%1」").arg(projectfile::fieldName(spacing));
            p.said.insert(spacing);
        }
    }
    if (!taken.isEmpty())
        p.computed << QStringLiteral("主働土圧係数（断面計算）が変わったので、「断面計算 >」と同じくファイルの%1を外しました。")
                          .arg(taken.join(QString()));
    p.stopped = false;
    p.refusal.clear();
    if (const QString why = stressRefusal(); !why.isEmpty()) p.stop(why);
}

// The design-conditions screen shown as its choices leave it, the later
// screens hidden.
void showConditionsScreen() {
    if (Form4* f4 = forms().ifExists<Form4>()) f4->Hide();
    hideSectionScreen();
    Form3& f3 = forms().get<Form3>();
    f3.Move(0, 0);
    f3.Show();
    f3.Text1->setFocus(Qt::OtherFocusReason);
    if (f3.opt1->Value())
        f3.Text15->setBorder(true);
    if (f3.opt3->Value()) {
        f3.Label11->hide();
        f3.Label12->hide();
        f3.Text13->hide();
        f3.cmd7->setEnabled(false);
        f3.cmd4->setEnabled(false);   // no seismic coefficients in the normal case, as "常時" leaves it
    }
    if (f3.opt4->Value()) {
        f3.cmd4->setEnabled(true);
        f3.cmd7->setEnabled(true);
        // The short-term rebar tension row holds a stored value: shown, as
        // "地震時" shows it.
        f3.Label11->show();
        f3.Label12->show();
        f3.Text13->show();
    }
    if (!f3.directKaEntryAdmitted()) {
        f3.cmd5->setEnabled(false);
        f3.opt1->setEnabled(false);
    }
}

// What the open changed of the file's inputs besides the choice rules and
// the coefficients (a later option of a group, a box a reaction rewrote, a
// bar taken back), each named once, in the order of the message.
QStringList otherChanges(const OpenPath& p) {
    const ProjectFile& f = p.file;
    QSet<int> said = p.said;
    // The front soil's choice is put back as the file holds it.
    said.insert(kFrontSoilCounted);
    said.insert(kFrontSoilNotCounted);
    const ProjectFile onScreen = projectFileFromScreens();
    QStringList out = changedInputs(f, onScreen, said);
    out << regroupedChoices(f, onScreen);
    const bool counted = f.choice(kFrontSoilCounted), notCounted = f.choice(kFrontSoilNotCounted);
    // The front soil's two options both chosen: the later one is put back.
    if (counted && notCounted)
        out << QStringLiteral("ファイルの「%1」の選択は画面では選べない組み合わせなので、選び直しました。")
                   .arg(projectfile::fieldName(kFrontSoilCounted));
    // Kept without a toe, the choice is one "寸法の入力 >" takes away.
    if (designModel().ToeLength == 0.0f && (counted || notCounted))
        out << QStringLiteral("つま先版の無い設計に「%1」の選択があります。「寸法の入力 >」でこの選択は外れます。")
                   .arg(projectfile::fieldName(kFrontSoilCounted));
    return out;
}

// A finished open: what the replay leaves offered and shown, as the last
// "応力度計算" leaves it; an unfinished one: no verdict rows, nothing to save
// or print until the checks run again.
void finishOpen(const ProjectFile& f, bool complete) {
    MDIForm1& mw = mainWindow();
    DesignModel& m = designModel();
    Form4& f4 = forms().get<Form4>();
    if (complete) {
        m.SectionCalcDone = 1;
        for (QAction* a : {mw.Men_FSav, mw.Men_FOvw, mw.Men_FImg, mw.Men_FPrn})
            a->setEnabled(true);
        for (int b : {3, 5, 6})
            mw.setToolbarButtonEnabled(b, true);
        for (VbLabel* l : {f4.Label26, f4.Label27, f4.Label28, f4.Label30, f4.Label31, f4.Label32, f4.Label33,
                           f4.Label34, f4.Label35, f4.Label36, f4.Label38, f4.Label39, f4.Label40})
            l->show();
        // The sliding row without the key exists under building practice only:
        // under road practice those labels hold nothing to show.
        if (f4.opt6->Value() && forms().get<Form3>().opt_T->Value())
            for (VbLabel* l : {f4.Label46, f4.Label47, f4.Label48, f4.Label49})
                l->show();
    } else {
        m.SectionCalcDone = 0;
        f4.Hihyouji_1();
        f4.Hihyouji_2();
    }
    if (m.ToeLength == 0.0f)
        f4.Frame2->hide();
    // The front-soil choice as the file holds it, whatever the toe: the
    // stability runs drop it without a toe (there is no front soil to
    // count), but it is the engineer's choice, and a save writes it back.
    // Set without its reaction: it withdraws nothing just computed.
    for (const auto& [line, option] : {std::pair{kFrontSoilCounted, f4.opt3}, std::pair{kFrontSoilNotCounted, f4.opt4}}) {
        const QSignalBlocker quiet(option);
        option->setValue(f.choice(line));
    }
    if (complete)
        finishSectionOpen();
    designOpened();
}

}  // namespace

ProjectOpenResult openProjectFilePath(const QString& path) {
    // The whole file is read and checked before anything on screen changes.
    const ProjectFileReadResult read = readProjectFile(path);
    if (!read.ok) {
        shell().msgBox(QStringLiteral("ファイルを開けません。\n%1\n%2").arg(path, read.message()), MsgButtons::OK,
                       MsgIcon::Critical, kErrorTitle);
        return g_lastOpen = ProjectOpenResult::Refused;
    }
    // What a choice of the file clears, unticks or hands over on the
    // screens is done to the file first, as the screens would do it.
    ProjectFile f = read.file;
    const FileChoiceRules rules = applyChoiceRules(f);
    // The viewers show the design being replaced.
    mainWindow().closeReportViewers();
    OpenPath p(f);
    p.said = rules.changedLines;
    QStringList changes = rules.notes;
    {
        // Nobody is asked anything on the way: what a step would show is
        // noted, and the open reports once at the end.
        QuietShell quiet;
        putFileOnScreens(f, path);
        const bool deltaComputed = TaggedValue(f.text(projectfile::kDesignLines)) == TaggedValue(1);
        // The presses in the person's order, each only while none before refused.
        dimensionsGate(p, deltaComputed);
        if (!p.stopped) stabilityCheck(p, quiet);
        if (!p.stopped) resultHandOver(p);
        if (!p.stopped) {
            sectionHandOver(p);
            if (!p.stopped) stressCheck(p);
            handOverAgain(p);
        }
        showConditionsScreen();
        designModel().DeltaComputedFlag = f.text(projectfile::kDesignLines);

        // The rules' changes, the others the open made, then what it
        // computed before the refusal; a message or a dialog a step would
        // have shown leaves the design unfinished too.
        for (const QString& c : otherChanges(p) + p.computed)
            if (!changes.contains(c)) changes << c;
        if (!p.stopped && quiet.noted()) p.stop(quiet.firstText());
    }
    const bool complete = p.complete && !p.stopped && changes.isEmpty();
    finishOpen(f, complete);

    if (!complete) {
        QString text = QStringLiteral("ファイルの設計は計算を完了できませんでした。入力を確認して、検討をやり直してください。");
        // What the open changed of the file first, then the first check to mend.
        for (const QString& c : changes)
            text += QStringLiteral("\n") + c;
        if (!p.refusal.isEmpty())
            text += QStringLiteral("\n") + p.refusal;
        shell().msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, kErrorTitle);
        return g_lastOpen = ProjectOpenResult::OpenedIncomplete;
    }
    return g_lastOpen = ProjectOpenResult::Opened;
}
