// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

// Framed, bevelled panels: the calm places the menus, tables and HUD numbers sit on.
struct PanelStyle {
    Rgba fill;
    Rgba frame;
    Rgba light;   // the frame's lit rim, upper and left
    Rgba dark;    // the frame's shaded rim, lower and right
    Rgba edge;    // the one-pixel rim around everything, and the inset line inside the frame
    int border;   // frame width in pixels
    Rgba rivet = pal::clear;  // corner rivets when visible (frames of three pixels or more)
};

namespace panels {

void panel(Image& image, int x, int y, int width, int height, const PanelStyle& style);
// A sunken slot: dark above and left, light below and right.
void recess(Image& image, int x, int y, int width, int height, Rgba fill, Rgba shade, Rgba lip);

}  // namespace panels
