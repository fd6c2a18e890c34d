// Whole-file writes from real failures of the system: the previous file
// stays byte for byte, no temporary file is left, and the reason is the
// engineer's Japanese one for the common causes.
#include "child_process.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What a write in the child gave: "errno|reason".
std::string describe(const FileWriteResult& w) {
    return (w.ok ? std::string("ok") : std::to_string(w.error)) + "|" + w.reason.toStdString();
}

std::string expected(int errnum) { return std::to_string(errnum) + "|" + fileErrorReason(errnum).toStdString(); }

const QByteArray kOld("the previous file, which must survive");
const QByteArray kNew(64 * 1024, 'n');

}  // namespace

TEST(FileErrorReason, CommonCausesInJapaneseOthersAsTheSystemSaysThem) {
    const std::pair<int, const char*> common[] = {
        {EACCES, "アクセス権がありません。"},
        {EPERM, "アクセス権がありません。"},
        {EROFS, "読み取り専用のファイルシステムです。"},
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EFBIG, "ファイルが大きすぎます。"},
        {ENOENT, "ファイルまたはフォルダーがありません。"},
        {EISDIR, "同じ名前のフォルダーがあります。"},
        {kFileChangedWhileReading, "読み込み中にファイルが変更されました。"},
    };
    for (const auto& [e, text] : common)
        EXPECT_EQ(fileErrorReason(e), QString::fromUtf8(text)) << e;
    EXPECT_EQ(fileErrorReason(ENOTDIR), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    EXPECT_EQ(fileErrorReason(EIO), QString::fromLocal8Bit(std::strerror(EIO)));
}

TEST(WriteFileWhole, WritesAndReplacesWholeKeepingNoTemporaryFile) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.rcy");
    put(p, kOld);
    const FileWriteResult w = writeFileWhole(p, kNew);
    ASSERT_TRUE(w.ok) << w.reason.toStdString();
    EXPECT_EQ(bytesOf(p), kNew);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.rcy"});
}

// A file that grows past the process's file size limit: the write fails part
// way (the bytes first sit in the file's buffer, so only a checked flush sees
// it), and the previous file is not replaced by the short one.
TEST(WriteFileWhole, AWriteThatFailsPartWayKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.rcy");
    put(p, kOld);
    for (const QByteArray& bytes : {kNew, QByteArray(3000, 's')}) {   // larger and smaller than the buffer
        const std::string got = rctest::inChild([&] {
            rctest::limitFileSize(1024);
            return describe(writeFileWhole(p, bytes));
        });
        EXPECT_EQ(got, expected(EFBIG)) << bytes.size();
        EXPECT_EQ(bytesOf(p), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.rcy"});
    }
}

TEST(WriteFileWhole, MissingFolderFolderInPlaceAndUncommonCauses) {
    QTemporaryDir dir;
    FileWriteResult w = writeFileWhole(dir.filePath("no such folder/a.rcy"), kNew);
    EXPECT_EQ(describe(w), expected(ENOENT));

    const QString folder = dir.filePath("design.rcy");
    ASSERT_TRUE(QDir().mkdir(folder));
    w = writeFileWhole(folder, kNew);
    EXPECT_EQ(describe(w), expected(EISDIR));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A file where a folder of the path should be: the system's own text.
    put(dir.filePath("plain"), kOld);
    w = writeFileWhole(dir.filePath("plain/a.rcy"), kNew);
    EXPECT_EQ(w.error, ENOTDIR);
    EXPECT_EQ(w.reason, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
}

// A folder the person may not write into, and a file the person may not
// write. The administrator may write anywhere, so the write runs as an
// ordinary user in a child.
TEST(WriteFileWhole, NoPermission) {
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString inLocked = locked + "/a.rcy";
    put(inLocked, kOld);
    const QString readOnlyFile = dir.filePath("readonly.rcy");
    put(readOnlyFile, kOld);
    QFile::setPermissions(readOnlyFile, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const std::string got = rctest::inChild([&] {
        if (!rctest::becomeOrdinaryUser())
            return std::string("skip");
        return describe(writeFileWhole(inLocked, kNew)) + "\n" + describe(writeFileWhole(readOnlyFile, kNew));
    });
    if (got == "skip")
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(got, expected(EACCES) + "\n" + expected(EACCES));
    EXPECT_EQ(bytesOf(inLocked), kOld);
    EXPECT_EQ(bytesOf(readOnlyFile), kOld);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A full file system and a read-only one: a small file system of the child's
// own, where the system allows one (it needs the administrator's rights).
TEST(WriteFileWhole, NoSpaceLeftAndReadOnlyFileSystem) {
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("fs");
    ASSERT_TRUE(QDir().mkdir(mountPoint));
    const QString p = mountPoint + "/a.rcy";
    const std::string got = rctest::inChild([&] {
        if (!rctest::mountPrivateFileSystem(mountPoint, "16k"))
            return std::string("skip");
        put(p, kOld);
        std::string out = describe(writeFileWhole(p, kNew));
        out += "|" + bytesOf(p).toStdString();
        out += "|" + std::to_string(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size());
        if (!rctest::makeReadOnly(mountPoint))
            return out + "\nno read-only";
        out += "\n" + describe(writeFileWhole(p, kNew)) + "|" + bytesOf(p).toStdString();
        return out;
    });
    if (got == "skip")
        GTEST_SKIP() << "cannot mount a file system of its own here";
    EXPECT_EQ(got, expected(ENOSPC) + "|" + kOld.toStdString() + "|1\n" + expected(EROFS) + "|" + kOld.toStdString());
}
