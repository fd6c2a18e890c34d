// Reading the PDFs the report writes as people's viewers and tools read
// them: poppler's command-line tools and its library (the GNOME and KDE
// viewers), MuPDF and its Python binding, Ghostscript, pypdf and pdfminer
// (scripts/deps --test installs them all).
#pragma once
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zlib.h>

#include "report/page_surface.h"
#include "test_support.h"

#include <map>

namespace rctest {

// Runs a poppler tool; an empty result (and a test failure) when it is
// missing or fails.
inline QByteArray runPoppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is needed: run scripts/deps --test";
        return {};
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The text a person copies out of the PDF, page by page, line by line.
inline std::vector<QStringList> pdfText(const QString& pdf) {
    const QString text = QString::fromUtf8(runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"),
                                                                                     QStringLiteral("UTF-8"), pdf,
                                                                                     QStringLiteral("-")}));
    std::vector<QStringList> pages;
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& l : page.split(QLatin1Char('\n')))
            if (!l.isEmpty()) lines << l;
        pages.push_back(lines);
    }
    return pages;
}

// The first page of the PDF as poppler draws it.
inline QImage pdfPageImage(const QString& pdf, int dpi) {
    const QString prefix = pdf + QStringLiteral(".page");
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Runs a tool of scripts/deps --test; its output and exit code, and a test
// failure when it is missing or does not run.
struct ToolOutput {
    int exitCode = -1;
    QByteArray out;
};
inline ToolOutput runTool(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is needed: run scripts/deps --test";
        return {};
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << tool.toStdString() << " did not finish";
        return {};
    }
    return {p.exitCode(), p.readAll()};
}

// ---- The libraries of people's viewers and tools.

