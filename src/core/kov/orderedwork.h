#pragma once

// Work cut into numbered batches that worker threads make while the calling thread takes the
// finished ones in order: for a long output whose parts can be made apart but must be written
// in sequence.

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Makes batches 0 to count-1 on up to workers threads and takes them in order of their number
// on the calling thread. Each batch in flight has one of batchSlots to itself; at most batchSlots.size()
// are in flight, and a slot is used again once its batch is taken. prepare(k, slot) fills a slot
// for batch k, make(slot) makes it, take(k, slot) uses it; prepare and take run on the calling
// thread only, so they alone may touch what the batches are read from. A false take stops the
// work. Returns whether every batch was taken. With no workers everything runs on the caller.
// Whatever take changes must leave the bytes of the batches still in flight where they are.
// An exception from prepare, make or take stops the work and reaches the caller once every
// worker has ended; nothing after the batch it came from is taken.
template <typename Slot, typename Prepare, typename Make, typename Take>
bool runInOrder(int count, std::vector<Slot>& batchSlots, int workers, Prepare&& prepare, Make&& make, Take&& take)
{
    const int inFlight = int(batchSlots.size());
    if (workers <= 0 || inFlight <= 1) {
        // Batches are prepared as far ahead as with workers, and each is made only just before it
        // is taken: the latest a worker could make it, so one thread meets what threads may.
        for (int k = 0; k < std::min(count, inFlight); ++k)
            prepare(k, batchSlots[std::size_t(k)]);
        for (int k = 0; k < count; ++k) {
            Slot& slot = batchSlots[std::size_t(k % inFlight)];
            make(slot);
            if (!take(k, slot))
                return false;
            if (k + inFlight < count)
                prepare(k + inFlight, slot);
        }
        return true;
    }

    std::mutex mutex;
    std::condition_variable queuedOne;
    std::condition_variable madeOne;
    std::deque<int> queued;
    std::vector<char> made(batchSlots.size(), 0);
    bool stopping = false;
    std::exception_ptr makeFailure;  // the first exception a worker met

    const auto queue = [&](int k) {
        prepare(k, batchSlots[std::size_t(k % inFlight)]);
        const std::lock_guard lock(mutex);
        queued.push_back(k);
        queuedOne.notify_one();
    };
    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            queuedOne.wait(lock, [&] { return stopping || !queued.empty(); });
            if (stopping)
                return;
            const std::size_t slot = std::size_t(queued.front() % inFlight);
            queued.pop_front();
            lock.unlock();
            std::exception_ptr failure;
            try {
                make(batchSlots[slot]);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure) {
                if (!makeFailure)
                    makeFailure = failure;
                stopping = true;
                queuedOne.notify_all();
            } else {
                made[slot] = 1;
            }
            madeOne.notify_one();
        }
    };

    std::vector<std::thread> threads;
    // However the caller's part ends, the workers stop and are joined before anything they use goes.
    struct StopAndJoin {
        std::mutex& mutex;
        bool& stopping;
        std::condition_variable& queuedOne;
        std::vector<std::thread>& threads;
        ~StopAndJoin()
        {
            {
                const std::lock_guard lock(mutex);
                stopping = true;
            }
            queuedOne.notify_all();
            for (std::thread& thread : threads)
                thread.join();
        }
    } stopAndJoin{mutex, stopping, queuedOne, threads};

    for (int k = 0; k < std::min(count, inFlight); ++k)
        queue(k);
    threads.reserve(std::size_t(std::min(workers, count)));
    for (int t = 0; t < std::min(workers, count); ++t)
        threads.emplace_back(work);

    bool taken = true;
    for (int k = 0; k < count && taken; ++k) {
        const std::size_t slot = std::size_t(k % inFlight);
        {
            std::unique_lock lock(mutex);
            madeOne.wait(lock, [&] { return made[slot] != 0 || makeFailure; });
            if (makeFailure)
                std::rethrow_exception(makeFailure);
            made[slot] = 0;
        }
        taken = take(k, batchSlots[slot]);
        if (taken && k + inFlight < count)
            queue(k + inFlight);
    }
    return taken;
}
