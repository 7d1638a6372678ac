// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodedFont.h"

#include "core/Application.h"
#include "core/Assets.h"

#include <ostream>
#include <vector>

namespace {

// Swaps the two font textures for sheets whose colours encode their own coordinates, then decodes
// a window pixel back into a sheet and cell. The renderer must exist before the sheets are built
// and still exist when they are destroyed. The sheet size keeps both coordinates, at most 242 and
// 73, within one colour channel.
constexpr int sheetWidth = 243, sheetHeight = 74;
constexpr int glyphMiddle = 4;

SDL_Texture* codedSheet(uint32_t tag) {
    std::vector<uint32_t> pixels(sheetWidth * sheetHeight);
    for (uint32_t y = 0; y < sheetHeight; ++y)
        for (uint32_t x = 0; x < sheetWidth; ++x) pixels[y * sheetWidth + x] = 0xff000000u | x << 16 | y << 8 | tag;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheetWidth, sheetHeight);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), sheetWidth * static_cast<int>(sizeof(uint32_t)));
    return texture;
}

}  // namespace

// The initializer list saves the old textures before the body overwrites their slots.
CodedFontSheets::CodedFontSheets() : saved{textures[TEX_TEXT], textures[TEX_TEXT2]} {
    textures[TEX_TEXT] = codedSheet(1);
    textures[TEX_TEXT2] = codedSheet(2);
}

CodedFontSheets::~CodedFontSheets() {
    SDL_DestroyTexture(textures[TEX_TEXT]);
    SDL_DestroyTexture(textures[TEX_TEXT2]);
    textures[TEX_TEXT] = saved[0];
    textures[TEX_TEXT2] = saved[1];
}

bool operator==(const GlyphSeen& a, const GlyphSeen& b) { return a.sheet == b.sheet && a.x == b.x && a.y == b.y; }

std::ostream& operator<<(std::ostream& out, const GlyphSeen& g) {
    return out << "sheet " << g.sheet << " cell (" << g.x << ", " << g.y << ")";
}

SDL_Point screenPoint(Vec2 world) {
    const SDL_Rect r = worldToScreen(Transform(world, Vec2(0, 0), Vec2(0, 0)));
    return {r.x, r.y};
}

GlyphSeen glyphSeenAt(const ScreenPixels& screen, Vec2 topLeft) {
    // Sampled inside the drawn square, just past its middle, so any scale maps back to the cell's pixel 4.
    const SDL_Rect drawn = worldToScreen(Transform(topLeft, Vec2(8, 8), Vec2(0, 0)));
    // For a square drawn 8, 16 or 24 pixels wide this picks offset 4, 9 or 13, all of which fall
    // on sheet pixel 4.
    const int x = drawn.x + drawn.w * 9 / 16, y = drawn.y + drawn.h * 9 / 16;
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return {0, 0, 0};
    const SDL_Color c = screen.at(x, y);
    // Any other blue value is taken as no glyph.
    if (c.b != 1 && c.b != 2) return {0, 0, 0};
    return {c.b, c.r - glyphMiddle, c.g - glyphMiddle};
}
