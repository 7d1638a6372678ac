// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/WorldFixture.h"

#include "core/Random.h"
#include "core/SceneMachine.h"
#include "render/AnimationManager.h"

#include <cstdlib>
#include <functional>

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
    // Frames played as if in another scene (the survival arena changes what some enemies do).
    static void framesIn(int scene, int count) {
        const int before = currentScene;
        currentScene = scene;
        frames(count);
        currentScene = before;
    }
    // An empty world again: the ground and the view's edges, nothing else.
    static void restartWorld() {
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
    }
    static bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }
    static int countOf(int category) { return static_cast<int>(gameWorld->objects[category].size()); }

    // Seeds rand() so that its next value satisfies `wanted`.
    static void seedSoThat(const std::function<bool(int)>& wanted) {
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (wanted(std::rand())) {
                std::srand(seed);
                return;
            }
        }
    }

    // A player standing on the ground.
    static Walker* playerAt(float x, float y = groundTop) { return placePlayer(Vec2(x, y)); }
};
