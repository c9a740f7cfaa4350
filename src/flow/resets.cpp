// Writes other screens' controls by name on purpose: the flow layer sits above the screens.

#include "flow/resets.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/boundgrid.h"
#include "shared/forms.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>

#include <initializer_list>

namespace {

// Each write goes through the control itself, so that the handlers the resets rely on run.
void hide(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
}

void disable(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(false);
}

void empty(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        label->clear();
}

void untick(std::initializer_list<QCheckBox*> boxes)
{
    for (QCheckBox* box : boxes)
        setValue(box, 0);
}

void unchoose(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* option : options)
        setChosen(option, false);
}

void resetConversionScreen(frmImportFileDisplay& f)
{
    hide({f.frameKOV, f.frameConfiguration});
    empty({f.lblConfiguration, f.lblSelectedFile});
    disable({f.cmdSave});
    f.txtSave->clear();
    empty({f.lblDeletedFile});
    hide({f.frameSameSelections, f.frameExistingFile, f.frameKillFileConfirm});
    disable({f.cmdExistingFileDelete});
    hide({f.frameActivity});
    f.txtActivityID->clear();
    disable({f.cmdActivityContinue});
    hide({f.frameConverted});
    unchoose({f.optAnotherFile, f.optQuit});
    empty({f.lblConvertedFile});
    disable({f.cmdConfirm});
    hide({f.frameImportConfirm});
    empty({f.lblMedium});
    hide({f.frameChar});
    empty({f.lblRow, f.lblRowVis});
    disable({f.cmdRowContinue});
    hide({f.frameRowSelection});
    empty({f.lblSelectedCategory});
    for (const frmImportFileDisplay::Category& category : f.categories())
        empty({category.column, category.columnVis});
    disable({f.cmdContinue});
    hide({f.frameCategoryResults});
    for (const frmImportFileDisplay::Category& category : f.categories())
        hide({category.mark});
}

void resetDetailsScreen(frmCharacteristicDetails& f)
{
    hide({f.frameSaveConfirm});
    empty({f.lblSource});
    f.txtSearch->clear();
    empty({f.lblProc});
    untick({f.chkProcId, f.chkProcName});
    untick({f.chkDuration, f.chkFraction, f.chkLab, f.chkProc, f.chkStat, f.chkTemperature, f.chkUOM, f.chkValue,
            f.chkWeight});
    f.txtUOM->clear();
    empty({f.lblUom});
    disable({f.cmdUOMSearch, f.cmdUOMAll, f.cmdProcSearch, f.cmdProcAll, f.cmdFractionAll, f.cmdDurationYes, f.cmdLab,
             f.cmdStatYes, f.cmdTemperatureYes});
    empty({f.lblDuration, f.lblLab, f.lblStatistic, f.lblTemperature});
    f.lblValue->setText(QStringLiteral("Actual"));
    f.lblWeight->setText(QStringLiteral("None"));
    setChosen(f.optActual, true);
    setChosen(f.optNone, true);
    f.cmbFraction->clear();
    hide({f.frameError});
    empty({f.lblProcSource});
    hide({f.frameProcedure});
}

void resetTranslationScreen(frmCharacteristics& f)
{
    untick({f.chkNoTaxa, f.chkTaxa});
    f.txtCharacteristic->clear();
    hide({f.frameOptions});
    disable({f.cmdDisplay});
    f.cmbCharacteristics->setText(QString());
    disable({f.cmdChange, f.cmdYes});
    empty({f.lblCharacteristics});
}

void resetLoggerScreens(frmLogger& logger, frmLoggerResults& results)
{
    empty({logger.lblSelectedFile, logger.lblOrganization, logger.lblOrganizationName, logger.lblInstallationID,
           logger.lblLogFile});
    hide({logger.FrameDetailsDisplay, logger.frameDetails});
    disable({logger.cmdContinue});
    logger.lstDetails->clear();
    logger.frameImport->show();

    empty({results.lblCharGroup, results.lblConvertedFile});
    hide({results.frameConverted});
    disable({results.cmdContinue});
    untick({results.chkNo, results.chkYes});
}

void resetChooser(frmPreferences& f)
{
    f.txtFileName->clear();
    disable({f.cmdNewFileSave});
    empty({f.lblFileConverted});
    hide({f.frameFileConverted, f.frameNewFile, f.frameFileExistsWarning, f.frameConfirm, f.frameView});
    untick({f.chkYes});
    disable({f.cmdConfirm, f.cmdDelete});
    hide({f.frameConfirmDelete});
}

