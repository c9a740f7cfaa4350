/*
 * Builds the lines of both files before anything is written and returns the first failure's
 * problem with neither file touched; only when both are ready does replaceFilesTogether write
 * them, its note kept in the Defaults file's folder. finishConfigurationSaveLeftUndone passes the
 * folder straight to finishReplacementsLeftUndone.
 */
#include "configuration/configurationfiles.h"

#include "platform/filestogether.h"

#include <QFileInfo>

#include <optional>

WriteResult writeConfigurationFiles(const QString& defaultsHostPath, const DefaultsSettings& settings,
                                    const QString& suggestionHostPath, const SuggestionFileInput& suggestion)
{
    // The note of the save lies beside the Defaults file, where the start looks for it.
    const QString noteFolder = QFileInfo(defaultsHostPath).absolutePath();
    // Finished first, so an earlier killed save is completed before this one starts.
    finishConfigurationSaveLeftUndone(noteFolder);
    QString problem;
    const std::optional<QStringList> defaults = defaultsFileLines(settings, &problem);
    if (!defaults)
        return {false, problem};
    const std::optional<QStringList> suggestionLines = suggestionFileLines(suggestion, &problem);
    if (!suggestionLines)
        return {false, problem};
    return replaceFilesTogether(noteFolder, {{defaultsHostPath, *defaults}, {suggestionHostPath, *suggestionLines}});
}

void finishConfigurationSaveLeftUndone(const QString& preferencesHostFolder)
{
    finishReplacementsLeftUndone(preferencesHostFolder);
}
