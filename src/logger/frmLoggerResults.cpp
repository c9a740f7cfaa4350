/*
 * Runs the second screen of the logger road: the organization's characteristic groups, the chosen
 * group's rows, and the File Converted panel. The installation screen first moves the logger
 * file's table into the hidden MSFlexLog grid, then calls listGroupsOf, showGroupList and show in
 * that order. Clicking a group queries its rows using the organization held on the installation
 * screen's label. Convert appends a block built from the group name, the row IDs and the logger
 * table to the same output file whose head lines the installation screen wrote. A ticked box and
 * Continue end the road, and both screens and the start screen's file choice are reset.
 */
#include "logger/frmLoggerResults.h"

#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "core/host/memoryshortage.h"
#include "core/logger/loggeroutput.h"
#include "flow/forms.h"
#include "logger/frmLogger.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QGridLayout>
#include <QRadioButton>

frmLoggerResults::frmLoggerResults(Forms& forms)
    : Form(forms, {QStringLiteral("frmLoggerResults"), QStringLiteral("Data Logger Results"), Form::Texture::A, false,
                   marrowfen::helpFile})
{
    buildGroups();
    buildConverted();

    // The work grid starts with no rows and one column per logger field; with no fixed rows or
    // columns, every row is a record, and it is never shown.
    MSFlexLog = new MSFlexGrid(this, QStringLiteral("MSFlexLog"), 0, loggerFieldCount);
    MSFlexLog->setFixedRows(0);
    MSFlexLog->setFixedCols(0);
    MSFlexLog->setVisible(false);
    body()->addWidget(MSFlexLog);

    resize(820, 640);
    connectHandlers();
}

