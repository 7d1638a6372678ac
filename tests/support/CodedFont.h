// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenPixels.h"

#include "render/Geometry.h"

#include <ostream>

// Font sheets whose every pixel tells where it came from: red is its x in the sheet, green its y, blue 1 for
// text.bmp and 2 for text2.bmp. Installed in the texture table for the life of the object, so a test can read
// off the screen which glyph of which sheet was drawn where.
class CodedFontSheets {
public:
    CodedFontSheets();
    ~CodedFontSheets();
    CodedFontSheets(const CodedFontSheets&) = delete;
    CodedFontSheets& operator=(const CodedFontSheets&) = delete;

private:
    SDL_Texture* saved[2];
};

struct GlyphSeen {
    int sheet;  // 0 when no glyph is there, 1 for text.bmp, 2 for text2.bmp
    int x;      // the cell's top-left corner in the sheet
    int y;
};

bool operator==(const GlyphSeen& a, const GlyphSeen& b);
std::ostream& operator<<(std::ostream& out, const GlyphSeen& g);

// The window pixel at a world point.
SDL_Point screenPoint(Vec2 world);
// Which glyph is drawn in the 8 by 8 unit square whose top-left corner is at `topLeft` (world units),
// judged from the pixel near the middle of the square as drawn.
GlyphSeen glyphSeenAt(const ScreenPixels& screen, Vec2 topLeft);
