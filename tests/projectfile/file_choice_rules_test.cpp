// What a choice of a project file clears, unticks or hands over, applied to
// the file's lines as the screens apply it when the choice is made: the
// rules change nothing of a design a session saved, and each change they
// make to another file is named.
#include "model/choice_rules.h"
#include "projectfile/file_choice_rules.h"
#include "projectfile/project_file.h"
#include "test_support.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

ProjectFile fixture(const char* name) {
    const ProjectFileReadResult r =
        readProjectFile(rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name));
    EXPECT_TRUE(r.ok) << name << ": " << r.reason.toStdString();
    return r.file;
}

// The road-practice seismic wall with heel, toe and key: D1, KA computed,
// the surcharge inertia ticked at 1.5 m in both dialogs.
ProjectFile seismicD1() { return fixture("road_seismic_key_finished.rcy"); }

}  // namespace

TEST(ChoiceRules, WhatEachChoiceAdmits) {
    using M = SeismicLoadMethod;
    const M methods[] = {M::None, M::SeismicEarthPressure, M::InertiaWithNormalPressure, M::InertiaWithSeismicPressure};
    for (const LoadCase c : {LoadCase::None, LoadCase::Normal, LoadCase::Seismic}) {
        for (const M m : methods) {
            const bool mononobeOkabe = m == M::SeismicEarthPressure || m == M::InertiaWithSeismicPressure;
            EXPECT_EQ(typedKaAdmitted(c, m), c == LoadCase::Normal || !mononobeOkabe);
            // A sloping backfill, rising or falling, admits only a computed KA.
            EXPECT_EQ(typedKaAdmitted(c, m, 0.0f), typedKaAdmitted(c, m));
            EXPECT_FALSE(typedKaAdmitted(c, m, 10.0f));
            EXPECT_FALSE(typedKaAdmitted(c, m, -0.5f));
            const bool inertia = c == LoadCase::None || (c == LoadCase::Seismic && m != M::SeismicEarthPressure);
            EXPECT_EQ(surchargeInertiaAdmitted(c, m), inertia);
            EXPECT_EQ(surchargeInertiaHeightAdmitted(c, m, true), inertia);
            EXPECT_FALSE(surchargeInertiaHeightAdmitted(c, m, false));
        }
        EXPECT_EQ(seismicInputsAdmitted(c), c != LoadCase::Normal);
        EXPECT_EQ(computedWallFrictionAdmitted(c), c != LoadCase::Normal);
        EXPECT_EQ(normalCheckMethodsAdmitted(c), c != LoadCase::Seismic);
        EXPECT_EQ(stabilityInertiaHeightAdmitted(c, true), c != LoadCase::Normal);
        EXPECT_FALSE(stabilityInertiaHeightAdmitted(c, false));
    }
    // The section's KA source: either one, once the conditions have one
    // (the indicators' clicks change the conditions' side alone).
    using K = KaSource;
    for (const K section : {K::None, K::Direct, K::Computed}) {
        EXPECT_TRUE(sectionKaSourceAdmitted(K::None, section));
        EXPECT_EQ(sectionKaSourceAdmitted(K::Direct, section), section != K::None);
        EXPECT_EQ(sectionKaSourceAdmitted(K::Computed, section), section != K::None);
    }
    EXPECT_TRUE(surchargeDeductionAdmitted(KaSource::None));
    EXPECT_TRUE(surchargeDeductionAdmitted(KaSource::Direct));
    EXPECT_FALSE(surchargeDeductionAdmitted(KaSource::Computed));
}

// Every design the program saved from a session keeps every line.
TEST(FileChoiceRules, ADesignSavedFromASessionKeepsEveryLine) {
    const QDir dir(rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile"));
    int files = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.rcy")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        ProjectFile f = fixture(name.toUtf8().constData());
        const QStringList before = f.lines();
        const FileChoiceRules r = applyChoiceRules(f);
        EXPECT_EQ(r.notes.join(QStringLiteral(" / ")).toStdString(), "");
        EXPECT_TRUE(r.changedLines.isEmpty());
        EXPECT_TRUE(f.lines() == before);
        ++files;
    }
    EXPECT_GE(files, 10);
}

