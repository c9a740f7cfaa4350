#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

// The "File Info" entry that two logger screens carry before Exit.
inline QAction* addFileInfoEntry(QMainWindow* form, QAction* exitEntry)
{
    auto* entry = new QAction(QStringLiteral("File Info"), form);
    entry->setObjectName(QStringLiteral("mnuFileInfo"));
    form->menuBar()->insertAction(exitEntry, entry);
    return entry;
}
