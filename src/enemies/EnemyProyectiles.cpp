// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/EnemyProyectiles.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SceneMachine.h"
#include "enemies/ExplosionAnimationTables.h"
#include "enemies/Explosions.h"
#include "enemies/RocketDiverAnimationTables.h"
#include "enemies/SoldierAnimationTables.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

namespace {

// Creates the enemies' shots and ends them on contact. Each constructor sets a velocity, adds one
// attack box and registers the shot under ENEMY_SHOT; only the grenade changes its velocity
// afterwards, through gravity. Straight shots end in strike(), falling ones in
// burstOnGroundOrPlayer(); both report a hit through the shared playerHit flag, remove the shot
// and create the burst.
constexpr float gravity = 350;  // the soldiers' own
constexpr float grenadeThrowX = 90;
// Under this gravity the throw peaks 190 * 190 / 700, about 52 units, above its start and is back
// at that height after 1.09 seconds, 98 units along. The survival throw peaks at 63.
constexpr float grenadeThrowY = 190;
constexpr float survivalGrenadeThrowY = 210;  // the arena's soldiers throw higher
constexpr float enemyGrenadeSize = 32;
constexpr float shellSize = bazookaShellFrameSize;

Transform centredOn(Vec2 at, float width, float height) { return Transform(at, Vec2(width, height), Vec2(0.5f, 0.5f)); }

// The end of a straight shot (shell or rocket): a solid wall or the player bursts it at `burst`; a screen
// edge takes it without a burst; one-way platforms let it through.
void strike(GameObject& shot, int kind, const CollisionBox& otherBox, Vec2 burst) {
    const bool wall = kind == STATIC_BOX && !otherBox.platform;
    // Other kinds of contact leave the shot flying.
    if (!wall && kind != SCREEN_EDGE && kind != PLAYER_CONTACT) return;
    if (kind == PLAYER_CONTACT) playerHit = true;
    gameWorld->removeObject(ENEMY_SHOT, shot.id);
    // burst is a copy taken before the removal, so it does not depend on the removed shot.
    if (kind != SCREEN_EDGE) new EnemyGrenadeExpl(burst);
}

}  // namespace

EnemyGrenade::EnemyGrenade(Vec2 at, char direction)
    : GameObject(centredOn(at, enemyGrenadeSize, enemyGrenadeSize)),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_GRENADE_ENEMY], enemyGrenadeAnimation) {
    const bool left = direction == 'L';
    velocity = Vec2(left ? -grenadeThrowX : grenadeThrowX,
                    currentScene == SURVIVAL ? survivalGrenadeThrowY : grenadeThrowY);
    // The box has its own size, smaller than the 32-unit picture, so the picture's rim hits
    // nothing.
    addAttackBox(centredOn(at, enemyGrenadeBoxSize, enemyGrenadeBoxSize), true);
    gameWorld->addObject(ENEMY_SHOT, this);
    if (left) sprite.setFlip(true);
}

// Changes the velocity only; the position follows when the world moves the box.
void EnemyGrenade::update() { velocity.y -= gravity * deltaTime; }

// Takes the box as centred on its position, so half the height leads to its bottom: a 16-unit box
// at y 100 bursts at 92. A screen edge does not end these shots, unlike those in strike().
void burstOnGroundOrPlayer(GameObject& shot, int kind, const Transform& movingBox, const CollisionBox& otherBox,
                           float height) {
    const bool ground = kind == STATIC_BOX && !otherBox.platform;
    if (!ground && kind != PLAYER_CONTACT) return;
    if (kind == PLAYER_CONTACT) playerHit = true;
    gameWorld->removeObject(ENEMY_SHOT, shot.id);
    new EnemyGrenadeExpl(Vec2(movingBox.position.x, movingBox.position.y - height / 2));
}

void EnemyGrenade::onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox& otherBox) {
    burstOnGroundOrPlayer(*this, kind, movingBox, otherBox, enemyGrenadeBoxSize);
}

BazookaProyectile::BazookaProyectile(Vec2 at, Vec2 velocity)
    : GameObject(centredOn(at, shellSize, shellSize)),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_SOLDIER_BAZOOKA], bazookaShellFrameSize,
             bazookaShellFrameSize, bazookaShellAnimation) {
    // The parameter hides the member of the same name, so this-> is needed to set it.
    this->velocity = velocity;
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
}

void BazookaProyectile::onCollision(int kind, Transform&, const Transform&, const CollisionBox& otherBox) {
    strike(*this, kind, otherBox, transform.position);
}

Rocket::Rocket(Vec2 at, Vec2 velocity)
    : GameObject(centredOn(at, rocketFrameWidth, rocketFrameHeight)),
      sprite(id, LAYER_SHOTS, &transform, textures[TEX_ROCKET_DIVER], rocketFrameWidth, rocketFrameHeight,
             rocketAnimation) {
    this->velocity = velocity;
    addAttackBox(true);
    gameWorld->addObject(ENEMY_SHOT, this);
    // The sprite points left.
    if (velocity.x > 0) sprite.setFlip(true);
}

void Rocket::onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox& otherBox) {
    // The burst is placed by its bottom centre, so it is lowered by half the rocket's height to
    // stand level with the rocket's underside.
    strike(*this, kind, otherBox, Vec2(movingBox.position.x, movingBox.position.y - rocketFrameHeight / 2.0f));
}
