/*
 * Tests checkLogon and logonCheckWithSelect against the test database. checkLogon returns a result
 * whose accepted flag says whether the user and password open the data source. The data source has
 * a default when it is not given, and the call may also take an explicit time-out.
 * logonCheckWithSelect returns true only when the logon works and the given statement then runs.
 * Credentials must match exactly, failures must not spoil a later success, and a silent server
 * must be given up at the requested time-out while the event loop keeps turning.
 */
#include "core/database/logoncheck.h"

#include "vantir/testdb.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class LogonCheckTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(LogonCheckTest, CorrectCredentialsSucceed)
{
    EXPECT_TRUE(checkLogon(testdb::user(), testdb::password()).accepted);
    // Accepted both with the default data source and with the test one named explicitly.
    EXPECT_TRUE(checkLogon(testdb::user(), testdb::password(), testdb::dataSource()).accepted);
}

TEST_F(LogonCheckTest, UnknownDataSourceFails)
{
    EXPECT_FALSE(checkLogon(testdb::user(), testdb::password(), QStringLiteral("no_such_source")).accepted);
}

TEST_F(LogonCheckTest, PasswordWithSeparatorsAndBracesReachesTheDatabaseWhole)
{
    // The odd credentials hold characters that separate or brace connection-string values, so they
    // pass only if the password is sent whole.
    EXPECT_TRUE(checkLogon(testdb::oddUser(), testdb::oddPassword()).accepted);
}

TEST_F(LogonCheckTest, AnythingButTheExactCredentialsFails)
{
    // Each pair differs from valid credentials by a blank, letter case, an extra character or an
    // empty value, or is a user name that tries to add a second UID attribute; none may log on.
    const QString cases[][2] = {
        {testdb::user(), QStringLiteral("wrong")},
        {testdb::user(), testdb::password() + QStringLiteral(" ")},
        {testdb::user(), QStringLiteral(" ") + testdb::password()},
        {testdb::user(), testdb::password().toUpper() + QStringLiteral("X")},
        {QStringLiteral("marrowfen user"), testdb::password()},
        {QStringLiteral(" ") + testdb::user(), testdb::password()},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {testdb::user(), QString()},
        {QString(), QString()},
        {testdb::oddUser(), testdb::password()},
        {testdb::user() + QStringLiteral(";UID=") + testdb::oddUser(), testdb::oddPassword()},
    };
    for (const auto& credentials : cases)
        EXPECT_FALSE(checkLogon(credentials[0], credentials[1]).accepted)
            << "'" << credentials[0].toStdString() << "' / '" << credentials[1].toStdString() << "'";
}

TEST_F(LogonCheckTest, SuccessAfterFailures)
{
    // Two rejected attempts before the correct password show that a failure leaves nothing behind
    // that blocks a later logon.
    EXPECT_FALSE(checkLogon(testdb::user(), QStringLiteral("first try")).accepted);
    EXPECT_FALSE(checkLogon(testdb::user(), QStringLiteral("second try")).accepted);
    EXPECT_TRUE(checkLogon(testdb::user(), testdb::password()).accepted);
}

TEST_F(LogonCheckTest, UnreachableDatabaseFailsWithinTheLoginTimeout)
{
    testdb::SilentServer silent(testdb::silentPort());
    ASSERT_EQ(silent.port(), testdb::silentPort());
    const testdb::EventPulse pulse;
    QElapsedTimer clock;
    clock.start();
    // silentLogonTimeoutSeconds replaces the default logon time-out for this one call.
    EXPECT_FALSE(checkLogon(testdb::user(), testdb::password(), testdb::silentDataSource(),
                            testdb::silentLogonTimeoutSeconds)
                     .accepted);
    EXPECT_GE(clock.elapsed(), (testdb::silentLogonTimeoutSeconds - 1) * 1000) << "waited for its time-out";
    EXPECT_LT(clock.elapsed(), (logonConnectTimeoutSeconds - 3) * 1000) << "given up at its own time-out";
    EXPECT_GE(pulse.beats(), 50);  // the event loop turned while the check waited
}

TEST_F(LogonCheckTest, DataSourceOnClosedPortFails)
{
    EXPECT_FALSE(checkLogon(testdb::user(), testdb::password(), testdb::closedDataSource()).accepted);
    // logonCheckWithSelect also takes a data source as its last argument and fails when it cannot
    // connect.
    EXPECT_FALSE(logonCheckWithSelect(testdb::user(), testdb::password(),
                                      QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN"),
                                      testdb::closedDataSource()));
}

TEST_F(LogonCheckTest, WithSelectSucceedsOnReadableTable)
{
    EXPECT_TRUE(logonCheckWithSelect(testdb::user(), testdb::password(),
                                     QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN")));
    // The odd credentials work through this call as well.
    EXPECT_TRUE(logonCheckWithSelect(testdb::oddUser(), testdb::oddPassword(),
                                     QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN")));
}

TEST_F(LogonCheckTest, WithSelectFailsOnWrongPasswordRejectedStatementOrChange)
{
    EXPECT_FALSE(logonCheckWithSelect(testdb::user(), QStringLiteral("wrong"),
                                      QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN")));
    EXPECT_FALSE(logonCheckWithSelect(testdb::user(), testdb::password(),
                                      QStringLiteral("SELECT org_id FROM VANTIR1.NOSUCHTABLE")));
    // CREATE TEMPORARY TABLE is refused, although the test login may create temporary tables on a
    // read-write connection, so the statement runs on a session that refuses changes.
    EXPECT_FALSE(logonCheckWithSelect(testdb::user(), testdb::password(),
                                      QStringLiteral("CREATE TEMPORARY TABLE scratch (a INTEGER)")));
}

}  // namespace
