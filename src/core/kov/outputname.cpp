/*
 * Checks the names the user types or picks for output files, and finds such a name among a
 * folder's files. nameFault runs its tests in a fixed order and reports only the first that fails.
 * The two public checks turn that fault into a notice: one keeps the fault's own advice, the other
 * tells the user to rename the chosen file. nameInFolder and matchingFolderEntry take a box's text
 * down to a file name and look it up in a folder with letter case ignored.
 */
#include "core/kov/outputname.h"

#include "core/files/hostfiles.h"
#include "core/files/textfile.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {
// Bytes a file name may hold on the file systems the program's folders live on.
constexpr qsizetype fileNameLimit = 255;

// Why a name cannot be a bare file name, and what the user may do about it.
struct NameFault {
    // What is wrong, stated as a sentence; bareFileNameProblem puts the advice after it, joined by
    // a space.
    QString fact;
    QString advice;
};

std::optional<NameFault> nameFault(const QString& name, QStringView extension)
{
    if (name.trimmed().isEmpty())
        return NameFault{QStringLiteral("The file name is empty."), QStringLiteral("Type a file name.")};
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return NameFault{QStringLiteral("\"%1\" holds a folder.").arg(name),
                         QStringLiteral("Type a file name only, without \\ or /.")};
    // Any two dots in a row are refused, so "a..b" fails as well as "..".
    if (name.contains(QStringLiteral("..")))
        return NameFault{QStringLiteral("\"%1\" holds \"..\".").arg(name), QStringLiteral("Type a file name without \"..\".")};
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return NameFault{QStringLiteral("The file name holds a control character."),
                             QStringLiteral("Type a file name of printable characters.")};
    }
    // The extension is added before the last two tests, so both of them judge the name as it will
    // be written.
    const QString fileName = name + extension.toString();
    if (mayBeTakenForLeftover(fileName))
        return NameFault{
            QStringLiteral("\"%1\" is a name Marrowfen gives its temporary files, which it removes.").arg(fileName),
            QStringLiteral("Type another name.")};
    // Files are written under a temporary name of fixed length, so the name itself is what must fit.
    const qsizetype bytes = QFile::encodeName(fileName).size();
    // With ".txt" (4 bytes), a name of 251 plain ASCII letters takes 255 bytes and passes, while
    // one of 252 takes 256 and is refused.
    if (bytes > fileNameLimit)
        return NameFault{QStringLiteral("The name is too long: its file name would take %1 bytes, and a file name holds "
                                        "at most %2 (an accented letter takes two).")
                             .arg(bytes)
                             .arg(fileNameLimit),
                         QStringLiteral("Type a shorter name.")};
    return std::nullopt;
}
}  // namespace

QString bareFileNameProblem(const QString& name, QStringView extension)
{
    const std::optional<NameFault> fault = nameFault(name, extension);
    return fault ? fault->fact + QLatin1Char(' ') + fault->advice : QString();
}

QString takenFileNameProblem(const QString& shownName, const QByteArray& hostPath)
{
    const QString rename = QStringLiteral(" Rename the file and choose it again.");
    // The extension is empty here because the chosen file's name already holds its own, and the
    // fault's advice gives way to the rename advice.
    if (const std::optional<NameFault> fault = nameFault(shownName, {}))
        return fault->fact + rename;
    // The byte test runs only when the host's bytes of the name are known.
    if (!hostPath.isEmpty() && !travelsAsText(ListedFile{shownName, hostPath}))
        return QStringLiteral("\"%1\" holds bytes that are not UTF-8, which a name written from it would not keep.")
                   .arg(shownName)
            + rename;
    return {};
}

// The folder gets a trailing backslash before the test: with folder "C:\Out", the text
// "c:\out\data.txt" gives "data.txt", and the bare text "C:\Out" is returned whole.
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
    // An exact spelling wins over case variants, otherwise the first case-insensitive match in
    // listing order is returned; only files are listed, hidden and system ones included.
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
