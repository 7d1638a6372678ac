// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "levels/Level2Geometry.h"
#include "props/BuildingKit.h"

// The road block of the street level: concrete barriers at the foot, sandbags stacked on them, a striped
// boom across and a plank wall on top whose upper edge is the block's top, where the player can stand.
// Rows under the street's surface stay clear, since the street is drawn there.
namespace {

constexpr WorldRect picture = blockade::picture;
// Both blockades stand at the same height, so one picture fits both.
constexpr int groundRow = picture.h - static_cast<int>(level2::groundBox.top() - level2::blockades[0].at.y);
static_assert(level2::blockades[0].at.y == level2::blockades[1].at.y);

// Burst sandbags and splintered planks round a hole.
Rgba tornAt(int x, int y) { return (x * 7 + y * 3) % 5 < 2 ? pal::khaki0 : pal::rust0; }

Image stage(int damageStage) {
    Image img(picture.w, picture.h);
    const PictureRect block = inPicture(blockade::roadBlock, picture), body = inPicture(blockade::bodyBox, picture);
    const int top = block.y, left = body.x;
    // Plank wall on top, its top beam level with the block's top.
    for (int x = left + 4; x < picture.w; x += 5) {
        img.fillRect(x, top + 3, 4, 22, pal::rust1);
        img.fillRect(x, top + 3, 1, 22, pal::rust2);
    }
    img.fillRect(block.x, top, picture.w - block.x, 4, pal::rust1);
    img.fillRect(block.x, top, picture.w - block.x, 1, pal::rust3);
    img.fillRect(block.x, top + 3, picture.w - block.x, 1, pal::rust0);
    // Sandbags in staggered rows.
    for (int row = 0; row < 5; ++row)
        for (int x = left + (row % 2 ? 0 : 5); x + 9 <= picture.w + 4; x += 10) {
            const double cy = top + 30 + row * 7;
            img.fillEllipse(x + 5, cy, 5.4, 3.8, pal::khaki1);
            img.fillEllipse(x + 4.5, cy - 0.5, 4.6, 3, pal::khaki2);
            img.fillRect(x + 2, static_cast<int>(cy) - 2, 4, 1, pal::khaki3);
        }
    // The striped boom, reaching out past the bags.
    for (int x = left - 14; x < picture.w; ++x) {
        const Rgba c = ((x - left + 14) / 8) % 2 ? pal::white : pal::red1;
        img.fillRect(x, top + 44, 1, 7, c);
    }
    img.fillRect(left - 14, top + 44, picture.w - left + 14, 1, pal::steel3);
    img.fillRect(left - 14, top + 50, picture.w - left + 14, 1, pal::steel0);
    // Concrete barriers at the foot, on a rubble-filled base that closes the gaps between them.
    img.fillRect(left - 2, groundRow - 24, picture.w - left + 2, 24, pal::steel0);
    img.ditherRect(left - 2, groundRow - 24, picture.w - left + 2, 24, pal::steel0, pal::steel1, 0.35);
    for (int x = left - 4; x < picture.w; x += 22) {
        const PointF barrier[] = {{x + 3.0, groundRow - 24.0}, {x + 17.0, groundRow - 24.0}, {x + 19.0, groundRow - 12.0},
                                  {x + 22.0, groundRow + 0.0}, {x - 2.0, groundRow + 0.0}, {x + 1.0, groundRow - 12.0}};
        img.fillPolygon(barrier, pal::steel2);
        img.fillRect(x + 3, groundRow - 24, 14, 1, pal::steel3);
        img.fillRect(x - 1, groundRow - 12, 22, 1, pal::steel1);
    }
    // A steel post closes the right end.
    img.fillRect(picture.w - 4, top, 4, groundRow - top, pal::steel1);
    img.fillRect(picture.w - 4, top, 1, groundRow - top, pal::steel2);
    for (int y = top + 6; y < groundRow - 4; y += 12) img.fillRect(picture.w - 4, y, 4, 2, pal::steel0);
    img.outline(0, 0, picture.w, groundRow, pal::nearBlack);
    if (damageStage > 0) {
        const PictureRect keep[] = {{block.x, top, picture.w - block.x, 3}};
        damage(img, {0, top, picture.w, groundRow - top}, damageStage, keep, 60 + damageStage, tornAt);
    }
    return img;
}

const GroupRegistration registration("props.blockade", [](const Output& out) {
    out.texture("blockade.bmp", damageStages(picture.w, picture.h, stage));
});

}  // namespace
