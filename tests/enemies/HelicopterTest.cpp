#include "EnemyFixture.h"

#include "support/StandInEffects.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "enemies/Explosions.h"
#include "enemies/HelicopterAnimationTables.h"
#include "enemies/Vantor.h"
#include "player/Pickup.h"
#include "render/RenderObject.h"
#include "render/StaticRenderObject.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The helicopter over the fixture's ground (top at 20) with a stand-in player, under the locked view
// (x 0 to 304).
class HelicopterTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        effects.emplace(std::vector<SoundId>{SFX_HELICOPTER, SFX_BOMB_FALLING, SFX_BIG_EXPLOSION});
        saved[0] = textures[TEX_VANTOR];
        saved[1] = textures[TEX_VANTOR_RED];
        // Two distinct sheets, so the hit flash can be told from the plain picture.
        for (SDL_Texture*& sheet : standIns)
            sheet = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        textures[TEX_VANTOR] = standIns[0];
        textures[TEX_VANTOR_RED] = standIns[1];
    }
    void TearDown() override {
        EnemyTest::TearDown();
        effects.reset();
        textures[TEX_VANTOR] = saved[0];
        textures[TEX_VANTOR_RED] = saved[1];
        for (SDL_Texture* sheet : standIns) SDL_DestroyTexture(sheet);
    }

    // A player that stays where he is put, in the air or on the ground.
    static Walker* heldPlayerAt(float x, float y = groundTop) {
        Walker* player = playerAt(x, y);
        player->gravity = 0;
        return player;
    }
    static std::vector<VantorMissile*> bombs() { return allOf<VantorMissile>(ENEMY_SHOT); }
    static void hit(Vantor& helicopter, int kind) {
        Transform box = helicopter.bodyBoxes.front().transform;
        helicopter.onCollision(kind, box, box, CollisionBox(box, false, true));
    }
    // The frames of `count` at which a new bomb appeared.
    static std::vector<int> bombFrames(int count) {
        std::vector<int> dropped;
        for (int f = 0; f < count; ++f) {
            const size_t before = bombs().size();
            frame();
            if (bombs().size() > before) dropped.push_back(f);
        }
        return dropped;
    }
    // Every complete burst has three bombs 10 or 11 frames apart, and the next burst follows after the pause.
    static void expectBursts(const std::vector<int>& dropped, int bursts) {
        ASSERT_GE(dropped.size(), static_cast<size_t>(3 * bursts));
        for (int i = 1; i < 3 * bursts; ++i) {
            SCOPED_TRACE(i);
            const int gap = dropped[i] - dropped[i - 1];
            if (i % 3 == 0)
                EXPECT_NEAR(gap, (0.16666667f + 0.5833333f) * 60 + 1, 1);
            else
                EXPECT_NEAR(gap, 10.5f, 0.5f);
        }
    }
    static bool rotorPlaying(int channel) { return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel); }

    std::optional<StandInEffects> effects;
    SDL_Texture* saved[2]{};
    SDL_Texture* standIns[2]{};
};

// Created 300 units up, it comes down at 70 units/s and reaches 130 after (300 - 130) / 70 = 2.43 s without a
// bomb; only then the first burst starts. The rotor loops from construction.
TEST_F(HelicopterTest, ItComesDownToCruisingHeightBeforeItDropsAnyBomb) {
    heldPlayerAt(150);
    Vantor* helicopter = new Vantor(Vec2(150.5f, 300), false, 75, true);
    EXPECT_TRUE(rotorPlaying(helicopter->rotorChannel));
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::flyingLeft);
    EXPECT_EQ(helicopter->sprite.layer, LAYER_FOREGROUND);
    const Transform& body = helicopter->bodyBoxes.front().transform;
    EXPECT_FLOAT_EQ(body.size.x, 65);
    EXPECT_FLOAT_EQ(body.size.y, 35);
    EXPECT_FLOAT_EQ(body.position.x, 150.5f);
    EXPECT_FLOAT_EQ(body.position.y, 325);
    int f = 0;
    while (helicopter->transform.position.y > 130 && f < 400) {
        frame();
        ++f;
        ASSERT_TRUE(bombs().empty()) << f;
    }
    EXPECT_NEAR(f / 60.0f, (300 - 130) / 70.0f, 1.0f / 60);
    EXPECT_NEAR(helicopter->transform.position.y, 130, 70.0f / 60);
    frames(2);
    ASSERT_EQ(bombs().size(), 1u);
    const Transform& bomb = bombs().front()->transform;
    EXPECT_NEAR(bomb.position.x, helicopter->transform.position.x, 1);
    EXPECT_NEAR(bomb.position.y, helicopter->transform.position.y + 20, 7);
    EXPECT_EQ(effects->heard(), (std::vector<SoundId>{SFX_HELICOPTER, SFX_BOMB_FALLING}));
}

// Over the player it slows to a stop and keeps bombing: bursts of three, 1/6 s apart, then a pause of about
// 0.58 s and one frame.
TEST_F(HelicopterTest, OverThePlayerItStopsAndBombsInBurstsOfThree) {
    heldPlayerAt(150);
    // Still drifting a little: it brakes to a stop within the 2 units that count as over him.
    Vantor* helicopter = new Vantor(Vec2(150, 130), false, 75, true);
    helicopter->velocity.x = 3;
    const std::vector<int> dropped = bombFrames(300);
    EXPECT_NEAR(helicopter->velocity.x, 0, 0.01f);
    EXPECT_NEAR(helicopter->transform.position.x, 151.5f, 0.1f);
    EXPECT_FLOAT_EQ(helicopter->transform.position.y, 130);
    EXPECT_EQ(dropped.front(), 0);
    expectBursts(dropped, 3);
}

// Chasing leftwards it turns, speeds up to its cruising speed and drifts down at 4 units/s; chasing
// rightwards it turns back and hovers around 130, where each pull back down costs the due bomb one frame but
// never breaks a burst.
TEST_F(HelicopterTest, ItShadowsThePlayerBothWaysAtItsOwnSpeed) {
    Walker* player = heldPlayerAt(20);
    Vantor* helicopter = new Vantor(Vec2(280, 130), false, 75, true);
    frame();
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::turningLeft);
    EXPECT_FLOAT_EQ(helicopter->velocity.y, -4);
    frames(20);
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::flyingLeft);
    frames(100);
    EXPECT_NEAR(helicopter->velocity.x, -75, 2);
    EXPECT_FLOAT_EQ(helicopter->velocity.y, -4);
    EXPECT_LT(helicopter->transform.position.y, 130 - 4 * 1.5f);

    player->transform.position.x = 1000;
    frame();
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::turningRight);
    frames(200);
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::flyingRight);
    EXPECT_NEAR(helicopter->velocity.x, 75, 0.5f);
    // Skip to the start of a burst.
    while (helicopter->bombsInBurst != 0 || helicopter->bombTimer > 0) frame();
    const std::vector<int> dropped = bombFrames(400);
    EXPECT_NEAR(helicopter->transform.position.y, 130, 0.2f);
    expectBursts(dropped, 4);
    EXPECT_NE(helicopter->sprite.render->flip, 1);
}

}  // namespace
