// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level1Art.h"

#include <array>
#include <cmath>
#include <vector>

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
    // Where the camera has risen up the ramp, the view reaches above the far fortress backdrop. There this
    // sky carries on the fortress backdrop's bands as they stand in that view, so they meet at its top.
    const int backdropsTop = space.row(285);
    const ParallaxPicture& fortress = level1::background3;
    constexpr float risen = 72, viewX = level1::rampRiseFirstX + 45 + risen * level1::rampRiseSpacing;
    for (int x = windowLeft; x < windowRight; ++x) {
        const float column = space.worldX(x) - fortress.picture.left() - fortress.factor * viewX;
        const float shift = fortressSkyShift(column) - fortress.factor * risen;
        paintBands(image, PictureSpace(fullLevel.left(), fullLevel.top() + shift), {x, 0, 1, backdropsTop}, harbourSky(),
                   backdropSkySoftRows);
    }
    // High thin cloud along the top of the view over the quay.
    const int streaksTop = space.row(224), streaksBottom = space.row(188);
    paintCloudStreaks(image, {0, streaksTop, windowLeft - 120, streaksBottom - streaksTop}, 26, pal::skyStep1, pal::sky2, 67);
    const int cloudTop = space.row(330), cloudBottom = space.row(150);
    paintClouds(image, {0, cloudTop, windowLeft, cloudBottom - cloudTop}, 16, pal::white, pal::sky3, 62);
    paintClouds(image, {windowRight, cloudTop, pictureWidth - windowRight, cloudBottom - cloudTop}, 6, pal::white, pal::sky3, 63);
    // The back wall of the boss arena is a backdrop fixed in the world. Past its right edge the wall carries
    // on behind the tower, so no window of sky opens over the machine.
    const LevelPicture& arena = level1::background4.picture;
    const int arenaLeft = space.column(arena.left()), arenaTop = space.row(arena.top());
    Image wall(pictureWidth - arenaLeft, static_cast<int>(arena.height));
    paintLairWall(wall);
    image.blit(wall, arenaLeft, arenaTop);
    image.clearRect(arenaLeft, arenaTop, static_cast<int>(arena.width), static_cast<int>(arena.height));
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
    // The hull is a cylinder lit from above and the left: a bright band along its shoulder, shading into a dark
    // belly, with a red boot-topping along the waterline. Plating seams run along it and rivets stud them.
    const PixelRect body = space.rect(1338, bottom, 1562, top);
    std::vector<bool> hull(static_cast<size_t>(body.width * body.height));
    auto onHull = [&](int x, int y) {
        return x >= body.x && y >= body.y && x < body.x + body.width && y < body.y + body.height &&
               hull[static_cast<size_t>((y - body.y) * body.width + x - body.x)];
    };
    for (int y = body.y; y < body.y + body.height; ++y)
        for (int x = body.x; x < body.x + body.width; ++x) {
            if (image.get(x, y) != pal::navy1) continue;
            hull[static_cast<size_t>((y - body.y) * body.width + x - body.x)] = true;
            const double t = static_cast<double>(y - body.y) / body.height, lean = (x - body.x) * 0.04 / body.width;
            const double light = 1 - t * 1.25 + (t < 0.18 ? 0.25 : 0) - lean;
            Rgba c = light > 0.78 ? ((x + y) % 2 ? pal::navy2 : pal::navy3) : light > 0.62 ? pal::navy2
                   : light > 0.48 ? ((x + y) % 2 ? pal::navy1 : pal::navy2) : light > 0.2 ? pal::navy1
                   : light > 0.05 ? ((x + y) % 2 ? pal::navy0 : pal::navy1) : pal::navy0;
            const int fromBottom = body.y + body.height - y;
            if (fromBottom <= 6) c = fromBottom == 6 ? pal::red2 : (x + y) % 3 ? pal::red0 : pal::red1;
            image.set(x, y, c);
        }
    Rng rng(66);
    for (int seam = 0; seam < 2; ++seam) {
        const int y = body.y + 12 + seam * 14;
        for (int x = body.x; x < body.x + body.width; ++x) {
            if (!onHull(x, y)) continue;
            image.set(x, y, pal::navy0);
            if (x % 6 == 2 && onHull(x, y - 2)) image.set(x, y - 2, pal::steel2);  // rivets over the seam
        }
    }
    for (int x = body.x + 16; x < body.x + body.width - 16; x += 26)
        for (int y = body.y + 5; y < body.y + body.height - 7; ++y)
            if (onHull(x, y) && onHull(x + 1, y)) image.set(x, y, pal::navy0);  // frame lines
    for (int x = body.x + 30; x < body.x + body.width - 30; x += 8)  // limber holes at the deck casing
        image.fillRect(x, body.y + 3, 4, 2, pal::nearBlack);
    for (int x = body.x + 40; x < body.x + body.width - 40; x += 34) {  // portholes with a glint
        image.fillCircle(x, body.y + 24, 4, pal::steel1);
        image.fillCircle(x, body.y + 24, 2.5, pal::sea0);
        image.set(x - 1, body.y + 23, pal::sea3);
        image.set(x + 3, body.y + 27, pal::steel0);
    }
    for (int i = 0; i < 26; ++i) {  // rust weeping from the seams and the waterline
        const int x = rng.range(body.x + 6, body.x + body.width - 6), y = body.y + 12 + rng.range(0, 1) * 14;
        for (int k = 1; k < rng.range(3, 9); ++k)
            if (onHull(x, y + k) && (x + k) % 3) image.set(x, y + k, k < 3 ? pal::rust1 : pal::rust0);
    }
    // The conning tower: a streamlined sail on the deck, raked at the front, with a bridge rim, windows,
    // a hatch rail, and the periscope and radio masts above it.
    const PixelRect tower = space.rect(1408, deck.top(), 1460, deck.top() + 34);
    const int tx = tower.x, ty = tower.y, tw = tower.width, th = tower.height;
    const std::array<PointF, 6> sail{{{tx + 0.0, ty + th + 0.0}, {tx + 4.0, ty + 8.0}, {tx + 10.0, ty + 0.0},
                                      {tx + tw - 6.0, ty + 0.0}, {tx + tw + 0.0, ty + 10.0}, {tx + tw + 0.0, ty + th + 0.0}}};
    image.fillPolygon(sail, pal::navy1);
    for (int y = ty; y < ty + th; ++y)
        for (int x = tx; x < tx + tw; ++x) {
            if (image.get(x, y) != pal::navy1) continue;
            const double u = static_cast<double>(x - tx) / tw;
            if (u < 0.18) image.set(x, y, pal::navy2);  // the curved front takes the light
            else if (u < 0.26 && (x + y) % 2) image.set(x, y, pal::navy2);
            else if (u > 0.86) image.set(x, y, (x + y) % 2 && u < 0.93 ? pal::navy1 : pal::navy0);
        }
    image.fillRect(tx + 10, ty, tw - 16, 1, pal::navy3);
    image.line(tx + 4, ty + 8, tx + 10, ty, pal::navy3);
    image.fillRect(tx + 3, ty + 9, tw - 3, 2, pal::navy0);  // the bridge rim
    image.fillRect(tx + 4, ty + 9, tw - 5, 1, pal::steel2);
    for (int i = 0; i < 4; ++i) {
        image.fillRect(tx + 12 + i * 8, ty + 3, 5, 3, pal::nearBlack);
        image.set(tx + 12 + i * 8, ty + 3, pal::sky1);
    }
    for (int y = ty + 14; y < ty + th - 2; y += 5) image.fillRect(tx + tw - 12, y, 5, 1, pal::steel0);  // rungs
    image.fillRect(tx + 8, ty + th - 9, 12, 2, pal::steel1);  // the deck gun's shield
    image.fillRect(tx + 14, ty - 16, 2, 16, pal::steel1);     // periscope with its head
    image.fillRect(tx + 14, ty - 16, 1, 16, pal::steel2);
    image.fillRect(tx + 12, ty - 18, 6, 3, pal::steel1);
    image.set(tx + 12, ty - 17, pal::sky3);
    image.fillRect(tx + 26, ty - 10, 1, 10, pal::steel0);     // radio mast and its wire
    image.line(tx + 26, ty - 10, tx + tw + 40, ty + th, pal::steel0);
    image.fillRect(tx + 34, ty - 6, 3, 6, pal::steel0);      // snorkel head
    image.fillRect(tx + 33, ty - 7, 5, 2, pal::steel1);
    image.fillRect(tx + 2, ty + 20, 8, 6, pal::navy0);        // the hull number
    image.fillRect(tx + 3, ty + 21, 2, 4, pal::white);
    image.fillRect(tx + 6, ty + 21, 3, 1, pal::white);
    image.fillRect(tx + 6, ty + 24, 3, 1, pal::white);
    image.fillRect(tx + 8, ty + 22, 1, 2, pal::white);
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
    // It stands behind the quay's fight: hazed, so the soldiers in front of it read.
    haze(image, {wall.x - 3, wall.y - 4, wall.width + 6, wall.height + 4}, pal::sky2, 0.4, hazes::daylight);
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
    haze(image, wall, pal::sky2, 0.35, hazes::daylight);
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
