#pragma once

// The throwaway Vantir database that scripts/db starts (scripts/test does so for every run).
// A test that needs it starts with REQUIRE_TEST_DATABASE(); it fails, never skips, when the
// environment is missing, so a run without the database cannot pass unnoticed.

#include <QStringList>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>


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
// The logon time-out of tests that meet the silent database: long enough to see the windows live
// through the wait, short beside the program's own, so that the test stays well inside its limit
// on a loaded machine; a logon given up on sooner than the program's time-out shows this one held.
inline constexpr int silentLogonTimeoutSeconds = 4;
// The port of the test database's server on 127.0.0.1.
inline int serverPort() { return variable("MARROWFEN_DB_PORT").toInt(); }

inline QString missing()
{
    QStringList names;
    for (const char* name : {"ODBCSYSINI", "ODBCINI", "MARROWFEN_TEST_DSN", "MARROWFEN_TEST_UID",
                             "MARROWFEN_TEST_PWD", "MARROWFEN_TEST_ODD_UID", "MARROWFEN_TEST_ODD_PWD",
                             "MARROWFEN_TEST_CLOSED_DSN", "MARROWFEN_TEST_SILENT_DSN",
                             "MARROWFEN_TEST_SILENT_PORT", "MARROWFEN_DB_PORT"})
        if (variable(name).isEmpty())
            names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

#define REQUIRE_TEST_DATABASE()                                                                      \
    ASSERT_TRUE(testdb::missing().isEmpty())                                                         \
        << "test database environment missing (" << testdb::missing().toStdString()                 \
        << "); run scripts/test, or source the file that scripts/db start prints"

// Holds a given port of 127.0.0.1 for one test process at a time while it lives, since tests run
// in parallel and the silent data source names one port.
class PortLock {
public:
    explicit PortLock(int port)
    {
        if (port == 0)
            return;
        const QString path = variable("MARROWFEN_DB_DIR") + QStringLiteral("/port-%1.lock").arg(port);
        fd_ = ::open(path.toLocal8Bit().constData(), O_CREAT | O_RDWR, 0600);
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~PortLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

private:
    int fd_ = -1;
};

// A TCP port on 127.0.0.1 that accepts connections and never answers: a database that hangs.
// Port 0 takes any free port.
class SilentServer {
public:
    explicit SilentServer(int port = 0) : lock_(port)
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
    int socket() const { return socket_; }

private:
    PortLock lock_;
    int socket_ = -1;
    int port_ = 0;
};

// A relay on a port of 127.0.0.1 to the test database's server that stops relaying a connection,
// both ways, once its client sends the trigger text: a server that hangs in the middle of a
// statement, until resume() lets the held links go on. Everything else, cancel requests
// included, passes through.
class HangingRelay {
public:
    HangingRelay(int port, int serverPort, QByteArray trigger)
        : listening_(port), serverPort_(serverPort), trigger_(std::move(trigger))
    {
        if (listening_.port() != 0)
            thread_ = std::thread([this] { relay(); });
    }
    ~HangingRelay()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        for (const Link& link : links_) {
            ::close(link.client);
            ::close(link.server);
        }
    }
    HangingRelay(const HangingRelay&) = delete;
    HangingRelay& operator=(const HangingRelay&) = delete;

    int port() const { return listening_.port(); }
    bool hung() const { return hung_; }
    // Links that hang now.
    int hungLinks() const { return hungLinks_; }
    // The held links send what they held and relay again; the trigger no longer stops any.
    void resume() { resume_ = true; }
    // Whether a client has sent text through to the server (a chunk holding it whole).
    bool relayed(const QByteArray& text) const
    {
        const std::lock_guard lock(sentMutex_);
        for (const QByteArray& chunk : sent_)
            if (chunk.contains(text))
                return true;
        return false;
    }

private:
    struct Link {
        int client;
        int server;
        bool hung = false;
        QByteArray held;  // what the client sent when it hung
    };

    void keepSent(const QByteArray& chunk)
    {
        const std::lock_guard lock(sentMutex_);
        sent_.push_back(chunk);
    }

    void resumeHeldLinks()
    {
        for (Link& link : links_) {
            if (!link.hung)
                continue;
            link.hung = false;
            --hungLinks_;
            keepSent(link.held);
            if (::write(link.server, link.held.constData(), size_t(link.held.size())) != link.held.size())
                ::shutdown(link.client, SHUT_RDWR);
        }
    }

    static int connectTo(int port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    // False when the link is closed.
    bool pass(Link& link, int from, int to)
    {
        char buffer[65536];
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        const QByteArray chunk(buffer, got);
        if (from == link.client && !resume_ && chunk.contains(trigger_)) {
            link.hung = true;
            link.held = chunk;
            hung_ = true;
            ++hungLinks_;
            return true;
        }
        if (from == link.client)
            keepSent(chunk);
        return ::write(to, buffer, size_t(got)) == got;
    }

    void relay()
    {
        while (!stop_) {
            if (resume_)
                resumeHeldLinks();
            std::vector<pollfd> watched{{listening_.socket(), POLLIN, 0}};
            for (const Link& link : links_)
                if (!link.hung)
                    watched.insert(watched.end(), {{link.client, POLLIN, 0}, {link.server, POLLIN, 0}});
            if (::poll(watched.data(), watched.size(), 20) <= 0)
                continue;
            if (watched[0].revents & POLLIN) {
                const int client = ::accept(listening_.socket(), nullptr, nullptr);
                const int server = client >= 0 ? connectTo(serverPort_) : -1;
                if (server >= 0)
                    links_.push_back({client, server, false, {}});
                else if (client >= 0)
                    ::close(client);
            }
            for (size_t i = 1; i < watched.size(); ++i) {
                if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                for (auto link = links_.begin(); link != links_.end(); ++link) {
                    if (link->hung || (link->client != watched[i].fd && link->server != watched[i].fd))
                        continue;
                    const bool fromClient = link->client == watched[i].fd;
                    if (!pass(*link, watched[i].fd, fromClient ? link->server : link->client)) {
                        ::close(link->client);
                        ::close(link->server);
                        links_.erase(link);
                    }
                    break;
                }
            }
        }
    }

    SilentServer listening_;
    int serverPort_;
    QByteArray trigger_;
    std::vector<Link> links_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> hung_{false};
    std::atomic<int> hungLinks_{0};
    std::atomic<bool> resume_{false};
    mutable std::mutex sentMutex_;
    std::vector<QByteArray> sent_;
    std::thread thread_;
};

// Counts the turns of the event loop while a database call waits: a window that keeps
// repainting keeps the count going.
class EventPulse {
public:
    EventPulse()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++beats_; });
        timer_.start(20);
    }
    int beats() const { return beats_; }

private:
    QTimer timer_;
    int beats_ = 0;
};

// A TCP port on 127.0.0.1 where nothing listens.
inline int closedPort()
{
    SilentServer taken;
    return taken.port();  // free again once closed
}
}  // namespace testdb
