// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "support/ByteFiles.h"
#include "support/StandInEffects.h"
#include "support/StandInMusic.h"
#include "support/StandInSheets.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/SaveData.h"
#include "enemies/Explosions.h"
#include "enemies/FinalBossAnimationTables.h"
#include "enemies/Gorvalind.h"
#include "enemies/PlasmaShots.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The two machines and what tells them apart.
struct Variant {
    const char* name;
    Gorvalind* (*make)(Vec2 position);
    float hitPoints;
    float ballSize;
    float boltSpeed;
};
const Variant normal{"normal", [](Vec2 p) -> Gorvalind* { return new Gorvalind(p); }, 200, 10, 140};
const Variant hard{"hard", [](Vec2 p) -> Gorvalind* { return new GorvalindHard(p); }, 400, 20, 240};
const std::reference_wrapper<const Variant> variants[] = {normal, hard};

// The machine against the right of the locked view (x 0 to 304) on the fixture's ground, its body box from
// x 244 to 296, with a stand-in player far to its left. Stand-ins for its sheets, the fade texture, its
// sounds and the stage-clear music let the tests see tints and hear what plays.
class GorvalindTest : public EnemyTest {
protected:
    static constexpr float bossX = 250;
    static constexpr float bodyX = bossX + 20;
    static constexpr float playerX = 60;

    void SetUp() override {
        EnemyTest::SetUp();
        sheets.emplace(std::vector<TextureId>{TEX_GORVALIND_CANNON, TEX_WHITE, TEX_LASER});
        effects.emplace(std::vector<SoundId>{SFX_PLUM, SFX_CONTRAPTION2, SFX_LASER2, SFX_LASER4, SFX_LASER8});
        music.emplace(MUS_STAGE_CLEAR);
        sceneBefore = currentScene;
        std::memset(medals, 0, sizeof medals);
    }
    void TearDown() override {
        EnemyTest::TearDown();
        currentScene = sceneBefore;
        levelCleared = false;
        timerRunning = true;
        timeScale = 1;
        std::memset(medals, 0, sizeof medals);
        music.reset();
        effects.reset();
        sheets.reset();
    }

    static Gorvalind* boss(const Variant& v = normal) { return v.make(Vec2(bossX, groundTop)); }
    static void hit(Gorvalind& machine, int kind, int times = 1) {
        Transform box = machine.bodyBoxes.front().transform;
        for (int i = 0; i < times; ++i) machine.onCollision(kind, box, box, CollisionBox(box, false, true));
    }
    static SDL_Color tintOf(TextureId texture) {
        SDL_Color c{0, 0, 0, 255};
        SDL_GetTextureColorMod(textures[texture], &c.r, &c.g, &c.b);
        return c;
    }
    static void expectTint(TextureId texture, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Color c = tintOf(texture);
        EXPECT_EQ(c.r, r);
        EXPECT_EQ(c.g, g);
        EXPECT_EQ(c.b, b);
    }
    // A player that stays where he is put.
    static Walker* heldPlayerAt(float x, float y) {
        Walker* player = playerAt(x, y);
        player->gravity = 0;
        return player;
    }
    // A fresh machine brought down by one last bullet, before any frame of its death; its id.
    static uint32_t defeated(const Variant& v = normal) {
        Gorvalind* machine = boss(v);
        machine->hitPoints = 1;
        hit(*machine, SHOT_HIT);
        return machine->id;
    }
    static Gorvalind& theBoss(uint32_t id) { return *static_cast<Gorvalind*>(gameWorld->objects[ENEMY].at(id)); }

    std::optional<StandInSheets> sheets;
    std::optional<StandInEffects> effects;
    std::optional<StandInMusic> music;
    int sceneBefore = 0;
};

