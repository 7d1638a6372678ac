// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AssetChecks.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "enemies/RocketDiver.h"
#include "enemies/RocketDiverAnimationTables.h"
#include "enemies/SoldierAnimation.h"
#include "enemies/SoldierAnimationTables.h"
#include "render/RenderObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A controller on a render object of its own, outside any world.
template <class Controller>
struct Rig {
    // The order of the members matters: the render object is given the transform's address and the
    // controller the render object's, and members are built in the order declared. Don't copy or
    // move a Rig, since the pointers in the copy would still lead to the old one.
    Transform transform{Vec2(100, 20), Vec2(50, 50), Vec2(0.5f, 1)};
    RenderObject render{&transform, nullptr, makeRect(50, 50)};
    Controller controller{&render};

    // Whole 60 Hz frames, as many as fit in `seconds` (rounded).
    void run(float seconds) {
        // Adding a half before the cut to int rounds to the nearest frame: 0.12 s is 7.2 frames
        // and runs 7 steps, 0.05 s runs 3.
        for (int i = static_cast<int>(seconds * 60 + 0.5f); i > 0; --i) controller.step();
    }
};

// Needs no game world, only two globals set to known values. step() takes no time argument, so the
// frame length is handed over through deltaTime.
class SoldierAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        deltaTime = 1.0f / 60;
        // Each new soldier controller picks its first pose from this counter and moves it on, so a
        // value left by an earlier test would shift the poses expected here.
        soldierPoseCounter = 0;
    }
    void TearDown() override { deltaTime = 0; }
};

TEST_F(SoldierAnimationTest, RequestsFromIdlePlayTheirEntries) {
    using namespace soldierEntry;
    struct Case {
        int code;
        int entry;
    };
    // The bare numbers are codes too: 2 plays the spare entry, while 3 and 20 leave the soldier
    // idling.
    const Case cases[] = {
        {SOLDIER_WALK, walk},          {2, spare},                    {SOLDIER_TURN, turn},
        {SOLDIER_THROW, grenadeThrow}, {SOLDIER_THROW_END, throwEnd}, {SOLDIER_DIE_BLAST, deathBlast},
        {SOLDIER_STARTLED, startled},  {SOLDIER_KNIFE, knifeSlash},   {SOLDIER_POSE_A, poseA},
        {SOLDIER_POSE_B, poseB},       {SOLDIER_POSE_C, poseC},       {SOLDIER_CROUCH, crouchDown},
        {SOLDIER_CROUCHED, crouched},  {SOLDIER_STAND_UP, standUp},   {SOLDIER_CRAWL, crawl},
        {SOLDIER_DIE_CROUCHED, deathCrouched}, {3, idle},             {20, idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Rig<AnimationControllerSoldier> rig;
        // A fresh controller starts in one of the three poses, whichever the counter gives, so
        // each case is first brought to the same entry.
        rig.controller.handleAnimationEvent(SOLDIER_IDLE);
        ASSERT_EQ(rig.controller.currentAnimation, idle);
        rig.controller.handleAnimationEvent(c.code);
        EXPECT_EQ(rig.controller.currentAnimation, c.entry);
        EXPECT_EQ(rig.controller.animation.stripOffset, soldierAnimations[c.entry].stripOffset);
    }
}

TEST_F(SoldierAnimationTest, TheKnifeIsDrawnTowardsTheFacingSide) {
    for (const bool right : {false, true}) {
        Rig<AnimationControllerSoldier> rig;
        rig.controller.setFlip(right);
        rig.controller.handleAnimationEvent(SOLDIER_KNIFE);
        // The picture is shifted by 10 units to the side the soldier faces, and the shift belongs
        // to the slash alone.
        EXPECT_FLOAT_EQ(rig.render.offset.x, right ? 10 : -10);
        // Any later request puts the picture back.
        rig.controller.handleAnimationEvent(SOLDIER_IDLE);
        EXPECT_FLOAT_EQ(rig.render.offset.x, 0);
        EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::idle);  // the slash is interrupted at once
    }
}

TEST_F(SoldierAnimationTest, ATurnThenAStopShowsTheTurnAndThenIdles) {
    Rig<AnimationControllerSoldier> rig;
    rig.controller.handleAnimationEvent(SOLDIER_WALK);
    rig.controller.handleAnimationEvent(SOLDIER_TURN);
    // The stop does not cut the turn short; it is kept until the turn has played out.
    rig.controller.handleAnimationEvent(SOLDIER_IDLE);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::turn);
    rig.controller.handleAnimationEvent(SOLDIER_TURN);  // a turn does not restart itself
    // 7 steps, about 0.117 s, are still inside the turn. The 3 that follow bring it to about 0.167
    // s, past its end, and the idle asked for earlier must have survived the repeated turn
    // request.
    rig.run(0.12f);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::turn);
    rig.run(0.05f);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::idle);
}

