// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/ExplosionAnimationTables.h"
#include "enemies/RocketDiverAnimationTables.h"
#include "enemies/SoldierAnimationTables.h"
#include "enemies/TankAnimationTables.h"
#include "levels/Level1Geometry.h"
#include "levels/Level2Geometry.h"
#include "player/BuildingGeometry.h"
#include "player/PickupAnimationTables.h"
#include "player/RespawnEffectTables.h"
#include "player/WeaponAnimationTables.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The effects group's pictures, checked against the tables the game cuts them with.
namespace {

struct Picture {
    std::string file;
    int width, height;  // what the game draws or cuts at least
};

// One strip as the game plays it; a vertical strip stacks its frames downward from x = stripOffset.
struct Strip {
    std::string file;
    int frameWidth, frameHeight;
    AnimationRecord record;
    bool vertical = false;

    SDL_Rect frame(int i) const {
        return vertical ? SDL_Rect{record.stripOffset, frameHeight * i, frameWidth, frameHeight}
                        : SDL_Rect{frameWidth * i, record.stripOffset, frameWidth, frameHeight};
    }
};

Strip horizontal(const std::string& file, const StripAnimation& a) {
    return {file, a.frameWidth, a.frameHeight, a.record};
}

std::vector<Strip> strips() {
    std::vector<Strip> all{
        {"grenade.bmp", grenadeFrameWidth, grenadeFrameHeight, grenadeSpin},
        {"grenadeExplosion.bmp", grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
        horizontal("grenadeEnemy.bmp", enemyGrenadeAnimation),
        horizontal("explosions.bmp", explosionBigAnimation),
        horizontal("explosions.bmp", rocketExplosionAnimation),
        horizontal("explosions.bmp", enemyGrenadeExplAnimation),
        // Whichever way the respawn effect's strip is cut, its frames are there.
        {"spawn.bmp", respawnEffectWidth, respawnEffectHeight, respawnEffectBeam},
        {"spawn.bmp", respawnEffectWidth, respawnEffectHeight, respawnEffectBeam, true},
        {"weaponBox.bmp", weaponBoxFrameWidth, weaponBoxFrameHeight, weaponBoxIntact},
        {"weaponBox.bmp", weaponBoxFrameWidth, weaponBoxFrameHeight, weaponBoxBreaking},
        {"outhouse.bmp", outhouse::frameWidth, outhouse::frameHeight,
         {0, outhouse::destructionFrameTime, outhouse::destructionFrameCount, false, false, 0}},
    };
    for (int i = FLAME_BURST_OUT; i < FLAME_GONE; ++i) {
        all.push_back({"flameshotFlame.bmp", flameFrameWidth, flameFrameHeight, flameAnimations[i]});
        all.push_back({"flameshotFlameVertical.bmp", flameFrameHeight, flameFrameWidth, flameAnimations[i], true});
    }
    return all;
}

// Pickups are drawn whole at their size, standing on their bottom-left corner.
std::vector<Picture> pickups() {
    return {
        {"hmgPickup.bmp", hmgPickupSize.width, hmgPickupSize.height},
        {"rocketLauncherPickup.bmp", rocketLauncherPickupSize.width, rocketLauncherPickupSize.height},
        {"flameshotPickup.bmp", flameshotPickupSize.width, flameshotPickupSize.height},
        {"grenadeBox.bmp", grenadeBoxSize.width, grenadeBoxSize.height},
        {"badge.bmp", badgeSize.width, badgeSize.height},
        {"can.bmp", canSize.width, canSize.height},
        {"fish.bmp", fishSize.width, fishSize.height},
        {"pigPickup.bmp", pigSize.width, pigSize.height},
        {"gasCan.bmp", gasCanSize.width, gasCanSize.height},
        {"letter.bmp", letterSize.width, letterSize.height},
    };
}

// A picture in the world, cut from its sheet at `source`, with the boxes an actor stands on.
struct Building {
    std::string file;
    SDL_Rect source;
    WorldRect world;
    std::vector<WorldRect> floors;  // solid boxes and platforms
    std::vector<WorldRect> walls;   // solid boxes too tall to climb, which must look like walls
};

WorldPoint at(Placement p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

SDL_Rect stageSource(int width, int height, int stage) {
    const PictureRect r = damageStageSource(width, height, stage);
    return {r.x, r.y, r.w, r.h};
}

std::vector<Building> buildings() {
    const WorldPoint house1At = at(level1::house1), house2At = at(level1::house2);
    const std::vector<WorldRect> house1Floors{placedAt(house1::lowerBlock, house1At), placedAt(house1::ledge, house1At)};
    const std::vector<WorldRect> house1Walls{house1::barrier};
    std::vector<WorldRect> house2Floors;
    for (const house2::BlockingBox& b : house2::staticBoxes) house2Floors.push_back(b.box);
    const WorldRect house2Back{house2At.x, house2At.y, house2::pictureWidth, house2::pictureHeight};
    const StaticBox balconyBox = level2::balconyPlatform(Placement{0, 0});
    const WorldRect balconyPlatform{static_cast<int>(balconyBox.left()), static_cast<int>(balconyBox.bottom()),
                                    static_cast<int>(balconyBox.width), static_cast<int>(balconyBox.height)};

    std::vector<Building> all;
    for (int stage = 0; stage < damageStageCount; ++stage) {
        const WorldRect back = placedAt(house1::backPicture, house1At);
        all.push_back({"house1.bmp", stageSource(back.w, back.h, stage), back, house1Floors, house1Walls});
        all.push_back({"house2.bmp", stageSource(house2Back.w, house2Back.h, stage), house2Back, house2Floors, {}});
        for (const level2::RoadBlock& block : level2::blockades) {
            const WorldRect picture = placedAt(blockade::picture, at(block.at));
            const WorldRect road = placedAt(blockade::roadBlock, at(block.at));
            all.push_back({"blockade.bmp", stageSource(picture.w, picture.h, stage), picture, {road}, {road}});
        }
    }
    const WorldRect front1 = placedAt(house1::frontPicture, house1At), half = placedAt(house1::halfHousePicture, house1At);
    all.push_back({"house1front.bmp", {0, 0, front1.w, front1.h}, front1, house1Floors, house1Walls});
    all.push_back({"houseHalf.bmp", {0, 0, half.w, half.h}, half, {}, house1Walls});
    const WorldRect front2 = house2::frontPicture, fence = house2::fencePicture, barrel = house2::barrelPicture;
    const WorldRect rubble = house2::rubblePicture;
    all.push_back({"house2front.bmp", {0, 0, front2.w, front2.h}, front2, house2Floors, {}});
    all.push_back({"house2fence.bmp", {0, 0, fence.w, fence.h}, fence, house2Floors, {}});
    all.push_back({"dangerBarrel.bmp", {0, 0, barrel.w, barrel.h}, barrel, {}, {}});
    all.push_back({"house2dest.bmp", {0, 0, rubble.w, rubble.h}, rubble, {}, {}});
    all.push_back({"balcony.bmp", {0, 0, static_cast<int>(level2::balconyWidth), static_cast<int>(level2::balconyHeight)},
                   {0, 0, static_cast<int>(level2::balconyWidth), static_cast<int>(level2::balconyHeight)},
                   {balconyPlatform}, {}});
    return all;
}

std::vector<Picture> pictures() {
    std::vector<Picture> all = pickups();
    for (const Building& b : buildings()) all.push_back({b.file, b.source.x + b.source.w, b.source.y + b.source.h});
    all.insert(all.end(), {
        // Drawn whole at any size: the file only has to hold a picture.
        {"puddle.bmp", 1, 1},
        {"teddyBear.bmp", 1, 1},
        {"bullet.bmp", pistolBulletSprite.length, pistolBulletSprite.thickness},
        {"bulletRot.bmp", pistolBulletSprite.thickness, pistolBulletSprite.length},
        {"hmgBullet.bmp", hmgBulletSprite.length, hmgBulletSprite.thickness},
        {"hmgBulletRot.bmp", hmgBulletSprite.thickness, hmgBulletSprite.length},
        {"rocketLauncherBullet.bmp", rocketLauncherBulletSprite.length, rocketLauncherBulletSprite.thickness},
        {"rocketLauncherBulletRot.bmp", rocketLauncherBulletSprite.thickness, rocketLauncherBulletSprite.length},
    });
    // A sheet must hold every frame its strips cut.
    for (const Strip& s : strips()) {
        const SDL_Rect last = s.frame(s.record.frameCount - 1);
        all.push_back({s.file, last.x + last.w, last.y + last.h});
    }
    return all;
}

TEST(EffectArtTest, EveryPictureLoadsWithAlphaAtFullSizeAndShowsSomething) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        EXPECT_TRUE(bmpHasAlphaMask(p.file));
        const SurfacePtr s = loadTexturePixels(p.file);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->w, p.width);
        EXPECT_GE(s->h, p.height);
        EXPECT_GT(inkInCell(s.get(), {0, 0, s->w, s->h}), 0);
        EXPECT_FALSE(fullyOpaque(s.get()));
    }
}

