// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FrameTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        sleepCarryMs = 0;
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

// Whole-millisecond sleeps carry the fraction they leave, so a run of frames lasts its budget exactly: 60 a
// second, not the 62 of 16 ms sleeps. Each sleep is the budget left, rounded down or up.
TEST(FrameTimerTest, SleepsCarryTheirFractionSoFramesAverageTheBudget) {
    struct Case {
        float cap;
        uint64_t workMs;
        int frames;
        uint64_t totalMs;
    };
    const Case cases[] = {{60, 5, 60, 1000}, {60, 0, 600, 10000}, {60, 16, 300, 5000}, {144, 2, 144, 1000},
                          {30, 10, 30, 1000}, {50, 3, 50, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cap << " fps, " << c.workMs << " ms of work");
        fpsCap = c.cap;
        sleepCarryMs = 0;
        const double left = 1000.0 / c.cap - static_cast<double>(c.workMs);
        uint64_t total = 0;
        for (int i = 0; i < c.frames; ++i) {
            requestedSleep.reset();
            fakeNow = total + c.workMs;
            limitFrame(total, fakeClock);
            ASSERT_TRUE(requestedSleep.has_value());
            EXPECT_GE(*requestedSleep, static_cast<uint32_t>(left));
            EXPECT_LE(*requestedSleep, static_cast<uint32_t>(left) + 1);
            EXPECT_FLOAT_EQ(deltaTime, 1.0f / c.cap) << "the step stays the budget";
            total = fakeNow + *requestedSleep;
        }
        EXPECT_GE(total + 1, c.totalMs);
        EXPECT_LE(total, c.totalMs);
    }
    fpsCap = 60;
}

// A frame over its budget sleeps nothing and leaves nothing owed: the next short frame sleeps only its own rest.
TEST(FrameTimerTest, AnOverrunDropsTheCarriedFraction) {
    sleepCarryMs = 0;
    fakeNow = 5;
    limitFrame(0, fakeClock);  // sleeps 11, owes two thirds
    requestedSleep.reset();
    fakeNow = 20;
    limitFrame(0, fakeClock);
    EXPECT_FALSE(requestedSleep.has_value());
    fakeNow = 16;
    limitFrame(0, fakeClock);
    EXPECT_EQ(requestedSleep, 0u);
}

// After a still frame the limiter waits for input: until the screen's next change or a quarter second at most,
// never less than the frame's budget, and the next frame steps by the time waited (up to the longest step).
// The fake wait ends early when the case's input comes first; the fake sleep moves the clock.
std::optional<uint64_t> inputAt;
std::optional<uint32_t> requestedWait;

void fakeWait(uint32_t ms) {
    requestedWait = ms;
    fakeNow = inputAt.has_value() && *inputAt < fakeNow + ms ? std::max(fakeNow, *inputAt) : fakeNow + ms;
}
const FrameClock movingClock{[] { return fakeNow; }, [](uint32_t ms) {
                                 requestedSleep = ms;
                                 fakeNow += ms;
                             }};

TEST(FrameTimerTest, AStillFrameWaitsForInputUntilTheScreenChanges) {
    struct Case {
        const char* what;
        uint64_t workMs;
        std::optional<uint64_t> changeAt;  // after the frame's start
        std::optional<uint64_t> input;
        float scale;
        std::optional<uint32_t> wait;
        std::optional<uint32_t> sleep;
        uint64_t nextFrameAt;
    };
    const Case cases[] = {
        {"nothing due: a quarter second", 2, std::nullopt, std::nullopt, 1, 248, std::nullopt, 250},
        {"the blink turns first", 2, 120, std::nullopt, 1, 118, std::nullopt, 120},
        {"a change due within the budget: the budget", 2, 5, std::nullopt, 1, 15, std::nullopt, 17},
        {"a change already past: the budget", 2, 0, std::nullopt, 1, 15, std::nullopt, 17},
        {"a key after 90 ms ends the wait", 2, std::nullopt, 90, 1, 248, std::nullopt, 90},
        {"a key at once waits out the budget", 2, std::nullopt, 3, 1, 248, 14, 17},
        {"a frame longer than the wait does not wait", 300, std::nullopt, std::nullopt, 1, std::nullopt,
         std::nullopt, 300},
        {"paused: the wait steps nothing", 2, std::nullopt, std::nullopt, 0, 248, std::nullopt, 250},
    };
    fpsCap = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timeScale = c.scale;
        sleepCarryMs = 0.5;
        requestedWait.reset();
        requestedSleep.reset();
        const uint64_t frameStart = 1'000'000;
        nextScreenChange = UINT64_MAX;
        if (c.changeAt.has_value()) screenChangesAt(frameStart + *c.changeAt);
        screenChangesAt(frameStart + 400);  // a later change leaves the earlier one
        inputAt = c.input.has_value() ? std::optional<uint64_t>(frameStart + *c.input) : std::nullopt;
        fakeNow = frameStart + c.workMs;
        limitStillFrame(frameStart, movingClock, fakeWait);
        EXPECT_EQ(requestedWait, c.wait);
        EXPECT_EQ(requestedSleep, c.sleep);
        EXPECT_EQ(fakeNow - frameStart, c.nextFrameAt);
        EXPECT_FLOAT_EQ(deltaTime, std::min(static_cast<float>(c.nextFrameAt) / 1000, longestStep) * c.scale);
        EXPECT_EQ(sleepCarryMs, 0.0) << "the frame grid starts anew";
    }
    timeScale = 1;
}

// A replay's frame sleeps out the length it had in the run, and steps by what it lasted.
TEST(FrameTimerTest, AFrameCanBeHeldToALengthGiven) {
    struct Case {
        uint64_t workMs, lengthMs;
        std::optional<uint32_t> sleep;
        float deltaTime;
    };
    const Case cases[] = {{2, 250, 248, 0.05f}, {2, 30, 28, 0.03f}, {40, 30, std::nullopt, 0.04f}};
    for (const Case& c : cases) {
        requestedSleep.reset();
        sleepCarryMs = 0.5;
        fakeNow = 1000 + c.workMs;
        limitFrameTo(1000, c.lengthMs, movingClock);
        EXPECT_EQ(requestedSleep, c.sleep) << c.lengthMs;
        EXPECT_FLOAT_EQ(deltaTime, c.deltaTime) << c.lengthMs;
        EXPECT_EQ(sleepCarryMs, 0.0);
    }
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

// Ten seconds of a screen's animation frames, each a little early or late, and the frames the browser's loop
// runs on them: as many as the cap allows a second on any screen at least as fast, one an animation frame on a
// slower one.
TEST(FrameTimerTest, AnimationFramesRunTheCapsFramesOnAnyScreen) {
    struct Case {
        double refreshHz;
        double jitterMs;
        int frames;
    };
    const Case cases[] = {{60, 0.0, 600}, {60, 0.6, 600}, {59.94, 0.3, 599}, {75, 0.5, 600},
                          {120, 0.4, 600}, {144, 0.5, 600}, {240, 0.2, 600}, {30, 0.5, 300}};
    fpsCap = 60;
    for (const Case& c : cases) {
        uint64_t seed = 12345;
        double nextFrameAt = 0;
        int frames = 0;
        for (int k = 1; k <= static_cast<int>(10 * c.refreshHz); ++k) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            const double wobble = (static_cast<double>(seed >> 11) / 9007199254740992.0 * 2 - 1) * c.jitterMs;
            if (frameDueAt(1000.0 * k / c.refreshHz + wobble, nextFrameAt)) ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1) << c.refreshHz << " Hz, jitter " << c.jitterMs << " ms";
    }
}

}  // namespace
