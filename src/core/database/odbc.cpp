/*
 * Wraps the ODBC C API in wide-character calls, using Qt strings for text. Opening builds an ODBC
 * 3 environment and a connection handle with its login timeout and optional read-only mode, then
 * calls SQLConnectW or SQLDriverConnectW; the handles are held by unique_ptr Handles until a
 * Connection takes them over and frees them in close. select gives each statement its own handle.
 * It registers that handle with the Watch so another thread can cancel it, binds every parameter
 * as text and reads every column back as text. Every failure goes through check and fail, which
 * gather the driver's diagnostic records and mask the password before throwing Error. The file
 * also looks up a data source's driver entry and threading level in odbcinst.ini, and builds and
 * parses connection strings.
 */
#include "core/database/odbc.h"
#include "core/database/vantirqueries.h"

#include <QRegularExpression>

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

// The reinterpret_casts below treat QString's char16_t buffer and SQLWCHAR as the same thing,
// which only works if their sizes match.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is UTF-16");

namespace odbc {

namespace {

// Points into the QString's own UTF-16 buffer, so the pointer is valid only while that string
// lives unchanged; the const_cast only satisfies the non-const ODBC prototypes.
SQLWCHAR* wide(const QString& text)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())));
}

// length counts UTF-16 units, not bytes.
QString fromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

// Characters of a returned name or message that fit its buffer (one place kept for the NUL).
qsizetype shownLength(SQLSMALLINT reported, size_t capacity)
{
    // Negative reports become 0, and oversized ones are cut to the buffer: reported 1500 with a
    // capacity of 1024 gives 1023.
    return std::clamp<qsizetype>(reported, 0, qsizetype(capacity) - 1);
}

// SQL_SUCCESS_WITH_INFO counts as success; SQL_NO_DATA, SQL_ERROR and the rest do not.
bool succeeded(SQLRETURN code) { return code == SQL_SUCCESS || code == SQL_SUCCESS_WITH_INFO; }

// A driver may echo the connection string; no password leaves this layer.
QString scrubbed(QString message, const QString& secret)
{
    // Never destroyed: work given up on may still be failing here while the program exits.
    static const QRegularExpression& pwdAttribute = *new QRegularExpression(
        QStringLiteral(R"(PWD\s*=\s*(\{(?:[^}]|\}\})*\}?|[^;]*))"), QRegularExpression::CaseInsensitiveOption);
    // Matches PWD, then either a braced value (with doubled "}}" inside and an optional closing
    // brace) or everything up to the next ";": "UID=a;PWD={x;y};DSN=d" becomes
    // "UID=a;PWD=***;DSN=d".
    message.replace(pwdAttribute, QStringLiteral("PWD=***"));
    // The literal password is also masked wherever it appears, for messages that quote it outside
    // a PWD attribute.
    if (!secret.isEmpty())
        message.replace(secret, QStringLiteral("***"));
    return message;
}

QString diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QStringList records;
    // Diagnostic records are numbered from 1; the loop stops at the first record number that
    // SQLGetDiagRecW does not return successfully, which is past the last one.
    for (SQLSMALLINT record = 1;; ++record) {
        // A SQLSTATE is five characters plus the NUL.
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        // Longer messages are cut; textLength reports the full length, which shownLength clamps to
        // the 1023 characters that fit.
        SQLWCHAR text[1024] = {};
        SQLSMALLINT textLength = 0;
        const SQLRETURN code = SQLGetDiagRecW(handleType, handle, record, state, &nativeError,
                                              text, SQLSMALLINT(std::size(text)), &textLength);
        if (!succeeded(code))
            break;
        records << QStringLiteral("[%1] %2").arg(fromWide(state, 5),
                                                 fromWide(text, shownLength(textLength, std::size(text))));
    }
    // A failure with no diagnostic records still produces a non-empty message.
    return records.isEmpty() ? QStringLiteral("unknown ODBC failure") : records.join(QLatin1Char('\n'));
}

// Without a handle there are no diagnostics, so the message is just what; otherwise it is "what:
// details". Either way it is scrubbed before it is thrown.
[[noreturn]] void fail(const QString& what, SQLSMALLINT handleType, SQLHANDLE handle,
                       const QString& secret)
{
    const QString details = handle ? diagnostics(handleType, handle) : QString();
    throw Error(scrubbed(details.isEmpty() ? what : what + QStringLiteral(": ") + details, secret));
}

