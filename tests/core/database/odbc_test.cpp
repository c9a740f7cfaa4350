/*
 * Tests the odbc layer directly. A connection opens by data source with Connection::open or
 * through a connection string with openWithConnectionString, each with a login time-out and a
 * read-only flag. select() binds ? parameters as text, honours a statement time-out and returns a
 * ResultSet of column names and rows of strings. Failures throw odbc::Error, which failureOf turns
 * into text so each check compares strings. Further tests cover the helpers that build and read
 * logon connection strings and the lookup of a driver's threading level.
 */
#include "core/database/odbc.h"

#include "support/ownprocess.h"
#include "vantir/odbcfiles.h"
#include "vantir/testdb.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// In seconds; the same values DataControl starts with.
constexpr int loginTimeout = 15;
constexpr int statementTimeout = 30;

odbc::Connection connectReadOnly()
{
    // The final true opens the connection read-only; ReadWriteConnectionMayCreateTemporaryTable
    // passes false to show the difference.
    return odbc::Connection::open(testdb::dataSource(), testdb::user(), testdb::password(),
                                  loginTimeout, true);
}

// Values of one column across every row; index must be below each row's size.
QStringList column(const odbc::ResultSet& result, int index)
{
    QStringList values;
    for (const QStringList& row : result.rows)
        values << row.at(index);
    return values;
}

// The error text of a failed call, empty when it did not fail.
template <typename Call>
QString failureOf(Call call)
{
    try {
        call();
    } catch (const odbc::Error& error) {
        // An error without a message becomes a placeholder, so a thrown error never reads as the
        // empty string that means success.
        return error.message().isEmpty() ? QStringLiteral("(empty message)") : error.message();
    }
    return {};
}

class OdbcTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(OdbcTest, SelectReturnsColumnNamesAndRowsAsText)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT org_id, name FROM kvmorgan WHERE org_id <> 'ZZZZZZZZ' ORDER BY org_id"),
        {}, statementTimeout);
    EXPECT_EQ(result.columns, (QStringList{QStringLiteral("org_id"), QStringLiteral("name")}));
    ASSERT_EQ(result.rows.size(), 6u);
    EXPECT_EQ(result.rows.front(),
              (QStringList{QStringLiteral("BAYMON"), QStringLiteral("Fenwater Bay Monitoring Program")}));
    EXPECT_EQ(column(result, 0).last(), QStringLiteral("SOCEAUQC"));
}

TEST_F(OdbcTest, SchemaQualifiedNameInCapitalsResolves)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result =
        connection.select(QStringLiteral("SELECT org_id FROM VANTIR1.KVMORGAN"), {}, statementTimeout);
    // The schema-qualified name in capitals reaches the same kvmorgan table, seven rows as
    // elsewhere.
    EXPECT_EQ(result.rows.size(), 7u);
}

TEST_F(OdbcTest, TextParameterIsMatchedLiterally)
{
    struct Case {
        QString value;
        int matches;
    };
    // Matching is exact and literal: '%' is no wildcard with '=', the quoted OR text is one value
    // and not SQL, case and a trailing blank matter, and a null QString matches no row.
    const Case cases[] = {
        {QStringLiteral("Lake O'Fallon water level, % of full pool"), 1},
        {QStringLiteral("Hilsenhoff's biotic index"), 1},
        {QStringLiteral("%"), 0},
        {QStringLiteral("pH' OR '1'='1"), 0},
        {QStringLiteral("pH"), 1},
        {QStringLiteral("ph"), 0},
        {QStringLiteral("pH "), 0},
        {QString(), 0},
    };
    odbc::Connection connection = connectReadOnly();
    for (const Case& c : cases) {
        const odbc::ResultSet result = connection.select(
            QStringLiteral("SELECT display_name FROM kvrchar WHERE display_name = ?"), {c.value},
            statementTimeout);
        EXPECT_EQ(int(result.rows.size()), c.matches) << c.value.toStdString();
        if (c.matches == 1) {
            // The matching row returns the value unchanged, quotes and percent sign included.
            EXPECT_EQ(result.rows.front().front(), c.value);
        }
    }
}