// Each rule on a file that breaks it: the lines it changes, to what, and one
// note naming the change.
TEST(FileChoiceRules, EachRuleChangesWhatTheScreensWouldAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(ProjectFile&)> edit;
        std::vector<std::pair<int, const char*>> after;   // lines as the rules leave them
        const char* note;                                  // a part of one of the notes
    };
    const Case cases[] = {
        {"the normal case keeps no seismic input",
         [](ProjectFile& f) { f.setChoice(22, true); f.setChoice(23, false); f.setText(178, " 1 "); },
         {{84, "False"}, {86, "False"}, {87, ""}, {88, ""}, {89, "False"}, {98, "False"}, {102, "False"},
          {108, " 0 "}, {109, ""}, {17, ""}, {178, " 0 "}, {116, " 1 "}, {117, ""}},
         "常時の計算には地震時の入力を用いないので、「地震時水平荷重の計算方法」「設計水平震度」"},
        {"the seismic case keeps no normal-case check method",
         [](ProjectFile& f) { f.setChoice(92, true); f.setChoice(96, true); },
         {{92, "False"}, {96, "False"}, {98, "True"}},
         "地震時の計算には常時の検討方法を用いないので、「転倒に対する検討」「滑動に対する検討」を消去しました。"},
        {"a typed KA under the seismic earth pressure",
         [](ProjectFile& f) { f.setChoice(20, true); f.setChoice(21, false); f.setText(19, "0.40"); },
         {{20, "False"}, {21, "False"}, {19, ""}},
         "地震時土圧による計算方法では主働土圧係数を直接入力できないので、ファイルの KA=0.40 を消去しました。"},
        {"a KA with no source under the seismic earth pressure",
         [](ProjectFile& f) { f.setChoice(21, false); f.setText(19, "0.30"); },
         {{20, "False"}, {19, ""}},
         "ファイルの KA=0.30 を消去しました。"},
        {"the deduction under a computed KA",
         [](ProjectFile& f) { f.setCheck(71, 1); },
         {{71, " 0 "}, {21, "True"}},
         "「上載荷重から５kN/m2を差し引いて算定する。」のチェックを外しました。"},
        {"the section inertia height with its tick cleared",
         [](ProjectFile& f) { f.setCheck(116, 0); },
         {{117, ""}, {109, "1.5"}},
         "「上載荷重の慣性力の作用位置（断面計算）」1.5 を消去しました。"},
        {"the section inertia height under the seismic earth pressure (the stability's stays)",
         [](ProjectFile& f) { f.setChoice(86, false); f.setChoice(84, true); f.setChoice(21, true); },
         {{108, " 1 "}, {109, "1.5"}, {117, ""}, {116, " 1 "}},
         "「上載荷重の慣性力の作用位置（断面計算）」1.5 を消去しました。"},
        {"the stability inertia height with its tick cleared",
         [](ProjectFile& f) { f.setCheck(108, 0); },
         {{109, ""}, {117, "1.5"}},
         "「上載荷重の慣性力の作用位置」1.5 を消去しました。"},
        {"a typed KA on a sloping backfill",
         [](ProjectFile& f) { f.setChoice(86, false); f.setChoice(85, true); f.setChoice(21, false); f.setChoice(20, true);
                              f.setText(19, "0.40"); f.setText(11, "10"); },
         {{20, "False"}, {21, "False"}, {19, ""}, {11, "10"}},
         "地平面と水平面とのなす角度 β=10 では主働土圧係数を直接入力できないので、ファイルの KA=0.40 を消去しました。"},
        {"a KA with no source on a sloping backfill in the normal case",
         [](ProjectFile& f) { f.setChoice(23, false); f.setChoice(22, true); f.setChoice(21, false); f.setText(19, "0.30");
                              f.setText(11, "-5"); },
         {{20, "False"}, {19, ""}},
         "地平面と水平面とのなす角度 β=-5 では主働土圧係数を直接入力できないので、ファイルの KA=0.30 を消去しました。"},
        {"a section design without the conditions' KA source",
         [](ProjectFile& f) { f.setChoice(119, false); },
         {{118, "False"}, {119, "True"}, {120, "0.478"}},
         "断面計算の主働土圧係数は設計条件の主働土圧係数（計算する）を引き継ぐので"},
        {"a section design without a KA source under a typed KA",
         [](ProjectFile& f) { f.setChoice(21, false); f.setChoice(86, false); f.setChoice(85, true); f.setChoice(20, true); f.setText(19, "0.405");
                              f.setChoice(119, false); },
         {{118, "True"}, {119, "False"}, {120, "0.41"}},
         "（直接入力）を引き継ぐので、「主働土圧係数（断面計算）」を直接入力に変えました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFile f = seismicD1();
        c.edit(f);
        const FileChoiceRules r = applyChoiceRules(f);
        const QString notes = r.notes.join(QStringLiteral(" / "));
        EXPECT_TRUE(notes.contains(QString::fromUtf8(c.note))) << notes.toStdString();
        // Each change is said once, and a line changed is a line said.
        EXPECT_EQ(QSet<QString>(r.notes.begin(), r.notes.end()).size(), r.notes.size());
        EXPECT_FALSE(r.changedLines.isEmpty());
        for (const auto& [n, text] : c.after)
            EXPECT_EQ(f.line(n).toStdString(), text) << "line " << n;
        // Applied again, the rules find nothing more to change.
        EXPECT_TRUE(applyChoiceRules(f).notes.isEmpty());
    }
}

