// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnemyFixture.h"

#include "enemies/KnifeSoldiers.h"
#include "enemies/SoldierAnimationTables.h"
#include "world/GameWorld.h"

#include <string>

namespace {

enum Infantry { REBEL, ELITE, SPECIAL };

// The three knife-carrying classes side by side: what each decides when the player dies or respawns, and
// what its own roll makes of a soldier standing still.
class SoldierChoicesTest : public EnemyTest {
protected:
    // A soldier of the class on the ground at x, with no idle spell and the given distance to keep.
    static GameObject* enlist(Infantry kind, float x, int keepDistance) {
        const Vec2 at(x, groundTop);
        switch (kind) {
        case REBEL: {
            auto* rebel = new RebelSoldier(at, false, false);
            rebel->idleTimer = 0;
            rebel->keepDistance = keepDistance;
            return rebel;
        }
        case ELITE: {
            auto* elite = new EliteSoldier(at, -1, false);
            elite->idleTimer = 0;
            elite->keepDistance = keepDistance;
            return elite;
        }
        case SPECIAL: break;
        }
        auto* special = new SpecialSoldier(at, false, false);
        special->keepDistance = keepDistance;
        return special;
    }

    static int animationOf(const GameObject* soldier) {
        if (auto* rebel = dynamic_cast<const RebelSoldier*>(soldier)) return rebel->sprite.controller->currentAnimation;
        if (auto* elite = dynamic_cast<const EliteSoldier*>(soldier)) return elite->sprite.controller->currentAnimation;
        return dynamic_cast<const SpecialSoldier*>(soldier)->sprite.controller->currentAnimation;
    }

    static void restart() {
        playerDying = false;
        playerRespawning = false;
        restartWorld();
    }
};

// A walking soldier stops while the player dies, striking pose B on a roll of rand() % 4 == 1; while he
// respawns a rebel or an elite stops too, startled on rand() % 2 == 1, but a special soldier walks on.
TEST_F(SoldierChoicesTest, SoldiersStopToWatchThePlayerDieAndAllButTheSpecialWhileHeRespawns) {
    struct Case {
        const char* what;
        Infantry kind;
        bool respawning;  // else dying
        bool rollHits;
        bool stops;
        int entry;
    };
    using namespace soldierEntry;
    const Case cases[] = {
        {"rebel, respawn, startled", REBEL, true, true, true, startled},
        {"rebel, respawn, not startled", REBEL, true, false, true, walk},
        {"elite, respawn, startled", ELITE, true, true, true, startled},
        {"special, respawn", SPECIAL, true, true, false, walk},
        {"rebel, death, pose", REBEL, false, true, true, poseB},
        {"elite, death, no pose", ELITE, false, false, true, walk},
        {"special, death, pose", SPECIAL, false, true, true, poseB},
        {"special, death, no pose", SPECIAL, false, false, true, walk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        playerAt(60);
        GameObject* soldier = enlist(c.kind, 250, 100);
        frames(5);  // lands and walks up to the player
        ASSERT_FLOAT_EQ(soldier->velocity.x, -70);
        ASSERT_EQ(animationOf(soldier), walk);
        (c.respawning ? playerRespawning : playerDying) = true;
        const int sides = c.respawning ? 2 : 4;
        seedSoThat([&](int r) { return (r % sides == 1) == c.rollHits; });
        frame();
        EXPECT_FLOAT_EQ(soldier->velocity.x, c.stops ? 0 : -70);
        EXPECT_EQ(animationOf(soldier), c.entry);
    }
    restart();
}

// Standing within its distance, an elite rolls rand() % 5 with no cooldown: 3 retreats, 4 idles, anything else
// closes in to 10 units. A special soldier rolls rand() % 3: 0 throws, with a cooldown of 1.67 to 3.67 s and a
// new distance of 100 to 199; 2 closes in; 1 changes nothing.
TEST_F(SoldierChoicesTest, EliteAndSpecialSoldiersStandingStillRollTheirOwnChoices) {
    struct Case {
        Infantry kind;
        int sides, roll;
        const char* outcome;
    };
    const Case cases[] = {
        {ELITE, 5, 0, "close in"},   {ELITE, 5, 1, "close in"}, {ELITE, 5, 2, "close in"},
        {ELITE, 5, 3, "retreat"},    {ELITE, 5, 4, "idle"},     {SPECIAL, 3, 0, "throw"},
        {SPECIAL, 3, 1, "nothing"},  {SPECIAL, 3, 2, "close in"},
    };
    for (const Case& c : cases) {
        const std::string outcome = c.outcome;
        SCOPED_TRACE((c.kind == ELITE ? "elite " : "special ") + std::to_string(c.roll));
        restart();
        playerAt(60);
        GameObject* soldier = enlist(c.kind, 200, 200);  // close enough: it stands
        frame();  // lands
        seedSoThat([&](int r) { return r % c.sides == c.roll; });
        frame();
        EXPECT_FLOAT_EQ(soldier->velocity.x, 0);
        if (auto* elite = dynamic_cast<EliteSoldier*>(soldier)) {
            EXPECT_EQ(elite->keepDistance == 10, outcome == "close in");
            EXPECT_EQ(elite->retreatTimer > 0, outcome == "retreat");
            EXPECT_EQ(elite->idleTimer > 0, outcome == "idle");
            if (outcome == "retreat") {
                EXPECT_GE(elite->retreatTimer, 1.0f);
                EXPECT_LE(elite->retreatTimer, 74.0f / 60);
                EXPECT_GE(elite->keepDistance, 100);
                EXPECT_LT(elite->keepDistance, 160);
            }
            if (outcome == "idle") {
                EXPECT_NEAR(elite->idleTimer, 1.1666666f, 1e-4f);
            }
        } else {
            auto* special = dynamic_cast<SpecialSoldier*>(soldier);
            ASSERT_NE(special, nullptr);
            EXPECT_EQ(special->grenadePending, outcome == "throw");
            EXPECT_EQ(animationOf(special), outcome == "throw" ? soldierEntry::grenadeThrow : soldierEntry::idle);
            if (outcome == "throw") {
                EXPECT_GE(special->thinkCooldown, 1.6666666f - 1.0f / 60);
                EXPECT_LT(special->thinkCooldown, 3.6666666f);
                EXPECT_GE(special->keepDistance, 100);
                EXPECT_LT(special->keepDistance, 200);
            } else {
                EXPECT_EQ(special->keepDistance, outcome == "close in" ? 10 : 200);
            }
        }
    }
    restart();
}

}  // namespace
