#include "logger/frmDataLoggerResults.h"

#include "characteristics/panelrows.h"
#include "logger/fileinfomenu.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "shared/forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

namespace {
const char* const workingFolder = "c:\\marrowfen";
constexpr int loggerColumns = 12;
}  // namespace

frmDataLoggerResults::frmDataLoggerResults(Forms& forms)
    : Form(forms, {QStringLiteral("frmDataLoggerResults"), QStringLiteral("Data Logger Results Import"),
                   Form::Texture::B, false, QStringLiteral("c:\\fernholt\\FERNHOLT.HLP")})
{
    mnuFileInfo = addFileInfoEntry(this, mnuExit);
    buildFileChooser();
    buildDisplay();

    frameEnterMoreData = makePanel(this, QStringLiteral("frameEnterMoreData"), QString());
    cmdEnterMoreDataYes = makeButton(frameEnterMoreData, QStringLiteral("cmdEnterMoreDataYes"), QStringLiteral("Yes"));
    cmdEnterMoreDataNo = makeButton(frameEnterMoreData, QStringLiteral("cmdEnterMoreDataNo"), QStringLiteral("No"));
    addRow(new QVBoxLayout(frameEnterMoreData),
           {fixedText(frameEnterMoreData, QStringLiteral("Convert More Data?")), cmdEnterMoreDataYes, cmdEnterMoreDataNo});
    body()->addWidget(frameEnterMoreData);

    MSFlexLog = new MSFlexGrid(this, QStringLiteral("MSFlexLog"), 0, loggerColumns);
    MSFlexLog->setFixedRows(0);
    MSFlexLog->setFixedCols(0);
    MSFlexLog->setVisible(false);
    body()->addWidget(MSFlexLog);

    buildUnused();
    resize(900, 720);
}

void frmDataLoggerResults::buildFileChooser()
{
    frameLoggerFiles =
        makePanel(this, QStringLiteral("frameLoggerFiles"), QStringLiteral("Select Data Logger File Results"), true);
    Drive1 = new DriveListBox(frameLoggerFiles, QStringLiteral("Drive1"), forms.paths());
    dirLoggerFile = new DirListBox(frameLoggerFiles, QStringLiteral("dirLoggerFile"), forms.paths());
    fileLogger = new FileListBox(frameLoggerFiles, QStringLiteral("fileLogger"), forms.paths());
    lblSelectedFile = makeLabel(frameLoggerFiles, QStringLiteral("lblSelectedFile"));
    // The lists start at the working folder, where the program runs.
    dirLoggerFile->setPath(QString::fromLatin1(workingFolder));
    fileLogger->setPattern(QStringLiteral("*.txt*"));
    fileLogger->setPath(dirLoggerFile->Path());

    auto* grid = new QGridLayout(frameLoggerFiles);
    grid->addWidget(fixedText(frameLoggerFiles, QStringLiteral("Drive:")), 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(fixedText(frameLoggerFiles, QStringLiteral("Directory:")), 2, 0);
    grid->addWidget(dirLoggerFile, 3, 0);
    grid->addWidget(fixedText(frameLoggerFiles, QStringLiteral("File Names:")), 0, 1);
    grid->addWidget(fileLogger, 1, 1, 3, 1);
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(fixedText(frameLoggerFiles, QStringLiteral("Selected File:")));
    chosen->addWidget(lblSelectedFile, 1);
    grid->addLayout(chosen, 4, 0, 1, 2);
    body()->addWidget(frameLoggerFiles, 1);

    frameWarning = makePanel(this, QStringLiteral("frameWarning"), QString(), true);
    addNotice(frameWarning, QStringLiteral("Do NOT import a logger file until all preparation is complete.  Click Help "
                                           "for step by step directions"));
    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("Display =>"), false);
    auto* warning = new QHBoxLayout;
    warning->addWidget(frameWarning, 1);
    warning->addWidget(cmdView);
    body()->addLayout(warning);
}

