// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level1.h"

#include "core/Assets.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Mordak.h"
#include "enemies/RocketDiver.h"
#include "enemies/Spawners.h"
#include "levels/BossFightEvents.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "levels/TriggerEvents.h"
#include "player/Buildings.h"
#include "player/Pickup.h"
#include "player/PickupAnimationTables.h"
#include "player/Player.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

// Builds the harbour level from the layout in namespace level1, starting in buildContent: scenery
// and boxes first, then the player, the enemies and the items. Objects are made with new and their
// pointers dropped here, except the player's, which goes into gameWorld. The quay soldiers, the
// quay and water spawners and the two fights are made through virtual hooks called at fixed points
// of that order, so a variant can swap them without moving what comes before.
const LevelFrame level1Frame{"LEVEL-1", MUS_STAGE1, true, false, false};

namespace {

Transform areaOf(const level1::SpawnerPlacement& s) { return triggerBox(s.area); }

// None of the level's rebels is aggressive or kept from retreating, and every spawner sends from the right.
void addRebelSpawner(const level1::SpawnerPlacement& s, int limit) {
    new RebelSoldierSpawner(areaOf(s), s.rate, onGround(), true, limit, false, false);
}

// The drop is read for elites only; a rebel's entry carries -1, which goes nowhere.
void addInfantry(const level1::Infantry& soldier) {
    if (soldier.elite)
        new EliteSoldier(at(soldier.at), soldier.dropType, false);
    else
        new RebelSoldier(at(soldier.at), false, false);
}

Transform itemAt(Placement p, PickupSize size) {
    return Transform(p.x, p.y, static_cast<float>(size.width), static_cast<float>(size.height), 0, 1);
}

void addRock(Placement rock) {
    new StaticRenderObject(Transform(rock.x, rock.y, level1::rockWidth, level1::rockHeight, 0, 1), LAYER_SCENERY,
                           textures[TEX_ROCK], nullptr);
    // For the rock at 540, 48 the picture covers x 540 to 604, but the solid box only 546 to 596
    // and y 55 to 87.
    addBox(level1::rockBox(rock));
}

}  // namespace

// A hook called from here would run Level1's own version even in a hard level, since the derived
// part does not exist yet.
Level1::Level1() : LevelScene(level1Frame) {}

// Construction order fixes ids, and so the drawing order of pictures on one layer.
void Level1::buildContent() {
    buildQuay();
    buildWaterSection();
    buildRamp();
    buildBossArea();
    gameWorld->player = new Player(Vec2(level1::playerStart.x, level1::playerStart.y));
    buildEnemies();
    buildItems();
    // Last, so a variant's extras take ids after the rest and shift none of them.
    buildAdditions();
}

// Covers more than the quay: the pictures and ground boxes added here run the whole length of the
// level.
void Level1::buildQuay() {
    addStaticPicture(level1::fullLevel, LAYER_SCENERY, TEX_FULL_LEVEL);
    addStaticPicture(level1::submarinePanel, LAYER_FOREGROUND, TEX_SUBMARINE_PANEL);
    addAnimatedPicture(level1::waterBackground, LAYER_SCENERY, TEX_WATER_BACKGROUND);
    addStaticPicture(level1::plat1For, LAYER_FOREGROUND, TEX_PLAT1_FOR);
    addParallax(level1::background3, TEX_BACKGROUND3);
    addParallax(level1::background4, TEX_BACKGROUND4);
    addParallax(level1::background1, TEX_BACKGROUND1);
    addParallax(level1::background2, TEX_BACKGROUND2);
    addBox(level1::leftEndBox);
    addBoxes(level1::groundBoxes);
    addBoxes(level1::firstSectionBoxes);
    for (const Placement rock : level1::rocks) addRock(rock);
}

void Level1::buildWaterSection() const {
    addStaticPicture(level1::platform1, LAYER_SCENERY, TEX_PLATFORM1);
    addBoxes(level1::waterSectionBoxes);
    // The spawner's area, x 0 to 1520, and the helicopter's trigger at 1630 both lie before the
    // water; they are made here for their place in the order.
    addQuaySpawner();
    addHelicopterFight();
    new House1(at(level1::house1));
    new House2(at(level1::house2));
}

