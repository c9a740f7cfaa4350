#include "shared/logoncheck.h"

#include "platform/databasework.h"
#include "platform/odbc.h"

namespace {
constexpr int loginTimeoutSeconds = 15;
constexpr int statementTimeoutSeconds = 30;

// The logon, then the SELECT when there is one.
bool succeeds(const QString& user, const QString& password, const QString& selectText, const QString& dataSource)
{
    return runDatabaseWork([connectionString = odbc::logonConnectionString(user, password, dataSource),
                            selectText](odbc::Watch& watch) {
               odbc::Connection connection = odbc::Connection::openWithConnectionString(
                   connectionString, loginTimeoutSeconds, true, &watch);
               if (!selectText.isEmpty())
                   connection.select(selectText, {}, statementTimeoutSeconds);
               return odbc::ResultSet{};
           })
        .succeeded();
}
}  // namespace

bool logonCheck(const QString& user, const QString& password, const QString& dataSource)
{
    return succeeds(user, password, QString(), dataSource);
}

bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource)
{
    return succeeds(user, password, selectText, dataSource);
}
