// The wall screen's verdict rows and the report's stability page decide O.K
// and NG by the same rules: held against each other where the rules are
// decided, the resultant on the base edge and beyond it, and each factor
// exactly at its limit and just below it.
#include "form4_screen_fixture.h"
#include "report/printed_comparisons.h"
#include "report/recording_text.h"

#include "report/page_surface.h"
#include "report/pages/printed_comparison.h"
#include "report/pages/stability_page.h"
#include "platform/numbers.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

class Form4VerdictAgreement : public Form4Screen {
protected:
    // The reference wall checked with the normal rules, its rows on show.
    Form4& checkedReferenceWall() {
        Form4& f = form();
        fillReferenceWall();
        chooseNormalRule(&Form14::opt6);
        forms().get<Form14>().opt4->setValue(true);
        press(f.cmd3);
        EXPECT_TRUE(f.Label26->Visible()) << lastMessage().toStdString();
        return f;
    }
};

struct Verdicts {
    bool overturning, eccentricity, bearing, sliding;
    bool operator==(const Verdicts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Verdicts& v) {
    return os << "overturning " << v.overturning << ", eccentricity " << v.eccentricity << ", bearing " << v.bearing
              << ", sliding " << v.sliding;
}

// What the screen shows after its rows are written from the model.
Verdicts screenVerdicts(Form4& f) {
    f.writeOverturningRows();
    f.writeBearingRow();
    f.writeSlidingRow();
    return {f.Label28->Caption().endsWith(QStringLiteral("O.K")), f.Label52->Caption().endsWith(QStringLiteral("O.K")),
            f.Label36->Caption() == QStringLiteral("∴O.K"), f.Label40->Caption().endsWith(QStringLiteral("O.K"))};
}

// What the stability page prints for the same model and choices.
Verdicts reportVerdicts(const Form4& f) {
    RecordingSurface s(defaultPageGeometry(), 11);
    writeStabilityPage(s, designModel(), f.stabilityPageChoices());
    Verdicts v{false, false, false, false};
    bool sawOverturning = false, sawEccentricity = false, sawBearing = false, sawSliding = false;
    for (const RecordedPage& p : s.pages())
        for (const QString& l : rctest::recordingText(p, true, false)) {
            if (l.contains(QStringLiteral("転 倒 安 全 率"))) {
                sawOverturning = true;
                v.overturning = l.contains(QStringLiteral("∴ O.K"));
            } else if (l.contains(QStringLiteral("偏　心　距　離"))) {
                sawEccentricity = true;
                v.eccentricity = l.contains(QStringLiteral("∴ O.K"));
            } else if (l.contains(QStringLiteral("kN/m2  ∴"))) {
                sawBearing = true;
                v.bearing = l.contains(QStringLiteral("∴ O.K"));
            } else if (l.contains(QStringLiteral("滑 動 安 全 率"))) {
                sawSliding = true;
                v.sliding = l.contains(QStringLiteral("∴ O.K"));
            }
        }
    EXPECT_TRUE(sawOverturning && sawEccentricity && sawBearing && sawSliding);
    return v;
}

// Every line the stability page prints for the model and the screen's choices.
QStringList reportLines(const Form4& f) {
    RecordingSurface s(defaultPageGeometry(), 11);
    writeStabilityPage(s, designModel(), f.stabilityPageChoices());
    QStringList out;
    for (const RecordedPage& p : s.pages())
        out << rctest::recordingText(p, true, false);
    return out;
}

QString lineWith(const QStringList& lines, const QString& marker) {
    for (const QString& l : lines)
        if (l.contains(marker)) return l;
    return QString();
}

// Each value the screen shows beside a verdict is the one the report prints
// in the same comparison (σmax and qa in the bearing line, |e| with the
// sign the report gives it).
void expectScreenValuesPrinted(const Form4& f) {
    const QStringList lines = reportLines(f);
    const QString overturning = lineWith(lines, QStringLiteral("転 倒 安 全 率"));
    EXPECT_TRUE(overturning.contains(QStringLiteral("=") + f.Label27->Caption() + QStringLiteral(" ")))
        << f.Label27->Caption().toStdString() << " / " << overturning.toStdString();
    const QString eccentricity = lineWith(lines, QStringLiteral("偏　心　距　離  e="));
    EXPECT_TRUE(eccentricity.contains(f.Label51->Caption() + QStringLiteral("m ")))
        << f.Label51->Caption().toStdString() << " / " << eccentricity.toStdString();
    // σmax's value line comes two lines after its formula.
    const qsizetype maxAt = lines.indexOf(lineWith(lines, QStringLiteral("最 大 接 地 圧 σmax=")));
    ASSERT_GE(maxAt, 0);
    ASSERT_LT(maxAt + 2, lines.size());
    const QString maxValue = f.Label31->Caption() == QStringLiteral("－") ? QStringLiteral("=－")
                                                                         : QStringLiteral("=%1kN/m2").arg(f.Label31->Caption());
    EXPECT_TRUE(lines[maxAt + 2].trimmed().endsWith(maxValue)) << maxValue.toStdString() << " / " << lines[maxAt + 2].toStdString();
    const QString bearing = lineWith(lines, QStringLiteral("kN/m2  ∴"));
    EXPECT_TRUE(bearing.contains(QStringLiteral(" ") + f.Label34->Caption() + QStringLiteral("kN/m2")))
        << f.Label34->Caption().toStdString() << " / " << bearing.toStdString();
    const QString sliding = lineWith(lines, QStringLiteral("滑 動 安 全 率"));
    EXPECT_TRUE(sliding.contains(QStringLiteral("=") + f.Label39->Caption() + QStringLiteral(" ")))
        << f.Label39->Caption().toStdString() << " / " << sliding.toStdString();
}

}  // namespace

