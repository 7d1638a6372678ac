// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "kit/Output.h"
#include "levels/Level1Geometry.h"
#include "props/BuildingKit.h"

// The first house of the harbour street: a plastered two-storey house with a tall tower on its right.
// Its back picture holds the floors the soldiers stand on (the raised ground floor and the upper ledge);
// the front picture is the part drawn over the actors: the ground floor's face, the ledge's edge and rail,
// a pillar and the tower's front wall. The ruin is the tower's stump on a heap of rubble.
namespace {

constexpr WorldPoint position{static_cast<int>(level1::house1.x), static_cast<int>(level1::house1.y)};
constexpr WorldRect back = placedAt(house1::backPicture, position);
constexpr WorldRect front = placedAt(house1::frontPicture, position);
constexpr WorldRect half = placedAt(house1::halfHousePicture, position);

Image backStage(int stage) {
    Image img(back.w, back.h);
    const PictureRect lower = inPicture(placedAt(house1::lowerBlock, position), back);
    const PictureRect ledge = inPicture(placedAt(house1::ledge, position), back);
    const PictureRect tower = inPicture(placedAt(house1::bodyBox, position), back);
    const PictureRect wall{12, 12, tower.x - 12, lower.y - 12};
    plaster(img, wall, ramps::sand, 3);
    plaster(img, {tower.x, 0, back.w - tower.x, lower.y}, ramps::khaki, 4);
    img.fillRect(tower.x, 0, 2, lower.y, pal::khaki1);
    parapet(img, {8, 8, tower.x - 8, 5});
    parapet(img, {tower.x - 2, 0, back.w - tower.x + 2, 4});
    for (int x = wall.x + 10; x + 14 < tower.x - 4; x += 27) window(img, {x, 30, 14, 22}, true);
    window(img, {tower.x + 12, 18, 10, 18});
    window(img, {tower.x + 12, bottom(ledge) + 10, 10, 16});
    opening(img, {wall.x + 16, bottom(ledge) + 12, tower.x - wall.x - 30, lower.y - bottom(ledge) - 12});
    slab(img, ledge);
    blockFace(img, lower, ramps::steel);
    if (stage > 0) {
        const PictureRect keep[] = {ledge, rows(lower, lower.y, lower.y + 3)};
        damage(img, {wall.x, 0, back.w - wall.x, lower.y + 6}, stage, keep, 10 + stage);
    }
    return img;
}

Image frontPicture() {
    Image img(front.w, front.h);
    const PictureRect lower = inPicture(placedAt(house1::lowerBlock, position), front);
    const PictureRect ledge = inPicture(placedAt(house1::ledge, position), front);
    const PictureRect tower = inPicture(placedAt(house1::bodyBox, position), front);
    // The tower's front wall down to the ground floor, with a window at the ledge's height.
    plaster(img, {tower.x, 0, front.w - tower.x, lower.y}, ramps::khaki, 5);
    img.fillRect(tower.x, 0, 1, lower.y, pal::khaki1);
    window(img, {tower.x + 8, ledge.y - 18, 9, 14});
    // The ledge's edge with a rail in front of the legs of whoever stands on it.
    slab(img, ledge);
    img.fillRect(ledge.x, ledge.y - 10, tower.x - ledge.x, 2, pal::steel1);
    img.fillRect(ledge.x, ledge.y - 10, tower.x - ledge.x, 1, pal::steel2);
    for (int x = ledge.x; x < tower.x; x += 6) img.fillRect(x, ledge.y - 8, 1, 8, pal::steel1);
    // A pillar under the ledge's free end.
    img.fillRect(ledge.x + 1, bottom(ledge), 5, lower.y - bottom(ledge), pal::sand1);
    img.fillRect(ledge.x + 1, bottom(ledge), 1, lower.y - bottom(ledge), pal::sand2);
    img.fillRect(ledge.x + 5, bottom(ledge), 1, lower.y - bottom(ledge), pal::sand0);
    blockFace(img, {lower.x, lower.y, front.w - lower.x, front.h - lower.y}, ramps::steel);
    return img;
}

// What is left of the house: the stump of the tower, which keeps the barrier, on a heap of rubble.
Image halfHouse() {
    Image img(half.w, half.h);
    const PictureRect barrier = inPicture(house1::barrier, half);
    const PictureRect tower = inPicture(placedAt(house1::bodyBox, position), half);
    plaster(img, {tower.x, barrier.y - 20, right(tower) - tower.x, half.h - barrier.y + 20}, ramps::khaki, 6);
    plaster(img, {right(tower), barrier.y, half.w - right(tower), half.h - barrier.y}, ramps::sand, 7);
    window(img, {tower.x + 12, barrier.y + 10, 10, 18});
    // Broken outlines: the top of the stump and the wall beside it are bitten away.
    for (int x = 0; x < half.w; ++x) {
        const int bite = static_cast<int>(valueNoise(x, 0, 4, 8) * 14);
        img.clearRect(x, 0, 1, (x < right(tower) ? barrier.y - 20 : barrier.y) + bite);
    }
    const PictureRect keep[] = {{0, 0, 0, 0}};
    damage(img, {0, 0, half.w, half.h - 20}, 2, keep, 9);
    rubbleHeap(img, 0, half.w, half.w / 3, half.h - 1, 24, 12);
    img.outline(0, 0, half.w, half.h, pal::khaki0);
    return img;
}

const GroupRegistration house("props.house1", [](const Output& out) {
    out.texture("house1.bmp", damageStages(back.w, back.h, backStage));
    out.texture("house1front.bmp", frontPicture());
    out.texture("houseHalf.bmp", halfHouse());
});

}  // namespace
