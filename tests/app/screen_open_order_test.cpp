// File>Open computes a design in the order the screens do, from nothing an
// earlier design left: every fixture opens with the same verdict, the same
// results on show and the same report in a fresh program and after any
// other design; and no dimension, however large or small, keeps the opening,
// the printed report or the drawing from finishing.
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <map>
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
        EXPECT_EQ(reopen::firstDifference(fresh.shown, again.shown).toStdString(), "");
        EXPECT_EQ(reopen::firstDifference(fresh.report, again.report).toStdString(), "");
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

// Every fixture written with each line end (CR LF, LF, CR, with or without
// the last one), and sometimes a control character put into one of its
// lines (a lone CR or LF among them), is opened through File>Open after
// another design in the same program. A file with a control character in a
// line is refused by that line, and the design on screen stays; every other
// opens as its CR LF form opens in a fresh program, and what it saves opens
// in a fresh program to the same lines, the same results and the same report
// (the design open before sometimes has choices the next file lacks). That
// design opens finished exactly when a person's path through the checks
// passes on it, and the path then leaves the report the open gave.
//   RCWALL_OPEN_FUZZ_RUNS=500 test_app_forms --gtest_filter='OpenOrder.LineEnds*'
TEST_F(OpenOrder, LineEndsAndControlCharactersOpenAsTheFileOrNotAtAll) {
    const QStringList all = fixtures();
    ASSERT_GE(all.size(), 6);
    const int runs = qEnvironmentVariableIsSet("RCWALL_OPEN_FUZZ_RUNS") ? qEnvironmentVariableIntValue("RCWALL_OPEN_FUZZ_RUNS")
                                                                           : 24;
    std::mt19937 rng(37);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const QByteArray eols[] = {"\r\n", "\n", "\r"};
    const QByteArray controls[] = {"\r", "\n", QByteArray(1, '\x02'), "\t", "\x1b", "\x7f"};

    // A file as a fresh program opens it, and what it saves.
    struct Seen {
        Opened opened;
        QStringList saved;
    };
    std::map<QString, Seen> freshCache;
    auto openFresh = [&](const QString& p) -> const Seen& {
        auto it = freshCache.find(p);
        if (it != freshCache.end()) return it->second;
        restartProgram();
        Seen s{openAndTake(p), {}};
        const QString out = path(QStringLiteral("fresh.rcy"));
        if (s.opened.result != ProjectOpenResult::Refused) {
            EXPECT_TRUE(writeProjectFile(out, projectFileFromScreens()).ok);
            s.saved = reopen::fileLines(out);
        }
        return freshCache.emplace(p, s).first->second;
    };

    for (int run = 0; run < runs; ++run) {
        const QString base = all[pick(int(all.size()))];
        QString before = all[pick(int(all.size()))];
        // The design open before sometimes with a loaded width chosen in
        // both check-method dialogs, which the file opened next may lack.
        if (pick(2) == 0) {
            ProjectFile f = readProjectFile(before).file;
            f.setChoice(95 + pick(2), true);
            f.setChoice(104 + pick(2), true);
            before = path(QStringLiteral("before.rcy"));
            EXPECT_TRUE(writeProjectFile(before, f).ok);
        }
        const QByteArray eol = eols[pick(3)];
        QList<QByteArray> lines = bytesOf(base).split('\n');
        lines.removeLast();   // after the last CR LF
        for (QByteArray& l : lines)
            l.chop(1);        // the CR
        // Without its line end a last line that is empty is no line.
        const bool lastEnded = lines.last().isEmpty() || pick(4) != 0;
        int controlLine = 0;
        QByteArray control;
        bool exactLine = true;   // whether the refusal must name that very line
        if (pick(2) == 0) {
            controlLine = 1 + pick(int(lines.size()));
            // A CR or LF of the file's own line end would only be one more
            // line end: the other kinds. A TAB in a text box's line is kept
            // (a test of its own opens and saves one): the other lines.
            const bool textLine = controlLine <= projectfile::kAllLines &&
                                  projectfile::lineSpec(controlLine).form == ProjectValueForm::Text;
            do
                control = controls[pick(int(std::size(controls)))];
            while ((eol != "\r\n" && eol.contains(control)) || (textLine && control == "\t"));
            // Between two characters (a double-byte one is not split).
            QStringDecoder decode("windows-31j");
            QString l = decode(lines[controlLine - 1]);
            const bool inner = l.size() >= 2;
            l.insert(inner ? 1 + pick(int(l.size()) - 1) : pick(int(l.size()) + 1), QString::fromLatin1(control));
            QStringEncoder encode("windows-31j");
            lines[controlLine - 1] = encode(l);
            // A CR or LF beside a line end makes one break with it (an LF
            // after a CR line end): the file is still refused, by the line
            // that break ends.
            if ((control == "\r" || control == "\n") && !inner)
                exactLine = false;
        }
        QByteArray bytes = lines.join(eol);
        if (lastEnded) bytes += eol;
        const QString p = path(QStringLiteral("fuzzed.rcy"));
        writeBytes(p, bytes);
        SCOPED_TRACE(QStringLiteral("run %1: %2 after %3, line end %4%5%6")
                         .arg(run)
                         .arg(QFileInfo(base).fileName(), QFileInfo(before).fileName(),
                              QString::fromLatin1(eol.toPercentEncoding()), lastEnded ? "" : " (not the last)",
                              controlLine ? QStringLiteral(", %1 in line %2")
                                                .arg(QString::fromLatin1(control.toPercentEncoding()))
                                                .arg(controlLine)
                                          : QString())
                         .toStdString());

        restartProgram();
        open(before);
        const QString beforeFile = mw->CommonDialog1FileName();
        const QStringList beforeShown = reopen::shownResults();
        const Opened got = openAndTake(p);
        if (controlLine) {
            EXPECT_EQ(got.result, ProjectOpenResult::Refused);
            ASSERT_EQ(sh->messages().size(), 1u);
            // A project file with a bad line, named with what is wrong with
            // it: never "another program's file".
            EXPECT_FALSE(lastMessage().contains(QStringLiteral("プロジェクトファイルではありません。")))
                << lastMessage().toStdString();
            EXPECT_TRUE(lastMessage().contains(QStringLiteral(" 行目（"))) << lastMessage().toStdString();
            if (exactLine) {
                EXPECT_TRUE(lastMessage().contains(QStringLiteral("\n%1 行目（%2）に")
                                                       .arg(controlLine)
                                                       .arg(projectfile::fieldName(controlLine))))
                    << lastMessage().toStdString();
            }
            EXPECT_EQ(mw->CommonDialog1FileName(), beforeFile);
            EXPECT_EQ(reopen::firstDifference(beforeShown, got.shown), QString());
            continue;
        }
        // As the fixture itself opens in a fresh program. (The report of a
        // design that opens unfinished is never printed.)
        const Seen& fresh = openFresh(base);
        auto expectAsFresh = [&](const Opened& o) {
            EXPECT_EQ(int(o.result), int(fresh.opened.result));
            EXPECT_EQ(reopen::firstDifference(fresh.opened.shown, o.shown).toStdString(), "");
            if (fresh.opened.result == ProjectOpenResult::Opened) {
                EXPECT_EQ(reopen::firstDifference(fresh.opened.report, o.report).toStdString(), "");
            }
        };
        restartProgram();
        open(before);
        const Opened again = openAndTake(p);
        expectAsFresh(again);
        const QString saved = path(QStringLiteral("saved.rcy"));
        ASSERT_TRUE(writeProjectFile(saved, projectFileFromScreens()).ok);
        EXPECT_EQ(reopen::differingLines(fresh.saved, reopen::fileLines(saved)).toStdString(), "");
        // And what it saved, reopened in a fresh program.
        restartProgram();
        const Opened reopened = openAndTake(saved);
        expectAsFresh(reopened);
        ASSERT_TRUE(writeProjectFile(path(QStringLiteral("resaved.rcy")), projectFileFromScreens()).ok);
        EXPECT_EQ(
            reopen::differingLines(fresh.saved, reopen::fileLines(path(QStringLiteral("resaved.rcy")))).toStdString(),
            "");
        // A person's path through the checks passes exactly when it opened
        // finished, and then leaves the report the open gave (but for a
        // section KA the hand-over replaces, as it does in a session).
        if (reopened.result == ProjectOpenResult::Opened && reopen::sectionKaOtherThanHandedOver()) continue;
        const QString stop = reopen::pressThroughChecks(*sh);
        if (reopened.result == ProjectOpenResult::Opened) {
            EXPECT_EQ(stop.toStdString(), "");
            EXPECT_EQ(reopen::firstDifference(reopened.report, reopen::wholeReport()).toStdString(), "");
        } else {
            EXPECT_FALSE(stop.isEmpty()) << "opened unfinished, but every check passes";
        }
    }
}
