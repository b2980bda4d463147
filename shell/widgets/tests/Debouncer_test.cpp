#include "shell/widgets/Debouncer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "shell/bus/MainThreadQueue.h"

namespace qb {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Drains the queue like the frame loop until `done` or a generous deadline.
void PumpUntil(const std::function<bool()>& done, milliseconds limit = milliseconds(3000)) {
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end) {
        MainThreadQueue::Drain();
        std::this_thread::sleep_for(milliseconds(2));
    }
}

void PumpFor(milliseconds span) {
    PumpUntil([] { return false; }, span);
}

class DebouncerTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override { MainThreadQueue::Clear(); }
};

TEST_F(DebouncerTest, BurstRunsOnceAfterTheLastCallOnTheMainThread) {
    Debouncer debouncer(150);
    int runs = 0;
    bool onMain = false;
    const auto mainId = std::this_thread::get_id();
    Clock::time_point last;
    for (int i = 0; i < 3; ++i) {
        last = Clock::now();
        debouncer.Debouce([&] {
            ++runs;
            onMain = std::this_thread::get_id() == mainId;
        });
        PumpFor(milliseconds(30));
    }
    PumpUntil([&] { return runs > 0; });
    const auto waited = Clock::now() - last;
    PumpFor(milliseconds(250));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onMain);
    EXPECT_GE(waited, milliseconds(150));
}

TEST_F(DebouncerTest, FunctionMayDebounceAgainBecauseNoLockIsHeld) {
    Debouncer debouncer(20);
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs == 1) debouncer.Debouce(again);
    };
    debouncer.Debouce(again);
    PumpUntil([&] { return runs >= 2; });
    EXPECT_EQ(runs, 2);
}

TEST_F(DebouncerTest, CancelledOrDestroyedNeverRuns) {
    int runs = 0;
    Debouncer cancelled(20);
    cancelled.Debouce([&] { ++runs; });
    cancelled.CancelAllStepperTokens();
    {
        Debouncer destroyed(20);
        destroyed.Debouce([&] { ++runs; });
    }
    // Ended uncancelled and queued, then cancelled before the frame loop ran it.
    Debouncer late(10);
    late.Debouce([&] { ++runs; });
    std::this_thread::sleep_for(milliseconds(100));
    late.CancelAllStepperTokens();
    PumpFor(milliseconds(150));
    EXPECT_EQ(runs, 0);
}

TEST(MainThreadQueueTest, DrainRunsInOrderAndLaterPostsWaitForTheNextDrain) {
    MainThreadQueue::Clear();
    std::string order;
    MainThreadQueue::Post([&] {
        order += 'a';
        MainThreadQueue::Post([&] { order += 'c'; });
    });
    MainThreadQueue::Post([] { throw std::runtime_error("bad"); });
    MainThreadQueue::Post([&] { order += 'b'; });
    EXPECT_EQ(MainThreadQueue::Drain(), 3u);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(MainThreadQueue::Drain(), 1u);
    EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace qb
