#pragma once

#include "platform/form.h"

class DataControl;
class MSHFlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The data logger choice screen: organization, logger installation and
// operating period, and the characteristic group of a logger file.
class frmDataLogger : public Form {
    Q_OBJECT
public:
    explicit frmDataLogger(Forms& forms);
    // Sets the column widths of the three grids.
    void Form_Load() override;

    QGroupBox* frameOrganizations = nullptr;
    DataControl* AdodcOrganization = nullptr;
    MSHFlexGrid* MSHFlexOrganization = nullptr;
    QLabel* lblOrganizationSelect = nullptr;
    QLabel* lblOrgName = nullptr;
    QPushButton* cmdLoggerNext = nullptr;

    QGroupBox* frameInstallation = nullptr;
    QLineEdit* txtInstallationID = nullptr;
    QLineEdit* txtOperatingPeriod = nullptr;
    QPushButton* cmdCharContinue = nullptr;

    QGroupBox* frameCharacteristicGroup = nullptr;
    DataControl* AdodcGroups = nullptr;
    MSHFlexGrid* MSHFlexGroups = nullptr;
    QLabel* lblGroupName = nullptr;
    DataControl* AdodcChars = nullptr;
    MSHFlexGrid* MSHFlexContents = nullptr;
    QPushButton* cmdConvertContinue = nullptr;
    // The chosen group's row ids, in sequence order.
    QListWidget* lstFinalOut = nullptr;

    DataControl* AdodcLogger = nullptr;
    DataControl* AdodcOperatingPeriod = nullptr;

    void MSHFlexOrganization_Click();
    void cmdLoggerNext_Click();
    void txtInstallationID_Change();
    void txtOperatingPeriod_Change();
    void cmdCharContinue_Click();
    void MSHFlexGroups_Click();
    void cmdConvertContinue_Click();
    void mnuExit_Click() override;

    // Steps of other screens that change this one.
    // The organizations read into their grid.
    void listOrganizations();
    // A logger run ends: no organization, installation or group chosen.
    void clearChoices();

private:
    void buildOrganizations();
    void buildInstallation();
    void buildGroups();
    void connectHandlers();
};
