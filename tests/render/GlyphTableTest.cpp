// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GlyphTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

bool sameCell(const GlyphCell& a, const GlyphCell& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(GlyphTableTest, CharactersMapToTheirCells) {
    struct Case {
        char character;
        bool firstRowSet;
        GlyphCell cell;
    };
    const Case cases[] = {
        {'A', true, {1, 1, 8, 8}},       {'Z', false, {226, 28, 8, 8}},  {'q', true, {145, 11, 8, 8}},
        {'Q', false, {145, 28, 8, 8}},   {'z', false, {226, 38, 8, 8}},  {'7', true, {64, 19, 8, 8}},
        {'0', false, {1, 47, 8, 8}},     {' ', true, {235, 1, 8, 8}},    {' ', false, {235, 1, 8, 8}},
        {':', false, {10, 57, 8, 8}},    {'~', true, {226, 57, 8, 8}},   {'[', true, {55, 66, 8, 8}},
        {']', false, {64, 66, 8, 8}},    {'\x04', true, {19, 66, 8, 8}}, {'\x06', true, {37, 66, 8, 8}},
        {'\x07', false, {46, 66, 8, 8}}, {'|', true, {1, 57, 8, 8}},     {'\\', false, {1, 57, 8, 8}},
        {'\0', true, {1, 57, 8, 8}},     {'@', true, {1, 57, 8, 8}},
        // Name bytes from the data file can be anything; high bytes are no letters in any locale here.
        {static_cast<char>(0xC4), true, {1, 57, 8, 8}},   {static_cast<char>(0xE9), false, {1, 57, 8, 8}},
    };
    for (const Case& c : cases) {
        const GlyphCell got = glyphs::glyphCell(c.character, c.firstRowSet);
        EXPECT_TRUE(sameCell(got, c.cell)) << "code " << int(static_cast<unsigned char>(c.character)) << " style "
                                           << c.firstRowSet << " got (" << got.x << ", " << got.y << ")";
    }
}

// No two characters may share a cell (only the fallback is shared), and every cell lies inside the sheet on
// the 9-pixel column grid, so one drawn glyph never bleeds into another.
TEST(GlyphTableTest, CellsAreDistinctAndInsideTheSheet) {
    std::map<std::pair<int, int>, std::string> owners;
    for (bool firstRowSet : {true, false}) {
        for (int code = 0; code < 256; ++code) {
            const char character = static_cast<char>(code);
            const GlyphCell cell = glyphs::glyphCell(character, firstRowSet);
            EXPECT_EQ(cell.w, glyphs::cellSize);
            EXPECT_EQ(cell.h, glyphs::cellSize);
            EXPECT_GE(cell.y, 0);
            EXPECT_LE(cell.x + cell.w, glyphs::sheetWidth);
            EXPECT_LE(cell.y + cell.h, glyphs::sheetHeight);
            EXPECT_EQ((cell.x - 1) % glyphs::pitch, 0) << "code " << code;
            if (sameCell(cell, glyphs::fallbackCell)) {
                continue;
            }
            const std::string owner = std::to_string(code);
            const auto [it, inserted] = owners.emplace(std::make_pair(cell.x, cell.y), owner);
            const bool sharedByStyles = it->second == owner;
            EXPECT_TRUE(inserted || sharedByStyles) << "codes " << it->second << " and " << owner << " share a cell";
        }
    }
    EXPECT_EQ(owners.size(), 62u * 2 + 32);  // letters and digits twice, the shared characters once
}

}  // namespace
