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

// An incomplete character at the end is an error on both sides: a lone high
// surrogate at the end of a line is not written away silently, and a file
// ending in the first byte of a double-byte character is not read as if the
// byte were not there.
TEST(TextFile, RefusesAnIncompleteCharacterAtTheEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.rcy");
    ASSERT_TRUE(writeCp932Lines(path, {"old"}).ok);
    for (const QString& bad : {QString("abc") + QChar(0xD800), QString(QChar(0xD800)),
                               QString("abc") + QChar(0xDC00) + "d"}) {
        const TextFileResult r = writeCp932Lines(path, {"ok", bad, "after"});
        EXPECT_FALSE(r.ok) << bad.size();
        EXPECT_EQ(r.badLine, 1);
    }
    QStringList back;
    ASSERT_TRUE(readCp932Lines(path, back).ok);
    EXPECT_EQ(back, QStringList{"old"});

    struct ReadCase { QByteArray bytes; bool ok; };
    const ReadCase reads[] = {
        {QByteArray("abc\x82", 4), false},          // half of a double-byte character at the end
        {QByteArray("abc\x82\r\n", 6), false},      // ... or before the line break
        {QByteArray("abc\x82\xa0\r\n", 7), true},   // the whole character (あ)
    };
    for (const ReadCase& c : reads) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        QStringList lines;
        EXPECT_EQ(readCp932Lines(path, lines).ok, c.ok) << c.bytes.toHex().toStdString();
        if (c.ok) EXPECT_EQ(lines, QStringList{QString::fromUtf8("abcあ")});
    }
}
