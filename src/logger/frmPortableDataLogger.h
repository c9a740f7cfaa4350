#pragma once

#include "platform/form.h"

class MSFlexGrid;
class QAction;
class QKeyEvent;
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

    // Whoever opens the screen gives the reading columns (headed by their row ids) and the batch
    // file's name: a typed new name, which wins, or a chosen existing one. Nothing in the program
    // opens the screen, so nothing gives them yet.
    void setReadingColumns(const QStringList& rowIds);
    void setBatchFileNames(const QString& newFileName, const QString& chosenFileName);

    void txtLines_Change();
    void cmdContinue_Click();
    void cmdLinesContinue_Click();
    void cmdBack_Click();
    void cmdSave_Click();
    void chkDataYes_Click();
    void chkDataNo_Click();
    void chkStationYes_Click();
    void mnuExit_Click() override;

    void MSHFlexLabels_EnterCell();
    void MSHFlexLabels_LeaveCell();
    void MSHFlexLabels_KeyPress(QKeyEvent* event);
    void MSHFlexResults_EnterCell();
    void MSHFlexResults_LeaveCell();
    void MSHFlexResults_KeyPress(QKeyEvent* event);

private:
    void buildDisplay();
    void buildLines();
    void buildResults();
    void buildMoreData();
    void connectHandlers();
    // Keys both grids leave out of the cell; true when the key was one of them.
    bool skippedKey(QKeyEvent* event);
    QList<QStringList> dataLines() const;

    QString newFileName_;
    QString chosenFileName_;
};