// Debian's Python, which the packages of scripts/deps --test serve (another
// python3 earlier on the PATH may lack them).
inline QString debianPython() {
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Runs tests/report/pdf_readers.py; its output, and a test failure when it
// fails.
inline QByteArray runPdfReaders(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(debianPython(), QStringList{sourceDir() + QStringLiteral("/tests/report/pdf_readers.py")} + args);
    if (!p.waitForStarted(30000)) {
        ADD_FAILURE() << "python3 does not start: run scripts/deps --test";
        return {};
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdf_readers.py " << args.join(' ').toStdString() << " failed: "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The readers whose text extraction the report's PDFs are held to.
inline const QStringList& pdfReaders() {
    static const QStringList readers{QStringLiteral("poppler"), QStringLiteral("mupdf"), QStringLiteral("pypdf"),
                                     QStringLiteral("pdfminer")};
    return readers;
}

// The text a reader extracts, page by page: poppler's pdftotext, MuPDF's
// mutool, pypdf or pdfminer; or "poppler-glib", poppler's library with each
// whole page selected, as the GNOME and KDE viewers copy a selection.
inline QStringList pdfReaderPages(const QString& reader, const QString& pdf) {
    QByteArray text;
    if (reader == QStringLiteral("poppler")) {
        text = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                       QStringLiteral("-")});
    } else if (reader == QStringLiteral("mupdf")) {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("mutool"));
        if (exe.isEmpty()) {
            ADD_FAILURE() << "mutool (mupdf-tools) is needed: run scripts/deps --test";
            return {};
        }
        QProcess p;
        p.start(exe, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("txt"),
                      QStringLiteral("-o"), QStringLiteral("-"), pdf});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            ADD_FAILURE() << "mutool failed: " << p.readAllStandardError().toStdString();
            return {};
        }
        text = p.readAllStandardOutput();
    } else {
        text = runPdfReaders({QStringLiteral("text"), reader, pdf});
    }
    QStringList pages = QString::fromUtf8(text).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The text pdf.js (Firefox's viewer) reads, page by page: its text layer's
// items one after another, a line end where it ends a line. pdfjs-dist is
// installed into the build folder by tests/report/pdfjs_install.sh (run
// here when it is missing).
inline QStringList pdfJsPages(const QString& pdf) {
    static const bool installed = [] {
        const ToolOutput r = runTool(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/tests/report/pdfjs_install.sh"), buildDir()});
        if (r.exitCode != 0) ADD_FAILURE() << "pdfjs-dist does not install: " << r.out.toStdString();
        return r.exitCode == 0;
    }();
    if (!installed) return {};
    QProcess p;
    p.start(QStringLiteral("node"), {sourceDir() + QStringLiteral("/tests/report/pdfjs_text.js"),
                                     buildDir() + QStringLiteral("/pdfjs/node_modules"), pdf});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdfjs_text.js failed (node from scripts/deps --test): " << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// One match of poppler's search: the box, in points from the page's top
// left corner, that a viewer highlights.
struct SearchHit {
    int page = 0;  // from 0
    QString word;
    QRectF box;
};
// Searches each word on its page (from 0) with poppler's library, case
// sensitive, as a GNOME or KDE viewer searches; every match.
// With asTheFindBar, poppler_page_find_text, as Evince's find bar searches.
inline std::vector<SearchHit> popplerSearch(const QString& pdf, const std::vector<std::pair<int, QString>>& words,
                                            bool asTheFindBar = false) {
    QByteArray requests;
    for (const auto& [page, word] : words) requests += QByteArray::number(page) + '\t' + word.toUtf8() + '\n';
    std::vector<SearchHit> hits;
    const QString mode = asTheFindBar ? QStringLiteral("find") : QStringLiteral("search");
    for (const QString& line : QString::fromUtf8(runPdfReaders({mode, pdf}, requests)).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 6) continue;
        hits.push_back({f[0].toInt(), f[1], QRectF(QPointF(f[2].toDouble(), f[3].toDouble()),
                                                   QPointF(f[4].toDouble(), f[5].toDouble()))});
    }
    return hits;
}

// MuPDF (PyMuPDF, as mutool and the viewers built on it read): what a drag
// along a line copies, and where its search finds a word.
struct MuPdfRead {
    QString copied;            // the drag's text
    std::vector<QRectF> hits;  // every match of the word's search on its page, in points
};
struct MuPdfRequest {
    int page = 0;  // from 0
    QString word;
    double from = 0, to = 0, y = 0;  // the drag, in points from the page's top left corner
};
inline std::vector<MuPdfRead> muPdfRead(const QString& pdf, const std::vector<MuPdfRequest>& requests) {
    QByteArray input;
    for (const MuPdfRequest& r : requests)
        input += QByteArray::number(r.page) + '\t' + r.word.toUtf8() + '\t' + QByteArray::number(r.from, 'f', 3) + '\t' +
                 QByteArray::number(r.to, 'f', 3) + '\t' + QByteArray::number(r.y, 'f', 3) + '\n';
    std::vector<MuPdfRead> reads;
    for (const QString& line : QString::fromUtf8(runPdfReaders({QStringLiteral("mupdf"), pdf}, input)).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 4) continue;
        MuPdfRead read{f[2], {}};
        for (const QString& box : f[3].split(u';', Qt::SkipEmptyParts)) {
            const QStringList v = box.split(u',');
            if (v.size() == 4)
                read.hits.push_back(QRectF(QPointF(v[0].toDouble(), v[1].toDouble()), QPointF(v[2].toDouble(), v[3].toDouble())));
        }
        reads.push_back(std::move(read));
    }
    if (reads.size() != requests.size()) {
        ADD_FAILURE() << "MuPDF answered " << reads.size() << " of " << requests.size() << " requests";
        reads.resize(requests.size());
    }
    return reads;
}

// Ghostscript (gs), as print-to-PDF drivers, PDF/A converters and "make
// this PDF smaller" tools run it: the text its txtwrite device reads from
// each page, and the document its pdfwrite device writes again from it.
inline QStringList ghostscriptText(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral(".gs-page");
    const ToolOutput r = runTool(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                       QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                                       QStringLiteral("-sDEVICE=txtwrite"),
                                                       QStringLiteral("-sOutputFile=") + prefix + QStringLiteral("%d.txt"), pdf});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "gs txtwrite failed: " << r.out.toStdString();
        return {};
    }
    QStringList pages;
    for (int n = 1;; ++n) {
        QFile f(prefix + QString::number(n) + QStringLiteral(".txt"));
        if (!f.open(QIODevice::ReadOnly)) break;
        pages << QString::fromUtf8(f.readAll());
        f.close();
        f.remove();
    }
    return pages;
}
inline bool ghostscriptRewrite(const QString& pdf, const QString& out) {
    const ToolOutput r = runTool(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                       QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                                       QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-o"), out, pdf});
    if (r.exitCode != 0) ADD_FAILURE() << "gs pdfwrite failed: " << r.out.toStdString();
    return r.exitCode == 0;
}

// The words of each page as poppler places them (pdftotext -bbox): a word
// ends where a blank or a gap on the page does. Boxes in points from the
// page's top left corner. Poppler keeps the blanks of a marked span's
// actual text inside its word: such a word is split at them, each part
// boxed by its share of the word's width (a half-width character one
// share, any other two).
struct PdfWord {
    QString text;
    QRectF box;
};
inline std::vector<PdfWord> splitAtBlanks(const QString& text, const QRectF& box) {
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    const auto share = [](QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0xff61 && c.unicode() <= 0xff9f) ? 1 : 2; };
    int total = 0;
    for (QChar c : text) total += share(c);
    std::vector<PdfWord> parts;
    int at = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (blank(text[i])) {
            at += share(text[i++]);
            continue;
        }
        const int from = at;
        QString part;
        for (; i < text.size() && !blank(text[i]); ++i) {
            part += text[i];
            at += share(text[i]);
        }
        const double k = total > 0 ? box.width() / total : 0;
        parts.push_back({part, QRectF(QPointF(box.left() + from * k, box.top()), QPointF(box.left() + at * k, box.bottom()))});
    }
    return parts;
}
inline std::vector<std::vector<PdfWord>> popplerWords(const QString& pdf) {
    QXmlStreamReader xml(runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                                    QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    std::vector<std::vector<PdfWord>> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("page")) pages.emplace_back();
        if (xml.name() == QStringLiteral("word") && !pages.empty()) {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble()),
                             QPointF(a.value(QStringLiteral("xMax")).toDouble(), a.value(QStringLiteral("yMax")).toDouble()));
            for (PdfWord& part : splitAtBlanks(xml.readElementText(), box)) pages.back().push_back(std::move(part));
        }
    }
    return pages;
}

