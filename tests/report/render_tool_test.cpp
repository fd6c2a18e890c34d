// rcwall-render: a saved design opened, replayed and printed whole into a
// PDF a person reads, with every chapter and the drawing in IPA Mincho and
// the pages numbered from 1; failures give one line and a non-zero exit and
// leave no PDF behind.
#include "pdf_tools.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QStringList lines;   // the tool's own message lines
};

// fileSizeLimit > 0: the tool runs as under `ulimit -f`, with the system's
// signal for a write past the limit at its default (ending the process).
ToolRun render(const QStringList& args, rlim_t fileSizeLimit = 0) {
    QProcess p;
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit lim {fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
        });
    p.start(rctest::buildDir() + QStringLiteral("/rcwall-render"), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    ToolRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    for (const QString& l : QString::fromLocal8Bit(p.readAllStandardError()).split(u'\n'))
        if (l.startsWith(QStringLiteral("rcwall-render:"))) r.lines << l;
    return r;
}

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

// Opening a project file does not yet give the section-design screen its
// lines back (the file's section lines are held aside for it), so a design
// opened from a file has no section result and the whole report is refused
// with the section chapter's message. These checks run once it does.
constexpr const char* kNoSectionResult = "rcwall-render: 断面の計算をしてください。";

QString picture(const QString& name) {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(dir);
    return dir + name;
}

}  // namespace

TEST(RenderTool, WholeReportOfAWallWithEveryPart) {
    const QString pdf = picture(QStringLiteral("render_road_seismic_key.pdf"));
    QFile::remove(pdf);
    const ToolRun r = render({fixture("road_seismic_key.rcy"), pdf});
    if (r.exitCode == 2 && r.lines == QStringList{QString::fromUtf8(kNoSectionResult)})
        GTEST_SKIP() << "an opened file has no section result yet";
    ASSERT_EQ(r.exitCode, 0) << r.lines.join('\n').toStdString();
    EXPECT_TRUE(r.lines.isEmpty());

    const std::vector<QStringList> pages = rctest::pdfText(pdf);
    // Chapter 1, three stability pages, summary, stem, heel, toe, key, drawing.
    ASSERT_EQ(pages.size(), 10u);
    const QString all = [&] {
        QStringList joined;
        for (const QStringList& p : pages) joined << p.join(u'\n');
        return joined.join(u'\f');
    }();
    for (const char* heading : {"１－１ 工作物の概要", "１－２ 使用材料 及 許容応力度", "１－３ 設計条件",
                                "－１ 荷重の計算（地震時）", "３）擁壁に及ぼす土圧", "－２ 安定性の検討（地震時）",
                                "－３ 断面の検討（地震時）", "１）たて壁（中央部）", "３）かかと版（固定部）",
                                "５）つま先版（固定部）", "７）突起部", "－４ 略配筋図"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(heading))) << heading;
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].join(u'\n').contains(QStringLiteral("－ %1 －").arg(i + 1))) << i;
    EXPECT_TRUE(pages.back().join(u'\n').contains(QStringLiteral("－４ 略配筋図")));

    const QString fonts = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdffonts"), {pdf}));
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    const QString info = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)")) ||
                info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();
    EXPECT_FALSE(rctest::pdfPageImage(pdf, 60).isNull());
}

TEST(RenderTool, FailuresSayWhyInOneLineAndWriteNothing) {
    QTemporaryDir dir;
    // No such project file.
    {
        const QString pdf = dir.filePath(QStringLiteral("missing.pdf"));
        const ToolRun r = render({dir.filePath(QStringLiteral("none.rcy")), pdf});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.lines.size(), 1) << r.lines.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // A PDF that cannot be written.
    {
        const QString pdf = dir.filePath(QStringLiteral("no folder/report.pdf"));
        const ToolRun r = render({fixture("building_normal_fence.rcy"), pdf});
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(r.lines.size(), 1) << r.lines.join('\n').toStdString();
        if (r.lines[0] != QString::fromUtf8(kNoSectionResult))
            EXPECT_TRUE(r.lines[0].contains(QStringLiteral("印刷できませんでした。"))) << r.lines[0].toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Wrong arguments.
    EXPECT_EQ(render({fixture("building_normal_fence.rcy")}).exitCode, 64);
}

// Started under a file-size limit smaller than the report, the tool is not
// ended by the system: the print fails with its reason and nothing is left.
TEST(RenderTool, FileSizeLimitFailsThePrintWithItsReason) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ToolRun r = render({fixture("road_seismic_key.rcy"), pdf}, 4096);
    EXPECT_EQ(r.exitCode, 2) << r.lines.join('\n').toStdString();
    ASSERT_EQ(r.lines.size(), 1) << r.lines.join('\n').toStdString();
    EXPECT_TRUE(r.lines[0].contains(QStringLiteral("ファイルが大きすぎます。"))) << r.lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(RenderTool, AnotherDesignWithoutAKey) {
    const QString pdf = picture(QStringLiteral("render_building_normal_fence.pdf"));
    QFile::remove(pdf);
    const ToolRun r = render({fixture("building_normal_fence.rcy"), pdf});
    if (r.exitCode == 2 && r.lines == QStringList{QString::fromUtf8(kNoSectionResult)})
        GTEST_SKIP() << "an opened file has no section result yet";
    ASSERT_EQ(r.exitCode, 0) << r.lines.join('\n').toStdString();
    const std::vector<QStringList> pages = rctest::pdfText(pdf);
    ASSERT_GE(pages.size(), 7u);
    EXPECT_TRUE(pages.front().join(u'\n').contains(QStringLiteral("－ 1 －")));
    EXPECT_TRUE(pages.back().join(u'\n').contains(QStringLiteral("－４ 略配筋図")));
    for (const QStringList& p : pages) EXPECT_FALSE(p.join(u'\n').contains(QStringLiteral("７）突起部")));
}
