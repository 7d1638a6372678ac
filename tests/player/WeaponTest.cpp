// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "core/Assets.h"
#include "enemies/Explosions.h"
#include "player/BulletProyectile.h"
#include "player/FlameshotBullet.h"
#include "player/KnifeSlash.h"
#include "player/PlayerGrenade.h"
#include "player/WeaponAnimationTables.h"
#include "render/RenderScene.h"
#include "world/StaticBoxRules.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace {

using WeaponTest = WorldTest;

// Finds the picture drawn for an object by looking up the object's id in one layer. The result is
// null if that layer holds none, so callers check it before reading it.
RenderObject* pictureOf(const GameObject& object, int layer) {
    const auto found = renderScene->layers[layer].find(object.id);
    return found == renderScene->layers[layer].end() ? nullptr : found->second;
}

// Asks by id rather than by pointer, because an object that has left the world may no longer be
// read. Tests therefore save the id before stepping whenever they need it afterwards.
bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }

// Gives null both when the category does not hold exactly one object and when that object is of
// another type, so one null check in a test covers count and type together.
template <class T>
T* only(int category) {
    const auto& map = gameWorld->objects[category];
    return map.size() == 1 ? dynamic_cast<T*>(map.begin()->second) : nullptr;
}

// Frames until the object is gone, at most `limit`; -1 if it stays.
int framesUntilGone(int category, uint32_t id, int limit = 600) {
    // The check comes before the step, so 0 means the object was already gone at the call. Tests
    // that demand a result above 0 thereby rule out both that case and the -1 of an object that
    // stays.
    for (int n = 0; n < limit; ++n) {
        if (!alive(category, id)) return n;
        WorldTest::frame();
    }
    return -1;
}

