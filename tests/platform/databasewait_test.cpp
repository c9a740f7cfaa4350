// The wait for database work on the application's thread: what the user can and cannot do
// meanwhile, what happens to work given up on, and what a later lookup meets.

#include "core/database/databasework.h"
#include "core/database/datacontrol.h"

#include "core/database/logoncheck.h"
#include "mainwindow/frmStart.h"
#include "support/drive.h"
#include "support/ownprocess.h"
#include "support/testlimit.h"
#include "vantir/odbcfiles.h"
#include "vantir/testdb.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// Runs step on every turn of the event loop until it returns true: what a timer of the program
// would do in the middle of a wait.
class WhileWaiting {
public:
    explicit WhileWaiting(std::function<bool()> step) : step_(std::move(step))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_())
                timer_.stop();
        });
        timer_.start(0);
    }
    bool done() const { return !timer_.isActive(); }

private:
    std::function<bool()> step_;
    QTimer timer_;
};

void pointAt(DataControl& control, const QString& dataSource, const QString& recordSource)
{
    control.setDataSource(dataSource);
    control.setUserName(testdb::user());
    control.setPassword(testdb::password());
    control.setRecordSource(recordSource);
}

const QString organizations = QStringLiteral("SELECT org_id FROM kvmorgan");
// Lets a relay hold the lookup once its text reaches the wire.
const QString heldOrganizations = QStringLiteral("SELECT org_id, 'held here' AS note FROM kvmorgan");

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, waitLeftMs());
}

// Leaves count lookups given up on, each holding a connection the relay keeps hung.
void leaveLookupsGivenUp(testdb::HangingRelay& relay, int count)
{
    ASSERT_EQ(relay.port(), testdb::silentPort());
    DataControl control;
    pointAt(control, testdb::silentDataSource(), heldOrganizations);
    control.setCommandTimeout(1);
    for (int lookup = 1; lookup <= count; ++lookup) {
        EXPECT_FALSE(control.refresh());
        EXPECT_TRUE(control.lastError().startsWith(QStringLiteral("The lookup failed.\n")))
            << lookup << ": " << control.lastError().toStdString();
    }
    ASSERT_TRUE(waitFor([&] { return relay.hungLinks() == count; }));
}

QString givenUpLookupsNotice()
{
    return QStringLiteral(
               "The database has not answered %1 earlier lookups, which still hold their connections; "
               "a new one starts once one of them has ended.")
        .arg(givenUpDatabaseWorkAllowed());
}

class DatabaseWait : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
    void TearDown() override
    {
        // Work given up on ends once its relay is gone; the next test starts without it.
        EXPECT_TRUE(waitFor([] { return databaseWorkRunning() == 0; }));
    }
};

// A lookup that a timer or queued call asks for while another waits is not started, and says
// so; the waiting one goes on and ends as it would have.
TEST_F(DatabaseWait, ALookupAskedForDuringAnothersWaitIsNotStarted)
{
    testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "held here");
    ASSERT_EQ(relay.port(), testdb::silentPort());
    DataControl waiting;
    pointAt(waiting, testdb::silentDataSource(), heldOrganizations);
    DataControl second;
    pointAt(second, testdb::dataSource(), organizations);

    bool firstReturned = false;
    bool secondSucceeded = true;
    bool secondEndedWhileTheFirstWaited = false;
    const WhileWaiting meanwhile([&] {
        if (!relay.hung())
            return false;
        secondSucceeded = second.refresh();
        secondEndedWhileTheFirstWaited = !firstReturned && relay.hungLinks() == 1;
        relay.resume();
        return true;
    });
    ASSERT_TRUE(waiting.refresh()) << waiting.lastError().toStdString();
    firstReturned = true;

    EXPECT_TRUE(meanwhile.done());
    EXPECT_EQ(waiting.result().rows.size(), 7u);
    EXPECT_FALSE(secondSucceeded);
    EXPECT_TRUE(secondEndedWhileTheFirstWaited);
    EXPECT_TRUE(second.result().rows.empty());
    EXPECT_EQ(second.lastError(), QStringLiteral("The lookup was not started.\n"
                                                 "Another lookup is still waiting for the database."));
    // Once the wait is over, lookups run again.
    EXPECT_TRUE(second.refresh()) << second.lastError().toStdString();
}

// A connection that opens only after the wait gave up on it runs nothing more: the lookup's
// SELECT never reaches the server.
TEST_F(DatabaseWait, WorkGivenUpOnWhileConnectingRunsNoStatementLater)
{
    testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "default_transaction_read_only");
    ASSERT_EQ(relay.port(), testdb::silentPort());
    DataControl control;
    pointAt(control, testdb::silentDataSource(), heldOrganizations);
    control.setConnectTimeout(2);
    EXPECT_FALSE(control.refresh());
    EXPECT_TRUE(control.lastError().startsWith(QStringLiteral("The Vantir database could not be reached.\n")))
        << control.lastError().toStdString();

    relay.resume();
    ASSERT_TRUE(waitFor([] { return databaseWorkRunning() == 0; }));
    EXPECT_TRUE(relay.relayed("default_transaction_read_only"));
    EXPECT_FALSE(relay.relayed("held here"));
}

