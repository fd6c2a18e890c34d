// A project file edited by hand opens finished exactly when a person's path
// through the screens would leave it as it is. Designs that open finished
// (tests/fixtures/finished/) are edited line by line: every choice line
// flipped, every option group set to each of its other choices, a text the
// choices hide set to a plausible value, every input line replaced from a
// table of odd values, and some files with two or three such edits together.
// Each edited file is opened in a fresh program; then the person's path
// ("寸法の入力 >", "安定性の検討", "断面計算 >", "応力度計算") is pressed.
//
//   F   the file's input lines (the lines of boxes, lists, options and check
//       boxes: not the result captions nor the fence sketch's lines, which
//       the program writes from the inputs)
//   O   the input lines the screens hold right after the open
//   P   the input lines after the presses
//   R_O the whole report right after an open that finished, R_P after the presses
//
// The property: opened finished <=> (the presses pass, P == F and R_P == R_O);
// a finished open changed nothing of the file's inputs (O == F) and holds
// only numbers their rows admit (model/number_ranges.h) where the design
// reads them; an unfinished open names every input line it changed, and
// one that names a refusal names the one the presses then stop at.
// The covers, captions of the section screen, count as inputs: the
// calculations read them.
// One exception: a section KA other than the one "断面計算 >" carries over
// (typed on the section screen, Form7.opt1 with a Form7.Text7 other than the
// design conditions' KA as "0.0#" or under a computed one; or computed there,
// Form7.opt2, under a typed design conditions' KA) is replaced when
// "断面計算 >" is pressed, and the bars are taken back, in a session too;
// such a file opens finished with the section's own KA,
// and only O == F is asked of it.
//
// The edits are numbered once and for all: 0..S-1 the single edits of every
// design in turn, S and above a combination of two or three of one design's
// single edits drawn from the number itself. A run takes a seeded sample of
// them; the suite's run is small. A longer one:
//   RCWALL_EDITED_FILES=2000 RCWALL_EDITED_SEED=1 build-test/test_app_forms --gtest_filter='EditedFilesProperty.*'
// RCWALL_EDITED_IDS=17,20344 runs those edits alone, RCWALL_EDITED_KEEP=/tmp/dir
// writes every failing file there (named by its number and design), and the
// failures, grouped by what differs, are written to
// build-test/pictures/edited_files_failures.txt.
#include "main_window_session.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "model/number_ranges.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "projectfile/file_choice_rules.h"
#include "projectfile/project_file.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

using namespace reopen;
using F = ProjectValueForm;

constexpr int kLines = projectfile::kAllLines;

// The suite's own run (no RCWALL_EDITED_FILES): a sample of its own seed,
// and the edits that each showed a kind of failure once (a section KA, an
// inertia height, the deduction, a fence height, μ and cohesion rewritten,
// a group held with two choices, a bar outside the list, a front soil
// without a toe, a section KA source unchosen, a computed δ underivable, μ 0
// with no surcharge, a front surcharge of blanks without a toe, a section KA
// computed under a typed design conditions' KA).
constexpr int kSuiteFiles = 150;
constexpr size_t kFoundOnce[] = {6367, 11962, 16,   2410, 750013, 6314, 1359,   8652, 4624,
                                 197862, 4117, 6109, 4511, 7417, 8755, 227457, 7166, 2767};
constexpr unsigned kSuiteSeed = 20261214u;

ProjectValueForm formOf(int n) { return projectfile::lineSpec(n).form; }

// The row of a line holding a number, if any.
const NumberRange* rangeOfLine(int n) {
    const F f = formOf(n);
    if (f != F::Text && f != F::Caption) return nullptr;
    return numberRangeOf(QString::fromUtf8(projectfile::lineSpec(n).control));
}

// The lines the engineer sets: everything but the result captions and the
// fence sketch's lines, which the program writes from the inputs. The
// covers are captions the cover dialog sets.
bool isInput(int n) {
    const F f = formOf(n);
    return f == F::Choice || f == F::Check || f == F::Text || f == F::Position || f == F::Flag ||
           (f == F::Caption && rangeOfLine(n));
}

QString lineName(int n) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(projectfile::lineSpec(n).control));
}

// A line's value as the program reads it: a choice written "True", "-1" or
// "1" is the same choice, a check or a list position the same number.
QString normalised(int n, const QString& v) {
    switch (formOf(n)) {
    case F::Choice:
    case F::Shown:
        if (const auto b = projectfile::readBoolean(v)) return projectfile::printBoolean(*b);
        return v;
    case F::Check:
    case F::Position:
    case F::Flag:
        if (v.trimmed().isEmpty()) return QString();
        if (const auto i = projectfile::readInteger(v)) return QString::number(*i);
        return v;
    default:
        return v;
    }
}

// ---- the designs -----------------------------------------------------------------------------

struct Base {
    QString name;
    QStringList lines;
};

std::vector<Base> loadBases() {
    std::vector<Base> out;
    const QDir dir(rctest::sourceDir() + QStringLiteral("/tests/fixtures/finished"));
    for (const QString& name : dir.entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name)) {
        Base b{name, fileLines(dir.filePath(name))};
        while (b.lines.size() < kLines) b.lines << QString();
        out.push_back(b);
    }
    return out;
}

// ---- the edits -------------------------------------------------------------------------------

struct Edit {
    int line;
    QString value;
};

struct EditedFile {
    int base = 0;
    QString kind;   // flip, choose, hidden, odd, or a combination of them
    std::vector<Edit> edits;
};

