// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/LevelArt.h"
#include "levels/Level2Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

// The street level as one opaque picture (it has no backdrop): a town of shop fronts whose awnings are the
// ledges, the beach, the harbour warehouses, the elevated walkway and the fields at the far end.
namespace {
using level2::street;

const PictureSpace space(street);
constexpr int pictureWidth = static_cast<int>(street.width), pictureHeight = static_cast<int>(street.height);
constexpr float groundY = level2::groundBox.height;
constexpr float beachLeft = 1500, beachRight = 2080, horizonY = 96, shoreY = groundY + 12;
constexpr float walkwayLeft = 3006, walkwayRight = 3871;

struct Facade {
    float left, right, top;
    Material wall;
};
constexpr Material plaster{pal::sand3, pal::sand2, pal::sand2, pal::sand1};
constexpr Material brick{pal::rust3, pal::rust2, pal::rust2, pal::rust1};
constexpr Material ochre{pal::khaki3, pal::khaki2, pal::khaki2, pal::khaki1};
constexpr Material stucco{pal::steel3, pal::steel2, pal::steel3, pal::steel2};
constexpr std::array<Facade, 12> town{{
    {0, 176, 206, plaster},   {176, 292, 188, brick},   {292, 396, 196, ochre},   {396, 508, 172, stucco},
    {508, 612, 204, brick},   {612, 722, 182, plaster}, {722, 846, 176, ochre},   {846, 962, 168, stucco},
    {962, 1082, 200, brick},  {1082, 1204, 186, plaster}, {1204, 1328, 160, ochre}, {1328, 1500, 178, stucco},
}};
// The shops' awnings, each in its own cloth (its sun-bleached front edge the lightest), the pale stripe on
// it, and a straight or a scalloped hem.
struct Awning {
    Material cloth;
    Rgba stripe;
    bool scalloped;
};
constexpr std::array<Awning, 4> awnings{{
    {{pal::white, pal::red2, pal::red1, pal::red0}, pal::sand3, false},
    {{pal::white, pal::olive2, pal::olive1, pal::olive0}, pal::khaki3, true},
    {{pal::white, pal::navy2, pal::navy1, pal::navy0}, pal::sky3, true},
    {{pal::white, pal::fire2, pal::rust2, pal::rust0}, pal::sand3, false},
}};
constexpr Material kerb{pal::sand3, pal::sand2, pal::sand1, pal::sand0};
constexpr Material walkway{pal::steel3, pal::steel2, pal::steel1, pal::steel0};

void paintFarCity(Image& image) {
    paintBands(image, space, {0, 0, pictureWidth, pictureHeight}, harbourSky());
    const int cloudBottom = space.row(150);
    paintCloudStreaks(image, {0, 2, pictureWidth, 30}, 30, pal::sky2, pal::sky3, 204);
    paintClouds(image, {0, 0, pictureWidth, cloudBottom}, 36, pal::white, pal::sky3, 203);
    const int horizon = space.row(horizonY);
    for (int x = 0; x < pictureWidth; ++x) {
        const double h = 14 + 8 * std::sin(x / 71.0) + 5 * std::sin(x / 23.0 + 0.7);
        const int top = horizon - static_cast<int>(std::lround(h));
        image.fillRect(x, top, 1, pictureHeight - top, pal::sky2);
        image.set(x, top, pal::sky3);
    }
    paintSkyline(image, 0, pictureWidth, horizon + 6, {14, 46, 10, 26, pal::sky1, pal::sky2, pal::sky2}, 201);
    // Nearer blocks down to the street, so nothing floats where no facade stands in front.
    const int ground = space.row(groundY);
    paintSkyline(image, 0, pictureWidth, ground, {40, 84, 24, 60, pal::sky0, pal::sky1, pal::sky1}, 202);
    image.fillRect(0, ground - 12, pictureWidth, 12, pal::steel2);  // a low wall along the pavement
    image.fillRect(0, ground - 12, pictureWidth, 1, pal::steel3);
    for (int x = 0; x < pictureWidth; x += 16) image.fillRect(x, ground - 11, 1, 11, pal::steel1);
}

// Each house has its own window grid: the windows' width, the pier between them, the storey height and the
// way they are dressed, so no two neighbours share a rhythm.
enum class Dressing { shutters, arches, mullions, lintels, pairs, sills };
struct WindowGrid {
    int width, pier, storey;
    Dressing dressing;
};
constexpr std::array<WindowGrid, 12> windowGrids{{
    {12, 10, 30, Dressing::shutters}, {10, 8, 28, Dressing::arches},   {16, 12, 32, Dressing::mullions},
    {8, 7, 26, Dressing::lintels},    {9, 14, 30, Dressing::pairs},    {14, 9, 28, Dressing::sills},
    {11, 13, 32, Dressing::arches},   {20, 13, 30, Dressing::mullions}, {10, 10, 27, Dressing::shutters},
    {13, 8, 31, Dressing::lintels},   {7, 11, 29, Dressing::pairs},    {18, 11, 26, Dressing::sills},
}};

void paintWindow(Image& image, int x, int y, int width, int height, const WindowGrid& grid, const Material& m, Rng& rng) {
    image.fillRect(x, y, width, height, pal::navy0);
    image.fillRect(x + 1, y + 1, std::max(1, width / 3), 6, rng.chance(0.3) ? pal::fire3 : pal::sky1);
    switch (grid.dressing) {
    case Dressing::shutters:
        if (rng.chance(0.5)) image.fillRect(x + width / 2, y + 1, width - width / 2, height - 1, pal::olive1);
        image.fillRect(x - 3, y, 2, height, pal::olive0);
        image.fillRect(x + width + 1, y, 2, height, pal::olive0);
        break;
    case Dressing::arches:
        image.fillEllipse(x + width / 2.0, y, width / 2.0, 4, pal::navy0);
        image.set(x + width / 2, y - 5, m.lip);  // the keystone
        break;
    case Dressing::mullions:
        image.fillRect(x + width / 2, y, 1, height, pal::steel2);
        image.fillRect(x, y + height / 2, width, 1, pal::steel2);
        break;
    case Dressing::lintels:
        image.fillRect(x - 2, y - 3, width + 4, 2, m.lip);
        image.fillRect(x - 2, y - 1, width + 4, 1, m.dark);
        break;
    case Dressing::pairs:
        image.fillRect(x + width + 2, y, width, height, pal::navy0);
        image.fillRect(x + width + 3, y + 1, std::max(1, width / 3), 6, pal::sky1);
        image.fillRect(x + width, y, 2, height, m.body);  // the pier between the pair
        break;
    case Dressing::sills:
        for (int rail = x; rail < x + width; rail += 2) image.fillRect(rail, y + height - 5, 1, 5, pal::steel0);
        image.fillRect(x - 1, y + height - 6, width + 2, 1, pal::steel0);
        break;
    }
    image.fillRect(x - 1, y + height, width + 2 + (grid.dressing == Dressing::pairs ? width + 2 : 0), 2, m.lip);  // the sill
}

// The storeys' windows over the shop, with a string course under each storey on the houses that have one.
void paintWindows(Image& image, const PixelRect& wall, const WindowGrid& grid, const Material& m, uint64_t seed) {
    Rng rng(seed);
    const int ground = space.row(groundY), height = std::min(18, grid.storey - 10);
    const int step = grid.width + grid.pier + (grid.dressing == Dressing::pairs ? grid.width + 2 : 0);
    const bool courses = grid.storey % 2 == 0;
    for (int y = wall.y + 10; y + height < ground - 34; y += grid.storey) {
        for (int x = wall.x + grid.pier / 2 + 4; x + step - grid.pier < wall.x + wall.width - 4; x += step)
            paintWindow(image, x, y, grid.width, height, grid, m, rng);
        if (courses && y + grid.storey < ground - 34) {
            const int course = y + grid.storey - 6;
            image.fillRect(wall.x, course, wall.width, 1, m.lip);
            image.fillRect(wall.x, course + 1, wall.width, 1, m.dark);
        }
    }
}

// The shop at street level, one of four kinds.
void paintShopfront(Image& image, const PixelRect& wall, int kind, const Material& m, uint64_t seed) {
    Rng rng(seed);
    const int ground = space.row(groundY);
    switch (kind % 4) {
    case 0:  // a door and a wide display window
        image.fillRect(wall.x + 10, ground - 30, 14, 30, pal::rust0);
        image.fillRect(wall.x + 30, ground - 24, std::min(44, wall.width - 40), 18, pal::navy0);
        image.fillRect(wall.x + 31, ground - 23, 10, 6, pal::sky1);
        break;
    case 1:  // an arcade of arched openings
        for (int x = wall.x + 8; x + 22 < wall.x + wall.width - 4; x += 30) {
            image.fillRect(x, ground - 24, 22, 24, pal::nearBlack);
            image.fillEllipse(x + 11, ground - 24, 11, 6, pal::nearBlack);
            image.fillRect(x + 10, ground - 31, 3, 2, m.lip);
            image.fillRect(x + 2, ground - 10, 18, 10, pal::navy0);  // a counter inside, in the shade
        }
        break;
    case 2: {  // a shop behind a roller shutter, its name on a board over it
        const int width = std::min(60, wall.width - 24);
        image.fillRect(wall.x + 12, ground - 26, width, 26, pal::steel1);
        for (int y = ground - 26; y < ground; y += 3) image.fillRect(wall.x + 12, y, width, 1, pal::steel0);
        image.fillRect(wall.x + 10, ground - 34, width + 4, 7, rng.chance(0.5) ? pal::navy1 : pal::olive1);
        for (int x = wall.x + 14; x < wall.x + 8 + width; x += 4) image.fillRect(x, ground - 32, 2, 3, pal::white);
        image.fillRect(wall.x + width + 18, ground - 28, 12, 28, pal::rust0);
        break;
    }
    default:  // a café: a glazed front in small panes and a painted fascia
        image.fillRect(wall.x + 6, ground - 34, wall.width - 12, 5, pal::red1);
        image.fillRect(wall.x + 6, ground - 34, wall.width - 12, 1, pal::red2);
        image.fillRect(wall.x + 8, ground - 26, wall.width - 16, 22, pal::navy0);
        for (int x = wall.x + 8; x < wall.x + wall.width - 8; x += 8) image.fillRect(x, ground - 26, 1, 22, pal::khaki2);
        image.fillRect(wall.x + 8, ground - 16, wall.width - 16, 1, pal::khaki2);
        image.fillRect(wall.x + wall.width / 2 - 6, ground - 26, 12, 26, pal::rust0);
    }
}

// Old town walls: damp running down from the cornice, a darker plinth splashed by the street, cracks, and on
// rendered walls patches where the plaster has fallen and the brick shows. A drainpipe runs down one side.
void weatherFacade(Image& image, const PixelRect& wall, const Material& m, bool rendered, uint64_t seed) {
    Rng rng(seed);
    const int ground = space.row(groundY);
    for (int x = wall.x + 2; x < wall.x + wall.width - 1; x += rng.range(5, 13)) {  // damp streaks
        const int length = rng.range(6, 26);
        const double amount = rng.range(0.2, 0.4);
        image.ditherRect(x, wall.y + 4, rng.range(2, 4), length, m.body, m.dark, amount);
    }
    image.fillRect(wall.x, ground - 38, wall.width, 8, m.dark);  // the plinth, a darker base course
    image.fillRect(wall.x, ground - 38, wall.width, 1, m.light);
    for (int i = 0; i < 3; ++i) {  // cracks, zig-zagging down
        int x = wall.x + rng.range(6, wall.width - 8), y = wall.y + rng.range(8, std::max(9, wall.height - 60));
        for (int step = 0; step < 6; ++step) {
            const int nx = x + rng.range(-2, 2), ny = y + rng.range(2, 4);
            image.line(x, y, nx, ny, m.dark);
            x = nx, y = ny;
        }
    }
    if (rendered)
        for (int i = 0; i < 3; ++i) {  // fallen plaster, the brick behind it
            const int pw = rng.range(8, 18), ph = rng.range(5, 9);
            const int px = wall.x + rng.range(4, std::max(5, wall.width - pw - 4)), py = wall.y + rng.range(10, std::max(11, wall.height - 50));
            image.fillRect(px, py, pw, ph, pal::rust2);
            for (int row = py + 2; row < py + ph; row += 3) image.fillRect(px, row, pw, 1, pal::rust1);
            for (int col = px + 3; col < px + pw; col += 6) image.fillRect(col, py, 1, ph, pal::rust1);
            image.strokeRect(px - 1, py - 1, pw + 2, ph + 2, m.light);
        }
    const int pipe = rng.chance(0.5) ? wall.x + 3 : wall.x + wall.width - 5;
    image.fillRect(pipe, wall.y + 4, 2, ground - wall.y - 4, pal::steel1);
    image.fillRect(pipe, wall.y + 4, 1, ground - wall.y - 4, pal::steel2);
    for (int y = wall.y + 12; y < ground; y += 20) image.fillRect(pipe - 1, y, 4, 1, pal::steel0);
}

// Chimneys, aerials and a water tank break the roof line.
void paintRoof(Image& image, const PixelRect& wall, uint64_t seed) {
    Rng rng(seed);
    for (int x = wall.x + rng.range(6, 20); x < wall.x + wall.width - 16; x += rng.range(26, 48)) {
        switch (rng.range(0, 2)) {
        case 0:
            image.fillRect(x, wall.y - 10, 8, 10, pal::rust1);
            image.fillRect(x - 1, wall.y - 11, 10, 2, pal::steel1);
            break;
        case 1:
            image.fillRect(x + 3, wall.y - 18, 1, 18, pal::steel0);
            image.fillRect(x, wall.y - 14, 7, 1, pal::steel0);
            image.fillRect(x + 1, wall.y - 10, 5, 1, pal::steel0);
            break;
        default:
            image.fillRect(x, wall.y - 16, 14, 11, pal::khaki1);
            image.fillRect(x, wall.y - 16, 14, 2, pal::khaki2);
            image.fillRect(x + 1, wall.y - 5, 2, 5, pal::steel0);
            image.fillRect(x + 11, wall.y - 5, 2, 5, pal::steel0);
        }
    }
}

void paintTown(Image& image) {
    for (size_t i = 0; i < town.size(); ++i) {
        const Facade& f = town[i];
        const PixelRect wall = space.rect(f.left, groundY, f.right, f.top);
        const bool bricks = f.wall.body == brick.body;
        paintBlockBody(image, wall, f.wall, bricks ? Surface::bricks : Surface::plain, static_cast<uint64_t>(f.left));
        weatherFacade(image, wall, f.wall, !bricks, static_cast<uint64_t>(f.left) + 11);
        image.fillRect(wall.x, wall.y, wall.width, 4, f.wall.dark);  // cornice
        image.fillRect(wall.x, wall.y, wall.width, 1, f.wall.lip);
        image.fillRect(wall.x, wall.y, 2, wall.height, f.wall.light);
        // The face away from the light and the cornice's shadow give the block its depth.
        image.fillRect(wall.x + wall.width - 3, wall.y + 4, 3, wall.height - 4, f.wall.dark);
        image.fillRect(wall.x, wall.y + 4, wall.width, 1, f.wall.dark);
        paintWindows(image, wall, windowGrids[i], f.wall, static_cast<uint64_t>(f.right));
        paintRoof(image, wall, static_cast<uint64_t>(f.left) + 7);
        paintShopfront(image, wall, static_cast<int>(i), f.wall, static_cast<uint64_t>(f.left) + 3);
    }
    // Doorways behind the balconies, which stand in front of the actors.
    for (const Placement& b : level2::balconies) {
        const PixelRect door = space.rect(b.x + 12, b.y + 10, b.x + level2::balconyWidth - 12, b.y + 40);
        image.fillRect(door.x - 2, door.y - 2, door.width + 4, door.height + 2, pal::steel3);
        image.fillRect(door.x, door.y, door.width, door.height, pal::navy0);
        for (int pane = 0; pane < 2; ++pane) {  // a pair of glazed doors
            const int px = door.x + 2 + pane * (door.width / 2);
            image.fillRect(px, door.y + 2, door.width / 2 - 4, door.height - 4, pal::navy1);
            image.fillRect(px, door.y + 2, 2, 6, pal::sky1);
        }
    }
}

// The ledges are shop awnings and canopies on brackets; the walkway is a deck on concrete piers.
void paintLedges(Image& image) {
    for (const StaticBox& box : level2::platformBoxes) {
        const PixelRect r = space.rect(box);
        if (&box == &level2::platformBoxes.back()) continue;  // the walkway has its own look
        const Awning& a = awnings[static_cast<size_t>(&box - level2::platformBoxes.data()) % awnings.size()];
        paintBlock(image, r, a.cloth, Surface::plain);
        const int stripe = a.scalloped ? 6 : 8;
        for (int x = r.x + 2; x < r.x + r.width - 1; x += stripe) image.fillRect(x, r.y + 2, stripe / 2, r.height - 3, a.stripe);
        // The valance: a straight hem, or one cut in scallops.
        for (int x = r.x; x < r.x + r.width; ++x)
            if (!a.scalloped ? x % 4 == 0 : (x - r.x) % 6 < 4) image.set(x, r.y + r.height, a.cloth.body);
        if (a.scalloped)
            for (int x = r.x + 1; x < r.x + r.width; x += 6) image.fillRect(x, r.y + r.height + 1, 2, 1, a.cloth.dark);
        image.line(r.x + 2, r.y + r.height, r.x + 8, r.y + r.height + 10, pal::steel0);
        image.line(r.x + r.width - 3, r.y + r.height, r.x + r.width - 9, r.y + r.height + 10, pal::steel0);
    }
}

// The walkway's piers and the handrail along its far edge stand behind the fight; its deck is painted with
// the other ledges.
void paintWalkwaySupports(Image& image) {
    const StaticBox& deck = level2::platformBoxes.back();
    const PixelRect r = space.rect(deck);
    for (float x = walkwayLeft + 20; x < walkwayRight - 20; x += 122) {
        const PixelRect pier = space.rect(x, groundY, x + 16, deck.bottom());
        paintBlockBody(image, pier, materials::concrete, Surface::plates, static_cast<uint64_t>(x));
        image.fillRect(pier.x - 3, pier.y, pier.width + 6, 4, pal::steel2);
    }
    // A handrail along the far edge of the deck, behind whoever walks on it.
    for (int x = r.x + 2; x < r.x + r.width - 1; x += 12) image.fillRect(x, r.y - 14, 2, 14, pal::steel1);
    image.fillRect(r.x, r.y - 14, r.width, 2, pal::steel2);
    image.fillRect(r.x, r.y - 7, r.width, 1, pal::steel1);
}

void paintWalkwayDeck(Image& image) {
    const PixelRect r = space.rect(level2::platformBoxes.back());
    paintBlock(image, r, walkway, Surface::plates, 5);
    image.fillRect(r.x, r.y + r.height, r.width, 3, pal::steel0);
    for (int x = r.x + 4; x < r.x + r.width - 8; x += 16) image.line(x, r.y + r.height + 3, x + 8, r.y + r.height + 9, pal::steel1);
    image.fillRect(r.x, r.y + r.height + 9, r.width, 1, pal::steel1);
}

// The palm's rock: a few lumps of stone lit from the upper left and turning away into shadow, dark and wet
// along the waterline, with the surf breaking round its foot in broken runs.
Image drawPalmRock() {
    Image rock(60, 22);
    struct Lump {
        double x, y, rx, ry;
    };
    for (const Lump& l : {Lump{18, 12, 12, 6}, Lump{30, 9, 13, 7}, Lump{43, 12, 12, 6}, Lump{30, 14, 23, 5}})
        rock.fillEllipse(l.x, l.y, l.rx, l.ry, pal::steel2);
    for (int y = 0; y < rock.height(); ++y)
        for (int x = 0; x < rock.width(); ++x) {
            if (!rock.opaqueAt(x, y)) continue;
            const bool lowerRight = (x - 30) * 0.4 + (y - 11) > 2;
            if (y >= 17) rock.set(x, y, pal::steel0);
            else if (lowerRight) rock.set(x, y, pal::steel1);
        }
    rock.rimShade(0, 0, rock.width(), rock.height(), pal::steel3, pal::steel0);
    rock.line(24, 6, 27, 11, pal::steel1);  // cracks between the lumps
    rock.line(36, 5, 35, 9, pal::steel1);
    Rng rng(78);
    for (int x = 4; x < rock.width() - 4;) {
        const int run = rng.range(2, 6), row = 19 + rng.range(0, 1);
        rock.fillRect(x, row, run, 1, rng.chance(0.7) ? pal::white : pal::sea3);
        x += run + rng.range(1, 3);
    }
    return rock;
}

void paintBeach(Image& image) {
    const int left = space.column(beachLeft), right = space.column(beachRight);
    static constexpr std::array sea{Band{horizonY, pal::sea3}, Band{84, pal::sea2}, Band{56, pal::sea1}};
    const PixelRect water = space.rect(beachLeft, shoreY, beachRight, horizonY);
    paintBands(image, space, water, sea);
    // Dry sand between the water's edge and the front of the beach, darker than the sand underfoot.
    const PixelRect dry = space.rect(beachLeft, groundY, beachRight, shoreY);
    image.fillRect(dry.x, dry.y, dry.width, dry.height, pal::sand1);
    image.fillRect(dry.x, dry.y, dry.width, 2, pal::sand0);  // wet where the waves last reached
    Rng rng(77);
    for (int i = 0; i < dry.width / 3; ++i) {  // footprints, shells and pebbles in the dry sand
        const int x = rng.range(dry.x, dry.x + dry.width - 3), y = rng.range(dry.y + 3, dry.y + dry.height - 1);
        const int length = rng.range(1, 3);
        image.fillRect(x, y, length, 1, rng.chance(0.6) ? pal::sand0 : pal::sand2);
    }
    for (int i = 0; i < 160; ++i) {
        const int x = rng.range(left, right - 6), y = rng.range(water.y + 2, water.y + water.height - 4);
        image.fillRect(x, y, rng.range(2, 6), 1, y < water.y + 14 ? pal::sky3 : pal::sea3);
    }
    // The palm's rock in the shallows, with surf around it.
    const LevelPicture& palm = level2::beach;
    const double rockX = space.column(palm.left()) + 38, rockY = space.row(palm.bottom()) + 5;
    image.blit(drawPalmRock(), static_cast<int>(rockX) - 30, static_cast<int>(rockY) - 12);
    // Foam where the sand meets the water.
    const int shore = space.row(shoreY) - 1;
    for (int x = left; x < right; ++x) image.fillRect(x, shore + ((x / 7) % 2), 1, 3, (x / 3) % 3 ? pal::white : pal::sea3);
    image.fillRect(left - 4, space.row(horizonY) - 30, 6, 30 + shore - space.row(horizonY), pal::sand1);
    // Sunshades planted in the sand behind the fight.
    for (const auto& [x, cloth] : {std::pair{1730, pal::red2}, std::pair{1860, pal::navy2}, std::pair{1990, pal::fire2}}) {
        const int col = space.column(static_cast<float>(x)), ground = space.row(groundY + 5), top = ground - 30;
        image.fillRect(col, top, 1, ground - top, pal::steel1);
        const std::array<PointF, 3> canopy{{{col - 14.0, top + 6.0}, {col + 0.5, top - 3.0}, {col + 15.0, top + 6.0}}};
        image.fillPolygon(canopy, cloth);
        for (int i = -12; i <= 12; i += 8) image.set(col + i, top + 5, pal::white);
    }
}

// Corrugated steel cladding: ribs lit on their left, streaked by rust below the eaves and dented here and there.
void paintCladding(Image& image, const PixelRect& shed, uint64_t seed) {
    Rng rng(seed);
    image.fillRect(shed.x, shed.y, shed.width, shed.height, pal::steel1);
    for (int x = shed.x; x < shed.x + shed.width; x += 4) {
        image.fillRect(x, shed.y, 1, shed.height, pal::steel2);
        image.fillRect(x + 2, shed.y, 1, shed.height, pal::steel0);
    }
    for (int i = 0; i < shed.width / 8; ++i) {
        const int x = shed.x + rng.range(0, shed.width - 2), length = rng.range(4, 30);
        for (int y = shed.y + 2; y < shed.y + 2 + length; ++y)
            if ((x + y) % 2 == 0) image.set(x, y, y < shed.y + 8 ? pal::rust1 : pal::rust0);
    }
    for (int i = 0; i < 4; ++i) {  // dents where forklifts hit it
        const int width = rng.range(5, 10), rise = rng.range(8, 16);
        image.ditherRect(shed.x + rng.range(0, shed.width - 10), shed.y + shed.height - rise, width, 4, pal::steel1,
                         pal::steel0, 0.5);
    }
    image.fillRect(shed.x, shed.y + shed.height - 1, shed.width, 1, pal::steel0);
    image.fillRect(shed.x + shed.width - 1, shed.y, 1, shed.height, pal::steel0);
}

void paintHarbourSide(Image& image) {
    // Warehouses with roller doors behind the second row of cars, then a chain fence up to the walkway.
    int index = 0;
    for (float x = beachRight; x < walkwayLeft - 40; x += 230, ++index) {
        Rng rng(static_cast<uint64_t>(x) * 3 + 1);
        const PixelRect shed = space.rect(x + 10, groundY, x + 210, 120);
        paintCladding(image, shed, rng.next());
        static constexpr std::array<Rgba, 3> roofs{pal::rust1, pal::steel1, pal::olive1};
        const Rgba roofColour = roofs[static_cast<size_t>(index) % roofs.size()];
        const std::array<PointF, 3> roof{{{shed.x - 4.0, double(shed.y)}, {shed.x + shed.width / 2.0, shed.y - 22.0},
                                          {shed.x + shed.width + 4.0, double(shed.y)}}};
        image.fillPolygon(roof, roofColour);
        for (int rx = shed.x; rx < shed.x + shed.width; rx += 6)  // roof sheets, shadowed towards the right
            image.line(rx, shed.y - 1, rx + (rx - shed.x - shed.width / 2) / 12, shed.y - 4, shadeDown(roofColour));
        image.line(shed.x - 4, shed.y, shed.x + shed.width / 2, shed.y - 22, pal::rust3);
        image.fillRect(shed.x - 4, shed.y, shed.width + 8, 1, pal::steel0);  // the gutter
        const int doorTop = space.row(80), ground = space.row(groundY);
        const int open = rng.range(0, 2);  // one door of the two stands part open, or none
        for (int d = 0; d < 2; ++d) {
            const int dx = shed.x + 24 + d * 96;
            image.fillRect(dx - 2, doorTop - 2, 64, 2, pal::steel0);  // the lintel
            image.fillRect(dx, doorTop, 60, ground - doorTop, pal::steel1);
            for (int y = doorTop; y < ground; y += 3) {
                image.fillRect(dx, y, 60, 1, pal::steel0);
                image.fillRect(dx, y + 1, 60, 1, pal::steel2);
            }
            if (d == open) {  // rolled up a way: the dark inside and crates stacked in it
                const int gap = rng.range(14, 24);
                image.fillRect(dx, ground - gap, 60, gap, pal::nearBlack);
                for (int c = 0; c < 3; ++c) {
                    const int cx = dx + 4 + c * 18, ch = rng.range(6, std::min(14, gap));
                    image.fillRect(cx, ground - ch, 14, ch, pal::khaki0);
                    image.fillRect(cx, ground - ch, 14, 1, pal::khaki1);
                }
            }
            for (int y = doorTop + 4; y < ground - 2; y += 7)  // rust bleeding from the slats
                if (rng.chance(0.5)) {
                    const int length = rng.range(2, 6);
                    image.fillRect(dx + rng.range(2, 56), y, 1, length, pal::rust0);
                }
        }
        // The yard's number over the doors, on a painted board.
        image.fillRect(shed.x + shed.width / 2 - 10, shed.y + 8, 20, 9, index % 2 ? pal::navy1 : pal::red1);
        image.fillRect(shed.x + shed.width / 2 - 10, shed.y + 8, 20, 1, pal::white);
        for (int k = 0; k <= index; ++k) image.fillRect(shed.x + shed.width / 2 - 7 + k * 4, shed.y + 10, 2, 5, pal::white);
    }
}

// A tree: a broad one whose crown is a cluster of lit clumps on a forked trunk, a poplar, a pine in tiers,
// or a low bush.
void paintTree(Image& image, int x, int base, int kind, Rng& rng) {
    auto clump = [&](double cx, double cy, double r) {
        image.fillCircle(cx, cy, r, pal::olive0);
        image.fillCircle(cx - 1, cy - 1, r - 1.2, pal::olive1);
        image.fillCircle(cx - r * 0.35, cy - r * 0.4, r * 0.45, pal::olive2);
    };
    switch (kind) {
    case 0: {
        const int height = rng.range(14, 24), r = rng.range(8, 12);
        image.fillRect(x, base - height, 3, height, pal::rust0);
        image.fillRect(x, base - height, 1, height, pal::rust1);
        image.line(x + 1, base - height + 6, x - 5, base - height - 2, pal::rust0);
        image.line(x + 2, base - height + 4, x + 7, base - height - 3, pal::rust0);
        const double cy = base - height - r * 0.6;
        // Clumps from the back and bottom up, so the lit ones at the top stand in front.
        for (int k = rng.range(4, 6); k > 0; --k) {
            const double size = r * rng.range(0.45, 0.7), y = cy + rng.range(-r * 0.5, r * 0.4);
            clump(x + 1 + rng.range(-r * 0.8, r * 0.8), y, size);
        }
        clump(x + 1 - r * 0.2, cy - r * 0.55, r * 0.55);
        break;
    }
    case 1: {
        const int height = rng.range(26, 36);
        image.fillRect(x, base - 10, 3, 10, pal::rust0);
        image.fillEllipse(x + 2, base - height / 2 - 8, 5.5, height / 2.0 + 2, pal::olive0);
        image.fillEllipse(x + 1, base - height / 2 - 10, 4, height / 2.0, pal::olive1);
        image.fillEllipse(x, base - height / 2 - 14, 2, height / 4.0, pal::olive2);
        break;
    }
    case 2: {
        const int tiers = rng.range(3, 4), width = rng.range(9, 13);
        image.fillRect(x, base - 8, 2, 8, pal::rust0);
        for (int t = 0; t < tiers; ++t) {
            const double y = base - 6 - t * 7, half = width - t * 2.5;
            image.fillPolygon(std::array<PointF, 3>{{{x - half, y}, {x + 1.0 + half, y}, {x + 1.0, y - 10}}}, pal::olive0);
            image.fillPolygon(std::array<PointF, 3>{{{x - half + 1, y - 1}, {x + 1.0, y - 1}, {x + 1.0, y - 9}}}, pal::olive1);
        }
        break;
    }
    default:
        for (int k = 0; k < 3; ++k) {
            const double size = rng.range(4.0, 6.0);
            const int y = base - 5 - rng.range(0, 2);
            clump(x - 6 + k * 6 + rng.range(-1, 1), y, size);
        }
    }
}

void paintFields(Image& image) {
    // Past the walkway: a field with a fence and a few trees, the outhouse at its far end.
    const PixelRect field = space.rect(walkwayRight, groundY, static_cast<float>(pictureWidth), 44);
    image.fillRect(field.x, field.y, field.width, field.height, pal::olive2);
    Rng rng(91);
    for (int row = field.y + 2; row < field.y + field.height; row += 3)  // furrows in broken runs of shadow
        for (int x = field.x + rng.range(0, 6); x < field.x + field.width;) {
            const int run = rng.range(4, 14);
            image.fillRect(x, row, run, 1, rng.chance(0.3) ? pal::olive0 : pal::olive1);
            x += run + rng.range(2, 8);
        }
    for (int i = 0; i < field.width / 3; ++i) {  // tufts and wild flowers
        const Rgba colour = rng.chance(0.8) ? pal::olive3 : rng.chance(0.5) ? pal::fire3 : pal::white;
        const int y = field.y + rng.range(0, field.height - 1);
        image.set(field.x + rng.range(0, field.width - 1), y, colour);
    }
    for (int i = 0; i < 12; ++i) {  // trees of a few kinds and sizes, lit from the upper left
        const int x = field.x + 20 + i * 36 + rng.range(0, 12), base = field.y + 6;
        paintTree(image, x, base, i % 4 == 3 ? 1 : rng.range(0, 3), rng);
        image.fillEllipse(x + 2, base, 9, 1.5, pal::olive1);  // its shadow on the grass
    }
    const int fenceTop = space.row(groundY + 16), ground = space.row(groundY);
    for (int x = field.x; x < field.x + field.width; x += 10) image.fillRect(x, fenceTop, 2, ground - fenceTop, pal::khaki1);
    image.fillRect(field.x, fenceTop + 3, field.width, 2, pal::khaki2);
    image.fillRect(field.x, fenceTop + 10, field.width, 2, pal::khaki2);
}

void paintGround(Image& image) {
    const PixelRect ground = space.rect(level2::groundBox);
    // The road: a kerb as the walking surface, asphalt with lane marks below it.
    paintBlock(image, {ground.x, ground.y, ground.width, 5}, kerb, Surface::bricks);
    paintBlockBody(image, {ground.x, ground.y + 5, ground.width, ground.height - 5}, materials::asphalt, Surface::grit, 3);
    for (int x = 0; x < pictureWidth; x += 40) image.fillRect(x, ground.y + 14, 20, 2, pal::fire3);
    // Sand instead of kerb and road along the beach.
    const PixelRect sand = space.rect(beachLeft, 0, beachRight, groundY);
    paintBlock(image, sand, materials::sand, Surface::grit, 4);
}

// Street lamps along the pavement of the town and the harbour side, standing in front of the far blocks.
void paintLamps(Image& image) {
    const int ground = space.row(groundY), top = space.row(groundY + 62);
    for (float x = 60; x < walkwayRight; x += 210) {
        if (x > beachLeft - 20 && x < beachRight) continue;
        const int col = space.column(x);
        image.fillRect(col, top, 2, ground - top, pal::steel0);
        image.fillRect(col - 1, ground - 4, 4, 4, pal::steel0);
        image.fillRect(col, top, 8, 2, pal::steel0);
        image.fillRect(col + 6, top + 2, 4, 2, pal::fire3);
    }
}

Image drawLevel2() {
    Image image(pictureWidth, pictureHeight);
    paintFarCity(image);
    // The town, the sheds and the fields stand behind the fight: they sit back into the haze, so the actors
    // read in front of them.
    Image behind(pictureWidth, pictureHeight);
    paintTown(behind);
    paintHarbourSide(behind);
    paintFields(behind);
    paintWalkwaySupports(behind);
    paintLamps(behind);
    haze(behind, {0, 0, pictureWidth, pictureHeight}, pal::sky3, 0.5, hazes::daylight);
    image.blit(behind, 0, 0);
    paintBeach(image);
    paintWalkwayDeck(image);
    paintLedges(image);
    paintGround(image);
    return image;
}

// A palm on its rock in the shallows, swaying in the sea wind.
Image drawBeach() {
    const LevelPicture& cell = level2::beach;
    const int w = static_cast<int>(cell.width), h = static_cast<int>(cell.height);
    Image image(w * cell.frameCount, h);
    for (int f = 0; f < cell.frameCount; ++f) {
        const int x0 = f * w;
        const double sway = std::sin(2 * M_PI * f / cell.frameCount);
        const double baseX = x0 + 40, baseY = h - 1, crownX = x0 + 50 + 3 * sway, crownY = 18;
        for (int i = 0; i <= 40; ++i) {  // a curved trunk, thinner towards the crown
            const double t = i / 40.0;
            const double x = baseX + (crownX - baseX) * t + 6 * std::sin(M_PI * t) * (1 - 0.3 * sway);
            const double y = baseY + (crownY - baseY) * t;
            const double r = 3.2 - 1.4 * t;
            image.fillCircle(x, y, r, (i / 3) % 2 ? pal::khaki1 : pal::khaki0);
        }
        for (int k = 0; k < 7; ++k) {  // fronds, drooping from the crown
            const double a = -M_PI + k * M_PI / 6 + 0.12 * std::sin(2 * M_PI * f / cell.frameCount - k * 0.7);
            for (int s = 0; s < 26; ++s) {
                const double t = s / 26.0;
                const double x = crownX + 30 * t * std::cos(a), y = crownY + 30 * t * std::sin(a) + 18 * t * t;
                image.fillCircle(x, y, 2.2 * (1 - t) + 0.6, s % 5 == 0 ? pal::olive3 : pal::olive1);
                if (s % 3 == 0) image.set(static_cast<int>(x), static_cast<int>(y + 2), pal::olive0);
            }
        }
        image.fillCircle(crownX - 2, crownY + 3, 2.5, pal::rust1);
        image.fillCircle(crownX + 2, crownY + 4, 2.5, pal::rust0);
    }
    return image;
}

const GroupRegistration registration("levels.level2", [](const Output& out) {
    out.texture("level2.bmp", drawLevel2());
    out.texture("beach.bmp", drawBeach());
});
}
