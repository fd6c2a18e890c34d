#include "app/unsaved_changes.h"

#include "app/project_commands.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "platform/formregistry.h"
#include "projectfile/project_file.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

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

// Reading the lines needs every screen and dialog whose controls the file
// holds. Opening and saving built them all; one that is gone since was
// discarded by an edit (a case button, the key option "無し", the seismic
// dialog's cancel), and building it again only to compare would run its load
// step at a moment of its own choosing.
bool everyFormOfTheFileExists() {
    const FormRegistry& r = forms();
    return r.exists<Form3>() && r.exists<Form4>() && r.exists<Form7>() && r.exists<Form14>() &&
           r.exists<Form19>() && r.exists<Form21>() && r.exists<Form22>() && r.exists<Form25>() &&
           r.exists<Form26>();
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
    if (!s.saved || !everyFormOfTheFileExists())
        return true;
    return projectFileFromScreens().lines() != *s.saved;
}
