// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "levels/Level2Geometry.h"
#include "props/BuildingKit.h"

// A balcony of the street's houses, drawn over the actors: an iron rail in front of the legs of whoever
// stands on it, the slab, whose top is the platform, and two brackets under it.
namespace {

constexpr int width = static_cast<int>(level2::balconyWidth), height = static_cast<int>(level2::balconyHeight);
constexpr StaticBox platform = level2::balconyPlatform(Placement{0, 0});
constexpr int surface = height - static_cast<int>(platform.top());
constexpr int platformLeft = static_cast<int>(platform.left()), platformRight = static_cast<int>(platform.right());

Image balcony() {
    Image img(width, height);
    const int slabLeft = platformLeft - 4, slabRight = platformRight + 4;
    slab(img, {slabLeft, surface, slabRight - slabLeft, 5});
    for (int x : {platformLeft + 2, platformRight - 6}) {
        const PointF bracket[] = {{x + 0.0, surface + 5.0}, {x + 4.0, surface + 5.0}, {x + 2.5, height + 0.0}, {x + 1.5, height + 0.0}};
        img.fillPolygon(bracket, pal::steel1);
        img.set(x, surface + 5, pal::steel2);
    }
    img.fillRect(slabLeft, 1, slabRight - slabLeft, 2, pal::steel0);
    img.fillRect(slabLeft, 1, slabRight - slabLeft, 1, pal::steel1);
    for (int x = slabLeft; x < slabRight; x += 6) img.fillRect(x, 3, 1, surface - 3, pal::steel0);
    img.fillRect(slabLeft, surface - 4, slabRight - slabLeft, 1, pal::steel0);
    return img;
}

const GroupRegistration registration("props.balcony", [](const Output& out) { out.texture("balcony.bmp", balcony()); });

}  // namespace