// Lookups the database never answers each keep a connection until it ends; only so many are
// let be. Beyond them a new lookup is refused at once with a notice, and runs again as soon as
// one of them has ended.
TEST_F(DatabaseWait, LookupsGivenUpOnThatStillHoldAConnectionAreBounded)
{
    const int bound = givenUpDatabaseWorkAllowed();
    ASSERT_GE(bound, 1);
    DataControl healthy;
    pointAt(healthy, testdb::dataSource(), organizations);
    {
        testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "held here");
        leaveLookupsGivenUp(relay, bound);
        if (HasFatalFailure())
            return;

        EXPECT_FALSE(healthy.refresh());
        EXPECT_EQ(healthy.lastError(), QStringLiteral("The lookup was not started.\n") + givenUpLookupsNotice());
        EXPECT_EQ(relay.hungLinks(), bound);
    }
    // The relay is gone, so the connections it held are closed and their lookups end.
    ASSERT_TRUE(waitFor([] { return databaseWorkRunning() == 0; }));
    EXPECT_TRUE(healthy.refresh()) << healthy.lastError().toStdString();
    EXPECT_EQ(healthy.result().rows.size(), 7u);
}

// A lookup the database never answers holds up a later one exactly when the logon warned of
// the driver entry's threading level: the logon reads the entry as the driver manager does.
struct ThreadingCase {
    OdbcLines lines;
    bool holdsUpLaterLookups;
};

class ThreadingLevel : public DatabaseWait, public ::testing::WithParamInterface<ThreadingCase> {};

TEST_P(ThreadingLevel, ALookupAfterAHungOneWorksUnlessTheLogonWarned)
{
    if (ranInItsOwnProcess())
        return;
    const OdbcFilesWith files(GetParam().lines);
    const bool held = GetParam().holdsUpLaterLookups;
    EXPECT_EQ(checkLogon(testdb::user(), testdb::password(), testdb::dataSource()).driverEntryNotice.isEmpty(), !held);

    DataControl healthy;
    pointAt(healthy, testdb::dataSource(), organizations);
    healthy.setConnectTimeout(2);
    ASSERT_TRUE(healthy.refresh()) << healthy.lastError().toStdString();

    testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "held here");
    ASSERT_EQ(relay.port(), testdb::silentPort());
    DataControl hanging;
    pointAt(hanging, testdb::silentDataSource(), heldOrganizations);
    hanging.setCommandTimeout(2);
    EXPECT_FALSE(hanging.refresh());
    EXPECT_TRUE(relay.hung());

    EXPECT_EQ(healthy.refresh(), !held) << healthy.lastError().toStdString();
    EXPECT_EQ(healthy.result().rows.size(), held ? 0u : 7u);
}

INSTANTIATE_TEST_SUITE_P(
    DriverEntry, ThreadingLevel,
    ::testing::Values(ThreadingCase{{"Threading=0"}, false}, ThreadingCase{{"Threading=1"}, false},
                      ThreadingCase{{"Threading=2"}, false}, ThreadingCase{{"Description=no level"}, false},
                      ThreadingCase{{"Threading=3"}, true}, ThreadingCase{{"Threading=3 ; comment"}, true},
                      ThreadingCase{{"Threading=3x"}, true}, ThreadingCase{{"Threading=4"}, true},
                      ThreadingCase{{"", "Threading=3"}, true}, ThreadingCase{{"Threading=0", "Threading=3"}, false}));

// The count of running work drops only once everything the work held is gone, so that the end
// of the program never tears down a library the work is still using.
TEST(DatabaseWorkThreads, CountUntilWhatTheWorkHeldIsDestroyed)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool destroying = false;
        bool released = false;
    };
    const auto gate = std::make_shared<Gate>();
    const auto slowToDestroy = [gate] {
        return std::shared_ptr<int>(new int(0), [gate](int* value) {
            delete value;
            std::unique_lock lock(gate->mutex);
            gate->destroying = true;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->released; });
        });
    };
    EXPECT_TRUE(runDatabaseWork([held = slowToDestroy()](odbc::Watch&) { return odbc::ResultSet{}; }).succeeded());
    {
        std::unique_lock lock(gate->mutex);
        ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::milliseconds(waitLeftMs()),
                                           [&] { return gate->destroying; }));
        EXPECT_EQ(databaseWorkRunning(), 1);
        gate->released = true;
        gate->changed.notify_all();
    }
    EXPECT_TRUE(waitFor([] { return databaseWorkRunning() == 0; }));
}

