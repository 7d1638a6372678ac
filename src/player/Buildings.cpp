// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Buildings.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "core/Sound.h"
#include "enemies/Explosions.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/TriggerEvents.h"
#include "render/AnimatedObject.h"
#include "render/Geometry.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Pivot (0, 1) makes the position the bottom-left corner, which is how a WorldRect is given.
// Another pivot would shift each box built through here.
Transform boxOf(WorldRect r) { return Transform(r.x, r.y, r.w, r.h, 0, 1); }
// The fraction is cut off, so 12.9 becomes 12 and offsets are added to whole units.
WorldPoint pointOf(Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

constexpr float flashLength = 0.1f;
constexpr int untinted = 255;

// The houses show damage below 20 points and bad damage below 10; the blockade's counts are absolute.
constexpr int damagedBelow = 20, badlyDamagedBelow = 10;
// These are compared with <=, while the houses' limits use <. The blockade changes picture at
// exactly 34 and 14 points left.
constexpr int blockadeFirstStageAt = 34, blockadeSecondStageAt = 14;

constexpr int house1HitPoints = 30, house2HitPoints = 40;
// Longer than flashLength, so update() returns at once and a new house shows no flash. The
// blockade passes 0 instead and begins with one.
constexpr float noFlash = 0.2f;

const Transform house1SpawnArea(2635, 20, 300, 200, 0, 1);
constexpr float house1SpawnRate = 0.35f;
constexpr float house1SpawnGround[] = {112, 58};
const Transform house2SpawnArea(2900, 20, 300, 200, 0, 1);
constexpr float house2SpawnRate = 2;
constexpr int house2SpawnLimit = 2;

// House1's fall: one loud blast and five silent ones over the ruin.
const Vec2 house1Blasts[] = {{2850, 76}, {2850, 56}, {2850, 26}, {2880, 76}, {2880, 56}, {2880, 26}};
const Vec2 house2Blasts[] = {{3130, 130}, {3050, 130}, {3000, 130}, {3100, 60}};
// The camera holds this much further right for the helicopter that rises from the ruin.
constexpr float ruinCameraShift = 60;
const Vec2 blockadeBlastOffset(40, 70);
// Where the ruin's helicopter starts, from the ruin's corner.
const Vec2 helicopterOffset(-250, 250);

// Only the first entry passes false as the second argument, so the order of a blast table decides
// which explosion is heard.
void explode(const Vec2* at, int count) {
    for (int k = 0; k < count; ++k) new ExplosionBig(at[k], k > 0);
}

bool counts(int kind) { return kind == SHOT_HIT || kind == FLAME_HIT || kind == EXPLOSION_HIT; }

// For a blockade at x = 1000 the trigger covers x from 874 to 894, so a player coming from the
// left locks the camera before reaching the barricade.
Transform blockadeTrigger(Vec2 position) {
    return Transform(position.x - blockade::cameraTriggerBackOff, 25, 20, 300, 0, 1);
}

}  // namespace

// The base is built before the picture members of the derived houses, so bodies, pictures and
// blocking boxes are added in the derived constructors. The trigger is a world object of its own,
// and this class must take it out again.
Building::Building(const Transform& transform, int hitPoints, float flashTimer, const Transform& cameraLockArea)
    : GameObject(transform), hitPoints(hitPoints), flashTimer(flashTimer),
      cameraTrigger(new UsableCameraLockEvent(cameraLockArea)) {
    gameWorld->addObject(ENEMY, this);
}

Building::~Building() {
    // A building that falls mid-flash would leave its textures red for the next run.
    tint(untinted);
    // Each picture from addPicture() is registered under this one id, so a single call covers
    // scenery and foreground alike.
    renderScene->removeRenderObject(id, ALL_LAYERS);
    gameWorld->removeObject(EVENT, cameraTrigger->id);
}

void Building::update() {
    if (flashTimer >= flashLength) return;
    // The timer becomes the strength of green and blue: 0 gives 0, pure red; 0.05 gives 127;
    // values just under 0.1 give 254.
    tint(static_cast<int>(flashTimer * 2550));
    flashTimer += deltaTime;
    // The colour has to be restored in the update that passes the limit, because the next one
    // returns early and would leave the last tint in place.
    if (flashTimer >= flashLength) tint(untinted);
}