TEST_F(OdbcTest, LikeSearchAroundBoundText)
{
    struct Case {
        QString text;
        QStringList names;
    };
    // The bound text is concatenated into the pattern on the server, so a lone quote stays a plain
    // character and matches both names containing one; the capitalised search texts, accent
    // included, match through search_name although the display names are mixed case.
    const Case cases[] = {
        {QStringLiteral("'"), {QStringLiteral("Hilsenhoff's biotic index"), QStringLiteral("Lake O'Fallon water level, % of full pool")}},
        {QStringLiteral("FÉCAUX"), {QStringLiteral("Coliformes fécaux")}},
        {QStringLiteral("PHOSPHORUS, T"), {QStringLiteral("Phosphorus, total")}},
        {QStringLiteral("NO SUCH NAME"), {}},
    };
    odbc::Connection connection = connectReadOnly();
    for (const Case& c : cases) {
        const odbc::ResultSet result = connection.select(
            QStringLiteral("SELECT display_name FROM kvrchar WHERE search_name LIKE '%' || ? || '%' "
                           "ORDER BY display_name"),
            {c.text}, statementTimeout);
        // Joining with '|' compares the whole ordered list in one readable assertion.
        EXPECT_EQ(column(result, 0).join(QLatin1Char('|')).toStdString(),
                  c.names.join(QLatin1Char('|')).toStdString());
    }
}

TEST_F(OdbcTest, ParametersBindInPlaceholderOrder)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT last_name FROM kvmpersn WHERE kvmpersn_org_id = ? AND active_indicatr_cd = ? "
                       "ORDER BY last_name"),
        {QStringLiteral("LAKEWTCH"), QStringLiteral("Y")}, statementTimeout);
    // Three active people for that organisation, so the first value reached the first ? and the
    // second value the second.
    EXPECT_EQ(column(result, 0), (QStringList{QStringLiteral("Anderson"), QStringLiteral("O'Brien"),
                                              QStringLiteral("Whitcombe-Fairweather-Smythe")}));
}

TEST_F(OdbcTest, NullReadsAsEmptyText)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT log_file_name, stop_date, start_date FROM kvropprd WHERE log_file_name = ?"),
        {QStringLiteral("south_2004.txt")}, statementTimeout);
    ASSERT_EQ(result.rows.size(), 1u);
    // The NULL stop_date reads as a null QString in its place, so start_date stays the third
    // column.
    EXPECT_EQ(result.rows.front(),
              (QStringList{QStringLiteral("south_2004.txt"), QString(), QStringLiteral("2004-05-01")}));
}

TEST_F(OdbcTest, AccentsRoundTrip)
{
    const QString accented = QStringLiteral("Société de l'Eau du Québec, Région Mégantic");
    odbc::Connection connection = connectReadOnly();

    const odbc::ResultSet stored = connection.select(
        QStringLiteral("SELECT name FROM kvmorgan WHERE org_id = ?"), {QStringLiteral("SOCEAUQC")},
        statementTimeout);
    ASSERT_EQ(stored.rows.size(), 1u);
    EXPECT_EQ(stored.rows.front().front(), accented);

    const odbc::ResultSet matched = connection.select(
        QStringLiteral("SELECT short_form_name FROM kvruom WHERE short_form_name = ?"),
        {QStringLiteral("µS/cm")}, statementTimeout);
    ASSERT_EQ(matched.rows.size(), 1u);
    EXPECT_EQ(matched.rows.front().front(), QStringLiteral("µS/cm"));

    const QString echo = QStringLiteral("é µ ° Ø € “quoted”");
    const odbc::ResultSet echoed =
        connection.select(QStringLiteral("SELECT CAST(? AS VARCHAR(40)) AS echoed"), {echo}, statementTimeout);
    EXPECT_EQ(echoed.rows.front().front(), echo);
}

TEST_F(OdbcTest, LongValuesAreNeitherCutNorPadded)
{
    // 5000 x's plus "é end" make 5005 characters; the second column checks that the server
    // received all of them, so it must read "5005".
    const QString longValue = QString(5000, QLatin1Char('x')) + QStringLiteral("é end");
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT CAST(? AS VARCHAR(6000)) AS value, CHAR_LENGTH(?) AS length"),
        {longValue, longValue}, statementTimeout);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows.front().at(0), longValue);
    EXPECT_EQ(result.rows.front().at(1), QString::number(longValue.size()));
}

