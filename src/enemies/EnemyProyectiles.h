// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/StripSprite.h"
#include "world/GameObject.h"

// What the enemies throw and fire. Each hurts only the player, by setting playerHit on contact, and flies on
// its one attack box, which the world moves by its velocity.

// The end of a falling shot (the soldiers' grenade, the tank's shell, the helicopter's bomb): on solid ground or
// the player it is removed and bursts at the bottom of its box of `height`, hurting him on contact; one-way
// platforms and everything else let it pass.
void burstOnGroundOrPlayer(GameObject& shot, int kind, const Transform& movingBox, const CollisionBox& otherBox,
                           float height);

// The soldiers' grenade: thrown in an arc, it falls through one-way platforms and bursts on solid ground.
class EnemyGrenade : public GameObject {
public:
    // at: the centre; direction 'L' throws to the left, anything else to the right.
    EnemyGrenade(Vec2 at, char direction);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};

// The bazooka soldier's shell: a straight line that ends at a wall, the player or the edge of the view.
class BazookaProyectile : public GameObject {
public:
    // at: the centre.
    BazookaProyectile(Vec2 at, Vec2 velocity);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};

// The rocket diver's rocket: flies like the shell.
class Rocket : public GameObject {
public:
    // at: the centre.
    Rocket(Vec2 at, Vec2 velocity);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};
