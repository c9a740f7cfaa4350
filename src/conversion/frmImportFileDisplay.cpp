// The conversion screen: its construction, the data grid, the hidden stores and the wiring of
// every handler. Each panel's widgets and handlers are in a file of their own:
// _entry (entry questions and Exit), _output (output file), _mapping (activity id filler and
// column mapping), _handover (characteristic hand-over), _convert (first data row, Convert and
// the closing panel).
#include "conversion/frmImportFileDisplay.h"

#include "conversion/frmImportFileDisplay_internal.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"

#include <QPalette>
#include <QVBoxLayout>

using namespace importfiledisplay;

namespace {
// Builds an invisible list with an object name, for the stores that only code fills and reads.
QListWidget* makeHiddenList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setVisible(false);
    return list;
}
}  // namespace

// Builds the panels in the order they stand on the screen, then the grid and hidden stores, and
// only then connects handlers. connectHandlers uses widgets from every build step, such as
// MSFlexVantirIN and cmdResultsContinue, which would still be nullptr if it ran earlier.
frmImportFileDisplay::frmImportFileDisplay(Forms& forms)
    : Form(forms, {QStringLiteral("frmImportFileDisplay"), QStringLiteral("File Contents And Converting Imported File"),
                   Form::Texture::A, false, marrowfen::helpFile})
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

// The converted-files list is pointed at the KOV output folder when the form loads, not when it is
// constructed.
void frmImportFileDisplay::Form_Load()
{
    fileConvertedFiles->setPath(marrowfen::kovOutFilesFolder);
}

// The data grid across the lower part of the window.
void frmImportFileDisplay::buildGridPanel()
{
    frameImportedFile = makePanel(this, QStringLiteral("frameImportedFile"), QStringLiteral("Imported File Contents"));
    MSFlexVantirIN = new MSFlexGrid(frameImportedFile, QStringLiteral("MSFlexVantirIN"), 0, 50);
    // A click chooses a column or the first data row.
    MSFlexVantirIN->setClickKind(MSFlexGrid::ClickKind::RecordsChoice);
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
    // Every store is a child of this one hidden widget, so none of them can appear on screen even
    // if a child is shown.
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
    // optKov and optBatch share the parent frmResults, so as radio buttons only one of them can be
    // checked at a time.
    optKov = makeOption(frmResults, QStringLiteral("optKov"), QStringLiteral("KOV"));
    optBatch = makeOption(frmResults, QStringLiteral("optBatch"), QStringLiteral("Batch"));
    cmdFormatContinue = makeButton(frmResults, QStringLiteral("cmdFormatContinue"), QStringLiteral("Continue =>"), false);
    cmdResultsContinue = makeButton(frmResults, QStringLiteral("cmdResultsContinue"), QStringLiteral("Continue =>"), false);
}

// Called once, from the constructor. A second call would connect each handler again, so it would
// run twice per click.
void frmImportFileDisplay::connectHandlers()
{
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    onClick(cmdCharYes, [this] { cmdCharYes_Click(); });
    onClick(cmdCharNo, [this] { cmdCharNo_Click(); });
    onClick(cmdCharContinue, [this] { cmdCharContinue_Click(); });
    onClick(cmdDetails, [this] { cmdDetails_Click(); });

    // txtSave reacts both to text changes and to a mouse click in the box.
    onChange(txtSave, [this] { txtSave_Change(); });
    onMouseClick(txtSave, [this] { txtSave_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdOverwriteYes, [this] { cmdOverwriteYes_Click(); });
    onClick(cmdOverwriteNo, [this] { cmdOverwriteNo_Click(); });
    // The file list and the data grid send their own Click signals, so they are connected directly
    // rather than through onClick.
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
    // A click on the data grid goes to one handler, which assigns either a column or the first
    // data row depending on the step.
    connect(MSFlexVantirIN, &MSFlexGrid::Click, this, [this] { MSFlexVantirIN_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
    onClick(cmdRowContinue, [this] { cmdRowContinue_Click(); });
    onClick(cmdRowIdBack, [this] { cmdRowIdBack_Click(); });
    // cmdResultsContinue is wired even though it lives among the hidden stores.
    onClick(cmdResultsContinue, [this] { cmdResultsContinue_Click(); });

    onClick(cmdFormatConfirm, [this] { cmdFormatConfirm_Click(); });
    onClick(optAnotherFile, [this] { optAnotherFile_Click(); });
    onClick(optQuit, [this] { optQuit_Click(); });
    onClick(cmdConfirm, [this] { cmdConfirm_Click(); });
}

