// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/BroadPhase.h"
#include "world/GameObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

enum ObjectCategory : int {
    SCENERY,
    PLAYER_SHOT,
    PLAYER_FLAME,
    PLAYER_GRENADE,
    EXPLOSION,
    ENEMY,
    VEHICLE,
    ENEMY_SHOT,
    EVENT,
    PICKUP,
    DECORATION,
    SPAWNER,
};
inline constexpr int categoryCount = 12;

// The three boxes that follow the view, in screenEdgeBoxes.
enum ScreenEdge : int { RIGHT_WALL, LEFT_WALL, CEILING };

// The container of every live game object of a level, by category, with the level's static boxes and the
// boxes along the view's edges. Empty between scenes.
class GameWorld {
public:
    // The world owns the object from here on. A duplicate id is reported and not registered.
    void addObject(int category, GameObject* object);
    // Marks the object; it lives on, updated and tested, until processRemovals at the end of the frame.
    void removeObject(int category, uint32_t id);
    unsigned addStaticBox(const CollisionBox& box);
    void disableStaticBox(unsigned index);
    // Appends the three screen-edge boxes, placed around the camera as it stands now.
    void addScreenEdgeBoxes();

    // The frame, in this order: camera follow and every object's step, the collision pass, the deletions.
    void update();
    void resolveCollisions();
    void processRemovals();
    // Deletes every object and the player, then forgets the boxes.
    void clear();
    // No player and no object: nothing a step could move (a menu's world).
    bool empty() const;
    // Debug overlay of every box, drawn over the world.
    void drawColliders();

    // Where a transform stands against the view; enemies use these to know whether they are on screen.
    bool isBetweenScreenEdges(const Transform& t) const;
    bool isBelowView(const Transform& t) const;
    bool isLeftOfScreen(const Transform& t) const;
    bool isRightOfScreen(const Transform& t) const;

    std::vector<CollisionBox> staticBoxes;
    std::vector<CollisionBox> screenEdgeBoxes;
    // In no category; the world only needs its GameObject side.
    GameObject* player = nullptr;
    // Ordered maps: iteration follows creation order, and inserting while iterating is safe.
    std::array<std::map<uint32_t, GameObject*>, categoryCount> objects;
    std::array<std::unordered_set<uint32_t>, categoryCount> pendingRemovals;

private:
    void followCamera();
    void placeScreenEdgeBoxes();
    void updateObjects();

    void movePlayer();
    void moveBodies(int category);
    void moveProjectiles(int category, int hitKind);
    void touchEvents();
    void moveEnemyShots();
    void movePickups();
    void hitWithExplosions();

    BroadPhase broadPhase;
};

extern GameWorld* gameWorld;

// The one channel by which enemies hurt the player: set on contact, read and cleared by the player.
extern bool playerHit;
// While true the camera target stays where it is (camera events and buildings move it explicitly).
extern bool cameraLocked;
// 0: the scrolling levels (the camera leads the player and never goes back); 1: the survival arena.
extern int cameraFollowMode;
