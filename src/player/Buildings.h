// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/BuildingGeometry.h"
#include "world/GameObject.h"

#include <vector>

class AnimatedObject;
class UsableCameraLockEvent;
struct SDL_Rect;
struct SDL_Texture;

// A set piece that blocks the road until it is shot down. Every shot, flame or explosion that reaches one
// of its bodies costs a point, whatever the weapon; a grenade costs nothing until it explodes. Each hit
// flashes the building's textures red for a tenth of a second.
class Building : public GameObject {
public:
    Building(const Transform& transform, int hitPoints, float flashTimer, const Transform& cameraLockArea);
    ~Building() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    virtual void onHit() = 0;

    int hitPoints;
    float flashTimer;
    bool stageOneDone = false;
    bool stageTwoDone = false;
    SDL_Rect* sourceRect = nullptr;  // the main picture's, which owns it
    UsableCameraLockEvent* cameraTrigger;

protected:
    void addPicture(Transform& where, int layer, int texture, bool damageStages);
    unsigned addBlockingBox(WorldRect box, bool platform);
    void disableBlockingBoxes();
    // Moves the main picture to its next damage stage.
    void showNextStage(int pictureWidth);
    void tint(int g);

    std::vector<int> tintedTextures;
    std::vector<unsigned> blockingBoxes;
};

// The first house of the harbour: two spawners behind it send rebels while the player is near.
class House1 : public Building {
public:
    explicit House1(Vec2 position);
    ~House1() override;

    void onHit() override;

    Transform backPicture, frontPicture;
    unsigned barrier;
    std::vector<uint32_t> spawners;
};

// What House1 leaves: it cannot be hit, and it keeps the barrier up until its helicopter is beaten.
class HalfHouse : public GameObject {
public:
    HalfHouse(Vec2 position, unsigned barrierBox);
    ~HalfHouse() override;

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    unsigned barrierBox;
};

// The second house, with its bazooka soldiers on the balcony; its fall releases the camera.
class House2 : public Building {
public:
    explicit House2(Vec2 position);
    ~House2() override;

    void onHit() override;

    Transform frontPicture, fencePicture, barrelPicture;
    uint32_t spawner;
};

// A barricade across the road; its hit points come from the level, its damage thresholds do not.
class Blockade : public Building {
public:
    Blockade(Vec2 position, int hitPoints);
    ~Blockade() override;

    void onHit() override;
};

// Shooting it in any way ends the level: music, its own collapse, then four seconds later the win.
class Outhouse : public GameObject {
public:
    explicit Outhouse(Vec2 position);
    ~Outhouse() override;

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    bool triggered = false;
    float fadeTimer = 4;
    AnimatedObject* animation = nullptr;
    bool hasPicture = true;
};
