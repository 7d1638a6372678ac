// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StdoutCapture.h"

#include "core/FrameTimer.h"
#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/RenderObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Checks how animation controllers turn elapsed time into frame numbers, source rectangles and
// end-of-animation events, and how their manager steps and deletes them. Time comes in through the
// global deltaTime, which a test sets before calling step(); the results are read from the
// controller's public fields and from the picture it drives. Controllers built with the long
// constructor run one fixed strip, while RecordingController picks records from a table through
// play() and logs each event.
constexpr float frameAt60 = 0.016666666f;

// A table-driven controller that records what its state handler was told, and what it saw then.
class RecordingController : public AnimationController {
public:
    RecordingController(RenderObject* picture, const AnimationRecord* table)
        : AnimationController(50, 40), table(table) {
        // The short base constructor takes no picture, so it is attached here, before the first
        // play() or step().
        render = picture;
    }

    void handleAnimationEvent(int code) override {
        events.push_back(code);
        // Saved at the moment of the call, because a restart just below changes currentAnimation
        // again.
        currentWhenCalled.push_back(currentAnimation);
        // The keep-the-same flag is true, yet this still restarts: currentAnimation is already -1
        // when the handler runs, so index 0 does not count as the one playing.
        if (restartOnEnd) play(table, 0, true);
    }

    const AnimationRecord* table;
    bool restartOnEnd = false;
    std::vector<int> events;
    std::vector<int> currentWhenCalled;
};

class AnimationControllerTest : public ::testing::Test {
protected:
    // deltaTime is global, so a step length left by one test would leak into the next.
    void TearDown() override { deltaTime = 0.0f; }

    // Declared before the picture, which holds its address: members are built in this order and
    // destroyed in reverse.
    Transform where{0, 0, 50, 40, 0.5f, 1};
    RenderObject picture{&where, nullptr, new SDL_Rect{0, 0, 54, 38}};
};

// Frame index after each of `steps` steps of `dt`.
std::vector<int> framesOver(AnimationController& controller, float dt, int steps) {
    // Stays set after the return, so later steps in the same test use it too.
    deltaTime = dt;
    std::vector<int> frames;
    for (int i = 0; i < steps; ++i) {
        controller.step();
        frames.push_back(controller.frame);
    }
    return frames;
}

// Time left over after an advance is carried on. With 0.1 s frames and steps of 0.26 s, the first
// step gives frame 2 with 0.06 s left; the second makes 0.32 s, three more frames, and 5 wraps to
// 1 in a strip of four.
TEST_F(AnimationControllerTest, FramesAdvanceWhenTheirTimeIsStrictlyPassed) {
    struct Case {
        const char* what;
        float frameTime;
        int frameCount;
        bool loop;
        float dt;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"30 per second at 60 frames per second: the 3rd step, then every 2nd",
         1.0f / 30.0f, 4, true, frameAt60, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}},
        {"a long step skips frames and wraps", 0.1f, 4, true, 0.26f, {2, 1, 3, 2}},
        {"a one-shot stops on its last frame", 0.1f, 4, false, 0.26f, {2, 3, 3, 3}},
        {"a one-shot of 4 frames at 0.1 s ends in one step of 1 s", 0.1f, 4, false, 1.0f, {3, 3}},
        {"exactly the frame time does not advance", 0.25f, 3, true, 0.25f, {0, 1, 2}},
        {"a single frame stays", 0.1f, 1, true, 0.5f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationController controller(&picture, 50, 40, 0, c.frameTime, c.frameCount, c.loop, false);
        // The expected list also sets the number of steps, so a case can be lengthened by adding
        // frames to it.
        EXPECT_EQ(framesOver(controller, c.dt, static_cast<int>(c.frames.size())), c.frames);
    }
}

TEST_F(AnimationControllerTest, FinishedOneShotFreezesItsTimer) {
    AnimationController controller(&picture, 50, 40, 0, 0.1f, 4, false, false);
    deltaTime = 1.0f;
    controller.step();
    ASSERT_EQ(controller.frame, 3);
    const float frozen = controller.timer;
    controller.step();
    controller.step();
    // Exact float equality is meant: a finished one-shot must leave the timer untouched, not
    // merely close.
    EXPECT_EQ(controller.timer, frozen);
}

