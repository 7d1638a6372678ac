// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/BulletProyectile.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Sound.h"
#include "enemies/Explosions.h"
#include "player/WeaponAnimationTables.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <SDL_render.h>

namespace {

// Every bullet starts as this small box at the muzzle; launch() gives it its sprite's size.
const Vec2 muzzleBoxSize(10, 6);

constexpr BulletKind pistolBullet{450, TEX_BULLET, TEX_BULLET_ROT, pistolBulletSprite.length,
                                   pistolBulletSprite.thickness, SFX_GUN_SHOT};
constexpr BulletKind hmgBullet{350, TEX_HMG_BULLET, TEX_HMG_BULLET_ROT, hmgBulletSprite.length,
                               hmgBulletSprite.thickness, SFX_GUN_SHOT};
// The rocket leaves much slower than the other bullets because its update() keeps adding speed.
constexpr BulletKind rocket{80, TEX_ROCKET_LAUNCHER_BULLET, TEX_ROCKET_LAUNCHER_BULLET_ROT,
                            rocketLauncherBulletSprite.length, rocketLauncherBulletSprite.thickness, SFX_FLAME_SHOT};

bool horizontal(char direction) { return direction == 'R' || direction == 'L'; }

}  // namespace

// The pivot is the centre, so when aim() changes the size the bullet stays centred on the muzzle
// point.
BulletProyectile::BulletProyectile(Vec2 position) : PlayerProyectile(Transform(position, muzzleBoxSize, Vec2(0.5f, 0.5f))) {}

BulletProyectile::~BulletProyectile() { renderScene->removeRenderObject(id, LAYER_SHOTS); }

// Must run before launch(), because aim() reads the speed, direction, textures and size stored
// here.
void BulletProyectile::setKind(const BulletKind& kind, char direction) {
    speed = kind.speed;
    this->direction = direction;
    horizontalTexture = kind.horizontalTexture;
    verticalTexture = kind.verticalTexture;
    length = kind.length;
    thickness = kind.thickness;
    creationSound = kind.creationSound;
}

void BulletProyectile::playCreationSound() const { sound->playSound(soundChunks[creationSound]); }

// Only the velocity along the direction is written. A vertical speed set beforehand survives for
// 'R' and 'L' and is overwritten for 'U' and 'D'. Any character other than R, L or U counts as
// down.
void BulletProyectile::aim(SDL_Rect* sourceRect) {
    int texture = horizontalTexture;
    int flip = SDL_FLIP_NONE;
    switch (direction) {
    case 'R': velocity.x = speed; break;
    case 'L':
        velocity.x = -speed;
        flip = SDL_FLIP_HORIZONTAL;
        break;
    case 'U': velocity.y = speed; break;
    default:
        velocity.y = -speed;
        flip = SDL_FLIP_VERTICAL;
        break;
    }
    if (horizontal(direction)) {
        transform.size = Vec2(static_cast<float>(length), static_cast<float>(thickness));
    } else {
        // For vertical flight the sides swap, so the long side stands upright and matches the
        // vertical texture.
        transform.size = Vec2(static_cast<float>(thickness), static_cast<float>(length));
        texture = verticalTexture;
    }
    renderObject = renderScene->addRenderObject(id, LAYER_SHOTS, &transform, textures[texture], sourceRect);
    renderObject->flip = flip;
}

// aim() comes first so that the transform has the sprite's size before the attack box is added.
// Called from a constructor, a virtual function resolves to the class being built, so a subclass
// with its own launch() must call it from its own constructor.
void BulletProyectile::launch() {
    aim(nullptr);
    gameWorld->addObject(PLAYER_SHOT, this);
    addAttackBox(true);
}

// Valid only for bullets registered as PLAYER_SHOT; a subclass that registers under another kind
// has to remove itself under that kind.
void BulletProyectile::remove() { gameWorld->removeObject(PLAYER_SHOT, id); }

void BulletProyectile::onCollision(int kind, Transform&, const Transform&, const CollisionBox& otherBox) {
    switch (kind) {
    case STATIC_BOX:
        if (!otherBox.platform) remove();
        break;
    case SCREEN_EDGE: remove(); break;
    case ENEMY_CONTACT:
        remove();
        sound->panChannel(sound->playSound(soundChunks[SFX_ON_HIT]), screenPan(transform));
        break;
    default: break;
    }
}

PistolBullet::PistolBullet(Vec2 position, char direction) : BulletProyectile(position) {
    setKind(pistolBullet, direction);
    launch();
    playCreationSound();
}

HmgBullet::HmgBullet(Vec2 position, char direction, int verticalSpeed) : BulletProyectile(position) {
    setKind(hmgBullet, direction);
    // Set before launch(), which leaves it alone in horizontal flight: 'R' with 20 flies at (350,
    // 20), while 'U' ends with a vertical speed of 350.
    velocity.y = static_cast<float>(verticalSpeed);
    launch();
    playCreationSound();
}

RocketLauncherBullet::RocketLauncherBullet(Vec2 position, char direction, float shooterVerticalSpeed)
    : BulletProyectile(position) {
    setKind(rocket, direction);
    // A quarter of the shooter's vertical speed carries over, 40 becoming 10, but only for 'L' and
    // 'R'; launch() replaces it for the vertical directions.
    velocity.y = shooterVerticalSpeed / 4;
    launch();
    playCreationSound();
    // The blast goes off at the rocket's nose, a little below its line.
    const float ahead = static_cast<float>(length);
    const float below = static_cast<float>(thickness);
    // The offset needs the length and thickness from setKind(). As y grows upward, a negative y
    // lies below the rocket.
    switch (direction) {
    case 'D': explosionOffset = Vec2(0, -below); break;
    case 'L': explosionOffset = Vec2(-ahead, -below); break;
    case 'R': explosionOffset = Vec2(ahead, -below); break;
    default: explosionOffset = Vec2(0, below); break;
    }
}

void RocketLauncherBullet::update() {
    // The push is per update; while paused (no time passes) it would pile up and fling the rocket away.
    if (deltaTime <= 0) return;
    // Each update adds 4 along the flight axis only, so ten updates take a rocket from 80 to 120
    // and leave any sideways drift unchanged.
    switch (direction) {
    case 'R': velocity.x += acceleration; break;
    case 'L': velocity.x -= acceleration; break;
    case 'U': velocity.y += acceleration; break;
    default: velocity.y -= acceleration; break;
    }
}

void RocketLauncherBullet::explode(const Transform& movingBox) {
    remove();
    new RocketExplosion(movingBox.position + explosionOffset);
}

// Replaces the base handler rather than extending it, so the ordinary hit sound is not played from
// here. Platforms are still passed through.
void RocketLauncherBullet::onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox& otherBox) {
    if (kind == SCREEN_EDGE || kind == ENEMY_CONTACT || (kind == STATIC_BOX && !otherBox.platform)) explode(movingBox);
}
