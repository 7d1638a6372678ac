// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/BazookaSoldier.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/SoldierAnimationTables.h"
#include "enemies/SoldierRules.h"
#include "world/GameWorld.h"

#include <cmath>
#include <cstdlib>

// Runs an enemy who walks until the player is in range, fires one of five shots and then reloads.
// On screen, update() takes at most one branch a step, in the order dying, firing, starting a
// shot, walking. aimAndFire() only stores the shell's start, velocity and release time; a later
// update() creates the shell. onCollision() starts the death that update() counts down, and the
// global count follows construction and destruction.
int bazookaSoldierCount = 0;

namespace {

constexpr float walkSpeed = 40;
constexpr float size = bazookaFrameWidth;
constexpr float bodyWidth = 20, bodyHeight = 38;
constexpr int stationaryRange = 200;
constexpr float reload = 2.0f;
constexpr float deathDuration = 1.7f;
// Closer than this horizontally the shot is vertical; within this of the soldier's chest height, forward.
constexpr float verticalBelow = 30, forwardWithin = 40, chestHeight = 20;

// One of the five shots: the request, how long the soldier is busy, when (left on the timer) the shell
// leaves, its velocity and its start relative to the soldier's feet. A shot aimed sideways turns the soldier
// towards the player and mirrors its x values when he is on the left.
struct ShotKind {
    int request;
    float duration;
    float releaseAt;
    Vec2 velocity;
    Vec2 start;
    bool sideways;
};

// The shell leaves after duration minus releaseAt: here 0.7 - 0.3 = 0.4 seconds into the shot.
constexpr ShotKind forward{BAZOOKA_FIRE_FORWARD, 0.7f, 0.3f, {113, 0}, {30, size - 30}, true};
constexpr ShotKind down{BAZOOKA_FIRE_DOWN, 0.7f, 0.3f, {0, -113}, {-10, size - 50}, false};
constexpr ShotKind up{BAZOOKA_FIRE_UP, 1.3f, 0.6f, {0, 113}, {0, size}, false};
constexpr ShotKind downDiagonal{BAZOOKA_FIRE_DOWN_DIAGONAL, 0.3f, 0.1f, {80, -80}, {15, size - 30 - 10}, true};
constexpr ShotKind upDiagonal{BAZOOKA_FIRE_UP_DIAGONAL, 0.9f, 0.4f, {80, 80}, {15, size - 30 + 10}, true};

}  // namespace

// rollFireRange() reads stationary, so that member must stay declared ahead of fireRange.
BazookaSoldier::BazookaSoldier(Vec2 position, bool stationary)
    : GameObject(Transform(position, Vec2(size, size), Vec2(0.5f, 1))),
      stationary(stationary),
      fireRange(rollFireRange()),
      sprite(id, &transform, textures[TEX_SOLDIER_BAZOOKA], bazookaFrameWidth, bazookaFrameHeight) {
    addBodyBox(Transform(position, Vec2(bodyWidth, bodyHeight), Vec2(0.5f, 1)), false, true);
    gameWorld->addObject(ENEMY, this);
    ++bazookaSoldierCount;
}

BazookaSoldier::~BazookaSoldier() { --bazookaSoldierCount; }

// A walking soldier gets 100 to 199, a stationary one 200.
int BazookaSoldier::rollFireRange() const { return stationary ? stationaryRange : std::rand() % 100 + 100; }

