#pragma once

// Makes flock() fail in this process as it does where a file system has no lock service. The
// shim library, linked into the test programs ahead of the C library, stands in for flock().

#include <cerrno>

extern "C" void marrowfen_flockFailsWith(int error);  // 0: flock works again

// flock() fails with the error while this lives.
class FlockFails {
public:
    explicit FlockFails(int error = ENOLCK) { marrowfen_flockFailsWith(error); }
    ~FlockFails() { marrowfen_flockFailsWith(0); }
    FlockFails(const FlockFails&) = delete;
    FlockFails& operator=(const FlockFails&) = delete;
};
