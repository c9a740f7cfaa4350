#pragma once

#include "core/files/drivepaths.h"

#include <QString>

// The program's working folder, its help file and the folders it keeps its files in, as drive
// paths written the way labels show them. Inline, so other files' constants may be built from them.
namespace marrowfen {

inline const QString workingFolder = QStringLiteral("c:\\marrowfen");

inline const QString helpFile = joinDrivePath(workingFolder, QStringLiteral("MARROWFEN.HLP"));

// Defaults files: one per configuration.
inline const QString preferencesFolder = joinDrivePath(workingFolder, QStringLiteral("preferences"));
// Characteristic details files, named as their configuration.
inline const QString characteristicsFolder = joinDrivePath(workingFolder, QStringLiteral("characteristics"));
// KOV configuration suggestion files, named as their configuration.
inline const QString kovConfigurationFolder = joinDrivePath(workingFolder, QStringLiteral("kovconfiguration"));
// KOV import files a conversion writes.
inline const QString kovOutFilesFolder = joinDrivePath(workingFolder, QStringLiteral("kovoutfiles"));
// Logger output files.
inline const QString logOutFilesFolder = joinDrivePath(workingFolder, QStringLiteral("logoutfiles"));
// Made at start, though nothing here reads or writes in them.
inline const QString batchOutFilesFolder = joinDrivePath(workingFolder, QStringLiteral("batchoutfiles"));
inline const QString personFolder = joinDrivePath(workingFolder, QStringLiteral("person"));
inline const QString organizationFolder = joinDrivePath(workingFolder, QStringLiteral("organization"));
inline const QString gearFolder = joinDrivePath(workingFolder, QStringLiteral("gear"));

// The document the logger results screen points the user to; nothing opens it.
inline const QString loggerInstructionsFile = joinDrivePath(workingFolder, QStringLiteral("loggerdocs.doc"));

}  // namespace marrowfen
