#pragma once

#include "platform/form.h"
#include "platform/listbox.h"

#include <initializer_list>

struct DefaultsSettings;
class DataControl;
class MSHFlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// Settings step 1 of the configuration editor: the organization, the activity
// type, category and medium, and for water the activity start time zone.
class frmPreferencesSettings : public Form {
    Q_OBJECT
public:
    explicit frmPreferencesSettings(Forms& forms);
    void Form_Load() override;

    // Organization
    QGroupBox* frameView = nullptr;
    MSHFlexGrid* MSHFlexOrganization = nullptr;
    DataControl* AdodcOrganization = nullptr;
    QLabel* lblOrganizationCaption = nullptr;
    QLabel* lblSelectedOrganization = nullptr;
    QLabel* lblOrganizationName = nullptr;

    // Configuration name
    QGroupBox* Frame1 = nullptr;
    QLabel* lblFileName = nullptr;

    // Trip options (no action)
    QGroupBox* frameTripOptions = nullptr;
    QGroupBox* frameTripMessage = nullptr;
    QLabel* lblTripMessage = nullptr;
    QRadioButton* optKOVTrip = nullptr;
    QRadioButton* optVantirTrip = nullptr;

    // Activity details
    QGroupBox* frameActivity = nullptr;
    QGroupBox* frameActivityType = nullptr;
    QCheckBox* chkSample = nullptr;
    QCheckBox* chkField = nullptr;
    QGroupBox* frameActivityCategory = nullptr;
    QCheckBox* chkRoutine = nullptr;
    QCheckBox* chkHabitat = nullptr;
    QGroupBox* frameMedium = nullptr;
    QCheckBox* chkWater = nullptr;
    QCheckBox* chkAir = nullptr;
    QCheckBox* chkSediment = nullptr;
    QCheckBox* chkSoil = nullptr;
    QCheckBox* chkBiological = nullptr;
    QGroupBox* frameTimeZone = nullptr;
    ListBox* lstTimeZone = nullptr;
    QLabel* lblTimeZone = nullptr;
    QPushButton* cmdSave = nullptr;

    // Trip list (never shown)
    QGroupBox* frameTrip = nullptr;
    MSHFlexGrid* MSHFlexTrip = nullptr;
    DataControl* AdodcTrips = nullptr;
    QLabel* lblTripCaption = nullptr;
    QLabel* lblTrip = nullptr;
    QLabel* lblTripName = nullptr;
    QLabel* lblTripNumber = nullptr;

    // Station list (never shown)
    QGroupBox* frameStations = nullptr;
    MSHFlexGrid* MSHFlexStations = nullptr;
    DataControl* AdodcStations = nullptr;
    QListWidget* lstStations = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdStationCheck = nullptr;

    void MSHFlexOrganization_Click();
    void MSHFlexTrip_Click();
    void lstTimeZone_Click();
    void cmdSave_Click();
    void cmdStationCheck_Click();
    void mnuExit_Click() override;

    // The organization as every query of the settings steps binds it: trimmed, in capitals.
    QString organizationParameter() const;

    void chkSample_Click();
    void chkField_Click();
    void chkRoutine_Click();
    void chkHabitat_Click();
    void chkWater_Click();
    void chkAir_Click();
    void chkSediment_Click();
    void chkSoil_Click();
    void chkBiological_Click();

    // Asked by the chooser.
    void clearOrganizationName();
    void showConfigurationName(const QString& name);
    void fillTimeZones();
    // Step 1 of a configuration just created: no organization row highlighted.
    void openForNewConfiguration(const QString& name);
    // Step 1 on the values of the configuration being edited, its activity boxes ticked as stored.
    void openForEditing(const QString& name, const DefaultsSettings& shown);
    // Every activity type, category and medium box unticked.
    void untickActivityBoxes();

private:
    void buildOrganization();
    void buildTripOptions();
    void buildActivity();
    void buildTrip();
    void buildStations();
    void connectHandlers();

    void clearOrganizationDependents();
    // Names the configuration on the later steps.
    void handNameOn();
    void medium_Click(QCheckBox* box, const QString& medium, std::initializer_list<QCheckBox*> rivals);
    bool anyMediumTicked() const;
    void untickWaterAirSediment();
    void tickActivityBoxes(const QString& type, const QString& category, const QString& medium);
};
