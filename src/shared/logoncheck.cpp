#include "shared/logoncheck.h"

#include "platform/databasework.h"
#include "platform/odbc.h"

#include <memory>

namespace {
constexpr int loginTimeoutSeconds = 15;
constexpr int statementTimeoutSeconds = 30;
// The driver manager's level that serialises every call of the process on one lock, whatever
// the environment or connection.
constexpr int processWideLock = 3;

QString driverEntryNotice(const QString& entryName, int threading)
{
    if (threading != processWideLock)
        return {};
    return QStringLiteral(
               "The ODBC driver entry \"%1\" holds Threading=%2: a lookup the database does not "
               "answer would hold up every later one until it ends. Set Threading=0 in that entry "
               "(odbcinst.ini), or leave the line out.")
        .arg(entryName)
        .arg(threading);
}

// The logon, then the SELECT when there is one. The driver entry is read on the work's thread
// too: under a process-wide lock the reading waits like any other call.
LogonCheck check(const QString& user, const QString& password, const QString& selectText, const QString& dataSource)
{
    const auto entry = std::make_shared<odbc::DriverEntry>();
    LogonCheck result;
    const DatabaseOutcome outcome =
        runDatabaseWork([connectionString = odbc::logonConnectionString(user, password, dataSource), selectText,
                         dataSource, entry](odbc::Watch& watch) {
            odbc::Connection connection =
                odbc::Connection::openWithConnectionString(connectionString, loginTimeoutSeconds, true, &watch);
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
        result.driverEntryNotice = driverEntryNotice(entry->name, entry->threading);
    return result;
}
}  // namespace

LogonCheck checkLogon(const QString& user, const QString& password, const QString& dataSource)
{
    return check(user, password, QString(), dataSource);
}

bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource)
{
    return check(user, password, selectText, dataSource).accepted;
}
