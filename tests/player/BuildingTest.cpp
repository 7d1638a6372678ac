// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorldFixture.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/SaveData.h"
#include "core/SceneMachine.h"
#include "enemies/Explosions.h"
#include "enemies/Spawners.h"
#include "enemies/Vantor.h"
#include "levels/TriggerEvents.h"
#include "player/Buildings.h"
#include "player/PlayerGrenade.h"
#include "render/AnimatedObject.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <vector>

namespace {

// The houses' own stretch of street (ground top at 23) with the view held over them, and a silent stand-in
// for the big explosion's sound so a test can hear whether it played.
class BuildingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::srand(3);
        addBox(2400, 0, 1200, 23, false);
        camera.position = cameraTarget.position = Vec2(3000, 110);
        // Locked from the start, so the House2 test can see the fall release it; the House1 test
        // unlocks it by hand to see the fall lock it.
        cameraLocked = true;
        // Short of the houses' spawn areas, so no soldier comes.
        placePlayer(Vec2(2450, 23));
        saved = soundChunks[SFX_BIG_EXPLOSION];
        // Mix_QuickLoad_RAW does not copy: the chunk points into `samples`, so that vector must be
        // neither resized nor destroyed before Mix_FreeChunk.
        soundChunks[SFX_BIG_EXPLOSION] = standIn =
            Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
        Mix_HaltChannel(-1);
        // Small blank stand-ins for the pictures whose tint the buildings change.
        for (const int texture : tinted) {
            savedTextures.push_back(textures[texture]);
            // A new texture has the colour modulation 255, 255, 255, so each test starts without a
            // tint and the real pictures are left alone.
            textures[texture] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        }
    }
    void TearDown() override {
        WorldTest::TearDown();
        for (size_t k = 0; k < std::size(tinted); ++k) {
            SDL_DestroyTexture(textures[tinted[k]]);
            textures[tinted[k]] = savedTextures[k];
        }
        Mix_HaltChannel(-1);
        soundChunks[SFX_BIG_EXPLOSION] = saved;
        Mix_FreeChunk(standIn);
    }

    static bool heard() { return Mix_Playing(-1) > 0; }
    // Looks up by id because the pointer to a removed object can no longer be read; the tests copy
    // the ids they need before the last hit.
    static bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }
    static int countOf(int category) { return static_cast<int>(gameWorld->objects[category].size()); }
    // Boxes the building added itself, in order, from `first` on.
    static std::vector<bool> activeFrom(unsigned first) {
        std::vector<bool> active;
        // A fallen building's boxes are switched off and keep their places in the list, so an
        // index taken before it was built still finds them.
        for (unsigned k = first; k < gameWorld->staticBoxes.size(); ++k)
            active.push_back(gameWorld->staticBoxes[k].active);
        return active;
    }
    // One pistol bullet into `at` per frame.
    static void shoot(Vec2 at, int hits) {
        for (int k = 0; k < hits; ++k) {
            // With no velocity the shot stays at `at`, which must lie inside an active body box;
            // each hit then costs one point and uses up the shot.
            new Shot(at, Vec2(0, 0), PLAYER_SHOT);
            frame();
        }
    }
    // A house shows damage from 19 points left and bad damage from 9; it is left with one point.
    static void shootThroughStages(Building* house, Vec2 at, int pictureWidth) {
        // Needs at least 20 points. From 40, 20 shots leave 20, and the steps of 1, 9, 1 and 8
        // then leave 19, 10, 9 and 1, which puts a check on both sides of each change of picture.
        shoot(at, house->hitPoints - 20);
        EXPECT_EQ(house->sourceRect->x, 0);
        shoot(at, 1);
        EXPECT_EQ(house->sourceRect->x, pictureWidth);
        shoot(at, 9);
        EXPECT_EQ(house->sourceRect->x, pictureWidth);
        shoot(at, 1);
        EXPECT_EQ(house->sourceRect->x, 2 * pictureWidth);
        shoot(at, 8);
        EXPECT_EQ(house->hitPoints, 1);
    }
    static Uint8 greenOf(int texture) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetTextureColorMod(textures[texture], &r, &g, &b);
        return g;
    }

    static constexpr int tinted[] = {TEX_HOUSE1,       TEX_HOUSE1_FRONT,  TEX_HOUSE2, TEX_HOUSE2_FRONT,
                                     TEX_HOUSE2_FENCE, TEX_DANGER_BARREL, TEX_BLOCKADE, TEX_WHITE};
    std::vector<SDL_Texture*> savedTextures;
    std::vector<Uint8> samples = std::vector<Uint8>(176400, 0);
    Mix_Chunk* standIn = nullptr;
    Mix_Chunk* saved = nullptr;
};