// Points fall one at a time, so a test for exactly 0 in onHit() matches once; a further hit gives
// -1 and cannot repeat the fall. onHit() runs after the subtraction and sees the new count.
void Building::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    if (!counts(kind)) return;
    hitPoints -= 1;
    flashTimer = 0;
    onHit();
}

// The scene is given the address of the rectangle, not a temporary, so callers pass the object's
// own transform or a member that lives as long as the building. Only one picture per building may
// have damage stages, since sourceRect remembers a single source, which starts at the intact
// stage.
void Building::addPicture(Transform& where, int layer, int texture, bool damageStages) {
    SDL_Rect* source = nullptr;
    if (damageStages) {
        source = new SDL_Rect{0, 0, static_cast<int>(where.size.x), static_cast<int>(where.size.y)};
        sourceRect = source;
    }
    renderScene->addRenderObject(id, layer, &where, textures[texture], source);
    tintedTextures.push_back(texture);
}

// Static boxes belong to the world and do not vanish with the building. The index is recorded so
// that the derived destructors can switch them off through disableBlockingBoxes().
unsigned Building::addBlockingBox(WorldRect box, bool platform) {
    const unsigned index = gameWorld->addStaticBox(CollisionBox(boxOf(box), platform, true));
    blockingBoxes.push_back(index);
    return index;
}

void Building::disableBlockingBoxes() {
    for (const unsigned index : blockingBoxes) gameWorld->disableStaticBox(index);
}

// House1's source moves from x = 0 to 134 and then 268. The two stage flags allow one step each,
// which keeps it within the three pictures.
void Building::showNextStage(int pictureWidth) { sourceRect->x += pictureWidth; }

// Red stays full while green and blue drop to g. The colour belongs to the texture itself, so
// whatever else draws with that texture is tinted too.
void Building::tint(int g) {
    for (const int texture : tintedTextures) SDL_SetTextureColorMod(textures[texture], untinted, g, g);
}

House1::House1(Vec2 position)
    : Building(boxOf(placedAt(house1::bodyBox, pointOf(position))), house1HitPoints, noFlash,
               boxOf(house1::cameraTrigger)),
      backPicture(boxOf(placedAt(house1::backPicture, pointOf(position)))),
      frontPicture(boxOf(placedAt(house1::frontPicture, pointOf(position)))) {
    const WorldPoint p = pointOf(position);
    addBodyBox(true, true);
    addBodyBox(boxOf(placedAt(house1::secondBodyBox, p)), false, true);
    addPicture(backPicture, LAYER_SCENERY, TEX_HOUSE1, true);
    addPicture(frontPicture, LAYER_FOREGROUND, TEX_HOUSE1_FRONT, false);
    addBlockingBox(placedAt(house1::lowerBlock, p), false);
    addBlockingBox(placedAt(house1::ledge, p), false);
    // Not in blockingBoxes: the ruin takes it over.
    barrier = gameWorld->addStaticBox(CollisionBox(boxOf(house1::barrier), false, true));
    // One spawner for each ground height. Their ids are kept because the spawners are separate
    // world objects that the destructor has to remove.
    for (const float ground : house1SpawnGround)
        spawners.push_back(
            (new RebelSoldierSpawner(house1SpawnArea, house1SpawnRate, onGround(ground), true, -1, true, false))->id);
}

House1::~House1() {
    disableBlockingBoxes();
    for (const uint32_t spawner : spawners) gameWorld->removeObject(SPAWNER, spawner);
}

