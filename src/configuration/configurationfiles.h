#pragma once

// A configuration's two files, saved together: its Defaults file and its KOV
// configuration suggestion file are both written, or neither is changed.

#include "configuration/defaultsfile.h"
#include "configuration/suggestionfile.h"

#include <QString>

// Writes the Defaults file, then the suggestion file. When the second cannot be
// written the Defaults file gets its earlier content back (or is removed when it
// did not exist), so the pair never disagrees.
WriteResult writeConfigurationFiles(const QString& defaultsHostPath, const DefaultsSettings& settings,
                                    const QString& suggestionHostPath, const SuggestionFileInput& suggestion);