// Real bullets through the collision pass, one a frame: each costs 1, the second phase starts on the frame
// after the one that reaches half, and the last bullet of 200 (400 for the hard machine) defeats it: slow
// motion, the run timer stopped, the stage-clear music.
TEST_F(GorvalindTest, ItTakesItsHitPointsInBulletsWithTheSecondPhaseFromHalf) {
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        restartWorld();
        playerAt(playerX);
        Gorvalind* machine = boss(v);
        EXPECT_FLOAT_EQ(machine->maxHitPoints, v.hitPoints);
        const int bullets = static_cast<int>(v.hitPoints);
        int phaseTwoAt = 0;
        for (int bullet = 1; bullet <= bullets; ++bullet) {
            new Shot(Vec2(bodyX - 30, 60), Vec2(60, 0), PLAYER_SHOT);
            frame();
            ASSERT_FLOAT_EQ(machine->hitPoints, v.hitPoints - static_cast<float>(bullet));
            if (phaseTwoAt == 0 && machine->phase == 2) phaseTwoAt = bullet;
            if (bullet < bullets) {
                ASSERT_FALSE(machine->dying) << bullet;
                ASSERT_FLOAT_EQ(timeScale, 1);
            }
        }
        EXPECT_EQ(phaseTwoAt, bullets / 2 + 1);
        EXPECT_TRUE(machine->dying);
        EXPECT_FLOAT_EQ(timeScale, 0.25f);
        EXPECT_FALSE(timerRunning);
        EXPECT_TRUE(music->playing());
        music->silence();
        timeScale = 1;
        timerRunning = true;
    }
}

// A bullet costs 1 every time, a flame 4 at most every 0.2 s, an explosion 10 at most every 0.083333336 s;
// the level's boxes, the view's edges and grenades mean nothing to it. Every damaging hit turns its sheet
// red, fading back to white within 0.1 s.
TEST_F(GorvalindTest, EachKindOfHitCostsItsOwnDamageAtItsOwnRate) {
    struct Case {
        int kind;
        int hitsPerFrame;
        int frames;
        float cost;
    };
    const Case cases[] = {
        {SHOT_HIT, 3, 2, 6},
        {FLAME_HIT, 3, 1, 4},
        {FLAME_HIT, 1, 14, 8},       // on the first frame and once more 0.2 s later
        {EXPLOSION_HIT, 3, 1, 10},
        {EXPLOSION_HIT, 1, 7, 20},   // on the first frame and once more 0.083 s later
        {EXPLOSION_HIT, 1, 12, 20},
        {EXPLOSION_HIT, 1, 13, 30},
        {STATIC_BOX, 1, 5, 0},
        {SCREEN_EDGE, 1, 5, 0},
        {GRENADE_HIT, 1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.frames);
        restartWorld();
        playerAt(playerX);
        Gorvalind* machine = boss();
        for (int f = 0; f < c.frames; ++f) {
            hit(*machine, c.kind, c.hitsPerFrame);
            frame();
            if (f == 0) expectTint(TEX_GORVALIND_CANNON, 255, c.cost > 0 ? 0 : 255, c.cost > 0 ? 0 : 255);
        }
        EXPECT_FLOAT_EQ(200 - machine->hitPoints, c.cost);
        frames(7);
        expectTint(TEX_GORVALIND_CANNON, 255, 255, 255);
    }
}

