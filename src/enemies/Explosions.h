// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "enemies/StripSprite.h"
#include "world/GameObject.h"

// The small burst left by enemy grenades, shells, rockets and bombs. It hurts nobody.
class EnemyGrenadeExpl : public GameObject {
public:
    // at: the bottom centre.
    explicit EnemyGrenadeExpl(Vec2 at);

    void update() override;

    int framesLeft = 40;  // counted in updates, not seconds

private:
    StripSprite sprite;
};

// The large explosion of a helicopter, the boss, a building or a blockade: kills the enemies it covers during
// its first tenth of a second.
class ExplosionBig : public GameObject {
public:
    // at: the bottom centre.
    ExplosionBig(Vec2 at, bool silent);

    void update() override;

    float age = 0;

private:
    StripSprite sprite;
};

// Where the player's rocket strikes; harmful like ExplosionBig, centred on the impact.
class RocketExplosion : public GameObject {
public:
    explicit RocketExplosion(Vec2 at);

    void update() override;

    float age = 0;

private:
    StripSprite sprite;
};
