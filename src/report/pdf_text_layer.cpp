#include "report/pdf_text_layer.h"

#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {
void putHex4(QByteArray& out, uint32_t v) {
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out.append(digits[(v >> shift) & 0xf]);
}
}  // namespace

QByteArray pdfTextHex(const QString& text) {
    QByteArray hex = "FEFF";
    hex.reserve(4 + 4 * text.size());
    for (QChar c : text) putHex4(hex, c.unicode());
    return hex;
}

// One compressor serves every stream: setting one up clears some 256 KB, more than compressing a
// page costs.
QByteArray pdfDeflate(const QByteArray& data) {
    struct Compressor {
        z_stream z{};
        bool ready = false;
        Compressor() { ready = deflateInit(&z, Z_DEFAULT_COMPRESSION) == Z_OK; }
        ~Compressor() {
            if (ready) deflateEnd(&z);
        }
    };
    thread_local Compressor c;
    if (!c.ready || deflateReset(&c.z) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&c.z, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    c.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    c.z.avail_in = static_cast<uInt>(data.size());
    c.z.next_out = reinterpret_cast<Bytef*>(out.data());
    c.z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&c.z, Z_FINISH) != Z_STREAM_END) return {};
    out.truncate(static_cast<qsizetype>(c.z.total_out));
    return out;
}

namespace {

struct PdfObject {
    int number = 0;
    qsizetype offset = 0;
    QByteArray bytes;  // "N 0 obj" .. "endobj\n"
};

// Reads the cross-reference table the document ends with.
std::optional<std::vector<PdfObject>> readObjects(const QByteArray& pdf, qsizetype& xrefOffset, QByteArray& trailer,
                                                  int& count) {
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return std::nullopt;
    bool ok = false;
    xrefOffset = pdf.mid(sx + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xrefOffset <= 0 || xrefOffset >= sx || !pdf.mid(xrefOffset).startsWith("xref")) return std::nullopt;
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefOffset);
    if (trailerAt < 0 || trailerAt > sx) return std::nullopt;
    trailer = pdf.mid(trailerAt, sx - trailerAt);

    const QList<QByteArray> lines = pdf.mid(xrefOffset, trailerAt - xrefOffset).split('\n');
    if (lines.size() < 2) return std::nullopt;
    const QList<QByteArray> head = lines[1].trimmed().split(' ');
    if (head.size() != 2 || head[0].toInt() != 0) return std::nullopt;
    count = head[1].toInt(&ok);
    if (!ok || count < 1 || lines.size() < count + 2) return std::nullopt;

    std::vector<PdfObject> objects;
    for (int i = 1; i < count; ++i) {
        const QList<QByteArray> e = lines[i + 2].trimmed().split(' ');
        if (e.size() != 3) return std::nullopt;
        if (e[2] != "n") continue;
        PdfObject o;
        o.number = i;
        o.offset = e[0].toLongLong(&ok);
        if (!ok || o.offset <= 0 || o.offset >= xrefOffset) return std::nullopt;
        objects.push_back(o);
    }
    if (objects.empty()) return std::nullopt;
    std::sort(objects.begin(), objects.end(), [](const PdfObject& a, const PdfObject& b) { return a.offset < b.offset; });
    for (size_t i = 0; i < objects.size(); ++i) {
        const qsizetype end = i + 1 < objects.size() ? objects[i + 1].offset : xrefOffset;
        objects[i].bytes = pdf.mid(objects[i].offset, end - objects[i].offset);
        if (!objects[i].bytes.startsWith(QByteArray::number(objects[i].number) + " 0 obj")) return std::nullopt;
    }
    return objects;
}

const PdfObject* byNumber(const std::vector<PdfObject>& objects, int number) {
    for (const PdfObject& o : objects)
        if (o.number == number) return &o;
    return nullptr;
}

// The object's dictionary, before any stream.
QByteArray dictionaryOf(const PdfObject& o) {
    const qsizetype s = o.bytes.indexOf("stream");
    return s < 0 ? o.bytes : o.bytes.left(s);
}

// The page's content stream reference.
std::optional<int> contentsReference(const QByteArray& dict) {
    static const QRegularExpression re(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dict));
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