// Texts a choice hides or leaves unused, set to a plausible value: KA under
// the computed indicator, μ under tanφ, the short-term rebar stress in the
// normal case, the fence height without the fence, the inertia heights with
// their ticks cleared, the seismic coefficients in the normal case, a key's
// boxes without that key, the section KA under its computed indicator, the
// computed δ, the cohesion not considered, the bars and spacings of parts
// not present, the covers.
const std::pair<int, const char*> kHiddenTexts[] = {
    {19, "0.35"}, {13, "0.6"},  {17, "300"},  {41, "1.2"},  {117, "1.5"}, {109, "1.5"}, {87, "0.2"},
    {88, "0.1"},  {80, "0.3"},  {81, "1.0"},  {82, "0.3"},  {179, "0.3"}, {180, "1.0"}, {181, "0.3"},
    {120, "0.4"}, {14, "20"},   {16, "15"},   {18, "10"},   {135, "200"}, {136, "200"}, {137, "200"},
    {138, "200"}, {139, "200"}, {140, "200"}, {141, "200"}, {121, " 3 "}, {122, " 3 "}, {123, " 3 "},
    {124, " 3 "}, {125, " 3 "}, {126, " 3 "}, {127, " 3 "}, {112, "70"},  {113, "70"},  {114, "70"},
    {115, "70"},
};

const char* const kOddTexts[] = {"", "0", "-1", "abc", "1e9", "0.0001", "90", " "};
// The range edges of every number line: those kOddTexts has not tried of
// the text lines, all of them of the covers.
const char* const kEdgeTexts[] = {"NaN", "1e30", "１２", "0,55", "-90", "1"};
const char* const kEdgeCaptions[] = {"0", "-10", "", "NaN", "1e30", "abc", "１２", "0,55"};
const char* const kOddPositions[] = {"-1 ", " 0 ", " 20 ", " 21 "};

// The option groups: the choices of one frame (same screen, same caption).
std::vector<std::vector<int>> optionGroups() {
    std::map<QString, std::vector<int>> groups;
    for (int n = 1; n <= kLines; ++n) {
        if (formOf(n) != F::Choice) continue;
        const QString control = QString::fromUtf8(projectfile::lineSpec(n).control);
        groups[control.section(QLatin1Char('.'), 0, 0) + QLatin1Char('|') + QString::fromUtf8(projectfile::lineSpec(n).name)]
            .push_back(n);
    }
    std::vector<std::vector<int>> out;
    for (auto& [key, lines] : groups)
        if (lines.size() >= 2) out.push_back(lines);
    return out;
}

bool isTrue(const QString& v) { return projectfile::readBoolean(v).value_or(false); }

// Every single edit of one design, in a fixed order.
std::vector<EditedFile> singleEdits(int index, const Base& b) {
    std::vector<EditedFile> out;
    const QStringList& l = b.lines;
    auto add = [&](const char* kind, std::vector<Edit> edits) {
        for (const Edit& e : edits)
            if (l[e.line - 1] != e.value) {
                out.push_back({index, QString::fromUtf8(kind), std::move(edits)});
                return;
            }
    };
    // (a) every choice line flipped.
    for (int n = 1; n <= kLines; ++n) {
        switch (formOf(n)) {
        case F::Choice: add("flip", {{n, isTrue(l[n - 1]) ? QStringLiteral("False") : QStringLiteral("True")}}); break;
        case F::Check:
            add("flip", {{n, projectfile::readInteger(l[n - 1]).value_or(0) != 0 ? QStringLiteral(" 0 ") : QStringLiteral(" 1 ")}});
            break;
        case F::Flag:
            add("flip", {{n, normalised(n, l[n - 1]) == QStringLiteral("1") ? QStringLiteral(" 0 ") : QStringLiteral(" 1 ")}});
            break;
        default: break;
        }
    }
    // ... and every option group set to each of its other choices.
    for (const std::vector<int>& g : optionGroups()) {
        for (int chosen : g) {
            if (isTrue(l[chosen - 1])) continue;
            std::vector<Edit> edits;
            for (int n : g) edits.push_back({n, n == chosen ? QStringLiteral("True") : QStringLiteral("False")});
            add("choose", edits);
        }
    }
    // (b) a text a choice hides, set.
    for (const auto& [n, v] : kHiddenTexts)
        add("hidden", {{n, QString::fromUtf8(v)}});
    // (c) every input line replaced from the table of odd values, and by the
    // value of another line of its kind.
    for (int n = 1; n <= kLines; ++n) {
        if (formOf(n) == F::Text) {
            for (const char* v : kOddTexts)
                add("odd", {{n, QString::fromUtf8(v)}});
            for (int k = 1; k < kLines; ++k) {
                const int m = (n - 1 + k) % kLines + 1;
                if (formOf(m) == F::Text && !l[m - 1].isEmpty() && l[m - 1] != l[n - 1]) {
                    add("odd", {{n, l[m - 1]}});
                    break;
                }
            }
        } else if (formOf(n) == F::Position) {
            for (const char* v : kOddPositions)
                add("odd", {{n, QString::fromUtf8(v)}});
        } else if (formOf(n) == F::Choice) {
            // The same choice as a number, as the reader admits it.
            add("odd", {{n, isTrue(l[n - 1]) ? QStringLiteral("-1") : QStringLiteral("0")}});
        }
    }
    return out;
}

// The range edges of one design's number lines.
std::vector<EditedFile> edgeEdits(int index, const Base& b) {
    std::vector<EditedFile> out;
    for (int n = 1; n <= kLines; ++n) {
        if (!rangeOfLine(n)) continue;
        const bool caption = formOf(n) == F::Caption;
        const auto add = [&](const char* v) {
            if (b.lines[n - 1] != QString::fromUtf8(v)) out.push_back({index, QStringLiteral("edge"), {{n, QString::fromUtf8(v)}}});
        };
        if (caption)
            for (const char* v : kEdgeCaptions) add(v);
        else
            for (const char* v : kEdgeTexts) add(v);
    }
    return out;
}

// ---- the largest values and Kh ----------------------------------------------------------
//
// Every number line in use refuses 1e30 naming its box, and admits ten times
// the largest value the example designs (those that open finished) hold on
// it, where its row has a largest value at all (an angle's is under 90°);
// in the seismic case a Kh (Kho) of 0 is refused naming the box.

constexpr int kKhLine = 87;

