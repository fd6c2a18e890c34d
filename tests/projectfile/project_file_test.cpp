// The project file as data: the line layout, the value forms and their
// lenient reading, the checks that refuse a file, and the code page 932
// writer with its refusals and its atomic save.
#include "projectfile/project_file.h"
#include "child_process.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

using namespace projectfile;

// A well-formed file: every line at its empty value, optionally changed.
QStringList emptyLines(int count = kAllLines) {
    QStringList l = ProjectFile().lines();
    while (l.size() > count)
        l.removeLast();
    return l;
}

// The text in code page 932. A control character is written as the byte
// of its code, as the code page has it (the converter would trade 0x1A,
// 0x1C and 0x7F around).
QByteArray cp932(const QString& s) {
    QByteArray out;
    QString run;
    const auto flush = [&] {
        QStringEncoder enc("windows-31j");
        out += enc.encode(run);
        run.clear();
    };
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            flush();
            out += char(c.unicode());
        } else {
            run += c;
        }
    }
    flush();
    return out;
}

QByteArray join(const QStringList& lines, const char* eol = "\r\n") {
    QByteArray b;
    for (const QString& l : lines)
        b += cp932(l) + eol;
    return b;
}

TEST(ProjectFileLayout, LinesHoldTheirControlsInOrder) {
    const std::pair<int, const char*> anchors[] = {
        {1, "Form3.opt_T"},    {27, "Form3.opt8"},     {28, "Form4.Text1"},   {35, "Form4.Text9"},
        {46, "Form4.Label26"}, {64, "Form4.Label52"},  {65, "Form4.opt1"},    {72, "Form4.chk_F"},
        {79, "Form4.Line52"},  {80, "Form19.txt1"},    {84, "Form25.opt_K1"}, {91, "Form25.opt_C"},
        {92, "Form14.opt1"},   {98, "Form21.opt1"},    {108, "Form21.chk1"},  {111, "Form21.lbl3"},
        {112, "Form22.Text1"}, {116, "Form7.chk_1"},   {121, "Form7.Combo1"}, {128, "Form7.Label28"},
        {135, "Form7.Text1"},  {142, "Form7.lbl_r1"},  {149, "Form7.lbl1"},   {172, "Form7.lbl24"},
        {173, "Form7.lbl_t1"}, {177, "Form7.chk1"},    {178, "DeltaComputedFlag"}, {179, "Form26.txt1"},
        {181, "Form26.txt3"},
    };
    for (const auto& [line, control] : anchors)
        EXPECT_STREQ(lineSpec(line).control, control) << "line " << line;
}

TEST(ProjectFileForms, WrittenForms) {
    EXPECT_EQ(printInteger(0), " 0 ");
    EXPECT_EQ(printInteger(1), " 1 ");
    EXPECT_EQ(printInteger(20), " 20 ");
    EXPECT_EQ(printInteger(-1), "-1 ");
    EXPECT_EQ(printBoolean(true), "True");
    EXPECT_EQ(printBoolean(false), "False");

    ProjectFile f;
    f.setChoice(1, true);
    f.setCheck(71, 1);
    f.setPosition(121, 4);
    f.setPosition(122, -1);
    f.setText(3, QStringLiteral(" 東京 "));
    EXPECT_EQ(f.line(1), "True");
    EXPECT_EQ(f.line(2), "False");
    EXPECT_EQ(f.line(71), " 1 ");
    EXPECT_EQ(f.line(72), " 0 ");
    EXPECT_EQ(f.line(121), " 4 ");
    EXPECT_EQ(f.line(122), "-1 ");
    EXPECT_EQ(f.line(3), " 東京 ");
    EXPECT_EQ(f.line(178), "");
    EXPECT_EQ(f.lines().size(), kAllLines);
    f.setHasRoadKey(false);
    EXPECT_EQ(f.lines().size(), kDesignLines);
}

TEST(ProjectFileForms, LenientReading) {
    struct B { const char* text; std::optional<bool> value; };
    const B booleans[] = {{"True", true},   {"TRUE", true},  {"false", false}, {"False", false}, {" True ", true},
                          {"-1", true},     {"0", false},    {"2.5", true},    {"", std::nullopt}, {"yes", std::nullopt},
                          {"Tru", std::nullopt}};
    for (const B& b : booleans)
        EXPECT_EQ(readBoolean(QString::fromUtf8(b.text)), b.value) << b.text;

    struct I { const char* text; std::optional<int> value; };
    const I ints[] = {{" 1 ", 1},     {"1", 1},        {"-1 ", -1},     {"0.5", 0},       {"1.5", 2},
                      {"2.5", 2},     {"-2.5", -2},    {"3.5", 4},      {"32767", 32767}, {"32768", std::nullopt},
                      {"-32768", -32768}, {"", std::nullopt}, {"x", std::nullopt}, {"1x", std::nullopt}};
    for (const I& i : ints)
        EXPECT_EQ(readInteger(QString::fromUtf8(i.text)), i.value) << i.text;
}