// The stream's data, inflated.
std::optional<QByteArray> streamData(const std::vector<PdfObject>& objects, const PdfObject& o) {
    const QByteArray dict = dictionaryOf(o);
    qsizetype length = -1;
    const QString d = QString::fromLatin1(dict);
    static const QRegularExpression indirectLength(QStringLiteral("/Length\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression directLength(QStringLiteral("/Length\\s+(\\d+)"));
    const QRegularExpressionMatch indirect = indirectLength.match(d);
    if (indirect.hasMatch()) {
        const PdfObject* l = byNumber(objects, indirect.captured(1).toInt());
        if (!l) return std::nullopt;
        const QByteArray body = l->bytes.mid(l->bytes.indexOf("obj") + 3);
        bool ok = false;
        length = body.left(body.indexOf("endobj")).trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
    } else {
        const QRegularExpressionMatch direct = directLength.match(d);
        if (!direct.hasMatch()) return std::nullopt;
        length = direct.captured(1).toLongLong();
    }
    qsizetype start = o.bytes.indexOf("stream");
    if (start < 0) return std::nullopt;
    start += 6;
    if (o.bytes.mid(start, 2) == "\r\n") start += 2;
    else if (o.bytes.mid(start, 1) == "\n") start += 1;
    else return std::nullopt;
    if (length < 0 || start + length > o.bytes.size()) return std::nullopt;
    QByteArray data = o.bytes.mid(start, length);
    if (!dict.contains("/Filter")) return data;
    if (!dict.contains("/FlateDecode") || dict.contains("/DecodeParms")) return std::nullopt;
    // qUncompress wants the expected size in front. A short guess makes it
    // inflate the whole stream again into a buffer twice as large; the
    // writer's page contents shrink ten to fifteen times, so the guess
    // leaves room for more.
    const quint32 guess = static_cast<quint32>(std::min<qsizetype>(data.size() * 32 + 64, 0x7fffffff));
    QByteArray prefixed(4, '\0');
    prefixed[0] = static_cast<char>((guess >> 24) & 0xff);
    prefixed[1] = static_cast<char>((guess >> 16) & 0xff);
    prefixed[2] = static_cast<char>((guess >> 8) & 0xff);
    prefixed[3] = static_cast<char>(guess & 0xff);
    const QByteArray inflated = qUncompress(prefixed + data);
    if (inflated.isEmpty() && !data.isEmpty()) return std::nullopt;
    return inflated;
}

// Wraps the text objects (BT .. ET, each on lines of their own) in spans
// with their text. Returns nothing when their number is not runs.size().
std::optional<QByteArray> markTextObjects(const QByteArray& content, const QStringList& runs) {
    const QList<QByteArray> lines = content.split('\n');
    QByteArray out;
    out.reserve(content.size() + runs.size() * 64);
    qsizetype index = 0;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray t = lines[i].trimmed();
        if (t == "BT") {
            if (inside || index >= runs.size()) return std::nullopt;
            inside = true;
            out += "/Span <</ActualText <" + pdfTextHex(runs[index]) + ">>> BDC\n";
        }
        out += lines[i];
        if (i + 1 < lines.size()) out += '\n';
        if (t == "ET") {
            if (!inside) return std::nullopt;
            inside = false;
            ++index;
            out += "EMC\n";
        }
    }
    if (inside || index != runs.size()) return std::nullopt;
    return out;
}

}  // namespace

bool addPdfActualText(QByteArray& pdf, const std::vector<QStringList>& runsPerPage) {
    qsizetype xrefOffset = 0;
    QByteArray trailer;
    int count = 0;
    std::optional<std::vector<PdfObject>> read = readObjects(pdf, xrefOffset, trailer, count);
    if (!read) return false;
    std::vector<PdfObject>& objects = *read;

    // The pages in order, from the page tree's Kids.
    std::vector<int> pageNumbers;
    for (const PdfObject& o : objects) {
        const QByteArray dict = dictionaryOf(o);
        if (!dict.contains("/Type /Pages")) continue;
        const qsizetype k = dict.indexOf("/Kids");
        const qsizetype open = dict.indexOf('[', k);
        const qsizetype close = dict.indexOf(']', open);
        if (k < 0 || open < 0 || close < 0) return false;
        const QString kids = QString::fromLatin1(dict.mid(open + 1, close - open - 1));
        static const QRegularExpression kidRef(QStringLiteral("(\\d+)\\s+0\\s+R"));
        auto it = kidRef.globalMatch(kids);
        while (it.hasNext()) pageNumbers.push_back(it.next().captured(1).toInt());
    }
    if (pageNumbers.size() != runsPerPage.size()) return false;

    std::map<int, QByteArray> replaced;
    for (size_t p = 0; p < pageNumbers.size(); ++p) {
        const PdfObject* page = byNumber(objects, pageNumbers[p]);
        if (!page) return false;
        const std::optional<int> contents = contentsReference(dictionaryOf(*page));
        const PdfObject* stream = contents ? byNumber(objects, *contents) : nullptr;
        if (!stream) return false;
        const std::optional<QByteArray> data = streamData(objects, *stream);
        if (!data) return false;
        const std::optional<QByteArray> marked = markTextObjects(*data, runsPerPage[p]);
        if (!marked) return false;
        const QByteArray deflated = pdfDeflate(*marked);
        if (deflated.isEmpty()) return false;
        replaced[stream->number] = QByteArray::number(stream->number) + " 0 obj\n<<\n/Length " +
                                   QByteArray::number(deflated.size()) + "\n/Filter /FlateDecode\n>>\nstream\n" +
                                   deflated + "\nendstream\nendobj\n";
    }

    QByteArray out = pdf.left(objects.front().offset);
    std::map<int, qsizetype> offsets;
    for (const PdfObject& o : objects) {
        offsets[o.number] = out.size();
        auto r = replaced.find(o.number);
        out += r != replaced.end() ? r->second : o.bytes;
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
    for (int i = 1; i < count; ++i) {
        auto it = offsets.find(i);
        if (it == offsets.end()) out += "0000000000 65535 f \n";
        else out += QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    out += trailer;
    out += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf = out;
    return true;
}
