// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FrameTimer.h"
#include "player/PlayerAnimation.h"
#include "render/RenderObject.h"

#include <gtest/gtest.h>

namespace {

// Time is simulated here: the upper body's and the legs' controllers advance by this fixed step,
// not by a clock. A test sends requests, usually to both, steps them, then reads the chosen
// record, the aim mode and the picture's offset or source rectangle. A request takes effect at
// once, so many checks come before any stepping, while the return to a resting record needs time
// to pass.
constexpr float frameAt60 = 1.0f / 60.0f;

// Both controllers on their own sprites, driven the way the player drives them.
class PlayerAnimationTest : public ::testing::Test {
protected:
    // step() takes no time argument, so the frame length has to be in the shared deltaTime before
    // stepFor runs.
    void SetUp() override { deltaTime = frameAt60; }
    void TearDown() override { deltaTime = 0.0f; }

    // Both halves get the same request and each decides for itself: after a walk, a shot changes
    // the upper body while the legs walk on.
    void request(int r) {
        upper.handleAnimationEvent(r);
        legs.handleAnimationEvent(r);
    }
    void stepFor(float seconds) {
        // Part frames round up, and the float sum may add one step more: 0.1 s is six or seven
        // steps. Checks near the end of an animation therefore leave some slack.
        for (float t = 0; t < seconds; t += frameAt60) {
            upper.step();
            legs.step();
        }
    }
    // The strip the upper body shows now.
    int upperStrip() const { return upperPicture.sourceRect->y; }

    // Declaration order matters: the pictures point at this transform and the controllers at the
    // pictures, so each is built before, and destroyed after, whatever points to it.
    Transform where{90, 54, 120, 85, 0.5f, 1};
    RenderObject upperPicture{&where, nullptr, new SDL_Rect{0, 0, 54, 38}};
    RenderObject legsPicture{&where, nullptr, new SDL_Rect{0, 0, 54, 38}};
    AnimationControllerPlayer upper{&upperPicture};
    AnimationControllerPlayerLegs legs{&legsPicture};
};

// No step runs between the requests of a case, so this shows what the requests choose by
// themselves, before an animation has had time to end.
TEST_F(PlayerAnimationTest, ForwardRequestsPickTheirRecordsOnBothHalves) {
    using namespace upperRecord;
    struct Case {
        const char* what;
        std::vector<int> requests;
        // The upper body's number may be an index into upperAnimations or into aimAnimations; the
        // legs' number is an index into legsAnimations.
        int upperRecord, legsRecord;
    };
    const Case cases[] = {
        {"walk", {ANIM_WALK}, walk, walk},
        {"turn", {ANIM_TURN}, turn, turn},
        {"jump", {ANIM_JUMP}, jump, jump},
        {"fall", {ANIM_FALL}, fall, fall},
        {"crouch down", {ANIM_CROUCH}, crouchDown, crouchDown},
        {"crouching again while creeping is ignored", {ANIM_CROUCH_WALK, ANIM_CROUCH}, crouchWalk, crouchWalk},
        {"crouch shoot", {ANIM_CROUCH_IDLE, ANIM_CROUCH_SHOOT}, crouchShoot, crouchShoot},
        {"standing up to walk during a crouched shot walks at once", {ANIM_CROUCH_IDLE, ANIM_CROUCH_SHOOT, ANIM_WALK},
         walk, walk},
        {"crouch knife", {ANIM_CROUCH_KNIFE}, crouchKnife, crouchKnife},
        {"the legs ignore a knife", {ANIM_WALK, ANIM_KNIFE}, knife, walk},
        {"the legs ignore a shot", {ANIM_WALK, ANIM_SHOOT}, shoot, walk},
        {"a throw while crouched is the crouched throw", {ANIM_CROUCH_IDLE, ANIM_GRENADE}, crouchThrow, crouchIdle},
        {"aiming down in the air keeps jumping legs", {ANIM_AIM_DOWN}, aimRecord::pointDown, jump},
        {"aiming up from a crouch stands the legs up", {ANIM_CROUCH_IDLE, ANIM_AIM_UP}, aimRecord::raiseGunUp, idle},
        {"aiming up from a creep walks the legs", {ANIM_CROUCH_WALK, ANIM_AIM_UP}, aimRecord::raiseGunUp, walk},
        {"request 0 changes nothing", {ANIM_WALK, 0}, walk, walk},
        {"death", {ANIM_WALK, ANIM_DEATH}, death, death},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform at{0, 0, 120, 85, 0.5f, 1};
        RenderObject a{&at, nullptr, nullptr}, b{&at, nullptr, nullptr};
        // New controllers for each case, because the choice depends on what was playing: a crouch
        // or an aim left over from one case would change the next.
        AnimationControllerPlayer u(&a);
        AnimationControllerPlayerLegs l(&b);
        for (const int r : c.requests) {
            u.handleAnimationEvent(r);
            l.handleAnimationEvent(r);
        }
        EXPECT_EQ(u.currentAnimation, c.upperRecord);
        EXPECT_EQ(l.currentAnimation, c.legsRecord);
        // The record number alone could match while the strip came from another table, so the
        // offset is compared with the legs' own table.
        EXPECT_EQ(l.animation.stripOffset, legsAnimations[c.legsRecord].stripOffset);
        EXPECT_EQ(l.aimMode, 0);
    }
}

TEST_F(PlayerAnimationTest, IdleDuringAShotLetsTheShotFinishThenIdles) {
    request(ANIM_WALK);
    request(ANIM_SHOOT);
    request(ANIM_IDLE);
    EXPECT_EQ(upper.currentAnimation, upperRecord::shoot);
    EXPECT_EQ(legs.currentAnimation, upperRecord::idle) << "the legs stop at once";
    // Nine frame times are still inside the shot and two more, eleven in all, are past its end, so
    // the pending idle shows only then.
    stepFor(upperAnimations[upperRecord::shoot].frameTime * 9);
    EXPECT_EQ(upper.currentAnimation, upperRecord::shoot);
    stepFor(upperAnimations[upperRecord::shoot].frameTime * 2);
    EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
    EXPECT_EQ(upperStrip(), upperAnimations[upperRecord::idle].stripOffset);
}

TEST_F(PlayerAnimationTest, AShotReturnsToWhatWasPlayingBeforeIt) {
    struct Case {
        const char* what;
        int before;
        int after;
    };
    const Case cases[] = {
        {"standing", ANIM_IDLE, upperRecord::idle},
        {"walking", ANIM_WALK, upperRecord::walk},
        {"falling", ANIM_FALL, upperRecord::idle},
    };
    // The cases share one controller; the full second of stepping ends each shot before the next
    // case begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upper.handleAnimationEvent(c.before);
        upper.handleAnimationEvent(ANIM_SHOOT);
        stepFor(1.0f);
        EXPECT_EQ(upper.currentAnimation, c.after);
    }
}

