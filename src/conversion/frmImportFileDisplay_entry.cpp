// The conversion screen's top row and entry questions: "Import This File?", the characteristic
// set-up question and "Select Characteristics"; Exit.
#include "conversion/frmImportFileDisplay.h"

#include "characteristics/frmCharSource.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay_internal.h"
#include "core/datafiles/datafile.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "shared/datafilechooser.h"

using namespace importfiledisplay;

// Top: "File Being Converted" at the left, the configuration or KOV notice at
// the right; below them the entry questions.
void frmImportFileDisplay::buildEntryPanels()
{
    // The top row is added to the body before the question panels, so it sits above them.
    auto* top = new QHBoxLayout;
    body()->addLayout(top);

    // The file panel takes three parts of the row's width, and the configuration and KOV panels
    // take two each. openForKovConfiguration and openWithConfiguration show one of those two and
    // hide the other.
    frameFileBeingConverted = makePanel(this, QStringLiteral("frameFileBeingConverted"), QStringLiteral("File Being Converted"), true);
    lblSelectedFile = makeLabel(frameFileBeingConverted, QStringLiteral("lblSelectedFile"));
    // cmdYes_Click and openWithConfiguration turn this Continue on. showEmptied and openLoadedFile
    // turn it off.
    cmdSave = makeButton(frameFileBeingConverted, QStringLiteral("cmdSave"), QStringLiteral("Continue =>"), false);
    cmdSave->setToolTip(QStringLiteral("Save Name of New Converted File"));
    auto* fileLayout = new QHBoxLayout(frameFileBeingConverted);
    fileLayout->addWidget(lblSelectedFile, 1);
    fileLayout->addWidget(cmdSave);
    top->addWidget(frameFileBeingConverted, 3);

    frameConfiguration = makePanel(this, QStringLiteral("frameConfiguration"), QStringLiteral("Configuration File Selected"));
    lblConfiguration = makeLabel(frameConfiguration, QStringLiteral("lblConfiguration"));
    cmdDetails = makeButton(frameConfiguration, QStringLiteral("cmdDetails"), QStringLiteral("<= Details"));
    auto* configLayout = new QHBoxLayout(frameConfiguration);
    configLayout->addWidget(cmdDetails);
    configLayout->addWidget(lblConfiguration, 1);
    top->addWidget(frameConfiguration, 2);

    frameKOV = makePanel(this, QStringLiteral("frameKOV"), QStringLiteral("KOV Configuration File Notice"));
    lblKOV = makeLabel(frameKOV, QStringLiteral("lblKOV"),
                       QStringLiteral("All Activity Details Will Be Added From A KOV Configuration File"));
    (new QHBoxLayout(frameKOV))->addWidget(lblKOV);
    top->addWidget(frameKOV, 2);

    // Neither question panel has a title. showFirstQuestion shows exactly one of them.
    frameImportConfirm = makePanel(this, QStringLiteral("frameImportConfirm"), QString(), true);
    lblImportConfirm = makeLabel(frameImportConfirm, QStringLiteral("lblImportConfirm"), QStringLiteral("Import This File?"));
    cmdYes = makeButton(frameImportConfirm, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameImportConfirm, QStringLiteral("cmdNo"), QStringLiteral("No"));
    questionRow(frameImportConfirm, {lblImportConfirm, cmdYes, cmdNo});
    body()->addWidget(frameImportConfirm);

    frameChar = makePanel(this, QStringLiteral("frameChar"), QString());
    lblCharQuestion = makeLabel(frameChar, QStringLiteral("lblCharQuestion"),
                                QStringLiteral("Set Up Characteristic Defaults For This File?  They Can Be Used For Similar Files"));
    cmdCharYes = makeButton(frameChar, QStringLiteral("cmdCharYes"), QStringLiteral("Yes"));
    cmdCharNo = makeButton(frameChar, QStringLiteral("cmdCharNo"), QStringLiteral("No"));
    questionRow(frameChar, {lblCharQuestion, cmdCharYes, cmdCharNo});
    body()->addWidget(frameChar);

    frameCharColumn = makePanel(this, QStringLiteral("frameCharColumn"), QStringLiteral("Select Characteristics"));
    lblCharColumn = makeLabel(frameCharColumn, QStringLiteral("lblCharColumn"),
                              QStringLiteral("Click the FIRST Column With A Characteristic Name Below"));
    cmdCharContinue = makeButton(frameCharColumn, QStringLiteral("cmdCharContinue"), QStringLiteral("Continue =>"), false);
    auto* charColumnLayout = new QHBoxLayout(frameCharColumn);
    charColumnLayout->addWidget(lblCharColumn, 1);
    charColumnLayout->addWidget(cmdCharContinue);
    body()->addWidget(frameCharColumn);
}

