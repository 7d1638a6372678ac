// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "support/StandInEffects.h"
#include "support/StandInSheets.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "enemies/Explosions.h"
#include "enemies/Mordak.h"
#include "enemies/TankAnimationTables.h"
#include "levels/LevelRun.h"
#include "player/Player.h"
#include "render/RenderObject.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace {

// The tank on the fixture's ground with a player of the real player's frame (120 x 85): standing on the
// same ground his middle is 21.5 below the tank's top, a low target.
class TankTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // After the harness has opened the audio.
        effects.emplace(std::vector<SoundId>{SFX_TANK_ROLL, SFX_FLAME1});
        // Two distinct sheets, so the hit flash can be told from the plain picture.
        sheets.emplace(std::vector<TextureId>{TEX_MORDAKO, TEX_MORDAKO_RED});
    }
    void TearDown() override {
        EnemyTest::TearDown();
        effects.reset();
        sheets.reset();
    }

    static Walker* playerOfFullSize(float x, float y = groundTop) {
        Walker* player = playerAt(x, y);
        player->transform.size = Vec2(120, 85);
        return player;
    }
    // A player held in the air at `y`, where the tank aims the raised barrel.
    static Walker* playerHighAt(float x, float y) {
        Walker* player = playerOfFullSize(x, y);
        player->gravity = 0;
        return player;
    }
    static Mordak* tankAt(float x, bool facingLeft = true) {
        Mordak* tank = new Mordak(Vec2(x, groundTop), facingLeft);
        frame();  // settles on the ground
        return tank;
    }
    static bool engineRunning(const Mordak& tank) {
        return tank.engineChannel >= 0 && Mix_Playing(tank.engineChannel) && !Mix_Paused(tank.engineChannel);
    }
    static std::vector<MordakProyectile*> shells() { return allOf<MordakProyectile>(ENEMY_SHOT); }

    // Seeds the standard generator so that the next rand() % 4 is `roll`.
    static void nextRollIs(int roll) {
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (std::rand() % 4 != roll) continue;
            std::srand(seed);
            return;
        }
    }

    std::optional<StandInEffects> effects;
    std::optional<StandInSheets> sheets;
};

// A distant player is approached at 40 units/s, forwards or backwards, with the engine heard; the tank stops
// 140 units from a player level with it and 250 from one more than 30 above its top, and the engine pauses.
TEST_F(TankTest, ItDrivesUpToThePlayerWithTheEngineRunningAndStopsInRange) {
    struct Case {
        float playerX, playerY;
        bool high;
        float tankX;
        float stopAt;  // the tank's x once it stands
    };
    const Case cases[] = {
        {20, groundTop, false, 230, 160},  // in front (the sheet faces left)
        {280, groundTop, false, 70, 140},  // behind: it backs up to him
        {10, 100, true, 290, 260},         // above: the longer range of the raised barrel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tankX);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        if (c.high)
            playerHighAt(c.playerX, c.playerY);
        else
            playerOfFullSize(c.playerX);
        Mordak* tank = tankAt(c.tankX);
        const float speed = c.playerX < c.tankX ? -40 : 40;
        frames(10);
        EXPECT_FLOAT_EQ(tank->velocity.x, speed);
        EXPECT_TRUE(engineRunning(*tank)) << tank->engineChannel;
        EXPECT_EQ(tank->sprite.controller->currentAnimation, mordakEntry::driving);
        EXPECT_FLOAT_EQ(tank->transform.position.y, groundTop);
        const float before = tank->transform.position.x;
        frames(30);
        EXPECT_NEAR(tank->transform.position.x - before, speed / 2, 0.01f);
        // Before its first decision at 3 s it has arrived.
        for (int f = 0; f < 120 && tank->velocity.x != 0; ++f) frame();
        EXPECT_FLOAT_EQ(tank->velocity.x, 0);
        EXPECT_NEAR(tank->transform.position.x, c.stopAt, 1);
        EXPECT_FALSE(engineRunning(*tank));
        EXPECT_EQ(tank->engineChannel >= 0 && Mix_Paused(tank->engineChannel), 1);
        EXPECT_EQ(tank->sprite.controller->currentAnimation, mordakEntry::standing);
        EXPECT_TRUE(shells().empty());
    }
}