void BazookaSoldier::update() {
    const Transform& body = bodyBoxes.front().transform;
    if (gameWorld->isLeftOfScreen(body)) {
        gameWorld->removeObject(ENEMY, id);
    } else if (!gameWorld->isRightOfScreen(body)) {
        // Off to the right of the screen none of this runs, so his timers stand still until he
        // comes into view; only the fall below goes on.
        const float dx = std::fabs(transform.position.x - gameWorld->player->transform.position.x);
        const bool inRange = static_cast<float>(fireRange) > dx;
        // Tested before the shot, so a soldier killed before the release never fires his pending
        // shell.
        if (deathTimer > 0) {
            velocity.x = 0;
            deathTimer -= deltaTime;
            if (deathTimer <= 0) gameWorld->removeObject(ENEMY, id);
        } else if (fireTimer > 0) {
            velocity.x = 0;
            // shotPending limits the shot to one shell, since the timer stays below fireAt for
            // several steps.
            if (fireTimer <= fireAt && shotPending) {
                new BazookaProyectile(shotPosition, shotVelocity);
                shotPending = false;
            }
            fireTimer -= deltaTime;
        } else if (inRange && fireCooldown <= 0 && gameWorld->isBetweenScreenEdges(body)) {
            // In range but still reloading, no branch here sets velocity.x, so he keeps the speed
            // he had.
            aimAndFire();
        } else if (!inRange && !stationary) {
            walkTowardsPlayer();
        }
        // Runs during the shot as well: of the 2 seconds, a forward shot uses 0.7 and leaves 1.3
        // of waiting.
        if (fireCooldown > 0) fireCooldown -= deltaTime;
    }
    soldierRules::fall(velocity, grounded);
}

void BazookaSoldier::aimAndFire() {
    const Vec2 player = gameWorld->player->transform.position;
    const Vec2 p = transform.position;
    const bool above = p.y > player.y;
    const float toward = p.x > player.x ? -1.0f : 1.0f;
    // The walking speed is still set here, as the firing branch clears it only on the next update.
    if (velocity.x != 0) sprite.request(BAZOOKA_IDLE);
    const ShotKind* shot = nullptr;
    // The vertical test comes first and wins when both match. With the soldier at (100, 0), a
    // player at (120, 10) is shot at straight up, one at (170, 10) forward since |0 + 20 - 10| =
    // 10, and one at (170, 80) diagonally up since |20 - 80| = 60.
    if (std::fabs(p.x - player.x) < verticalBelow)
        shot = above ? &down : &up;
    else if (std::fabs(p.y + chestHeight - player.y) < forwardWithin)
        shot = &forward;
    else
        shot = above ? &downDiagonal : &upDiagonal;
    sprite.request(shot->request);
    fireTimer = shot->duration;
    fireAt = shot->releaseAt;
    // With the player on the left, the diagonal down shot's velocity (80, -80) becomes (-80, -80)
    // and its start x 15 becomes -15.
    const float mirror = shot->sideways ? toward : 1.0f;
    shotVelocity = Vec2(shot->velocity.x * mirror, shot->velocity.y);
    // Fixed now and not aimed again: a player who moves before the release is not followed.
    shotPosition = p + Vec2(shot->start.x * mirror, shot->start.y);
    if (shot->sideways) sprite.face(toward > 0);
    fireCooldown = reload;
    shotPending = true;
    // Rolled anew after each shot, so a walking soldier's next stopping distance differs.
    fireRange = rollFireRange();
}

void BazookaSoldier::walkTowardsPlayer() {
    sprite.request(BAZOOKA_WALK);
    const bool playerLeft = transform.position.x > gameWorld->player->transform.position.x;
    sprite.face(!playerLeft);
    velocity.x = playerLeft ? -walkSpeed : walkSpeed;
}

void BazookaSoldier::onCollision(int kind, Transform& movingBox, const Transform& startBox,
                                 const CollisionBox& otherBox) {
    if (kind == STATIC_BOX) {
        soldierRules::meetStaticBox(velocity, grounded, movingBox, startBox, otherBox, true);
        return;
    }
    if (!soldierRules::killingHit(kind)) return;
    deathTimer = deathDuration;
    // The box is switched off rather than removed because update() still reads bodyBoxes.front()
    // while he dies.
    bodyBoxes.front().active = false;
    sprite.request(BAZOOKA_DIE);
}
