/*
 * Checks and maps the file names a user types for output: bareFileNameProblem returns a message
 * for an empty name, a folder, ".." or a control character, nameInFolder strips a folder's drive
 * path, and matchingFolderEntry finds the name as it stands on disk.
 */
#include "conversion/outputname.h"

#include <QDir>

QString bareFileNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("The file name is empty. Type a file name.");
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return QStringLiteral("\"%1\" holds a folder. Type a file name only, without \\ or /.").arg(name);
    if (name.contains(QStringLiteral("..")))
        return QStringLiteral("\"%1\" holds \"..\". Type a file name without \"..\".").arg(name);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("The file name holds a control character. Type a file name of printable characters.");
    }
    return {};
}

QString nameInFolder(const QString& text, const QString& drivePathFolder)
{
    QString prefix = drivePathFolder;
    if (!prefix.endsWith(QLatin1Char('\\')))
        prefix += QLatin1Char('\\');
    // The prefix test ignores case, so folder "C:\DATA" and text "c:\data\lake.txt" give
    // "lake.txt"; text outside the folder comes back whole.
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        return text.mid(prefix.size());
    return text;
}

QString matchingFolderEntry(const QString& hostFolder, const QString& name)
{
    const QStringList entries = QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // An exact match wins; otherwise the first entry equal when case is ignored, or empty when
    // none.
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