TEST(EffectArtTest, EveryFrameOfEveryStripLiesInsideItsSheetAndShowsSomething) {
    for (const Strip& s : strips()) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        for (int i = 0; i < s.record.frameCount; ++i) {
            const SDL_Rect cell = s.frame(i);
            SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset) + " frame " + std::to_string(i));
            ASSERT_TRUE(rectInside(sheet.get(), cell));
            // A few stray pixels would read as an empty frame: a flicker in the animation.
            EXPECT_GE(inkInCell(sheet.get(), cell), 12);
        }
    }
}

// The flame shows its "gone" frame once before it is removed, so that frame must be blank, the row (or
// column) it shares with the dying-out strip included.
TEST(EffectArtTest, TheFlamesGoneFrameIsBlankOnBothSheets) {
    const AnimationRecord& gone = flameAnimations[FLAME_GONE];
    const Strip cases[] = {
        {"flameshotFlame.bmp", flameFrameWidth, flameFrameHeight, gone},
        {"flameshotFlameVertical.bmp", flameFrameHeight, flameFrameWidth, gone, true},
    };
    for (const Strip& s : cases) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        ASSERT_TRUE(rectInside(sheet.get(), s.frame(0))) << s.file;
        EXPECT_EQ(inkInCell(sheet.get(), s.frame(0)), 0) << s.file;
    }
}

