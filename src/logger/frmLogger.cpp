/*
 * Runs the first screen of the logger road: a Yes/No question about converting the chosen logger
 * file, then the organization, installation and log file choices, then Continue. Yes reads the
 * file into a table and hands it to the group conversion screen's hidden grid, then fills the
 * organization grid. Each grid click runs the lookup for the next grid and copies the choice into
 * the summary labels, which later steps read back as their only record of the choices. Continue
 * writes the output file's head lines and, only then, lists the organization's groups on the
 * conversion screen and switches to it. clearChoices is called by that screen when the road ends.
 */
#include "logger/frmLogger.h"

#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "core/host/busypointer.h"
#include "core/host/memoryshortage.h"
#include "core/logger/loggeroutput.h"
#include "flow/forms.h"
#include "logger/frmLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>

// The panels are built top to bottom in the order they appear, and the Continue row is added last
// so it sits under every panel; a log file row click is the only step here that enables Continue.
frmLogger::frmLogger(Forms& forms)
    : Form(forms, {QStringLiteral("frmLogger"), QStringLiteral("Automatic Data Loggers"), Form::Texture::A, false,
                   marrowfen::helpFile})
{
    buildQuestion();
    buildChoices();
    buildSummary();
    cmdContinue = makeButton(this, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(cmdContinue);
    body()->addLayout(next);
    resize(820, 640);
    // Runs after every build step, because each connection needs its widget already created.
    connectHandlers();
}

void frmLogger::connectHandlers()
{
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    // The three grids report clicks through their own Click signal rather than through onClick.
    connect(MSHFlexOrganization, &MSHFlexGrid::Click, this, [this] { MSHFlexOrganization_Click(); });
    connect(MSHFlexADL, &MSHFlexGrid::Click, this, [this] { MSHFlexADL_Click(); });
    connect(MSHFlexLogFile, &MSHFlexGrid::Click, this, [this] { MSHFlexLogFile_Click(); });
    onClick(cmdBack, [this] { cmdBack_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
}

void frmLogger::buildQuestion()
{
    frameImport = makePanel(this, QStringLiteral("frameImport"), QString(), true);
    cmdYes = makeButton(frameImport, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameImport, QStringLiteral("cmdNo"), QStringLiteral("No"));
    addRow(new QVBoxLayout(frameImport),
           {fixedText(frameImport, QStringLiteral("Convert This File To Vantir Format?")), cmdYes, cmdNo});
    body()->addWidget(frameImport);

    lblLoggerDetails = makeLabel(this, QStringLiteral("lblLoggerDetails"), QStringLiteral("Logger Details"));
    lstDetails = new QListWidget(this);
    lstDetails->setObjectName(QStringLiteral("lstDetails"));
    // The details list is capped at 100 pixels high so the panels below it stay in view.
    lstDetails->setMaximumHeight(100);
    body()->addWidget(lblLoggerDetails);
    body()->addWidget(lstDetails);

    frameNote = makePanel(this, QStringLiteral("frameNote"), QString(), true);
    lblNote = makeLabel(frameNote, QStringLiteral("lblNote"),
                        QStringLiteral("Data Logger Files Must Be Loaded Into Vantir With The 'Batch Update' Function In "
                                       "The Vantir Data Entry Module.  See 'Help\" For Details."));
    lblNote->setWordWrap(true);
    (new QVBoxLayout(frameNote))->addWidget(lblNote);
    body()->addWidget(frameNote);

    lblSelectedFile = makeLabel(this, QStringLiteral("lblSelectedFile"));
    addRow(body(), {fixedText(this, QStringLiteral("Selected File Name:")), lblSelectedFile});
}

void frmLogger::buildChoices()
{
    frameDetails = makePanel(this, QStringLiteral("frameDetails"),
                             QStringLiteral("Organization/Log File Name/Installation IDSelection"));
    AdodcOrganization = new DataControl(this, QStringLiteral("AdodcOrganization"));
    MSHFlexOrganization = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexOrganization"));
    MSHFlexOrganization->setDataSource(AdodcOrganization);
    lblInstallationLabel = makeLabel(frameDetails, QStringLiteral("lblInstallationLabel"),
                                     QStringLiteral("Installation ID:"), false);
    AdodcADL = new DataControl(this, QStringLiteral("AdodcADL"));
    MSHFlexADL = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexADL"));
    MSHFlexADL->setDataSource(AdodcADL);
    // The installation grid stays hidden until an organization lookup succeeds.
    MSHFlexADL->setVisible(false);
    lblLogFileLabel = makeLabel(frameDetails, QStringLiteral("lblLogFileLabel"), QStringLiteral("Log File Name:"), false);
    AdodcLogFile = new DataControl(this, QStringLiteral("AdodcLogFile"));
    MSHFlexLogFile = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexLogFile"));
    MSHFlexLogFile->setDataSource(AdodcLogFile);
    // The log file grid stays hidden until an installation lookup succeeds.
    MSHFlexLogFile->setVisible(false);
    cmdBack = makeButton(frameDetails, QStringLiteral("cmdBack"), QStringLiteral("<= Back"));

    auto* column = new QVBoxLayout(frameDetails);
    column->addWidget(fixedText(frameDetails, QStringLiteral("Select Organization:")));
    column->addWidget(MSHFlexOrganization);
    column->addWidget(lblInstallationLabel);
    column->addWidget(MSHFlexADL);
    column->addWidget(lblLogFileLabel);
    column->addWidget(MSHFlexLogFile);
    addRow(column, {cmdBack});
    body()->addWidget(frameDetails, 1);
}

void frmLogger::buildSummary()
{
    FrameDetailsDisplay = makePanel(this, QStringLiteral("FrameDetailsDisplay"), QString());
    lblOrganization = makeValueLabel(FrameDetailsDisplay, QStringLiteral("lblOrganization"));
    lblOrganizationName = makeValueLabel(FrameDetailsDisplay, QStringLiteral("lblOrganizationName"));
    lblInstallationID = makeValueLabel(FrameDetailsDisplay, QStringLiteral("lblInstallationID"));
    lblLogFile = makeValueLabel(FrameDetailsDisplay, QStringLiteral("lblLogFile"));
    auto* column = new QVBoxLayout(FrameDetailsDisplay);
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Organization:")), lblOrganization, lblOrganizationName});
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Installation ID:")), lblInstallationID});
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Log File Name:")), lblLogFile});
    body()->addWidget(FrameDetailsDisplay);
}

void frmLogger::Form_Load()
{
    // Each grid takes the column layout stored under this screen's name and the grid's name; the
    // organization and installation grids pass two widths each, and the log file grid passes none.
    MSHFlexOrganization->setColumnLayout(storedColumnLayout(u"frmLogger", u"MSHFlexOrganization", {1800, 3000}));
    MSHFlexADL->setColumnLayout(storedColumnLayout(u"frmLogger", u"MSHFlexADL", {1000, 2000}));
    MSHFlexLogFile->setColumnLayout(storedColumnLayout(u"frmLogger", u"MSHFlexLogFile"));
}

// --- The question ---------------------------------------------------------------------------------

bool frmLogger::loadLoggerGrid()
{
    // The chosen path is read back from the label, so an empty label means no file was chosen.
    const QString path = lblSelectedFile->text();
    if (path.isEmpty()) {
        showNotice(QStringLiteral("No logger file is chosen."));
        return false;
    }
    // The busy pointer is held until the method returns, so it covers the read and the size check.
    const BusyPointer busy;
    QString error;
    // The host form of the path is encoded for the file system, and the plain path is used in
    // messages; on failure the result is empty and error holds the text.
    std::optional<FlexTable> records = readChosenLoggerTable(QFile::encodeName(forms.host(path)), path, &error);
    // The grid keeps an entry for every row beside the table.
    if (records && !MSFlexGrid::roomForRows(records->rowCount())) {
        records.reset();
        // Dropping the table sends the memory shortage through the same notice path as a read
        // failure.
        error = fileError(QStringLiteral("read"), path, notEnoughMemoryForFile());
    }
    if (!records) {
        showNotice(error);
        return false;
    }
    // The table is moved into the conversion screen's grid, so this screen keeps no copy of the
    // records.
    forms.frmLoggerResults().takeLogRecords(std::move(*records));
    return true;
}

void frmLogger::cmdYes_Click()
{
    // The question stays while the file cannot be read.
    if (!loadLoggerGrid())
        return;
    // The question and details give way to the choices and summary only after the file has loaded.
    lstDetails->setVisible(false);
    frameImport->setVisible(false);
    lblLoggerDetails->setVisible(false);
    frameDetails->setVisible(true);
    FrameDetailsDisplay->setVisible(true);
    // The organization grid is redrawn only when its lookup succeeds.
    if (RunLookupQuery(forms, *AdodcOrganization, sql::organizationsById))
        MSHFlexOrganization->Refresh();
}

void frmLogger::cmdNo_Click()
{
    // No leaves the road and returns to the start screen; the Exit menu does the same.
    hide();
    forms.frmStart().show();
}

void frmLogger::mnuExit_Click() { cmdNo_Click(); }

// --- Organization, installation and operating period ----------------------------------------------

// A failed lookup leaves the choices as they were, so no grid shows another organization's rows.
void frmLogger::MSHFlexOrganization_Click()
{
    // Column 0 holds the organization code and column 1 its name; the code is trimmed for the
    // query, but the label keeps it as shown in the grid.
    const QString organization = ChosenCell(*MSHFlexOrganization, 0);
    if (!RunLookupQuery(forms, *AdodcADL, sql::loggerInstallations, {trimBlanks(organization)}))
        return;
    lblOrganization->setText(organization);
    lblOrganizationName->setText(ChosenCell(*MSHFlexOrganization, 1));
    lblInstallationLabel->setVisible(true);
    MSHFlexADL->setVisible(true);
    // A new organization hides the log file step again, so it reappears only after an installation
    // is chosen.
    lblLogFileLabel->setVisible(false);
    MSHFlexLogFile->setVisible(false);
}

void frmLogger::MSHFlexADL_Click()
{
    const QString installation = ChosenCell(*MSHFlexADL, 0);
    // The organization comes from the summary label set by the previous click, trimmed again
    // because that label keeps it untrimmed.
    if (!RunLookupQuery(forms, *AdodcLogFile, sql::loggerOperatingPeriods,
                        {trimBlanks(lblOrganization->text())}))
        return;
    lblInstallationID->setText(installation);
    lblLogFileLabel->setVisible(true);
    MSHFlexLogFile->setVisible(true);
}

void frmLogger::MSHFlexLogFile_Click()
{
    // This is the only step in this file that enables Continue.
    lblLogFile->setText(ChosenCell(*MSHFlexLogFile, 0));
    cmdContinue->setEnabled(true);
}

// Back returns to the question without clearing the choices or the summary labels.
void frmLogger::cmdBack_Click()
{
    frameDetails->setVisible(false);
    FrameDetailsDisplay->setVisible(false);
    frameImport->setVisible(true);
    lstDetails->setVisible(true);
    lblLoggerDetails->setVisible(true);
}

// --- Continue -------------------------------------------------------------------------------------

bool frmLogger::writeHeadLines()
{
    QString problem;
    // The output path is derived from the start screen's selected file; an empty result means it
    // was refused, with the reason in problem.
    const QString path = groupOutputPath(forms.frmStart().lblSelectedFile->text(), &problem);
    if (path.isEmpty()) {
        showNotice(problem);
        return false;
    }
    // The head lines are built from the three summary labels as shown, and the result carries its
    // own problem text when it cannot be built.
    const CommaLines head = loggerHeadLines(lblOrganization->text(), lblInstallationID->text(), lblLogFile->text());
    if (!head.ok()) {
        showNotice(head.problem);
        return false;
    }
    // The file is replaced whole, so each Continue starts the output afresh, and the conversion
    // screen's Convert appends its blocks after these lines.
    const WriteResult written = replaceFileWhole(forms.host(path), head.bytes);
    if (!written.ok)
        showNotice(written.error);
    return written.ok;
}

void frmLogger::cmdContinue_Click()
{
    // The head lines are written before the group lookup, so a failed lookup leaves the new head
    // lines already in the file.
    if (!writeHeadLines())
        return;
    frmLoggerResults& results = forms.frmLoggerResults();
    if (!results.listGroupsOf(trimBlanks(lblOrganization->text()))) {
        // The lookup's control sits on the hidden group screen; the user is here.
        showNotice(results.noticeText());
        return;
    }
    // Any earlier notice is cleared before the switch so it does not remain on this hidden screen.
    clearNotice();
    results.showGroupList();
    hide();
    results.show();
}

// --- Steps of other screens -----------------------------------------------------------------------

void frmLogger::clearChoices()
{
    // Clearing the selected file label makes a later Yes stop with the "no file chosen" notice
    // until the label is set again.
    clearAll({lblInstallationID, lblSelectedFile, lblOrganization, lblOrganizationName, lblLogFile});
    cmdContinue->setEnabled(false);
}
