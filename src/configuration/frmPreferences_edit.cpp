// Editing a configuration: the Defaults file loaded into the settings steps and the details screen.

#include "characteristics/detailsbuild.h"
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/defaultsview.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "flow/configurationeditorreset.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/textfile.h"
#include "shared/forms.h"

void frmPreferences::cmdOpen_Click()
{
    clearNotice();
    if (MSFlexCharacteristics->Rows() <= 1) {
        frameNoChar->show();
        return;
    }
    auto& settings = forms.frmPreferencesSettings();
    fillTimeZones();
    setValue(chkEdit, 1);
    forms.frmCharacteristicDetails().cmdSave->setEnabled(true);
    untickActivityBoxes(settings);
    if (!readDefaultsInto(defaultsTargets(false)))
        return;
    // The steps then hold the edited file alone, nothing of a configuration worked on before.
    EmptySettingsSteps(forms);

    frameView->show();
    const QString name = lblSelectedFile->text();
    for (QLabel* label : {lblViewFileName, settings.lblFileName, forms.frmPreferencesSamples().lblFileName,
                          forms.frmPreferencesSampleOption().lblFileName})
        label->setText(name);
    hide();
    settings.show();
    presetStepOne();
    presetStepTwo();
    presetStepThree();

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

void frmPreferences::presetStepOne()
{
    auto& settings = forms.frmPreferencesSettings();
    settings.MSHFlexOrganization->setHighLight(MSHFlexGrid::HighLight::Never);
    settings.lblSelectedOrganization->setText(lblOrganization->text());
    settings.lblOrganizationName->setText(lblOrganizationName->text());
    settings.lblTimeZone->setText(lblTimeZone->text());
    for (QWidget* trip : {static_cast<QWidget*>(settings.MSHFlexTrip), static_cast<QWidget*>(settings.lblTripCaption),
                          static_cast<QWidget*>(settings.lblTrip), static_cast<QWidget*>(settings.lblTripName)})
        trip->hide();
    settings.frameActivity->show();
    settings.cmdSave->setEnabled(true);
    // The ticks below rewrite the labels; the values are those the file gave.
    tickActivityBoxes(lblActivityType->text(), lblActivityCategory->text(), lblMedium->text());
}

void frmPreferences::tickActivityBoxes(const QString& type, const QString& category, const QString& medium)
{
    auto& settings = forms.frmPreferencesSettings();
    if (type == QLatin1String("Sample")) {
        setValue(settings.chkSample, 1);
        settings.frameActivityType->show();
    } else if (type == QLatin1String("Field Msr/Obs")) {
        setValue(settings.chkField, 1);
        setValue(settings.chkRoutine, 1);
        settings.frameActivityType->show();
    }
    if (category == QLatin1String("Routine Msr/Obs")) {
        setValue(settings.chkRoutine, 1);
        settings.frameActivityCategory->show();
    } else if (category == QLatin1String("Routine Habitat Assessment")) {
        setValue(settings.chkHabitat, 1);
        settings.frameActivityCategory->show();
    }
    const QList<std::pair<QString, QCheckBox*>> media{
        {QStringLiteral("Air"), settings.chkAir},           {QStringLiteral("Sediment"), settings.chkSediment},
        {QStringLiteral("Water"), settings.chkWater},       {QStringLiteral("Soil"), settings.chkSoil},
        {QStringLiteral("Biological"), settings.chkBiological},
    };
    for (const auto& [value, box] : media) {
        if (medium == value) {
            setValue(box, 1);
            settings.frameMedium->show();
        }
    }
}

void frmPreferences::presetStepTwo()
{
    auto& samples = forms.frmPreferencesSamples();
    samples.lblSampleCollectionProcedureID->setText(lblSampleCollectionID->text());
    samples.lblFieldGearIDSelected->setText(lblFieldGearID->text());
    samples.lblFieldGearID->setText(lblGearType->text());
    samples.lblGearConfiguration->setText(lblGearConfiguration->text());
}

void frmPreferences::presetStepThree()
{
    auto& option = forms.frmPreferencesSampleOption();
    option.lblDepthUnits->setText(lblDepthUnits->text());
    option.lblSelectedProject->setText(lblProjectID->text());
    option.lblProjectName->setText(lblProjectName->text());
    option.lblSampleTransportID->setText(lblSampleTransport->text());
    option.lblSelectedName->setText(lblPerson->text());
    const QString depthUnit = lblDepthUnits->text();
    if (depthUnit == QLatin1String("ft")) {
        setValue(option.chkFeet, 1);
        setValue(option.chkMeters, 0);
    } else if (depthUnit == QLatin1String("m")) {
        setValue(option.chkFeet, 0);
        setValue(option.chkMeters, 1);
    } else if (depthUnit.isEmpty()) {
        setValue(option.chkFeet, 0);
        setValue(option.chkMeters, 0);
    }
    if (!option.lblSelectedProject->text().isEmpty())
        option.cmdNext->setEnabled(true);
    forms.frmPreferencesSamples().cmdContinue->setEnabled(true);
}

bool frmPreferences::prepareDetailsScreen(QString* error)
{
    auto& details = forms.frmCharacteristicDetails();
    MSFlexGrid& grid = *details.MSFlexDetails;
    grid.setRows(1);

    // Whole lines, one per row: step 3's Next cuts them into fields when it rebuilds the grid.
    QString readError;
    const QString fileName = lblSelectedFile->text();
    const auto lines = readTextLines(characteristicsPath(fileName), &readError);
    if (!lines) {
        *error = QStringLiteral("The characteristic details of \"%1\" could not be read: %2").arg(fileName, readError);
        return false;
    }
    for (const QString& line : *lines) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, line);
    }
    return PrepareDetailsLookups(forms, setCharacteristicColumnWidths, error);
}

void frmPreferences::cmdContinue_Click()
{
    frameNoChar->hide();
    auto& source = forms.frmCharSource();
    source.lblFile->setText(lblViewFileName->text());
    setValue(forms.frmPreferencesSampleOption().chkChar, 1);
    hide();
    source.show();
    source.framChar->show();
    source.frameFile->show();
    source.frameFiles->show();
}
