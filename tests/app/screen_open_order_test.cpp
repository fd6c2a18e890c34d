// File>Open computes a design in the order the screens do, from nothing an
// earlier design left: every fixture opens with the same verdict, the same
// results on show and the same report in a fresh program and after any
// other design; and no dimension, however large or small, keeps the opening,
// the printed report or the drawing from finishing.
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <random>

namespace {

QString fixtureDir() { return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/"); }

QStringList fixtures() {
    QStringList out;
    for (const QString& n : QDir(fixtureDir()).entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name))
        out << fixtureDir() + n;
    return out;
}

struct Opened {
    ProjectOpenResult result;
    QStringList shown;
    QStringList report;
};

class OpenOrder : public ProjectScreens {
protected:
    Opened openAndTake(const QString& p) {
        sh->reset();
        open(p);
        return {lastProjectOpenResult(), reopen::shownResults(), reopen::wholeReport()};
    }
    void expectSame(const Opened& fresh, const Opened& again) {
        EXPECT_EQ(int(again.result), int(fresh.result));
        EXPECT_EQ(reopen::firstDifference(fresh.shown, again.shown), QString());
        EXPECT_EQ(reopen::firstDifference(fresh.report, again.report), QString());
    }
};

}  // namespace

// A seismic design on a backfill falling at 30 degrees: its wall friction
// angle comes from its own seismic angle, not from whatever angle the
// program held before (none, in a fresh program).
TEST_F(OpenOrder, SeismicSlopeDownwardsOpensFinishedInAFreshProgram) {
    const Opened fresh = openAndTake(fixtureDir() + QStringLiteral("seismic_slope_minus30.rcy"));
    EXPECT_EQ(fresh.result, ProjectOpenResult::Opened) << lastMessage().toStdString();
    EXPECT_TRUE(mw->Men_FSav->isEnabled());
}

TEST_F(OpenOrder, EveryFixtureOpensTheSameFreshAndAfterAnyOtherDesign) {
    const QStringList all = fixtures();
    ASSERT_GE(all.size(), 6);
    for (const QString& p : all) {
        SCOPED_TRACE(p.toStdString());
        restartProgram();
        const Opened fresh = openAndTake(p);
        for (const QString& before : all) {
            if (before == p) continue;
            SCOPED_TRACE("after " + before.toStdString());
            restartProgram();
            open(before);
            expectSame(fresh, openAndTake(p));
        }
        // And the same file a second time in the same program.
        expectSame(fresh, openAndTake(p));
    }
}

// A file holding Kv = 1 (which the seismic dialog refuses) opens the same in
// a fresh program, a second time, and after a design whose seismic angle
// the first open would once have read.
TEST_F(OpenOrder, VerticalCoefficientOfOneOpensTheSameEveryTime) {
    const QString p = fixtureDir() + QStringLiteral("seismic_kv_one.rcy");
    const Opened fresh = openAndTake(p);
    EXPECT_EQ(fresh.result, ProjectOpenResult::OpenedIncomplete);
    expectSame(fresh, openAndTake(p));
    restartProgram();
    open(fixtureDir() + QStringLiteral("seismic_slope_minus30.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened);
    expectSame(fresh, openAndTake(p));
}

// Random large and tiny dimensions of the wall and its key, from the file
// to the printed report and the drawing: every path finishes (a hang is
// caught by the suite's time limit) and prints nothing that is not a number.
TEST_F(OpenOrder, LargeAndTinyDimensionsFinishFromFileToReport) {
    const ProjectFileReadResult base = readProjectFile(fixtureDir() + QStringLiteral("road_seismic_key.rcy"));
    ASSERT_TRUE(base.ok);
    const int dimensionLines[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 80, 81, 82, 179, 180, 181};
    const char* const values[] = {"1e9", "1e6", "12345.6", "1e-3", "1e-6", "1e-9", "1e30", "1e-30", "3e38", "0.0001"};
    std::mt19937 rng(28);
    for (int run = 0; run < 150; ++run) {
        ProjectFile f = base.file;
        const int edits = 1 + int(rng() % 3);
        QStringList what;
        for (int i = 0; i < edits; ++i) {
            const int n = dimensionLines[rng() % std::size(dimensionLines)];
            const char* v = values[rng() % std::size(values)];
            f.setText(n, QString::fromLatin1(v));
            what << QStringLiteral("line %1 = %2").arg(n).arg(QLatin1String(v));
        }
        SCOPED_TRACE(QStringLiteral("run %1: %2").arg(run).arg(what.join(", ")).toStdString());
        const QString p = path(QStringLiteral("fuzz.rcy"));
        ASSERT_TRUE(writeProjectFile(p, f).ok);
        sh->reset();
        open(p);
        const QStringList report = reopen::wholeReport();
        static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (const QString& l : report)
            ASSERT_FALSE(notANumber.match(l).hasMatch()) << l.toStdString();
    }
}