// From 30 points, the eleventh hit leaves 19, moves to the damaged picture and sets stageTwoDone;
// the twenty-first leaves 9, moves to the badly damaged one and sets stageOneDone. The flags stop
// later hits in the same range from moving the picture again.
void House1::onHit() {
    if (hitPoints == 0) {
        // Unlike the other buildings' fall, this one locks the camera, even if the trigger was
        // never touched, because the fight goes on with the ruin's helicopter.
        cameraLocked = true;
        cameraTarget.position.x += ruinCameraShift;
        gameWorld->removeObject(ENEMY, id);
        // The house's transform is its body box, whose offset is (0, 0), so this position is the
        // house's own. Giving that box another offset would move the ruin as well.
        const Vec2 ruin = transform.position + Vec2(house1::halfHousePicture.x, house1::halfHousePicture.y);
        new HalfHouse(ruin, barrier);
        explode(house1Blasts, std::size(house1Blasts));
    } else if (hitPoints < badlyDamagedBelow && !stageOneDone) {
        stageOneDone = true;
        showNextStage(house1::backPicture.w);
    } else if (hitPoints < damagedBelow && !stageTwoDone) {
        stageTwoDone = true;
        showNextStage(house1::backPicture.w);
    }
}

// The barrier comes down only in the destructor, so the ruin's lifetime decides how long the way
// stays blocked.
HalfHouse::HalfHouse(Vec2 position, unsigned barrierBox)
    : GameObject(Transform(position, Vec2(house1::halfHousePicture.w, house1::halfHousePicture.h), Vec2(0, 1))),
      barrierBox(barrierBox) {
    gameWorld->addObject(ENEMY, this);
    addBodyBox(false, false);
    renderScene->addRenderObject(id, LAYER_SCENERY, &transform, textures[TEX_HOUSE_HALF], nullptr);
    new HouseVantor(position + helicopterOffset, id);
}

HalfHouse::~HalfHouse() {
    renderScene->removeRenderObject(id, ALL_LAYERS);
    gameWorld->disableStaticBox(barrierBox);
}

void HalfHouse::onCollision(int, Transform&, const Transform&, const CollisionBox&) {}

// The transform is the back picture here, not a body box, so the bodies are added one by one from
// their fixed world rectangles.
House2::House2(Vec2 position)
    : Building(Transform(position, Vec2(house2::pictureWidth, house2::pictureHeight), Vec2(0, 1)), house2HitPoints,
               noFlash, boxOf(house2::cameraTrigger)),
      frontPicture(boxOf(house2::frontPicture)), fencePicture(boxOf(house2::fencePicture)),
      barrelPicture(boxOf(house2::barrelPicture)) {
    for (const WorldRect body : house2::bodyBoxes) addBodyBox(boxOf(body), false, true);
    addPicture(transform, LAYER_SCENERY, TEX_HOUSE2, true);
    addPicture(frontPicture, LAYER_FOREGROUND, TEX_HOUSE2_FRONT, false);
    addPicture(fencePicture, LAYER_FOREGROUND, TEX_HOUSE2_FENCE, false);
    addPicture(barrelPicture, LAYER_SCENERY, TEX_DANGER_BARREL, false);
    for (const house2::BlockingBox& box : house2::staticBoxes) addBlockingBox(box.box, box.platform);
    spawner = (new BazookaSoldierSpawner(house2SpawnArea, house2SpawnRate, onGround(), true, house2SpawnLimit))->id;
}

// The blast is heard whenever the house goes, also when the level is left with it standing.
House2::~House2() {
    sound->panChannel(sound->playSound(soundChunks[SFX_BIG_EXPLOSION]), screenPan(transform));
    disableBlockingBoxes();
    gameWorld->removeObject(SPAWNER, spawner);
}

// From 40 points, the picture changes at the twenty-first hit (19 left) and the thirty-first (9
// left).
void House2::onHit() {
    if (hitPoints == 0) {
        gameWorld->removeObject(ENEMY, id);
        // The rubble is an object of its own, so it stays when the destructor removes the pictures
        // under the house's id.
        new StaticRenderObject(boxOf(house2::rubblePicture), LAYER_FOREGROUND, textures[TEX_HOUSE2_DEST], nullptr);
        cameraLocked = false;
        explode(house2Blasts, std::size(house2Blasts));
    } else if (hitPoints < badlyDamagedBelow && !stageOneDone) {
        stageOneDone = true;
        showNextStage(house2::pictureWidth);
    } else if (hitPoints < damagedBelow && !stageTwoDone) {
        stageTwoDone = true;
        showNextStage(house2::pictureWidth);
    }
}

