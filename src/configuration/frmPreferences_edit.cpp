// Editing a configuration: the Defaults file loaded into the settings steps and the details screen.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/lookuplists.h"
#include "configuration/defaultsview.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/datacontrol.h"
#include "platform/drivepaths.h"
#include "platform/flexgrid.h"
#include "platform/textfile.h"
#include "shared/configurationeditorreset.h"
#include "shared/forms.h"
#include "shared/lookupquery.h"

#include <QComboBox>
#include <QLineEdit>


namespace {
void fillList(QComboBox& list, const std::optional<QStringList>& items)
{
    list.clear();
    if (items)
        list.addItems(*items);
}
}  // namespace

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
    writeCharacteristicHeadings(grid);

    for (DataControl* control : {details.AdodcProc, details.AdodcUOM, details.AdodcProcSource, details.AdodcLab})
        connectToVantir(*control);
    setCharacteristicColumnWidths(grid);

    return runDetailsLookups(error) && fillDetailsLists(error);
}

void frmPreferences::connectToVantir(DataControl& control)
{
    auto& start = forms.frmStart();
    control.setDataSource(forms.dataSource());
    control.setUserName(start.txtOracleID->text());
    control.setPassword(start.txtOraclePassWord->text());
}

bool frmPreferences::runDetailsLookups(QString* error)
{
    auto& details = forms.frmCharacteristicDetails();
    const std::pair<DataControl*, QString> lookups[] = {
        {details.AdodcUOM, QStringLiteral("SELECT DISTINCT short_form_name, description_text FROM kvruom")},
        {details.AdodcProcSource, QStringLiteral("SELECT DISTINCT source_acr, source_name FROM kvranlpr ORDER BY source_acr")},
        {details.AdodcLab, QStringLiteral("SELECT kvrlab_org_id, name, id_code FROM kvrlab WHERE kvrlab_org_id = ?")},
    };
    for (const auto& [control, select] : lookups) {
        const QStringList values =
            control == details.AdodcLab ? QStringList{trimBlanks(lblOrganization->text())} : QStringList{};
        if (!RunLookupQuery(forms, *control, select, values)) {
            *error = QStringLiteral("The lists of the characteristic details could not be read from Vantir: %1")
                         .arg(control->lastError());
            return false;
        }
    }
    return true;
}

bool frmPreferences::fillDetailsLists(QString* error)
{
    auto& details = forms.frmCharacteristicDetails();
    struct ListFile {
        QComboBox* list;
        const char* file;
        bool byItem;
    };
    const ListFile lists[] = {
        {details.cmbFraction, "samplefraction.txt", true},
        {details.cmbStatistic, "statistictype.txt", false},
        {details.cmbDuration, "duration.txt", false},
        {details.cmbTemperature, "temperature.txt", false},
    };
    for (const ListFile& entry : lists) {
        const QString path = forms.host(joinDrivePath(QStringLiteral("c:\\marrowfen"), QString::fromLatin1(entry.file)));
        QString readError;
        const std::optional<QStringList> items =
            entry.byItem ? readSampleFractionFile(path, &readError) : readLookupLineFile(path, &readError);
        fillList(*entry.list, items);
        if (!items) {
            *error = QStringLiteral("The list file c:\\marrowfen\\%1 could not be read: %2")
                         .arg(QString::fromLatin1(entry.file), readError);
            return false;
        }
    }
    return true;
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
