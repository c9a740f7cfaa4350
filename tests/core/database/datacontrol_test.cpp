/*
 * Exercises DataControl against the test database. A record source with ? placeholders and its
 * parameters run only when refresh() is called, which replaces result() (column names and text
 * rows), emits refreshed on success and sets lastError on failure. The fixture logs on with the
 * test credentials before each test. Other tests point the control at silent servers or hanging
 * relays to show that waits end at the connect and command time-outs while the event loop keeps
 * turning. Every failure must open with a sentence telling connecting and lookup apart, keep the
 * driver's text after it, and never show the password.
 */
#include "core/database/databasework.h"
#include "core/database/datacontrol.h"

#include "support/testlimit.h"
#include "vantir/testdb.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // Each test starts with the test account; tests that need other credentials overwrite
        // them.
        control.setUserName(testdb::user());
        control.setPassword(testdb::password());
    }

    // Collects the first value of every row of the last result; each row must hold at least one
    // column, since front() needs a non-empty list.
    QStringList firstColumn() const
    {
        QStringList values;
        for (const QStringList& row : control.result().rows)
            values << row.front();
        return values;
    }

    DataControl control;
};

// A plain TEST, so the defaults are read from a fresh control without the fixture's credentials.
TEST(DataControlDefaults, AsStored)
{
    const DataControl control;
    EXPECT_EQ(control.dataSource(), QStringLiteral("vantir"));
    EXPECT_EQ(control.connectTimeout(), 15);
    EXPECT_EQ(control.commandTimeout(), 30);
    EXPECT_TRUE(control.result().rows.empty());
    EXPECT_TRUE(control.lastError().isEmpty());
}

TEST_F(DataControlTest, RefreshFetchesRowsAndSignals)
{
    QSignalSpy refreshed(&control, &DataControl::refreshed);
    control.setRecordSource(QStringLiteral(
        "SELECT kvrsdp_org_id, id_code, name FROM kvrsdp WHERE kvrsdp_org_id = ? ORDER BY id_code"));
    // The single value binds to the one ? in the record source, so only rows for that organisation
    // come back, two here, ordered by id_code.
    control.setParameters({QStringLiteral("LAKEWTCH")});
    ASSERT_TRUE(control.refresh()) << control.lastError().toStdString();
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(control.result().columns,
              (QStringList{QStringLiteral("kvrsdp_org_id"), QStringLiteral("id_code"), QStringLiteral("name")}));
    EXPECT_EQ(firstColumn(), (QStringList{QStringLiteral("LAKEWTCH"), QStringLiteral("LAKEWTCH")}));
    // Text with a comma, a '<' and a non-ASCII degree sign comes back unchanged as the third
    // column.
    EXPECT_EQ(control.result().rows.front().at(2), QStringLiteral("Sulfuric acid to pH<2, 4 °C, 28 days"));
}

TEST_F(DataControlTest, SecondRefreshReplacesEveryRow)
{
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan WHERE org_id <> ? ORDER BY org_id"));
    control.setParameters({QStringLiteral("ZZZZZZZZ")});
    ASSERT_TRUE(control.refresh());
    // Six rows first, so the single row below shows the old rows were discarded rather than
    // appended.
    EXPECT_EQ(control.result().rows.size(), 6u);

    control.setRecordSource(QStringLiteral("SELECT id_code FROM kvrlab WHERE kvrlab_org_id = ? ORDER BY id_code"));
    control.setParameters({QStringLiteral("SOCEAUQC")});
    ASSERT_TRUE(control.refresh());
    // The column names are replaced too, not only the rows.
    EXPECT_EQ(control.result().columns, QStringList{QStringLiteral("id_code")});
    EXPECT_EQ(firstColumn(), QStringList{QStringLiteral("LABO-SHERB")});
}

TEST_F(DataControlTest, SettingTheRecordSourceRunsNothing)
{
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    EXPECT_TRUE(control.result().rows.empty());
    EXPECT_TRUE(control.result().columns.isEmpty());
}

TEST_F(DataControlTest, EmptyResultIsNoFailure)
{
    QSignalSpy refreshed(&control, &DataControl::refreshed);
    control.setRecordSource(QStringLiteral("SELECT kvrlab_org_id, name, id_code FROM kvrlab WHERE kvrlab_org_id = ?"));
    control.setParameters({QStringLiteral("EMPTYORG")});
    EXPECT_TRUE(control.refresh());
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(control.result().rows.empty());
    // Column names are still reported for a result without rows: three here, one per selected
    // column.
    EXPECT_EQ(control.result().columns.size(), 3);
}