// Only a checked characteristic option, value 1, asks the characteristic question. Any other value
// asks "Import This File?".
void frmImportFileDisplay::showFirstQuestion()
{
    const bool characteristicSetUp = value(forms.frmPreferencesSampleOption().chkChar) == 1;
    frameChar->setVisible(characteristicSetUp);
    frameImportConfirm->setVisible(!characteristicSetUp);
}

// The grid is emptied before the name is shown, and the preferences screen records the file as
// converted.
void frmImportFileDisplay::takeChosenFile(const QString& name)
{
    MSFlexVantirIN->Clear();
    lblSelectedFile->setText(name);
    forms.frmPreferences().noteFileConverted(name);
}

// The screen hides while preferences open. The suggested output name is the start screen's chosen
// file name inside the KOV output folder, shown both in the label and in txtSave. For example, a
// chosen file "a.txt" gives that name joined to the KOV output folder.
void frmImportFileDisplay::cmdYes_Click()
{
    frameImportConfirm->hide();
    hide();
    forms.frmPreferences().openForConversion();

    const QString outputName = joinDrivePath(marrowfen::kovOutFilesFolder, forms.frmStart().lblSelectedFile->text());
    lblSelectedFile->setText(outputName);
    txtSave->setText(outputName);
    // The same name again runs no change rule, yet Continue must be offered.
    cmdSave->setEnabled(true);
}

// Answering No hides this screen and reopens the start screen's file chooser.
void frmImportFileDisplay::cmdNo_Click()
{
    hide();
    forms.frmStart().returnToFileChooser();
}

// The characteristic path goes straight to the Results category. Setting lblSelectedCategory to
// the Results text makes the next grid click fill lblColumn.
void frmImportFileDisplay::cmdCharYes_Click()
{
    frameChar->hide();
    frameCharColumn->show();
    frameCategoryResults->hide();

    forms.frmStart().closeFileChooser();

    lblSelectedCategory->setText(QStringLiteral("Field and Sample Results"));
    // The Results mark is left as it was here; resultsMarkAndContinue then shows or hides it.
    for (const Category& category : categories()) {
        if (category.mark != lblResultsSelected)
            category.mark->hide();
    }
    cmdResultsClear->setEnabled(true);
    showColumnAssignment();
    resultsMarkAndContinue(false);
}

// The listed category and Clear buttons are turned on before the characteristic source screen
// takes over with its file chooser.
void frmImportFileDisplay::cmdCharNo_Click()
{
    hideAll({frameChar, frameCategoryResults, frameCharColumn});
    for (QPushButton* button : {cmdStation, cmdDate, cmdTime, cmdSample, cmdDepth, cmdComments, cmdPerson, cmdStationClear,
                                cmdDateClear, cmdTimeClear, cmdSampleIdClear, cmdDepthClear, cmdCommentsClear})
        button->setEnabled(true);
    hide();
    forms.frmCharSource().openFileChooser();
}

void frmImportFileDisplay::mnuExit_Click()
{
    hide();
    forms.frmPreferences().returnFromConversion();
}

// ---- Steps of other screens ----

namespace {
// The grid emptied and the screen shown in callingScreen's place, with the question of this run.
void showEmptied(frmImportFileDisplay& screen, Form& callingScreen)
{
    // The current cell is moved to the top-left before the grid is cleared.
    screen.hideCharacteristicColumn();
    screen.MSFlexVantirIN->setRow(0);
    screen.MSFlexVantirIN->setCol(0);
    screen.MSFlexVantirIN->Clear();

    callingScreen.hide();
    screen.show();

    // Only the visible column and row numbers are cleared. Because lblStationVis is now empty,
    // leaveActivityFiller will not offer Keep Selections for the next file.
    for (QLabel* label :
         {screen.lblColumnVis, screen.lblCommentsVis, screen.lblDateVis, screen.lblDepthVis, screen.lblPersonVis,
          screen.lblRowVis, screen.lblSampleVis, screen.lblStationVis, screen.lblTimeVis})
        label->clear();
    screen.cmdSave->setEnabled(false);
    screen.frameImportedFile->setVisible(true);

    screen.showFirstQuestion();
}

// Each line becomes one row of the data grid, as read; false, with the failure, when the file
// cannot be read.
bool loadDataFile(frmImportFileDisplay& screen, const QString& path, const QByteArray& hostFile,
                  LeftOutColumns& leftOut, QString& failure)
{
    // The path is shown before loading, so it stays shown even when loading fails. Setting the
    // rows to 0 empties the grid first.
    screen.lblSelectedFile->setText(path);
    MSFlexGrid& grid = *screen.MSFlexVantirIN;
    grid.setRows(0);
    // Here the widths are set before the table arrives, while openLoadedFile sets them after
    // setTable.
    grid.setColWidth(0, 1800);
    grid.setColWidth(2, 1400);

    FlexTable table;
    // On failure the grid keeps no rows and failure holds the reason.
    if (!loadDataFileForGrid(path, hostFile, table, &failure, &leftOut))
        return false;
    grid.setTable(std::move(table), dataFileColumns);
    return true;
}
}  // namespace

