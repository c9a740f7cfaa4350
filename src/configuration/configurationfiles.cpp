#include "configuration/configurationfiles.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {
// The file's bytes, or nothing when there is no file.
std::optional<QByteArray> earlierContent(const QString& hostPath, QString* error)
{
    QFile file(hostPath);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

bool restore(const QString& hostPath, const std::optional<QByteArray>& content)
{
    if (!content)
        return QFile::remove(hostPath);
    QSaveFile file(hostPath);
    return file.open(QIODevice::WriteOnly) && file.write(*content) == content->size() && file.commit();
}
}  // namespace

WriteResult writeConfigurationFiles(const QString& defaultsHostPath, const DefaultsSettings& settings,
                                    const QString& suggestionHostPath, const SuggestionFileInput& suggestion)
{
    QString readError;
    const std::optional<QByteArray> before = earlierContent(defaultsHostPath, &readError);
    if (!readError.isEmpty())
        return {false, QStringLiteral("The configuration file %1 cannot be read: %2. Nothing was written.")
                           .arg(defaultsHostPath, readError)};

    const WriteResult defaults = writeDefaultsFile(defaultsHostPath, settings);
    if (!defaults.ok)
        return defaults;
    const WriteResult suggestionResult = writeSuggestionFile(suggestionHostPath, suggestion);
    if (suggestionResult.ok)
        return suggestionResult;
    if (!restore(defaultsHostPath, before))
        return {false, suggestionResult.error
                           + QStringLiteral(" The configuration file %1 could not be put back as it was.")
                                 .arg(defaultsHostPath)};
    return {false, suggestionResult.error + QStringLiteral(" The configuration file was left as it was.")};
}
