#pragma once

#include "core/datafiles/datafile.h"
#include "core/kov/outputfile.h"
#include "platform/flexgrid.h"
#include "platform/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

class FileListBox;

// The conversion screen: shows the loaded data file and leads the user from
// the entry questions through the output file, the activity id filler, the
// column mapping and the first data row to "Convert" and the closing panel.
class frmImportFileDisplay : public Form {
    Q_OBJECT
public:
    explicit frmImportFileDisplay(Forms& forms);
    void Form_Load() override;

    // Entry questions.
    QGroupBox* frameImportConfirm = nullptr;  // "Import This File?"
    QLabel* lblImportConfirm = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;
    QGroupBox* frameChar = nullptr;  // characteristic set-up question
    QLabel* lblCharQuestion = nullptr;
    QPushButton* cmdCharYes = nullptr;
    QPushButton* cmdCharNo = nullptr;
    QGroupBox* frameCharColumn = nullptr;  // "Select Characteristics"
    QLabel* lblCharColumn = nullptr;
    QPushButton* cmdCharContinue = nullptr;

    // Attached configuration or KOV notice.
    QGroupBox* frameConfiguration = nullptr;  // "Configuration File Selected"
    QLabel* lblConfiguration = nullptr;
    QPushButton* cmdDetails = nullptr;  // "<= Details"
    QGroupBox* frameKOV = nullptr;      // "KOV Configuration File Notice"
    QLabel* lblKOV = nullptr;

    // Output file.
    QGroupBox* frameFileBeingConverted = nullptr;  // "File Being Converted"
    QLabel* lblSelectedFile = nullptr;
    QPushButton* cmdSave = nullptr;  // "Continue =>"
    QGroupBox* frameOutputFile = nullptr;  // "File Management"
    QLabel* lblSaveName = nullptr;
    QLineEdit* txtSave = nullptr;  // full path of the KOV import file
    QLabel* lblKovOutputName = nullptr;   // in the name box's place for a KOV configuration
    QLabel* lblConvertedFiles = nullptr;  // "Existing Converted Files"
    FileListBox* fileConvertedFiles = nullptr;
    QLabel* lblDeletedFile = nullptr;
    QPushButton* cmdExistingFileDelete = nullptr;
    QGroupBox* frameKillFileConfirm = nullptr;  // "Are you sure?"
    QLabel* lblKillFileConfirm = nullptr;
    QPushButton* cmdKillYes = nullptr;
    QPushButton* cmdKillNo = nullptr;
    QGroupBox* frameExistingFile = nullptr;  // overwrite question
    QLabel* lblAlreadyExists = nullptr;
    QPushButton* cmdOverwriteYes = nullptr;
    QPushButton* cmdOverwriteNo = nullptr;

    // Activity id filler.
    QGroupBox* frameActivity = nullptr;  // "Activity ID Filler Option"
    QLabel* Label17 = nullptr;
    QLineEdit* txtActivityID = nullptr;
    QPushButton* cmdActivityContinue = nullptr;
    QPushButton* cmdActivitySkip = nullptr;

    // Keep selections question.
    QGroupBox* frameSameSelections = nullptr;  // "Keep Selections Option"
    QLabel* Label6 = nullptr;
    QPushButton* cmdColumnYes = nullptr;
    QPushButton* cmdColumnNo = nullptr;

    // Column mapping.
    QGroupBox* frameCategoryResults = nullptr;  // "Column Selections"
    QLabel* Label21 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label13 = nullptr;  // "Category"
    QLabel* Label12 = nullptr;  // "Column #"
    QLabel* Label9 = nullptr;
    QLabel* lblSelectedCategory = nullptr;
    QPushButton* cmdStation = nullptr;
    QPushButton* cmdDate = nullptr;
    QPushButton* cmdTime = nullptr;
    QPushButton* cmdSample = nullptr;
    QPushButton* cmdDepth = nullptr;
    QPushButton* cmdComments = nullptr;
    QPushButton* cmdPerson = nullptr;
    QPushButton* cmdResults = nullptr;
    QPushButton* cmdStationClear = nullptr;
    QPushButton* cmdDateClear = nullptr;
    QPushButton* cmdTimeClear = nullptr;
    QPushButton* cmdSampleIdClear = nullptr;
    QPushButton* cmdDepthClear = nullptr;
    QPushButton* cmdCommentsClear = nullptr;
    QPushButton* cmdPersonClear = nullptr;
    QPushButton* cmdResultsClear = nullptr;
    // Column of each category: hidden from 0, shown from 1 ("" = not assigned).
    QLabel* lblStation = nullptr;
    QLabel* lblStationVis = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblDateVis = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblTimeVis = nullptr;
    QLabel* lblSample = nullptr;
    QLabel* lblSampleVis = nullptr;
    QLabel* lblDepth = nullptr;
    QLabel* lblDepthVis = nullptr;
    QLabel* lblComments = nullptr;
    QLabel* lblCommentsVis = nullptr;
    QLabel* lblPerson = nullptr;  // outside the panel, hidden like the others
    QLabel* lblPersonVis = nullptr;
    QLabel* lblColumn = nullptr;  // first results column
    QLabel* lblColumnVis = nullptr;
    // Marks "X" beside the category being assigned.
    QLabel* lblStationSelected = nullptr;
    QLabel* lblDateSelected = nullptr;
    QLabel* lblTimeSelected = nullptr;
    QLabel* lblActivitySelected = nullptr;
    QLabel* lblDepthSelected = nullptr;
    QLabel* lblCommentsSelected = nullptr;
    QLabel* lblPersonSelected = nullptr;
    QLabel* lblResultsSelected = nullptr;
    QPushButton* cmdContinue = nullptr;

