// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Assets.h"
#include "render/GlyphTable.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string fileOf(TextureId id) {
    const std::string folder = "textures/";
    return texturePaths[id].substr(folder.size());
}

struct FontSheet {
    TextureId id;
    SurfacePtr pixels;
};

std::vector<FontSheet> loadFontSheets() {
    std::vector<FontSheet> sheets;
    for (TextureId id : {TEX_TEXT, TEX_TEXT2}) {
        sheets.push_back({id, loadTexturePixels(fileOf(id))});
    }
    return sheets;
}

SDL_Rect toSdl(const GlyphCell& c) { return {c.x, c.y, c.w, c.h}; }

// The pixels of a cell, so glyphs can be compared.
std::vector<Uint32> cellPixels(const SDL_Surface* s, const SDL_Rect& cell) {
    std::vector<Uint32> out;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
            out.push_back(alphaAt(s, x, y) ? pixelAt(s, x, y) : 0);
        }
    }
    return out;
}

std::vector<char> lettersAndDigits() {
    std::vector<char> out;
    for (char c = 'A'; c <= 'Z'; ++c) out.push_back(c);
    for (char c = 'a'; c <= 'z'; ++c) out.push_back(c);
    for (char c = '0'; c <= '9'; ++c) out.push_back(c);
    return out;
}

TEST(UiArtTest, FontSheetsHaveTheGlyphTablesSize) {
    for (const FontSheet& sheet : loadFontSheets()) {
        SCOPED_TRACE(fileOf(sheet.id));
        ASSERT_NE(sheet.pixels, nullptr);
        EXPECT_TRUE(bmpHasAlphaMask(fileOf(sheet.id)));
        EXPECT_GE(sheet.pixels->w, glyphs::sheetWidth);
        EXPECT_GE(sheet.pixels->h, glyphs::sheetHeight);
    }
}

// Every character the renderer can ask for shows ink, in both styles of both sheets; only the space is blank.
TEST(UiArtTest, EveryGlyphCellIsDrawnAndTheSpaceIsBlank) {
    for (const FontSheet& sheet : loadFontSheets()) {
        ASSERT_NE(sheet.pixels, nullptr);
        for (bool firstRowSet : {true, false}) {
            for (int code = 0; code < 256; ++code) {
                const SDL_Rect cell = toSdl(glyphs::glyphCell(static_cast<char>(code), firstRowSet));
                ASSERT_TRUE(rectInside(sheet.pixels.get(), cell));
                const int ink = inkInCell(sheet.pixels.get(), cell);
                if (code == ' ') {
                    EXPECT_EQ(ink, 0) << fileOf(sheet.id);
                } else {
                    EXPECT_GT(ink, 0) << fileOf(sheet.id) << " code " << code << " style " << firstRowSet;
                }
            }
        }
    }
}

// Glyphs touch on screen, and the first style's lower-case row touches the digit row in the sheet: ink
// outside the cells would show as a stray pixel under or beside a letter.
TEST(UiArtTest, FontInkStaysInsideTheCells) {
    for (const FontSheet& sheet : loadFontSheets()) {
        ASSERT_NE(sheet.pixels, nullptr);
        std::set<std::pair<int, int>> covered;
        for (bool firstRowSet : {true, false}) {
            for (int code = 0; code < 256; ++code) {
                const GlyphCell c = glyphs::glyphCell(static_cast<char>(code), firstRowSet);
                for (int y = c.y; y < c.y + c.h; ++y)
                    for (int x = c.x; x < c.x + c.w; ++x) covered.insert({x, y});
            }
        }
        int stray = 0;
        for (int y = 0; y < sheet.pixels->h; ++y)
            for (int x = 0; x < sheet.pixels->w; ++x)
                stray += alphaAt(sheet.pixels.get(), x, y) > 0 && !covered.contains({x, y});
        EXPECT_EQ(stray, 0) << fileOf(sheet.id);
    }
}

