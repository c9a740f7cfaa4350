#pragma once

// A cap on a (child) process's address space, for tests that show a road takes no more memory
// than it may: a road that would take more fails inside the cap instead of taking the machine.

#include <sys/resource.h>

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