TEST_F(DataControlTest, FailureClearsThePreviousResultAndHidesThePassword)
{
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    // A successful refresh first, so the failure below has a result it must clear.
    ASSERT_TRUE(control.refresh());
    ASSERT_FALSE(control.result().rows.empty());

    QSignalSpy refreshed(&control, &DataControl::refreshed);
    // Prefixing the real password makes a wrong one that still contains it, so the checks below
    // catch a message echoing either part.
    const QString wrong = QStringLiteral("not-the-password-") + testdb::password();
    control.setPassword(wrong);
    EXPECT_FALSE(control.refresh());
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_TRUE(control.result().rows.empty());
    EXPECT_FALSE(control.lastError().isEmpty());
    EXPECT_FALSE(control.lastError().contains(wrong));
    // The prefix is checked on its own, so a message showing only part of the password also fails.
    EXPECT_FALSE(control.lastError().contains(QStringLiteral("not-the-password")));
}

TEST_F(DataControlTest, RejectedSelectFailsAndNextGoodOneClearsTheError)
{
    control.setRecordSource(QStringLiteral("SELECT nosuchcolumn FROM kvmorgan"));
    EXPECT_FALSE(control.refresh());
    EXPECT_FALSE(control.lastError().isEmpty());
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    EXPECT_TRUE(control.refresh());
    // A successful refresh resets lastError to empty rather than keeping the earlier failure.
    EXPECT_TRUE(control.lastError().isEmpty());
}

TEST_F(DataControlTest, DataSourceMayBeGivenAsDsnAttribute)
{
    // The control accepts the "DSN=" attribute form as well as the bare data source name.
    control.setDataSource(QStringLiteral("DSN=vantir"));
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    EXPECT_TRUE(control.refresh()) << control.lastError().toStdString();
}

TEST_F(DataControlTest, CredentialsGoAsTyped)
{
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    // A single trailing blank makes the password wrong: nothing is trimmed before it reaches the
    // server.
    control.setPassword(testdb::password() + QStringLiteral(" "));
    EXPECT_FALSE(control.refresh());
    control.setUserName(testdb::oddUser());
    control.setPassword(testdb::oddPassword());
    EXPECT_TRUE(control.refresh()) << control.lastError().toStdString();
}

TEST_F(DataControlTest, ConnectionIsReadOnly)
{
    // The login may create temporary tables, so only a read-only session refuses this.
    control.setRecordSource(QStringLiteral("CREATE TEMPORARY TABLE scratch (a INTEGER)"));
    EXPECT_FALSE(control.refresh());
    // 25006 is the SQL standard state for a change attempted in a read-only transaction, so the
    // refusal comes from the session mode and not from permissions.
    EXPECT_TRUE(control.lastError().contains(QStringLiteral("[25006]"))) << control.lastError().toStdString();
    EXPECT_TRUE(control.lastError().contains(QStringLiteral("read-only transaction")))
        << control.lastError().toStdString();
}

// The lookup fails at the statement time-out, long before the query would end, and the server
// no longer runs the query.
TEST_F(DataControlTest, CommandTimeoutStopsALongQuery)
{
    // The alias makes the query text unique, so the activity lookup below finds only this
    // statement.
    const QString longQuery = QStringLiteral("SELECT pg_sleep(20) AS stopped_by_the_command_timeout");
    control.setCommandTimeout(1);
    control.setRecordSource(longQuery);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(control.refresh());
    // With a one-second command time-out, the 20-second sleep must be cut off well inside 10
    // seconds.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(control.lastError().startsWith(QStringLiteral("The lookup failed.\n")))
        << control.lastError().toStdString();

    DataControl activity;
    activity.setUserName(testdb::user());
    activity.setPassword(testdb::password());
    // A second control polls PostgreSQL's pg_stat_activity for active queries whose text equals
    // the long query; its own text differs, so it never counts itself. The wait succeeds when the
    // count reads "0" and fails when waitLeftMs() runs out.
    activity.setRecordSource(
        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE state = 'active' AND query = ?"));
    activity.setParameters({longQuery});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return activity.refresh() && activity.result().rows.at(0).at(0) == QLatin1String("0"); }, waitLeftMs()))
        << activity.lastError().toStdString();
}

// The wait is bounded by the program, not by the server: the event loop turns meanwhile and
// the failure comes within the connect time-out.
TEST_F(DataControlTest, SilentServerFailsWithinTheConnectTimeoutWhileEventsRun)
{
    testdb::SilentServer silent(testdb::silentPort());
    // The assert stops the test if the silent server could not take silentPort(), the port
    // silentDataSource() is used with below.
    ASSERT_EQ(silent.port(), testdb::silentPort());
    control.setDataSource(testdb::silentDataSource());
    control.setConnectTimeout(2);
    control.setRecordSource(QStringLiteral("SELECT org_id FROM kvmorgan"));
    const testdb::EventPulse pulse;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(control.refresh());
    // A 2-second connect time-out must end the wait in under 4 seconds, twice the time-out.
    EXPECT_LT(clock.elapsed(), 4000);
    // pulse counts event-loop turns during the wait; at least 20 show that refresh() did not block
    // the loop.
    EXPECT_GE(pulse.beats(), 20);
    EXPECT_TRUE(control.lastError().startsWith(QStringLiteral("The Vantir database could not be reached.\n")))
        << control.lastError().toStdString();
    EXPECT_TRUE(control.result().rows.empty());
}