void check(SQLRETURN code, const QString& what, SQLSMALLINT handleType, SQLHANDLE handle,
           const QString& secret)
{
    if (!succeeded(code))
        fail(what, handleType, handle, secret);
}

// ODBC passes integer attributes in the pointer argument itself, with a length of 0.
SQLPOINTER integerAttribute(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(value); }

struct HandleDeleter {
    SQLSMALLINT type;
    void operator()(SQLHANDLE handle) const
    {
        // psqlODBC frees all that a prepared statement whose run failed holds only once it is closed.
        if (type == SQL_HANDLE_STMT)
            SQLFreeStmt(handle, SQL_CLOSE);
        // Runs for every handle type, including the statement after it has been closed above.
        SQLFreeHandle(type, handle);
    }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

// Throws instead of returning an empty Handle, so callers always receive a valid handle.
Handle allocate(SQLSMALLINT type, SQLHANDLE parent, const QString& what)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN code = SQLAllocHandle(type, parent, &handle);
    if (!succeeded(code)) {
        // The new handle was never made, so diagnostics come from its parent: a connection for a
        // statement, an environment for a connection. An environment has no parent, so the throw
        // below carries only the text.
        if (parent)
            fail(what, type == SQL_HANDLE_STMT ? SQL_HANDLE_DBC : SQL_HANDLE_ENV, parent, {});
        throw Error(what);
    }
    return Handle(handle, HandleDeleter{type});
}

// Members are destroyed in reverse order, so if connecting fails, the connection handle is freed
// before the environment it belongs to.
struct PreparedConnection {
    Handle environment;
    Handle connection;
};

// ODBC requires the version attribute to be set on an environment before a connection handle can
// be allocated from it.
Handle odbc3Environment()
{
    Handle environment = allocate(SQL_HANDLE_ENV, SQL_NULL_HANDLE, QStringLiteral("no ODBC environment"));
    check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, integerAttribute(SQL_OV_ODBC3), 0),
          QStringLiteral("ODBC 3 not available"), SQL_HANDLE_ENV, environment.get(), {});
    return environment;
}

PreparedConnection prepareConnection(int loginTimeoutSeconds, bool readOnly)
{
    Handle environment = odbc3Environment();
    Handle connection = allocate(SQL_HANDLE_DBC, environment.get(), QStringLiteral("no ODBC connection handle"));
    // A negative timeout becomes 0, which ODBC reads as no login timeout. Both attributes must be
    // set before connecting.
    const SQLULEN timeout = SQLULEN(qMax(0, loginTimeoutSeconds));
    check(SQLSetConnectAttrW(connection.get(), SQL_ATTR_LOGIN_TIMEOUT, integerAttribute(timeout), 0),
          QStringLiteral("login timeout not accepted"), SQL_HANDLE_DBC, connection.get(), {});
    // Some drivers only take this as a hint; keepReadOnly adds a server-side setting for
    // PostgreSQL after connecting.
    if (readOnly)
        check(SQLSetConnectAttrW(connection.get(), SQL_ATTR_ACCESS_MODE,
                                 integerAttribute(SQL_MODE_READ_ONLY), 0),
              QStringLiteral("read-only access not accepted"), SQL_HANDLE_DBC, connection.get(), {});
    return {std::move(environment), std::move(connection)};
}

// Reads one column in pieces with SQLGetData. sizeof buffer is 4096 bytes, so each call returns at
// most 2047 characters plus a NUL, and SQL_SUCCESS_WITH_INFO means more is left. For a
// 3000-character value, the first call reports 6000 bytes, so 3000 are available but 2047 are
// kept. The second call reports 1906 bytes, so 953 are kept and SQL_SUCCESS ends the loop.
QString textValue(SQLHSTMT statement, SQLUSMALLINT column, const QString& secret)
{
    QString value;
    SQLWCHAR buffer[2048];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN code = SQLGetData(statement, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
        // Returned once the column has nothing more to give.
        if (code == SQL_NO_DATA)
            break;
        check(code, QStringLiteral("reading a value failed"), SQL_HANDLE_STMT, statement, secret);
        // NULL is returned as an empty string, the same as an empty value.
        if (indicator == SQL_NULL_DATA)
            return {};
        const qsizetype room = qsizetype(std::size(buffer)) - 1;
        const qsizetype available =
            indicator == SQL_NO_TOTAL ? room : qsizetype(indicator / qsizetype(sizeof(SQLWCHAR)));
        value += fromWide(buffer, qMin(available, room));
        if (code == SQL_SUCCESS)
            break;
    }
    return value;
}

