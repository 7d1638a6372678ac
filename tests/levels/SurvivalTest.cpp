// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/DefaultTables.h"
#include "support/GameHarness.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Random.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/LevelRun.h"
#include "levels/Survival.h"
#include "player/PickupKind.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/Geometry.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The survival arena's waves, watched frame by frame in the running game: what each wave builds, when the
// waves come, what the random draws pick, and the medal.
namespace {

// The wave table as the arena's design gives it, written down here by hand.
struct Group {
    const char* soldiers;
    int limit;
    int spawners;        // four: both sides on the ground and at y 26; two: both sides on the ground
    float interval = 2;  // seconds between spawns on average
};
const std::vector<std::vector<Group>> designRows{
    {{"rebel", 6, 4}, {"special", 4, 4}},
    {{"elite", 25, 4, 0.5f}},
    {{"special", 15, 4}, {"ambusher", 15, 4}},
    {{"bazooka", 2, 4}, {"special", 4, 4}},
    {{"elite", 2, 4}, {"rebel", 6, 4}},
    {{"rebel", 5, 4}, {"bazooka", 2, 2}},
    {{"elite", 4, 4}, {"bazooka", 2, 2}},
    {{"bazooka", 1, 2}, {"elite", 2, 4}, {"rebel", 2, 4}, {"special", 1, 4}},
    {{"bazooka", 1, 2}, {"elite", 2, 4}, {"rebel", 2, 4}, {"ambusher", 5, 4}},
};
const Group bigAmbush{"ambusher", 15, 4, 1}, smallAmbush{"ambusher", 3, 4};
const std::vector<float> supplyColumns{80, 150, 230, 280, 350, 470, 570};
const std::vector<float> diverColumns{30, 310, 375, 430, 550, 800, 940};

std::string soldiersOf(const Spawner& s) {
    if (const auto* r = dynamic_cast<const RebelSoldierSpawner*>(&s))
        return r->noRetreat || r->aggressive ? "rebel with flags" : "rebel";
    if (const auto* e = dynamic_cast<const EliteSoldierSpawner*>(&s))
        return e->randomDrop ? "elite with drops" : "elite";
    if (const auto* p = dynamic_cast<const SpecialSoldierSpawner*>(&s))
        return std::string(p->aggressive ? "aggressive " : "") + (p->ambusher ? "ambusher" : "special");
    return dynamic_cast<const BazookaSoldierSpawner*>(&s) ? "bazooka" : "unknown";
}

// Everything a spawner of the mode is made of, as one line.
std::string describe(const Spawner& s) {
    std::ostringstream out;
    out << soldiersOf(s) << " limit " << s.limit << " every " << s.interval << "s from the "
        << (s.rightSide ? "right" : "left");
    if (s.placement == FIXED_HEIGHT)
        out << " at y " << s.spawnY;
    else if (std::isinf(s.maxGroundY))
        out << " on the ground";
    else
        out << " below " << s.maxGroundY;
    const Transform& area = s.transform;
    if (area.topLeft().x != 0 || area.bottomRight().y != 0 || area.size.x != 1000 || area.size.y != 200)
        out << " outside the arena";
    return out.str();
}

std::vector<std::string> expand(const std::vector<Group>& groups) {
    std::vector<std::string> lines;
    for (const Group& g : groups)
        for (int k = 0; k < g.spawners; ++k) {
            std::ostringstream out;
            out << g.soldiers << " limit " << g.limit << " every " << g.interval << "s from the "
                << (k % 2 == 1 ? "right" : "left") << (k < 2 ? " on the ground" : " at y 26");
            lines.push_back(out.str());
        }
    return lines;
}

Survival& survival() { return *static_cast<Survival*>(sceneTable[SURVIVAL]); }
float playerX() { return gameWorld->player->transform.position.x; }

template <class T>
std::vector<const T*> newOf(int category, uint32_t after) {
    std::vector<const T*> found;
    for (const auto& [id, object] : gameWorld->objects[category])
        if (const auto* t = dynamic_cast<const T*>(object); t && id > after) found.push_back(t);
    return found;
}

size_t puddlesAfter(uint32_t after) {
    size_t n = 0;
    for (const auto* picture : newOf<StaticRenderObject>(SCENERY, after))
        n += picture->transform.size.x == 53 && picture->transform.size.y == 15;
    return n;
}

// What one wave built, read from the objects created after `after`.
struct Wave {
    int row = -1;                   // the row of the wave table its first spawners match
    std::vector<std::string> rest;  // the spawners after the row's
    int attack = -1;                // the extra attack, or -1 when what was built is none of them
    size_t supplies = 0;
    size_t puddles = 0;
};

// The extra attacks by what they add, in creation order.
const std::vector<std::string> attackSignatures{
    "", "diver x7", "helicopter", "tank", "big ambush", "tank, small ambush", "helicopter, tank",
    "diver x7, helicopter", "tank x2",
};

// Divers at their columns facing the player; helicopters 100 units to a side of the player above the
// view, mirrored when on his right; tanks 25 units beyond the view, facing in from their side except the
// one that comes with a helicopter, which faces the helicopter's way; a second tank 100 units further out.
void expectAttackPlacement(int attack) {
    const float px = playerX();
    const auto divers = newOf<RocketDiver>(ENEMY, 0);
    const auto helicopters = newOf<Vantor>(ENEMY, 0);
    const auto tanks = newOf<Mordak>(VEHICLE, 0);
    const float viewLeft = cameraTopLeft().x, viewRight = cameraBottomRight().x;
    if (attack == 1 || attack == 7) {
        const auto batch = std::vector(divers.end() - 7, divers.end());
        for (size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(batch[k]->transform.position.x, diverColumns[k]);
            EXPECT_EQ(batch[k]->transform.position.y, 24);
            EXPECT_EQ(batch[k]->rocketSpeed > 0, px > diverColumns[k]) << diverColumns[k];
        }
    }
    bool helicopterOnRight = false;
    if (attack == 2 || attack == 6 || attack == 7) {
        const Vantor& h = *helicopters.back();
        helicopterOnRight = h.transform.position.x > px;
        EXPECT_FLOAT_EQ(std::fabs(h.transform.position.x - px), 100);
        EXPECT_EQ(h.transform.position.y, 300);
        EXPECT_EQ(h.sprite.render->flip, helicopterOnRight ? 1 : 0);
        EXPECT_TRUE(h.unlockCamera);
        EXPECT_EQ(h.speed, 75);
    }
    const auto sideOf = [&](const Mordak& t) {
        const float x = t.transform.position.x;
        EXPECT_EQ(t.transform.position.y, 24);
        EXPECT_TRUE(std::fabs(x - (viewRight + 25)) < 0.01f || std::fabs(x - (viewLeft - 25)) < 0.01f) << x;
        return x > px;
    };
    if (attack == 3 || attack == 5) {
        const Mordak& t = *tanks.back();
        EXPECT_EQ(t.facingLeft, sideOf(t));
    } else if (attack == 6) {
        const Mordak& t = *tanks.back();
        EXPECT_EQ(sideOf(t), !helicopterOnRight);
        EXPECT_EQ(t.facingLeft, helicopterOnRight);
    } else if (attack == 8) {
        const Mordak& first = *tanks[tanks.size() - 2];
        const Mordak& second = *tanks.back();
        const bool right = sideOf(first);
        EXPECT_FLOAT_EQ(second.transform.position.x, first.transform.position.x + (right ? 100 : -100));
        EXPECT_EQ(first.facingLeft, right);
        EXPECT_EQ(second.facingLeft, right);
    }
}

Wave readWave(uint32_t after) {
    Wave wave;
    std::vector<std::string> spawners;
    uint32_t firstRestId = 0;
    std::vector<std::pair<uint32_t, std::string>> additions;
    for (const Spawner* s : newOf<Spawner>(SPAWNER, after)) spawners.push_back(describe(*s));
    for (int r = 0; r < static_cast<int>(designRows.size()); ++r) {
        const auto row = expand(designRows[r]);
        if (spawners.size() >= row.size() && std::equal(row.begin(), row.end(), spawners.begin())) {
            wave.row = r;
            wave.rest.assign(spawners.begin() + static_cast<long>(row.size()), spawners.end());
            if (!wave.rest.empty()) firstRestId = newOf<Spawner>(SPAWNER, after)[row.size()]->id;
        }
    }
    if (!wave.rest.empty()) {
        const char* what = wave.rest == expand({bigAmbush})     ? "big ambush"
                           : wave.rest == expand({smallAmbush}) ? "small ambush"
                                                                : "other spawners";
        additions.emplace_back(firstRestId, what);
    }
    for (const auto* d : newOf<RocketDiver>(ENEMY, after)) additions.emplace_back(d->id, "diver");
    for (const auto* h : newOf<Vantor>(ENEMY, after)) additions.emplace_back(h->id, "helicopter");
    for (const auto* t : newOf<Mordak>(VEHICLE, after)) additions.emplace_back(t->id, "tank");
    std::sort(additions.begin(), additions.end());
    std::string signature;
    for (size_t k = 0; k < additions.size();) {
        size_t same = k;
        while (same < additions.size() && additions[same].second == additions[k].second) ++same;
        if (!signature.empty()) signature += ", ";
        signature += additions[k].second;
        if (same - k > 1) signature += " x" + std::to_string(same - k);
        k = same;
    }
    const auto found = std::find(attackSignatures.begin(), attackSignatures.end(), signature);
    if (found != attackSignatures.end()) wave.attack = static_cast<int>(found - attackSignatures.begin());
    for (const auto* box : newOf<WeaponBox>(ENEMY, after)) {
        wave.supplies += 1;
        EXPECT_EQ(box->content, DROP_HMG);
        EXPECT_NE(std::find(supplyColumns.begin(), supplyColumns.end(), box->transform.topLeft().x),
                  supplyColumns.end());
        EXPECT_EQ(box->transform.bottomRight().y, 250);
    }
    for (const auto* prisoner : newOf<PowSitting>(ENEMY, after)) {
        wave.supplies += 1;
        EXPECT_EQ(prisoner->content, DROP_HMG);
        EXPECT_NE(std::find(supplyColumns.begin(), supplyColumns.end(), prisoner->transform.position.x),
                  supplyColumns.end());
        EXPECT_EQ(prisoner->transform.position.y, 250);
    }
    wave.puddles = puddlesAfter(after);
    if (wave.attack > 0) expectAttackPlacement(wave.attack);
    return wave;
}

// The largest id in the world so far: everything a later wave builds comes after it.
uint32_t lastId() {
    uint32_t last = gameWorld->player->id;
    for (const auto& category : gameWorld->objects)
        if (!category.empty()) last = std::max(last, category.rbegin()->first);
    return last;
}

// The scripted player stands still and is made invulnerable by the collider overlay's mode: the waves, not
// his survival, are under test.
class SurvivalTest : public GameTest {
protected:
    void enter(unsigned seed) {
        std::srand(seed);
        seedRandomUnit(seed);
        showColliders = true;
        resetGameState(SURVIVAL);
    }
    void TearDown() override {
        showColliders = false;
        resetGameState(TITLE_SCREEN);
    }
};

// The first frame starts wave 1 with the draws in their order: the supply's kind, its column, the row. The
// permanent elite spawner stands first; there is no extra attack.
TEST_F(SurvivalTest, TheFirstFrameStartsWaveOneWithOneSupplyOneRowAndNoExtraAttack) {
    std::set<int> rowsSeen, kindsSeen;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        enter(seed);
        const uint32_t before = lastId();
        ASSERT_EQ(gameWorld->objects[SPAWNER].size(), 1u);
        const Spawner& permanent = *static_cast<Spawner*>(gameWorld->objects[SPAWNER].begin()->second);
        EXPECT_EQ(describe(permanent), "elite with drops limit -1 every 10s from the left on the ground");
        // Nothing between the load and the wave draws from rand: the draws can be replayed.
        std::srand(seed);
        const int kind = std::rand() % 2, column = std::rand() % 7, row = std::rand() % 9;
        std::srand(seed);
        stepFrame();
        EXPECT_EQ(survival().waveNumber, 1);
        EXPECT_FLOAT_EQ(survival().waveTimer, 20);
        const Wave wave = readWave(before);
        EXPECT_EQ(wave.row, row);
        EXPECT_EQ(wave.attack, 0);
        EXPECT_EQ(wave.supplies, 1u);
        const auto boxes = newOf<WeaponBox>(ENEMY, before);
        ASSERT_EQ(boxes.size(), kind == 1 ? 1u : 0u);
        const float x = kind == 1 ? boxes[0]->transform.topLeft().x
                                  : newOf<PowSitting>(ENEMY, before).at(0)->transform.position.x;
        EXPECT_EQ(x, supplyColumns[column]);
        EXPECT_EQ(gameWorld->objects[SPAWNER].begin()->second, &permanent);
        rowsSeen.insert(row);
        kindsSeen.insert(kind);
    }
    EXPECT_EQ(kindsSeen.size(), 2u);
    EXPECT_GT(rowsSeen.size(), 4u);
}