void expectCorner(const Transform& t, float x, float y) {
    EXPECT_EQ(t.position.x, x);
    EXPECT_EQ(t.position.y, y);
}

const Vec2 house1At(2877, 55);
const Vec2 house1Body(2897, 150);
const Vec2 house2At(2952, 32);
const Vec2 house2Body(3110, 30);

// Thirty hits in all: 10 on the lower box, 19 in shootThroughStages, which fires none before its
// first check as 20 points are left by then, and one last.
TEST_F(BuildingTest, House1TakesThirtyHitsInTwoDamageStagesThenLeavesItsRuinHoldingTheBarrier) {
    const unsigned firstBox = static_cast<unsigned>(gameWorld->staticBoxes.size());
    const float targetBefore = cameraTarget.position.x;
    auto* house = new House1(house1At);
    const uint32_t id = house->id, trigger = house->cameraTrigger->id;
    ASSERT_EQ(countOf(SPAWNER), 2);
    const auto spawners = allOf<RebelSoldierSpawner>(SPAWNER);
    EXPECT_EQ(spawners[0]->maxGroundY, 112);
    EXPECT_EQ(spawners[1]->maxGroundY, 58);
    EXPECT_TRUE(spawners[0]->noRetreat);
    EXPECT_FALSE(spawners[0]->aggressive);
    EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(house->bodyBoxes.size(), 2u);
    EXPECT_FALSE(heard());
    expectCorner(house->bodyBoxes[1].transform, 2787, 0);

    // The lower body box counts like the tall one.
    shoot(Vec2(2800, 20), 10);
    EXPECT_EQ(house->hitPoints, 20);
    shootThroughStages(house, house1Body, 134);
    ASSERT_TRUE(alive(ENEMY, id));
    // Unlocked just before the last hit, so the lock seen below must come from the fall.
    cameraLocked = false;

    shoot(house1Body, 1);
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_FALSE(alive(EVENT, trigger));
    EXPECT_EQ(countOf(SPAWNER), 0);
    EXPECT_TRUE(cameraLocked);
    EXPECT_EQ(cameraTarget.position.x, targetBefore + 60);
    const auto ruins = allOf<HalfHouse>(ENEMY);
    ASSERT_EQ(ruins.size(), 1u);
    expectCorner(ruins[0]->transform, 2853, 30);
    // The ruin's body box is off, so shots do not count against it; it goes with its helicopter,
    // at the end of this test.
    EXPECT_FALSE(ruins[0]->bodyBoxes[0].active);
    EXPECT_EQ(allOf<ExplosionBig>(EXPLOSION).size(), 6u);
    EXPECT_TRUE(heard());
    // Lower block and ledge go with the house; the barrier stays with the ruin.
    EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>{false, false, true}));


    // The ruin's helicopter holds the barrier up until it is shot down.
    const auto helicopters = allOf<HouseVantor>(ENEMY);
    ASSERT_EQ(helicopters.size(), 1u);
    HouseVantor* helicopter = helicopters[0];
    EXPECT_EQ(helicopter->houseId, ruins[0]->id);
    const uint32_t helicopterId = helicopter->id, ruinId = ruins[0]->id;
    int shots = 0;
    // alive() is asked before the pointer is used on each pass, and the limit of 600 ends the loop
    // if the helicopter never falls.
    for (; shots < 600 && alive(ENEMY, helicopterId); ++shots) {
        EXPECT_TRUE(gameWorld->staticBoxes[firstBox + 2].active) << shots;
        // Read again for every shot, since the helicopter may have moved. y grows upwards, so half
        // the height is taken off the top edge to aim at the middle.
        const Transform& body = helicopter->bodyBoxes.front().transform;
        shoot(body.topLeft() + Vec2(body.size.x / 2, -body.size.y / 2), 1);
    }
    EXPECT_EQ(shots, 46);  // the hit that takes it to 0 does not bring it down yet
    EXPECT_FALSE(alive(ENEMY, ruinId));
    EXPECT_FALSE(gameWorld->staticBoxes[firstBox + 2].active);
}

