#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

QString fileErrorReason(int errnum) {
    switch (errnum) {
    case 0: return QString();
    case kFileChangedWhileReading: return QStringLiteral("読み込み中にファイルが変更されました。");
    case EACCES:
    case EPERM: return QStringLiteral("アクセス権がありません。");
    case EROFS: return QStringLiteral("読み取り専用のファイルシステムです。");
    case ENOSPC: return QStringLiteral("ディスクの空き容量が足りません。");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます。");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダーがありません。");
    case EISDIR: return QStringLiteral("同じ名前のフォルダーがあります。");
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(errnum));
}

namespace {
FileWriteResult failed(int errnum, const QString& systemText) {
    FileWriteResult r;
    r.error = errnum;
    r.reason = errnum != 0 ? fileErrorReason(errnum) : systemText;
    if (r.reason.isEmpty())
        r.reason = QStringLiteral("書き込めませんでした。");
    return r;
}
}  // namespace

FileWriteResult writeFileWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    // A folder of that name is no file to replace (the rename would fail
    // only after everything was written).
    if (target.isDir())
        return failed(EISDIR, QString());
    // An existing file the person may not write is not replaced behind its
    // back, even where the folder would allow it.
    if (target.exists() && ::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0)
        return failed(errno, QString());

    QSaveFile f(path);
    // Each step's system error number is taken right after the step failed:
    // QSaveFile reports only its text.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        return failed(errno, f.errorString());
    // The bytes may sit in the file's buffer until flush() hands them to the
    // system: only a checked flush shows that they could all be written
    // (commit() alone would rename a short file over the previous one).
    errno = 0;
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const int e = errno;
        const QString text = f.errorString();
        f.cancelWriting();
        f.commit();   // removes the temporary file; the target is untouched
        return failed(e, text);
    }
    errno = 0;
    if (!f.commit())
        return failed(errno, f.errorString());
    FileWriteResult r;
    r.ok = true;
    return r;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
