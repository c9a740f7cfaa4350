#include "conversion/frmImportFileDisplay.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/outputname.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/drivepaths.h"
#include "platform/filelists.h"
#include "platform/hostfiles.h"
#include "platform/textfile.h"
#include "shared/forms.h"

#include <QDir>
#include <QFile>

#include <QGridLayout>
#include <QPalette>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kovOutFolder = QStringLiteral("c:\\marrowfen\\kovoutfiles");
const QString firstRowCategory = QStringLiteral("First Row Of Data Results");

QFont boldFont(const QWidget* widget, bool underlined = false)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setUnderline(underlined);
    return font;
}

// A question panel's row: the question, its answers, then free room.
void questionRow(QGroupBox* panel, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout(panel);
    for (QWidget* widget : widgets) {
        // A long question wraps rather than pushing its answers off a small screen.
        if (auto* question = qobject_cast<QLabel*>(widget)) {
            question->setWordWrap(true);
            row->addWidget(question, 1);
        } else {
            row->addWidget(widget);
        }
    }
    row->addStretch();
}

void hideAll(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
}

QListWidget* makeHiddenList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setVisible(false);
    return list;
}
}  // namespace

frmImportFileDisplay::frmImportFileDisplay(Forms& forms)
    : Form(forms, {QStringLiteral("frmImportFileDisplay"), QStringLiteral("File Contents And Converting Imported File"),
                   Form::Texture::A, false, QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")})
{
    resize(1100, 820);
    buildEntryPanels();
    buildOutputPanels();
    buildFillerPanels();
    buildColumnMapping();
    buildRowSelection();
    buildClosingPanel();
    buildGridPanel();
    buildHiddenStores();
    connectHandlers();
}

void frmImportFileDisplay::Form_Load()
{
    fileConvertedFiles->setPath(kovOutFolder);
}

// Top: "File Being Converted" at the left, the configuration or KOV notice at
// the right; below them the entry questions.
void frmImportFileDisplay::buildEntryPanels()
{
    auto* top = new QHBoxLayout;
    body()->addLayout(top);

    frameFileBeingConverted = makePanel(this, QStringLiteral("frameFileBeingConverted"), QStringLiteral("File Being Converted"), true);
    lblSelectedFile = makeLabel(frameFileBeingConverted, QStringLiteral("lblSelectedFile"));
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

// "File Management": the converted files, the overwrite question and the
// name box where the user gives another output name.
void frmImportFileDisplay::buildOutputPanels()
{
    frameOutputFile = makePanel(this, QStringLiteral("frameOutputFile"), QStringLiteral("File Management"));
    lblConvertedFiles = makeLabel(frameOutputFile, QStringLiteral("lblConvertedFiles"), QStringLiteral("Existing Converted Files"));
    fileConvertedFiles = new FileListBox(frameOutputFile, QStringLiteral("fileConvertedFiles"), forms.paths());
    fileConvertedFiles->setPattern(QStringLiteral("*.txt*"));
    fileConvertedFiles->setMaximumHeight(110);
    lblDeletedFile = makeLabel(frameOutputFile, QStringLiteral("lblDeletedFile"));
    cmdExistingFileDelete = makeButton(frameOutputFile, QStringLiteral("cmdExistingFileDelete"), QStringLiteral("Delete"), false);
    lblSaveName = makeLabel(frameOutputFile, QStringLiteral("lblSaveName"), QStringLiteral("Name Of New Converted File:"));
    txtSave = makeTextBox(frameOutputFile, QStringLiteral("txtSave"));

    frameExistingFile = makePanel(frameOutputFile, QStringLiteral("frameExistingFile"), QString());
    lblAlreadyExists = makeLabel(frameExistingFile, QStringLiteral("lblAlreadyExists"),
                                 QStringLiteral("A file with this name already exists, do you want to overwrite it?"));
    cmdOverwriteYes = makeButton(frameExistingFile, QStringLiteral("cmdOverwriteYes"), QStringLiteral("Yes"));
    cmdOverwriteNo = makeButton(frameExistingFile, QStringLiteral("cmdOverwriteNo"), QStringLiteral("No"));
    questionRow(frameExistingFile, {lblAlreadyExists, cmdOverwriteYes, cmdOverwriteNo});

    frameKillFileConfirm = makePanel(frameOutputFile, QStringLiteral("frameKillFileConfirm"), QString());
    lblKillFileConfirm = makeLabel(frameKillFileConfirm, QStringLiteral("lblKillFileConfirm"), QStringLiteral("Are you sure?"));
    cmdKillYes = makeButton(frameKillFileConfirm, QStringLiteral("cmdKillYes"), QStringLiteral("Yes"));
    cmdKillNo = makeButton(frameKillFileConfirm, QStringLiteral("cmdKillNo"), QStringLiteral("No"));
    questionRow(frameKillFileConfirm, {lblKillFileConfirm, cmdKillYes, cmdKillNo});

    auto* layout = new QGridLayout(frameOutputFile);
    layout->addWidget(lblConvertedFiles, 0, 0);
    layout->addWidget(fileConvertedFiles, 1, 0, 3, 1);
    layout->addWidget(lblDeletedFile, 4, 0);
    layout->addWidget(cmdExistingFileDelete, 4, 1);
    layout->addWidget(frameExistingFile, 0, 1, 1, 2);
    layout->addWidget(frameKillFileConfirm, 1, 1, 1, 2);
    layout->addWidget(lblSaveName, 2, 1);
    layout->addWidget(txtSave, 2, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 2);
    body()->addWidget(frameOutputFile);
}

void frmImportFileDisplay::buildFillerPanels()
{
    frameActivity = makePanel(this, QStringLiteral("frameActivity"), QStringLiteral("Activity ID Filler Option"));
    Label17 = makeLabel(frameActivity, QStringLiteral("Label17"),
                        QStringLiteral("Enter up to 6 characters that will be used as starting point to fill in any missing "
                                       "Activity ID codes.  Click 'Skip' if not necessary."));
    Label17->setWordWrap(true);
    txtActivityID = makeTextBox(frameActivity, QStringLiteral("txtActivityID"));
    txtActivityID->setMaxLength(6);
    txtActivityID->setMaximumWidth(120);
    cmdActivityContinue = makeButton(frameActivity, QStringLiteral("cmdActivityContinue"), QStringLiteral("Continue =>"));
    cmdActivitySkip = makeButton(frameActivity, QStringLiteral("cmdActivitySkip"), QStringLiteral("Skip =>"));
    auto* layout = new QHBoxLayout(frameActivity);
    layout->addWidget(Label17, 1);
    layout->addWidget(txtActivityID);
    layout->addWidget(cmdActivityContinue);
    layout->addWidget(cmdActivitySkip);
    body()->addWidget(frameActivity);
}

std::vector<frmImportFileDisplay::Category> frmImportFileDisplay::categories() const
{
    return {
        {QStringLiteral("Station ID"), cmdStation, cmdStationClear, lblStation, lblStationVis, lblStationSelected, true},
        {QStringLiteral("Date"), cmdDate, cmdDateClear, lblDate, lblDateVis, lblDateSelected, true},
        {QStringLiteral("Time"), cmdTime, cmdTimeClear, lblTime, lblTimeVis, lblTimeSelected, false},
        {QStringLiteral("Sample ID"), cmdSample, cmdSampleIdClear, lblSample, lblSampleVis, lblActivitySelected, false},
        {QStringLiteral("Depth"), cmdDepth, cmdDepthClear, lblDepth, lblDepthVis, lblDepthSelected, false},
        {QStringLiteral("Comments"), cmdComments, cmdCommentsClear, lblComments, lblCommentsVis, lblCommentsSelected, false},
        {QStringLiteral("Personnel"), cmdPerson, cmdPersonClear, lblPerson, lblPersonVis, lblPersonSelected, false},
        {QStringLiteral("Field and Sample Results"), cmdResults, cmdResultsClear, lblColumn, lblColumnVis, lblResultsSelected, true},
    };
}

// "Keep Selections Option" at the left of "Column Selections".
void frmImportFileDisplay::buildColumnMapping()
{
    auto* row = new QHBoxLayout;
    body()->addLayout(row);

    frameSameSelections = makePanel(this, QStringLiteral("frameSameSelections"), QStringLiteral("Keep Selections Option"));
    Label6 = makeLabel(frameSameSelections, QStringLiteral("Label6"), QStringLiteral("Use Existing Column Selections ?"));
    cmdColumnYes = makeButton(frameSameSelections, QStringLiteral("cmdColumnYes"), QStringLiteral("Yes"));
    cmdColumnNo = makeButton(frameSameSelections, QStringLiteral("cmdColumnNo"), QStringLiteral("No"));
    cmdColumnYes->setFont(boldFont(cmdColumnYes));
    cmdColumnNo->setFont(boldFont(cmdColumnNo));
    auto* sameLayout = new QVBoxLayout(frameSameSelections);
    sameLayout->addWidget(Label6);
    sameLayout->addWidget(cmdColumnYes);
    sameLayout->addWidget(cmdColumnNo);
    sameLayout->addStretch();
    row->addWidget(frameSameSelections);

    QGroupBox* panel = frameCategoryResults =
        makePanel(this, QStringLiteral("frameCategoryResults"), QStringLiteral("Column Selections"));
    Label21 = makeLabel(panel, QStringLiteral("Label21"),
                        QStringLiteral("Click a Category Button Then Click The Corresponding Column In 'Imported File Contents' Below"));
    Label11 = makeLabel(panel, QStringLiteral("Label11"), QStringLiteral("Buttons With "));
    Label18 = makeLabel(panel, QStringLiteral("Label18"), QStringLiteral("Bold"));
    Label18->setFont(boldFont(Label18, true));
    Label19 = makeLabel(panel, QStringLiteral("Label19"), QStringLiteral("Labels Are Required Entries"));
    Label13 = makeLabel(panel, QStringLiteral("Label13"), QStringLiteral("Category"));
    Label12 = makeLabel(panel, QStringLiteral("Label12"), QStringLiteral("Column #"));
    Label9 = makeLabel(panel, QStringLiteral("Label9"),
                       QStringLiteral("Click Results Button Then click the FIRST Column of Sample Results =====>"));
    Label21->setWordWrap(true);
    Label9->setWordWrap(true);
    lblSelectedCategory = makeLabel(panel, QStringLiteral("lblSelectedCategory"));
    lblSelectedCategory->setFont(boldFont(lblSelectedCategory));

    const auto button = [panel](const char* name, const char* caption, bool required) {
        QPushButton* made = makeButton(panel, QString::fromLatin1(name), QString::fromLatin1(caption));
        if (required)
            made->setFont(boldFont(made, true));
        return made;
    };
    cmdStation = button("cmdStation", " Station ID", true);
    cmdDate = button("cmdDate", " Date", true);
    cmdTime = button("cmdTime", "Time", false);
    cmdSample = button("cmdSample", "Sample/Activity ID", false);
    cmdDepth = button("cmdDepth", "Depth", false);
    cmdComments = button("cmdComments", "Comments", false);
    cmdPerson = button("cmdPerson", "Personnel", false);
    cmdResults = button("cmdResults", " Results", true);
    const auto clear = [panel](const char* name) {
        return makeButton(panel, QString::fromLatin1(name), QStringLiteral("Clear"));
    };
    cmdStationClear = clear("cmdStationClear");
    cmdDateClear = clear("cmdDateClear");
    cmdTimeClear = clear("cmdTimeClear");
    cmdSampleIdClear = clear("cmdSampleIdClear");
    cmdDepthClear = clear("cmdDepthClear");
    cmdCommentsClear = clear("cmdCommentsClear");
    cmdPersonClear = clear("cmdPersonClear");
    cmdResultsClear = clear("cmdResultsClear");

    const auto hidden = [panel](const char* name) { return makeLabel(panel, QString::fromLatin1(name), QString(), false); };
    const auto shown = [panel](const char* name) {
        QLabel* made = makeLabel(panel, QString::fromLatin1(name));
        made->setMinimumWidth(30);
        return made;
    };
    const auto mark = [panel](const char* name) { return makeLabel(panel, QString::fromLatin1(name), QStringLiteral("X"), false); };
    lblStation = hidden("lblStation");
    lblStationVis = shown("lblStationVis");
    lblDate = hidden("lblDate");
    lblDateVis = shown("lblDateVis");
    lblTime = hidden("lblTime");
    lblTimeVis = shown("lblTimeVis");
    lblSample = hidden("lblSample");
    lblSampleVis = shown("lblSampleVis");
    lblDepth = hidden("lblDepth");
    lblDepthVis = shown("lblDepthVis");
    lblComments = hidden("lblComments");
    lblCommentsVis = shown("lblCommentsVis");
    lblPerson = makeLabel(this, QStringLiteral("lblPerson"), QString(), false);
    lblPersonVis = shown("lblPersonVis");
    lblColumn = hidden("lblColumn");
    lblColumnVis = shown("lblColumnVis");
    lblStationSelected = mark("lblStationSelected");
    lblDateSelected = mark("lblDateSelected");
    lblTimeSelected = mark("lblTimeSelected");
    lblActivitySelected = mark("lblActivitySelected");
    lblDepthSelected = mark("lblDepthSelected");
    lblCommentsSelected = mark("lblCommentsSelected");
    lblPersonSelected = mark("lblPersonSelected");
    lblResultsSelected = mark("lblResultsSelected");
    cmdContinue = makeButton(panel, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(Label21, 0, 0, 1, 6);
    auto* required = new QHBoxLayout;
    required->addWidget(Label11);
    required->addWidget(Label18);
    required->addWidget(Label19);
    required->addStretch();
    layout->addLayout(required, 1, 0, 1, 6);
    layout->addWidget(lblSelectedCategory, 2, 0);
    layout->addWidget(Label13, 2, 1);
    layout->addWidget(Label12, 2, 3);
    int line = 3;
    for (const Category& category : categories()) {
        if (category.button == cmdResults)
            layout->addWidget(Label9, line, 0);
        layout->addWidget(category.button, line, 1);
        layout->addWidget(category.mark, line, 2);
        layout->addWidget(category.columnVis, line, 3);
        layout->addWidget(category.clear, line, 4);
        ++line;
    }
    layout->addWidget(cmdContinue, line, 4);
    layout->setColumnStretch(0, 1);
    row->addWidget(panel, 1);
}

void frmImportFileDisplay::buildRowSelection()
{
    frameRowSelection = makePanel(this, QStringLiteral("frameRowSelection"), QStringLiteral("Row Selection"));
    Label15 = makeLabel(frameRowSelection, QStringLiteral("Label15"), QStringLiteral("Click FIRST ROW of actual data"));
    lblRow = makeLabel(frameRowSelection, QStringLiteral("lblRow"), QString(), false);
    lblRowVis = makeLabel(frameRowSelection, QStringLiteral("lblRowVis"));
    lblRowVis->setMinimumWidth(40);
    cmdRowContinue = makeButton(frameRowSelection, QStringLiteral("cmdRowContinue"), QStringLiteral("Continue =>"), false);
    cmdRowIdBack = makeButton(frameRowSelection, QStringLiteral("cmdRowIdBack"), QStringLiteral("<= Back"));
    cmdFormatConfirm = makeButton(frameRowSelection, QStringLiteral("cmdFormatConfirm"), QStringLiteral("Convert"), false);
    cmdFormatConfirm->setFont(boldFont(cmdFormatConfirm, true));
    auto* layout = new QHBoxLayout(frameRowSelection);
    layout->addWidget(Label15);
    layout->addWidget(lblRowVis);
    layout->addWidget(cmdRowIdBack);
    layout->addWidget(cmdRowContinue);
    layout->addWidget(cmdFormatConfirm);
    layout->addStretch();
    body()->addWidget(frameRowSelection);
}

void frmImportFileDisplay::buildClosingPanel()
{
    frameConverted = makePanel(this, QStringLiteral("frameConverted"), QStringLiteral("Confirmation Of Converted File"));
    lblConvertedFile = makeLabel(frameConverted, QStringLiteral("lblConvertedFile"));
    lblConverted = makeLabel(frameConverted, QStringLiteral("lblConverted"));
    lblConverted->setWordWrap(true);
    optAnotherFile = makeOption(frameConverted, QStringLiteral("optAnotherFile"), QStringLiteral("Convert Another File"));
    optQuit = makeOption(frameConverted, QStringLiteral("optQuit"), QStringLiteral("Quit"));
    cmdConfirm = makeButton(frameConverted, QStringLiteral("cmdConfirm"), QStringLiteral("Confirm"), false);
    auto* layout = new QGridLayout(frameConverted);
    layout->addWidget(lblConvertedFile, 0, 0, 1, 3);
    layout->addWidget(lblConverted, 1, 0, 1, 3);
    layout->addWidget(optAnotherFile, 2, 0);
    layout->addWidget(optQuit, 2, 1);
    layout->addWidget(cmdConfirm, 2, 2);
    body()->addWidget(frameConverted);
}

// The data grid across the lower part of the window.
void frmImportFileDisplay::buildGridPanel()
{
    frameImportedFile = makePanel(this, QStringLiteral("frameImportedFile"), QStringLiteral("Imported File Contents"));
    MSFlexVantirIN = new MSFlexGrid(frameImportedFile, QStringLiteral("MSFlexVantirIN"), 0, 50);
    // Every line of the file, the heading line too, and every field can be clicked.
    MSFlexVantirIN->setFixedRows(0);
    MSFlexVantirIN->setFixedCols(0);
    // The heading line stays in sight while the data scrolls.
    MSFlexVantirIN->setFrozenRows(1);
    // The assigned column or row shows as light green cells with black text.
    QPalette selection = MSFlexVantirIN->palette();
    selection.setColor(QPalette::Highlight, QColor(0xC0, 0xFF, 0xC0));
    selection.setColor(QPalette::HighlightedText, Qt::black);
    MSFlexVantirIN->setPalette(selection);
    (new QVBoxLayout(frameImportedFile))->addWidget(MSFlexVantirIN);
    body()->addWidget(frameImportedFile, 1);
}

// Values and lists that only code reads; never shown.
void frmImportFileDisplay::buildHiddenStores()
{
    auto* store = new QWidget(this);
    store->setObjectName(QStringLiteral("hiddenStores"));
    store->setVisible(false);
    lblMedium = makeLabel(store, QStringLiteral("lblMedium"), QString(), false);
    lblGearConfiguration = makeLabel(store, QStringLiteral("lblGearConfiguration"), QString(), false);
    lblGear = makeLabel(store, QStringLiteral("lblGear"), QString(), false);
    lblFileType = makeLabel(store, QStringLiteral("lblFileType"), QString(), false);
    lstRows = makeHiddenList(store, QStringLiteral("lstRows"));
    lstChar = makeHiddenList(store, QStringLiteral("lstChar"));
    lstValidate = makeHiddenList(store, QStringLiteral("lstValidate"));
    lstDetectionLimit = makeHiddenList(store, QStringLiteral("lstDetectionLimit"));
    lstRowId = makeHiddenList(store, QStringLiteral("lstRowId"));
    lstDate = makeHiddenList(store, QStringLiteral("lstDate"));
    lstResults = makeHiddenList(store, QStringLiteral("lstResults"));
    lstVisit = makeHiddenList(store, QStringLiteral("lstVisit"));
    chkStationDisplay = makeCheckBox(store, QStringLiteral("chkStationDisplay"), QString(), false);
    chkCharDisplay = makeCheckBox(store, QStringLiteral("chkCharDisplay"), QString(), false);
    chkView = makeCheckBox(store, QStringLiteral("chkView"), QString(), false);
    chkConfiguration = makeCheckBox(store, QStringLiteral("chkConfiguration"), QString(), false);
    chkYes = makeCheckBox(store, QStringLiteral("chkYes"), QString(), false);
    frameSelectionError = makePanel(store, QStringLiteral("frameSelectionError"), QString());
    frmResults = makePanel(store, QStringLiteral("frmResults"), QString());
    optKov = makeOption(frmResults, QStringLiteral("optKov"), QStringLiteral("KOV"));
    optBatch = makeOption(frmResults, QStringLiteral("optBatch"), QStringLiteral("Batch"));
    cmdFormatContinue = makeButton(frmResults, QStringLiteral("cmdFormatContinue"), QStringLiteral("Continue =>"), false);
    cmdResultsContinue = makeButton(frmResults, QStringLiteral("cmdResultsContinue"), QStringLiteral("Continue =>"), false);
}

void frmImportFileDisplay::connectHandlers()
{
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    onClick(cmdCharYes, [this] { cmdCharYes_Click(); });
    onClick(cmdCharNo, [this] { cmdCharNo_Click(); });
    onClick(cmdCharContinue, [this] { cmdCharContinue_Click(); });
    onClick(cmdDetails, [this] { cmdDetails_Click(); });

    onChange(txtSave, [this] { txtSave_Change(); });
    onMouseClick(txtSave, [this] { txtSave_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdOverwriteYes, [this] { cmdOverwriteYes_Click(); });
    onClick(cmdOverwriteNo, [this] { cmdOverwriteNo_Click(); });
    connect(fileConvertedFiles, &FileListBox::Click, this, [this] { fileConvertedFiles_Click(); });
    onClick(cmdExistingFileDelete, [this] { cmdExistingFileDelete_Click(); });
    onClick(cmdKillYes, [this] { cmdKillYes_Click(); });
    onClick(cmdKillNo, [this] { cmdKillNo_Click(); });

    onChange(txtActivityID, [this] { txtActivityID_Change(); });
    onClick(cmdActivityContinue, [this] { cmdActivityContinue_Click(); });
    onClick(cmdActivitySkip, [this] { cmdActivitySkip_Click(); });
    onClick(cmdColumnYes, [this] { cmdColumnYes_Click(); });
    onClick(cmdColumnNo, [this] { cmdColumnNo_Click(); });

    onClick(cmdStation, [this] { cmdStation_Click(); });
    onClick(cmdDate, [this] { cmdDate_Click(); });
    onClick(cmdTime, [this] { cmdTime_Click(); });
    onClick(cmdSample, [this] { cmdSample_Click(); });
    onClick(cmdDepth, [this] { cmdDepth_Click(); });
    onClick(cmdComments, [this] { cmdComments_Click(); });
    onClick(cmdPerson, [this] { cmdPerson_Click(); });
    onClick(cmdResults, [this] { cmdResults_Click(); });
    onClick(cmdStationClear, [this] { cmdStationClear_Click(); });
    onClick(cmdDateClear, [this] { cmdDateClear_Click(); });
    onClick(cmdTimeClear, [this] { cmdTimeClear_Click(); });
    onClick(cmdSampleIdClear, [this] { cmdSampleIdClear_Click(); });
    onClick(cmdDepthClear, [this] { cmdDepthClear_Click(); });
    onClick(cmdCommentsClear, [this] { cmdCommentsClear_Click(); });
    onClick(cmdPersonClear, [this] { cmdPersonClear_Click(); });
    onClick(cmdResultsClear, [this] { cmdResultsClear_Click(); });
    connect(MSFlexVantirIN, &MSFlexGrid::Click, this, [this] { MSFlexVantirIN_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
    onClick(cmdRowContinue, [this] { cmdRowContinue_Click(); });
    onClick(cmdRowIdBack, [this] { cmdRowIdBack_Click(); });
    onClick(cmdResultsContinue, [this] { cmdResultsContinue_Click(); });

    onClick(cmdFormatConfirm, [this] { cmdFormatConfirm_Click(); });
    onClick(optAnotherFile, [this] { optAnotherFile_Click(); });
    onClick(optQuit, [this] { optQuit_Click(); });
    onClick(cmdConfirm, [this] { cmdConfirm_Click(); });
}

// ---- Entry questions and Exit ----

void frmImportFileDisplay::showFirstQuestion()
{
    const bool characteristicSetUp = value(forms.frmPreferencesSampleOption().chkChar) == 1;
    frameChar->setVisible(characteristicSetUp);
    frameImportConfirm->setVisible(!characteristicSetUp);
}

void frmImportFileDisplay::takeChosenFile(const QString& name)
{
    MSFlexVantirIN->Clear();
    lblSelectedFile->setText(name);
    forms.frmPreferences().lblFileConverted->setText(name);
}

void frmImportFileDisplay::cmdYes_Click()
{
    frameImportConfirm->hide();
    hide();
    auto& chooser = forms.frmPreferences();
    chooser.show();

    chooser.frameOptions->show();
    for (QRadioButton* option : {chooser.optMarrowfenEdit, chooser.optMarrowfenNew, chooser.optKov, chooser.optUseConfig})
        setChosen(option, false);
    chooser.optKov->setEnabled(true);
    chooser.optUseConfig->setEnabled(true);
    hideAll({chooser.frameFileConverted, chooser.frameFiles, chooser.frameConfirm, chooser.frameConfirmDelete,
             chooser.frameDescription, chooser.lblDescription, chooser.lblDefaults, chooser.frameNewFile, chooser.frameView,
             chooser.frameFileOptions, chooser.frameUseFile});

    chooser.setWindowTitle(QStringLiteral("Select Configuration File"));
    chooser.unsetCursor();
    chooser.filePreferences->clearSelection();

    const QString outputName = joinDrivePath(kovOutFolder, forms.frmStart().lblSelectedFile->text());
    lblSelectedFile->setText(outputName);
    txtSave->setText(outputName);
    // The same name again runs no change rule, yet Continue must be offered.
    cmdSave->setEnabled(true);
}

void frmImportFileDisplay::cmdNo_Click()
{
    hide();
    auto& start = forms.frmStart();
    start.show();
    setChosen(start.optLogNo, false);
    setChosen(start.optLogYes, false);
    setValue(start.chkPreferences, 0);
}

void frmImportFileDisplay::cmdCharYes_Click()
{
    frameChar->hide();
    frameCharColumn->show();
    frameCategoryResults->hide();

    auto& start = forms.frmStart();
    start.frameLog->hide();
    start.frameFiles->hide();
    start.cmdView->setEnabled(false);

    lblSelectedCategory->setText(QStringLiteral("Field and Sample Results"));
    for (const Category& category : categories()) {
        if (category.mark != lblResultsSelected)
            category.mark->hide();
    }
    cmdResultsClear->setEnabled(true);
    showColumnAssignment();
    resultsMarkAndContinue(false);
}

void frmImportFileDisplay::cmdCharNo_Click()
{
    hideAll({frameChar, frameCategoryResults, frameCharColumn});
    for (QPushButton* button : {cmdStation, cmdDate, cmdTime, cmdSample, cmdDepth, cmdComments, cmdPerson, cmdStationClear,
                                cmdDateClear, cmdTimeClear, cmdSampleIdClear, cmdDepthClear, cmdCommentsClear})
        button->setEnabled(true);
    hide();
    auto& source = forms.frmCharSource();
    source.show();
    source.frameFiles->show();
    source.cmdView->setEnabled(false);
    source.lblSelectedFile->clear();
}

void frmImportFileDisplay::mnuExit_Click()
{
    hide();
    auto& chooser = forms.frmPreferences();
    chooser.show();
    for (QRadioButton* option : {chooser.optMarrowfenEdit, chooser.optMarrowfenNew, chooser.optKov, chooser.optUseConfig})
        setChosen(option, false);
    chooser.unsetCursor();
    hideAll({chooser.lblWait, chooser.frameFiles, chooser.frameFileExistsWarning, chooser.frameConfirm, chooser.frameNewFile,
             chooser.frameView});
}

// ---- Output file ----

QString frmImportFileDisplay::kovOutHostFolder() const { return forms.host(kovOutFolder); }

void frmImportFileDisplay::txtSave_Change()
{
    outputFile_.forget();
    if (!txtSave->text().isEmpty()) {
        cmdSave->setEnabled(true);
        cmdExistingFileDelete->setEnabled(false);
        frameExistingFile->hide();
        lblDeletedFile->clear();
    } else {
        cmdSave->setEnabled(false);
        frameExistingFile->hide();
    }
}

void frmImportFileDisplay::txtSave_Click()
{
    killConfirmsOverwrite_ = false;
    cmdExistingFileDelete->setEnabled(false);
    frameExistingFile->hide();
    lblDeletedFile->clear();
}

void frmImportFileDisplay::cmdSave_Click()
{
    if (lblStationVis->text().isEmpty()) {
        frameSameSelections->hide();
        cmdFormatConfirm->setEnabled(false);
    }
    // On the KOV road the output name is always the default one.
    if (forms.frmPreferences().optKov->isChecked() && txtSave->text() != lblSelectedFile->text())
        txtSave->setText(lblSelectedFile->text());

    const QString name = nameInFolder(txtSave->text(), kovOutFolder);
    const QString problem = bareFileNameProblem(name);
    if (!problem.isEmpty()) {
        showNotice(QStringLiteral("The converted file cannot be named so. ") + problem);
        return;
    }
    const QString outputPath = joinDrivePath(kovOutFolder, name);
    if (txtSave->text() != outputPath)
        txtSave->setText(outputPath);

    // A file the user agreed to replace keeps its bytes until Convert has written the new ones.
    const QString entry = matchingFolderEntry(kovOutHostFolder(), name);
    const bool replacing = !entry.isEmpty() && outputFile_.replaceAgreed(QDir(kovOutHostFolder()).filePath(entry));
    if (!entry.isEmpty() && !replacing) {
        frameOutputFile->show();
        frameExistingFile->show();
        return;
    }
    if (!replacing && !createEmptyOutputFile(outputPath))
        return;
    clearNotice();
    cmdSave->setEnabled(false);
    lblDeletedFile->clear();
    fileConvertedFiles->Refresh();

    frameActivity->show();
    txtActivityID->setFocus();
    cmdActivityContinue->setEnabled(false);

    frameCategoryResults->hide();
    frameOutputFile->hide();
    frameImportedFile->show();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByColumn);
}

bool frmImportFileDisplay::createEmptyOutputFile(const QString& drivePath)
{
    QString reason;
    if (!outputFile_.createEmpty(forms.host(drivePath), &reason)) {
        showNotice(QStringLiteral("The converted file %1 could not be created: %2").arg(drivePath, asSentence(reason)));
        return false;
    }
    return true;
}

void frmImportFileDisplay::cmdOverwriteYes_Click()
{
    // Name the folder's own entry, which may differ from the output name in letter case.
    const QString name = nameInFolder(txtSave->text(), kovOutFolder);
    const QString entry = matchingFolderEntry(kovOutHostFolder(), name);
    lblDeletedFile->setText(joinDrivePath(kovOutFolder, entry.isEmpty() ? name : entry));
    fileToDelete_ = entry.isEmpty() ? QByteArray() : QFile::encodeName(QDir(kovOutHostFolder()).filePath(entry));
    killConfirmsOverwrite_ = true;
    frameKillFileConfirm->show();
}

void frmImportFileDisplay::cmdOverwriteNo_Click()
{
    frameExistingFile->hide();
    cmdSave->setEnabled(false);
    txtSave->clear();
}

void frmImportFileDisplay::fileConvertedFiles_Click()
{
    killConfirmsOverwrite_ = false;
    cmdSave->setEnabled(false);
    cmdExistingFileDelete->setEnabled(false);
    lblDeletedFile->setText(QStringLiteral("c:\\Marrowfen\\kovoutfiles\\") + fileConvertedFiles->FileName());
    fileToDelete_ = fileConvertedFiles->ChosenHostPath();
    cmdExistingFileDelete->setEnabled(true);
}

void frmImportFileDisplay::cmdExistingFileDelete_Click()
{
    killConfirmsOverwrite_ = false;
    frameKillFileConfirm->show();
    cmdExistingFileDelete->setEnabled(false);
}

void frmImportFileDisplay::cmdKillYes_Click()
{
    // Both writers of the label keep the host file it names: a shown name may not lead back to it.
    if (killConfirmsOverwrite_) {
        // Overwriting waits for Convert: until then the old file stays whole.
        killConfirmsOverwrite_ = false;
        if (!fileToDelete_.isEmpty())
            outputFile_.agreeToReplace(QFile::decodeName(fileToDelete_));
    } else if (QString error = QStringLiteral("it was not found");
               fileToDelete_.isEmpty() || lblDeletedFile->text().isEmpty() || !removeHostFile(fileToDelete_, &error)) {
        showNotice(QStringLiteral("The converted file %1 could not be deleted: %2").arg(lblDeletedFile->text(), asSentence(error)));
        fileConvertedFiles->Refresh();
        return;
    }
    clearNotice();
    frameKillFileConfirm->hide();
    frameExistingFile->hide();
    fileConvertedFiles->Refresh();
}

void frmImportFileDisplay::cmdKillNo_Click() { frameKillFileConfirm->hide(); }

// ---- Activity id filler ----

void frmImportFileDisplay::txtActivityID_Change()
{
    if (!txtActivityID->text().isEmpty())
        cmdActivityContinue->setEnabled(true);
}

void frmImportFileDisplay::cmdActivityContinue_Click() { leaveActivityFiller(); }
void frmImportFileDisplay::cmdActivitySkip_Click() { leaveActivityFiller(); }

// Continue and Skip alike: whatever the box holds is the filler.
void frmImportFileDisplay::leaveActivityFiller()
{
    frameActivity->hide();
    mnuExit->setEnabled(false);
    const bool mappingKept = !lblStationVis->text().isEmpty();
    frameSameSelections->setVisible(mappingKept);
    frameCategoryResults->show();
    cmdContinue->setEnabled(false);
    setClearButtonsEnabled(!mappingKept);
}

void frmImportFileDisplay::setClearButtonsEnabled(bool enabled)
{
    for (const Category& category : categories())
        category.clear->setEnabled(enabled);
}

// ---- Use Existing Column Selections ? ----

void frmImportFileDisplay::cmdColumnYes_Click()
{
    frameCategoryResults->show();
    cmdContinue->setEnabled(true);
    setClearButtonsEnabled(false);
}

void frmImportFileDisplay::cmdColumnNo_Click()
{
    frameSameSelections->hide();
    frameCategoryResults->show();
    cmdContinue->setEnabled(true);
    for (const Category& category : categories())
        category.button->setEnabled(true);
    setClearButtonsEnabled(true);
}

// ---- Category buttons ----

void frmImportFileDisplay::selectCategory(int index)
{
    const std::vector<Category> all = categories();
    const Category& chosen = all[static_cast<std::size_t>(index)];
    lblSelectedCategory->setText(chosen.text);
    for (const Category& category : all) {
        if (category.mark != chosen.mark)
            category.mark->hide();
    }
    if (chosen.button != cmdResults)
        chosen.mark->show();
    chosen.clear->setEnabled(true);
    showColumnAssignment();
}

void frmImportFileDisplay::showColumnAssignment()
{
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::WithFocus);
}

// The Results mark and Continue by the mode: each test acts on what the one before left.
void frmImportFileDisplay::resultsMarkAndContinue(bool fromResultsButton)
{
    const int characteristicSetUp = value(forms.frmPreferencesSampleOption().chkChar);
    if (characteristicSetUp == 0)
        lblResultsSelected->show();
    if (characteristicSetUp == 1) {
        lblResultsSelected->hide();
        cmdContinue->setEnabled(true);
    }
    if (value(forms.frmStart().chkPreferences) == 1) {
        if (fromResultsButton) {
            lblResultsSelected->show();
            cmdContinue->setEnabled(true);
        } else {
            cmdContinue->setEnabled(false);
        }
    }
    if (forms.frmPreferences().optKov->isChecked()) {
        lblResultsSelected->hide();
        cmdContinue->setEnabled(true);
    }
}

void frmImportFileDisplay::cmdStation_Click() { selectCategory(0); }
void frmImportFileDisplay::cmdDate_Click() { selectCategory(1); }
void frmImportFileDisplay::cmdTime_Click() { selectCategory(2); }
void frmImportFileDisplay::cmdSample_Click() { selectCategory(3); }
void frmImportFileDisplay::cmdDepth_Click() { selectCategory(4); }
void frmImportFileDisplay::cmdComments_Click() { selectCategory(5); }
void frmImportFileDisplay::cmdPerson_Click() { selectCategory(6); }

void frmImportFileDisplay::cmdResults_Click()
{
    selectCategory(7);
    resultsMarkAndContinue(true);
}

// ---- Clear buttons ----

void frmImportFileDisplay::clearCategory(int index)
{
    const Category category = categories()[static_cast<std::size_t>(index)];
    category.column->clear();
    category.columnVis->clear();
    if (category.required)
        cmdContinue->setEnabled(false);
}

void frmImportFileDisplay::cmdStationClear_Click() { clearCategory(0); }
void frmImportFileDisplay::cmdDateClear_Click() { clearCategory(1); }
void frmImportFileDisplay::cmdTimeClear_Click() { clearCategory(2); }
void frmImportFileDisplay::cmdSampleIdClear_Click() { clearCategory(3); }
void frmImportFileDisplay::cmdDepthClear_Click() { clearCategory(4); }
void frmImportFileDisplay::cmdCommentsClear_Click() { clearCategory(5); }
void frmImportFileDisplay::cmdPersonClear_Click() { clearCategory(6); }
void frmImportFileDisplay::cmdResultsClear_Click() { clearCategory(7); }

// ---- Click on the data grid ----

void frmImportFileDisplay::MSFlexVantirIN_Click()
{
    const QString selected = lblSelectedCategory->text();
    const int col = MSFlexVantirIN->Col();
    const int row = MSFlexVantirIN->Row();
    for (const Category& category : categories()) {
        if (selected == category.text) {
            category.column->setText(QString::number(col));
            category.columnVis->setText(QString::number(col + 1));
            break;
        }
    }
    cmdContinue->setEnabled(!lblStationVis->text().isEmpty() && !lblDateVis->text().isEmpty()
                            && !lblColumnVis->text().isEmpty());
    if (selected == firstRowCategory) {
        lblRow->setText(QString::number(row));
        lblRowVis->setText(QString::number(row + 1));
    }
    if (value(forms.frmStart().chkPreferences) == 0) {
        if (!lblRow->text().isEmpty())
            cmdContinue->setEnabled(true);
        if (!lblRowVis->text().isEmpty()) {
            cmdRowContinue->setEnabled(true);
            cmdCharContinue->setEnabled(true);
        }
    } else if (!lblColumnVis->text().isEmpty()) {
        cmdContinue->setEnabled(true);
        cmdRowContinue->setEnabled(true);
        cmdCharContinue->setEnabled(true);
    }
}

// ---- First data row ----

void frmImportFileDisplay::cmdRowContinue_Click()
{
    lblSelectedCategory->clear();
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::Never);
    frameConfiguration->hide();
    cmdFormatConfirm->setEnabled(true);
}

void frmImportFileDisplay::cmdRowIdBack_Click()
{
    // Convert waits for a first data row chosen after this.
    cmdFormatConfirm->setEnabled(false);
    frameCategoryResults->show();
    frameRowSelection->hide();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByColumn);
}

// ---- Characteristic hand-over or the first data row ----

void frmImportFileDisplay::cmdCharContinue_Click() { endColumnChoice(true); }
void frmImportFileDisplay::cmdContinue_Click() { endColumnChoice(false); }

void frmImportFileDisplay::endColumnChoice(bool fromCharacteristicColumn)
{
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::WithFocus);
    frameSameSelections->hide();
    if (value(forms.frmPreferencesSampleOption().chkChar) == 1) {
        handOverCharacteristics(true);
        return;
    }
    frameCategoryResults->hide();
    if (fromCharacteristicColumn)
        frameCharColumn->hide();
    frameRowSelection->show();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByRow);
    lblRow->clear();
    lblRowVis->clear();
    for (const Category& category : categories())
        category.mark->hide();
    lblSelectedCategory->setText(firstRowCategory);
    cmdRowContinue->setEnabled(false);
    cmdFormatConfirm->setEnabled(false);
}

void frmImportFileDisplay::cmdResultsContinue_Click()
{
    handOverCharacteristics(false);
    forms.frmCharacteristics().cmdNext->setEnabled(true);
}

// The non-empty headings from the first results column on, untrimmed, left to right.
QStringList frmImportFileDisplay::characteristicHeadings() const
{
    QStringList headings;
    if (MSFlexVantirIN->Rows() == 0)
        return headings;
    for (int col = lblColumn->text().toInt(); col < MSFlexVantirIN->Cols(); ++col) {
        const QString heading = MSFlexVantirIN->TextMatrix(0, col);
        if (!heading.isEmpty())
            headings.append(heading);
    }
    return headings;
}

// Fills the translation screen's list and table with the data file's
// characteristic names and shows it; the full hand-over also empties the
// details grid and pre-sets pH.
void frmImportFileDisplay::handOverCharacteristics(bool full)
{
    auto& translation = forms.frmCharacteristics();
    translation.lstCharacteristics->clear();
    translation.MSFlexChar->Clear();
    const QStringList headings = characteristicHeadings();
    translation.lstCharacteristics->addItems(headings);
    translation.MSFlexChar->setRows(0);
    if (full)
        forms.frmCharacteristicDetails().MSFlexDetails->setRows(0);
    for (const QString& heading : headings)
        translation.MSFlexChar->AddItem(heading);
    hide();
    translation.show();
    if (!full)
        return;
    MSFlexGrid* table = translation.MSFlexChar;
    for (int row = 0; row < table->Rows(); ++row) {
        const QString name = trimBlanks(table->TextMatrix(row, 0));
        if (name == QLatin1String("pH") || name == QLatin1String("ph") || name == QLatin1String("PH"))
            table->setTextMatrix(row, 1, QStringLiteral("pH"));
    }
}
