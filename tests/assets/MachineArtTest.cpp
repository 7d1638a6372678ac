// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Assets.h"
#include "enemies/FinalBossAnimationTables.h"
#include "enemies/HelicopterAnimationTables.h"
#include "enemies/TankAnimationTables.h"
#include "levels/Level1Geometry.h"
#include "levels/Level2Geometry.h"
#include "levels/PictureSpace.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The machine group's pictures, checked against the tables the game cuts and places them with.
namespace {

std::string fileOf(TextureId id) {
    const std::string folder = "textures/";
    return texturePaths[id].substr(folder.size());
}

struct Strip {
    TextureId texture;
    int frameWidth, frameHeight;
    AnimationRecord record;
    bool vertical = false;

    SDL_Rect frame(int i) const { return stripFrame(frameWidth, frameHeight, record.stripOffset, i, vertical); }
};

std::vector<Strip> strips() {
    std::vector<Strip> all;
    for (const AnimationRecord& r : vantorAnimations) all.push_back({TEX_VANTOR, vantorFrameWidth, vantorFrameHeight, r});
    all.push_back({TEX_VANTOR, vantorMissileFrameWidth, vantorMissileFrameHeight, vantorMissileAnimation});
    for (const AnimationRecord& r : mordakAnimations) all.push_back({TEX_MORDAKO, mordakFrameWidth, mordakFrameHeight, r});
    all.push_back({TEX_MORDAKO, mordakShellFrameSize, mordakShellFrameSize, mordakShellAnimation});
    for (const AnimationRecord& r : gorvalindAnimations)
        all.push_back({TEX_GORVALIND_CANNON, gorvalindFrameWidth, gorvalindFrameHeight, r});
    all.push_back({TEX_GORVALIND_CANNON, plasmaBallFrameSize, plasmaBallFrameSize, plasmaBallAnimation});
    all.push_back({TEX_LASER, gorvalindLaserFrameWidth, gorvalindLaserFrameHeight, gorvalindLaserAnimation, true});
    all.push_back({TEX_LASER, gorvalindLaserFrameWidth, gorvalindLaserFrameHeight, gorvalindLaserFadeAnimation, true});
    all.push_back({TEX_LASER, plasmaCannonFrameWidth, plasmaCannonFrameHeight, plasmaCannonAnimation, true});
    const LevelPicture& corner = level1::gorvalindCorner;
    all.push_back({TEX_GORVALIND_CORNER, int(corner.width), int(corner.height), {0, corner.frameTime, corner.frameCount, true, false, 0}});
    return all;
}

struct Picture {
    TextureId texture;
    int width, height;  // what the game cuts or draws at least
};

std::vector<Picture> pictures() {
    std::vector<Picture> all{{TEX_GORVALIND, int(level1::gorvalind.width), int(level1::gorvalind.height)}};
    for (int i = 0; i < level2::carTypeCount; ++i)
        all.push_back({TextureId(TEX_CAR1 + i), int(level2::carModels[i].width), int(level2::carModels[i].height)});
    for (const Strip& s : strips()) {
        const SDL_Rect last = s.frame(s.record.frameCount - 1);
        all.push_back({s.texture, last.x + last.w, last.y + last.h});
    }
    return all;
}

bool inkNear(const SDL_Surface* s, int x, int y, int reach) {
    for (int yy = y - reach; yy <= y + reach; ++yy)
        for (int xx = x - reach; xx <= x + reach; ++xx)
            if (xx >= 0 && yy >= 0 && xx < s->w && yy < s->h && alphaAt(s, xx, yy) > 0) return true;
    return false;
}

TEST(MachineArtTest, EveryPictureLoadsWithAlphaAtFullSizeAndShowsSomething) {
    for (const Picture& p : pictures()) {
        const std::string file = fileOf(p.texture);
        SCOPED_TRACE(file);
        EXPECT_TRUE(bmpHasAlphaMask(file));
        const SurfacePtr s = loadTexturePixels(file);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->w, p.width);
        EXPECT_GE(s->h, p.height);
        EXPECT_GT(inkInCell(s.get(), {0, 0, s->w, s->h}), 0);
        // Every one of them is drawn over something that must show around it.
        EXPECT_FALSE(fullyOpaque(s.get()));
    }
}

