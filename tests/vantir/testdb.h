#pragma once

// The throwaway Vantir database that scripts/db starts (scripts/test does so for every run).
// A test that needs it starts with REQUIRE_TEST_DATABASE(); it fails, never skips, when the
// environment is missing, so a run without the database cannot pass unnoticed.

#include <QStringList>
#include <QString>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>


namespace testdb {

inline QString variable(const char* name) { return qEnvironmentVariable(name); }

inline QString dataSource() { return variable("MARROWFEN_TEST_DSN"); }
inline QString user() { return variable("MARROWFEN_TEST_UID"); }
inline QString password() { return variable("MARROWFEN_TEST_PWD"); }
// A second login whose password holds ";", "}", "=" and "{".
inline QString oddUser() { return variable("MARROWFEN_TEST_ODD_UID"); }
inline QString oddPassword() { return variable("MARROWFEN_TEST_ODD_PWD"); }
// Data sources of the same driver on ports of 127.0.0.1: nothing listens on the closed one; the
// silent one's port is free for a SilentServer.
inline QString closedDataSource() { return variable("MARROWFEN_TEST_CLOSED_DSN"); }
inline QString silentDataSource() { return variable("MARROWFEN_TEST_SILENT_DSN"); }
inline int silentPort() { return variable("MARROWFEN_TEST_SILENT_PORT").toInt(); }

inline QString missing()
{
    QStringList names;
    for (const char* name : {"ODBCSYSINI", "ODBCINI", "MARROWFEN_TEST_DSN", "MARROWFEN_TEST_UID",
                             "MARROWFEN_TEST_PWD", "MARROWFEN_TEST_ODD_UID", "MARROWFEN_TEST_ODD_PWD",
                             "MARROWFEN_TEST_CLOSED_DSN", "MARROWFEN_TEST_SILENT_DSN",
                             "MARROWFEN_TEST_SILENT_PORT"})
        if (variable(name).isEmpty())
            names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

#define REQUIRE_TEST_DATABASE()                                                                      \
    ASSERT_TRUE(testdb::missing().isEmpty())                                                         \
        << "test database environment missing (" << testdb::missing().toStdString()                 \
        << "); run scripts/test, or source the file that scripts/db start prints"

// A TCP port on 127.0.0.1 that accepts connections and never answers: a database that hangs.
// Port 0 takes any free port.
class SilentServer {
public:
    explicit SilentServer(int port = 0)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(socket_, 16) != 0
            || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// A TCP port on 127.0.0.1 where nothing listens.
inline int closedPort()
{
    SilentServer taken;
    return taken.port();  // free again once closed
}
}  // namespace testdb