void frmLoggerResults::connectHandlers()
{
    connect(MSHFlexCharGroup, &MSHFlexGrid::Click, this, [this] { MSHFlexCharGroup_Click(); });
    onClick(chkYes, [this] { chkYes_Click(); });
    onClick(chkNo, [this] { chkNo_Click(); });
    onClick(cmdConvert, [this] { cmdConvert_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
}

void frmLoggerResults::buildGroups()
{
    frameCharacteristicGroup =
        makePanel(this, QStringLiteral("frameCharacteristicGroup"), QStringLiteral("Characteristic Groups"), true);
    AdodcCharGroup = new DataControl(this, QStringLiteral("AdodcCharGroup"));
    MSHFlexCharGroup = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexCharGroup"));
    MSHFlexCharGroup->setDataSource(AdodcCharGroup);
    // The group grid's layout is set here, while the characteristics grid's is set in Form_Load.
    MSHFlexCharGroup->setColumnLayout(storedColumnLayout(u"frmLoggerResults", u"MSHFlexCharGroup"));
    lblCharGroup = makeValueLabel(frameCharacteristicGroup, QStringLiteral("lblCharGroup"));
    AdodcCharacteristics = new DataControl(this, QStringLiteral("AdodcCharacteristics"));
    MSHFlexChars = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexChars"));
    MSHFlexChars->setDataSource(AdodcCharacteristics);
    // The characteristics grid stays hidden until a group lookup succeeds.
    MSHFlexChars->setVisible(false);
    cmdConvert = makeButton(frameCharacteristicGroup, QStringLiteral("cmdConvert"), QStringLiteral("Convert =>"));

    auto* column = new QVBoxLayout(frameCharacteristicGroup);
    column->addWidget(MSHFlexCharGroup);
    addRow(column, {fixedText(frameCharacteristicGroup, QStringLiteral("Characteristic Group:")), lblCharGroup});
    column->addWidget(fixedText(frameCharacteristicGroup, QStringLiteral("Characteristics:")));
    column->addLayout(captionRow(frameCharacteristicGroup, {"Row ID", "Name", "Units of Measure"}));
    column->addWidget(MSHFlexChars);
    auto* convert = new QHBoxLayout;
    convert->addStretch(1);
    convert->addWidget(cmdConvert);
    column->addLayout(convert);
    body()->addWidget(frameCharacteristicGroup, 1);
}

void frmLoggerResults::buildConverted()
{
    frameConverted = makePanel(this, QStringLiteral("frameConverted"), QStringLiteral("File Converted"));
    lblConvertedFile = makeLabel(frameConverted, QStringLiteral("lblConvertedFile"));
    chkYes = makeCheckBox(frameConverted, QStringLiteral("chkYes"), QStringLiteral("Import Another Data Logger File"));
    chkNo = makeCheckBox(frameConverted, QStringLiteral("chkNo"), QStringLiteral("Quit"));
    // Continue is enabled only when one of the two boxes is ticked.
    cmdContinue = makeButton(frameConverted, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);

    auto* column = new QVBoxLayout(frameConverted);
    column->addWidget(lblConvertedFile);
    column->addWidget(
        wrappedText(frameConverted, QStringLiteral("This File Is Ready To Be Loaded Into Vantir.  Please Follow The "
                                                   "Instructions In \"%1\" ")
                                        .arg(marrowfen::loggerInstructionsFile)));
    addRow(column, {chkYes, chkNo, cmdContinue});
    body()->addWidget(frameConverted);
}

void frmLoggerResults::Form_Load()
{
    // The stored layout is applied first, and the three widths after it take precedence for the
    // first three columns.
    MSHFlexChars->setColumnLayout(storedColumnLayout(u"frmLoggerResults", u"MSHFlexChars"));
    MSHFlexChars->setColWidth(0, 1800);
    MSHFlexChars->setColWidth(1, 3200);
    MSHFlexChars->setColWidth(2, 2000);
}

// A failed lookup leaves the group and its rows as they were, so they always belong together.
void frmLoggerResults::MSHFlexCharGroup_Click()
{
    const QString group = ChosenCell(*MSHFlexCharGroup, 0);
    // Both query values are trimmed; the organization is read from the installation screen, which
    // keeps it untrimmed.
    const QString organization = trimBlanks(forms.frmLogger().lblOrganization->text());
    if (!RunLookupQuery(forms, *AdodcCharacteristics, sql::loggerGroupRows,
                        {organization, trimBlanks(group)}))
        return;
    lblCharGroup->setText(group);
    MSHFlexChars->setVisible(true);
}

// Ticking one box unticks the other; unticking does nothing else.
void frmLoggerResults::chkYes_Click()
{
    if (value(chkYes) == 0)
        return;
    setValue(chkNo, 0);
    cmdContinue->setEnabled(true);
}

void frmLoggerResults::chkNo_Click()
{
    if (value(chkNo) == 0)
        return;
    setValue(chkYes, 0);
    cmdContinue->setEnabled(true);
}

QStringList frmLoggerResults::rowIds() const
{
    QStringList ids;
    // Row 0 is skipped as the heading, so a grid of 4 rows yields 3 row IDs from column 0.
    for (int row = 1; row < MSHFlexChars->Rows(); ++row)
        ids.append(MSHFlexChars->TextMatrix(row, 0));
    return ids;
}

// Each Convert appends a block built from the values as loaded, so a second Convert repeats the first.
void frmLoggerResults::cmdConvert_Click()
{
    QString problem;
    // This is the same path that the installation screen's head lines were written to, so each
    // block lands after them.
    const QString path = groupOutputPath(forms.frmStart().lblSelectedFile->text(), &problem);
    if (path.isEmpty()) {
        showNotice(problem);
        return;
    }
    WriteResult written;
    // The block is built and appended inside the memory guard; if the guard reports a shortage,
    // the result is replaced with the memory notice.
    if (!ranWithinMemory([&] {
            written = appendBlock(forms.host(path), loggerGroupBlock(lblCharGroup->text(), rowIds(), MSFlexLog->table()));
        }))
        written = {false, notEnoughMemoryToConvert()};
    if (!written.ok) {
        showNotice(written.error);
        return;
    }
    // Only a successful append shows the File Converted panel and the path it wrote to.
    clearNotice();
    frameConverted->setVisible(true);
    lblConvertedFile->setText(path);
}

void frmLoggerResults::endRoad()
{
    // Ending the road disables Continue and hides the panel; the ticks are left as they are.
    cmdContinue->setEnabled(false);
    frameConverted->setVisible(false);

    forms.frmLogger().clearChoices();

    frmStart& start = forms.frmStart();
    start.clearFileChoice();

    hide();
    start.show();
}

void frmLoggerResults::cmdContinue_Click()
{
    // With Yes ticked, the start screen returns with its file chooser; with No ticked, the chooser
    // is hidden first. With neither ticked, nothing happens.
    if (value(chkYes) == 1) {
        endRoad();
    } else if (value(chkNo) == 1) {
        forms.frmStart().hideFileChooser();
        endRoad();
    }
}

void frmLoggerResults::mnuExit_Click()
{
    // Exit goes back to the installation screen, not to the start screen.
    hide();
    forms.frmLogger().show();
}

// --- Steps of other screens -----------------------------------------------------------------------

void frmLoggerResults::showGroupList()
{
    MSHFlexCharGroup->setVisible(true);
    MSFlexLog->setVisible(false);
}

bool frmLoggerResults::listGroupsOf(const QString& organization)
{
    return RunLookupQuery(forms, *AdodcCharGroup, sql::loggerGroups, {organization});
}

void frmLoggerResults::takeLogRecords(FlexTable&& records)
{
    // The grid takes the records with the fixed logger field count as its column count.
    MSFlexLog->setTable(std::move(records), loggerFieldCount);
}
