#include "core/FrameTimer.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "world/GameWorld.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the world's step and collision pass on Level 1's boxes, with `range(0)` soldiers walking the
// quay and as many shots in the air: the linear scans the pass is built on.
void collisionPassOnLevel1(benchmark::State& state) {
    GameWorld world;
    gameWorld = &world;
    deltaTime = 1.0f / 60;
    camera.position = cameraTarget.position = Vec2(152, 112);
    world.addScreenEdgeBoxes();
    for (const StaticBox& box : level1::allBoxes) world.addStaticBox(collisionBox(box));
    world.player = new GameObject(Transform(90, 54, 20, 38, 0.5f, 1));
    world.player->addBodyBox(false, true);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* soldier = new GameObject(Transform(100.0f + 10 * i, 54, 20, 38, 0.5f, 1));
        soldier->addBodyBox(false, true);
        world.addObject(ENEMY, soldier);
        GameObject* shot = new GameObject(Transform(95.0f + 10 * i, 70, 6, 4, 0.5f, 0.5f));
        shot->addAttackBox(true);
        world.addObject(PLAYER_SHOT, shot);
    }
    for (auto _ : state) {
        world.update();
        world.resolveCollisions();
        world.processRemovals();
    }
    world.clear();
    gameWorld = nullptr;
}
BENCHMARK(collisionPassOnLevel1)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