void resetStepThree(frmPreferencesSampleOption& f)
{
    empty({f.lblSelectedProject, f.lblProjectName, f.lblSelectedProjectTwo, f.lblProjectNameTwo});
    empty({f.lblSelectedName, f.lblLastName, f.lblFirstName});
    untick({f.chkChar});
    empty({f.lblSampleTransportID, f.lblSampleTransportName});
    empty({f.lblDepthUnits});
    untick({f.chkFeet, f.chkMeters});
    disable({f.cmdNext});
    empty({f.lblFileName});
}

void resetStepTwo(frmPreferencesSamples& f)
{
    empty({f.lblFileName, f.lblSampleCollectionProcedureID, f.lblFieldGearIDSelected, f.lblFieldGearID,
           f.lblGearConfiguration});
    hide({f.cmdKeep, f.cmdChange});
    hide({f.lblFieldGear, f.MSHFlexGear, f.lblGearConfigurationList, f.MSHFlexGearConfiguration,
          f.frameGearConfigurationError, f.lblGearDeploymentComments, f.txtGearDeploymentComments});
    f.txtGearDeploymentComments->clear();
    disable({f.cmdContinue});
}

void resetStepOne(frmPreferencesSettings& f)
{
    empty({f.lblFileName, f.lblSelectedOrganization, f.lblOrganizationName});
    hide({f.frameTripOptions});
    empty({f.lblTripNumber, f.lblTrip, f.lblTripName});
    hide({f.frameActivity});
    // The box handlers empty the chooser's activity type, category and medium.
    untick({f.chkSample, f.chkField});
    hide({f.frameActivityCategory});
    untick({f.chkRoutine, f.chkHabitat});
    hide({f.frameMedium});
    untick({f.chkAir, f.chkBiological, f.chkSediment, f.chkSoil, f.chkWater});
    hide({f.frameTimeZone});
    f.lstTimeZone->clear();
    empty({f.lblTimeZone});
    // Last: the box handlers may have enabled it on the way.
    disable({f.cmdSave});
}

void resetMainWindow(frmStart& f)
{
    hide({f.frameAbout});
    untick({f.chkPreferences});
    f.mnuFiles->menuAction()->setEnabled(true);
    f.mnuImport->setEnabled(true);
    f.mnuPreferences->setEnabled(true);
    disable({f.cmdView});
    hide({f.lblAvailableFiles, f.lstImportFileBox});
    empty({f.lblSelectedFile});
    unchoose({f.optLogNo, f.optLogYes});
    hide({f.frameFiles});
    f.unsetCursor();
}

}  // namespace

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
    callingScreen.hide();
    start.show();
}

void ResetForAnotherFile(Forms& forms)
{
    frmImportFileDisplay& conversion = forms.frmImportFileDisplay();
    hide({conversion.frameKOV, conversion.frameConfiguration, conversion.frameConverted});
    conversion.txtActivityID->clear();
    disable({conversion.cmdConfirm});
    conversion.hide();
    // Locked until "No" on "Use Existing Column Selections ?" or the Files menu frees them.
    disable({conversion.cmdStation, conversion.cmdDate, conversion.cmdTime, conversion.cmdDepth,
             conversion.cmdComments, conversion.cmdSample, conversion.cmdPerson, conversion.cmdResults,
             conversion.cmdContinue});
    frmStart& start = forms.frmStart();
    start.show();

    disable({start.cmdView});
    unchoose({start.optLogNo, start.optLogYes});
    empty({start.lblSelectedFile});

    disable({conversion.cmdRowContinue, conversion.cmdFormatConfirm});
    empty({conversion.lblMedium});
    unchoose({conversion.optQuit, conversion.optAnotherFile});
    conversion.MSFlexVantirIN->Clear();
    conversion.MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::Never);
    empty({conversion.lblSelectedFile});
    conversion.txtSave->clear();
    empty({conversion.lblDeletedFile});
    disable({conversion.cmdExistingFileDelete, conversion.cmdActivityContinue});
    hide({conversion.frameCategoryResults, conversion.frameActivity, conversion.frameRowSelection,
          conversion.frameOutputFile});
    empty({conversion.lblRow});
    // The personnel mark keeps its state.
    hide({conversion.lblStationSelected, conversion.lblDateSelected, conversion.lblTimeSelected,
          conversion.lblActivitySelected, conversion.lblDepthSelected, conversion.lblCommentsSelected,
          conversion.lblResultsSelected});

    frmPreferences& chooser = forms.frmPreferences();
    chooser.txtFileName->clear();
    disable({chooser.cmdNewFileSave, chooser.cmdConfirm});
    hide({chooser.frameConfirm, chooser.frameFileExistsWarning, chooser.frameConfirmDelete, chooser.frameFileOptions,
          chooser.lblWait});
    chooser.frameView->show();
    untick({chooser.chkYes});

    start.show();
}

void Forms::ResetToStart(Form& callingScreen) { ::ResetToStart(*this, callingScreen); }

void Forms::ResetForAnotherFile() { ::ResetForAnotherFile(*this); }
