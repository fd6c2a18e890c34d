#include "projectfile/project_file.h"

#include "model/TaggedValue.h"

#include "platform/savefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using F = ProjectValueForm;

// Line n of the file is kLines[n - 1].
const ProjectLineSpec kLines[projectfile::kAllLines] = {
    // ---- design conditions (Form3) --------------------------------------------
    {"Form3.opt_T", F::Choice, "計算方法"},
    {"Form3.opt_D", F::Choice, "計算方法"},
    {"Form3.Text1", F::Text, "築造地"},
    {"Form3.Text2", F::Text, "コンクリートの設計基準強度"},
    {"Form3.cbo1", F::Text, "裏込め土の土質"},
    {"Form3.cbo2", F::Text, "基礎地盤の土質"},
    {"Form3.text3", F::Text, "鉄筋の許容引張応力度（長期）"},
    {"Form3.text4", F::Text, "地盤の許容応力度（長期）"},
    {"Form3.Text5", F::Text, "土の単位体積重量"},
    {"Form3.Text6", F::Text, "鉄筋コンクリートの単位体積重量"},
    {"Form3.Text7", F::Text, "地表面と水平面とのなす角度"},
    {"Form3.Text8", F::Text, "裏込め土の内部摩擦角"},
    {"Form3.Text9", F::Text, "摩擦係数"},
    {"Form3.Text10", F::Text, "壁面摩擦角（安定計算）"},
    {"Form3.Text11", F::Text, "基礎地盤の内部摩擦角"},
    {"Form3.Text12", F::Text, "壁面摩擦角（断面計算）"},
    {"Form3.Text13", F::Text, "鉄筋の許容引張応力度（短期）"},
    {"Form3.Text14", F::Text, "土の粘着力"},
    {"Form3.Text15", F::Text, "主働土圧係数"},
    {"Form3.opt1", F::Choice, "主働土圧係数"},
    {"Form3.opt2", F::Choice, "主働土圧係数"},
    {"Form3.opt3", F::Choice, "計算時"},
    {"Form3.opt4", F::Choice, "計算時"},
    {"Form3.opt5", F::Choice, "摩擦係数"},
    {"Form3.opt6", F::Choice, "摩擦係数"},
    {"Form3.opt7", F::Choice, "土の粘着力"},
    {"Form3.opt8", F::Choice, "土の粘着力"},
    // ---- wall dimensions (Form4): lines 28..79 -------------------------------
    {"Form4.Text1", F::Text, "章番号"},
    {"Form4.Text2", F::Text, "擁壁の記号"},
    {"Form4.text3", F::Text, "擁壁の高さ"},
    {"Form4.text4", F::Text, "根入れ深さ"},
    {"Form4.Text5", F::Text, "たて壁の突出高さ"},
    {"Form4.Text6", F::Text, "底版の厚さ"},
    {"Form4.Text7", F::Text, "かかと版先端の厚さ"},
    {"Form4.Text9", F::Text, "つま先版先端の厚さ"},
    {"Form4.Text10", F::Text, "たて壁の天端厚さ"},
    {"Form4.Text11", F::Text, "たて壁の下端厚さ"},
    {"Form4.Text12", F::Text, "かかと版の長さ"},
    {"Form4.Text13", F::Text, "つま先版の長さ"},
    {"Form4.Text14", F::Text, "たて壁前面の勾配"},
    {"Form4.Text15", F::Text, "フェンスの高さ"},
    {"Form4.Text16", F::Text, "ハンチの幅"},
    {"Form4.Text17", F::Text, "ハンチの高さ"},
    {"Form4.Text18", F::Text, "背面の上載荷重"},
    {"Form4.Text19", F::Text, "前面の上載荷重"},
    {"Form4.Label26", F::Caption, "転倒に対して"},
    {"Form4.Label27", F::Caption, "転倒に対して"},
    {"Form4.Label28", F::Caption, "転倒に対して"},
    {"Form4.Label30", F::Caption, "支持力に対して"},
    {"Form4.Label31", F::Caption, "支持力に対して"},
    {"Form4.Label32", F::Caption, "支持力に対して"},
    {"Form4.Label33", F::Caption, "支持力に対して"},
    {"Form4.Label34", F::Caption, "支持力に対して"},
    {"Form4.Label35", F::Caption, "支持力に対して"},
    {"Form4.Label36", F::Caption, "支持力に対して"},
    {"Form4.Label38", F::Caption, "滑動に対して"},
    {"Form4.Label39", F::Caption, "滑動に対して"},
    {"Form4.Label40", F::Caption, "滑動に対して"},
    {"Form4.Label46", F::Caption, "突起の無い状態で"},
    {"Form4.Label47", F::Caption, "突起の無い状態で"},
    {"Form4.Label48", F::Caption, "突起の無い状態で"},
    {"Form4.Label50", F::Caption, "転倒に対して"},
    {"Form4.Label51", F::Caption, "転倒に対して"},
    {"Form4.Label52", F::Caption, "転倒に対して"},
    {"Form4.opt1", F::Choice, "土圧の鉛直成分"},
    {"Form4.opt2", F::Choice, "土圧の鉛直成分"},
    {"Form4.opt3", F::Choice, "前面土の荷重"},
    {"Form4.opt4", F::Choice, "前面土の荷重"},
    {"Form4.opt5", F::Choice, "突起"},
    {"Form4.opt6", F::Choice, "突起"},
    {"Form4.chk1", F::Check, "上載荷重から５kN/m2を差し引いて算定する。"},
    {"Form4.chk_F", F::Check, "フェンス有り"},
    {"Form4.Label53", F::Caption, "フェンスの図"},
    {"Form4.Label54", F::Caption, "フェンスの図"},
    {"Form4.Line36", F::Shown, "フェンスの図"},
    {"Form4.Line42", F::Shown, "フェンスの図"},
    {"Form4.Line46", F::Shown, "フェンスの図"},
    {"Form4.Line51", F::Shown, "フェンスの図"},
    {"Form4.Line52", F::Shown, "フェンスの図"},
    // ---- building-practice key (Form19) -----------------------------------------
    {"Form19.txt1", F::Text, "突起の高さ"},
    {"Form19.txt2", F::Text, "突起の位置"},
    {"Form19.txt3", F::Text, "突起の幅"},
    {"Form19.chk1", F::Check, "支持地盤の粘着力 Ｃ を考慮する"},
    // ---- seismic coefficients (Form25) --------------------------------------------
    {"Form25.opt_K1", F::Choice, "地震時水平荷重の計算方法"},
    {"Form25.opt_K2", F::Choice, "地震時水平荷重の計算方法"},
    {"Form25.opt_D1", F::Choice, "地震時水平荷重の計算方法"},
    {"Form25.Text1", F::Text, "設計水平震度"},
    {"Form25.Text2", F::Text, "設計鉛直震度"},
    {"Form25.opt_A", F::Choice, "地域別補正係数 Cz"},
    {"Form25.opt_B", F::Choice, "地域別補正係数 Cz"},
    {"Form25.opt_C", F::Choice, "地域別補正係数 Cz"},
    // ---- check methods (Form14, Form21) ----------------------------------------------
    {"Form14.opt1", F::Choice, "転倒に対する検討"},
    {"Form14.opt2", F::Choice, "転倒に対する検討"},
    {"Form14.opt3", F::Choice, "転倒に対する検討"},
    {"Form14.opt4", F::Choice, "滑動に対する検討"},
    {"Form14.opt5", F::Choice, "滑動に対する検討"},
    {"Form14.opt6", F::Choice, "転倒に対する検討"},
    {"Form21.opt1", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.opt2", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.opt3", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.opt4", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.opt5", F::Choice, "滑動に対する検討（地震時）"},
    {"Form21.opt6", F::Choice, "滑動に対する検討（地震時）"},
    {"Form21.opt7", F::Choice, "滑動に対する検討（地震時）"},
    {"Form21.opt8", F::Choice, "滑動に対する検討（地震時）"},
    {"Form21.opt9", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.opt10", F::Choice, "転倒に対する検討（地震時）"},
    {"Form21.chk1", F::Check, "上載荷重の慣性力を算入する"},
    {"Form21.txt1", F::Text, "上載荷重の慣性力の作用位置"},
    {"Form21.lbl2", F::Caption, "上載荷重の慣性力の作用位置"},
    {"Form21.lbl3", F::Caption, "上載荷重の慣性力の作用位置"},
    // ---- covers (Form22) ---------------------------------------------------------------
    {"Form22.Text1", F::Text, "かぶり厚さ（たて壁）"},
    {"Form22.Text2", F::Text, "かぶり厚さ（かかと版）"},
    {"Form22.text3", F::Text, "かぶり厚さ（つま先版）"},
    {"Form22.text4", F::Text, "かぶり厚さ（突起）"},
    // ---- section design (Form7): lines 116..177 ------------------------------------------
    {"Form7.chk_1", F::Check, "上載荷重の慣性力を算入する（断面計算）"},
    {"Form7.txt_1", F::Text, "上載荷重の慣性力の作用位置（断面計算）"},
    {"Form7.opt1", F::Choice, "主働土圧係数（断面計算）"},
    {"Form7.opt2", F::Choice, "主働土圧係数（断面計算）"},
    {"Form7.Text7", F::Text, "主働土圧係数（断面計算）"},
    {"Form7.Combo1", F::Position, "鉄筋の種類（Ａ）"},
    {"Form7.Combo2", F::Position, "鉄筋の種類（Ｂ）"},
    {"Form7.Combo3", F::Position, "鉄筋の種類（Ｃ）"},
    {"Form7.Combo4", F::Position, "鉄筋の種類（Ｄ）"},
    {"Form7.Combo5", F::Position, "鉄筋の種類（Ｅ）"},
    {"Form7.Combo6", F::Position, "鉄筋の種類（Ｆ）"},
    {"Form7.Combo7", F::Position, "鉄筋の種類（Ｇ）"},
    {"Form7.Label28", F::Caption, "計算上の鉄筋の間隔（Ａ）"},
    {"Form7.Label29", F::Caption, "計算上の鉄筋の間隔（Ｂ）"},
    {"Form7.Label30", F::Caption, "計算上の鉄筋の間隔（Ｃ）"},
    {"Form7.Label31", F::Caption, "計算上の鉄筋の間隔（Ｄ）"},
    {"Form7.Label32", F::Caption, "計算上の鉄筋の間隔（Ｅ）"},
    {"Form7.Label33", F::Caption, "計算上の鉄筋の間隔（Ｆ）"},
    {"Form7.Label34", F::Caption, "計算上の鉄筋の間隔（Ｇ）"},
    {"Form7.Text1", F::Text, "設計上の鉄筋の間隔（Ａ）"},
    {"Form7.Text2", F::Text, "設計上の鉄筋の間隔（Ｂ）"},
    {"Form7.text3", F::Text, "設計上の鉄筋の間隔（Ｃ）"},
    {"Form7.text4", F::Text, "設計上の鉄筋の間隔（Ｄ）"},
    {"Form7.Text5", F::Text, "設計上の鉄筋の間隔（Ｅ）"},
    {"Form7.Text6", F::Text, "設計上の鉄筋の間隔（Ｆ）"},
    {"Form7.Text_t1", F::Text, "設計上の鉄筋の間隔（Ｇ）"},
    {"Form7.lbl_r1", F::Caption, "鉄筋かぶり厚（Ａ）"},
    {"Form7.lbl_r2", F::Caption, "鉄筋かぶり厚（Ｂ）"},
    {"Form7.lbl_r3", F::Caption, "鉄筋かぶり厚（Ｃ）"},
    {"Form7.lbl_r4", F::Caption, "鉄筋かぶり厚（Ｄ）"},
    {"Form7.lbl_r5", F::Caption, "鉄筋かぶり厚（Ｅ）"},
    {"Form7.lbl_r6", F::Caption, "鉄筋かぶり厚（Ｆ）"},
    {"Form7.lbl_r7", F::Caption, "鉄筋かぶり厚（Ｇ）"},
    {"Form7.lbl1", F::Caption, "圧縮応力度（Ａ）"},
    {"Form7.lbl2", F::Caption, "圧縮応力度（Ｂ）"},
    {"Form7.lbl3", F::Caption, "圧縮応力度（Ｃ）"},
    {"Form7.lbl4", F::Caption, "圧縮応力度（Ｄ）"},
    {"Form7.lbl5", F::Caption, "圧縮応力度（Ｅ）"},
    {"Form7.lbl6", F::Caption, "圧縮応力度（Ｆ）"},
    {"Form7.lbl7", F::Caption, "引張応力度（Ａ）"},
    {"Form7.lbl8", F::Caption, "引張応力度（Ｂ）"},
    {"Form7.lbl9", F::Caption, "引張応力度（Ｃ）"},
    {"Form7.lbl10", F::Caption, "引張応力度（Ｄ）"},
    {"Form7.lbl11", F::Caption, "引張応力度（Ｅ）"},
    {"Form7.lbl12", F::Caption, "引張応力度（Ｆ）"},
    {"Form7.lbl13", F::Caption, "せん断応力度（Ａ）"},
    {"Form7.lbl14", F::Caption, "せん断応力度（Ｂ）"},
    {"Form7.lbl15", F::Caption, "せん断応力度（Ｃ）"},
    {"Form7.lbl16", F::Caption, "せん断応力度（Ｄ）"},
    {"Form7.lbl17", F::Caption, "せん断応力度（Ｅ）"},
    {"Form7.lbl18", F::Caption, "せん断応力度（Ｆ）"},
    {"Form7.lbl19", F::Caption, "判定（Ａ）"},
    {"Form7.lbl20", F::Caption, "判定（Ｂ）"},
    {"Form7.lbl21", F::Caption, "判定（Ｃ）"},
    {"Form7.lbl22", F::Caption, "判定（Ｄ）"},
    {"Form7.lbl23", F::Caption, "判定（Ｅ）"},
    {"Form7.lbl24", F::Caption, "判定（Ｆ）"},
    {"Form7.lbl_t1", F::Caption, "圧縮応力度（Ｇ）"},
    {"Form7.lbl_t2", F::Caption, "引張応力度（Ｇ）"},
    {"Form7.lbl_t3", F::Caption, "せん断応力度（Ｇ）"},
    {"Form7.lbl_t4", F::Caption, "判定（Ｇ）"},
    {"Form7.chk1", F::Check, "シングル配筋"},
    // ---- the wall-friction flag, last line of the design ---------------------------------
    {"DeltaComputedFlag", F::Flag, "壁面摩擦角の計算"},
    // ---- road-practice key (Form26) ---------------------------------------------------------
    {"Form26.txt1", F::Text, "突起の高さ（道路土工）"},
    {"Form26.txt2", F::Text, "突起の位置（道路土工）"},
    {"Form26.txt3", F::Text, "突起の幅（道路土工）"},
};

QString emptyValue(ProjectValueForm form) {
    switch (form) {
    case F::Choice:
    case F::Shown: return projectfile::printBoolean(false);
    case F::Check: return projectfile::printInteger(0);
    case F::Position: return projectfile::printInteger(-1);
    case F::Text:
    case F::Caption:
    case F::Flag: return QString();
    }
    return QString();
}

// The three kinds of line break; CR LF is always one break, never a CR and
// an LF.
enum class LineBreak { CrLf, Lf, Cr };

QString breakName(LineBreak b) {
    switch (b) {
    case LineBreak::CrLf: return QStringLiteral("CR LF");
    case LineBreak::Lf: return QStringLiteral("LF");
    case LineBreak::Cr: return QStringLiteral("CR");
    }
    return QString();
}

// The file cut into its lines at its own line end: the kind of break most of
// its lines end with (among equals the first it holds; CR LF in a file without
// one). A break of another kind is no line end: it stays inside its line,
// which is refused by its number, as a line end of its own would move every
// field after it. A break at the very end opens no further line. CR and LF
// bytes are never part of a double-byte character of the code page, so the
// bytes are cut before they are decoded.
struct FileLines {
    LineBreak end = LineBreak::CrLf;
    QList<QByteArray> lines;
    // For each line, the first break of another kind it holds.
    QList<std::optional<LineBreak>> otherBreak;
    qsizetype otherBreaks = 0;   // in the whole file
    qsizetype ignoredFrom = 0;   // where the lines after the road-practice key start
};

FileLines cutLines(const QByteArray& bytes) {
    struct Break { qsizetype at; qsizetype size; LineBreak kind; };
    QList<Break> breaks;
    qsizetype counts[3] = {0, 0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        const LineBreak kind = crlf ? LineBreak::CrLf : c == '\r' ? LineBreak::Cr : LineBreak::Lf;
        breaks.append({i, crlf ? 2 : 1, kind});
        ++counts[int(kind)];
        if (crlf)
            ++i;
    }
    FileLines f;
    if (!breaks.isEmpty()) {
        f.end = breaks.first().kind;
        for (const LineBreak k : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr})
            if (counts[int(k)] > counts[int(f.end)])
                f.end = k;
    }
    qsizetype start = 0;
    std::optional<LineBreak> other;
    for (const Break& b : breaks) {
        if (b.kind != f.end) {
            if (!other)
                other = b.kind;
            ++f.otherBreaks;
            continue;
        }
        f.lines.append(bytes.mid(start, b.at - start));
        f.otherBreak.append(other);
        other.reset();
        start = b.at + b.size;
        if (f.lines.size() == projectfile::kAllLines)
            f.ignoredFrom = start;
    }
    if (start < bytes.size()) {
        f.lines.append(bytes.mid(start));
        f.otherBreak.append(other);
    }
    return f;
}