// What `qpdf --check` finds wrong with the file (Debian's qpdf): empty when
// it has no error and no warning.
inline QString qpdfCheckFaults(const QString& pdf) {
    const ToolOutput r = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    const QString out = QString::fromUtf8(r.out);
    if (r.exitCode == 0 && !out.contains(QStringLiteral("WARNING"), Qt::CaseInsensitive) &&
        out.contains(QStringLiteral("No syntax or stream encoding errors found")))
        return {};
    return QStringLiteral("qpdf --check exit %1: %2").arg(r.exitCode).arg(out);
}

// The characters a page prints, blanks left out, in the order printed: what
// a reader of the PDF's character codes must get.
inline std::string printedCharacters(const RecordedPage& page) {
    QString s;
    for (const RecordedPrint& p : page.prints)
        for (const RecordedText& t : p.items)
            for (QChar c : t.text)
                if (c.unicode() > 0x20 && c.unicode() != 0x3000) s += c;
    return s.toStdString();
}

// ---- The file itself, read without a PDF library: what a reader that
// trusts the file's own table and maps finds there.

// The object "N 0 obj" .. "endobj" where it stands in the file (found by
// its header, not through the table); empty when there is none.
inline QByteArray pdfObject(const QByteArray& pdf, int number) {
    const QByteArray head = QByteArray::number(number) + " 0 obj\n";
    qsizetype at = pdf.startsWith(head) ? 0 : pdf.indexOf("\n" + head);
    if (at < 0) return {};
    if (pdf[at] == '\n') ++at;
    const qsizetype stream = pdf.indexOf("\nstream\n", at);
    const qsizetype end = pdf.indexOf("endobj", at);
    if (end < 0) return {};
    if (stream >= 0 && stream < end) {
        // A stream's data may hold anything: skip it by its length.
        const QByteArray dict = pdf.mid(at, stream - at);
        const qsizetype l = dict.indexOf("/Length ");
        if (l < 0) return {};
        const qsizetype length = dict.mid(l + 8).split(' ').value(0).trimmed().toLongLong();
        const qsizetype after = pdf.indexOf("endobj", stream + 8 + length);
        return after < 0 ? QByteArray() : pdf.mid(at, after + 6 - at);
    }
    return pdf.mid(at, end + 6 - at);
}

// The number N of the first "/Key N 0 R" in the text; 0 when none.
inline int pdfReference(const QByteArray& text, const QByteArray& key) {
    const qsizetype at = text.indexOf(key + ' ');
    if (at < 0) return 0;
    const QList<QByteArray> words = text.mid(at + key.size() + 1, 40).simplified().split(' ');
    if (words.size() < 3 || words[1] != "0" || !words[2].startsWith('R')) return 0;
    return words[0].toInt();
}

