// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/RocketDiverAnimationTables.h"
#include "enemies/SoldierAnimationTables.h"
#include "levels/Level1Geometry.h"
#include "levels/PictureSpace.h"
#include "player/PlayerAnimationTables.h"
#include "player/PrisonerAnimationTables.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// The humanoid sheets, checked against the animation tables the game plays them with.
namespace {

struct Strip {
    std::string file;
    int frameWidth, frameHeight;
    AnimationRecord record;

    SDL_Rect frame(int i) const { return {frameWidth * i, record.stripOffset, frameWidth, frameHeight}; }
};

const char* const upperSheets[] = {"taven.bmp", "tavenHMG.bmp", "tavenOther.bmp", "tavenFlame.bmp"};
const char* const soldierSheets[] = {"soldier.bmp", "soldierElite.bmp", "soldierRed.bmp"};

Strip player(const std::string& file, const AnimationRecord& r) { return {file, playerFrameWidth, playerFrameHeight, r}; }
Strip soldier(const std::string& file, const AnimationRecord& r) { return {file, soldierFrameWidth, soldierFrameHeight, r}; }
Strip bazooka(const AnimationRecord& r) { return {"soldierBazooka.bmp", bazookaFrameWidth, bazookaFrameHeight, r}; }
Strip pow(const AnimationRecord& r) { return {"POW.bmp", powFrameWidth, powFrameHeight, r}; }
Strip diver(const AnimationRecord& r) { return {"rocketDiver.bmp", rocketDiverFrameWidth, rocketDiverFrameHeight, r}; }

// Every strip the game cuts from these sheets, except the legs strip that stays blank (see below).
std::vector<Strip> strips() {
    std::vector<Strip> all;
    for (const char* file : upperSheets) {
        for (const AnimationRecord& r : upperAnimations) all.push_back(player(file, r));
        for (const AnimationRecord& r : aimAnimations) all.push_back(player(file, r));
    }
    for (const AnimationRecord& r : legsAnimations)
        if (r.stripOffset != legsSharedStripOffset) all.push_back(player("tavenLegs.bmp", r));
    for (const char* file : soldierSheets)
        for (const AnimationRecord& r : soldierAnimations) all.push_back(soldier(file, r));
    for (const AnimationRecord& r : bazookaAnimations) all.push_back(bazooka(r));
    all.push_back({"soldierBazooka.bmp", bazookaShellFrameSize, bazookaShellFrameSize, bazookaShellAnimation});
    for (const AnimationRecord& r : powAnimations) all.push_back(pow(r));
    for (const AnimationRecord& r : rocketDiverAnimations) all.push_back(diver(r));
    all.push_back({"rocketDiver.bmp", rocketFrameWidth, rocketFrameHeight, rocketAnimation});
    return all;
}

// Lowest and highest rows with ink inside a cell, -1 when it is empty.
struct Rows {
    int top = -1, bottom = -1;
};

Rows inkRows(const SDL_Surface* s, const SDL_Rect& cell) {
    Rows rows;
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x)
            if (alphaAt(s, cell.x + x, cell.y + y) > 0) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
    return rows;
}

TEST(HumanoidArtTest, EverySheetLoadsWithAlphaAndHoldsEveryFrameItsStripsCut) {
    std::vector<std::string> files;
    for (const Strip& s : strips()) files.push_back(s.file);
    files.push_back("tavenLegs.bmp");
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    EXPECT_EQ(files.size(), 11u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(bmpHasAlphaMask(file));
        const SurfacePtr s = loadTexturePixels(file);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(inkInCell(s.get(), {0, 0, s->w, s->h}), 0);
        EXPECT_FALSE(fullyOpaque(s.get()));
    }
}

TEST(HumanoidArtTest, EveryFrameOfEveryStripLiesInsideItsSheetAndShowsAFigure) {
    for (const Strip& s : strips()) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        for (int i = 0; i < s.record.frameCount; ++i) {
            SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset) + " frame " + std::to_string(i));
            const SDL_Rect cell = s.frame(i);
            ASSERT_TRUE(rectInside(sheet.get(), cell));
            // A handful of pixels is a stray mark, not a figure; the smallest content (the diver's head in
            // the water, the shell) still has a few dozen.
            EXPECT_GE(inkInCell(sheet.get(), cell), 20);
        }
    }
}