// Ten times the largest value of each number line over the designs that
// open finished; 0 where no design holds a number there.
const std::map<int, double>& tenTimesTheLargest() {
    static const std::map<int, double> out = [] {
        std::map<int, double> largest;
        for (const char* folder : {"finished", "figures", "figures-labels"}) {
            const QDir dir(rctest::sourceDir() + QStringLiteral("/tests/fixtures/") + QString::fromUtf8(folder));
            for (const QString& name : dir.entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name)) {
                const QStringList l = fileLines(dir.filePath(name));
                for (int n = 1; n <= kLines && n <= l.size(); ++n) {
                    const NumberRange* r = rangeOfLine(n);
                    if (!r || r->upper == kNoUpperBound || numberBoxMissing(l[n - 1])) continue;
                    largest[n] = std::max(largest[n], 10.0 * leadingNumber(l[n - 1]));
                }
            }
        }
        return largest;
    }();
    return out;
}

// The bound edits of one design: 1e30 and ten times the largest on every
// number line with a largest value, and Kh 0.
std::vector<EditedFile> boundEdits(int index, const Base& b) {
    std::vector<EditedFile> out;
    const auto add = [&](int n, const QString& v) {
        if (b.lines[n - 1] != v) out.push_back({index, QStringLiteral("bound"), {{n, v}}});
    };
    for (int n = 1; n <= kLines; ++n) {
        const NumberRange* r = rangeOfLine(n);
        if (!r || r->upper == kNoUpperBound) continue;
        add(n, QStringLiteral("1e30"));
        if (const auto it = tenTimesTheLargest().find(n); it != tenTimesTheLargest().end() && it->second > 0)
            add(n, QString::number(it->second, 'g', 7));
    }
    add(kKhLine, QStringLiteral("0"));
    return out;
}

// What the bound checks met in a run.
struct BoundCounts {
    int refused1e30 = 0, admittedTenTimes = 0, refusedKhZero = 0;
};
BoundCounts g_boundCounts;

class Edits {
public:
    explicit Edits(const std::vector<Base>& bases) {
        for (int i = 0; i < int(bases.size()); ++i) {
            const size_t first = m_singles.size();
            for (EditedFile& e : singleEdits(i, bases[size_t(i)]))
                m_singles.push_back(std::move(e));
            m_ranges.push_back({first, m_singles.size()});
        }
        // The edges after them all: the numbering of the edits before
        // stays as it was.
        for (int i = 0; i < int(bases.size()); ++i)
            for (EditedFile& e : edgeEdits(i, bases[size_t(i)]))
                m_singles.push_back(std::move(e));
        // The bounds after the edges, for the same reason.
        for (int i = 0; i < int(bases.size()); ++i)
            for (EditedFile& e : boundEdits(i, bases[size_t(i)]))
                m_singles.push_back(std::move(e));
    }
    size_t singles() const { return m_singles.size(); }
    // Edit `id`: a single edit, or from singles() on, two or three single
    // edits of one design (on different lines) drawn from the id.
    EditedFile at(size_t id) const {
        if (id < m_singles.size()) return m_singles[id];
        std::mt19937 rng{unsigned(id)};
        const auto [first, last] = m_ranges[rng() % m_ranges.size()];
        const int count = 2 + int(rng() % 2);
        EditedFile out;
        std::set<int> lines;
        QStringList kinds;
        for (int tries = 0; int(kinds.size()) < count && tries < 50; ++tries) {
            const EditedFile& e = m_singles[first + rng() % (last - first)];
            if (std::any_of(e.edits.begin(), e.edits.end(), [&](const Edit& x) { return lines.count(x.line) > 0; }))
                continue;
            for (const Edit& x : e.edits) lines.insert(x.line);
            out.base = e.base;
            out.edits.insert(out.edits.end(), e.edits.begin(), e.edits.end());
            kinds << e.kind;
        }
        out.kind = kinds.join(QLatin1Char('+'));
        return out;
    }

private:
    std::vector<EditedFile> m_singles;
    std::vector<std::pair<size_t, size_t>> m_ranges;
};

// The sample of a run: `count` edits from `seed`, about a quarter of them
// combinations; or the ids of RCWALL_EDITED_IDS.
std::vector<size_t> sample(const Edits& all, int count, unsigned seed) {
    const QString ids = qEnvironmentVariable("RCWALL_EDITED_IDS");
    std::vector<size_t> out;
    if (!ids.isEmpty()) {
        for (const QString& s : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) out.push_back(s.trimmed().toULongLong());
        return out;
    }
    std::mt19937 rng(seed);
    std::vector<size_t> singles(all.singles());
    std::iota(singles.begin(), singles.end(), size_t(0));
    std::shuffle(singles.begin(), singles.end(), rng);
    size_t next = 0;
    for (int i = 0; i < count; ++i) {
        if (rng() % 4 == 0 || next == singles.size()) out.push_back(all.singles() + rng() % 1000000u);
        else out.push_back(singles[next++]);
    }
    return out;
}

QString describe(const EditedFile& e, const std::vector<Base>& bases) {
    QStringList parts;
    const QStringList& l = bases[size_t(e.base)].lines;
    for (const Edit& x : e.edits)
        if (l[x.line - 1] != x.value)
            parts << QStringLiteral("line %1 \"%2\" -> \"%3\"").arg(lineName(x.line), l[x.line - 1], x.value);
    return QStringLiteral("%1 [%2] %3").arg(bases[size_t(e.base)].name, e.kind, parts.join(QStringLiteral("; ")));
}

QStringList editedLines(const EditedFile& e, const std::vector<Base>& bases) {
    QStringList l = bases[size_t(e.base)].lines;
    for (const Edit& x : e.edits) l[x.line - 1] = x.value;
    return l;
}