// A stream object's data inflated (the writer deflates every stream); empty
// and a test failure when it cannot be read.
inline QByteArray pdfStreamData(const QByteArray& object) {
    const qsizetype s = object.indexOf("\nstream\n");
    const qsizetype l = object.indexOf("/Length ");
    if (s < 0 || l < 0 || l > s) {
        ADD_FAILURE() << "not a stream: " << object.left(80).toStdString();
        return {};
    }
    const qsizetype length = object.mid(l + 8).split(' ').value(0).trimmed().toLongLong();
    const QByteArray data = object.mid(s + 8, length);
    if (!object.left(s).contains("/FlateDecode")) return data;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) ADD_FAILURE() << "a stream does not inflate: " << object.left(80).toStdString();
    return out;
}

// What is wrong with the file's structure: the header, startxref pointing at
// the table, every entry of the table 20 bytes and pointing at its own
// object, the trailer's size, every stream's length ending at "endstream".
// Empty for a sound file.
inline QStringList pdfStructureFaultList(const QByteArray& pdf) {
    QStringList faults;
    if (!pdf.startsWith("%PDF-1.")) faults << "no PDF header";
    if (!pdf.endsWith("%%EOF\n")) faults << "no %%EOF at the end";
    const qsizetype sx = pdf.lastIndexOf("\nstartxref\n");
    if (sx < 0) return faults << "no startxref";
    const qsizetype xref = pdf.mid(sx + 11).split('\n').value(0).toLongLong();
    if (!pdf.mid(xref).startsWith("xref\n")) return faults << QStringLiteral("startxref %1 is not the table").arg(xref);
    const qsizetype headEnd = pdf.indexOf('\n', xref + 5);
    const QList<QByteArray> head = pdf.mid(xref + 5, headEnd - xref - 5).split(' ');
    if (head.size() != 2 || head[0] != "0") return faults << "the table does not start at object 0";
    const int count = head[1].toInt();
    const qsizetype entries = headEnd + 1;
    const qsizetype trailer = entries + 20LL * count;
    if (!pdf.mid(trailer).startsWith("trailer")) faults << "the table's entries are not 20 bytes each";
    if (pdf.mid(entries, 20) != "0000000000 65535 f \n") faults << "entry 0 is not the head of the free list";
    for (int i = 1; i < count; ++i) {
        const QByteArray e = pdf.mid(entries + 20LL * i, 20);
        if (e.mid(10, 9) != " 00000 n ") {
            faults << QStringLiteral("entry %1 is not an object in use: %2").arg(i).arg(QString::fromLatin1(e));
            continue;
        }
        const qsizetype at = e.left(10).toLongLong();
        const QByteArray object = QByteArray::number(i) + " 0 obj\n";
        if (pdf.mid(at, object.size()) != object || (at > 0 && pdf[at - 1] != '\n'))
            faults << QStringLiteral("entry %1 points at %2, not at its object").arg(i).arg(at);
    }
    const QByteArray trailerDict = pdf.mid(trailer, sx - trailer);
    if (!trailerDict.contains("/Size " + QByteArray::number(count) + ' '))
        faults << "the trailer's /Size is not the table's";
    for (qsizetype s = pdf.indexOf("\nstream\n"); s >= 0 && s < xref; s = pdf.indexOf("\nstream\n", s + 1)) {
        const qsizetype dict = pdf.lastIndexOf(" 0 obj\n", s);
        const qsizetype l = pdf.indexOf("/Length ", dict);
        const qsizetype length = pdf.mid(l + 8, 20).split(' ').value(0).trimmed().toLongLong();
        if (l < 0 || l > s || pdf.mid(s + 8 + length, 10) != "\nendstream") {
            faults << QStringLiteral("the stream at %1 does not end at its length").arg(s);
            continue;
        }
        s += 8 + length;
    }
    return faults;
}

// The same, as a test prints it.
inline std::vector<std::string> pdfStructureFaults(const QByteArray& pdf) {
    std::vector<std::string> faults;
    for (const QString& f : pdfStructureFaultList(pdf)) faults.push_back(f.toStdString());
    return faults;
}

