#include "shared/logoncheck.h"

#include "platform/odbc.h"

namespace {
constexpr int loginTimeoutSeconds = 15;
constexpr int statementTimeoutSeconds = 30;

odbc::Connection openLogon(const QString& user, const QString& password, const QString& dataSource)
{
    return odbc::Connection::openWithConnectionString(
        odbc::logonConnectionString(user, password, dataSource), loginTimeoutSeconds, true);
}
}  // namespace

bool logonCheck(const QString& user, const QString& password, const QString& dataSource)
{
    try {
        openLogon(user, password, dataSource).close();
        return true;
    } catch (const odbc::Error&) {
        return false;
    }
}

bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource)
{
    try {
        odbc::Connection connection = openLogon(user, password, dataSource);
        connection.select(selectText, {}, statementTimeoutSeconds);
        return true;
    } catch (const odbc::Error&) {
        return false;
    }
}
