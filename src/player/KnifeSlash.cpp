// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/KnifeSlash.h"

#include "core/FrameTimer.h"
#include "world/GameWorld.h"

// Puts a strike box among the player's shots and removes itself on the first update that finds its
// lifetime used up.
KnifeSlash::KnifeSlash(const Transform& transform) : GameObject(transform) {
    addAttackBox(true);
    gameWorld->addObject(PLAYER_SHOT, this);
}

void KnifeSlash::update() {
    if (lifetime <= 0)
        gameWorld->removeObject(PLAYER_SHOT, id);
    else
        lifetime -= deltaTime;
}