// The game flips the horizontal shots for a leftward flight and the vertical ones for a downward flight, so
// each vertical texture must be its horizontal twin turned to point up.
TEST(EffectArtTest, VerticalShotsAreTheHorizontalOnesTurnedToPointUp) {
    const std::pair<std::string, std::string> cases[] = {
        {"bullet.bmp", "bulletRot.bmp"},
        {"hmgBullet.bmp", "hmgBulletRot.bmp"},
        {"rocketLauncherBullet.bmp", "rocketLauncherBulletRot.bmp"},
        {"flameshotFlame.bmp", "flameshotFlameVertical.bmp"},
    };
    for (const auto& [flat, upright] : cases) {
        SCOPED_TRACE(upright);
        const SurfacePtr h = loadTexturePixels(flat), v = loadTexturePixels(upright);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_GE(v->w, h->h);
        ASSERT_GE(v->h, h->w);
        if (flat == "flameshotFlame.bmp") continue;  // frames turn cell by cell; checked below
        int mismatches = 0;
        for (int y = 0; y < v->h; ++y)
            for (int x = 0; x < v->w; ++x) mismatches += pixelAt(v.get(), x, y) != pixelAt(h.get(), h->w - 1 - y, x);
        EXPECT_EQ(mismatches, 0);
    }
    const SurfacePtr h = loadTexturePixels("flameshotFlame.bmp"), v = loadTexturePixels("flameshotFlameVertical.bmp");
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    for (int i = FLAME_BURST_OUT; i < FLAME_GONE; ++i) {
        const Strip flat{"", flameFrameWidth, flameFrameHeight, flameAnimations[i]};
        const Strip upright{"", flameFrameHeight, flameFrameWidth, flameAnimations[i], true};
        for (int f = 0; f < flameAnimations[i].frameCount; ++f) {
            const SDL_Rect a = flat.frame(f), b = upright.frame(f);
            int mismatches = 0;
            for (int y = 0; y < b.h; ++y)
                for (int x = 0; x < b.w; ++x)
                    mismatches += pixelAt(v.get(), b.x + x, b.y + y) != pixelAt(h.get(), a.x + a.w - 1 - y, a.y + x);
            EXPECT_EQ(mismatches, 0) << "record " << i << " frame " << f;
        }
    }
}