TEST_F(BuildingTest, House2FallsAfterFortyHitsToRubbleAndReleasesTheCamera) {
    const unsigned firstBox = static_cast<unsigned>(gameWorld->staticBoxes.size());
    auto* house = new House2(house2At);
    const uint32_t id = house->id, trigger = house->cameraTrigger->id;
    ASSERT_EQ(allOf<BazookaSoldierSpawner>(SPAWNER).size(), 1u);
    EXPECT_EQ(house->bodyBoxes.size(), 3u);
    EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>(4, true)));
    shootThroughStages(house, house2Body, 232);
    ASSERT_TRUE(alive(ENEMY, id));
    EXPECT_FALSE(heard());

    shoot(house2Body, 1);
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_FALSE(alive(EVENT, trigger));
    EXPECT_EQ(countOf(SPAWNER), 0);
    // Locked since SetUp, so the fall itself released it, where House1's fall locks it instead.
    EXPECT_FALSE(cameraLocked);
    EXPECT_TRUE(heard());
    EXPECT_EQ(allOf<ExplosionBig>(EXPLOSION).size(), 4u);
    const auto rubble = allOf<StaticRenderObject>(SCENERY);
    ASSERT_EQ(rubble.size(), 1u);
    expectCorner(rubble[0]->transform, 3112, 0);
    EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>(4, false)));
}

TEST_F(BuildingTest, House2IsHeardGoingEvenWhenTheLevelIsLeftWithItStanding) {
    new House2(house2At);
    frames(3);
    EXPECT_FALSE(heard());
    // Clearing destroys the house without a hit, so the sound must belong to its destruction and
    // not to the last point lost.
    gameWorld->clear();
    EXPECT_TRUE(heard());
}

TEST_F(BuildingTest, EachHitFlashesTheHouseRedForATenthOfASecondAndTheFallLeavesItWhite) {
    // Without the texture greenOf would return 0, and the check for a flash would pass for the
    // wrong reason.
    ASSERT_NE(textures[TEX_HOUSE1], nullptr);
    auto* house = new House1(house1At);
    frames(2);
    EXPECT_EQ(greenOf(TEX_HOUSE1), 255);
    shoot(house1Body, 1);
    // The hit's own frame is past the update: the next one writes the tint.
    frame();
    EXPECT_LT(greenOf(TEX_HOUSE1), 255);
    EXPECT_EQ(greenOf(TEX_HOUSE1_FRONT), greenOf(TEX_HOUSE1));
    // A tenth of a second is six frames at 60 a second, so the one frame above and these seven are
    // past its end.
    frames(7);
    EXPECT_EQ(greenOf(TEX_HOUSE1), 255);
    // Hit every frame to the end, so the last hit falls inside a flash.
    shoot(house1Body, house->hitPoints);
    ASSERT_EQ(allOf<House1>(ENEMY).size(), 0u);
    // The tint sits on the texture, not on the house, so one left behind would colour whatever is
    // drawn with that picture later.
    EXPECT_EQ(greenOf(TEX_HOUSE1), 255);
    EXPECT_EQ(greenOf(TEX_HOUSE1_FRONT), 255);
}

// What each kind of hit costs a blockade; a grenade itself costs nothing, its explosion strikes five frames.
TEST_F(BuildingTest, EveryShotFlameOrExplosionFrameCostsOnePointAndAGrenadeNone) {
    struct Case {
        const char* what;
        int category;
        bool stopsAtFirstHit;
        int frames;
        int cost;
    };
    const Case cases[] = {
        {"bullet", PLAYER_SHOT, true, 1, 1},
        {"flame over four frames", PLAYER_FLAME, false, 4, 4},
        {"grenade touching it", PLAYER_GRENADE, false, 3, 0},
    };
    for (const Case& c : cases) {
        auto* blockade = new Blockade(Vec2(2950, 23), 50);
        const Vec2 body = blockade->bodyBoxes[0].transform.position + Vec2(20, 40);
        auto* shot = new Shot(body, Vec2(0, 0), c.category, c.stopsAtFirstHit);
        frames(c.frames);
        EXPECT_EQ(blockade->hitPoints, 50 - c.cost) << c.what;
        // A shot that stops at its first hit is already gone and its pointer must not be read; the
        // others would stay and strike the next blockade.
        if (!c.stopsAtFirstHit) gameWorld->removeObject(c.category, shot->id);
        gameWorld->removeObject(ENEMY, blockade->id);
        frame();
    }
    // A real grenade thrown at it: its touch is free, the burst it makes there strikes five frames.
    auto* blockade = new Blockade(Vec2(2950, 23), 50);
    new PlayerGrenade(blockade->bodyBoxes[0].transform.position + Vec2(-6, 40), 'R');
    // Ninety frames, or one and a half seconds, leave time for the touch and the whole burst: 50 -
    // 5 = 45.
    frames(90);
    EXPECT_EQ(blockade->hitPoints, 45);
}

