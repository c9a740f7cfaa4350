#pragma once

#include "platform/form.h"

class DataControl;
class MSHFlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;

// A store that the user never walks to: the query controls of the characteristic-group
// lookups and the labels the attach step fills, which nothing reads.
class frmImport : public Form {
    Q_OBJECT
public:
    explicit frmImport(Forms& forms);

    DataControl* AdodcCharacteristicGroup = nullptr;
    MSHFlexGrid* MSHFlexCharacteristics = nullptr;
    DataControl* AdodcSystemHabitat = nullptr;
    MSHFlexGrid* MSHFlexSystemHabitat = nullptr;
    DataControl* AdodcUserHabitat = nullptr;
    MSHFlexGrid* MSHFlexUserHabitat = nullptr;

    QGroupBox* frameUsePreferences = nullptr;  // "Select A Defaults File"
    QGroupBox* frameSelections = nullptr;      // "Fields Added From Defaults File"
    QLabel* lblOrganization = nullptr;
    QLabel* lblActivityType = nullptr;
    QLabel* lblActivityCategory = nullptr;
    QLabel* lblMedium = nullptr;
    QLabel* lblSamplingGear = nullptr;
    QLabel* lblGearConfiguration = nullptr;
    QPushButton* cmdActivityNext = nullptr;  // "Next =>", without a handler

    void mnuExit_Click() override;

private:
    MSHFlexGrid* makeLookupGrid(DataControl*& control, const QString& controlName, const QString& gridName);
    void buildSelections();
};