TEST(ProjectFileRead, NormalisesLenientFormsAndKeepsTextsAndTheFlag) {
    QStringList l = emptyLines();
    l[0] = "TRUE";
    l[1] = "false";
    l[19] = "-1";         // Form3.opt1: a number other than 0 selects
    l[70] = "1";          // Form4.chk1 without blanks
    l[120] = "2.0";       // Combo1: a whole number written another way
    l[121] = "25";        // Combo2: outside the catalogue
    l[123] = "20";        // Combo4: the last catalogue entry
    l[124] = "21";        // Combo5: one past it
    l[2] = QStringLiteral("　現場①");
    l[177] = " 1 ";
    const ProjectFileReadResult r = parseProjectFile(join(l));
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_TRUE(r.file.choice(1));
    EXPECT_EQ(r.file.line(1), "True");
    EXPECT_EQ(r.file.line(2), "False");
    EXPECT_TRUE(r.file.choice(20));
    EXPECT_EQ(r.file.check(71), 1);
    EXPECT_EQ(r.file.line(71), " 1 ");
    EXPECT_EQ(r.file.position(121), 2);
    EXPECT_EQ(r.file.position(122), std::nullopt);
    EXPECT_EQ(r.file.position(123), -1);
    EXPECT_EQ(r.file.position(124), 20);
    EXPECT_EQ(r.file.position(125), std::nullopt);
    EXPECT_EQ(r.file.text(3), QStringLiteral("　現場①"));
    EXPECT_EQ(r.file.text(178), " 1 ");
    EXPECT_TRUE(r.file.hasRoadKey());
}

TEST(ProjectFileRead, LineEndsAndLineCounts) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        const ProjectFileReadResult r = parseProjectFile(join(emptyLines(), eol));
        EXPECT_TRUE(r.ok) << r.reason.toStdString();
    }
    // Without the final line break the last line still counts.
    QByteArray noFinal = join(emptyLines(kDesignLines));
    noFinal.chop(2);
    noFinal += "x";   // line 178 as a text: not "", "0" or "1"
    EXPECT_FALSE(parseProjectFile(noFinal).ok);

    struct C { int lines; bool ok; bool roadKey; };
    const C counts[] = {{0, false, false},   {1, false, false},   {177, false, false}, {178, true, false},
                        {179, false, false}, {180, false, false}, {181, true, true},   {190, true, true}};
    for (const C& c : counts) {
        QStringList l = emptyLines();
        while (l.size() < c.lines)
            l.append(QStringLiteral("ignored"));
        while (l.size() > c.lines)
            l.removeLast();
        const ProjectFileReadResult r = parseProjectFile(join(l));
        EXPECT_EQ(r.ok, c.ok) << c.lines << " lines";
        if (r.ok)
            EXPECT_EQ(r.file.hasRoadKey(), c.roadKey) << c.lines;
        else
            EXPECT_FALSE(r.reason.isEmpty());
    }
}

// The program's own file with a line lost or added is damaged, and says so;
// a text of a few lines is another program's.
TEST(ProjectFileRead, AProjectFileWithALineMissingOrExtraIsDamagedNotAnotherProgramsFile) {
    for (const int count : {177, 179, 180, 168}) {
        SCOPED_TRACE(count);
        QStringList l = emptyLines();
        while (l.size() < count)
            l.append(QStringLiteral("extra"));
        while (l.size() > count)
            l.removeAt(40);   // a line lost in the middle shifts the rest
        const ProjectFileReadResult r = parseProjectFile(join(l));
        ASSERT_FALSE(r.ok);
        EXPECT_FALSE(r.notProjectFile);
        EXPECT_EQ(r.message(), QStringLiteral("このプロジェクトファイルは壊れています。行が欠けているか、余分な行があります（%1 行。178 行又は 181 行のはずです）。")
                                   .arg(count));
    }
    // Far from a project file's count, or not starting with its choices.
    QStringList memo = emptyLines(kDesignLines);
    memo.removeLast();
    memo[0] = QStringLiteral("memo");
    for (const QStringList& l : {memo, emptyLines(150), emptyLines(3)}) {
        const ProjectFileReadResult r = parseProjectFile(join(l));
        ASSERT_FALSE(r.ok);
        EXPECT_TRUE(r.notProjectFile) << l.size();
        EXPECT_TRUE(r.message().startsWith(QStringLiteral("プロジェクトファイルではありません。"))) << r.message().toStdString();
    }
}

