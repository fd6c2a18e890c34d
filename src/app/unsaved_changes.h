// Whether the design on screen changed since it was last opened or saved, so
// that File>New, File>Open, File>Close and ending the program offer to save
// it instead of dropping a day's work without a word.
//
// A change is an edit: a person's change of a control of the design's screens
// and dialogs, or anything that withdraws results. Opening, checking and
// printing are not changes: once a design has been opened or saved, an edit
// counts only while what a save would write differs from what was opened or
// saved (a box typed and typed back is no change).
//
// Usage:
//   noteDesignEdit();                   // the withdrawal entry point, the controls' edit hook
//   designOpened();                     // File>Open applied a file
//   designSaved(writtenFile);           // a save wrote the file
//   designDiscarded();                  // File>New, File>Close: a fresh start
//   if (designChangedSinceSaved()) ...  // the question "変更を保存しますか？"
#pragma once

class ProjectFile;

void noteDesignEdit();
void designOpened();
void designSaved(const ProjectFile& written);
void designDiscarded();
bool designChangedSinceSaved();
