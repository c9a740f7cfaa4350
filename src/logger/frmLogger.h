#pragma once

#include "platform/form.h"

class DataControl;
class MSHFlexGrid;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The installation screen of the second data logger road: the logger file,
// the organization, the logger installation and the operating period.
class frmLogger : public Form {
    Q_OBJECT
public:
    explicit frmLogger(Forms& forms);
    // Sets the column widths of the organization and installation grids.
    void Form_Load() override;

    QGroupBox* frameImport = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    QLabel* lblLoggerDetails = nullptr;
    QListWidget* lstDetails = nullptr;

    QGroupBox* frameNote = nullptr;
    QLabel* lblNote = nullptr;

    QLabel* lblSelectedFile = nullptr;

    QGroupBox* frameDetails = nullptr;
    DataControl* AdodcOrganization = nullptr;
    MSHFlexGrid* MSHFlexOrganization = nullptr;
    QLabel* lblInstallationLabel = nullptr;
    DataControl* AdodcADL = nullptr;
    MSHFlexGrid* MSHFlexADL = nullptr;
    QLabel* lblLogFileLabel = nullptr;
    DataControl* AdodcLogFile = nullptr;
    MSHFlexGrid* MSHFlexLogFile = nullptr;
    QPushButton* cmdBack = nullptr;

    QGroupBox* FrameDetailsDisplay = nullptr;
    QLabel* lblOrganization = nullptr;
    QLabel* lblOrganizationName = nullptr;
    QLabel* lblInstallationID = nullptr;
    QLabel* lblLogFile = nullptr;

    QPushButton* cmdContinue = nullptr;

    void cmdYes_Click();
    void cmdNo_Click();
    void MSHFlexOrganization_Click();
    void MSHFlexADL_Click();
    void MSHFlexLogFile_Click();
    void cmdBack_Click();
    void cmdContinue_Click();
    void mnuExit_Click() override;

    // Steps of other screens that change this one.
    // A logger run ends: no installation, file or organization chosen, Continue disabled.
    void clearChoices();

private:
    void buildQuestion();
    void buildChoices();
    void buildSummary();
    void connectHandlers();
    // Loads the logger file into the group conversion screen's logger grid; false (with a notice) when it cannot.
    bool loadLoggerGrid();
    // Writes the first three lines of the logger output file; false (with a notice) when it cannot.
    bool writeHeadLines();
};