void Level1::buildRamp() const {
    addBoxes(level1::rampBoxes);
    addAnimatedPicture(level1::rampBackground, LAYER_SCENERY, TEX_RAMP_BACKGROUND);
    addAnimatedPicture(level1::rampForeground, LAYER_FOREGROUND, TEX_RAMP_FOREGROUND);
    // The triggers are 20 wide but only 5 apart, so the player touches several at once; as each
    // acts once, the total stays exact. They start at x 3225 for k = 0 and end with one at 3620
    // for k = 79, raising the view by 80 in all, and the platform's trigger makes it 120.
    for (int k = 0; k < level1::rampRiseCount; ++k)
        new MoveCameraTargetEvent(triggerBox(level1::rampRise(k)), Vec2(0, level1::rampRiseBy));
    new MoveCameraTargetEvent(triggerBox(level1::bossPlatformRise), Vec2(0, level1::bossPlatformRiseBy));
    addBossFight();
}

void Level1::buildEnemies() const {
    for (const Placement elite : level1::quayElites) addQuaySoldier(elite, true);
    for (const Placement rebel : level1::quayRebels) addQuaySoldier(rebel, false);
    for (const Placement diver : level1::rocketDivers) new RocketDiver(at(diver), false, false);
    addWaterSpawner();
    for (const level1::Infantry& soldier : level1::waterSectionInfantry) addInfantry(soldier);
    for (const Placement bazooka : level1::bazookaSoldiers) new BazookaSoldier(at(bazooka), true);
    for (const Placement tank : level1::tanks) new Mordak(at(tank), true);
    for (const level1::Infantry& soldier : level1::bossPlatformInfantry) addInfantry(soldier);
    const level1::SpawnerPlacement& elites = level1::bossPlatformSpawner;
    // Made directly and not through a hook, so the hard variant has the same spawner.
    new EliteSoldierSpawner(areaOf(elites), elites.rate, onGround(), true, elites.limit, true);
}

void Level1::buildItems() {
    for (const ItemHolder& prisoner : level1::prisoners) new PowSitting(at(prisoner.at), prisoner.content);
    new PigPickup(itemAt(level1::pigPickup, pigSize));
    new FishPickup(itemAt(level1::fishPickup, fishSize));
    new GrenadePickup(itemAt(level1::grenadePickup, grenadeBoxSize));
    new GasCanPickup(itemAt(level1::gasCanPickup, gasCanSize));
    // The box's size is its own; the level gives its corner.
    for (const ItemHolder& box : level1::weaponBoxes)
        new WeaponBox(Transform(at(box.at), Vec2(weaponBoxFrameWidth, weaponBoxFrameHeight), Vec2(0, 1)), box.content);
}

void Level1::buildBossArea() {
    addStaticPicture(level1::gorvalind, LAYER_FOREGROUND, TEX_GORVALIND);
    addAnimatedPicture(level1::gorvalindCorner, LAYER_SCENERY, TEX_GORVALIND_CORNER);
    // The last two boxes are the right wall: x 4036 to 4086 up to y 254, and from 4074 on up to
    // 270. Their overlap of 12 leaves no gap.
    addBoxes(level1::bossAreaBoxes);
}

void Level1::addQuaySoldier(Placement soldier, bool elite) const {
    if (elite)
        new EliteSoldier(at(soldier), -1, false);
    else
        new RebelSoldier(at(soldier), false, false);
}

void Level1::addQuaySpawner() const { addRebelSpawner(level1::quaySpawner, level1::quaySpawner.limit); }

void Level1::addWaterSpawner() const { addRebelSpawner(level1::waterSpawner, level1::waterSpawner.limit); }

void Level1::addHelicopterFight() const {
    // The first flag locks the view, and the base class's unlocksCamera returns that same flag, so
    // this helicopter's fall also frees it.
    new VantorFightEvent(triggerBox(level1::helicopterTrigger), true, false, level1::helicopterSpeed);
}

// The trigger starts at y 131, below the platform's top at 159, so a player standing there reaches
// into it.
void Level1::addBossFight() const { new GorvalindEvent(triggerBox(level1::bossTrigger)); }
