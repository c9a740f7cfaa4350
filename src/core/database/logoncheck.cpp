#include "core/database/logoncheck.h"

#include "core/database/databasework.h"
#include "core/database/odbc.h"

#include <memory>

namespace {
constexpr int statementTimeoutSeconds = 30;

// What the driver entry must hold instead, when it lets a lookup the database never answers
// hold up every later one.
QString driverEntryNotice(const odbc::DriverEntry& entry)
{
    if (!entry.oneCallAtATime())
        return {};
    const QString consequence =
        QStringLiteral("a lookup the database does not answer would hold up every later one until it ends.");
    if (entry.threadingFromDefault)
        return QStringLiteral(
                   "The ODBC driver entry \"%1\" takes Threading=%2 from the [ODBC] section of "
                   "odbcinst.ini: %3 Set Threading=0 in that entry or in that section.")
            .arg(entry.name, QString::number(entry.threading), consequence);
    return QStringLiteral(
               "The ODBC driver entry \"%1\" holds Threading=%2: %3 Set Threading=0 in that entry "
               "(odbcinst.ini), or leave the line out.")
        .arg(entry.name, QString::number(entry.threading), consequence);
}

// The logon, then the SELECT when there is one. The driver entry is read on the work's thread
// too: under a process-wide lock the reading waits like any other call.
LogonCheck check(const QString& user, const QString& password, const QString& selectText, const QString& dataSource,
                 int connectTimeoutSeconds)
{
    const auto entry = std::make_shared<odbc::DriverEntry>();
    LogonCheck result;
    const DatabaseOutcome outcome =
        runDatabaseWork([connectionString = odbc::logonConnectionString(user, password, dataSource), selectText,
                         dataSource, entry, connectTimeoutSeconds](odbc::Watch& watch) {
            odbc::Connection connection =
                odbc::Connection::openWithConnectionString(connectionString, connectTimeoutSeconds, true, &watch);
            *entry = odbc::driverEntryOf(dataSource);
            if (!selectText.isEmpty())
                connection.select(selectText, {}, statementTimeoutSeconds);
            return odbc::ResultSet{};
        });
    result.accepted = outcome.succeeded();
    // Only the program's own words: a refused check never reached the driver.
    if (outcome.end == DatabaseOutcome::End::Refused)
        result.notCheckedNotice = QStringLiteral("The user id and password were not checked. ") + outcome.detail;
    if (result.accepted)
        result.driverEntryNotice = driverEntryNotice(*entry);
    return result;
}
}  // namespace

LogonCheck checkLogon(const QString& user, const QString& password, const QString& dataSource,
                      int connectTimeoutSeconds)
{
    return check(user, password, QString(), dataSource, connectTimeoutSeconds);
}

bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource)
{
    return check(user, password, selectText, dataSource, logonConnectTimeoutSeconds).accepted;
}
