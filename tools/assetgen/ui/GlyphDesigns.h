// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The shapes of the 8x8 font, independent of colour: rows from the top, separated by spaces, '#' for ink,
// and the column and row where they start inside the cell. The first style is a bold face (two-pixel stems,
// six wide and six tall, a pixel in from every edge), the second a light one (one-pixel stems, five wide);
// characters with one cell for both styles use the bold face. Ink stays off the cell's last column, which
// belongs to the drop shadow.
struct GlyphDesign {
    std::string_view rows;
    int left;
    int top;
};

namespace glyphdesigns {

// The design of a character in a style, or nothing when the font has no glyph of its own for it.
std::optional<GlyphDesign> designFor(char character, bool firstRowSet);
// Shown for every character without a glyph of its own.
GlyphDesign fallback();
// The face of the large lettering: the capitals seven by seven from the cell's corner, where the lettering
// draws its own outline; any other character as the bold text face draws it.
GlyphDesign displayFor(char character);

}  // namespace glyphdesigns