TEST(UiArtTest, LettersAndDigitsAreDistinctInEachStyle) {
    for (const FontSheet& sheet : loadFontSheets()) {
        ASSERT_NE(sheet.pixels, nullptr);
        for (bool firstRowSet : {true, false}) {
            const std::vector<char> chars = lettersAndDigits();
            for (size_t i = 0; i < chars.size(); ++i) {
                const auto a = cellPixels(sheet.pixels.get(), toSdl(glyphs::glyphCell(chars[i], firstRowSet)));
                for (size_t j = i + 1; j < chars.size(); ++j) {
                    const auto b = cellPixels(sheet.pixels.get(), toSdl(glyphs::glyphCell(chars[j], firstRowSet)));
                    EXPECT_NE(a, b) << fileOf(sheet.id) << ": '" << chars[i] << "' and '" << chars[j]
                                    << "' look the same in style " << firstRowSet;
                }
            }
        }
    }
}

// The highlighted sheet is the normal one recoloured: a menu entry must not change shape when selected.
TEST(UiArtTest, FontSheetsShareShapesAndDifferInColour) {
    const std::vector<FontSheet> sheets = loadFontSheets();
    const SDL_Surface* normal = sheets[0].pixels.get();
    const SDL_Surface* highlight = sheets[1].pixels.get();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(normal->w, highlight->w);
    ASSERT_EQ(normal->h, highlight->h);
    int shapeMismatches = 0, sameColour = 0, ink = 0;
    for (int y = 0; y < normal->h; ++y) {
        for (int x = 0; x < normal->w; ++x) {
            shapeMismatches += (alphaAt(normal, x, y) > 0) != (alphaAt(highlight, x, y) > 0);
            if (alphaAt(normal, x, y) > 0) {
                ++ink;
                sameColour += pixelAt(normal, x, y) == pixelAt(highlight, x, y);
            }
        }
    }
    EXPECT_EQ(shapeMismatches, 0);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(sameColour, 0);
}

// The HUD and the menus write the bold style over sky and cloud: every visible pixel of such a glyph that
// meets a clear pixel or the cell's edge is dark, so each letter is closed in a dark ring inside its own
// cell and reads over white as well as over night.
TEST(UiArtTest, BoldGlyphsAreRingedInsideTheirCells) {
    std::string characters = "0123456789:-.!?%<>[]";
    for (char c = 'A'; c <= 'Z'; ++c) characters += c;
    characters += {glyphs::markerAbove, glyphs::markerBelow, glyphs::menuArrow};
    auto dark = [](Uint32 p) { return 0.299 * (p >> 16 & 0xff) + 0.587 * (p >> 8 & 0xff) + 0.114 * (p & 0xff) < 64; };
    for (const FontSheet& sheet : loadFontSheets()) {
        ASSERT_NE(sheet.pixels, nullptr);
        const SDL_Surface* s = sheet.pixels.get();
        for (char character : characters) {
            const GlyphCell c = glyphs::glyphCell(character, true);
            auto visible = [&](int x, int y) {
                return x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h && alphaAt(s, x, y) > 0;
            };
            int bareEdge = 0;
            for (int y = c.y; y < c.y + c.h; ++y)
                for (int x = c.x; x < c.x + c.w; ++x) {
                    const bool rim = !visible(x - 1, y) || !visible(x + 1, y) || !visible(x, y - 1) || !visible(x, y + 1);
                    bareEdge += visible(x, y) && rim && !dark(pixelAt(s, x, y));
                }
            EXPECT_EQ(bareEdge, 0) << fileOf(sheet.id) << ": '" << character << "'";
        }
    }
}

struct Picture {
    std::string file;
    int minWidth;
    int minHeight;
    bool opaque;  // drawn with nothing behind it, or must hide what is behind it
};

