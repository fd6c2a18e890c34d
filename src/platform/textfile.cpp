#include "platform/textfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

TextFileResult writeCp932Lines(const QString& path, const QStringList& lines) {
    TextFileResult r;
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray b;
        if (!encodeCp932(lines[i], b)) {
            r.error = QStringLiteral("%1 行目の文字は保存できません。").arg(i + 1);
            r.badLine = i;
            return r;
        }
        bytes += b;
        bytes += "\r\n";
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        r.error = f.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

TextFileResult readCp932Lines(const QString& path, QStringList& lines, qint64 maxBytes) {
    TextFileResult r;
    lines.clear();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable()) {
        r.error = QStringLiteral("ファイルを開けません。");
        return r;
    }
    if (info.size() > maxBytes) {
        r.error = QStringLiteral("ファイルが大きすぎます。");
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = f.errorString();
        return r;
    }
    const QByteArray bytes = f.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        r.error = QStringLiteral("ファイルが大きすぎます。");
        return r;
    }
    QString text;
    if (!decodeCp932(bytes, text)) {
        r.error = QStringLiteral("ファイルの形式が正しくありません。");
        return r;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    r.ok = true;
    return r;
}
