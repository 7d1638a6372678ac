// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Survival.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/Level1.h"
#include "levels/LevelBuilder.h"
#include "levels/SurvivalGeometry.h"
#include "player/PickupAnimationTables.h"
#include "player/PickupKind.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <cstdlib>

namespace {

constexpr int survivalMedal = 3;

int roll(int choices) { return std::rand() % choices; }
bool rollSide() { return roll(2) == 1; }

// Where the spawners of a group stand, in the order a group of four or two adds them.
struct SpawnerPost {
    bool rightSide;
    SpawnPlacement where;
};
constexpr SpawnerPost spawnerPosts[]{{false, onGround()},
                                     {true, onGround()},
                                     {false, atHeight(survival::groupSpawnY)},
                                     {true, atHeight(survival::groupSpawnY)}};

// The waves' soldiers are neither aggressive nor kept from retreating by their spawner: in this scene every
// soldier turns aggressive by itself.
void addSpawner(int soldiers, float rate, const SpawnerPost& post, int limit) {
    const Transform area = triggerBox(survival::spawnArea);
    switch (soldiers) {
    case survival::REBELS:
        new RebelSoldierSpawner(area, rate, post.where, post.rightSide, limit, false, false);
        break;
    case survival::ELITES:
        new EliteSoldierSpawner(area, rate, post.where, post.rightSide, limit, false);
        break;
    case survival::SPECIALS:
    case survival::AMBUSHERS:
        new SpecialSoldierSpawner(area, rate, post.where, post.rightSide, limit, false,
                                  soldiers == survival::AMBUSHERS);
        break;
    case survival::BAZOOKAS:
        new BazookaSoldierSpawner(area, rate, post.where, post.rightSide, limit);
        break;
    }
}

void addSpawnerGroup(const survival::SpawnerGroup& group) {
    for (int k = 0; k < group.spawners; ++k) addSpawner(group.soldiers, group.rate, spawnerPosts[k], group.limit);
}

// A weapon box or a prisoner, each with the heavy machine gun, falls in from above the view.
void dropSupply() {
    const bool box = rollSide();
    const Vec2 at(survival::supplyColumns[roll(survival::supplyColumns.size())], survival::supplyDropY);
    if (box)
        new WeaponBox(Transform(at, Vec2(weaponBoxFrameWidth, weaponBoxFrameHeight), Vec2(0, 1)), DROP_HMG);
    else
        new PowSitting(at, DROP_HMG);
}

float playerX() { return gameWorld->player->transform.position.x; }

// Comes down beside the player, on the side it returns.
bool addHelicopter() {
    const bool side = rollSide();
    const float x = playerX() + (side ? survival::helicopterOffsetX : -survival::helicopterOffsetX);
    new Vantor(Vec2(x, survival::helicopterStartY), side, survival::helicopterSpeed, true);
    return side;
}

// Just beyond the view on the right or the left, inside the outer edge of that side's screen-edge box.
float tankStartX(bool right) {
    const auto& edges = gameWorld->screenEdgeBoxes;
    return right ? boxRules::right(edges[RIGHT_WALL].transform) - survival::tankInsideEdge
                 : boxRules::left(edges[LEFT_WALL].transform) + survival::tankInsideEdge;
}

void addTank(float x, bool facingLeft) { new Mordak(Vec2(x, survival::floorY), facingLeft); }

void addTankFromASide() {
    const bool side = rollSide();
    addTank(tankStartX(side), side);
}

}  // namespace

Survival::Survival() : LevelScene({"SURVIVE", MUS_SURVIVAL, false, true, true}) {}

void Survival::load() {
    loadFrame();
    // After the HUD: the first spawner, which every wave leaves in place.
    permanentSpawner = (new EliteSoldierSpawner(triggerBox(survival::spawnArea), survival::permanentEliteRate,
                                                onGround(), false, -1, true))->id;
    waveTimer = 0;
    waveNumber = 0;
    puddlesPending = true;
    Scene::load();
}

void Survival::buildContent() {
    addStaticPicture(survival::arena, LAYER_SCENERY, TEX_SURVIVAL_LEVEL);
    addParallax(survival::background, TEX_SURVIVAL_BACKGROUND);
    addBox(survival::groundBox);
    addBoxes(survival::platformBoxes);
    gameWorld->player = new Player(Vec2(survival::playerStart.x, survival::playerStart.y));
}

void Survival::stepLevel() {
    if (runTime > survival::medalTime) awardMedal(survivalMedal);
    // Scaled time: a pause or the slow motion holds the next wave back.
    if (waveTimer <= 0) {
        startWave();
        waveTimer = survival::waveInterval;
        ++waveNumber;
    } else {
        waveTimer -= deltaTime;
    }
}

// Every random draw is its own rand() call, in this order: the supply's kind and column, the row, the extra
// attack and its side.
void Survival::startWave() {
    retirePreviousWave();
    dropSupply();
    const survival::WaveRow& row = survival::waveRows[roll(survival::waveRows.size())];
    for (int g = 0; g < row.size; ++g) addSpawnerGroup(row.groups[g]);
    if (waveNumber == 0) return;
    const bool early = waveNumber < survival::fullAttackChoiceAfter;
    launchExtraAttack(roll(early ? survival::firstAttackChoices : survival::allAttackChoices));
}

// The soldiers the old spawners sent stay in the fight.
void Survival::retirePreviousWave() const {
    for (const auto& [id, spawner] : gameWorld->objects[SPAWNER])
        if (id != permanentSpawner) gameWorld->removeObject(SPAWNER, id);
}

void Survival::launchExtraAttack(int attack) {
    switch (attack) {
    case survival::NO_ATTACK:
        break;
    case survival::DIVERS:
        addDivers();
        break;
    case survival::HELICOPTER:
        addHelicopter();
        break;
    case survival::TANK:
        addTankFromASide();
        break;
    case survival::AMBUSH:
        addSpawnerGroup(survival::ambushGroup);
        break;
    case survival::TANK_AND_AMBUSH:
        addTankFromASide();
        addSpawnerGroup(survival::smallAmbushGroup);
        break;
    case survival::HELICOPTER_AND_TANK: {
        // The tank comes from the other side, yet faces the helicopter's way.
        const bool side = addHelicopter();
        addTank(tankStartX(!side), side);
        break;
    }
    case survival::DIVERS_AND_HELICOPTER:
        addDivers();
        addHelicopter();
        break;
    case survival::TWO_TANKS: {
        const bool side = rollSide();
        const float x = tankStartX(side);
        addTank(x, side);
        addTank(x + (side ? survival::secondTankBehind : -survival::secondTankBehind), side);
        break;
    }
    }
}

// Each diver faces the player; only the first batch leaves its ripples, which stay for the run.
void Survival::addDivers() {
    for (const float x : survival::diverColumns)
        new RocketDiver(Vec2(x, survival::floorY), playerX() > x, puddlesPending);
    puddlesPending = false;
}
