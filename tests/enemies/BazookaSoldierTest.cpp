// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "enemies/BazookaSoldier.h"
#include "enemies/EnemyProyectiles.h"
#include "enemies/SoldierAnimationTables.h"

namespace {

using BazookaSoldierTest = EnemyTest;

BazookaProyectile* onlyShell() {
    const auto& shots = gameWorld->objects[ENEMY_SHOT];
    return shots.size() == 1 ? dynamic_cast<BazookaProyectile*>(shots.begin()->second) : nullptr;
}

// Directly above the player it fires down, level with him forward, from below up, otherwise diagonally;
// the shell leaves when the fire timer has run down to its release time.
TEST_F(BazookaSoldierTest, TheShotFollowsWhereThePlayerStands) {
    struct Case {
        const char* what;
        Vec2 soldier, player;
        int fireEntry;
        float releasedAfter;  // seconds
        Vec2 velocity;
        Vec2 start;
        bool facingRight;
    };
    // A vertical shot keeps the soldier's facing and its own offset; the others turn towards the player.
    const Case cases[] = {
        {"forward", {200, 20}, {100, 20}, bazookaEntry::fireForward, 0.4f, {-113, 0}, {170, 50}, false},
        {"forward right", {100, 20}, {200, 20}, bazookaEntry::fireForward, 0.4f, {113, 0}, {130, 50}, true},
        {"down", {200, 120}, {190, 20}, bazookaEntry::fireDown, 0.4f, {0, -113}, {190, 130}, false},
        {"up", {200, 20}, {205, 120}, bazookaEntry::fireUp, 0.7f, {0, 113}, {200, 80}, false},
        {"down diagonal", {200, 120}, {100, 20}, bazookaEntry::fireDownDiagonal, 0.2f, {-80, -80}, {185, 140}, false},
        {"up diagonal", {200, 20}, {300, 120}, bazookaEntry::fireUpDiagonal, 0.5f, {80, 80}, {215, 60}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
        addBox(-500, 0, 3000, groundTop, false);
        addBox(c.soldier.x - 30, 100, 60, 20, false);  // a perch at 120 for the high cases
        placePlayer(c.player)->gravity = 0;
        BazookaSoldier* soldier = new BazookaSoldier(c.soldier, true);
        soldier->fireCooldown = 0;
        frame();
        EXPECT_EQ(soldier->sprite.controller->currentAnimation, bazookaEntry::raise);
        EXPECT_EQ(soldier->sprite.controller->pendingFire, c.fireEntry);
        EXPECT_EQ(soldier->sprite.facingRight(), c.facingRight);
        EXPECT_NEAR(soldier->fireCooldown, 2.0f, 0.02f);
        int waited = 0;
        while (onlyShell() == nullptr && waited < 120) {
            frame();
            ++waited;
        }
        // The timer is tested before it is counted down, so the shell may leave a frame or two late.
        EXPECT_NEAR(waited / 60.0f, c.releasedAfter, 2.5f / 60);
        BazookaProyectile* shell = onlyShell();
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(shell->velocity.y, c.velocity.y);
        // Moved once since it left.
        EXPECT_NEAR(shell->transform.position.x, c.start.x + c.velocity.x / 60, 0.01f);
        EXPECT_NEAR(shell->transform.position.y, c.start.y + c.velocity.y / 60, 0.01f);
        EXPECT_FLOAT_EQ(soldier->velocity.x, 0);
    }
}

TEST_F(BazookaSoldierTest, AForwardShellStrikesThePlayerAndTheSoldierFiresAgainAfterItsReload) {
    placePlayer(Vec2(100, groundTop))->gravity = 0;
    BazookaSoldier* soldier = new BazookaSoldier(Vec2(200, groundTop), true);
    int firstShell = -1, shells = 0;
    bool hadShell = false;
    for (int f = 0; f < 4 * 60; ++f) {
        frame();
        const bool shell = onlyShell() != nullptr;
        if (shell && !hadShell) {
            ++shells;
            if (firstShell < 0) firstShell = f;
        }
        hadShell = shell;
    }
    // The first cooldown is 1 s, each shot starts a 2 s reload: shells at about 1.4 s and 3.4 s.
    EXPECT_NEAR(firstShell, 84, 2);
    EXPECT_EQ(shells, 2);
    EXPECT_TRUE(playerHit);
    EXPECT_FALSE(soldier->velocity.x != 0);
}

TEST_F(BazookaSoldierTest, AWalkingSoldierClosesToItsRangeAndDiesFromOneHit) {
    placePlayer(Vec2(40, groundTop))->gravity = 0;
    BazookaSoldier* soldier = new BazookaSoldier(Vec2(280, groundTop), false);
    ASSERT_GE(soldier->fireRange, 100);
    ASSERT_LT(soldier->fireRange, 200);
    const int range = soldier->fireRange;
    frames(2);
    EXPECT_FLOAT_EQ(soldier->velocity.x, -40);
    EXPECT_EQ(soldier->sprite.controller->currentAnimation, bazookaEntry::walk);
    int f = 0;
    while (soldier->fireTimer <= 0 && f++ < 600) frame();
    EXPECT_LT(soldier->transform.position.x - 40, static_cast<float>(range));
    EXPECT_GT(soldier->transform.position.x - 40, static_cast<float>(range) - 3);

    new Shot(Vec2(80, 40), Vec2(400, 0), PLAYER_SHOT);
    f = 0;
    while (soldier->deathTimer <= 0 && f++ < 60) frame();
    EXPECT_FALSE(soldier->bodyBoxes.front().active);
    EXPECT_EQ(soldier->sprite.controller->currentAnimation, bazookaEntry::death);
    EXPECT_EQ(countOf(PLAYER_SHOT), 0);
    const uint32_t id = soldier->id;
    int lay = 0;
    while (alive(ENEMY, id) && lay < 200) {
        frame();
        ++lay;
    }
    EXPECT_NEAR(lay, 102, 1);  // 1.7 s
    EXPECT_EQ(bazookaSoldierCount, 0);
}

// Unlike the knife-carrying soldiers, a bazooka soldier has no off-screen exemption, in the survival arena
// neither: left behind it is removed, far on the right it waits without walking in.
TEST_F(BazookaSoldierTest, OffScreenItIsDroppedOnTheLeftAndWaitsOnTheRightEvenInTheArena) {
    struct Case {
        const char* what;
        float x;
        int scene;
        bool removed;
    };
    const Case cases[] = {
        {"left behind", -100, LEVEL1, true},
        {"left behind in the arena", -100, SURVIVAL, true},
        {"far right", 420, LEVEL1, false},
        {"far right in the arena", 420, SURVIVAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWorld();
        placePlayer(Vec2(150, groundTop))->gravity = 0;
        BazookaSoldier* soldier = new BazookaSoldier(Vec2(c.x, groundTop), false);  // out of range: it would walk
        const uint32_t id = soldier->id;
        framesIn(c.scene, 30);
        ASSERT_EQ(!alive(ENEMY, id), c.removed);
        if (!c.removed) {
            EXPECT_FLOAT_EQ(soldier->transform.position.x, c.x);
            EXPECT_FLOAT_EQ(soldier->velocity.x, 0);
        }
    }
}

}  // namespace