// A control character (CR, LF, TAB, NUL, ...) has no place in any value:
// a save refuses one, naming its field, and the reader refuses the line
// (but for what it is told to let pass). The first one, if any.
std::optional<QChar> controlCharacter(const QString& v, QChar allowed = QChar()) {
    for (const QChar c : v)
        if (c.category() == QChar::Other_Control && !(c == allowed && !allowed.isNull()))
            return c;
    return std::nullopt;
}

// The control codes of a line as its bytes hold them: in code page 932 a
// byte below 0x20 or 0x7F is always a character of its own (no double-byte
// character has one), and it stands for the control character of its code.
// Named from the bytes, not from the decoded text: the converter trades
// three of them around (0x1A reads as U+001C, 0x1C as U+007F, 0x7F as
// U+001A). The first one, if any.
std::optional<QChar> controlByte(const QByteArray& line, QChar allowed = QChar()) {
    for (const char b : line) {
        const auto u = static_cast<unsigned char>(b);
        if ((u < 0x20 || u == 0x7F) && !(u == allowed.unicode() && !allowed.isNull()))
            return QChar(char16_t(u));
    }
    return std::nullopt;
}

QString controlCharacterName(QChar c) {
    switch (c.unicode()) {
    case u'\t': return QStringLiteral("タブ");
    case u'\r': return QStringLiteral("CR");
    case u'\n': return QStringLiteral("LF");
    default: return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
}


// The code page's own forms of what Linux input methods type for the same glyphs.
QString toCodePageForms(QString s) {
    static const std::pair<char16_t, char16_t> kMap[] = {
        {0x301C, 0xFF5E},  // wave dash -> full-width tilde
        {0x2212, 0xFF0D},  // minus sign -> full-width hyphen-minus
        {0x2016, 0x2225},  // double vertical line -> parallel to
        {0x00A2, 0xFFE0},  // cent
        {0x00A3, 0xFFE1},  // pound
        {0x00AC, 0xFFE2},  // not
    };
    for (QChar& c : s)
        for (const auto& [from, to] : kMap)
            if (c.unicode() == from)
                c = QChar(to);
    return s;
}

// Both converters are stateless: an incomplete character at the end is an
// error, not something kept back for a next call that never comes.
bool encodeCp932(const QString& text, QByteArray& bytes) {
    QStringEncoder enc("windows-31j", QStringConverter::Flag::Stateless);
    bytes = enc.encode(text);
    return enc.isValid() && !enc.hasError();
}

bool decodeCp932(const QByteArray& bytes, QString& text) {
    QStringDecoder dec("windows-31j", QStringConverter::Flag::Stateless);
    text = dec.decode(bytes);
    return dec.isValid() && !dec.hasError();
}

ProjectFileSink& sinkSlot() {
    static ProjectFileSink sink = saveBytesAtomically;
    return sink;
}

}  // namespace

