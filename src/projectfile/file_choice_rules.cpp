#include "projectfile/file_choice_rules.h"

#include "model/TaggedValue.h"
#include "model/choice_rules.h"
#include "platform/numbers.h"
#include "projectfile/project_file.h"

#include <initializer_list>

namespace {

// Lines of the choices and boxes the rules read or change.
namespace line {
constexpr int slope = 11;   // β
constexpr int ka = 19, kaTyped = 20, kaComputed = 21, normal = 22, seismic = 23;
constexpr int shortTermTension = 17;
constexpr int deduction = 71, fenceHeight = 41, fence = 72;
constexpr int fenceSketchFirst = 75, fenceSketchLast = 79;
constexpr int methodK1 = 84, methodK2 = 85, methodD1 = 86;
constexpr int seismicFirst = 84, seismicLast = 91;              // the seismic dialog
constexpr int normalMethodsFirst = 92, normalMethodsLast = 97;  // the normal case's check methods
constexpr int seismicMethodsFirst = 98, stabilityInertia = 108, stabilityInertiaHeight = 109;
constexpr int sectionInertia = 116, sectionInertiaHeight = 117;
constexpr int sectionKaTyped = 118, sectionKaComputed = 119, sectionKa = 120;
constexpr int firstBar = 121, lastBar = 127;
constexpr int deltaFlag = projectfile::kDesignLines;
}  // namespace line

// The option of a group the screens hold after the file's lines: the last
// line of the group that selects one (an option selected clears the others).
int lastChosen(const ProjectFile& f, std::initializer_list<int> group) {
    int chosen = 0;
    for (int n : group)
        if (f.choice(n)) chosen = n;
    return chosen;
}

class Rules {
public:
    explicit Rules(ProjectFile& f) : m_f(f) {}

    // The line to its empty value (a choice False, a check 0, a text empty);
    // true when that changed it.
    bool clear(int n) {
        const ProjectFile empty;
        if (m_f.line(n) == empty.line(n)) return false;
        // A choice or check already off, written another way, is off.
        switch (projectfile::lineSpec(n).form) {
        case ProjectValueForm::Choice:
        case ProjectValueForm::Shown:
            if (!m_f.choice(n)) return false;
            break;
        case ProjectValueForm::Check:
            if (m_f.check(n) == 0) return false;
            break;
        default: break;
        }
        m_f.setText(n, empty.line(n));
        m_out.changedLines.insert(n);
        return true;
    }
    void choose(int n, bool on) {
        if (m_f.choice(n) == on) return;
        m_f.setChoice(n, on);
        m_out.changedLines.insert(n);
    }
    void set(int n, const QString& text) {
        if (m_f.text(n) == text) return;
        m_f.setText(n, text);
        m_out.changedLines.insert(n);
    }
    // Clears the lines; the names of the fields that held something, once each.
    QStringList clearAll(int first, int last) {
        QStringList names;
        for (int n = first; n <= last; ++n)
            if (clear(n) && !names.contains(projectfile::fieldName(n))) names << projectfile::fieldName(n);
        return names;
    }
    void note(const QString& s) { m_out.notes << s; }
    FileChoiceRules result() { return m_out; }

private:
    ProjectFile& m_f;
    FileChoiceRules m_out;
};

QString quoted(const QStringList& names) {
    QStringList q;
    for (const QString& n : names) q << QStringLiteral("「%1」").arg(n);
    return q.join(QString());
}

}  // namespace

LoadCase loadCaseOfFile(const ProjectFile& f) {
    switch (lastChosen(f, {line::normal, line::seismic})) {
    case line::normal: return LoadCase::Normal;
    case line::seismic: return LoadCase::Seismic;
    default: return LoadCase::None;
    }
}

SeismicLoadMethod seismicMethodOfFile(const ProjectFile& f) {
    switch (lastChosen(f, {line::methodK1, line::methodK2, line::methodD1})) {
    case line::methodK1: return SeismicLoadMethod::SeismicEarthPressure;
    case line::methodK2: return SeismicLoadMethod::InertiaWithNormalPressure;
    case line::methodD1: return SeismicLoadMethod::InertiaWithSeismicPressure;
    default: return SeismicLoadMethod::None;
    }
}

KaSource kaSourceOfFile(const ProjectFile& f) {
    switch (lastChosen(f, {line::kaTyped, line::kaComputed})) {
    case line::kaTyped: return KaSource::Direct;
    case line::kaComputed: return KaSource::Computed;
    default: return KaSource::None;
    }
}

