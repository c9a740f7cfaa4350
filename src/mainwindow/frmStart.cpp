/*
 * Builds and drives the main window: a title with a painted logo, a logon panel with its error
 * panel, a Files menu, a drive, folder and file chooser, and about and exit panels, all stacked in
 * the form body and shown or hidden as the steps go. Form_Load makes the working folder current
 * and creates the sub-folders; if that fails, the logon panel is hidden and startedInWorkingFolder
 * stays false. The Files menu is enabled by an accepted logon, which also stores the typed
 * credentials in the shared logon session, and again by offerMenusAgain. Choosing a file hands its
 * name to the import display screen, and View loads the file before that screen opens. Other
 * screens call the public step methods to reset or hide parts of this window.
 */
#include "mainwindow/frmStart.h"

#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/configuration/configurationfiles.h"
#include "core/database/logoncheck.h"
#include "core/database/vantirqueries.h"
#include "core/datafiles/datafile.h"
#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "logger/frmDataLogger.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {
// Made at start, in this order.
const QString* const subFolders[] = {&marrowfen::organizationFolder, &marrowfen::gearFolder,
                                     &marrowfen::kovOutFilesFolder,  &marrowfen::batchOutFilesFolder,
                                     &marrowfen::logOutFilesFolder,  &marrowfen::preferencesFolder,
                                     &marrowfen::personFolder,       &marrowfen::kovConfigurationFolder};
// Shared by the logon error text, the import-format note and the exit question, so all three
// warnings look alike.
const char* const warningStyle = "QLabel { color: #8b0000; background: #ffffe0; padding: 3px; }";

// Paints the title picture at run time on a transparent 96-pixel square: an outlined, filled
// circle, a lighter drop shape made of two curves joined by a half arc, and a caption in its lower
// band.
QPixmap drawLogo()
{
    QPixmap logo(96, 96);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x0d, 0x5c, 0x73));
    painter.setPen(QPen(QColor(0x08, 0x3a, 0x49), 3));
    painter.drawEllipse(QRectF(2, 2, 92, 92));
    QPainterPath drop;
    drop.moveTo(48, 14);
    drop.cubicTo(38, 32, 30, 42, 30, 52);
    drop.arcTo(QRectF(30, 34, 36, 36), 180, 180);
    drop.cubicTo(66, 42, 58, 32, 48, 14);
    // The pen is dropped so the drop is filled without an outline; the pen is set again below for
    // the caption.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe8, 0xf6, 0xfa));
    painter.drawPath(drop);
    painter.setPen(QColor(0xe8, 0xf6, 0xfa));
    QFont font(QStringLiteral("serif"), 9, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRectF(0, 72, 96, 16), Qt::AlignCenter, QStringLiteral("VANTIR"));
    return logo;
}
}  // namespace

// Builds the parts in the order they stack in the body, then wires the handlers once every widget
// they use exists.
frmStart::frmStart(Forms& forms)
    : Form(forms, {QStringLiteral("frmStart"), QStringLiteral("Start"), Texture::A, false, marrowfen::helpFile})
{
    buildMenu();
    buildTitle();
    buildLogon();
    buildFileChooser();
    buildAboutAndExit();
    // The configuration flag lives in the body as a check box; mnuImport_Click and
    // returnToFileChooser set it to 0, and enterConfigurationMode sets it to 1.
    chkPreferences = makeCheckBox(this, QStringLiteral("chkPreferences"), QStringLiteral("preferences"), false);
    body()->addWidget(chkPreferences);
    connectHandlers();
}

