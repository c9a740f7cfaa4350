#pragma once

// Files replaced together as one change, kill-safe through a note of the change.
// Every path here is a host path.

#include "platform/textfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// A file's new content, for files replaced together.
struct FileReplacement {
    QString hostPath;
    QStringList lines;
};

// Replaces the files whole as one change: either all of them get their new content, or none
// is changed. Each is written aside first; then a note of the whole change is put in noteFolder
// and the files are put in place. A run killed after the note was written leaves it, and
// finishReplacementsLeftUndone() completes the change; one killed before leaves the files as they
// were. A failure inside the run puts back what had been replaced.
WriteResult replaceFilesTogether(const QString& noteFolder, const QList<FileReplacement>& files);

// Completes the changes that runs killed in the middle of replaceFilesTogether() noted in the
// folder (a change still being made by a running program is left to it).
void finishReplacementsLeftUndone(const QString& noteFolder);