TEST_F(SoldierAnimationTest, AThrowRunsIntoItsEndAndThenIntoTheDeferredRequest) {
    Rig<AnimationControllerSoldier> rig;
    rig.controller.handleAnimationEvent(SOLDIER_THROW);
    // Ten frames of a fifteenth of a second, plus a small margin: 0.677 s rounds to 41 steps, just
    // past the 40 that the throw takes. The end of the throw follows without a request.
    rig.run(10 * 0.066666f + 0.01f);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::throwEnd);
    rig.controller.handleAnimationEvent(SOLDIER_WALK);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::throwEnd);
    rig.run(7 * 0.066666f + 0.01f);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::walk);
}

TEST_F(SoldierAnimationTest, PosesAndShotDeathsShareOneCounter) {
    using namespace soldierEntry;
    // Built in the order declared with the counter at 0, 1 and 2, which gives the three poses in
    // turn and leaves it at 3.
    Rig<AnimationControllerSoldier> first, second, third;
    EXPECT_EQ(first.controller.currentAnimation, poseA);
    EXPECT_EQ(second.controller.currentAnimation, poseB);
    EXPECT_EQ(third.controller.currentAnimation, poseC);
    third.controller.handleAnimationEvent(SOLDIER_POSE);  // already posing: nothing, no count
    EXPECT_EQ(soldierPoseCounter, 3);
    first.controller.handleAnimationEvent(SOLDIER_DIE_SHOT);  // counter 3, odd
    // The first death moved the counter to 4, which is even, so this one gets the other entry and
    // leaves 5 behind.
    second.controller.handleAnimationEvent(SOLDIER_DIE_SHOT);
    EXPECT_EQ(first.controller.currentAnimation, deathShotSecond);
    EXPECT_EQ(second.controller.currentAnimation, deathShotFirst);
    // The pose goes by the remainder after division by three: 5 leaves 2, the same as the third
    // rig had.
    Rig<AnimationControllerSoldier> fourth;  // counter 5
    EXPECT_EQ(fourth.controller.currentAnimation, poseC);
    soldierPoseCounter = 255;
    fourth.controller.handleAnimationEvent(SOLDIER_DIE_SHOT);
    EXPECT_EQ(soldierPoseCounter, 0);  // wraps at 256
}

TEST_F(SoldierAnimationTest, DeathEntriesHoldTheirLastFrame) {
    Rig<AnimationControllerSoldier> rig;
    rig.controller.handleAnimationEvent(SOLDIER_DIE_BLAST);
    // 180 steps, after which the entry must neither have looped nor given way to another. The
    // source x of 450 is the tenth cell of a strip cut 50 wide.
    rig.run(3);
    EXPECT_EQ(rig.controller.currentAnimation, soldierEntry::deathBlast);
    EXPECT_EQ(rig.controller.frame, soldierAnimations[soldierEntry::deathBlast].frameCount - 1);
    EXPECT_EQ(rig.render.sourceRect->x, 50 * 9);
}

TEST_F(SoldierAnimationTest, ACrouchedDeathWaitsForAStandUpToFinish) {
    using namespace soldierEntry;
    Rig<AnimationControllerSoldier> rig;
    rig.controller.handleAnimationEvent(SOLDIER_STAND_UP);
    rig.controller.handleAnimationEvent(SOLDIER_TURN);  // no turn during the transitions
    EXPECT_EQ(rig.controller.currentAnimation, standUp);
    // Kept, not dropped: the soldier finishes getting up and then dies, with no second request.
    rig.controller.handleAnimationEvent(SOLDIER_DIE_CROUCHED);
    EXPECT_EQ(rig.controller.currentAnimation, standUp);
    rig.run(4 * 0.066666f + 0.01f);
    EXPECT_EQ(rig.controller.currentAnimation, deathCrouched);
}

TEST_F(SoldierAnimationTest, ABazookaShotRaisesFiresLowersAndIdles) {
    using namespace bazookaEntry;
    struct Case {
        int code;
        int fireEntry;
    };
    for (const Case c : {Case{BAZOOKA_FIRE_FORWARD, fireForward}, Case{BAZOOKA_FIRE_DOWN_DIAGONAL, fireDownDiagonal},
                         Case{BAZOOKA_FIRE_DOWN, fireDown}, Case{BAZOOKA_FIRE_UP_DIAGONAL, fireUpDiagonal},
                         Case{BAZOOKA_FIRE_UP, fireUp}}) {
        SCOPED_TRACE(c.code);
        Rig<AnimationControllerBazookaSoldier> rig;
        EXPECT_EQ(rig.controller.currentAnimation, idle);
        rig.controller.handleAnimationEvent(c.code);
        EXPECT_EQ(rig.controller.currentAnimation, bazookaEntry::raise);
        // 17 steps, about 0.283 s, still show the raising; the 2 after that bring it to about
        // 0.317 s. Between them they pin its length near 0.3 s.
        rig.run(0.29f);
        EXPECT_EQ(rig.controller.currentAnimation, bazookaEntry::raise);
        rig.run(0.03f);
        EXPECT_EQ(rig.controller.currentAnimation, c.fireEntry);
        const float fireTime = static_cast<float>(bazookaAnimations[c.fireEntry].frameCount) * 0.1f;
        // Stops shortly before the shot ends, and the next run crosses the end. An entry of 5
        // frames, for example, lasts 30 steps and this runs 28 of them.
        rig.run(fireTime - 0.03f);
        EXPECT_EQ(rig.controller.currentAnimation, c.fireEntry);
        rig.run(0.05f);
        EXPECT_EQ(rig.controller.currentAnimation, lower);
        rig.run(0.35f);
        EXPECT_EQ(rig.controller.currentAnimation, idle);
    }
}