TEST_F(OdbcTest, EveryRowIsFetched)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT a.kvrchar_is_number FROM kvrchar a CROSS JOIN kvrchar b CROSS JOIN kvruom c"),
        {}, statementTimeout);
    // 23 × 23 × 16 = 8464 rows from the cross joins, and every one must arrive.
    EXPECT_EQ(result.rows.size(), 23u * 23u * 16u);
}

TEST_F(OdbcTest, ResultWithoutRowsHasColumnsOnly)
{
    odbc::Connection connection = connectReadOnly();
    const odbc::ResultSet result = connection.select(
        QStringLiteral("SELECT org_id, name FROM kvmorgan WHERE org_id = ?"), {QStringLiteral("NOSUCHID")},
        statementTimeout);
    // Column names are reported even when no row matches.
    EXPECT_EQ(result.columns.size(), 2);
    EXPECT_TRUE(result.rows.empty());
}

TEST_F(OdbcTest, ReadOnlyConnectionRefusesEveryChange)
{
    odbc::Connection connection = connectReadOnly();
    // Insert and update must both fail, and the select at the end shows BAYMON's name unchanged.
    EXPECT_FALSE(failureOf([&] {
                     connection.select(QStringLiteral("INSERT INTO kvmorgan (org_id, name) VALUES (?, ?)"),
                                       {QStringLiteral("NEWORG"), QStringLiteral("New")}, statementTimeout);
                 }).isEmpty());
    EXPECT_FALSE(failureOf([&] {
                     connection.select(QStringLiteral("UPDATE kvmorgan SET name = ? WHERE org_id = 'BAYMON'"),
                                       {QStringLiteral("Changed")}, statementTimeout);
                 }).isEmpty());
    // A temporary table is the one thing the login may create: only the read-only mode stops it.
    EXPECT_FALSE(failureOf([&] {
                     connection.select(QStringLiteral("CREATE TEMPORARY TABLE scratch (a INTEGER)"), {},
                                       statementTimeout);
                 }).isEmpty());
    const odbc::ResultSet unchanged = connection.select(
        QStringLiteral("SELECT name FROM kvmorgan WHERE org_id = 'BAYMON'"), {}, statementTimeout);
    EXPECT_EQ(unchanged.rows.front().front(), QStringLiteral("Fenwater Bay Monitoring Program"));
}

TEST_F(OdbcTest, ReadWriteConnectionMayCreateTemporaryTable)
{
    odbc::Connection connection = odbc::Connection::open(testdb::dataSource(), testdb::user(),
                                                         testdb::password(), loginTimeout, false);
    // The same statement succeeds on a read-write connection, so the refusal above comes from the
    // read-only mode.
    EXPECT_TRUE(failureOf([&] {
                    connection.select(QStringLiteral("CREATE TEMPORARY TABLE scratch (a INTEGER)"), {},
                                      statementTimeout);
                }).isEmpty());
}

TEST_F(OdbcTest, RejectedStatementFailsWithDriverText)
{
    odbc::Connection connection = connectReadOnly();
    const QString failure = failureOf(
        [&] { connection.select(QStringLiteral("SELECT nosuchcolumn FROM kvmorgan"), {}, statementTimeout); });
    // The driver's message names the bad column, so its text is passed through rather than
    // replaced.
    EXPECT_TRUE(failure.contains(QStringLiteral("nosuchcolumn"))) << failure.toStdString();
}

TEST_F(OdbcTest, ConnectionStaysUsableAfterAFailedStatement)
{
    odbc::Connection connection = connectReadOnly();
    // The failure is discarded; only the next select on the same connection is checked.
    failureOf([&] { connection.select(QStringLiteral("SELECT FROM nowhere"), {}, statementTimeout); });
    EXPECT_EQ(connection.select(QStringLiteral("SELECT org_id FROM kvmorgan"), {}, statementTimeout).rows.size(), 7u);
}

