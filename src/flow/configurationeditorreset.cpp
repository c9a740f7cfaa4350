// Writes other screens' controls by name on purpose: the flow layer sits above the screens.

#include "flow/configurationeditorreset.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"

#include <QApplication>
#include <QLineEdit>

namespace {
// These helpers share names with those in resets.cpp but sit in this file's anonymous namespace,
// so each file keeps its own version. Here step 1's time zone list keeps its entries and only its
// label is emptied; untickActivityBoxes unticks the boxes, which runs each ticked box's handler.
void resetStepOne(frmPreferencesSettings& settings)
{
    clearAll({settings.lblFileName, settings.lblSelectedOrganization, settings.lblOrganizationName,
              settings.lblTimeZone});
    settings.untickActivityBoxes();
}

void resetStepTwo(frmPreferencesSamples& samples)
{
    clearAll({samples.lblFieldGearID, samples.lblFieldGearIDSelected, samples.lblSampleCollectionProcedureID,
              samples.lblGearConfiguration});
    samples.txtGearDeploymentComments->clear();
}

// chkChar is not touched here; ResetConfigurationEditor sets it to 0 separately, so
// emptySettingsSteps on its own leaves it as it was.
void resetStepThree(frmPreferencesSampleOption& option)
{
    clearAll({option.lblSelectedProject, option.lblProjectName, option.lblSelectedProjectTwo, option.lblProjectNameTwo,
              option.lblSampleTransportID, option.lblSampleTransportName, option.lblSelectedName, option.lblFirstName,
              option.lblLastName, option.lblDepthUnits});
    untickAll({option.chkFeet, option.chkMeters});
    option.cmdNext->setEnabled(false);
}

// Every option is unchosen, and optKov and optUseConfig are disabled; the caller enables Edit and
// New again afterwards, so only those two can be picked on the chooser it then shows.
void resetChooser(frmPreferences& chooser)
{
    unchooseAll({chooser.optMarrowfenEdit, chooser.optMarrowfenNew, chooser.optUseConfig, chooser.optKov});
    chooser.optKov->setEnabled(false);
    chooser.optUseConfig->setEnabled(false);
    chooser.frameFileConverted->hide();
    chooser.frameDescription->hide();
    chooser.lblDefaults->hide();
    chooser.lblDescription->show();
    chooser.lblSelectedFile->clear();
    chooser.frameFiles->hide();
    chooser.frameNewFile->hide();
    chooser.frameView->hide();
    chooser.setWindowTitle(QStringLiteral("Create Or View Marrowfen Configuration Files"));
    chooser.frameUseFile->hide();
    chooser.frameOptions->show();
    chooser.frameFileOptions->hide();
}
}  // namespace

void emptySettingsSteps(Forms& forms)
{
    auto& settings = forms.frmPreferencesSettings();
    resetStepOne(settings);
    resetStepTwo(forms.frmPreferencesSamples());
    resetStepThree(forms.frmPreferencesSampleOption());
    // Hidden only after step 1's boxes have been unticked and their handlers have run.
    settings.frameActivity->hide();
}

void ResetConfigurationEditor(Forms& forms)
{
    auto& start = forms.frmStart();
    start.frameFiles->hide();

    auto& details = forms.frmCharacteristicDetails();
    details.frameProc->hide();
    details.frameProcedure->hide();
    details.frameUOM->hide();

    emptySettingsSteps(forms);
    setValue(forms.frmPreferencesSampleOption().chkChar, 0);

    auto& chooser = forms.frmPreferences();
    resetChooser(chooser);
    setValue(start.chkPreferences, 1);
    chooser.optMarrowfenEdit->setEnabled(true);
    chooser.optMarrowfenNew->setEnabled(true);

    // The main window is hidden before the chooser is shown, and the chooser's own cursor is then
    // cleared back to its default.
    start.hide();
    chooser.show();
    chooser.unsetCursor();
}

// The :: reaches the free function; unqualified, lookup inside this member would find the member
// name first and stop there.
void Forms::ResetConfigurationEditor() { ::ResetConfigurationEditor(*this); }

void Forms::emptySettingsSteps() { ::emptySettingsSteps(*this); }
