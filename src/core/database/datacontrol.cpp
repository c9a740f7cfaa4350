/*
 * Carries out the data control's query: refresh() runs it through runDatabaseWork and keeps either
 * the rows or the error text, and only a successful refresh emits refreshed().
 */
#include "core/database/datacontrol.h"

#include "core/database/databasework.h"

DataControl::DataControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString DataControl::dataSourceName() const
{
    static const QLatin1String prefix("DSN=");
    // Only a bare "DSN=name" is cut down, with the case of "DSN" ignored: "dsn=vantir" gives
    // "vantir". Text holding ';' is a fuller connection string and passes as it stands.
    if (dataSource_.startsWith(prefix, Qt::CaseInsensitive) && !dataSource_.contains(QLatin1Char(';')))
        return dataSource_.mid(prefix.size());
    return dataSource_;
}

bool DataControl::refresh()
{
    // The work gets copies only: it may outlive this call, and this control, when given up on.
    DatabaseOutcome outcome = runDatabaseWork(
        [dataSource = dataSourceName(), user = userName_, password = password_, sql = recordSource_,
         parameters = parameters_, connectTimeout = connectTimeout_,
         commandTimeout = commandTimeout_](odbc::Watch& watch) {
            odbc::Connection connection =
                odbc::Connection::open(dataSource, user, password, connectTimeout, true, &watch);
            return connection.select(sql, parameters, commandTimeout);
        });
    if (!outcome.succeeded()) {
        // Old rows are dropped, so a bound display never shows the previous query's rows beside a
        // new error.
        result_ = {};
        lastError_ = outcome.report();
        return false;
    }
    result_ = std::move(outcome.result);
    lastError_.clear();
    emit refreshed();
    return true;
}
