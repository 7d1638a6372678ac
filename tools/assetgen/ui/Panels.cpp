// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Panels.h"

namespace panels {

// Paints bevelled boxes from solid rectangles laid over one another from the outside in, so the
// order of the fills decides what stays visible. panel() builds a rim, a raised frame, an inset
// line and the fill, while recess() reverses the lighting to look sunken. A recess inside a panel
// has to be drawn after it, or the panel's fill would cover it.
void panel(Image& image, int x, int y, int width, int height, const PanelStyle& style) {
    image.fillRect(x, y, width, height, style.edge);
    const int b = style.border;
    image.fillRect(x + 1, y + 1, width - 2, height - 2, style.frame);
    // A raised frame: lit on its outer upper-left rim and its inner lower-right one, shaded opposite.
    image.fillRect(x + 1, y + height - 2, width - 2, 1, style.dark);
    image.fillRect(x + width - 2, y + 1, 1, height - 2, style.dark);
    image.fillRect(x + 1, y + 1, width - 3, 1, style.light);
    image.fillRect(x + 1, y + 1, 1, height - 3, style.light);
    // In a one-pixel frame the inner rim would land on the outer one, so it is left out.
    if (b >= 2) {
        image.fillRect(x + b, y + b, width - 2 * b, 1, style.dark);
        image.fillRect(x + b, y + b, 1, height - 2 * b, style.dark);
        image.fillRect(x + b + 1, y + height - 1 - b, width - 2 * b - 1, 1, style.light);
        image.fillRect(x + width - 1 - b, y + b + 1, 1, height - 2 * b - 1, style.light);
    }
    // With a border of 3, a panel 216 wide gets an edge 208 wide from x + 4 and a fill 206 wide
    // from x + 5.
    image.fillRect(x + 1 + b, y + 1 + b, width - 2 - 2 * b, height - 2 - 2 * b, style.edge);
    image.fillRect(x + 2 + b, y + 2 + b, width - 4 - 2 * b, height - 4 - 2 * b, style.fill);
    if (style.rivet.a > 0 && b >= 3) {
        const int r = 1 + b / 2;
        for (int cx : {x + r, x + width - 1 - r})
            for (int cy : {y + r, y + height - 1 - r}) {
                image.set(cx, cy, style.rivet);
                image.set(cx + 1, cy + 1, style.edge);
            }
    }
}

void recess(Image& image, int x, int y, int width, int height, Rgba fill, Rgba shade, Rgba lip) {
    image.fillRect(x, y, width, height, fill);
    image.fillRect(x, y, width, 1, shade);
    image.fillRect(x, y, 1, height, shade);
    image.fillRect(x + 1, y + height - 1, width - 1, 1, lip);
    image.fillRect(x + width - 1, y + 1, 1, height - 1, lip);
}

}  // namespace panels
