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

void paintBox(Image& image, const PictureSpace& space, const StaticBox& box, Depth depth) {
    Style style = styleOf(box);
    if (depth == Depth::foreground) style.material = shadeDown(style.material);
    paintBlock(image, space.rect(box), style.material, style.surface, static_cast<uint64_t>(box.x * 131 + box.y));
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