std::vector<Picture> pictures() {
    return {
        {fileOf(TEX_TITLE_SCREEN), 304, 225, true},
        {fileOf(TEX_MENU_BACKGROUND), 304, 225, true},
        {fileOf(TEX_CREDITS), 304, 225, true},
        {fileOf(TEX_GAMEOVER), 304, 225, true},
        {fileOf(TEX_LEADERBOARD1), 304, 225, true},
        {fileOf(TEX_LEADERBOARD2), 304, 225, true},
        {"loadingScreen.bmp", 304, 220, true},
        {fileOf(TEX_BACKGROUND), 1, 1, true},
        {fileOf(TEX_WHITE), 1, 1, true},
        {fileOf(TEX_AMMO), 62, 19, false},
        {fileOf(TEX_WINDOW), 160, 68, false},
        {fileOf(TEX_MEDALS), 52, 24, false},
    };
}

TEST(UiArtTest, PicturesLoadAtTheirSizeAndOpaqueOnesHaveNoHoles) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        const SurfacePtr pixels = loadTexturePixels(p.file);
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(bmpHasAlphaMask(p.file));
        EXPECT_GE(pixels->w, p.minWidth);
        EXPECT_GE(pixels->h, p.minHeight);
        EXPECT_GT(inkInCell(pixels.get(), {0, 0, pixels->w, pixels->h}), 0);
        if (p.opaque) {
            EXPECT_TRUE(fullyOpaque(pixels.get()));
        }
    }
}

// The fade overlay multiplies the whole view by this picture: any pixel short of white would tint the game.
TEST(UiArtTest, FadeOverlayIsPureWhite) {
    const SurfacePtr pixels = loadTexturePixels(fileOf(TEX_WHITE));
    ASSERT_NE(pixels, nullptr);
    int offWhite = 0;
    for (int y = 0; y < pixels->h; ++y)
        for (int x = 0; x < pixels->w; ++x) offWhite += pixelAt(pixels.get(), x, y) != 0xFFFFFFFFu;
    EXPECT_EQ(offWhite, 0);
}

// The main menu cuts medal k as the 13 x 24 cell at x = 13k; each must show a medal, and a different one.
TEST(UiArtTest, EachMedalCellHoldsItsOwnMedal) {
    const SurfacePtr pixels = loadTexturePixels(fileOf(TEX_MEDALS));
    ASSERT_NE(pixels, nullptr);
    std::vector<std::vector<Uint32>> seen;
    for (int k = 0; k < 4; ++k) {
        const SDL_Rect cell{13 * k, 0, 13, 24};
        ASSERT_TRUE(rectInside(pixels.get(), cell));
        EXPECT_GT(inkInCell(pixels.get(), cell), 13 * 24 / 2) << "medal " << k;
        const auto medal = cellPixels(pixels.get(), cell);
        for (const auto& other : seen) EXPECT_NE(medal, other) << "medal " << k;
        seen.push_back(medal);
    }
}

