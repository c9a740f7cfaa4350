/*
 * Drives the start window through the DriveTest fixture, where forms() builds each screen on
 * demand and host() turns a drive path into the real folder behind it. StartUp tests check the
 * working folders created at start and which panels show first. MainWindow tests work the menus,
 * the logon boxes and the exit question, and read which panels are hidden. Tiling checks
 * Form::tilePositions with no drive, and Help checks the help viewer. Logon tests reach a real
 * test database and check that only an accepted logon is kept in the logon session for later
 * queries.
 */
#include "mainwindow/frmStart.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/database/datacontrol.h"
#include "core/database/logoncheck.h"
#include "logger/frmDataLogger.h"
#include "platform/boundgrid.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "shared/frmHelp.h"
#include "support/drive.h"
#include "support/testlimit.h"
#include "vantir/testdb.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// The names must match the folders found after start. Both lists are sorted before they are
// compared, and every name is lower case, so the two sorts agree.
const QStringList workingSubFolders = {"organization", "gear",       "kovoutfiles", "batchoutfiles",
                                       "logoutfiles",  "preferences", "person",      "kovconfiguration"};

// Returns only subfolder names, sorted by name, without "." and "..". Files in the folder are not
// listed, so keep.txt cannot change the comparison.
QStringList foldersIn(const QString& path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}
}  // namespace

class StartUp : public DriveTest {};

TEST_F(StartUp, CreatesTheEightWorkingFoldersAndShowsOnlyTheLogonPanel)
{
    frmStart& start = forms().frmStart();
    // This is fatal because the folder and panel checks below mean nothing if start stopped before
    // it reached the working folder.
    ASSERT_TRUE(start.startedInWorkingFolder());
    QStringList expected = workingSubFolders;
    expected.sort();
    EXPECT_EQ(foldersIn(host("c:\\marrowfen")), expected);
    // Start also makes the working folder current. The canonical path is compared because the host
    // path may be spelled differently from what QDir reports.
    EXPECT_EQ(QDir::currentPath(), QDir(host("c:\\marrowfen")).canonicalPath());

    EXPECT_EQ(start.windowTitle(), "Start");
    EXPECT_FALSE(start.frameOracleLogon->isHidden());
    // The casts are needed because a braced list of different pointer types gives no single
    // element type for the range loop.
    for (QWidget* panel : {static_cast<QWidget*>(start.frameOracleError), static_cast<QWidget*>(start.frameFiles),
                           static_cast<QWidget*>(start.frameAbout), static_cast<QWidget*>(start.frameExit),
                           static_cast<QWidget*>(start.cmdUIDok), static_cast<QWidget*>(start.chkPreferences)})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    // Files stays off until a logon is accepted, as the Logon tests check.
    EXPECT_FALSE(start.mnuFiles->menuAction()->isEnabled());
    EXPECT_FALSE(start.chkPreferences->isChecked());
    EXPECT_EQ(start.txtOraclePassWord->echoMode(), QLineEdit::Password);
}

TEST_F(StartUp, KeepsExistingFoldersAndCreatesOnlyTheMissingOnes)
{
    // Something already in gear and an empty preferences folder have to survive start untouched.
    writeFile("c:\\marrowfen\\gear\\keep.txt", "x");
    QDir(host("c:\\marrowfen")).mkdir("preferences");
    forms().frmStart();
    // The forms built so far are discarded, so the next frmStart() runs the start a second time
    // over the folders the first one made.
    registry.reset();
    forms().frmStart();  // a second start leaves everything as it was
    QStringList expected = workingSubFolders;
    expected.sort();
    EXPECT_EQ(foldersIn(host("c:\\marrowfen")), expected);
    EXPECT_EQ(readFile("c:\\marrowfen\\gear\\keep.txt"), "x");
}

