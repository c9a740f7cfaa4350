// The chooser's panels, built in code, and the connecting of their handlers.

#include "configuration/frmPreferences.h"

#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// One "Caption:" value row of the view's grid.
void addValueRow(QGridLayout* grid, int row, QLabel* caption, QLabel* value)
{
    placeValuePair(grid, row, 0, caption, value);
    // Selectable so that a value, such as a long project name, can be copied from the view.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);  // a long value takes lines, not the screen's width
}
}  // namespace

// Every panel is built first, because the column layout below adds their frames. connectHandlers
// comes last, because each connection needs its widget to exist already.
frmPreferences::frmPreferences(Forms& forms)
    : Form(forms, {QStringLiteral("frmPreferences"), QStringLiteral("Selecting Creating And Editing Configuration Files"),
                   Form::Texture::A, false, marrowfen::helpFile})
{
    buildOptions();
    buildFiles();
    buildNewFile();
    buildNoFile();
    buildQuestions();
    buildView();
    buildDescription();

    // The left column stacks the option, file and question panels, and the view takes the right.
    // With stretches 2 and 5, spare width splits 2/7 to 5/7: for example, 700 spare pixels give
    // 200 to the left column and 500 to the view.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(frameOptions);
    left->addWidget(frameFiles);
    left->addWidget(frameNewFile);
    left->addWidget(frameNoFile);
    left->addWidget(frameFileExistsWarning);
    left->addWidget(frameConfirm);
    left->addWidget(frameConfirmDelete);
    left->addWidget(frameDescription);
    left->addWidget(frameFileConverted);
    // The stretch takes the leftover height, so the panels stay packed at the top however many are
    // shown.
    left->addStretch(1);
    columns->addLayout(left, 2);
    columns->addWidget(frameView, 5);
    body()->addLayout(columns);

    // chkEdit is made as a child of the form but is placed in no layout. cmdOpen_Click sets it to
    // 1; the new-file and delete paths set it to 0.
    chkEdit = makeCheckBox(this, QStringLiteral("chkEdit"), QStringLiteral("Edit"), false);
    resize(1280, 820);

    connectHandlers();
}

void frmPreferences::buildOptions()
{
    // Each control is made with frameOptions as its parent, and the layout at the end places them
    // in order.
    frameOptions = makePanel(this, QStringLiteral("frameOptions"), QStringLiteral("Configuration File Options"), true);
    optMarrowfenEdit = makeOption(frameOptions, QStringLiteral("optMarrowfenEdit"),
                                  QStringLiteral("View or Edit Existing Marrowfen Configuration File"));
    optMarrowfenNew = makeOption(frameOptions, QStringLiteral("optMarrowfenNew"),
                                 QStringLiteral("Create New Marrowfen Configuration File"));
    optUseConfig = makeOption(frameOptions, QStringLiteral("optUseConfig"),
                              QStringLiteral("Use Existing Marrowfen Configuration File"));
    optKov = makeOption(frameOptions, QStringLiteral("optKov"), QStringLiteral("Use Existing KOV Configuration File"));
    lblOption = makeLabel(frameOptions, QStringLiteral("lblOption"));
    lblOption->setWordWrap(true);
    auto* layout = new QVBoxLayout(frameOptions);
    // Each pointer is cast to QWidget* so that the braced list has one element type for the
    // range-for. The list order is the top-to-bottom order of the four options and the label.
    for (QWidget* widget : {static_cast<QWidget*>(optMarrowfenEdit), static_cast<QWidget*>(optMarrowfenNew),
                            static_cast<QWidget*>(optUseConfig), static_cast<QWidget*>(optKov),
                            static_cast<QWidget*>(lblOption)})
        layout->addWidget(widget);
}

void frmPreferences::buildFiles()
{
    frameFiles = makePanel(this, QStringLiteral("frameFiles"), QStringLiteral("Open Existing Marrowfen Configuration File"));
    filePreferences = new FileListBox(frameFiles, QStringLiteral("filePreferences"), forms.paths());
    // Single selection: one configuration at a time is viewed, opened or deleted, namely the one
    // named in lblSelectedFile.
    filePreferences->setSelectionMode(QAbstractItemView::SingleSelection);
    // A configuration's name names its files in three folders, so it must travel as text.
    filePreferences->setTravellingNamesOnly(true);
    // Holds the chosen entry's name. cmdOpen_Click, prepareDetailsScreen and
    // cmdFileDeleteYes_Click read it, and a completed delete clears it.
    lblSelectedFile = makeLabel(frameFiles, QStringLiteral("lblSelectedFile"));
    auto* layout = new QVBoxLayout(frameFiles);
    layout->addWidget(filePreferences);
    layout->addWidget(lblSelectedFile);
}