TEST_F(PlayerAnimationTest, ShootingDownDrawsTheBodyLowerForTheShotThenHoldsTheDownPose) {
    request(ANIM_JUMP);
    request(ANIM_AIM_DOWN);
    EXPECT_EQ(upper.aimMode, 2);
    // The offset moves with the request itself, before a single step has run.
    EXPECT_FLOAT_EQ(upperPicture.offset.y, -4.0f);
    stepFor(0.1f);
    EXPECT_EQ(upper.currentAnimation, aimRecord::holdDown);
    EXPECT_FLOAT_EQ(upperPicture.offset.y, -4.0f);

    request(ANIM_SHOOT);
    EXPECT_EQ(upper.currentAnimation, aimRecord::shootDown);
    EXPECT_FLOAT_EQ(upperPicture.offset.y, -27.0f);
    EXPECT_EQ(legs.currentAnimation, upperRecord::jump) << "the legs ignore the shot";
    // Four frame times leave the shot playing and six end it. The offset has to go back from -27
    // to -4 together with the record, or the held pose would be drawn too low.
    stepFor(aimAnimations[aimRecord::shootDown].frameTime * 4);
    EXPECT_FLOAT_EQ(upperPicture.offset.y, -27.0f);
    stepFor(aimAnimations[aimRecord::shootDown].frameTime * 2);
    EXPECT_EQ(upper.currentAnimation, aimRecord::holdDown);
    EXPECT_FLOAT_EQ(upperPicture.offset.y, -4.0f);
    EXPECT_FLOAT_EQ(legsPicture.offset.y, 0.0f);

    request(ANIM_AIM_FORWARD);
    // The mode and the offset return at the request, but the record reaches idle only after the
    // steps below.
    EXPECT_EQ(upper.aimMode, 0);
    EXPECT_FLOAT_EQ(upperPicture.offset.y, 0.0f);
    stepFor(0.1f);
    EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
}

// A throw leaves the held pose alone, while a shot plays the upward record and then falls back to
// holding up, not to idle.
TEST_F(PlayerAnimationTest, AimingUpIgnoresThrowsAndShootsUp) {
    request(ANIM_AIM_UP);
    stepFor(0.1f);
    EXPECT_EQ(upper.currentAnimation, aimRecord::holdUp);
    request(ANIM_GRENADE);
    EXPECT_EQ(upper.currentAnimation, aimRecord::holdUp);
    request(ANIM_SHOOT);
    EXPECT_EQ(upper.currentAnimation, aimRecord::shootUp);
    stepFor(1.0f);
    EXPECT_EQ(upper.currentAnimation, aimRecord::holdUp);
    request(ANIM_AIM_FORWARD);
    stepFor(0.1f);
    EXPECT_EQ(upper.aimMode, 0);
    EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
}

