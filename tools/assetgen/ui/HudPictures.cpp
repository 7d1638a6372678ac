// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "ui/Panels.h"

#include <array>
#include <cstdlib>

namespace {

constexpr PanelStyle steelFrame{pal::steel0, pal::steel1, pal::steel2, pal::steel0, pal::nearBlack, 2};

// Under the fade overlay, which multiplies the whole view by this picture: anything but pure white tints it.
Image white() { return Image(8, 8, pal::white); }

// The letterbox masks around the view.
Image letterbox() { return Image(8, 8, pal::nearBlack); }

void cartridge(Image& image, int x, int y) {
    image.fillRect(x, y, 9, 4, pal::fire2);
    image.fillRect(x, y, 9, 1, pal::fire3);
    image.fillRect(x, y + 3, 9, 1, pal::rust2);
    image.fillRect(x + 9, y, 3, 4, pal::steel2);
    image.set(x + 12, y + 1, pal::steel2);
    image.set(x + 12, y + 2, pal::steel1);
    image.fillRect(x + 9, y, 3, 1, pal::steel3);
    image.fillRect(x - 1, y - 1, 1, 6, pal::rust1);
}

// Fits rows 2 to 7, between the frame and the count's slot.
void grenadeIcon(Image& image, int cx) {
    image.fillEllipse(cx + 0.5, 5.5, 3.6, 2.6, pal::olive0);
    image.fillEllipse(cx + 0.5, 5.5, 2.8, 1.9, pal::olive1);
    image.set(cx - 1, 4, pal::olive3);
    image.set(cx, 4, pal::olive2);
    image.fillRect(cx - 1, 2, 3, 1, pal::steel2);
    image.line(cx + 2, 2, cx + 3, 3, pal::steel3);
}

// The weapon panel: ammunition on the left, grenades on the right. The game writes the two counts into
// the dark slots (rows 9 to 16, centred on columns 16 and 47); the icons sit above them.
Image ammoPanel() {
    Image image(62, 19);
    panels::panel(image, 0, 0, 62, 19, steelFrame);
    panels::recess(image, 3, 8, 27, 10, pal::navy0, pal::nearBlack, pal::steel2);
    panels::recess(image, 34, 8, 26, 10, pal::navy0, pal::nearBlack, pal::steel2);
    image.fillRect(31, 3, 1, 14, pal::steel1);
    image.fillRect(32, 3, 1, 14, pal::steel2);
    cartridge(image, 10, 3);
    grenadeIcon(image, 46);
    return image;
}

// The pause window: "PAUSE" in the title strip (rows 5 to 12), the two menu entries below the rule
// (rows 29 to 36 and 41 to 48), the cursor at their left.
Image pauseWindow() {
    Image image(160, 68);
    panels::panel(image, 0, 0, 160, 68, {pal::navy0, pal::steel1, pal::steel3, pal::steel0, pal::nearBlack, 4, pal::steel3});
    image.fillRect(5, 5, 150, 12, pal::navy1);
    image.fillRect(5, 16, 150, 1, pal::navy2);
    image.fillRect(5, 18, 150, 1, pal::steel1);
    image.fillRect(5, 19, 150, 1, pal::nearBlack);
    // Hazard chevrons at both ends of the title strip, well clear of "PAUSE".
    for (int k = 0; k < 3; ++k) {
        const int left = 10 + 5 * k, right = 149 - 5 * k;
        image.line(left, 7, left + 3, 10, pal::fire2, 2);
        image.line(left + 3, 10, left, 13, pal::fire1, 2);
        image.line(right, 7, right - 3, 10, pal::fire2, 2);
        image.line(right - 3, 10, right, 13, pal::fire1, 2);
    }
    return image;
}

struct Medal {
    std::array<Rgba, 3> ribbon;  // outer, middle, centre stripe
    Rgba dark, mid, light, shine;
    char emblem;                 // 's' star, 'c' chevrons, 'a' anchor, 'h' hourglass
};

void drawMedal(Image& image, int x, const Medal& m) {
    // Ribbon: a folded band narrowing into the ring.
    for (int y = 0; y < 10; ++y) {
        const int inset = y < 7 ? 0 : y - 6;
        for (int i = inset; i < 13 - inset; ++i) {
            const int d = std::abs(i - 6);
            image.set(x + i, y, d >= 5 ? m.ribbon[0] : d >= 2 ? m.ribbon[1] : m.ribbon[2]);
        }
        image.set(x + inset, y, pal::nearBlack);
        image.set(x + 12 - inset, y, pal::nearBlack);
    }
    image.fillRect(x + 5, 10, 3, 2, m.mid);
    image.set(x + 5, 10, m.light);
    image.fillCircle(x + 6.5, 17.5, 6.0, pal::nearBlack);
    image.fillCircle(x + 6.5, 17.5, 5.0, m.mid);
    image.fillCircle(x + 6.0, 17.0, 4.0, m.light);
    image.fillCircle(x + 7.0, 18.0, 3.6, m.mid);
    const int cx = x + 6, cy = 17;
    switch (m.emblem) {
    case 's':
        image.fillRect(cx, cy - 2, 1, 2, m.dark);
        image.fillRect(cx - 2, cy, 5, 1, m.dark);
        image.fillRect(cx - 1, cy + 1, 3, 1, m.dark);
        image.set(cx - 1, cy + 2, m.dark);
        image.set(cx + 1, cy + 2, m.dark);
        break;
    case 'c':
        for (int k = 0; k < 2; ++k) {
            const int y = cy - 1 + 3 * k;
            image.line(cx - 2, y, cx, y - 2, m.dark);
            image.line(cx, y - 2, cx + 2, y, m.dark);
        }
        break;
    case 'a':
        image.fillRect(cx, cy - 2, 1, 5, m.dark);
        image.fillRect(cx - 1, cy - 2, 3, 1, m.dark);
        image.line(cx - 2, cy + 1, cx, cy + 3, m.dark);
        image.line(cx, cy + 3, cx + 2, cy + 1, m.dark);
        break;
    default:
        image.fillRect(cx - 2, cy - 3, 5, 1, m.dark);
        image.fillRect(cx - 2, cy + 3, 5, 1, m.dark);
        image.line(cx - 1, cy - 2, cx + 1, cy + 2, m.dark);
        image.line(cx + 1, cy - 2, cx - 1, cy + 2, m.dark);
        break;
    }
    image.set(cx - 3, cy - 3, m.shine);
    image.set(cx - 2, cy - 4, m.shine);
}

// One medal per cell of 13 x 24: level 1, level 1 hard, level 2, and surviving two minutes.
Image medals() {
    Image image(52, 24);
    const Medal all[] = {
        {{pal::red1, pal::white, pal::red1}, pal::rust1, pal::fire2, pal::fire3, pal::white, 's'},
        {{pal::nearBlack, pal::red1, pal::steel3}, pal::steel0, pal::steel2, pal::steel3, pal::white, 'c'},
        {{pal::navy1, pal::sky1, pal::white}, pal::rust1, pal::fire2, pal::fire3, pal::white, 'a'},
        {{pal::olive1, pal::khaki2, pal::fire1}, pal::rust0, pal::rust2, pal::rust3, pal::sand3, 'h'},
    };
    for (int k = 0; k < 4; ++k) drawMedal(image, 13 * k, all[k]);
    return image;
}

const GroupRegistration hud("ui.hud", [](const Output& out) {
    out.texture("white.bmp", white());
    out.texture("background.bmp", letterbox());
    out.texture("ammo.bmp", ammoPanel());
    out.texture("window.bmp", pauseWindow());
    out.texture("medals.bmp", medals());
});

}  // namespace