// Only the name is kept; the other outputs are required slots for SQLDescribeColW. Names longer
// than 511 characters are cut.
QString columnName(SQLHSTMT statement, SQLUSMALLINT column, const QString& secret)
{
    SQLWCHAR name[512] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT dataType = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    check(SQLDescribeColW(statement, column, name, SQLSMALLINT(std::size(name)), &nameLength, &dataType,
                          &size, &digits, &nullable),
          QStringLiteral("describing a column failed"), SQL_HANDLE_STMT, statement, secret);
    return fromWide(name, shownLength(nameLength, std::size(name)));
}

}  // namespace

Watch::Step Watch::step() const
{
    const std::lock_guard lock(stepMutex_);
    return step_;
}

int Watch::stepSeconds() const
{
    const std::lock_guard lock(stepMutex_);
    return seconds_;
}

// With a 30-second limit started 31 seconds ago, this is true; with 0 seconds it is always false.
bool Watch::overdue() const
{
    const std::lock_guard lock(stepMutex_);
    return seconds_ > 0 && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(seconds_);
}

// Holding statementMutex_ makes release, and with it the freeing of the handle in run, wait until
// SQLCancel returns.
void Watch::cancelStatement()
{
    const std::lock_guard lock(statementMutex_);
    if (statement_)
        SQLCancel(statement_);
}

// givenUp_ is atomic, so this needs no lock and can be called on every step.
void Watch::stopIfGivenUp() const
{
    if (givenUp_)
        throw Error(QStringLiteral("the work was given up"));
}

// Restarts the clock for the new step; a negative limit becomes 0, which means no limit.
void Watch::start(Step step, int seconds)
{
    const std::lock_guard lock(stepMutex_);
    step_ = step;
    seconds_ = qMax(0, seconds);
    started_ = std::chrono::steady_clock::now();
}

void Watch::hold(void* statement)
{
    const std::lock_guard lock(statementMutex_);
    statement_ = statement;
}

void Watch::release()
{
    const std::lock_guard lock(statementMutex_);
    statement_ = nullptr;
}

// Stored as UTF-8 through toStdString; message converts it back.
Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const { return QString::fromStdString(what()); }

// Takes ownership of both raw handles; close frees them.
Connection::Connection(void* environment, void* connection, QString secret, Watch* watch)
    : environment_(environment), connection_(connection), secret_(std::move(secret)), watch_(watch)
{
}

// The source is left with null handles, so its destructor's close frees nothing.
Connection::Connection(Connection&& other) noexcept
    : environment_(std::exchange(other.environment_, nullptr)),
      connection_(std::exchange(other.connection_, nullptr)),
      secret_(std::move(other.secret_)),
      watch_(std::exchange(other.watch_, nullptr))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // Frees this connection's own handles before taking over the other's.
        close();
        environment_ = std::exchange(other.environment_, nullptr);
        connection_ = std::exchange(other.connection_, nullptr);
        secret_ = std::move(other.secret_);
        watch_ = std::exchange(other.watch_, nullptr);
    }
    return *this;
}

Connection::~Connection() { close(); }

// Disconnects before freeing the connection handle, and frees that before the environment. The
// null checks make repeated calls harmless. Return codes are ignored, since this must not throw.
void Connection::close() noexcept
{
    if (connection_) {
        SQLDisconnect(connection_);
        SQLFreeHandle(SQL_HANDLE_DBC, connection_);
        connection_ = nullptr;
    }
    if (environment_) {
        SQLFreeHandle(SQL_HANDLE_ENV, environment_);
        environment_ = nullptr;
    }
    secret_.clear();
}

