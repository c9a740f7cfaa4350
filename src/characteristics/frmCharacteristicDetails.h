#pragma once

#include "core/characteristics/detailsfile.h"
#include "platform/form.h"

#include <QList>

class DataCombo;
class DataControl;
class MSFlexGrid;
class MSHFlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The details screen: every characteristic of the configuration gets its
// result details in the characteristic details grid, picked on nine attribute
// tabs or typed into the cells.
class frmCharacteristicDetails : public Form {
    Q_OBJECT
public:
    explicit frmCharacteristicDetails(Forms& forms);
    // Sets the widths of the procedure source, procedure and units lists.
    void Form_Load() override;

    // The nine attribute boxes, working as one-of-nine tabs.
    QGroupBox* frameChoices = nullptr;
    QCheckBox* chkProc = nullptr;
    QCheckBox* chkUOM = nullptr;
    QCheckBox* chkFraction = nullptr;
    QCheckBox* chkValue = nullptr;
    QCheckBox* chkStat = nullptr;
    QCheckBox* chkWeight = nullptr;
    QCheckBox* chkTemperature = nullptr;
    QCheckBox* chkDuration = nullptr;
    QCheckBox* chkLab = nullptr;

    // Procedure tab, source page.
    QGroupBox* frameProc = nullptr;
    DataControl* AdodcProcSource = nullptr;
    MSHFlexGrid* MSHFlexSource = nullptr;
    QLabel* lblSource = nullptr;

    // Procedure tab, procedure name page.
    QGroupBox* frameProcedure = nullptr;
    QGroupBox* frameProcID = nullptr;
    QCheckBox* chkProcName = nullptr;
    QCheckBox* chkProcId = nullptr;
    QPushButton* cmdProcSearch = nullptr;
    QPushButton* cmdReset = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QLabel* lblProc = nullptr;
    QGroupBox* frameNoMatch = nullptr;
    QGroupBox* frameSelectedProcedureYes = nullptr;
    QPushButton* cmdProcAll = nullptr;
    DataControl* AdodcProc = nullptr;
    MSHFlexGrid* MSHFlexProc = nullptr;
    QPushButton* cmdSourceBack = nullptr;
    QLabel* lblProcSource = nullptr;

    // Units tab.
    QGroupBox* frameUOM = nullptr;
    QLineEdit* txtUOM = nullptr;
    QPushButton* cmdUOMSearch = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QGroupBox* frameHint = nullptr;
    DataControl* AdodcUOM = nullptr;
    MSHFlexGrid* MSHFlexUOM = nullptr;
    QLabel* lblUom = nullptr;
    QPushButton* cmdUOMAll = nullptr;

    // Sample fraction tab.
    QGroupBox* frameOther = nullptr;
    QComboBox* cmbFraction = nullptr;
    QLabel* lblFraction = nullptr;
    QPushButton* cmdFractionAll = nullptr;

    // Value type tab.
    QGroupBox* frameValueType = nullptr;
    QRadioButton* optActual = nullptr;
    QRadioButton* optEstimated = nullptr;
    QRadioButton* optCalculated = nullptr;
    QLabel* lblValue = nullptr;
    QPushButton* cmdValueYes = nullptr;

    // Statistic type tab.
    QGroupBox* frameStatistic = nullptr;
    QComboBox* cmbStatistic = nullptr;
    QLabel* lblStatistic = nullptr;
    QGroupBox* frameStatAll = nullptr;
    QPushButton* cmdStatYes = nullptr;

    // Weight basis tab.
    QGroupBox* frameWeight = nullptr;
    QRadioButton* optNone = nullptr;
    QRadioButton* optWet = nullptr;
    QRadioButton* optDry = nullptr;
    QRadioButton* optAshFree = nullptr;
    QLabel* lblWeight = nullptr;
    QPushButton* cmdWeightYes = nullptr;

    // Temperature basis tab.
    QGroupBox* frameTemperature = nullptr;
    QComboBox* cmbTemperature = nullptr;
    QLabel* lblTemperature = nullptr;
    QPushButton* cmdTemperatureYes = nullptr;

    // Duration basis tab.
    QGroupBox* frameDuration = nullptr;
    QComboBox* cmbDuration = nullptr;
    QLabel* lblDuration = nullptr;
    QPushButton* cmdDurationYes = nullptr;

    // Lab tab.
    QGroupBox* frameLab = nullptr;
    DataControl* AdodcLab = nullptr;
    DataCombo* cmbLab = nullptr;
    QLabel* lblLab = nullptr;
    QPushButton* cmdLab = nullptr;

    // The characteristic details grid and what goes with it.
    MSFlexGrid* MSFlexDetails = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFileName = nullptr;
    QPushButton* cmdSave = nullptr;
    QGroupBox* frameSaveConfirm = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QGroupBox* frameError = nullptr;
    QPushButton* cmdClose = nullptr;
    QCheckBox* chkBack = nullptr;

    // The ten attribute panels, in the order they are hidden.
    QList<QGroupBox*> attributePanels() const;

    void chkProc_Click();
    void chkUOM_Click();
    void chkFraction_Click();
    void chkValue_Click();
    void chkStat_Click();
    void chkWeight_Click();
    void chkTemperature_Click();
    void chkDuration_Click();
    void chkLab_Click();
    void chkProcId_Click();
    void chkProcName_Click();
    void txtSearch_Change();
    void txtUOM_Change();

