#pragma once

#include "platform/form.h"

struct DefaultsSettings;
class DataControl;
class MSHFlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Settings step 2, for grab samples: the sample collection procedure, the
// field gear of its gear type and the organization's configuration of that gear.
class frmPreferencesSamples : public Form {
    Q_OBJECT
public:
    explicit frmPreferencesSamples(Forms& forms);

    // Configuration name
    QLabel* lblFileNameCaption = nullptr;
    QLabel* lblFileName = nullptr;

    // Chosen values
    QGroupBox* frameDisplay = nullptr;
    QLabel* lblSampleCollectionCaption = nullptr;
    QLabel* lblSampleCollectionProcedureID = nullptr;
    QLabel* lblGearTypeCaption = nullptr;
    QLabel* lblFieldGearID = nullptr;          // the gear type
    QLabel* lblFieldGearIDCaption = nullptr;
    QLabel* lblFieldGearIDSelected = nullptr;  // the gear id
    QLabel* lblGearConfigurationCaption = nullptr;
    QLabel* lblGearConfiguration = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdKeep = nullptr;

    // Entry
    QGroupBox* frameSampleCollection = nullptr;
    QLabel* lblSampleCollectionList = nullptr;
    MSHFlexGrid* MSHFlexSampleCollection = nullptr;
    QLabel* lblFieldGear = nullptr;
    MSHFlexGrid* MSHFlexGear = nullptr;
    QLabel* lblGearConfigurationList = nullptr;
    MSHFlexGrid* MSHFlexGearConfiguration = nullptr;
    QGroupBox* frameGearConfigurationError = nullptr;
    QLabel* lblGearConfigurationError = nullptr;
    QLabel* lblGearDeploymentComments = nullptr;
    QLineEdit* txtGearDeploymentComments = nullptr;
    QPushButton* cmdContinue = nullptr;

    // Data controls
    QGroupBox* FrameAdodc = nullptr;
    DataControl* AdodcSampleCollection = nullptr;
    DataControl* AdodcGear = nullptr;
    DataControl* AdodcGearConfiguration = nullptr;

    // Held but never shown or read
    QListWidget* lstGearNumber = nullptr;
    QLabel* lblGrab = nullptr;
    QLabel* lblFieldGearConfigurationNumber = nullptr;

    void MSHFlexSampleCollection_Click();
    void MSHFlexGear_Click();
    void MSHFlexGearConfiguration_Click();
    void cmdChange_Click();
    void cmdContinue_Click();
    void cmdKeep_Click();
    void mnuExit_Click() override;

    // Fills the procedure list for the organization of step 1 (step 1's Continue);
    // false when the lookup failed (reported on this form).
    bool loadProcedures();

    // Asked by the chooser and by settings steps 1 and 3.
    void showConfigurationName(const QString& name);
    // Step 2's values emptied when step 1 picks another organization.
    void clearOrganizationValues();
    // Step 2 for the named configuration: a new one asks for its procedure, a stored one offers Change and Keep.
    void prepareForConfiguration(const QString& name, bool isNew);
    // The values of the configuration being edited.
    void showEditedConfiguration(const QString& name, const DefaultsSettings& shown);
    // Change and Keep offered again while the stored values stand.
    void offerStoredValuesAgain();

private:
    void buildNameAndDisplay();
    void buildEntry();
    void connectHandlers();

    // Step 3's panels and lists, as Continue and Keep prepare them.
    bool prepareStepThree();
};