// Every line ends with the file's own line end: a CR or LF of another kind,
// and any other control character, is refused where it stands, by its
// line's number and field, saying what it is; the file is a project file
// with a bad line, not another program's. Read as a line end of its own a
// break would move every field after it.
TEST(ProjectFileRead, ALineHoldingAControlCharacterIsRefusedByItsNumber) {
    const QString otherBreak = QStringLiteral("に、ファイルの行末（%1）と違う改行（%2）があります。");
    const QString control = QStringLiteral("に制御文字（%1）があります。");
    struct Bad { const char* eol; int line; QString text; int named; QString what; };
    const Bad bad[] = {
        // a lone CR in the middle of a line
        {"\r\n", 13, QStringLiteral("0.45\r") + QChar(0x02) + "12", 13, otherBreak.arg("CR LF", "CR")},
        {"\r\n", 49, QStringLiteral("\r@"), 49, otherBreak.arg("CR LF", "CR")},
        {"\r\n", 155, QStringLiteral("False!\nTrue"), 155, otherBreak.arg("CR LF", "LF")},   // a lone LF in a choice
        {"\r\n", 3, QStringLiteral("現場\n"), 3, otherBreak.arg("CR LF", "LF")},
        {"\n", 3, QStringLiteral("現場\r"), 3, otherBreak.arg("LF", "CR LF")},   // a CR in a file of LF line ends
        // An LF in a file of CR line ends, after the line end of line 29:
        // line 29 ends in CR LF.
        {"\r", 30, QStringLiteral("\n2.0"), 29, otherBreak.arg("CR", "CR LF")},
        {"\r", 30, QStringLiteral("2\n.0"), 30, otherBreak.arg("CR", "LF")},
        {"\r\n", 1, QStringLiteral("True\t"), 1, control.arg("タブ")},       // a TAB outside a text box
        {"\r\n", 46, QStringLiteral("1.5\t"), 46, control.arg("タブ")},      // a caption the program sets
        {"\r\n", 178, QStringLiteral("1\t"), 178, control.arg("タブ")},
        {"\r\n", 30, QStringLiteral("2.0") + QChar(0x1b), 30, control.arg("U+001B")},
        {"\r\n", 3, QStringLiteral("A\tB") + QChar(0x1b), 3, control.arg("U+001B")},
        {"\n", 128, QStringLiteral("2") + QChar(0x7f) + "50", 128, control.arg("U+007F")},
        {"\r\n", 181, QStringLiteral("0.3\r"), 181, otherBreak.arg("CR LF", "CR")},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(QStringLiteral("line %1 \"%2\"").arg(b.line).arg(b.text.toHtmlEscaped()).toStdString());
        QStringList l = emptyLines();
        l[b.line - 1] = b.text;
        const ProjectFileReadResult r = parseProjectFile(join(l, b.eol));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.notProjectFile);
        EXPECT_EQ(r.message(), QStringLiteral("%1 行目（%2）").arg(b.named).arg(fieldName(b.named)) + b.what);
    }
    // The same texts as whole lines of their own read as they are.
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        QStringList l = emptyLines();
        l[12] = QStringLiteral("0.45");
        l[13] = QStringLiteral("12");
        const ProjectFileReadResult r = parseProjectFile(join(l, eol));
        ASSERT_TRUE(r.ok) << eol;
        EXPECT_EQ(r.file.text(13), QStringLiteral("0.45"));
        EXPECT_EQ(r.file.text(14), QStringLiteral("12"));
    }
}

