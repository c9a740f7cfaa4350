/*
 * Tests runInOrder, which is given a batch count, a vector of slots, a worker count and three
 * callables: prepare (index and slot), make (slot only) and take (index and slot, returning
 * whether to go on). The parameterized test checks that every index is taken exactly once, in
 * ascending order, with what make produced for that same index, and that prepare and take run on
 * the calling thread. The other tests check that a false take ends the run, the exact step order
 * with zero workers, and that an exception from any step reaches the caller only after the worker
 * threads are gone.
 */
#include "core/kov/orderedwork.h"
#include "support/testlimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The contents of one slot. Slots are reused from batch to batch, and both fields start at -1,
// which no index or index times ten can equal, so a take that sees a slot prepare or make did not
// fill fails its checks.
struct Batch {
    int number = -1;
    int made = -1;
};

// One run's sizes. The instantiation covers zero batches, fewer batches than slots, more workers
// than slots (2 slots, 7 workers), a single slot and no workers at all.
struct OrderedCase {
    int count;
    int slots;
    int workers;
};

class OrderedWork : public testing::TestWithParam<OrderedCase> {};

TEST_P(OrderedWork, TakesEveryBatchOnceInOrderWithWhatWasMadeOfIt)
{
    const OrderedCase c = GetParam();
    std::vector<Batch> slots(std::size_t(c.slots));
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> taken;
    bool callerOnly = true;

    const bool done = runInOrder(
        c.count, slots, c.workers,
        [&](int k, Batch& batch) {
            // The && makes a single call from another thread stick as false, whichever step made
            // it.
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            batch.number = k;
        },
        [](Batch& batch) {
            // Early batches take longest, so later ones are finished first.
            std::this_thread::sleep_for(std::chrono::microseconds(batch.number < 8 ? 2000 : 10));
            // Make fills made from number, so take can check that make ran on the slot prepare
            // filled for that index: batch 3 must arrive as number 3 and made 30.
            batch.made = batch.number * 10;
        },
        [&](int k, Batch& batch) {
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            EXPECT_EQ(batch.number, k);
            EXPECT_EQ(batch.made, k * 10);
            taken.push_back(k);
            return true;
        });

    // True is expected only because every take returned true and every batch was reached.
    EXPECT_TRUE(done);
    EXPECT_TRUE(callerOnly) << "prepare and take run on the calling thread";
    // For a count of 0 this stays empty, so take must never have been called.
    std::vector<int> expected;
    for (int k = 0; k < c.count; ++k)
        expected.push_back(k);
    EXPECT_EQ(taken, expected);
}

// The name callback turns {100, 6, 3} into "100BatchesIn6SlotsBy3Workers"; parameter names must be
// unique, and no two cases share all three sizes.
INSTANTIATE_TEST_SUITE_P(Sizes, OrderedWork,
                         testing::Values(OrderedCase{0, 4, 3}, OrderedCase{1, 4, 3}, OrderedCase{100, 6, 3},
                                         OrderedCase{100, 2, 7}, OrderedCase{50, 1, 3}, OrderedCase{50, 4, 0}),
                         [](const auto& info) {
                             const OrderedCase& c = info.param;
                             return std::to_string(c.count) + "BatchesIn" + std::to_string(c.slots) + "SlotsBy"
                                    + std::to_string(c.workers) + "Workers";
                         });

TEST(OrderedWorkStop, AFalseTakeStopsTheWorkAndNothingLaterIsTaken)
{
    std::vector<Batch> slots(4);
    std::vector<int> taken;

    const bool done = runInOrder(
        1000, slots, 3, [](int k, Batch& batch) { batch.number = k; }, [](Batch&) {},
        [&](int k, Batch&) {
            taken.push_back(k);
            // Batch 5 is the first to get false; it is still recorded because the push comes
            // before the return.
            return k < 5;
        });

    EXPECT_FALSE(done);
    // Later batches may already have been prepared or made in the four slots, but none of them may
    // reach take once batch 5 said stop.
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(OrderedWorkAlone, WithoutWorkersEachBatchIsMadeOnlyAfterTheOnesBeforeItWereTaken)
{
    // The latest order threads could give: everything in flight prepared, then made one by one.
    std::vector<Batch> slots(3);
    std::string events;

    runInOrder(
        5, slots, 0, [&](int k, Batch& batch) { batch.number = k, events += " p" + std::to_string(k); },
        [&](Batch& batch) { events += " m" + std::to_string(batch.number); },
        [&](int k, Batch&) {
            events += " t" + std::to_string(k);
            return true;
        });

    // Three slots fill first (p0 p1 p2); the oldest is made and taken (m0 t0), and the freed slot
    // takes the next batch (p3). Once no batches are left to prepare, m3 t3 and m4 t4 finish
    // alone.
    EXPECT_EQ(events, " p0 p1 p2 m0 t0 p3 m1 t1 p4 m2 t2 m3 t3 m4 t4");
}

// The threads of this process, as the kernel lists them.
int processThreads()
{
    // Each entry under /proc/self/task is one thread of this process, so this count works only
    // where that Linux folder exists.
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// Whether the process is back to this many threads within the test's time: a joined thread may
// take a moment to leave the kernel's list, a thread left running never does.
bool threadsReturnTo(int count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitLeftMs());
    while (processThreads() != count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Carries the failing index, so the catch can check that the exception arriving is the one thrown,
// not a different one.
struct BatchFailure {
    int batch;
};

enum class Step { Prepare, Make, Take };

TEST(OrderedWorkFailure, AnExceptionInAnyStepReachesTheCallerOnceEveryThreadHasEnded)
{
    // Four worker counts by three steps by three failing indices give 36 runs, failing at the
    // first, an early and the last batch.
    constexpr int kCount = 40;
    for (const int workers : {0, 1, 3, 8})
        for (const Step step : {Step::Prepare, Step::Make, Step::Take})
            for (const int failing : {0, 5, kCount - 1}) {
                SCOPED_TRACE(testing::Message()
                             << workers << " workers, step " << int(step) << " throws at batch " << failing);
                const auto failAt = [&](Step at, int k) {
                    if (at == step && k == failing)
                        throw BatchFailure{k};
                };
                std::vector<Batch> slots(4);
                std::vector<int> taken;
                // Counted before the run, so any worker thread still alive afterwards shows up as
                // a difference.
                const int threadsBefore = processThreads();
                bool caught = false;
                try {
                    runInOrder(
                        kCount, slots, workers,
                        [&](int k, Batch& batch) {
                            failAt(Step::Prepare, k);
                            batch.number = k;
                        },
                        [&](Batch& batch) {
                            // Slows make so several batches are in flight in the four slots when
                            // the failure comes.
                            std::this_thread::sleep_for(std::chrono::microseconds(100));
                            failAt(Step::Make, batch.number);
                        },
                        [&](int k, Batch&) {
                            failAt(Step::Take, k);
                            taken.push_back(k);
                            return true;
                        });
                } catch (const BatchFailure& failure) {
                    caught = true;
                    EXPECT_EQ(failure.batch, failing);
                }
                EXPECT_TRUE(caught) << "the exception reaches the caller";
                EXPECT_TRUE(threadsReturnTo(threadsBefore)) << "every worker has ended";
                // The failing batch is never taken, and take goes in order, so failing at 5 allows
                // only 0 to 4; failing at 0 allows nothing.
                EXPECT_LE(int(taken.size()), failing) << "nothing from the failed batch on is taken";
                for (int k = 0; k < int(taken.size()); ++k)
                    EXPECT_EQ(taken[std::size_t(k)], k);
            }
}

}  // namespace
