/*
 * Translates between the program's drive-letter paths and host paths, and rewrites quoted host
 * paths in messages into drive terms. On Windows both directions only clean the path and turn its
 * separators. Elsewhere drive c: lies under the cleaned root given at construction and drive z: is
 * the host's root.
 */
#include "core/files/drivepaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>


// Cleaning drops any trailing slash, so the prefix test in toDrive compares like with like.
DrivePaths::DrivePaths(QString driveCRoot) : cRoot_(QDir::cleanPath(std::move(driveCRoot))) {}

QString DrivePaths::defaultDriveCRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("marrowfen/drive_c"));
}

QString DrivePaths::toHost(const QString& drivePath) const
{
    QString path = drivePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#ifdef Q_OS_WIN
    return QDir::cleanPath(path);
#else
    // The drive letter matches in either case: "C:\x" becomes "C:/x", rest "/x", giving "<root>/x"
    // after cleaning. Any other letter falls through unchanged.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) {
        const QChar drive = path.at(0).toLower();
        const QString rest = path.mid(2);
        if (drive == QLatin1Char('c'))
            return QDir::cleanPath(cRoot_ + QLatin1Char('/') + rest);
        if (drive == QLatin1Char('z'))
            return QDir::cleanPath(QLatin1Char('/') + rest);
    }
    return QDir::cleanPath(path);
#endif
}

QString DrivePaths::inDriveTerms(const QString& message) const
{
    // Only double-quoted paths that start with "/" match; the capture leaves the quotes in place.
    static const QRegularExpression quotedHostPath(QStringLiteral("\"(/[^\"]*)\""));
    QString shown;
    qsizetype from = 0;
    for (auto match = quotedHostPath.globalMatch(message); match.hasNext();) {
        const QRegularExpressionMatch path = match.next();
        shown += QStringView(message).mid(from, path.capturedStart(1) - from);
        shown += toDrive(path.captured(1));
        from = path.capturedEnd(1);
    }
    shown += QStringView(message).mid(from);
    return shown;
}

QString DrivePaths::toDrive(const QString& hostPath) const
{
    const QString clean = QDir::cleanPath(hostPath);
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(clean);
#else
    QString rest;
    QString drive;
    // The added "/" keeps a sibling such as "<root>2" from counting as inside drive c:.
    if (clean == cRoot_ || clean.startsWith(cRoot_ + QLatin1Char('/'))) {
        drive = QStringLiteral("c:");
        rest = clean.mid(cRoot_.size());
    } else {
        drive = QStringLiteral("z:");
        rest = clean;
    }
    // The root itself, or "/" on z:, gives "c:\" or "z:\".
    if (rest.isEmpty())
        rest = QStringLiteral("/");
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return drive + rest;
#endif
}

QString joinDrivePath(const QString& folder, const QString& name)
{
    // Keeps a drive root such as "c:\" from getting a second backslash.
    if (folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

QString driveFileName(const QString& drivePath)
{
    const qsizetype cut = drivePath.lastIndexOf(QLatin1Char('\\'));
    // A path without a backslash is returned whole.
    return cut < 0 ? drivePath : drivePath.mid(cut + 1);
}
