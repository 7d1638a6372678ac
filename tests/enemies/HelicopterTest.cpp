// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "support/StandInEffects.h"
#include "support/StandInSheets.h"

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
        // Two distinct sheets, so the hit flash can be told from the plain picture.
        sheets.emplace(std::vector<TextureId>{TEX_VANTOR, TEX_VANTOR_RED});
    }
    void TearDown() override {
        EnemyTest::TearDown();
        effects.reset();
        sheets.reset();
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
    std::optional<StandInSheets> sheets;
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

// What each kind of hit costs: a bullet 1 every time, a flame 4 at most every 0.2 s, an explosion 10 at most
// every 0.083333336 s; landing and walls mean nothing to it. Every hit flashes the sprite red for 0.1 s.
TEST_F(HelicopterTest, EachKindOfHitCostsItsOwnDamageAtItsOwnRate) {
    struct Case {
        int kind;
        int hitsPerFrame;
        int frames;
        int cost;
    };
    const Case cases[] = {
        {SHOT_HIT, 2, 3, 6},
        {FLAME_HIT, 3, 1, 4},        // three flames within 0.2 s cost one flame
        {FLAME_HIT, 1, 14, 8},       // on the first frame and once more 0.2 s later
        {EXPLOSION_HIT, 1, 7, 20},   // on the first frame and once more 0.083 s later
        {STATIC_BOX, 1, 5, 0},
        {SCREEN_EDGE, 1, 5, 0},
        {GRENADE_HIT, 1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.frames);
        restartWorld();
        heldPlayerAt(150);
        Vantor* helicopter = new Vantor(Vec2(150, 130), false, 75, true);
        const float y = helicopter->transform.position.y;
        for (int f = 0; f < c.frames; ++f) {
            for (int h = 0; h < c.hitsPerFrame; ++h) hit(*helicopter, c.kind);
            frame();
        }
        EXPECT_EQ(45 - helicopter->hitPoints, c.cost);
        EXPECT_FLOAT_EQ(helicopter->transform.position.y, y);
        const bool hurt = c.cost > 0;
        EXPECT_EQ(helicopter->sprite.render->texture, textures[hurt ? TEX_VANTOR_RED : TEX_VANTOR]);
        frames(5);
        EXPECT_EQ(helicopter->sprite.render->texture, textures[TEX_VANTOR]);
    }
}

// The hit that empties it does not bring it down; the next of any kind does: 46 bullets from full health,
// one bullet after a flame that left it at -1. It explodes and leaves a letter where its body was, frees the
// camera when told to, and its rotor stops with it.
TEST_F(HelicopterTest, TheHitAfterTheLastPointBringsItDownWithALetterAndTheRotorStops) {
    struct Case {
        int startPoints;
        int finishingKind;  // the hit that empties it
        int expectedPoints;
        bool unlockCamera;
    };
    const Case cases[] = {
        {45, SHOT_HIT, 0, true},
        {3, FLAME_HIT, -1, false},
        {5, EXPLOSION_HIT, -5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startPoints);
        restartWorld();
        cameraLocked = true;
        heldPlayerAt(150);
        Vantor* helicopter = new Vantor(Vec2(150, 130), false, 75, c.unlockCamera);
        const uint32_t id = helicopter->id;
        const int channel = helicopter->rotorChannel;
        const Vec2 body = helicopter->bodyBoxes.front().transform.position;
        helicopter->hitPoints = c.startPoints;
        if (c.finishingKind == SHOT_HIT)
            for (int shot = 1; shot < 45; ++shot) hit(*helicopter, SHOT_HIT);
        hit(*helicopter, c.finishingKind);
        frame();
        ASSERT_TRUE(alive(ENEMY, id));
        EXPECT_EQ(helicopter->hitPoints, c.expectedPoints);
        EXPECT_TRUE(allOf<ExplosionBig>(EXPLOSION).empty());
        ASSERT_TRUE(rotorPlaying(channel));

        hit(*helicopter, SHOT_HIT);
        EXPECT_EQ(cameraLocked, !c.unlockCamera);
        const auto explosions = allOf<ExplosionBig>(EXPLOSION);
        ASSERT_EQ(explosions.size(), 1u);
        EXPECT_FLOAT_EQ(explosions.front()->transform.position.x, body.x);
        EXPECT_FLOAT_EQ(explosions.front()->transform.position.y, body.y);
        const auto letters = allOf<LetterPickup>(PICKUP);
        ASSERT_EQ(letters.size(), 1u);
        const Transform& letter = letters.front()->transform;
        EXPECT_FLOAT_EQ(letter.position.x, body.x);
        EXPECT_FLOAT_EQ(letter.position.y, body.y);
        EXPECT_FLOAT_EQ(letter.size.x, 19);
        EXPECT_FLOAT_EQ(letter.size.y, 12);
        EXPECT_FLOAT_EQ(letter.pivot.x, 0);
        EXPECT_FLOAT_EQ(letter.pivot.y, 1);
        frame();
        EXPECT_FALSE(alive(ENEMY, id));
        EXPECT_FALSE(Mix_Playing(channel));
    }
}

// A real bullet through the collision pass counts like any other hit.
TEST_F(HelicopterTest, PlayerBulletsReachItThroughTheCollisionPass) {
    heldPlayerAt(20);
    Vantor* helicopter = new Vantor(Vec2(150, 130), false, 0, true);
    new Shot(Vec2(60, 170), Vec2(300, 0), PLAYER_SHOT);
    frames(30);
    EXPECT_EQ(helicopter->hitPoints, 44);
}

// Bombs fall at 420 units/s², pass through one-way platforms and burst at their bottom on solid ground; one
// that meets the player bursts on him and hurts him.
TEST_F(HelicopterTest, BombsPassPlatformsAndBurstOnTheGroundOrThePlayer) {
    addBox(100, 60, 100, 8, true);
    heldPlayerAt(400, 200);
    VantorMissile* bomb = new VantorMissile(Vec2(150, 120));
    frames(30);
    ASSERT_TRUE(alive(ENEMY_SHOT, bomb->id));
    EXPECT_NEAR(bomb->velocity.y, -420 * 0.5f, 0.1f);
    EXPECT_EQ(bomb->velocity.x, 0);
    int f = 0;
    const uint32_t id = bomb->id;
    while (alive(ENEMY_SHOT, id) && f < 120) {
        frame();
        ++f;
    }
    ASSERT_FALSE(alive(ENEMY_SHOT, id));
    auto bursts = allOf<EnemyGrenadeExpl>(EXPLOSION);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FLOAT_EQ(bursts.front()->transform.position.x, 150);
    EXPECT_NEAR(bursts.front()->transform.position.y, groundTop, 15);
    EXPECT_FALSE(playerHit);

    restartWorld();
    heldPlayerAt(150, 60);
    new VantorMissile(Vec2(150, 120));
    frames(30);
    EXPECT_TRUE(playerHit);
    EXPECT_TRUE(bombs().empty());
    EXPECT_EQ(allOf<EnemyGrenadeExpl>(EXPLOSION).size(), 1u);
}

// Every code the controller understands, and each turn ending in the facing it reports.
TEST_F(HelicopterTest, TheControllerTurnsAndSettlesIntoEachFacing) {
    heldPlayerAt(150);
    Vantor* helicopter = new Vantor(Vec2(150, 130), false, 0, true);
    AnimationControllerVantor& controller = *helicopter->sprite.controller;
    const int expected[] = {vantorEntry::turningRight, vantorEntry::turningRight, vantorEntry::flyingRight,
                            vantorEntry::turningLeft,  vantorEntry::flyingLeft,   vantorEntry::turningLeft};
    for (int code = 0; code < 6; ++code) {
        SCOPED_TRACE(code);
        controller.frame = 3;
        controller.handleAnimationEvent(code);
        EXPECT_EQ(controller.currentAnimation, expected[code]);
        EXPECT_EQ(controller.frame, 0);  // always from the first frame
    }
    controller.handleAnimationEvent(6);
    EXPECT_EQ(controller.currentAnimation, vantorEntry::turningLeft);
    EXPECT_EQ(controller.frame, 0);
    // Six frames of 1/30 s, then flying left.
    frames(11);
    EXPECT_EQ(controller.currentAnimation, vantorEntry::turningLeft);
    frames(2);
    EXPECT_EQ(controller.currentAnimation, vantorEntry::flyingLeft);
    controller.handleAnimationEvent(vantorRequest::turnRight);
    frames(13);
    EXPECT_EQ(controller.currentAnimation, vantorEntry::flyingRight);
}

// A mirrored helicopter stays mirrored through its turns.
TEST_F(HelicopterTest, AFlippedHelicopterStaysMirroredForItsWholeLife) {
    Walker* player = heldPlayerAt(20);
    Vantor* helicopter = new Vantor(Vec2(250, 130), true, 75, true);
    EXPECT_EQ(helicopter->sprite.render->flip, 1);
    frames(60);
    player->transform.position.x = 1000;
    frames(120);
    EXPECT_EQ(helicopter->sprite.controller->currentAnimation, vantorEntry::flyingRight);
    EXPECT_EQ(helicopter->sprite.render->flip, 1);
}

// The parked helicopter brings down the ruin it sits on: the ruin goes, the rubble picture and its two boxes
// appear, three more big explosions go off over the rubble, and the camera is freed.
TEST_F(HelicopterTest, TheParkedHelicopterTurnsItsHouseIntoRubble) {
    heldPlayerAt(2900, 200);
    Target* house = new Target(Transform(2900, 30, 99, 171, 0, 1), ENEMY);
    const uint32_t houseId = house->id;
    HouseVantor* helicopter = new HouseVantor(Vec2(2930, 200), houseId);
    const uint32_t helicopterId = helicopter->id;
    EXPECT_EQ(helicopter->sprite.render->flip, 1);
    EXPECT_FLOAT_EQ(helicopter->speed, 75);
    const size_t boxesBefore = gameWorld->staticBoxes.size();
    cameraLocked = true;
    helicopter->hitPoints = 0;
    hit(*helicopter, SHOT_HIT);
    frame();
    EXPECT_FALSE(alive(ENEMY, houseId));
    EXPECT_FALSE(alive(ENEMY, helicopterId));
    EXPECT_FALSE(cameraLocked);
    ASSERT_EQ(gameWorld->staticBoxes.size(), boxesBefore + 2);
    const CollisionBox& ledge = gameWorld->staticBoxes[boxesBefore];
    const CollisionBox& floor = gameWorld->staticBoxes[boxesBefore + 1];
    EXPECT_TRUE(ledge.platform);
    EXPECT_FLOAT_EQ(ledge.transform.position.x, 2953);
    EXPECT_FLOAT_EQ(ledge.transform.position.y, 57);
    EXPECT_FLOAT_EQ(ledge.transform.size.x, 28);
    EXPECT_FALSE(floor.platform);
    EXPECT_FLOAT_EQ(floor.transform.position.x, 2900);
    EXPECT_FLOAT_EQ(floor.transform.position.y, 86);
    EXPECT_FLOAT_EQ(floor.transform.size.y, 9);
    const auto rubble = allOf<StaticRenderObject>(SCENERY);
    ASSERT_EQ(rubble.size(), 1u);
    EXPECT_FLOAT_EQ(rubble.front()->transform.position.x, 2890);
    EXPECT_FLOAT_EQ(rubble.front()->transform.size.y, 81);
    const auto explosions = allOf<ExplosionBig>(EXPLOSION);
    ASSERT_EQ(explosions.size(), 4u);
    const float heights[] = {86, 106, 126};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(explosions[i + 1]->transform.position.x, 2900);
        EXPECT_FLOAT_EQ(explosions[i + 1]->transform.position.y, heights[i]);
    }
    EXPECT_EQ(allOf<LetterPickup>(PICKUP).size(), 1u);
}

}  // namespace