TEST_F(StartUp, MissingWorkingFolderEndsTheStartWithoutCreatingAnything)
{
    QDir(host("c:\\marrowfen")).removeRecursively();
    frmStart& start = forms().frmStart();
    EXPECT_FALSE(start.startedInWorkingFolder());
    // Nothing may be made anywhere on the drive, not even the working folder itself.
    EXPECT_TRUE(foldersIn(root.path()).isEmpty());
    // The window says so and offers nothing but Exit.
    EXPECT_TRUE(start.noticeText().contains("c:\\marrowfen"));
    EXPECT_TRUE(start.frameOracleLogon->isHidden());
    EXPECT_FALSE(start.mnuFiles->menuAction()->isEnabled());
}

class MainWindow : public DriveTest {
protected:
    frmStart& start() { return forms().frmStart(); }
};

TEST_F(MainWindow, OkIsShownOnlyWhileBothBoxesHoldText)
{
    frmStart& s = start();
    // keyClicks edits the box as typing would. With only the user id filled, OK stays hidden.
    QTest::keyClicks(s.txtOracleID, "user");
    EXPECT_TRUE(s.cmdUIDok->isHidden());
    QTest::keyClicks(s.txtOraclePassWord, "p");
    EXPECT_FALSE(s.cmdUIDok->isHidden());
    // Backspace deletes the only character, "p", so the password box is empty again.
    QTest::keyClick(s.txtOraclePassWord, Qt::Key_Backspace);
    EXPECT_TRUE(s.cmdUIDok->isHidden());
    // Blanks count as text.
    s.txtOraclePassWord->setText("  ");
    EXPECT_FALSE(s.cmdUIDok->isHidden());
}

TEST_F(MainWindow, AMouseClickIntoABoxEmptiesItAndHidesOk)
{
    frmStart& s = start();
    s.txtOracleID->setText("user");
    s.txtOraclePassWord->setText("secret");
    // Only the box that was clicked is emptied. The user id box keeps "user".
    QTest::mouseClick(s.txtOraclePassWord, Qt::LeftButton);
    EXPECT_EQ(s.txtOraclePassWord->text(), "");
    EXPECT_EQ(s.txtOracleID->text(), "user");
    EXPECT_TRUE(s.cmdUIDok->isHidden());
    // Moving in by the keyboard keeps the text.
    s.txtOraclePassWord->setText("secret");
    // TabFocusReason gives keyboard focus, which must not clear the box the way a mouse click
    // does.
    s.txtOraclePassWord->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.txtOraclePassWord->text(), "secret");
}

TEST_F(MainWindow, ExitAsksAndNoOnlyHidesTheQuestion)
{
    frmStart& s = start();
    // The question opens over the logon panel, which stays visible.
    s.mnuExit->trigger();
    EXPECT_FALSE(s.frameExit->isHidden());
    EXPECT_EQ(s.Label10->text(), "Are You Sure You Want To Exit Marrowfen ?");
    EXPECT_FALSE(s.frameOracleLogon->isHidden());
    s.cmdNo->click();
    EXPECT_TRUE(s.frameExit->isHidden());
    EXPECT_FALSE(s.frameOracleLogon->isHidden());
}