// A server that stops answering once a statement is sent, the read-only set-up that follows the
// logon included: the wait ends at the time-out, nothing of the run is kept, and the abandoned
// run changes nothing when it ends later.
TEST_F(DataControlTest, ServerHangingInAStatementIsGivenUpAtTheTimeout)
{
    struct Case {
        QByteArray trigger;
        QString firstSentence;
    };
    // Each trigger is a byte string from a statement: the first appears in the read-only set-up
    // sent after the logon, so that hang falls in connecting; the second appears only in the
    // record source's select list, so that hang falls in the lookup.
    const Case cases[] = {
        {"default_transaction_read_only", QStringLiteral("The Vantir database could not be reached.\n")},
        {"hangs here", QStringLiteral("The lookup failed.\n")},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so the count below covers only that case's refreshes.
        QSignalSpy refreshed(&control, &DataControl::refreshed);
        {
            testdb::HangingRelay relay(testdb::silentPort(), testdb::serverPort(), c.trigger);
            ASSERT_EQ(relay.port(), testdb::silentPort());
            control.setDataSource(testdb::silentDataSource());
            control.setConnectTimeout(2);
            control.setCommandTimeout(2);
            control.setRecordSource(QStringLiteral("SELECT org_id, 'hangs here' AS note FROM kvmorgan"));
            const testdb::EventPulse pulse;
            QElapsedTimer clock;
            clock.start();
            EXPECT_FALSE(control.refresh()) << c.trigger.toStdString();
            EXPECT_TRUE(relay.hung()) << c.trigger.toStdString();
            // Both time-outs are 2 seconds, and the wait must end in under 4.5 seconds whichever
            // stage hangs.
            EXPECT_LT(clock.elapsed(), 4500) << c.trigger.toStdString();
            EXPECT_GE(pulse.beats(), 20) << c.trigger.toStdString();
            EXPECT_TRUE(control.lastError().startsWith(c.firstSentence)) << control.lastError().toStdString();
            EXPECT_TRUE(control.result().rows.empty());

            // The program goes on.
            control.setDataSource(testdb::dataSource());
            // Back on the real data source, the same control refreshes while the abandoned run is
            // still waiting; kvmorgan has seven rows.
            ASSERT_TRUE(control.refresh()) << control.lastError().toStdString();
            EXPECT_EQ(control.result().rows.size(), 7u);
        }
        // The relay is gone, so the abandoned run ends now, and changes nothing.
        ASSERT_TRUE(QTest::qWaitFor([] { return databaseWorkRunning() == 0; }, waitLeftMs()));
        // Delivers anything the finished run posted, so a late refreshed signal or result change
        // would show in the checks below.
        QCoreApplication::processEvents();
        // Only the good refresh is counted; the abandoned run emitted nothing and left the rows
        // and lastError as they were.
        EXPECT_EQ(refreshed.count(), 1);
        EXPECT_EQ(control.result().rows.size(), 7u);
        EXPECT_TRUE(control.lastError().isEmpty());
    }
}

TEST_F(DataControlTest, FailuresSayWhatFailedBeforeTheDriversText)
{
    struct Case {
        QString dataSource;
        QString password;
        QString query;
        QString firstSentence;
    };
    // The wrong password holds ';', '=' and '}', which need bracing in a connection string, so an
    // echoed connection string would show it.
    const QString wrong = QStringLiteral("Fen;Secret=42}");
    const Case cases[] = {
        {testdb::closedDataSource(), testdb::password(), QStringLiteral("SELECT org_id FROM kvmorgan"),
         QStringLiteral("The Vantir database could not be reached.\n")},
        {testdb::dataSource(), wrong, QStringLiteral("SELECT org_id FROM kvmorgan"),
         QStringLiteral("The Vantir database could not be reached.\n")},
        {testdb::dataSource(), testdb::password(), QStringLiteral("SELECT no_such_column FROM kvmorgan"),
         QStringLiteral("The lookup failed.\n")},
    };
    for (const Case& c : cases) {
        // Each case sets all three values, so the wrong password does not carry over into the case
        // after it.
        control.setDataSource(c.dataSource);
        control.setPassword(c.password);
        control.setRecordSource(c.query);
        EXPECT_FALSE(control.refresh());
        const QString error = control.lastError();
        EXPECT_TRUE(error.startsWith(c.firstSentence)) << error.toStdString();
        EXPECT_GT(error.size(), c.firstSentence.size()) << error.toStdString();  // the driver's text follows
        EXPECT_FALSE(error.contains(wrong)) << error.toStdString();
    }
}

}  // namespace
