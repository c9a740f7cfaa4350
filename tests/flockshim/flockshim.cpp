/*
 * Replaces flock() for the process: while marrowfen_flockFailsWith has set a nonzero error, each
 * call fails with that errno; otherwise it goes to the next flock() that dlsym finds.
 */
#include "flockshim/flockshim.h"

#include <atomic>

#include <dlfcn.h>

namespace {
std::atomic<int> failure{0};
}  // namespace

extern "C" void marrowfen_flockFailsWith(int error)
{
    failure = error;
}

extern "C" int flock(int descriptor, int operation)
{
    if (const int error = failure.load(); error != 0) {
        errno = error;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}
