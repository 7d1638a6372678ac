#include "ScriptedRun.h"

#include "GameHarness.h"

#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <set>

void HeldKeys::hold(int scancode, bool down) {
    if (held[scancode] == down) return;
    held[scancode] = down;
    GameTest::pushKey(scancode, down);
}

void HeldKeys::releaseAll() {
    for (auto& [scancode, down] : held) hold(scancode, false);
}

size_t orphanPictures() {
    std::set<uint32_t> ids;
    if (gameWorld->player != nullptr) ids.insert(gameWorld->player->id);
    for (const auto& category : gameWorld->objects)
        for (const auto& [id, object] : category) ids.insert(id);
    size_t orphans = 0;
    for (const auto& layer : renderScene->layers)
        for (const auto& [id, picture] : layer) orphans += ids.count(id) == 0;
    return orphans;
}

size_t liveObjectCount() {
    size_t n = 0;
    for (const auto& category : gameWorld->objects) n += category.size();
    return n;
}

size_t shortLivedCount() {
    return gameWorld->objects[PLAYER_SHOT].size() + gameWorld->objects[PLAYER_FLAME].size() +
           gameWorld->objects[PLAYER_GRENADE].size() + gameWorld->objects[ENEMY_SHOT].size() +
           gameWorld->objects[EXPLOSION].size();
}
