// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "support/StdoutCapture.h"

#include "core/Application.h"
#include "world/StaticBoxRules.h"

#include <algorithm>
#include <string>

namespace {

using GameWorldTest = WorldTest;

// Counts its deletions, so a test sees exactly when the world lets go of it.
struct Counted : GameObject {
    // The counter is written from the destructor, so it must outlive the object: a test that keeps
    // it in a local variable has to let the world delete the object before returning.
    explicit Counted(int* deletions) : GameObject(Transform(0, 0, 10, 10, 0.5f, 1)), deletions(deletions) {
        addBodyBox(false, true);
    }
    ~Counted() override { ++*deletions; }
    int* deletions;
};

// A second registration and a removal under the wrong category each print an error with the
// object's id. The categories 12 and -1 are ignored without any output, which is why four bad
// calls give only two lines.
TEST_F(GameWorldTest, RegistrationErrorsAreReportedAndChangeNothing) {
    int deletions = 0;
    Counted* object = new Counted(&deletions);
    gameWorld->addObject(ENEMY, object);
    StdoutCapture out;
    gameWorld->addObject(ENEMY, object);
    gameWorld->removeObject(PICKUP, object->id);
    gameWorld->addObject(12, object);
    gameWorld->removeObject(-1, object->id);
    EXPECT_EQ(out.take(), "ADD OBJECT ERROR " + std::to_string(object->id) + "\nDELETE OBJECT ERROR " +
                              std::to_string(object->id) + "\n");
    EXPECT_EQ(gameWorld->objects[ENEMY].at(object->id), object);
    EXPECT_FALSE(object->removed);
    // The failed removal must leave nothing queued, or processRemovals would later act on an id
    // this category never held.
    EXPECT_TRUE(gameWorld->pendingRemovals[PICKUP].empty());
    gameWorld->processRemovals();
    EXPECT_EQ(deletions, 0);
    // Registered once, it is deleted once, here, while the count it writes to still exists.
    gameWorld->clear();
    EXPECT_EQ(deletions, 1);
}

// Removal has two stages: removeObject marks and queues the object, and processRemovals deletes
// it. In between it is still registered, so code that runs later in the frame may still reach it.
TEST_F(GameWorldTest, RemovalWaitsForTheEndOfTheFrameAndHappensOnce) {
    int deletions = 0;
    Walker* player = placePlayer(Vec2(0, 0));
    player->gravity = 0;
    Counted* event = new Counted(&deletions);
    gameWorld->addObject(EVENT, event);
    Recorder* trigger = new Recorder(Transform(0, 0, 40, 40, 0.5f, 1));
    trigger->addBodyBox(false, true);
    // The trigger removes itself from inside its own collision callback, which works because the
    // pass goes on with an object that is only marked.
    trigger->react = [trigger](int, Transform&, const Transform&, const CollisionBox&) {
        gameWorld->removeObject(EVENT, trigger->id);
    };
    gameWorld->addObject(EVENT, trigger);

    StdoutCapture out;
    gameWorld->update();
    gameWorld->removeObject(EVENT, event->id);
    gameWorld->resolveCollisions();
    // Both still here and still told: events are never skipped.
    EXPECT_TRUE(event->removed);
    EXPECT_EQ(trigger->count(PLAYER_CONTACT), 1);
    EXPECT_EQ(gameWorld->objects[EVENT].size(), 2u);
    // Asking again for an object already marked must print nothing and must not lead to a second
    // deletion.
    gameWorld->removeObject(EVENT, event->id);
    gameWorld->processRemovals();
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(deletions, 1);
    // The trigger the player still stands in fired once and is gone.
    EXPECT_TRUE(gameWorld->objects[EVENT].empty());
}

// The objects are registered in exactly the reverse of the expected order, so the result cannot
// come from the order of registration. Scenery and events carry the mark '-', and its absence from
// the log shows that they are never updated.
TEST_F(GameWorldTest, ObjectsAreSteppedAfterSpawnersAndThePlayerInTheFixedCategoryOrder) {
    std::string order;
    struct Logger : GameObject {
        Logger(std::string& log, char mark) : GameObject(Transform(0, 0, 1, 1, 0, 0)), log(log), mark(mark) {
            addBodyBox(false, true);
            addAttackBox(true);
        }
        void update() override { log += mark; }
        std::string& log;
        char mark;
    };
    const std::pair<int, char> registered[] = {{PICKUP, 'p'},     {DECORATION, 'd'}, {ENEMY_SHOT, 's'},
                                               {VEHICLE, 'v'},    {ENEMY, 'e'},      {PLAYER_FLAME, 'f'},
                                               {EXPLOSION, 'x'},  {PLAYER_GRENADE, 'g'}, {PLAYER_SHOT, 'b'},
                                               {SPAWNER, 'n'},    {SCENERY, '-'},    {EVENT, '-'}};
    for (const auto& [category, mark] : registered) gameWorld->addObject(category, new Logger(order, mark));
    struct LoggingPlayer : Walker {
        explicit LoggingPlayer(std::string& log) : Walker(Vec2(0, 0)), log(log) {}
        // Replaces the walker's own update, so the player adds its letter and does nothing else.
        void update() override { log += 'P'; }
        std::string& log;
    };
    gameWorld->player = new LoggingPlayer(order);
    gameWorld->update();
    EXPECT_EQ(order, "nPbgxfevsdp");
}

// One of the three counted objects is already waiting for removal when the world is cleared. It
// must be deleted once, not once from the queue and again from its category, so the total stays 3.
TEST_F(GameWorldTest, ClearDeletesEverythingAndForgetsTheBoxes) {
    int deletions = 0;
    for (const int category : {SCENERY, ENEMY, SPAWNER}) gameWorld->addObject(category, new Counted(&deletions));
    gameWorld->removeObject(ENEMY, gameWorld->objects[ENEMY].begin()->first);
    addBox(0, 0, 10, 10, false);
    placePlayer(Vec2(0, 0));
    StdoutCapture out;
    // Put into the map directly to get a null entry past addObject; clear has to report it and
    // carry on with the rest.
    gameWorld->objects[VEHICLE].emplace(9999999, nullptr);
    gameWorld->clear();
    EXPECT_EQ(out.take(), "ERROR NULLPTR IN CLEAR\n");
    EXPECT_EQ(deletions, 3);
    for (int category = 0; category < categoryCount; ++category) {
        EXPECT_TRUE(gameWorld->objects[category].empty());
        EXPECT_TRUE(gameWorld->pendingRemovals[category].empty());
    }
    EXPECT_TRUE(gameWorld->staticBoxes.empty());
    EXPECT_TRUE(gameWorld->screenEdgeBoxes.empty());
    EXPECT_EQ(gameWorld->player, nullptr);
}

// An index works as a lasting handle to a box. Switching off box 0 only changes its flag and does
// not shrink the list, so box 1 keeps its place and the next one added gets 2.
TEST_F(GameWorldTest, StaticBoxesKeepTheirIndexWhenSwitchedOff) {
    EXPECT_EQ(gameWorld->addStaticBox(CollisionBox(Transform(0, 0, 5, 5, 0, 1), false, true)), 0u);
    EXPECT_EQ(gameWorld->addStaticBox(CollisionBox(Transform(9, 0, 5, 5, 0, 1), true, true)), 1u);
    gameWorld->disableStaticBox(0);
    EXPECT_FALSE(gameWorld->staticBoxes[0].active);
    EXPECT_TRUE(gameWorld->staticBoxes[1].active);
    EXPECT_EQ(gameWorld->addStaticBox(CollisionBox(Transform(20, 0, 5, 5, 0, 1), false, true)), 2u);
}

// Each box holds its own absolute position, so moveBy has to shift every one of them, inactive
// ones included: the second body box goes from x 0 to 3 and keeps its flags. The velocity is left
// alone.
TEST_F(GameWorldTest, MoveByCarriesTheTransformAndEveryBox) {
    GameObject object(Transform(10, 20, 4, 4, 0.5f, 1));
    object.addBodyBox(false, true);
    object.addBodyBox(Transform(0, 0, 8, 8, 0, 0), true, false);
    object.addAttackBox(Transform(5, 5, 2, 2, 0, 0), true);
    object.moveBy(Vec2(3, -2));
    EXPECT_FLOAT_EQ(object.transform.position.x, 13);
    EXPECT_FLOAT_EQ(object.bodyBoxes[0].transform.position.y, 18);
    EXPECT_FLOAT_EQ(object.bodyBoxes[1].transform.position.x, 3);
    EXPECT_TRUE(object.bodyBoxes[1].platform);
    EXPECT_FALSE(object.bodyBoxes[1].active);
    EXPECT_FLOAT_EQ(object.attackBoxes[0].transform.position.x, 8);
    EXPECT_FALSE(object.attackBoxes[0].platform);
    EXPECT_EQ(object.velocity.x, 0.0f);
}

// The target is 60 units ahead of the player, 200 + 60 = 260, and the camera covers 5% of the
// distance in a 60 Hz frame. When the player turns back, the camera keeps the furthest position it
// reached.
TEST_F(GameWorldTest, TheScrollingCameraLeadsThePlayerAndNeverGoesBack) {
    Walker* player = placePlayer(Vec2(200, 0));
    player->gravity = 0;
    step();
    EXPECT_FLOAT_EQ(cameraTarget.position.x, 260);
    EXPECT_FLOAT_EQ(camera.position.x, 152 * 0.95f + 260 * 0.05f);
    EXPECT_FLOAT_EQ(camera.position.y, 112);

    steps(300);
    const float ahead = camera.position.x;
    EXPECT_NEAR(ahead, 260, 0.1f);
    player->velocity.x = -80;
    float lowest = ahead;
    // In 300 frames the player could walk 400 units left, far more than the distance to the left
    // wall, so it is certain to be stopped by it.
    for (int frame = 0; frame < 300; ++frame) {
        step();
        lowest = std::min(lowest, camera.position.x);
    }
    EXPECT_FLOAT_EQ(lowest, ahead);
    // The player is fenced in by the left wall, 5 units outside the view.
    EXPECT_FLOAT_EQ(boxRules::left(player->bodyBoxes.front().transform), ahead - 152 - 5);
}

// The lock stops the player, far off at x 500, from setting the target, but the easing goes on. A
// target placed by hand is therefore still approached and keeps its value.
TEST_F(GameWorldTest, ALockedCameraStillEasesTowardsItsLastTarget) {
    placePlayer(Vec2(500, 0))->gravity = 0;
    cameraLocked = true;
    cameraTarget.position = Vec2(200, 150);
    steps(600);
    EXPECT_NEAR(camera.position.x, 200, 0.01f);
    EXPECT_NEAR(camera.position.y, 150, 0.01f);
    EXPECT_FLOAT_EQ(cameraTarget.position.x, 200);
}

// Here the camera aims at the player itself with no lead, covers 10% of the distance in a 60 Hz
// frame and is held between 152 and 864. The last case brings it back from 864 to 300, which the
// scrolling camera would refuse.
TEST_F(GameWorldTest, TheArenaCameraFollowsThePlayerBothWaysWithinItsBounds) {
    cameraFollowMode = 1;
    Walker* player = placePlayer(Vec2(400, 0));
    player->gravity = 0;
    step();
    EXPECT_FLOAT_EQ(camera.position.x, 152 * 0.9f + 400 * 0.1f);
    struct Case {
        float playerX;
        float cameraX;
    };
    for (const Case c : {Case{-500, 152}, Case{5000, 864}, Case{300, 300}}) {
        player->moveBy(Vec2(c.playerX - player->transform.position.x, 0));
        step(1.0f);  // the rate is capped at 1: one long frame lands on the target
        EXPECT_FLOAT_EQ(camera.position.x, c.cameraX);
    }
}

// The view reaches 152 units to each side of the camera and 110 above and below it, and the boxes
// start 5 units further out. With the camera at 500, 200 the right wall begins at 652 + 5 = 657
// and the ceiling at 310 + 5 = 315.
TEST_F(GameWorldTest, ScreenEdgeBoxesFollowTheViewAndPlaceTheQueries) {
    placePlayer(Vec2(100, 0))->gravity = 0;
    cameraLocked = true;
    cameraTarget.position = Vec2(500, 200);
    step(1.0f);
    const auto& edges = gameWorld->screenEdgeBoxes;
    ASSERT_EQ(edges.size(), 3u);
    // The view spans x 348 to 652 and y 90 to 310.
    EXPECT_FLOAT_EQ(boxRules::left(edges[RIGHT_WALL].transform), 657);
    EXPECT_FLOAT_EQ(boxRules::right(edges[RIGHT_WALL].transform), 687);
    EXPECT_FLOAT_EQ(boxRules::right(edges[LEFT_WALL].transform), 343);
    EXPECT_FLOAT_EQ(boxRules::bottom(edges[CEILING].transform), 315);
    EXPECT_FLOAT_EQ(edges[CEILING].transform.position.x, 500);
    for (const CollisionBox& edge : edges) {
        EXPECT_TRUE(edge.active);
        EXPECT_FALSE(edge.platform);
    }

    // Between the edges and off the screen are not opposites: at x 330 the box spans 320 to 340,
    // which is neither. The outer limits are strict. At x 697 the left side lies exactly on the
    // wall's far face, 687, and does not count as right of the screen, while at 698 it does.
    struct Case {
        float x, y;
        bool between, below, left, right;
    };
    const Case cases[] = {
        {500, 100, true, false, false, false},  {500, 40, true, true, false, false},
        {330, 100, false, false, false, false}, {302, 100, false, false, true, false},
        {303, 100, false, false, false, false}, {698, 100, false, false, false, true},
        {697, 100, false, false, false, false}, {354, 100, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Transform t(c.x, c.y, 20, 40, 0.5f, 1);  // x - 10 to x + 10, y to y + 40
        EXPECT_EQ(gameWorld->isBetweenScreenEdges(t), c.between);
        EXPECT_EQ(gameWorld->isBelowView(t), c.below);
        EXPECT_EQ(gameWorld->isLeftOfScreen(t), c.left);
        EXPECT_EQ(gameWorld->isRightOfScreen(t), c.right);
    }
}

}  // namespace
