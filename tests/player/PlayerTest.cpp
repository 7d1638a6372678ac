// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "levels/LevelRun.h"
#include "player/BulletProyectile.h"
#include "player/FlameshotBullet.h"
#include "player/KnifeSlash.h"
#include "player/Player.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerGrenade.h"
#include "render/AnimatedObject.h"
#include "render/AnimationManager.h"
#include "render/RenderObject.h"

#include <SDL.h>

#include <iterator>
#include <set>
#include <vector>

namespace {

// Runs a real player in a world stepped at a fixed 60 frames a second. A test sets the held-key
// flags, steps frames, then reads the player's state, the globals for weapon, ammunition and
// lives, and the objects the player put into the world. Those globals outlive a test, so SetUp and
// TearDown put many of them back. Invulnerability is the exception to simulated time: it is
// measured on SDL's clock, so tests shift lastHitTime instead of stepping frames.
constexpr float frameTime = 1.0f / 60;
// y grows upward: the ground box reaches from 0 to this height, and a standing player's position
// lies exactly on it.
constexpr float groundTop = 20;

// The keys held during a phase of a test, as bits.
enum : unsigned { R = 1, L = 2, U = 4, D = 8, J = 16, S = 32, G = 64 };

// A phase replaces the keys of the one before it, so a key that stays down is named again: {D, 5},
// {D | R, 10} holds down for 15 frames and right for the last 10.
struct Phase {
    unsigned keys;
    int frames;
};

// The real player on flat ground, stepped like a level: the world, then the animations.
class PlayerTest : public WorldTest {
protected:
    void SetUp() override {
        // The base comes first, since the lines below add to the world through gameWorld.
        WorldTest::SetUp();
        lives = 3;
        grenades = 10;
        ammo = 0;
        score = 0;
        paused = false;
        gameOver = false;
        playerDying = false;
        playerRespawning = false;
        timeScale = 1;
        addBox(0, 0, 600, groundTop, false);
        player = new Player(Vec2(100, groundTop));
        gameWorld->player = player;
        // Out of the invulnerability that covers the first seconds after start-up.
        player->lastHitTime = now() - 2 * player->invulnerableTime;
        // Lets the player settle into STAND before the test's own first frame.
        frames(2);
    }
    void TearDown() override {
        holdKeys(0);
        timeScale = 1;
        gameOver = false;
        playerDying = false;
        playerRespawning = false;
        WorldTest::TearDown();
    }

    // SDL counts milliseconds; lastHitTime is in seconds on the same clock.
    static float now() { return static_cast<float>(SDL_GetTicks()) / 1000; }