    // First data row.
    QGroupBox* frameRowSelection = nullptr;  // "Row Selection"
    QLabel* Label15 = nullptr;
    QLabel* lblRow = nullptr;  // hidden, from 0
    QLabel* lblRowVis = nullptr;
    QPushButton* cmdRowContinue = nullptr;
    QPushButton* cmdRowIdBack = nullptr;
    QPushButton* cmdFormatConfirm = nullptr;  // "Convert"

    // Closing panel.
    QGroupBox* frameConverted = nullptr;  // "Confirmation Of Converted File"
    QLabel* lblConvertedFile = nullptr;
    QLabel* lblConverted = nullptr;
    QRadioButton* optAnotherFile = nullptr;
    QRadioButton* optQuit = nullptr;
    QPushButton* cmdConfirm = nullptr;

    // Data grid.
    QGroupBox* frameImportedFile = nullptr;  // "Imported File Contents"
    MSFlexGrid* MSFlexVantirIN = nullptr;

    // Hidden stores.
    QLabel* lblMedium = nullptr;  // medium of the viewed configuration
    QListWidget* lstRows = nullptr;  // characteristic names of the conversion
    QListWidget* lstChar = nullptr;  // their characteristic details lines
    QLabel* lblGearConfiguration = nullptr;
    QLabel* lblGear = nullptr;
    QLabel* lblFileType = nullptr;
    QRadioButton* optKov = nullptr;
    QRadioButton* optBatch = nullptr;
    QCheckBox* chkStationDisplay = nullptr;
    QCheckBox* chkCharDisplay = nullptr;
    QCheckBox* chkView = nullptr;
    QCheckBox* chkConfiguration = nullptr;
    QCheckBox* chkYes = nullptr;
    QListWidget* lstValidate = nullptr;
    QListWidget* lstDetectionLimit = nullptr;
    QListWidget* lstRowId = nullptr;
    QListWidget* lstDate = nullptr;
    QListWidget* lstResults = nullptr;
    QListWidget* lstVisit = nullptr;
    QGroupBox* frameSelectionError = nullptr;
    QGroupBox* frmResults = nullptr;
    QPushButton* cmdFormatContinue = nullptr;
    QPushButton* cmdResultsContinue = nullptr;

    // Entry questions and Exit (frmImportFileDisplay_entry.cpp).
    // The first question of a loaded file: the characteristic one while the
    // characteristic set-up flag is 1, else "Import This File?".
    void showFirstQuestion();
    // A data file chosen in a file list: the grid emptied, the name noted here and on the chooser.
    void takeChosenFile(const QString& name);

    void cmdYes_Click();
    void cmdNo_Click();
    void cmdCharYes_Click();
    void cmdCharNo_Click();
    void mnuExit_Click() override;

    // Output file (frmImportFileDisplay_output.cpp).
    void txtSave_Change();
    void txtSave_Click();
    void cmdSave_Click();
    void cmdOverwriteYes_Click();
    void cmdOverwriteNo_Click();
    void fileConvertedFiles_Click();
    void cmdExistingFileDelete_Click();
    void cmdKillYes_Click();
    void cmdKillNo_Click();

    // Activity id filler, keep selections, column mapping (frmImportFileDisplay_mapping.cpp).
    void txtActivityID_Change();
    void cmdActivityContinue_Click();
    void cmdActivitySkip_Click();
    void cmdColumnYes_Click();
    void cmdColumnNo_Click();
    void cmdStation_Click();
    void cmdDate_Click();
    void cmdTime_Click();
    void cmdSample_Click();
    void cmdDepth_Click();
    void cmdComments_Click();
    void cmdPerson_Click();
    void cmdResults_Click();
    void cmdStationClear_Click();
    void cmdDateClear_Click();
    void cmdTimeClear_Click();
    void cmdSampleIdClear_Click();
    void cmdDepthClear_Click();
    void cmdCommentsClear_Click();
    void cmdPersonClear_Click();
    void cmdResultsClear_Click();
    void MSFlexVantirIN_Click();

