#pragma once

#include "platform/form.h"
#include "shared/datafilechooser.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The characteristic source screen: the data file whose column headings
// become a configuration's characteristics is picked here.
class frmCharSource : public Form {
    Q_OBJECT
public:
    explicit frmCharSource(Forms& forms);

    // New-source flag: 1 after a characteristic source file was loaded.
    QCheckBox* chkNew = nullptr;

    QGroupBox* frameFile = nullptr;
    QLabel* lblFile = nullptr;

    QGroupBox* framChar = nullptr;

    QGroupBox* frameFiles = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    QLabel* lblAvailableFiles = nullptr;
    FileListBox* lstImportFileBox = nullptr;
    QLabel* lblSelectedFile = nullptr;
    QPushButton* cmdView = nullptr;

    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();
    void lstImportFileBox_Click();
    void cmdView_Click();
    void mnuExit_Click() override;

    // Asked by the configuration editor.
    void showConfigurationName(const QString& name);
    // Shown for the named configuration, whose characteristics come from a data file picked here.
    void openForConfiguration(const QString& name);
    // Shown for a configuration just saved, with no file picked yet.
    void openForNewSource();
    void hideConfigurationPanel();
    // Steps of other screens that change this one.
    // Shown for choosing a characteristic source file; View disabled until one is chosen.
    void openFileChooser();
    // Shown again when the translation screen is left by Exit.
    void returnToFileChooser();
    // The next Next on the translation screen keeps the details already set.
    void keepDetailsOnNext();

private:
    void buildFilePanel();

    DataFileChooser chooser_;
};