// Files is inserted before the Exit entry the base form already has, so Exit stays last; Files
// stays disabled until a logon is accepted.
void frmStart::buildMenu()
{
    mnuFiles = new QMenu(QStringLiteral("Files"), this);
    mnuFiles->setObjectName(QStringLiteral("mnuFiles"));
    mnuImport = mnuFiles->addAction(QStringLiteral("Import and Convert Data Files"));
    mnuImport->setObjectName(QStringLiteral("mnuImport"));
    mnuLogger = mnuFiles->addAction(QStringLiteral("Convert Automatic Data Logger Files"));
    mnuLogger->setObjectName(QStringLiteral("mnuLogger"));
    // Switched off for the whole run: the data logger screens are not offered.
    mnuLogger->setEnabled(false);
    mnuLogger->setVisible(false);
    mnuPreferences = mnuFiles->addAction(QStringLiteral("Create/View/Delete Configuration Files"));
    mnuPreferences->setObjectName(QStringLiteral("mnuPreferences"));
    menuBar()->insertMenu(mnuExit, mnuFiles);
    // Disabling the menu's own action greys the whole Files title, so none of its entries can be
    // reached until this action is enabled again.
    mnuFiles->menuAction()->setEnabled(false);
    mnuAbout = menuBar()->addAction(QStringLiteral("About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

// The words column gets stretch factor 1, so extra width goes to the text and the logo keeps its
// size at the left.
void frmStart::buildTitle()
{
    auto* title = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("MARROWFEN version 1.2"));
    Label1->setFont(QFont(QStringLiteral("serif"), 26, QFont::Bold));
    Label17 = makeLabel(this, QStringLiteral("Label17"), QStringLiteral("Spreadsheet Data Conversion for KOV"));
    Label17->setFont(QFont(QStringLiteral("serif"), 14));
    words->addWidget(Label1);
    words->addWidget(Label17);
    Picture1 = makeLabel(this, QStringLiteral("Picture1"));
    Picture1->setPixmap(drawLogo());
    title->addWidget(Picture1);
    title->addLayout(words, 1);
    body()->addLayout(title);
}

// OK is shown or hidden by okRule according to whether both boxes hold text; the tab order runs
// id, password, OK.
void frmStart::buildLogon()
{
    frameOracleLogon = makePanel(this, QStringLiteral("frameOracleLogon"), QStringLiteral("Logon "), true);
    auto* grid = new QGridLayout(frameOracleLogon);
    lblUID = makeLabel(frameOracleLogon, QStringLiteral("lblUID"), QStringLiteral("Vantir User ID:"));
    txtOracleID = makeTextBox(frameOracleLogon, QStringLiteral("txtOracleID"));
    Label5 = makeLabel(frameOracleLogon, QStringLiteral("Label5"), QStringLiteral("Vantir Password:"));
    txtOraclePassWord = makeTextBox(frameOracleLogon, QStringLiteral("txtOraclePassWord"));
    txtOraclePassWord->setEchoMode(QLineEdit::Password);
    cmdUIDok = makeButton(frameOracleLogon, QStringLiteral("cmdUIDok"), QStringLiteral("OK"), true, false);
    grid->addWidget(lblUID, 0, 0);
    grid->addWidget(txtOracleID, 0, 1);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(txtOraclePassWord, 1, 1);
    grid->addWidget(cmdUIDok, 2, 1, Qt::AlignRight);
    setTabOrder(txtOracleID, txtOraclePassWord);
    setTabOrder(txtOraclePassWord, cmdUIDok);
    // The width cap, together with the centred alignment below, keeps the logon panel narrow in
    // the middle of a wide window.
    frameOracleLogon->setMaximumWidth(460);
    body()->addWidget(frameOracleLogon, 0, Qt::AlignHCenter);

    frameOracleError = makePanel(this, QStringLiteral("frameOracleError"), QString());
    auto* error = new QVBoxLayout(frameOracleError);
    Label4 = makeLabel(frameOracleError, QStringLiteral("Label4"),
                       QStringLiteral("Either your user id or password was entered incorrectly or Oracle is not "
                                      "available."));
    Label4->setStyleSheet(QString::fromLatin1(warningStyle));
    Label4->setWordWrap(true);
    cmdOracleErrorOk = makeButton(frameOracleError, QStringLiteral("cmdOracleErrorOk"), QStringLiteral("OK"));
    error->addWidget(Label4);
    error->addWidget(cmdOracleErrorOk, 0, Qt::AlignRight);
    frameOracleError->setMaximumWidth(460);
    // Centred between stretches, not by alignment, so the wrapped text gets the height it needs.
    auto* errorRow = new QHBoxLayout;
    errorRow->addStretch(1);
    errorRow->addWidget(frameOracleError, 1);
    errorRow->addStretch(1);
    body()->addLayout(errorRow);
}

void frmStart::buildFileChooser()
{
    frameFiles = makePanel(this, QStringLiteral("frameFiles"), QStringLiteral("Select File To Import And Convert"));
    auto* grid = new QGridLayout(frameFiles);
    Label6 = makeLabel(frameFiles, QStringLiteral("Label6"), QStringLiteral("Drive:"));
    Drive1 = new DriveListBox(frameFiles, QStringLiteral("Drive1"), forms.paths());
    Label21 = makeLabel(frameFiles, QStringLiteral("Label21"), QStringLiteral("Directory:"));
    Dir1 = new DirListBox(frameFiles, QStringLiteral("Dir1"), forms.paths());
    lblAvailableFiles = makeLabel(frameFiles, QStringLiteral("lblAvailableFiles"),
                                  QStringLiteral("Files In Selected Directory:"), false);
    lstImportFileBox = new FileListBox(frameFiles, QStringLiteral("lstImportFileBox"), forms.paths());
    // The trailing star also lets names such as data.txt.bak through, not only names ending in
    // .txt; the list starts hidden.
    lstImportFileBox->setPattern(QStringLiteral("*.txt*"));
    lstImportFileBox->setVisible(false);
    Label9 = makeLabel(frameFiles, QStringLiteral("Label9"), QStringLiteral("Only Tab Delimited Text Files Can Be Imported."));
    Label9->setStyleSheet(QString::fromLatin1(warningStyle));
    Label2 = makeLabel(frameFiles, QStringLiteral("Label2"), QStringLiteral("Selected File:"));
    lblSelectedFile = makeLabel(frameFiles, QStringLiteral("lblSelectedFile"));
    cmdView = makeButton(frameFiles, QStringLiteral("cmdView"), QStringLiteral("View File =>"), false);

    // The Yes and No answers to the log question share their own panel, so the steps below hide
    // and show them as one.
    frameLog = makePanel(frameFiles, QStringLiteral("frameLog"), QString());
    auto* log = new QHBoxLayout(frameLog);
    optLogYes = makeOption(frameLog, QStringLiteral("optLogYes"), QStringLiteral("Yes"));
    optLogNo = makeOption(frameLog, QStringLiteral("optLogNo"), QStringLiteral("No"));
    log->addWidget(optLogYes);
    log->addWidget(optLogNo);

    grid->addWidget(Label6, 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Label21, 2, 0);
    grid->addWidget(Dir1, 3, 0);
    grid->addWidget(lblAvailableFiles, 0, 1);
    // The file list spans rows 1 to 3, beside the drive and folder lists, with the format note
    // under both.
    grid->addWidget(lstImportFileBox, 1, 1, 3, 1);
    grid->addWidget(Label9, 4, 0, 1, 2);
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(Label2);
    chosen->addWidget(lblSelectedFile, 1);
    chosen->addWidget(cmdView);
    grid->addLayout(chosen, 5, 0, 1, 2);
    grid->addWidget(frameLog, 6, 0, 1, 2);
    body()->addWidget(frameFiles, 1);
    // chooser_ is given the drive, folder and file widgets; the chooser handlers below forward
    // their work to it.
    chooser_ =
        DataFileChooser(*this, forms, {Drive1, Dir1, lblAvailableFiles, lstImportFileBox, lblSelectedFile, cmdView});
}

void frmStart::buildAboutAndExit()
{
    frameAbout = makePanel(this, QStringLiteral("frameAbout"), QStringLiteral("About Data Import"));
    auto* about = new QVBoxLayout(frameAbout);
    lblAbout = makeLabel(frameAbout, QStringLiteral("lblAbout"),
                         QStringLiteral("This is version 1.1 of Marrowfen, and contains all updates and fixes "
                                        "through January 21, 2005. Later versions are announced on the Vantir "
                                        "support pages together with their release notes; your Vantir data "
                                        "system administrator can obtain them for your organization."));
    lblAbout->setWordWrap(true);
    mnuAboutClose = makeButton(frameAbout, QStringLiteral("mnuAboutClose"), QStringLiteral("Close"));
    about->addWidget(lblAbout);
    about->addWidget(mnuAboutClose, 0, Qt::AlignRight);
    body()->addWidget(frameAbout);

    frameExit = makePanel(this, QStringLiteral("frameExit"), QString());
    auto* exit = new QHBoxLayout(frameExit);
    Label10 = makeLabel(frameExit, QStringLiteral("Label10"), QStringLiteral("Are You Sure You Want To Exit Marrowfen ?"));
    Label10->setStyleSheet(QString::fromLatin1(warningStyle));
    cmdYes = makeButton(frameExit, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameExit, QStringLiteral("cmdNo"), QStringLiteral("No"));
    exit->addWidget(Label10, 1);
    exit->addWidget(cmdYes);
    exit->addWidget(cmdNo);
    body()->addWidget(frameExit);
}

// Each signal calls the handler of the same name, so the handlers can also be called directly as
// steps, as Drive1_Change does with Dir1_Change.
void frmStart::connectHandlers()
{
    connect(mnuImport, &QAction::triggered, this, [this] { mnuImport_Click(); });
    connect(mnuLogger, &QAction::triggered, this, [this] { mnuLogger_Click(); });
    connect(mnuPreferences, &QAction::triggered, this, [this] { mnuPreferences_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    onClick(mnuAboutClose, [this] { mnuAboutClose_Click(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });

    onChange(txtOracleID, [this] { txtOracleID_Change(); });
    onChange(txtOraclePassWord, [this] { txtOraclePassWord_Change(); });
    onMouseClick(txtOracleID, [this] { txtOracleID_Click(); });
    onMouseClick(txtOraclePassWord, [this] { txtOraclePassWord_Click(); });
    onClick(cmdUIDok, [this] { cmdUIDok_Click(); });
    // Return in the password box goes through txtOraclePassWord_Enter, which clicks OK only when
    // OK could also be clicked by hand.
    connect(txtOraclePassWord, &QLineEdit::returnPressed, this, [this] { txtOraclePassWord_Enter(); });
    onClick(cmdOracleErrorOk, [this] { cmdOracleErrorOk_Click(); });

    connect(Drive1, &DriveListBox::Change, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirListBox::Change, this, [this] { Dir1_Change(); });
    connect(Dir1, &DirListBox::Click, this, [this] { Dir1_Click(); });
    connect(lstImportFileBox, &FileListBox::Click, this, [this] { lstImportFileBox_Click(); });
    onClick(optLogNo, [this] { optLogNo_Click(); });
    onClick(optLogYes, [this] { optLogYes_Click(); });
    onClick(cmdView, [this] { cmdView_Click(); });
}

void frmStart::Form_Load()
{
    const QString working = forms.host(marrowfen::workingFolder);
    // A missing folder and a failed change of directory both end start-up here;
    // startedInWorkingFolder_ stays false, so main returns 1 once the window closes.
    if (!QDir(working).exists() || !QDir::setCurrent(working)) {
        // Nothing can be done without it: the window only says so, and Exit ends the program.
        std::fprintf(stderr, "Marrowfen cannot start: the working folder %s (%s) is missing.\n",
                     qPrintable(marrowfen::workingFolder), qPrintable(working));
        frameOracleLogon->setVisible(false);
        showNotice(QStringLiteral("Marrowfen cannot start: the working folder %1 (%2) is missing. "
                                  "Create it, then start Marrowfen again.")
                       .arg(marrowfen::workingFolder, working));
        return;
    }
    // Once this folder is current, relative paths resolve inside it.
    startedInWorkingFolder_ = true;
    // An existing folder, or one that cannot be made, is passed over.
    for (const QString* folder : subFolders)
        QDir().mkdir(forms.host(*folder));
    showNotice(finishConfigurationSavesLeftUndone(forms.paths()));
    txtOracleID->setFocus();
}

// --- Menu, about and exit ---------------------------------------------------

void frmStart::mnuImport_Click()
{
    // Starts a fresh plain conversion: the chooser is shown, the about panel and the log question
    // are hidden, the configuration flag is set to 0, and the other screens' choices are reset
    // before the folder list moves to the root of drive c.
    frameFiles->setVisible(true);
    frameAbout->setVisible(false);
    frameLog->setVisible(false);
    setValue(chkPreferences, 0);

    forms.frmImportFileDisplay().resetCategoryChoice();
    forms.frmPreferences().offerConversionOptions();

    Dir1->setPath(QStringLiteral("c:\\"));
}

void frmStart::mnuLogger_Click()
{
    // This window is hidden before the logger screen is shown, and the logger then fills its
    // organization list.
    hide();
    frmDataLogger& logger = forms.frmDataLogger();
    logger.show();
    logger.listOrganizations();
}

void frmStart::mnuPreferences_Click() { forms.ResetConfigurationEditor(); }

void frmStart::mnuAbout_Click() { frameAbout->setVisible(true); }
void frmStart::mnuAboutClose_Click() { frameAbout->setVisible(false); }
void frmStart::mnuExit_Click() { frameExit->setVisible(true); }
void frmStart::cmdNo_Click() { frameExit->setVisible(false); }

void frmStart::cmdYes_Click()
{
    frameAbout->setVisible(false);
    frameExit->setVisible(false);
    // Every file is written and closed within the step that opens it.
    forms.quit();
}

// --- Logon ------------------------------------------------------------------

void frmStart::okRule()
{
    cmdUIDok->setVisible(!txtOracleID->text().isEmpty() && !txtOraclePassWord->text().isEmpty());
}

void frmStart::txtOracleID_Change() { okRule(); }
void frmStart::txtOraclePassWord_Change() { okRule(); }

// A click in either box empties that box and hides OK; okRule shows OK again once that box is
// typed into and both boxes hold text.
void frmStart::txtOracleID_Click()
{
    txtOracleID->clear();
    cmdUIDok->setVisible(false);
}

void frmStart::txtOraclePassWord_Click()
{
    txtOraclePassWord->clear();
    cmdUIDok->setVisible(false);
}

void frmStart::txtOraclePassWord_Enter()
{
    if (cmdUIDok->isVisible() && cmdUIDok->isEnabled())
        cmdUIDok->click();
}

void frmStart::cmdUIDok_Click()
{
    LogonCheck logon;
    {
        // The busy pointer lives only for this block, so it is gone before any notice or panel
        // below appears; the logon panel stays hidden while the check runs.
        const BusyPointer busy;
        frameOracleLogon->setVisible(false);
        logon = checkLogon(txtOracleID->text(), txtOraclePassWord->text(), forms.dataSource(),
                           forms.logonSession().connectTimeout());
    }
    // The check ends one of three ways: accepted, not checked (a notice is given), or refused.
    if (logon.accepted) {
        // From here on every query takes the credentials from the session, as typed now.
        forms.logonSession().logOn(txtOracleID->text(), txtOraclePassWord->text());
        // Files becomes usable only from here on a logon; the driver notice is shown alongside it.
        mnuFiles->menuAction()->setEnabled(true);
        showNotice(logon.driverEntryNotice);
        return;
    }
    if (!logon.notCheckedNotice.isEmpty()) {
        // Nothing was checked, so nothing is said of the user id or password: they stay for another OK.
        frameOracleLogon->setVisible(true);
        showNotice(logon.notCheckedNotice);
        return;
    }
    // Refused: any earlier notice is cleared and the session is logged off, and only the error
    // panel stays, with the logon panel and the file chooser hidden until its OK.
    clearNotice();
    forms.logonSession().logOff();
    frameOracleError->setVisible(true);
    frameOracleLogon->setVisible(false);
    frameFiles->setVisible(false);
}

// Returns to an empty logon: both boxes are cleared and OK is hidden, so both values must be typed
// again before okRule shows OK.
void frmStart::cmdOracleErrorOk_Click()
{
    frameOracleError->setVisible(false);
    forms.logonSession().logOff();
    txtOracleID->clear();
    txtOraclePassWord->clear();
    frameOracleLogon->setVisible(true);
    cmdUIDok->setVisible(false);
    txtOracleID->setFocus();
}

// --- File chooser -----------------------------------------------------------

void frmStart::Drive1_Change()
{
    // The folder step runs only when changeDrive returns true; otherwise the log answers and their
    // panel stay as they were.
    if (chooser_.changeDrive())
        Dir1_Change();
}

// A new folder drops the log answer: both options are cleared and the question is hidden.
void frmStart::Dir1_Change()
{
    chooser_.changeFolder();
    setChosen(optLogYes, false);
    setChosen(optLogNo, false);
    frameLog->setVisible(false);
}

void frmStart::Dir1_Click() { chooser_.clickFolder(); }

void frmStart::lstImportFileBox_Click()
{
    // When chooseFile returns false, nothing on this window or the import display changes.
    if (!chooser_.chooseFile())
        return;
    // The chosen name goes to the import display screen, and the log question is hidden with No
    // preset.
    forms.frmImportFileDisplay().takeChosenFile(chooser_.chosenName());
    frameLog->setVisible(false);
    setChosen(optLogYes, false);
    setChosen(optLogNo, true);
}

// Either answer enables View again, including after a failed load.
void frmStart::optLogNo_Click() { cmdView->setEnabled(true); }
void frmStart::optLogYes_Click() { cmdView->setEnabled(true); }

void frmStart::cmdView_Click()
{
    // An empty selected-file label means no file is chosen, so the click does nothing.
    if (lblSelectedFile->text().isEmpty())
        return;
    const QString path = chooser_.chosenPath();
    // View is disabled before loading, so it stays off whatever the outcome; an answer to the log
    // question or offerViewOfChosenFile turns it back on.
    cmdView->setEnabled(false);

    // The file is read before the screen changes, so a file that is gone or
    // locked is reported here and the user stays on the chooser.
    FlexTable table;
    QString failure;
    LeftOutColumns leftOut;
    if (!loadDataFileForGrid(path, chooser_.chosenHostFile(), table, &failure, &leftOut)) {
        showNotice(failure);
        return;
    }
    clearNotice();

    // A road left by Exit never reached a reset: nothing of it may reach this file's.
    forms.StartFileRoad();
    // The loaded table is moved into the display screen, which also gets this window, the path and
    // the columns left out by the load.
    forms.frmImportFileDisplay().openLoadedFile(*this, path, std::move(table), leftOut);
}

// --- Steps of other screens -------------------------------------------------

void frmStart::returnToFileChooser()
{
    // Shows the window again and leaves the chosen file and the visibility of the chooser panel as
    // they were.
    show();
    setChosen(optLogNo, false);
    setChosen(optLogYes, false);
    setValue(chkPreferences, 0);
}

void frmStart::closeFileChooser()
{
    frameLog->hide();
    frameFiles->hide();
    cmdView->setEnabled(false);
}

void frmStart::clearFileChoice()
{
    // The panel reset below is the same one Dir1_Change makes after a new folder.
    chooser_.forgetFile();
    frameLog->setVisible(false);
    setChosen(optLogYes, false);
    setChosen(optLogNo, false);
}

void frmStart::hideFileChooser()
{
    frameFiles->setVisible(false);
}

// Enables the Files title as well as its entries; the logger entry is not touched, so it stays
// disabled and hidden.
void frmStart::offerMenusAgain()
{
    frameFiles->hide();
    mnuFiles->menuAction()->setEnabled(true);
    mnuImport->setEnabled(true);
    mnuPreferences->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Asked by the configuration editor

void frmStart::enterConfigurationMode()
{
    // Only the flag is set; nothing else on this window changes with it.
    setValue(chkPreferences, 1);
}

void frmStart::offerViewOfChosenFile()
{
    // Uses the same test as cmdView_Click: a non-empty selected-file label counts as a chosen
    // file.
    cmdView->setEnabled(!lblSelectedFile->text().isEmpty());
}
