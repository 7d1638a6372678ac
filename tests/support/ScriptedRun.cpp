// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedRun.h"

#include "GameHarness.h"

#include "core/SaveData.h"
#include "core/Settings.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

// Takes stock of a scripted run: counts what the world and the render scene hold, notes dead
// soldiers, confirms the name and cuts the stored result out of the data file. Pictures and
// objects are matched by the id they share, so a picture whose id no object or player carries is
// an orphan. An id left in two layers counts twice.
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

// Sums the categories only; the player is held apart from them and is not counted.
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

// Adds to the caller's set without clearing it, so calls made frame after frame build up a total,
// and a body that lies there for many frames still counts once.
void collectTheDead(std::set<uint32_t>& dead) {
    for (const auto& [id, object] : gameWorld->objects[ENEMY]) {
        const auto* rebel = dynamic_cast<const RebelSoldier*>(object);
        const auto* elite = dynamic_cast<const EliteSoldier*>(object);
        const auto* special = dynamic_cast<const SpecialSoldier*>(object);
        const auto* bazooka = dynamic_cast<const BazookaSoldier*>(object);
        // A bazooka soldier is told by its running deathTimer, the other three kinds by their dead
        // flag.
        if ((rebel && rebel->dead) || (elite && elite->dead) || (special && special->dead) ||
            (bazooka && bazooka->deathTimer > 0))
            dead.insert(id);
    }
}

// Built to be compared with the firstRow that storedRun() returns.
Bytes expectedRow(float seconds) {
    Bytes row{'A', 'A', 'A', 0};
    appendFloat(row, seconds);
    return row;
}

void confirmName() {
    // A key held when the run ended counts only once it has been let go.
    GameTest::pushKey(settings.shootKey, false);
    GameTest::stepFrame();
    // Each confirm takes a frame with the key down and a frame with it up, so that the next press
    // is a new one; with the release above, seven frames in all.
    for (int letter = 0; letter < 3; ++letter) {
        GameTest::pushKey(settings.shootKey, true);
        GameTest::stepFrame();
        GameTest::pushKey(settings.shootKey, false);
        GameTest::stepFrame();
    }
}

std::optional<StoredRun> storedRun(const std::filesystem::path& folder, int table) {
    const std::optional<Bytes> file = readBytes(folder / dataPath());
    // Four tables of 80 bytes make 320, and the four medal bytes bring it to 324.
    if (!file || file->size() != 324) return std::nullopt;
    // `table` runs from 0 to 3: table 2 starts at byte 160, and its first row is bytes 160 to 167.
    const auto row = file->begin() + 80 * table;
    return StoredRun{Bytes(row, row + 8), Bytes(file->begin() + 320, file->end())};
}

// `earned` runs from 0 to 3; 2 gives the bytes 0, 0, 1, 0.
Bytes onlyMedal(int earned) {
    Bytes medals(4, 0);
    medals[earned] = 1;
    return medals;
}
