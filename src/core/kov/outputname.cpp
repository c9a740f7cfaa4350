#include "core/kov/outputname.h"

#include "core/files/textfile.h"

#include <QDir>
#include <QFile>

namespace {
// Bytes a file name may hold on the file systems the program's folders live on.
constexpr qsizetype fileNameLimit = 255;
}  // namespace

QString bareFileNameProblem(const QString& name, QStringView extension)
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
    const QString fileName = name + extension.toString();
    if (mayBeTakenForLeftover(fileName))
        return QStringLiteral(
                   "\"%1\" is a name Marrowfen gives its temporary files, which it removes. Type another name.")
            .arg(fileName);
    // Files are written under a temporary name of fixed length, so the name itself is what must fit.
    const qsizetype bytes = QFile::encodeName(fileName).size();
    if (bytes > fileNameLimit)
        return QStringLiteral("The name is too long: its file name would take %1 bytes, and a file name holds at most "
                              "%2 (an accented letter takes two). Type a shorter name.")
            .arg(bytes)
            .arg(fileNameLimit);
    return {};
}

QString nameInFolder(const QString& text, const QString& drivePathFolder)
{
    QString prefix = drivePathFolder;
    if (!prefix.endsWith(QLatin1Char('\\')))
        prefix += QLatin1Char('\\');
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        return text.mid(prefix.size());
    return text;
}

QString matchingFolderEntry(const QString& hostFolder, const QString& name)
{
    const QStringList entries = QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
