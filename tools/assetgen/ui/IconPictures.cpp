// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"

#include <array>
#include <cmath>

namespace {

// The game's icon: the HUD's grenade in front of the title's setting sun, drawn on a grid of 16 cells so
// that each size (the menu's 16 pixels up to the store's 256) gets whole shapes of its own rather than a
// blurred copy of another. Everything is big on purpose: at 16 pixels it must still read as a grenade.
Image icon(int size) {
    const double u = size / 16.0;
    const std::array<Rgba, 4> sunset{pal::fire3, pal::fire2, pal::fire1, pal::fire0};
    Image sun(size, size);
    sun.bands(0, 0, size, size, sunset);
    const double centre = size / 2.0, radius = 7.5 * u;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > radius) sun.set(x, y, pal::clear);
    // The sea's horizon across the lower part of the sun, as on the title screen.
    for (int y = static_cast<int>(11.5 * u); y < size; y += std::max(1, static_cast<int>(u)) * 2)
        for (int x = 0; x < size; ++x)
            if (sun.opaqueAt(x, y)) sun.set(x, y, pal::rust0);

    Image grenade(size, size);
    grenade.fillEllipse(7.2 * u, 10.2 * u, 4.4 * u, 4.9 * u, pal::olive0);
    grenade.fillEllipse(6.8 * u, 9.8 * u, 3.5 * u, 4.0 * u, pal::olive1);
    grenade.fillEllipse(5.6 * u, 8.6 * u, 1.6 * u, 1.9 * u, pal::olive2);
    grenade.fillEllipse(5.0 * u, 7.8 * u, 0.6 * u, 0.7 * u, pal::olive3);
    if (size >= 32) {
        // The body's grooves, which a small icon has no room for.
        const int thick = std::max(1, static_cast<int>(u / 2));
        for (const double y : {8.2, 10.4, 12.6})
            grenade.line(static_cast<int>(3.6 * u), static_cast<int>(y * u), static_cast<int>(10.6 * u), static_cast<int>(y * u),
                         pal::olive0, thick);
        grenade.line(static_cast<int>(7.2 * u), static_cast<int>(5.8 * u), static_cast<int>(7.2 * u), static_cast<int>(14.6 * u),
                     pal::olive0, thick);
    }
    // The fuse's cap, the lever down the right flank and the pin's ring.
    grenade.fillRect(static_cast<int>(5.6 * u), static_cast<int>(3.4 * u), static_cast<int>(3.4 * u), static_cast<int>(2.2 * u),
                     pal::steel2);
    grenade.fillRect(static_cast<int>(5.6 * u), static_cast<int>(3.4 * u), static_cast<int>(3.4 * u), std::max(1, static_cast<int>(u / 2)),
                     pal::steel3);
    const int lever = std::max(1, static_cast<int>(u));
    grenade.line(static_cast<int>(8.8 * u), static_cast<int>(3.8 * u), static_cast<int>(11.4 * u), static_cast<int>(7.8 * u),
                 pal::steel3, lever);
    grenade.fillEllipse(11.6 * u, 3.2 * u, 1.8 * u, 1.8 * u, pal::steel3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5 - 11.6 * u, y + 0.5 - 3.2 * u) < 1.0 * u) grenade.set(x, y, pal::clear);
    grenade.outline(pal::nearBlack);

    sun.outline(pal::nearBlack);
    sun.blit(grenade, 0, 0);
    return sun;
}

const GroupRegistration icons("ui.icon", [](const Output& out) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) out.icon(icon(size));
    // The window's own icon, which SDL takes from a picture the game loads beside its textures.
    out.texture("icon.bmp", icon(64));
});

} // namespace
