// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/GameWorld.h"

#include "core/FrameTimer.h"
#include "world/StaticBoxRules.h"

#include <algorithm>
#include <cstdio>

// Keeps a level's objects in one map per category, steers the camera, steps the objects and
// deletes the ones marked for removal. Within update the camera moves first, then the edge boxes
// are placed around it, then the objects step, so they see this frame's view. Removal has two
// phases: removeObject sets a flag and queues the id, and processRemovals later erases the entry
// and deletes the object, which keeps the maps intact while a step or the collision pass walks
// them. The player stands outside the maps and is stepped and deleted separately.
GameWorld* gameWorld = nullptr;
bool playerHit = false;
bool cameraLocked = false;
int cameraFollowMode = 0;

namespace {

// The cast folds both bounds into one test: -1 becomes a huge unsigned value and fails like 12
// does.
bool isCategory(int category) { return static_cast<unsigned>(category) < categoryCount; }

// Each side wall begins this far outside the visible area; the ceiling's lower edge as far above it.
constexpr float edgeGap = 5;
constexpr float edgeThickness = 30;
constexpr float edgeLength = 1000;

// The scrolling camera looks this far ahead of the player.
constexpr float leadAhead = 60;
constexpr float scrollFollowRate = 3;
constexpr float arenaFollowRate = 6;
constexpr float arenaMinX = 152, arenaMaxX = 864;

// Categories stepped after the spawners and the player, in this order. SCENERY and EVENT are never stepped.
constexpr int updateOrder[] = {PLAYER_SHOT, PLAYER_GRENADE, EXPLOSION, PLAYER_FLAME, ENEMY,
                               VEHICLE,     ENEMY_SHOT,     DECORATION, PICKUP};

void updateAll(std::map<uint32_t, GameObject*>& map) {
    // An object created here has the largest id, so the ordered walk still reaches it in this pass.
    for (auto& [id, object] : map) object->update();
}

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
    // The queue is a set, so removing the same object twice in a frame still leads to a single
    // delete.
    pendingRemovals[category].insert(id);
}

unsigned GameWorld::addStaticBox(const CollisionBox& box) {
    staticBoxes.push_back(box);
    return static_cast<unsigned>(staticBoxes.size() - 1);
}

// Switched off, not erased: erasing would shift the later boxes and break the indexes addStaticBox
// has handed out.
void GameWorld::disableStaticBox(unsigned index) { staticBoxes[index].active = false; }

// The order must match ScreenEdge: right, left, ceiling. The pivots put each position on the side
// facing the view: the right wall's left side, the left wall's right side and the ceiling's lower
// edge, so placing them needs no thickness.
void GameWorld::addScreenEdgeBoxes() {
    screenEdgeBoxes.emplace_back(Transform(0, 0, edgeThickness, edgeLength, 0, 0.5f), false, true);
    screenEdgeBoxes.emplace_back(Transform(0, 0, edgeThickness, edgeLength, 1, 0.5f), false, true);
    screenEdgeBoxes.emplace_back(Transform(0, 0, edgeLength, edgeThickness, 0.5f, 1), false, true);
    placeScreenEdgeBoxes();
}

void GameWorld::update() {
    followCamera();
    placeScreenEdgeBoxes();
    updateObjects();
}

void GameWorld::followCamera() {
    const bool arena = cameraFollowMode == 1;
    float rate = (arena ? arenaFollowRate : scrollFollowRate) * deltaTime;
    if (!cameraLocked && player != nullptr) {
        const float playerX = player->transform.position.x;
        // When scrolling, the target never falls behind the camera: with the camera at 500 and the
        // player at 400, the larger of 500 and 460 is kept. Only x is written here.
        cameraTarget.position.x = arena ? playerX : std::max(camera.position.x, playerX + leadAhead);
    }
    // Capped so that a long frame lands on the target and does not shoot past it: in the arena a
    // deltaTime of 0.2 gives 1.2, cut to 1. At a rate of 0.05, a camera at 100 with its target at
    // 160 moves to 103.
    rate = std::min(rate, 1.0f);
    camera.position = camera.position * (1 - rate) + cameraTarget.position * rate;
    if (arena) camera.position.x = std::min(std::max(camera.position.x, arenaMinX), arenaMaxX);
}

void GameWorld::placeScreenEdgeBoxes() {
    // Before addScreenEdgeBoxes has run there is nothing to place, and the indexes below would be
    // out of range.
    if (screenEdgeBoxes.size() <= CEILING) return;
    const Vec2 topLeft = cameraTopLeft();
    const Vec2 bottomRight = cameraBottomRight();
    screenEdgeBoxes[RIGHT_WALL].transform.position = Vec2(bottomRight.x + edgeGap, camera.position.y);
    screenEdgeBoxes[LEFT_WALL].transform.position = Vec2(topLeft.x - edgeGap, camera.position.y);
    screenEdgeBoxes[CEILING].transform.position = Vec2(camera.position.x, topLeft.y + edgeGap);
}

// The order decides when a new object first steps: one added to a category whose turn is still to
// come steps in this same frame, one added to a category already done waits for the next.
void GameWorld::updateObjects() {
    updateAll(objects[SPAWNER]);
    if (player != nullptr) player->update();
    for (const int category : updateOrder) updateAll(objects[category]);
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

bool GameWorld::empty() const {
    return player == nullptr && std::all_of(objects.begin(), objects.end(), [](const auto& map) { return map.empty(); });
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
    staticBoxes.clear();
    broadPhase.forget();
    screenEdgeBoxes.clear();
    delete player;
    player = nullptr;
}

bool GameWorld::isBetweenScreenEdges(const Transform& t) const {
    return boxRules::right(screenEdgeBoxes[LEFT_WALL].transform) < boxRules::left(t) &&
           boxRules::left(screenEdgeBoxes[RIGHT_WALL].transform) > boxRules::right(t);
}

bool GameWorld::isBelowView(const Transform& t) const { return boxRules::top(t) < cameraBottomRight().y; }

// Measured from the wall's far side, so a box counts as left only well outside the view: if the
// view starts at 0, the wall spans -35 to -5 and the box must end below -35. Over the wall it is
// neither left nor between the edges. The edge boxes must exist.
bool GameWorld::isLeftOfScreen(const Transform& t) const {
    return boxRules::right(t) < boxRules::left(screenEdgeBoxes[LEFT_WALL].transform);
}

bool GameWorld::isRightOfScreen(const Transform& t) const {
    return boxRules::left(t) > boxRules::right(screenEdgeBoxes[RIGHT_WALL].transform);
}
