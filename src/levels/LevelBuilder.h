// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"
#include "world/GameObject.h"

#include <array>
#include <cstddef>

// The building blocks of a level's load, from its layout tables: pictures in the world and static boxes.
Transform pictureTransform(const LevelPicture& picture);
CollisionBox collisionBox(const StaticBox& box);
// Where a level places an actor or a building: a point in the world.
Vec2 at(Placement p);
// A spawner's area, a trigger's box: a level area by its bottom-left corner.
Transform triggerBox(const TriggerArea& area);

void addStaticPicture(const LevelPicture& picture, int layer, int texture);
// An animation of the picture's size that loops by itself (frameCount frames, stacked when vertical).
void addAnimatedPicture(const LevelPicture& picture, int layer, int texture);
void addParallax(const ParallaxPicture& backdrop, int texture);
void addBox(const StaticBox& box);

template <size_t N>
void addBoxes(const std::array<StaticBox, N>& boxes) {
    for (const StaticBox& box : boxes) addBox(box);
}