// Explosions placed by their bottom centre start on the ground at the middle of their frame, so the first
// flash appears where the blast is, not floating beside it.
TEST(EffectArtTest, GroundExplosionsStartAtTheBottomCentreOfTheirFrame) {
    const Strip cases[] = {
        {"grenadeExplosion.bmp", grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
        horizontal("explosions.bmp", explosionBigAnimation),
        horizontal("explosions.bmp", enemyGrenadeExplAnimation),
    };
    for (const Strip& s : cases) {
        SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset));
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr);
        const SDL_Rect cell = s.frame(0);
        ASSERT_TRUE(rectInside(sheet.get(), cell));
        long sumX = 0, ink = 0;
        int lowest = -1;
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x)
                if (alphaAt(sheet.get(), cell.x + x, cell.y + y) > 0) {
                    sumX += x;
                    ++ink;
                    lowest = y;
                }
        ASSERT_GT(ink, 0);
        EXPECT_NEAR(static_cast<double>(sumX) / ink, cell.w / 2.0, cell.w / 10.0);
        EXPECT_GE(lowest, cell.h - cell.h / 6);
    }
}

// Pickups land on their bottom edge and are taken by touching their whole picture, so the art must stand on
// the picture's bottom row and fill most of it.
TEST(EffectArtTest, PickupsStandOnTheirBottomEdgeAndFillTheirPicture) {
    for (const Picture& p : pickups()) {
        SCOPED_TRACE(p.file);
        const SurfacePtr s = loadTexturePixels(p.file);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(inkInCell(s.get(), {0, s->h - 1, s->w, 1}), 0);
        EXPECT_GE(inkInCell(s.get(), {0, 0, s->w, s->h}), s->w * s->h * 2 / 5);
    }
}

// The intact weapon box is the crate in the body box at the frame's bottom-left, nothing floating above it.
TEST(EffectArtTest, TheIntactWeaponBoxFillsItsBodyBoxAndNothingElse) {
    const SurfacePtr s = loadTexturePixels("weaponBox.bmp");
    ASSERT_NE(s, nullptr);
    const SDL_Rect body{0, weaponBoxFrameHeight - weaponBoxBodyHeight, weaponBoxBodyWidth, weaponBoxBodyHeight};
    const int frameInk = inkInCell(s.get(), {0, 0, weaponBoxFrameWidth, weaponBoxFrameHeight});
    EXPECT_EQ(inkInCell(s.get(), body), frameInk);
    EXPECT_GE(frameInk, body.w * body.h * 9 / 10);
}

// The puddle is centred above a diver's feet: its water lies on the floor with its surface on the hidden
// diver's water line, under the diver's head, and nothing of it floats higher up.
TEST(EffectArtTest, ThePuddleLiesOnTheHiddenDiversWaterLine) {
    const SurfacePtr s = loadTexturePixels("puddle.bmp");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->h, rocketDiverPuddleHeight);
    const float topAboveFeet = rocketDiverPuddleHeight / 2.0f + rocketDiverPuddleOffsetY;
    const int waterRow = static_cast<int>(topAboveFeet - rocketDiverWaterLine);
    const int diverColumn = static_cast<int>(rocketDiverPuddleWidth / 2.0f - rocketDiverPuddleOffsetX);
    EXPECT_GT(alphaAt(s.get(), diverColumn, waterRow), 0);
    const int highestWaterRow = waterRow - 3;
    EXPECT_EQ(inkInCell(s.get(), {0, 0, s->w, highestWaterRow}), 0);
    EXPECT_GT(inkInCell(s.get(), {0, highestWaterRow, s->w, s->h - highestWaterRow}), s->w * 4);
}

int luminance(Uint32 argb) { return 3 * (argb >> 16 & 0xFF) + 6 * (argb >> 8 & 0xFF) + (argb & 0xFF); }

// Every stage of every building shows something; where a box gives an actor something to stand on, the
// picture shows a floor's lit top edge exactly on the box's top row: brighter than the face two rows down
// (columns where another box sits right on top are hidden floors and are skipped); and a box that blocks
// the way is drawn as something solid.
TEST(EffectArtTest, BuildingsShowTheirFloorsAndWallsWhereTheBoxesAreInEveryStage) {
    for (const Building& b : buildings()) {
        SCOPED_TRACE(b.file + " at x " + std::to_string(b.source.x));
        const SurfacePtr s = loadTexturePixels(b.file);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(rectInside(s.get(), b.source));
        EXPECT_GT(inkInCell(s.get(), b.source), b.source.w * b.source.h / 20);
        for (const WorldRect& floor : b.floors) {
            const PictureRect r = inPicture(floor, b.world);
            if (r.empty() || r.y + 2 >= b.source.h || r.y == 0) continue;  // not in this picture, or its top is not
            const int topY = floor.y + floor.h;
            int exposed = 0, lit = 0;
            for (int x = r.x; x < r.x + r.w; ++x) {
                const int worldX = b.world.x + x;
                const bool covered = std::any_of(b.floors.begin(), b.floors.end(), [&](const WorldRect& o) {
                    return worldX >= o.x && worldX < o.x + o.w && topY >= o.y && topY < o.y + o.h;
                });
                if (covered) continue;
                ++exposed;
                const int sx = b.source.x + x, sy = b.source.y + r.y;
                lit += alphaAt(s.get(), sx, sy) > 0 &&
                       luminance(pixelAt(s.get(), sx, sy)) > luminance(pixelAt(s.get(), sx, sy + 2));
            }
            EXPECT_GE(lit * 100, exposed * 85) << "floor at world (" << floor.x << ", " << floor.y << ")";
        }
        for (const WorldRect& wall : b.walls) {
            const PictureRect r = inPicture(wall, b.world);
            ASSERT_FALSE(r.empty());
            const SDL_Rect cell{b.source.x + r.x, b.source.y + r.y, r.w, r.h};
            EXPECT_GE(inkInCell(s.get(), cell) * 10, r.w * r.h * 7) << "wall at world (" << wall.x << ", " << wall.y << ")";
        }
    }
}

