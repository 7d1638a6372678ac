// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "core/Input.h"
#include "core/SceneMachine.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/SoldierAnimationTables.h"
#include "levels/LevelRun.h"
#include "player/BulletProyectile.h"
#include "player/KnifeSlash.h"
#include "player/Player.h"
#include "support/AssetChecks.h"

#include <SDL.h>

namespace {

// The real player facing right on the ground, against real soldiers.
class PlayerFightTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        lives = 3;
        playerDying = false;
        playerRespawning = false;
        currentWeapon = PISTOL;
        player = new Player(Vec2(60, groundTop));
        gameWorld->player = player;
        // Out of the invulnerability that covers the first seconds after start-up.
        player->lastHitTime = static_cast<float>(SDL_GetTicks()) / 1000 - 2 * player->invulnerableTime;
        frames(2);
    }
    void TearDown() override {
        keyShoot = false;
        EnemyTest::TearDown();
    }

    // One press of the shoot key, taken by the player's next update.
    static void shoot() {
        keyShoot = true;
        frame();
    }

    template <class T>
    static int countShots() {
        int n = 0;
        for (const auto& [id, shot] : gameWorld->objects[PLAYER_SHOT]) n += dynamic_cast<T*>(shot) != nullptr;
        return n;
    }

    Player* player = nullptr;
};

TEST_F(PlayerFightTest, ARebelWalkingIntoThePistolsLineOfFireDiesFromOneShotAndGoesAfterItsDeath) {
    RebelSoldier* rebel = new RebelSoldier(Vec2(280, groundTop), false, false);
    const uint32_t id = rebel->id;
    rebel->idleTimer = 0;
    frames(20);
    ASSERT_FLOAT_EQ(rebel->velocity.x, -70);
    shoot();
    EXPECT_EQ(countShots<PistolBullet>(), 1);
    int flight = 0;
    while (!rebel->dead && flight++ < 60) frame();
    ASSERT_TRUE(rebel->dead);
    EXPECT_EQ(countShots<PistolBullet>(), 0);  // spent on the soldier
    EXPECT_TRUE(alive(ENEMY, id));
    const int death = rebel->sprite.controller->currentAnimation;
    EXPECT_TRUE(death == soldierEntry::deathShotFirst || death == soldierEntry::deathShotSecond);
    int lying = 0;
    bool lastFrameShown = false;
    while (alive(ENEMY, id) && lying < 200) {
        lastFrameShown = rebel->sprite.controller->frame == soldierAnimations[death].frameCount - 1;
        frame();
        ++lying;
    }
    EXPECT_NEAR(lying, 90, 1);
    EXPECT_TRUE(lastFrameShown);
    EXPECT_FALSE(playerHit);
}

// A soldier whose body touches the player's turns the shoot press into a knife stroke; further off the
// press fires the pistol. Either way one press kills.
TEST_F(PlayerFightTest, AtCloseRangeThePlayerKnifesAndFurtherOffHeShoots) {
    struct Case {
        float soldierX;
        bool knife;
    };
    for (const Case c : {Case{72, true}, Case{180, false}}) {
        SCOPED_TRACE(c.soldierX);
        EliteSoldier* elite = new EliteSoldier(Vec2(c.soldierX, groundTop), -1, false);
        elite->idleTimer = 100;  // it stands still and does not strike
        frames(2);
        EXPECT_EQ(player->enemyInReach, c.knife);
        shoot();
        EXPECT_EQ(countShots<KnifeSlash>(), c.knife ? 1 : 0);
        EXPECT_EQ(countShots<PistolBullet>(), c.knife ? 0 : 1);
        frames(30);
        EXPECT_TRUE(elite->dead);
        frames(90);
        EXPECT_EQ(countOf(ENEMY), 0);
        EXPECT_EQ(lives, 3);
    }
}

// A knifing soldier kills the player: the hit costs a life and the soldiers stop to watch him die.
TEST_F(PlayerFightTest, ASoldiersKnifeCostsThePlayerALife) {
    RebelSoldier* rebel = new RebelSoldier(Vec2(85, groundTop), false, false);
    rebel->idleTimer = 0;
    int f = 0;
    while (lives == 3 && f++ < 600) frame();
    EXPECT_EQ(lives, 2);
    EXPECT_TRUE(playerDying);
    frames(3);
    EXPECT_FLOAT_EQ(rebel->velocity.x, 0);
}

// Bullets pass over a crouched red soldier: his drawn figure must let them, or a shot seems to fly through
// his head. Every frame of the crouched strip keeps its ink below the lowest row of a standing player's shot.
TEST_F(PlayerFightTest, ACrouchedRedSoldiersFigureLiesBelowAStandingPlayersPistolShot) {
    shoot();
    ASSERT_EQ(countShots<PistolBullet>(), 1);
    const float shotBottom = gameWorld->objects[PLAYER_SHOT].begin()->second->transform.bottomRight().y - groundTop;
    const SurfacePtr sheet = loadTexturePixels("soldierRed.bmp");
    ASSERT_TRUE(sheet);
    const AnimationRecord& crouched = soldierAnimations[soldierEntry::crouched];
    for (int i = 0; i < crouched.frameCount; ++i) {
        const SDL_Rect cell = stripFrame(soldierFrameWidth, soldierFrameHeight, crouched.stripOffset, i);
        int top = cell.h;
        for (int y = cell.h - 1; y >= 0; --y)
            for (int x = 0; x < cell.w; ++x)
                if (alphaAt(sheet.get(), cell.x + x, cell.y + y) > 0) top = y;
        EXPECT_LT(soldierFrameHeight - top, shotBottom) << "crouched frame " << i;
    }
}

}  // namespace
