// The project file as data: one design's 178 line values (and the three lines
// of the road-practice shear key after them), each in the written form of its
// kind of control. No widgets here: the binding to the screens lives with the
// main window (app/project_commands.cpp).
//
// The file, line by line:
//   lines 1..178   the controls of the design's screens and dialogs and, last,
//                  the wall-friction flag (see lineSpec())
//   lines 179..181 the road-practice key dialog's three boxes (Form26), texts
//   Written in code page 932, every line ended by CR LF, no byte-order mark.
//
// Usage:
//   ProjectFile f;                            // every line at its empty value
//   f.setChoice(1, f3.opt_T->Value());        // "True" / "False"
//   f.setCheck(71, f4.chk1->Value());         // " 0 " / " 1 "
//   f.setPosition(121, combo->ListIndex());   // "-1 " .. " 20 "
//   f.setText(3, f3.Text1->Text());           // verbatim
//   ProjectFileReadResult r = readProjectFile(path);   // checked whole before use
//   if (!r.ok) ... r.reason ...
//   ProjectFileWriteResult w = writeProjectFile(path, f); // temporary file renamed over the target
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

enum class ProjectValueForm {
    Choice,    // option button: "True" / "False"
    Check,     // check box: " 0 " / " 1 "
    Text,      // text box or soil list text, verbatim
    Caption,   // label caption, verbatim
    Position,  // bar list position: "-1 " (none), " 0 " .. " 20 "
    Shown,     // fence sketch line visibility: "True" / "False"
    Flag,      // the wall-friction flag, as it was held (" 0 ", " 1 ", "" or a text)
};

struct ProjectLineSpec {
    const char* control;   // "Form3.opt_T"
    ProjectValueForm form;
    // What the engineer sees of the line on screen, for messages: the box's
    // caption, the option's group or the check box's own caption.
    const char* name;
};

namespace projectfile {
inline constexpr int kDesignLines = 178;   // lines of the design itself
inline constexpr int kRoadKeyFirst = 179;  // the road-practice key: 179, 180, 181
inline constexpr int kAllLines = 181;
inline constexpr int kMaxPosition = 20;    // last entry of the bar catalogue
inline constexpr qint64 kMaxFileBytes = 1 << 20;

// The line's control and form, for lines 1..181.
const ProjectLineSpec& lineSpec(int line);
// The field's name for messages (never a control's internal name).
QString fieldName(int line);
// A line's value quoted in a message: a long one is cut short.
QString quotedValue(const QString& v);
// Two values of a line quoted side by side: each as quotedValue() quotes
// it, or, where that cuts both alike, each cut around their first
// difference ("…ああい" against "…ああ"), so the quotes show where they differ.
std::pair<QString, QString> quotedValues(const QString& a, const QString& b);

// Boolean reading: "True" / "False" in any letter case, or a number (0 false,
// any other true); blanks around are ignored. Nothing for anything else.
std::optional<bool> readBoolean(const QString& text);
// Integer reading: blanks around ignored, a fraction rounded to the nearest
// integer (a half to the even neighbour), -32768..32767; nothing otherwise.
std::optional<int> readInteger(const QString& text);
// " 5 ", "-1 ": a blank or the minus sign, the digits, a blank.
QString printInteger(int v);
QString printBoolean(bool v);
}  // namespace projectfile

class ProjectFile {
public:
    ProjectFile();   // choices False, checks 0, positions -1, texts empty, flag empty

    // The line as it is written (1..181).
    QString line(int n) const { return m_lines[n - 1]; }

    bool choice(int n) const;            // Choice and Shown lines
    void setChoice(int n, bool v);
    int check(int n) const;              // Check lines: 0 or 1
    void setCheck(int n, int v);         // any value other than 0 counts as 1
    // Position lines: -1..20, or nothing when the file held a position
    // outside that range (the list is then left as it is).
    std::optional<int> position(int n) const;
    void setPosition(int n, int v);
    QString text(int n) const;           // Text, Caption and Flag lines, verbatim
    void setText(int n, const QString& v);

    // Whether the road-practice key lines 179..181 belong to the design (a
    // file of 178 lines has none).
    bool hasRoadKey() const { return m_roadKey; }
    void setHasRoadKey(bool has) { m_roadKey = has; }

    // The lines to write: 178, or 181 with the road key.
    QStringList lines() const;

private:
    std::array<QString, projectfile::kAllLines> m_lines;
    bool m_roadKey = true;
};

// ---- reading ------------------------------------------------------------------
struct ProjectFileReadResult {
    bool ok = false;
    QString reason;      // why the file is refused, for the engineer's message
    // The file was read, but what it holds (or its size) is not a project
    // file's: another program's file, as opposed to one that cannot be read
    // or a project file with a bad line.
    bool notProjectFile = false;
    ProjectFile file;

    // The refusal as the engineer reads it: "プロジェクトファイルではありません。"
    // first for another program's file, then the reason.
    QString message() const;
};

// Checks and converts the whole content: no NUL, code page 932, every line
// ended by the file's one line end (CR LF, LF or CR: the kind most of its
// lines end with), at least 178 lines, not 179 or 180, no line holding a
// break of another kind or another control character (a TAB in a text box's
// line aside: it is kept), every value of its form (a check 0 or 1; a choice
// True/False or a number; a position an integer; the flag "", "0" or "1"
// blanks aside). Lines after 181 are ignored.
// A file of another shape (a NUL, more than one line outside the code page,
// a count of lines no break of another kind explains) is refused as another
// program's file; a project file with a bad line is refused by that line's
// number and field, saying what is wrong with it.
ProjectFileReadResult parseProjectFile(const QByteArray& bytes);
// Reads a regular file of at most 1 MiB without blocking on anything else
// (a directory, a FIFO, a device), then parses it.
ProjectFileReadResult readProjectFile(const QString& path);

// ---- writing ------------------------------------------------------------------
struct ProjectFileEncodeResult {
    bool ok = false;
    QString reason;      // names the field that cannot be written
    int badLine = 0;     // 1-based, 0 when none
    QByteArray bytes;
};
// Code page 932, CR LF after every line, no byte-order mark. Characters that
// Linux input methods give for the code page's own glyphs are written as the
// code page's forms (U+301C as U+FF5E, U+2212 as U+FF0D, U+2016 as U+2225,
// U+00A2 / U+00A3 / U+00AC as U+FFE0 / U+FFE1 / U+FFE2). Refused, naming the
// field: a line holding a control character (CR, LF, NUL, TAB, ...; named
// too), or a character the code page cannot hold exactly (nothing is
// replaced silently).
ProjectFileEncodeResult encodeProjectFile(const ProjectFile& f);

struct ProjectFileWriteResult {
    bool ok = false;
    QString reason;
};
// Where the bytes of a save go. The default writes a temporary file beside the
// target and renames it over the target only when everything was written
// (writeFileWhole), so a failed save leaves the previous file; its reason is
// the engineer's (fileErrorReason).
using ProjectFileSink = std::function<ProjectFileWriteResult(const QString& path, const QByteArray& bytes)>;
ProjectFileWriteResult saveBytesAtomically(const QString& path, const QByteArray& bytes);
// Tests replace the sink (nullptr: back to saveBytesAtomically); returns the
// previous one.
ProjectFileSink setProjectFileSink(ProjectFileSink sink);

// Encodes and writes through the sink.
ProjectFileWriteResult writeProjectFile(const QString& path, const ProjectFile& f);
