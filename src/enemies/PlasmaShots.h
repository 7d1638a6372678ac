// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/StripSprite.h"
#include "world/GameObject.h"

// What the final machine fires. None of it stops at the scenery: each shot hurts the player on contact and
// flies on until it leaves the view (the beam stays put and fades out).

// The mortar's lobbed ball: it falls in a long arc through platforms and walls.
class PlasmaBall : public GameObject {
public:
    // at: the centre; direction 'L' lobs it to the left, anything else to the right.
    PlasmaBall(Vec2 at, char direction, float speedX, float speedY);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

protected:
    // size: the side of the square it covers; its frames are drawn stretched to it.
    PlasmaBall(Vec2 at, char direction, float speedX, float speedY, float size);

private:
    StripSprite sprite;
};

// The hard machine's ball: the same frames drawn at twice the size, and twice the box.
class PlasmaBallHard : public PlasmaBall {
public:
    PlasmaBallHard(Vec2 at, char direction, float speedX, float speedY);
};

// The second phase's fast bolt, straight and level.
class PlasmaCannon : public GameObject {
public:
    // at: the centre; direction 'L' fires it to the left, anything else to the right.
    PlasmaCannon(Vec2 at, char direction, float speed);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

private:
    StripSprite sprite;
};

// The wide beam across the arena: harmful for its first second, then a harmless fade, gone at 1.5 s.
class GorvalindLaser : public GameObject {
public:
    // at: the centre.
    explicit GorvalindLaser(Vec2 at);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    float age = 0;
    bool spent = false;  // the fade has begun and the beam no longer hurts

private:
    StripSprite sprite;
};
