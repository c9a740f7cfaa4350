#pragma once

#include "core/database/logoncheck.h"

#include <QString>

#include <utility>

class DataControl;

// How the logon credentials go to a query: as typed, or with the blanks at both ends removed
// (the characteristic searches).
enum class LogonBlanks { AsTyped, Trimmed };

// The Vantir logon of one run: the data source, and the user id and password exactly as typed
// at the logon the check accepted. Every query takes its credentials from here; the main
// window's boxes are only where the user types them.
class LogonSession {
public:
    explicit LogonSession(QString dataSource) : dataSource_(std::move(dataSource)) {}

    // Keeps the credentials the logon check has just accepted.
    void logOn(const QString& user, const QString& password);
    // Forgets them; queries then go without credentials and are refused.
    void logOff();
    bool isLoggedOn() const { return loggedOn_; }

    const QString& dataSource() const { return dataSource_; }
    // What the logon check waits to connect; a test facing a database that never answers
    // shortens it rather than wait the full time.
    int connectTimeout() const { return connectTimeout_; }
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    QString user(LogonBlanks blanks = LogonBlanks::AsTyped) const;
    QString password(LogonBlanks blanks = LogonBlanks::AsTyped) const;

    // Points the data control at the data source with these credentials.
    void connect(DataControl& control, LogonBlanks blanks = LogonBlanks::AsTyped) const;

private:
    QString dataSource_;
    int connectTimeout_ = logonConnectTimeoutSeconds;
    QString user_;
    QString password_;
    bool loggedOn_ = false;
};