    static void frame() {
        step(frameTime);
        animationManager.stepAll();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Held flags as the input leaves them after key-down events: the player may clear jump, shoot and
    // secondary, which then stay clear until the next press.
    static void holdKeys(unsigned keys) {
        keyRight = keys & R;
        keyLeft = keys & L;
        keyUp = keys & U;
        keyDown = keys & D;
        keyJump = keys & J;
        keyShoot = keys & S;
        keySecondary = keys & G;
    }
    // The flags are set once per phase, not once per frame. A jump flag the player has taken stays
    // clear for the rest of the phase, so {J, 90} is one jump and its landing, not a row of jumps.
    static void play(const std::vector<Phase>& phases) {
        for (const Phase& phase : phases) {
            holdKeys(phase.keys);
            frames(phase.frames);
        }
    }
    // One frame with the shoot key pressed, the other keys as given.
    static void pressShoot(unsigned keys = 0) { play({{keys | S, 1}}); }

    // A category can hold several types, such as pistol bullets and knife slashes in PLAYER_SHOT,
    // so the cast picks out one of them. The world may remove the objects in later frames, so
    // tests that count over time keep ids, not these pointers.
    template <class T>
    static std::vector<T*> all(int category) {
        std::vector<T*> found;
        for (const auto& [id, object] : gameWorld->objects[category])
            if (T* t = dynamic_cast<T*>(object)) found.push_back(t);
        return found;
    }
    // Frames until the player is in `state`, at most `limit`; -1 if it never gets there.
    int framesUntil(PlayerState state, int limit = 300) const {
        // The state is read before each step, so a player already in it gives 0 and no frame
        // passes.
        for (int n = 0; n < limit; ++n) {
            if (player->state == state) return n;
            frame();
        }
        return -1;
    }
    // Takes every shot, grenade and explosion out of the world, leaving the player and the ground.
    static void clearShots() {
        for (const int category : {PLAYER_SHOT, PLAYER_FLAME, PLAYER_GRENADE, EXPLOSION})
            for (const auto& [id, object] : gameWorld->objects[category]) gameWorld->removeObject(category, id);
        // The loops above walk the same maps they remove from, which relies on removeObject only
        // marking objects until this call takes them out.
        gameWorld->processRemovals();
    }
    // The first body box is the one whose height tells a crouch, 19, from standing, 38.
    const Transform& body() const { return player->bodyBoxes[0].transform; }

    Player* player = nullptr;
};

TEST_F(PlayerTest, ItFallsOntoTheGroundAndStandsThere) {
    EXPECT_EQ(player->state, STAND);
    EXPECT_FLOAT_EQ(player->transform.position.y, groundTop);
    EXPECT_FLOAT_EQ(body().position.y, groundTop);
    frames(30);
    EXPECT_EQ(player->state, STAND);
    EXPECT_FLOAT_EQ(player->transform.position.y, groundTop);
}

TEST_F(PlayerTest, PressesMoveThroughTheStates) {
    // Each case is a script of key phases and the full state expected after its last frame. Speed
    // tells the kinds of movement apart: 80 walking, 40 creeping and 120 in the air, negative to
    // the left.
    struct Case {
        const char* what;
        std::vector<Phase> phases;
        PlayerState state;
        // Where the player looks, not where it moves: a drift back in the air has velocity -120
        // and still faces right.
        bool facingRight;
        Aim aim;
        float velocityX;
        float bodyHeight;
    };
    // The two creeping shots show how frame counts probe a timer: 20 frames after the shot is a
    // third of a second, so the player still crouches at speed 0, while 35 frames is about 0.58 s,
    // past the half second, and it creeps at 40 again.
    const Case cases[] = {
        {"standing still", {{0, 10}}, STAND, true, FORWARD, 0, 38},
        {"walking forward", {{R, 10}}, WALK, true, FORWARD, 80, 38},
        {"the opposite arrow turns and walks", {{L, 10}}, WALK, false, FORWARD, -80, 38},
        {"a jump rises", {{J, 5}}, AIRBORNE, true, FORWARD, 0, 38},
        {"a jump comes down to standing", {{J, 90}}, STAND, true, FORWARD, 0, 38},
        {"crouching", {{D, 10}}, CROUCH, true, FORWARD, 0, 19},
        {"creeping at half the walk", {{D, 5}, {D | R, 10}}, CROUCH_WALK, true, FORWARD, 40, 19},
        {"standing up from a crouch", {{D, 5}, {0, 5}}, STAND, true, FORWARD, 0, 38},
        {"aiming up", {{U, 5}}, STAND_AIM_UP, true, UP, 0, 38},
        {"walking while aiming up", {{U, 5}, {U | R, 5}}, WALK_AIM_UP, true, UP, 80, 38},
        {"letting go of up", {{U, 5}, {0, 2}}, STAND, true, FORWARD, 0, 38},
        {"a jump from a crouch aims down", {{D, 5}, {D | J, 3}}, AIRBORNE_AIM_DOWN, true, DOWN, 0, 38},
        {"a running jump", {{R, 5}, {R | J, 5}}, AIRBORNE_MOVING, true, FORWARD, 120, 38},
        {"aiming down in a running jump", {{R, 5}, {R | J, 3}, {R | D, 2}}, AIRBORNE_MOVING_AIM_DOWN, true, DOWN,
         120, 38},
        {"aiming up in the air", {{J, 3}, {U, 3}}, AIRBORNE_AIM_UP, true, UP, 0, 38},
        {"the opposite arrow in the air drifts back without turning", {{J, 3}, {L, 5}}, AIRBORNE, true, FORWARD,
         -120, 38},
        {"shooting with the opposite arrow in the air turns", {{J, 3}, {L | S, 1}, {L, 2}}, AIRBORNE_MOVING, false,
         FORWARD, -120, 38},
        {"landing from a running jump walks on", {{R, 5}, {R | J, 90}}, WALK, true, FORWARD, 80, 38},
        {"shooting stops a creep", {{D, 3}, {D | R, 3}, {D | R | S, 1}, {D | R, 20}}, CROUCH, true, FORWARD, 0, 19},
        {"a creep resumes half a second after the shot", {{D, 3}, {D | R, 3}, {D | R | S, 1}, {D | R, 35}},
         CROUCH_WALK, true, FORWARD, 40, 19},
        {"down from a walk creeps on", {{R, 5}, {R | D, 10}}, CROUCH_WALK, true, FORWARD, 40, 19},
        {"the opposite arrow in a crouch turns and creeps", {{D, 5}, {D | L, 5}}, CROUCH_WALK, false, FORWARD, -40,
         19},
        {"a jump from a creep aims down and carries on", {{D, 3}, {D | R, 3}, {D | R | J, 3}},
         AIRBORNE_MOVING_AIM_DOWN, true, DOWN, 120, 38},
        {"landing aimed down with down held crouches", {{D, 5}, {D | J, 90}}, CROUCH, true, FORWARD, 0, 19},
        {"a running landing aimed down with down held creeps", {{R, 5}, {R | J, 3}, {R | D, 87}}, CROUCH_WALK, true,
         FORWARD, 40, 19},
        {"aiming down in a standing jump", {{J, 3}, {D, 3}}, AIRBORNE_AIM_DOWN, true, DOWN, 0, 38},
        {"forward in a jump aimed down carries on aimed down", {{J, 3}, {D, 3}, {D | R, 3}}, AIRBORNE_MOVING_AIM_DOWN,
         true, DOWN, 120, 38},
        {"a jump while aiming up keeps aiming up", {{U, 5}, {U | J, 5}}, AIRBORNE_AIM_UP, true, UP, 0, 38},
        {"landing while aiming up stands aiming up", {{U, 5}, {U | J, 90}}, STAND_AIM_UP, true, UP, 0, 38},
        {"a running jump aiming up", {{U, 3}, {U | R, 3}, {U | R | J, 5}}, AIRBORNE_MOVING_AIM_UP, true, UP, 120, 38},
        {"landing from a running jump aiming up walks aiming up", {{U, 3}, {U | R, 3}, {U | R | J, 90}}, WALK_AIM_UP,
         true, UP, 80, 38},
        {"letting go of up while walking walks on", {{U, 3}, {U | R, 3}, {R, 3}}, WALK, true, FORWARD, 80, 38},
        {"stopping while aiming up stands aiming up", {{U, 3}, {U | R, 3}, {U, 3}}, STAND_AIM_UP, true, UP, 0, 38},
        {"the opposite arrow while aiming up turns and walks", {{U, 5}, {U | L, 5}}, WALK_AIM_UP, false, UP, -80, 38},
        {"forward in a standing jump carries on", {{J, 3}, {R, 3}}, AIRBORNE_MOVING, true, FORWARD, 120, 38},
        {"letting go of forward in a running jump drifts", {{R, 5}, {R | J, 3}, {0, 3}}, AIRBORNE, true, FORWARD, 0,
         38},
        {"rolling from down onto forward in a jump aimed down points forward again", {{D, 5}, {D | J, 3}, {D | R, 1},
         {R, 3}}, AIRBORNE_MOVING, true, FORWARD, 120, 38},
        {"rolling from down onto forward in a jump aimed down lands aiming forward", {{D, 5}, {D | J, 3}, {D | R, 1},
         {R, 90}}, WALK, true, FORWARD, 80, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world's pointer is cleared before the delete, so the world does not keep the address
        // of a destroyed player.
        gameWorld->player = nullptr;
        delete player;
        gameWorld->clear();
        // clear() empties the world, so the edges and the ground have to be put back before the
        // new player can land.
        gameWorld->addScreenEdgeBoxes();
        addBox(0, 0, 600, groundTop, false);
        player = new Player(Vec2(100, groundTop));
        gameWorld->player = player;
        play({{0, 2}});
        play(c.phases);
        EXPECT_EQ(player->state, c.state);
        EXPECT_EQ(player->facing, c.facingRight);
        EXPECT_EQ(player->aim, c.aim);
        EXPECT_FLOAT_EQ(player->velocity.x, c.velocityX);
        EXPECT_FLOAT_EQ(body().size.y, c.bodyHeight);
    }
}

TEST_F(PlayerTest, WalkingOffALedgeFallsWithoutRising) {
    addBox(0, groundTop, 110, 30, false);  // a step up to y 50 under the player
    // Lifts the player from 20 to the top of the new box, 20 + 30 = 50.
    player->moveBy(Vec2(0, 30));
    frames(2);
    ASSERT_EQ(player->state, STAND);
    holdKeys(R);
    // Starts at the ledge's height and follows the peak. A fall that began with a jump's upward
    // speed would take it above 50.
    float highest = player->transform.position.y;
    while (player->state != AIRBORNE_MOVING && player->transform.position.x < 200) frame();
    // The loop also ends at x 200, so this tells a real fall from a player that walked on without
    // one.
    ASSERT_EQ(player->state, AIRBORNE_MOVING);
    for (int n = 0; n < 30; ++n) {
        frame();
        highest = std::max(highest, player->transform.position.y);
    }
    EXPECT_FLOAT_EQ(highest, 50) << "no upward speed";
    EXPECT_LT(player->transform.position.y, 50);
}

TEST_F(PlayerTest, TheBulletLeavesFromTheMuzzleAndFliesInTheSameFrame) {
    struct Case {
        const char* what;
        std::vector<Phase> before;
        Vec2 muzzle;  // from the body's position
        Vec2 velocity;
    };
    const Case cases[] = {
        {"standing, facing right", {}, {10, 25.333f}, {450, 0}},
        {"aiming up", {{U, 3}}, {0, 38}, {0, 450}},
        {"crouched, a little lower", {{D, 3}}, {10, 25.333f - 8}, {450, 0}},
        {"facing left", {{L, 1}, {0, 20}}, {-10, 25.333f}, {-450, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.before);
        // The shot is pressed with the keys of the last phase still held; letting go of up or down
        // in that frame would change the aim or the crouch being tested.
        const unsigned held = c.before.empty() ? 0 : c.before.back().keys;
        // Taken before the shot. The cases stand still when they fire, so the body is still here
        // when the bullet leaves.
        const Vec2 from = body().position;
        pressShoot(held);
        const std::vector<PistolBullet*> bullets = all<PistolBullet>(PLAYER_SHOT);
        ASSERT_EQ(bullets.size(), 1u);
        EXPECT_FLOAT_EQ(bullets[0]->velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(bullets[0]->velocity.y, c.velocity.y);
        // Created in the player's update and already moved by this frame's collision pass.
        EXPECT_NEAR(bullets[0]->transform.position.x, from.x + c.muzzle.x + c.velocity.x * frameTime, 0.01f);
        // One frame at 450 is 450 / 60 = 7.5, so the upward shot is expected 38 + 7.5 = 45.5 above
        // the body's position.
        EXPECT_NEAR(bullets[0]->transform.position.y, from.y + c.muzzle.y + c.velocity.y * frameTime, 0.01f);
        holdKeys(0);
        // The limit of 120 frames keeps a bullet that never leaves from hanging the test; the
        // check below then fails instead.
        int n = 0;
        while (!gameWorld->objects[PLAYER_SHOT].empty() && n++ < 120) frame();
        EXPECT_LT(n, 40) << "it removed itself at the edge of the view";
        // Gives the player time to come back to standing, since the next case starts from wherever
        // this one ends.
        play({{0, 30}});
    }
}

TEST_F(PlayerTest, EveryPressFiresOnceAndHoldingFiresNoMore) {
    pressShoot();
    holdKeys(0);
    frames(60);  // the key stays down, but nothing sets the flag again
    EXPECT_EQ(gameWorld->objects[PLAYER_SHOT].size(), 0u) << "the one bullet has left the view";
    int fired = 0;
    for (int press = 0; press < 3; ++press) {
        pressShoot();
        // Shots are cleared after each press, so this adds just the new one, and three presses on
        // successive frames give 1 + 1 + 1.
        fired += static_cast<int>(all<PistolBullet>(PLAYER_SHOT).size());
        clearShots();
    }
    EXPECT_EQ(fired, 3) << "the pistol has no cooldown";
}

TEST_F(PlayerTest, AMachineGunPressFiresABurstOfSixThatJittersUpAndDown) {
    currentWeapon = HMG;
    ammo = 30;
    // A bullet lives for many frames, so ids already noted are skipped and each bullet is recorded
    // on the first frame it is seen.
    std::set<uint32_t> seen;
    std::vector<float> driftSpeeds;
    std::vector<int> firedOnFrame;
    pressShoot();
    for (int n = 0; n < 60; ++n) {
        frame();
        for (HmgBullet* bullet : all<HmgBullet>(PLAYER_SHOT)) {
            if (!seen.insert(bullet->id).second) continue;
            driftSpeeds.push_back(bullet->velocity.y);
            firedOnFrame.push_back(n);
        }
    }
    // The vertical speed runs through -8, 0, 8, and six shots go through it twice. Comparing the
    // whole list checks the number of shots and their order together.
    EXPECT_EQ(driftSpeeds, (std::vector<float>{-8, 0, 8, -8, 0, 8}));
    ASSERT_EQ(firedOnFrame.size(), 6u);
    // 1/12 s apart: five frames at 60 Hz, six when the sum of five frame times rounds below it.
    for (size_t i = 1; i < firedOnFrame.size(); ++i) {
        EXPECT_GE(firedOnFrame[i] - firedOnFrame[i - 1], 5);
        EXPECT_LE(firedOnFrame[i] - firedOnFrame[i - 1], 6);
    }
    // One round per bullet: 30 - 6 = 24.
    EXPECT_EQ(ammo, 24);
    EXPECT_EQ(currentWeapon, HMG);
}

TEST_F(PlayerTest, APressDuringAMachineGunBurstStartsItAgain) {
    currentWeapon = HMG;
    ammo = 30;
    std::set<uint32_t> seen;
    // Has to be called after each frame, because a bullet that has left the world can no longer be
    // counted; its id stays in the set.
    const auto fired = [&] {
        for (HmgBullet* bullet : all<HmgBullet>(PLAYER_SHOT)) seen.insert(bullet->id);
        return seen.size();
    };
    pressShoot();
    while (fired() < 3) frame();
    // Pressed once the third bullet is out. The count starts over instead of adding up: 3 + 6 = 9
    // shots, where finishing both bursts would give 12.
    pressShoot();
    for (int n = 0; n < 60; ++n) {
        frame();
        fired();
    }
    EXPECT_EQ(seen.size(), 9u) << "three of the first burst, then six more";
    EXPECT_EQ(ammo, 21);
}

TEST_F(PlayerTest, AMachineGunBurstStopsWhenTheAmmunitionRunsOutAndThePistolIsBack) {
    currentWeapon = HMG;
    // Half a burst, so the ammunition runs out in the middle of it.
    ammo = 3;
    std::set<uint32_t> seen;
    pressShoot();
    for (int n = 0; n < 60; ++n) {
        frame();
        for (HmgBullet* bullet : all<HmgBullet>(PLAYER_SHOT)) seen.insert(bullet->id);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(ammo, 0);
    // The machine gun gives way to the pistol without another press, unlike the rocket launcher,
    // which stays in hand until the next one.
    EXPECT_EQ(currentWeapon, PISTOL);
    pressShoot();
    EXPECT_EQ(all<PistolBullet>(PLAYER_SHOT).size(), 1u);
}

TEST_F(PlayerTest, FlameAndRocketShotsWaitForTheirCooldown) {
    struct Case {
        const char* what;
        Weapon weapon;
        int cooldownFrames;  // the least whole number of frames not shorter than the cooldown
    };
    const Case cases[] = {{"flame", FLAMESHOT, 40}, {"rocket", ROCKET_LAUNCHER, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currentWeapon = c.weapon;
        ammo = 10;
        // A second without firing is longer than either cooldown, so the first press of each case
        // is free to fire.
        frames(60);
        std::set<uint32_t> seen;
        // Collects ids from both categories, so the same count serves the rocket and the flame.
        auto shots = [&] {
            for (int category : {PLAYER_SHOT, PLAYER_FLAME})
                for (const auto& [id, object] : gameWorld->objects[category]) seen.insert(id);
            return static_cast<int>(seen.size());
        };
        pressShoot();
        EXPECT_EQ(shots(), 1);
        // For the flame, 38 more presses follow the first and fire nothing. Two frames then pass,
        // and the press after them comes 41 frames after the first shot, just past the 40 needed.
        for (int n = 1; n < c.cooldownFrames - 1; ++n) pressShoot();
        EXPECT_EQ(shots(), 1) << "presses in the cooldown fire nothing";
        EXPECT_EQ(ammo, 9);
        frames(2);
        pressShoot();
        EXPECT_EQ(shots(), 2);
        EXPECT_EQ(ammo, 8);
        clearShots();
    }
}

TEST_F(PlayerTest, AfterTheLastRocketTheNextPressFiresThePistol) {
    currentWeapon = ROCKET_LAUNCHER;
    ammo = 1;
    frames(60);
    pressShoot();
    EXPECT_EQ(all<RocketLauncherBullet>(PLAYER_SHOT).size(), 1u);
    EXPECT_EQ(ammo, 0);
    EXPECT_EQ(currentWeapon, ROCKET_LAUNCHER) << "still shown until the next press";
    // Outlasts the rocket's cooldown, so that what the next press does depends on the empty
    // ammunition alone.
    frames(60);
    pressShoot();
    // One press does both: it changes the weapon and fires it, as the single bullet below shows.
    EXPECT_EQ(currentWeapon, PISTOL);
    EXPECT_EQ(all<PistolBullet>(PLAYER_SHOT).size(), 1u);
}

TEST_F(PlayerTest, AnEnemyInReachTurnsPressesIntoKnifeSlashesAtMostThreeASecond) {
    // Ten units to the player's right and 20 wide, so the target is within reach from the start.
    new Target(Transform(110, groundTop, 20, 38, 0.5f, 1), ENEMY);
    currentWeapon = HMG;
    ammo = 10;
    // Contacts are found in the collision pass, after the player's update, so one frame has to
    // pass before a press can know of the enemy.
    frame();
    std::set<uint32_t> slashes;
    // 45 presses are 0.75 s. Slashes can start at about 0, 1/3 and 2/3 of a second, and the fourth
    // would come at 1 s.
    for (int n = 0; n < 45; ++n) {
        pressShoot();
        for (KnifeSlash* slash : all<KnifeSlash>(PLAYER_SHOT)) slashes.insert(slash->id);
    }
    EXPECT_EQ(slashes.size(), 3u) << "one per 1/3 s over 3/4 s";
    EXPECT_TRUE(all<HmgBullet>(PLAYER_SHOT).empty());
    EXPECT_EQ(ammo, 10) << "the knife costs nothing";
    EXPECT_EQ(player->state, STAND) << "contact alone never hurts";
}

TEST_F(PlayerTest, GrenadesAreCountedAndRunOut) {
    grenades = 2;
    std::set<uint32_t> thrown;
    // Two grenades for three presses, so the last press finds none.
    for (int press = 0; press < 3; ++press) {
        play({{G, 1}});
        for (PlayerGrenade* grenade : all<PlayerGrenade>(PLAYER_GRENADE)) thrown.insert(grenade->id);
        // Checked before the next play, which would release the key and hide whether the player
        // had taken the press.
        if (press == 2) {
            EXPECT_TRUE(keySecondary) << "a press with none left is not taken";
        }
        // 2.5 s between presses, enough for one throw to be over before the next is asked for.
        play({{0, 150}});
    }
    EXPECT_EQ(thrown.size(), 2u);
    EXPECT_EQ(grenades, 0);
}

TEST_F(PlayerTest, AfterAThrowTheUpperBodyGoesBackToThePoseItBelongsIn) {
    struct Case {
        const char* what;
        std::vector<Phase> before;
        int record;  // of the upper body, once the throw is over
        int aimMode;
    };
    const Case cases[] = {
        {"standing: idle", {{0, 10}}, upperRecord::idle, 0},
        {"crouched: crouch idle, not a standing torso over crouched legs", {{D, 10}}, upperRecord::crouchIdle, 0},
        {"aiming up just after a shot: holding up, not shooting up again and again", {{U, 10}, {U | S, 1}, {U, 5}},
         aimRecord::holdUp, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.before);
        // Takes the shoot key out, so that the throw is the only action requested while the pose
        // stays held.
        const unsigned held = c.before.back().keys & ~S;
        // The pose is held for 1.5 s after the throw, so the record is read once the throw has
        // ended, still aiming or crouching.
        play({{held | G, 1}, {held, 90}});
        EXPECT_EQ(player->upper->currentAnimation, c.record);
        EXPECT_EQ(player->upper->aimMode, c.aimMode);
        play({{0, 30}});
        clearShots();
    }
}

// Each weapon in hand shows its own upper-body sheet, switching as the weapon changes, the flame gun and
// the rocket launcher included, one straight after the other.
TEST_F(PlayerTest, TheUpperBodyShowsTheSheetOfTheWeaponInHand) {
    const int sheets[] = {TEX_TAVEN, TEX_TAVEN_HMG, TEX_TAVEN_OTHER, TEX_TAVEN_FLAME};
    SDL_Texture* previous[std::size(sheets)];
    for (size_t i = 0; i < std::size(sheets); ++i) {
        previous[i] = textures[sheets[i]];
        // The check below compares pointers, so each slot needs a texture of its own: two empty
        // slots would be equal whichever sheet was chosen.
        textures[sheets[i]] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        ASSERT_NE(textures[sheets[i]], nullptr);
    }
    struct Case {
        Weapon weapon;
        int sheet;
    };
    // The flame gun comes both before and after the rocket launcher, so the change between their
    // sheets is tried in both directions.
    const Case cases[] = {{HMG, TEX_TAVEN_HMG}, {FLAMESHOT, TEX_TAVEN_FLAME}, {ROCKET_LAUNCHER, TEX_TAVEN_OTHER},
                          {FLAMESHOT, TEX_TAVEN_FLAME}, {PISTOL, TEX_TAVEN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        currentWeapon = c.weapon;
        // A weapon without ammunition would give way to the pistol, so the others get some.
        ammo = c.weapon == PISTOL ? 0 : 10;
        frame();
        EXPECT_EQ(player->upperRender->texture, textures[c.sheet]);
    }
    // The table is shared with other tests, so each slot gets back what it held.
    for (size_t i = 0; i < std::size(sheets); ++i) {
        SDL_DestroyTexture(textures[sheets[i]]);
        textures[sheets[i]] = previous[i];
    }
}

TEST_F(PlayerTest, AHitKillsThenThePlayerGetsUpWhereItFellAfterTheBeam) {
    currentWeapon = HMG;
    ammo = 12;
    score = 500;
    grenades = 7;
    const Vec2 where = player->transform.position;
    // Hits reach the player through this flag, which its next update takes and clears.
    playerHit = true;
    frame();
    EXPECT_EQ(player->state, DYING);
    EXPECT_FALSE(playerHit);
    EXPECT_TRUE(playerDying);
    EXPECT_EQ(lives, 2);
    // Dying costs the score, the weapon and its ammunition, but the grenades are kept.
    EXPECT_EQ(score, 0);
    EXPECT_EQ(currentWeapon, PISTOL);
    EXPECT_EQ(ammo, 0);
    EXPECT_EQ(grenades, 7);
    EXPECT_FLOAT_EQ(body().size.y, 19);

    const int dying = framesUntil(RESPAWNING);
    EXPECT_GE(dying, 60) << "a second of dying";
    EXPECT_LE(dying, 62);
    EXPECT_FALSE(playerDying);
    EXPECT_TRUE(playerRespawning);
    ASSERT_NE(player->respawnEffect, nullptr);
    // The id is copied because the effect is gone by the time it is looked up again at the end.
    const uint32_t beam = player->respawnEffect->id;
    EXPECT_EQ(gameWorld->objects[DECORATION].count(beam), 1u);

    const int respawning = framesUntil(STAND);
    EXPECT_GE(respawning, 10) << "a sixth of a second in the beam";
    EXPECT_LE(respawning, 12);
    // The end of the respawn is complete one frame after STAND: the flag is down and the beam is
    // out of the world.
    frame();
    EXPECT_FALSE(playerRespawning);
    EXPECT_EQ(gameWorld->objects[DECORATION].count(beam), 0u);
    EXPECT_FLOAT_EQ(player->transform.position.x, where.x);
    EXPECT_FLOAT_EQ(player->transform.position.y, where.y);
    EXPECT_FLOAT_EQ(body().size.y, 38);
    EXPECT_FALSE(gameOver);
}

TEST_F(PlayerTest, HitsWithinThreeSecondsOfTheLastFatalOneAreIgnored) {
    struct Case {
        const char* what;
        // The window is three seconds. The cases near its edge keep 0.2 s away from it, because
        // the clock runs on while the test does.
        float secondsSinceLastDeath;
        bool dies;
    };
    const Case cases[] = {
        {"just after a death", 0.5f, false},
        {"near the end of the window", 2.8f, false},
        {"after the window", 3.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lives = 3;
        // Moves the last fatal hit into the past, which takes the place of waiting for real
        // seconds to go by.
        player->lastHitTime = now() - c.secondsSinceLastDeath;
        playerHit = true;
        frame();
        EXPECT_FALSE(playerHit) << "the flag is taken either way";
        EXPECT_EQ(player->state == DYING, c.dies);
        EXPECT_EQ(lives, c.dies ? 2 : 3);
        // Plays out the death and the respawn, so the next case starts with a standing player.
        if (c.dies) framesUntil(STAND);
    }
}

TEST_F(PlayerTest, WhileTheCollidersAreShownHitsNeverKill) {
    showColliders = true;
    playerHit = true;
    frame();
    // Put back before the checks, because the switch is shared with other tests.
    showColliders = false;
    EXPECT_FALSE(playerHit);
    EXPECT_EQ(player->state, STAND);
    EXPECT_EQ(lives, 3);
}

TEST_F(PlayerTest, TouchingATankKillsAndTouchingASoldierDoesNot) {
    Target* soldier = new Target(Transform(110, groundTop, 20, 38, 0.5f, 1), ENEMY);
    frames(5);
    EXPECT_EQ(player->state, STAND);
    // The soldier goes first, so that the death below can come from the vehicle alone.
    gameWorld->removeObject(ENEMY, soldier->id);
    new Target(Transform(110, groundTop, 40, 30, 0.5f, 1), VEHICLE);
    frames(2);
    EXPECT_EQ(player->state, DYING);
}

TEST_F(PlayerTest, TheLastLifeSlowsTheGameFadesThroughRedToBlackAndEndsTheRun) {
    SDL_Texture* white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    ASSERT_NE(white, nullptr);
    SDL_Texture* previous = textures[TEX_WHITE];
    textures[TEX_WHITE] = white;
    // The fade is drawn by tinting the white texture, so its colour can be read back from the
    // texture's colour modulation.
    auto tint = [&] {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetTextureColorMod(white, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    lives = 1;
    playerHit = true;
    frame();
    EXPECT_EQ(lives, 0);
    // The slowdown does not stretch this test: frame() passes a fixed step, and dying still takes
    // about 60 frames.
    EXPECT_FLOAT_EQ(timeScale, 1.0f / 3);
    frame();
    EXPECT_EQ(tint(), (std::vector<int>{255, 255, 255}));
    // With the frame before it, 31 frames or about half a second: green and blue have faded and
    // red is still full. The second half then fades red as well.
    frames(30);
    const std::vector<int> halfway = tint();
    EXPECT_EQ(halfway[0], 255);
    EXPECT_LT(halfway[1], 10) << "red at half time";
    EXPECT_EQ(halfway[1], halfway[2]);
    EXPECT_FALSE(gameOver);
    // Brings the total to 62 frames after the fatal one, just over the second that dying takes.
    frames(31);
    EXPECT_TRUE(gameOver);
    EXPECT_FALSE(playerDying);
    EXPECT_LT(tint()[0], 10) << "black at the end";
    EXPECT_EQ(player->state, DYING) << "no respawn after the last life";
    // The old texture goes back into the table before this one is destroyed, so the slot never
    // names a destroyed texture.
    textures[TEX_WHITE] = previous;
    SDL_DestroyTexture(white);
}

TEST_F(PlayerTest, NothingMovesWhilePaused) {
    paused = true;
    // Walking, jumping and shooting are all asked for at once, and the checks below look for a
    // trace of each: state, shots and position.
    play({{R | J | S, 30}});
    EXPECT_EQ(player->state, STAND);
    EXPECT_TRUE(gameWorld->objects[PLAYER_SHOT].empty());
    EXPECT_FLOAT_EQ(player->transform.position.x, 100);
    paused = false;
}

}  // namespace
