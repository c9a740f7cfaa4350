// Writes other screens' controls by name on purpose: the flow layer sits above the screens.

#include "flow/resets.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "flow/forms.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>

#include <initializer_list>

namespace {

// Sets the conversion screen back fully, including the configuration label, the chosen category
// and every category's column labels and marks; clearFileRoad clears a narrower set and keeps the
// column mapping.
void resetConversionScreen(frmImportFileDisplay& f)
{
    hideAll({f.frameKOV, f.frameConfiguration});
    clearAll({f.lblConfiguration, f.lblSelectedFile});
    disableAll({f.cmdSave});
    f.txtSave->clear();
    clearAll({f.lblDeletedFile});
    f.fileConvertedFiles->clearSelection();
    hideAll({f.frameSameSelections, f.frameExistingFile, f.frameKillFileConfirm});
    disableAll({f.cmdExistingFileDelete});
    hideAll({f.frameActivity});
    f.txtActivityID->clear();
    disableAll({f.cmdActivityContinue});
    hideAll({f.frameConverted});
    unchooseAll({f.optAnotherFile, f.optQuit});
    clearAll({f.lblConvertedFile});
    disableAll({f.cmdConfirm});
    hideAll({f.frameImportConfirm});
    clearAll({f.lblMedium});
    hideAll({f.frameChar});
    clearAll({f.lblRow, f.lblRowVis});
    disableAll({f.cmdRowContinue});
    hideAll({f.frameRowSelection});
    clearAll({f.lblSelectedCategory});
    // Column labels are emptied in this pass; the marks are hidden in a second pass, after the
    // results panel.
    for (const frmImportFileDisplay::Category& category : f.categories())
        clearAll({category.column, category.columnVis});
    disableAll({f.cmdContinue});
    hideAll({f.frameCategoryResults});
    for (const frmImportFileDisplay::Category& category : f.categories())
        hideAll({category.mark});
}

// What belongs to one file's road on the conversion screen: the configuration or KOV notice, the
// output name with its questions and agreement, the filler, the first data row and every step
// panel. The column mapping stays.
void clearFileRoad(frmImportFileDisplay& f)
{
    hideAll({f.frameKOV, f.frameConfiguration, f.frameConverted});
    f.txtActivityID->clear();
    // cmdFormatConfirm is disabled here, but resetConversionScreen does not disable it.
    disableAll({f.cmdConfirm, f.cmdRowContinue, f.cmdFormatConfirm});
    clearAll({f.lblMedium});
    unchooseAll({f.optQuit, f.optAnotherFile});
    // The input grid shows no highlight until something sets it again; its contents stay.
    f.MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::Never);
    clearAll({f.lblSelectedFile});
    f.txtSave->clear();
    clearAll({f.lblDeletedFile});
    f.fileConvertedFiles->clearSelection();
    disableAll({f.cmdExistingFileDelete, f.cmdActivityContinue});
    // Among these resets, only clearFileRoad hides frameOutputFile.
    hideAll({f.frameCategoryResults, f.frameActivity, f.frameRowSelection, f.frameOutputFile, f.frameSameSelections,
             f.frameKillFileConfirm});
    clearAll({f.lblRow});
    // The personnel mark keeps its state.
    hideAll({f.lblStationSelected, f.lblDateSelected, f.lblTimeSelected, f.lblActivitySelected, f.lblDepthSelected,
             f.lblCommentsSelected, f.lblResultsSelected});
}

void resetDetailsScreen(frmCharacteristicDetails& f)
{
    hideAll({f.frameSaveConfirm});
    clearAll({f.lblSource});
    f.txtSearch->clear();
    clearAll({f.lblProc});
    untickAll({f.chkProcId, f.chkProcName});
    untickAll({f.chkDuration, f.chkFraction, f.chkLab, f.chkProc, f.chkStat, f.chkTemperature, f.chkUOM, f.chkValue,
            f.chkWeight});
    f.txtUOM->clear();
    clearAll({f.lblUom});
    disableAll({f.cmdUOMSearch, f.cmdUOMAll, f.cmdProcSearch, f.cmdProcAll, f.cmdFractionAll, f.cmdDurationYes, f.cmdLab,
             f.cmdStatYes, f.cmdTemperatureYes});
    clearAll({f.lblDuration, f.lblLab, f.lblStatistic, f.lblTemperature});
    // Labels and options are set back together: the value label to "Actual" with optActual, and
    // the weight label to "None" with optNone.
    f.lblValue->setText(QStringLiteral("Actual"));
    f.lblWeight->setText(QStringLiteral("None"));
    setChosen(f.optActual, true);
    setChosen(f.optNone, true);
    f.cmbFraction->clear();
    hideAll({f.frameError});
    clearAll({f.lblProcSource});
    hideAll({f.frameProcedure});
}

