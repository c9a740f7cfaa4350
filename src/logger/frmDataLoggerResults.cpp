/*
 * Takes a data logger results file through three steps: choosing it with the drive, folder and
 * file lists, displaying its lines, and converting it into an output file in the log output
 * folder. fileLogger_Click records the chosen file's host path and its untrimmed name, which the
 * view and convert steps then use. Conversion builds the output heading from choices still held by
 * frmDataLogger and from the installation and period passed in through takeHeading. Reading and
 * converting both run inside ranWithinMemory, and a false result from it is shown as a memory
 * notice. After a conversion either answer to "Convert More Data?" ends the run and returns to the
 * start window.
 */
#include "logger/frmDataLoggerResults.h"

#include "core/files/drivepaths.h"
#include "core/files/hostfiles.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/datatext.h"
#include "core/files/textfile.h"
#include "core/host/busypointer.h"
#include "core/host/memoryshortage.h"
#include "core/logger/loggeroutput.h"
#include "flow/forms.h"
#include "logger/fileinfomenu.h"
#include "logger/frmDataLogger.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"
#include "platform/textlineslist.h"
#include "platform/valuelabel.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

namespace {
// Copies the list's texts in row order; an empty list gives an empty result.
QStringList entries(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}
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

    // MSFlexLog starts with no rows and loggerFieldCount columns, none of them fixed, so every row
    // holds data; it stays hidden and holds the file's table between loading and writing.
    MSFlexLog = new MSFlexGrid(this, QStringLiteral("MSFlexLog"), 0, loggerFieldCount);
    MSFlexLog->setFixedRows(0);
    MSFlexLog->setFixedCols(0);
    MSFlexLog->setVisible(false);
    body()->addWidget(MSFlexLog);

    buildUnused();
    // The window it would open does not exist, so the entry is not offered.
    mnuFileInfo->setVisible(false);
    resize(900, 720);
    // Handlers are connected last, once every widget they name exists.
    connectHandlers();
}

void frmDataLoggerResults::connectHandlers()
{
    connect(Drive1, &DriveListBox::Change, this, [this] { Drive1_Change(); });
    connect(dirLoggerFile, &DirListBox::Change, this, [this] { dirLoggerFile_Change(); });
    connect(dirLoggerFile, &DirListBox::Click, this, [this] { dirLoggerFile_Click(); });
    connect(fileLogger, &FileListBox::Click, this, [this] { fileLogger_Click(); });
    onClick(cmdView, [this] { cmdView_Click(); });
    onClick(cmdConvert, [this] { cmdConvert_Click(); });
    onClick(cmdEnterMoreDataYes, [this] { cmdEnterMoreDataYes_Click(); });
    onClick(cmdEnterMoreDataNo, [this] { cmdEnterMoreDataNo_Click(); });
}

void frmDataLoggerResults::buildFileChooser()
{
    frameLoggerFiles =
        makePanel(this, QStringLiteral("frameLoggerFiles"), QStringLiteral("Select Data Logger File Results"), true);
    // All three lists take the program's path settings from forms.
    Drive1 = new DriveListBox(frameLoggerFiles, QStringLiteral("Drive1"), forms.paths());
    dirLoggerFile = new DirListBox(frameLoggerFiles, QStringLiteral("dirLoggerFile"), forms.paths());
    fileLogger = new FileListBox(frameLoggerFiles, QStringLiteral("fileLogger"), forms.paths());
    lblSelectedFile = makeLabel(frameLoggerFiles, QStringLiteral("lblSelectedFile"));
    // The lists start at the working folder, where the program runs.
    dirLoggerFile->setPath(marrowfen::workingFolder);
    // The pattern "*.txt*" also matches names that go on after .txt, such as "a.txt.bak".
    fileLogger->setPattern(QStringLiteral("*.txt*"));
    // The file list starts on the directory list's folder; later moves go through
    // dirLoggerFile_Change.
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
    // Display is enabled when fileLogger_Click accepts a file name, and disabled again on a change
    // of drive or folder and after a conversion.
    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("Display =>"), false);
    auto* warning = new QHBoxLayout;
    warning->addWidget(frameWarning, 1);
    warning->addWidget(cmdView);
    body()->addLayout(warning);
}