// A figure that reaches the side or top edge of its cell has been cut off there.
TEST(HumanoidArtTest, NoFigureIsCutOffAtTheSidesOrTopOfItsCell) {
    for (const Strip& s : strips()) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        for (int i = 0; i < s.record.frameCount; ++i) {
            const SDL_Rect cell = s.frame(i);
            int left = 0, right = 0, top = 0;
            for (int y = 0; y < cell.h; ++y) {
                left += alphaAt(sheet.get(), cell.x, cell.y + y) > 0;
                right += alphaAt(sheet.get(), cell.x + cell.w - 1, cell.y + y) > 0;
            }
            for (int x = 0; x < cell.w; ++x) top += alphaAt(sheet.get(), cell.x + x, cell.y) > 0;
            EXPECT_EQ(left + right + top, 0) << s.file << " strip " << s.record.stripOffset << " frame " << i << ": " << left
                                             << " left, " << right << " right, " << top << " top";
        }
    }
}

// The turn, the crouched states and death draw the whole figure on the upper sheets, so the legs strip
// they share must stay empty or the player would show two pairs of legs.
TEST(HumanoidArtTest, TheSharedLegsStripIsBlankForEveryRecordThatUsesIt) {
    const SurfacePtr legs = loadTexturePixels("tavenLegs.bmp");
    ASSERT_NE(legs, nullptr);
    for (const AnimationRecord& r : legsAnimations) {
        if (r.stripOffset != legsSharedStripOffset) continue;
        for (int i = 0; i < r.frameCount; ++i) {
            const SDL_Rect cell = player("tavenLegs.bmp", r).frame(i);
            ASSERT_TRUE(rectInside(legs.get(), cell));
            EXPECT_EQ(inkInCell(legs.get(), cell), 0) << "frame " << i;
        }
    }
}

// Figures on the ground stand on the bottom row of their cell in every frame, so nothing bobs or sinks.
TEST(HumanoidArtTest, GroundedStripsKeepTheFeetOnTheCellsBottomRow) {
    using namespace upperRecord;
    std::vector<Strip> grounded{
        player("tavenLegs.bmp", legsAnimations[idle]),
        player("tavenLegs.bmp", legsAnimations[walk]),
        bazooka(bazookaAnimations[bazookaEntry::idle]),
        bazooka(bazookaAnimations[bazookaEntry::walk]),
        bazooka(bazookaAnimations[bazookaEntry::raise]),
        bazooka(bazookaAnimations[bazookaEntry::fireForward]),
        pow(powAnimations[powRecord::tiedUp]),
        pow(powAnimations[powRecord::handingOver]),
        pow(powAnimations[powRecord::runningOff]),
    };
    for (const char* file : upperSheets)
        for (int r : {turn, crouchDown, crouchIdle, crouchWalk, crouchShoot, crouchThrow, crouchKnife})
            grounded.push_back(player(file, upperAnimations[r]));
    for (const char* file : soldierSheets)
        for (int e : {soldierEntry::idle, soldierEntry::walk, soldierEntry::turn, soldierEntry::grenadeThrow, soldierEntry::poseA,
                      soldierEntry::poseB, soldierEntry::poseC, soldierEntry::knifeSlash, soldierEntry::crouched})
            grounded.push_back(soldier(file, soldierAnimations[e]));
    for (const Strip& s : grounded) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        for (int i = 0; i < s.record.frameCount; ++i)
            EXPECT_EQ(inkRows(sheet.get(), s.frame(i)).bottom, s.frameHeight - 1)
                << s.file << " strip " << s.record.stripOffset << " frame " << i;
    }
}

