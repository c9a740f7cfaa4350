#pragma once

// Memory running out shows as more than one exception: an allocation that failed, or a thread
// that could not be started, whose stack is memory too.

#include <exception>
#include <new>
#include <system_error>

inline bool isMemoryShortage(const std::exception& failure)
{
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return true;
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    return system && system->code() == std::errc::resource_unavailable_try_again;
}
