// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level2.h"

#include "core/Assets.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "levels/BossFightEvents.h"
#include "levels/Level2Geometry.h"
#include "levels/LevelBuilder.h"
#include "levels/TriggerEvents.h"
#include "player/Buildings.h"
#include "player/PickupAnimationTables.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

namespace {

// A picture standing on its position, by its bottom-left corner.
Transform standing(Placement p, float width, float height) { return Transform(p.x, p.y, width, height, 0, 1); }

// Types count from 1, while the models and textures are indexed from 0, so the TEX_CAR textures
// must be consecutive and in the models' order.
void addCar(const level2::Car& car) {
    const level2::CarModel& model = level2::carModel(car);
    new StaticRenderObject(standing({car.x, car.y}, model.width, model.height), LAYER_SCENERY,
                           textures[TEX_CAR1 + car.type - 1], nullptr);
    // The car of type 4 at 925, 25 gets a body from x 935 to 988 and a cabin from 939 to 971,
    // whose top is at 25 + 38 = 63.
    addBoxes(level2::carBoxes(car));
}

void addWeaponBox(const ItemHolder& box) {
    new WeaponBox(standing(box.at, weaponBoxFrameWidth, weaponBoxFrameHeight), box.content);
}

// The railing stands in front of the actors; the platform is the slab behind it.
void addBalcony(Placement balcony) {
    new StaticRenderObject(standing(balcony, level2::balconyWidth, level2::balconyHeight), LAYER_FOREGROUND,
                           textures[TEX_BALCONY], nullptr);
    // The balcony at 137, 139 gets its platform from x 146 to 176 with the top at 149, the height
    // at which the first prisoner sits.
    addBox(level2::balconyPlatform(balcony));
}

// No soldier of the level's spawners retreats, rushes in or lies in ambush.
void addSpawner(const level2::SpawnerPlacement& s) {
    const Transform area = triggerBox(s.area);
    // A limit of 125 admits the car tops, 66 at the highest, and shuts out the balconies, whose
    // lowest platform is at 132.
    const SpawnPlacement where = onGround(s.maxGroundY);
    // There is no default: a new kind without a case here would create no spawner and give no
    // error at run time.
    switch (s.kind) {
    case level2::SpawnerKind::rebels:
        new RebelSoldierSpawner(area, s.rate, where, s.rightSide, s.limit, false, false);
        break;
    case level2::SpawnerKind::specials:
        new SpecialSoldierSpawner(area, s.rate, where, s.rightSide, s.limit, false, false);
        break;
    case level2::SpawnerKind::elites:
        new EliteSoldierSpawner(area, s.rate, where, s.rightSide, s.limit, true);
        break;
    case level2::SpawnerKind::bazookas:
        new BazookaSoldierSpawner(area, s.rate, where, s.rightSide, s.limit);
        break;
    }
}

void addBlockade(const level2::RoadBlock& block) { new Blockade(at(block.at), block.hitPoints); }

}  // namespace

// No start call; the timer runs on through the outhouse's fade, until the victory screen takes it.
Level2::Level2() : LevelScene({"LEVEL-2", MUS_STAGE2, false, false, true}) {}

// Construction order fixes ids, and so the drawing order of pictures on one layer.
void Level2::buildContent() {
    buildStreet();
    buildCarsAndWeaponBoxes();
    buildLedgesAndBalconies();
    buildSpawners();
    for (const ItemHolder& prisoner : level2::prisoners) new PowSitting(at(prisoner.at), prisoner.content);
    // Made between the prisoners and the enemies, which sets the player's place in the id order.
    gameWorld->player = new Player(at(level2::playerStart));
    buildEnemies();
    buildEvents();
}

void Level2::buildStreet() {
    addStaticPicture(level2::street, LAYER_SCENERY, TEX_LEVEL2);
    addAnimatedPicture(level2::beach, LAYER_SCENERY, TEX_BEACH);
    addBox(level2::groundBox);
}

void Level2::buildCarsAndWeaponBoxes() {
    const auto& cars = level2::cars;
    // The first five cars are the town's and the rest the harbour side's, so a car added to the
    // town also needs townCarCount raised, or the last town car would come after the first weapon
    // box.
    for (size_t i = 0; i < level2::townCarCount; ++i) addCar(cars[i]);
    addWeaponBox(level2::weaponBoxes[0]);
    for (size_t i = level2::townCarCount; i < cars.size(); ++i) addCar(cars[i]);
    addWeaponBox(level2::weaponBoxes[1]);
}

void Level2::buildLedgesAndBalconies() {
    addBoxes(level2::platformBoxes);
    for (const Placement balcony : level2::balconies) addBalcony(balcony);
}

void Level2::buildSpawners() {
    // Areas may overlap: the third and fourth entries share x 2805 to 3145, so rebels and a
    // special soldier come together there, each under its own limit.
    for (const level2::SpawnerPlacement& s : level2::spawners) addSpawner(s);
}

void Level2::buildEnemies() {
    for (const level2::Diver& diver : level2::rocketDivers)
        new RocketDiver(at(diver.at), diver.facingRight, diver.withPuddle);
    // An ItemHolder's content serves here as the drop: the elite at 600, 27 leaves DROP_BADGE.
    for (const ItemHolder& elite : level2::elites) new EliteSoldier(at(elite.at), elite.content, false);
    for (const Placement bazooka : level2::bazookaSoldiers) new BazookaSoldier(at(bazooka), true);
    for (const Placement tank : level2::tanks) new Mordak(at(tank), true);
}

void Level2::buildEvents() {
    const level2::HelicopterFight &beach = level2::beachFight, &second = level2::secondHelicopter;
    new BeachVantorFightEvent(triggerBox(beach.trigger), beach.lockCamera, beach.flipped, beach.speed);
    // Its lockCamera is false, and the base unlocksCamera returns that flag, so this helicopter
    // neither holds the view nor frees it.
    new VantorFightEvent(triggerBox(second.trigger), second.lockCamera, second.flipped, second.speed);
    // From here on the objects are made in the order the player meets them: blocks at x 3067 and
    // 3451 with the ambush at 3325 between them, the lock at 4030 and the outhouse at 4150.
    addBlockade(level2::blockades[0]);
    new AmbushEvent(triggerBox(level2::ambushTrigger));
    addBlockade(level2::blockades[1]);
    new LockCameraEvent(triggerBox(level2::endLockTrigger), 0);
    new Outhouse(at(level2::outhouse));
}
