#pragma once

#include "platform/form.h"

#include "shared/configurationview.h"

#include <functional>
#include <optional>

class DataControl;
class FileListBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The configuration chooser: view, create, replace, delete, edit or attach a
// Defaults file, or go on with a conversion for a KOV configuration.
class frmPreferences : public Form, public ConfigurationView {
    Q_OBJECT
public:
    explicit frmPreferences(Forms& forms);
    void Form_Load() override;

    // Options panel and the configuration mode.
    QGroupBox* frameOptions;
    QRadioButton* optMarrowfenEdit;
    QRadioButton* optMarrowfenNew;
    QRadioButton* optUseConfig;
    QRadioButton* optKov;
    QLabel* lblOption;

    // Configuration list.
    QGroupBox* frameFiles;
    FileListBox* filePreferences;
    QLabel* lblSelectedFile;

    // New name.
    QGroupBox* frameNewFile;
    QLabel* lblNewFileName;  // "File Name:"
    QLineEdit* txtFileName;
    QPushButton* cmdNewFileSave;

    // No configuration yet.
    QGroupBox* frameNoFile;
    QLabel* lblNoFile;
    QPushButton* cmdCreate;

    // View of the picked configuration.
    QGroupBox* frameView;
    QLabel* lblWait;
    // Besides the shared value labels and characteristics grid:
    QLabel* lblProjectNameCaption;
    QLabel* lblChar;  // hidden mirror of the habitat definition

    QGroupBox* frameFileOptions;
    QPushButton* cmdOpen;    // "Edit"
    QPushButton* cmdDelete;  // "Delete"
    QPushButton* cmdClose;   // "Close"

    QGroupBox* frameUseFile;
    QLabel* lblUseFile;
    QCheckBox* chkYes;
    QPushButton* cmdConfirm;

    QGroupBox* frameNoChar;
    QLabel* lblNoChar;
    QPushButton* cmdContinue;

    // Questions.
    QGroupBox* frameFileExistsWarning;
    QLabel* lblFileExists;
    QPushButton* cmdReplaceYes;
    QPushButton* cmdReplaceNo;

    QGroupBox* frameConfirm;
    QLabel* lblConfirm;
    QPushButton* cmdYes;
    QPushButton* cmdNo;

    QGroupBox* frameConfirmDelete;
    QLabel* lblConfirmDelete;
    QPushButton* cmdFileDeleteYes;
    QPushButton* cmdFileDeleteNo;

    // Explanation shown while a configuration is attached.
    QGroupBox* frameDescription;
    QLabel* lblDefaults;
    QLabel* lblDescription;

    // Data file being converted (never shown).
    QGroupBox* frameFileConverted;
    QLabel* lblFileConverted;

    // Edit-mode flag (hidden).
    QCheckBox* chkEdit;

    // Options.
    void optMarrowfenEdit_Click();
    void optMarrowfenNew_Click();
    void optUseConfig_Click();
    void optKov_Click();
    // New name.
    void txtFileName_Change();
    void txtFileName_Click();
    void cmdNewFileSave_Click();
    void cmdCreate_Click();
    // Replace warning and its confirmation.
    void cmdReplaceYes_Click();
    void cmdReplaceNo_Click();
    void cmdYes_Click();
    void cmdNo_Click();
    // View.
    void filePreferences_Click();
    void cmdClose_Click();
    void cmdDelete_Click();
    void cmdFileDeleteYes_Click();
    void cmdFileDeleteNo_Click();
    // Attach.
    void chkYes_Click();
    void cmdConfirm_Click();
    // Edit.
    void cmdOpen_Click();
    void cmdContinue_Click();

    void mnuExit_Click() override;

    // Asked by the other screens of the configuration editor.
    // The chooser's labels hold the values the settings steps pick.
    void recordOrganization(const QString& id);
    void recordActivity(const QString& type, const QString& category);
    void recordActivityCategory(const QString& category);
    void recordMedium(const QString& medium);
    // The configuration list read again after a file was written.
    void refreshConfigurationList();
    // Back from settings step 1: the options offered again, the chosen file's question closed.
    void showOptionsAgain();
    // Steps of other screens that change this one.
    // Menu Import: only the conversion's two options offered, neither chosen.
    void offerConversionOptions();
    // Notes the name of the data file being converted.
    void noteFileConverted(const QString& name);
    // Shown for choosing the configuration of a conversion: the options alone, none chosen.
    void openForConversion();
    // Shown again when the conversion screen is left by Exit.
    void returnFromConversion();

private:
    void openFileList();
    void buildOptions();
    void buildFiles();
    void buildNewFile();
    void buildNoFile();
    void buildView();
    void buildQuestions();
    void buildDescription();
    void connectHandlers();

    // Host paths of a configuration's Defaults file and characteristic details file.
    QString preferencesPath(const QString& fileName) const;
    QString characteristicsPath(const QString& fileName) const;

    // View.
    // Reads the picked Defaults file into the view, the habitat definition's store and, when asked,
    // the conversion screen's medium; reports and gives nothing when it cannot be read.
    std::optional<DefaultsValues> readDefaultsInto(bool withConversionMedium);
    void writeConfigurationName(const QString& name);

    // New, replaced and deleted files.
    // Refuses a name that is no bare file name (with a report); trims blanks at its ends once.
    bool acceptTypedName();
    void startFromNothing();
    bool configurationExists(const QString& name) const;
    // The folder's files that the existence check takes for the typed name.
    QStringList filesNamed(const QString& name) const;
    // The list entry equal to the name, or one equal without regard to case; empty when none.
    QString listedEntry(const QString& fileName) const;
    // Removes the Defaults file entry() names once the saves a kill left undone are settled, so
    // that none brings it back; shows what the user is to be told of them (earlierSave gets it)
    // and why nothing was changed when it is refused.
    bool removeDefaultsFileSettled(const std::function<QString()>& entry, QString* earlierSave);

    // Edit.
    // The values the view shows, as the settings steps take them.
    DefaultsSettings shownConfiguration() const;
    bool prepareDetailsScreen(QString* error);

    QString editNotice_;  // the last failure Edit reported on settings step 1
};
