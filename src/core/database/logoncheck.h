#pragma once

#include <QString>

// What a logon check found.
struct LogonCheck {
    bool accepted = false;
    // When the data source's driver entry lets one lookup the database never answers hold up every
    // later one: what the entry must hold instead. Empty otherwise.
    QString driverEntryNotice;
    // When the check was not even tried (lookups given up on still hold their connections, or
    // another lookup waits): a notice saying why. Empty when it was tried.
    QString notCheckedNotice;
};

// Seconds a logon waits to connect before it is given up on.
inline constexpr int logonConnectTimeoutSeconds = 15;

// Proves a Vantir user id and password by opening a read-only connection through the data
// source (no driver prompt, connectTimeoutSeconds to log on) and closing it at once, and reads
// the data source's driver entry meanwhile. Success or failure only: the reason a tried logon
// failed is never reported, so no secret can travel with it.
LogonCheck checkLogon(const QString& user, const QString& password,
                      const QString& dataSource = QStringLiteral("vantir"),
                      int connectTimeoutSeconds = logonConnectTimeoutSeconds);

// The same logon, then the SELECT runs read-only on that connection; its rows are not kept.
bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource = QStringLiteral("vantir"));