// The mortar starts at the bottom of its sweep, so it opens with a volley: three balls about 0.18, 0.45 and
// 0.80 s in, lobbed at the player, each 10 units/s shorter than the one before; the volley's start, middle
// and end animations follow one another, then the mortar rises to the second pose. After a pause it sweeps
// up 0.3 a frame, 100 frames from 50 to 80, and the next volley plays in the second pose.
TEST_F(GorvalindTest, ItLobsAVolleyOfThreeAtEachEndOfItsSweep) {
    playerAt(playerX);
    Gorvalind* machine = boss();
    const AnimationControllerBoss& controller = *machine->sprite.controller;
    std::vector<int> ballFrames, entries;
    std::vector<uint32_t> balls;
    std::vector<Vec2> launches;
    int sweepFrames = 0, secondVolleyAt = 0;
    for (int f = 0; f < 400 && secondVolleyAt == 0; ++f) {
        const float heightBefore = machine->cannonHeight;
        const bool wasAttacking = machine->attacking;
        frame();
        if (machine->cannonHeight > heightBefore) ++sweepFrames;
        if (f > 0 && machine->attacking && !wasAttacking) secondVolleyAt = f;
        if (entries.empty() || entries.back() != controller.currentAnimation)
            entries.push_back(controller.currentAnimation);
        for (PlasmaBall* ball : allOf<PlasmaBall>(ENEMY_SHOT)) {
            if (std::find(balls.begin(), balls.end(), ball->id) != balls.end()) continue;
            balls.push_back(ball->id);
            ballFrames.push_back(f);
            launches.push_back(ball->velocity);
            EXPECT_FLOAT_EQ(ball->transform.size.x, 10);
        }
    }
    using namespace gorvalindEntry;
    EXPECT_EQ(entries, (std::vector<int>{volleyStartFirstPose, volleyFirstPose, volleyEndFirstPose, firstPose,
                                         changeToSecondPose, secondPose, volleyStartSecondPose}));
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_NEAR(ballFrames[0], 11, 1);
    EXPECT_NEAR(ballFrames[1] - ballFrames[0], 16, 1);
    EXPECT_NEAR(ballFrames[2] - ballFrames[1], 21, 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // (270 - 60) / 3 - 10 per ball already fired - 50 / 20 + 30, leftwards; 200 - 50 upwards, less
        // the ball's first frame of gravity.
        EXPECT_FLOAT_EQ(launches[i].x, -(97.5f - 10.0f * static_cast<float>(i)));
        EXPECT_NEAR(launches[i].y, 150 - 116.666664f / 60, 0.001f);
    }
    EXPECT_NEAR(sweepFrames, 100, 1);
    EXPECT_NEAR(machine->cannonHeight, 80, 0.3f);
    EXPECT_FALSE(machine->sweepUp);
    effects->silence();

    entries = {controller.currentAnimation};
    const uint32_t lastBallOfFirstVolley = balls.back();
    for (int f = 0; f < 140; ++f) {
        frame();
        if (entries.back() != controller.currentAnimation) entries.push_back(controller.currentAnimation);
    }
    EXPECT_EQ(entries, (std::vector<int>{volleyStartSecondPose, volleySecondPose, volleyEndSecondPose,
                                         secondPose, changeToFirstPose, firstPose}));
    const auto secondVolley = allOf<PlasmaBall>(ENEMY_SHOT);
    EXPECT_EQ(std::count_if(secondVolley.begin(), secondVolley.end(),
                            [&](const PlasmaBall* ball) { return ball->id > lastBallOfFirstVolley; }),
              3);
    EXPECT_EQ(effects->heard(), (std::vector<SoundId>{SFX_PLUM, SFX_CONTRAPTION2}));
}

// The hard machine's volleys are of its larger balls, twice the size of the others.
TEST_F(GorvalindTest, EachMachineLobsItsOwnBalls) {
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        restartWorld();
        playerAt(playerX);
        boss(v);
        int f = 0;
        while (allOf<PlasmaBall>(ENEMY_SHOT).empty() && f++ < 30) frame();
        const auto balls = allOf<PlasmaBall>(ENEMY_SHOT);
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(dynamic_cast<PlasmaBallHard*>(balls.front()) != nullptr, &v == &hard);
        EXPECT_FLOAT_EQ(balls.front()->transform.size.x, v.ballSize);
        EXPECT_FLOAT_EQ(balls.front()->attackBoxes.front().transform.size.y, v.ballSize);
    }
}

// Reaching exactly half switches to the second phase at the next update, in the middle of a volley: its
// remaining balls are never fired and the mortar goes back to the first pose. One point more and the volley
// goes on.
TEST_F(GorvalindTest, ReachingHalfCutsTheVolleyUnderWayShort) {
    struct Case {
        int bullets;
        int phase;
        size_t balls;
    };
    const Case cases[] = {{99, 1, 3}, {100, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullets);
        restartWorld();
        playerAt(playerX);
        Gorvalind* machine = boss();
        while (allOf<PlasmaBall>(ENEMY_SHOT).empty()) frame();
        hit(*machine, SHOT_HIT, c.bullets);
        frame();
        EXPECT_EQ(machine->phase, c.phase);
        if (c.phase == 2) {
            EXPECT_FALSE(machine->attacking);
            EXPECT_TRUE(machine->laserNext);
            EXPECT_FALSE(machine->sweepUp);
            EXPECT_EQ(machine->sprite.controller->currentAnimation, gorvalindEntry::changeToFirstPose);
            EXPECT_FALSE(machine->sprite.controller->altPose);
        }
        frames(50);
        EXPECT_EQ(allOf<PlasmaBall>(ENEMY_SHOT).size(), c.balls);
    }
}

