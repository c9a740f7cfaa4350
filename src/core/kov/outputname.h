#pragma once

#include <QByteArray>
#include <QString>

// Output names of the conversion: a name the user types is a bare file name
// that always lands inside the converted-files folder.

// Why the text cannot be a bare file name (a folder in it, "..", a control
// character, nothing but blanks, more bytes than a file name holds once the
// extension is added), or an empty text when it can.
QString bareFileNameProblem(const QString& name, QStringView extension = {});

// Why the name of a user's file cannot name a file of its own in another folder, exactly as the
// file is named: as bareFileNameProblem, with the advice to rename the file, and when the host's
// bytes of the name (hostPath, the file's own; may be empty) are not the shown name's. Empty when
// it can.
QString takenFileNameProblem(const QString& shownName, const QByteArray& hostPath = {});

// The file name an output name box holds: the part after the folder when the
// text starts with the folder (letter case ignored), else the whole text.
QString nameInFolder(const QString& text, const QString& drivePathFolder);

// The folder's file whose name equals name without regard to letter case, as
// the file system of the program's users compares names; empty when none does.
QString matchingFolderEntry(const QString& hostFolder, const QString& name);