// The torso rows sit on whichever legs play under them (a shot or a throw leaves the legs walking): at the
// row where those legs' hips begin, the torso must already cover the middle of the figure, after the game's
// draw offset for the aiming-down rows, or a gap opens at the waist.
TEST(HumanoidArtTest, PlayerTorsoRowsCoverTheTopOfEveryLegsFrameThatCanPlayUnderThem) {
    const SurfacePtr legs = loadTexturePixels("tavenLegs.bmp");
    ASSERT_NE(legs, nullptr);
    using namespace upperRecord;
    using namespace aimRecord;
    const std::vector<AnimationRecord> ground{legsAnimations[idle], legsAnimations[walk]};
    const std::vector<AnimationRecord> air{legsAnimations[jump], legsAnimations[fall]};
    struct Row {
        AnimationRecord record;
        const std::vector<AnimationRecord>* legs;
        float drawOffsetY;
    };
    const Row torsoRows[] = {
        {upperAnimations[idle], &ground, 0},        {upperAnimations[walk], &ground, 0},
        {upperAnimations[shoot], &ground, 0},       {upperAnimations[throwGrenade], &ground, 0},
        {upperAnimations[knife], &ground, 0},       {aimAnimations[raiseGunUp], &ground, 0},
        {aimAnimations[holdUp], &ground, 0},        {aimAnimations[lowerGunFromUp], &ground, 0},
        {aimAnimations[shootUp], &ground, 0},       {upperAnimations[jump], &air, 0},
        {upperAnimations[fall], &air, 0},           {upperAnimations[shoot], &air, 0},
        {aimAnimations[holdUp], &air, 0},           {aimAnimations[pointDown], &air, aimDownDrawOffsetY},
        {aimAnimations[holdDown], &air, aimDownDrawOffsetY}, {aimAnimations[shootDown], &air, shootDownDrawOffsetY},
    };
    for (const char* file : upperSheets) {
        const SurfacePtr sheet = loadTexturePixels(file);
        ASSERT_NE(sheet, nullptr) << file;
        for (const Row& row : torsoRows)
            for (const AnimationRecord& under : *row.legs)
                for (int l = 0; l < under.frameCount; ++l) {
                    const int hips = inkRows(legs.get(), player("tavenLegs.bmp", under).frame(l)).top;
                    ASSERT_GT(hips, 0);
                    // World y grows upward, so a negative offset draws the frame lower on screen.
                    const int y = hips + 1 + static_cast<int>(row.drawOffsetY);
                    for (int i = 0; i < row.record.frameCount; ++i) {
                        const SDL_Rect cell = player(file, row.record).frame(i);
                        int covered = 0;
                        for (int x = cell.w / 2 - 2; x <= cell.w / 2 + 2; ++x) covered += alphaAt(sheet.get(), cell.x + x, cell.y + y) > 0;
                        EXPECT_EQ(covered, 5) << file << " strip " << row.record.stripOffset << " frame " << i << " over legs strip "
                                              << under.stripOffset << " frame " << l;
                    }
                }
    }
}

// The player's sheets face right and every enemy sheet faces left (the game mirrors them to turn): the
// muzzle flash of a shot frame lies on the facing side of the cell.
TEST(HumanoidArtTest, MuzzleFlashesLieOnTheSideEachSheetFaces) {
    struct Shot {
        Strip strip;
        int frame;
        int facing;  // +1 right, -1 left
    };
    // The bazooka's shell leaves a frame after the raise ends.
    std::vector<Shot> shots{
        {bazooka(bazookaAnimations[bazookaEntry::fireForward]), 1, -1},
        {diver(rocketDiverAnimations[rocketDiverEntry::firing]), 0, -1},
    };
    for (const char* file : upperSheets) {
        shots.push_back({player(file, upperAnimations[upperRecord::shoot]), 0, +1});
        shots.push_back({player(file, upperAnimations[upperRecord::crouchShoot]), 0, +1});
    }
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.strip.file + " strip " + std::to_string(shot.strip.record.stripOffset));
        const SurfacePtr sheet = loadTexturePixels(shot.strip.file);
        ASSERT_NE(sheet, nullptr);
        const SDL_Rect cell = shot.strip.frame(shot.frame);
        long sum = 0;
        int fire = 0;
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x) {
                const Uint32 p = pixelAt(sheet.get(), cell.x + x, cell.y + y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if ((p >> 24) > 0 && r >= 250 && g >= 150 && b <= 120) {
                    sum += 2 * x - (cell.w - 1);
                    ++fire;
                }
            }
        ASSERT_GT(fire, 3);
        EXPECT_GT(sum * shot.facing, 0);
    }
}


// Pixels whose colour or alpha differ between two cells of the same size.
int changedPixels(const SDL_Surface* s, const SDL_Rect& a, const SDL_Rect& b) {
    int changed = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) changed += pixelAt(s, a.x + x, a.y + y) != pixelAt(s, b.x + x, b.y + y);
    return changed;
}