// From the moment made exists it owns the handles, so an Error from stopIfGivenUp or keepReadOnly
// destroys it and disconnects.
Connection Connection::opened(void* environment, void* connection, const QString& password, Watch* watch, bool readOnly,
                              int loginTimeoutSeconds)
{
    Connection made(environment, connection, password, watch);
    // A connection that opens after the waiter gave up runs nothing.
    made.stopIfGivenUp();
    if (readOnly)
        made.keepReadOnly(loginTimeoutSeconds);
    return made;
}

void Connection::stopIfGivenUp() const
{
    if (watch_)
        watch_->stopIfGivenUp();
}

Connection Connection::open(const QString& dataSource, const QString& user, const QString& password,
                            int loginTimeoutSeconds, bool readOnly, Watch* watch)
{
    // The Connecting step starts before any handle is made, so preparing, connecting and the
    // read-only setup all count against the login timeout.
    if (watch)
        watch->start(Watch::Step::Connecting, loginTimeoutSeconds);
    PreparedConnection prepared = prepareConnection(loginTimeoutSeconds, readOnly);
    // Each length is passed in characters, so the strings need no terminating NUL.
    const SQLRETURN code =
        SQLConnectW(prepared.connection.get(), wide(dataSource), SQLSMALLINT(dataSource.size()),
                    wide(user), SQLSMALLINT(user.size()), wide(password), SQLSMALLINT(password.size()));
    // The password is passed as the secret, so driver messages that quote it are masked.
    check(code, QStringLiteral("connecting to %1 failed").arg(dataSource), SQL_HANDLE_DBC,
          prepared.connection.get(), password);
    // release hands both handles to opened, which wraps them in a Connection straight away.
    return opened(prepared.environment.release(), prepared.connection.release(), password, watch, readOnly,
                  loginTimeoutSeconds);
}

