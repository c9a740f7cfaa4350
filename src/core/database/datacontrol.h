#pragma once

#include "core/database/odbc.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for the ADO data control: holds where and how to query, runs the query on
// refresh() and keeps its rows until the next refresh. Bound grids and lists read result().
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr, const QString& name = QString());

    // The ODBC data source name; "DSN=vantir" is taken as "vantir".
    QString dataSource() const { return dataSource_; }
    void setDataSource(const QString& dataSource) { dataSource_ = dataSource; }
    QString userName() const { return userName_; }
    void setUserName(const QString& userName) { userName_ = userName; }
    QString password() const { return password_; }
    void setPassword(const QString& password) { password_ = password; }
    // SELECT text with one ? per parameter.
    QString recordSource() const { return recordSource_; }
    void setRecordSource(const QString& recordSource) { recordSource_ = recordSource; }
    // Bound as text in placeholder order.
    QStringList parameters() const { return parameters_; }
    void setParameters(const QStringList& parameters) { parameters_ = parameters; }
    int connectTimeout() const { return connectTimeout_; }
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    int commandTimeout() const { return commandTimeout_; }
    void setCommandTimeout(int seconds) { commandTimeout_ = seconds; }

    // Connects read-only, runs the record source, fetches every row, disconnects, all on a thread
    // of its own while the windows keep repainting; returns when that has ended or taken longer
    // than a time-out, or at once when no lookup may start now (another one waits, or too many
    // given up on still run). On failure the result is emptied, lastError() says why and false
    // is returned.
    bool refresh();

    const odbc::ResultSet& result() const { return result_; }
    // What failed in a plain sentence, then the driver's text; never holds the password.
    QString lastError() const { return lastError_; }

signals:
    // After every successful refresh, so that bound displays redraw.
    void refreshed();

private:
    QString dataSourceName() const;

    QString dataSource_ = QStringLiteral("vantir");
    QString userName_;
    QString password_;
    QString recordSource_;
    QStringList parameters_;
    int connectTimeout_ = 15;
    int commandTimeout_ = 30;
    odbc::ResultSet result_;
    QString lastError_;
};