// The strip offset of 100 is the fixed coordinate and the frame index moves the other one: frame 5
// is at x = 5 * 50 when horizontal, and at y = 5 * 40 when vertical.
TEST_F(AnimationControllerTest, SourceRectangleWalksAlongTheStrip) {
    struct Case {
        bool vertical;
        int frame;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {false, 0, {0, 100, 50, 40}}, {false, 2, {100, 100, 50, 40}}, {false, 5, {250, 100, 50, 40}},
        {true, 0, {100, 0, 50, 40}},  {true, 2, {100, 80, 50, 40}},   {true, 5, {100, 200, 50, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.vertical ? "vertical" : "horizontal") << " frame " << c.frame);
        AnimationController controller(&picture, 50, 40, 100, 0.1f, 6, true, c.vertical);
        // Half a frame past the wanted one, so float rounding cannot change the count: frame 5
        // takes 0.55 s.
        deltaTime = 0.1f * c.frame + 0.05f;
        controller.step();
        ASSERT_EQ(controller.frame, c.frame);
        const SDL_Rect& r = *picture.sourceRect;
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

TEST_F(AnimationControllerTest, StandAloneGivesAPictureWithoutRectangleItsOwn) {
    RenderObject bare(&where, nullptr, nullptr);
    AnimationController controller(&bare, 8, 8, 0, 0.1f, 2, true, false);
    ASSERT_NE(bare.sourceRect, nullptr);
    // Read before any step, so this is the rectangle as created, not yet the 8 by 8 frame.
    EXPECT_EQ(bare.sourceRect->w, 1);
    SDL_Rect* const kept = picture.sourceRect;
    AnimationController other(&picture, 8, 8, 0, 0.1f, 2, true, false);
    EXPECT_EQ(picture.sourceRect, kept) << "an existing rectangle is reused";
}

TEST_F(AnimationControllerTest, LoopingEndIsReportedWhenTheLastFrameWraps) {
    const AnimationRecord table[] = {{0, 0.1f, 6, true, true, 9}, {40, 0.1f, 2, false, false, 0}};
    RecordingController controller(&picture, table);
    controller.play(table, 0, false);
    // Each step passes one frame time and leaves 0.01 s over, so five steps reach frame 5 and the
    // sixth wraps.
    deltaTime = 0.11f;
    for (int i = 0; i < 5; ++i) controller.step();
    EXPECT_EQ(controller.frame, 5);
    EXPECT_TRUE(controller.events.empty());
    controller.step();
    EXPECT_EQ(controller.frame, 0);
    EXPECT_EQ(controller.events, std::vector<int>{9});
    // The current animation is cleared before the handler is called, which leaves the handler free
    // to start another.
    EXPECT_EQ(controller.currentWhenCalled, std::vector<int>{-1});
    EXPECT_EQ(controller.currentAnimation, -1);
}

TEST_F(AnimationControllerTest, HandlerCanRestartTheSameAnimationAndRunsOncePerWrap) {
    const AnimationRecord table[] = {{0, 0.1f, 2, true, true, 4}};
    RecordingController controller(&picture, table);
    controller.restartOnEnd = true;
    controller.play(table, 0, false);
    deltaTime = 0.45f;  // two wraps' worth in one step, but the restart resets the timer after the first
    controller.step();
    EXPECT_EQ(controller.events, std::vector<int>{4});
    EXPECT_EQ(controller.currentAnimation, 0);

    controller.restartOnEnd = false;
    // The next 0.45 s step begins at frame 0 with a zero timer, so it advances four times and
    // wraps twice, adding two events to the first.
    controller.play(table, 0, false);
    controller.step();
    EXPECT_EQ(controller.events, (std::vector<int>{4, 4, 4})) << "without a restart each wrap reports";
}

TEST_F(AnimationControllerTest, StandAloneNeverReports) {
    struct Reporter : AnimationController {
        using AnimationController::AnimationController;
        void handleAnimationEvent(int) override { ++calls; }
        int calls = 0;
    } controller(&picture, 50, 40, 0, 0.1f, 2, true, false);
    // The flag is set by hand to show that it is not enough on its own: one second wraps this
    // two-frame strip several times, and the handler must still not run.
    controller.animation.notifyEnd = true;
    deltaTime = 1.0f;
    controller.step();
    EXPECT_EQ(controller.calls, 0);
}

TEST_F(AnimationControllerTest, PlayRestartsUnlessKeepingTheSame) {
    const AnimationRecord table[] = {{0, 0.1f, 6, true, false, 0}, {40, 0.2f, 3, false, false, 0}};
    RecordingController controller(&picture, table);
    controller.play(table, 0, false);
    // Three 0.1 s frames pass, with time left on the timer for the later reset to clear.
    deltaTime = 0.35f;
    controller.step();
    ASSERT_EQ(controller.frame, 3);
    // A non-zero offset makes it visible whether play() touched the picture.
    picture.offset = Vec2(3, 4);

    controller.play(table, 0, true);
    EXPECT_EQ(controller.frame, 3);
    EXPECT_EQ(picture.offset.x, 3) << "kept: nothing is touched";

    const SDL_Rect before = *picture.sourceRect;
    controller.play(table, 0, false);
    EXPECT_EQ(controller.frame, 0);
    EXPECT_EQ(controller.timer, 0.0f);
    EXPECT_EQ(picture.offset.x, 0);
    EXPECT_EQ(picture.offset.y, 0);
    EXPECT_EQ(picture.sourceRect->x, before.x) << "the rectangle changes at the next step";

    // The keep flag matters only for the same index, so going from 0 to 1 loads the new record.
    controller.play(table, 1, true);
    EXPECT_EQ(controller.currentAnimation, 1);
    EXPECT_EQ(controller.animation.stripOffset, 40);
    EXPECT_EQ(controller.animation.frameCount, 3);
    controller.step();
    // Table strips run horizontally here, so the record's strip offset becomes the rectangle's y.
    EXPECT_EQ(picture.sourceRect->y, 40);
}

TEST_F(AnimationControllerTest, FlipFollowsTheMirroredFlag) {
    AnimationController controller(&picture, 50, 40, 0, 0.1f, 2, true, false);
    controller.setFlip(true);
    EXPECT_EQ(picture.flip, 1);
    controller.setFlip(false);
    EXPECT_EQ(picture.flip, 0);
    AnimationController unattached(50, 40);
    unattached.setFlip(true);  // no picture yet: nothing to do
}

TEST(AnimationManagerTest, StepsEveryControllerAndDeletesWhatItRemoves) {
    struct Counted : AnimationController {
        explicit Counted(int& destroyed) : AnimationController(1, 1), destroyed(destroyed) {}
        // Counts deletions, which shows that the manager owns what it is given.
        ~Counted() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    AnimationManager manager;
    std::vector<Counted*> added;
    for (int i = 0; i < 3; ++i) {
        added.push_back(new Counted(destroyed));
        // No picture is attached, and stepping must still advance the frame: 1.5 s passes one 1 s
        // frame.
        added.back()->animation = {0, 1.0f, 2, true, false, 0};
        manager.add(added.back());
    }
    deltaTime = 1.5f;
    manager.stepAll();
    for (Counted* c : added) EXPECT_EQ(c->frame, 1);
    // This test has no fixture to reset the global step length.
    deltaTime = 0.0f;

    manager.remove(added[1]);
    EXPECT_EQ(destroyed, 1) << "deleted through the base class";
    ASSERT_EQ(manager.controllers.size(), 2u);
    // The remaining controllers keep their order.
    EXPECT_EQ(manager.controllers[0], added[0]);
    EXPECT_EQ(manager.controllers[1], added[2]);

    StdoutCapture out;
    // The address has left the list, so this only logs an error; the final count of 3 shows that
    // nothing was deleted twice.
    manager.remove(added[1]);
    char expected[160];
    // The text %p gives depends on the platform, so the expected line is formatted from the same
    // pointer.
    std::snprintf(expected, sizeof expected,
                  "[ERROR] [Animation Manager] Tried to delete animation at address 0x%p, but it doesn't exist\n",
                  static_cast<void*>(added[1]));
    EXPECT_EQ(out.take(), expected);
    EXPECT_EQ(manager.controllers.size(), 2u);
    manager.remove(added[0]);
    manager.remove(added[2]);
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
