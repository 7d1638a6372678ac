// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/Pickup.h"

class AnimationController;
struct SDL_Rect;

// Something that holds an item and breaks when shot, burnt or blasted, dropping the item once. It is
// registered as an enemy so that the player's shots, flames and explosions reach it; a grenade itself does
// not break it, its explosion does.
class Breakable : public Pickup {
public:
    Breakable(const Transform& transform, int content);

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    virtual void onBreak();

    int content;  // a PickupKind
    SoundId breakSound = SFX_AMMO_BOX_BREAK;
    bool dropped = false;

protected:
    void dropContent();
};

// A wooden crate among the enemies. Broken, it plays its splintering once and is gone 0.4 s later; its item
// is dropped at once.
class WeaponBox : public Breakable {
public:
    WeaponBox(const Transform& transform, int content);
    ~WeaponBox() override;

    void update() override;
    void onBreak() override;

    AnimationController* animation;
    SDL_Rect* sourceRect;  // the render object's, which owns it
    float breakTimer = 0.4f;
    bool broken = false;
};