TEST_F(WeaponTest, BulletsTakeTheirSizeSpeedAndPictureFromTheirDirection) {
    using Make = std::function<BulletProyectile*(char)>;
    // One row per weapon and direction. Vertical shots swap width and height and use the rotated
    // texture; left and down reuse the right and up pictures through a flip.
    struct Case {
        const char* what;
        Make make;
        char direction;
        Vec2 velocity, size;
        int texture, flip;
    };
    const Make pistol = [](char d) { return new PistolBullet(Vec2(150, 100), d); };
    // The extra 0 is the sideways jitter, and for the rocket below the inherited fall. With both
    // at zero, the velocity has a part only along the direction fired.
    const Make hmg = [](char d) { return new HmgBullet(Vec2(150, 100), d, 0); };
    const Make rocket = [](char d) { return new RocketLauncherBullet(Vec2(150, 100), d, 0); };
    const Make flame = [](char d) { return new FlameshotBullet(Vec2(150, 100), d); };
    const Case cases[] = {
        {"pistol right", pistol, 'R', {450, 0}, {10, 6}, TEX_BULLET, SDL_FLIP_NONE},
        {"pistol left", pistol, 'L', {-450, 0}, {10, 6}, TEX_BULLET, SDL_FLIP_HORIZONTAL},
        {"pistol up", pistol, 'U', {0, 450}, {6, 10}, TEX_BULLET_ROT, SDL_FLIP_NONE},
        {"pistol down", pistol, 'D', {0, -450}, {6, 10}, TEX_BULLET_ROT, SDL_FLIP_VERTICAL},
        {"machine gun left", hmg, 'L', {-350, 0}, {30, 5}, TEX_HMG_BULLET, SDL_FLIP_HORIZONTAL},
        {"machine gun up", hmg, 'U', {0, 350}, {5, 30}, TEX_HMG_BULLET_ROT, SDL_FLIP_NONE},
        {"rocket right", rocket, 'R', {80, 0}, {50, 9}, TEX_ROCKET_LAUNCHER_BULLET, SDL_FLIP_NONE},
        {"rocket down", rocket, 'D', {0, -80}, {9, 50}, TEX_ROCKET_LAUNCHER_BULLET_ROT, SDL_FLIP_VERTICAL},
        {"flame left", flame, 'L', {-150, 0}, {50, 44}, TEX_FLAMESHOT_FLAME, SDL_FLIP_HORIZONTAL},
        {"flame up", flame, 'U', {0, 150}, {44, 50}, TEX_FLAMESHOT_FLAME_VERTICAL, SDL_FLIP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BulletProyectile* bullet = c.make(c.direction);
        EXPECT_FLOAT_EQ(bullet->velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(bullet->velocity.y, c.velocity.y);
        EXPECT_FLOAT_EQ(bullet->transform.size.x, c.size.x);
        EXPECT_FLOAT_EQ(bullet->transform.size.y, c.size.y);
        RenderObject* picture = pictureOf(*bullet, LAYER_SHOTS);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture, textures[c.texture]);
        EXPECT_EQ(picture->flip, c.flip);
        ASSERT_EQ(bullet->attackBoxes.size(), 1u);
        // Clearing removes the screen edge boxes along with the bullet, so they are put back
        // before the next case. The bullet pointer must not be used after this.
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
    }
}

// The category decides how a shot is treated when it meets something, so a flame must not turn up
// among the ordinary shots.
TEST_F(WeaponTest, ShotsRegisterUnderTheirOwnCategoryWithTheirStrikingBox) {
    PistolBullet* bullet = new PistolBullet(Vec2(150, 100), 'R');
    FlameshotBullet* flame = new FlameshotBullet(Vec2(150, 100), 'R');
    EXPECT_TRUE(alive(PLAYER_SHOT, bullet->id));
    EXPECT_TRUE(alive(PLAYER_FLAME, flame->id));
    EXPECT_FALSE(alive(PLAYER_SHOT, flame->id));
    // The bullet strikes with its whole sprite, the flame with its 20 x 20 core.
    EXPECT_FLOAT_EQ(bullet->attackBoxes[0].transform.size.x, 10);
    EXPECT_FLOAT_EQ(flame->attackBoxes[0].transform.size.x, 20);
    EXPECT_FLOAT_EQ(flame->attackBoxes[0].transform.size.y, 20);
}

TEST_F(WeaponTest, APistolBulletPassesAPlatformFromBelowAndStopsAtAWall) {
    addBox(100, 120, 100, 12, true);   // a one-way ledge right above the muzzle
    addBox(200, 0, 20, 300, false);    // a wall to the right
    PistolBullet* up = new PistolBullet(Vec2(150, 100), 'U');
    const uint32_t upId = up->id;
    PistolBullet* right = new PistolBullet(Vec2(150, 60), 'R');
    const uint32_t rightId = right->id;
    // Eight steps carry each bullet 60 units. The upward one gets to y 160, above the ledge's top
    // at 132, while the other's front, starting at x 155, meets the wall at 200 in the sixth step.
    steps(8);
    ASSERT_TRUE(alive(PLAYER_SHOT, upId));
    EXPECT_GT(up->transform.position.y, 132) << "it went through the ledge";
    EXPECT_FALSE(alive(PLAYER_SHOT, rightId)) << "the wall stopped it";
}

TEST_F(WeaponTest, ABulletLeavingTheViewRemovesItselfAtTheEdge) {
    PistolBullet* bullet = new PistolBullet(Vec2(290, 100), 'R');
    // The right edge box begins 5 units beyond the view's x 304: the bullet's front reaches it on frame 2.
    EXPECT_EQ(framesUntilGone(PLAYER_SHOT, bullet->id), 2);
}

TEST_F(WeaponTest, ABulletStopsAtTheFirstOfTwoSoldiersWhileAFlameBurnsBoth) {
    Target* first = new Target(Transform(200, 90, 20, 40, 0.5f, 0.5f), ENEMY);
    Target* second = new Target(Transform(205, 90, 20, 40, 0.5f, 0.5f), ENEMY);
    new PistolBullet(Vec2(185, 90), 'R');
    // After this step the bullet spans x 187.5 to 197.5 and overlaps both soldiers, who begin at
    // 190 and 195. Only its removal at the first hit spares the second.
    step();
    EXPECT_EQ(first->count(SHOT_HIT), 1);
    EXPECT_EQ(second->count(SHOT_HIT), 0);
    EXPECT_TRUE(gameWorld->objects[PLAYER_SHOT].empty());

    new FlameshotBullet(Vec2(185, 90), 'R');
    step();
    step();
    EXPECT_EQ(first->count(FLAME_HIT), 2) << "struck every frame it covers the soldier";
    EXPECT_EQ(second->count(FLAME_HIT), 2);
    EXPECT_EQ(gameWorld->objects[PLAYER_FLAME].size(), 1u);
}

// The jitter is a vertical speed. Half a second at 8 units per second shifts the bullet by 4
// units, and its front is then at x 290, still short of the edge box at 309, so it can still be
// read.
TEST_F(WeaponTest, AMachineGunBulletDriftsWithTheJitterItWasGiven) {
    for (const int jitter : {-8, 0, 8}) {
        SCOPED_TRACE(jitter);
        HmgBullet* bullet = new HmgBullet(Vec2(100, 100), 'R', jitter);
        steps(30);
        EXPECT_NEAR(bullet->transform.position.y, 100 + jitter * 0.5f, 0.01f);
        EXPECT_NEAR(bullet->transform.position.x, 100 + 350 * 0.5f, 0.1f);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
    }
}

TEST_F(WeaponTest, ARocketInheritsAQuarterOfTheFallAndSpeedsUpEveryUpdate) {
    // The last argument is the vertical speed of the one firing: -120 / 4 = -30.
    RocketLauncherBullet* rocket = new RocketLauncherBullet(Vec2(60, 100), 'R', -120);
    EXPECT_FLOAT_EQ(rocket->velocity.y, -30);
    steps(10);
    EXPECT_FLOAT_EQ(rocket->velocity.x, 80 + 10 * 4);
    // Per update, not per second: the same ten updates at a slower frame rate add the same.
    steps(10, 1.0f / 30);
    EXPECT_FLOAT_EQ(rocket->velocity.x, 80 + 20 * 4);
}

TEST_F(WeaponTest, ARocketDoesNotGatherSpeedWhilePaused) {
    RocketLauncherBullet* rocket = new RocketLauncherBullet(Vec2(60, 100), 'R', 0);
    // A step of zero time stands for the pause. Because the gain is counted per update and not
    // scaled by time, the rocket has to skip it when no time passes; otherwise 600 updates would
    // add 2400 to its speed.
    steps(600, 0.0f);
    EXPECT_FLOAT_EQ(rocket->velocity.x, 80);
    EXPECT_FLOAT_EQ(rocket->transform.position.x, 60);
}

TEST_F(WeaponTest, ARocketExplodesAtItsNoseWhereItMeetsTheEdgeOfTheView) {
    RocketLauncherBullet* rocket = new RocketLauncherBullet(Vec2(250, 100), 'R', 0);
    ASSERT_GT(framesUntilGone(PLAYER_SHOT, rocket->id), 0);
    RocketExplosion* blast = only<RocketExplosion>(EXPLOSION);
    ASSERT_NE(blast, nullptr);
    // The rocket's front touched the right edge box at x 309; the blast is one length ahead of its centre.
    EXPECT_NEAR(blast->transform.position.x, 309 - 25 + 50, 3.0f);
    EXPECT_FLOAT_EQ(blast->transform.position.y, 100 - 9);
}

TEST_F(WeaponTest, ARocketExplodesOnAWallButNotOnAPlatform) {
    // The platform spans y 95 to 107 and so lies right across the rocket's path at y 100.
    addBox(100, 95, 40, 12, true);
    addBox(180, 0, 20, 300, false);
    RocketLauncherBullet* rocket = new RocketLauncherBullet(Vec2(60, 100), 'R', 0);
    ASSERT_GT(framesUntilGone(PLAYER_SHOT, rocket->id), 0);
    RocketExplosion* blast = only<RocketExplosion>(EXPLOSION);
    ASSERT_NE(blast, nullptr);
    // A blast at the platform would sit near x 125 (100 - 25 + 50), one at the wall near 205, so
    // 180 tells the two apart.
    EXPECT_GT(blast->transform.position.x, 180) << "not at the platform at x 100 to 140";
}

TEST_F(WeaponTest, AGrenadeBouncesOnceOnFlatGroundAndBurstsOnItAtTheSecondTouch) {
    addBox(0, 0, 400, 20, false);
    PlayerGrenade* grenade = new PlayerGrenade(Vec2(60, 60), 'R');
    EXPECT_FLOAT_EQ(grenade->velocity.x, 90);
    EXPECT_FLOAT_EQ(grenade->velocity.y, 150);
    const uint32_t grenadeId = grenade->id;
    // bouncePending stays set until the first touch, so the loop ends on the very step of the
    // bounce. That is why the rebound speed of 100 can be checked exactly, before gravity takes
    // any of it away.
    for (int n = 0; grenade->bouncePending && n < 600; ++n) step();
    ASSERT_TRUE(alive(PLAYER_GRENADE, grenadeId));
    EXPECT_FLOAT_EQ(grenade->velocity.y, 100);
    // The bounce also sets the grenade exactly on the surface, so it does not start its second
    // flight from inside the ground.
    EXPECT_FLOAT_EQ(boxRules::bottom(grenade->transform), 20) << "resting on the ground after the bounce";
    ASSERT_GT(framesUntilGone(PLAYER_GRENADE, grenadeId), 0);
    GrenadeExplosion* burst = only<GrenadeExplosion>(EXPLOSION);
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->transform.position.y, 20) << "standing on the ground";
}