    // Characteristic hand-over or the first data row (frmImportFileDisplay_handover.cpp).
    void cmdCharContinue_Click();
    void cmdContinue_Click();
    void cmdResultsContinue_Click();

    // First data row, conversion, closing panel, resets and the configuration display
    // (frmImportFileDisplay_convert.cpp).
    void cmdRowContinue_Click();
    void cmdRowIdBack_Click();
    void cmdFormatConfirm_Click();
    void optAnotherFile_Click();
    void optQuit_Click();
    void cmdConfirm_Click();
    void cmdDetails_Click();
    // Returns every screen to its start; hides callingScreen and shows the main window.
    void ResetToStart(Form& callingScreen);
    // Clears the per-file state and shows the main window with its file chooser.
    void ResetForAnotherFile();

    // One column-mapping category: its button, Clear button, label pair and mark.
    struct Category {
        QString text;  // put into lblSelectedCategory
        QPushButton* button;
        QPushButton* clear;
        QLabel* column;     // from 0, hidden
        QLabel* columnVis;  // from 1, shown
        QLabel* mark;
        bool required;
    };
    // Station ID, Date, Time, Sample ID, Depth, Comments, Personnel, Results, in that order.
    std::vector<Category> categories() const;

    // Asked by the configuration editor (frmImportFileDisplay_entry.cpp).
    void showConfigurationName(const QString& name);
    // The medium of the configuration viewed in the chooser.
    void clearConfigurationMedium();
    void showConfigurationMedium(const QString& medium);
    void hideKovNotice();
    void hideFileBeingConverted();
    // Shown for data to be attached to a configuration made in KOV.
    void openForKovConfiguration();
    // Shown with the named configuration attached, the data grid in view and Continue focused.
    void openWithConfiguration(const QString& name);
    // Steps of other screens that change this one.
    // Menu Import: no keep-selections question or KOV notice, every category button and Clear enabled.
    void resetCategoryChoice();
    // "Select Characteristics" hidden and its Continue disabled.
    void hideCharacteristicColumn();
    // Shown in callingScreen's place with a data file the main window has read, telling of the
    // columns the reading left out.
    void openLoadedFile(Form& callingScreen, const QString& path, FlexTable table, const LeftOutColumns& leftOut = {});
    // Shown in callingScreen's place, emptied of the last file, then the chosen file read into
    // the grid; a file that cannot be read is reported here and shows no rows.
    void openChosenFile(Form& callingScreen, const QString& path, const QByteArray& hostFile);

private:
    // Tells of the columns the file now shown had past the grid's, in place of what the notice line
    // said before, and again on the closing panel.
    void showLeftOutColumns(const LeftOutColumns& leftOut);

    // Construction, in the order the panels stand on the screen (frmImportFileDisplay.cpp builds
    // the grid and the hidden stores and connects every handler; each panel's file builds its own).
    void buildEntryPanels();
    void buildOutputPanels();
    void buildFillerPanels();
    void buildColumnMapping();
    void buildRowSelection();
    void buildClosingPanel();
    void buildGridPanel();
    void buildHiddenStores();
    void connectHandlers();

    // Output file.
    QString kovOutHostFolder() const;
    bool createEmptyOutputFile(const QString& drivePath);
    // For a KOV configuration the output always carries the data file's name.
    bool outputTakesTheDataFileName() const;
    void offerOutputName();

    // Column mapping.
    void leaveActivityFiller();
    void setClearButtonsEnabled(bool enabled);
    void enableCategoryButtons();
    void selectCategory(int index);
    void clearCategory(int index);
    void showColumnAssignment();
    void resultsMarkAndContinue(bool fromResultsButton);

    // Characteristic hand-over.
    void endColumnChoice(bool fromCharacteristicColumn);
    QStringList characteristicHeadings() const;
    void handOverCharacteristics(bool full);

    // The closing panel after "Convert"; failure is empty when the file was written.
    void showConversionEnd(const QString& failure);

    QByteArray fileToDelete_;  // host file of the converted file lblDeletedFile names
    KovOutputFile outputFile_;
    // What the closing panel repeats of the columns the loaded file had past the grid's.
    QString leftOutColumnsNotice_;
    bool killConfirmsOverwrite_ = false;  // "Are you sure?" answers the overwrite question
};