Connection Connection::openWithConnectionString(const QString& connectionString,
                                                int loginTimeoutSeconds, bool readOnly, Watch* watch)
{
    if (watch)
        watch->start(Watch::Step::Connecting, loginTimeoutSeconds);
    // Taken before connecting, so a failure message can be scrubbed even when PWD is braced.
    const QString password = passwordInConnectionString(connectionString);
    PreparedConnection prepared = prepareConnection(loginTimeoutSeconds, readOnly);
    // No output buffer: the completed string would carry the password.
    const SQLRETURN code =
        SQLDriverConnectW(prepared.connection.get(), nullptr, wide(connectionString),
                          SQLSMALLINT(connectionString.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    check(code, QStringLiteral("connecting failed"), SQL_HANDLE_DBC, prepared.connection.get(), password);
    return opened(prepared.environment.release(), prepared.connection.release(), password, watch, readOnly,
                  loginTimeoutSeconds);
}

QString Connection::dbmsName() const
{
    SQLWCHAR name[128] = {};
    SQLSMALLINT length = 0;
    // SQLGetInfoW takes and reports lengths in bytes, hence the division: a 10-character name
    // reports 20. On failure the name is empty, so keepReadOnly changes nothing.
    if (!succeeded(SQLGetInfoW(connection_, SQL_DBMS_NAME, name, SQLSMALLINT(sizeof name), &length)))
        return {};
    return fromWide(name, shownLength(SQLSMALLINT(length / SQLSMALLINT(sizeof(SQLWCHAR))), std::size(name)));
}

// Goes through run and not select, so the Watch stays in its Connecting step with the login limit.
void Connection::keepReadOnly(int timeoutSeconds)
{
    // psqlODBC accepts SQL_ATTR_ACCESS_MODE but ignores it; make the session's transactions
    // read-only on the server instead, with a SELECT like everything else this program sends.
    // It is part of opening, so the login time-out bounds it.
    if (dbmsName() == QLatin1String("PostgreSQL"))
        run(sql::readOnlySession, {}, timeoutSeconds);
}

// Starts the Statement step, so overdue measures against this statement's timeout.
ResultSet Connection::select(const QString& sql, const QStringList& textParameters,
                             int statementTimeoutSeconds)
{
    if (watch_)
        watch_->start(Watch::Step::Statement, statementTimeoutSeconds);
    return run(sql, textParameters, statementTimeoutSeconds);
}

// With a null watch, neither the constructor nor the destructor does anything.
Watch::Held::Held(Watch* watch, void* statement) : watch_(watch)
{
    if (watch_)
        watch_->hold(statement);
}

Watch::Held::~Held()
{
    if (watch_)
        watch_->release();
}

ResultSet Connection::run(const QString& sql, const QStringList& textParameters, int statementTimeoutSeconds)
{
    // A moved-from or closed connection has no handle.
    if (!connection_)
        throw Error(QStringLiteral("the connection is closed"));
    stopIfGivenUp();
    // Each call gets its own statement handle, freed when statementHandle goes out of scope.
    Handle statementHandle = allocate(SQL_HANDLE_STMT, connection_, QStringLiteral("no statement handle"));
    SQLHSTMT statement = statementHandle.get();
    // Declared after statementHandle, so it is destroyed first: the watch lets go of the statement
    // before the handle is freed.
    const Watch::Held held(watch_, statement);

    // A negative timeout becomes 0, which ODBC takes as no query timeout.
    check(SQLSetStmtAttrW(statement, SQL_ATTR_QUERY_TIMEOUT,
                          integerAttribute(SQLULEN(qMax(0, statementTimeoutSeconds))), 0),
          QStringLiteral("statement timeout not accepted"), SQL_HANDLE_STMT, statement, secret_);
    check(SQLPrepareW(statement, wide(sql), SQLINTEGER(sql.size())),
          QStringLiteral("preparing the statement failed"), SQL_HANDLE_STMT, statement, secret_);

    // Bound buffers must stay put until the statement has run.
    std::vector<QString> values(textParameters.begin(), textParameters.end());
    // Sized once and never resized, so &lengths[i] stays valid until the statement has run.
    std::vector<SQLLEN> lengths(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        // A length in bytes: "abc" gives 6.
        lengths[i] = SQLLEN(value.size() * qsizetype(sizeof(SQLWCHAR)));
        // The declared width is the value's own, so nothing is ever cut.
        const SQLULEN width = SQLULEN(qMax<qsizetype>(1, value.size()));
        // Parameter numbers start at 1 and follow the order of the ? placeholders.
        check(SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                               width, 0, wide(value), lengths[i], &lengths[i]),
              QStringLiteral("binding value %1 failed").arg(i + 1), SQL_HANDLE_STMT, statement, secret_);
    }

    const SQLRETURN executed = SQLExecute(statement);
    // Checked before the result, so a statement cancelled after giving up reports that it was
    // given up, not the driver's cancel error.
    stopIfGivenUp();
    // SQL_NO_DATA is what ODBC returns when an UPDATE or DELETE affects no rows; it is not treated
    // as a failure.
    if (executed != SQL_NO_DATA)
        check(executed, QStringLiteral("the statement failed"), SQL_HANDLE_STMT, statement, secret_);

    ResultSet result;
    SQLSMALLINT columnCount = 0;
    check(SQLNumResultCols(statement, &columnCount), QStringLiteral("no result columns"),
          SQL_HANDLE_STMT, statement, secret_);
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columnCount); ++column)
        result.columns << columnName(statement, column, secret_);
    // A statement with no result columns returns the empty ResultSet.
    if (columnCount == 0)
        return result;

    for (;;) {
        // Checked before each row, so a waiter that gives up stops a long fetch between rows.
        stopIfGivenUp();
        const SQLRETURN fetched = SQLFetch(statement);
        if (fetched == SQL_NO_DATA)
            break;
        check(fetched, QStringLiteral("fetching a row failed"), SQL_HANDLE_STMT, statement, secret_);
        QStringList row;
        // Every column is read as text, so each row has exactly columnCount entries.
        row.reserve(columnCount);
        for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columnCount); ++column)
            row << textValue(statement, column, secret_);
        result.rows.push_back(std::move(row));
    }
    return result;
}

namespace {

// The driver entry a data source names, as SQLDataSources lists it; empty when unknown.
QString driverEntryName(SQLHENV environment, const QString& dataSource)
{
    // Walks the data sources from the first; when enumeration ends or fails, the name is unknown.
    // Names are compared without regard to case.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        SQLWCHAR name[512] = {};
        SQLWCHAR driver[512] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT driverLength = 0;
        if (!succeeded(SQLDataSourcesW(environment, direction, name, SQLSMALLINT(std::size(name)), &nameLength, driver,
                                       SQLSMALLINT(std::size(driver)), &driverLength)))
            return {};
        if (fromWide(name, shownLength(nameLength, std::size(name))).compare(dataSource, Qt::CaseInsensitive) == 0)
            return fromWide(driver, shownLength(driverLength, std::size(driver)));
    }
}