void frmDataLoggerResults::buildDisplay()
{
    frameDisplay = makePanel(this, QStringLiteral("frameDisplay"), QStringLiteral("Display File"), true);
    lstLoggerFile = new QListWidget(frameDisplay);
    lstLoggerFile->setObjectName(QStringLiteral("lstLoggerFile"));
    lblInstallationIDConvert = makeLabel(frameDisplay, QStringLiteral("lblInstallationIDConvert"));
    lblOperatingPeriodLogConvert = makeLabel(frameDisplay, QStringLiteral("lblOperatingPeriodLogConvert"));
    lblStartDateTime = makeLabel(frameDisplay, QStringLiteral("lblStartDateTime"));
    lblStopDateTime = makeLabel(frameDisplay, QStringLiteral("lblStopDateTime"));
    cmdConvert = makeButton(frameDisplay, QStringLiteral("cmdConvert"), QStringLiteral("Convert =>"), false);
    lblSelectedFileConverted = makeLabel(frameDisplay, QStringLiteral("lblSelectedFileConverted"), QString(), false);
    lblConvertedFile = makeLabel(frameDisplay, QStringLiteral("lblConvertedFile"),
                                 QStringLiteral("Has Been Converted To Vantir Format "), false);
    lblInstallationID = makeLabel(frameDisplay, QStringLiteral("lblInstallationID"));
    lblOperatingPeriodLog = makeLabel(frameDisplay, QStringLiteral("lblOperatingPeriodLog"));
    lblRowId = makeLabel(frameDisplay, QStringLiteral("lblRowId"), QStringLiteral("Row ID"));
    lblDisplayName = makeLabel(frameDisplay, QStringLiteral("lblDisplayName"), QStringLiteral("Display Name"));
    lblUnits = makeLabel(frameDisplay, QStringLiteral("lblUnits"), QStringLiteral("Units"));
    lblResult = makeLabel(frameDisplay, QStringLiteral("lblResult"), QStringLiteral("Result"));

    auto* column = new QVBoxLayout(frameDisplay);
    column->addWidget(wrappedText(frameDisplay,
                                 QStringLiteral("If Selected File Below Matches Displayed Installation ID, Operating "
                                                "Period ID, Start Date/Time and Stop Date/Time Click Convert.")));
    auto* facts = new QGridLayout;
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Installation ID:")), 0, 0);
    facts->addWidget(lblInstallationIDConvert, 0, 1);
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Operating Period Log ID:")), 1, 0);
    facts->addWidget(lblOperatingPeriodLogConvert, 1, 1);
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Start Date/Time:")), 0, 2);
    facts->addWidget(lblStartDateTime, 0, 3);
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Stop Date/Time")), 1, 2);
    facts->addWidget(lblStopDateTime, 1, 3);
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Installation ID:")), 2, 0);
    facts->addWidget(lblInstallationID, 2, 1);
    facts->addWidget(fixedText(frameDisplay, QStringLiteral("Operating Period Log:")), 2, 2);
    facts->addWidget(lblOperatingPeriodLog, 2, 3);
    facts->setColumnStretch(1, 1);
    facts->setColumnStretch(3, 1);
    column->addLayout(facts);
    addRow(column, {lblRowId, lblDisplayName, lblUnits, lblResult});
    column->addWidget(lstLoggerFile, 1);
    addRow(column, {lblSelectedFileConverted, lblConvertedFile});
    auto* convert = new QHBoxLayout;
    convert->addStretch(1);
    convert->addWidget(cmdConvert);
    column->addLayout(convert);
    body()->addWidget(frameDisplay, 1);
}

void frmDataLoggerResults::buildUnused()
{
    AutoReturn = makeCheckBox(this, QStringLiteral("AutoReturn"), QStringLiteral("Check1"), false);
    chkManualDate = makeCheckBox(this, QStringLiteral("chkManualDate"), QStringLiteral("manual"), false);
    chkAutoDate = makeCheckBox(this, QStringLiteral("chkAutoDate"), QStringLiteral("auto"), false);
    lstRows = new QListWidget(this);
    lstRows->setObjectName(QStringLiteral("lstRows"));
    lstRows->setVisible(false);
    lblConstituentIndex = makeLabel(this, QStringLiteral("lblConstituentIndex"), QString(), false);
    lblKValue = makeLabel(this, QStringLiteral("lblKValue"), QString(), false);
    for (QWidget* unused : std::initializer_list<QWidget*>{AutoReturn, chkManualDate, chkAutoDate, lstRows,
                                                           lblConstituentIndex, lblKValue})
        body()->addWidget(unused);
}
