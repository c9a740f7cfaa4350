#pragma once

#include "platform/form.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class MSFlexGrid;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TextLinesList;

// The logger results screen: a logger file is chosen, shown and converted
// into a logger output file.
class frmDataLoggerResults : public Form {
    Q_OBJECT
public:
    explicit frmDataLoggerResults(Forms& forms);

    QGroupBox* frameLoggerFiles = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* dirLoggerFile = nullptr;
    FileListBox* fileLogger = nullptr;
    QLabel* lblSelectedFile = nullptr;

    QGroupBox* frameWarning = nullptr;
    QPushButton* cmdView = nullptr;

    QGroupBox* frameDisplay = nullptr;
    TextLinesList* lstLoggerFile = nullptr;
    QLabel* lblInstallationIDConvert = nullptr;
    QLabel* lblOperatingPeriodLogConvert = nullptr;
    QLabel* lblStartDateTime = nullptr;
    QLabel* lblStopDateTime = nullptr;
    QPushButton* cmdConvert = nullptr;
    QLabel* lblSelectedFileConverted = nullptr;
    QLabel* lblConvertedFile = nullptr;

    QLabel* lblInstallationID = nullptr;
    QLabel* lblOperatingPeriodLog = nullptr;
    QLabel* lblRowId = nullptr;
    QLabel* lblDisplayName = nullptr;
    QLabel* lblUnits = nullptr;
    QLabel* lblResult = nullptr;

    QGroupBox* frameEnterMoreData = nullptr;
    QPushButton* cmdEnterMoreDataYes = nullptr;
    QPushButton* cmdEnterMoreDataNo = nullptr;

    // Work grid of the conversion: one row per logger file line; never shown.
    MSFlexGrid* MSFlexLog = nullptr;

    // Hidden, and used by nothing.
    QCheckBox* AutoReturn = nullptr;
    QCheckBox* chkManualDate = nullptr;
    QCheckBox* chkAutoDate = nullptr;
    QListWidget* lstRows = nullptr;
    QLabel* lblConstituentIndex = nullptr;
    QLabel* lblKValue = nullptr;

    QAction* mnuFileInfo = nullptr;

    void Drive1_Change();
    void dirLoggerFile_Change();
    void dirLoggerFile_Click();
    void fileLogger_Click();
    void cmdView_Click();
    void cmdConvert_Click();
    void cmdEnterMoreDataYes_Click();
    void cmdEnterMoreDataNo_Click();
    void mnuExit_Click() override;

    // Steps of other screens that change this one.
    // Notes the installation and operating period that head the logger output file.
    void takeHeading(const QString& installation, const QString& operatingPeriod);

private:
    void buildFileChooser();
    void buildDisplay();
    void buildUnused();
    void connectHandlers();
    // Shows the logger file's lines; false (with a notice) when it cannot be read.
    bool viewLoggerFile();
    // Loads the logger file into the work grid; false (with a notice) when it cannot be read.
    bool loadLoggerGrid();
    // Converts the work grid's rows into the logger output file; false (with a notice) when it is refused.
    bool convertLoggerGrid();
    // Whether the chosen file's name can name its logger output file; false with a notice.
    bool outputNameFits();
    // The "Convert More Data?" answers: both screens of the road start over.
    void endConversion();

    QByteArray chosenFile_;  // the chosen list entry's host file
    QString outputName_;     // the chosen list entry's name, untrimmed
};
