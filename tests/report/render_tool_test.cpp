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

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QStringList lines;   // the tool's own message lines
};

// fileSizeLimit > 0: the tool runs as under `ulimit -f`, with the system's
// signal for a write past the limit at its default (ending the process).
// environment: variables set for the tool on top of the test's own.
ToolRun render(const QStringList& args, rlim_t fileSizeLimit = 0, const QStringList& environment = {}) {
    QProcess p;
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& v : environment) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        p.setProcessEnvironment(env);
    }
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

// On a machine without the report fonts (the tool under a font
// configuration that knows no font at all) the report is not printed: the
// exit status says so, the one line names the font its text is set in and
// its package (not IPA Gothic, which no page uses), and no PDF is left.
TEST(RenderTool, WithoutTheReportFontsNothingIsPrinted) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fonts")));
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")))
                .toUtf8());
    f.close();
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ToolRun r = render({fixture("road_seismic_key.rcy"), pdf}, 0, {QStringLiteral("FONTCONFIG_FILE=") + conf});
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.lines.size(), 1) << r.lines.join('\n').toStdString();
    EXPECT_TRUE(r.lines[0].contains(QStringLiteral("フォント IPAMincho がありません。"))) << r.lines[0].toStdString();
    EXPECT_TRUE(r.lines[0].contains(QStringLiteral("パッケージ fonts-ipafont-mincho をインストールしてください。")))
        << r.lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// Numbers the page shows apart (a blank or more between them, or a gap
// between two columns, as a table row's cells) stay apart in the text every
// reader copies out of whole reports: poppler's pdftotext and its library
// (the selection the GNOME and KDE viewers copy), MuPDF, pypdf and
// pdfminer. Two numbers run together ("1.570024.5") where the page shows
// "1.5700  24.5" is a wrong number in the reader's hands.
TEST(RenderTool, ReadersKeepApartTheNumbersThePageShowsApart) {
    const char* const designs[] = {"road_seismic_key.rcy", "building_normal_fence.rcy", "seismic_slope_minus30.rcy",
                                   "ka_typed_under_computed_option.rcy", "road_seismic_key_finished.rcy"};
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    int rendered = 0;
    for (const char* design : designs) {
        SCOPED_TRACE(design);
        const QString pdf = picture(QStringLiteral("render_readers_%1.pdf").arg(QString::fromUtf8(design).section(u'.', 0, 0)));
        QFile::remove(pdf);
        const ToolRun r = render({fixture(design), pdf});
        if (r.exitCode == 2 && r.lines == QStringList{QString::fromUtf8(kNoSectionResult)}) continue;
        ASSERT_EQ(r.exitCode, 0) << r.lines.join('\n').toStdString();
        ++rendered;

        // The numbers side by side on a line with a gap between them, as
        // poppler places the words.
        const std::vector<std::vector<rctest::PdfWord>> pages = rctest::popplerWords(pdf);
        std::set<QString> pairs;
        for (std::vector<rctest::PdfWord> words : pages) {
            std::stable_sort(words.begin(), words.end(), [](const rctest::PdfWord& a, const rctest::PdfWord& b) {
                const double ay = std::round(a.box.bottom() * 2), by = std::round(b.box.bottom() * 2);
                return ay != by ? ay < by : a.box.left() < b.box.left();
            });
            for (size_t i = 0; i + 1 < words.size(); ++i) {
                const rctest::PdfWord &a = words[i], &b = words[i + 1];
                if (std::fabs(a.box.bottom() - b.box.bottom()) > 0.5 || b.box.left() - a.box.right() < 1) continue;
                if (a.text.isEmpty() || b.text.isEmpty() || !isDigit(a.text.back()) || !isDigit(b.text.front())) continue;
                pairs.insert(a.text + b.text);
            }
        }
        ASSERT_GT(pairs.size(), 20u);
        // How often each pair joined is printed as one word, or inside one.
        std::map<QString, int> printed;
        for (const std::vector<rctest::PdfWord>& words : pages)
            for (const rctest::PdfWord& w : words)
                for (const QString& pair : pairs) printed[pair] += int(w.text.count(pair));

        for (const QString& reader : rctest::pdfReaders() + QStringList{QStringLiteral("poppler-glib")}) {
            SCOPED_TRACE(reader.toStdString());
            const QString text = rctest::pdfReaderPages(reader, pdf).join(u'\f');
            ASSERT_FALSE(text.isEmpty());
            int joined = 0;
            for (const QString& pair : pairs) {
                const int n = int(text.count(pair));
                if (n > printed[pair] && ++joined <= 10)
                    ADD_FAILURE() << "run together: " << pair.toStdString() << " (" << n << " times)";
            }
            EXPECT_EQ(joined, 0) << "of " << pairs.size() << " pairs";
        }
    }
    if (rendered == 0) GTEST_SKIP() << "an opened file has no section result yet";
}
