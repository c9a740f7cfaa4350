#include "conversion/frmConfigurationDisplay.h"

#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "conversion/frmImportFileDisplay.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "shared/forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmConfigurationDisplay::frmConfigurationDisplay(Forms& forms)
    : Form(forms, {QStringLiteral("frmConfigurationDisplay"), QStringLiteral("Configuration File Display"),
                   Form::Texture::A, true, QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")})
{
    frameView = makePanel(this, QStringLiteral("frameView"), QStringLiteral("Contents of Selected Configuration File"), true);
    cmdReturn = makeButton(frameView, QStringLiteral("cmdReturn"), QStringLiteral("Return =>"));

    auto* values = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel*& caption, const char* captionName, const char* text, QLabel*& value,
                      const char* valueName, int column = 0) {
        caption = makeLabel(frameView, QString::fromLatin1(captionName), QString::fromLatin1(text));
        value = makeLabel(frameView, QString::fromLatin1(valueName));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values->addWidget(caption, row, column);
        values->addWidget(value, row, column + 1);
    };
    addRow(lblViewFileNameCaption, "lblViewFileNameCaption", "File Name:", lblViewFileName, "lblViewFileName"), ++row;
    addRow(lblOrganizationCaption, "lblOrganizationCaption", "Organization ID:", lblOrganization, "lblOrganization"), ++row;
    addRow(lblOrganizationNameCaption, "lblOrganizationNameCaption", "Organization Name:", lblOrganizationName,
           "lblOrganizationName"), ++row;
    addRow(lblTripCaption, "lblTripCaption", "Trip ID:", lblTrip, "lblTrip"), ++row;
    addRow(lblActivityTypeCaption, "lblActivityTypeCaption", "Activity Type:", lblActivityType, "lblActivityType"), ++row;
    addRow(lblActivityCategoryCaption, "lblActivityCategoryCaption", "Activity Category:", lblActivityCategory,
           "lblActivityCategory"), ++row;
    addRow(lblMediumCaption, "lblMediumCaption", "Medium:", lblMedium, "lblMedium"), ++row;
    addRow(lblSampleCollectionIDCaption, "lblSampleCollectionIDCaption", "Sample Collection ID:", lblSampleCollectionID,
           "lblSampleCollectionID"), ++row;
    addRow(lblFieldGearIDCaption, "lblFieldGearIDCaption", "Field Gear ID:", lblFieldGearID, "lblFieldGearID"), ++row;
    addRow(lblGearTypeCaption, "lblGearTypeCaption", "Gear Type", lblGearType, "lblGearType"), ++row;
    addRow(lblGearConfigurationCaption, "lblGearConfigurationCaption", "Gear Configuration", lblGearConfiguration,
           "lblGearConfiguration"), ++row;
    addRow(lblSampleTransportCaption, "lblSampleTransportCaption", "Sample Transport:", lblSampleTransport,
           "lblSampleTransport"), ++row;
    addRow(lblPersonCaption, "lblPersonCaption", "Person:", lblPerson, "lblPerson"), ++row;
    addRow(lblProjectIDCaption, "lblProjectIDCaption", "Project ID:", lblProjectID, "lblProjectID");
    lblProjectName = makeLabel(frameView, QStringLiteral("lblProjectName"));
    values->addWidget(lblProjectName, row++, 2, 1, 2);
    addRow(lblDepthUnitsCaption, "lblDepthUnitsCaption", "Depth Units:", lblDepthUnits, "lblDepthUnits");
    QLabel* timeZoneValue = nullptr;
    addRow(lblTimeZoneCaption, "lblTimeZoneCaption", "Time Zone:", timeZoneValue, "lblTimeZone", 2);
    lblTimeZone = timeZoneValue;
    values->setColumnStretch(1, 1);
    values->setColumnStretch(3, 1);
    lblTripCaption->hide();
    lblTrip->hide();

    lblCharacteristicsCaption = makeLabel(frameView, QStringLiteral("lblCharacteristicsCaption"),
                                          QStringLiteral("Characteristics:"));
    MSFlexCharacteristics = new MSFlexGrid(frameView, QStringLiteral("MSFlexCharacteristics"), 1, 13);
    MSFlexCharacteristics->setFixedCols(0);
    MSFlexCharacteristics->setFixedRows(1);
    setCharacteristicColumnWidths(*MSFlexCharacteristics);

    auto* top = new QHBoxLayout;
    top->addLayout(values, 1);
    top->addWidget(cmdReturn, 0, Qt::AlignTop | Qt::AlignRight);
    auto* layout = new QVBoxLayout(frameView);
    layout->addLayout(top);
    layout->addWidget(lblCharacteristicsCaption);
    layout->addWidget(MSFlexCharacteristics, 1);
    body()->addWidget(frameView);
    resize(1100, 720);

    onClick(cmdReturn, [this] { cmdReturn_Click(); });
}

DefaultsTargets frmConfigurationDisplay::defaultsTargets()
{
    return {
        {&DefaultsValues::organization, {lblOrganization}},
        {&DefaultsValues::organizationName, {lblOrganizationName}},
        {&DefaultsValues::trip, {lblTrip}},
        {&DefaultsValues::activityType, {lblActivityType}},
        {&DefaultsValues::activityCategory, {lblActivityCategory}},
        {&DefaultsValues::medium, {lblMedium}},
        {&DefaultsValues::sampleCollectionId, {lblSampleCollectionID}},
        {&DefaultsValues::sampleTransport, {lblSampleTransport}},
        {&DefaultsValues::fieldGearId, {lblFieldGearID}},
        {&DefaultsValues::gearType, {lblGearType}},
        {&DefaultsValues::gearConfiguration, {lblGearConfiguration}},
        {&DefaultsValues::person, {lblPerson}},
        {&DefaultsValues::projectId, {lblProjectID}},
        {&DefaultsValues::projectName, {lblProjectName}},
        {&DefaultsValues::depthUnit, {lblDepthUnits}},
        {&DefaultsValues::timeZone, {lblTimeZone}},
    };
}

void frmConfigurationDisplay::showConfiguration()
{
    clearNotice();
    show();
    raise();
    const QString fileName = forms.frmPreferences().lblSelectedFile->text();
    {
        BusyPointer busy;
        DefaultsTargets targets = defaultsTargets();
        emptyDefaultsTargets(targets);
        lblViewFileName->setText(fileName);
        // The habitat store is read into but not emptied first.
        targets.append({&DefaultsValues::habitatDefinition, {forms.frmPreferencesCharacteristics().lblChar}});
        QString report;
        if (!readDefaultsTargets(forms.host(defaultsFileDrivePath(fileName)), fileName, targets, &report)) {
            showNotice(report);
            return;
        }
    }
    MSFlexCharacteristics->setRows(1);
    const auto rows = readCharacteristicDetailsFile(forms.host(detailsFileDrivePath(fileName)));
    if (!rows)
        return;
    for (const CharacteristicDetails& row : *rows)
        appendCharacteristicRow(*MSFlexCharacteristics, row);
    writeCharacteristicHeadings(*MSFlexCharacteristics);
    alignCharacteristicColumns(*MSFlexCharacteristics);
}

void frmConfigurationDisplay::cmdReturn_Click() { hide(); }

void frmConfigurationDisplay::mnuExit_Click()
{
    hide();
    forms.frmImportFileDisplay().show();
}
