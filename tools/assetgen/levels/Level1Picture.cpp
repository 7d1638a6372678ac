#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level1Art.h"

#include <array>
#include <cmath>

// The whole harbour as one picture: its own sky over the quay and the fortress, clear columns where the
// parallax backdrops show through, and every box of the level painted where it stands.
namespace {
using namespace level1art;
using level1::fullLevel;

const PictureSpace space(fullLevel);
constexpr int pictureWidth = static_cast<int>(fullLevel.width), pictureHeight = static_cast<int>(fullLevel.height);
constexpr float horizonY = 84;
// The warehouse at the end of the quay hides the seam between this picture's sky and the backdrops'.
constexpr float warehouseLeft = 1870, warehouseRight = 2004, warehouseTop = 250;

void paintSky(Image& image) {
    const int windowLeft = space.column(backdropWindowLeft), windowRight = space.column(backdropWindowRight);
    paintBands(image, space, {0, 0, windowLeft, pictureHeight}, harbourSky());
    paintBands(image, space, {windowRight, 0, pictureWidth - windowRight, pictureHeight}, harbourSky());
    // Where the camera has risen up the ramp, the view reaches above the far fortress backdrop.
    const int backdropsTop = space.row(285);
    paintBands(image, space, {windowLeft, 0, windowRight - windowLeft, backdropsTop}, harbourSky());
    const int cloudTop = space.row(330), cloudBottom = space.row(150);
    paintClouds(image, {0, cloudTop, windowLeft, cloudBottom - cloudTop}, 16, pal::white, pal::sky3, 62);
    paintClouds(image, {windowRight, cloudTop, pictureWidth - windowRight, cloudBottom - cloudTop}, 6, pal::white, pal::sky3, 63);
    // The back wall of the boss arena is a backdrop fixed in the world.
    const LevelPicture& arena = level1::background4.picture;
    image.clearRect(space.column(arena.left()), space.row(arena.top()), static_cast<int>(arena.width),
                    static_cast<int>(arena.height));
}

void paintDistantHarbour(Image& image) {
    const int right = space.column(warehouseRight);
    static constexpr std::array sea{Band{horizonY, pal::sea3}, Band{78, pal::sea2}, Band{58, pal::sea1},
                                    Band{38, pal::sea0}};
    paintBands(image, space, {0, space.row(horizonY), right, pictureHeight - space.row(horizonY)}, sea);
    Rng rng(61);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.range(0, right), y = space.row(static_cast<float>(rng.range(24, 80)));
        image.fillRect(x, y, rng.range(3, 7), 1, y < space.row(60) ? pal::sea3 : pal::sea2);
    }
    // Far hills along the horizon, low and blue.
    for (int x = 0; x < right; ++x) {
        const double h = 9 + 6 * std::sin(x / 97.0) + 4 * std::sin(x / 31.0 + 1.3);
        const int top = space.row(horizonY + static_cast<float>(std::max(0.0, h)));
        image.fillRect(x, top, 1, space.row(horizonY) - top, pal::sky2);
        image.set(x, top, pal::sky3);
    }
    // The far shore: the town's blocks, cranes at its docks and freighters out in the bay, as on the backdrops.
    const int horizon = space.row(horizonY);
    paintSkyline(image, 260, 820, horizon, {5, 22, 7, 16, pal::sky1, pal::sky2, pal::sky2}, 64);
    paintSkyline(image, 1240, 1760, horizon, {5, 26, 7, 16, pal::sky1, pal::sky2, pal::sky2}, 65);
    for (int x : {150, 900, 1000, 1820}) paintCrane(image, x, horizon, 36 + x % 9, 40, pal::sky0);
    paintShip(image, 420, horizon + 8, 80, pal::sky0, pal::sky1);
    paintShip(image, 1450, horizon + 12, 96, pal::sky0, pal::sky1);
}

