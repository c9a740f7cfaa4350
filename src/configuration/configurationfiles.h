#pragma once

// A configuration's two files, saved together: its Defaults file and its KOV configuration
// suggestion file are both written, or neither is changed, also when the program is killed
// while it saves them. Both are written aside first; then a note of the save, holding both
// contents, is put in the preferences folder, and the two files take their places. A save
// killed before the note stands leaves both files as they were; one killed after it is finished
// from the note at the next start, or at the next save, whichever comes first. Until then the
// Defaults file may already be the new one beside the old suggestion file, which the program
// never reads. What a killed save wrote aside has a hidden name that no list shows, and the
// next save into that folder removes it.

#include "configuration/defaultsfile.h"
#include "configuration/suggestionfile.h"

#include <QString>

// Writes the Defaults file and the suggestion file as one change, after finishing a save that
// a kill left undone.
WriteResult writeConfigurationFiles(const QString& defaultsHostPath, const DefaultsSettings& settings,
                                    const QString& suggestionHostPath, const SuggestionFileInput& suggestion);

// Finishes a save of a configuration that a kill left undone (the program calls it at start).
void finishConfigurationSaveLeftUndone(const QString& preferencesHostFolder);
