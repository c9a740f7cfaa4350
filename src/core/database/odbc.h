#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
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

// Shared by the thread that makes a connection's calls and a thread that waits for them: which
// step runs, since when and for how long it may, and the statement running, so that the waiter
// can give up on time without relying on the server and cancel what runs.
class Watch {
public:
    // Opening a connection (with its set-up), or running one statement.
    enum class Step { Connecting, Statement };

    Step step() const;
    int stepSeconds() const;
    // Longer in the current step than it may take; never with 0 seconds (no limit).
    bool overdue() const;
    // SQLCancel on the running statement, if any. It lasts as long as the driver needs to reach
    // the server, so it belongs on a thread of its own.
    void cancelStatement();
    // The waiter has given up: the connection stops at its next step (see stopIfGivenUp).
    void giveUp() { givenUp_ = true; }
    bool givenUp() const { return givenUp_; }
    // Throws Error once the waiter has given up, so that work nobody waits for ends.
    void stopIfGivenUp() const;

private:
    friend class Connection;
    // Lets the watch cancel the statement for as long as it exists.
    class Held {
    public:
        Held(Watch* watch, void* statement);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        Watch* watch_;
    };

    void start(Step step, int seconds);
    void hold(void* statement);
    void release();

    mutable std::mutex stepMutex_;
    Step step_ = Step::Connecting;
    int seconds_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::mutex statementMutex_;  // held while cancelling, so the handle is not freed meanwhile
    void* statement_ = nullptr;
    std::atomic<bool> givenUp_{false};
};

class Connection {
public:
    // SQLConnect: the credentials go to the driver as they are, no quoting needed. A watch, when
    // given, follows every step of the connection until it closes.
    static Connection open(const QString& dataSource, const QString& user, const QString& password,
                           int loginTimeoutSeconds, bool readOnly, Watch* watch = nullptr);
    // SQLDriverConnect without any prompt.
    static Connection openWithConnectionString(const QString& connectionString,
                                               int loginTimeoutSeconds, bool readOnly,
                                               Watch* watch = nullptr);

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
    Connection(void* environment, void* connection, QString secret, Watch* watch);
    // Takes over the open handles, then makes the session read-only when asked.
    static Connection opened(void* environment, void* connection, const QString& password, Watch* watch, bool readOnly,
                             int loginTimeoutSeconds);
    void stopIfGivenUp() const;
    QString dbmsName() const;
    void keepReadOnly(int timeoutSeconds);
    ResultSet run(const QString& sql, const QStringList& textParameters, int timeoutSeconds);

    void* environment_ = nullptr;
    void* connection_ = nullptr;
    QString secret_;  // scrubbed from every error message
    Watch* watch_ = nullptr;
};

// The driver entry (odbcinst.ini) a data source names, and the threading level the driver
// manager takes for it: the entry's first Threading line, else the [ODBC] section's, each read
// for its leading number.
struct DriverEntry {
    QString name;  // as the data source names it, an entry or a library; empty when it is unknown
    int threading = 0;
    bool threadingFromDefault = false;  // the entry sets no level: the [ODBC] section's holds
    // Every level but 0, 1 and 2 runs one call of the whole process at a time.
    bool oneCallAtATime() const { return threading < 0 || threading > 2; }
};
DriverEntry driverEntryOf(const QString& dataSource);

// "DATABASE=VANTIR2;UID=<user>;PWD=<password>;DSN=vantir", each value in braces when it holds
// ";", "=", "{" or "}" (a "}" doubled inside), else as typed.
QString logonConnectionString(const QString& user, const QString& password,
                              const QString& dataSource = QStringLiteral("vantir"));

// The value of PWD in a connection string, braces undone; empty when there is none.
QString passwordInConnectionString(const QString& connectionString);

}  // namespace odbc
