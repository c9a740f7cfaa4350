/*
 * Checks runInOrder, which takes a batch count, a vector of slots, a worker count and three steps:
 * prepare fills a slot for batch k, make works on that slot, and take receives batch k and returns
 * whether to go on. The parameterised test checks that prepare and take run on the calling thread
 * and that take sees batches 0..count-1 in order, each with its made value, even when later
 * batches finish making first. The other two tests check that a false take ends the run and makes
 * runInOrder return false, and the exact order of steps when there are no workers.
 */
#include "platform/orderedwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// One slot's contents. Prepare sets number, make derives made from it, and -1 in either field
// marks a step that has not reached this slot.
struct Batch {
    int number = -1;
    int made = -1;
};

struct OrderedCase {
    int count;
    int slots;
    int workers;
};

class OrderedWork : public testing::TestWithParam<OrderedCase> {};

TEST_P(OrderedWork, TakesEveryBatchOnceInOrderWithWhatWasMadeOfIt)
{
    const OrderedCase c = GetParam();
    // The slot count is c.slots, which can be smaller than, equal to or larger than the worker
    // count.
    std::vector<Batch> slots(std::size_t(c.slots));
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> taken;
    bool callerOnly = true;

    const bool done = runInOrder(
        c.count, slots, c.workers,
        [&](int k, Batch& batch) {
            // The && keeps the flag false once any prepare or take call has run off the caller's
            // thread.
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            batch.number = k;
        },
        [](Batch& batch) {
            // Early batches take longest, so later ones are finished first.
            std::this_thread::sleep_for(std::chrono::microseconds(batch.number < 8 ? 2000 : 10));
            // made is number * 10, so take can tell that batch k reached it with its own made
            // value and not another slot's.
            batch.made = batch.number * 10;
        },
        [&](int k, Batch& batch) {
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            EXPECT_EQ(batch.number, k);
            EXPECT_EQ(batch.made, k * 10);
            taken.push_back(k);
            return true;
        });

    // With every take returning true, runInOrder reports the run as complete.
    EXPECT_TRUE(done);
    EXPECT_TRUE(callerOnly) << "prepare and take run on the calling thread";
    std::vector<int> expected;
    for (int k = 0; k < c.count; ++k)
        expected.push_back(k);
    EXPECT_EQ(taken, expected);
}

// The cases cover zero batches, one batch, more workers than slots, a single slot, and no workers
// at all.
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
            // For k = 5 the result is false, so batch 5 is still taken but 6..999 never are, and
            // runInOrder returns false.
            return k < 5;
        });

    EXPECT_FALSE(done);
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

    // With 3 slots, p3 comes only after t0 has taken batch 0 and freed its slot, and p4 only after
    // t1.
    EXPECT_EQ(events, " p0 p1 p2 m0 t0 p3 m1 t1 p4 m2 t2 m3 t3 m4 t4");
}

}  // namespace