// From half its hit points, after a second's delay, it alternates a plasma bolt and a beam, each followed
// by a change of pose. The first bolt leaves on the first frame of its attack (its timer starts at 1),
// later bolts 0.9 s in, the beams 1.333 s in. The hard machine's bolt is faster.
TEST_F(GorvalindTest, TheSecondPhaseAlternatesPlasmaBoltAndBeam) {
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        restartWorld();
        playerAt(playerX);
        effects->silence();
        Gorvalind* machine = boss(v);
        machine->hitPoints = v.hitPoints / 2;
        struct Fired {
            int frame;
            bool beam;
        };
        std::vector<int> starts, startEntries;
        std::vector<Fired> fired;
        std::vector<uint32_t> seen;
        for (int f = 0; f < 600; ++f) {
            const bool wasAttacking = machine->attacking;
            frame();
            if (machine->attacking && !wasAttacking) {
                if (starts.empty()) {
                    EXPECT_EQ(effects->heard(), std::vector<SoundId>{SFX_LASER4});
                }
                starts.push_back(f);
                startEntries.push_back(machine->sprite.controller->currentAnimation);
            }
            for (const auto& [id, shot] : gameWorld->objects[ENEMY_SHOT]) {
                if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
                seen.push_back(id);
                const bool beam = dynamic_cast<GorvalindLaser*>(shot) != nullptr;
                fired.push_back({f, beam});
                if (beam) {
                    EXPECT_FLOAT_EQ(shot->transform.position.x, bodyX - 150);
                    EXPECT_FLOAT_EQ(shot->transform.position.y, groundTop + 66);
                } else {
                    ASSERT_NE(dynamic_cast<PlasmaCannon*>(shot), nullptr);
                    EXPECT_FLOAT_EQ(shot->velocity.x, -v.boltSpeed);
                    EXPECT_FLOAT_EQ(shot->velocity.y, 0);
                    EXPECT_NEAR(shot->transform.position.x, bodyX - v.boltSpeed / 60, 0.01f);
                    EXPECT_FLOAT_EQ(shot->transform.position.y, groundTop + 41);
                }
            }
        }
        EXPECT_EQ(machine->phase, 2);
        ASSERT_GE(starts.size(), 4u);
        ASSERT_GE(fired.size(), 4u);
        EXPECT_NEAR(starts[0], 60, 1);
        using namespace gorvalindEntry;
        EXPECT_EQ(std::vector<int>(startEntries.begin(), startEntries.begin() + 4),
                  (std::vector<int>{plasmaShot, laser, plasmaShot, laser}));
        const int firedAfter[] = {1, 81, 55, 81};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fired[i].beam, i % 2 == 1);
            EXPECT_NEAR(fired[i].frame - starts[i], firedAfter[i], i == 0 ? 0 : 1);
        }
        EXPECT_EQ(allOf<PlasmaBall>(ENEMY_SHOT).size(), 0u);
    }
}

