// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/Level1Art.h"

namespace level1art {

namespace {
struct Style {
    Material material;
    Surface surface;
};

Style styleOf(const StaticBox& box) {
    using namespace level1;
    const StaticBox& deck = firstSectionBoxes[4];
    if (box.left() >= rampBoxes[0].left())  // the fortress: ramp and boss area
        return box.platform ? Style{materials::metal, Surface::plates} : Style{materials::fortress, Surface::plates};
    if (box.platform) {
        const bool gantry = box.left() < waterLeft && box.top() >= deck.top();
        return gantry ? Style{materials::metal, Surface::plates} : Style{materials::timber, Surface::planks};
    }
    if (box == groundBoxes[1]) return {materials::stone, Surface::bricks};  // the raised quay
    if (box == deck) return {materials::hull, Surface::plates};
    if (box == groundBoxes[3]) return {materials::sand, Surface::grit};  // the long ground past the quay
    if (box.height <= ledgeThickness) return {materials::timber, Surface::planks};  // piers in the water
    return {materials::concrete, Surface::plates};
}
}

namespace {
// A cast concrete quay block has form: its left face catches the light, its foot sits in shadow, the arrises
// are chipped, and iron mooring rings and drain holes are set into it.
void paintCastBlock(Image& image, PixelRect r, const Material& m) {
    const int bodyTop = r.y + 5, bottom = r.y + r.height;
    image.ditherRect(r.x, bodyTop, 2, r.height - 5, m.body, m.lip, 0.5);
    image.ditherRect(r.x + 1, bottom - 5, r.width - 2, 4, m.body, m.dark, 0.5);
    image.fillRect(r.x + r.width - 2, bodyTop, 1, r.height - 5, shadeDown(m.body));
    image.set(r.x + r.width - 2, r.y + 1, m.dark);  // chipped top corner
    image.set(r.x + r.width - 3, r.y + 2, m.dark);
    for (int x = r.x + 8; x + 8 < r.x + r.width; x += 40) {
        const int y = r.y + r.height / 2;
        image.fillRect(x, y, 4, 4, pal::nearBlack);  // a drain hole with its stain below
        image.fillRect(x + 1, y + 4, 2, std::min(8, bottom - y - 5), shadeDown(m.body));
        image.fillRect(x - 1, y - 1, 6, 1, m.light);
    }
}
}

void paintBox(Image& image, const PictureSpace& space, const StaticBox& box, Depth depth) {
    Style style = styleOf(box);
    if (depth == Depth::foreground) style.material = shadeDown(style.material);
    const PixelRect r = space.rect(box);
    paintBlock(image, r, style.material, style.surface, static_cast<uint64_t>(box.x * 131 + box.y));
    if (style.material.body == materials::concrete.body || style.material.body == shadeDown(materials::concrete.body))
        if (!box.platform && r.height > 16) paintCastBlock(image, r, style.material);
}

void paintHazardStripes(Image& image, const PictureSpace& space, const StaticBox& box, int x0) {
    const PixelRect r = space.rect(box);
    for (int row = r.y + 4; row < r.y + 9; ++row)
        for (int x = r.x; x < r.x + r.width - 1; ++x) {
            const int diagonal = static_cast<int>(space.worldX(x)) - static_cast<int>(space.worldY(row));
            image.set(x0 + x, row, (diagonal / 4) % 2 ? pal::fire1 : pal::steel0);
        }
}

}