bool writeLines(const QString& path, const QStringList& lines) {
    QStringEncoder enc("windows-31j", QStringConverter::Flag::Stateless);
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += enc.encode(l);
        bytes += "\r\n";
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// ---- one file --------------------------------------------------------------------------------

struct Outcome {
    bool refused = false;    // the reader refused the file: nothing to ask
    bool finished = false;   // opened finished
    bool exempt = false;     // the section KA typed on the section screen
    QString reason;          // an unfinished open's reason
    // What failed, each as "kind: what differs" (the category) and its detail.
    std::vector<std::pair<QString, QString>> failures;
};

QStringList inputsOf(const ProjectFile& f) {
    QStringList out;
    for (int n = 1; n <= kLines; ++n) out << normalised(n, f.line(n));
    return out;
}

QStringList inputsOf(const QStringList& lines) {
    QStringList out;
    for (int n = 1; n <= kLines; ++n) out << normalised(n, lines.value(n - 1));
    return out;
}

// The option group of a choice line, and how many of its choices the lines hold.
const std::vector<int>* groupOf(int n) {
    static const std::vector<std::vector<int>> groups = optionGroups();
    for (const std::vector<int>& g : groups)
        if (std::find(g.begin(), g.end(), n) != g.end()) return &g;
    return nullptr;
}

// The input lines that differ: "names" for the category, "detail" with the
// values. A choice of a group the file holds with no choice or with two is
// named by its group: the screens hold one choice of a group at the most.
std::pair<QString, QString> differingInputs(const QStringList& a, const QStringList& b) {
    QStringList names, detail;
    for (int n = 1; n <= kLines; ++n) {
        if (!isInput(n) || a[n - 1] == b[n - 1]) continue;
        QString name = lineName(n);
        if (const std::vector<int>* g = formOf(n) == F::Choice ? groupOf(n) : nullptr) {
            const auto chosen = std::count_if(g->begin(), g->end(), [&](int m) { return isTrue(a[m - 1]); });
            if (chosen != 1)
                name = QStringLiteral("group %1..%2 held with %3 choices").arg(g->front()).arg(g->back()).arg(chosen);
        }
        if (!names.contains(name)) names << name;
        detail << QStringLiteral("line %1: \"%2\" -> \"%3\"").arg(lineName(n), a[n - 1], b[n - 1]);
    }
    return {names.join(QStringLiteral(", ")), detail.join(QStringLiteral("\n    "))};
}

// A message with its numbers taken out, to group the files it stops.
QString withoutNumbers(QString s) {
    static const QRegularExpression number(QStringLiteral("-?[0-9][0-9.eE+-]*"));
    s.replace(number, QStringLiteral("#"));
    return s.replace(QLatin1Char('\n'), QStringLiteral(" / "));
}

QString openReason(ScriptedShell& sh) {
    const QString text = sh.messages().empty() ? QString() : sh.messages().front().text;
    return text.section(QLatin1Char('\n'), 1);   // after the open's own sentence
}

// Whether the design reads the number of line n, from the file's own
// choices: a box a choice hides or leaves unused may hold anything.
bool numberRead(int n, const QStringList& l) {
    const auto choice = [&](int m) { return isTrue(l.value(m - 1)); };
    const auto check = [&](int m) { return projectfile::readInteger(l.value(m - 1)).value_or(0) != 0; };
    const auto some = [&](int m) { return f32(leadingNumber(l.value(m - 1))) != 0.0f; };
    const bool seismic = choice(23);
    switch (n) {
    case 17: case 87: case 88: return seismic;                     // short-term tension, Kh, Kv
    case 19: return choice(20);                                    // KA typed
    case 34: return some(38) || some(34);                          // the heel
    case 35: return some(39) || some(35);                          // the toe
    // The covers of the parts the wall has (D and F from 1 m of slab).
    case 144: return some(38);
    case 145: return f32(leadingNumber(l.value(37))) >= 1.0f;
    case 146: return some(39);
    case 147: return f32(leadingNumber(l.value(38))) >= 1.0f;
    case 45: return some(39) || !l.value(44).trimmed().isEmpty();  // front surcharge: with a toe, or filled
    case 41: return check(72) && !seismic;                         // the fence
    case 109: return seismic && check(108);                        // the surcharge inertia
    case 117: return seismic && check(116) && (choice(85) || choice(86));
    case 148: return choice(70);                                   // the key
    case 80: case 81: case 82: return choice(70) && choice(1);     // the key of building practice
    case 179: case 180: case 181: return choice(70) && choice(2);  // the key of road practice
    // The cover dialog's boxes: filled from the section screen's covers
    // each time it opens.
    case 112: case 113: case 114: case 115: return false;
    default: return true;
    }
}

// The numbers a finished open holds outside their rows, where the design
// reads them.
QStringList inadmissibleNumbers(const QStringList& l) {
    QStringList out;
    for (int n = 1; n <= kLines; ++n) {
        const NumberRange* r = rangeOfLine(n);
        if (!r || !numberRead(n, l)) continue;
        const QString v = l.value(n - 1);
        // A row admitting any value still has its largest.
        if (r->admits == Admits::Any && (numberBoxMissing(v) || r->upper == kNoUpperBound)) continue;
        if (numberBoxMissing(v) || !admits(*r, f32(leadingNumber(v))))
            out << QStringLiteral("line %1 \"%2\"").arg(lineName(n), v);
    }
    return out;
}

// The input lines an unfinished open changed without naming them: the
// message names a line by its field, or a computed coefficient by its symbol.
QStringList changedUnnamed(const QStringList& inFile, const QStringList& opened, const QString& message) {
    QStringList out;
    const std::map<int, QString> symbols = {{13, QStringLiteral("μ=")}, {14, QStringLiteral("δ=")},
                                            {19, QStringLiteral("KA=")}, {120, QStringLiteral("KA=")}};
    for (int n = 1; n <= kLines; ++n) {
        if (!isInput(n) || inFile[n - 1] == opened[n - 1]) continue;
        if (message.contains(projectfile::fieldName(n))) continue;
        if (const auto it = symbols.find(n); it != symbols.end() && message.contains(it->second)) continue;
        out << lineName(n);
    }
    return out;
}

// ---- the open's path: where it stops, and what it says ------------------------------------
//
// An unfinished open that names a refusal stops where the presses then
// stop, with the same refusal; it has changed no line the path computes after that press (the
// design conditions' coefficients at "寸法の入力 >", the section's KA at
// "断面計算 >", the bars after it), apart from what the choice rules change;
// stopped at "寸法の入力 >" by an input a coefficient is computed from, it
// has left that coefficient as the file holds it. No sentence asks for what
// the open has done: nothing is to be computed again, and a coefficient
// asked for holds no number.

// Edits that showed the open's path wrong once: the coefficients computed
// without a practice chosen, a bar outside its list before a refusal, and
// a section KA typed on the section screen (outside its row, empty, or under
// an edited design conditions' KA) that the open kept while the presses'
// "断面計算 >" replaced it, a computed KA the open could not compute asked
// after the seismic dialog, and a computed δ its angles no longer give.
constexpr size_t kFoundOnThePath[] = {7405,  539603, 11300, 10174,  20112, 10634,
                                     7002,  840838, 18589, 19615, 531869, 731633};

struct PathTally {
    int stoppedAsThePresses = 0;   // unfinished opens whose refusal is where the presses stop
    int stoppedOtherwise = 0;      // with a refusal the presses do not meet first
    int withoutRefusal = 0;        // naming only what they changed
};
PathTally g_pathTally;

// The press of the person's path a stop is at, in order; 0 for none.
int pressStage(const QString& where) {
    if (where == QStringLiteral("寸法の入力 >")) return 1;
    if (where == QStringLiteral("安定性の検討")) return 2;
    if (where == QStringLiteral("断面計算 >")) return 3;
    if (where == QStringLiteral("応力度計算")) return 5;
    return 0;
}

// The lines the path computes, with the press that computes them: the
// coefficients of the design conditions before the gate lets the person on,
// the section's KA at "断面計算 >", the bars with their parts after it.
int computedAtStage(int n) {
    if (n == 13 || n == 14 || n == 19) return 1;
    if (n == 120) return 3;
    if (n >= 121 && n <= 127) return 4;
    return 0;
}

// What the refusals of the inputs of each design-conditions coefficient say
// of them: μ of φB, δ of β, φ, the load case and the seismic entries, KA
// of those and δ.
QStringList inputsRefusedFor(int n) {
    const QStringList seismicDelta = {QStringLiteral("材料の許容応力度の計算方法"),
                                      QStringLiteral("地平面と水平面とのなす角度"), QStringLiteral("（背面土）"),
                                      QStringLiteral("常時又は地震時"), QStringLiteral("震度"),
                                      QStringLiteral("計算方法"), QStringLiteral("地域別補正係数")};
    if (n == 13) return {QStringLiteral("（基礎地盤）")};
    if (n == 14) return seismicDelta;
    if (n == 19) return seismicDelta + QStringList{QStringLiteral("（安定計算時）")};
    return {};
}

// A refusal with the box it names taken off, to hold the open's against the
// press's (the screen shows the box by its focus).
QString withoutBoxNamed(QString s) {
    static const QRegularExpression box(QStringLiteral("（[^（]*）$"));
    return s.remove(box);
}

std::vector<std::pair<QString, QString>> pathFailures(const QString& message, const QString& stop,
                                                      const QStringList& ruled, const QStringList& opened) {
    std::vector<std::pair<QString, QString>> out;
    const QStringList said = message.split(QLatin1Char('\n')).mid(1);
    // Requests, and the boxes that hold no number when they are true.
    const std::pair<QString, std::vector<int>> requests[] = {
        {QStringLiteral("主働土圧係数を入力又は計算してください。"), {19, 120}},
        {QStringLiteral("底盤の摩擦係数を入力又は計算してください。"), {13}},
        {QStringLiteral("壁面摩擦角を入力してください。（安定計算時）"), {14}},
    };
    for (const QString& l : said) {
        if (l.contains(QStringLiteral("計算し直してください")))
            out.push_back({QStringLiteral("opened unfinished, asking to compute again what it computed"), l});
        for (const auto& [request, boxes] : requests)
            if (l.contains(request) &&
                std::none_of(boxes.begin(), boxes.end(), [&](int n) { return numberBoxMissing(opened.value(n - 1)); }))
                out.push_back({QStringLiteral("opened unfinished, asking for a coefficient it put in its box"), l});
    }
    // The refusal: the last sentence, unless it says what the open changed.
    const QString last = said.isEmpty() ? QString() : said.back();
    if (last.isEmpty() || last.endsWith(QStringLiteral("ました。")) || last.endsWith(QStringLiteral("外れます。"))) {
        ++g_pathTally.withoutRefusal;
        return out;
    }
    const int stage = pressStage(stop.section(QStringLiteral(": "), 0, 0));
    if (stage == 0 || withoutBoxNamed(stop.section(QStringLiteral(": "), 1)) != withoutBoxNamed(last)) {
        ++g_pathTally.stoppedOtherwise;
        out.push_back({QStringLiteral("opened unfinished, stopping at another refusal than the presses: ") + withoutNumbers(last),
                       QStringLiteral("the open stopped at \"%1\"; the presses stop at \"%2\"; the open's message: %3")
                           .arg(last, stop.isEmpty() ? QStringLiteral("(they pass)") : stop, said.join(QStringLiteral(" / ")))});
        return out;
    }
    ++g_pathTally.stoppedAsThePresses;
    // A bar whose number the list does not hold never reached the screen:
    // named as such, it is no line the path computed.
    const auto outsideItsList = [&](int n) {
        const QString field = QStringLiteral("「%1」").arg(projectfile::fieldName(n));
        return std::any_of(said.begin(), said.end(), [&](const QString& l) {
            return l.contains(field) && l.contains(QStringLiteral("鉄筋の一覧にない"));
        });
    };
    for (int n = 1; n <= kLines; ++n) {
        const int computed = computedAtStage(n);
        if (computed == 0 || opened[n - 1] == ruled[n - 1] || (computed == 4 && outsideItsList(n))) continue;
        bool after = computed > stage;
        if (computed == stage && stage == 1)
            for (const QString& input : inputsRefusedFor(n)) after = after || last.contains(input);
        if (after)
            out.push_back({QStringLiteral("opened unfinished, changing a line after its first refusal: ") + lineName(n),
                           QStringLiteral("line %1: \"%2\" -> \"%3\"; stopped at %4; the open's message: %5")
                               .arg(lineName(n), ruled[n - 1], opened[n - 1], stop, said.join(QStringLiteral(" / ")))});
    }
    return out;
}

// The input lines of a file as the choice rules leave them.
QStringList inputsAfterTheRules(const QString& path) {
    ProjectFile f = readProjectFile(path).file;
    applyChoiceRules(f);
    return inputsOf(f);
}

Outcome openAndPress(const QString& path, const QStringList& fileLinesRead, const QString& editedFields,
                     ScriptedShell& sh) {
    Outcome out;
    std::unique_ptr<MDIForm1> mw = startMainWindow();
    sh.reset();
    sh.setNextFileName(path);
    mw->Men_FOpn->trigger();
    const ProjectOpenResult result = lastProjectOpenResult();
    if (result == ProjectOpenResult::Refused || result == ProjectOpenResult::Cancelled) {
        out.refused = true;
        stopMainWindow(mw);
        return out;
    }
    out.finished = result == ProjectOpenResult::Opened;
    const QStringList inFile = inputsOf(fileLinesRead);
    const QStringList opened = inputsOf(projectFileFromScreens());
    const QStringList reportOpened = out.finished ? wholeReport() : QStringList();
    const QString reason = openReason(sh);
    out.reason = reason;
    // The exception: a section KA other than the one "断面計算 >" carries over.
    out.exempt = sectionKaOtherThanHandedOver();
    if (out.finished) {
        if (const auto [names, detail] = differingInputs(inFile, opened); !names.isEmpty())
            out.failures.push_back({QStringLiteral("opened finished, the open changed inputs: ") + names, detail});
        if (const QStringList bad = inadmissibleNumbers(fileLinesRead); !bad.isEmpty())
            out.failures.push_back({QStringLiteral("opened finished holding a number outside its row: ") +
                                        bad.join(QStringLiteral(", ")).section(QLatin1Char('"'), 0, 0),
                                    bad.join(QStringLiteral(", "))});
    } else if (const QStringList unnamed = changedUnnamed(inFile, opened, reason); !unnamed.isEmpty()) {
        out.failures.push_back({QStringLiteral("opened unfinished, the message does not name a line it changed: ") +
                                    unnamed.join(QStringLiteral(", ")),
                                QStringLiteral("open's reason: ") + reason});
    }
    if (out.finished && out.exempt) {
        stopMainWindow(mw);
        return out;
    }
    const QString stop = pressThroughChecks(sh);
    const QStringList pressed = inputsOf(projectFileFromScreens());
    // What the open changed already is named once, as the open's: the
    // presses are held to what they change beyond it.
    const bool openChanged = out.finished && !out.failures.empty();
    const auto [pNames, pDetail] = differingInputs(openChanged ? opened : inFile, pressed);
    if (out.finished) {
        if (!stop.isEmpty()) {
            out.failures.push_back({QStringLiteral("opened finished, the checks stop: ") + withoutNumbers(stop), stop});
        } else if (!pNames.isEmpty()) {
            out.failures.push_back({QStringLiteral("opened finished, the presses change inputs: ") + pNames, pDetail});
        } else if (!openChanged) {
            const QStringList reportPressed = wholeReport();
            if (reportPressed != reportOpened)
                out.failures.push_back({QStringLiteral("opened finished, the report after the presses differs (edited %1)").arg(editedFields),
                                        QStringLiteral("report opened vs pressed:\n    ") +
                                            firstDifference(reportOpened, reportPressed).replace(QLatin1Char('\n'), QStringLiteral("\n  "))});
        }
    } else if (stop.isEmpty() && differingInputs(inFile, pressed).first.isEmpty()) {
        out.failures.push_back({QStringLiteral("opened unfinished, but the path passes and changes nothing: ") + withoutNumbers(reason),
                                QStringLiteral("open's reason: ") + reason});
    }
    if (!out.finished)
        for (auto& f : pathFailures(sh.messages().front().text, stop, inputsAfterTheRules(path), opened))
            out.failures.push_back(std::move(f));
    stopMainWindow(mw);
    return out;
}

// The bound checks of one opened file, as failures of its outcome. A file
// of one edit: 1e30 on a number line the design reads is refused naming
// the box, ten times the largest of the example designs is not refused by
// its row. Any file: a seismic design whose Kh reads 0 does not open
// finished, and one edit of Kh to 0 is refused naming the box.
std::vector<std::pair<QString, QString>> boundFailures(const EditedFile& e, const QStringList& lines, const Outcome& o) {
    std::vector<std::pair<QString, QString>> out;
    if (o.refused) return out;
    const bool seismic = isTrue(lines.value(22));
    const auto names = [&](int n, const NumberRange& r) {
        for (const char* name : {r.name, r.roadName})
            if (name && o.reason.contains(QString::fromUtf8(name))) return true;
        return o.reason.contains(projectfile::fieldName(n)) ||
               (n == kKhLine && (o.reason.contains(QStringLiteral("Kh")) || o.reason.contains(QStringLiteral("Kho"))));
    };
    const bool khZero = seismic && !numberBoxMissing(lines.value(kKhLine - 1)) &&
                        f32(leadingNumber(lines.value(kKhLine - 1))) == 0.0f;
    if (khZero) {
        ++g_boundCounts.refusedKhZero;
        if (o.finished)
            out.push_back({QStringLiteral("bound: a seismic design with Kh 0 opened finished"), QString()});
        else if (e.edits.size() == 1 && e.edits[0].line == kKhLine && !names(kKhLine, numberRange(NumberBox::HorizontalSeismicCoeff)))
            out.push_back({QStringLiteral("bound: Kh 0 refused without naming the box"), QStringLiteral("open's reason: ") + o.reason});
    }
    if (e.edits.size() != 1) return out;
    const int n = e.edits[0].line;
    const NumberRange* r = rangeOfLine(n);
    if (!r || r->upper == kNoUpperBound || !numberRead(n, lines)) return out;
    const QString v = e.edits[0].value;
    if (v == QStringLiteral("1e30")) {
        ++g_boundCounts.refused1e30;
        if (o.finished)
            out.push_back({QStringLiteral("bound: 1e30 opened finished on ") + lineName(n), QString()});
        else if (!names(n, *r))
            out.push_back({QStringLiteral("bound: 1e30 refused without naming the box on ") + lineName(n),
                           QStringLiteral("open's reason: ") + o.reason});
    } else if (const auto it = tenTimesTheLargest().find(n); it != tenTimesTheLargest().end() &&
                                                             v == QString::number(it->second, 'g', 7)) {
        ++g_boundCounts.admittedTenTimes;
        // The row's own sentence for a value above its largest.
        const QString aboveLargest = rangeRefusal(r->box, std::nextafter(r->upper, 3.4e38f));
        const QString aboveLargestRoad = rangeRefusal(r->box, std::nextafter(r->upper, 3.4e38f), DesignStandard::Road);
        if (!admits(*r, f32(it->second)) || o.reason.contains(aboveLargest) || o.reason.contains(aboveLargestRoad))
            out.push_back({QStringLiteral("bound: ten times the largest refused by its row on ") + lineName(n),
                           QStringLiteral("open's reason: ") + o.reason});
    }
    return out;
}

struct Tally {
    int tried = 0, refused = 0, finished = 0, unfinished = 0, exempt = 0, failed = 0;
    std::map<QString, int> byKind;
    // category -> count, first example
    std::map<QString, std::pair<int, QString>> categories;
    // category -> the lines edited in its files, and how often
    std::map<QString, std::map<QString, int>> editedIn;
    QStringList firstFailures;
    QStringList unfinishedOpens;   // edit: the open's reason
    double seconds = 0;
};

Tally runEdits(const std::vector<Base>& bases, const std::vector<EditedFile>& files, const std::vector<size_t>& ids) {
    Tally run;
    ScopedScriptedShell sh;
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("RCWALL_EDITED_KEEP");
    if (!keep.isEmpty()) QDir().mkpath(keep);
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < files.size(); ++i) {
        const EditedFile& e = files[i];
        const QStringList lines = editedLines(e, bases);
        const QString path = dir.filePath(QStringLiteral("edited.rcy"));
        if (!writeLines(path, lines)) {
            ADD_FAILURE() << "cannot write " << path.toStdString();
            continue;
        }
        QStringList fields;
        for (const Edit& x : e.edits)
            if (bases[size_t(e.base)].lines[x.line - 1] != x.value) fields << lineName(x.line);
        // RCWALL_EDITED_TRACE=1 names each file before it is opened.
        if (qEnvironmentVariableIsSet("RCWALL_EDITED_TRACE"))
            std::fprintf(stderr, "edit %zu: %s\n", ids[i], qPrintable(describe(e, bases)));
        Outcome o = openAndPress(path, lines, fields.join(QStringLiteral(", ")), *sh);
        for (auto& f : boundFailures(e, lines, o)) o.failures.push_back(std::move(f));
        if (++run.tried % 100 == 0) std::fprintf(stderr, "edited files: %d of %zu\n", run.tried, files.size());
        if (o.refused) {
            ++run.refused;
            continue;
        }
        ++(o.finished ? run.finished : run.unfinished);
        if (!o.finished) run.unfinishedOpens << QStringLiteral("%1 %2: %3").arg(ids[i]).arg(bases[size_t(e.base)].name, o.reason);
        if (o.exempt && o.finished) ++run.exempt;
        const QString name = QStringLiteral("edit %1: %2").arg(ids[i]).arg(describe(e, bases));
        if (o.failures.empty()) continue;
        ++run.failed;
        QStringList details;
        for (const auto& [category, detail] : o.failures) {
            ++run.byKind[category.section(QLatin1Char(':'), 0, 0).section(QStringLiteral(" ("), 0, 0)];
            for (const QString& field : fields) ++run.editedIn[category][field];
            auto& c = run.categories[category];
            if (c.first++ == 0) c.second = name + QStringLiteral("\n  ") + detail;
            details << category + QStringLiteral("\n    ") + detail;
        }
        if (run.firstFailures.size() < 5) run.firstFailures << name + QStringLiteral("\n  ") + details.join(QStringLiteral("\n  "));
        if (!keep.isEmpty())
            QFile::copy(path, QStringLiteral("%1/%2-%3").arg(keep).arg(ids[i]).arg(bases[size_t(e.base)].name));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

void writeCatalogue(const Tally& run, const QString& heading) {
    QDir().mkpath(rctest::buildDir() + QStringLiteral("/pictures"));
    QFile f(rctest::buildDir() + QStringLiteral("/pictures/edited_files_failures.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QString text = heading + QStringLiteral("\n\n");
    std::vector<std::pair<QString, std::pair<int, QString>>> sorted(run.categories.begin(), run.categories.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    for (const auto& [category, c] : sorted) {
        QStringList edited;
        for (const auto& [field, n] : run.editedIn.at(category)) edited << QStringLiteral("%1 x%2").arg(field).arg(n);
        text += QStringLiteral("[%1] %2\n  lines edited in these files: %3\n  %4\n\n")
                    .arg(c.first)
                    .arg(category, edited.join(QStringLiteral(", ")), c.second);
    }
    f.write(text.toUtf8());
}

// How the unfinished opens of a run stopped.
void printPathTally() {
    std::printf("unfinished opens: %d stopped where the presses stop, %d at another refusal, %d naming only their changes\n",
                g_pathTally.stoppedAsThePresses, g_pathTally.stoppedOtherwise, g_pathTally.withoutRefusal);
}

}  // namespace

// Every design the edits start from opens finished, and the path through
// the checks leaves it and its report as they were.
TEST(EditedFilesProperty, TheDesignsEditedOpenFinishedAndStayAsOpened) {
    installReportFonts();
    const std::vector<Base> bases = loadBases();
    ASSERT_GE(bases.size(), 10u);
    std::vector<EditedFile> files;
    std::vector<size_t> ids;
    for (int i = 0; i < int(bases.size()); ++i) {
        files.push_back({i, QStringLiteral("as saved"), {}});
        ids.push_back(size_t(i));
    }
    const Tally run = runEdits(bases, files, ids);
    EXPECT_EQ(run.finished, int(bases.size())) << run.unfinishedOpens.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(run.failed, 0) << run.firstFailures.join(QStringLiteral("\n")).toStdString();
}

TEST(EditedFilesProperty, AnEditedFileOpensFinishedExactlyWhenThePathLeavesItAsItIs) {
    installReportFonts();
    const std::vector<Base> bases = loadBases();
    ASSERT_GE(bases.size(), 10u);
    const Edits all(bases);
    const int count = qEnvironmentVariableIsSet("RCWALL_EDITED_FILES") ? qEnvironmentVariableIntValue("RCWALL_EDITED_FILES")
                                                                        : kSuiteFiles;
    const unsigned seed = qEnvironmentVariableIsSet("RCWALL_EDITED_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("RCWALL_EDITED_SEED"))
                              : kSuiteSeed;
    std::vector<size_t> ids = sample(all, count, seed);
    if (!qEnvironmentVariableIsSet("RCWALL_EDITED_FILES") && !qEnvironmentVariableIsSet("RCWALL_EDITED_IDS"))
        ids.insert(ids.end(), std::begin(kFoundOnce), std::end(kFoundOnce));
    if (!qEnvironmentVariableIsSet("RCWALL_EDITED_FILES") && !qEnvironmentVariableIsSet("RCWALL_EDITED_IDS"))
        ids.insert(ids.end(), std::begin(kFoundOnThePath), std::end(kFoundOnThePath));
    std::vector<EditedFile> files;
    for (size_t id : ids) files.push_back(all.at(id));
    const Tally run = runEdits(bases, files, ids);

    QStringList kinds;
    for (const auto& [kind, n] : run.byKind) kinds << QStringLiteral("%1: %2").arg(kind).arg(n);
    const QString summary =
        QStringLiteral("edited files: %1 tried from seed %2 (%3 single edits of %4 designs), %5 refused by the reader, "
                       "%6 opened finished (%7 with the section KA typed), %8 unfinished, %9 failed; %10 s, %11 s a file\n  %12")
            .arg(run.tried)
            .arg(seed)
            .arg(all.singles())
            .arg(bases.size())
            .arg(run.refused)
            .arg(run.finished)
            .arg(run.exempt)
            .arg(run.unfinished)
            .arg(run.failed)
            .arg(run.seconds, 0, 'f', 1)
            .arg(run.tried ? run.seconds / run.tried : 0.0, 0, 'f', 2)
            .arg(kinds.join(QStringLiteral("\n  ")));
    std::printf("%s\n", qPrintable(summary));
    printPathTally();
    std::printf("printed comparisons read in the reports: %d\n", reopen::printedComparisonsChecked);
    std::printf("bounds: %d files with 1e30 on a number line in use, %d with ten times the largest, %d seismic with Kh 0\n",
                g_boundCounts.refused1e30, g_boundCounts.admittedTenTimes, g_boundCounts.refusedKhZero);
    writeCatalogue(run, summary);
    EXPECT_EQ(run.failed, 0) << run.categories.size() << " kinds of failure, in build-test/pictures/edited_files_failures.txt; the first:\n"
                             << run.firstFailures.join(QStringLiteral("\n")).toStdString();
    // Most files are read: the property is not asked of nothing.
    EXPECT_GE((run.tried - run.refused) * 2, run.tried);
}

// The bound edits alone: 1e30 and ten times the example designs' largest on
// every number line, Kh 0 in the seismic case. The suite's run takes a
// seeded sample of them and every Kh 0; a longer one takes more (all with a
// count above theirs):
//   RCWALL_EDITED_BOUNDS=5000 build-test/test_app_forms --gtest_filter='EditedFilesProperty.EveryNumber*'
TEST(EditedFilesProperty, EveryNumberLineRefuses1e30AndAdmitsTenTimesTheLargest) {
    installReportFonts();
    const std::vector<Base> bases = loadBases();
    ASSERT_GE(bases.size(), 10u);
    const Edits all(bases);
    std::vector<size_t> bounds, khZero;
    for (size_t id = 0; id < all.singles(); ++id) {
        const EditedFile e = all.at(id);
        if (e.kind != QStringLiteral("bound")) continue;
        (e.edits[0].line == kKhLine && e.edits[0].value == QStringLiteral("0") ? khZero : bounds).push_back(id);
    }
    // Every 1e30 of the back surcharge and of the key's height and width:
    // a full run once found the surcharge with the deduction ticked and the
    // key's height reaching the model before their rows were asked.
    std::vector<size_t> foundOnce;
    for (size_t id : bounds) {
        const EditedFile e = all.at(id);
        const int n = e.edits[0].line;
        if ((n == 44 || n == 80 || n == 82 || n == 179 || n == 181) && e.edits[0].value == QStringLiteral("1e30"))
            foundOnce.push_back(id);
    }
    const int count = qEnvironmentVariableIsSet("RCWALL_EDITED_BOUNDS") ? qEnvironmentVariableIntValue("RCWALL_EDITED_BOUNDS") : 60;
    std::mt19937 rng(kSuiteSeed);
    std::shuffle(bounds.begin(), bounds.end(), rng);
    if (int(bounds.size()) > count) bounds.resize(size_t(count));
    std::vector<size_t> ids = khZero;
    ids.insert(ids.end(), bounds.begin(), bounds.end());
    if (!qEnvironmentVariableIsSet("RCWALL_EDITED_BOUNDS"))
        for (size_t id : foundOnce)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::vector<EditedFile> files;
    for (size_t id : ids) files.push_back(all.at(id));
    g_boundCounts = {};
    const Tally run = runEdits(bases, files, ids);
    std::printf("bound edits: %d tried (%zu with Kh 0), %d opened finished, %d unfinished, %d failed; %d files with 1e30 on "
                "a number line in use, %d with ten times the largest, %d seismic with Kh 0; %.1f s\n",
                run.tried, khZero.size(), run.finished, run.unfinished, run.failed, g_boundCounts.refused1e30,
                g_boundCounts.admittedTenTimes, g_boundCounts.refusedKhZero, run.seconds);
    EXPECT_EQ(run.failed, 0) << run.firstFailures.join(QStringLiteral("\n")).toStdString();
    // The sample asks each kind of bound.
    EXPECT_GT(g_boundCounts.refused1e30, 0);
    EXPECT_GT(g_boundCounts.admittedTenTimes, 0);
    EXPECT_GT(g_boundCounts.refusedKhZero, 0);
}