void frmImportFileDisplay::hideCharacteristicColumn()
{
    frameCharColumn->setVisible(false);
    cmdCharContinue->setEnabled(false);
}

// leftOutColumnsNotice_ is kept after this call because showConversionEnd appends it to the
// closing message.
void frmImportFileDisplay::showLeftOutColumns(const LeftOutColumns& leftOut)
{
    // The notice line belongs to the file now shown: what it said of another file goes.
    leftOutColumnsNotice_ = leftOutNotice(leftOut);
    showNotice(leftOutColumnsNotice_);
}

// The table arrives already read, unlike openChosenFile, which reads the file itself. Exit stays
// off until the run ends.
void frmImportFileDisplay::openLoadedFile(Form& callingScreen, const QString& path, FlexTable table,
                                          const LeftOutColumns& leftOut)
{
    hideCharacteristicColumn();
    MSFlexVantirIN->Clear();
    MSFlexVantirIN->setColAlignment(1, Qt::AlignLeft | Qt::AlignTop);

    callingScreen.hide();
    show();
    mnuExit->setEnabled(false);
    cmdSave->setEnabled(false);
    frameImportedFile->setVisible(true);
    showFirstQuestion();
    lblSelectedFile->setText(path);

    MSFlexGrid& grid = *MSFlexVantirIN;
    grid.setTable(std::move(table), dataFileColumns);
    grid.setColWidth(0, 1800);
    grid.setColWidth(2, 1400);
    grid.setHighLight(MSFlexGrid::HighLight::Never);
    showLeftOutColumns(leftOut);
}

// When loading fails, the notice for an empty set replaces the previous file's notice before the
// failure is shown.
void frmImportFileDisplay::openChosenFile(Form& callingScreen, const QString& path, const QByteArray& hostFile)
{
    showEmptied(*this, callingScreen);
    LeftOutColumns leftOut;
    QString failure;
    if (loadDataFile(*this, path, hostFile, leftOut, failure)) {
        showLeftOutColumns(leftOut);
        return;
    }
    showLeftOutColumns({});
    showNotice(failure);
}

// ---------------------------------------------------------------------------
// Asked by the configuration editor

void frmImportFileDisplay::showConfigurationName(const QString& name)
{
    lblConfiguration->setText(name);
}

void frmImportFileDisplay::clearConfigurationMedium()
{
    // An empty lblMedium reaches the conversion as an empty medium value.
    lblMedium->clear();
}

void frmImportFileDisplay::showConfigurationMedium(const QString& medium)
{
    lblMedium->setText(medium);
}

void frmImportFileDisplay::hideKovNotice()
{
    frameKOV->hide();
}

void frmImportFileDisplay::hideFileBeingConverted()
{
    frameFileBeingConverted->hide();
}

// In KOV mode the KOV notice takes the configuration panel's place in the top row, and Exit stays
// available.
void frmImportFileDisplay::openForKovConfiguration()
{
    show();
    mnuExit->setEnabled(true);
    frameFileBeingConverted->show();
    frameConfiguration->hide();
    frameKOV->show();
}

// The output and imported-file panels are hidden and the grid is shown. Continue gets focus so the
// output name can be saved at once.
void frmImportFileDisplay::openWithConfiguration(const QString& name)
{
    frameConfiguration->show();
    lblConfiguration->setText(name);
    frameKOV->hide();
    frameFileBeingConverted->show();
    frameOutputFile->hide();
    frameImportedFile->hide();
    MSFlexVantirIN->show();
    show();
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}