// What stays: a typed KA where it is admitted, a section KA typed on the
// section screen (replaced only by a press of "断面計算 >", as in a
// session), a computed section KA under a KA whose indicator was clicked
// afterwards, the stability's inertia tick and height under a seismic method
// chosen after them, a computed KA on a sloping backfill, and a section
// design never started.
TEST(FileChoiceRules, WhatTheScreensLeaveStays) {
    const std::pair<const char*, std::function<void(ProjectFile&)>> cases[] = {
        {"typed KA under wall inertia with the normal earth pressure",
         [](ProjectFile& f) { f.setChoice(86, false); f.setChoice(85, true); f.setChoice(21, false); f.setChoice(20, true); f.setCheck(71, 1);
                              f.setChoice(119, false); f.setChoice(118, true); f.setText(120, "0.46"); }},
        {"section KA typed on the section screen",
         [](ProjectFile& f) { f.setChoice(21, false); f.setChoice(86, false); f.setChoice(85, true); f.setChoice(20, true);
                              f.setChoice(119, false); f.setChoice(118, true); f.setText(120, "0.55"); }},
        {"section KA typed on the section screen under a computed KA",
         [](ProjectFile& f) { f.setChoice(119, false); f.setChoice(118, true); f.setText(120, "0.402"); }},
        {"a computed section KA under a typed KA (the indicator before 直接入力 clicked after the hand-over)",
         [](ProjectFile& f) { f.setChoice(21, false); f.setChoice(86, false); f.setChoice(85, true); f.setChoice(20, true); f.setText(19, "0.405"); }},
        {"the stability inertia and its height under K1 chosen after them",
         [](ProjectFile& f) { f.setChoice(86, false); f.setChoice(84, true); f.setText(117, ""); }},
        {"a computed KA on a sloping backfill",
         [](ProjectFile& f) { f.setText(11, "10"); }},
        {"section design never started",
         [](ProjectFile& f) { f.setChoice(119, false); for (int n = 121; n <= 127; ++n) f.setPosition(n, -1); }},
        {"no load case chosen", [](ProjectFile& f) { f.setChoice(23, false); f.setChoice(92, true); }},
    };
    for (const auto& [what, edit] : cases) {
        SCOPED_TRACE(what);
        ProjectFile f = seismicD1();
        edit(f);
        const QStringList before = f.lines();
        EXPECT_EQ(applyChoiceRules(f).notes.join(QStringLiteral(" / ")).toStdString(), "");
        EXPECT_TRUE(f.lines() == before);
    }
}
