// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Assets.h"
#include "player/PickupKind.h"
#include "world/GameWorld.h"

class RenderObject;

// An item the player takes by touching it. It falls until it lands on any box, platforms included, and can
// be taken only a moment after it appears, so an item dropped at the player's feet is seen before it is gone.
class Pickup : public GameObject {
public:
    explicit Pickup(const Transform& transform);
    ~Pickup() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    // What taking it does to the run.
    virtual void onCollect();

    TextureId textureId = TEX_WHITE;  // set by the subclass
    bool grounded = false;            // once landed it stays landed
    float collectDelay = 1.0f / 3;
    float collectTimer = 0;
    bool collectable = false;
    ObjectCategory category = PICKUP;  // breakables register as enemies so that the player's shots reach them
    RenderObject* renderObject = nullptr;

protected:
    // Registers under `category` with the whole transform as body and a picture of the whole texture.
    void registerInWorld();
    void registerWithoutBody();
    void landOn(Transform& movingBox, const Transform& startBox, const CollisionBox& box);
};

class HmgPickup : public Pickup {
public:
    explicit HmgPickup(const Transform& transform);
    void onCollect() override;
};

class FlameshotPickup : public Pickup {
public:
    explicit FlameshotPickup(const Transform& transform);
    void onCollect() override;
};

class RocketLauncherPickup : public Pickup {
public:
    explicit RocketLauncherPickup(const Transform& transform);
    void onCollect() override;
};

class GrenadePickup : public Pickup {
public:
    explicit GrenadePickup(const Transform& transform);
    void onCollect() override;
};

class FishPickup : public Pickup {
public:
    explicit FishPickup(const Transform& transform);
    void onCollect() override;
};

class BadgePickup : public Pickup {
public:
    explicit BadgePickup(const Transform& transform);
    void onCollect() override;
};

class GasCanPickup : public Pickup {
public:
    explicit GasCanPickup(const Transform& transform);
    void onCollect() override;
};

class LetterPickup : public Pickup {
public:
    explicit LetterPickup(const Transform& transform);
    void onCollect() override;
};

class PigPickup : public Pickup {
public:
    explicit PigPickup(const Transform& transform);
    void onCollect() override;
};

class CanPickup : public Pickup {
public:
    explicit CanPickup(const Transform& transform);
    void onCollect() override;
};

// Creates the item of `kind` with its bottom-left corner at `point`; it registers itself.
void dropPickup(int kind, Vec2 point);