Blockade::Blockade(Vec2 position, int hitPoints)
    : Building(boxOf(placedAt(blockade::picture, pointOf(position))), hitPoints, 0,
               blockadeTrigger(position)) {
    const WorldPoint p = pointOf(position);
    addBodyBox(boxOf(placedAt(blockade::bodyBox, p)), false, true);
    addPicture(transform, LAYER_SCENERY, TEX_BLOCKADE, true);
    addBlockingBox(placedAt(blockade::roadBlock, p), false);
}

Blockade::~Blockade() { disableBlockingBoxes(); }

// The lower threshold is tested first, and each hit moves the picture by one step at most. With 50
// points the steps come at the sixteenth hit (34 left) and the thirty-sixth (14 left). With 10
// points the first hit sets stageTwoDone and the second sets stageOneDone.
void Blockade::onHit() {
    if (hitPoints == 0) {
        cameraLocked = false;
        new ExplosionBig(transform.position + blockadeBlastOffset, false);
        gameWorld->removeObject(ENEMY, id);
        return;
    }
    if (hitPoints <= blockadeSecondStageAt && !stageTwoDone) {
        stageTwoDone = true;
        showNextStage(blockade::picture.w);
        return;
    }
    if (hitPoints <= blockadeFirstStageAt && !stageOneDone) {
        stageOneDone = true;
        showNextStage(blockade::picture.w);
    }
}

Outhouse::Outhouse(Vec2 position)
    : GameObject(Transform(position, Vec2(outhouse::frameWidth, outhouse::frameHeight), Vec2(0, 1))) {
    gameWorld->addObject(ENEMY, this);
    addBodyBox(false, true);
    renderScene->addRenderObject(id, LAYER_SCENERY, &transform, textures[TEX_OUTHOUSE],
                                 new SDL_Rect{0, 0, outhouse::frameWidth, outhouse::frameHeight});
}

Outhouse::~Outhouse() {
    // A hit has already taken the picture down and cleared the flag, so it is removed here only if
    // the outhouse was never shot.
    if (hasPicture) renderScene->removeRenderObject(id, LAYER_SCENERY);
}

void Outhouse::onCollision(int kind, Transform&, const Transform&, const CollisionBox&) {
    // The range test relies on the hit kinds lying next to each other in their enumeration. The
    // triggered test keeps a second hit from starting another animation and losing the pointer to
    // the first.
    if (kind < SHOT_HIT || kind > EXPLOSION_HIT || triggered) return;
    sound->playMusic(musicTracks[MUS_STAGE_CLEAR], false);
    // The only body is switched off, but the object stays in the world because its update() has to
    // run the countdown.
    bodyBoxes.front().active = false;
    renderScene->removeRenderObject(id, LAYER_SCENERY);
    hasPicture = false;
    // Forty frames at 1/15 second take about 2.7 seconds, so the collapse is over before the
    // four-second countdown ends.
    animation = new AnimatedObject(transform, textures[TEX_OUTHOUSE], outhouse::destructionFrameTime,
                                   outhouse::destructionFrameCount, LAYER_SCENERY, false, false, nullptr);
    triggered = true;
}

void Outhouse::update() {
    if (!triggered) return;
    // The cap keeps the value at 255 until the last second, then it falls: 0.5 seconds left gives
    // 127. Without it the starting 1020 would wrap to 252 in eight bits.
    const Uint8 v = static_cast<Uint8>(std::min(static_cast<int>(255 * fadeTimer), 255));
    SDL_SetTextureColorMod(textures[TEX_WHITE], v, v, v);
    fadeTimer -= deltaTime;
    if (fadeTimer >= 0) return;
    levelCleared = true;
    if (currentScene == LEVEL2) awardMedal(2);
    // The animation has its own id and kind, so it must be removed separately from the outhouse.
    gameWorld->removeObject(DECORATION, animation->id);
    gameWorld->removeObject(ENEMY, id);
}
