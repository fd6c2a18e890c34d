// Where the File commands' dialogs start and the names they propose: the
// current design's folder (Save-as and the printer dialog with the design's
// own name), else the folder of the last file chosen in this session, so
// that Open after a save into another folder starts in that folder. A name
// typed without an extension gets the one of what is written (".rcy",
// ".pdf").
//
// Usage:
//   req.initialFolder = dialogFolder(current);                 // "" = the dialog's own fallback
//   req.fileName = proposedFileName(current, QStringLiteral("rcy"));
//   const QString path = withExtension(shell().saveFileName(req), QStringLiteral("rcy"));
//   noteFolderUsed(path);
#pragma once
#include <QString>

// The path with ".<extension>" appended when its file name has no extension
// (a trailing dot counts as none); a name with any extension is the person's
// choice and stays as typed, and so does an empty path.
QString withExtension(const QString& path, const QString& extension);

// Remembers the folder of a file the person chose (opened, saved or printed
// to), for the next dialog of this session.
void noteFolderUsed(const QString& filePath);
// The folder noted last, "" before any.
QString lastFolderUsed();
// Forgets it (a test that needs a session without one).
void forgetFolderUsed();

// The folder a file dialog starts in: the folder of the design's file when
// it is there, else the folder used last when it is there, else "".
QString dialogFolder(const QString& designPath);

// Asks whether to replace the existing file the person chose ("同名ファイルが
// あります。上書き保存しますか？", Yes and No, No the default); true on Yes.
bool confirmReplacingFile();

// The design's own file name with the given extension in place of its last
// one ("擁壁A.v2.rcy", "pdf" -> "擁壁A.v2.pdf"); "" for a design without a
// file.
QString proposedFileName(const QString& designPath, const QString& extension);
