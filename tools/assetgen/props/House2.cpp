// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "levels/Level1Geometry.h"
#include "props/BuildingKit.h"

#include <algorithm>

// The second house: a wide two-storey house under a tiled roof, its upper floor running the whole width
// over an open ground floor, and a stepped stone base on its right where the explosive barrel stands. The
// front picture is its right end wall, the fence the rail along the upper floor's edge; the rubble is what
// is left once it blows up.
namespace {

constexpr WorldRect back{static_cast<int>(level1::house2.x), static_cast<int>(level1::house2.y), house2::pictureWidth,
                         house2::pictureHeight};
constexpr WorldRect front = house2::frontPicture;
constexpr WorldRect fence = house2::fencePicture;
constexpr WorldRect rubble = house2::rubblePicture;
constexpr WorldRect upperFloor = house2::staticBoxes[0].box, lowBase = house2::staticBoxes[1].box,
                    tallBase = house2::staticBoxes[2].box, upperFloorEnd = house2::staticBoxes[3].box;
constexpr WorldRect upperRoom = house2::bodyBoxes[2];
constexpr int roofEaves = 18;  // in the back picture

// The street's surface under the wreck's left edge.
constexpr int streetTop() {
    float top = 0;
    for (const StaticBox& b : level1::groundBoxes)
        if (b.left() <= rubble.x && b.right() > rubble.x) top = std::max(top, b.top());
    return static_cast<int>(top);
}

// A tiled roof over the given columns, its eaves at row `eaves`.
void roof(Image& img, int left, int right, int eaves) {
    const PointF shape[] = {{left + 0.0, eaves + 0.0}, {left + 14.0, 1}, {right - 14.0, 1}, {right + 0.0, eaves + 0.0}};
    img.fillPolygon(shape, pal::rust1);
    for (int y = 3; y < eaves; y += 3)
        for (int x = left; x < right; ++x)
            if (img.get(x, y) == pal::rust1) img.set(x, y, (x + y) % 6 ? pal::rust0 : pal::rust2);
    img.fillRect(left + 14, 1, right - left - 28, 1, pal::rust3);
    img.fillRect(left, eaves, right - left, 2, pal::rust0);
}

Image backStage(int stage) {
    Image img(back.w, back.h);
    const PictureRect floor = inPicture(upperFloor, back), floorEnd = inPicture(upperFloorEnd, back);
    const PictureRect low = inPicture(lowBase, back), tall = inPicture(tallBase, back);
    const PictureRect room = inPicture(upperRoom, back);
    const int wallLeft = floorEnd.x + 2, eaves = roofEaves;
    // Upper storey wall, open ground floor behind its pillars.
    plaster(img, {wallLeft, eaves, back.w - wallLeft, floor.y - eaves}, ramps::khaki, 21);
    img.fillRect(wallLeft, bottom(floor), tall.x - wallLeft, back.h - bottom(floor), pal::nearBlack);
    img.ditherRect(wallLeft, bottom(floor) + 4, tall.x - wallLeft, back.h - bottom(floor) - 4, pal::nearBlack,
                   pal::navy0, 0.4);
    for (int x = wallLeft; x < tall.x; x += 36) {
        img.fillRect(x, bottom(floor), 6, back.h - bottom(floor), pal::khaki2);
        img.fillRect(x, bottom(floor), 1, back.h - bottom(floor), pal::khaki3);
        img.fillRect(x + 5, bottom(floor), 1, back.h - bottom(floor), pal::khaki1);
    }
    roof(img, 0, back.w, eaves);
    for (int x = wallLeft + 12; x + 16 < room.x - 6; x += 34) window(img, {x, eaves + 22, 16, 26}, x % 2 == 0);
    // The sandbagged room on the upper floor's right end.
    bricks(img, {room.x, room.y, room.w, room.h});
    const PictureRect embrasure{room.x + 8, room.y + 14, 17, 16};
    window(img, embrasure);
    // Sandbags stacked on the sill, leaving a slit to shoot through.
    for (int row = 0; row < 2; ++row)
        for (int x = embrasure.x - (row % 2) * 3; x + 6 <= right(embrasure) + 1; x += 6) {
            const int y = bottom(embrasure) - 4 - row * 4;
            img.fillRect(x, y, 6, 4, pal::khaki2);
            img.fillRect(x + 1, y, 4, 1, pal::khaki3);
            img.fillRect(x, y + 3, 6, 1, pal::khaki1);
            img.fillRect(x + 5, y, 1, 4, pal::khaki0);
        }
    slab(img, {floorEnd.x, floor.y, right(floor) - floorEnd.x, floor.h});
    blockFace(img, {tall.x, tall.y, right(tall) - tall.x, back.h - tall.y}, ramps::steel);
    blockFace(img, {low.x, low.y, tall.x - low.x, back.h - low.y}, ramps::steel);
    if (stage > 0) {
        const PictureRect keep[] = {{floorEnd.x, floor.y, right(floor) - floorEnd.x, 2}, rows(tall, tall.y, tall.y + 3),
                                    rows(low, low.y, low.y + 3)};
        damage(img, {0, 0, back.w, back.h}, stage, keep, 30 + stage);
    }
    return img;
}

Image frontPicture() {
    Image img(front.w, front.h);
    const PictureRect floor = inPicture(upperFloor, front), tall = inPicture(tallBase, front);
    const PictureRect room = inPicture(upperRoom, front);
    const PictureRect barrelThere = inPicture(house2::barrelPicture, front);
    // The end wall of the room above the floor (the back picture's roof shows above it), the floor's edge,
    // and the stone base down to the street. The base stays open where the barrel stands against it.
    const int eaves = front.y + front.h - (back.y + back.h - roofEaves);
    plaster(img, {room.x, eaves, front.w - room.x, floor.y - eaves}, ramps::khaki, 22);
    img.fillRect(room.x, eaves, 1, floor.y - eaves, pal::khaki1);
    img.fillRect(room.x, eaves, front.w - room.x, 2, pal::rust0);
    window(img, {room.x + 10, room.y + 10, 12, 18});
    img.fillRect(0, eaves, 3, floor.y - eaves, pal::rust1);
    img.fillRect(0, eaves, 1, floor.y - eaves, pal::rust2);
    slab(img, {0, floor.y, front.w, tall.y - floor.y});
    blockFace(img, {0, tall.y, front.w, front.h - tall.y}, ramps::steel);
    img.clearRect(0, tall.y + 4, right(barrelThere), bottom(barrelThere) - tall.y - 4);
    return img;
}

// The rail along the upper floor's edge, drawn over the legs of those standing on it.
Image fencePicture() {
    Image img(fence.w, fence.h);
    const PictureRect floor = inPicture(upperFloor, fence), floorEnd = inPicture(upperFloorEnd, fence);
    const int surface = std::min(floor.y, floorEnd.y);
    slab(img, {0, surface, fence.w, fence.h - surface - 3});
    img.fillRect(0, surface - 17, fence.w, 3, pal::rust1);
    img.fillRect(0, surface - 17, fence.w, 1, pal::rust2);
    for (int x = 1; x < fence.w; x += 5) {
        img.fillRect(x, surface - 14, 2, 14, pal::rust1);
        img.set(x, surface - 14, pal::rust2);
    }
    img.fillRect(0, surface - 1, fence.w, 1, pal::rust0);
    return img;
}

// An explosive barrel, red with a hazard band.
Image barrel() {
    const int w = house2::barrelPicture.w, h = house2::barrelPicture.h;
    Image img(w, h);
    shadedPart(img, ramps::red, [&](Image& l, Rgba c) {
        l.fillRect(4, 3, w - 8, h - 4, c);
        l.fillEllipse(w / 2.0, 3.5, w / 2.0 - 4, 2.5, c);
    });
    img.fillRect(6, 4, 3, h - 6, pal::red2);
    img.fillRect(w - 10, 4, 3, h - 6, pal::red0);
    for (int y : {10, h - 10}) {
        img.fillRect(4, y, w - 8, 2, pal::red0);
        img.fillRect(4, y - 1, w - 8, 1, pal::rust3);
    }
    // A band of yellow and black stripes round a warning flame.
    for (int y = 17; y < 31; ++y)
        for (int x = 4; x < w - 4; ++x) img.set(x, y, ((x + y) / 4) % 2 ? pal::fire3 : pal::nearBlack);
    img.fillRect(w / 2 - 6, 19, 12, 10, pal::fire3);
    const PointF flame[] = {{w / 2.0 - 4, 28}, {w / 2.0 - 3, 22}, {w / 2.0, 19.5}, {w / 2.0 + 3, 23}, {w / 2.0 + 4, 28}};
    img.fillPolygon(flame, pal::fire1);
    img.fillEllipse(w / 2.0, 26, 2, 2, pal::fire2);
    img.fillEllipse(w / 2.0, 3.5, w / 2.0 - 6, 1.5, pal::red0);
    img.outline(pal::nearBlack);
    return img;
}

// The ruin, drawn over the actors: low rubble along the ground and the stump of the end wall.
Image rubblePicture() {
    Image img(rubble.w, rubble.h);
    const int ground = rubble.y + rubble.h - streetTop();
    const int stump = inPicture(tallBase, rubble).x + inPicture(tallBase, rubble).w;
    plaster(img, {stump - 30, ground - 60, 30, 60}, ramps::khaki, 23);
    img.fillRect(stump - 30, ground - 60, 1, 60, pal::khaki3);
    for (int x = stump - 30; x < stump; ++x)
        img.clearRect(x, ground - 60, 1, static_cast<int>(valueNoise(x, 0, 7, 24) * 26 + (stump - x) * 0.6));
    rubbleHeap(img, 0, rubble.w, stump - 12, ground + 3, 12, 25);
    img.outline(pal::khaki0);
    return img;
}

const GroupRegistration house("props.house2", [](const Output& out) {
    out.texture("house2.bmp", damageStages(back.w, back.h, backStage));
    out.texture("house2front.bmp", frontPicture());
    out.texture("house2fence.bmp", fencePicture());
    out.texture("dangerBarrel.bmp", barrel());
    out.texture("house2dest.bmp", rubblePicture());
});

}  // namespace
