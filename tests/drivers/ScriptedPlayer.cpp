// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/ScriptedPlayer.h"

#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "enemies/Gorvalind.h"
#include "enemies/Vantor.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <cmath>

// Plays Level 1 by queueing SDL key events. Each frame holdKeys reads the player's position and
// the enemies in gameWorld, works out which keys should be down and hands every one to HeldKeys,
// which queues an event only when a key's state differs from the one it remembers. restsAfter,
// asked once the frame is over, releases them all when a rest is due.
void pushKeyEvent(int scancode, bool down, bool repeat) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    SDL_PushEvent(&event);
}

void HeldKeys::hold(int scancode, bool down) {
    // A key not seen before enters the map as up, so releasing it sends nothing.
    if (held[scancode] == down) return;
    held[scancode] = down;
    pushKeyEvent(scancode, down);
}

void HeldKeys::releaseAll() {
    for (auto& [scancode, down] : held) hold(scancode, false);
}

bool helicopterNear(float x) {
    for (const auto& [id, object] : gameWorld->objects[ENEMY])
        if (dynamic_cast<const Vantor*>(object) && std::fabs(object->transform.position.x - x) < 200) return true;
    return false;
}

namespace {

bool bossInPlay() {
    for (const auto& [id, object] : gameWorld->objects[ENEMY])
        if (dynamic_cast<const Gorvalind*>(object) || dynamic_cast<const GorvalindHard*>(object)) return true;
    return false;
}

// Where he stands to fight the machine: on the boss platform's floor, short of its wall.
constexpr float bossFloorTop = 159, bossStandX = 3990;

}  // namespace

void Level1Player::holdKeys(int frame) {
    const Vec2 feet = gameWorld->player->transform.position;
    const bool bossFight = bossInPlay();
    const bool upOnAPlatform = bossFight && feet.y > bossFloorTop + 20;
    // Down on even frames and up on odd ones, so every second frame is a fresh press.
    keys.hold(settings.shootKey, frame % 2 == 0);
    keys.hold(SDL_SCANCODE_UP, helicopterNear(feet.x));
    keys.hold(settings.secondaryKey, frame % 180 == 90);
    keys.hold(settings.jumpKey, !bossFight && frame % 60 < 20);
    keys.hold(SDL_SCANCODE_LEFT, upOnAPlatform);
    // Never held together with left: both hang on upOnAPlatform, with opposite signs.
    keys.hold(SDL_SCANCODE_RIGHT, !upOnAPlatform && !(bossFight && feet.x > bossStandX));
}

bool Level1Player::restsAfter(int frame) {
    if (frame % 600 != 599 || !timerRunning) return false;
    keys.releaseAll();
    return true;
}
