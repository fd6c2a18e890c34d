// The wall screen's verdict rows and the report's stability page decide O.K
// and NG by the same rules: held against each other where the rules are
// decided, the resultant on the base edge and beyond it, and each factor
// exactly at its limit and just below it.
#include "form4_screen_fixture.h"
#include "report/printed_comparisons.h"
#include "report/recording_text.h"

#include "report/page_surface.h"
#include "report/pages/stability_page.h"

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        designModel() = computed;
        c.set(designModel());
        const Verdicts screen = screenVerdicts(f);
        EXPECT_EQ(screen, c.expected);
        EXPECT_EQ(reportVerdicts(f), screen);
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

        RecordingSurface s(defaultPageGeometry(), 11);
        writeStabilityPage(s, designModel(), f.stabilityPageChoices());
        int slidingLines = 0, keyLines = 0;
        for (const RecordedPage& p : s.pages()) {
            for (const QString& l : rctest::recordingText(p, true, false)) {
                if (l.contains(QStringLiteral("滑 動 安 全 率"))) {
                    ++slidingLines;
                    EXPECT_EQ(l.contains(QStringLiteral("突起を設ける")), screenSliding) << l.toStdString();
                } else if (!l.contains(QStringLiteral("安 全 率")) &&
                           (l.contains(QStringLiteral(" > 1.5")) || l.contains(QStringLiteral(" < 1.5")))) {
                    // The key's factor, printed with the decimals its comparison needs.
                    ++keyLines;
                    EXPECT_EQ(l.contains(QStringLiteral("∴ O.K")), screenKey) << l.toStdString();
                }
            }
            const PrintedComparisons read = printedComparisons(p.printedLines());
            EXPECT_TRUE(read.falseOnes.isEmpty()) << read.falseOnes.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(slidingLines, 1);
        EXPECT_GE(keyLines, 1);
    }
}