// The four salvos: animation, length and the moments the two shells leave, from where they leave and how
// they fly. The shells always go towards the player, whichever way the tank faces.
TEST_F(TankTest, EachSalvoFiresTwoShellsOnItsOwnScheduleTowardsThePlayer) {
    struct Case {
        bool facingLeft;
        float playerX, playerY;
        int entry;
        float length, first, second;
        Vec2 offset, velocity;  // the first shell's start from the tank's position, and its velocity
    };
    const Case cases[] = {
        {true, 80, groundTop, mordakEntry::salvoLowFront, 0.9338f, 0.0667f, 0.5336f, {-32, 39}, {-150, 20}},
        {false, 80, groundTop, mordakEntry::salvoLowRear, 2.001f, 0.6003f, 1.0672f, {-32, 39}, {-150, 20}},
        {true, 280, groundTop, mordakEntry::salvoLowRear, 2.001f, 0.6003f, 1.0672f, {32, 39}, {150, 20}},
        {true, 40, 110, mordakEntry::salvoHighFront, 1.334f, 0.2668f, 0.7337f, {-7, 64}, {-50, 100}},
        {true, 250, 110, mordakEntry::salvoHighRear, 1.6008f, 0.4002f, 0.8671f, {7, 64}, {50, 100}},
    };
    const float dt = 1.0f / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry * 10 + c.facingLeft);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        if (c.playerY > groundTop)
            playerHighAt(c.playerX, c.playerY);
        else
            playerOfFullSize(c.playerX);
        Mordak* tank = tankAt(180, c.facingLeft);
        ASSERT_FLOAT_EQ(tank->velocity.x, 0);  // in range from the start
        nextRollIs(2);
        tank->thinkCooldown = 0;
        frame();
        ASSERT_GT(tank->salvoTimer, 0);
        EXPECT_EQ(tank->sprite.controller->currentAnimation, c.entry);
        EXPECT_FLOAT_EQ(tank->salvoTimer, c.length);
        EXPECT_FLOAT_EQ(tank->thinkCooldown, 3.5f - dt);
        EXPECT_EQ(tank->shellsLeft, 2);
        int firstFrame = 0, secondFrame = 0, lastSalvoFrame = 0;
        Vec2 start, velocity;
        std::set<uint32_t> fired;
        for (int f = 1; f <= 200; ++f) {
            frame();
            if (tank->salvoTimer > 0) lastSalvoFrame = f;
            for (const MordakProyectile* shell : shells()) {
                if (!fired.insert(shell->id).second) continue;
                (fired.size() == 1 ? firstFrame : secondFrame) = f;
                if (fired.size() > 1) continue;
                // Created in the tank's update, moved once by the collision pass.
                velocity = shell->velocity;
                start = shell->transform.position - velocity * dt;
            }
            EXPECT_FLOAT_EQ(tank->velocity.x, 0);
        }
        EXPECT_EQ(fired.size(), 2u);
        EXPECT_NEAR(firstFrame * dt, c.first, dt);
        EXPECT_NEAR(secondFrame * dt, c.second, dt);
        EXPECT_NEAR(lastSalvoFrame * dt, c.length, dt);
        EXPECT_NEAR(start.x - tank->transform.position.x, c.offset.x, 0.01f);
        EXPECT_NEAR(start.y - tank->transform.position.y, c.offset.y, 2 * dt * std::fabs(c.velocity.y));
        EXPECT_FLOAT_EQ(velocity.x, c.velocity.x);
        EXPECT_NEAR(velocity.y, c.velocity.y, 116.67f * dt);
        EXPECT_EQ(tank->shellsLeft, 0);
        EXPECT_EQ(tank->sprite.controller->currentAnimation, mordakEntry::standing);
    }
}

// Standing, each decision rolls rand() % 4: 1 drives forwards for 1.5 s, 0 backs up for 1.5 s only when the
// player is near or behind (otherwise it fires, like 2 and 3).
TEST_F(TankTest, ARollDecidesBetweenBackingUpDrivingForwardsAndASalvo) {
    struct Case {
        int roll;
        float playerX;
        float move;  // over the 1.5 s, 0 for a salvo
    };
    const Case cases[] = {
        {1, 80, -60},   // forwards: towards its front, to the left
        {0, 80, 0},     // in front and not near: a salvo, not a reverse
        {0, 260, 60},   // behind: backs away to the right
        {0, 150, 60},   // near, in front
        {2, 150, 0},
        {3, 260, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll * 1000 + c.playerX);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        playerOfFullSize(c.playerX)->gravity = 0;
        Mordak* tank = tankAt(180);
        const float start = tank->transform.position.x;
        nextRollIs(c.roll);
        tank->thinkCooldown = 0;
        frame();
        EXPECT_EQ(tank->salvoTimer > 0, c.move == 0);
        EXPECT_EQ(tank->backTimer > 0, c.move > 0);
        EXPECT_EQ(tank->forwardTimer > 0, c.move < 0);
        if (c.move != 0) {
            int driving = 0;
            for (; driving < 200 && (tank->backTimer > 0 || tank->forwardTimer > 0); ++driving) {
                frame();
                EXPECT_EQ(tank->sprite.controller->currentAnimation, mordakEntry::driving);
            }
            EXPECT_NEAR(driving, 90, 1);
            EXPECT_NEAR(tank->transform.position.x - start, c.move, 1);
            // Its countdown ran out while it drove: it stops and decides again at once.
            nextRollIs(2);
            frame();
            EXPECT_FLOAT_EQ(tank->velocity.x, 0);
            EXPECT_GT(tank->salvoTimer, 0);
        }
    }
}

