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
    QListWidget* lstLoggerFile = nullptr;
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

private:
    void buildFileChooser();
    void buildDisplay();
    void buildUnused();
};
