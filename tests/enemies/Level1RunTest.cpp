#include "support/GameHarness.h"
#include "support/StdoutCapture.h"

#include "core/Random.h"
#include "core/SceneMachine.h"
#include "core/Settings.h"
#include "enemies/BazookaSoldier.h"
#include "enemies/KnifeSoldiers.h"
#include "enemies/Vantor.h"
#include "levels/LevelRun.h"
#include "render/Geometry.h"
#include "player/Player.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

class Level1RunTest : public GameTest {
protected:
    void TearDown() override { resetGameState(TITLE_SCREEN); }
};

// Pictures whose object is gone: every render object belongs to a live game object or the player.
size_t orphanPictures() {
    std::set<uint32_t> ids{gameWorld->player->id};
    for (const auto& category : gameWorld->objects)
        for (const auto& [id, object] : category) ids.insert(id);
    size_t orphans = 0;
    for (const auto& layer : renderScene->layers)
        for (const auto& [id, picture] : layer) orphans += ids.count(id) == 0;
    return orphans;
}

size_t objectCount() {
    size_t n = 0;
    for (const auto& category : gameWorld->objects) n += category.size();
    return n;
}

// What a fight leaves flying about: shots, knives, grenades, rockets, explosions.
size_t shortLivedCount() {
    return gameWorld->objects[PLAYER_SHOT].size() + gameWorld->objects[PLAYER_FLAME].size() +
           gameWorld->objects[PLAYER_GRENADE].size() + gameWorld->objects[ENEMY_SHOT].size() +
           gameWorld->objects[EXPLOSION].size();
}

// The helicopter over the first house's ruin keeps the road shut until it is shot down.
bool helicopterOnTheRuin() {
    for (const auto& [id, object] : gameWorld->objects[ENEMY])
        if (dynamic_cast<const HouseVantor*>(object)) return true;
    return false;
}

// The player's invulnerability after a death runs in real time, and a headless run is far faster than real
// time: it would protect him for the whole run. This keeps it to its three seconds of simulated time.
class SimulatedInvulnerability {
public:
    void update(int frame) {
        auto* player = static_cast<Player*>(gameWorld->player);
        if (player->lastHitTime != lastSeenHit) {
            lastSeenHit = player->lastHitTime;
            hitFrame = frame;
            ++deaths;
        }
        if (frame - hitFrame > player->invulnerableTime * 60) player->lastHitTime = lastSeenHit = -1000;
    }

    int deaths = 0;

private:
    float lastSeenHit = 0;
    int hitFrame = -1000;
};

// Soldiers lying dead this frame.
void collectTheDead(std::set<uint32_t>& dead) {
    for (const auto& [id, object] : gameWorld->objects[ENEMY]) {
        const auto* rebel = dynamic_cast<const RebelSoldier*>(object);
        const auto* elite = dynamic_cast<const EliteSoldier*>(object);
        const auto* bazooka = dynamic_cast<const BazookaSoldier*>(object);
        if ((rebel && rebel->dead) || (elite && elite->dead) || (bazooka && bazooka->deathTimer > 0)) dead.insert(id);
    }
}

// A scripted run: hold Right and fire all the time (the pistol fires once per press), with a jump every
// second to get over the rocks, a grenade every three seconds for the soldiers up on the houses and aim up
// while the ruin's helicopter is there, for up to three simulated minutes or until the soldiers end the run.
TEST_F(Level1RunTest, HoldingRightAndFiringThroughLevel1LeaksNothingAndPrintsNothing) {
    std::srand(11);
    seedRandomUnit(11);
    const size_t controllersBefore = animationManager.controllers.size();
    StdoutCapture output;
    resetGameState(LEVEL1);
    const float viewStartY = cameraTarget.position.y;
    pushKey(SDL_SCANCODE_RIGHT, true);
    SimulatedInvulnerability invulnerability;
    std::set<uint32_t> killed;
    size_t mostObjects = 0;
    float furthest = 0;
    bool aimingUp = false;
    for (int frame = 0; frame < 3 * 60 * 60 && currentScene == LEVEL1; ++frame) {
        pushKey(settings.shootKey, frame % 2 == 0);
        if (helicopterOnTheRuin() != aimingUp) {
            aimingUp = !aimingUp;
            pushKey(SDL_SCANCODE_UP, aimingUp);
        }
        if (frame % 60 == 0) pushKey(settings.jumpKey, true);
        if (frame % 60 == 20) pushKey(settings.jumpKey, false);
        pushKey(settings.secondaryKey, frame % 180 == 90);
        stepFrame();
        if (currentScene != LEVEL1) break;
        invulnerability.update(frame);
        // The tanks on the ramp kill a player who only walks into them: the run is about what it leaves
        // behind, so it does not end for lack of lives.
        lives = 3;
        collectTheDead(killed);
        furthest = std::max(furthest, gameWorld->player->transform.position.x);
        mostObjects = std::max(mostObjects, objectCount());
        // Every ten seconds the shooting stops for two: what is flying about must die down.
        if (frame % 600 == 599) {
            pushKey(settings.shootKey, false);
            stepFrames(120);
            EXPECT_LT(shortLivedCount(), 25u) << "frame " << frame;
            EXPECT_EQ(orphanPictures(), 0u) << "frame " << frame;
        }
    }
    // Everyone left behind on the way is gone, the tanks too, and the view rose over the ramp and onto the
    // boss platform.
    EXPECT_LT(rebelSoldierCount + eliteSoldierCount + bazookaSoldierCount, 10);
    EXPECT_TRUE(gameWorld->objects[VEHICLE].empty());
    EXPECT_FLOAT_EQ(cameraTarget.position.y - viewStartY, 80 + 40);
    pushKey(SDL_SCANCODE_RIGHT, false);
    pushKey(settings.shootKey, false);
    resetGameState(TITLE_SCREEN);
    EXPECT_EQ(output.take(), "");
    // It fought its way up to the boss platform.
    EXPECT_GT(furthest, 3800);
    EXPECT_GT(killed.size(), 30u);
    EXPECT_LT(mostObjects, 200u);
    EXPECT_EQ(objectCount(), 0u);
    EXPECT_EQ(animationManager.controllers.size(), controllersBefore);
}

// A player who only stands on the quay is knifed and blown up by the soldiers until the run ends.
TEST_F(Level1RunTest, StandingStillOnTheQuayTheSoldiersTakeEveryLifeAndEndTheRun) {
    std::srand(5);
    seedRandomUnit(5);
    resetGameState(LEVEL1);
    SimulatedInvulnerability invulnerability;
    for (int frame = 0; frame < 3 * 60 * 60 && currentScene == LEVEL1; ++frame) {
        stepFrame();
        if (currentScene == LEVEL1) invulnerability.update(frame);
    }
    EXPECT_EQ(currentScene, GAME_OVER);
    EXPECT_EQ(invulnerability.deaths, 3);
}

}  // namespace
