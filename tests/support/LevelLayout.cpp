// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelLayout.h"

#include <gtest/gtest.h>

// Looks hand-written keys up among the loaded level's objects and checks their creation order by
// comparing ids. Class and position must match exactly, with no tolerance, and the player is a
// candidate whatever category the key names.
const GameObject* find(const Key& key) {
    std::vector<const GameObject*> candidates;
    if (key.type == typeid(*gameWorld->player)) candidates.push_back(gameWorld->player);
    for (const auto& [id, object] : gameWorld->objects[key.category]) candidates.push_back(object);
    for (const GameObject* o : candidates) {
        const Transform& t = o->transform;
        if (typeid(*o) != key.type || t.position.x != key.x || t.position.y != key.y) continue;
        // A width of 0 leaves the size uncompared, height included.
        if (key.width > 0 && (t.size.x != key.width || t.size.y != key.height)) continue;
        if (key.check) key.check(*o);
        return o;
    }
    return nullptr;
}

void expectInOrder(const std::vector<Key>& keys) {
    const GameObject* previous = nullptr;
    for (const Key& key : keys) {
        SCOPED_TRACE(key.what);
        const GameObject* object = find(key);
        // A missing object ends the whole check here, while a wrong order is only recorded and the
        // walk goes on.
        ASSERT_NE(object, nullptr) << "missing";
        if (previous != nullptr) {
            EXPECT_GT(object->id, previous->id) << "created before the key above it";
        }
        previous = object;
    }
}
