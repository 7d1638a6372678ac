// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Level1Fixture.h"

#include "core/Settings.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelRun.h"
#include "levels/LevelScene.h"
#include "player/Player.h"
#include "player/PlayerGrenade.h"
#include "world/GameWorld.h"

#include <SDL.h>

namespace {

using Level1PlayerTest = Level1Test;

TEST_F(Level1PlayerTest, ThePlayerStartsOnTheQuayAndStandsOnIt) {
    ASSERT_NE(gameWorld->player, nullptr);
    EXPECT_FLOAT_EQ(player().transform.position.x, level1::playerStart.x);
    // Half a second lets the player settle on the ground before its state and height are read.
    stepFrames(30);
    EXPECT_EQ(player().state, STAND);
    // The height is that of the feet, so standing makes it equal to the ground's top.
    EXPECT_FLOAT_EQ(player().transform.position.y, 54) << "the raised start area's top";
    EXPECT_EQ(currentWeapon, PISTOL);
    EXPECT_EQ(grenades, 10);
}

TEST_F(Level1PlayerTest, HoldingRightRunsAlongTheQuayAndTheCameraFollowsAhead) {
    stepFrames(30);
    const float startX = player().transform.position.x;
    pushKey(SDL_SCANCODE_RIGHT, true);
    stepFrames(180);
    const float x = player().transform.position.x;
    // 180 frames at 60 a second make three seconds, and 80 units a second make 240, give or take
    // 3.
    EXPECT_NEAR(x - startX, 80 * 3, 3) << "three seconds at the walking speed";
    EXPECT_EQ(player().state, WALK);
    EXPECT_GT(camera.position.x, 152 + 150);
    EXPECT_LT(camera.position.x, x + 60);
    EXPECT_GT(camera.position.x, x) << "the view looks ahead of the player";

    pushKey(SDL_SCANCODE_RIGHT, false);
    pushKey(SDL_SCANCODE_LEFT, true);
    // Noted before the walk back, so it is the furthest the camera had come; staying there is
    // allowed, going lower is not.
    const float cameraX = camera.position.x;
    stepFrames(120);
    EXPECT_LT(player().transform.position.x, x);
    EXPECT_GE(camera.position.x, cameraX) << "the camera never goes back";
    pushKey(SDL_SCANCODE_LEFT, false);
}

TEST_F(Level1PlayerTest, TheLeftEndOfTheLevelStopsThePlayer) {
    pushKey(SDL_SCANCODE_LEFT, true);
    stepFrames(180);
    // The position is the middle of the body, so a body 20 wide stops at 10.
    EXPECT_FLOAT_EQ(player().transform.position.x, 10) << "half the body's width right of x 0";
    pushKey(SDL_SCANCODE_LEFT, false);
}

TEST_F(Level1PlayerTest, TheHudCountsTheGrenadesAndTheAmmunitionThePlayerUses) {
    stepFrames(30);
    EXPECT_EQ(hudText(level().grenadesLabel), "10");
    tap(settings.secondaryKey);
    EXPECT_EQ(gameWorld->objects[PLAYER_GRENADE].size(), 1u);
    EXPECT_EQ(hudText(level().grenadesLabel), "9");

    currentWeapon = HMG;
    ammo = 20;
    // One frame carries the values set by hand into the label.
    stepFrame();
    EXPECT_EQ(hudText(level().ammoLabel), "20");
    tap(settings.shootKey);
    // Forty frames let the whole burst of one tap go out: 20 - 6 = 14.
    stepFrames(40);
    EXPECT_EQ(hudText(level().ammoLabel), "14") << "a burst of six";
    EXPECT_EQ(hudText(level().livesLabel), "LIVES:3");
}

}  // namespace
