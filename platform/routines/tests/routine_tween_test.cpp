#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"

namespace qb {
namespace {

class Clock : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
    }
    void TearDown() override {
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        Time::Reset();
    }
    void Frame() {
        Time::Advance(1.0f / 60);
        RoutineRunner::Main().Tick();
        Tweens::Tick();
    }
};

Routine WaitThenMark(float seconds, bool unscaled, std::int64_t& endedFrame) {
    if (unscaled)
        co_await WaitUnscaledSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    endedFrame = Time::frameCount();
}

TEST_F(Clock, TwoSecondWaitEndsOnFrame120) {
    std::int64_t ended = -1;
    RoutineHandle h = StartRoutine(WaitThenMark(2, false, ended));
    for (int i = 0; i < 119; ++i) Frame();
    EXPECT_EQ(ended, -1);
    Frame();
    EXPECT_EQ(ended, 120);
}

TEST_F(Clock, PausedClockStopsGameWaitsButNotUnscaledOnes) {
    std::int64_t game = -1, unscaled = -1;
    RoutineHandle a = StartRoutine(WaitThenMark(1, false, game));
    RoutineHandle b = StartRoutine(WaitThenMark(1, true, unscaled));
    Time::SetTimeScale(0);
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(game, -1);
    EXPECT_EQ(unscaled, 60);
    Time::SetTimeScale(1);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(game, 150);
}

TEST_F(Clock, DestroyingTheHandleStopsTheRoutine) {
    std::int64_t ended = -1;
    {
        RoutineHandle h = StartRoutine(WaitThenMark(0.5f, false, ended));
        Frame();
    }
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(ended, -1);
    EXPECT_EQ(RoutineRunner::Main().Count(), 0u);
}

Routine Child(int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
}
Routine Parent(int& steps, bool& flag, bool& done) {
    co_await Child(steps);
    co_await WaitUntil{[&] { return flag; }};
    done = true;
}

TEST_F(Clock, ChildRoutinesAndConditions) {
    int steps = 0;
    bool flag = false, done = false;
    RoutineHandle h = StartRoutine(Parent(steps, flag, done));
    EXPECT_EQ(steps, 1);  // runs synchronously up to the first wait
    Frame();
    EXPECT_EQ(steps, 2);
    Frame();
    EXPECT_FALSE(done);
    flag = true;
    Frame();
    EXPECT_TRUE(done);
}

Routine StopsItself(RoutineHandle& self, int& after) {
    co_await NextFrame{};
    self.Reset();
    ++after;  // still runs to the next suspension point, then the frame is freed
    co_await NextFrame{};
    ++after;
}

TEST_F(Clock, ARoutineMayResetItsOwnHandle) {
    int after = 0;
    RoutineHandle h;
    h = StartRoutine(StopsItself(h, after));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(after, 1);
}

TEST_F(Clock, CallAfterRunsOnceInGameTime) {
    int calls = 0;
    RoutineRunner::Main().CallAfter(0.5f, [&] { ++calls; });
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(Clock, TweenReachesItsEndAndCompletes) {
    float value = 0;
    bool completed = false;
    Tweens::Float(0, 10, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(value, 5, 0.01);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
}

TEST_F(Clock, KillAndCompleteByTarget) {
    int target = 0;
    float a = 0, b = 0;
    bool aDone = false;
    Tweens::Float(0, 1, 1, [&](float v) { a = v; }).SetTarget(&target).OnComplete([&] { aDone = true; });
    Tweens::Float(0, 1, 1, [&](float v) { b = v; }).SetTarget(&target);
    Frame();
    EXPECT_EQ(Tweens::Complete(&target), 2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(aDone);
    EXPECT_FALSE(Tweens::IsTweening(&target));
}

TEST_F(Clock, UnscaledTweenRunsWhilePausedAndLoopsRestart) {
    std::vector<float> values;
    Tweens::Float(0, 1, 0.25f, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetLoops(-1);
    Time::SetTimeScale(0);
    for (int i = 0; i < 40; ++i) Frame();
    Time::SetTimeScale(1);
    ASSERT_FALSE(values.empty());
    // Restart loops go back to the start value after each run.
    int restarts = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[i - 1]) ++restarts;
    EXPECT_GE(restarts, 2);
}

TEST_F(Clock, ReducedMotionShortensMovesCalmsEasesAndRestsRepeatingTweens) {
    Tweens::SetReduceMotion(true);
    struct Case {
        float duration;
        Ease ease;
        int loops;
        bool motion;
        int framesToRest;  // frames until the value stays where it ends
        float rest;
    };
    const Case cases[] = {
        {1.0f, Ease::OutBack, 1, true, 9, 10.0f},    // a move: 0.15 s, no overshoot on the way
        {0.1f, Ease::Linear, 1, true, 6, 10.0f},     // already short: kept
        {1.0f, Ease::OutBack, 1, false, 60, 10.0f},  // not a move: its second kept (it may time a message)
        {0.5f, Ease::Linear, -1, false, 1, 10.0f},   // a blink rests at its end
        {0.5f, Ease::InOutSine, 3, true, 1, 10.0f},  // so does a counted repeat
    };
    for (const Case& c : cases) {
        float value = -1, highest = -1;
        Tweens::Float(0, 10, c.duration,
                      [&](float v) {
                          value = v;
                          highest = std::max(highest, v);
                      })
            .SetEase(c.ease)
            .SetLoops(c.loops)
            .SetMotion(c.motion);
        for (int i = 0; i < c.framesToRest - 1; ++i) Frame();
        if (c.framesToRest > 1) {
            EXPECT_NE(value, c.rest) << "not there a frame early";
        }
        Frame();
        EXPECT_FLOAT_EQ(value, c.rest) << c.duration << " s, loops " << c.loops;
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_FLOAT_EQ(value, c.rest) << c.duration << " s, loops " << c.loops;
        EXPECT_LE(highest, 10.0f);
        Tweens::KillAll();
    }
    Tweens::SetReduceMotion(false);
}

}  // namespace
}  // namespace qb
