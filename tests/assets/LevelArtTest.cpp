// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level1Geometry.h"
#include "levels/Level2Geometry.h"
#include "levels/PictureSpace.h"
#include "levels/SurvivalGeometry.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

struct LevelTexture {
    const char* file;
    LevelPicture picture;  // where the game places it: its frame size, frame count and strip direction
    bool opaque;           // drawn at the bottom of the view, so any hole would show the clear colour
};

const LevelPicture rockPicture{0, 0, level1::rockWidth, level1::rockHeight};

const LevelTexture levelTextures[] = {
    {"fullLevel.bmp", level1::fullLevel, false},
    {"submarinePanel.bmp", level1::submarinePanel, false},
    {"waterBackground.bmp", level1::waterBackground, false},
    {"plat1For.bmp", level1::plat1For, false},
    {"background3.bmp", level1::background3.picture, true},
    {"background4.bmp", level1::background4.picture, true},
    {"background1.bmp", level1::background1.picture, true},
    {"background2.bmp", level1::background2.picture, true},
    {"platform1.bmp", level1::platform1, false},
    {"rock.bmp", rockPicture, false},
    {"rampBackground.bmp", level1::rampBackground, false},
    {"rampForeground.bmp", level1::rampForeground, false},
    {"plat2For.bmp", level1::rubble, false},
    {"level2.bmp", level2::street, true},
    {"beach.bmp", level2::beach, false},
    {"survivalLevel.bmp", survival::arena, false},
    {"survivalBackground.bmp", survival::background.picture, true},
};

int frameCount(const LevelPicture& p) { return std::max(1, p.frameCount); }

SDL_Rect frameCell(const LevelPicture& p, int frame) {
    const int w = static_cast<int>(p.width), h = static_cast<int>(p.height);
    return p.vertical ? SDL_Rect{0, frame * h, w, h} : SDL_Rect{frame * w, 0, w, h};
}

class LevelArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

TEST_F(LevelArt, EveryPictureLoadsWithAlphaAndFillsEveryFrameTheGameCuts) {
    for (const LevelTexture& t : levelTextures) {
        SCOPED_TRACE(t.file);
        EXPECT_TRUE(bmpHasAlphaMask(t.file));
        const SurfacePtr surface = loadTexturePixels(t.file);
        ASSERT_TRUE(surface) << SDL_GetError();
        for (int frame = 0; frame < frameCount(t.picture); ++frame) {
            SCOPED_TRACE(frame);
            const SDL_Rect cell = frameCell(t.picture, frame);
            ASSERT_TRUE(rectInside(surface.get(), cell));
            EXPECT_GT(inkInCell(surface.get(), cell), 0);
        }
        if (t.opaque) {
            EXPECT_TRUE(fullyOpaque(surface.get()));
        }
    }
}

int differingPixels(const SDL_Surface* s, const SDL_Rect& a, const SDL_Rect& b) {
    int count = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) count += pixelAt(s, a.x + x, a.y + y) != pixelAt(s, b.x + x, b.y + y);
    return count;
}

TEST_F(LevelArt, AnimatedStripsMoveAndLoopWithoutAJump) {
    for (const LevelTexture& t : levelTextures) {
        const int frames = t.picture.frameCount;
        if (frames < 2) continue;
        SCOPED_TRACE(t.file);
        const SurfacePtr surface = loadTexturePixels(t.file);
        ASSERT_TRUE(surface);
        int largestStep = 0;
        for (int f = 0; f + 1 < frames; ++f) {
            const int step = differingPixels(surface.get(), frameCell(t.picture, f), frameCell(t.picture, f + 1));
            EXPECT_GT(step, 0) << "frames " << f << " and " << f + 1 << " are the same";
            largestStep = std::max(largestStep, step);
        }
        // The step from the last frame back to the first is no bigger than the others.
        const int wrap = differingPixels(surface.get(), frameCell(t.picture, frames - 1), frameCell(t.picture, 0));
        EXPECT_LE(wrap, largestStep * 3 / 2 + 8);
    }
}

