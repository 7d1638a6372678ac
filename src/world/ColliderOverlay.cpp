// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/GameWorld.h"

#include "core/Application.h"
#include "render/ArtFrame.h"

#include <SDL.h>

// The debug overlay: every box the collision pass uses, as outlines over the world, one colour per role.

namespace {

// Draws the boxes of the collision pass as unfilled rectangles, straight through SDL's renderer.
// The renderer's draw colour is shared state: each useColour call holds for every outline until
// the next one, so a colour is set before its group of boxes and a new group must go under the
// right call. Where outlines coincide, the later group covers the earlier one.
struct Colour {
    Uint8 r, g, b;
};

constexpr Colour white{255, 255, 255};
constexpr Colour blue{0, 0, 255};
constexpr Colour green{0, 255, 0};
constexpr Colour yellow{255, 255, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour teal{30, 200, 170};
constexpr Colour purple{102, 0, 204};

void outline(const Transform& t) {
    const SDL_Rect rect = worldToScreen(t);
    SDL_RenderDrawRect(renderer, &rect);
}

// Goes on past an inactive box, while the collision pass ends its scan of a target's bodies there:
// with active, inactive, active, the first and third are both outlined.
void outlineActive(const std::vector<CollisionBox>& boxes) {
    for (const CollisionBox& box : boxes)
        if (box.active) outline(box.transform);
}

void useColour(Colour c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255); }

}  // namespace

void GameWorld::drawColliders() {
    const auto eachObject = [this](std::initializer_list<int> categories, auto draw) {
        for (const int category : categories)
            for (const auto& [id, object] : objects[category]) draw(*object);
    };
    const auto bodies = [](const GameObject& object) { outlineActive(object.bodyBoxes); };
    const auto attacks = [](const GameObject& object) { outlineActive(object.attackBoxes); };

    handArtFrameToRenderer();
    useColour(white);
    outlineActive(staticBoxes);
    useColour(blue);
    outlineActive(screenEdgeBoxes);
    useColour(green);
    // Outside the levels there is no player to show.
    if (player != nullptr && !player->bodyBoxes.empty()) outline(player->bodyBoxes.front().transform);
    eachObject({ENEMY, VEHICLE}, bodies);
    useColour(yellow);
    eachObject({ENEMY}, attacks);
    eachObject({EVENT}, bodies);
    useColour(red);
    // These categories meet the world with their attack boxes, so those are drawn and not their
    // bodies.
    eachObject({PLAYER_SHOT, PLAYER_FLAME, PLAYER_GRENADE, ENEMY_SHOT, EXPLOSION}, attacks);
    useColour(teal);
    eachObject({PICKUP}, bodies);
    useColour(purple);
    // A spawner is shown by its own transform, so it needs no box to be visible.
    eachObject({SPAWNER}, [](const GameObject& object) { outline(object.transform); });
    // The frame's clear uses the draw colour too.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
}