void frmPreferences::buildNewFile()
{
    frameNewFile = makePanel(this, QStringLiteral("frameNewFile"), QStringLiteral("Create New Configuration File"));
    lblNewFileName = makeLabel(frameNewFile, QStringLiteral("lblNewFileName"), QStringLiteral("File Name:"));
    txtFileName = makeTextBox(frameNewFile, QStringLiteral("txtFileName"));
    cmdNewFileSave = makeButton(frameNewFile, QStringLiteral("cmdNewFileSave"), QStringLiteral("Save"), false);
    auto* layout = new QHBoxLayout(frameNewFile);
    layout->addWidget(lblNewFileName);
    // Stretch 1 gives the text box all the spare width, so the caption and Save keep their natural
    // sizes.
    layout->addWidget(txtFileName, 1);
    layout->addWidget(cmdNewFileSave);
}

void frmPreferences::buildNoFile()
{
    frameNoFile = makePanel(this, QStringLiteral("frameNoFile"), QString());
    lblNoFile = makeLabel(frameNoFile, QStringLiteral("lblNoFile"),
                          QStringLiteral("There Are No Marrowfen Configuration Files.  Click \"Create\" To Create A "
                                         "Configuration File"));
    lblNoFile->setWordWrap(true);
    cmdCreate = makeButton(frameNoFile, QStringLiteral("cmdCreate"), QStringLiteral("Create"));
    auto* layout = new QVBoxLayout(frameNoFile);
    layout->addWidget(lblNoFile);
    // AlignLeft keeps Create at its natural width on the left instead of stretching it across the
    // row.
    layout->addWidget(cmdCreate, 0, Qt::AlignLeft);
}

namespace {
// A question panel: its text above a row of answer buttons.
void layOutQuestion(QGroupBox* panel, QLabel* question, QPushButton* yes, QPushButton* no)
{
    // Wrapped so that a long question adds lines inside the narrow left column instead of widening
    // it.
    question->setWordWrap(true);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(question);
    auto* answers = new QHBoxLayout;
    answers->addWidget(yes);
    answers->addWidget(no);
    // The trailing stretch keeps the two answer buttons side by side at the left.
    answers->addStretch(1);
    layout->addLayout(answers);
}
}  // namespace

void frmPreferences::buildQuestions()
{
    // Each question is its own frame, so it can be shown or hidden alone. cmdNewFileSave_Click
    // shows the replace warning, cmdReplaceYes_Click shows its "Are You Sure?" follow-up, and
    // cmdDelete_Click shows the delete question.
    frameFileExistsWarning = makePanel(this, QStringLiteral("frameFileExistsWarning"), QString());
    lblFileExists = makeLabel(frameFileExistsWarning, QStringLiteral("lblFileExists"),
                              QStringLiteral("A file with this name already exists.  Do you want to replace it with a "
                                             "new file?"));
    cmdReplaceYes = makeButton(frameFileExistsWarning, QStringLiteral("cmdReplaceYes"), QStringLiteral("Yes"));
    cmdReplaceNo = makeButton(frameFileExistsWarning, QStringLiteral("cmdReplaceNo"), QStringLiteral("No"));
    layOutQuestion(frameFileExistsWarning, lblFileExists, cmdReplaceYes, cmdReplaceNo);

    frameConfirm = makePanel(this, QStringLiteral("frameConfirm"), QString());
    lblConfirm = makeLabel(frameConfirm, QStringLiteral("lblConfirm"), QStringLiteral("Are You Sure?"));
    cmdYes = makeButton(frameConfirm, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameConfirm, QStringLiteral("cmdNo"), QStringLiteral("No"));
    layOutQuestion(frameConfirm, lblConfirm, cmdYes, cmdNo);

    frameConfirmDelete = makePanel(this, QStringLiteral("frameConfirmDelete"), QString());
    lblConfirmDelete = makeLabel(frameConfirmDelete, QStringLiteral("lblConfirmDelete"),
                                 QStringLiteral("Are You Sure You Want to Delete This File?"));
    cmdFileDeleteYes = makeButton(frameConfirmDelete, QStringLiteral("cmdFileDeleteYes"), QStringLiteral("Yes"));
    cmdFileDeleteNo = makeButton(frameConfirmDelete, QStringLiteral("cmdFileDeleteNo"), QStringLiteral("No"));
    layOutQuestion(frameConfirmDelete, lblConfirmDelete, cmdFileDeleteYes, cmdFileDeleteNo);
}

