/*
 * Runs manual entry of portable logger readings. The user first gives a number of data lines,
 * which sizes a labels grid with one row per line and a results grid with one heading row plus one
 * row per line. Continue then copies the labels into the results grid's column 1, where readings
 * go into the row-ID columns that setReadingColumns adds from column 2. Save appends a block made
 * of the line count, the row IDs and every results row to the file that portableBatchPath derives
 * from the names given by setBatchFileNames, then asks whether to enter more data. Both grids
 * colour the current cell and pass keys to an in-cell editor.
 */
#include "logger/frmPortableDataLogger.h"

#include "core/logger/portablebatch.h"
#include "flow/forms.h"
#include "logger/fileinfomenu.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/incelledit.h"
#include "platform/panelrows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace {
// The current cell's colour (12648200 in the toolkit's blue-green-red order).
const QColor currentCellColour(8, 255, 192);

// The main Return key and the keypad Enter key both count as Enter.
bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
}  // namespace

frmPortableDataLogger::frmPortableDataLogger(Forms& forms)
    : Form(forms, {QStringLiteral("frmPortableDataLogger"), QStringLiteral("Portable Data Logger"), Form::Texture::B,
                   false, QStringLiteral("c:\\fernholt\\FERNHOLT.HLP")})
{
    mnuFileInfo = addFileInfoEntry(this, mnuExit);
    buildDisplay();
    buildLines();
    buildResults();
    buildMoreData();
    // The hidden lines list is emptied on each Save.
    lstLines = new QListWidget(this);
    lstLines->setObjectName(QStringLiteral("lstLines"));
    lstLines->setVisible(false);
    body()->addWidget(lstLines);
    // The window it would open does not exist, so the entry is not offered.
    mnuFileInfo->setVisible(false);
    // The cursor starts on the first cell a user can type into.
    MSHFlexLabels->setCol(1);
    // The results cursor starts at row 1, column 1, the first cell below the fixed heading row and
    // right of the fixed number column.
    MSHFlexResults->setRow(1);
    MSHFlexResults->setCol(1);
    MSHFlexLabels->setTabKeyNavigation(false);
    MSHFlexResults->setTabKeyNavigation(false);
    resize(820, 640);
    connectHandlers();
}

