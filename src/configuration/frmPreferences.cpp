// The chooser's options, its name box and its way out; its panels are built in frmPreferences_build.cpp.

#include "configuration/frmPreferences.h"

#include "configuration/frmPreferencesCharacteristics.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"

#include <QListWidget>

namespace {
// Shown by openFileList, so Edit and Use Configuration both show this text.
const QString viewOrEditText = QStringLiteral("View or edit a Configuration File created in Marrowfen.");
}  // namespace

void frmPreferences::Form_Load()
{
    filePreferences->setPath(marrowfen::preferencesFolder);
}

QString frmPreferences::preferencesPath(const QString& fileName) const
{
    // Both path helpers turn the file's drive path into a host path through forms.host.
    return forms.host(defaultsFileDrivePath(fileName));
}

QString frmPreferences::characteristicsPath(const QString& fileName) const
{
    return forms.host(detailsFileDrivePath(fileName));
}

// The configuration list with nothing picked, for viewing or attaching a file.
void frmPreferences::openFileList()
{
    // Every panel but the list is hidden and the typed and picked names cleared, so the list opens
    // with nothing picked and Save disabled until a name is typed.
    frameNewFile->hide();
    frameView->hide();
    frameFiles->show();
    frameFileExistsWarning->hide();
    frameConfirm->hide();
    txtFileName->clear();
    cmdNewFileSave->setEnabled(false);
    lblSelectedFile->clear();
    // The start screen enters configuration mode on both the list path and the new-name path.
    forms.frmStart().enterConfigurationMode();
    lblOption->setText(viewOrEditText);
}

void frmPreferences::optMarrowfenEdit_Click() { openFileList(); }

void frmPreferences::optMarrowfenNew_Click()
{
    lblOption->setText(QStringLiteral("This Sets Default Values For The Vantir Activity Information That Will Be Added "
                                      "To The Files Being Converted.  Click HELP for details."));
    forms.frmStart().enterConfigurationMode();
    frameFileConverted->hide();
    frameNewFile->show();
    txtFileName->clear();
    txtFileName->setFocus();
    frameView->hide();
    frameFiles->hide();
    frameFileExistsWarning->hide();
    frameConfirm->hide();
    cmdNewFileSave->setEnabled(false);
    // The activity type and the depth unit stay: step 1 sets the type again.
    clearAll({lblViewFileName, lblOrganization, lblOrganizationName, lblActivityCategory, lblMedium, lblSampleTransport, lblSampleCollectionID, lblFieldGearID, lblGearType, lblGearConfiguration, lblProjectID, lblProjectName, lblPerson, lblChar, lblTimeZone, lblTrip});
    // The habitat definition and the organization name, held by other screens, are cleared too.
    forms.frmPreferencesCharacteristics().clearHabitatDefinition();
    forms.frmPreferencesSettings().clearOrganizationName();
}

void frmPreferences::optUseConfig_Click()
{
    // When the list's first entry is empty, the no-file panel is shown and the list is not opened.
    if (filePreferences->List(0).isEmpty()) {
        frameNoFile->show();
        return;
    }
    frameNoFile->hide();
    openFileList();
    forms.frmImportFileDisplay().hideKovNotice();
}

void frmPreferences::optKov_Click()
{
    // The KOV option closes the list and no-file panels, then the conversion screen takes over.
    frameFiles->hide();
    frameNoFile->hide();
    auto& conversion = forms.frmImportFileDisplay();
    lblOption->setText(QStringLiteral("Attach data converted by Marrowfen to a Configuration File created in KOV.  "
                                      "Click HELP for step by step procedures."));
    // This screen is hidden before the conversion screen opens for the KOV configuration.
    hide();
    conversion.openForKovConfiguration();
}

void frmPreferences::txtFileName_Change()
{
    // An empty name only disables Save; open questions and panels stay as they are.
    if (txtFileName->text().isEmpty()) {
        cmdNewFileSave->setEnabled(false);
        return;
    }
    // A new name cancels any open question and forgets the picked file.
    cmdNewFileSave->setEnabled(true);
    frameFileExistsWarning->hide();
    frameConfirm->hide();
    frameConfirmDelete->hide();
    frameView->hide();
    lblSelectedFile->clear();
}