// Where the game writes text over a picture, the picture must stay calm (at most two colours) so the
// letters read. Rectangles in picture pixels, from the screens' text positions.
TEST(UiArtTest, TextGoesOnCalmGround) {
    struct Band {
        std::string file;
        SDL_Rect rect;
        const char* what;
    };
    std::vector<Band> bands = {
        {fileOf(TEX_TITLE_SCREEN), {64, 194, 176, 10}, "the blinking prompt"},
        {fileOf(TEX_CREDITS), {76, 194, 152, 10}, "the closing line"},
        {fileOf(TEX_MENU_BACKGROUND), {28, 108, 248, 72}, "up to six menu entries with the arrow"},
        {fileOf(TEX_MENU_BACKGROUND), {156, 210, 145, 9}, "the publisher's line"},
        {fileOf(TEX_GAMEOVER), {56, 110, 192, 34}, "the game-over and retry menus"},
        {fileOf(TEX_LEADERBOARD1), {72, 44, 160, 42}, "mode title, score and time"},
        {fileOf(TEX_LEADERBOARD1), {120, 108, 64, 42}, "the name being entered"},
        {fileOf(TEX_LEADERBOARD2), {72, 28, 160, 9}, "the table's title"},
        {fileOf(TEX_WINDOW), {60, 5, 40, 8}, "PAUSE"},
        {fileOf(TEX_WINDOW), {12, 29, 136, 20}, "the pause menu"},
        {fileOf(TEX_AMMO), {4, 9, 25, 8}, "the ammunition count"},
        {fileOf(TEX_AMMO), {39, 9, 17, 8}, "the grenade count"},
    };
    for (int k = 0; k < 10; ++k) {
        bands.push_back({fileOf(TEX_LEADERBOARD2), {72, 53 + 16 * k, 160, 8}, "a table row"});
    }
    for (const Band& b : bands) {
        SCOPED_TRACE(b.file + ": " + b.what);
        const SurfacePtr pixels = loadTexturePixels(b.file);
        ASSERT_NE(pixels, nullptr);
        ASSERT_TRUE(rectInside(pixels.get(), b.rect));
        const auto colours = cellPixels(pixels.get(), b.rect);
        EXPECT_LE(std::set<Uint32>(colours.begin(), colours.end()).size(), 2u);
    }
}

// Backdrops the player looks at for a while are drawn, not filled: in the title's lower band and the
// game-over battlefield, neighbouring pixels change colour often enough to show ground, debris and light.
TEST(UiArtTest, TheTitlesGroundAndTheLostBattlefieldAreDetailed) {
    struct Area {
        std::string file;
        SDL_Rect rect;
        const char* what;
    };
    const Area areas[] = {
        {fileOf(TEX_TITLE_SCREEN), {0, 174, 304, 51}, "the title's lower band"},
        {fileOf(TEX_GAMEOVER), {0, 152, 304, 73}, "the battlefield under the menu"},
        {fileOf(TEX_GAMEOVER), {0, 56, 44, 96}, "the sky left of the menu"},
        {fileOf(TEX_GAMEOVER), {260, 56, 44, 96}, "the sky right of the menu"},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.file + ": " + a.what);
        const SurfacePtr pixels = loadTexturePixels(a.file);
        ASSERT_NE(pixels, nullptr);
        ASSERT_TRUE(rectInside(pixels.get(), a.rect));
        int changes = 0;
        for (int y = a.rect.y; y < a.rect.y + a.rect.h; ++y)
            for (int x = a.rect.x; x + 1 < a.rect.x + a.rect.w; ++x) changes += pixelAt(pixels.get(), x, y) != pixelAt(pixels.get(), x + 1, y);
        EXPECT_GE(changes * 100, a.rect.w * a.rect.h * 3);
    }
}

// The leaderboard's wall is woodland camouflage: at least four colours sharing the cloth (none taking
// most of it), laid in shapes rather than scattered pixels.
TEST(UiArtTest, TheLeaderboardCamouflageMixesFourColoursInShapes) {
    const SurfacePtr pixels = loadTexturePixels(fileOf(TEX_LEADERBOARD2));
    ASSERT_NE(pixels, nullptr);
    for (const SDL_Rect side : {SDL_Rect{0, 0, 44, 225}, SDL_Rect{260, 0, 44, 225}}) {
        SCOPED_TRACE("strip at x " + std::to_string(side.x));
        ASSERT_TRUE(rectInside(pixels.get(), side));
        std::map<Uint32, int> share;
        for (Uint32 c : cellPixels(pixels.get(), side)) ++share[c];
        const int total = side.w * side.h;
        int large = 0, largest = 0;
        for (const auto& [colour, count] : share) {
            large += count * 100 >= total * 7;
            largest = std::max(largest, count);
        }
        EXPECT_GE(large, 4);
        EXPECT_LE(largest * 100, total * 45);
        EXPECT_LE(lonePixels(pixels.get(), side) * 100, total);
    }
}

}  // namespace
