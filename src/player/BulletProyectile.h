// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

class RenderObject;

// What tells one kind of bullet from another.
struct BulletKind {
    float speed;  // units per second at launch
    int horizontalTexture, verticalTexture;
    int length, thickness;  // the sprite's long and short side
    int creationSound;
};

// Everything the player fires or throws at enemies. It adds nothing to a game object; victims learn what
// struck them from the kind of hit they are told.
class PlayerProyectile : public GameObject {
public:
    using GameObject::GameObject;
};

// A shot that flies straight along one of the four directions from the muzzle, drawn by one texture for
// horizontal flight and one for vertical flight. Constructors call launch() once their values are set.
class BulletProyectile : public PlayerProyectile {
public:
    explicit BulletProyectile(Vec2 position);
    ~BulletProyectile() override;

    // Straight bullets: a wall or the view's edge ends them, an enemy too (with the hit sound). Platforms
    // let them pass from any side.
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;
    // Velocity, size and picture for the direction, then registration and the attack box.
    virtual void launch();

    float speed = 0;
    char direction = 'R';  // R, L, U or D
    int horizontalTexture = 0;
    int verticalTexture = 0;
    int length = 0;
    int thickness = 0;
    RenderObject* renderObject = nullptr;
    int creationSound = 0;

protected:
    void setKind(const BulletKind& kind, char direction);
    void playCreationSound() const;
    // Sets the velocity and the size for the direction and registers the picture on the shots layer.
    void aim(SDL_Rect* sourceRect);
    void remove();
};

class PistolBullet : public BulletProyectile {
public:
    PistolBullet(Vec2 position, char direction);
};

// Fired forward it also drifts up or down by the player's jitter.
class HmgBullet : public BulletProyectile {
public:
    HmgBullet(Vec2 position, char direction, int verticalSpeed);
};

// Speeds up along its direction at every update and explodes on whatever it meets.
class RocketLauncherBullet : public BulletProyectile {
public:
    RocketLauncherBullet(Vec2 position, char direction, float shooterVerticalSpeed);

    void update() override;
    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox) override;

    float acceleration = 4;  // per update, not per second
    Vec2 explosionOffset;    // from the moving box to the explosion's centre

private:
    void explode(const Transform& movingBox);
};
