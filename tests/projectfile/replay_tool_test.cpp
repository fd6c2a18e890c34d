// rcwall-replay: a saved design opened and replayed in an offscreen main
// window and written again gives the same file; a refused file gives a
// one-line message and a non-zero exit.
#include "projectfile/project_file.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString stderrText;
};

// fileSizeLimit > 0: the tool runs as under `ulimit -f`, with the system's
// signal for a write past the limit at its default (ending the process).
ToolRun replay(const QStringList& args, rlim_t fileSizeLimit = 0) {
    QProcess p;
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit lim {fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
        });
    p.start(rctest::buildDir() + QStringLiteral("/rcwall-replay"), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

// Only the tool's own message lines (the sanitizers and Qt may add others).
QStringList toolLines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n'))
        if (l.startsWith(QStringLiteral("rcwall-replay:")))
            out << l;
    return out;
}

class ReplayTool : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;
};

TEST_P(ReplayTool, SavedDesignComesBackByteForByte) {
    const QString in = fixture(GetParam());
    const QString out = dir.filePath(QStringLiteral("out.rcy"));
    const ToolRun r = replay({in, out});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_TRUE(toolLines(r.stderrText).isEmpty()) << r.stderrText.toStdString();
    ASSERT_FALSE(bytesOf(in).isEmpty());
    EXPECT_EQ(bytesOf(out), bytesOf(in));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReplayTool, ::testing::Values("building_normal_fence.rcy", "road_seismic_key.rcy"));

TEST(ReplayToolForms, LenientFileIsWrittenInTheOneForm) {
    QTemporaryDir dir;
    const QByteArray canonical = bytesOf(fixture("building_normal_fence.rcy"));
    const ProjectFileReadResult r = parseProjectFile(canonical);
    ASSERT_TRUE(r.ok);
    QByteArray lenient;
    QStringEncoder enc("windows-31j");
    for (QString line : r.file.lines()) {
        if (line == "True") line = "TRUE";
        else if (line == "False") line = "false";
        else if (line == " 1 ") line = "1";
        lenient += enc.encode(line) + "\n";
    }
    const QString in = dir.filePath(QStringLiteral("lenient.rcy"));
    const QString out = dir.filePath(QStringLiteral("out.rcy"));
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lenient);
    }
    const ToolRun run = replay({in, out});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    EXPECT_EQ(bytesOf(out), canonical);
}

TEST(ReplayToolForms, RefusedFileGivesOneLineAndNoOutput) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("short.rcy"));
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytesOf(fixture("building_normal_fence.rcy")).left(200));
    }
    const QString out = dir.filePath(QStringLiteral("out.rcy"));
    const ToolRun r = replay({in, out});
    EXPECT_NE(r.exitCode, 0);
    const QStringList lines = toolLines(r.stderrText);
    ASSERT_EQ(lines.size(), 1) << r.stderrText.toStdString();
    EXPECT_TRUE(lines[0].contains(in)) << lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(out));

    EXPECT_EQ(replay({in}).exitCode, 64);
}

// Started under a file-size limit smaller than the design's file, the tool is
// not ended by the system: the save fails with its reason.
TEST(ReplayToolForms, FileSizeLimitFailsTheSaveWithItsReason) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.rcy"));
    const ToolRun r = replay({fixture("road_seismic_key.rcy"), out}, 512);
    EXPECT_EQ(r.exitCode, 2) << r.stderrText.toStdString();
    const QStringList lines = toolLines(r.stderrText);
    ASSERT_EQ(lines.size(), 1) << r.stderrText.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("ファイルが大きすぎます。"))) << lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
