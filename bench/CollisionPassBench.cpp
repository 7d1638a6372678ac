// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FrameTimer.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "world/GameWorld.h"
#include "world/StaticBoxRules.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float quayTop = 54;
constexpr float muzzleX = 100;

// A soldier's body on a quay: it walks its beat under gravity and meets the level's boxes with the game's
// own box rules, landing on the quay every frame.
class QuayWalker : public GameObject {
public:
    QuayWalker(float x, float speed, float beatLeft = 20, float beatRight = 284)
        : GameObject(Transform(x, quayTop, 20, 38, 0.5f, 1)), beatLeft(beatLeft), beatRight(beatRight) {
        velocity.x = speed;
        addBodyBox(false, true);
    }

    void update() override {
        const float x = transform.position.x;
        if ((x < beatLeft && velocity.x < 0) || (x > beatRight && velocity.x > 0)) velocity.x = -velocity.x;
        velocity.y -= 350 * deltaTime;
    }

    void onCollision(int kind, Transform& movingBox, const Transform& startBox, const CollisionBox& other) override {
        if (kind != STATIC_BOX) return;
        if (boxRules::land(movingBox, startBox, other.transform)) {
            velocity.y = 0;
            return;
        }
        if (other.platform) return;
        if (boxRules::ceiling(movingBox, startBox, other.transform)) velocity.y = 0;
        boxRules::wallOnRight(movingBox, startBox, other.transform);
        boxRules::wallOnLeft(movingBox, startBox, other.transform);
    }

private:
    float beatLeft;
    float beatRight;
};

// A pistol shot that flies right through the crowd and, at the view's edge or past `range`, starts again from
// its muzzle, so the number of shots in the air stays the same from frame to frame.
class LoopingShot : public GameObject {
public:
    LoopingShot(float x, float muzzle = muzzleX, float range = 1e9f)
        : GameObject(Transform(x, quayTop + 20, 6, 4, 0.5f, 0.5f)), muzzle(muzzle), range(range) {
        velocity.x = 300;
        addAttackBox(true);
    }

    void update() override {
        if (transform.position.x > muzzle + range) moveBy(Vec2(muzzle - transform.position.x, 0));
    }

    void onCollision(int kind, Transform& movingBox, const Transform&, const CollisionBox&) override {
        if (kind == SCREEN_EDGE) movingBox.position.x = muzzle;
    }

private:
    float muzzle;
    float range;
};

// A world of its own for one benchmark, with the view at the level's start and its screen edges; the game's
// world is put back afterwards.
class BenchWorld {
public:
    BenchWorld() : gameOwn(gameWorld) {
        gameWorld = &world;
        deltaTime = 1.0f / 60;
        cameraLocked = false;
        cameraFollowMode = 0;
        camera.position = cameraTarget.position = Vec2(152, 112);
        world.addScreenEdgeBoxes();
        world.player = new QuayWalker(90, 0);
    }
    ~BenchWorld() {
        world.clear();
        gameWorld = gameOwn;
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // The world's step as a level runs it: every object's update, the collision pass, the removals. Items are
    // the bodies and shots moved.
    void run(benchmark::State& state) {
        for (auto _ : state) {
            world.update();
            world.resolveCollisions();
            world.processRemovals();
        }
        const size_t moved = 1 + world.objects[ENEMY].size() + world.objects[PLAYER_SHOT].size();
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(moved));
    }

    GameWorld world;

private:
    GameWorld* gameOwn;
};

// Level 1's static boxes and screen edges: the player standing on the quay, range(0) soldiers walking around
// it and a quarter as many shots in the air.
void collisionPassOnLevel1(benchmark::State& state) {
    BenchWorld bench;
    for (const StaticBox& box : level1::allBoxes) bench.world.addStaticBox(collisionBox(box));
    const int soldiers = static_cast<int>(state.range(0));
    for (int i = 0; i < soldiers; ++i)
        bench.world.addObject(ENEMY, new QuayWalker(20.0f + (i * 53) % 264, i % 2 == 0 ? 40.0f : -40.0f));
    for (int i = 0; i < (soldiers + 3) / 4; ++i)
        bench.world.addObject(PLAYER_SHOT, new LoopingShot(muzzleX + (i * 41) % 200));
    bench.run(state);
}
BENCHMARK(collisionPassOnLevel1)->ArgName("soldiers")->Arg(1)->Arg(20)->Arg(100);

// The same on a level that grows with the crowd: a row of bays, each a quay with a raised platform and a
// wall, eight soldiers walking it and two shots crossing it, so the crowd's density stays Level 1's busiest.
// Time per item should stay flat from 10 to 10,000 bodies.
void collisionPassOnGrowingLevel(benchmark::State& state) {
    constexpr float bayWidth = 300;
    constexpr int soldiersPerBay = 8;
    BenchWorld bench;
    const int soldiers = static_cast<int>(state.range(0));
    for (int bay = 0; bay < (soldiers + soldiersPerBay - 1) / soldiersPerBay; ++bay) {
        const float x = static_cast<float>(bay) * bayWidth;
        bench.world.addStaticBox(collisionBox({x, quayTop, bayWidth, 40}));
        bench.world.addStaticBox(collisionBox({x + 110, quayTop + 50, 80, 6, 0, 1, true}));
        bench.world.addStaticBox(collisionBox({x + bayWidth - 12, quayTop + 30, 12, 30}));
    }
    for (int i = 0; i < soldiers; ++i) {
        const float bay = static_cast<float>(i / soldiersPerBay) * bayWidth;
        const float speed = i % 2 == 0 ? 40.0f : -40.0f;
        bench.world.addObject(ENEMY, new QuayWalker(bay + 20.0f + static_cast<float>((i * 53) % 250), speed,
                                                    bay + 20, bay + bayWidth - 30));
    }
    for (int i = 0; i < (soldiers + 3) / 4; ++i) {
        const float muzzle = static_cast<float>(i / (soldiersPerBay / 4)) * bayWidth + 10;
        bench.world.addObject(PLAYER_SHOT, new LoopingShot(muzzle + static_cast<float>((i * 97) % 250), muzzle, 270));
    }
    bench.run(state);
}
BENCHMARK(collisionPassOnGrowingLevel)->ArgName("bodies")->RangeMultiplier(10)->Range(10, 10000);

}  // namespace
