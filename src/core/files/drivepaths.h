#pragma once

#include <QString>
#include <QStringList>

// Maps the program's drive-letter paths (c:\marrowfen\...) onto the host.
// Drive c: is a folder of our own; drive z: is the host's root, as Wine does,
// so a user can still pick any data file.
class DrivePaths {
public:
    explicit DrivePaths(QString driveCRoot);

    // The XDG data folder's marrowfen/drive_c.
    static QString defaultDriveCRoot();

    const QString& driveCRoot() const { return cRoot_; }

    // "c:\marrowfen\x.txt" -> "<root>/marrowfen/x.txt"; "z:\tmp" -> "/tmp".
    // A path without a known drive letter is returned with its separators turned.
    QString toHost(const QString& drivePath) const;

    // The inverse: a host path under the c: root gives c:\..., any other z:\...
    QString toDrive(const QString& hostPath) const;

    // A message with every quoted host path ("/...") named as the user sees it (c:\...).
    QString inDriveTerms(const QString& message) const;

    // The drives a drive list offers.
    static QStringList drives() { return {QStringLiteral("c:"), QStringLiteral("z:")}; }

private:
    QString cRoot_;
};

// Joins a folder and a name with one backslash ("c:\" + "x" -> "c:\x").
QString joinDrivePath(const QString& folder, const QString& name);

// The last component of a drive-letter path.
QString driveFileName(const QString& drivePath);