// "Yes" closes every screen that is open and ends the program's event loop.
TEST_F(MainWindow, ExitYesClosesEveryScreenAndEndsTheProgram)
{
    frmStart& s = start();
    s.show();
    forms().frmPreferences().show();
    forms().frmCharacteristicDetails().show();
    s.mnuExit->trigger();
    ASSERT_FALSE(s.frameExit->isHidden());

    // The click is queued to run inside the exec() loop started below. An exit requested before
    // that loop runs would not end it, and exec() would wait.
    QTimer::singleShot(0, s.cmdYes, [&s] { QTest::mouseClick(s.cmdYes, Qt::LeftButton); });
    // Only so that a program that does not end fails here instead of hanging.
    bool stillRunning = false;
    // If the loop is still running when the test's remaining time is used up, the timer ends it
    // with code 1 and sets stillRunning, so the test fails instead of hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    giveUp.start(waitLeftMs());
    // The returned code is 0 only when the Yes path ended the loop. It is 1 if giveUp ended it.
    const int exitCode = QApplication::exec();

    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(exitCode, 0);
    // Preferences and characteristic details, shown above, must be closed as well as the start
    // window.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

TEST_F(MainWindow, TheCloseBoxAsksTheExitQuestion)
{
    frmStart& s = start();
    s.show();
    // close() goes through the window's close handling, which shows the exit question.
    s.close();
    EXPECT_FALSE(s.frameExit->isHidden());
}

TEST_F(MainWindow, AboutOpensOverThePanelAndCloses)
{
    frmStart& s = start();
    s.mnuAbout->trigger();
    EXPECT_FALSE(s.frameAbout->isHidden());
    // Only the opening sentence is checked.
    EXPECT_TRUE(s.lblAbout->text().startsWith(
        "This is version 1.1 of Marrowfen, and contains all updates and fixes through January 21, 2005."));
    s.mnuAboutClose->click();
    EXPECT_TRUE(s.frameAbout->isHidden());
}

TEST_F(MainWindow, MenuEntriesInOrderAndTheLoggerEntryIsNeverOffered)
{
    frmStart& s = start();
    QStringList entries;
    // The top-level actions come back in menu bar order.
    for (QAction* action : s.menuBar()->actions())
        entries << action->text();
    EXPECT_EQ(entries, QStringList({"Files", "Exit", "Help", "About"}));
    EXPECT_EQ(s.mnuImport->text(), "Import and Convert Data Files");
    EXPECT_EQ(s.mnuPreferences->text(), "Create/View/Delete Configuration Files");
    // The logger entry is both disabled and invisible. The Logon tests reach its handler by
    // calling mnuLogger_Click directly.
    EXPECT_FALSE(s.mnuLogger->isEnabled());
    EXPECT_FALSE(s.mnuLogger->isVisible());
}

TEST_F(MainWindow, ImportOpensTheChooserAtTheRootWithTheFileListHidden)
{
    frmStart& s = start();
    // The question is opened first to show that Import does not close it.
    s.mnuExit->trigger();
    // Running Import twice shows that a repeated Import brings the chooser back to the same state.
    for (int i = 0; i < 2; ++i) {
        s.mnuImport->trigger();
        EXPECT_FALSE(s.frameFiles->isHidden());
        EXPECT_EQ(s.Dir1->Path(), "c:\\");
        EXPECT_TRUE(s.lstImportFileBox->isHidden());
        EXPECT_FALSE(s.cmdView->isEnabled());
        EXPECT_FALSE(s.chkPreferences->isChecked());
    }
    // The exit question stays open over the chooser.
    EXPECT_FALSE(s.frameExit->isHidden());
}

// A plain test with no drive, because tilePositions is a pure calculation.
class Tiling : public ::testing::Test {};

TEST_F(Tiling, ColumnsAndRowsIncludeTheOuterEdge)
{
    struct Case {
        int width, height, columns, rows;
    };
    // The count in each direction is size / 1440, rounded down, plus one, so a size that is an
    // exact multiple gains a tile. For example, 9000 x 6000 gives 6+1 = 7 columns and 4+1 = 5
    // rows, so 35 tiles, and the last tile is at (8640, 5760).
    for (const Case& c : {Case{1440, 1439, 2, 1}, Case{1439, 1440, 1, 2}, Case{14400, 100, 11, 1},
                          Case{14399, 100, 10, 1}, Case{9000, 6000, 7, 5}, Case{40000, 2880, 28, 3}}) {
        const QVector<QPoint> tiles = Form::tilePositions(c.width, c.height);
        EXPECT_EQ(tiles.size(), c.columns * c.rows) << c.width << "x" << c.height;
        // Column by column from the left, each from the top.
        EXPECT_EQ(tiles.first(), QPoint(0, 0));
        if (c.rows > 1) {
            // The second tile lies below the first in the same column, which shows the order is
            // column by column.
            EXPECT_EQ(tiles.at(1), QPoint(0, 1440));
        }
        EXPECT_EQ(tiles.last(), QPoint((c.columns - 1) * 1440, (c.rows - 1) * 1440));
    }
}

class Help : public DriveTest {};

TEST_F(Help, HelpOpensTheProgramsHelpFileOnce)
{
    writeFile("c:\\marrowfen\\MARROWFEN.HLP", "MARROWFEN HELP\r\nLogon\r\n");
    frmStart& s = forms().frmStart();
    s.mnuHelp->trigger();
    frmHelp& viewer = forms().frmHelp();
    EXPECT_FALSE(viewer.isHidden());
    // The viewer reports the drive path, not the host path.
    EXPECT_EQ(viewer.shownFile(), "c:\\marrowfen\\MARROWFEN.HLP");
    EXPECT_TRUE(viewer.txtHelp->toPlainText().startsWith("MARROWFEN HELP"));
    EXPECT_EQ(viewer.menuBar()->actions().size(), 1);  // Exit only, no Help entry
}

TEST_F(Help, TheShippedHelpTellsWhatTheProgramDoesAndWhereAFirstUserTrips)
{
    // The help file that ships with the program is copied into the working folder, so the viewer
    // shows its real text.
    QFile shipped(QStringLiteral(MARROWFEN_RESOURCES "/MARROWFEN.HLP"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile("c:\\marrowfen\\MARROWFEN.HLP", shipped.readAll());
    // It is opened from another screen's Help entry, which uses the same viewer.
    forms().frmCharacteristicDetails().mnuHelp->trigger();
    // simplified() joins lines and collapses whitespace, so a phrase that is wrapped in the file
    // still matches.
    const QString shown = forms().frmHelp().txtHelp->toPlainText().simplified();

    // Exit is not offered on every screen, and "<0.5" loses its number.
    for (const char* untrue : {"Exit on any screen goes back one step", "with the detection condition KOV expects"})
        EXPECT_FALSE(shown.contains(QLatin1String(untrue))) << untrue;
    for (const char* told :
         {"Pick the value first, then click the cell.", "Click the name in the table (or in the list",
          "\"<0.5\" is written \"*Non-detect\"", "only until the activity id filler is given"})
        EXPECT_TRUE(shown.contains(QLatin1String(told))) << told;
}

class Logon : public MainWindow {
protected:
    // Sets both boxes from code, which by the rule above shows OK, and clicks it.
    void logOn(const QString& user, const QString& password)
    {
        frmStart& s = start();
        s.txtOracleID->setText(user);
        s.txtOraclePassWord->setText(password);
        ASSERT_FALSE(s.cmdUIDok->isHidden());
        s.cmdUIDok->click();
    }
};

TEST_F(Logon, ACorrectLogonTurnsFilesOnAndLeavesTheWindowEmpty)
{
    REQUIRE_TEST_DATABASE();
    logOn(testdb::user(), testdb::password());
    frmStart& s = start();
    EXPECT_TRUE(s.mnuFiles->menuAction()->isEnabled());
    EXPECT_TRUE(s.frameOracleLogon->isHidden());
    EXPECT_TRUE(s.frameOracleError->isHidden());
    // The credentials stay in their boxes for the later lookups.
    EXPECT_EQ(s.txtOracleID->text(), testdb::user());
}

TEST_F(Logon, APasswordHoldingSemicolonAndBracesLogsOn)
{
    REQUIRE_TEST_DATABASE();
    // The odd credentials carry characters that matter inside a connection string, and they must
    // still log on.
    logOn(testdb::oddUser(), testdb::oddPassword());
    EXPECT_TRUE(start().mnuFiles->menuAction()->isEnabled());
}

TEST_F(Logon, AFailedLogonShowsThePanelAndItsOkReturnsToEmptyBoxes)
{
    REQUIRE_TEST_DATABASE();
    // Passwords shaped like connection-string pieces must fail like any other wrong password.
    for (const QString& password : {QStringLiteral("wrong"), QStringLiteral("x;PWD=y"), QStringLiteral("{}")}) {
        logOn(testdb::user(), password);
        frmStart& s = start();
        EXPECT_FALSE(s.frameOracleError->isHidden());
        EXPECT_TRUE(s.frameOracleLogon->isHidden());
        EXPECT_TRUE(s.frameFiles->isHidden());
        EXPECT_EQ(s.Label4->text(),
                  "Either your user id or password was entered incorrectly or Oracle is not available.");
        EXPECT_FALSE(s.mnuFiles->menuAction()->isEnabled());
        // The notice must never echo the password that was typed.
        EXPECT_FALSE(s.noticeText().contains(password));

        // OK on the failure panel returns to empty boxes with OK hidden, ready for another try.
        s.cmdOracleErrorOk->click();
        EXPECT_TRUE(s.frameOracleError->isHidden());
        EXPECT_FALSE(s.frameOracleLogon->isHidden());
        EXPECT_EQ(s.txtOracleID->text(), "");
        EXPECT_EQ(s.txtOraclePassWord->text(), "");
        EXPECT_TRUE(s.cmdUIDok->isHidden());
    }
    // A correct logon after failed ones succeeds.
    logOn(testdb::user(), testdb::password());
    EXPECT_TRUE(start().mnuFiles->menuAction()->isEnabled());
}

// The queries take the credentials the logon accepted, exactly as typed, whatever the boxes
// hold afterwards.
TEST_F(Logon, LookupsUseTheAcceptedLogonAsTyped)
{
    REQUIRE_TEST_DATABASE();
    logOn(testdb::user(), testdb::password());
    frmStart& s = start();
    // Changing the boxes after the logon shows that the lookups read the session, not the boxes.
    s.txtOracleID->setText(QStringLiteral("someone else"));
    s.txtOraclePassWord->clear();

    // The handler is called directly because the menu entry is hidden and disabled.
    s.mnuLogger_Click();
    frmDataLogger& logger = forms().frmDataLogger();
    EXPECT_EQ(logger.AdodcOrganization->userName(), testdb::user());
    EXPECT_EQ(logger.AdodcOrganization->password(), testdb::password());
    EXPECT_EQ(logger.AdodcOrganization->dataSource(), testdb::dataSource());
    // Row 0 is the header, so more than one row means at least one organization was read.
    EXPECT_GT(logger.MSHFlexOrganization->Rows(), 1);
    EXPECT_TRUE(logger.noticeText().isEmpty()) << logger.noticeText().toStdString();
}

// A refused logon leaves nothing for the queries; the next accepted one is kept.
TEST_F(Logon, OnlyAnAcceptedLogonIsKeptForTheQueries)
{
    REQUIRE_TEST_DATABASE();
    // The session reference is taken once and watched across both logons.
    const LogonSession& session = forms().logonSession();
    logOn(testdb::user(), QStringLiteral("wrong"));
    EXPECT_FALSE(session.isLoggedOn());
    // After a refusal the session holds an empty password, not the one that was refused.
    EXPECT_EQ(session.password(), QString());
    start().cmdOracleErrorOk->click();
    EXPECT_FALSE(session.isLoggedOn());

    logOn(testdb::oddUser(), testdb::oddPassword());
    EXPECT_TRUE(session.isLoggedOn());
    EXPECT_EQ(session.user(), testdb::oddUser());
    EXPECT_EQ(session.password(), testdb::oddPassword());
}

TEST_F(Logon, AUserIdWithBlanksFailsCleanly)
{
    REQUIRE_TEST_DATABASE();
    // Blanks around the user id are not trimmed, so the logon is refused.
    logOn(QStringLiteral(" ") + testdb::user() + QStringLiteral(" "), testdb::password());
    EXPECT_FALSE(start().frameOracleError->isHidden());
}

class LogonToAnUnreachableDatabase : public Logon {
protected:
    void SetUp() override
    {
        // This is set before Logon::SetUp so that the base setup sees the closed data source.
        dataSource = testdb::closedDataSource();
        Logon::SetUp();
    }
};

TEST_F(LogonToAnUnreachableDatabase, GivesTheFailurePanel)
{
    REQUIRE_TEST_DATABASE();
    logOn(testdb::user(), testdb::password());
    EXPECT_FALSE(start().frameOracleError->isHidden());
    EXPECT_FALSE(start().mnuFiles->menuAction()->isEnabled());
}

class LogonToASilentDatabase : public Logon {
protected:
    void SetUp() override
    {
        dataSource = testdb::silentDataSource();
        Logon::SetUp();
    }
};

// While the check waits the window keeps repainting under the busy pointer and the user's
// clicks and keys go nowhere; the failure panel comes within the login time-out.
TEST_F(LogonToASilentDatabase, TheWindowStaysAliveAndTheFailurePanelComesWithinTheLoginTimeout)
{
    REQUIRE_TEST_DATABASE();
    // Listens on the silent port so that the logon connects and then waits.
    testdb::SilentServer silent(testdb::silentPort());
    ASSERT_EQ(silent.port(), testdb::silentPort());
    // The session's time-out is cut short, so the wait ends well before the session's own
    // time-out.
    forms().logonSession().setConnectTimeout(testdb::silentLogonTimeoutSeconds);
    frmStart& s = start();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));

    bool busyWhileWaiting = false;
    // One second into the logon this records the busy pointer, then types and clicks About.
    // Neither may have any effect, as checked at the end.
    QTimer::singleShot(1000, &s, [&] {
        busyWhileWaiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QTest::keyClicks(s.txtOracleID, "typed while waiting");
        QTest::mouseClick(s.menuBar(), Qt::LeftButton, {}, s.menuBar()->actionGeometry(s.mnuAbout).center());
    });
    // Counts event-loop ticks while the logon waits. At least 50 of them show that the window kept
    // being served.
    const testdb::EventPulse pulse;
    QElapsedTimer clock;
    clock.start();
    logOn(testdb::user(), testdb::password());

    // The lower bound allows one second of slack. With a 5-second test time-out it would be 4000
    // ms.
    EXPECT_GE(clock.elapsed(), (testdb::silentLogonTimeoutSeconds - 1) * 1000) << "waited for its time-out";
    // Staying 3 seconds under the session's own time-out shows that the shortened one was used.
    EXPECT_LT(clock.elapsed(), (logonConnectTimeoutSeconds - 3) * 1000) << "given up at the session's time-out";
    EXPECT_GE(pulse.beats(), 50);
    EXPECT_TRUE(busyWhileWaiting);
    // The busy pointer is removed again once the failure panel is up.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(s.txtOracleID->text(), testdb::user());
    EXPECT_TRUE(s.frameAbout->isHidden());
    EXPECT_FALSE(s.frameOracleError->isHidden());
    EXPECT_FALSE(s.mnuFiles->menuAction()->isEnabled());
}

// Enter in the password box is the OK button's click while OK is shown and enabled.
TEST_F(Logon, EnterInThePasswordBoxDoesWhatOkDoes)
{
    REQUIRE_TEST_DATABASE();
    frmStart& s = start();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));

    struct Case {
        const char* what;
        QString password;
        bool okEnabled;
        bool loggedOn;
    };
    // With an empty password OK is hidden, and the second case disables a shown OK. In neither
    // case may Enter log on.
    const Case cases[] = {
        {"OK hidden", QString(), true, false},
        {"OK disabled", testdb::password(), false, false},
        {"OK shown and enabled", testdb::password(), true, true},
    };
    for (const Case& c : cases) {
        s.txtOracleID->setText(testdb::user());
        s.txtOraclePassWord->setText(c.password);
        // Only enabled is forced here. Whether OK is shown still follows the text in both boxes.
        s.cmdUIDok->setEnabled(c.okEnabled);
        QTest::keyClick(s.txtOraclePassWord, Qt::Key_Return);
        EXPECT_EQ(s.mnuFiles->menuAction()->isEnabled(), c.loggedOn) << c.what;
        EXPECT_EQ(s.frameOracleLogon->isHidden(), c.loggedOn) << c.what;
        // The failure panel stays hidden because the hidden and disabled cases never try a logon.
        EXPECT_TRUE(s.frameOracleError->isHidden()) << c.what;
    }
}