void resetTranslationScreen(frmCharacteristics& f)
{
    untickAll({f.chkNoTaxa, f.chkTaxa});
    f.txtCharacteristic->clear();
    hideAll({f.frameOptions});
    disableAll({f.cmdDisplay});
    f.cmbCharacteristics->setText(QString());
    disableAll({f.cmdChange, f.cmdYes});
    clearAll({f.lblCharacteristics});
}

void resetLoggerScreens(frmLogger& logger, frmLoggerResults& results)
{
    clearAll({logger.lblSelectedFile, logger.lblOrganization, logger.lblOrganizationName, logger.lblInstallationID,
           logger.lblLogFile});
    hideAll({logger.FrameDetailsDisplay, logger.frameDetails});
    disableAll({logger.cmdContinue});
    logger.lstDetails->clear();
    // The details panels are hidden and the list emptied, and the logger screen is left on its
    // import panel.
    logger.frameImport->show();

    clearAll({results.lblCharGroup, results.lblConvertedFile});
    hideAll({results.frameConverted});
    disableAll({results.cmdContinue});
    untickAll({results.chkNo, results.chkYes});
}

// Unlike the configuration editor's reset, this one leaves the four chooser options, and whether
// they are enabled, as they are.
void resetChooser(frmPreferences& f)
{
    f.txtFileName->clear();
    disableAll({f.cmdNewFileSave});
    clearAll({f.lblFileConverted});
    hideAll({f.frameFileConverted, f.frameNewFile, f.frameFileExistsWarning, f.frameConfirm, f.frameView});
    // Shown while a configuration was attached; the conversion it waited for is over.
    hideAll({f.lblWait});
    untickAll({f.chkYes});
    disableAll({f.cmdConfirm, f.cmdDelete});
    hideAll({f.frameConfirmDelete});
}

void resetStepThree(frmPreferencesSampleOption& f)
{
    clearAll({f.lblSelectedProject, f.lblProjectName, f.lblSelectedProjectTwo, f.lblProjectNameTwo});
    clearAll({f.lblSelectedName, f.lblLastName, f.lblFirstName});
    // chkChar is unticked here, whereas emptySettingsSteps leaves it alone.
    untickAll({f.chkChar});
    clearAll({f.lblSampleTransportID, f.lblSampleTransportName});
    clearAll({f.lblDepthUnits});
    untickAll({f.chkFeet, f.chkMeters});
    disableAll({f.cmdNext});
    clearAll({f.lblFileName});
}

void resetStepTwo(frmPreferencesSamples& f)
{
    clearAll({f.lblFileName, f.lblSampleCollectionProcedureID, f.lblFieldGearIDSelected, f.lblFieldGearID,
           f.lblGearConfiguration});
    hideAll({f.cmdKeep, f.cmdChange});
    hideAll({f.lblFieldGear, f.MSHFlexGear, f.lblGearConfigurationList, f.MSHFlexGearConfiguration,
          f.frameGearConfigurationError, f.lblGearDeploymentComments, f.txtGearDeploymentComments});
    // The comments box is emptied as well as hidden.
    f.txtGearDeploymentComments->clear();
    disableAll({f.cmdContinue});
}

void resetStepOne(frmPreferencesSettings& f)
{
    clearAll({f.lblFileName, f.lblSelectedOrganization, f.lblOrganizationName});
    hideAll({f.frameTripOptions});
    clearAll({f.lblTripNumber, f.lblTrip, f.lblTripName});
    hideAll({f.frameActivity});
    // The box handlers empty the chooser's activity type, category and medium.
    untickAll({f.chkSample, f.chkField});
    hideAll({f.frameActivityCategory});
    untickAll({f.chkRoutine, f.chkHabitat});
    hideAll({f.frameMedium});
    untickAll({f.chkAir, f.chkBiological, f.chkSediment, f.chkSoil, f.chkWater});
    hideAll({f.frameTimeZone});
    // Unlike the configuration editor's step 1 reset, the time zone list itself is emptied here,
    // not just its label.
    f.lstTimeZone->clear();
    clearAll({f.lblTimeZone});
    // Last: the box handlers may have enabled it on the way.
    disableAll({f.cmdSave});
}