FileChoiceRules applyChoiceRules(ProjectFile& f) {
    Rules r(f);
    const LoadCase loadCase = loadCaseOfFile(f);

    // "常時": the seismic dialog and the seismic check methods are discarded,
    // the short-term rebar stress and the computed wall friction go.
    if (!seismicInputsAdmitted(loadCase)) {
        QStringList names = r.clearAll(line::seismicFirst, line::seismicLast);
        names << r.clearAll(line::seismicMethodsFirst, line::stabilityInertiaHeight);
        names << r.clearAll(line::shortTermTension, line::shortTermTension);
        if (!computedWallFrictionAdmitted(loadCase) && TaggedValue(f.text(line::deltaFlag)) == TaggedValue(1)) {
            r.set(line::deltaFlag, projectfile::printInteger(0));
            names << projectfile::fieldName(line::deltaFlag);
        }
        names.removeDuplicates();
        if (!names.isEmpty())
            r.note(QStringLiteral("常時の計算には地震時の入力を用いないので、%1を消去しました。").arg(quoted(names)));
    }
    // "地震時": the normal case's check methods are discarded.
    if (!normalCheckMethodsAdmitted(loadCase)) {
        const QStringList names = r.clearAll(line::normalMethodsFirst, line::normalMethodsLast);
        if (!names.isEmpty())
            r.note(QStringLiteral("地震時の計算には常時の検討方法を用いないので、%1を消去しました。").arg(quoted(names)));
    }

    const SeismicLoadMethod method = seismicMethodOfFile(f);
    // The seismic earth pressure and a sloping backfill admit only KA from
    // its formula: a typed one, or one in the box with no source, goes as
    // the dialog's "ＯＫ" and leaving the β box leave it.
    const QString slope = f.text(line::slope);
    if (!typedKaAdmitted(loadCase, method, f32(leadingNumber(slope)))) {
        const KaSource ka = kaSourceOfFile(f);
        const QString was = f.text(line::ka);
        bool changed = false;
        if (ka == KaSource::Direct) {
            r.choose(line::kaTyped, false);
            changed = true;
        }
        if (ka != KaSource::Computed && r.clear(line::ka)) changed = true;
        const QString why = !typedKaAdmitted(loadCase, method)
                                ? QStringLiteral("地震時土圧による計算方法では")
                                : QStringLiteral("地平面と水平面とのなす角度 β=%1 では").arg(projectfile::quotedValue(slope));
        if (changed)
            r.note(QStringLiteral("%1主働土圧係数を直接入力できないので、ファイルの KA=%2 を消去しました。")
                       .arg(why, was.isEmpty() ? QStringLiteral("空欄") : projectfile::quotedValue(was)));
    }

    const KaSource ka = kaSourceOfFile(f);
    if (!surchargeDeductionAdmitted(ka) && r.clear(line::deduction))
        r.note(QStringLiteral("主働土圧係数を計算する場合は上載荷重から５kN/m2を差し引かないので、「%1」のチェックを外しました。")
                   .arg(projectfile::fieldName(line::deduction)));

    // The fence height: only with the fence ticked, in the normal case.
    {
        const QString was = f.text(line::fenceHeight);
        if (!fenceHeightAdmitted(loadCase, f.check(line::fence) == 1) && r.clear(line::fenceHeight))
            r.note(QStringLiteral("フェンスの荷重は「%1」の常時の計算にだけ用いるので、「%2」%3 を消去しました。")
                       .arg(projectfile::fieldName(line::fence), projectfile::fieldName(line::fenceHeight),
                            projectfile::quotedValue(was)));
        // The seismic case's screen withdraws the height's box and the
        // fence's sketch with it (the tick stays).
        if (loadCase == LoadCase::Seismic && f.check(line::fence) == 1)
            r.clearAll(line::fenceSketchFirst, line::fenceSketchLast);
    }

    // The surcharge inertia's height: the stability's (the seismic
    // check-method dialog) while its box is ticked, which a seismic method
    // chosen afterwards leaves as it is; the section design's as
    // "断面計算 >" leaves it, only under a wall-inertia method.
    const struct {
        int tick, height;
        bool admitted;
    } heights[] = {{line::stabilityInertia, line::stabilityInertiaHeight,
                    stabilityInertiaHeightAdmitted(loadCase, f.check(line::stabilityInertia) == 1)},
                   {line::sectionInertia, line::sectionInertiaHeight,
                    surchargeInertiaHeightAdmitted(loadCase, method, f.check(line::sectionInertia) == 1)}};
    for (const auto& h : heights) {
        const QString was = f.text(h.height);
        if (!h.admitted && r.clear(h.height))
            r.note(QStringLiteral("上載荷重の慣性力を算入しないので、「%1」%2 を消去しました。")
                       .arg(projectfile::fieldName(h.height), projectfile::quotedValue(was)));
    }

    // A section design that was started (a bar chosen) has a KA source of
    // its own while the conditions have one; one without takes the
    // conditions' source, as "断面計算 >" hands it over.
    bool sectionStarted = false;
    for (int n = line::firstBar; n <= line::lastBar; ++n)
        if (f.position(n).value_or(-1) >= 0) sectionStarted = true;
    const KaSource sectionKa = [&] {
        switch (lastChosen(f, {line::sectionKaTyped, line::sectionKaComputed})) {
        case line::sectionKaTyped: return KaSource::Direct;
        case line::sectionKaComputed: return KaSource::Computed;
        default: return KaSource::None;
        }
    }();
    if (sectionStarted && !sectionKaSourceAdmitted(ka, sectionKa)) {
        r.choose(line::sectionKaTyped, ka == KaSource::Direct);
        r.choose(line::sectionKaComputed, ka == KaSource::Computed);
        // The typed KA as the section screen shows it; a computed one is
        // worked out again by the replay.
        if (ka == KaSource::Direct)
            r.set(line::sectionKa, formatNumber(SingleStore()(leadingNumber(f.text(line::ka))), QStringLiteral("0.0#")));
        r.note(QStringLiteral("断面計算の主働土圧係数は設計条件の主働土圧係数（%1）を引き継ぐので、「%2」を%1に変えました。")
                   .arg(ka == KaSource::Direct ? QStringLiteral("直接入力") : QStringLiteral("計算する"),
                        projectfile::fieldName(line::sectionKa)));
    }
    return r.result();
}
