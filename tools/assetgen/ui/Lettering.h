// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

#include <span>
#include <string_view>

// Large display lettering for logos and headings: the font's bold face blown up, filled with a vertical
// ramp, rim-lit from the upper left, extruded toward the lower right and outlined.
struct LetteringStyle {
    int scale;
    std::span<const Rgba> face;  // top to bottom
    Rgba light;
    Rgba dark;
    Rgba extrusion;
    int depth;
    Rgba outline;
    int tracking = 0;  // extra pixels between letters
    int slant = 0;     // rows per pixel of italic lean; 0 for upright
};

namespace lettering {

// Width in pixels of `text` drawn in `style`, outline and extrusion included.
int width(std::string_view text, const LetteringStyle& style);
int height(const LetteringStyle& style);

// Draws `text` centred on column `centreX` with its top (outline included) at row `top`.
void draw(Image& image, int centreX, int top, std::string_view text, const LetteringStyle& style);

}  // namespace lettering