TEST(MachineArtTest, EveryFrameOfEveryStripLiesInsideItsSheetAndShowsSomething) {
    for (const Strip& s : strips()) {
        const SurfacePtr sheet = loadTexturePixels(fileOf(s.texture));
        ASSERT_NE(sheet, nullptr) << fileOf(s.texture);
        for (int i = 0; i < s.record.frameCount; ++i) {
            const SDL_Rect cell = s.frame(i);
            SCOPED_TRACE(fileOf(s.texture) + " strip " + std::to_string(s.record.stripOffset) + " frame " + std::to_string(i));
            ASSERT_TRUE(rectInside(sheet.get(), cell));
            EXPECT_GE(inkInCell(sheet.get(), cell), 12);
        }
    }
}

// The red copies of the tank and helicopter, and the boss's hit flash, keep only the red channel: art with
// little red would flash nearly black instead of red.
TEST(MachineArtTest, HitFlashedSheetsKeepEnoughRedToFlashRed) {
    for (TextureId id : {TEX_VANTOR, TEX_MORDAKO, TEX_GORVALIND_CANNON}) {
        const SurfacePtr s = loadTexturePixels(fileOf(id));
        ASSERT_NE(s, nullptr) << fileOf(id);
        double red = 0;
        long ink = 0;
        for (int y = 0; y < s->h; y += 2)
            for (int x = 0; x < s->w; x += 2)
                if (alphaAt(s.get(), x, y) > 0) {
                    red += (pixelAt(s.get(), x, y) >> 16) & 0xFF;
                    ++ink;
                }
        ASSERT_GT(ink, 0) << fileOf(id);
        EXPECT_GT(red / ink, 70) << fileOf(id);
    }
}

// Shells leave from fixed offsets: the barrel must be drawn there, at the frame the shell leaves.
TEST(MachineArtTest, TankShellsLeaveFromTheDrawnMuzzle) {
    const SurfacePtr tank = loadTexturePixels(fileOf(TEX_MORDAKO));
    ASSERT_NE(tank, nullptr);
    for (const MordakSalvo& salvo : mordakSalvo::all) {
        const AnimationRecord& r = mordakAnimations[salvo.entry];
        const bool rear = salvo.entry == mordakEntry::salvoLowRear || salvo.entry == mordakEntry::salvoHighRear;
        const bool high = salvo.entry == mordakEntry::salvoHighRear || salvo.entry == mordakEntry::salvoHighFront;
        const MordakMuzzle& m = high ? mordakHighMuzzle : mordakLowMuzzle;
        for (float shellAt : {salvo.firstShellAt, salvo.secondShellAt}) {
            const int frame = int((salvo.salvoTime - shellAt) / r.frameTime + 0.5f);
            const int x = frame * mordakFrameWidth + mordakFrameWidth / 2 + int(rear ? m.x : -m.x);
            const int y = r.stripOffset + mordakFrameHeight - int(m.y);
            EXPECT_TRUE(inkNear(tank.get(), std::min(x, frame * mordakFrameWidth + mordakFrameWidth - 1), y, 3))
                << "tank entry " << salvo.entry << " frame " << frame;
        }
    }
}

// The body picture is drawn over the boss: where the cannon stands above the floor it must be clear.
TEST(MachineArtTest, TheMachinesBodyLeavesTheCannonInView) {
    const SurfacePtr body = loadTexturePixels(fileOf(TEX_GORVALIND));
    ASSERT_NE(body, nullptr);
    const PictureSpace space(level1::gorvalind);
    const float floorTop = level1::rampBoxes[3].top();
    const LevelPicture& boss = level1::bossSprite;
    const PixelRect window = space.rect(boss.left(), floorTop, boss.right(), boss.top());
    ASSERT_TRUE(rectInside(body.get(), {window.x, window.y, window.width, window.height}));
    EXPECT_EQ(inkInCell(body.get(), {window.x, window.y, window.width, window.height}), 0);
}