TEST_F(OdbcTest, StatementTimeoutStopsALongQuery)
{
    odbc::Connection connection = connectReadOnly();
    QElapsedTimer clock;
    clock.start();
    const QString failure =
        failureOf([&] { connection.select(QStringLiteral("SELECT pg_sleep(20)"), {}, 1); });
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(OdbcTest, WrongPasswordFailsWithoutShowingIt)
{
    // The password holds ';', '}' and '=' and ends with the real one, so both ways of opening must
    // keep it and its prefix out of the error text.
    const QString wrong = QStringLiteral("Wr0ng;Secret}=") + testdb::password();
    const QString viaConnect = failureOf([&] {
        odbc::Connection::open(testdb::dataSource(), testdb::user(), wrong, loginTimeout, true);
    });
    const QString viaString = failureOf([&] {
        // This route builds the string with logonConnectionString, which braces the value.
        odbc::Connection::openWithConnectionString(odbc::logonConnectionString(testdb::user(), wrong),
                                                   loginTimeout, true);
    });
    for (const QString& failure : {viaConnect, viaString}) {
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_FALSE(failure.contains(wrong)) << failure.toStdString();
        EXPECT_FALSE(failure.contains(QStringLiteral("Wr0ng"))) << failure.toStdString();
    }
}

TEST_F(OdbcTest, PasswordWithSeparatorsLogsOnThroughConnectionString)
{
    // These preconditions make sure the odd password really needs bracing; otherwise the test
    // would show nothing.
    ASSERT_TRUE(testdb::oddPassword().contains(QLatin1Char(';')));
    ASSERT_TRUE(testdb::oddPassword().contains(QLatin1Char('}')));
    odbc::Connection connection = odbc::Connection::openWithConnectionString(
        odbc::logonConnectionString(testdb::oddUser(), testdb::oddPassword()), loginTimeout, true);
    const odbc::ResultSet result =
        connection.select(QStringLiteral("SELECT CURRENT_USER AS who"), {}, statementTimeout);
    // CURRENT_USER shows that the session runs as the odd user, not merely that some connection
    // opened.
    EXPECT_EQ(result.rows.front().front(), testdb::oddUser());
}

TEST_F(OdbcTest, PasswordWithSeparatorsLogsOnThroughDataSource)
{
    odbc::Connection connection = odbc::Connection::open(testdb::dataSource(), testdb::oddUser(),
                                                         testdb::oddPassword(), loginTimeout, true);
    EXPECT_EQ(connection.select(QStringLiteral("SELECT org_id FROM kvmorgan"), {}, statementTimeout).rows.size(), 7u);
}

TEST_F(OdbcTest, CredentialsAreUsedAsTyped)
{
    // Blanks, letter case, a space inside the name and empty values: every variant must be
    // refused, so nothing trims or case-folds credentials.
    const QString cases[][2] = {
        {QStringLiteral(" ") + testdb::user(), testdb::password()},
        {testdb::user() + QStringLiteral(" "), testdb::password()},
        {QStringLiteral("marrowfen user"), testdb::password()},
        {testdb::user(), testdb::password() + QStringLiteral(" ")},
        {testdb::user().toUpper(), testdb::password()},
        {QString(), QString()},
    };
    for (const auto& credentials : cases) {
        EXPECT_FALSE(failureOf([&] {
                         odbc::Connection::open(testdb::dataSource(), credentials[0], credentials[1],
                                                loginTimeout, true);
                     }).isEmpty())
            << "'" << credentials[0].toStdString() << "'";
    }
}

TEST_F(OdbcTest, UnknownDataSourceFails)
{
    EXPECT_FALSE(failureOf([&] {
                     odbc::Connection::open(QStringLiteral("no such source"), testdb::user(),
                                            testdb::password(), loginTimeout, true);
                 }).isEmpty());
}

TEST_F(OdbcTest, ClosedPortFailsAtOnce)
{
    // The password goes braced as PWD={...}, and the port comes from closedPort().
    const QString connectionString = QStringLiteral("DSN=%1;PORT=%2;UID=%3;PWD={%4}")
                                         .arg(testdb::dataSource())
                                         .arg(testdb::closedPort())
                                         .arg(testdb::user(), testdb::password());
    QElapsedTimer clock;
    clock.start();
    const QString failure = failureOf(
        [&] { odbc::Connection::openWithConnectionString(connectionString, loginTimeout, true); });
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(failure.contains(testdb::password()));
    // Under 10 seconds, less than the 15-second login time-out, so the refusal comes without
    // waiting the time-out out.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(OdbcTest, SilentServerFailsWithinLoginTimeout)
{
    // The default-constructed silent server picks its own port, hence the check that it is not 0.
    testdb::SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    const QString connectionString = QStringLiteral("DSN=%1;PORT=%2;UID=%3;PWD={%4}")
                                         .arg(testdb::dataSource())
                                         .arg(silent.port())
                                         .arg(testdb::user(), testdb::password());
    QElapsedTimer clock;
    clock.start();
    const QString failure =
        failureOf([&] { odbc::Connection::openWithConnectionString(connectionString, 2, true); });
    EXPECT_FALSE(failure.isEmpty());
    // With a 2-second login time-out, at least 1.5 seconds shows the call waited and under 10
    // seconds shows it gave up.
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(OdbcTest, MovedConnectionKeepsWorking)
{
    odbc::Connection first = connectReadOnly();
    // Moving leaves first unusable, so a select on it throws, and after close() a select on second
    // throws as well.
    odbc::Connection second = std::move(first);
    EXPECT_EQ(second.select(QStringLiteral("SELECT org_id FROM kvmorgan"), {}, statementTimeout).rows.size(), 7u);
    EXPECT_FALSE(failureOf([&] { first.select(QStringLiteral("SELECT 1"), {}, statementTimeout); }).isEmpty());
    second.close();
    EXPECT_FALSE(failureOf([&] { second.select(QStringLiteral("SELECT 1"), {}, statementTimeout); }).isEmpty());
}

TEST(LogonConnectionString, BracesOnlyValuesThatNeedThem)
{
    struct Case {
        QString user;
        QString password;
        QString expected;
    };
    // A value is braced only when it contains ';', '=', '{' or '}'. Inside the braces only '}' is
    // doubled, so "a}b" becomes {a}}b} and "}};{" becomes {}}}};{}. Blanks, accents and quotes
    // stay bare, and empty values give "UID=;PWD=".
    const Case cases[] = {
        {QStringLiteral("jdoe"), QStringLiteral("secret"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD=secret;DSN=vantir")},
        {QStringLiteral("jdoe"), QStringLiteral("a;b"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD={a;b};DSN=vantir")},
        {QStringLiteral("jdoe"), QStringLiteral("a=b"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD={a=b};DSN=vantir")},
        {QStringLiteral("jdoe"), QStringLiteral("{ab"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD={{ab};DSN=vantir")},
        {QStringLiteral("jdoe"), QStringLiteral("a}b"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD={a}}b};DSN=vantir")},
        {QStringLiteral("jdoe"), QStringLiteral("}};{"), QStringLiteral("DATABASE=VANTIR2;UID=jdoe;PWD={}}}};{};DSN=vantir")},
        {QStringLiteral("a;b"), QStringLiteral("x"), QStringLiteral("DATABASE=VANTIR2;UID={a;b};PWD=x;DSN=vantir")},
        {QStringLiteral(" j doe "), QStringLiteral(" pass word "), QStringLiteral("DATABASE=VANTIR2;UID= j doe ;PWD= pass word ;DSN=vantir")},
        {QStringLiteral("Jdoé"), QStringLiteral("µ°'\""), QStringLiteral("DATABASE=VANTIR2;UID=Jdoé;PWD=µ°'\";DSN=vantir")},
        {QString(), QString(), QStringLiteral("DATABASE=VANTIR2;UID=;PWD=;DSN=vantir")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(odbc::logonConnectionString(c.user, c.password).toStdString(), c.expected.toStdString());
}

TEST(LogonConnectionString, NamesTheGivenDataSource)
{
    // The third argument replaces the default DSN at the end of the string.
    EXPECT_EQ(odbc::logonConnectionString(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("vantir_test")),
              QStringLiteral("DATABASE=VANTIR2;UID=u;PWD=p;DSN=vantir_test"));
}

TEST(PasswordInConnectionString, ReadsPlainAndBracedValues)
{
    struct Case {
        QString connectionString;
        QString password;
    };
    // The key is matched in any case, "}}" inside braces reads as one '}', a "PWD=" inside a
    // braced UID value is not taken, and a string without PWD gives an empty QString.
    const Case cases[] = {
        {QStringLiteral("DSN=vantir;UID=u;PWD=plain"), QStringLiteral("plain")},
        {QStringLiteral("pwd=lower;DSN=vantir"), QStringLiteral("lower")},
        {QStringLiteral("DATABASE=VANTIR2;UID=u;PWD={a;b}}c=d{e};DSN=vantir"), QStringLiteral("a;b}c=d{e")},
        {QStringLiteral("UID={x;PWD=y};PWD=real"), QStringLiteral("real")},
        {QStringLiteral("DSN=vantir;UID=u"), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(odbc::passwordInConnectionString(c.connectionString).toStdString(), c.password.toStdString())
            << c.connectionString.toStdString();
        // Each expected password must also come back from a string built by logonConnectionString.
        EXPECT_EQ(odbc::passwordInConnectionString(odbc::logonConnectionString(QStringLiteral("u"), c.password)),
                  c.password);
    }
}

// How the driver manager takes a driver entry's threading level, as seen from its behaviour: the
// entry's first Threading line read as a leading number (as atoi reads it, so "3 ; comment" and
// "3x" are 3), else the [ODBC] section's default, which holds for a data source that names the
// driver's library too. 99 stands for no level in the entry.
struct ThreadingCase {
    // The lines the case writes; threading and fromDefault are the expected level and whether it
    // came from the [ODBC] default.
    OdbcLines lines;
    int threading;
    bool fromDefault;
};

class DriverEntryReading : public ::testing::TestWithParam<ThreadingCase> {
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_P(DriverEntryReading, TakesTheThreadingLevelAsTheDriverManagerDoes)
{
    if (ranInItsOwnProcess())
        return;
    const ThreadingCase& c = GetParam();
    // Kept alive across driverEntryOf so the lookup sees the case's lines.
    const OdbcFilesWith files(c.lines);
    const odbc::DriverEntry entry = odbc::driverEntryOf(testdb::dataSource());
    EXPECT_FALSE(entry.name.isEmpty());
    EXPECT_EQ(entry.threading, c.threading);
    EXPECT_EQ(entry.threadingFromDefault, c.fromDefault);
}

// An entry without a Threading line takes the default of 0, but "Threading=" and "Threading=abc"
// read as 0 from the entry itself. The first of two lines wins, and lines starting with ';' or '#'
// are ignored. 4294967299, which is 2^32 + 3, reads as 3. A level of 99, or the final true flag,
// leaves the default's 3 in force.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverEntryReading,
    ::testing::Values(
        ThreadingCase{{}, 0, true}, ThreadingCase{{"Threading=3"}, 3, false},
        ThreadingCase{{"Threading=3 ; comment"}, 3, false}, ThreadingCase{{"Threading=3x"}, 3, false},
        ThreadingCase{{" threading = 2 "}, 2, false}, ThreadingCase{{"Threading=4"}, 4, false},
        ThreadingCase{{"Threading="}, 0, false}, ThreadingCase{{"Threading=abc"}, 0, false},
        ThreadingCase{{"Threading=4294967299"}, 3, false}, ThreadingCase{{"Threading=0\nThreading=3"}, 0, false},
        ThreadingCase{{";Threading=3\n#Threading=3"}, 0, true}, ThreadingCase{{"", "Threading=3"}, 3, true},
        ThreadingCase{{"", "Threading=3 ; comment"}, 3, true}, ThreadingCase{{"Threading=0", "Threading=3"}, 0, false},
        ThreadingCase{{"Threading=99", "Threading=3"}, 3, true}, ThreadingCase{{"Threading=99"}, 0, true},
        ThreadingCase{{"Threading=0", "Threading=3", true}, 3, true}));

}  // namespace