// Each control byte a file can hold, in the site name: the message names
// the byte the file holds, whatever the converter makes of it. A NUL makes
// the file another program's; a TAB stays in a text box's line; CR and LF
// are line ends of another kind.
TEST(ProjectFileRead, EachControlByteIsNamedAsTheFileHoldsIt) {
    const QString control = QStringLiteral("3 行目（築造地）に制御文字（%1）があります。");
    const QString otherBreak = QStringLiteral("3 行目（築造地）に、ファイルの行末（CR LF）と違う改行（%1）があります。");
    const struct {
        unsigned char byte;
        QString message;   // empty: the file opens with the byte in the name
    } cases[] = {
        {0x00, QStringLiteral("プロジェクトファイルではありません。\nNUL 文字を含んでいます。")},
        {0x01, control.arg("U+0001")}, {0x02, control.arg("U+0002")}, {0x03, control.arg("U+0003")},
        {0x04, control.arg("U+0004")}, {0x05, control.arg("U+0005")}, {0x06, control.arg("U+0006")},
        {0x07, control.arg("U+0007")}, {0x08, control.arg("U+0008")}, {0x09, QString()},
        {0x0A, otherBreak.arg("LF")},  {0x0B, control.arg("U+000B")}, {0x0C, control.arg("U+000C")},
        {0x0D, otherBreak.arg("CR")},  {0x0E, control.arg("U+000E")}, {0x0F, control.arg("U+000F")},
        {0x10, control.arg("U+0010")}, {0x11, control.arg("U+0011")}, {0x12, control.arg("U+0012")},
        {0x13, control.arg("U+0013")}, {0x14, control.arg("U+0014")}, {0x15, control.arg("U+0015")},
        {0x16, control.arg("U+0016")}, {0x17, control.arg("U+0017")}, {0x18, control.arg("U+0018")},
        {0x19, control.arg("U+0019")}, {0x1A, control.arg("U+001A")}, {0x1B, control.arg("U+001B")},
        {0x1C, control.arg("U+001C")}, {0x1D, control.arg("U+001D")}, {0x1E, control.arg("U+001E")},
        {0x1F, control.arg("U+001F")}, {0x7F, control.arg("U+007F")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        QStringList l = emptyLines();
        l[2] = QStringLiteral("@@");
        QByteArray bytes = join(l);
        bytes.replace("@@", QByteArray("A") + char(c.byte) + "B");
        const ProjectFileReadResult r = parseProjectFile(bytes);
        if (c.message.isEmpty()) {
            ASSERT_TRUE(r.ok) << r.reason.toStdString();
            EXPECT_EQ(r.file.text(3), QStringLiteral("A\tB"));
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message(), c.message);
    }
    // Beside a double-byte character whose second byte is a letter's code.
    QStringList l = emptyLines();
    l[2] = QStringLiteral("表") + QChar(0x7F);
    ASSERT_EQ(cp932(l[2]), QByteArray("\x95\x5C\x7F"));
    EXPECT_EQ(parseProjectFile(join(l)).message(), control.arg("U+007F"));
}

// A line end of another kind that takes two lines for one (or one for two)
// is named by its line, not by the count of lines it leaves; the kind of the
// file is that of most of its line ends. A file whose count no such break
// explains is another program's.
TEST(ProjectFileRead, ALineEndOfAnotherKindIsNamedWhateverTheCount) {
    struct Case { const char* what; int lines; const char* eol; int line; const char* end; const char* expected; };
    const Case cases[] = {
        {"CR LF file, line 50 ends in LF", kAllLines, "\r\n", 50, "\n",
         "50 行目（支持力に対して）に、ファイルの行末（CR LF）と違う改行（LF）があります。"},
        {"CR LF file of the design alone, line 100 ends in CR", kDesignLines, "\r\n", 100, "\r",
         "100 行目（転倒に対する検討（地震時））に、ファイルの行末（CR LF）と違う改行（CR）があります。"},
        {"LF file, line 1 ends in CR LF", kAllLines, "\n", 1, "\r\n",
         "1 行目（計算方法）に、ファイルの行末（LF）と違う改行（CR LF）があります。"},
        {"CR file, line 1 ends in LF", kAllLines, "\r", 1, "\n",
         "1 行目（計算方法）に、ファイルの行末（CR）と違う改行（LF）があります。"},
        {"LF file, line 180 ends in CR", kAllLines, "\n", 180, "\r",
         "180 行目（突起の位置（道路土工））に、ファイルの行末（LF）と違う改行（CR）があります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList l = emptyLines(c.lines);
        if (c.lines == kAllLines) {   // not empty: a break beside an empty line may join the next
            l[kAllLines - 2] = QStringLiteral("0.3");
            l[kAllLines - 1] = QStringLiteral("0.5");
        }
        QByteArray bytes;
        for (int n = 1; n <= l.size(); ++n)
            bytes += cp932(l[n - 1]) + (n == c.line ? c.end : c.eol);
        const ProjectFileReadResult r = parseProjectFile(bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.notProjectFile);
        EXPECT_EQ(r.message().toStdString(), c.expected);
    }
    // Mixed line ends in a text of another count are another program's.
    const ProjectFileReadResult memo = parseProjectFile("memo\r\nline\nline\r\n");
    EXPECT_TRUE(memo.notProjectFile);
    EXPECT_EQ(memo.reason, QStringLiteral("行の数が足りません（2 行）。"));
}

// A TAB moves no line: a text box's line keeps one (an earlier version saved
// a pasted TAB), and the design opens; the save names the box and the TAB
// until it is taken out, as it does for a TAB pasted today.
TEST(ProjectFileRead, ATabInATextBoxIsKeptAndTheSaveNamesIt) {
    for (int n = 1; n <= kAllLines; ++n) {
        if (lineSpec(n).form != ProjectValueForm::Text)
            continue;
        SCOPED_TRACE(n);
        QStringList l = emptyLines();
        l[n - 1] = QStringLiteral("横浜市\t2");
        const ProjectFileReadResult r = parseProjectFile(join(l));
        ASSERT_TRUE(r.ok) << r.reason.toStdString();
        EXPECT_EQ(r.file.text(n), QStringLiteral("横浜市\t2"));
        const ProjectFileEncodeResult e = encodeProjectFile(r.file);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.badLine, n);
        EXPECT_EQ(e.reason, QStringLiteral("「%1」は、ファイルに保存できない文字（タブ）を含んでいます。").arg(fieldName(n)));
    }
}

TEST(ProjectFileRead, RefusesValuesNotOfTheirForm) {
    struct Bad { int line; const char* text; };
    const Bad bad[] = {
        {1, ""},      {1, "Yes"},   {75, "visible"}, {71, "2"},    {71, ""},    {71, "-1"},  {83, "1.6"},
        {121, ""},    {121, "D13"}, {121, "99999"},  {178, "2"},   {178, "a"},  {178, "1 1"},
        {121, "2.5"}, {127, "0.33"}, {124, "-0.5"},
    };
    for (const Bad& b : bad) {
        QStringList l = emptyLines();
        l[b.line - 1] = QString::fromUtf8(b.text);
        const ProjectFileReadResult r = parseProjectFile(join(l));
        EXPECT_FALSE(r.ok) << "line " << b.line << " \"" << b.text << "\"";
        EXPECT_TRUE(r.reason.contains(QString::number(b.line))) << r.reason.toStdString();
    }
    // 0.4 rounds to 0: still a check.
    QStringList l = emptyLines();
    l[70] = "0.4";
    EXPECT_TRUE(parseProjectFile(join(l)).ok);
}

// A refused line is named by its number and what the engineer sees of it on
// screen, never by a control's internal name.
TEST(ProjectFileRead, RefusedLineNamesTheCaptionOnScreen) {
    struct Bad { int line; const char* text; const char* message; };
    const Bad bad[] = {
        {1, "Yes", "1 行目（計算方法）の値「Yes」が正しくありません（True または False）。"},
        {23, "", "23 行目（計算時）の値が空です（True または False）。"},
        {66, "maybe", "66 行目（土圧の鉛直成分）の値「maybe」が正しくありません（True または False）。"},
        {71, "2", "71 行目（上載荷重から５kN/m2を差し引いて算定する。）の値「2」が正しくありません（0 または 1）。"},
        {75, "visible", "75 行目（フェンスの図）の値「visible」が正しくありません（True または False）。"},
        {83, "1.6", "83 行目（支持地盤の粘着力 Ｃ を考慮する）の値「1.6」が正しくありません（0 または 1）。"},
        {85, "x", "85 行目（地震時水平荷重の計算方法）の値「x」が正しくありません（True または False）。"},
        {97, "x", "97 行目（転倒に対する検討）の値「x」が正しくありません（True または False）。"},
        {108, "-1", "108 行目（上載荷重の慣性力を算入する）の値「-1」が正しくありません（0 または 1）。"},
        {123, "D13", "123 行目（鉄筋の種類（Ｃ））の値「D13」が正しくありません（整数）。"},
        // A decimal is no list position, whatever it rounds to.
        {121, "0.33", "121 行目（鉄筋の種類（Ａ））の値「0.33」が正しくありません（整数）。"},
        {125, "4.5", "125 行目（鉄筋の種類（Ｅ））の値「4.5」が正しくありません（整数）。"},
        {177, "", "177 行目（シングル配筋）の値が空です（0 または 1）。"},
        {178, "2", "178 行目（壁面摩擦角の計算）の値「2」が正しくありません（0、1 または空）。"},
        // A long value is cut short.
        {1, "TrueTrueTrueTrueTrueTrue", "1 行目（計算方法）の値「TrueTrueTrueTrueTrue…」が正しくありません（True または False）。"},
    };
    for (const Bad& b : bad) {
        QStringList l = emptyLines();
        l[b.line - 1] = QString::fromUtf8(b.text);
        const ProjectFileReadResult r = parseProjectFile(join(l));
        EXPECT_FALSE(r.ok) << b.line;
        // A project file with a bad line: said as such, not as another program's.
        EXPECT_FALSE(r.notProjectFile) << b.line;
        EXPECT_EQ(r.message(), QString::fromUtf8(b.message));
    }
    // Every line has a name of its own for messages, none an internal one.
    for (int n = 1; n <= kAllLines; ++n) {
        const QString name = fieldName(n);
        EXPECT_FALSE(name.isEmpty()) << n;
        EXPECT_FALSE(name.contains(QStringLiteral("Form")) || name.contains(QStringLiteral("Delta")) ||
                     name.contains(QRegularExpression(QStringLiteral("^[A-Za-z_.0-9]+$"))))
            << n << " " << name.toStdString();
    }
}

TEST(ProjectFileRead, RefusesNulAndTextsOutsideTheCodePage) {
    QByteArray withNul = join(emptyLines());
    withNul.insert(10, '\0');
    EXPECT_FALSE(parseProjectFile(withNul).ok);
    QStringList nulInText = emptyLines();
    nulInText[2] = QStringLiteral("現場") + QChar(0) + QStringLiteral("A");   // a text line takes any character else
    const ProjectFileReadResult nul = parseProjectFile(join(nulInText));
    EXPECT_FALSE(nul.ok);
    EXPECT_TRUE(nul.reason.contains(QStringLiteral("NUL"))) << nul.reason.toStdString();

    QByteArray broken = join(emptyLines());
    broken.insert(14, "\x82\xff");   // line 3, a text: only the bytes are wrong
    const ProjectFileReadResult brokenRead = parseProjectFile(broken);
    EXPECT_FALSE(brokenRead.ok);
    // One line outside the code page in a project file is that line's fault;
    // more than one, and it is another kind of text.
    EXPECT_FALSE(brokenRead.notProjectFile);
    EXPECT_EQ(brokenRead.message().toStdString(), "3 行目（築造地）にシフトJIS（コードページ 932）で読めない文字があります。");
    broken.insert(broken.indexOf("\r\n", 20) + 2, "\x82\xff");
    const ProjectFileReadResult twice = parseProjectFile(broken);
    EXPECT_TRUE(twice.notProjectFile);
    EXPECT_EQ(twice.reason, QStringLiteral("シフトJIS（コードページ 932）のテキストではありません。"));
    // Lines after the design are ignored, but not when they are no text of the code page.
    const ProjectFileReadResult after = parseProjectFile(join(emptyLines()) + "\x82\xff\r\n");
    EXPECT_TRUE(after.notProjectFile);
    EXPECT_EQ(after.reason, QStringLiteral("シフトJIS（コードページ 932）のテキストではありません。"));

    QByteArray unassigned = join(emptyLines());
    unassigned.insert(14, "\x85\x40");   // a row the code page leaves empty
    EXPECT_FALSE(parseProjectFile(unassigned).ok);

    // A file cut off inside a double-byte character: the half character is
    // an error, not something held back for bytes that never come.
    QStringList lastText = emptyLines();
    lastText.last() = QStringLiteral("A");   // the last line holds a text
    QByteArray cut = join(lastText);
    cut.chop(2);
    ASSERT_TRUE(parseProjectFile(cut).ok);
    cut += "\x82";
    EXPECT_FALSE(parseProjectFile(cut).ok);
}

class ProjectFileOnDisk : public ::testing::Test {
protected:
    QString path(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
    void put(const QString& p, const QByteArray& b) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir dir;
};

TEST_F(ProjectFileOnDisk, RefusesWhatIsNotASmallRegularFile) {
    EXPECT_FALSE(readProjectFile(path("missing.rcy")).ok);
    EXPECT_FALSE(readProjectFile(dir.path()).ok);
    EXPECT_FALSE(readProjectFile(QString()).ok);

    const QString fifo = path("pipe.rcy");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const ProjectFileReadResult r = readProjectFile(fifo);   // must not wait for a writer
    EXPECT_FALSE(r.ok);

    const QString big = path("big.rcy");
    QByteArray bytes = join(emptyLines());
    bytes += QByteArray(kMaxFileBytes, 'a');
    put(big, bytes);
    EXPECT_FALSE(readProjectFile(big).ok);

    const QString empty = path("empty.rcy");
    put(empty, QByteArray());
    EXPECT_FALSE(readProjectFile(empty).ok);

    const QString good = path("good.rcy");
    put(good, join(emptyLines()));
    EXPECT_TRUE(readProjectFile(good).ok);
}

// Why a file cannot be opened, from real failures, in the engineer's words.
TEST_F(ProjectFileOnDisk, ReadFailuresGiveTheReasonInJapanese) {
    EXPECT_EQ(readProjectFile(path("missing.rcy")).reason, QStringLiteral("ファイルまたはフォルダーがありません。"));
    EXPECT_EQ(readProjectFile(path("no folder/a.rcy")).reason, QStringLiteral("ファイルまたはフォルダーがありません。"));
    EXPECT_EQ(readProjectFile(dir.path()).reason, QStringLiteral("同じ名前のフォルダーがあります。"));
    // A file whose contents are not what its size said when it was opened
    // (the system's own files give their size as 0 and then hold text).
    EXPECT_EQ(readProjectFile(QStringLiteral("/proc/self/status")).reason,
              QStringLiteral("読み込み中にファイルが変更されました。"));

    // A file the person may not read (the administrator reads anything: the
    // reading runs as an ordinary user in a child).
    const QString p = path("private.rcy");
    put(p, join(emptyLines()));
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ExeOther);
    const std::string got = rctest::inChild([&] {
        if (!rctest::becomeOrdinaryUser())
            return std::string("skip");
        return readProjectFile(p).reason.toStdString();
    });
    if (got == "skip")
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(QString::fromStdString(got), QStringLiteral("アクセス権がありません。"));
}

// What the file holds (or its size) tells another program's file: said first,
// the technical reason after it. A file that cannot be read is no such file.
TEST_F(ProjectFileOnDisk, AnotherProgramsFileIsSaidNotToBeAProjectFile) {
    const QString notOurs = QStringLiteral("プロジェクトファイルではありません。\n");
    QStringList badCheck = emptyLines();
    badCheck[70] = QStringLiteral("2");
    struct Case { const char* name; QByteArray bytes; const char* reason; };
    const Case cases[] = {
        {"nul.rcy", QByteArray("%PDF-1.4\n\0\x01", 11), "NUL 文字を含んでいます。"},
        {"short.rcy", QByteArray("memo\r\n"), "行の数が足りません（1 行）。"},
        {"big.rcy", QByteArray(kMaxFileBytes + 1, 'a'), "ファイルが大きすぎます（1 MB まで）。"},
    };
    for (const Case& c : cases) {
        put(path(c.name), c.bytes);
        const ProjectFileReadResult r = readProjectFile(path(c.name));
        EXPECT_TRUE(r.notProjectFile) << c.name;
        EXPECT_EQ(r.message(), notOurs + QString::fromUtf8(c.reason)) << c.name;
    }
    // A project file with a bad line is no other program's file: the line
    // and what is wrong with it are all the reason.
    put(path("check.rcy"), join(badCheck));
    const ProjectFileReadResult check = readProjectFile(path("check.rcy"));
    EXPECT_FALSE(check.notProjectFile);
    EXPECT_EQ(check.message(),
              QStringLiteral("71 行目（上載荷重から５kN/m2を差し引いて算定する。）の値「2」が正しくありません（0 または 1）。"));
    for (const QString& p : {path("missing.rcy"), dir.path()}) {
        const ProjectFileReadResult r = readProjectFile(p);
        EXPECT_FALSE(r.notProjectFile) << p.toStdString();
        EXPECT_EQ(r.message(), r.reason);
    }
}

TEST_F(ProjectFileOnDisk, ReadsAFileOfExactlyTheLargestSize) {
    QStringList l = emptyLines();
    const qsizetype pad = kMaxFileBytes - join(l).size();
    l[2] = QString(pad, QLatin1Char('a'));
    const QString largest = path("largest.rcy");
    put(largest, join(l));
    ASSERT_EQ(QFileInfo(largest).size(), kMaxFileBytes);
    const ProjectFileReadResult r = readProjectFile(largest);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.file.text(3).size(), pad);

    l[2] += QLatin1Char('a');
    const QString over = path("over.rcy");
    put(over, join(l));
    EXPECT_FALSE(readProjectFile(over).ok);
}

