// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "support/ScreenPixels.h"

#include "core/Application.h"
#include "render/ArtFrame.h"

namespace {

using ColliderOverlayTest = WorldTest;

// Runs one art frame holding nothing but the collider overlay and returns the window's pixels. The
// draw colour is set to black before the frame begins, so a pixel the overlay leaves alone reads
// back as black.
ScreenPixels drawOverlay() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    beginArtFrame();
    gameWorld->drawColliders();
    endArtFrame();
    return readScreen();
}

// World point to window pixel at the default 912 x 660 window (3 pixels a unit) with the view on x 0 to 304,
// y 2 to 222.
int px(float x) { return static_cast<int>(x * 3); }
// World y grows upwards and window y downwards, so y is measured from the top of the view: y 40
// gives (222 - 40) * 3 = 546.
int py(float y) { return static_cast<int>((222 - y) * 3); }

TEST_F(ColliderOverlayTest, OutlinesEachKindOfBoxInItsColour) {
    cameraLocked = true;
    struct Case {
        const char* what;
        float left, bottom;  // of a 40 x 20 box
        SDL_Color colour;
    };
    const Case cases[] = {
        {"level box", 20, 30, {255, 255, 255, 255}},       {"player body", 80, 30, {0, 255, 0, 255}},
        {"shot", 140, 30, {255, 0, 0, 255}},               {"pickup", 200, 30, {30, 200, 170, 255}},
        {"enemy attack", 20, 120, {255, 255, 0, 255}},     {"spawner area", 80, 120, {102, 0, 204, 255}},
    };
    // The anchor 0, 1 puts the position at the box's bottom left corner, so left and bottom lead
    // straight to the pixels sampled below.
    const auto box = [](const Case& c) { return Transform(c.left, c.bottom, 40, 20, 0, 1); };
    gameWorld->addStaticBox(CollisionBox(box(cases[0]), false, true));
    Walker* player = placePlayer(Vec2(0, 0));
    player->bodyBoxes.front() = CollisionBox(box(cases[1]), false, false);  // drawn even while off
    Shot* shot = new Shot(Vec2(0, 0), Vec2(0, 0), PLAYER_SHOT);
    shot->attackBoxes.front().transform = box(cases[2]);
    new Target(box(cases[3]), PICKUP);
    // The body stands at x -100, outside the view, so the attack box is the only part of this
    // enemy that can show.
    Target* enemy = new Target(Transform(-100, 0, 1, 1, 0, 1), ENEMY);
    enemy->addAttackBox(box(cases[4]), true);
    gameWorld->addObject(SPAWNER, new GameObject(box(cases[5])));

    const ScreenPixels screen = drawOverlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(screen.at(px(c.left), py(c.bottom + 10)), c.colour);  // left edge
        EXPECT_EQ(screen.at(px(c.left + 20), py(c.bottom + 10)), (SDL_Color{0, 0, 0, 255}));  // inside
    }
    // The next frame still clears to black.
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    EXPECT_EQ(r + g + b, 0);
}

// The static boxes must be drawn while the world's player is null, and the sampled left edge of
// the inactive one must stay black.
TEST_F(ColliderOverlayTest, DrawsOutsideTheLevelsWithoutAPlayer) {
    gameWorld->addStaticBox(CollisionBox(Transform(20, 30, 40, 20, 0, 1), false, true));
    gameWorld->addStaticBox(CollisionBox(Transform(100, 30, 40, 20, 0, 1), false, false));
    const ScreenPixels screen = drawOverlay();
    EXPECT_EQ(screen.at(px(20), py(40)), (SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(screen.at(px(100), py(40)), (SDL_Color{0, 0, 0, 255}));  // a switched-off box is not drawn
}

}  // namespace
