#pragma once

#include "kit/Image.h"
#include "ui/GlyphDesigns.h"

#include <string_view>

// How a glyph is coloured: the upper rows in `upper`, the rest in `lower`, and a drop shadow one pixel
// down and right. The same colouring draws the font sheets and the lettering baked into the pictures.
struct GlyphColours {
    Rgba upper;
    Rgba lower;
    int lowerFromRow;
    Rgba shadow;
};

namespace bitmaptext {

constexpr int glyphSize = 8;

// Normal text: white with a dark shadow. Highlighted text: warm yellow over orange.
constexpr GlyphColours normalColours{pal::white, pal::sky3, 5, pal::nearBlack};
constexpr GlyphColours highlightColours{pal::fire3, pal::fire2, 4, pal::rust0};

// Draws a design with its cell's top-left corner at (x, y), every font pixel as a `scale` x `scale`
// block. Nothing is drawn outside the cell's scaled 8x8 square. Throws when a design does not fit it.
void drawGlyph(Image& image, int x, int y, const GlyphDesign& design, const GlyphColours& colours, int scale = 1);

// Draws a line of text as the game does (one cell per character, no spacing), centred on `centreX`.
void drawCentredText(Image& image, int centreX, int y, std::string_view text, bool firstRowSet,
                     const GlyphColours& colours, int scale = 1);

}  // namespace bitmaptext
