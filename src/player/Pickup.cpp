// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Pickup.h"

#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "levels/LevelRun.h"
#include "player/PickupAnimationTables.h"
#include "player/Player.h"
#include "render/RenderScene.h"
#include "world/StaticBoxRules.h"

#include <iterator>

namespace {

// Makes items that fall, wait out a short delay and then reward the player who touches them. A
// subclass constructor picks the texture and registers the item; update applies gravity and runs
// the delay, and the collision callback either lands the item or, on contact, removes it and calls
// the subclass's reward. Rewards write the weapon, ammunition, grenades and score that the rest of
// the run shares. dropPickup turns a kind number into one of these items.
constexpr float gravity = 350;

void play(SoundId effect) { sound->playSound(soundChunks[effect]); }

void awardPoints(int points) {
    score += points;
    play(SFX_COIN);
}

// The flame shot and the rocket launcher come with a fresh load, also when already held.
void armWith(Weapon weapon, SoundId effect) {
    currentWeapon = weapon;
    // Sets the count instead of adding to it, so 12 rounds left become 30, not 42.
    ammo = 30;
    play(effect);
}

}  // namespace

// Registers nothing yet: textureId is still the default until the subclass constructor runs.
Pickup::Pickup(const Transform& transform) : GameObject(transform) {}

Pickup::~Pickup() { renderScene->removeRenderObject(id, LAYER_ACTORS); }

void Pickup::registerWithoutBody() {
    // Reads category here, so a subclass that wants another one has to set it before registering.
    gameWorld->addObject(category, this);
    renderObject = renderScene->addRenderObject(id, LAYER_ACTORS, &transform, textures[textureId], nullptr);
}

void Pickup::registerInWorld() {
    addBodyBox(false, true);
    registerWithoutBody();
}

void Pickup::update() {
    if (grounded)
        velocity.y = 0;
    else
        velocity.y -= gravity * deltaTime;
    // The timer is tested before it grows: with frames of 0.1 s it reads 0.4 after four updates,
    // past the 1/3 s delay, and the fifth makes the item collectable.
    if (!collectable && collectTimer >= collectDelay)
        collectable = true;
    else
        collectTimer += deltaTime;
}

// Walls and ceilings do not stop an item: it only lands.
void Pickup::landOn(Transform& movingBox, const Transform& startBox, const CollisionBox& box) {
    if (!boxRules::land(movingBox, startBox, box.transform)) return;
    grounded = true;
    velocity.y = 0;
}

void Pickup::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    if (kind == STATIC_BOX) {
        landOn(movingBox, startBox, otherBox);
    } else if (kind == PLAYER_CONTACT && collectable) {
        // The item is used again on the next line, so this call must not destroy it at once.
        gameWorld->removeObject(PICKUP, id);
        onCollect();
    }
}

void Pickup::onCollect() {}

HmgPickup::HmgPickup(const Transform& transform) : Pickup(transform) {
    // Has to come before registerInWorld, which looks the texture up; the other way round the item
    // would show TEX_WHITE.
    textureId = TEX_HMG_PICKUP;
    registerInWorld();
}

void HmgPickup::onCollect() {
    // A second HMG adds to the load, so 50 becomes 200. Coming from another weapon, that weapon's
    // remaining rounds are dropped and the count starts at 200.
    if (currentWeapon == HMG) {
        ammo += 150;
    } else {
        currentWeapon = HMG;
        ammo = 200;
    }
    play(SFX_HMG_PICKUP);
}

FlameshotPickup::FlameshotPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_FLAMESHOT_PICKUP;
    registerInWorld();
}

void FlameshotPickup::onCollect() { armWith(FLAMESHOT, SFX_FLAMESHOT_PICKUP); }

RocketLauncherPickup::RocketLauncherPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_ROCKET_LAUNCHER_PICKUP;
    registerInWorld();
}

void RocketLauncherPickup::onCollect() { armWith(ROCKET_LAUNCHER, SFX_ROCKET_LAUNCHER_PICKUP); }

GrenadePickup::GrenadePickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_GRENADE_BOX;
    registerInWorld();
}

void GrenadePickup::onCollect() {
    grenades += 10;
    play(SFX_LOAD_SOUND);
}

FishPickup::FishPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_FISH;
    registerInWorld();
}

void FishPickup::onCollect() { awardPoints(500); }

BadgePickup::BadgePickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_BADGE;
    registerInWorld();
}

void BadgePickup::onCollect() { awardPoints(500); }

GasCanPickup::GasCanPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_GAS_CAN;
    registerInWorld();
}

void GasCanPickup::onCollect() { awardPoints(1000); }

LetterPickup::LetterPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_LETTER;
    registerInWorld();
}

void LetterPickup::onCollect() { awardPoints(500); }

PigPickup::PigPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_PIG_PICKUP;
    registerInWorld();
}

void PigPickup::onCollect() { awardPoints(1000); }

CanPickup::CanPickup(const Transform& transform) : Pickup(transform) {
    textureId = TEX_CAN;
    registerInWorld();
}

void CanPickup::onCollect() { awardPoints(1000); }

void dropPickup(int kind, Vec2 point) {
    // A kind added to the enum and its count without a size in the table stops the build here.
    static_assert(std::size(dropSizes) == pickupKindCount);
    // Guards the table lookup below; a number outside 0 to 5 creates nothing.
    if (kind < 0 || kind >= pickupKindCount) return;
    const PickupSize size = dropSizes[kind];
    const Transform placed(point, Vec2(static_cast<float>(size.width), static_cast<float>(size.height)), Vec2(0, 1));
    // The pointers are not kept, because each constructor registers its item with the world. A new
    // kind needs a case here too, or it passes the range check and still drops nothing.
    switch (kind) {
    case DROP_HMG: new HmgPickup(placed); break;
    case DROP_FLAMESHOT: new FlameshotPickup(placed); break;
    case DROP_ROCKET_LAUNCHER: new RocketLauncherPickup(placed); break;
    case DROP_BADGE: new BadgePickup(placed); break;
    case DROP_CAN: new CanPickup(placed); break;
    case DROP_GRENADES: new GrenadePickup(placed); break;
    }
}
