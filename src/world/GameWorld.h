#pragma once

#include "world/GameObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_set>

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

// The container of every live game object of a level, by category. Empty between scenes.
class GameWorld {
public:
    // The world owns the object from here on. A duplicate id is reported and not registered.
    void addObject(int category, GameObject* object);
    // Marks the object; it lives on until processRemovals at the end of the frame.
    void removeObject(int category, uint32_t id);
    void processRemovals();
    // Deletes every object.
    void clear();

    // Ordered maps: iteration follows creation order, and inserting while iterating is safe.
    std::array<std::map<uint32_t, GameObject*>, categoryCount> objects;
    std::array<std::unordered_set<uint32_t>, categoryCount> pendingRemovals;
};

extern GameWorld* gameWorld;
