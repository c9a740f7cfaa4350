// Editing a configuration: the Defaults file loaded into the settings steps and the details screen.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "shared/defaultsview.h"

void frmPreferences::cmdOpen_Click()
{
    clearNotice();
    if (MSFlexCharacteristics->Rows() <= 1) {
        frameNoChar->show();
        return;
    }
    auto& settings = forms.frmPreferencesSettings();
    settings.fillTimeZones();
    setValue(chkEdit, 1);
    forms.frmCharacteristicDetails().enableSave();
    settings.untickActivityBoxes();
    if (!readDefaultsInto(false))
        return;
    // The steps then hold the edited file alone, nothing of a configuration worked on before.
    forms.emptySettingsSteps();

    frameView->show();
    const QString name = lblSelectedFile->text();
    lblViewFileName->setText(name);
    hide();
    const DefaultsSettings shown = shownConfiguration();
    settings.openForEditing(name, shown);
    forms.frmPreferencesSamples().showEditedConfiguration(name, shown);
    forms.frmPreferencesSampleOption().showEditedConfiguration(name, shown);

    // A report left on step 1 by an earlier Edit no longer holds.
    if (!editNotice_.isEmpty() && settings.noticeText() == editNotice_)
        settings.clearNotice();
    QString error;
    if (!prepareDetailsScreen(&error)) {
        // The chooser shows the panel when the user comes back to it; step 1 tells why now.
        frameNoChar->show();
        editNotice_ = error;
        settings.showNotice(error);
    }
}

DefaultsSettings frmPreferences::shownConfiguration() const
{
    DefaultsSettings shown;
    shown.organization = lblOrganization->text();
    shown.organizationName = lblOrganizationName->text();
    shown.timeZone = lblTimeZone->text();
    shown.activityType = lblActivityType->text();
    shown.activityCategory = lblActivityCategory->text();
    shown.medium = lblMedium->text();
    shown.sampleCollectionId = lblSampleCollectionID->text();
    shown.fieldGearId = lblFieldGearID->text();
    shown.gearType = lblGearType->text();
    shown.gearConfiguration = lblGearConfiguration->text();
    shown.depthUnit = lblDepthUnits->text();
    // One code or two joined by "/", as the file holds them; step 3 shows them so.
    shown.projectOneId = lblProjectID->text();
    shown.projectOneName = lblProjectName->text();
    shown.sampleTransport = lblSampleTransport->text();
    shown.person = lblPerson->text();
    return shown;
}

bool frmPreferences::prepareDetailsScreen(QString* error)
{
    const QString fileName = lblSelectedFile->text();
    return forms.frmCharacteristicDetails().prepareForEditing(characteristicsPath(fileName), fileName, error);
}

void frmPreferences::cmdContinue_Click()
{
    frameNoChar->hide();
    auto& source = forms.frmCharSource();
    forms.frmPreferencesSampleOption().flagCharacteristicSetUp();
    hide();
    source.openForConfiguration(lblViewFileName->text());
}
