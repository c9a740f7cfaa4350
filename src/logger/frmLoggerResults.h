#pragma once

#include "platform/form.h"

#include <QList>
#include <QStringList>

class DataControl;
class FlexTable;
class MSFlexGrid;
class MSHFlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The group conversion screen of the second data logger road: the
// organization's logger characteristic groups and the File Converted panel.
class frmLoggerResults : public Form {
    Q_OBJECT
public:
    explicit frmLoggerResults(Forms& forms);
    // Sets the column widths of the characteristics grid.
    void Form_Load() override;

    QGroupBox* frameCharacteristicGroup = nullptr;
    DataControl* AdodcCharGroup = nullptr;
    MSHFlexGrid* MSHFlexCharGroup = nullptr;
    QLabel* lblCharGroup = nullptr;
    DataControl* AdodcCharacteristics = nullptr;
    MSHFlexGrid* MSHFlexChars = nullptr;
    QPushButton* cmdConvert = nullptr;

    QGroupBox* frameConverted = nullptr;
    QLabel* lblConvertedFile = nullptr;
    QCheckBox* chkYes = nullptr;
    QCheckBox* chkNo = nullptr;
    QPushButton* cmdContinue = nullptr;

    // The logger file's lines, loaded by the installation screen; never shown.
    MSFlexGrid* MSFlexLog = nullptr;

    void MSHFlexCharGroup_Click();
    void chkYes_Click();
    void chkNo_Click();
    void cmdConvert_Click();
    void cmdContinue_Click();
    void mnuExit_Click() override;

    // Steps of other screens that change this one.
    // The group list shown in place of the logger file's grid.
    void showGroupList();
    // The organization's characteristic groups queried into the group list; false when the lookup failed.
    bool listGroupsOf(const QString& organization);
    // The logger file's records, one row each, in the grid kept for them.
    void takeLogRecords(FlexTable&& records);

private:
    void buildGroups();
    void buildConverted();
    void connectHandlers();
    QStringList rowIds() const;
    // The closing Continue: both screens of the road start over and the main window shows.
    void endRoad();
};
