/*
 * Lets the user pick the data file whose characteristics set up the characteristic detail
 * defaults. The constructor builds the new-configuration check box, the configuration-file panel,
 * a notice panel and the file panel. The file panel's drive, folder and file lists are handed to a
 * DataFileChooser, and the event handlers pass their work on to it. Picking a file gives its name
 * to the conversion screen; View sets chkNew to 1, hides the translation panels and asks the
 * conversion screen to open the file. buildDetailsScreen later reads chkNew, and keepDetailsOnNext
 * clears it. Other screens call the open and return methods, which show panels and make the
 * chooser forget the chosen file.
 */
#include "characteristics/frmCharSource.h"

#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/datafiles/datafile.h"
#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"

#include <QGridLayout>

frmCharSource::frmCharSource(Forms& forms)
    : Form(forms, {QStringLiteral("frmCharSource"), QStringLiteral("Select Characteristics Source"), Form::Texture::A,
                   true, marrowfen::helpFile})
{
    // Starts unchecked; a value of 1 later makes buildDetailsScreen empty the details grid.
    chkNew = makeCheckBox(this, QStringLiteral("chkNew"), QStringLiteral("newconfig"), false);
    body()->addWidget(chkNew);

    frameFile = makePanel(this, QStringLiteral("frameFile"), QStringLiteral("Configuration File:"));
    lblFile = makeLabel(frameFile, QStringLiteral("lblFile"));
    addRow(new QVBoxLayout(frameFile), {lblFile});
    body()->addWidget(frameFile);

    framChar = makePanel(this, QStringLiteral("framChar"), QString());
    addNotice(framChar, QStringLiteral("Marrowfen Needs To Use The Characteristics From A File That Will Be Converted "
                                       "To Set Up Characteristic Detail Defaults."));
    body()->addWidget(framChar);

    buildFilePanel();

    // These connections come after buildFilePanel because Drive1, Dir1, lstImportFileBox and
    // cmdView are only created there.
    connect(Drive1, &DriveListBox::Change, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirListBox::Change, this, [this] { Dir1_Change(); });
    connect(Dir1, &DirListBox::Click, this, [this] { Dir1_Click(); });
    connect(lstImportFileBox, &FileListBox::Click, this, [this] { lstImportFileBox_Click(); });
    onClick(cmdView, [this] { cmdView_Click(); });
}

void frmCharSource::buildFilePanel()
{
    frameFiles = makePanel(this, QStringLiteral("frameFiles"), QStringLiteral("Select File To Import And Convert"));
    Drive1 = new DriveListBox(frameFiles, QStringLiteral("Drive1"), forms.paths());
    Dir1 = new DirListBox(frameFiles, QStringLiteral("Dir1"), forms.paths());
    lblAvailableFiles = makeLabel(frameFiles, QStringLiteral("lblAvailableFiles"),
                                  QStringLiteral("Files In Selected Directory:"), false);
    lstImportFileBox = new FileListBox(frameFiles, QStringLiteral("lstImportFileBox"), forms.paths());
    lstImportFileBox->setVisible(false);
    lblSelectedFile = makeLabel(frameFiles, QStringLiteral("lblSelectedFile"));
    cmdView = makeButton(frameFiles, QStringLiteral("cmdView"), QStringLiteral("View File =>"), false);

    // The lists start at the working folder, where the program runs.
    Dir1->setPath(marrowfen::workingFolder);
    // The pattern matches names with ".txt" followed by anything, such as "a.txt" and "a.txt.bak".
    lstImportFileBox->setPattern(QStringLiteral("*.txt*"));
    // The file list takes Dir1's path, so both lists start in the same folder.
    lstImportFileBox->setPath(Dir1->Path());

    // Drive and directory are stacked in column 0 over rows 0 to 3. The file list spans rows 1 to
    // 3 of column 1, and the selected-file row spans both columns at row 4.
    auto* grid = new QGridLayout(frameFiles);
    grid->addWidget(fixedText(frameFiles, QStringLiteral("Drive:")), 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(fixedText(frameFiles, QStringLiteral("Directory:")), 2, 0);
    grid->addWidget(Dir1, 3, 0);
    grid->addWidget(lblAvailableFiles, 0, 1);
    grid->addWidget(lstImportFileBox, 1, 1, 3, 1);
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(fixedText(frameFiles, QStringLiteral("Selected File:")));
    chosen->addWidget(lblSelectedFile, 1);
    chosen->addWidget(cmdView);
    grid->addLayout(chosen, 4, 0, 1, 2);
    body()->addWidget(frameFiles, 1);
    // The chooser is built last, once all six widgets exist and the lists have their starting
    // paths.
    chooser_ =
        DataFileChooser(*this, forms, {Drive1, Dir1, lblAvailableFiles, lstImportFileBox, lblSelectedFile, cmdView});
}

void frmCharSource::Drive1_Change()
{
    // The chosen file is forgotten only when changeDrive reports true.
    if (chooser_.changeDrive())
        chooser_.forgetFile();
}

void frmCharSource::Dir1_Change() { chooser_.changeFolder(); }
void frmCharSource::Dir1_Click() { chooser_.clickFolder(); }
void frmCharSource::lstImportFileBox_Click()
{
    // The conversion screen is told of the file only when chooseFile reports true.
    if (chooser_.chooseFile())
        forms.frmImportFileDisplay().takeChosenFile(chooser_.chosenName());
}

void frmCharSource::cmdView_Click()
{
    // An empty label means no file has been chosen; the click then changes nothing, not even
    // chkNew.
    if (lblSelectedFile->text().isEmpty())
        return;
    // View stays disabled after this point; nothing in this method enables it again.
    cmdView->setEnabled(false);
    // Marks the next details build as a fresh start, so buildDetailsScreen will clear the grid.
    setValue(chkNew, 1);

    forms.frmCharacteristics().hideTranslationPanels();
    forms.frmImportFileDisplay().openChosenFile(*this, chooser_.chosenPath(), chooser_.chosenHostFile());
}

// Exit returns to the sample option preferences screen rather than closing the program.
void frmCharSource::mnuExit_Click()
{
    hide();
    forms.frmPreferencesSampleOption().show();
}

// ---------------------------------------------------------------------------
// Asked by the configuration editor

void frmCharSource::showConfigurationName(const QString& name)
{
    lblFile->setText(name);
}

// Unlike showConfigurationName, this also shows the screen and all three panels.
void frmCharSource::openForConfiguration(const QString& name)
{
    lblFile->setText(name);
    show();
    framChar->show();
    frameFile->show();
    frameFiles->show();
}

// Retitles the file panel, then opens the chooser, which forgets any earlier file.
void frmCharSource::openForNewSource()
{
    frameFiles->setTitle(QStringLiteral("Select File"));
    framChar->show();
    frameFile->show();
    openFileChooser();
}

void frmCharSource::hideConfigurationPanel()
{
    frameFile->hide();
}

// --- Steps of other screens ---------------------------------------------------

void frmCharSource::openFileChooser()
{
    show();
    frameFiles->show();
    chooser_.forgetFile();
}

// Behaves like openFileChooser: the file panel is made visible and the chosen file is forgotten.
void frmCharSource::returnToFileChooser()
{
    show();
    frameFiles->setVisible(true);
    chooser_.forgetFile();
}

// Setting chkNew to 0 makes the next buildDetailsScreen keep the rows already entered.
void frmCharSource::keepDetailsOnNext()
{
    setValue(chkNew, 0);
}
