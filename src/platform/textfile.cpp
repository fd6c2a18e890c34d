#include "platform/textfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

TextFileResult writeCp932Lines(const QString& path, const QStringList& lines) {
    TextFileResult r;
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        // Stateless: an incomplete character at the end of the line (a lone
        // high surrogate) is an error, not something held back for a next call.
        QStringEncoder enc("windows-31j", QStringConverter::Flag::Stateless);
        const QByteArray b = enc.encode(lines[i]);
        if (!enc.isValid() || enc.hasError()) {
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
    // Stateless: a file ending in half a double-byte character is an error,
    // not a character held back for more bytes that never come.
    QStringDecoder dec("windows-31j", QStringConverter::Flag::Stateless);
    QString text = dec.decode(bytes);
    if (!dec.isValid() || dec.hasError()) {
        r.error = QStringLiteral("ファイルの形式が正しくありません。");
        return r;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    r.ok = true;
    return r;
}
