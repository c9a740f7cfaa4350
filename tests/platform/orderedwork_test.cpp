#include "platform/orderedwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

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
    std::vector<Batch> slots(std::size_t(c.slots));
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> taken;
    bool callerOnly = true;

    const bool done = runInOrder(
        c.count, slots, c.workers,
        [&](int k, Batch& batch) {
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            batch.number = k;
        },
        [](Batch& batch) {
            // Early batches take longest, so later ones are finished first.
            std::this_thread::sleep_for(std::chrono::microseconds(batch.number < 8 ? 2000 : 10));
            batch.made = batch.number * 10;
        },
        [&](int k, Batch& batch) {
            callerOnly = callerOnly && std::this_thread::get_id() == caller;
            EXPECT_EQ(batch.number, k);
            EXPECT_EQ(batch.made, k * 10);
            taken.push_back(k);
            return true;
        });

    EXPECT_TRUE(done);
    EXPECT_TRUE(callerOnly) << "prepare and take run on the calling thread";
    std::vector<int> expected;
    for (int k = 0; k < c.count; ++k)
        expected.push_back(k);
    EXPECT_EQ(taken, expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedWork,
                         testing::Values(OrderedCase{0, 4, 3}, OrderedCase{1, 4, 3}, OrderedCase{100, 6, 3},
                                         OrderedCase{100, 2, 7}, OrderedCase{50, 1, 3}, OrderedCase{50, 4, 0}));

TEST(OrderedWorkStop, AFalseTakeStopsTheWorkAndNothingLaterIsTaken)
{
    std::vector<Batch> slots(4);
    std::vector<int> taken;

    const bool done = runInOrder(
        1000, slots, 3, [](int k, Batch& batch) { batch.number = k; }, [](Batch&) {},
        [&](int k, Batch&) {
            taken.push_back(k);
            return k < 5;
        });

    EXPECT_FALSE(done);
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
