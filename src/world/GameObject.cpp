#include "world/GameObject.h"

uint32_t nextGameObjectId = 0;

CollisionBox::CollisionBox(const Transform& transform, bool platform, bool active)
    : active(active), platform(platform), transform(transform) {}

GameObject::GameObject(const Transform& transform) : transform(transform), id(nextGameObjectId++) {}

void GameObject::update() {}

void GameObject::onCollision(int, Transform&, const Transform&, const CollisionBox&) {}
