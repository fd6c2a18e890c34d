// Where the open and save dialogs start. The project commands ask for the
// program's Windows folder "C:\ルミナフ\"; on a computer without it the dialog
// must open in a real folder with an empty name box, not in the working folder
// with the folder's text proposed as the file name (saving then wrote a file
// named "C:\ルミナフ\…" into whatever folder the program was started from).
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileDialogStart, MissingFolderFallsBackToTheHomeFolder) {
    FileDialogRequest r;
    r.initialFolder = QStringLiteral("C:\\ルミナフ\\");
    ASSERT_FALSE(QFileInfo(r.initialFolder).isDir()) << "the Windows folder exists here";
    EXPECT_EQ(fileDialogStart(r), QDir::homePath());
    EXPECT_TRUE(QFileInfo(fileDialogStart(r)).isDir());

    r.fileName = QStringLiteral("擁壁1.rcy");
    EXPECT_EQ(fileDialogStart(r), QDir(QDir::homePath()).filePath(QStringLiteral("擁壁1.rcy")));

    r.initialFolder.clear();
    r.fileName.clear();
    EXPECT_EQ(fileDialogStart(r), QDir::homePath());
}

TEST(FileDialogStart, ExistingFolderIsKeptWithTheProposedName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest r;
    r.initialFolder = dir.path();
    EXPECT_EQ(fileDialogStart(r), dir.path());
    r.initialFolder = dir.path() + QLatin1Char('/');
    r.fileName = QStringLiteral("a.rcy");
    EXPECT_EQ(QFileInfo(fileDialogStart(r)).absoluteFilePath(), QDir(dir.path()).filePath(QStringLiteral("a.rcy")));
}