void frmPortableDataLogger::connectHandlers()
{
    onChange(txtLines, [this] { txtLines_Change(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
    onClick(cmdLinesContinue, [this] { cmdLinesContinue_Click(); });
    onClick(cmdBack, [this] { cmdBack_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(chkDataYes, [this] { chkDataYes_Click(); });
    onClick(chkDataNo, [this] { chkDataNo_Click(); });
    onClick(chkStationYes, [this] { chkStationYes_Click(); });
    connect(MSHFlexLabels, &MSFlexGrid::EnterCell, this, [this] { MSHFlexLabels_EnterCell(); });
    connect(MSHFlexLabels, &MSFlexGrid::LeaveCell, this, [this] { MSHFlexLabels_LeaveCell(); });
    connect(MSHFlexLabels, &MSFlexGrid::KeyPress, this, [this](QKeyEvent* event) { MSHFlexLabels_KeyPress(event); });
    connect(MSHFlexResults, &MSFlexGrid::EnterCell, this, [this] { MSHFlexResults_EnterCell(); });
    connect(MSHFlexResults, &MSFlexGrid::LeaveCell, this, [this] { MSHFlexResults_LeaveCell(); });
    connect(MSHFlexResults, &MSFlexGrid::KeyPress, this, [this](QKeyEvent* event) { MSHFlexResults_KeyPress(event); });
}

void frmPortableDataLogger::buildDisplay()
{
    frameDisplay = makePanel(this, QStringLiteral("frameDisplay"), QString(), true);
    // Each entry pairs the member that receives the label with its object name and caption, so the
    // loop below creates and places all seven.
    const struct {
        QLabel** label;
        const char* name;
        const char* caption;
    } shown[] = {{&lblTrip, "lblTrip", "Trip ID:"},
                 {&lblStation, "lblStation", "Station ID:"},
                 {&lblVisit, "lblVisit", "Visit Number:"},
                 {&lblActivity, "lblActivity", "Activity ID:"},
                 {&lblProject, "lblProject", "Project ID:"},
                 {&lblStartDate, "lblStartDate", "Start Date:"},
                 {&lblStartTime, "lblStartTime", "Start Time:"}};
    auto* grid = new QGridLayout(frameDisplay);
    int at = 0;
    for (const auto& item : shown) {
        *item.label = makeLabel(frameDisplay, QString::fromLatin1(item.name));
        // Two columns of caption and value.
        const int row = at / 2;
        // For example, the fourth item (Activity) gets row 1 and columns 2 and 3, and the seventh
        // sits alone in row 3, columns 0 and 1.
        const int col = (at % 2) * 2;
        grid->addWidget(fixedText(frameDisplay, QString::fromLatin1(item.caption)), row, col);
        grid->addWidget(*item.label, row, col + 1);
        ++at;
    }
    // Only the value columns 1 and 3 stretch, so the captions keep their width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    body()->addWidget(frameDisplay);
}

void frmPortableDataLogger::buildLines()
{
    frameLines = makePanel(this, QStringLiteral("frameLines"), QStringLiteral("Enter Number Of Data Lines"), true);
    txtLines = makeTextBox(frameLines, QStringLiteral("txtLines"));
    cmdContinue = makeButton(frameLines, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);
    addRow(new QVBoxLayout(frameLines),
           {fixedText(frameLines, QStringLiteral("Number of Data Lines:")), txtLines, cmdContinue});
    body()->addWidget(frameLines);

    frameLabelLines = makePanel(this, QStringLiteral("frameLabelLines"), QStringLiteral("Enter Data Line Labels"));
    // Fixed column 0 holds the line numbers and column 1 the labels; there is no fixed heading
    // row.
    MSHFlexLabels = new MSFlexGrid(frameLabelLines, QStringLiteral("MSHFlexLabels"), 2, 2);
    MSHFlexLabels->setFixedRows(0);
    MSHFlexLabels->setFixedCols(1);
    cmdLinesContinue = makeButton(frameLabelLines, QStringLiteral("cmdLinesContinue"), QStringLiteral("Continue =>"));
    auto* labels = new QVBoxLayout(frameLabelLines);
    labels->addLayout(captionRow(frameLabelLines, {"Line #", "Line Label"}));
    labels->addWidget(MSHFlexLabels, 1);
    addRow(labels, {cmdLinesContinue});
    body()->addWidget(frameLabelLines, 1);
}

void frmPortableDataLogger::buildResults()
{
    frameResults = makePanel(this, QStringLiteral("frameResults"), QStringLiteral("Results"));
    // Fixed row 0 holds the row IDs from column 2 onward, fixed column 0 the line numbers, and
    // column 1 the labels.
    MSHFlexResults = new MSFlexGrid(frameResults, QStringLiteral("MSHFlexResults"), 2, 2);
    MSHFlexResults->setFixedRows(1);
    MSHFlexResults->setFixedCols(1);
    cmdBack = makeButton(frameResults, QStringLiteral("cmdBack"), QStringLiteral("<= Back"));
    cmdSave = makeButton(frameResults, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    auto* results = new QVBoxLayout(frameResults);
    results->addWidget(fixedText(frameResults, QStringLiteral("Use Arrow Keys To Move Between Data Cells")));
    results->addLayout(captionRow(frameResults, {"Line #", "Label", "Row ID:"}));
    results->addWidget(MSHFlexResults, 1);
    addRow(results, {cmdBack, cmdSave});
    body()->addWidget(frameResults, 1);
}

void frmPortableDataLogger::buildMoreData()
{
    frameEnterMoreData = makePanel(this, QStringLiteral("frameEnterMoreData"), QString());
    chkDataYes = makeCheckBox(frameEnterMoreData, QStringLiteral("chkDataYes"), QStringLiteral("Yes"));
    chkDataNo = makeCheckBox(frameEnterMoreData, QStringLiteral("chkDataNo"), QStringLiteral("No"));
    cmdMoreData = makeButton(frameEnterMoreData, QStringLiteral("cmdMoreData"), QStringLiteral("Confirm =>"), false);
    addRow(new QVBoxLayout(frameEnterMoreData),
           {fixedText(frameEnterMoreData, QStringLiteral("Do You Want To Enter More Data ?")), chkDataYes, chkDataNo,
            cmdMoreData});
    body()->addWidget(frameEnterMoreData);

    frameMoreData = makePanel(this, QStringLiteral("frameMoreData"), QStringLiteral("More Data Options:"));
    chkStationYes = makeCheckBox(frameMoreData, QStringLiteral("chkStationYes"), QStringLiteral("Station"));
    chkVisitYes = makeCheckBox(frameMoreData, QStringLiteral("chkVisitYes"), QStringLiteral("Visit"));
    chkVisitYes->setEnabled(false);
    cmdMoreDataContinue = makeButton(frameMoreData, QStringLiteral("cmdMoreDataContinue"), QStringLiteral("Continue =>"));
    addRow(new QVBoxLayout(frameMoreData),
           {fixedText(frameMoreData, QStringLiteral("Check Box To Enter More Data For Same:")), chkStationYes, chkVisitYes,
            cmdMoreDataContinue});
    body()->addWidget(frameMoreData);
}

void frmPortableDataLogger::Form_Load() { MSHFlexLabels->setColWidth(1, 2500); }

void frmPortableDataLogger::setReadingColumns(const QStringList& rowIds)
{
    // The grid keeps two leading columns and adds one per row ID; for example, 3 IDs give 5
    // columns, with the IDs in heading cells 2 to 4.
    MSHFlexResults->setCols(2 + static_cast<int>(rowIds.size()));
    for (int i = 0; i < rowIds.size(); ++i)
        MSHFlexResults->setTextMatrix(0, 2 + i, rowIds.at(i));
}

void frmPortableDataLogger::setBatchFileNames(const QString& newFileName, const QString& chosenFileName)
{
    // The names are only kept here; Save turns them into the output path.
    newFileName_ = newFileName;
    chosenFileName_ = chosenFileName;
}

// --- Number of data lines and their labels --------------------------------------------------------

void frmPortableDataLogger::txtLines_Change() { cmdContinue->setEnabled(!txtLines->text().isEmpty()); }

void frmPortableDataLogger::cmdContinue_Click()
{
    QString problem;
    // The count is parsed from the text box; an empty result means it was refused, with the reason
    // in problem.
    const auto number = dataLineNumber(txtLines->text(), &problem);
    if (!number) {
        showNotice(problem);
        return;
    }
    clearNotice();
    frameLabelLines->setVisible(true);
    // Rows that remain keep their cells; the line numbers are written anew.
    MSHFlexLabels->setRows(roundHalfEven(*number));
    // The results grid gets one extra row for its heading; for example, 3 lines give 3 label rows
    // and 4 result rows.
    MSHFlexResults->setRows(roundHalfEven(*number + 1));
    // Label row 0 and result row 1 both show line number 1, so the same line carries the same
    // number in both grids.
    for (int row = 0; row < MSHFlexLabels->Rows(); ++row)
        MSHFlexLabels->setTextMatrix(row, 0, QString::number(row + 1));
    for (int row = 1; row < MSHFlexResults->Rows(); ++row)
        MSHFlexResults->setTextMatrix(row, 0, QString::number(row));
}

void frmPortableDataLogger::cmdLinesContinue_Click()
{
    frameLabelLines->setVisible(false);
    frameLines->setVisible(false);
    frameResults->setVisible(true);
    // A label without a line below it in the results grid (2.5 lines give 2 labels, 1.5 only 1 line) stays behind.
    const int lines = std::min(MSHFlexLabels->Rows(), MSHFlexResults->Rows() - 1);
    for (int row = 0; row < lines; ++row)
        MSHFlexResults->setTextMatrix(row + 1, 1, MSHFlexLabels->TextMatrix(row, 1));
    // The cursor goes to the first reading cell in column 2, or to column 1 when no row-ID columns
    // exist, and only when a data row exists.
    if (MSHFlexResults->Rows() > 1) {
        MSHFlexResults->setRow(1);
        MSHFlexResults->setCol(std::min(2, MSHFlexResults->Cols() - 1));
    }
    // Focus moves to the grid so the arrow keys work at once.
    MSHFlexResults->setFocus();
}

void frmPortableDataLogger::cmdBack_Click()
{
    // Back keeps both grids' contents, so a second Continue rewrites only the numbers and labels.
    frameResults->setVisible(false);
    frameLabelLines->setVisible(true);
    frameLines->setVisible(true);
}

// --- Save -----------------------------------------------------------------------------------------

QList<QStringList> frmPortableDataLogger::dataLines() const
{
    QList<QStringList> lines;
    // Every row below the heading is taken, each with all of its columns, including the line
    // number and label.
    for (int row = 1; row < MSHFlexResults->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < MSHFlexResults->Cols(); ++col)
            cells.append(MSHFlexResults->TextMatrix(row, col));
        lines.append(cells);
    }
    return lines;
}

void frmPortableDataLogger::cmdSave_Click()
{
    QString problem;
    const QString path = portableBatchPath(newFileName_, chosenFileName_, &problem);
    if (path.isEmpty()) {
        showNotice(problem);
        return;
    }
    lstLines->clear();
    QStringList rowIds;
    // The row IDs are read back from the heading row, starting at column 2.
    for (int col = 2; col < MSHFlexResults->Cols(); ++col)
        rowIds.append(MSHFlexResults->TextMatrix(0, col));
    // The count is passed as typed rather than as rounded, and the block is appended, so each Save
    // adds another block to the file.
    const CommaLines block = portableBatchBlock(txtLines->text(), rowIds, dataLines());
    const WriteResult written = appendBlock(forms.host(path), block);
    if (!written.ok) {
        showNotice(written.error);
        return;
    }
    clearNotice();
    // The more-data question appears only after a successful append.
    frameEnterMoreData->setVisible(true);
}

// --- "Do You Want To Enter More Data ?" -----------------------------------------------------------

void frmPortableDataLogger::chkDataYes_Click()
{
    // Ticking Yes unticks No and enables Confirm; when both end up unticked, Confirm is disabled.
    if (value(chkDataYes) == 1) {
        setValue(chkDataNo, 0);
        cmdMoreData->setEnabled(true);
    }
    if (value(chkDataYes) == 0 && value(chkDataNo) == 0)
        cmdMoreData->setEnabled(false);
}

void frmPortableDataLogger::chkDataNo_Click()
{
    if (value(chkDataNo) == 1) {
        setValue(chkDataYes, 0);
        cmdMoreData->setEnabled(true);
    }
    // When unticking No leaves both boxes empty, the More Data options panel is hidden.
    if (value(chkDataYes) == 0 && value(chkDataNo) == 0)
        frameMoreData->setVisible(false);
}

void frmPortableDataLogger::chkStationYes_Click()
{
    // Visit can be ticked only while Station is ticked; unticking Station clears Visit and
    // disables it.
    if (value(chkStationYes) == 1) {
        chkVisitYes->setEnabled(true);
        return;
    }
    setValue(chkVisitYes, 0);
    chkVisitYes->setEnabled(false);
}

void frmPortableDataLogger::mnuExit_Click()
{
    hide();
    forms.frmStart().show();
}

// --- In-cell editing ------------------------------------------------------------------------------

void frmPortableDataLogger::MSHFlexLabels_EnterCell()
{
    // The cell being entered takes the highlight colour, and the leave handler restores the
    // palette's base colour.
    MSHFlexLabels->setCellBackColor(MSHFlexLabels->Row(), MSHFlexLabels->Col(), currentCellColour);
}

void frmPortableDataLogger::MSHFlexLabels_LeaveCell()
{
    const int row = MSHFlexLabels->Row();
    MSHFlexLabels->setCellBackColor(row, MSHFlexLabels->Col(), MSHFlexLabels->palette().color(QPalette::Base));
    // Leaving a label cell copies its text to the results row below its own index, but only when
    // that row exists; for example, label row 0 goes to result row 1.
    if (MSHFlexLabels->Col() == 1 && row + 1 < MSHFlexResults->Rows())
        MSHFlexResults->setTextMatrix(row + 1, 1, MSHFlexLabels->TextMatrix(row, 1));
}

void frmPortableDataLogger::MSHFlexResults_EnterCell()
{
    MSHFlexResults->setCellBackColor(MSHFlexResults->Row(), MSHFlexResults->Col(), currentCellColour);
}

void frmPortableDataLogger::MSHFlexResults_LeaveCell()
{
    MSHFlexResults->setCellBackColor(MSHFlexResults->Row(), MSHFlexResults->Col(),
                                     MSHFlexResults->palette().color(QPalette::Base));
}

bool frmPortableDataLogger::skippedKey(QKeyEvent* event)
{
    // "+", "=", "-" and "_" would put captions of items this screen does not have into the cell.
    const bool skipped = event->key() == Qt::Key_Escape
                         || (event->text().size() == 1 && QStringLiteral("+=-_").contains(event->text()));
    // The key is accepted so the grid does not act on it; Escape is dropped the same way.
    if (skipped)
        event->accept();
    return skipped;
}

void frmPortableDataLogger::MSHFlexLabels_KeyPress(QKeyEvent* event)
{
    if (skippedKey(event))
        return;
    if (isEnter(*event)) {
        event->accept();
        // In the labels grid, Enter moves the cursor down one row instead of editing the cell.
        CellDown(*MSHFlexLabels, 1);
        return;
    }
    // Every other key goes to the in-cell editor of the current cell.
    editCellByKey(*MSHFlexLabels, event);
}

// The user moves between readings with the arrow keys; Enter does nothing here.
void frmPortableDataLogger::MSHFlexResults_KeyPress(QKeyEvent* event)
{
    if (skippedKey(event))
        return;
    if (isEnter(*event)) {
        event->accept();
        return;
    }
    // Every key that is not dropped and not Enter goes to the in-cell editor.
    editCellByKey(*MSHFlexResults, event);
}
