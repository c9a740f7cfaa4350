#pragma once

// How long a test may wait for something it expects: up to its own CTest limit, less a margin
// in which it still reports what it waited for. CTest gives the limit in seconds in
// MARROWFEN_TEST_TIMEOUT (from the same CMake setting as the test's TIMEOUT); a test program run
// by hand, without it, waits up to an hour. A wait that ends before the limit is no wait a busy
// machine can make fail.

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace testlimit {

inline constexpr char variable[] = "MARROWFEN_TEST_TIMEOUT";

// Set as the program starts, before any test of it runs.
inline const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

inline std::chrono::milliseconds limit()
{
    const char* given = std::getenv(variable);
    const long seconds = given ? std::strtol(given, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 3600);
}

// Time kept back from the limit to end the wait, fail and print: a tenth, 5 s at the least.
inline std::chrono::milliseconds margin()
{
    return std::max<std::chrono::milliseconds>(limit() / 10, std::chrono::seconds(5));
}

}  // namespace testlimit

// Milliseconds a wait may take from now: until the margin before the test program's limit, and
// a second at the least, so that a wait asked for late still looks once.
inline int waitLeftMs()
{
    const auto end = testlimit::programStart + testlimit::limit() - testlimit::margin();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 1000));
}
