#pragma once

#include "platform/form.h"

class MSFlexGrid;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The portable data logger screen: readings keyed in line by line and
// appended to a portable batch file.
class frmPortableDataLogger : public Form {
    Q_OBJECT
public:
    explicit frmPortableDataLogger(Forms& forms);
    // Sets the label column's width.
    void Form_Load() override;

    QGroupBox* frameDisplay = nullptr;
    QLabel* lblTrip = nullptr;
    QLabel* lblStation = nullptr;
    QLabel* lblVisit = nullptr;
    QLabel* lblActivity = nullptr;
    QLabel* lblProject = nullptr;
    QLabel* lblStartDate = nullptr;
    QLabel* lblStartTime = nullptr;

    QGroupBox* frameLines = nullptr;
    QLineEdit* txtLines = nullptr;
    QPushButton* cmdContinue = nullptr;

    QGroupBox* frameLabelLines = nullptr;
    MSFlexGrid* MSHFlexLabels = nullptr;
    QPushButton* cmdLinesContinue = nullptr;

    QGroupBox* frameResults = nullptr;
    MSFlexGrid* MSHFlexResults = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdSave = nullptr;

    QGroupBox* frameEnterMoreData = nullptr;
    QCheckBox* chkDataYes = nullptr;
    QCheckBox* chkDataNo = nullptr;
    QPushButton* cmdMoreData = nullptr;

    QGroupBox* frameMoreData = nullptr;
    QCheckBox* chkStationYes = nullptr;
    QCheckBox* chkVisitYes = nullptr;
    QPushButton* cmdMoreDataContinue = nullptr;

    QListWidget* lstLines = nullptr;

    QAction* mnuFileInfo = nullptr;

private:
    void buildDisplay();
    void buildLines();
    void buildResults();
    void buildMoreData();
};
