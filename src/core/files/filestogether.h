#pragma once

// Files replaced together as one change, kill-safe through a note of the change.
// Every path here is a host path.
//
// A change replaces the file of one bare name in each of a fixed list of folders (a
// configuration's Defaults file and suggestion file). Each new file is written aside first; then
// a note of the change is put in the first folder, and the files take their places. The note
// holds the bare name, and for each file what it held before the change (a hash of its bytes, or
// that there was none) and its new bytes; it ends in a check of all it holds, so that a note
// damaged since it was written is never acted on. One change runs at a time: the whole change holds a
// lock file in the first folder, so that two running programs do not mix their files.

#include "core/files/textfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What became of a change that a killed run left undone.
struct ChangeLeftUndone {
    enum Outcome {
        Finished,      // every file now holds the change's content
        FilesChanged,  // a file is neither as before the change nor as after it; nothing was written
        LinkFound,     // a file's place holds a symbolic link, which is not followed; nothing was written
        NotWritten,    // the change could not be made (reason); the files are as they were found
        Unreadable,    // the note is damaged or of an earlier version; nothing was written
        Left,          // the note is left as it is, for the reason (a clause: "another program is ...")
    };
    Outcome outcome = Unreadable;
    QString fileName;  // the bare name the note holds; empty when Unreadable, or Left unread
    QString reason;    // with NotWritten and Left
};

// Makes the change that change() makes in hostFolders, one change at a time: under the lock, after
// the changes an earlier run left undone are finished or dropped (told in leftUndone). While
// another program makes a change, this one waits a few seconds at most. When the lock cannot be
// had, or a note cannot be read (which could undo this change later), change() is not run and
// the result says why.
WriteResult changeFilesTogether(const QStringList& hostFolders, const std::function<WriteResult()>& change,
                                QList<ChangeLeftUndone>* leftUndone = nullptr);

// Replaces the file named fileName in each of hostFolders (the note lies in the first) with the
// lines of the same place in lines, as one change: either all of them get their new content,
// or none is changed. A run killed after the note was written leaves it, and
// finishReplacementsLeftUndone() completes the change; one killed before leaves the files as
// they were. A failure inside the run puts back what had been replaced. It is a change as
// changeFilesTogether() makes one.
WriteResult replaceFilesTogether(const QStringList& hostFolders, const QString& fileName,
                                 const QList<QStringList>& lines, QList<ChangeLeftUndone>* leftUndone = nullptr);

// Completes the changes that runs killed in the middle of replaceFilesTogether() noted in the
// first of hostFolders, while each file is still as the killed run left it and none is a
// symbolic link; drops every other note. A note is finished or dropped once: it is gone afterwards
// either way, and so is what the killed run wrote aside. A change still being made by a running
// program is left to it. While the lock cannot be had (another program holds it longer than a
// change takes, or it fails), every other note is left and told as Left, with the name it holds
// when it can be read; so is a note that cannot be opened.
QList<ChangeLeftUndone> finishReplacementsLeftUndone(const QStringList& hostFolders);

// What a test sees of a running change: the step just done, in this process. NoteReadToTell: a
// note left undone was read, and is still open, to be told of by a run that cannot take the lock.
enum class ChangeStep {
    NoteWritten,
    FilePlaced,
    NoteReadToTell,
};
using ChangeStepWatcher = void (*)(ChangeStep);
void watchChangeSteps(ChangeStepWatcher watcher);
