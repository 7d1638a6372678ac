// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "levels/Level1Art.h"
#include "levels/Level1Geometry.h"

#include <cmath>
#include <numbers>

// The final machine's body around its cannon: a foreground picture over the boss area that leaves the
// cannon's window and the floor pit clear, and the animated works seen through that pit.
namespace {

constexpr double pi = std::numbers::pi;

// The armoured hood that overhangs the arena, high above the catwalks (world units).
constexpr float hoodLeft = 3940, hoodBottom = 330;

const StaticBox& arenaFloor() { return level1::rampBoxes[3]; }
const StaticBox& towerBlock() { return level1::bossAreaBoxes[5]; }

bool inWindow(const PictureSpace& space, int col, int row) {
    using namespace level1art;
    const LevelPicture& boss = level1::bossSprite;
    const float x = space.worldX(col), y = space.worldY(row);
    const bool besideBoss = x >= boss.left() && x < boss.right() && y >= arenaFloor().top() && y < boss.top();
    const bool inPit = x >= pitLeft && x < pitRight && y >= pitBottom && y < pitTop;
    return besideBoss || inPit;
}

// Rods from a platform's underside up to whatever it hangs from, kept clear of the cannon's window.
void hangers(Image& image, const PictureSpace& space, const PixelRect& deck, int topRow) {
    const int windowLeft = space.column(level1::bossSprite.left());
    for (int x : {deck.x + 3, std::min(deck.x + deck.width - 5, windowLeft - 8)}) {
        image.fillRect(x, topRow, 2, deck.y - topRow, pal::steel0);
        image.fillRect(x, topRow, 1, deck.y - topRow, pal::steel1);
    }
}

void paintHood(Image& image, PartPainter& paint, const PictureSpace& space) {
    const int left = space.column(hoodLeft), right = image.width();
    const int bottom = space.row(hoodBottom);
    paint.polygon({{double(left), 0}, {double(right), 0}, {double(right), bottom + 10.0}, {left + 40.0, bottom + 4.0},
                   {left + 12.0, bottom - 6.0}, {double(left), bottom - 16.0}},
                  ramps::darkSteel);
    for (int x = left + 14; x < right - 4; x += 22) {
        image.fillRect(x, 4, 1, bottom - 10, pal::nearBlack);
        rivets(image, x + 3, x + 18, 6, 5, pal::steel2);
    }
    // Warning lamps along its lip.
    for (int x = left + 30; x < right - 6; x += 26) {
        image.fillRect(x, bottom - 2, 5, 3, pal::steel0);
        image.fillRect(x + 1, bottom - 1, 3, 2, pal::fire2);
        image.set(x + 2, bottom - 1, pal::fire3);
    }
}

// The housing fills the tower block's front below its lip, which stays a standing surface.
void paintHousing(Image& image, PartPainter& paint, const PictureSpace& space) {
    const PixelRect block = space.rect(towerBlock());
    const int left = space.column(level1::bossSprite.right()) + 1, top = block.y + 5;
    const int w = image.width() - left, h = image.height() - top;
    paint.rect(left, top, w, h, ramps::darkSteel);
    for (int y = top + 16; y < image.height(); y += 18) {
        image.fillRect(left + 1, y, w - 1, 1, pal::nearBlack);
        rivets(image, left + 3, image.width() - 2, y + 2, 5, pal::steel2);
    }
    // The conduit that feeds the cannon, glowing through its slots, and a big exhaust pipe.
    paint.rect(left + 6, top + 10, 12, h - 40, ramps::steel);
    for (int y = top + 16; y < top + h - 36; y += 10) {
        image.fillRect(left + 9, y, 6, 4, pal::navy2);
        image.fillRect(left + 10, y + 1, 4, 2, pal::sky3);
    }
    paint.rect(left + 28, top, 16, h, ramps::rust);
    for (int y = top + 20; y < image.height(); y += 24) paint.rect(left + 26, y, 20, 4, ramps::steel);
    paint.rect(left + 52, top + 24, 14, 22, ramps::steel);
    image.fillRect(left + 55, top + 28, 8, 14, pal::nearBlack);
    for (int y = top + 30; y < top + 42; y += 3) image.fillRect(left + 55, y, 8, 1, pal::fire1);
}

Image gorvalindPicture() {
    const LevelPicture& picture = level1::gorvalind;
    const PictureSpace space(picture);
    Image image(static_cast<int>(picture.width), static_cast<int>(picture.height));
    PartPainter paint(image);
    level1art::paintBox(image, space, arenaFloor(), level1art::Depth::foreground);
    level1art::paintHazardStripes(image, space, arenaFloor());
    paintHood(image, paint, space);
    for (const StaticBox& box : level1::bossAreaBoxes) {
        level1art::paintBox(image, space, box, level1art::Depth::foreground);
        // The two long catwalks hang from above; the short steps between them are cantilevered.
        if (box.platform && box.width > 50) {
            const bool underHood = box.left() >= hoodLeft;
            hangers(image, space, space.rect(box), underHood ? space.row(hoodBottom) - 4 : 0);
        }
    }
    paintHousing(image, paint, space);
    // Blue conduits run along the floor's face towards the pit.
    const int floorRow = space.row(arenaFloor().top());
    for (int row : {floorRow + 16, floorRow + 40}) {
        image.fillRect(0, row, image.width(), 3, pal::steel0);
        for (int x = 4; x < image.width(); x += 14) image.fillRect(x, row + 1, 6, 1, pal::navy3);
    }
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            if (inWindow(space, col, row)) image.set(col, row, pal::clear);
    const PixelRect pit = space.rect(level1art::pitLeft, level1art::pitBottom, level1art::pitRight, level1art::pitTop);
    image.strokeRect(pit.x - 1, pit.y - 1, pit.width + 2, pit.height + 2, pal::nearBlack);
    image.strokeRect(pit.x - 2, pit.y - 2, pit.width + 4, pit.height + 4, pal::khaki2);
    return image;
}

Image gorvalindCornerSheet() {
    const LevelPicture& corner = level1::gorvalindCorner;
    const int w = static_cast<int>(corner.width), h = static_cast<int>(corner.height);
    Image sheet(w * corner.frameCount, h);
    for (int f = 0; f < corner.frameCount; ++f) {
        Image cell(w, h);
        PartPainter paint(cell);
        const double phase = static_cast<double>(f) / corner.frameCount;
        // Only the works are painted: the level's dark pit shows between them, and nothing covers the floor
        // line the boss stands over.
        // A big gear turning one tooth every cycle.
        const double gx = 24, gy = 42, teeth = 8;
        paint.compound(0, 0, w, h, ramps::steel, Finish::outlined, [&](Image& layer, Rgba fill) {
            layer.fillCircle(gx, gy, 14, fill);
            for (int t = 0; t < teeth; ++t) {
                const double a = (t + phase) * 2 * pi / teeth;
                const Shape tooth = placed({{-3, -18}, {3, -18}, {4, -12}, {-4, -12}}, {gx, gy, a});
                layer.fillPolygon(tooth, fill);
            }
        });
        paint.ellipse(gx, gy, 5, 5, ramps::darkSteel);
        // A piston pumping beside it, and a conduit whose glow runs along it.
        const double stroke = 10 * std::sin(2 * pi * phase);
        paint.rect(46, 10, 14, 14, ramps::rust);
        paint.rect(50, 24, 6, static_cast<int>(20 + stroke), ramps::steel);
        paint.rect(45, static_cast<int>(44 + stroke), 16, 8, ramps::steel);
        cell.fillRect(0, 66, w, 6, pal::steel0);
        for (int x = 0; x < w; ++x)
            if (((x + f * 4) / 4) % 4 == 0) cell.fillRect(x, 68, 1, 2, pal::sky3);
            else cell.set(x, 68, pal::navy1);
        glow(cell, 60, 60, f % 4 < 2 ? 3.5 : 2, ramps::plasma);
        sheet.blit(cell, f * w, 0);
    }
    return sheet;
}

const GroupRegistration registration("machines.lair", [](const Output& out) {
    out.texture("gorvalind.bmp", gorvalindPicture());
    out.texture("gorvalindCorner.bmp", gorvalindCornerSheet());
});

}  // namespace
