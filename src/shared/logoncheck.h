#pragma once

#include <QString>

// Proves a Vantir user id and password by opening a read-only connection through the data
// source (no driver prompt, 15 s to log on) and closing it at once. Success or failure only:
// the reason is never reported, so no secret can travel with it.
bool logonCheck(const QString& user, const QString& password,
                const QString& dataSource = QStringLiteral("vantir"));

// The same logon, then the SELECT runs read-only on that connection; its rows are not kept.
bool logonCheckWithSelect(const QString& user, const QString& password, const QString& selectText,
                          const QString& dataSource = QStringLiteral("vantir"));
