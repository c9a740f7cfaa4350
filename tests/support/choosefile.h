#pragma once

#include "mainwindow/frmStart.h"
#include "platform/filelists.h"

#include <gtest/gtest.h>

// Opens the folder in the main window's chooser and picks the file there, as a user's click does.
inline void chooseDataFile(frmStart& start, const QString& folder, const QString& name)
{
    start.Dir1->setPath(folder);
    const auto found = start.lstImportFileBox->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    start.lstImportFileBox->setCurrentItem(found.first());
    emit start.lstImportFileBox->Click();
}