// The submarine lies moored behind the quay, its deck one of the level's boxes; only the deck's front edge
// is a foreground piece, so whoever walks the quay in front of the hull stays in sight.
void paintSubmarine(Image& image) {
    const StaticBox& deck = level1::firstSectionBoxes[4];
    const float bottom = level1::groundBoxes[0].top(), top = deck.bottom();
    const std::array<PointF, 9> hullPoints{{{1340, bottom}, {1340, 50}, {1348, 72}, {1363, top}, {1512, top},
                                            {1540, 72}, {1558, 50}, {1562, 30}, {1556, bottom}}};
    std::array<PointF, hullPoints.size()> outline{};
    for (size_t i = 0; i < hullPoints.size(); ++i)
        outline[i] = {hullPoints[i].x - fullLevel.left(), fullLevel.top() - hullPoints[i].y};
    image.fillPolygon(outline, pal::navy1);
    const PixelRect body = space.rect(1338, bottom, 1562, top);
    for (int y = body.y; y < body.y + body.height; ++y)
        for (int x = body.x; x < body.x + body.width; ++x) {
            if (image.get(x, y) != pal::navy1) continue;
            const int fromTop = y - body.y, fromBottom = body.y + body.height - y;
            if (fromTop > 3 && fromTop < 9 && (x + y) % 2) image.set(x, y, pal::navy2);  // light along the upper hull
            else if (fromBottom < 14) image.set(x, y, (x + y) % 2 && fromBottom > 10 ? pal::navy1 : pal::navy0);
            else if (fromTop % 14 == 0 || (x - body.x) % 30 == 0) image.set(x, y, pal::navy0);
        }
    for (int x = body.x + 40; x < body.x + body.width - 40; x += 34) {
        image.fillCircle(x, body.y + 20, 4, pal::steel1);
        image.fillCircle(x, body.y + 20, 2.5, pal::sea0);
        image.set(x - 1, body.y + 19, pal::sea3);
    }
    // Conning tower and periscope on the deck.
    const PixelRect tower = space.rect(1412, deck.top(), 1452, deck.top() + 34);
    image.fillRect(tower.x, tower.y, tower.width, tower.height, pal::navy1);
    image.fillRect(tower.x, tower.y, tower.width, 2, pal::navy3);
    image.fillRect(tower.x, tower.y, 2, tower.height, pal::navy2);
    image.fillRect(tower.x + tower.width - 2, tower.y, 2, tower.height, pal::navy0);
    image.fillRect(tower.x + 8, tower.y - 14, 2, 14, pal::steel1);
    image.fillRect(tower.x + 8, tower.y - 14, 6, 2, pal::steel1);
    for (int i = 0; i < 3; ++i) image.fillRect(tower.x + 6 + i * 11, tower.y + 8, 5, 4, pal::navy0);
}

void paintWarehouse(Image& image) {
    const PixelRect wall = space.rect(warehouseLeft, 23, warehouseRight, warehouseTop);
    Material brick{pal::rust2, pal::rust1, pal::rust1, pal::rust0};
    paintBlockBody(image, wall, brick, Surface::bricks);
    image.fillRect(wall.x - 3, wall.y - 4, wall.width + 6, 5, pal::steel1);
    image.fillRect(wall.x - 3, wall.y - 4, wall.width + 6, 1, pal::steel2);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const int x = wall.x + 12 + col * 30, y = wall.y + 16 + row * 44;
            image.fillRect(x, y, 16, 22, pal::navy0);
            image.fillRect(x + 1, y + 1, 6, 9, pal::sky0);
            image.fillRect(x, y + 22, 16, 2, pal::sand1);
        }
    // A wide cargo door at street level.
    image.fillRect(wall.x + 30, space.row(70), 70, space.row(23) - space.row(70), pal::steel1);
    for (int x = wall.x + 30; x < wall.x + 100; x += 5) image.fillRect(x, space.row(70), 1, space.row(23) - space.row(70), pal::steel0);
}

void paintSupports(Image& image) {
    // Every raised platform rests on posts (timber) or legs (steel) down to whatever is below it.
    for (const StaticBox& box : level1::allBoxes) {
        if (!box.platform) continue;
        const bool steel = box.left() < waterLeft ? box.top() > 100 : box.left() >= level1::rampBoxes[0].left();
        const Material& m = steel ? materials::metal : materials::timber;
        const float ground = solidTopBelow(level1::allBoxes, box.left() + box.width / 2, box.bottom());
        const int top = space.row(box.bottom()), bottom = space.row(ground);
        const int left = space.column(box.left()), right = space.column(box.right());
        const int legs = std::max(2, static_cast<int>(box.width) / 50 + 1);
        for (int i = 0; i < legs; ++i) {
            const int x = left + 3 + (right - left - 10) * i / (legs - 1);
            paintPost(image, x, top, bottom, steel ? 3 : 4, shadeDown(m));
        }
        if (steel && bottom - top > 16) paintTruss(image, {left + 4, top, right - left - 8, std::min(14, bottom - top)}, pal::steel1);
    }
}