// Pictures drawn over the actors must leave them visible where they walk and stand.
TEST(EffectArtTest, ForegroundPicturesLeaveTheActorsVisible) {
    const WorldPoint house1At = at(level1::house1);
    const WorldRect front1 = placedAt(house1::frontPicture, house1At);
    const WorldRect ledge = placedAt(house1::ledge, house1At), lower = placedAt(house1::lowerBlock, house1At);
    const WorldRect tower = placedAt(house1::bodyBox, house1At);
    const WorldRect groundFloor{ledge.x + 8, lower.y + lower.h, tower.x - ledge.x - 8, ledge.y - lower.y - lower.h};
    const WorldRect upperFloor{ledge.x, ledge.y + ledge.h + 10, tower.x - ledge.x, 30};
    const WorldRect rubble = house2::rubblePicture;
    float street = 0;
    for (const StaticBox& b : level1::groundBoxes)
        if (b.left() <= rubble.x && b.right() > rubble.x) street = std::max(street, b.top());
    const WorldRect streetBand{rubble.x, static_cast<int>(street) + 4, rubble.w, 80};
    struct Case {
        std::string file;
        WorldRect picture, band;
    };
    const Case cases[] = {
        {"house1front.bmp", front1, groundFloor},
        {"house1front.bmp", front1, upperFloor},
        {"house2dest.bmp", rubble, streetBand},
    };
    for (const Case& c : cases) {
        const SurfacePtr s = loadTexturePixels(c.file);
        ASSERT_NE(s, nullptr) << c.file;
        const PictureRect r = inPicture(c.band, c.picture);
        ASSERT_FALSE(r.empty()) << c.file;
        EXPECT_LE(inkInCell(s.get(), {r.x, r.y, r.w, r.h}) * 4, r.w * r.h) << c.file << " row " << r.y;
    }
}

// Fire as the game plays it: frame by frame, at three times size.
std::vector<Strip> fireStrips() {
    std::vector<Strip> all{
        {"grenadeExplosion.bmp", grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
        horizontal("explosions.bmp", explosionBigAnimation),
        horizontal("explosions.bmp", enemyGrenadeExplAnimation),
    };
    for (int i = FLAME_BURST_OUT; i < FLAME_GONE; ++i)
        all.push_back({"flameshotFlame.bmp", flameFrameWidth, flameFrameHeight, flameAnimations[i]});
    return all;
}

// Each frame moves the fire on from the last (a repeated frame is a stall), and its colours come in
// clusters: a pixel alone in its colour is a speck of noise on screen.
TEST(EffectArtTest, FireMovesOnEveryFrameAndComesInClustersOfColour) {
    for (const Strip& s : fireStrips()) {
        SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset));
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < s.record.frameCount; ++i) {
            const SDL_Rect cell = s.frame(i);
            ASSERT_TRUE(rectInside(sheet.get(), cell));
            const int ink = inkInCell(sheet.get(), cell);
            EXPECT_LE(lonePixels(sheet.get(), cell) * 100, ink) << "frame " << i;
            if (i == 0) continue;
            const SDL_Rect before = s.frame(i - 1);
            int changed = 0;
            for (int y = 0; y < cell.h; ++y)
                for (int x = 0; x < cell.w; ++x)
                    changed += pixelAt(sheet.get(), cell.x + x, cell.y + y) != pixelAt(sheet.get(), before.x + x, before.y + y);
            EXPECT_GE(changed * 50, ink) << "frame " << i << " barely differs from the one before";
        }
    }
}

