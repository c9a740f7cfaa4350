#pragma once

#include <QString>

// The program's working folder, its help file and the folders it keeps its files in, as drive
// paths written the way labels show them. Inline, so other files' constants may be built from them.
namespace marrowfen {

inline const QString workingFolder = QStringLiteral("c:\\marrowfen");
inline const QString helpFile = QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP");

// Defaults files: one per configuration.
inline const QString preferencesFolder = QStringLiteral("c:\\marrowfen\\preferences");
// Characteristic details files, named as their configuration.
inline const QString characteristicsFolder = QStringLiteral("c:\\marrowfen\\characteristics");
// KOV configuration suggestion files, named as their configuration.
inline const QString kovConfigurationFolder = QStringLiteral("c:\\marrowfen\\kovconfiguration");
// KOV import files a conversion writes.
inline const QString kovOutFilesFolder = QStringLiteral("c:\\marrowfen\\kovoutfiles");
// Logger output files.
inline const QString logOutFilesFolder = QStringLiteral("c:\\marrowfen\\logoutfiles");
// Made at start, though nothing here reads or writes in them.
inline const QString batchOutFilesFolder = QStringLiteral("c:\\marrowfen\\batchoutfiles");
inline const QString personFolder = QStringLiteral("c:\\marrowfen\\person");
inline const QString organizationFolder = QStringLiteral("c:\\marrowfen\\organization");
inline const QString gearFolder = QStringLiteral("c:\\marrowfen\\gear");

// The document the logger results screen points the user to; nothing opens it.
inline const QString loggerInstructionsFile = QStringLiteral("c:\\marrowfen\\loggerdocs.doc");

}  // namespace marrowfen