// A looping strip whose neighbouring frames differ by a stray pixel or two reads as a still picture, or as
// a stutter where it wraps round; a walk or a crawl has to move the whole figure from frame to frame.
TEST(HumanoidArtTest, EveryFrameOfTheLoopingCyclesMovesOnFromTheLast) {
    struct Cycle {
        Strip strip;
        int least;  // changed pixels between any two neighbouring frames, the wrap included
    };
    using namespace upperRecord;
    std::vector<Cycle> cycles{
        {player("tavenLegs.bmp", legsAnimations[walk]), 60},
        {bazooka(bazookaAnimations[bazookaEntry::walk]), 40},
        {bazooka(bazookaAnimations[bazookaEntry::idle]), 6},
    };
    for (const char* file : upperSheets) {
        cycles.push_back({player(file, upperAnimations[walk]), 30});
        cycles.push_back({player(file, upperAnimations[idle]), 6});
        cycles.push_back({player(file, upperAnimations[crouchWalk]), 40});
    }
    for (const char* file : soldierSheets) {
        for (int e : {soldierEntry::idle, soldierEntry::spare, soldierEntry::poseA, soldierEntry::poseB, soldierEntry::poseC,
                      soldierEntry::crouched, soldierEntry::startled})
            cycles.push_back({soldier(file, soldierAnimations[e]), 6});
        cycles.push_back({soldier(file, soldierAnimations[soldierEntry::walk]), 40});
        cycles.push_back({soldier(file, soldierAnimations[soldierEntry::crawl]), 40});
    }
    for (const Cycle& c : cycles) {
        const SurfacePtr sheet = loadTexturePixels(c.strip.file);
        ASSERT_NE(sheet, nullptr) << c.strip.file;
        const int n = c.strip.record.frameCount;
        for (int i = 0; i < n; ++i) {
            const int changed = changedPixels(sheet.get(), c.strip.frame(i), c.strip.frame((i + 1) % n));
            EXPECT_GE(changed, c.least) << c.strip.file << " strip " << c.strip.record.stripOffset << " frames " << i << " and "
                                        << (i + 1) % n;
        }
    }
}


// Pixels inked in one of two same-sized cells of two sheets and clear in the other, within columns
// [x0, x1) of the cells.
int silhouetteDifference(const SDL_Surface* a, const SDL_Surface* b, const SDL_Rect& cell, int x0, int x1) {
    int differing = 0;
    for (int y = 0; y < cell.h; ++y)
        for (int x = x0; x < x1; ++x) differing += (alphaAt(a, cell.x + x, cell.y + y) > 0) != (alphaAt(b, cell.x + x, cell.y + y) > 0);
    return differing;
}

// The flame gun and the rocket launcher are told apart by their outline alone, in every frame that shows
// a weapon: ahead of the body where the gun points (a short nozzle against a long tube) and over the whole
// figure (the fuel tanks on the back). Only the death, where the weapon is let go, may match.
TEST(HumanoidArtTest, TheFlameGunAndTheRocketLauncherHaveTheirOwnOutlines) {
    const SurfacePtr flame = loadTexturePixels("tavenFlame.bmp"), rocket = loadTexturePixels("tavenOther.bmp");
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(rocket, nullptr);
    ASSERT_EQ(flame->w, rocket->w);
    ASSERT_EQ(flame->h, rocket->h);
    using namespace upperRecord;
    std::vector<AnimationRecord> held;
    for (int r = 0; r < upperRecord::count; ++r)
        if (r != death) held.push_back(upperAnimations[r]);
    for (const AnimationRecord& r : aimAnimations) held.push_back(r);
    const int front = playerFrameWidth / 2 + 8;
    for (const AnimationRecord& r : held)
        for (int i = 0; i < r.frameCount; ++i) {
            const SDL_Rect cell = player("tavenFlame.bmp", r).frame(i);
            EXPECT_GE(silhouetteDifference(flame.get(), rocket.get(), cell, 0, cell.w), 30) << "strip " << r.stripOffset << " frame " << i;
        }
    for (int r : {idle, walk, crouchIdle, crouchWalk, shoot, crouchShoot})
        for (int i = 0; i < upperAnimations[r].frameCount; ++i) {
            const SDL_Rect cell = player("tavenFlame.bmp", upperAnimations[r]).frame(i);
            EXPECT_GE(silhouetteDifference(flame.get(), rocket.get(), cell, front, cell.w), 30) << "ahead, strip "
                                                                                                  << upperAnimations[r].stripOffset << " frame " << i;
        }
}

// The front-most inked column of a cell, and the row of its topmost ink there, from the top of the figure.
struct FrontTip {
    int x = -1, yBelowTop = -1;
};

FrontTip frontTip(const SDL_Surface* s, const SDL_Rect& cell) {
    FrontTip tip;
    const int top = inkRows(s, cell).top;
    for (int x = cell.w - 1; x >= 0 && tip.x < 0; --x)
        for (int y = 0; y < cell.h; ++y)
            if (alphaAt(s, cell.x + x, cell.y + y) > 0) {
                tip = {x, y - top};
                break;
            }
    return tip;
}