// ---- conversions ------------------------------------------------------------------

namespace projectfile {

const ProjectLineSpec& lineSpec(int line) { return kLines[line - 1]; }

QString quotedValue(const QString& v) {
    constexpr qsizetype kShown = 20;
    return v.size() <= kShown ? v : v.left(kShown) + QStringLiteral("…");
}

std::pair<QString, QString> quotedValues(const QString& a, const QString& b) {
    const QString qa = quotedValue(a), qb = quotedValue(b);
    if (qa != qb || a == b) return {qa, qb};
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // A few characters they share before the difference, then the difference.
    constexpr qsizetype kBefore = 5;
    const qsizetype from = std::max<qsizetype>(0, at - kBefore);
    const auto cut = [from](const QString& v) { return (from > 0 ? QStringLiteral("…") : QString()) + quotedValue(v.mid(from)); };
    return {cut(a), cut(b)};
}

QString fieldName(int line) {
    return QString::fromUtf8(lineSpec(line).name);
}

std::optional<bool> readBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double v = 0;
    if (TaggedValue::textHoldsNumber(t, &v) && std::isfinite(v))
        return v != 0.0;
    return std::nullopt;
}

std::optional<int> readInteger(const QString& text) {
    double v = 0;
    if (!TaggedValue::textHoldsNumber(text, &v) || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);   // the default rounding: a half to the even neighbour
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r) + 0;   // no negative zero
}