// The first decision waits 3 s, later ones 3.5 s after each salvo; the countdown also runs while driving.
TEST_F(TankTest, DecisionsComeThreeSecondsInAndThenEveryThreeAndAHalfAfterASalvo) {
    playerOfFullSize(100)->gravity = 0;
    Mordak* tank = tankAt(180);
    std::vector<int> salvoStarts;
    for (int f = 1; f <= 8 * 60; ++f) {
        const float before = tank->salvoTimer;
        nextRollIs(2);
        frame();
        if (tank->salvoTimer > before) salvoStarts.push_back(f);
    }
    ASSERT_EQ(salvoStarts.size(), 2u);
    EXPECT_NEAR(salvoStarts[0] / 60.0f, 3, 2.0f / 60);
    EXPECT_NEAR((salvoStarts[1] - salvoStarts[0]) / 60.0f, 3.5f, 2.0f / 60);
}

// Bullets cost a point each and the sprite turns red for a tenth of a second; the thirtieth destroys it:
// no more hits land, it plays its wreck, the engine stops with the wreck's removal at 1.4674 s.
TEST_F(TankTest, ThirtyBulletsFlashItRedAndLeaveAWreckThatGoesAfterItsTime) {
    playerOfFullSize(100)->gravity = 0;
    Mordak* tank = tankAt(180);
    tank->thinkCooldown = 1000;  // it only stands
    const uint32_t id = tank->id;
    const int channel = tank->engineChannel;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(tank->sprite.render->texture, textures[TEX_MORDAKO]);
    for (int shot = 1; shot <= 29; ++shot) {
        new Shot(Vec2(150, 30), Vec2(300, 0), PLAYER_SHOT);
        frame();
        ASSERT_EQ(tank->hitPoints, 30 - shot);
        // The hit lands in the collision pass; the next update shows it.
        frame();
        EXPECT_EQ(tank->sprite.render->texture, textures[TEX_MORDAKO_RED]);
        frames(4);
        EXPECT_EQ(tank->sprite.render->texture, textures[TEX_MORDAKO_RED]);
        frames(3);
        EXPECT_EQ(tank->sprite.render->texture, textures[TEX_MORDAKO]);
    }
    new Shot(Vec2(150, 30), Vec2(300, 0), PLAYER_SHOT);
    frame();
    EXPECT_EQ(tank->hitPoints, 0);
    EXPECT_FLOAT_EQ(tank->deathTimer, 1.4674f);
    EXPECT_FALSE(tank->bodyBoxes.front().active);
    EXPECT_EQ(tank->sprite.controller->currentAnimation, mordakEntry::destroyed);
    // The wreck is no longer hit, nor does it touch the player.
    Shot* late = new Shot(Vec2(150, 30), Vec2(300, 0), PLAYER_SHOT);
    int lateHits = 0;
    late->react = [&](int kind, Transform&, const Transform&, const CollisionBox&) { lateHits += kind == ENEMY_CONTACT; };
    int f = 0;
    while (alive(VEHICLE, id) && f < 200) {
        frame();
        ++f;
    }
    EXPECT_EQ(lateHits, 0);
    EXPECT_EQ(f, 89);  // the first update at or past 1.4674 s
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_TRUE(allOf<GameObject>(EXPLOSION).empty());  // the wreck is its own explosion
}

// Flames cost a point at most every tenth of a second; an explosion costs one on every frame it is live,
// and grenades themselves nothing.
TEST_F(TankTest, FlamesHurtEveryTenthOfASecondAndAnExplosionEveryFrame) {
    playerOfFullSize(100)->gravity = 0;
    Mordak* tank = tankAt(180);
    tank->thinkCooldown = 1000;
    Transform box = tank->bodyBoxes.front().transform;
    const CollisionBox flame(box, false, true);
    for (int f = 0; f < 60; ++f) {
        frame();
        tank->onCollision(FLAME_HIT, box, box, flame);
        tank->onCollision(GRENADE_HIT, box, box, flame);
    }
    EXPECT_GE(30 - tank->hitPoints, 9);
    EXPECT_LE(30 - tank->hitPoints, 10);
    const int before = tank->hitPoints;
    new ExplosionBig(Vec2(180, groundTop), true);
    frames(30);
    EXPECT_NEAR(before - tank->hitPoints, 6, 1);
}

