#pragma once

// A cap on a (child) process's address space, for tests that show a road takes no more memory
// than it may: a road that would take more fails inside the cap instead of taking the machine.

#include <exception>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Caps the address space at bytes; false when the cap cannot be set. Under the address
// sanitizer, which takes its shadow memory as it goes, no cap can hold, so none is set there.
inline bool capAddressSpace(rlim_t bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    static_cast<void>(bytes);
    return true;
#else
    const rlimit limit{bytes, RLIM_INFINITY};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

// This process's address space in bytes.
inline rlim_t addressSpace()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return rlim_t(std::stoull(line.substr(7))) * 1024;
    return RLIM_INFINITY;
}

// What the road says in a child process whose address space may grow by headroom at most, so
// that what the road takes shows as a refusal; an exception that would end the program fails.
inline std::string inChildWithHeadroom(const std::function<std::string()>& road, rlim_t headroom)
{
    int said[2];
    EXPECT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        if (!capAddressSpace(addressSpace() + headroom))
            ::_exit(2);
        const std::string reason = road();
        const bool written = ::write(said[1], reason.data(), reason.size()) == ssize_t(reason.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(said[1]);
    std::string reason;
    char buffer[512];
    for (ssize_t count; (count = ::read(said[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, std::size_t(count));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    return reason;
}

// What the road says within the headroom, or "ended by ..." when an exception would have ended
// the program.
inline std::string saidWithHeadroom(const std::function<std::string()>& road, rlim_t headroom)
{
    return inChildWithHeadroom(
        [&] {
            try {
                return road();
            } catch (const std::exception& failure) {
                return std::string("ended by ") + failure.what();
            }
        },
        headroom);
}
