// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/WeaponBox.h"

#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "player/PickupAnimationTables.h"
#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/Geometry.h"
#include "render/RenderObject.h"

namespace {

// Turns hits on a container into a dropped item. The base class handles the collision and calls
// the virtual onBreak: its own version removes the object at once, while the crate's starts a
// short countdown that update runs before removing it. Both go through dropContent, whose flag
// limits the container to one item.
const Vec2 frameSize(weaponBoxFrameWidth, weaponBoxFrameHeight);
const Vec2 crateSize(weaponBoxBodyWidth, weaponBoxBodyHeight);
// The item appears a little above the box's foot, so it lands where the box stood.
const Vec2 dropOffset(0, 5);

}  // namespace

Breakable::Breakable(const Transform& transform, int content) : Pickup(transform), content(content) {}

void Breakable::onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) {
    switch (kind) {
    case STATIC_BOX: landOn(movingBox, startBox, otherBox); break;
    case SHOT_HIT:
    case FLAME_HIT:
    case EXPLOSION_HIT: onBreak(); break;
    default: break;
    }
}

void Breakable::onBreak() {
    sound->panChannel(sound->playSound(soundChunks[breakSound]), screenPan(transform));
    gameWorld->removeObject(ENEMY, id);
    dropContent();
}

void Breakable::dropContent() {
    // The flag belongs to the object, so a second break before it is gone drops nothing more.
    if (!dropped) dropPickup(content, transform.position + dropOffset);
    dropped = true;
}

WeaponBox::WeaponBox(const Transform& transform, int content)
    : Breakable(Transform(transform.position, frameSize, transform.pivot), content),
      sourceRect(new SDL_Rect{0, 0, weaponBoxFrameWidth, weaponBoxFrameHeight}) {
    textureId = TEX_WEAPON_BOX;
    category = ENEMY;
    registerWithoutBody();
    // The body takes the crate's own size rather than the frame's, at the same position and pivot.
    addBodyBox(Transform(transform.position, crateSize, transform.pivot), false, true);
    renderObject->sourceRect = sourceRect;
    const AnimationRecord& intact = weaponBoxIntact;
    animation = new AnimationController(renderObject, weaponBoxFrameWidth, weaponBoxFrameHeight, intact.stripOffset,
                                        intact.frameTime, intact.frameCount, intact.loop, false);
    animationManager.add(animation);
}

WeaponBox::~WeaponBox() { animationManager.remove(animation); }

void WeaponBox::update() {
    Pickup::update();
    if (!broken) return;
    // The countdown runs only once broken; at 60 updates a second, 0.4 s is about 24 updates.
    breakTimer -= deltaTime;
    if (breakTimer < 0) gameWorld->removeObject(ENEMY, id);
}

// The box stays while it splinters; with its body switched off no further hit reaches it.
void WeaponBox::onBreak() {
    sound->panChannel(sound->playSound(soundChunks[breakSound]), screenPan(transform));
    // Only the frame count and looping change; strip offset and frame time stay as set from the
    // intact record.
    animation->animation.frameCount = weaponBoxBreaking.frameCount;
    animation->animation.loop = weaponBoxBreaking.loop;
    broken = true;
    bodyBoxes.front().active = false;
    dropContent();
}