// Off the view it waits ahead and is dropped behind, except in the arena, where it always acts.
TEST_F(TankTest, AheadOfTheViewItWaitsBehindItIsRemovedAndInTheArenaItActsAnywhere) {
    playerOfFullSize(100);
    Mordak* ahead = tankAt(400);
    // Behind the view it goes in its first frame: only its id may be kept.
    const uint32_t behindId = (new Mordak(Vec2(-100, groundTop), false))->id;
    frames(61);
    EXPECT_FLOAT_EQ(ahead->transform.position.x, 400);
    EXPECT_FLOAT_EQ(ahead->transform.position.y, groundTop);  // it still falls and lands
    EXPECT_FALSE(engineRunning(*ahead));
    EXPECT_FALSE(alive(VEHICLE, behindId));

    const int scene = currentScene;
    currentScene = SURVIVAL;
    Mordak* far = tankAt(-200, false);
    const uint32_t farId = far->id;
    frames(30);
    ASSERT_TRUE(alive(VEHICLE, farId));
    EXPECT_GT(far->transform.position.x, -200);
    EXPECT_LT(ahead->transform.position.x, 400);
    currentScene = scene;
}

// A shell rises and falls at 116.67 units/s², flies through one-way platforms and bursts at its bottom on
// solid ground or on the player, whom it hurts.
TEST_F(TankTest, ShellsArcThroughPlatformsAndBurstOnGroundOrOnThePlayer) {
    playerOfFullSize(20)->gravity = 0;
    addBox(120, 60, 40, 12, true);
    MordakProyectile* shell = new MordakProyectile(Vec2(200, 70), Vec2(-50, 100));
    const uint32_t id = shell->id;
    float peak = 0;
    while (alive(ENEMY_SHOT, id)) {
        frame();
        if (alive(ENEMY_SHOT, id)) peak = std::max(peak, shell->transform.position.y);
    }
    EXPECT_NEAR(peak, 70 + 100 * 100 / (2 * 116.666664f), 2);
    const auto bursts = allOf<EnemyGrenadeExpl>(EXPLOSION);
    ASSERT_EQ(bursts.size(), 1u);
    // At the shell's bottom, just inside the ground it touched.
    EXPECT_LE(bursts.front()->transform.position.y, groundTop);
    EXPECT_GT(bursts.front()->transform.position.y, groundTop - 4);
    EXPECT_FALSE(playerHit);

    gameWorld->clear();
    gameWorld->addScreenEdgeBoxes();
    addBox(-500, 0, 3000, groundTop, false);
    playerOfFullSize(60)->gravity = 0;
    new MordakProyectile(Vec2(150, 60), Vec2(-150, 20));
    frames(60);
    EXPECT_TRUE(playerHit);
    EXPECT_TRUE(shells().empty());
    EXPECT_EQ(allOf<EnemyGrenadeExpl>(EXPLOSION).size(), 1u);
}

// A tank that drives into a wall stops against it instead of passing through.
TEST_F(TankTest, AWallStopsItsDrive) {
    playerOfFullSize(20);
    addBox(200, groundTop, 20, 100, false);
    Mordak* tank = tankAt(280);
    frames(120);
    EXPECT_NEAR(tank->transform.position.x, 220 + 32, 1);
    EXPECT_FLOAT_EQ(tank->transform.position.y, groundTop);
}

// The real player: his pistol's bullets, fired on the ground, meet the tank's body, and thirty of them
// destroy it; walking into it kills him.
TEST_F(TankTest, ThePlayersPistolDestroysItAndTouchingItKills) {
    lives = 3;
    playerDying = false;
    playerRespawning = false;
    currentWeapon = PISTOL;
    Player* player = new Player(Vec2(60, groundTop));
    gameWorld->player = player;
    // Out of the invulnerability that covers the first seconds after start-up.
    player->lastHitTime = static_cast<float>(SDL_GetTicks()) / 1000 - 2 * player->invulnerableTime;
    Mordak* tank = tankAt(190);
    tank->thinkCooldown = 1000;  // it only stands
    const uint32_t id = tank->id;
    int presses = 0;
    for (; presses < 40 && tank->deathTimer <= 0; ++presses) {
        keyShoot = true;
        frames(10);
        ASSERT_LE(tank->hitPoints, 30 - presses);  // no bullet but the one in flight misses
    }
    keyShoot = false;
    EXPECT_EQ(tank->hitPoints, 0);
    EXPECT_LE(presses, 31);
    frames(100);
    EXPECT_FALSE(alive(VEHICLE, id));

    Mordak* second = tankAt(120);
    second->thinkCooldown = 1000;
    EXPECT_FALSE(playerHit);
    keyRight = true;
    frames(60);
    keyRight = false;
    EXPECT_TRUE(playerDying);
}

}  // namespace
