// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "enemies/Explosions.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "player/FlameshotBullet.h"
#include "world/StaticBoxRules.h"

#include <algorithm>
#include <functional>

namespace {

using CollisionTest = WorldTest;

// The position is the bottom edge only because the walker's body is anchored at its bottom centre;
// a box with another anchor would give a different height.
float bottomOf(const GameObject& o) { return o.bodyBoxes.front().transform.position.y; }

// The longest fall, 110 units from 120 to 10, takes about 0.8 seconds at a gravity of 350, so the
// 180 frames also cover more than two seconds of standing still. A body that sank or crept while
// at rest would fail here too.
TEST_F(CollisionTest, BodiesComeToRestOnTopOfWhatTheyFallOnto) {
    struct Case {
        const char* what;
        bool platform;
        bool disabled;
        float startY;
        float restY;
    };
    const Case cases[] = {
        {"solid box from above", false, false, 120, 50},
        {"one-way platform from above", true, false, 120, 50},
        {"standing exactly on the box", false, false, 50, 50},
        {"standing exactly on a platform", true, false, 50, 50},
        {"a switched-off box lets it through to the ground", false, true, 120, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing drops the screen-edge boxes along with everything else, so they have to be put
        // back before each case.
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(0, 0, 300, 10, false);
        addBox(50, 38, 100, 12, c.platform);  // top at 50
        // Index 1 is the raised box: the ground was added first to a cleared world and took index
        // 0.
        if (c.disabled) gameWorld->disableStaticBox(1);
        Walker* walker = placePlayer(Vec2(100, c.startY));
        for (int frame = 0; frame < 180; ++frame) {
            step();
            // Never below the top it lands on, not even for one frame.
            ASSERT_GE(bottomOf(*walker), c.restY);
        }
        EXPECT_FLOAT_EQ(bottomOf(*walker), c.restY);
        EXPECT_FLOAT_EQ(walker->transform.position.y, c.restY);
        EXPECT_TRUE(walker->landed);
        // The landing has to cancel the fall speed exactly, or a resting body would hit the ground
        // a little faster each frame.
        EXPECT_EQ(walker->velocity.y, 0.0f);
    }
}

// The peak comes from v * v / (2 * gravity): 190 * 190 / 700 is 51.6, so from 20 the feet reach
// 71.6, clear the platform's top at 60 and land there. Under the solid box the head, 38 above the
// feet, stops at 70, which holds the feet at 32 before they drop back to 20.
TEST_F(CollisionTest, AJumpPassesUpThroughAPlatformButStopsUnderASolidBox) {
    struct Case {
        const char* what;
        bool platform;
        float highestBottom;  // of the jump
        float restY;
    };
    // Take-off at 190 units per second reaches about 51.6 units: over the platform's top at 60, and into the
    // underside (70) of the solid box.
    const Case cases[] = {
        {"platform", true, 20 + 190.0f * 190.0f / 700.0f, 60},
        {"solid box", false, 70 - 38, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(0, 0, 300, 20, false);
        if (c.platform)
            addBox(50, 48, 100, 12, true);
        else
            addBox(50, 70, 100, 12, false);
        Walker* walker = placePlayer(Vec2(100, 20));
        walker->velocity.y = 190;
        float highest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            step();
            highest = std::max(highest, bottomOf(*walker));
        }
        // The formula is for continuous motion, while the walker moves in steps. The peak can
        // differ by about half of the first frame's climb, 190 / 60 / 2 or 1.6 units, hence the
        // tolerance of 2.
        EXPECT_NEAR(highest, c.highestBottom, 2.0f);
        EXPECT_FLOAT_EQ(bottomOf(*walker), c.restY);
        EXPECT_TRUE(walker->landed);
    }
}

// The body reaches 10 units to each side of its position, so it stops at 300 - 10 = 290 on the
// right and at 80 + 10 = 90 on the left. Both walls stand on the floor's top at 20, where the feet
// are, so a mix-up of wall and floor contacts would lift or drop the walker.
TEST_F(CollisionTest, WalkersStopAtWallsOnBothSidesAndKeepTheirFooting) {
    cameraLocked = true;  // or the view, which never scrolls back, would hold it first
    addBox(0, 0, 400, 20, false);
    addBox(60, 20, 20, 100, false);   // x 60 to 80
    addBox(300, 20, 20, 100, false);  // x 300 to 320
    Walker* walker = placePlayer(Vec2(200, 20));
    walker->velocity.x = 80;
    steps(180);
    EXPECT_FLOAT_EQ(walker->transform.position.x, 290);
    EXPECT_FLOAT_EQ(bottomOf(*walker), 20);
    walker->velocity.x = -80;
    // The way back is 200 units, or 150 frames at 80 units a second, so half of these frames are
    // spent pushing against the wall.
    steps(300);
    EXPECT_FLOAT_EQ(walker->transform.position.x, 90);
    EXPECT_FLOAT_EQ(bottomOf(*walker), 20);
    EXPECT_TRUE(walker->landed);
}

// Runs on the level's real boxes, so a change to the geometry near the start can fail this test
// although the collision code is unchanged.
TEST_F(CollisionTest, NobodyWalksOffTheLeftEndOfTheHarbour) {
    for (const StaticBox& box : level1::allBoxes) gameWorld->addStaticBox(collisionBox(box));
    Walker* walker = placePlayer(Vec2(level1::playerStart.x, level1::playerStart.y));
    walker->velocity.x = -80;
    steps(180);
    EXPECT_FLOAT_EQ(boxRules::left(walker->bodyBoxes.front().transform), 0);
    EXPECT_FLOAT_EQ(bottomOf(*walker), 54);  // still on the quay
    EXPECT_EQ(walker->count(LEFT_SCREEN_EDGE), 0);  // the level's own wall holds it, inside the view
}

// The player is updated before its projectiles, so a shot created in the player's update gets its
// own update and its move in the same frame. Fired at 100 + 10 = 110 with 300 units a second, it
// ends that frame at 115.
TEST_F(CollisionTest, ABulletFiredInThePlayersUpdateFliesThatFrameAndEndsAtTheScreenEdge) {
    struct Gunner : Walker {
        using Walker::Walker;
        void update() override {
            Walker::update();
            // The pointer stays set after the first shot, so the gunner fires once and the test
            // has a single shot to follow.
            if (shot == nullptr) shot = new Shot(transform.position + Vec2(10, 25), Vec2(300, 0), PLAYER_SHOT);
        }
        Shot* shot = nullptr;
    };
    addBox(0, 0, 400, 20, false);
    Gunner* gunner = new Gunner(Vec2(100, 20));
    // The gunner is made the player by hand because placePlayer builds a plain Walker.
    gameWorld->player = gunner;
    step();
    Shot* shot = gunner->shot;
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->updates, 1);
    EXPECT_FLOAT_EQ(shot->transform.position.x, 110 + 300.0f / 60);
    // The attack box has to travel with the transform, or the shot would go on hitting at the
    // place it was fired from.
    EXPECT_FLOAT_EQ(shot->attackBoxes.front().transform.position.x, shot->transform.position.x);

    bool deleted = false;
    // The destructor writes through this pointer, so the test learns of the deletion without
    // touching the shot. The flag must outlive the shot.
    shot->deleted = &deleted;
    // Until it is deleted: after that, only the flag it left behind may be read.
    for (int frame = 0; frame < 120 && !deleted; ++frame) {
        const float before = shot->transform.position.x;
        // The phases are called one at a time instead of through step(), so the shot can be
        // examined after the pass has marked it removed and before processRemovals deletes it.
        gameWorld->update();
        gameWorld->resolveCollisions();
        if (shot->removed) {
            EXPECT_EQ(shot->count(SCREEN_EDGE), 1);
            EXPECT_EQ(shot->contacts.back().kind, SCREEN_EDGE);
            const Transform& wall = gameWorld->screenEdgeBoxes[RIGHT_WALL].transform;
            EXPECT_FLOAT_EQ(shot->contacts.back().otherBox.position.x, wall.position.x);
            // The contact is found with the moved box, but the move is never applied to a removed
            // shot, so its transform still ends short of the wall.
            EXPECT_LE(boxRules::right(shot->transform), boxRules::left(wall));
            EXPECT_FLOAT_EQ(shot->transform.position.x, before);  // a removed projectile does not move
            EXPECT_FALSE(deleted);  // removal waits for the end of the frame
        }
        gameWorld->processRemovals();
    }
    EXPECT_TRUE(deleted);
}

// The shot at x 96 lies inside all three bodies: 90 to 110, 94 to 114 and 84 to 124. The enemy
// created first is struck first; a stopping shot marks itself removed there, which ends its tests
// against later enemies and vehicles and cancels its move of 60 / 60 = 1 unit.
TEST_F(CollisionTest, AShotThatStopsAtTheFirstVictimSparesTheNextAndDoesNotMove) {
    struct Case {
        const char* what;
        bool stopsAtFirstHit;
        int secondHits;
        bool moved;
    };
    const Case cases[] = {{"stopping shot", true, 0, false}, {"piercing shot", false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        Target* first = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
        Target* second = new Target(Transform(104, 0, 20, 40, 0.5f, 1), ENEMY);
        Target* vehicle = new Target(Transform(104, 0, 40, 40, 0.5f, 1), VEHICLE);
        Shot* shot = new Shot(Vec2(96, 20), Vec2(60, 0), PLAYER_SHOT, c.stopsAtFirstHit);
        // Taken before the update, so any movement in the whole frame shows up in the comparison
        // below.
        const Vec2 before = shot->transform.position;
        gameWorld->update();
        gameWorld->resolveCollisions();
        ASSERT_GE(first->contacts.size(), 1u);
        EXPECT_EQ(first->contacts[0].kind, SHOT_HIT);
        EXPECT_EQ(shot->contacts[0].kind, ENEMY_CONTACT);
        // The two enemies differ in x, 100 against 104, so the recorded box tells which one the
        // shot met first.
        EXPECT_FLOAT_EQ(shot->contacts[0].otherBox.position.x, 100);  // the first victim's box
        EXPECT_EQ(second->count(SHOT_HIT), c.secondHits);
        EXPECT_EQ(vehicle->count(SHOT_HIT), c.secondHits);
        EXPECT_EQ(shot->transform.position.x != before.x, c.moved);
        gameWorld->processRemovals();
    }
}

// The category a projectile is registered under decides the kind its victim is told. Victim and
// shot both remove themselves on the hit, so each round leaves the enemy list empty and the next
// victim is alone.
TEST_F(CollisionTest, EachPlayerProjectileCategoryHitsWithItsOwnKind) {
    const std::pair<int, int> kinds[] = {{PLAYER_SHOT, SHOT_HIT}, {PLAYER_GRENADE, GRENADE_HIT}, {PLAYER_FLAME, FLAME_HIT}};
    for (const auto& [category, hit] : kinds) {
        SCOPED_TRACE(category);
        Target* victim = new Target(Transform(200, 0, 20, 40, 0.5f, 1), ENEMY, true);
        new Shot(Vec2(200, 20), Vec2(0, 0), category);
        gameWorld->update();
        gameWorld->resolveCollisions();
        ASSERT_EQ(victim->contacts.size(), 1u);
        EXPECT_EQ(victim->contacts[0].kind, hit);
        gameWorld->processRemovals();
        EXPECT_TRUE(gameWorld->objects[ENEMY].empty());
    }
}

// The player, the shot and the blast all overlap the soldier, so each of the three could report
// it. Removal only marks the object: it stays registered until processRemovals, and every check
// has to skip it by that mark.
TEST_F(CollisionTest, ASoldierRemovedEarlierInTheFrameIsSkippedByEveryoneElse) {
    Walker* player = placePlayer(Vec2(100, 0));
    Target* soldier = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
    new Shot(Vec2(100, 20), Vec2(0, 0), PLAYER_SHOT);
    GameObject* blast = new GameObject(Transform(100, 0, 80, 100, 0.5f, 1));
    blast->addAttackBox(true);
    gameWorld->addObject(EXPLOSION, blast);
    gameWorld->removeObject(ENEMY, soldier->id);
    gameWorld->resolveCollisions();
    EXPECT_TRUE(soldier->contacts.empty());
    EXPECT_EQ(player->count(ENEMY_CONTACT), 0);
    gameWorld->processRemovals();
}

// The head is at 200 + 38 = 238 and the ceiling box starts at 222 + 5 = 227, so they do overlap.
// Exactly two contacts, the enemy before the vehicle, show that the ceiling was not reported.
TEST_F(CollisionTest, ThePlayerIsToldAboutEnemiesVehiclesAndTheSideWallsButNotTheCeiling) {
    cameraLocked = true;  // the view stays on x 0 to 304
    Walker* player = placePlayer(Vec2(100, 200));  // its head in the ceiling box, 5 units above the view
    player->gravity = 0;
    new Target(Transform(100, 200, 20, 40, 0.5f, 1), ENEMY);
    new Target(Transform(95, 200, 40, 40, 0.5f, 1), VEHICLE);
    step();
    ASSERT_EQ(player->contacts.size(), 2u);
    EXPECT_EQ(player->contacts[0].kind, ENEMY_CONTACT);
    EXPECT_EQ(player->contacts[1].kind, VEHICLE_CONTACT);

    // The right wall begins at 309 and the left one ends at -5. At x 310 the body spans 300 to 320
    // and at x -5 it spans -15 to 5, so each position meets one wall and neither target.
    const std::pair<float, int> walls[] = {{310, RIGHT_SCREEN_EDGE}, {-5, LEFT_SCREEN_EDGE}};
    for (const auto& [x, kind] : walls) {
        player->contacts.clear();
        // moveBy carries the body box along with the transform; setting the position alone would
        // leave the box, which is what the pass tests, at the old place.
        player->moveBy(Vec2(x - player->transform.position.x, 0));
        step();
        ASSERT_EQ(player->contacts.size(), 1u);
        EXPECT_EQ(player->contacts[0].kind, kind);
    }
}

// The shot moves 1200 / 60 = 20 units in the frame, from 108 to 88. The player is tested against
// the box as it stood before the move, and the move is still applied after the contact.
TEST_F(CollisionTest, AnEnemyShotTouchesThePlayerWithItsStoredBoxAndStillMoves) {
    // There is no floor here, so without gravity switched off the player would fall away from the
    // shots' height.
    placePlayer(Vec2(100, 20))->gravity = 0;
    Shot* shot = new Shot(Vec2(108, 30), Vec2(-1200, 0), ENEMY_SHOT, false);
    shot->react = [](int kind, Transform&, const Transform&, const CollisionBox&) {
        if (kind == PLAYER_CONTACT) playerHit = true;
    };
    step();
    ASSERT_EQ(shot->count(PLAYER_CONTACT), 1);
    EXPECT_FLOAT_EQ(shot->contacts.back().movingBox.position.x, 108);  // not the moved box (88)
    EXPECT_TRUE(playerHit);
    EXPECT_FLOAT_EQ(shot->transform.position.x, 88);

    // A spent shot with its box switched off touches nobody.
    playerHit = false;
    Shot* spent = new Shot(Vec2(100, 30), Vec2(0, 0), ENEMY_SHOT, false);
    // This shot is placed at the centre of the player's width, so the inactive box is the only
    // thing that keeps them from touching.
    spent->attackBoxes.front().active = false;
    step();
    EXPECT_EQ(spent->count(PLAYER_CONTACT), 0);
}

// At x 108 the shot overlaps both the wall, 105 to 125, and the player, 90 to 110. Level boxes are
// tested first, and a shot removed by that contact must be skipped when the player's turn comes.
TEST_F(CollisionTest, AnEnemyShotThatBurstsOnAWallNeverReachesThePlayer) {
    placePlayer(Vec2(100, 20))->gravity = 0;
    addBox(105, 0, 20, 100, false);
    Shot* shot = new Shot(Vec2(108, 30), Vec2(0, 0), ENEMY_SHOT, false);
    shot->react = [shot](int kind, Transform&, const Transform&, const CollisionBox&) {
        if (kind == STATIC_BOX) gameWorld->removeObject(ENEMY_SHOT, shot->id);
    };
    gameWorld->update();
    gameWorld->resolveCollisions();
    EXPECT_EQ(shot->count(STATIC_BOX), 1);
    EXPECT_EQ(shot->count(PLAYER_CONTACT), 0);
    gameWorld->processRemovals();
}

// The blast spans x 70 to 150 and covers both bodies throughout, so the active flag alone decides
// whether they are hit. There is no limit of one hit for each victim: three active frames give
// three hits.
TEST_F(CollisionTest, ExplosionsHurtOnlyWhileTheirFirstAttackBoxIsActive) {
    Target* soldier = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
    Target* tank = new Target(Transform(120, 0, 60, 40, 0.5f, 1), VEHICLE);
    GameObject* blast = new GameObject(Transform(110, 0, 80, 100, 0.5f, 1));
    blast->addAttackBox(false);
    gameWorld->addObject(EXPLOSION, blast);
    steps(3);
    EXPECT_TRUE(soldier->contacts.empty());
    EXPECT_TRUE(tank->contacts.empty());

    blast->attackBoxes.front().active = true;
    steps(3);
    EXPECT_EQ(soldier->count(EXPLOSION_HIT), 3);  // every frame it is active
    EXPECT_EQ(tank->count(EXPLOSION_HIT), 3);
    // The width of 80 shows that the victim is handed the blast's attack box, not its own body.
    EXPECT_FLOAT_EQ(soldier->contacts.back().otherBox.size.x, 80);
}

// The second box is active, larger and also covers the shot, yet it does not count: the first body
// box alone decides whether a shot can strike.
TEST_F(CollisionTest, ABodyWhoseFirstBoxIsOffCannotBeTouched) {
    Target* soldier = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
    soldier->addBodyBox(Transform(100, 0, 60, 60, 0.5f, 1), false, true);
    soldier->bodyBoxes.front().active = false;
    new Shot(Vec2(100, 20), Vec2(0, 0), PLAYER_SHOT);
    step();
    EXPECT_EQ(soldier->count(SHOT_HIT), 0);
}

// The player moves 600 / 60 = 10 units, which takes its right edge from 110 to 120. The pickup's
// left edge is at 116, so they touch only if the pickup is tested against the player's new
// position.
TEST_F(CollisionTest, PickupsFallThroughWallsOntoTheGroundAndAreCollectedByTheMovedPlayer) {
    Walker* player = placePlayer(Vec2(100, 10));
    player->gravity = 0;
    player->velocity.x = 600;  // reaches the pickup only by this frame's move, done before the pickups'
    addBox(0, 0, 300, 10, false);
    Target* pickup = new Target(Transform(121, 10, 10, 10, 0.5f, 1), PICKUP);
    pickup->velocity = Vec2(0, -30);
    pickup->react = [](int kind, Transform& moving, const Transform& start, const CollisionBox& box) {
        // The pickup would sink 30 / 60 = 0.5 units into the floor; landing corrects the moving
        // box, which is why the final height is exactly 10.
        if (kind == STATIC_BOX) boxRules::land(moving, start, box.transform);
    };
    step();
    EXPECT_EQ(pickup->count(STATIC_BOX), 1);
    EXPECT_EQ(pickup->count(PLAYER_CONTACT), 1);
    EXPECT_FLOAT_EQ(pickup->transform.position.y, 10);
}

// A blast or a flame caught by the pause menu in its harmful moment strikes nothing while the game is
// paused, and goes on striking once time runs again.
TEST_F(CollisionTest, BlastsAndFlamesStrikeOnlyWhileTimeRuns) {
    struct Case {
        const char* what;
        int hitKind;
        // The hazard is built by a function because it must be created after the world is cleared
        // for its case; one built with the table would be deleted by the first clear.
        std::function<void()> make;
    };
    const Case cases[] = {
        {"big explosion", EXPLOSION_HIT, [] { new ExplosionBig(Vec2(200, 0), true); }},
        {"rocket explosion", EXPLOSION_HIT, [] { new RocketExplosion(Vec2(200, 20)); }},
        {"flame", FLAME_HIT, [] { new FlameshotBullet(Vec2(185, 20), 'R'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        Target* soldier = new Target(Transform(200, 0, 20, 40, 0.5f, 1), ENEMY);
        Target* tank = new Target(Transform(210, 0, 60, 40, 0.5f, 1), VEHICLE);
        c.make();
        step();
        // With a step of zero the hazard must neither strike nor age. If it aged, its harmful
        // moment could be over and the second hit expected below would never come.
        steps(120, 0.0f);
        EXPECT_EQ(soldier->count(c.hitKind), 1);
        EXPECT_EQ(tank->count(c.hitKind), 1);
        step();
        EXPECT_EQ(soldier->count(c.hitKind), 2);
        EXPECT_EQ(tank->count(c.hitKind), 2);
    }
}

}  // namespace

// The pass only tests what may be near, yet a hit that creates a body, grows one or throws the shot elsewhere
// has the same effect as in a scan of every body in creation order: what comes later in that order and now
// overlaps is struck in the same frame, what came earlier is not.
TEST_F(CollisionTest, WhatAHitCreatesGrowsOrMovesIsStruckAsAScanInCreationOrderWould) {
    struct Case {
        const char* what;
        // Called on the first victim's hit; returns the body expected to be struck next, or to be spared.
        std::function<Target*(Target& victim, Transform& shotBox)> react;
        // Whether the returned body must be hit once in this frame or not at all.
        bool struck;
    };
    const Case cases[] = {
        {"an enemy created on the spot",
         [](Target&, Transform&) { return new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY); }, true},
        {"a vehicle created on the spot",
         [](Target&, Transform&) { return new Target(Transform(100, 0, 20, 40, 0.5f, 1), VEHICLE); }, true},
        {"the shot thrown far along the level, where a later enemy stands",
         [](Target&, Transform& shot) {
             shot.position.x = 2500;
             // The list is in id order, so back() is the enemy created last, at x 2500, and
             // front() in the next case is the one created first, at x 1200.
             return allOf<Target>(ENEMY).back();
         },
         true},
        {"the shot thrown onto an earlier enemy",
         [](Target&, Transform& shot) {
             shot.position.x = 1200;
             return allOf<Target>(ENEMY).front();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        new Target(Transform(1200, 0, 20, 40, 0.5f, 1), ENEMY);
        Target* first = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
        new Target(Transform(2500, 0, 20, 40, 0.5f, 1), ENEMY);
        // The shot must not stop at its first hit, or it would be removed before it could reach
        // the second body.
        Shot* shot = new Shot(Vec2(100, 20), Vec2(0, 0), PLAYER_SHOT, false);
        Target* expected = nullptr;
        // Points at the box the pass is moving, not at the shot's own transform, so writing to it
        // redirects the rest of the walk. The shot's callback fills it in, so the pass has to tell
        // the shot about a contact before it tells the victim.
        Transform* shotBoxInFlight = nullptr;
        first->react = [&](int kind, Transform&, const Transform&, const CollisionBox&) {
            // The check on expected lets the reaction run once; a later hit would otherwise create
            // another body or throw the shot again.
            if (kind == SHOT_HIT && expected == nullptr) expected = c.react(*first, *shotBoxInFlight);
        };
        shot->react = [&](int kind, Transform& movingBox, const Transform&, const CollisionBox&) {
            if (kind == ENEMY_CONTACT) shotBoxInFlight = &movingBox;
        };
        gameWorld->update();
        gameWorld->resolveCollisions();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(expected->count(SHOT_HIT), c.struck ? 1 : 0);
        EXPECT_EQ(first->count(SHOT_HIT), 1);
        gameWorld->processRemovals();
    }
}

// A hit that makes its victim reach far (a wreck spreading out) is seen by the shots after it in the frame.
TEST_F(CollisionTest, AVictimGrownByAHitIsStruckByTheNextShotWhereItNowReaches) {
    gameWorld->clear();
    Target* victim = new Target(Transform(100, 0, 20, 40, 0.5f, 1), ENEMY);
    new Target(Transform(3000, 0, 20, 40, 0.5f, 1), ENEMY);
    new Shot(Vec2(100, 20), Vec2(0, 0), PLAYER_SHOT, false);
    Shot* far = new Shot(Vec2(1800, 20), Vec2(0, 0), PLAYER_SHOT, false);
    // Centred on x 100, a width of 4000 reaches from -1900 to 2100. That takes in the second shot
    // at 1800, which was far outside the original body of 90 to 110.
    victim->react = [&](int kind, Transform&, const Transform&, const CollisionBox&) {
        if (kind == SHOT_HIT) victim->bodyBoxes.front().transform.size.x = 4000;
    };
    gameWorld->update();
    gameWorld->resolveCollisions();
    // One hit comes from each shot, which requires the second shot's search to use the victim's
    // new size within the same pass.
    EXPECT_EQ(victim->count(SHOT_HIT), 2);
    EXPECT_EQ(far->count(ENEMY_CONTACT), 1);
}
