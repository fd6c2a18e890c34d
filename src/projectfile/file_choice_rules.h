// The choice rules of model/choice_rules.h applied to a project file's lines,
// as the screens apply them when the choice is made: what a choice clears,
// unticks or hands over is cleared, unticked or handed over in the file. A
// file written by the program from a session never changes here; one left by
// a text editor, another program or an older version may.
//
//   ProjectFile f = read.file;
//   const FileChoiceRules r = applyChoiceRules(f);   // f now as the screens would hold it
//   if (!r.notes.isEmpty()) ... the design opens unfinished, saying r.notes ...
#pragma once
#include <QSet>
#include <QStringList>

#include "model/enums.h"

class ProjectFile;

struct FileChoiceRules {
    QStringList notes;      // one sentence for each rule that changed the file, naming what it changed
    QSet<int> changedLines;  // the lines changed (1..181)
};

FileChoiceRules applyChoiceRules(ProjectFile& f);

// The choices as the open leaves them on the screens: of two options of one
// group that the file both selects, the later line's.
LoadCase loadCaseOfFile(const ProjectFile& f);
SeismicLoadMethod seismicMethodOfFile(const ProjectFile& f);
KaSource kaSourceOfFile(const ProjectFile& f);
