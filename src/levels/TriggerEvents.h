// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

// Invisible areas that act when the player's body enters them. Each registers itself under EVENT with one
// body box over its transform; the world never steps them, it only tells them PLAYER_CONTACT.

void registerTrigger(GameObject& trigger);

// Holds the view where it stands, once.
class LockCameraEvent : public GameObject {
public:
    // The number is unused.
    LockCameraEvent(const Transform& area, int unused);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
};

// A building's lock: holds the view the first time only and stays, inert, until its building removes it.
class UsableCameraLockEvent : public GameObject {
public:
    explicit UsableCameraLockEvent(const Transform& area);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool used = false;
};

// Shifts the camera's target once. The follow step never rewrites the target's height, so a rise stays.
class MoveCameraTargetEvent : public GameObject {
public:
    MoveCameraTargetEvent(const Transform& area, Vec2 offset);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    Vec2 offset;
};

// Springs a tank from behind the player and a stream of knife soldiers from beyond the left edge, once.
class AmbushEvent : public GameObject {
public:
    explicit AmbushEvent(const Transform& area);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
};
