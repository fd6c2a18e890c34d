#include "platform/textfile.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, RoundTripsCodePage932WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.rcy");
    const QStringList lines = {"True", "擁壁Ａ－１", "", "0.35", "①～"};
    ASSERT_TRUE(writeCp932Lines(path, lines).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.startsWith("True\r\n\x97\x69"));  // 擁 is 0x9769 in code page 932
    EXPECT_TRUE(raw.endsWith("\r\n"));
    QStringList back;
    ASSERT_TRUE(readCp932Lines(path, back).ok);
    EXPECT_EQ(back, lines);
}

TEST(TextFile, RefusesWhatItCannotEncodeAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.rcy");
    ASSERT_TRUE(writeCp932Lines(path, {"old"}).ok);
    const TextFileResult r = writeCp932Lines(path, {"ok", QString::fromUtf8("😀")});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.badLine, 1);
    QStringList back;
    ASSERT_TRUE(readCp932Lines(path, back).ok);
    EXPECT_EQ(back, QStringList{"old"});
}

TEST(TextFile, RefusesMissingDirectoriesAndOversizedFiles) {
    QTemporaryDir dir;
    QStringList lines;
    EXPECT_FALSE(readCp932Lines(dir.filePath("none.rcy"), lines).ok);
    EXPECT_FALSE(readCp932Lines(dir.path(), lines).ok);
    const QString big = dir.filePath("big.rcy");
    ASSERT_TRUE(writeCp932Lines(big, {QString(200, u'x')}).ok);
    EXPECT_FALSE(readCp932Lines(big, lines, 100).ok);
    EXPECT_FALSE(writeCp932Lines(dir.filePath("no/such/dir.rcy"), {"x"}).ok);
}