void frmPreferences::buildView()
{
    frameView = makePanel(this, QStringLiteral("frameView"), QStringLiteral("Contents of Selected Configuration File"));
    lblWait = makeLabel(frameView, QStringLiteral("lblWait"), QStringLiteral("** Please Wait **"), false);
    // The value rows below use labels that makeValueLabels creates, so it must run before the grid
    // is filled. The project name caption is made here on its own.
    makeValueLabels(frameView);
    lblProjectNameCaption =
        makeLabel(frameView, QStringLiteral("lblProjectNameCaption"), QStringLiteral("Project Name:"));
    lblChar = makeLabel(frameView, QStringLiteral("lblChar"), QString(), false);

    // frameFileOptions is a child of frameView, so it is shown and hidden with the view.
    frameFileOptions = makePanel(frameView, QStringLiteral("frameFileOptions"), QStringLiteral("File Options"));
    cmdOpen = makeButton(frameFileOptions, QStringLiteral("cmdOpen"), QStringLiteral("Edit"), false);
    cmdDelete = makeButton(frameFileOptions, QStringLiteral("cmdDelete"), QStringLiteral("Delete"), false);
    cmdClose = makeButton(frameFileOptions, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* fileOptions = new QHBoxLayout(frameFileOptions);
    fileOptions->addWidget(cmdOpen);
    fileOptions->addWidget(cmdDelete);
    fileOptions->addWidget(cmdClose);

    frameUseFile = makePanel(frameView, QStringLiteral("frameUseFile"), QString(), true);
    lblUseFile = makeLabel(frameUseFile, QStringLiteral("lblUseFile"),
                           QStringLiteral("Use This Configuration  With Imported File?"));
    chkYes = makeCheckBox(frameUseFile, QStringLiteral("chkYes"), QStringLiteral("Yes"));
    cmdConfirm = makeButton(frameUseFile, QStringLiteral("cmdConfirm"), QStringLiteral("Confirm"), false);
    lblUseFile->setWordWrap(true);
    // The question above its answers, so the side panel stays narrow beside the values.
    auto* useFile = new QVBoxLayout(frameUseFile);
    useFile->addWidget(lblUseFile);
    auto* answers = new QHBoxLayout;
    answers->addWidget(chkYes);
    answers->addWidget(cmdConfirm);
    answers->addStretch(1);
    useFile->addLayout(answers);

    // cmdOpen_Click shows this panel when the characteristics grid has no row beyond its first, or
    // when the details screen cannot be prepared. Continue leads on to characteristic set-up.
    frameNoChar = makePanel(frameView, QStringLiteral("frameNoChar"), QString());
    lblNoChar = makeLabel(frameNoChar, QStringLiteral("lblNoChar"),
                          QStringLiteral("No Characteristics Configurations Have Been Set Up For This Configuration "
                                         "File.  Click Continue To Go To Characteristic Configuration Set Up."));
    lblNoChar->setWordWrap(true);
    cmdContinue = makeButton(frameNoChar, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"));
    auto* noChar = new QVBoxLayout(frameNoChar);
    noChar->addWidget(lblNoChar);
    noChar->addWidget(cmdContinue, 0, Qt::AlignLeft);

    // This makes MSFlexCharacteristics and lblCharacteristicsCaption, which the final layout adds,
    // so it must come before that layout.
    makeCharacteristicsGrid(frameView);

    // One value a row, each with the whole width beside the captions: a long value (project ids
    // and names are joined by "/") takes lines.
    auto* values = new QGridLayout;
    // row counts up from 0: the 17 pairs take rows 0 to 16, leaving row at 17 for lblChar in
    // column 0.
    int row = 0;
    addValueRow(values, row++, lblViewFileNameCaption, lblViewFileName);
    addValueRow(values, row++, lblOrganizationCaption, lblOrganization);
    addValueRow(values, row++, lblOrganizationNameCaption, lblOrganizationName);
    addValueRow(values, row++, lblTripCaption, lblTrip);
    addValueRow(values, row++, lblActivityTypeCaption, lblActivityType);
    addValueRow(values, row++, lblActivityCategoryCaption, lblActivityCategory);
    addValueRow(values, row++, lblMediumCaption, lblMedium);
    addValueRow(values, row++, lblSampleCollectionIDCaption, lblSampleCollectionID);
    addValueRow(values, row++, lblSampleTransportCaption, lblSampleTransport);
    addValueRow(values, row++, lblFieldGearIDCaption, lblFieldGearID);
    addValueRow(values, row++, lblGearTypeCaption, lblGearType);
    addValueRow(values, row++, lblGearConfigurationCaption, lblGearConfiguration);
    addValueRow(values, row++, lblPersonCaption, lblPerson);
    addValueRow(values, row++, lblProjectIDCaption, lblProjectID);
    addValueRow(values, row++, lblProjectNameCaption, lblProjectName);
    addValueRow(values, row++, lblDepthUnitsCaption, lblDepthUnits);
    addValueRow(values, row++, lblTimeZoneCaption, lblTimeZone);
    values->addWidget(lblChar, row, 0);
    // Column 1 takes all the spare width, so widening the window widens the values rather than
    // column 0.
    values->setColumnStretch(1, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(lblWait);
    side->addWidget(frameFileOptions);
    side->addWidget(frameUseFile);
    side->addWidget(frameNoChar);
    side->addStretch(1);
    // As wide as the file options; the wrapped texts take lines rather than the values' room.
    for (QWidget* panel : {static_cast<QWidget*>(frameUseFile), static_cast<QWidget*>(frameNoChar)})
        panel->setMaximumWidth(frameFileOptions->sizeHint().width());

    auto* top = new QHBoxLayout;
    // The values stretch at 1 and the side at 0, so the side column keeps its hinted width and the
    // values take the rest.
    top->addLayout(values, 1);
    top->addLayout(side, 0);

    auto* layout = new QVBoxLayout(frameView);
    layout->addLayout(top);
    layout->addWidget(lblCharacteristicsCaption);
    // Stretch 1 gives the characteristics grid all the spare height below the values.
    layout->addWidget(MSFlexCharacteristics, 1);
}

void frmPreferences::buildDescription()
{
    frameDescription = makePanel(this, QStringLiteral("frameDescription"), QString());
    lblDefaults = makeLabel(frameDescription, QStringLiteral("lblDefaults"),
                            QStringLiteral("Select The Configuration File That Will Be Used To Fill In Activity "
                                           "Details For The File Being Converted."),
                            false);
    lblDescription = makeLabel(frameDescription, QStringLiteral("lblDescription"),
                               QStringLiteral("This Sets Default Values For The Vantir Activity Information That Will "
                                              "Be Added To The Files Being Converted.  "));
    lblDefaults->setWordWrap(true);
    lblDescription->setWordWrap(true);
    auto* layout = new QVBoxLayout(frameDescription);
    layout->addWidget(lblDefaults);
    layout->addWidget(lblDescription);

    frameFileConverted = makePanel(this, QStringLiteral("frameFileConverted"), QStringLiteral("File Being Converted:"));
    lblFileConverted = makeLabel(frameFileConverted, QStringLiteral("lblFileConverted"));
    auto* converted = new QVBoxLayout(frameFileConverted);
    converted->addWidget(lblFileConverted);
}

void frmPreferences::connectHandlers()
{
    // Each handler is connected once, here, after every panel exists. The lambdas capture this and
    // call the form's own handler methods.
    onClick(optMarrowfenEdit, [this] { optMarrowfenEdit_Click(); });
    onClick(optMarrowfenNew, [this] { optMarrowfenNew_Click(); });
    onClick(optUseConfig, [this] { optUseConfig_Click(); });
    onClick(optKov, [this] { optKov_Click(); });
    onChange(txtFileName, [this] { txtFileName_Change(); });
    onMouseClick(txtFileName, [this] { txtFileName_Click(); });
    onClick(cmdNewFileSave, [this] { cmdNewFileSave_Click(); });
    onClick(cmdCreate, [this] { cmdCreate_Click(); });
    onClick(cmdReplaceYes, [this] { cmdReplaceYes_Click(); });
    onClick(cmdReplaceNo, [this] { cmdReplaceNo_Click(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    // The file list's own signals are connected directly: Click runs when an entry is picked.
    connect(filePreferences, &FileListBox::Click, this, [this] { filePreferences_Click(); });
    // After the list is refilled, a notice is shown only when the list reports one. An empty
    // report leaves the form's current notice untouched.
    connect(filePreferences, &FileListBox::Listed, this, [this] {
        if (!filePreferences->Notice().isEmpty())
            showNotice(filePreferences->Notice());
    });
    onClick(cmdClose, [this] { cmdClose_Click(); });
    onClick(cmdDelete, [this] { cmdDelete_Click(); });
    onClick(cmdFileDeleteYes, [this] { cmdFileDeleteYes_Click(); });
    onClick(cmdFileDeleteNo, [this] { cmdFileDeleteNo_Click(); });
    onClick(chkYes, [this] { chkYes_Click(); });
    onClick(cmdConfirm, [this] { cmdConfirm_Click(); });
    onClick(cmdOpen, [this] { cmdOpen_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
}
