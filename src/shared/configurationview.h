#pragma once

#include "shared/defaultsview.h"

class MSFlexGrid;
class QGridLayout;
class QLabel;
class QWidget;

// The labels and the characteristics grid that show one configuration, alike on every screen
// that shows it: the chooser and the display beside the conversion. A screen makes them in its
// own panel, places them in its own order and keeps its extras beside them.
class ConfigurationView {
public:
    QLabel* lblViewFileNameCaption = nullptr;
    QLabel* lblViewFileName = nullptr;
    QLabel* lblOrganizationCaption = nullptr;
    QLabel* lblOrganization = nullptr;
    QLabel* lblOrganizationNameCaption = nullptr;
    QLabel* lblOrganizationName = nullptr;
    QLabel* lblTripCaption = nullptr;  // stored hidden, never shown
    QLabel* lblTrip = nullptr;
    QLabel* lblActivityTypeCaption = nullptr;
    QLabel* lblActivityType = nullptr;
    QLabel* lblActivityCategoryCaption = nullptr;
    QLabel* lblActivityCategory = nullptr;
    QLabel* lblMediumCaption = nullptr;
    QLabel* lblMedium = nullptr;
    QLabel* lblSampleCollectionIDCaption = nullptr;
    QLabel* lblSampleCollectionID = nullptr;
    QLabel* lblSampleTransportCaption = nullptr;
    QLabel* lblSampleTransport = nullptr;
    QLabel* lblFieldGearIDCaption = nullptr;
    QLabel* lblFieldGearID = nullptr;
    QLabel* lblGearTypeCaption = nullptr;
    QLabel* lblGearType = nullptr;
    QLabel* lblGearConfigurationCaption = nullptr;
    QLabel* lblGearConfiguration = nullptr;
    QLabel* lblPersonCaption = nullptr;
    QLabel* lblPerson = nullptr;
    QLabel* lblProjectIDCaption = nullptr;
    QLabel* lblProjectID = nullptr;
    QLabel* lblProjectName = nullptr;
    QLabel* lblDepthUnitsCaption = nullptr;
    QLabel* lblDepthUnits = nullptr;
    QLabel* lblTimeZoneCaption = nullptr;
    QLabel* lblTimeZone = nullptr;
    QLabel* lblCharacteristicsCaption = nullptr;
    MSFlexGrid* MSFlexCharacteristics = nullptr;

protected:
    ConfigurationView() = default;
    ~ConfigurationView() = default;

    // Every caption and value label, in the panel; the captioned values can be selected, the trip row is hidden.
    void makeValueLabels(QWidget* panel);
    // The "Characteristics:" caption and the grid under it: 13 columns, the headings row fixed.
    void makeCharacteristicsGrid(QWidget* panel);

    // Each Defaults value and the label that shows it.
    DefaultsTargets valueTargets() const;
    // The rows under the grid's headings, which are written last.
    void showCharacteristics(const QList<CharacteristicDetails>& rows);
};

// One "Caption:" value pair on a row of a view's grid, the value spanning valueSpan columns.
void placeValuePair(QGridLayout* grid, int row, int column, QLabel* caption, QLabel* value, int valueSpan = 1);
