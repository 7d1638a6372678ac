// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/GameObject.h"

// Builds the base that simulated things share: construction takes the next id, the default update
// and onCollision do nothing, and the box helpers append boxes that moveBy then carries along.
uint32_t nextGameObjectId = 0;

CollisionBox::CollisionBox(const Transform& transform, bool platform, bool active)
    : active(active), platform(platform), transform(transform) {}

GameObject::GameObject(const Transform& transform) : transform(transform), id(nextGameObjectId++) {}

void GameObject::update() {}

void GameObject::onCollision(int, Transform&, const Transform&, const CollisionBox&) {}

void GameObject::addBodyBox(const Transform& box, bool platform, bool active) {
    bodyBoxes.emplace_back(box, platform, active);
}

void GameObject::addBodyBox(bool platform, bool active) { addBodyBox(transform, platform, active); }

void GameObject::addAttackBox(const Transform& box, bool active) { attackBoxes.emplace_back(box, false, active); }

void GameObject::addAttackBox(bool active) { addAttackBox(transform, active); }

// The same delta goes to the transform and both box lists, so offsets survive: transform x 10 and
// box x 14, moved by 3, become 13 and 17.
void GameObject::moveBy(Vec2 delta) {
    transform.position += delta;
    for (CollisionBox& box : bodyBoxes) box.transform.position += delta;
    for (CollisionBox& box : attackBoxes) box.transform.position += delta;
}
