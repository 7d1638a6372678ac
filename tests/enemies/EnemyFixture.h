#pragma once

#include "support/WorldFixture.h"

#include "core/Random.h"
#include "render/AnimationManager.h"

#include <cstdlib>

// A world with a long flat ground (top at 20) under the level camera, both random sources seeded, and frames
// that step the animations after the world, as the game loop does.
class EnemyTest : public WorldTest {
protected:
    static constexpr float groundTop = 20;

    void SetUp() override {
        WorldTest::SetUp();
        std::srand(7);
        seedRandomUnit(7);
        addBox(-500, 0, 3000, groundTop, false);
        // The view stays where the level starts it, whatever the player does.
        cameraLocked = true;
    }

    static void frame(float seconds = 1.0f / 60) {
        step(seconds);
        animationManager.stepAll();
    }
    static void frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    static bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }
    static int countOf(int category) { return static_cast<int>(gameWorld->objects[category].size()); }

    // A player standing on the ground.
    static Walker* playerAt(float x, float y = groundTop) { return placePlayer(Vec2(x, y)); }
};
