// SPDX-License-Identifier: GPL-3.0-or-later
#include "enemies/RocketDiverAnimationTables.h"
#include "kit/Output.h"

#include <cmath>

// The puddle a rocket diver hides in: flat water lying on the ground, seen from a low angle, with a dark wet
// rim, the sky's reflection in streaks and a ring of ripples where the diver waits. The picture is centred
// above the diver's feet, so the water sits in its lower rows, its surface on the hidden diver's water line;
// the rows above stay clear.
namespace {

constexpr int width = rocketDiverPuddleWidth, height = rocketDiverPuddleHeight;
// Rows count down from the picture's top edge, which stands this high above the diver's feet.
constexpr double topAboveFeet = height / 2.0 + rocketDiverPuddleOffsetY;
constexpr double surfaceRow = topAboveFeet - rocketDiverWaterLine - 0.5;
constexpr double diverColumn = width / 2.0 - rocketDiverPuddleOffsetX;

Image puddle() {
    Image img(width, height);
    const double cx = width / 2.0, cy = surfaceRow + 1.5;
    img.fillEllipse(cx, cy, cx - 0.8, 3.6, pal::steel0);
    img.fillEllipse(cx - 9, cy - 0.4, 13, 2.8, pal::steel0);
    img.fillEllipse(cx, cy, cx - 3, 2.6, pal::sea0);
    img.fillEllipse(cx - 2, cy + 0.4, cx - 8, 1.5, pal::sea1);
    // Reflections of the sky along the far edge.
    const int far = static_cast<int>(surfaceRow) - 1;
    img.fillRect(9, far + 1, 9, 1, pal::sea2);
    img.fillRect(12, far + 1, 4, 1, pal::sky1);
    img.fillRect(31, far + 1, 11, 1, pal::sea2);
    img.fillRect(35, far + 1, 3, 1, pal::sky1);
    img.fillRect(20, far + 4, 7, 1, pal::sea2);
    // Two thin rings of ripples round the diver, flattened by the low view.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - diverColumn) / 1.8, dy = (y + 0.5 - cy) * 3;
            const double d = std::hypot(dx, dy);
            if ((std::abs(d - 4) < 0.6 || std::abs(d - 8.5) < 0.6) && img.opaqueAt(x, y)) img.set(x, y, pal::sea2);
        }
    return img;
}

const GroupRegistration registration("props.puddle", [](const Output& out) { out.texture("puddle.bmp", puddle()); });

}  // namespace
