// Writing a whole file so that the previous one is never lost, and the
// engineer's reason when a file cannot be written or read.
//
// Usage:
//   const FileWriteResult w = writeFileWhole(path, bytes);
//   if (!w.ok) shell().msgBox("ファイルを保存できませんでした。\n" + path + "\n" + w.reason, ...);
//   ... ::open(...) < 0 ... fileErrorReason(errno)
#pragma once
#include <QByteArray>
#include <QString>

// Not a system error number: the file changed (grew or shrank) while it was
// being read.
inline constexpr int kFileChangedWhileReading = -1;

// The reason for a failed file operation as the engineer reads it: Japanese
// for the common causes (no permission, a read-only file system, no space
// left, a file too large, no such file or folder, a folder where the file
// should be, a file that changed while it was read); the system's own text
// for anything else.
QString fileErrorReason(int errnum);

struct FileWriteResult {
    bool ok = false;
    int error = 0;     // the system error number of the failure (0 when none)
    QString reason;    // fileErrorReason(error), for the message
};

// Writes the bytes into a temporary file beside the target (flushed and
// committed, both checked) and renames it over the target only when all of
// them were written; otherwise the previous file stays as it was and no
// temporary file is left. A symbolic link is followed: the file it names is
// replaced, the link stays. The permissions of a replaced file are kept.
FileWriteResult writeFileWhole(const QString& path, const QByteArray& bytes);

// A process started under a file-size limit (ulimit -f) is ended by the
// system's signal at the first write past the limit, and the design on screen
// with it. With the signal ignored the write fails with EFBIG instead, and the
// save or print says "ファイルが大きすぎます。". The program and the tools
// call this first thing in main().
void ignoreFileSizeSignal();
