#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// A thin layer over the ODBC C API (unixODBC on Linux), wide-character calls throughout so
// that accented text round-trips whatever the locale.
namespace odbc {

// Every value is fetched as text; NULL reads as an empty string. Column names are as the
// driver reports them (PostgreSQL: lower case).
struct ResultSet {
    QStringList columns;
    std::vector<QStringList> rows;
};

// The driver's diagnostics. The password used to connect never appears in the message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const;
};

class Connection {
public:
    // SQLConnect: the credentials go to the driver as they are, no quoting needed.
    static Connection open(const QString& dataSource, const QString& user, const QString& password,
                           int loginTimeoutSeconds, bool readOnly);
    // SQLDriverConnect without any prompt.
    static Connection openWithConnectionString(const QString& connectionString,
                                               int loginTimeoutSeconds, bool readOnly);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Prepares the statement with ? placeholders, binds every value whole as text and fetches
    // every row.
    ResultSet select(const QString& sql, const QStringList& textParameters,
                     int statementTimeoutSeconds);

    void close() noexcept;

private:
    // SQLHENV and SQLHDBC, kept opaque so that the ODBC headers stay out of this one.
    Connection(void* environment, void* connection, QString secret);
    QString dbmsName() const;
    void keepReadOnly();

    void* environment_ = nullptr;
    void* connection_ = nullptr;
    QString secret_;  // scrubbed from every error message
};

// "DATABASE=VANTIR2;UID=<user>;PWD=<password>;DSN=vantir", each value in braces when it holds
// ";", "=", "{" or "}" (a "}" doubled inside), else as typed.
QString logonConnectionString(const QString& user, const QString& password,
                              const QString& dataSource = QStringLiteral("vantir"));

// The value of PWD in a connection string, braces undone; empty when there is none.
QString passwordInConnectionString(const QString& connectionString);

}  // namespace odbc
