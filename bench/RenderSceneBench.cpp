// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "enemies/ExplosionAnimationTables.h"
#include "enemies/SoldierAnimation.h"
#include "enemies/SoldierAnimationTables.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "render/AnimationManager.h"
#include "render/ArtFrame.h"
#include "render/RenderScene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Soldier sprites spread over the view, each on its own frame of the real soldier sheet, half of them
// mirrored, on the actors' and the shots' layers.
class SpriteCrowd {
public:
    SpriteCrowd(RenderScene& scene, int count) : scene(scene) {
        places.reserve(count);
        for (int i = 0; i < count; ++i) {
            places.emplace_back(Vec2(10.0f + (i * 37) % 290, 30.0f + (i * 23) % 180), Vec2(soldierFrameWidth),
                                Vec2(0.5f, 1));
            SDL_Rect* frame = new SDL_Rect{soldierFrameWidth * (i % 8), 0, soldierFrameWidth, soldierFrameHeight};
            const int layer = i % 4 == 3 ? LAYER_SHOTS : LAYER_ACTORS;
            RenderObject* sprite = scene.addRenderObject(static_cast<uint32_t>(i), layer, &places.back(),
                                                         textures[TEX_SOLDIER], frame);
            sprite->flip = i % 2;
            sprites.push_back(sprite);
        }
    }
    ~SpriteCrowd() {
        for (uint32_t id = 0; id < places.size(); ++id) scene.removeRenderObject(id, ALL_LAYERS);
    }
    SpriteCrowd(const SpriteCrowd&) = delete;
    SpriteCrowd& operator=(const SpriteCrowd&) = delete;

    std::vector<RenderObject*> sprites;

private:
    RenderScene& scene;
    std::vector<Transform> places;
};

// The draw is flushed each time: the renderer batches its copies, and the pixels are only drawn at the flush.
void drawAndFlush(benchmark::State& state, RenderScene& scene) {
    camera.position = Vec2(152, 112);
    for (auto _ : state) {
        scene.draw();
        SDL_RenderFlush(renderer);
    }
}

// The render scene's draw of range(0) sprites through the level's start camera on the software renderer, from
// the camera fit to the last copy. Nothing clears the screen between draws: a copy costs the same on any picture.
void renderSceneDraw(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    RenderScene scene;
    const SpriteCrowd crowd(scene, static_cast<int>(state.range(0)));
    drawAndFlush(state, scene);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(renderSceneDraw)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMicrosecond);

// The boss's death sequence in one frame: range(0) big explosions (one a frame, in slow motion, so about 180
// at once at the end) over the view, every frame of the strip in turn, composed at the art's resolution and
// scaled to the window as a frame is; with the game's own copies of opaque runs (ownRuns:1) or the renderer's
// blended copies (ownRuns:0).
void explosionCrowdFrame(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    RenderScene scene;
    const StripAnimation& big = explosionBigAnimation;
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform> places;
    places.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        places.emplace_back(Vec2(152.0f - 50.0f + static_cast<float>((i * 37) % 100), 40.0f + static_cast<float>((i * 53) % 150)),
                            Vec2(static_cast<float>(big.frameWidth), static_cast<float>(big.frameHeight)), Vec2(0.5f, 1));
        const int frame = i % big.record.frameCount;
        scene.addRenderObject(static_cast<uint32_t>(i), LAYER_FOREGROUND, &places.back(), textures[TEX_EXPLOSIONS],
                              new SDL_Rect{frame * big.frameWidth, big.record.stripOffset, big.frameWidth, big.frameHeight});
    }
    copiesOwnRuns = state.range(1) != 0;
    camera.position = Vec2(152, 112);
    for (auto _ : state) {
        beginArtFrame();
        scene.draw();
        endArtFrame();
    }
    copiesOwnRuns = true;
    state.SetItemsProcessed(state.iterations() * count);
    for (uint32_t id = 0; id < places.size(); ++id) scene.removeRenderObject(id, ALL_LAYERS);
}
BENCHMARK(explosionCrowdFrame)->ArgsProduct({{20, 180}, {0, 1}})->ArgNames({"explosions", "ownRuns"})->Unit(benchmark::kMicrosecond);

// The one picture behind Level 1, 4153 by 374 and drawn whole (no source rectangle) as the level does, through
// the start camera. The software renderer scales it into a scratch surface of the whole destination (12459 by
// 1122 pixels in the 912 by 660 window) before clipping, so this one copy weighs most in a software frame.
void fullLevelPictureDraw(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    RenderScene scene;
    Transform picture = pictureTransform(level1::fullLevel);
    scene.addRenderObject(0, LAYER_SCENERY, &picture, textures[TEX_FULL_LEVEL], nullptr);
    drawAndFlush(state, scene);
    state.SetItemsProcessed(state.iterations());
    scene.removeRenderObject(0, ALL_LAYERS);
}
BENCHMARK(fullLevelPictureDraw)->Unit(benchmark::kMicrosecond);

// The animation manager's step over range(0) soldier controllers walking and idling on the real soldier
// table, writing the source rectangles of their sprites; no drawing.
void animationManagerStep(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    RenderScene scene;
    const SpriteCrowd crowd(scene, static_cast<int>(state.range(0)));
    AnimationManager manager;
    for (size_t i = 0; i < crowd.sprites.size(); ++i) {
        AnimationController* soldier = new AnimationControllerSoldier(crowd.sprites[i]);
        soldier->handleAnimationEvent(i % 3 == 0 ? SOLDIER_IDLE : SOLDIER_WALK);
        manager.add(soldier);
    }
    deltaTime = 1.0f / 60;
    for (auto _ : state) manager.stepAll();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    while (!manager.controllers.empty()) manager.remove(manager.controllers.back());
}
BENCHMARK(animationManagerStep)->RangeMultiplier(8)->Range(8, 4096);

}  // namespace
