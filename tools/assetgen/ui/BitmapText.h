// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"
#include "ui/GlyphDesigns.h"

#include <string_view>

// How a glyph is coloured: the upper rows of its design in `upper`, the rest in `lower`, a drop shadow one
// pixel down and right and a ring of `outline` round every stroke inside the cell, so the text reads over
// white cloud as well as dark sky. The same colouring draws the font sheets and the lettering baked into
// the pictures.
struct GlyphColours {
    Rgba upper;
    Rgba lower;
    int lowerFromRow;
    Rgba shadow;
    Rgba outline = pal::clear;
};

namespace bitmaptext {

constexpr int glyphSize = 8;

// Normal text: white in a dark blue ring with a black shadow. Highlighted text: warm yellow over orange in
// a dark red ring with a rust shadow.
constexpr GlyphColours normalColours{pal::white, pal::sky3, 5, pal::nearBlack, pal::navy0};
constexpr GlyphColours highlightColours{pal::fire3, pal::fire2, 4, pal::rust0, pal::red0};

// Draws a design with its cell's top-left corner at (x, y), every font pixel as a `scale` x `scale`
// block. Nothing is drawn outside the cell's scaled 8x8 square. Throws when a design does not fit it.
void drawGlyph(Image& image, int x, int y, const GlyphDesign& design, const GlyphColours& colours, int scale = 1);

// Draws a line of text as the game does (one cell per character, no spacing), centred on `centreX`.
void drawCentredText(Image& image, int centreX, int y, std::string_view text, bool firstRowSet,
                     const GlyphColours& colours, int scale = 1);

}  // namespace bitmaptext
