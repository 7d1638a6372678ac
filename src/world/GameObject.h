// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <vector>

// One rectangle that can be touched (a body box) or that hits (an attack box). Copied by value.
struct CollisionBox {
    bool active;
    bool platform;  // static boxes only: a one-way platform
    Transform transform;

    CollisionBox(const Transform& transform, bool platform, bool active);
};

// What a collision report is about; see the collision pass for who receives which.
enum CollisionKind : int {
    STATIC_BOX,
    SCREEN_EDGE,
    RIGHT_SCREEN_EDGE,
    LEFT_SCREEN_EDGE,
    ENEMY_CONTACT,
    VEHICLE_CONTACT,
    SHOT_HIT,
    GRENADE_HIT,
    FLAME_HIT,
    EXPLOSION_HIT,
    PLAYER_CONTACT,
};

// Every simulated thing of a level. Ids come from one counter that is never reset, so they follow creation
// order for the whole run; the world and the render scene both order by them.
class GameObject {
public:
    explicit GameObject(const Transform& transform);
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    virtual void update();
    // movingBox is this frame's move of the first box; what the receiver does to it becomes the move.
    virtual void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& otherBox);

    void addBodyBox(const Transform& box, bool platform, bool active);
    void addBodyBox(bool platform, bool active);
    void addAttackBox(const Transform& box, bool active);
    void addAttackBox(bool active);
    // Boxes are copies, not views of the transform: every move goes through here.
    void moveBy(Vec2 delta);

    bool removed = false;
    Transform transform;
    uint32_t id;
    Vec2 velocity;
    std::vector<CollisionBox> bodyBoxes;
    std::vector<CollisionBox> attackBoxes;
};

extern uint32_t nextGameObjectId;