// A font's ToUnicode map: code -> text.
inline std::map<uint32_t, QString> pdfToUnicode(const QByteArray& cmap) {
    std::map<uint32_t, QString> map;
    const auto hexText = [](const QByteArray& hex) {
        QString s;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) s += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
        return s;
    };
    enum { None, Char, Range } section = None;
    for (const QByteArray& raw : cmap.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.endsWith("beginbfchar")) section = Char;
        else if (line.endsWith("beginbfrange")) section = Range;
        else if (line == "endbfchar" || line == "endbfrange") section = None;
        else if (section != None) {
            QList<QByteArray> hex;
            for (const QByteArray& w : line.split(' ')) hex << QByteArray(w).replace('<', "").replace('>', "");
            if (section == Char && hex.size() == 2) map[hex[0].toUInt(nullptr, 16)] = hexText(hex[1]);
            if (section == Range && hex.size() == 3) {
                const uint32_t from = hex[0].toUInt(nullptr, 16), to = hex[1].toUInt(nullptr, 16);
                QString first = hexText(hex[2]);
                for (uint32_t c = from; c <= to && !first.isEmpty(); ++c) {
                    map[c] = first;
                    first.back() = QChar(static_cast<char16_t>(first.back().unicode() + 1));
                }
            }
        }
    }
    return map;
}

// The text of each page as a reader of the character codes gets it:
// the character codes of every shown string, in the order drawn, through
// the ToUnicode map of the font they are shown in (a code might copy as
// several characters), the blanks left out (as printedCharacters() leaves
// them out). A code the map lacks reads as
// U+FFFD. In UTF-8, as a test prints it.
inline std::vector<std::string> pdfCodeText(const QByteArray& pdf) {
    std::vector<std::string> pages;
    const qsizetype sx = pdf.lastIndexOf("trailer");
    const QByteArray catalog = pdfObject(pdf, pdfReference(pdf.mid(sx), "/Root"));
    const QByteArray tree = pdfObject(pdf, pdfReference(catalog, "/Pages"));
    const qsizetype kidsAt = tree.indexOf("/Kids [");
    const QList<QByteArray> kids = tree.mid(kidsAt + 7, tree.indexOf(']', kidsAt) - kidsAt - 7).simplified().split(' ');
    for (qsizetype k = 0; k + 2 < kids.size(); k += 3) {
        const QByteArray page = pdfObject(pdf, kids[k].toInt());
        const QByteArray resources = pdfObject(pdf, pdfReference(page, "/Resources"));
        const QByteArray content = pdfStreamData(pdfObject(pdf, pdfReference(page, "/Contents")));
        std::map<QByteArray, std::map<uint32_t, QString>> maps;  // font resource -> its map
        QString text;
        const std::map<uint32_t, QString>* map = nullptr;
        QByteArray lastName;
        QList<QByteArray> strings;  // hex strings since the last operator
        int dictDepth = 0;
        for (qsizetype i = 0; i < content.size();) {
            const char c = content[i];
            const char next = i + 1 < content.size() ? content[i + 1] : '\0';
            if (c == '<' && next == '<') { ++dictDepth; i += 2; }
            else if (c == '>' && next == '>') { --dictDepth; i += 2; }
            else if (c == '<') {
                const qsizetype end = content.indexOf('>', i);
                if (dictDepth == 0) strings << content.mid(i + 1, end - i - 1);
                i = end + 1;
            } else if (c == '/') {
                qsizetype end = i + 1;
                while (end < content.size() && QChar::isLetterOrNumber(content[end])) ++end;
                lastName = content.mid(i + 1, end - i - 1);
                i = end;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '"') {
                qsizetype end = i;
                while (end < content.size() && (std::isalnum(static_cast<unsigned char>(content[end])) || content[end] == '*')) ++end;
                const QByteArray op = content.mid(i, std::max<qsizetype>(1, end - i));
                if (op == "Tf") {
                    auto it = maps.find(lastName);
                    if (it == maps.end()) {
                        const int font = pdfReference(resources, "/" + lastName);
                        const int unicode = pdfReference(pdfObject(pdf, font), "/ToUnicode");
                        it = maps.emplace(lastName, pdfToUnicode(pdfStreamData(pdfObject(pdf, unicode)))).first;
                    }
                    map = &it->second;
                } else if (op == "TJ" || op == "Tj") {
                    for (const QByteArray& hex : strings)
                        for (qsizetype h = 0; h + 4 <= hex.size(); h += 4) {
                            const uint32_t code = hex.mid(h, 4).toUInt(nullptr, 16);
                            const auto found = map ? map->find(code) : std::map<uint32_t, QString>::const_iterator();
                            QString c = map && found != map->end() ? found->second : QString(QChar(0xfffd));
                            c.remove(QLatin1Char(' ')).remove(QChar(0x3000));
                            text += c;
                        }
                }
                strings.clear();
                i = end > i ? end : i + 1;
            } else {
                ++i;
            }
        }
        pages.push_back(text.toStdString());
    }
    return pages;
}

}  // namespace rctest
