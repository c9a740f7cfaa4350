#pragma once

#include "configuration/defaultsview.h"
#include "platform/form.h"

class MSFlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;

// Read-only display of the attached configuration beside the conversion screen.
class frmConfigurationDisplay : public Form {
    Q_OBJECT
public:
    explicit frmConfigurationDisplay(Forms& forms);

    QGroupBox* frameView;
    QPushButton* cmdReturn;
    QLabel* lblViewFileNameCaption;
    QLabel* lblViewFileName;
    QLabel* lblOrganizationCaption;
    QLabel* lblOrganization;
    QLabel* lblOrganizationNameCaption;
    QLabel* lblOrganizationName;
    QLabel* lblTripCaption;  // stored hidden, never shown
    QLabel* lblTrip;
    QLabel* lblActivityTypeCaption;
    QLabel* lblActivityType;
    QLabel* lblActivityCategoryCaption;
    QLabel* lblActivityCategory;
    QLabel* lblMediumCaption;
    QLabel* lblMedium;
    QLabel* lblSampleCollectionIDCaption;
    QLabel* lblSampleCollectionID;
    QLabel* lblFieldGearIDCaption;
    QLabel* lblFieldGearID;
    QLabel* lblGearTypeCaption;
    QLabel* lblGearType;
    QLabel* lblGearConfigurationCaption;
    QLabel* lblGearConfiguration;
    QLabel* lblSampleTransportCaption;
    QLabel* lblSampleTransport;
    QLabel* lblPersonCaption;
    QLabel* lblPerson;
    QLabel* lblProjectIDCaption;
    QLabel* lblProjectID;
    QLabel* lblProjectName;
    QLabel* lblDepthUnitsCaption;
    QLabel* lblDepthUnits;
    QLabel* lblTimeZoneCaption;
    QLabel* lblTimeZone;
    QLabel* lblCharacteristicsCaption;
    MSFlexGrid* MSFlexCharacteristics;

    // "<= Details" of the conversion screen: fills the display from the files on disk and shows it.
    void showConfiguration();

    void cmdReturn_Click();
    void mnuExit_Click() override;

private:
    DefaultsTargets defaultsTargets();
};
