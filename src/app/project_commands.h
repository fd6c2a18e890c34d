// File>Open, Save-as and Overwrite-save: the project file's lines bound to the
// controls of the design's screens and dialogs, and the replay of the
// calculations after opening.
//
// The main window runs them (MDIForm1::FileOpen, MDIForm1::Men_FSav_Click,
// MDIForm1::FileUpdate); the current file is MDIForm1::CommonDialog1FileName().
//
// Usage:
//   ProjectFile f = projectFileFromScreens();     // the design as it stands
//   ProjectOpenResult r = openProjectFile();      // asks for the file, checks it whole, applies, replays
#pragma once
#include <QString>
#include <optional>

class ProjectFile;

// The lines 1..181 from the controls as they stand (nothing is validated or
// recomputed first); lines 112..177 through the section link.
ProjectFile projectFileFromScreens();
// The same lines, read without creating any screen or dialog: a dialog that
// does not exist (an edit discarded it) gives the lines it is built with, as
// a save would build it; nothing when an input screen does not exist.
std::optional<ProjectFile> projectFileWithoutBuilding();

enum class ProjectOpenResult {
    Cancelled,        // the dialog was cancelled: nothing changed
    Refused,          // the file was refused with its message: nothing changed
    Opened,           // applied and replayed: the design is complete
    OpenedIncomplete, // applied, but a replay step failed (reported once): not complete
};

// File>Open: the open dialog, the whole file read and checked, the input
// screens reset, the lines applied and the calculations replayed without
// message boxes; ends on the design-conditions screen with the file's path as
// its caption.
ProjectOpenResult openProjectFile();
// The same for a path already chosen.
ProjectOpenResult openProjectFilePath(const QString& path);
// What the last open ended with (for the replay tool).
ProjectOpenResult lastProjectOpenResult();

// Save-as: the save dialog (".rcy", no overwrite prompt of its own), the
// question for an existing file, then the write; the chosen name becomes the
// current file and the caption only after a successful write. True when the
// file was written.
bool saveProjectFileAs();
// Overwrite-save: the question, then the write to the current file; with no
// current file it is Save-as. True when the file was written.
bool overwriteSaveProjectFile();
// "はい" to "変更を保存しますか？": the current file written without the
// overwrite question (the person has just answered it), or Save-as when the
// design has no file yet. True when the file was written.
bool saveChangedDesign();