void paintStreet(Image& image) {
    // A low harbour wall behind the street closes the gap under the backdrops.
    const PixelRect wall = space.rect(waterRight, 23, level1::rampBoxes[0].left(), 54);
    paintBlockBody(image, wall, {pal::sand1, pal::sand1, pal::sand1, pal::sand0}, Surface::bricks);
    image.fillRect(wall.x, wall.y, wall.width, 2, pal::sand0);
    for (int x : {3230, 3320}) {
        const PixelRect lamp = space.rect(static_cast<float>(x), 23, static_cast<float>(x + 3), 92);
        image.fillRect(lamp.x, lamp.y, lamp.width, lamp.height, pal::steel0);
        image.fillRect(lamp.x - 4, lamp.y, 11, 3, pal::steel0);
        image.fillRect(lamp.x - 3, lamp.y + 3, 4, 2, pal::fire3);
    }
}

void paintGround(Image& image) {
    for (const StaticBox& box : level1::groundBoxes) paintBox(image, space, box);
    // The long ground is one box, but it is a concrete quay under the warehouse and paving in the street.
    const StaticBox& ground = level1::groundBoxes[3];
    const PixelRect quay = space.rect(ground.left(), ground.bottom(), waterLeft, ground.top());
    paintBlock(image, quay, materials::concrete, Surface::plates);
    const PixelRect street = space.rect(waterRight, ground.bottom(), fullLevel.right(), ground.top());
    paintBlock(image, street, materials::stone, Surface::bricks);
    // The quay's face along the first stretch: a painted edge line, iron ladders and tyre fenders.
    const PixelRect first = space.rect(level1::groundBoxes[0]);
    for (int x = first.x; x < first.x + first.width; x += 6) image.fillRect(x, first.y + 3, 3, 1, pal::fire3);
    for (int x = first.x + 700; x < first.x + first.width - 40; x += 260) {
        image.fillRect(x, first.y + 5, 1, first.height - 5, pal::steel0);
        image.fillRect(x + 6, first.y + 5, 1, first.height - 5, pal::steel0);
        for (int y = first.y + 7; y < first.y + first.height; y += 4) image.fillRect(x, y, 7, 1, pal::steel0);
        image.fillCircle(x + 40.5, first.y + 11.5, 4.5, pal::nearBlack);
        image.fillCircle(x + 40.5, first.y + 11.5, 2, pal::steel0);
    }
}

Image drawFullLevel() {
    Image image(pictureWidth, pictureHeight);
    paintSky(image);
    paintDistantHarbour(image);
    paintWarehouse(image);
    paintStreet(image);
    paintSubmarine(image);
    paintSupports(image);
    paintGround(image);
    for (const auto& boxes : {std::span<const StaticBox>(level1::firstSectionBoxes),
                              std::span<const StaticBox>(level1::waterSectionBoxes), std::span<const StaticBox>(level1::rampBoxes)})
        for (const StaticBox& box : boxes) paintBox(image, space, box);
    // The ramp's foreground covers the boss area but for the boss; seen there, these match its shade.
    for (const StaticBox& box : level1::bossAreaBoxes) paintBox(image, space, box, Depth::foreground);
    // The pit the final machine rises from, dark below the floor's lip.
    const PixelRect pit = space.rect(pitLeft, pitBottom, pitRight, pitTop);
    image.fillRect(pit.x, pit.y, pit.width, pit.height, pal::nearBlack);
    image.ditherRect(pit.x, pit.y, pit.width, 6, pal::steel0, pal::nearBlack, 0.5);
    const Image rock = drawRock();
    for (const Placement& at : level1::rocks)
        image.blit(rock, space.column(at.x), space.row(at.y + level1::rockHeight));
    return image;
}

const GroupRegistration registration("levels.level1", [](const Output& out) { out.texture("fullLevel.bmp", drawFullLevel()); });
}