// Waves come at 0, 20, 40 and 60 s of run time. Each new wave retires the last one's spawners (once the frame
// is over) and keeps the permanent one. A pause of ten minutes, in frames of a
// second each, moves neither the run time nor the next wave.
TEST_F(SurvivalTest, WavesComeEveryTwentySecondsOfRunTimeAndAPauseOfAnyLengthHoldsTheNextOneBack) {
    enter(7);
    const uint32_t permanent = gameWorld->objects[SPAWNER].begin()->first;
    std::vector<float> startedAt;
    uint32_t before = lastId();
    for (int frame = 0; frame < 62 * 60 && startedAt.size() < 4; ++frame) {
        const int wavesBefore = survival().waveNumber;
        before = lastId();
        stepFrame();
        ASSERT_EQ(currentScene, SURVIVAL);
        if (survival().waveNumber == wavesBefore) continue;
        startedAt.push_back(runTime);
        SCOPED_TRACE("wave " + std::to_string(survival().waveNumber));
        const Wave wave = readWave(before);
        EXPECT_GE(wave.row, 0);
        EXPECT_GE(wave.attack, 0);
        EXPECT_EQ(wave.supplies, 1u);
        stepFrame();
        for (const auto& [id, spawner] : gameWorld->objects[SPAWNER])
            EXPECT_TRUE(id == permanent || id > before) << describe(*static_cast<Spawner*>(spawner));
        EXPECT_EQ(gameWorld->objects[SPAWNER].begin()->first, permanent);
        if (startedAt.size() == 3) {
            const float timer = survival().waveTimer, time = runTime;
            pushKey(SDL_SCANCODE_ESCAPE, true);
            stepFrame();
            pushKey(SDL_SCANCODE_ESCAPE, false);
            ASSERT_TRUE(paused);
            stepFrames(600, 1.0f);
            EXPECT_EQ(survival().waveNumber, 3);
            EXPECT_FLOAT_EQ(survival().waveTimer, timer - 1.0f / 60);
            EXPECT_FLOAT_EQ(runTime, time + 1.0f / 60);
            pushKey(SDL_SCANCODE_ESCAPE, true);
            stepFrame();
            pushKey(SDL_SCANCODE_ESCAPE, false);
            ASSERT_FALSE(paused);
        }
    }
    // The timer is looked at before it counts down: a wave follows its timer's last step by a frame.
    ASSERT_EQ(startedAt.size(), 4u);
    EXPECT_FLOAT_EQ(startedAt[0], 1.0f / 60);
    for (size_t k = 1; k < startedAt.size(); ++k) {
        EXPECT_GT(startedAt[k] - startedAt[k - 1], 20) << k;
        EXPECT_LT(startedAt[k] - startedAt[k - 1], 20 + 2.5f / 60) << k;
    }
}