TEST_F(Form4VerdictAgreement, ScreenAndReportDecideTheEdgesAlike) {
    Form4& f = checkedReferenceWall();
    ASSERT_TRUE(f.Label26->Visible());
    const DesignModel computed = designModel();
    const float B = computed.BaseWidth;
    const float half = f32(double(B) / 2.0), sixth = f32(double(B) / 6.0);

    struct Case {
        const char* name;
        std::function<void(DesignModel&)> set;
        Verdicts expected;
    };
    const Case cases[] = {
        {"as computed", [](DesignModel&) {}, {true, true, true, true}},
        {"F exactly 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = 1.5f; }, {true, true, true, true}},
        {"F just below 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = std::nextafter(1.5f, 0.0f); },
         {false, true, true, true}},
        {"e exactly B/6", [=](DesignModel& m) { m.Eccentricity = sixth; }, {true, true, true, true}},
        {"e just beyond B/6", [=](DesignModel& m) { m.Eccentricity = std::nextafter(sixth, 1e9f); },
         {true, false, true, true}},
        {"σmax exactly qa", [](DesignModel& m) { m.BasePressureMax = m.AllowableBearing; }, {true, true, true, true}},
        {"σmax just above qa",
         [](DesignModel& m) { m.BasePressureMax = std::nextafter(m.AllowableBearing, 1e9f); },
         {true, true, false, true}},
        {"Fs exactly 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = 1.5f; }, {true, true, true, true}},
        {"Fs just below 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = std::nextafter(1.5f, 0.0f); },
         {true, true, true, false}},
        // On the edge: no pressure figure, so bearing fails; the factors decide the rest.
        {"resultant on the edge", [=](DesignModel& m) { m.Eccentricity = half; }, {true, false, false, true}},
        {"resultant on the edge, toe side negative", [=](DesignModel& m) { m.Eccentricity = -half; },
         {true, false, false, true}},
        // Beyond it the wall overturns: every check fails, whatever the factors.
        {"resultant beyond the edge", [=](DesignModel& m) { m.Eccentricity = std::nextafter(half, 1e9f); },
         {false, false, false, false}},
        // Where "0.000" would round onto the limit.
        {"F in the band under 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = 1.4996f; }, {false, true, true, true}},
        {"e in the band beyond B/6", [=](DesignModel& m) { m.Eccentricity = sixth + 0.0004f; }, {true, false, true, true}},
        {"σmax in the band above qa", [](DesignModel& m) { m.BasePressureMax = m.AllowableBearing + 0.0004f; },
         {true, true, false, true}},
        {"Fs in the band under 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = 1.4996f; }, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designModel() = computed;
        c.set(designModel());
        const Verdicts screen = screenVerdicts(f);
        EXPECT_EQ(screen, c.expected);
        EXPECT_EQ(reportVerdicts(f), screen);
        expectScreenValuesPrinted(f);
    }
}

// What the rows show just under, at and just over each limit: the usual
// "0.000" (qa "0.0") wherever it reads as the verdict says, and more
// decimals only where it would contradict it.
TEST_F(Form4VerdictAgreement, ScreenValuesReadAsTheirVerdictsAtTheEdges) {
    Form4& f = checkedReferenceWall();
    ASSERT_TRUE(f.Label26->Visible());
    const DesignModel computed = designModel();
    ASSERT_EQ(formatNumber(f32(double(computed.BaseWidth) / 6.0), QStringLiteral("0.000")), "0.325");
    ASSERT_EQ(computed.AllowableBearing, 100.0f);
    ASSERT_LT(computed.BasePressureMin, 99.0f);

    using L = VbLabel* Form4::*;
    struct Case {
        const char* name;
        std::function<void(DesignModel&)> set;
        L value;
        const char* shown;
        L verdict;
        const char* verdictText;
    };
    const Case cases[] = {
        {"F in the band under 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = 1.4996f; }, &Form4::Label27, "1.4996",
         &Form4::Label28, "< 1.5∴NG"},
        {"F just under 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = std::nextafter(1.5f, 0.0f); },
         &Form4::Label27, "1.4999999", &Form4::Label28, "< 1.5∴NG"},
        {"F at 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = 1.5f; }, &Form4::Label27, "1.500", &Form4::Label28,
         "> 1.5∴O.K"},
        {"F just over 1.5", [](DesignModel& m) { m.OverturningSafetyFactor = 1.5004f; }, &Form4::Label27, "1.500",
         &Form4::Label28, "> 1.5∴O.K"},
        {"F under 1.5 outside the band", [](DesignModel& m) { m.OverturningSafetyFactor = 1.49f; }, &Form4::Label27,
         "1.490", &Form4::Label28, "< 1.5∴NG"},
        {"e just under B/6", [](DesignModel& m) { m.Eccentricity = 0.3246f; }, &Form4::Label51, "0.325", &Form4::Label52,
         "< B/6∴O.K"},
        {"e at B/6", [](DesignModel& m) { m.Eccentricity = f32(double(m.BaseWidth) / 6.0); }, &Form4::Label51, "0.325",
         &Form4::Label52, "< B/6∴O.K"},
        {"e just over B/6", [](DesignModel& m) { m.Eccentricity = 0.3254f; }, &Form4::Label51, "0.3254", &Form4::Label52,
         "> B/6∴NG"},
        {"e just over B/6, heel side", [](DesignModel& m) { m.Eccentricity = -0.3254f; }, &Form4::Label51, "0.3254",
         &Form4::Label52, "> B/6∴NG"},
        {"σmax just under qa", [](DesignModel& m) { m.BasePressureMax = 99.9996f; }, &Form4::Label31, "100.000",
         &Form4::Label36, "∴O.K"},
        {"σmax at qa", [](DesignModel& m) { m.BasePressureMax = 100.0f; }, &Form4::Label31, "100.000", &Form4::Label36,
         "∴O.K"},
        {"σmax just over qa", [](DesignModel& m) { m.BasePressureMax = 100.0004f; }, &Form4::Label31, "100.0004",
         &Form4::Label36, "∴NG"},
        // qa "0.0" rounds up past σmax: qa gains the decimal it needs.
        {"σmax just over a qa that rounds up", [](DesignModel& m) {
             m.AllowableBearing = 99.96f;
             m.BasePressureMax = 99.97f;
         }, &Form4::Label34, "99.96", &Form4::Label36, "∴NG"},
        {"σmax just under a qa that rounds up", [](DesignModel& m) {
             m.AllowableBearing = 99.96f;
             m.BasePressureMax = 99.95f;
         }, &Form4::Label34, "100.0", &Form4::Label36, "∴O.K"},
        {"Fs in the band under 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = 1.4996f; }, &Form4::Label39, "1.4996",
         &Form4::Label40, "< 1.5∴NG"},
        {"Fs at 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = 1.5f; }, &Form4::Label39, "1.500", &Form4::Label40,
         "> 1.5∴O.K"},
        {"Fs just over 1.5", [](DesignModel& m) { m.SlidingSafetyFactor = 1.5004f; }, &Form4::Label39, "1.500",
         &Form4::Label40, "> 1.5∴O.K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designModel() = computed;
        c.set(designModel());
        screenVerdicts(f);
        EXPECT_EQ((f.*c.value)->Caption(), QString::fromUtf8(c.shown));
        // Shown whole: a value that gained decimals is never cut off by its label.
        VbLabel* shown = f.*c.value;
        EXPECT_LE(QFontMetricsF(shown->font()).horizontalAdvance(shown->Caption()), shown->contentsRect().width());
        // ...and in the screen's size wherever it fits in that (the row before may have shrunk it).
        if (QFontMetricsF(f.font()).horizontalAdvance(shown->Caption()) <= shown->contentsRect().width())
            EXPECT_EQ(shown->font().pointSizeF(), f.font().pointSizeF());
        else
            EXPECT_LT(shown->font().pointSizeF(), f.font().pointSizeF());
        EXPECT_EQ((f.*c.verdict)->Caption(), QString::fromUtf8(c.verdictText));
        // The bearing row's sign between σmax and qa reads true as well.
        const bool bearingOk = f.Label36->Caption() == QStringLiteral("∴O.K");
        EXPECT_TRUE(printedComparisonHolds(f.Label31->Caption(), f.Label34->Caption(),
                                           bearingOk ? Reads::NotAbove : Reads::Above))
            << f.Label31->Caption().toStdString() << f.Label33->Caption().toStdString() << f.Label34->Caption().toStdString();
        expectScreenValuesPrinted(f);
    }
}

// With a building-practice key: the sliding row without the key and the row
// with it, at their limits (1.0 and 1.5) and beyond the base edge.
TEST_F(Form4VerdictAgreement, KeyStageRowsAgreeWithTheReport) {
    Form4& f = checkedReferenceWall();
    ASSERT_TRUE(f.Label26->Visible());
    sh->onNextModal<Form19>([](Form19& d) { d.hide(); });
    f.opt6->setValue(true);
    DesignModel computed = designModel();
    computed.KeyHeight = 0.5f;
    computed.KeyWidth = 0.4f;
    computed.KeyPosition = 1.0f;
    const float half = f32(double(computed.BaseWidth) / 2.0);

    struct Case {
        const char* name;
        float fs, fk, e;
        bool slidingOk, keyOk;
    };
    const Case cases[] = {
        {"both exactly at their limits", 1.0f, 1.5f, 0.1f, true, true},
        {"both just below", std::nextafter(1.0f, 0.0f), std::nextafter(1.5f, 0.0f), 0.1f, false, false},
        {"both in the band under their limits", 0.9996f, 1.4996f, 0.1f, false, false},
        {"both in the band over their limits", 1.0004f, 1.5004f, 0.1f, true, true},
        {"on the edge", 1.2f, 1.6f, half, true, true},
        {"beyond the edge", 1.2f, 1.6f, std::nextafter(half, 1e9f), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designModel() = computed;
        designModel().SlidingSafetyFactor = c.fs;
        designModel().KeySlidingSafetyFactor = c.fk;
        designModel().Eccentricity = c.e;
        f.writeKeyStage();
        const bool screenSliding = f.Label48->Caption().endsWith(QStringLiteral("O.K"));
        const bool screenKey = f.Label40->Caption().endsWith(QStringLiteral("O.K"));
        EXPECT_EQ(screenSliding, c.slidingOk);
        EXPECT_EQ(screenKey, c.keyOk);
        // A factor under its limit never shows as the limit ("1.000" beside "< 1.0∴NG").
        if (c.fs < 1.0f) {
            EXPECT_TRUE(printedComparisonHolds(f.Label47->Caption(), QStringLiteral("1.0"), Reads::Below))
                << f.Label47->Caption().toStdString();
        }
        if (c.fk < 1.5f) {
            EXPECT_TRUE(printedComparisonHolds(f.Label39->Caption(), QStringLiteral("1.5"), Reads::Below))
                << f.Label39->Caption().toStdString();
        }

        RecordingSurface s(defaultPageGeometry(), 11);
        writeStabilityPage(s, designModel(), f.stabilityPageChoices());
        int slidingLines = 0, keyLines = 0;
        for (const RecordedPage& p : s.pages()) {
            for (const QString& l : rctest::recordingText(p, true, false)) {
                if (l.contains(QStringLiteral("滑 動 安 全 率"))) {
                    ++slidingLines;
                    EXPECT_EQ(l.contains(QStringLiteral("突起を設ける")), screenSliding) << l.toStdString();
                    if (f.Label47->Caption() != QStringLiteral("－")) {
                        EXPECT_TRUE(l.contains(QStringLiteral("=") + f.Label47->Caption() + QStringLiteral(" ")))
                            << f.Label47->Caption().toStdString() << " / " << l.toStdString();
                    }
                } else if (!l.contains(QStringLiteral("安 全 率")) &&
                           (l.contains(QStringLiteral(" > 1.5")) || l.contains(QStringLiteral(" < 1.5")))) {
                    // The key's factor, printed with the decimals its comparison needs.
                    ++keyLines;
                    EXPECT_EQ(l.contains(QStringLiteral("∴ O.K")), screenKey) << l.toStdString();
                    // ("－" on the screen where the key's factor rests on pressures stored as 0.)
                    if (f.Label39->Caption() != QStringLiteral("－")) {
                        EXPECT_TRUE(l.contains(QStringLiteral("=") + f.Label39->Caption() + QStringLiteral(" ")))
                            << f.Label39->Caption().toStdString() << " / " << l.toStdString();
                    }
                }
            }
            const PrintedComparisons read = printedComparisons(p.printedLines());
            EXPECT_TRUE(read.falseOnes.isEmpty()) << read.falseOnes.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(slidingLines, 1);
        EXPECT_GE(keyLines, 1);
    }
}

// A factor that reaches its limit in a wall whose resultant lies outside the
// base fails for that reason alone: the row shows the true comparison and
// says why, as the report's line does, and never "2.100 < 1.5∴NG".
TEST_F(Form4VerdictAgreement, AValueReachingItsLimitOutsideTheBaseReadsTrue) {
    Form4& f = checkedReferenceWall();
    ASSERT_TRUE(f.Label26->Visible());
    const DesignModel computed = designModel();
    const float B = computed.BaseWidth;
    const float half = f32(double(B) / 2.0);
    ASSERT_GE(computed.OverturningSafetyFactor, 1.5f);

    struct Case {
        const char* name;
        VbOptionButton* Form14::*rule;
        std::function<void(DesignModel&)> set;
        const char* overturning;  // Label28
        const char* sliding;      // Label40
    };
    const char* beyond = "> 1.5 底版の外∴NG";
    const Case cases[] = {
        {"beyond the heel edge, factors over 1.5", &Form14::opt6,
         [=](DesignModel& m) {
             m.Eccentricity = -(half + 0.4f);
             m.FoundationCohesion = 0.0f;
             m.SlidingSafetyFactor = 2.1f;
         },
         beyond, beyond},
        {"beyond the toe edge, factors over 1.5", &Form14::opt1,
         [=](DesignModel& m) {
             m.Eccentricity = std::nextafter(half, 1e9f);
             m.FoundationCohesion = 0.0f;
             m.SlidingSafetyFactor = 1.5f;
         },
         beyond, beyond},
        {"beyond the edge, factors under 1.5", &Form14::opt1,
         [=](DesignModel& m) {
             m.Eccentricity = half + 0.4f;
             m.OverturningSafetyFactor = 0.7f;
             m.FoundationCohesion = 0.0f;
             m.SlidingSafetyFactor = 1.4996f;
         },
         "< 1.5∴NG", "< 1.5∴NG"},
        {"d beyond B/3 with the resultant beyond the heel edge", &Form14::opt2,
         [=](DesignModel& m) {
             m.Eccentricity = -(half + 0.4f);
             m.ResultantPosition = B + 0.4f;
             m.FoundationCohesion = 0.0f;
             m.SlidingSafetyFactor = 2.1f;
         },
         "> B/3 底版の外∴NG", beyond},
        {"d under B/3 beyond the toe edge", &Form14::opt2,
         [=](DesignModel& m) {
             m.Eccentricity = half + 0.4f;
             m.ResultantPosition = -0.4f;
         },
         "< B/3∴NG", nullptr},
        // On the edge the factors still decide overturning and sliding.
        {"on the edge", &Form14::opt1, [=](DesignModel& m) { m.Eccentricity = half; }, "> 1.5∴O.K", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseNormalRule(c.rule);
        designModel() = computed;
        c.set(designModel());
        screenVerdicts(f);
        EXPECT_EQ(f.Label28->Caption(), QString::fromUtf8(c.overturning));
        if (c.sliding) {
            EXPECT_EQ(f.Label40->Caption(), QString::fromUtf8(c.sliding));
        }
        for (VbLabel* verdict : {f.Label28, f.Label40}) {
            // Shown whole in its label.
            EXPECT_LE(QFontMetricsF(verdict->font()).horizontalAdvance(verdict->Caption()),
                      verdict->contentsRect().width())
                << verdict->Caption().toStdString();
            EXPECT_GE(verdict->font().pointSizeF(), 7.0);
        }
        // The report's line says the same: the true comparison, and the reason.
        const QStringList lines = reportLines(f);
        const QString caption = f.Label28->Caption();
        const QString line = lineWith(lines, caption.startsWith(QStringLiteral("> B/3")) || caption.startsWith(QStringLiteral("< B/3"))
                                                  ? QStringLiteral(" B/3=")
                                                  : QStringLiteral("転 倒 安 全 率"));
        ASSERT_FALSE(line.isEmpty());
        if (caption.contains(QStringLiteral("底版の外"))) {
            EXPECT_TRUE(line.contains(QStringLiteral("合力の作用位置が底版の外 ∴ NG"))) << line.toStdString();
        } else {
            EXPECT_FALSE(line.contains(QStringLiteral("底版の外"))) << line.toStdString();
        }
        const QString sliding = lineWith(lines, QStringLiteral("滑 動 安 全 率"));
        EXPECT_EQ(f.Label40->Caption().contains(QStringLiteral("底版の外")),
                  sliding.contains(QStringLiteral("底版の外")))
            << f.Label40->Caption().toStdString() << " / " << sliding.toStdString();
        if (c.rule == &Form14::opt6) expectScreenValuesPrinted(f);
    }
    // Back within the base the verdicts return to their usual texts and size.
    chooseNormalRule(&Form14::opt6);
    designModel() = computed;
    screenVerdicts(f);
    EXPECT_EQ(f.Label28->Caption(), QStringLiteral("> 1.5∴O.K"));
    EXPECT_EQ(f.Label28->font().pointSizeF(), f.font().pointSizeF());
    EXPECT_EQ(f.Label40->font().pointSizeF(), f.font().pointSizeF());
}
