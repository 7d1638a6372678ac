// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "core/SceneMachine.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/SoldierAnimationTables.h"
#include "player/PickupKind.h"
#include "player/Player.h"

#include <cmath>
#include <string>

namespace {

using SoldierTest = EnemyTest;

// The returned reference points into the object, so it follows the box as it moves and must not be
// used once the object has been removed. Tests that pass the box to onCollision copy it first.
const Transform& bodyOf(const GameObject& o) { return o.bodyBoxes.front().transform; }

// The only object of a kind in a category, or null.
template <class T>
T* only(int category) {
    // Null means either no match or more than one. A caller that uses the result therefore also
    // checks that exactly one such object exists.
    T* found = nullptr;
    for (const auto& [id, object] : gameWorld->objects[category])
        if (T* t = dynamic_cast<T*>(object)) {
            // A second match ends the search with null instead of returning whichever object came
            // first.
            if (found != nullptr) return nullptr;
            found = t;
        }
    return found;
}

// Follows one rebel from its walk through the fatal hit to its removal. The bullet is a real Shot,
// so the hit comes from the world's collision pass and not from a direct call to onCollision.
TEST_F(SoldierTest, ARebelWalkingIntoTheLineOfFireDiesFromOneShotAndGoesAfterItsDeathAnimation) {
    playerAt(60);
    RebelSoldier* rebel = new RebelSoldier(Vec2(260, groundTop), false, false);
    // The id is copied while the rebel exists, because the last checks run after its removal, when
    // the pointer can no longer be read.
    const uint32_t id = rebel->id;
    // With the idle spell cleared the rebel acts as soon as it stands on the ground, so ten frames
    // are enough to see it walking.
    rebel->idleTimer = 0;
    frames(10);
    EXPECT_FLOAT_EQ(rebel->velocity.x, -70);  // walking up to the player
    EXPECT_LT(rebel->transform.position.x, 260);
    EXPECT_FALSE(rebel->sprite.facingRight());

    Shot* bullet = new Shot(Vec2(75, 40), Vec2(400, 0), PLAYER_SHOT);
    const uint32_t bulletId = bullet->id;
    // The limit of 60 frames is one second. The gap is under 185 units and the bullet covers 400
    // units a second, so it needs less than half of that, and a miss fails the next assertion
    // instead of hanging the test.
    for (int i = 0; i < 60 && alive(PLAYER_SHOT, bulletId); ++i) frame();
    ASSERT_FALSE(alive(PLAYER_SHOT, bulletId));
    ASSERT_TRUE(rebel->dead);
    // Both boxes go inactive with the hit, so the body can neither stop another bullet nor strike
    // the player while the death animation plays.
    EXPECT_FALSE(rebel->bodyBoxes.front().active);
    EXPECT_FALSE(rebel->attackBoxes.front().active);
    EXPECT_FLOAT_EQ(rebel->velocity.x, 0);
    const int death = rebel->sprite.controller->currentAnimation;
    // Either of two animations may follow a shot. The one that was played is kept in death,
    // because its frame count is needed further down.
    EXPECT_TRUE(death == soldierEntry::deathShotFirst || death == soldierEntry::deathShotSecond) << death;

    // A second shot passes through the body.
    Shot* second = new Shot(Vec2(75, 40), Vec2(400, 0), PLAYER_SHOT);
    // The replaced reaction counts contacts of kind ENEMY_CONTACT; the comparison adds 1 for a
    // match and 0 otherwise. The count must still be 0 once the rebel is gone.
    int secondHits = 0;
    second->react = [&](int kind, Transform&, const Transform&, const CollisionBox&) { secondHits += kind == ENEMY_CONTACT; };
    int frameCount = 0;
    bool animationEnded = false;
    while (alive(ENEMY, id) && frameCount < 200) {
        // Sampled before each frame, since the call to frame() may remove the rebel and leave the
        // pointer dangling. The value left after the loop therefore describes the last frame in
        // which the rebel still existed.
        animationEnded = rebel->sprite.controller->frame == soldierAnimations[death].frameCount - 1;
        frame();
        ++frameCount;
    }
    EXPECT_EQ(secondHits, 0);
    EXPECT_FALSE(alive(ENEMY, id));
    // The death lasts 1.5 s, which is 90 frames at 60 a second. One frame either way is allowed
    // for where the timer crosses zero.
    EXPECT_NEAR(frameCount, 90, 1);  // 1.5 s
    EXPECT_TRUE(animationEnded);
    // The live count must drop with the removal, because spawners compare it with their limit.
    EXPECT_EQ(rebelSoldierCount, 0);
}

// Calls onCollision directly, once per hit kind, so each reaction is checked without having to
// stage a real flame, explosion or grenade.
TEST_F(SoldierTest, EveryHitKindButAGrenadeKillsWithItsOwnDeath) {
    struct Case {
        int kind;
        bool dies;
        int death;  // -1: either shot death
    };
    // The first three kinds kill and the last two leave the elite alive. For those two the death
    // column is not read, so its 0 has no meaning.
    const Case cases[] = {
        {SHOT_HIT, true, -1},
        {FLAME_HIT, true, soldierEntry::deathBlast},
        {EXPLOSION_HIT, true, soldierEntry::deathBlast},
        {GRENADE_HIT, false, 0},
        {ENEMY_CONTACT, false, 0},
    };
    playerAt(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EliteSoldier* elite = new EliteSoldier(Vec2(200, groundTop), -1, false);
        // A copy serves as both boxes of the collision, so nothing the handler does to its
        // arguments can move the elite's own body box.
        Transform box = bodyOf(*elite);
        elite->onCollision(c.kind, box, box, elite->bodyBoxes.front());
        EXPECT_EQ(elite->dead, c.dies);
        if (c.dies) {
            EXPECT_FLOAT_EQ(elite->deathTimer, 1.5f);
            const int played = elite->sprite.controller->currentAnimation;
            // A blast death is a single fixed animation and can be compared directly. A shot picks
            // one of two, which the table marks with -1, so either is accepted.
            if (c.death >= 0)
                EXPECT_EQ(played, c.death);
            else
                EXPECT_TRUE(played == soldierEntry::deathShotFirst || played == soldierEntry::deathShotSecond);
        }
        // The elite is taken out by hand, as survivors would stay for good and dead ones for 1.5
        // s. The next case must not start with a soldier from this one.
        gameWorld->removeObject(ENEMY, elite->id);
        frame();
    }
}

// At close range the rebel knifes two times in three and otherwise pauses, startled; the elite always knifes.
// The blade comes down 0.7 s into the attack, and either way the soldier then backs off.
TEST_F(SoldierTest, AtCloseRangeSoldiersKnifeThePlayerThenBackOff) {
    // The knifeRoll field says both how the random source is seeded and which branch the soldier
    // is expected to take.
    struct Case {
        const char* what;
        bool elite;
        bool knifeRoll;
    };
    for (const Case& c : {Case{"rebel knife", false, true}, Case{"rebel startled", false, false},
                          Case{"elite", true, true}}) {
        SCOPED_TRACE(c.what);
        playerHit = false;
        playerAt(100);
        // The cast gives both arms of the conditional the common type GameObject*; pointers to the
        // two soldier classes do not convert to each other.
        GameObject* soldier = c.elite ? static_cast<GameObject*>(new EliteSoldier(Vec2(125, groundTop), -1, false))
                                      : new RebelSoldier(Vec2(125, groundTop), false, false);
        // Exactly one of these two pointers is non-null in each case, and the code below picks the
        // matching member through it.
        auto* rebel = dynamic_cast<RebelSoldier*>(soldier);
        auto* elite = dynamic_cast<EliteSoldier*>(soldier);
        if (rebel) rebel->idleTimer = 0;
        if (elite) elite->idleTimer = 0;
        frame();  // lands; no decision in the air
        // The attack depends on this overlap, so it is asserted first. If the 25 units between the
        // two were too far, the later checks would fail for a misleading reason.
        ASSERT_TRUE(soldier->attackBoxes.front().transform.overlaps(bodyOf(*gameWorld->player)));
        // Remainders 0 and 1 of a division by 3 select the knife and 2 selects the pause. The seed
        // is set right before the deciding frame, so that no earlier draw uses it up.
        seedSoThat([&](int r) { return (r % 3 <= 1) == c.knifeRoll; });
        frame();
        const int animation = rebel ? rebel->sprite.controller->currentAnimation : elite->sprite.controller->currentAnimation;
        EXPECT_EQ(animation, c.knifeRoll ? soldierEntry::knifeSlash : soldierEntry::startled);
        EXPECT_FLOAT_EQ(soldier->velocity.x, 0);

        // struckAfter keeps -1 until a blade is first seen, which lets the startled case prove
        // that none ever appeared. knifeFrames counts the frames in which one exists.
        int struckAfter = -1, knifeFrames = 0;
        // Counting starts after the frame that chose the attack, so f is the number of frames
        // since the decision. Seventy frames leave room beyond the blade at 42, and the loop ends
        // early once the retreat begins.
        for (int f = 1; f <= 70; ++f) {
            frame();
            if (countOf(ENEMY_SHOT) == 1) {
                if (struckAfter < 0) {
                    struckAfter = f;
                    EXPECT_TRUE(playerHit);
                    // The blade must be the single EnemyKnife in its category and must really
                    // reach the player's body, so playerHit cannot be due to something else.
                    EXPECT_TRUE(only<EnemyKnife>(ENEMY_SHOT)->transform.overlaps(bodyOf(*gameWorld->player)));
                }
                ++knifeFrames;
            }
            // A positive retreat timer marks the end of the attack or the pause, for both classes
            // and both rolls.
            const float retreat = rebel ? rebel->retreatTimer : elite->retreatTimer;
            if (retreat > 0) break;
        }
        if (c.knifeRoll) {
            // 0.7 s at 60 frames a second is 42 frames, and rounding in the timer may add one
            // more.
            EXPECT_GE(struckAfter, 42);  // 0.7 s into the attack
            EXPECT_LE(struckAfter, 43);
            // 1/30 s of life: it meets the player in two or three collision passes.
            EXPECT_GE(knifeFrames, 2);
            EXPECT_LE(knifeFrames, 3);
        } else {
            EXPECT_EQ(struckAfter, -1);
            EXPECT_FALSE(playerHit);
        }
        // The retreat: it turns away from the player on its left and walks off.
        frame();
        // The player stands at 100 and the soldier at 125, so backing off means walking right, at
        // the same speed of 70 used for approaching.
        EXPECT_FLOAT_EQ(soldier->velocity.x, 70);
        EXPECT_TRUE(rebel ? rebel->sprite.facingRight() : elite->sprite.facingRight());
        // The world is emptied between cases, so the floor and the screen edges have to be put
        // back before the next soldier can land.
        gameWorld->clear();
        addBox(-500, 0, 3000, groundTop, false);
        gameWorld->addScreenEdgeBoxes();
    }
}

// Covers the whole throw: the decision, the delay until the grenade leaves the hand, its starting
// point, and the cooldown that holds back the next one.
TEST_F(SoldierTest, ARebelOnScreenThrowsAGrenadeFromBehindItsShoulderAndThenWaits) {
    playerAt(60);
    RebelSoldier* rebel = new RebelSoldier(Vec2(200, groundTop), false, false);
    rebel->idleTimer = 0;
    rebel->thinkCooldown = 0;
    // The gap is 140 units, less than the 200 it wants to keep, so the rebel stands still. The
    // roll that can lead to a throw is made while standing.
    rebel->keepDistance = 200;  // close enough: it stands
    frame();
    // Remainders 0 and 1 of a division by 5 both mean a throw. Seeding comes after the landing
    // frame, so the draw falls in the deciding frame.
    seedSoThat([](int r) { return r % 5 <= 1; });
    frame();
    EXPECT_EQ(rebel->sprite.controller->currentAnimation, soldierEntry::grenadeThrow);
    EXPECT_TRUE(rebel->grenadePending);
    // The shortest cooldown is expected here, about 100 frames. The tolerance of 0.02 s covers one
    // tick of 1/60 s.
    EXPECT_NEAR(rebel->thinkCooldown, 1.6666666f, 0.02f);
    int thrownAfter = 0;
    // The grenade does not exist yet when the animation starts, so the loop counts frames until it
    // appears: 0.5667 s times 60 is 34. The bound of 60 keeps a missing throw from hanging the
    // test.
    while (countOf(ENEMY_SHOT) == 0 && thrownAfter < 60) {
        frame();
        ++thrownAfter;
    }
    EXPECT_NEAR(thrownAfter, 34, 1);  // 0.5667 s into the 1.1333 s throw
    EnemyGrenade* grenade = only<EnemyGrenade>(ENEMY_SHOT);
    ASSERT_NE(grenade, nullptr);
    // At -90 units a second the grenade moves 1.5 units in a frame, which is the amount taken off
    // its expected x of 215 below.
    EXPECT_FLOAT_EQ(grenade->velocity.x, -90);
    // Thrown from behind the right shoulder (it faces left), 40 units above the feet; moved one frame since.
    EXPECT_NEAR(grenade->transform.position.x, 215 - 1.5f, 0.1f);
    EXPECT_NEAR(grenade->transform.position.y, groundTop + 40, 4);
    // No new throw while the cooldown runs.
    frames(60);
    // About 94 frames have passed since the decision (34 plus 60), still short of the 100 of the
    // cooldown, so no second throw may be pending.
    EXPECT_FALSE(rebel->grenadePending);
    // The first grenade may have gone by now, so zero is accepted as well as one; two would mean a
    // throw during the cooldown.
    EXPECT_LE(countOf(ENEMY_SHOT), 1);
}

// noRetreat only keeps a rebel from backing away from a player on its left.
TEST_F(SoldierTest, ANoRetreatRebelStillBacksOffAfterItsKnifeWhenThePlayerIsOnItsRight) {
    playerAt(100);
    // The second argument is noRetreat and the third is aggressive. The rebel stands 22 units to
    // the left of the player, the mirror image of the usual setup.
    RebelSoldier* rebel = new RebelSoldier(Vec2(78, groundTop), true, false);
    rebel->idleTimer = 0;
    rebel->thinkCooldown = 10;  // no throw while it turns
    frames(2);  // lands, then turns to the player
    ASSERT_TRUE(rebel->sprite.facingRight());
    seedSoThat([](int r) { return r % 3 <= 1; });
    frame();
    // Asserted before the loop below, which waits for this timer to run out and would end at once
    // if no attack had started.
    ASSERT_GT(rebel->knifeTimer, 0);
    while (rebel->knifeTimer > 0) frame();
    EXPECT_GT(rebel->retreatTimer, 0);
    frame();
    // The player is on the right, so the retreat goes left, and the noRetreat flag does not stop
    // it.
    EXPECT_FLOAT_EQ(rebel->velocity.x, -70);
    EXPECT_FALSE(rebel->sprite.facingRight());
}

// A rebel standing still with its cooldown run out rolls rand() % 5: 2 closes in for one to two seconds,
// 3 retreats (unless it may not: then it throws), 4 idles, 0 and 1 throw.
TEST_F(SoldierTest, AStandingRebelsRollDecidesWhatItDoesNext) {
    struct Case {
        int roll;
        bool noRetreat;
        const char* outcome;
    };
    // Roll 3 appears twice because it is the one whose result depends on noRetreat: a retreat when
    // allowed, a throw when not.
    const Case cases[] = {{0, false, "throw"}, {1, false, "throw"}, {2, false, "close in"},
                          {3, false, "retreat"}, {3, true, "throw"}, {4, false, "idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + (c.noRetreat ? " no retreat" : ""));
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        playerAt(60);
        RebelSoldier* rebel = new RebelSoldier(Vec2(200, groundTop), c.noRetreat, false);
        rebel->idleTimer = 0;
        // The cooldown must have run out before the rebel rolls at all, and the idle spell must be
        // over.
        rebel->thinkCooldown = 0;
        rebel->keepDistance = 200;  // it stands
        frame();
        seedSoThat([&](int r) { return r % 5 == c.roll; });
        frame();
        const std::string outcome = c.outcome;
        // Each outcome leaves its own mark: a pending grenade or one of three timers. Comparing
        // all four in every case also proves that the other three branches were not taken.
        EXPECT_EQ(rebel->grenadePending, outcome == "throw");
        EXPECT_EQ(rebel->retreatTimer > 0, outcome == "retreat");
        EXPECT_EQ(rebel->approachTimer > 0, outcome == "close in");
        EXPECT_EQ(rebel->idleTimer > 0, outcome == "idle");
        if (outcome == "close in") {
            // A distance of 0 makes it walk all the way up to the player for as long as
            // approachTimer runs.
            EXPECT_EQ(rebel->keepDistance, 0);
            // The lower bound is one frame under a second, because the timer may already have been
            // reduced once when it is read.
            EXPECT_GE(rebel->approachTimer, 1 - 1.0f / 60);
            EXPECT_LT(rebel->approachTimer, 2);
            // It walks up to the player until the spell ends, then keeps a new distance of 100 to 159.
            frame();
            EXPECT_FLOAT_EQ(rebel->velocity.x, -70);
            while (rebel->approachTimer > 0) frame();
            EXPECT_GE(rebel->keepDistance, 100);
            EXPECT_LT(rebel->keepDistance, 160);
        }
        if (outcome == "retreat") {
            EXPECT_GE(rebel->keepDistance, 100);
            frame();
            // The player is on the left at 60, so a positive speed means the rebel is moving away.
            EXPECT_FLOAT_EQ(rebel->velocity.x, 70);
        }
    }
}

// Idle spell and cooldown are both zero, so being off the ground is the one thing left that keeps
// the rebel from acting.
TEST_F(SoldierTest, ASoldierPlacedInTheAirFallsWithoutDecidingAnything) {
    playerAt(60);
    RebelSoldier* rebel = new RebelSoldier(Vec2(200, 150), false, false);
    rebel->idleTimer = 0;
    rebel->thinkCooldown = 0;
    frames(30);
    // Gravity of 350 for half a second gives 175 units a second. The fall so far is about 44 units
    // of the 130 down to the ground, so the rebel is still in the air here.
    EXPECT_NEAR(rebel->velocity.y, -350 * 30 / 60.0f, 0.5f);
    EXPECT_FLOAT_EQ(rebel->velocity.x, 0);
    EXPECT_FALSE(rebel->grenadePending);
    EXPECT_EQ(rebel->retreatTimer, 0);
    // After 90 frames in all a free fall would cover nearly 200 units, more than the height it
    // started from, so it must have landed.
    frames(60);
    EXPECT_NEAR(bodyOf(*rebel).position.y, groundTop, 0.01f);
}

// Off screen to the right a soldier waits, only falling, unless it is aggressive; left behind it is removed
// at once without dying. In the survival arena every knife-carrying soldier is aggressive.
TEST_F(SoldierTest, OffScreenSoldiersWaitOnTheRightAndAreDroppedOnTheLeft) {
    // removed and acts are separate results: a soldier may stay in the world and still do nothing,
    // as in the first case.
    struct Case {
        const char* what;
        float x;
        bool aggressive;
        int scene;
        bool removed;
        bool acts;
    };
    const Case cases[] = {
        {"waiting right", 400, false, LEVEL1, false, false},
        {"aggressive right", 400, true, LEVEL1, false, true},
        {"arena right", 400, false, SURVIVAL, false, true},
        {"left behind", -100, false, LEVEL1, true, false},
        {"aggressive left", -100, true, LEVEL1, false, true},
    };
    const int scene = currentScene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerAt(150);
        // The arena scene is in force only while the constructor runs, so the rebel must take its
        // aggressiveness from the scene at that moment. The frames then run in the scene that was
        // current before.
        currentScene = c.scene;
        // It starts 30 units above the ground to show that even a waiting soldier falls. That
        // takes about 25 frames, well within the 40 that follow.
        RebelSoldier* rebel = new RebelSoldier(Vec2(c.x, groundTop + 30), false, c.aggressive);
        currentScene = scene;
        rebel->idleTimer = 0;
        rebel->keepDistance = 100;
        const uint32_t id = rebel->id;
        frames(40);
        ASSERT_EQ(!alive(ENEMY, id), c.removed);
        // The pointer is read only if the id is still alive, since a dropped soldier no longer
        // exists.
        if (!c.removed) {
            EXPECT_TRUE(rebel->grounded || rebel->velocity.y == 0);  // it fell and stands
            EXPECT_NEAR(bodyOf(*rebel).position.y, groundTop, 0.01f);
            // Any change in x counts as acting, since a waiting soldier moves in y alone.
            EXPECT_EQ(rebel->transform.position.x != c.x, c.acts);
            EXPECT_FALSE(rebel->dead);
        }
        gameWorld->clear();
        addBox(-500, 0, 3000, groundTop, false);
        gameWorld->addScreenEdgeBoxes();
    }
}

// A soldier the player has passed turns and stands, unless it is aggressive: then it follows.
TEST_F(SoldierTest, APassedSoldierTurnsItsAttackBoxToThePlayerAndFollowsOnlyWhenAggressive) {
    // The same setup runs twice and differs only in the flag. The gap of 190 units is more than
    // the 100 to keep, so distance alone would give it reason to walk.
    for (const bool aggressive : {false, true}) {
        SCOPED_TRACE(aggressive);
        playerAt(250);
        RebelSoldier* rebel = new RebelSoldier(Vec2(60, groundTop), false, aggressive);
        rebel->idleTimer = 0;
        rebel->keepDistance = 100;
        frames(2);
        EXPECT_TRUE(rebel->sprite.facingRight());
        // A reference to the live box, read after the turn. It must lie 18 units to the right of
        // the soldier, the side it now faces.
        const Transform& attack = rebel->attackBoxes.front().transform;
        EXPECT_NEAR(attack.position.x, rebel->transform.position.x + 18, 0.01f);
        EXPECT_NEAR(attack.position.y, groundTop + 5, 0.01f);
        EXPECT_FLOAT_EQ(rebel->velocity.x, aggressive ? 70 : 0);
        gameWorld->clear();
        addBox(-500, 0, 3000, groundTop, false);
        gameWorld->addScreenEdgeBoxes();
    }
}

// The step blocks the straight way to the player, and walking is the elite's only aim here, so it
// has to get over the step on its own.
TEST_F(SoldierTest, ASoldierWalkingIntoAStepHopsOntoIt) {
    playerAt(40);
    addBox(150, groundTop, 40, 25, false);  // a step up to 45 between the soldier and the player
    EliteSoldier* elite = new EliteSoldier(Vec2(220, groundTop), -1, false);
    elite->idleTimer = 0;
    elite->keepDistance = 100;
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        highest = std::max(highest, bodyOf(*elite).position.y);
        // Once it stands, its own rolls may change the distance to keep. Setting it back to 100
        // sends it on while it is more than 100 from the player at 40, that is down to x 140, past
        // the left edge of the step.
        if (elite->velocity.x == 0) elite->keepDistance = 100;  // keep it walking
    }
    // The step's top is 25 above the ground. Going higher than that shows a hop and not merely a
    // body lifted to the top.
    EXPECT_GT(highest, groundTop + 25);
    EXPECT_LT(elite->transform.position.x, 150);  // over the step
}