TEST_F(SoldierAnimationTest, TheDiverFiresAfterAimingOrThroughTheUnaimedEntry) {
    using namespace rocketDiverEntry;
    Rig<AnimationControllerRocketDiver> aimed, unaimed;
    EXPECT_EQ(aimed.controller.currentAnimation, hidden);
    aimed.controller.handleAnimationEvent(rocketDiverRequest::leap);
    EXPECT_EQ(aimed.controller.currentAnimation, leapingOut);
    aimed.controller.handleAnimationEvent(rocketDiverRequest::aim);
    // Firing cuts the aim short at once, whereas a diver that has not aimed goes through
    // fireUnaimed first and reaches firing by itself.
    aimed.controller.handleAnimationEvent(rocketDiverRequest::fire);
    EXPECT_EQ(aimed.controller.currentAnimation, firing);
    unaimed.controller.handleAnimationEvent(rocketDiverRequest::fire);
    EXPECT_EQ(unaimed.controller.currentAnimation, fireUnaimed);
    unaimed.run(4 * 0.0666667f + 0.01f);
    EXPECT_EQ(unaimed.controller.currentAnimation, firing);
    unaimed.controller.handleAnimationEvent(rocketDiverRequest::die);
    EXPECT_EQ(unaimed.controller.currentAnimation, death);
    // A code the controller does not know leaves the current entry playing.
    unaimed.controller.handleAnimationEvent(9);
    EXPECT_EQ(unaimed.controller.currentAnimation, death);
}

// Drives a controller through every request it knows, as its owner would, and checks every source rectangle
// it cuts on the way: inside the generated sheet and showing something. Returns the entries it played. Each
// pass moves the shared pose counter by an odd number, so two passes show both shot deaths.
template <class Controller>
std::set<int> cutFrames(int texture, int codeCount, float secondsPerCode, int passes = 1) {
    const std::string path = texturePaths[texture];
    // Keeps the file name alone. Without a slash rfind gives npos, and adding 1 wraps to 0, so the
    // whole path is used.
    const SurfacePtr sheet = loadTexturePixels(path.substr(path.rfind('/') + 1));
    // ASSERT_NE would not compile here, as it returns nothing from a function that must return a
    // set. The empty set returned below also fails the caller's count.
    EXPECT_NE(sheet, nullptr) << path;
    std::set<int> played;
    if (sheet == nullptr) return played;
    for (int i = 0; i < passes * codeCount; ++i) {
        const int code = i % codeCount;
        // A new rig for each code keeps one request from being deferred behind another. The entry
        // it starts in is recorded before the request replaces it.
        Rig<Controller> rig;
        played.insert(rig.controller.currentAnimation);
        rig.controller.handleAnimationEvent(code);
        for (float t = 0; t < secondsPerCode; t += 1.0f / 60) {
            rig.controller.step();
            const SDL_Rect cut = *rig.render.sourceRect;
            played.insert(rig.controller.currentAnimation);
            SCOPED_TRACE(path + " code " + std::to_string(code) + " entry " +
                         std::to_string(rig.controller.currentAnimation) + " frame " +
                         std::to_string(rig.controller.frame));
            // Ink is counted only in a rectangle that lies inside, because the count reads the
            // sheet's pixels at that place.
            const bool inside = rectInside(sheet.get(), cut);
            EXPECT_TRUE(inside);
            if (inside) {
                EXPECT_GT(inkInCell(sheet.get(), cut), 0);
            }
        }
    }
    // -1 is no index into an animation table and would add one to the size the callers compare.
    played.erase(-1);
    return played;
}

TEST_F(SoldierAnimationTest, EveryFrameTheControllersCutLiesInsideItsSheetAndShowsInk) {
    // The set holds distinct entries, so a size equal to the table's means that each entry was
    // played. The three sheets share one table and are cut alike.
    for (const int texture : {TEX_SOLDIER, TEX_SOLDIER_ELITE, TEX_SOLDIER_RED})
        EXPECT_EQ(cutFrames<AnimationControllerSoldier>(texture, 20, 1.3f, 2).size(), soldierAnimations.size());
    // A longer run per code than the soldiers get, since one fire request has to pass through
    // raising, firing and lowering before it is idle again.
    EXPECT_EQ(cutFrames<AnimationControllerBazookaSoldier>(TEX_SOLDIER_BAZOOKA, 12, 2.5f).size(),
              bazookaAnimations.size());
    EXPECT_EQ(cutFrames<AnimationControllerRocketDiver>(TEX_ROCKET_DIVER, 5, 1.2f).size(),
              rocketDiverAnimations.size());
}

}  // namespace