// The works below the boss's floor lie behind everything else and are seen through the pit and over the
// floor line beside the boss: the level's pit must show between them, and nothing of theirs may stand on
// the floor.
TEST(MachineArtTest, TheWorksUnderTheBossLeaveTheFloorLineAndThePitOpen) {
    const SurfacePtr sheet = loadTexturePixels(fileOf(TEX_GORVALIND_CORNER));
    ASSERT_NE(sheet, nullptr);
    const LevelPicture& corner = level1::gorvalindCorner;
    const int aboveFloor = PictureSpace(corner).row(level1::rampBoxes[3].top());
    const int w = int(corner.width), h = int(corner.height);
    for (int frame = 0; frame < corner.frameCount; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(inkInCell(sheet.get(), {frame * w, 0, w, aboveFloor}), 0);
        EXPECT_LT(inkInCell(sheet.get(), {frame * w, 0, w, h}), w * h * 2 / 3);
    }
}

bool whiteHot(Uint32 argb) {
    return argb >> 24 == 255 && (argb >> 16 & 0xff) >= 240 && (argb >> 8 & 0xff) >= 240 && (argb & 0xff) >= 240;
}

int whiteHotIn(const SDL_Surface* s, const SDL_Rect& r) {
    int count = 0;
    for (int y = std::max(0, r.y); y < std::min(s->h, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(s->w, r.x + r.w); ++x) count += whiteHot(pixelAt(s, x, y));
    return count;
}

// Each gun flashes white-hot where and when its shot leaves, and not while the machine stands still. Areas
// are frame pixels: around the mortar's muzzle at its two heights, and along the rows the bolt and the beam
// leave on, left of the body's centre.
TEST(MachineArtTest, TheBossGunsFlashWhereAndWhenTheirShotsLeave) {
    const SurfacePtr sheet = loadTexturePixels(fileOf(TEX_GORVALIND_CANNON));
    ASSERT_NE(sheet, nullptr);
    constexpr int w = gorvalindFrameWidth, h = gorvalindFrameHeight, reach = 6;
    const int muzzleX = w / 2 + int(gorvalindMuzzleX);
    const SDL_Rect lowMuzzle{muzzleX - reach, h - int(gorvalindCannonBottom) - reach, 2 * reach + 1, 2 * reach + 1};
    const SDL_Rect highMuzzle{muzzleX - reach, h - int(gorvalindCannonTop) - reach, 2 * reach + 1, 2 * reach + 1};
    const int bodyCentre = w / 2 + int(gorvalindBodyX);
    const SDL_Rect boltRows{0, h - int(gorvalindPlasmaShotHeight) - 4, bodyCentre, 9};
    const SDL_Rect beamRows{0, h - int(gorvalindLaserHeight) - 4, bodyCentre, 9};

    const float t = gorvalindFrameTime;
    const float startLength = gorvalindAnimations[gorvalindEntry::volleyStartFirstPose].frameCount * t;
    const int firstBall = int(gorvalindVolleyTimes[0] / t);
    const float second = gorvalindVolleyTimes[0] + gorvalindVolleyTimes[1] - startLength;
    const int secondBall = int(second / t), thirdBall = int((second + gorvalindVolleyTimes[2]) / t);
    const int bolt = int(gorvalindPlasmaShotAt / t), beam = int(gorvalindLaserAt / t);
    struct Moment {
        int entry, frame;
        SDL_Rect area;
        bool flash;
    };
    const Moment moments[] = {
        {gorvalindEntry::volleyStartFirstPose, firstBall, lowMuzzle, true},
        {gorvalindEntry::volleyFirstPose, secondBall, lowMuzzle, true},
        {gorvalindEntry::volleyFirstPose, thirdBall, lowMuzzle, true},
        {gorvalindEntry::volleyStartSecondPose, firstBall, highMuzzle, true},
        {gorvalindEntry::volleySecondPose, secondBall, highMuzzle, true},
        {gorvalindEntry::volleySecondPose, thirdBall, highMuzzle, true},
        {gorvalindEntry::plasmaShot, bolt, boltRows, true},
        {gorvalindEntry::laser, beam, beamRows, true},
        {gorvalindEntry::firstPose, 0, lowMuzzle, false},
        {gorvalindEntry::firstPose, 0, boltRows, false},
        {gorvalindEntry::secondPose, 0, highMuzzle, false},
        {gorvalindEntry::secondPose, 0, beamRows, false},
    };
    for (const Moment& m : moments) {
        const int y = gorvalindAnimations[m.entry].stripOffset;
        const SDL_Rect area{m.frame * w + m.area.x, y + m.area.y, m.area.w, m.area.h};
        SCOPED_TRACE("entry " + std::to_string(m.entry) + " frame " + std::to_string(m.frame));
        if (m.flash) EXPECT_GT(whiteHotIn(sheet.get(), area), 0);
        else EXPECT_EQ(whiteHotIn(sheet.get(), area), 0);
    }
}

// Once spent, the beam fades: each fade frame shows less of it than the one before.
TEST(MachineArtTest, TheSpentBeamFadesFrameByFrame) {
    const SurfacePtr sheet = loadTexturePixels(fileOf(TEX_LASER));
    ASSERT_NE(sheet, nullptr);
    const AnimationRecord& fade = gorvalindLaserFadeAnimation;
    auto ink = [&](int i) {
        return inkInCell(sheet.get(), stripFrame(gorvalindLaserFrameWidth, gorvalindLaserFrameHeight, fade.stripOffset, i, true));
    };
    for (int i = gorvalindLaserAnimation.frameCount; i < fade.frameCount; ++i) EXPECT_LT(ink(i), ink(i - 1)) << "frame " << i;
}

// The foreground pictures are drawn over the beam, which lies on the scenery layer: across its path they
// may show only the ledges that stand in it.
TEST(MachineArtTest, TheForegroundLeavesTheLaserPathOpenButForItsLedges) {
    const float beamX = level1::bossSprite.x + gorvalindBodyX + gorvalindLaserX;
    const float beamY = level1::bossSprite.y + gorvalindLaserHeight;
    const float halfW = gorvalindLaserFrameWidth / 2.0f, halfH = gorvalindLaserFrameHeight / 2.0f;
    struct Foreground {
        TextureId texture;
        LevelPicture picture;
    };
    const Foreground foregrounds[] = {{TEX_GORVALIND, level1::gorvalind}, {TEX_RAMP_FOREGROUND, level1::rampForeground}};
    for (const Foreground& fg : foregrounds) {
        SCOPED_TRACE(fileOf(fg.texture));
        const SurfacePtr s = loadTexturePixels(fileOf(fg.texture));
        ASSERT_NE(s, nullptr);
        const PictureSpace space(fg.picture);
        const PixelRect path = space.rect(beamX - halfW, beamY - halfH, beamX + halfW, beamY + halfH);
        int stray = 0;
        for (int frame = 0; frame < std::max(1, fg.picture.frameCount); ++frame)
            for (int row = path.y; row < path.y + path.height; ++row)
                for (int col = path.x; col < path.x + path.width; ++col) {
                    bool ledge = false;
                    for (const StaticBox& box : level1::bossAreaBoxes)
                        ledge |= box.left() <= space.worldX(col) && space.worldX(col) < box.right() &&
                                 box.bottom() <= space.worldY(row) && space.worldY(row) < box.top();
                    stray += !ledge && alphaAt(s.get(), frame * int(fg.picture.width) + col, row) > 0;
                }
        EXPECT_EQ(stray, 0);
    }
}

// A parked car stands on the road and its roofs are where its boxes put them: the wheels rest on the row
// above the two below the road line, and each box's top row is painted across the box.
TEST(MachineArtTest, CarsStandOnTheRoadWithRoofsOnTheirBoxes) {
    for (int i = 0; i < level2::carTypeCount; ++i) {
        const level2::CarModel& m = level2::carModels[i];
        const SurfacePtr s = loadTexturePixels(fileOf(TextureId(TEX_CAR1 + i)));
        ASSERT_NE(s, nullptr) << i + 1;
        const int h = int(m.height);
        SCOPED_TRACE("car" + std::to_string(i + 1));
        EXPECT_GT(inkInCell(s.get(), {0, h - 3, s->w, 1}), 0);
        EXPECT_EQ(inkInCell(s.get(), {0, h - 2, s->w, 2}), 0);
        const struct {
            float offset, width, height;
        } boxes[] = {{m.bodyOffset, m.bodyWidth, m.bodyHeight}, {m.cabinOffset, m.cabinWidth, m.cabinHeight}};
        for (const auto& box : boxes) {
            const int top = h - int(box.height);
            const int painted = inkInCell(s.get(), {int(box.offset), top, int(box.width), 1});
            EXPECT_GE(painted, int(box.width * 0.6f)) << "box at " << box.offset;
        }
    }
}

// A rotor, a flash, a plume or a beam's wave that runs into the edge of its cell is cut there, and the cut
// shows as a straight edge. The flying machine keeps all four edges clear; the tank stands on its bottom
// row, so only its sides and top; the beam runs the whole length of its cell, from its tip to the emitter,
// so only its top and bottom.
TEST(MachineArtTest, RotorsFlashesSmokeAndTheBeamStayInsideTheirCells) {
    struct Case {
        Strip strip;
        bool standsOnBottomRow;
        bool runsEndToEnd;
    };
    std::vector<Case> cases;
    for (const AnimationRecord& r : vantorAnimations)
        cases.push_back({{TEX_VANTOR, vantorFrameWidth, vantorFrameHeight, r}, false, false});
    for (const AnimationRecord& r : mordakAnimations)
        cases.push_back({{TEX_MORDAKO, mordakFrameWidth, mordakFrameHeight, r}, true, false});
    // The fade's strip begins with the firing beam's two frames.
    cases.push_back({{TEX_LASER, gorvalindLaserFrameWidth, gorvalindLaserFrameHeight, gorvalindLaserFadeAnimation, true}, false, true});
    for (const Case& c : cases) {
        const SurfacePtr sheet = loadTexturePixels(fileOf(c.strip.texture));
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < c.strip.record.frameCount; ++i) {
            const SDL_Rect cell = c.strip.frame(i);
            int left = 0, right = 0, top = 0, bottom = 0;
            for (int y = 0; y < cell.h; ++y) {
                left += alphaAt(sheet.get(), cell.x, cell.y + y) > 0;
                right += alphaAt(sheet.get(), cell.x + cell.w - 1, cell.y + y) > 0;
            }
            for (int x = 0; x < cell.w; ++x) {
                top += alphaAt(sheet.get(), cell.x + x, cell.y) > 0;
                bottom += alphaAt(sheet.get(), cell.x + x, cell.y + cell.h - 1) > 0;
            }
            if (c.standsOnBottomRow) bottom = 0;
            if (c.runsEndToEnd) left = right = 0;
            EXPECT_EQ(left + right + top + bottom, 0) << fileOf(c.strip.texture) << " strip " << c.strip.record.stripOffset << " frame " << i
                                                      << ": " << left << " left, " << right << " right, " << top << " top, " << bottom
                                                      << " bottom";
        }
    }
}

}  // namespace
