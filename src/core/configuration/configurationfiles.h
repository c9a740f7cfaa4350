#pragma once

// A configuration's two files, saved together: its Defaults file and its KOV configuration
// suggestion file are both written, or neither is changed, also when the program is killed
// while it saves them. Both are written aside first; then a note of the save, holding the
// configuration's file name, what each file held before and both new contents, is put in the
// preferences folder, and the two files take their places. A save killed before the note
// stands leaves both files as they were; one killed after it is finished from the note at the
// next start, Delete, Replace or save, while both files are still as the killed save left them,
// and dropped otherwise. Until then the Defaults file may already be the new one beside the old
// suggestion file, which the program never reads. One save, Delete or Replace runs at a time, also
// across running programs, and none changes anything while a killed save cannot be settled. What
// a killed save wrote aside has a hidden name that no list shows, and the next save into that
// folder removes it.

#include "core/configuration/defaultsfile.h"
#include "core/configuration/suggestionfile.h"
#include "core/files/drivepaths.h"

#include <QString>

#include <functional>

// Writes the Defaults file and the suggestion file of the configuration file name ("Lake.txt")
// as one change, after finishing a save that a kill left undone; earlierSaves gets what the user
// is to be told of that one (empty when there was none).
WriteResult writeConfigurationFiles(const DrivePaths& paths, const QString& fileName, const DefaultsSettings& settings,
                                    const SuggestionFileInput& suggestion, QString* earlierSaves = nullptr);

// Removes the Defaults file that entry() names in the preferences folder (nothing when it names
// none) as a change of its own: entry() is asked once the saves a kill left undone are finished or
// dropped, so that none of them brings the file back; earlierSaves gets what the user is to be
// told of those. Refused, changing nothing, when that cannot be done.
WriteResult removeDefaultsFile(const DrivePaths& paths, const std::function<QString()>& entry,
                               QString* earlierSaves = nullptr);

// Finishes, or drops, the saves of configurations that a kill left undone; what the user is to be
// told of them (also of those it must leave unfinished), or an empty text when there were none.
QString finishConfigurationSavesLeftUndone(const DrivePaths& paths);
