#pragma once

// Memory running out shows as more than one exception: an allocation that failed, or a thread
// that could not be started, whose stack is memory too.

#include <QString>

#include <algorithm>
#include <cstdlib>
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

// What the user is told when a file's text does not fit in the memory left.
inline QString notEnoughMemoryForFile() { return QStringLiteral("There is not enough memory to hold the whole file."); }

// What the user is told when a conversion ran out of memory on its way.
inline QString notEnoughMemoryToConvert() { return QStringLiteral("There was not enough memory to convert the whole file."); }

// Runs work; false when memory ran out on its way, which then ends nothing but the work.
template <typename Work>
bool ranWithinMemory(Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        if (!isMemoryShortage(failure))
            throw;
        return false;
    }
}

// Whether a block for count entries of bytesEach bytes can be had just now: the room a view asks for
// beside what it shows, tried before it takes what it shows, so that it can refuse instead.
inline bool roomLeftFor(std::size_t count, std::size_t bytesEach)
{
    void* room = std::malloc(std::max<std::size_t>(count, 1) * bytesEach);
    std::free(room);
    return room != nullptr;
}