QString printInteger(int v) {
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(v < 0 ? -qint64(v) : qint64(v)) +
           QStringLiteral(" ");
}

QString printBoolean(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace projectfile

// ---- the record ----------------------------------------------------------------------

ProjectFile::ProjectFile() {
    for (int n = 1; n <= projectfile::kAllLines; ++n)
        m_lines[n - 1] = emptyValue(kLines[n - 1].form);
}

bool ProjectFile::choice(int n) const { return projectfile::readBoolean(line(n)).value_or(false); }

void ProjectFile::setChoice(int n, bool v) { m_lines[n - 1] = projectfile::printBoolean(v); }

int ProjectFile::check(int n) const { return projectfile::readInteger(line(n)).value_or(0) != 0 ? 1 : 0; }

void ProjectFile::setCheck(int n, int v) { m_lines[n - 1] = projectfile::printInteger(v != 0 ? 1 : 0); }

std::optional<int> ProjectFile::position(int n) const {
    const std::optional<int> p = projectfile::readInteger(line(n));
    if (!p || *p < -1 || *p > projectfile::kMaxPosition)
        return std::nullopt;
    return p;
}

void ProjectFile::setPosition(int n, int v) { m_lines[n - 1] = projectfile::printInteger(v); }

QString ProjectFile::text(int n) const { return line(n); }

void ProjectFile::setText(int n, const QString& v) { m_lines[n - 1] = v; }

QStringList ProjectFile::lines() const {
    QStringList out;
    const int count = m_roadKey ? projectfile::kAllLines : projectfile::kDesignLines;
    for (int n = 1; n <= count; ++n)
        out.append(line(n));
    return out;
}

// ---- reading ---------------------------------------------------------------------------

QString ProjectFileReadResult::message() const {
    if (!notProjectFile)
        return reason;
    return QStringLiteral("プロジェクトファイルではありません。\n") + reason;
}

namespace {
// A count of lines a project file can have: the design's 178, or more (the
// road-practice key's three and whatever follows, which is ignored).
bool lineCountFits(qsizetype count) { return count == projectfile::kDesignLines || count >= projectfile::kAllLines; }
// How far a damaged project file's count of lines may stray from a whole one's.
constexpr qsizetype kLinesAstray = 10;

ProjectFileReadResult parseContent(const QByteArray& bytes) {
    ProjectFileReadResult r;
    // Refusals of the file as a whole say it is another program's file; a
    // file with the shape of a project file is refused by its first bad line,
    // saying what is wrong with it.
    const auto notOurs = [&r](const QString& reason) {
        r.reason = reason;
        r.notProjectFile = true;
        return r;
    };
    const auto badLine = [&r](int n, const QString& what) {
        r.reason = QStringLiteral("%1 行目（%2）%3").arg(n).arg(projectfile::fieldName(n), what);
        return r;
    };
    if (bytes.contains('\0'))
        return notOurs(QStringLiteral("NUL 文字を含んでいます。"));
    const FileLines cut = cutLines(bytes);
    const qsizetype count = cut.lines.size();
    // With its breaks of another kind taken for line ends, the count may be
    // a project file's: such a file is refused by the line holding one.
    const bool shaped = lineCountFits(count) || lineCountFits(count + cut.otherBreaks);

    // The lines that are read are decoded one by one, so that a character
    // outside the code page is found in its line; the lines after them
    // (ignored) are decoded at once.
    const qsizetype read = qMin<qsizetype>(count, projectfile::kAllLines);
    QStringList lines;
    lines.reserve(read);
    int badCodes = 0;
    int firstBadCode = 0;
    // One decoder while the lines decode cleanly; one that met an error is
    // made anew in place (a converter is not to be moved: its error count
    // would stay behind).
    std::optional<QStringDecoder> dec;
    dec.emplace("windows-31j", QStringConverter::Flag::Stateless);
    const auto decodes = [&dec](const QByteArray& b, QString* text) {
        QString t = dec->decode(b);
        const bool ok = dec->isValid() && !dec->hasError() && !t.contains(QChar::ReplacementCharacter);
        if (!ok) {
            dec.reset();
            dec.emplace("windows-31j", QStringConverter::Flag::Stateless);
        }
        if (text)
            *text = std::move(t);
        return ok;
    };
    for (qsizetype i = 0; i < read; ++i) {
        QString t;
        if (!decodes(cut.lines[i], &t) && badCodes++ == 0)
            firstBadCode = int(i + 1);
        lines.append(std::move(t));
    }
    if (count > read && !decodes(bytes.mid(cut.ignoredFrom), nullptr))
        badCodes += 2;   // beyond the design: another kind of text
    if (badCodes > 0 && (badCodes > 1 || !shaped))
        return notOurs(QStringLiteral("シフトJIS（コードページ 932）のテキストではありません。"));
    // The program's own file with a line lost or added (by a text editor,
    // a copy cut short) is damaged, not another program's: its count is
    // near a project file's and its first lines are the standard's choices.
    const auto damaged = [&] {
        const bool near = count >= projectfile::kDesignLines - kLinesAstray && count <= projectfile::kAllLines + kLinesAstray;
        if (!near || badCodes > 0) return false;
        return projectfile::readBoolean(lines.value(0)).has_value() && projectfile::readBoolean(lines.value(1)).has_value();
    };
    const auto wrongCount = [&] {
        if (damaged()) {
            r.reason = QStringLiteral("このプロジェクトファイルは壊れています。行が欠けているか、余分な行があります（%1 行。%2 行又は %3 行のはずです）。")
                           .arg(count)
                           .arg(projectfile::kDesignLines)
                           .arg(projectfile::kAllLines);
            return r;
        }
        if (count < projectfile::kDesignLines)
            return notOurs(QStringLiteral("行の数が足りません（%1 行）。").arg(count));
        return notOurs(QStringLiteral("行の数が正しくありません（%1 行）。").arg(count));
    };
    if (!shaped) return wrongCount();
    // Lines after the road-practice key are ignored, whatever they hold.
    for (int n = 1; n <= qMin<qsizetype>(count, projectfile::kAllLines); ++n) {
        if (n == firstBadCode)
            return badLine(n, QStringLiteral("にシフトJIS（コードページ 932）で読めない文字があります。"));
        if (const std::optional<LineBreak> other = cut.otherBreak[n - 1])
            return badLine(n, QStringLiteral("に、ファイルの行末（%1）と違う改行（%2）があります。")
                                  .arg(breakName(cut.end), breakName(*other)));
    }
    if (!lineCountFits(count))   // (a break of another kind was found above)
        return wrongCount();
    const int used = count >= projectfile::kAllLines ? projectfile::kAllLines : projectfile::kDesignLines;
    ProjectFile& f = r.file;
    f.setHasRoadKey(used == projectfile::kAllLines);
    for (int n = 1; n <= used; ++n) {
        const QString& v = lines[n - 1];
        const ProjectValueForm form = kLines[n - 1].form;
        // A TAB moves no line: a text box keeps one that an earlier version
        // saved from a paste, and a save names the box until it is taken out.
        const QChar allowed = form == F::Text ? QChar(u'\t') : QChar();
        std::optional<QChar> c = controlByte(cut.lines[n - 1], allowed);
        if (!c) c = controlCharacter(v, allowed);
        if (c)
            return badLine(n, QStringLiteral("に制御文字（%1）があります。").arg(controlCharacterName(*c)));
        const auto notOfForm = [&](const QString& expected) {
            return badLine(n, v.isEmpty() ? QStringLiteral("の値が空です（%1）。").arg(expected)
                                          : QStringLiteral("の値「%1」が正しくありません（%2）。").arg(projectfile::quotedValue(v), expected));
        };
        switch (form) {
        case F::Choice:
        case F::Shown: {
            const std::optional<bool> b = projectfile::readBoolean(v);
            if (!b)
                return notOfForm(QStringLiteral("True または False"));
            f.setChoice(n, *b);
            break;
        }
        case F::Check: {
            const std::optional<int> i = projectfile::readInteger(v);
            if (!i || (*i != 0 && *i != 1))
                return notOfForm(QStringLiteral("0 または 1"));
            f.setCheck(n, *i);
            break;
        }
        case F::Position: {
            // Any integer is a well-formed position; one outside the
            // catalogue leaves the list as it is when the design is applied.
            // A number with a fraction is no list position: rounded, it
            // would choose a bar the file does not name.
            double x = 0;
            const bool whole = TaggedValue::textHoldsNumber(v, &x) && std::isfinite(x) && x == std::trunc(x);
            const std::optional<int> i = projectfile::readInteger(v);
            if (!i || !whole)
                return notOfForm(QStringLiteral("整数"));
            f.setPosition(n, *i);
            break;
        }
        case F::Flag: {
            const QString t = v.trimmed();
            if (!t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("1"))
                return notOfForm(QStringLiteral("0、1 または空"));
            f.setText(n, v);   // kept as read, written back as read
            break;
        }
        case F::Text:
        case F::Caption: f.setText(n, v); break;
        }
    }
    r.ok = true;
    return r;
}
}  // namespace

ProjectFileReadResult parseProjectFile(const QByteArray& bytes) { return parseContent(bytes); }

ProjectFileReadResult readProjectFile(const QString& path) {
    ProjectFileReadResult r;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer returns at once;
    // only a regular file is read.
    const int fd = path.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.reason = fileErrorReason(path.isEmpty() ? ENOENT : errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        r.reason = folder ? fileErrorReason(EISDIR) : QStringLiteral("通常のファイルではありません。");
        return r;
    }
    if (st.st_size > projectfile::kMaxFileBytes) {
        ::close(fd);
        r.reason = QStringLiteral("ファイルが大きすぎます（1 MB まで）。");
        r.notProjectFile = true;   // a project file is a few kilobytes
        return r;
    }
    QByteArray bytes;
    char buf[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            r.reason = fileErrorReason(e);
            return r;
        }
        if (got == 0)
            break;
        bytes.append(buf, got);
        if (bytes.size() > projectfile::kMaxFileBytes) {   // grew while we read
            ::close(fd);
            r.reason = fileErrorReason(kFileChangedWhileReading);
            return r;
        }
    }
    ::close(fd);
    // What was read must be the file that was measured: a file written to
    // meanwhile may be half old, half new.
    if (bytes.size() != st.st_size) {
        r.reason = fileErrorReason(kFileChangedWhileReading);
        return r;
    }
    return parseProjectFile(bytes);
}