double luminance(Uint32 argb) {
    return 0.30 * (argb >> 16 & 0xff) + 0.59 * (argb >> 8 & 0xff) + 0.11 * (argb & 0xff);
}

bool contains(const StaticBox& box, float x, float y) {
    return box.left() <= x && x < box.right() && box.bottom() <= y && y < box.top();
}
bool contains(const LevelPicture& p, float x, float y) {
    return p.left() <= x && x < p.right() && p.bottom() <= y && y < p.top();
}
bool within(const StaticBox& box, const LevelPicture& p) {
    return p.left() <= box.left() && box.right() <= p.right() && p.bottom() <= box.bottom() && box.top() <= p.top();
}

// What the game stands on, as painted in one picture: every box whose top edge shows in it.
struct Alignment {
    const char* file;
    LevelPicture picture;
    std::vector<StaticBox> boxes;
    std::vector<LevelPicture> covers;  // pictures the game draws over these tops (rocks, the boss)
    bool clearAbove;  // a piece with nothing of its own over its tops (all that is drawn over the actors)
};

template <size_t N>
std::vector<StaticBox> boxList(const std::array<StaticBox, N>& boxes) {
    return {boxes.begin(), boxes.end()};
}

std::vector<Alignment> alignments() {
    std::vector<LevelPicture> rocks;
    for (const Placement& r : level1::rocks) rocks.push_back({r.x, r.y, level1::rockWidth, level1::rockHeight});
    std::vector<StaticBox> street = boxList(level2::platformBoxes);
    street.push_back(level2::groundBox);
    std::vector<StaticBox> fortress = boxList(level1::rampBoxes);
    fortress.insert(fortress.end(), level1::bossAreaBoxes.begin(), level1::bossAreaBoxes.end());
    return {
        {"fullLevel.bmp", level1::fullLevel, boxList(level1::allBoxes), rocks, false},
        {"rock.bmp", rockPicture, {level1::rockBox({0, 0})}, {}, true},
        {"platform1.bmp", level1::platform1, {level1::waterSectionBoxes[0]}, {}, true},
        {"plat1For.bmp", level1::plat1For, {level1::waterSectionBoxes[9]}, {}, true},
        {"plat2For.bmp", level1::rubble, boxList(level1::rubbleBoxes), {}, true},
        {"rampBackground.bmp", level1::rampBackground, boxList(level1::rampBoxes), {}, false},
        {"rampForeground.bmp", level1::rampForeground, fortress, {level1::bossSprite}, true},
        // The catwalks' hanger rods come down onto their decks.
        {"gorvalind.bmp", level1::gorvalind, fortress, {level1::bossSprite}, false},
        {"level2.bmp", level2::street, street, {}, false},
        {"survivalLevel.bmp", survival::arena, boxList(survival::allBoxes), {}, false},
    };
}