class LogonWait : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        dataSource = testdb::silentDataSource();
    }

    // The main window shown with the test database's user id and password typed, OK not yet clicked.
    frmStart& logonTyped()
    {
        dataSource = testdb::dataSource();
        frmStart& s = forms().frmStart();
        s.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));
        QTest::keyClicks(s.txtOracleID, testdb::user());
        QTest::keyClicks(s.txtOraclePassWord, testdb::password());
        return s;
    }
};

// While the logon check waits, text from an input method (compose key, IBus) reaches no box and
// runs no change handler, as typed keys do not; the logon then goes on as typed.
TEST_F(LogonWait, InputMethodTextWhileTheCheckWaitsReachesNoBox)
{
    REQUIRE_TEST_DATABASE();
    testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "default_transaction_read_only");
    ASSERT_EQ(relay.port(), testdb::silentPort());
    frmStart& s = forms().frmStart();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));
    s.txtOracleID->setText(testdb::user());
    s.txtOraclePassWord->setText(testdb::password());
    s.txtOracleID->setFocus();

    QSignalSpy changes(s.txtOracleID, &QLineEdit::textChanged);
    const WhileWaiting meanwhile([&] {
        if (!relay.hung())
            return false;
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(s.txtOracleID, &composed);
        QInputMethodEvent preedit(QStringLiteral("ç"), {});
        QCoreApplication::sendEvent(s.txtOraclePassWord, &preedit);
        relay.resume();
        return true;
    });
    s.cmdUIDok->click();

    EXPECT_TRUE(meanwhile.done());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(s.txtOracleID->text(), testdb::user());
    EXPECT_EQ(s.txtOraclePassWord->text(), testdb::password());
    EXPECT_TRUE(s.mnuFiles->menuAction()->isEnabled());
    EXPECT_TRUE(s.frameOracleError->isHidden());
}

// With lookups given up on still holding their connections the logon is not tried: it says why,
// never that the user id or password is wrong, and keeps what was typed for another OK.
TEST_F(LogonWait, WhileGivenUpLookupsHoldTheirConnectionsTheLogonSaysItWasNotTried)
{
    REQUIRE_TEST_DATABASE();
    frmStart& s = logonTyped();
    {
        testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), "held here");
        leaveLookupsGivenUp(relay, givenUpDatabaseWorkAllowed());
        if (HasFatalFailure())
            return;

        QTest::mouseClick(s.cmdUIDok, Qt::LeftButton);
        EXPECT_EQ(s.noticeText(),
                  QStringLiteral("The user id and password were not checked. ") + givenUpLookupsNotice());
        EXPECT_TRUE(s.frameOracleError->isHidden());
        EXPECT_FALSE(s.frameOracleLogon->isHidden());
        EXPECT_FALSE(s.cmdUIDok->isHidden());
        EXPECT_EQ(s.txtOracleID->text(), testdb::user());
        EXPECT_EQ(s.txtOraclePassWord->text(), testdb::password());
        EXPECT_FALSE(s.mnuFiles->menuAction()->isEnabled());
        EXPECT_FALSE(forms().logonSession().isLoggedOn());
    }
    // The relay is gone, so the lookups end; OK then logs on.
    ASSERT_TRUE(waitFor([] { return databaseWorkRunning() == 0; }));
    QTest::mouseClick(s.cmdUIDok, Qt::LeftButton);
    EXPECT_TRUE(s.mnuFiles->menuAction()->isEnabled());
    EXPECT_TRUE(s.frameOracleLogon->isHidden());
    EXPECT_EQ(s.noticeText(), QString());
}

// With Threading=3 the driver manager runs one call of the whole process at a time, so a lookup
// the database never answers holds up every later one, whatever environment each has: the
// logon says where the level comes from and what to change, and goes on.
struct NoticeCase {
    OdbcLines lines;
    const char* notice;
};

class LogonWithTheStrictestThreadingLevel : public LogonWait, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(LogonWithTheStrictestThreadingLevel, SaysWhatTheDriverEntryMustHold)
{
    REQUIRE_TEST_DATABASE();
    if (ranInItsOwnProcess())
        return;
    const OdbcFilesWith files(GetParam().lines);
    frmStart& s = logonTyped();
    QTest::mouseClick(s.cmdUIDok, Qt::LeftButton);
    EXPECT_TRUE(s.mnuFiles->menuAction()->isEnabled());
    EXPECT_EQ(s.noticeText().toStdString(), GetParam().notice);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LogonWithTheStrictestThreadingLevel,
    ::testing::Values(
        NoticeCase{{"Threading=3 ; comment"},
                   "The ODBC driver entry \"PostgreSQL Unicode\" holds Threading=3: a lookup the database does not "
                   "answer would hold up every later one until it ends. Set Threading=0 in that entry "
                   "(odbcinst.ini), or leave the line out."},
        NoticeCase{{"", "Threading=3"},
                   "The ODBC driver entry \"PostgreSQL Unicode\" takes Threading=3 from the [ODBC] section of "
                   "odbcinst.ini: a lookup the database does not answer would hold up every later one until it "
                   "ends. Set Threading=0 in that entry or in that section."}));

}  // namespace