void resetMainWindow(frmStart& f)
{
    hideAll({f.frameAbout});
    untickAll({f.chkPreferences});
    // The Files menu is enabled again through its menu action; the other two menu entries are
    // enabled directly.
    f.mnuFiles->menuAction()->setEnabled(true);
    f.mnuImport->setEnabled(true);
    f.mnuPreferences->setEnabled(true);
    disableAll({f.cmdView});
    hideAll({f.lblAvailableFiles, f.lstImportFileBox});
    clearAll({f.lblSelectedFile});
    unchooseAll({f.optLogNo, f.optLogYes});
    hideAll({f.frameFiles});
    // Clears any cursor set on the main window itself.
    f.unsetCursor();
}

}  // namespace

// Sets every screen back and returns to the main window. Each accessor creates and loads its form
// if it has never been opened, so this touches ten forms whether or not the user visited them. The
// settings steps are reset from three down to one, and the main window is reset last, before it is
// shown in place of the calling screen.
void ResetToStart(Forms& forms, Form& callingScreen)
{
    resetConversionScreen(forms.frmImportFileDisplay());
    resetDetailsScreen(forms.frmCharacteristicDetails());
    resetTranslationScreen(forms.frmCharacteristics());
    resetLoggerScreens(forms.frmLogger(), forms.frmLoggerResults());
    resetChooser(forms.frmPreferences());
    resetStepThree(forms.frmPreferencesSampleOption());
    resetStepTwo(forms.frmPreferencesSamples());
    resetStepOne(forms.frmPreferencesSettings());
    frmStart& start = forms.frmStart();
    resetMainWindow(start);
    // Hidden before start is shown, so if the calling screen is the main window itself it ends up
    // shown again.
    callingScreen.hide();
    start.show();
}

// Clears the file road and the input grid's contents, hides the conversion screen and returns to
// the main window with its file choice cleared. The chooser is left on its view panel, with its
// name, confirm, delete and file option panels hidden.
void ResetForAnotherFile(Forms& forms)
{
    frmImportFileDisplay& conversion = forms.frmImportFileDisplay();
    clearFileRoad(conversion);
    conversion.MSFlexVantirIN->Clear();
    conversion.hide();
    // Locked until "No" on "Use Existing Column Selections ?" or the Files menu frees them.
    disableAll({conversion.cmdStation, conversion.cmdDate, conversion.cmdTime, conversion.cmdDepth,
             conversion.cmdComments, conversion.cmdSample, conversion.cmdPerson, conversion.cmdResults,
             conversion.cmdContinue});
    frmStart& start = forms.frmStart();
    start.show();

    start.clearFileChoice();

    frmPreferences& chooser = forms.frmPreferences();
    chooser.txtFileName->clear();
    disableAll({chooser.cmdNewFileSave, chooser.cmdConfirm});
    hideAll({chooser.frameConfirm, chooser.frameFileExistsWarning, chooser.frameConfirmDelete, chooser.frameFileOptions,
          chooser.lblWait});
    chooser.frameView->show();
    untickAll({chooser.chkYes});

    // Shown a second time, after the chooser has been set back.
    start.show();
}

// Only the file road is cleared: unlike ResetForAnotherFile, the grid keeps its contents and the
// column buttons their state, and no screen is shown or hidden.
void StartFileRoad(Forms& forms)
{
    clearFileRoad(forms.frmImportFileDisplay());
}

// Each member forwards to the free function above; :: is needed because unqualified lookup inside
// a member finds the member name first.
void Forms::ResetToStart(Form& callingScreen) { ::ResetToStart(*this, callingScreen); }

void Forms::ResetForAnotherFile() { ::ResetForAnotherFile(*this); }

void Forms::StartFileRoad() { ::StartFileRoad(*this); }
