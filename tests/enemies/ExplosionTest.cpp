// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MixerTap.h"
#include "support/WorldFixture.h"

#include "core/Assets.h"
#include "enemies/Explosions.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "render/AnimationManager.h"
#include "render/Geometry.h"
#include "render/RenderScene.h"

#include <SDL_mixer.h>

#include <vector>

namespace {

// A second of silence standing in for the big explosion's sound, so a test can hear whether it played.
class ExplosionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        saved = soundChunks[SFX_BIG_EXPLOSION];
        // Mix_QuickLoad_RAW does not copy the samples: the chunk points into the vector, which
        // therefore has to outlive it and must not be resized.
        soundChunks[SFX_BIG_EXPLOSION] = standIn = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
        // Channel -1 means all of them; anything still playing would make heard() true before the
        // test has made a sound.
        Mix_HaltChannel(-1);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Mix_HaltChannel(-1);
        soundChunks[SFX_BIG_EXPLOSION] = saved;
        Mix_FreeChunk(standIn);
    }
    static bool heard() { return Mix_Playing(-1) > 0; }

    // One second at 44100 samples a second, with two channels of two bytes each: 44100 * 4 =
    // 176400.
    std::vector<Uint8> samples = std::vector<Uint8>(176400, 0);
    Mix_Chunk* standIn = nullptr;
    Mix_Chunk* saved = nullptr;
};

bool alive(uint32_t id) { return gameWorld->objects[EXPLOSION].count(id) == 1; }

// A blast is heard from where it stands across the screen, its side in full and the other side down to
// 30% at the screen's edge.
TEST_F(ExplosionTest, ABlastIsHeardFromWhereItStandsOnTheScreen) {
    MixerTap tap;
    soundChunks[SFX_BIG_EXPLOSION] = tap.steady;
    effectsVolume = 100;
    sound->applyVolumes();
    struct Case {
        float across;  // 0 the left edge of the view, 1 the right
        double rightOverLeft;
    };
    const float left = camera.topLeft().x, width = camera.size.x;
    // At the left edge the right side is at 30% and the left in full, a ratio of 0.3; in the
    // middle they are equal; at the right edge it is 1 / 0.3, about 3.33.
    for (const Case c : {Case{0, 0.3}, Case{0.5f, 1}, Case{1, 1 / 0.3}}) {
        new ExplosionBig(Vec2(left + c.across * width, camera.position.y), false);
        const MixerTap::Sides heard = tap.listen();
        ASSERT_GT(heard.left + heard.right, 1000) << "the mixer did not run";
        // The tolerance is 3% of the expected ratio: 0.009 at the left edge, 0.1 at the right.
        EXPECT_NEAR(heard.right / heard.left, c.rightOverLeft, 0.03 * c.rightOverLeft) << "at " << c.across;
        // Stops this blast so that the next one is measured alone.
        Mix_HaltChannel(-1);
        gameWorld->clear();
    }
    soundChunks[SFX_BIG_EXPLOSION] = standIn;
}

TEST_F(ExplosionTest, LargeExplosionsKillOnlyInTheirFirstTenthOfASecondAndGoAfterSevenTenths) {
    struct Case {
        const char* what;
        bool rocket;
    };
    for (const Case c : {Case{"big", false}, Case{"rocket", true}}) {
        SCOPED_TRACE(c.what);
        Target* early = new Target(Transform(200, 0, 20, 40, 0.5f, 1), ENEMY);
        Target* tank = new Target(Transform(210, 0, 60, 40, 0.5f, 1), VEHICLE);
        // The rocket's box reaches 50 above and below its point, so from y 20 it covers -30 to 70,
        // while the big one's covers 0 to 100. Both reach the targets.
        const GameObject* blast = c.rocket ? static_cast<GameObject*>(new RocketExplosion(Vec2(200, 20)))
                                           : new ExplosionBig(Vec2(200, 0), false);
        const uint32_t id = blast->id;
        steps(3, 0.03f);  // ages 0.03, 0.06, 0.09: harmful in each
        EXPECT_EQ(early->count(EXPLOSION_HIT), 3);
        EXPECT_EQ(tank->count(EXPLOSION_HIT), 3);
        // Added at age 0.09, so the first step it sees brings the blast to 0.12, past the harmful
        // tenth of a second.
        Target* late = new Target(Transform(200, 0, 20, 40, 0.5f, 1), ENEMY);
        steps(20, 0.03f);  // to 0.69
        EXPECT_EQ(early->count(EXPLOSION_HIT), 3);
        EXPECT_EQ(late->count(EXPLOSION_HIT), 0);
        EXPECT_TRUE(alive(id));
        // This step takes the age from 0.69 to 0.72, past the 0.7 s it lasts.
        step(0.03f);
        EXPECT_FALSE(alive(id));
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
    }
}