TEST_F(PlayerAnimationTest, AKnifeWhileAimingGoesBackToHoldingTheAim) {
    struct Case {
        const char* what;
        int aim;
        int hold;
        int aimMode;
        float offsetY;
    };
    const Case cases[] = {
        {"up: holding up, not knifing on and on", ANIM_AIM_UP, aimRecord::holdUp, 1, 0},
        {"down: holding down, not a forward walk", ANIM_AIM_DOWN, aimRecord::holdDown, 2, aimDownDrawOffsetY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run on the same controllers, so each one ends by aiming forward and waiting
        // for idle before the next aim is requested.
        request(c.aim);
        stepFor(0.2f);
        ASSERT_EQ(upper.currentAnimation, c.hold);
        request(ANIM_KNIFE);
        EXPECT_EQ(upper.currentAnimation, upperRecord::knife);
        // The knife is an upperRecord even while aiming, so its end has to bring back the aim's
        // record with the mode and offset that belong to it: for down, mode 2 and
        // aimDownDrawOffsetY.
        stepFor(1.0f);
        EXPECT_EQ(upper.currentAnimation, c.hold);
        EXPECT_EQ(upper.aimMode, c.aimMode);
        EXPECT_FLOAT_EQ(upperPicture.offset.y, c.offsetY);
        request(ANIM_AIM_FORWARD);
        stepFor(0.2f);
        EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
    }
}

TEST_F(PlayerAnimationTest, ACrouchedThrowReturnsToCrouchIdle) {
    request(ANIM_CROUCH);
    // Gives crouchDown time to run into crouchIdle, so that the throw starts from the settled
    // crouch.
    stepFor(0.3f);
    EXPECT_EQ(upper.currentAnimation, upperRecord::crouchIdle);
    request(ANIM_GRENADE);
    EXPECT_EQ(upper.currentAnimation, upperRecord::crouchThrow);
    stepFor(1.0f);
    EXPECT_EQ(upper.currentAnimation, upperRecord::crouchIdle);
}

// The turning legs are drawn by the upper body's turn: whatever replaces that turn must end the legs' turn
// too, or a torso floats over no legs.
TEST_F(PlayerAnimationTest, WhatReplacesTheTurnEndsTheLegsTurnAtOnce) {
    struct Case {
        const char* what;
        int action;
        int record;
        int after;  // the upper body's record a second later
    };
    const Case cases[] = {
        {"a shot", ANIM_SHOOT, upperRecord::shoot, upperRecord::walk},
        {"a throw", ANIM_GRENADE, upperRecord::throwGrenade, upperRecord::walk},
        {"a knife", ANIM_KNIFE, upperRecord::knife, upperRecord::walk},
        {"aiming up", ANIM_AIM_UP, aimRecord::raiseGunUp, aimRecord::holdUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        request(ANIM_TURN);
        EXPECT_EQ(legs.currentAnimation, upperRecord::turn);
        request(c.action);
        // Checked before any step: the request itself must end the legs' turn, not the turn's own
        // last frame.
        EXPECT_EQ(legs.currentAnimation, upperRecord::walk);
        EXPECT_EQ(upper.currentAnimation, c.record);
        stepFor(1.0f);
        EXPECT_EQ(legs.currentAnimation, upperRecord::walk) << "the legs kept walking through it";
        EXPECT_EQ(upper.currentAnimation, c.after);
        // Brings the gun back to the front, so that an aim does not carry over into a case placed
        // after it.
        request(ANIM_AIM_FORWARD);
        stepFor(0.2f);
    }
}

// While the gun comes back to the front from up or down, the upper body is on its way to idle: a throw or a
// shot then is a standing one, and ends in idle.
TEST_F(PlayerAnimationTest, AnActionWhileTheGunComesBackToTheFrontIsAStandingOne) {
    struct Case {
        const char* what;
        int aim;
        int action;
        int record;
    };
    const Case cases[] = {
        {"a throw after aiming down", ANIM_AIM_DOWN, ANIM_GRENADE, upperRecord::throwGrenade},
        {"a shot after aiming up", ANIM_AIM_UP, ANIM_SHOOT, upperRecord::shoot},
        {"a knife after aiming down", ANIM_AIM_DOWN, ANIM_KNIFE, upperRecord::knife},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        request(c.aim);
        stepFor(0.2f);
        request(ANIM_AIM_FORWARD);
        ASSERT_EQ(upper.aimMode, 0);
        // Sent without a step in between, so it arrives while the gun is still coming back;
        // stepping first would let the upper body settle in idle and test something else.
        request(c.action);
        EXPECT_EQ(upper.currentAnimation, c.record);
        stepFor(1.0f);
        EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
    }
}

TEST_F(PlayerAnimationTest, DeathHoldsItsLastFrame) {
    request(ANIM_DEATH);
    // Runs on well past the end, so a record that looped would show an earlier frame here.
    stepFor(3.0f);
    const AnimationRecord& death = upperAnimations[upperRecord::death];
    EXPECT_EQ(upper.frame, death.frameCount - 1);
    // Frames lie side by side, 120 wide, and the last index is one less than the count: ten frames
    // would end at x 1080.
    const SDL_Rect last{120 * (death.frameCount - 1), death.stripOffset, 120, 85};
    EXPECT_TRUE(SDL_RectEquals(upperPicture.sourceRect, &last));
    // Holding the last frame does not lock the controller: a new request still leaves death.
    request(ANIM_IDLE);
    EXPECT_EQ(upper.currentAnimation, upperRecord::idle);
}

}  // namespace
