#include "logger/frmPortableDataLogger.h"

#include "characteristics/panelrows.h"
#include "logger/fileinfomenu.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

frmPortableDataLogger::frmPortableDataLogger(Forms& forms)
    : Form(forms, {QStringLiteral("frmPortableDataLogger"), QStringLiteral("Portable Data Logger"), Form::Texture::B,
                   false, QStringLiteral("c:\\fernholt\\FERNHOLT.HLP")})
{
    mnuFileInfo = addFileInfoEntry(this, mnuExit);
    buildDisplay();
    buildLines();
    buildResults();
    buildMoreData();
    lstLines = new QListWidget(this);
    lstLines->setObjectName(QStringLiteral("lstLines"));
    lstLines->setVisible(false);
    body()->addWidget(lstLines);
    resize(820, 640);
}

void frmPortableDataLogger::buildDisplay()
{
    frameDisplay = makePanel(this, QStringLiteral("frameDisplay"), QString(), true);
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
        const int col = (at % 2) * 2;
        grid->addWidget(fixedText(frameDisplay, QString::fromLatin1(item.caption)), row, col);
        grid->addWidget(*item.label, row, col + 1);
        ++at;
    }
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