    // Procedure and unit lists and their searches.
    void MSHFlexSource_Click();
    void cmdProcSearch_Click();
    void cmdReset_Click();
    void cmdSourceBack_Click();
    void cmdUOMSearch_Click();
    void cmdRefresh_Click();

    // Picks.
    void MSHFlexProc_Click();
    void MSHFlexUOM_Click();
    void cmbFraction_Click();
    void cmbStatistic_Click();
    void cmbTemperature_Click();
    void cmbDuration_Click();
    void cmbLab_Click();
    void optActual_Click();
    void optCalculated_Click();
    void optEstimated_Click();
    void optDry_Click();
    void optWet_Click();
    void optAshFree_Click();
    void optNone_Click();

    // Writing picks into the grid: one cell, or the column of every row.
    void MSFlexDetails_Click();
    void cmdProcAll_Click();
    void cmdUOMAll_Click();
    void cmdFractionAll_Click();
    void cmdValueYes_Click();
    void cmdStatYes_Click();
    void cmdWeightYes_Click();
    void cmdTemperatureYes_Click();
    void cmdDurationYes_Click();
    void cmdLab_Click();

    // Typing into the grid's current cell.
    void MSFlexDetails_KeyPress(QKeyEvent* event);

    // Saving.
    void cmdSave_Click();
    void cmdYes_Click();
    void cmdNo_Click();
    void cmdClose_Click();
    void mnuExit_Click() override;

    // Asked by the configuration editor.
    void showConfigurationName(const QString& name);
    // Save offered for the configuration opened for editing.
    void enableSave();
    void hideProcedureSourcePanel();
    // Steps of other screens that change this one.
    // The details grid emptied for a new characteristic hand-over.
    void clearDetails();
    // The translation screen's Next: the grid's name column filled from the translation table
    // (emptied first when a new source file was loaded), then prepareDetailsLookups with the
    // translation's column widths. False with *error set on a failure.
    bool buildDetailsScreen(const MSFlexGrid& translationTable, QString* error);
    // The chooser's Edit: the details file at hostPath read into the grid, one whole line a row,
    // then prepareDetailsLookups with the editor's column widths. False with *error set on a
    // failure; what was done stays done.
    bool prepareForEditing(const QString& hostPath, const QString& fileName, QString* error);
    // Opening a configuration's characteristics: the grid holds the headings and the given rows.
    void showCharacteristicRows(const QList<CharacteristicDetails>& rows);
    // The chooser's view of a configuration: the grid's columns aligned, then emptied to its headings row
    // and given the rows of the viewed configuration.
    void alignDetailsColumns();
    void showViewedCharacteristics(const QList<CharacteristicDetails>* rows);

private:
    // Columns of the characteristic details grid.
    static constexpr int sourceColumn = 1;
    static constexpr int procedureColumn = 2;
    static constexpr int unitsColumn = 3;
    static constexpr int fractionColumn = 4;
    static constexpr int valueTypeColumn = 5;
    static constexpr int statisticColumn = 6;
    static constexpr int weightColumn = 7;
    static constexpr int temperatureColumn = 8;
    static constexpr int durationColumn = 9;
    static constexpr int labColumn = 10;
    static constexpr int limitUnitColumn = 12;
    static constexpr int firstDataRow = 1;

    struct AttributeTab {
        QCheckBox* box;
        QGroupBox* panel;
    };

    void buildChoices(QVBoxLayout* into);
    void buildProcedurePages(QVBoxLayout* into);
    void buildUnits(QVBoxLayout* into);
    void buildListTabs(QVBoxLayout* into);
    void buildOptionTabs(QVBoxLayout* into);
    void buildDetails();
    void connectHandlers();

    QList<AttributeTab> attributeTabs() const;
    void attributeBox_Click(QCheckBox* box);
    void searchModeBox_Click(QCheckBox* box, QCheckBox* partner);

    // One attribute's pick and the grid column it goes to.
    struct Pick {
        QCheckBox* tab;
        int column;
        QString held;     // the holder; nothing is written while it is empty
        QString written;  // the value a cell click writes, before trimming
    };
    QList<Pick> picks() const;
    void writePick(int row, const Pick& pick);
    // Writes value (trimmed) into column of every data row; for the procedure and the
    // units the source and the detection limit unit follow in their own columns.
    void writeColumn(int column, const QString& value);

    bool listProcedures(const QString& source);
    // The source picked in the source list, with its procedures listed on their page; false when
    // the lookup failed.
    bool showProceduresOfChosenSource();
    void showProcedureRows(bool any);
    void emptyProcedureSearch();

    // Once the grid holds its rows: the headings in row 0 as its one fixed row, the four lookup
    // controls given the data source and the logon, the grid's column widths (setColumnWidths),
    // the units, procedure sources and labs queries, and the four drop-down lists filled from
    // the lookup list files. Stops at the first failure with *error set; what was done stays done.
    bool prepareDetailsLookups(void (*setColumnWidths)(MSFlexGrid&), QString* error);
    bool runDetailsLookups(QString* error);
    bool fillDetailsLists(QString* error);

    QList<CharacteristicDetails> detailsRows() const;
    // The details file's name: the new configuration's, else the picked one's; empty when neither is known.
    QString detailsFileName() const;
};