TEST_F(WeaponTest, AGrenadeThrownLeftAgainstAWallBurstsAtOnce) {
    addBox(0, 0, 400, 20, false);
    addBox(20, 0, 20, 300, false);  // its right face at x 40
    // A wall uses up no bounce: the first touch sets the grenade off, well before it could fall
    // from y 100 to the ground at 20.
    PlayerGrenade* grenade = new PlayerGrenade(Vec2(60, 100), 'L');
    EXPECT_FLOAT_EQ(grenade->velocity.x, -90);
    EXPECT_EQ(pictureOf(*grenade, LAYER_SHOTS)->flip, SDL_FLIP_HORIZONTAL);
    ASSERT_GT(framesUntilGone(PLAYER_GRENADE, grenade->id), 0);
    GrenadeExplosion* burst = only<GrenadeExplosion>(EXPLOSION);
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->transform.position.y, 60) << "in the air at the wall, not on the ground";
    EXPECT_LT(burst->transform.position.x, 52);
}

TEST_F(WeaponTest, AGrenadeDroppedOnAnEnemyBurstsAtItsBottomEdge) {
    // The anchor (0.5, 1) puts the position at the middle of the feet, so this body spans y 20 to
    // 60.
    Target* soldier = new Target(Transform(100, 20, 20, 40, 0.5f, 1), ENEMY);
    PlayerGrenade* grenade = new PlayerGrenade(Vec2(100, 80), 'R');
    grenade->velocity = Vec2(0, 0);
    ASSERT_GT(framesUntilGone(PLAYER_GRENADE, grenade->id), 0);
    // The grenade's own contact is counted apart from the hits of the burst it leaves behind.
    EXPECT_EQ(soldier->count(GRENADE_HIT), 1);
    GrenadeExplosion* burst = only<GrenadeExplosion>(EXPLOSION);
    ASSERT_NE(burst, nullptr);
    // It met the soldier's head at y 60 (the grenade's bottom edge), within one frame's fall.
    EXPECT_NEAR(burst->transform.position.y, 60, 3.0f);
}

