/*
 * Holds connection settings and a query, runs the query on a new ODBC connection at each refresh,
 * and keeps the result or the error; refreshed is emitted only on success.
 */
#include "platform/datacontrol.h"

DataControl::DataControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString DataControl::dataSourceName() const
{
    static const QLatin1String prefix("DSN=");
    // "DSN=name" with no ';' becomes "name"; a connection string holding ';' passes unchanged.
    if (dataSource_.startsWith(prefix, Qt::CaseInsensitive) && !dataSource_.contains(QLatin1Char(';')))
        return dataSource_.mid(prefix.size());
    return dataSource_;
}

bool DataControl::refresh()
{
    try {
        odbc::Connection connection =
            odbc::Connection::open(dataSourceName(), userName_, password_, connectTimeout_, true);
        result_ = connection.select(recordSource_, parameters_, commandTimeout_);
    } catch (const odbc::Error& error) {
        result_ = {};
        lastError_ = error.message();
        return false;
    }
    lastError_.clear();
    emit refreshed();
    return true;
}