// ---- writing ----------------------------------------------------------------------------

ProjectFileEncodeResult encodeProjectFile(const ProjectFile& f) {
    ProjectFileEncodeResult r;
    const QStringList lines = f.lines();
    QByteArray out;
    for (int n = 1; n <= lines.size(); ++n) {
        const QString v = toCodePageForms(lines[n - 1]);
        const auto refuse = [&](const QString& which = QString()) {
            r.badLine = n;
            r.reason = QStringLiteral("「%1」は、ファイルに保存できない文字%2を含んでいます。")
                           .arg(projectfile::fieldName(n), which.isEmpty() ? QString() : QStringLiteral("（%1）").arg(which));
            r.bytes.clear();
            return r;
        };
        // CR, LF, NUL and the rest: read back, they would be refused (a TAB,
        // which an earlier version saved from a paste, is read but not written).
        if (const std::optional<QChar> c = controlCharacter(v))
            return refuse(controlCharacterName(*c));
        QByteArray b;
        if (!encodeCp932(v, b))
            return refuse();
        // The code page must hold the text exactly: no substitute and no
        // best-fit neighbour may stand in for a character.
        QString back;
        if (!decodeCp932(b, back) || back != v)
            return refuse();
        out += b;
        out += "\r\n";
    }
    r.ok = true;
    r.bytes = out;
    return r;
}

ProjectFileWriteResult saveBytesAtomically(const QString& path, const QByteArray& bytes) {
    const FileWriteResult w = writeFileWhole(path, bytes);
    return {w.ok, w.reason};
}

ProjectFileSink setProjectFileSink(ProjectFileSink sink) {
    ProjectFileSink prev = sinkSlot();
    sinkSlot() = sink ? std::move(sink) : ProjectFileSink(saveBytesAtomically);
    return prev;
}

ProjectFileWriteResult writeProjectFile(const QString& path, const ProjectFile& f) {
    const ProjectFileEncodeResult e = encodeProjectFile(f);
    if (!e.ok)
        return {false, e.reason};
    ProjectFileWriteResult r = sinkSlot()(path, e.bytes);
    if (!r.ok && r.reason.isEmpty())
        r.reason = QStringLiteral("書き込めませんでした。");
    return r;
}