TEST_F(WeaponTest, TheGrenadeBurstStrikesInFivePassesAndLastsFortyFramesWhateverTheFrameRate) {
    addBox(0, 0, 400, 20, false);
    // Beside the grenade's fall, but under its burst (x 65 to 115).
    Target* soldier = new Target(Transform(120, 20, 20, 40, 0.5f, 1), ENEMY);
    // Both the strikes and the lifetime are counted in updates, so doubling the step time must
    // change neither.
    for (const float dt : {1.0f / 60, 1.0f / 30}) {
        SCOPED_TRACE(dt);
        // The soldier serves both rounds, so the contacts of the first are dropped before the
        // second is counted.
        soldier->contacts.clear();
        PlayerGrenade* grenade = new PlayerGrenade(Vec2(90, 40), 'R');
        grenade->velocity = Vec2(0, 0);
        const uint32_t grenadeId = grenade->id;
        // The id decides when to stop, since the grenade is gone once it has burst. The burst is
        // made during the last of these steps and strikes in it, so the soldier's first
        // EXPLOSION_HIT falls before the loop below starts.
        for (int n = 0; alive(PLAYER_GRENADE, grenadeId) && n < 600; ++n) step(dt);
        GrenadeExplosion* burst = only<GrenadeExplosion>(EXPLOSION);
        ASSERT_NE(burst, nullptr);
        const uint32_t burstId = burst->id;
        int lasted = 0;
        // The limit of 100 keeps a burst that never ends from hanging the test; the count check
        // then reports it.
        while (alive(EXPLOSION, burstId) && lasted < 100) {
            step(dt);
            ++lasted;
        }
        EXPECT_EQ(lasted, 40);
        EXPECT_EQ(soldier->count(EXPLOSION_HIT), 5) << "the pass it was made in and the next four";
        EXPECT_EQ(soldier->count(GRENADE_HIT), 0);
    }
}