TEST_F(SoldierTest, ASpecialSoldierDucksUnderNearbyBulletsAndStandsWhenTheyAreGone) {
    playerAt(40);
    SpecialSoldier* special = new SpecialSoldier(Vec2(200, groundTop), false, false);
    frame();  // lands
    // The bullet has no speed, so it hangs 50 units from the soldier and keeps the threat constant
    // until the test removes it.
    Shot* near = new Shot(Vec2(150, 45), Vec2(0, 0), PLAYER_SHOT);
    frame();
    EXPECT_EQ(special->sprite.controller->currentAnimation, soldierEntry::crouchDown);
    // The body box shrinks to 5 in the same frame the crouch begins, while standing stays true
    // until the animation is over. The two must not be taken as the same state.
    EXPECT_FLOAT_EQ(bodyOf(*special).size.y, 5);
    EXPECT_TRUE(special->standing);
    frames(17);
    // 0.2667 s is 16 frames, so 17 are enough for the crouch to finish.
    EXPECT_FALSE(special->standing);  // 0.2667 s later
    // A bullet at chest height passes over the crouched body.
    Shot* over = new Shot(Vec2(185, 35), Vec2(300, 0), PLAYER_SHOT);
    // At 300 units a second three frames carry the bullet 15 units, from 185 to the soldier's x of
    // 200.
    frames(3);
    EXPECT_EQ(over->count(ENEMY_CONTACT), 0);
    EXPECT_FALSE(special->dead);

    gameWorld->removeObject(PLAYER_SHOT, near->id);
    gameWorld->removeObject(PLAYER_SHOT, over->id);
    frames(2);
    // Rising mirrors the crouch: the box is back to its full 38 first, and standing turns true
    // only after the movement is done.
    EXPECT_FLOAT_EQ(bodyOf(*special).size.y, 38);
    EXPECT_FALSE(special->standing);
    frames(17);
    EXPECT_TRUE(special->standing);
    // Killed while crouched it plays the crouched death.
    Shot* nearAgain = new Shot(Vec2(150, 45), Vec2(0, 0), PLAYER_SHOT);
    frames(20);
    // Asserted so that the hit really lands on a crouched soldier; the choice of death animation
    // depends on it.
    ASSERT_FALSE(special->standing);
    Transform box = bodyOf(*special);
    special->onCollision(SHOT_HIT, box, box, special->bodyBoxes.front());
    frames(5);
    EXPECT_EQ(special->sprite.controller->currentAnimation, soldierEntry::deathCrouched);
    gameWorld->removeObject(PLAYER_SHOT, nearAgain->id);
}

