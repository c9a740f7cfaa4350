/*
 * Shows, read-only, the configuration picked on the chooser. showConfiguration takes the name from
 * frmPreferences' lblSelectedFile. It reads that configuration's defaults file and characteristic
 * details file through forms.host into the value labels and characteristics grid, which
 * ConfigurationView's helpers build in the constructor. Return only hides the window. Exit hides
 * it and shows the conversion screen.
 */
#include "conversion/frmConfigurationDisplay.h"

#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The 13 single pairs take rows 0 to 12 in columns 0 and 1. Project ID sits on row 13, with the
// project name spanning columns 2 and 3. Depth units and time zone share row 14, in columns 0 and
// 2. Only the value columns, 1 and 3, stretch.
frmConfigurationDisplay::frmConfigurationDisplay(Forms& forms)
    : Form(forms, {QStringLiteral("frmConfigurationDisplay"), QStringLiteral("Configuration File Display"),
                   Form::Texture::A, true, marrowfen::helpFile})
{
    frameView = makePanel(this, QStringLiteral("frameView"), QStringLiteral("Contents of Selected Configuration File"), true);
    cmdReturn = makeButton(frameView, QStringLiteral("cmdReturn"), QStringLiteral("Return =>"));
    makeValueLabels(frameView);
    makeCharacteristicsGrid(frameView);

    auto* values = new QGridLayout;
    int row = 0;
    // The sample transport comes after the gear here, not after the sample collection as on the chooser.
    const std::pair<QLabel*, QLabel*> rowsAlone[] = {
        {lblViewFileNameCaption, lblViewFileName},
        {lblOrganizationCaption, lblOrganization},
        {lblOrganizationNameCaption, lblOrganizationName},
        {lblTripCaption, lblTrip},
        {lblActivityTypeCaption, lblActivityType},
        {lblActivityCategoryCaption, lblActivityCategory},
        {lblMediumCaption, lblMedium},
        {lblSampleCollectionIDCaption, lblSampleCollectionID},
        {lblFieldGearIDCaption, lblFieldGearID},
        {lblGearTypeCaption, lblGearType},
        {lblGearConfigurationCaption, lblGearConfiguration},
        {lblSampleTransportCaption, lblSampleTransport},
        {lblPersonCaption, lblPerson},
    };
    for (const auto& [caption, value] : rowsAlone)
        placeValuePair(values, row++, 0, caption, value);
    placeValuePair(values, row, 0, lblProjectIDCaption, lblProjectID);
    values->addWidget(lblProjectName, row++, 2, 1, 2);
    placeValuePair(values, row, 0, lblDepthUnitsCaption, lblDepthUnits);
    placeValuePair(values, row, 2, lblTimeZoneCaption, lblTimeZone);
    values->setColumnStretch(1, 1);
    values->setColumnStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(values, 1);
    top->addWidget(cmdReturn, 0, Qt::AlignTop | Qt::AlignRight);
    auto* layout = new QVBoxLayout(frameView);
    layout->addLayout(top);
    layout->addWidget(lblCharacteristicsCaption);
    layout->addWidget(MSFlexCharacteristics, 1);
    body()->addWidget(frameView);
    resize(1100, 720);

    // Return only hides the window and leaves its contents filled for the next showConfiguration.
    onClick(cmdReturn, [this] { cmdReturn_Click(); });
}

// The window is shown before reading, so a failed read's notice appears on it; in that case the
// labels stay emptied and the grid keeps its earlier rows.
void frmConfigurationDisplay::showConfiguration()
{
    clearNotice();
    show();
    raise();
    const QString fileName = forms.frmPreferences().lblSelectedFile->text();
    {
        // The busy pointer covers only the defaults read; the early return inside the block
        // releases it.
        BusyPointer busy;
        const DefaultsTargets targets = valueTargets();
        emptyDefaultsTargets(targets);
        lblViewFileName->setText(fileName);
        QString report;
        const std::optional<DefaultsValues> values =
            readDefaultsTargets(forms.host(defaultsFileDrivePath(fileName)), fileName, targets, &report);
        if (!values) {
            showNotice(report);
            return;
        }
        // The habitat store is read into but not emptied first.
        if (values->habitatDefinition)
            forms.frmPreferencesCharacteristics().showHabitatDefinition(*values->habitatDefinition);
    }
    // The grid is cut back to its headings row before the details file is read, so a missing file
    // leaves just the headings.
    MSFlexCharacteristics->setRows(1);
    const auto rows = readCharacteristicDetailsFile(forms.host(detailsFileDrivePath(fileName)));
    // Without rows the handler returns before the column alignment.
    if (!rows)
        return;
    showCharacteristics(*rows);
    alignCharacteristicColumns(*MSFlexCharacteristics);
}

void frmConfigurationDisplay::cmdReturn_Click() { hide(); }

void frmConfigurationDisplay::mnuExit_Click()
{
    hide();
    forms.frmImportFileDisplay().show();
}
