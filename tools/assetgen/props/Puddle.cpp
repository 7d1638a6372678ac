#include "kit/Output.h"

#include <cmath>

// The puddle a rocket diver hides in: flat water seen from a low angle, a dark wet rim, the sky's
// reflection in streaks and a ring of ripples where the diver waits.
namespace {

constexpr int width = 53, height = 15;

Image puddle() {
    Image img(width, height);
    const double cx = width / 2.0, cy = height / 2.0;
    // Dark, muddy water: a wet rim, the water, and a paler middle where it catches the sky.
    img.fillEllipse(cx, cy, cx - 0.8, cy - 0.8, pal::steel0);
    img.fillEllipse(cx - 9, cy - 0.5, 13, cy - 2, pal::steel0);
    img.fillEllipse(cx + 8, cy + 0.5, 15, cy - 1.5, pal::steel0);
    img.fillEllipse(cx, cy, cx - 3, cy - 2, pal::sea0);
    img.fillEllipse(cx - 2, cy + 0.5, cx - 8, cy - 3.5, pal::sea1);
    // Reflections of the sky, brighter towards the far (upper) edge.
    img.fillRect(9, 4, 9, 1, pal::sea2);
    img.fillRect(12, 4, 4, 1, pal::sky1);
    img.fillRect(31, 5, 11, 1, pal::sea2);
    img.fillRect(35, 5, 3, 1, pal::sky1);
    img.fillRect(20, 10, 7, 1, pal::sea2);
    // Two thin rings of ripples round the middle, flattened by the low view.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - cx) / 1.8, dy = (y + 0.5 - cy) * 2;
            const double d = std::hypot(dx, dy);
            if (std::abs(d - 4) < 0.6 || std::abs(d - 8.5) < 0.6) img.set(x, y, pal::sea2);
        }
    return img;
}

const GroupRegistration registration("props.puddle", [](const Output& out) { out.texture("puddle.bmp", puddle()); });

}  // namespace