// The second constructor argument makes this soldier an ambusher. It crawls with standing false
// and has to rise before it can use the knife.
TEST_F(SoldierTest, AnAmbusherCrawlsUpToThePlayerThenStandsAndKnifes) {
    playerAt(100);
    SpecialSoldier* special = new SpecialSoldier(Vec2(220, groundTop), true, false);
    frames(30);
    EXPECT_FALSE(special->standing);
    EXPECT_EQ(special->sprite.controller->currentAnimation, soldierEntry::crawl);
    EXPECT_FLOAT_EQ(special->velocity.x, -30);
    // Crawling the 120 units at 30 a second would take 240 frames, so the limit of 400 leaves room
    // for rising. If no attack comes, the checks after the loop fail instead of the test hanging.
    int f = 0;
    while (special->knifeTimer <= 0 && f++ < 400) frame();
    EXPECT_TRUE(special->standing);
    EXPECT_EQ(special->sprite.controller->currentAnimation, soldierEntry::knifeSlash);
    frames(45);
    EXPECT_TRUE(playerHit);
}

// An elite leaves its pickup where it falls, at its feet; an unknown drop type leaves nothing.
TEST_F(SoldierTest, AKilledEliteLeavesItsPickupForThePlayer) {
    struct Case {
        int dropType;
        bool drops;
        float width, height;
    };
    // The sizes differ from pickup to pickup, so they show which kind was created. Drop types -1
    // and 6 must both leave the world without a pickup.
    for (const Case& c : {Case{DROP_HMG, true, 22, 20}, Case{DROP_GRENADES, true, 32, 28}, Case{DROP_CAN, true, 15, 19},
                          Case{-1, false, 0, 0}, Case{6, false, 0, 0}}) {
        SCOPED_TRACE(c.dropType);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        playerAt(40);
        // It starts 15 units up, and the 30 frames are enough for that fall, so it dies standing
        // on the ground.
        EliteSoldier* elite = new EliteSoldier(Vec2(200, groundTop + 15), c.dropType, false);
        frames(30);  // lands from its drop
        Transform box = bodyOf(*elite);
        elite->onCollision(SHOT_HIT, box, box, elite->bodyBoxes.front());
        // Counted with no frame in between, so the pickup has to be created while the hit is
        // handled and not when the body disappears.
        ASSERT_EQ(countOf(PICKUP), c.drops ? 1 : 0);
        // Without a pickup the map is empty and begin() must not be dereferenced, so these cases
        // end here.
        if (!c.drops) continue;
        const GameObject* pickup = gameWorld->objects[PICKUP].begin()->second;
        EXPECT_FLOAT_EQ(pickup->transform.position.x, elite->transform.position.x);
        EXPECT_FLOAT_EQ(pickup->transform.size.x, c.width);
        EXPECT_FLOAT_EQ(pickup->transform.size.y, c.height);
        EXPECT_FLOAT_EQ(pickup->transform.pivot.x, 0);
    }
}

TEST_F(SoldierTest, AnEliteDropIsCollectedLikeAnyPickup) {
    Walker* player = playerAt(150);
    // Starting with the pistol makes the later change to HMG visible. The weapon is a global, so
    // the test sets it back at the end.
    currentWeapon = PISTOL;
    EliteSoldier* elite = new EliteSoldier(Vec2(200, groundTop), DROP_HMG, false);
    frame();
    Transform box = bodyOf(*elite);
    elite->onCollision(EXPLOSION_HIT, box, box, elite->bodyBoxes.front());
    frames(30);
    // The player is still 50 units away, so the drop must have survived these 30 frames without
    // being collected.
    ASSERT_EQ(countOf(PICKUP), 1);
    EXPECT_NEAR(gameWorld->objects[PICKUP].begin()->second->transform.position.y, groundTop, 0.01f);
    // This takes the player from 150 to 205, onto the drop at 200.
    player->moveBy(Vec2(55, 0));
    frame();
    EXPECT_EQ(countOf(PICKUP), 0);
    EXPECT_EQ(currentWeapon, HMG);
    currentWeapon = PISTOL;
}

}  // namespace
