#include "world/GameWorld.h"

#include <cstdio>

GameWorld* gameWorld = nullptr;

namespace {

bool isCategory(int category) { return static_cast<unsigned>(category) < categoryCount; }

}  // namespace

void GameWorld::addObject(int category, GameObject* object) {
    if (!isCategory(category)) return;
    if (!objects[category].emplace(object->id, object).second) {
        std::printf("ADD OBJECT ERROR %u\n", object->id);
        return;
    }
    object->removed = false;
}

void GameWorld::removeObject(int category, uint32_t id) {
    if (!isCategory(category)) return;
    const auto found = objects[category].find(id);
    if (found == objects[category].end()) {
        std::printf("DELETE OBJECT ERROR %i\n", static_cast<int>(id));
        return;
    }
    found->second->removed = true;
    pendingRemovals[category].insert(id);
}

void GameWorld::processRemovals() {
    for (int category = 0; category < categoryCount; ++category) {
        for (const uint32_t id : pendingRemovals[category]) {
            const auto found = objects[category].find(id);
            if (found == objects[category].end()) continue;
            GameObject* object = found->second;
            objects[category].erase(found);
            delete object;
        }
        pendingRemovals[category].clear();
    }
}

void GameWorld::clear() {
    for (int category = 0; category < categoryCount; ++category) {
        // Each entry leaves the map before its object is deleted: a destructor that removes another object
        // then never reaches one already gone.
        auto& map = objects[category];
        while (!map.empty()) {
            GameObject* object = map.begin()->second;
            map.erase(map.begin());
            if (object == nullptr)
                std::printf("ERROR NULLPTR IN CLEAR\n");
            else
                delete object;
        }
        pendingRemovals[category].clear();
    }
}
