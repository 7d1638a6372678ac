// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/LevelBuilder.h"

#include "core/Assets.h"
#include "render/AnimatedObject.h"
#include "render/ParallaxBackground.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

// Turns a level's layout records into live objects: a record's position, size and pivot become a
// Transform, which goes to a render object or, as a CollisionBox, to gameWorld. The add functions
// return nothing and keep no pointer. They read textures and gameWorld at the moment of the call,
// so both must be ready before a level's buildContent uses them.
Transform pictureTransform(const LevelPicture& picture) {
    return Transform(picture.x, picture.y, picture.width, picture.height, picture.pivotX, picture.pivotY);
}

CollisionBox collisionBox(const StaticBox& box) {
    return CollisionBox(Transform(box.x, box.y, box.width, box.height, box.pivotX, box.pivotY), box.platform, true);
}

Vec2 at(Placement p) { return Vec2(p.x, p.y); }

// Pivot (0, 1) anchors the box at its bottom-left corner: an area at (0, 0) of 1000 by 200 covers
// y 0 to 200.
Transform triggerBox(const TriggerArea& area) { return Transform(area.x, area.y, area.width, area.height, 0, 1); }

// The pictures register themselves with the world, which owns them.
void addStaticPicture(const LevelPicture& picture, int layer, int texture) {
    new StaticRenderObject(pictureTransform(picture), layer, textures[texture], nullptr);
}

void addAnimatedPicture(const LevelPicture& picture, int layer, int texture) {
    new AnimatedObject(pictureTransform(picture), textures[texture], picture.frameTime, picture.frameCount, layer,
                       picture.vertical, true, nullptr);
}

void addParallax(const ParallaxPicture& backdrop, int texture) {
    new ParallaxBackground(pictureTransform(backdrop.picture), backdrop.factor, textures[texture],
                           backdrop.picture.frameCount, nullptr);
}

void addBox(const StaticBox& box) { gameWorld->addStaticBox(collisionBox(box)); }
