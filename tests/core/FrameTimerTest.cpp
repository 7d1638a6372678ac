#include "core/FrameTimer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A clock that stands still at a chosen time and records the sleep it is asked for.
uint64_t fakeNow = 0;
std::optional<uint32_t> requestedSleep;

const FrameClock fakeClock{[] { return fakeNow; }, [](uint32_t ms) { requestedSleep = ms; }};

TEST(FrameTimerTest, LimiterSleepsOutTheBudgetOrFollowsLongFrames) {
    struct Case {
        const char* what;
        float cap;
        float scale;
        uint64_t elapsedMs;
        std::optional<uint32_t> sleep;
        float deltaTime;
    };
    const Case cases[] = {
        {"a 5 ms frame sleeps 11 ms and simulates the nominal frame", 60, 1, 5, 11, 1.0f / 60},
        {"a 16 ms frame sleeps the fraction left, truncated", 60, 1, 16, 0, 1.0f / 60},
        {"a 17 ms frame does not sleep", 60, 1, 17, std::nullopt, 0.017f},
        {"a 40 ms frame does not sleep", 60, 1, 40, std::nullopt, 0.04f},
        {"a stall is capped at 50 ms", 60, 1, 5000, std::nullopt, 0.05f},
        {"a 30 fps cap", 30, 1, 10, 23, 1.0f / 30},
        {"limiter off: never sleeps", 0, 1, 5, std::nullopt, 0.005f},
        {"limiter off: a 0 ms frame still advances", 0, 1, 0, std::nullopt, 0.001f},
        {"a negative cap is off too", -5, 1, 0, std::nullopt, 0.001f},
        {"half speed halves the nominal frame", 60, 0.5f, 5, 11, 0.5f / 60},
        {"half speed halves the 0 ms floor", 0, 0.5f, 0, std::nullopt, 0.0005f},
        {"half speed halves a long frame", 60, 0.5f, 40, std::nullopt, 0.02f},
        {"paused: no time passes", 60, 0, 5, 11, 0.0f},
    };
    for (const Case& c : cases) {
        fpsCap = c.cap;
        timeScale = c.scale;
        requestedSleep.reset();
        const uint64_t frameStart = 1'000'000;
        fakeNow = frameStart + c.elapsedMs;
        limitFrame(frameStart, fakeClock);
        EXPECT_EQ(requestedSleep, c.sleep) << c.what;
        EXPECT_FLOAT_EQ(deltaTime, c.deltaTime) << c.what;
    }
    fpsCap = 60;
    timeScale = 1;
}

TEST(FrameTimerTest, BudgetFollowsTheCap) {
    struct Case {
        float cap;
        float budgetMs;
    };
    const Case cases[] = {{60, 16.666666f}, {30, 33.333332f}, {120, 8.333333f}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        fpsCap = c.cap;
        EXPECT_FLOAT_EQ(frameBudgetMs(), c.budgetMs) << "cap " << c.cap;
    }
    fpsCap = 60;
}

}  // namespace
