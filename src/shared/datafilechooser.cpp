/*
 * Runs the drive, folder and file lists that a screen hands over as Controls, holding pointers to
 * that screen's widgets. A drive change moves the folder list. A folder change points the file
 * list there and forgets the chosen file. A chosen entry fills the name label and the host path
 * and enables View. loadDataFileForGrid reads that file and refuses it when the grid has no room
 * for its rows.
 */
#include "shared/datafilechooser.h"

#include "core/datafiles/datafile.h"
#include "core/datafiles/flextable.h"
#include "core/files/datatext.h"
#include "core/files/drivepaths.h"
#include "flow/forms.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/form.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

DataFileChooser::DataFileChooser(Form& screen, Forms& forms, const Controls& controls)
    : screen_(&screen), forms_(&forms), controls_(controls)
{
}

bool DataFileChooser::changeDrive()
{
    const QString drive = controls_.drives->Drive();
    const QString open = controls_.folders->Path();
    // Keeps the open folder when it lies on the drive, compared without case: drive d: with open
    // folder D:\data stays in D:\data, while with open folder c:\data it goes to d:\.
    const QString folder = open.startsWith(drive, Qt::CaseInsensitive) ? open : drive + QStringLiteral("\\");
    if (!QDir(forms_->host(folder)).exists()) {
        screen_->showNotice(QStringLiteral("The drive %1 cannot be read.").arg(drive));
        return false;
    }
    screen_->clearNotice();
    controls_.folders->setPath(folder);
    return true;
}

void DataFileChooser::changeFolder()
{
    controls_.files->setPath(controls_.folders->Path());
    forgetFile();
}

void DataFileChooser::clickFolder()
{
    controls_.filesCaption->setVisible(true);
    controls_.files->setVisible(true);
    controls_.folders->openClickedEntry();
}

bool DataFileChooser::chooseFile()
{
    const QString name = controls_.files->FileName();
    if (name.isEmpty())
        return false;
    controls_.chosenName->setText(name);
    chosenFile_ = controls_.files->ChosenHostPath();
    controls_.view->setEnabled(true);
    return true;
}

void DataFileChooser::forgetFile()
{
    controls_.files->clearSelection();
    controls_.chosenName->clear();
    controls_.view->setEnabled(false);
}

QString DataFileChooser::chosenPath() const { return joinDrivePath(controls_.files->Path(), chosenName()); }

QString DataFileChooser::chosenName() const { return controls_.chosenName->text(); }

bool loadDataFileForGrid(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure,
                         LeftOutColumns* leftOut)
{
    if (!loadChosenDataFile(shownPath, hostPath, table, failure, leftOut))
        return false;
    if (MSFlexGrid::roomForRows(table.rowCount()))
        return true;
    // Emptied so that a refused file leaves no rows behind in the caller's table.
    table = FlexTable();
    if (failure)
        *failure = unreadableDataFileNotice(shownPath, notEnoughMemoryForFile());
    return false;
}