// The beam hurts the player for its first second, looping its two frames; then its box goes inactive and
// the fade runs once down the strip's eight frames, harmless, until the beam is gone at 1.5 s with its
// picture, and nothing is reported.
TEST_F(GorvalindTest, TheBeamHurtsForASecondThenFadesHarmlessly) {
    heldPlayerAt(120, 60);
    StdoutCapture output;
    GorvalindLaser* beam = new GorvalindLaser(Vec2(120, 86));
    const uint32_t id = beam->id;
    ASSERT_EQ(renderScene->layers[LAYER_SCENERY].count(id), 1u);
    const RenderObject* picture = renderScene->layers[LAYER_SCENERY].find(id)->second;
    EXPECT_EQ(picture->texture, textures[TEX_LASER]);
    EXPECT_EQ(effects->heard(), std::vector<SoundId>{SFX_LASER8});
    int hurtingFrames = 0, lastHurt = -1, f = 0;
    std::vector<int> harmfulRows, fadeRows;
    while (alive(ENEMY_SHOT, id) && f < 200) {
        playerHit = false;
        frame();
        if (playerHit) {
            ++hurtingFrames;
            lastHurt = f;
        }
        ++f;
        if (!alive(ENEMY_SHOT, id)) break;
        const SDL_Rect& rect = *picture->sourceRect;
        EXPECT_EQ(rect.x, 0);
        EXPECT_EQ(rect.w, 256);
        EXPECT_EQ(rect.h, 32);
        if (beam->spent) {
            EXPECT_FALSE(beam->attackBoxes.front().active);
            if (fadeRows.empty() || fadeRows.back() != rect.y) fadeRows.push_back(rect.y);
        } else if (harmfulRows.size() < 4 && (harmfulRows.empty() || harmfulRows.back() != rect.y)) {
            harmfulRows.push_back(rect.y);
        }
    }
    EXPECT_NEAR(hurtingFrames, 60, 1);
    EXPECT_EQ(lastHurt, hurtingFrames - 1);
    EXPECT_NEAR(f, 91, 1);
    EXPECT_EQ(harmfulRows, (std::vector<int>{0, 32, 0, 32}));
    EXPECT_EQ(fadeRows, (std::vector<int>{0, 32, 64, 96, 128, 160, 192, 224}));
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].count(id), 0u);
    EXPECT_EQ(output.take(), "");
}

// A level left while a beam is alive (a last life lost to it, or the pause menu) deletes the beam with the
// world: its picture and its controller go with it, and the render scene has nothing left over.
TEST_F(GorvalindTest, ABeamDeletedWithTheWorldTakesItsPictureAlong) {
    heldPlayerAt(120, 60);
    const size_t controllersBefore = animationManager.controllers.size();
    const uint32_t id = (new GorvalindLaser(Vec2(120, 86)))->id;
    frames(30);
    ASSERT_TRUE(alive(ENEMY_SHOT, id));
    ASSERT_EQ(animationManager.controllers.size(), controllersBefore + 1);
    StdoutCapture output;
    gameWorld->clear();
    EXPECT_EQ(renderScene->layers[LAYER_SCENERY].count(id), 0u);
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
    renderScene->clear();
    EXPECT_EQ(output.take(), "");
}