// The running player swings his arms against his legs: the weapon's muzzle (the front-most part of the
// upper body) travels back and forth and up and down against the head rather than riding along locked,
// and the second half of the stride is not the first one again.
TEST(HumanoidArtTest, TheWeaponSwingsThroughThePlayersRunAndTheTwoStridesDiffer) {
    const AnimationRecord& walk = upperAnimations[upperRecord::walk];
    for (const char* file : upperSheets) {
        SCOPED_TRACE(file);
        const SurfacePtr sheet = loadTexturePixels(file);
        ASSERT_NE(sheet, nullptr);
        int left = playerFrameWidth, right = 0, high = playerFrameHeight, low = 0;
        for (int i = 0; i < walk.frameCount; ++i) {
            const FrontTip tip = frontTip(sheet.get(), player(file, walk).frame(i));
            ASSERT_GE(tip.x, 0) << "frame " << i;
            left = std::min(left, tip.x), right = std::max(right, tip.x);
            high = std::min(high, tip.yBelowTop), low = std::max(low, tip.yBelowTop);
        }
        EXPECT_GE(right - left, 2);
        EXPECT_GE(low - high, 2);
        const int half = walk.frameCount / 2;
        for (int i = 0; i < half; ++i)
            EXPECT_GE(changedPixels(sheet.get(), player(file, walk).frame(i), player(file, walk).frame(i + half)), 30) << "frame " << i;
    }
}

// Soldiers of one build in a crowd sort themselves by outline, not only by colour: in every frame a living
// soldier plays, each pair of the three types differs in a good few inked pixels (a helmet against a
// peaked cap, a pack against a bare back or a radio set, a visor's crest). The dead lie on their gear.
TEST(HumanoidArtTest, EachSoldierTypeHasItsOwnOutlineInEveryFrameOfTheLiving) {
    using namespace soldierEntry;
    const std::set<int> deaths{deathShotFirst, deathShotSecond, deathBlast, deathCrouched};
    std::vector<SurfacePtr> sheets;
    for (const char* file : soldierSheets) {
        sheets.push_back(loadTexturePixels(file));
        ASSERT_NE(sheets.back(), nullptr) << file;
    }
    for (size_t a = 0; a < sheets.size(); ++a)
        for (size_t b = a + 1; b < sheets.size(); ++b)
            for (int e = 0; e < static_cast<int>(soldierAnimations.size()); ++e) {
                if (deaths.count(e)) continue;
                const AnimationRecord& r = soldierAnimations[e];
                for (int i = 0; i < r.frameCount; ++i) {
                    const SDL_Rect cell = soldier(soldierSheets[a], r).frame(i);
                    EXPECT_GE(silhouetteDifference(sheets[a].get(), sheets[b].get(), cell, 0, cell.w), 8)
                        << soldierSheets[a] << " and " << soldierSheets[b] << ", strip " << r.stripOffset << " frame " << i;
                }
            }
}

// The colours a region of a picture is mostly made of: each covering at least `share` of its visible pixels.
std::set<Uint32> mainColours(const SDL_Surface* s, const PixelRect& region, double share) {
    std::map<Uint32, int> counts;
    int visible = 0;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x)
            if (alphaAt(s, x, y) > 0) ++counts[pixelAt(s, x, y)], ++visible;
    std::set<Uint32> colours;
    for (const auto& entry : counts)
        if (entry.second >= share * visible) colours.insert(entry.first);
    return colours;
}

// The player runs along the quay in front of the moored submarine: if his clothes wore the hull's own
// shades he would vanish against it. None of the hull's main tones may appear anywhere on his sheets.
TEST(HumanoidArtTest, ThePlayerWearsNoneOfTheSubmarineHullsColours) {
    const SurfacePtr level = loadTexturePixels("fullLevel.bmp");
    ASSERT_NE(level, nullptr);
    const StaticBox& deck = level1::firstSectionBoxes[4];
    const PixelRect hull = PictureSpace(level1::fullLevel).rect(deck.left(), level1::groundBoxes[0].top(), deck.right(), deck.bottom());
    const std::set<Uint32> hullColours = mainColours(level.get(), hull, 0.05);
    ASSERT_GE(hullColours.size(), 2u);
    std::vector<std::string> files(std::begin(upperSheets), std::end(upperSheets));
    files.push_back("tavenLegs.bmp");
    for (const std::string& file : files) {
        const SurfacePtr sheet = loadTexturePixels(file);
        ASSERT_NE(sheet, nullptr) << file;
        int shared = 0;
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < sheet->w; ++x) shared += alphaAt(sheet.get(), x, y) > 0 && hullColours.count(pixelAt(sheet.get(), x, y)) > 0;
        EXPECT_EQ(shared, 0) << file;
    }
}

}  // namespace