// For every column of every box top inside the picture (and every frame): the first row under the top is
// opaque and lighter than the box's body a few rows down, so a player sees the lip to stand on; the row
// above it is clear, or at least a different colour. Columns where another box or a covering picture
// meets the top are skipped: there the top is not an edge anyone sees.
TEST_F(LevelArt, EveryBoxTopIsPaintedWhereTheGameHasIt) {
    for (const Alignment& a : alignments()) {
        SCOPED_TRACE(a.file);
        const SurfacePtr surface = loadTexturePixels(a.file);
        ASSERT_TRUE(surface);
        const PictureSpace space(a.picture);
        int checked = 0;
        for (size_t i = 0; i < a.boxes.size(); ++i) {
            const StaticBox& box = a.boxes[i];
            const int row = space.row(box.top());
            if (row < 1 || row >= static_cast<int>(a.picture.height)) continue;
            const int first = std::max(0, space.column(box.left()));
            const int last = std::min(static_cast<int>(a.picture.width), space.column(box.right()));
            for (int column = first; column < last; ++column) {
                const float x = space.worldX(column), above = box.top() + 0.5f, below = box.top() - 0.5f;
                bool hidden = false;
                for (size_t j = 0; j < a.boxes.size(); ++j)
                    hidden |= j != i && (contains(a.boxes[j], x, above) || contains(a.boxes[j], x, below));
                for (const LevelPicture& cover : a.covers)  // a rock's own box shows on the rock
                    hidden |= !within(box, cover) && (contains(cover, x, above) || contains(cover, x, below));
                if (hidden) continue;
                for (int frame = 0; frame < frameCount(a.picture); ++frame) {
                    const SDL_Rect cell = frameCell(a.picture, frame);
                    const Uint32 lip = pixelAt(surface.get(), cell.x + column, cell.y + row);
                    const Uint32 over = pixelAt(surface.get(), cell.x + column, cell.y + row - 1);
                    ASSERT_EQ(lip >> 24, 255u) << "box " << i << " at x " << x;
                    if (a.clearAbove)
                        ASSERT_EQ(over >> 24, 0u) << "box " << i << " at x " << x;
                    else
                        ASSERT_TRUE(over >> 24 == 0 || over != lip) << "box " << i << " at x " << x;
                    const int bodyRow = row + 4;
                    if (box.height >= 8 && bodyRow < cell.h) {
                        const Uint32 body = pixelAt(surface.get(), cell.x + column, cell.y + bodyRow);
                        ASSERT_GT(luminance(lip), luminance(body)) << "box " << i << " at x " << x;
                    }
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0);
    }
}

int clearPixels(const SDL_Surface* s, const PixelRect& r) {
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    const int x1 = std::min(s->w, r.x + r.width), y1 = std::min(s->h, r.y + r.height);
    int clear = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) clear += alphaAt(s, x, y) == 0;
    return clear;
}

// Backdrops are drawn behind the level pictures, so those must be open where a backdrop is meant to show.
TEST_F(LevelArt, LevelPicturesAreOpenWhereTheirBackdropsShow) {
    const SurfacePtr arena = loadTexturePixels("survivalLevel.bmp");
    ASSERT_TRUE(arena);
    const PictureSpace arenaSpace(survival::arena);
    float highestTop = 0;
    for (const StaticBox& box : survival::allBoxes) highestTop = std::max(highestTop, box.top());
    const PixelRect sky = arenaSpace.rect(survival::arena.left(), highestTop + 1, survival::arena.right(), survival::arena.top());
    EXPECT_EQ(clearPixels(arena.get(), sky), sky.width * sky.height);

    // The boss arena's back wall is a backdrop fixed in the world; only the boss area's ledges stand before it.
    const SurfacePtr level = loadTexturePixels("fullLevel.bmp");
    ASSERT_TRUE(level);
    const LevelPicture& wall = level1::background4.picture;
    const PixelRect behind = PictureSpace(level1::fullLevel).rect(wall.left(), wall.bottom(), wall.right(), wall.top());
    EXPECT_GT(clearPixels(level.get(), behind), behind.width * behind.height * 8 / 10);
}

// The pictures in front of the actors stay open over the boss, so it is never hidden behind its ramp.
TEST_F(LevelArt, RampForegroundLeavesTheBossInSight) {
    const SurfacePtr surface = loadTexturePixels("rampForeground.bmp");
    ASSERT_TRUE(surface);
    const LevelPicture& ramp = level1::rampForeground;
    const PictureSpace space(ramp);
    const LevelPicture& boss = level1::bossSprite;
    const float floor = level1::rampBoxes.back().top();
    const PixelRect open = space.rect(boss.left(), floor, boss.right(), boss.top());
    for (int frame = 0; frame < ramp.frameCount; ++frame) {
        const SDL_Rect cell = frameCell(ramp, frame);
        EXPECT_EQ(inkInCell(surface.get(), {cell.x + open.x, cell.y + open.y, open.width, open.height}), 0);
    }
}


// Long walls weather brick by brick: the quay's brick face and the ramp's plated fronts rarely repeat a whole
// column of pixels a few pattern repeats to the right, as a plain tiled pattern does on every column.
TEST_F(LevelArt, LongWallsDoNotRepeatTheirPatternExactly) {
    struct Wall {
        const char* file;
        LevelPicture picture;
        StaticBox box;
        int period;  // a whole number of the pattern's own repeats: bricks are 16 wide, plates 24
    };
    const Wall walls[] = {
        // The raised quay's brick face above the long quay's painted edge line.
        {"fullLevel.bmp", level1::fullLevel, solidBox(0, level1::groundBoxes[0].top(), 670, 33), 64},
        {"fullLevel.bmp", level1::fullLevel, level1::groundBoxes[0], 48},
        {"rampForeground.bmp", level1::rampForeground, level1::rampBoxes[3], 48},
        {"rampBackground.bmp", level1::rampBackground, level1::rampBoxes[3], 48},
    };
    for (const Wall& wall : walls) {
        const int period = wall.period;
        SCOPED_TRACE(wall.file);
        const SurfacePtr surface = loadTexturePixels(wall.file);
        ASSERT_TRUE(surface);
        const PixelRect r = PictureSpace(wall.picture).rect(wall.box);
        const int x0 = std::max(0, r.x), x1 = std::min(static_cast<int>(wall.picture.width), r.x + r.width) - period;
        const int y0 = std::max(0, r.y + 3), y1 = std::min(static_cast<int>(wall.picture.height), r.y + r.height - 1);
        ASSERT_GT(x1 - x0, period);
        int repeats = 0;
        for (int x = x0; x < x1; ++x) {
            bool same = true;
            for (int y = y0; y < y1 && same; ++y) same = pixelAt(surface.get(), x, y) == pixelAt(surface.get(), x + period, y);
            repeats += same;
        }
        EXPECT_LT(repeats, (x1 - x0) / 4) << repeats << " of " << x1 - x0 << " columns repeat";
    }
}

// 0 to 3 for the harbour sky's four shades, with the steps between them halfway, or -1 for anything else
// (a cloud, a hill).
double skyShade(Uint32 argb) {
    const Uint32 rgb = argb & 0xffffff;
    const Uint32 shades[] = {0x5488c4, 0x689ad2, 0x7cacde, 0x92bee8, 0xa8cef0, 0xc0dcf6, 0xd6e8fa};
    for (int i = 0; i < 7; ++i)
        if (rgb == shades[i]) return i / 2.0;
    return -1;
}

// The far bay's backdrop is drawn over the fortress's and they scroll at different rates. Wherever the bay's
// right edge is in view, at the height the view has then risen to up the ramp, the sky on both sides of it
// has the same bands: averaged over a few rows, the shade on either side differs by less than one step.
TEST_F(LevelArt, TheFarBayMeetsTheFortressSkyWithoutAJump) {
    const SurfacePtr bay = loadTexturePixels("background2.bmp"), fortress = loadTexturePixels("background3.bmp");
    ASSERT_TRUE(bay && fortress);
    const ParallaxPicture &b = level1::background2, &f = level1::background3;
    const float firstView = (b.picture.right() - 152) / (1 - b.factor), lastView = (b.picture.right() + 152) / (1 - b.factor);
    int compared = 0;
    for (float viewX = firstView; viewX <= lastView; viewX += 8) {
        // The view rises a unit for every five the player climbs; it leads him and lags a little behind.
        const float rise = std::clamp((viewX - level1::rampRiseFirstX - 45) / level1::rampRiseSpacing, 0.0f, 80.0f);
        const float viewY = 112 + rise;
        const float edge = b.picture.right() + b.factor * viewX;
        const int fortressColumn = static_cast<int>(edge - (f.picture.left() + f.factor * viewX));
        ASSERT_GE(fortressColumn, 0);
        SCOPED_TRACE(viewX);
        double bayShades = 0, fortressShades = 0;
        int rows = 0;
        for (float y = viewY + 110; y > 100; --y) {
            const int bayRow = static_cast<int>(b.picture.top() + b.factor * viewY - y);
            const int fortressRow = static_cast<int>(f.picture.top() + f.factor * viewY - y);
            // Only the open sky above the fortress's flag: the walls there are painted in sky shades too.
            if (bayRow < 0 || fortressRow < 0 || bayRow >= bay->h || fortressRow >= 50) continue;
            const double s2 = skyShade(pixelAt(bay.get(), bay->w - 1, bayRow));
            const double s3 = skyShade(pixelAt(fortress.get(), fortressColumn, fortressRow));
            if (s2 < 0 || s3 < 0) continue;
            bayShades += s2, fortressShades += s3;
            if (++rows == 6) {
                EXPECT_LT(std::abs(bayShades - fortressShades) / rows, 0.75) << "at height " << y;
                bayShades = fortressShades = 0, rows = 0, ++compared;
            }
        }
    }
    EXPECT_GT(compared, 50);
}


// Up the ramp the view rises above the fortress backdrop, into the level picture's own sky over the backdrop
// window. Just above and just below that line the shades agree, in the views that show it.
TEST_F(LevelArt, TheLevelPictureSkyCarriesOnTheFortressSkyOverTheRamp) {
    const SurfacePtr level = loadTexturePixels("fullLevel.bmp"), fortress = loadTexturePixels("background3.bmp");
    ASSERT_TRUE(level && fortress);
    const ParallaxPicture& f = level1::background3;
    constexpr float windowTop = 285, keepLeft = 3372, keepTall = 3530;
    int compared = 0;
    for (float viewX = 3610; viewX <= 3680; viewX += 5) {
        const float viewY = 112 + std::clamp((viewX - level1::rampRiseFirstX - 45) / level1::rampRiseSpacing, 0.0f, 80.0f);
        SCOPED_TRACE(viewX);
        for (float x = std::max(keepLeft, viewX - 152) + 0.5f; x < keepTall; x += 4) {
            const int fortressColumn = static_cast<int>(x - (f.picture.left() + f.factor * viewX));
            double above = 0, below = 0;
            int rows = 0;
            for (float d = 0.5f; d < 6; ++d) {
                const int pictureRow = static_cast<int>(level1::fullLevel.top() - (windowTop + d));
                const int fortressRow = static_cast<int>(f.picture.top() + f.factor * viewY - (windowTop - d));
                const double s1 = skyShade(pixelAt(level.get(), static_cast<int>(x), pictureRow));
                const double s3 = skyShade(pixelAt(fortress.get(), fortressColumn, fortressRow));
                if (s1 < 0 || s3 < 0) continue;
                above += s1, below += s3, ++rows;
            }
            if (rows < 4) continue;
            EXPECT_LT(std::abs(above - below) / rows, 0.75) << "at x " << x;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}


// What a stretch of a picture looks like to the eye: how far its luminance sits from a sky colour on average,
// and how much it varies (its standard deviation), over the opaque pixels of the first frame.
struct Tone {
    double fromSky = 0, spread = 0;
};

struct Region {
    const char* file;
    LevelPicture picture;
    StaticBox area;                   // in world units
    std::vector<StaticBox> leaveOut;  // boxes inside it that are not part of it
};

Tone toneOf(const Region& region, double skyLuminance) {
    const SurfacePtr surface = loadTexturePixels(region.file);
    if (!surface) return {};
    const PictureSpace space(region.picture);
    const PixelRect r = space.rect(region.area);
    std::vector<double> lum;
    for (int y = std::max(0, r.y); y < std::min(static_cast<int>(region.picture.height), r.y + r.height); ++y)
        for (int x = std::max(0, r.x); x < std::min(static_cast<int>(region.picture.width), r.x + r.width); ++x) {
            const float wx = space.worldX(x) + 0.5f, wy = space.worldY(y) - 0.5f;
            bool out = false;
            for (const StaticBox& box : region.leaveOut) out |= contains(box, wx, wy);
            const Uint32 p = pixelAt(surface.get(), x, y);
            if (!out && p >> 24 == 255) lum.push_back(luminance(p));
        }
    if (lum.empty()) return {};
    double mean = 0, fromSky = 0;
    for (double l : lum) mean += l, fromSky += std::abs(l - skyLuminance);
    mean /= lum.size();
    double variance = 0;
    for (double l : lum) variance += (l - mean) * (l - mean);
    return {fromSky / lum.size(), std::sqrt(variance / lum.size())};
}

// A box grown by `rows` downward: a ledge with what hangs under it (brackets, a valance).
StaticBox withUnderside(const StaticBox& box, float rows) { return solidBox(box.x, box.y - rows, box.width, box.height + rows); }

// The layers behind the fight sit back towards their sky, so the actors in front of them read: a far layer
// varies at most two thirds as much as the surfaces the actors stand on, and by day sits nearer the sky than they
// do. A grey keep behind the ramp, facades as busy as the sprites or grey girders behind the catwalks fail it.
TEST_F(LevelArt, LayersBehindTheFightAreCalmerAndNearerTheSkyThanThePlayPlane) {
    std::vector<StaticBox> ledges;
    for (const StaticBox& box : level2::platformBoxes) ledges.push_back(withUnderside(box, 12));
    const double daySky = luminance(0xa8cef0);  // the harbour sky's third shade, behind the keep and the town
    struct Case {
        const char* name;
        Region behind, play;
        std::optional<double> sky;  // by day: the sky the layer sits nearer than the play plane
    };
    const Case cases[] = {
        // The keep up to the bulkhead over its join with the lair.
        {"the keep behind the ramp",
         {"rampBackground.bmp", level1::rampBackground, solidBox(3372, 64, 383, 239), boxList(level1::rampBoxes)},
         {"rampBackground.bmp", level1::rampBackground, level1::rampBoxes[3], {}}, daySky},
        {"the street's facades",
         {"level2.bmp", level2::street, solidBox(0, 30, 1500, 150), ledges},
         {"level2.bmp", level2::street, level2::groundBox, {}}, daySky},
        {"the survival girders",
         {"survivalLevel.bmp", survival::arena, solidBox(0, 24, 1016, 100), boxList(survival::platformBoxes)},
         {"survivalLevel.bmp", survival::arena, survival::groundBox, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tone behind = toneOf(c.behind, c.sky.value_or(0)), play = toneOf(c.play, c.sky.value_or(0));
        ASSERT_GT(play.spread, 0);
        EXPECT_LT(behind.spread, play.spread * 2 / 3) << behind.spread << " against " << play.spread;
        if (c.sky) {
            EXPECT_LT(behind.fromSky, play.fromSky) << behind.fromSky << " against " << play.fromSky;
        }
    }
}

// The street's houses each have a window grid of their own. Along each row through the storeys, the step from
// one window to the next (a dark run at least five wide, against the wall around it) is measured: no one step
// accounts for a quarter of them, as it does where most houses share one grid.
TEST_F(LevelArt, TheStreetsHousesDoNotShareOneWindowGrid) {
    const SurfacePtr surface = loadTexturePixels("level2.bmp");
    ASSERT_TRUE(surface);
    const PictureSpace space(level2::street);
    std::vector<StaticBox> covered;
    for (const StaticBox& box : level2::platformBoxes) covered.push_back(withUnderside(box, 12));
    for (const StaticBox& box : level2::balconyPlatforms) covered.push_back(withUnderside(box, 30));
    constexpr int townRight = 1500, reach = 24;
    std::map<int, int> steps;
    int measured = 0;
    for (int row = space.row(150); row < space.row(64); ++row) {
        std::vector<double> lum(townRight);
        for (int x = 0; x < townRight; ++x) lum[x] = luminance(pixelAt(surface.get(), x, row));
        int runStart = -1, lastStart = -1;
        for (int x = reach; x < townRight - reach; ++x) {
            bool hidden = false;
            for (const StaticBox& box : covered) hidden |= contains(box, space.worldX(x) + 0.5f, space.worldY(row) - 0.5f);
            double around = 0;
            for (int dx = -reach; dx <= reach; ++dx) around += lum[x + dx];
            const bool dark = !hidden && lum[x] < around / (2 * reach + 1) - 15;
            if (dark && runStart < 0) runStart = x;
            if (!dark && runStart >= 0) {
                if (x - runStart >= 5) {
                    if (lastStart >= 0 && runStart - lastStart <= 40) ++steps[runStart - lastStart], ++measured;
                    lastStart = runStart;
                }
                runStart = -1;
            }
            if (hidden) lastStart = -1;
        }
    }
    ASSERT_GT(measured, 200);
    int commonest = 0, step = 0;
    for (const auto& entry : steps)
        if (entry.second > commonest) commonest = entry.second, step = entry.first;
    EXPECT_LT(commonest, measured / 4) << "a step of " << step << " between windows, " << commonest << " of " << measured;
}

// The ramp's keep ends where the lair's back wall, a picture of its own, takes over. Something stands over the
// join: along it, the last column of the keep and the first column of the wall beyond show the same colour on
// most rows, where a bare seam would put grey plating against blue.
TEST_F(LevelArt, AFrameCoversTheJoinOfTheKeepAndTheLairWall) {
    const SurfacePtr keep = loadTexturePixels("rampBackground.bmp"), wall = loadTexturePixels("background4.bmp");
    ASSERT_TRUE(keep && wall);
    const LevelPicture &ramp = level1::rampBackground, &lair = level1::background4.picture;
    const PictureSpace keepSpace(ramp), wallSpace(lair);
    const float join = ramp.right();
    ASSERT_TRUE(lair.left() < join && join < lair.right());
    int rows = 0, same = 0;
    for (float y = level1::rampBoxes.back().top() + 1.5f; y < ramp.top(); ++y, ++rows)
        same += pixelAt(keep.get(), keepSpace.column(join - 1), keepSpace.row(y)) ==
                pixelAt(wall.get(), wallSpace.column(join), wallSpace.row(y));
    ASSERT_GT(rows, 100);
    EXPECT_GT(same, rows * 3 / 4) << same << " of " << rows << " rows match across the join";
}

// At the boss the view stands as high as it goes; right of the arena's back-wall backdrop, above the walls
// by the machine, the level picture shows. It must carry the wall on, not open a window of the quay's sky.
TEST_F(LevelArt, TheArenaIsWalledPastItsBackdropUpToTheTopOfTheView) {
    const SurfacePtr level = loadTexturePixels("fullLevel.bmp");
    ASSERT_TRUE(level);
    const PictureSpace space(level1::fullLevel);
    std::set<Uint32> quaySky;
    for (float y = 120; y < 340; ++y) quaySky.insert(pixelAt(level.get(), 0, space.row(y)));
    const float viewTop = 2 + 220 + level1::rampRiseCount * level1::rampRiseBy + level1::bossPlatformRiseBy;
    const StaticBox& wall = level1::bossAreaBoxes[4];
    int sky = 0, seen = 0;
    for (float x = level1::background4.picture.right() + 0.5f; x < wall.right(); ++x)
        for (float y = wall.top() + 0.5f; y < viewTop; ++y, ++seen)
            sky += quaySky.contains(pixelAt(level.get(), space.column(x), space.row(y)));
    ASSERT_GT(seen, 1000);
    EXPECT_EQ(sky, 0) << "of " << seen << " pixels";
}

}
