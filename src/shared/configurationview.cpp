/*
 * Builds the captions, value labels and characteristics grid of one configuration inside a panel
 * the screen gives it, and names each widget after its member. makeValueLabels and
 * makeCharacteristicsGrid must run before valueTargets and showCharacteristics, because those read
 * the member pointers, which stay null until made. valueTargets ties each Defaults value to the
 * label that shows it. placeValuePair puts a caption and its value side by side in a grid of the
 * screen's own.
 */
#include "shared/configurationview.h"

#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/valuelabel.h"

#include <QGridLayout>
#include <QLabel>

void ConfigurationView::makeValueLabels(QWidget* panel)
{
    // Each call makes one caption with its text and one ValueLabel under the given object names,
    // and lets the user select the value's text with the mouse.
    auto pair = [panel](QLabel*& caption, const char* captionName, const char* text, QLabel*& value,
                        const char* valueName) {
        caption = makeLabel(panel, QString::fromLatin1(captionName), QString::fromLatin1(text));
        value = makeValueLabel(panel, QString::fromLatin1(valueName));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    };
    pair(lblViewFileNameCaption, "lblViewFileNameCaption", "File Name:", lblViewFileName, "lblViewFileName");
    pair(lblOrganizationCaption, "lblOrganizationCaption", "Organization ID:", lblOrganization, "lblOrganization");
    pair(lblOrganizationNameCaption, "lblOrganizationNameCaption", "Organization Name:", lblOrganizationName,
         "lblOrganizationName");
    pair(lblTripCaption, "lblTripCaption", "Trip ID:", lblTrip, "lblTrip");
    pair(lblActivityTypeCaption, "lblActivityTypeCaption", "Activity Type:", lblActivityType, "lblActivityType");
    pair(lblActivityCategoryCaption, "lblActivityCategoryCaption", "Activity Category:", lblActivityCategory,
         "lblActivityCategory");
    pair(lblMediumCaption, "lblMediumCaption", "Medium:", lblMedium, "lblMedium");
    pair(lblSampleCollectionIDCaption, "lblSampleCollectionIDCaption", "Sample Collection ID:", lblSampleCollectionID,
         "lblSampleCollectionID");
    pair(lblSampleTransportCaption, "lblSampleTransportCaption", "Sample Transport:", lblSampleTransport,
         "lblSampleTransport");
    pair(lblFieldGearIDCaption, "lblFieldGearIDCaption", "Field Gear ID:", lblFieldGearID, "lblFieldGearID");
    pair(lblGearTypeCaption, "lblGearTypeCaption", "Gear Type", lblGearType, "lblGearType");
    pair(lblGearConfigurationCaption, "lblGearConfigurationCaption", "Gear Configuration", lblGearConfiguration,
         "lblGearConfiguration");
    pair(lblPersonCaption, "lblPersonCaption", "Person:", lblPerson, "lblPerson");
    pair(lblProjectIDCaption, "lblProjectIDCaption", "Project ID:", lblProjectID, "lblProjectID");
    // The project name has no caption of its own and, unlike the paired values, is not made
    // selectable.
    lblProjectName = makeValueLabel(panel, QStringLiteral("lblProjectName"));
    pair(lblDepthUnitsCaption, "lblDepthUnitsCaption", "Depth Units:", lblDepthUnits, "lblDepthUnits");
    pair(lblTimeZoneCaption, "lblTimeZoneCaption", "Time Zone:", lblTimeZone, "lblTimeZone");
    // The trip pair is still made and filled through valueTargets, so only its visibility keeps it
    // off the screen.
    lblTripCaption->hide();
    lblTrip->hide();
}

void ConfigurationView::makeCharacteristicsGrid(QWidget* panel)
{
    lblCharacteristicsCaption =
        makeLabel(panel, QStringLiteral("lblCharacteristicsCaption"), QStringLiteral("Characteristics:"));
    // The grid starts with a single row of 13 columns; that row is the fixed headings row, and no
    // column is fixed.
    MSFlexCharacteristics = new MSFlexGrid(panel, QStringLiteral("MSFlexCharacteristics"), 1, 13);
    MSFlexCharacteristics->setFixedCols(0);
    MSFlexCharacteristics->setFixedRows(1);
    setCharacteristicColumnWidths(*MSFlexCharacteristics);
}

// The file name labels have no entry here, so no Defaults value fills them.
DefaultsTargets ConfigurationView::valueTargets() const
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

void ConfigurationView::showCharacteristics(const QList<CharacteristicDetails>& rows)
{
    // Rows are appended after those the grid already has; nothing here removes earlier rows.
    for (const CharacteristicDetails& row : rows)
        appendCharacteristicRow(*MSFlexCharacteristics, row);
    writeCharacteristicHeadings(*MSFlexCharacteristics);
}

// The caption takes the given column and the value starts one column to its right: column 0 with a
// span of 3 puts the caption in column 0 and the value across columns 1 to 3.
void placeValuePair(QGridLayout* grid, int row, int column, QLabel* caption, QLabel* value, int valueSpan)
{
    grid->addWidget(caption, row, column);
    grid->addWidget(value, row, column + 1, 1, valueSpan);
}
