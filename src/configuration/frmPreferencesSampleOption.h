#pragma once

#include "platform/form.h"

struct DefaultsSettings;
class DataControl;
class MSHFlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Settings step 3: depth unit, person, one or two projects and, for grab
// samples, the sample transport; its Next writes the configuration's files.
class frmPreferencesSampleOption : public Form {
    Q_OBJECT
public:
    explicit frmPreferencesSampleOption(Forms& forms);

    // Configuration name
    QLabel* lblFileNameCaption = nullptr;
    QLabel* lblFileName = nullptr;

    QPushButton* cmdNext = nullptr;

    // Sample transport
    QGroupBox* frameSampleTransportID = nullptr;
    MSHFlexGrid* MSHFlexSampleTransportation = nullptr;
    DataControl* AdodcSampleTransportation = nullptr;
    QPushButton* cmdSampleTransportClear = nullptr;
    QLabel* lblSampleTransportID = nullptr;
    QLabel* lblSampleTransportName = nullptr;

    QGroupBox* frameSampleSpecifications = nullptr;
    // Characteristic set-up flag
    QCheckBox* chkChar = nullptr;

    // Depth units
    QGroupBox* frameDepthUnits = nullptr;
    QLabel* lblDepthUnitsCaption = nullptr;
    QCheckBox* chkFeet = nullptr;
    QCheckBox* chkMeters = nullptr;
    QLabel* lblDepthUnits = nullptr;

    // Person
    QGroupBox* framePerson = nullptr;
    MSHFlexGrid* MSHFlexPerson = nullptr;
    DataControl* AdodcPerson = nullptr;
    QPushButton* cmdNameDelete = nullptr;
    QLabel* lblSelectedName = nullptr;
    QLabel* lblLastName = nullptr;
    QLabel* lblFirstName = nullptr;

    // Projects
    QGroupBox* FrameProject = nullptr;
    MSHFlexGrid* MSHFlexProjects = nullptr;
    DataControl* AdodcProject = nullptr;
    QPushButton* cmdProjectClear = nullptr;
    QPushButton* cmdProjectTwoClear = nullptr;
    QLabel* lblSelectedProject = nullptr;
    QLabel* lblProjectName = nullptr;
    QLabel* lblSelectedProjectTwo = nullptr;
    QLabel* lblProjectNameTwo = nullptr;

    void chkFeet_Click();
    void chkMeters_Click();
    void MSHFlexPerson_Click();
    void cmdNameDelete_Click();
    void MSHFlexProjects_Click();
    void cmdProjectClear_Click();
    void cmdProjectTwoClear_Click();
    void MSHFlexSampleTransportation_Click();
    void cmdSampleTransportClear_Click();
    void cmdNext_Click();
    void mnuExit_Click() override;

    // The panels and lists as step 1's Continue prepares them (not a grab sample): projects,
    // then persons. False when a lookup failed (reported on this form).
    bool fillForFieldMeasurement();
    // As step 2's Continue and Keep prepare them: projects, sample transport, persons.
    bool fillForGrabSample();

    // Asked by the chooser and settings step 1.
    void showConfigurationName(const QString& name);
    // Step 3's values emptied when step 1 picks another organization.
    void clearOrganizationValues();
    // The sample transport panels a grab sample needs.
    void showSampleSpecifications();
    // The values of the configuration being edited, its depth unit ticked as stored.
    void showEditedConfiguration(const QString& name, const DefaultsSettings& shown);
    // The characteristics of the configuration are being set up.
    void flagCharacteristicSetUp();

private:
    void buildTransport();
    void buildProjectAndOptionalInformation();
    void connectHandlers();

    bool queryProjects();
    bool querySampleTransport();
    bool queryPersons();
    // The project list's highlight goes when neither slot holds its project any more.
    void forgetClearedProject();

    // Next's two roads.
    void showCharacteristicSource();
    void reloadCharacteristicDetails(const QString& fileName);
};