// A Threading line of odbcinst.ini as the driver manager takes it: its first line in the section
// (keys in any case, comment lines skipped), its leading number as atoi reads one.
int threadingLevel(const QByteArray& section, const char* absent)
{
    // absent is returned when there is no Threading key; strtol reads only a leading number and
    // gives 0 for text without one.
    char value[64] = {};
    SQLGetPrivateProfileString(section.constData(), "Threading", absent, value, int(sizeof value), "odbcinst.ini");
    return int(std::strtol(value, nullptr, 10));
}

}  // namespace

DriverEntry driverEntryOf(const QString& dataSource)
{
    DriverEntry entry;
    // Any Error from making the environment leaves the name empty, which the check below treats as
    // unknown.
    try {
        // The temporary environment is freed at the end of this statement, after driverEntryName
        // has used it.
        entry.name = driverEntryName(odbc3Environment().get(), dataSource);
    } catch (const Error&) {
    }
    if (entry.name.isEmpty())
        return entry;
    // 99 is the driver manager's own mark for an entry without a level.
    constexpr int noLevel = 99;
    // With no Threading line in the entry, "99" comes back, and the default below applies. The
    // [ODBC] section is read with a default of 0, so a missing default gives 0.
    entry.threading = threadingLevel(entry.name.toUtf8(), "99");
    entry.threadingFromDefault = entry.threading == noLevel;
    if (entry.threadingFromDefault)
        entry.threading = threadingLevel("ODBC", "0");
    return entry;
}

namespace {

bool needsBraces(const QString& value)
{
    // Never destroyed, like the one above: a connection given up on may still be opening at exit.
    static const QRegularExpression& special = *new QRegularExpression(QStringLiteral("[;={}]"));
    return value.contains(special);
}

// "a}b;c" needs braces and becomes "{a}}b;c}"; "abc" is returned as it is.
QString attributeValue(const QString& value)
{
    if (!needsBraces(value))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

}  // namespace

QString logonConnectionString(const QString& user, const QString& password, const QString& dataSource)
{
    // With user "ann", password "x;y" and the default data source, this gives
    // "DATABASE=VANTIR2;UID=ann;PWD={x;y};DSN=vantir".
    return QStringLiteral("DATABASE=VANTIR2;UID=%1;PWD=%2;DSN=%3")
        .arg(attributeValue(user), attributeValue(password), attributeValue(dataSource));
}

// Scans key=value pairs separated by ";", compares keys trimmed and without regard to case, and
// keeps the last PWD. "UID=a;PWD={p}}w;d};DSN=x" gives "p}w;d".
QString passwordInConnectionString(const QString& connectionString)
{
    QString password;
    qsizetype at = 0;
    const qsizetype end = connectionString.size();
    while (at < end) {
        const qsizetype equals = connectionString.indexOf(QLatin1Char('='), at);
        // Text after the last "=" is not a pair and is ignored.
        if (equals < 0)
            break;
        const QString key = connectionString.mid(at, equals - at).trimmed();
        QString value;
        at = equals + 1;
        // In a braced value, "}}" stands for one "}", a single "}" ends the value, and anything
        // after it up to the next ";" is skipped.
        if (at < end && connectionString.at(at) == QLatin1Char('{')) {
            for (++at; at < end; ++at) {
                const QChar c = connectionString.at(at);
                if (c == QLatin1Char('}')) {
                    if (at + 1 < end && connectionString.at(at + 1) == QLatin1Char('}')) {
                        value += c;
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += c;
            }
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), at);
            at = semicolon < 0 ? end : semicolon + 1;
        } else {
            const qsizetype semicolon = connectionString.indexOf(QLatin1Char(';'), at);
            // An unbraced value runs to the next ";" or the end, untrimmed.
            value = connectionString.mid(at, (semicolon < 0 ? end : semicolon) - at);
            at = semicolon < 0 ? end : semicolon + 1;
        }
        if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0)
            password = value;
    }
    return password;
}

}  // namespace odbc