TEST_F(ExplosionTest, TheBigExplosionStandsOnItsPointAndTheRocketsIsCentredOnIt) {
    const ExplosionBig* big = new ExplosionBig(Vec2(100, 30), false);
    const RocketExplosion* rocket = new RocketExplosion(Vec2(100, 30));
    const EnemyGrenadeExpl* small = new EnemyGrenadeExpl(Vec2(100, 30));
    struct Case {
        const GameObject* blast;
        float bottom, top;
        int layer;
    };
    // No step has run, so these are the boxes as constructed: 100 high for the two large
    // explosions and 32 for the small one.
    for (const Case& c : {Case{big, 30, 130, LAYER_FOREGROUND}, Case{rocket, -20, 80, LAYER_SHOTS},
                          Case{small, 30, 62, LAYER_SHOTS}}) {
        const Transform& box = c.blast->attackBoxes.front().transform;
        EXPECT_FLOAT_EQ(box.bottomRight().y, c.bottom);
        EXPECT_FLOAT_EQ(box.topLeft().y, c.top);
        EXPECT_FLOAT_EQ((box.topLeft().x + box.bottomRight().x) / 2, 100);
        EXPECT_EQ(renderScene->layers[c.layer].count(c.blast->id), 1u);
    }
}

TEST_F(ExplosionTest, TheBigExplosionCanBeSilentTheRocketsNever) {
    struct Case {
        const char* what;
        bool silent;
        bool rocket;
        bool heard;
    };
    // The rocket's explosion takes no silent argument, so the true in its row changes nothing and
    // it is still heard.
    for (const Case& c : {Case{"loud", false, false, true}, Case{"silent", true, false, false},
                          Case{"rocket", false, true, true}}) {
        SCOPED_TRACE(c.what);
        Mix_HaltChannel(-1);
        if (c.rocket)
            new RocketExplosion(Vec2(0, 0));
        else
            new ExplosionBig(Vec2(0, 0), c.silent);
        EXPECT_EQ(heard(), c.heard);
    }
}

TEST_F(ExplosionTest, TheSmallBurstHurtsNobodyAndLastsFortyUpdatesEvenWhilePaused) {
    Target* soldier = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
    const uint32_t id = (new EnemyGrenadeExpl(Vec2(100, 0)))->id;
    steps(20);
    // Zero time steps count like any others, as the burst's life is measured in updates: 20 + 19 =
    // 39 leave it alive and the next one, the 40th, ends it.
    steps(19, 0.0f);
    EXPECT_TRUE(alive(id));
    // No contact of any kind was recorded, not merely no EXPLOSION_HIT.
    EXPECT_TRUE(soldier->contacts.empty());
    step(0.0f);
    EXPECT_FALSE(alive(id));
}

TEST_F(ExplosionTest, AnExplosionTakesItsPictureAndAnimationWithIt) {
    // Counted first, so the test looks at the change and not at how many controllers exist
    // already.
    const size_t controllers = animationManager.controllers.size();
    ExplosionBig* blast = new ExplosionBig(Vec2(0, 0), true);
    const uint32_t id = blast->id;
    EXPECT_EQ(animationManager.controllers.size(), controllers + 1);
    gameWorld->removeObject(EXPLOSION, id);
    // No update runs between the request and the checks, so the removal alone has to take the
    // controller and the picture away.
    gameWorld->processRemovals();
    EXPECT_EQ(animationManager.controllers.size(), controllers);
    // Every layer is searched, not just the foreground one the big explosion is drawn in.
    for (const auto& layer : renderScene->layers) EXPECT_EQ(layer.count(id), 0u);
}

}  // namespace