// Balls and bolts fly through walls and platforms, hurt the player without stopping and are removed only
// at the view's edge.
TEST_F(GorvalindTest, ItsShotsPassTheScenery) {
    struct Case {
        const char* what;
        GameObject* (*fire)();
        float size;
    };
    const Case cases[] = {
        {"ball", []() -> GameObject* { return new PlasmaBall(Vec2(290, 60), 'L', 200, 60); }, 10},
        {"hard ball", []() -> GameObject* { return new PlasmaBallHard(Vec2(290, 60), 'L', 200, 60); }, 20},
        {"bolt", []() -> GameObject* { return new PlasmaCannon(Vec2(290, 75), 'L', 200); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWorld();
        heldPlayerAt(150, 40);
        addBox(200, 0, 10, 200, false);  // a wall right across the way
        addBox(30, 60, 60, 8, true);     // and a platform
        GameObject* shot = c.fire();
        const uint32_t id = shot->id;
        EXPECT_FLOAT_EQ(shot->attackBoxes.front().transform.size.x, c.size);
        int hurt = 0;
        float lastLeft = 0;
        for (int f = 0; f < 200 && alive(ENEMY_SHOT, id); ++f) {
            lastLeft = shot->attackBoxes.front().transform.topLeft().x;
            playerHit = false;
            frame();
            hurt += playerHit;
        }
        EXPECT_GT(hurt, 0);
        EXPECT_FALSE(alive(ENEMY_SHOT, id));
        // It went when its box reached the left edge box, whose right side is at x -5.
        EXPECT_LE(lastLeft - 200.0f / 60, -5);
        EXPECT_GT(lastLeft, -5);
    }
}

// The defeat: each frame of the death sequence darkens the fade texture by the time left, earns the medal
// of the level being played (the file is written once) and sets off one silent explosion up to 300 above
// the body and 50 to either side. After a second of game time the level is won and the machine is gone.
TEST_F(GorvalindTest, TheDeathFadesOutEarnsTheLevelsMedalAndWinsTheLevel) {
    struct Case {
        const Variant* variant;
        int scene;
        int medal;  // -1: none
    };
    const Case cases[] = {
        {&normal, LEVEL1, 0},
        {&hard, LEVEL1_HARD, 1},
        {&hard, LEVEL1, 0},  // the scene decides
        {&normal, SURVIVAL, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant->name) + " in scene " + std::to_string(c.scene));
        TempWorkDir folder;
        restartWorld();
        std::memset(medals, 0, sizeof medals);
        currentScene = c.scene;
        levelCleared = false;
        playerAt(playerX);
        const uint32_t id = defeated(*c.variant);
        const Vec2 body = theBoss(id).bodyBoxes.front().transform.position;
        frame();
        expectTint(TEX_WHITE, 255, 255, 255);
        for (int m = 0; m < leaderboardCount; ++m) EXPECT_EQ(medals[m], m == c.medal ? 1 : 0) << m;
        const auto file = readBytes(dataPath());
        ASSERT_EQ(file.has_value(), c.medal >= 0);
        if (file) {
            ASSERT_EQ(file->size(), 324u);
            for (int m = 0; m < leaderboardCount; ++m) EXPECT_EQ((*file)[320 + m], m == c.medal ? 1 : 0) << m;
            std::filesystem::remove(dataPath());
        }
        int f = 1;
        uint32_t newest = 0;
        while (alive(ENEMY, id) && f < 100) {
            std::vector<const ExplosionBig*> fresh;
            for (const ExplosionBig* e : allOf<ExplosionBig>(EXPLOSION))
                if (e->id > newest) fresh.push_back(e);
            ASSERT_EQ(fresh.size(), 1u) << f;
            newest = fresh.front()->id;
            const Vec2 at = fresh.front()->transform.position;
            EXPECT_LE(std::abs(at.x - body.x), 50);
            EXPECT_GE(at.y, body.y);
            EXPECT_LE(at.y, body.y + 300);
            EXPECT_FALSE(levelCleared);
            frame();
            ++f;
            if (f == 31) {
                const SDL_Color fade = tintOf(TEX_WHITE);
                EXPECT_EQ(fade.g, fade.r);
                EXPECT_NEAR(fade.r, 255 * 0.5f, 2);
            }
        }
        EXPECT_NEAR(f, 61, 1);
        EXPECT_TRUE(levelCleared);
        EXPECT_FALSE(alive(ENEMY, id));
        EXPECT_LT(tintOf(TEX_WHITE).r, 5);
        EXPECT_FALSE(readBytes(dataPath())) << "the medal is written the first time only";
        EXPECT_FLOAT_EQ(timeScale, 0.25f);
        EXPECT_FALSE(timerRunning);
        EXPECT_TRUE(music->playing());
        music->silence();
    }
}

// Hits after the defeat, its own explosions' among them, still cost hit points, but neither restart the
// music nor slow the game down again, nor start the fade over.
TEST_F(GorvalindTest, HitsAfterTheDefeatDoNotRestartTheSequence) {
    playerAt(playerX);
    const uint32_t id = defeated();
    frames(20);
    Gorvalind& machine = theBoss(id);
    // Its first explosion struck it; the cooldowns stand still during the death, so no other has.
    EXPECT_FLOAT_EQ(machine.hitPoints, -10);
    music->silence();
    timeScale = 1;  // as after the pause menu's CONTINUE
    const float fade = machine.fade, hitPoints = machine.hitPoints;
    hit(machine, SHOT_HIT, 5);
    EXPECT_FLOAT_EQ(machine.hitPoints, hitPoints - 5);
    EXPECT_FLOAT_EQ(machine.fade, fade);
    EXPECT_FALSE(music->playing());
    EXPECT_FLOAT_EQ(timeScale, 1);
    int f = 0;
    while (alive(ENEMY, id) && f < 100) {
        frame();
        ++f;
    }
    EXPECT_NEAR(f, 40, 1);
    EXPECT_FALSE(music->playing());
}

// Paused during the death (a zero time step), the sequence stands still: no explosion, no object at all is
// created, the fade holds; on resuming it carries on.
TEST_F(GorvalindTest, APauseDuringTheDeathCreatesNothing) {
    playerAt(playerX);
    const uint32_t id = defeated();
    frames(10);
    const float fade = theBoss(id).fade;
    const uint32_t nextId = nextGameObjectId;
    const size_t explosions = allOf<ExplosionBig>(EXPLOSION).size();
    frames(120, 0);
    EXPECT_EQ(nextGameObjectId, nextId);
    EXPECT_EQ(allOf<ExplosionBig>(EXPLOSION).size(), explosions);
    EXPECT_FLOAT_EQ(theBoss(id).fade, fade);
    EXPECT_FALSE(levelCleared);
    frame();
    EXPECT_EQ(nextGameObjectId, nextId + 1);
    EXPECT_EQ(allOf<ExplosionBig>(EXPLOSION).size(), explosions + 1);
}

// The sheet is shared with the plasma balls and outlives the machine: the red of a last hit stays during the
// death, as the sequence skips the flash, but the machine's end sets the sheet back to white, whether it
// burns down or the level is left mid-flash.
TEST_F(GorvalindTest, TheMachineLeavesItsSheetWhite) {
    for (const bool burnsDown : {true, false}) {
        SCOPED_TRACE(burnsDown);
        restartWorld();
        playerAt(playerX);
        Gorvalind* machine = boss();
        const uint32_t id = machine->id;
        hit(*machine, SHOT_HIT);
        frame();
        ASSERT_EQ(tintOf(TEX_GORVALIND_CANNON).g, 0);
        if (burnsDown) {
            machine->hitPoints = 1;
            hit(*machine, SHOT_HIT);
            frames(30);
            ASSERT_TRUE(alive(ENEMY, id));
            EXPECT_EQ(tintOf(TEX_GORVALIND_CANNON).g, 0);
            while (alive(ENEMY, id)) frame();
        } else {
            restartWorld();
        }
        expectTint(TEX_GORVALIND_CANNON, 255, 255, 255);
    }
}

// Each code the controller understands, from either pose: what it plays, whether it is ready after, which
// pose it is in. A volley's start runs on into the volley (code 6).
TEST_F(GorvalindTest, TheControllerAnswersEachCodeFromEitherPose) {
    using namespace gorvalindEntry;
    struct Case {
        int code;
        bool altPose;
        int entry;
        bool altPoseAfter;
        int endCode;
    };
    const Case cases[] = {
        {0, false, firstPose, false, 0},
        {0, true, secondPose, true, 0},
        {1, false, changeToSecondPose, true, 0},
        {2, true, changeToFirstPose, false, 0},
        {3, false, volleyStartFirstPose, false, 6},
        {3, true, volleyStartSecondPose, true, 6},
        {4, false, plasmaShot, false, 0},
        {4, true, laser, true, 0},
        {7, true, laser, true, 0},
        {5, false, volleyEndFirstPose, false, 0},
        {5, true, volleyEndSecondPose, true, 0},
        {6, false, volleyFirstPose, false, 5},
        {6, true, volleySecondPose, true, 5},
        {8, true, secondPose, true, 0},  // nothing but no longer ready
    };
    playerAt(playerX);
    AnimationControllerBoss& controller = *boss()->sprite.controller;
    EXPECT_TRUE(controller.ready);
    EXPECT_EQ(controller.currentAnimation, firstPose);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.altPose);
        controller.altPose = c.altPose;
        controller.play(gorvalindAnimations.data(), c.altPose ? secondPose : firstPose, false);
        controller.ready = true;
        controller.handleAnimationEvent(c.code);
        EXPECT_EQ(controller.currentAnimation, c.entry);
        EXPECT_EQ(controller.ready, c.code == 0);
        EXPECT_EQ(controller.altPose, c.altPoseAfter);
        EXPECT_EQ(controller.animation.endCode, c.endCode);
    }
}

}  // namespace