void frmPreferences::txtFileName_Click()
{
    frameView->hide();
    // The picked-file label is cleared only when something was selected.
    for (QListWidgetItem* entry : filePreferences->selectedItems()) {
        entry->setSelected(false);
        lblSelectedFile->clear();
    }
}

// Confirm is enabled only while chkYes reads 1.
void frmPreferences::chkYes_Click() { cmdConfirm->setEnabled(value(chkYes) == 1); }

void frmPreferences::cmdClose_Click()
{
    frameView->hide();
    lblSelectedFile->clear();
    frameConfirmDelete->hide();
    // chkEdit goes back to 0 when the view closes.
    setValue(chkEdit, 0);
}

void frmPreferences::cmdCreate_Click()
{
    // From the no-file panel straight to the name box, with Save disabled until a name is typed.
    frameNoFile->hide();
    frameNewFile->show();
    txtFileName->clear();
    cmdNewFileSave->setEnabled(false);
    txtFileName->setFocus();
}

void frmPreferences::mnuExit_Click()
{
    // lblWait is hidden before leaving; the start screen then offers the view of the chosen file.
    lblWait->hide();
    hide();
    auto& start = forms.frmStart();
    start.show();
    start.offerViewOfChosenFile();
}

void frmPreferences::recordOrganization(const QString& id)
{
    lblOrganization->setText(id);
}

void frmPreferences::recordActivity(const QString& type, const QString& category)
{
    lblActivityType->setText(type);
    lblActivityCategory->setText(category);
}

void frmPreferences::recordActivityCategory(const QString& category)
{
    lblActivityCategory->setText(category);
}

void frmPreferences::recordMedium(const QString& medium)
{
    lblMedium->setText(medium);
}

void frmPreferences::refreshConfigurationList()
{
    filePreferences->Refresh();
}

void frmPreferences::showOptionsAgain()
{
    show();
    setValue(chkYes, 0);
    cmdConfirm->setEnabled(false);
    frameConfirm->hide();
    frameConfirmDelete->hide();
    frameFileExistsWarning->hide();
    frameOptions->show();
    // The two Marrowfen options come back enabled and the two conversion options disabled, the
    // reverse of offerConversionOptions.
    optMarrowfenEdit->setEnabled(true);
    optMarrowfenNew->setEnabled(true);
    setChosen(optMarrowfenEdit, false);
    setChosen(optMarrowfenNew, false);
    optKov->setEnabled(false);
    optUseConfig->setEnabled(false);
}

// --- Steps of other screens ---------------------------------------------------

void frmPreferences::offerConversionOptions()
{
    optMarrowfenEdit->setEnabled(false);
    optMarrowfenNew->setEnabled(false);
    optKov->setEnabled(true);
    optUseConfig->setEnabled(true);
    setChosen(optKov, false);
    setChosen(optUseConfig, false);
}

void frmPreferences::noteFileConverted(const QString& name)
{
    lblFileConverted->setText(name);
}

void frmPreferences::openForConversion()
{
    show();

    frameOptions->show();
    // All four options are unchosen; only the two conversion options are enabled here, and the
    // Marrowfen options keep whatever enabled state they had.
    unchooseAll({optMarrowfenEdit, optMarrowfenNew, optKov, optUseConfig});
    optKov->setEnabled(true);
    optUseConfig->setEnabled(true);
    hideAll({frameFileConverted, frameFiles, frameConfirm, frameConfirmDelete, frameDescription, lblDescription,
             lblDefaults, frameNewFile, frameView, frameFileOptions, frameUseFile});

    setWindowTitle(QStringLiteral("Select Configuration File"));
    unsetCursor();
    // No file stays picked from an earlier visit.
    filePreferences->clearSelection();
}

void frmPreferences::returnFromConversion()
{
    show();
    // Unlike openForConversion, this leaves the options' enabled states and the window title as
    // they were.
    unchooseAll({optMarrowfenEdit, optMarrowfenNew, optKov, optUseConfig});
    unsetCursor();
    hideAll({lblWait, frameFiles, frameFileExistsWarning, frameConfirm, frameNewFile, frameView});
}
