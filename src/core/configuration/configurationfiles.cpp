/*
 * Connects configuration saves to the joint file replacement: the Defaults lines and the
 * suggestion lines are built and checked first, then replaced as one change across the preferences
 * and KOV configuration folders. Each entry point also settles saves that a kill left undone and
 * turns the reports on them into one text for the user.
 */
#include "core/configuration/configurationfiles.h"

#include "core/files/filestogether.h"
#include "core/files/marrowfenfolders.h"

#include <QFile>

#include <optional>

namespace {

// The Defaults file's folder first: the note of a save lies there.
QStringList configurationFolders(const DrivePaths& paths)
{
    // writeConfigurationFiles passes the contents in the same order, Defaults lines first and
    // suggestion lines second.
    return {paths.toHost(marrowfen::preferencesFolder), paths.toHost(marrowfen::kovConfigurationFolder)};
}

QString toldOf(const ChangeLeftUndone& change)
{
    // The message names the configuration by its drive path in the preferences folder, where its
    // Defaults file lies.
    const QString configuration = joinDrivePath(marrowfen::preferencesFolder, change.fileName);
    switch (change.outcome) {
        case ChangeLeftUndone::Finished:
            return QStringLiteral(
                       "The save of the configuration %1 that an earlier run of Marrowfen left unfinished "
                       "has been finished.")
                .arg(configuration);
        case ChangeLeftUndone::FilesChanged:
            return QStringLiteral(
                       "The save of the configuration %1 that an earlier run of Marrowfen left unfinished "
                       "was dropped, as its files were changed since; they were left as they are.")
                .arg(configuration);
        case ChangeLeftUndone::LinkFound:
            return QStringLiteral(
                       "The save of the configuration %1 that an earlier run of Marrowfen left unfinished "
                       "was dropped, as one of its files is now a symbolic link, which such a save does not "
                       "follow; no file was changed.")
                .arg(configuration);
        case ChangeLeftUndone::NotWritten:
            return QStringLiteral(
                       "The save of the configuration %1 that an earlier run of Marrowfen left unfinished "
                       "could not be finished and was dropped: %2")
                .arg(configuration, change.reason);
        // Only this case copes with a missing file name; reason follows "as", so it has to read as
        // a clause.
        case ChangeLeftUndone::Left:
            return (change.fileName.isEmpty()
                        ? QStringLiteral("A configuration save that an earlier run of Marrowfen left unfinished")
                        : QStringLiteral("The save of the configuration %1 that an earlier run of Marrowfen left "
                                         "unfinished")
                              .arg(configuration))
                   + QStringLiteral(" is still unfinished, as %1; a later start or save finishes or drops it.")
                         .arg(change.reason);
        // Unreadable, and any value the switch does not name, ends in the message after it.
        case ChangeLeftUndone::Unreadable:
            break;
    }
    return QStringLiteral(
        "A note of a configuration save that an earlier run of Marrowfen left unfinished could not "
        "be read and was removed; no file was changed.");
}

QString toldOf(const QList<ChangeLeftUndone>& changes)
{
    QStringList told;
    for (const ChangeLeftUndone& change : changes)
        told << toldOf(change);
    // The messages are joined by one blank; an empty list gives an empty text, which stands for
    // nothing to tell.
    return told.join(u' ');
}

}  // namespace

WriteResult writeConfigurationFiles(const DrivePaths& paths, const QString& fileName, const DefaultsSettings& settings,
                                    const SuggestionFileInput& suggestion, QString* earlierSaves)
{
    QString problem;
    // Both files' lines are built and checked before anything is replaced, so one value that
    // cannot be written refuses the whole save.
    const std::optional<QStringList> defaults = defaultsFileLines(settings, &problem);
    if (!defaults)
        return {false, problem};
    const std::optional<QStringList> suggestionLines = suggestionFileLines(suggestion, &problem);
    if (!suggestionLines)
        return {false, problem};
    QList<ChangeLeftUndone> leftUndone;
    const WriteResult written =
        replaceFilesTogether(configurationFolders(paths), fileName, {*defaults, *suggestionLines}, &leftUndone);
    // earlierSaves is set also when the write fails, so the user still learns of earlier saves
    // that were settled.
    if (earlierSaves)
        *earlierSaves = toldOf(leftUndone);
    return written;
}

WriteResult removeDefaultsFile(const DrivePaths& paths, const std::function<QString()>& entry, QString* earlierSaves)
{
    // changeFilesTogether runs this after settling saves left undone; an empty name, or a file
    // already gone, counts as success.
    const auto remove = [&]() -> WriteResult {
        const QString name = entry();
        if (name.isEmpty())
            return {};
        QFile file(paths.toHost(joinDrivePath(marrowfen::preferencesFolder, name)));
        if (!file.exists() || file.remove())
            return {};
        return {false,
                QStringLiteral("The configuration file \"%1\" could not be deleted: %2").arg(name, file.errorString())};
    };
    QList<ChangeLeftUndone> leftUndone;
    const WriteResult removed = changeFilesTogether(configurationFolders(paths), remove, &leftUndone);
    if (earlierSaves)
        *earlierSaves = toldOf(leftUndone);
    return removed;
}

QString finishConfigurationSavesLeftUndone(const DrivePaths& paths)
{
    return toldOf(finishReplacementsLeftUndone(configurationFolders(paths)));
}
