// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"
#include "world/GameWorld.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

// Key objects of a loaded level, written down by hand from the level's design: what stands where, of which
// kind, and in which order (construction order fixes the ids, and so the update and draw order).

// One object the level must hold: its class exactly, where its transform stands and, when given, its size.
struct Key {
    std::string what;
    int category;
    const std::type_info& type;
    float x, y;
    float width = 0, height = 0;
    std::function<void(const GameObject&)> check = nullptr;
};

// The object, or null when the level has none like it; the player stands in no category.
const GameObject* find(const Key& key);
// Every key is there, each created after the one before it.
void expectInOrder(const std::vector<Key>& keys);

template <class T>
int countOf(int category) {
    int n = 0;
    for (const auto& [id, object] : gameWorld->objects[category]) n += typeid(*object) == typeid(T);
    return n;
}