bool looksLikeFire(Uint32 argb) {
    const int r = argb >> 16 & 0xFF, b = argb & 0xFF;
    return (argb >> 24) > 0 && r >= 150 && r - b >= 100;
}

// Once the blast has rolled away the wreck burns with tongues of flame along its hull. Seen as the height
// of the fire over each column, the tongues are its peaks: they must not all stand equally tall (stamped
// copies), and the fire must flicker from frame to frame.
TEST(EffectArtTest, TheWrecksFlamesAreEachTheirOwnAndFlicker) {
    const SurfacePtr sheet = loadTexturePixels("mordako.bmp");
    ASSERT_NE(sheet, nullptr);
    const AnimationRecord& wreck = mordakAnimations[mordakEntry::destroyed];
    std::vector<int> previous;
    for (int i = 12; i < wreck.frameCount; ++i) {
        SCOPED_TRACE("wreck frame " + std::to_string(i));
        const SDL_Rect hull{i * mordakFrameWidth, wreck.stripOffset + 20, mordakFrameWidth, 22};
        ASSERT_TRUE(rectInside(sheet.get(), hull));
        std::vector<int> tall(static_cast<size_t>(hull.w), 0);
        for (int x = 0; x < hull.w; ++x)
            for (int y = 0; y < hull.h && tall[static_cast<size_t>(x)] == 0; ++y)
                if (looksLikeFire(pixelAt(sheet.get(), hull.x + x, hull.y + y))) tall[static_cast<size_t>(x)] = hull.h - y;
        std::vector<int> peaks;
        for (int x = 1; x + 1 < hull.w; ++x) {
            const int h = tall[static_cast<size_t>(x)];
            if (h >= 4 && h > tall[static_cast<size_t>(x) - 1] && h >= tall[static_cast<size_t>(x) + 1]) peaks.push_back(h);
        }
        ASSERT_GE(peaks.size(), 3u);
        EXPECT_GT(*std::max_element(peaks.begin(), peaks.end()), *std::min_element(peaks.begin(), peaks.end()));
        EXPECT_NE(tall, previous);
        previous = std::move(tall);
    }
}

// The hue in degrees of the mean colour of a cell's coloured pixels (greys and near-whites left out), and
// how much longer than tall its ink is.
struct ShotLook {
    double hue = 0, elongation = 0;
};

ShotLook shotLook(const SDL_Surface* s, const SDL_Rect& cell) {
    double r = 0, g = 0, b = 0;
    int x0 = cell.w, x1 = -1, y0 = cell.h, y1 = -1;
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) {
            if (alphaAt(s, cell.x + x, cell.y + y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            const Uint32 p = pixelAt(s, cell.x + x, cell.y + y);
            const int pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF;
            if (std::max({pr, pg, pb}) - std::min({pr, pg, pb}) < 60) continue;
            r += pr, g += pg, b += pb;
        }
    const double hue = std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / 3.14159265358979;
    return {hue < 0 ? hue + 360 : hue, static_cast<double>(x1 - x0 + 1) / (y1 - y0 + 1)};
}

// In a crossfire the player tells at a glance whose shot is whose: his bullets and the bazooka's shells
// lie far apart in hue, and his are long where the shells are round.
TEST(EffectArtTest, ThePlayersShotsAndTheEnemysShellsDifferInHueAndShape) {
    const SurfacePtr bullet = loadTexturePixels("bullet.bmp"), bazooka = loadTexturePixels("soldierBazooka.bmp");
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(bazooka, nullptr);
    const ShotLook own = shotLook(bullet.get(), {0, 0, bullet->w, bullet->h});
    for (int i = 0; i < bazookaShellAnimation.frameCount; ++i) {
        SCOPED_TRACE("shell frame " + std::to_string(i));
        const ShotLook shell = shotLook(bazooka.get(), stripFrame(bazookaShellFrameSize, bazookaShellFrameSize, bazookaShellAnimation.stripOffset, i));
        const double apart = std::abs(own.hue - shell.hue);
        EXPECT_GE(std::min(apart, 360 - apart), 40) << own.hue << " against " << shell.hue;
        EXPECT_GE(own.elongation, 1.6);
        EXPECT_LE(shell.elongation, 1.2);
    }
}

}  // namespace