TEST(ProjectFileWrite, CodePage932WithCrLfAndNoBom) {
    ProjectFile f;
    f.setText(3, QStringLiteral("　～①㈱－\\"));
    f.setText(5, QStringLiteral("関東ローム"));
    const ProjectFileEncodeResult e = encodeProjectFile(f);
    ASSERT_TRUE(e.ok) << e.reason.toStdString();
    EXPECT_TRUE(e.bytes.startsWith("False\r\nFalse\r\n"));
    EXPECT_EQ(e.bytes.count("\r\n"), kAllLines);
    EXPECT_EQ(e.bytes.count('\n'), kAllLines);
    EXPECT_TRUE(e.bytes.contains(QByteArray("\r\n\x81\x40\x81\x60\x87\x40")));
    EXPECT_TRUE(e.bytes.contains(QByteArray("\x81\x7c\x5c\r\n")));
    // Read back, the same texts.
    const ProjectFileReadResult r = parseProjectFile(e.bytes);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.file.text(3), f.text(3));
    EXPECT_EQ(r.file.text(5), f.text(5));
    EXPECT_EQ(r.file.lines(), f.lines());
}

TEST(ProjectFileWrite, InputMethodFormsBecomeTheCodePagesOwn) {
    struct M { char16_t typed; const char* bytes; };
    const M map[] = {{0x301C, "\x81\x60"}, {0x2212, "\x81\x7c"}, {0x2016, "\x81\x61"},
                     {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xca"}};
    for (const M& m : map) {
        ProjectFile f;
        f.setText(3, QString(QChar(m.typed)));
        const ProjectFileEncodeResult e = encodeProjectFile(f);
        ASSERT_TRUE(e.ok) << int(m.typed);
        EXPECT_TRUE(e.bytes.contains(QByteArray("\r\n") + m.bytes + "\r\n")) << int(m.typed);
    }
}

TEST(ProjectFileWrite, RefusesWhatTheFileCannotHoldNamingTheField) {
    struct R { int line; QString text; const char* field; };
    const R refused[] = {
        {3, QStringLiteral("A\r\nB"), "築造地"},
        {3, QStringLiteral("A\rB"), "築造地"},      // a lone carriage return ends a line too
        {5, QStringLiteral("砂\n"), "裏込め土の土質"},
        {30, QString(QChar(0)), "擁壁の高さ"},
        {3, QStringLiteral("Ω€"), "築造地"},        // the euro sign is not in the code page
        {3, QStringLiteral("😀"), "築造地"},
        {3, QStringLiteral("é"), "築造地"},         // no best-fit "e"
        {47, QStringLiteral("\u00a5"), "転倒に対して"},   // no yen-to-backslash stand-in
        {3, QStringLiteral("abc") + QChar(0xD800), "築造地"},           // half a character at the end
        {3, QString(QChar(0xD800)), "築造地"},
        {30, QStringLiteral("abc") + QChar(0xDC00) + "d", "擁壁の高さ"},
        // Control characters: the reader refuses the line that holds one.
        {3, QStringLiteral("A\tB"), "築造地"},
        {13, QStringLiteral("0.45") + QChar(0x02), "摩擦係数"},
        {46, QString(QChar(0x7f)), "転倒に対して"},
        {3, QStringLiteral("A") + QChar(0x85), "築造地"},
    };
    for (const R& r : refused) {
        ProjectFile f;
        f.setText(r.line, r.text);
        const ProjectFileEncodeResult e = encodeProjectFile(f);
        EXPECT_FALSE(e.ok) << r.line;
        EXPECT_EQ(e.badLine, r.line);
        EXPECT_TRUE(e.reason.contains(QString::fromUtf8(r.field))) << e.reason.toStdString();
        EXPECT_TRUE(e.bytes.isEmpty());
    }
}

TEST_F(ProjectFileOnDisk, SaveReplacesTheFileOnlyWhenEverythingWasWritten) {
    const QString p = path("wall.rcy");
    put(p, "previous");
    ProjectFile f;
    f.setText(3, QStringLiteral("新しい現場"));

    // A failing sink: the previous file stays, the reason comes back.
    const ProjectFileSink prev = setProjectFileSink([](const QString&, const QByteArray&) {
        return ProjectFileWriteResult{false, QStringLiteral("ディスクがいっぱいです。")};
    });
    ProjectFileWriteResult w = writeProjectFile(p, f);
    setProjectFileSink(prev);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.reason, QStringLiteral("ディスクがいっぱいです。"));
    {
        QFile in(p);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), QByteArray("previous"));
    }
    // A refused text writes nothing either.
    ProjectFile bad = f;
    bad.setText(3, QStringLiteral("a\nb"));
    EXPECT_FALSE(writeProjectFile(p, bad).ok);

    w = writeProjectFile(p, f);
    ASSERT_TRUE(w.ok) << w.reason.toStdString();
    const ProjectFileReadResult r = readProjectFile(p);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(r.file.text(3), QStringLiteral("新しい現場"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"wall.rcy"}) << "no temporary file left";

    // Into a folder that does not exist: a reason, no crash.
    w = writeProjectFile(path("no/such/folder/x.rcy"), f);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.reason.isEmpty());
}

}  // namespace
