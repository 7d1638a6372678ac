// SPDX-License-Identifier: GPL-3.0-or-later
#include "Level1Fixture.h"

#include "core/SceneMachine.h"
#include "levels/LevelScene.h"
#include "player/Player.h"
#include "render/UIScene.h"
#include "world/GameWorld.h"

// Puts each test one stepped frame into a freshly entered LEVEL1 and goes back to the title screen
// afterwards. The player and level accessors cast without a check, so they hold only while that
// level is current.
void Level1Test::SetUp() {
    GameTest::SetUp();
    resetGameState(LEVEL1);
    stepFrame();
}

void Level1Test::TearDown() { resetGameState(TITLE_SCREEN); }

Player& Level1Test::player() { return *static_cast<Player*>(gameWorld->player); }

LevelScene& Level1Test::level() { return *static_cast<LevelScene*>(sceneTable[currentScene]); }

std::string Level1Test::hudText(int label) { return uiScene->texts.at(label)->text; }

void Level1Test::tap(int scancode) {
    pushKey(scancode, true);
    // Queued events are read by the next frame, so the press needs a frame of its own before the
    // release.
    stepFrame();
    pushKey(scancode, false);
    stepFrame();
}
