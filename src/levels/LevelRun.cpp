// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/LevelRun.h"

#include "world/GameWorld.h"

// Holds the values of one run; resetRunGlobals assigns all five again, with the world's hit and
// camera flags, so nothing carries over from the run before.
int score = 0;
int lives = 3;
int grenades = 10;
int ammo = 0;
bool paused = false;

namespace {

constexpr int startLives = 3;
constexpr int arenaLives = 1;
constexpr int startGrenades = 10;

}  // namespace

void resetRunGlobals(bool arena) {
    ammo = 0;
    grenades = startGrenades;
    lives = arena ? arenaLives : startLives;
    playerHit = false;
    paused = false;
    score = 0;
    cameraLocked = false;
    cameraFollowMode = arena ? 1 : 0;
}