// Waves 2 and 3 draw their extra attack from the first five, from wave 4 on from all nine, each built where
// it belongs. Only the first diver attack of a run leaves ripples, seven of them. Waves are hurried by
// emptying the wave timer.
TEST_F(SurvivalTest, ExtraAttacksComeFromTheFirstFiveUntilWaveFourThenFromAllNineAndOnlyTheFirstDiversLeaveRipples) {
    std::set<int> early, fourth, later;
    int runsWithTwoDiverAttacks = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        enter(seed);
        stepFrame();
        int diverAttacks = 0;
        for (int number = 2; number <= 12; ++number) {
            SCOPED_TRACE("wave " + std::to_string(number));
            survival().waveTimer = 0;
            const uint32_t before = lastId();
            stepFrame();
            ASSERT_EQ(survival().waveNumber, number);
            const Wave wave = readWave(before);
            ASSERT_GE(wave.row, 0);
            ASSERT_GE(wave.attack, 0) << "rest of the spawners: " << wave.rest.size();
            (number <= 3 ? early : later).insert(wave.attack);
            if (number == 4) fourth.insert(wave.attack);
            const bool divers = wave.attack == 1 || wave.attack == 7;
            EXPECT_EQ(wave.puddles, divers && diverAttacks == 0 ? 7u : 0u);
            diverAttacks += divers;
        }
        runsWithTwoDiverAttacks += diverAttacks >= 2;
    }
    EXPECT_EQ(early, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(later, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GE(*fourth.rbegin(), 5);
    EXPECT_GT(runsWithTwoDiverAttacks, 0);
}

// Two minutes exactly earn nothing; the first frame above earns the medal and writes it to disk at once,
// though no result has entered a table.
TEST_F(SurvivalTest, TheMedalComesTheFirstFrameAboveTwoMinutesAndIsOnDiskAtOnce) {
    const TempWorkDir folder;
    const DefaultTables tables;
    enter(3);
    stepFrame();
    runTime = 119.75f;
    stepFrame(0.25f);
    ASSERT_EQ(runTime, 120.0f);
    EXPECT_EQ(medals[3], 0);
    EXPECT_FALSE(readBytes(folder.path() / dataPath()));
    stepFrame();
    EXPECT_EQ(medals[3], 1);
    const auto file = readBytes(folder.path() / dataPath());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 324u);
    EXPECT_EQ(Bytes(file->begin() + 320, file->end()), (Bytes{0, 0, 0, 1}));
}

}  // namespace