TEST_F(BuildingTest, ABlockadesDamagePicturesComeAtAbsolutePointCountsAndItsFallOpensTheRoad) {
    for (const int hitPoints : {50, 100}) {
        // Taken anew on each pass, as the first blockade's switched-off box stays in the list.
        const unsigned firstBox = static_cast<unsigned>(gameWorld->staticBoxes.size());
        auto* blockade = new Blockade(Vec2(2950, 23), hitPoints);
        const uint32_t id = blockade->id, trigger = blockade->cameraTrigger->id;
        expectCorner(blockade->cameraTrigger->transform, 2824, 25);
        const Vec2 body = blockade->bodyBoxes[0].transform.position + Vec2(20, 40);
        // Leaves 35 points whatever the start: 15 shots from 50, 65 from 100. The next steps leave
        // 34, 15, 14, 1 and 0, so the pictures change at 34 and 14 on both passes.
        shoot(body, hitPoints - 35);
        EXPECT_EQ(blockade->sourceRect->x, 0) << hitPoints;
        shoot(body, 1);
        EXPECT_EQ(blockade->sourceRect->x, 83) << hitPoints;
        shoot(body, 19);
        EXPECT_EQ(blockade->sourceRect->x, 83) << hitPoints;
        shoot(body, 1);
        EXPECT_EQ(blockade->sourceRect->x, 166) << hitPoints;
        EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>{true}));
        shoot(body, 13);
        ASSERT_TRUE(alive(ENEMY, id));
        // Set again because the first pass's fall has unlocked it; without this the second pass
        // would prove nothing.
        cameraLocked = true;
        shoot(body, 1);
        EXPECT_FALSE(alive(ENEMY, id)) << hitPoints;
        EXPECT_FALSE(alive(EVENT, trigger));
        EXPECT_FALSE(cameraLocked);
        EXPECT_EQ(greenOf(TEX_BLOCKADE), 255);
        EXPECT_EQ(activeFrom(firstBox), (std::vector<bool>{false}));
        EXPECT_EQ(allOf<ExplosionBig>(EXPLOSION).size(), 1u);
        // Lets the explosion end, so that the second pass again counts just one.
        frames(60);
    }
}

TEST_F(BuildingTest, TwoHitsOnTheOuthouseInOneFrameStartOneCollapseAndFourSecondsLaterTheLevelIsWon) {
    const int sceneBefore = currentScene;
    currentScene = LEVEL2;
    levelCleared = false;
    medals[2] = 0;
    auto* outhouse = new Outhouse(Vec2(3000, 23));
    const uint32_t id = outhouse->id;
    // Both points lie in the body, so one frame brings two hits, and only the first may start the
    // collapse.
    new Shot(Vec2(3030, 50), Vec2(0, 0), PLAYER_SHOT);
    new Shot(Vec2(3040, 40), Vec2(0, 0), PLAYER_SHOT);
    frame();
    ASSERT_TRUE(outhouse->triggered);
    EXPECT_FALSE(outhouse->bodyBoxes[0].active);
    const auto collapses = allOf<AnimatedObject>(DECORATION);
    ASSERT_EQ(collapses.size(), 1u);
    const uint32_t collapseId = collapses[0]->id;
    // A flame that does not stop burns over the spot during the wait and must not start a second
    // collapse.
    new Shot(Vec2(3030, 50), Vec2(0, 0), PLAYER_FLAME, false);
    // With the frame of the hit this makes 179, just short of three seconds, and the fade has not
    // begun.
    frames(3 * 60 - 2);
    EXPECT_EQ(allOf<AnimatedObject>(DECORATION).size(), 1u);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureColorMod(textures[TEX_WHITE], &r, &g, &b);
    EXPECT_EQ(r, 255);
    // Frame 209 is 3.48 seconds in, near the middle of a fade from three seconds to four, so red
    // is about half of 255 and equal to green.
    frames(30);
    SDL_GetTextureColorMod(textures[TEX_WHITE], &r, &g, &b);
    EXPECT_EQ(g, r);
    EXPECT_GT(r, 110);
    EXPECT_LT(r, 145);
    EXPECT_FALSE(levelCleared);
    // Frame 242 is just past four seconds, which are 240 frames.
    frames(33);
    EXPECT_TRUE(levelCleared);
    EXPECT_EQ(medals[2], 1);
    EXPECT_FALSE(alive(ENEMY, id));
    EXPECT_FALSE(alive(DECORATION, collapseId));
    currentScene = sceneBefore;
    levelCleared = false;
    medals[2] = 0;
    SDL_SetTextureColorMod(textures[TEX_WHITE], 255, 255, 255);
}

}  // namespace
