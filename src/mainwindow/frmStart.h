#pragma once

#include "platform/form.h"
#include "shared/datafilechooser.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The main window: start-up in the working folder, logon, the Files menu,
// the file chooser of a plain conversion, the about panel and the exit question.
class frmStart : public Form {
    Q_OBJECT
public:
    explicit frmStart(Forms& forms);
    void Form_Load() override;

    // False when the working folder c:\marrowfen is missing; the program then ends.
    bool startedInWorkingFolder() const { return startedInWorkingFolder_; }

    // Title
    QLabel* Label1 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Picture1 = nullptr;

    // Logon
    QGroupBox* frameOracleLogon = nullptr;
    QLabel* lblUID = nullptr;
    QLineEdit* txtOracleID = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtOraclePassWord = nullptr;
    QPushButton* cmdUIDok = nullptr;
    QGroupBox* frameOracleError = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdOracleErrorOk = nullptr;

    // File chooser
    QGroupBox* frameFiles = nullptr;
    QLabel* Label6 = nullptr;
    DriveListBox* Drive1 = nullptr;
    QLabel* Label21 = nullptr;
    DirListBox* Dir1 = nullptr;
    QLabel* lblAvailableFiles = nullptr;
    FileListBox* lstImportFileBox = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSelectedFile = nullptr;
    QPushButton* cmdView = nullptr;
    QGroupBox* frameLog = nullptr;
    QRadioButton* optLogYes = nullptr;
    QRadioButton* optLogNo = nullptr;

    // About and exit
    QGroupBox* frameAbout = nullptr;
    QLabel* lblAbout = nullptr;
    QPushButton* mnuAboutClose = nullptr;
    QGroupBox* frameExit = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    // Mode flag: 1 while the run works with a configuration.
    QCheckBox* chkPreferences = nullptr;

    // Menu
    QMenu* mnuFiles = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuLogger = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuAbout = nullptr;

    void mnuImport_Click();
    void mnuLogger_Click();
    void mnuPreferences_Click();
    void mnuAbout_Click();
    void mnuAboutClose_Click();
    void mnuExit_Click() override;
    void cmdYes_Click();
    void cmdNo_Click();

    void txtOracleID_Change();
    void txtOraclePassWord_Change();
    void txtOracleID_Click();
    void txtOraclePassWord_Click();
    // Enter in the password box: OK's click while OK is shown and enabled.
    void txtOraclePassWord_Enter();
    void cmdUIDok_Click();
    void cmdOracleErrorOk_Click();

    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();
    void lstImportFileBox_Click();
    void optLogNo_Click();
    void optLogYes_Click();
    void cmdView_Click();

    // Asked by the configuration editor.
    // The run works with a configuration from here on.
    void enterConfigurationMode();
    // View offered while a data file is chosen.
    void offerViewOfChosenFile();
    // Steps of other screens that change this one.
    // Shown again after "Import This File?" No: log question unanswered, configuration flag cleared.
    void returnToFileChooser();
    // Characteristic set-up begins: the log question and the file chooser hidden, View disabled.
    void closeFileChooser();
    // A logger run ends: no file chosen, View disabled, the log question hidden and unanswered.
    void clearFileChoice();
    // The file chooser hidden.
    void hideFileChooser();
    // Characteristic details saved: the file chooser hidden, the Files, Import and Preferences menus enabled.
    void offerMenusAgain();

private:
    void buildTitle();
    void buildLogon();
    void buildFileChooser();
    void buildAboutAndExit();
    void buildMenu();
    void connectHandlers();
    void okRule();

    bool startedInWorkingFolder_ = false;
    DataFileChooser chooser_;
};
