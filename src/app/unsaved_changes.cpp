#include "app/unsaved_changes.h"

#include "app/project_commands.h"
#include "projectfile/project_file.h"

#include <QStringList>
#include <optional>

namespace {

struct UnsavedChanges {
    bool edited = false;
    // The lines of the design as last opened or saved; none for a design
    // begun with File>New and never saved.
    std::optional<QStringList> saved;
};

UnsavedChanges& state() {
    static UnsavedChanges s;
    return s;
}

}  // namespace

void noteDesignEdit() { state().edited = true; }

void designOpened() {
    // What a save would write right after opening: the replay may write some
    // lines in their one form, which is no change of the person's.
    state() = UnsavedChanges{false, projectFileFromScreens().lines()};
}

void designSaved(const ProjectFile& written) { state() = UnsavedChanges{false, written.lines()}; }

void designDiscarded() { state() = UnsavedChanges{}; }

bool designChangedSinceSaved() {
    const UnsavedChanges& s = state();
    if (!s.edited)
        return false;
    if (!s.saved)
        return true;
    // Read without building anything: a dialog an edit discarded (a case
    // button, the key option "無し", a dialog's キャンセル) counts with the
    // lines a save would build it with, so that a dialog typed into and
    // cancelled is no change. An input screen that is gone is one.
    const std::optional<ProjectFile> now = projectFileWithoutBuilding();
    return !now || now->lines() != *s.saved;
}