void frmDataLoggerResults::buildDisplay()
{
    frameDisplay = makePanel(this, QStringLiteral("frameDisplay"), QStringLiteral("Display File"), true);
    lstLoggerFile = new TextLinesList(frameDisplay, QStringLiteral("lstLoggerFile"));
    lblInstallationIDConvert = makeValueLabel(frameDisplay, QStringLiteral("lblInstallationIDConvert"));
    lblOperatingPeriodLogConvert = makeValueLabel(frameDisplay, QStringLiteral("lblOperatingPeriodLogConvert"));
    lblStartDateTime = makeLabel(frameDisplay, QStringLiteral("lblStartDateTime"));
    lblStopDateTime = makeLabel(frameDisplay, QStringLiteral("lblStopDateTime"));
    cmdConvert = makeButton(frameDisplay, QStringLiteral("cmdConvert"), QStringLiteral("Convert =>"), false);
    // The converted-file labels are shown only after a successful conversion.
    lblSelectedFileConverted = makeLabel(frameDisplay, QStringLiteral("lblSelectedFileConverted"), QString(), false);
    lblConvertedFile = makeLabel(frameDisplay, QStringLiteral("lblConvertedFile"),
                                 QStringLiteral("Has Been Converted To Vantir Format "), false);
    lblInstallationID = makeValueLabel(frameDisplay, QStringLiteral("lblInstallationID"));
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

// --- Choosing the logger file ---------------------------------------------------------------------

void frmDataLoggerResults::Drive1_Change()
{
    // workingDrive is the first two characters of the working folder, so choosing "C:" (compared
    // without case) reopens the working folder, while "d:" opens "d:\". An unreadable folder only
    // shows the notice and leaves the folder, the chosen file and Display as they were.
    const QString drive = Drive1->Drive();
    // The program works in c:\marrowfen; another drive opens at its root.
    const QString workingDrive = marrowfen::workingFolder.left(2);
    const QString folder =
        drive.compare(workingDrive, Qt::CaseInsensitive) == 0 ? marrowfen::workingFolder : drive + QStringLiteral("\\");
    if (!QDir(forms.host(folder)).exists()) {
        showNotice(QStringLiteral("The drive %1 cannot be read.").arg(drive));
        return;
    }
    clearNotice();
    // Moving the folder clears the selected file and disables Display, since the old choice no
    // longer sits in the lists.
    dirLoggerFile->setPath(folder);
    lblSelectedFile->clear();
    cmdView->setEnabled(false);
}

void frmDataLoggerResults::dirLoggerFile_Change()
{
    // A change of folder drops the chosen file: the file list moves with it and Display waits for
    // a new click.
    fileLogger->setPath(dirLoggerFile->Path());
    lblSelectedFile->clear();
    cmdView->setEnabled(false);
}

void frmDataLoggerResults::dirLoggerFile_Click()
{
    dirLoggerFile->openClickedEntry();
}

void frmDataLoggerResults::fileLogger_Click()
{
    const QString listed = fileLogger->FileName();
    const QString name = trimBlanks(listed);
    // A name of blanks only is ignored and leaves the previous choice in place.
    if (name.isEmpty())
        return;
    // The label shows the drive path to the user, while chosenFile_ keeps the host path that
    // reading and converting open.
    lblSelectedFile->setText(joinDrivePath(dirLoggerFile->Path(), name));
    chosenFile_ = fileLogger->ChosenHostPath();
    // The output takes the file's name exactly: trimmed, " a.txt" would replace the output of "a.txt".
    outputName_ = listed;
    // The output path is the log output folder joined with the listed name, so choosing "run1.txt"
    // writes "run1.txt" in that folder; this hidden label is the path convertLoggerGrid writes to.
    lblSelectedFileConverted->setText(joinDrivePath(marrowfen::logOutFilesFolder, listed));
    cmdView->setEnabled(true);
    // Clearing the displayed lines keeps the previous file's contents from standing beside the new
    // name.
    lstLoggerFile->clear();
    // "Has Been Converted" speaks of a converted file only, never of one just chosen.
    lblSelectedFileConverted->setVisible(false);
    lblConvertedFile->setVisible(false);
}

// --- Viewing and converting ---------------------------------------------------------------------

void frmDataLoggerResults::cmdView_Click()
{
    // The list is cleared before reading and again after a memory failure, so lines read before
    // the failure are not left showing.
    lstLoggerFile->clear();
    bool shown = false;
    if (!ranWithinMemory([this, &shown] { shown = viewLoggerFile(); })) {
        lstLoggerFile->clear();
        showNotice(fileError(QStringLiteral("read"), trimBlanks(lblSelectedFile->text()), notEnoughMemoryForFile()));
    }
    // shown stays false on any failure, whether viewLoggerFile reported it or memory ran out; only
    // a full read enables Convert.
    if (!shown)
        return;
    clearNotice();
    cmdConvert->setEnabled(true);
}

bool frmDataLoggerResults::viewLoggerFile()
{
    // The busy pointer lasts for the whole read. error first holds the file's own failure text;
    // when the file is ok, readDataTextLines may replace it, and whatever it holds is shown when
    // no lines come back.
    const BusyPointer busy;
    const ReadableFile file(chosenFile_);
    QString error = file.failure(trimBlanks(lblSelectedFile->text()));
    std::optional<DataTextLines> lines = file.ok() ? readDataTextLines(file.path(), &error) : std::nullopt;
    if (!lines) {
        showNotice(error);
        return false;
    }
    lstLoggerFile->setLines(std::move(*lines));
    return true;
}

bool frmDataLoggerResults::loadLoggerGrid()
{
    QString error;
    // The label text is passed only for messages; the table is read from chosenFile_.
    std::optional<FlexTable> records = readChosenLoggerTable(chosenFile_, lblSelectedFile->text(), &error);
    // A table too big for the grid raises bad_alloc, so it takes the same road as a failed
    // allocation and ends in cmdConvert_Click's memory notice.
    if (records && !MSFlexGrid::roomForRows(records->rowCount()))
        throw std::bad_alloc();
    if (!records) {
        showNotice(error);
        return false;
    }
    MSFlexLog->setTable(std::move(*records), loggerFieldCount);
    return true;
}

bool frmDataLoggerResults::convertLoggerGrid()
{
    // The heading mixes both screens: organization, group and row ids come from frmDataLogger,
    // whose choices are cleared only later in endConversion, while installation and period come
    // from the labels takeHeading filled.
    const frmDataLogger& choice = forms.frmDataLogger();
    const LoggerOutputHeader header{choice.lblOrganizationSelect->text(), lblInstallationIDConvert->text(),
                                    lblOperatingPeriodLogConvert->text(), choice.lblGroupName->text(),
                                    entries(*choice.lstFinalOut)};
    const QString path = forms.host(lblSelectedFileConverted->text());
    // Written as the lines are built, so that the output is never held whole.
    const WriteResult written = replaceFileWhole(path, [&](QFile& into) {
        const auto put = [&](QByteArrayView bytes) { return writePart(into, bytes, path); };
        // loggerOutputLines hands finished parts to put as it goes and returns what is left in
        // bytes, which is written last; a failed build returns its problem instead.
        const CommaLines output = loggerOutputLines(header, MSFlexLog->table(), put);
        return output.ok() ? put(output.bytes) : output.problem;
    });
    // The grid's cells pass through writeRecordDatesAndTimes after the write, whether or not it
    // succeeded.
    MSFlexLog->changeCells(writeRecordDatesAndTimes);
    if (!written.ok)
        showNotice(written.error);
    return written.ok;
}

bool frmDataLoggerResults::outputNameFits()
{
    // An empty problem text means the output name is allowed; the check uses the untrimmed
    // outputName_ and the chosen file, and names the source by its folder path in any message.
    const QString problem = loggerOutputNameProblem(
        QStringLiteral("the file ") + joinDrivePath(dirLoggerFile->Path(), outputName_), outputName_, chosenFile_);
    if (!problem.isEmpty())
        showNotice(problem);
    return problem.isEmpty();
}

void frmDataLoggerResults::cmdConvert_Click()
{
    // The name check comes before the busy pointer and the memory guard, so a refused name costs
    // no reading.
    if (!outputNameFits())
        return;
    const BusyPointer busy;
    bool converted = false;
    // The && stops at a failed load, so nothing is written from a grid that was not filled.
    if (!ranWithinMemory([this, &converted] { converted = loadLoggerGrid() && convertLoggerGrid(); }))
        showNotice(notEnoughMemoryToConvert());
    if (!converted)
        return;
    clearNotice();
    // On success the column captions give way to the converted-file message and the "Convert More
    // Data?" question; Display then waits for a new file click and Convert for a new display.
    hideAll({lblRowId, lblDisplayName, lblUnits, lblResult});
    lblSelectedFileConverted->setVisible(true);
    lblConvertedFile->setVisible(true);
    frameEnterMoreData->setVisible(true);
    cmdConvert->setEnabled(false);
    cmdView->setEnabled(false);
}

// --- "Convert More Data?" and Exit ----------------------------------------------------------------

void frmDataLoggerResults::endConversion()
{
    // Clears the chosen file, the heading labels takeHeading filled, the displayed lines and the
    // converted-file message, then frmDataLogger's choices, which convertLoggerGrid no longer
    // needs, before returning to the start window.
    cmdView->setEnabled(false);
    clearAll({lblSelectedFile, lblInstallationIDConvert, lblOperatingPeriodLogConvert, lblStartDateTime, lblStopDateTime, lblSelectedFileConverted});
    fileLogger->clearSelection();
    lstLoggerFile->clear();
    cmdConvert->setEnabled(false);
    frameEnterMoreData->setVisible(false);
    lblSelectedFileConverted->setVisible(false);
    lblConvertedFile->setVisible(false);

    forms.frmDataLogger().clearChoices();

    hide();
    forms.frmStart().show();
}

// Yes and No both end the run the same way.
void frmDataLoggerResults::cmdEnterMoreDataYes_Click() { endConversion(); }
void frmDataLoggerResults::cmdEnterMoreDataNo_Click() { endConversion(); }

void frmDataLoggerResults::mnuExit_Click()
{
    // Exit empties the log grid and returns to the choice screen with its organization,
    // installation and group still chosen, from which the last Continue reopens this screen with
    // the same heading.
    MSFlexLog->Clear();
    hide();
    forms.frmDataLogger().show();
}

// --- Steps of other screens -----------------------------------------------------------------------

void frmDataLoggerResults::takeHeading(const QString& installation, const QString& operatingPeriod)
{
    // Called by frmDataLogger before it shows this screen; the labels feed convertLoggerGrid's
    // output heading and are cleared by endConversion.
    lblInstallationIDConvert->setText(installation);
    lblOperatingPeriodLogConvert->setText(operatingPeriod);
}