TEST_F(WeaponTest, AFlameFliesForFiveTwelfthsOfASecondThenDiesOutWhileStillBurning) {
    // Out of reach while the flame flies: by frame 26 its centre is only at x 165 and the soldier
    // begins at 240. Any hit counted at the end must therefore come from the fading flame.
    Target* soldier = new Target(Transform(250, 100, 20, 40, 0.5f, 0.5f), ENEMY);
    FlameshotBullet* flame = new FlameshotBullet(Vec2(100, 100), 'R');
    const uint32_t flameId = flame->id;
    // Five twelfths of a second are 25 frames at 60 Hz, so frame 20 lies before the change and
    // frame 26 just after it.
    frames(20);
    EXPECT_EQ(flame->animation->currentAnimation, FLAME_FLYING);
    frames(6);
    EXPECT_EQ(flame->animation->currentAnimation, FLAME_DYING_OUT);
    const int left = framesUntilGone(PLAYER_FLAME, flameId);
    // Nine frames of 1/15 s fade out: 36 frames at 60 Hz, give or take the frame the flag is read.
    EXPECT_GE(left, 35);
    EXPECT_LE(left, 38);
    EXPECT_GT(soldier->count(FLAME_HIT), 0) << "the fading flame still burns";
}

TEST_F(WeaponTest, AFlameIsPutOutByAWallButNotByTheEdgeOfTheView) {
    // Ten steps of 2.5 units take the centre from x 280 to 305 and the front to 330, well into the
    // edge box that begins at 309.
    FlameshotBullet* free = new FlameshotBullet(Vec2(280, 100), 'R');
    const uint32_t freeId = free->id;
    steps(10);
    EXPECT_TRUE(alive(PLAYER_FLAME, freeId)) << "flew on past the edge box";
    // Added only now, and far to the left of the first flame, so it can affect just the second
    // one.
    addBox(120, 0, 20, 300, false);
    FlameshotBullet* walled = new FlameshotBullet(Vec2(100, 100), 'R');
    const uint32_t walledId = walled->id;
    steps(5);
    EXPECT_FALSE(alive(PLAYER_FLAME, walledId));
}

TEST_F(WeaponTest, AKnifeSlashStrikesEveryEnemyItCoversForAFewFrames) {
    Target* a = new Target(Transform(100, 20, 20, 38, 0.5f, 1), ENEMY);
    Target* b = new Target(Transform(108, 20, 20, 38, 0.5f, 1), ENEMY);
    // The slash covers x 94 to 114 and overlaps both enemies, at 90 to 110 and 98 to 118. It is
    // kept among the player's shots but, unlike a bullet, is not used up by its first hit.
    KnifeSlash* slash = new KnifeSlash(Transform(104, 20, 20, 38, 0.5f, 1));
    step();
    EXPECT_FLOAT_EQ(slash->transform.position.x, 104) << "it does not move";
    // The 1 stands for the step already taken above. A slash that never ended would give 1 - 1 = 0
    // and fail the lower bound.
    const int lasted = 1 + framesUntilGone(PLAYER_SHOT, slash->id);
    // 1/12 s of life at 60 Hz: five or six updates count it down (rounding), each followed by a strike; the
    // update that removes it strikes no more.
    EXPECT_GE(lasted, 6);
    EXPECT_LE(lasted, 7);
    EXPECT_EQ(a->count(SHOT_HIT), lasted - 1);
    EXPECT_EQ(b->count(SHOT_HIT), lasted - 1);
}

}  // namespace
