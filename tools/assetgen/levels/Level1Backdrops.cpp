// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level1Art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace level1art {

namespace {
constexpr float bayFactor = level1::background2.factor, fortressFactor = level1::background3.factor;
constexpr float viewHalfWidth = 152;

// The view's centre when the far bay's right edge stands over the fortress backdrop's column `column`.
float viewXWithBayEdgeOver(float column) {
    return (level1::background2.picture.right() - level1::background3.picture.left() - column) / (fortressFactor - bayFactor);
}
// The views in which that edge is on the screen at all.
constexpr float bayEdgeFirstInView = (level1::background2.picture.right() - viewHalfWidth) / (1 - bayFactor);
constexpr float bayEdgeLastInView = (level1::background2.picture.right() + viewHalfWidth) / (1 - bayFactor);
}

std::pair<float, float> fortressSeamColumns() {
    const float a = level1::background2.picture.right() - level1::background3.picture.left();
    return {a - (fortressFactor - bayFactor) * bayEdgeLastInView, a - (fortressFactor - bayFactor) * bayEdgeFirstInView};
}

void paintBulkhead(Image& image, const PictureSpace& space, float floor) {
    const int left = std::max(0, space.column(bulkheadLeft)), right = std::min(image.width(), space.column(bulkheadRight));
    const int bottom = std::min(image.height(), space.row(floor));
    for (int x = left; x < right; ++x) {
        const int u = static_cast<int>(space.worldX(x) - bulkheadLeft), width = static_cast<int>(bulkheadRight - bulkheadLeft);
        // Across the frame: a dark edge, a lit flange, the web, a shaded flange and the dark edge again.
        const Rgba face = u < 1 || u >= width - 1 ? pal::nearBlack : u < 3 ? pal::steel2 : u < 5 ? pal::steel1
                        : u >= width - 4 ? pal::nearBlack : u == 5 || u == width - 5 ? pal::steel0 : pal::navy0;
        for (int y = 0; y < bottom; ++y) {
            const int height = static_cast<int>(std::floor(space.worldY(y)));
            Rgba c = face;
            if ((u == 6 || u == width - 6) && height % 8 == 0) c = pal::steel3;  // rivets down the flanges
            else if ((u == 6 || u == width - 6) && height % 8 == 7) c = pal::steel0;
            const int brace = height % 48;  // a brace plate across the web every so often, lit on top
            if (u >= 5 && u < width - 4 && brace < 4) c = brace == 3 ? pal::steel2 : brace == 0 ? pal::nearBlack : pal::steel1;
            image.set(x, y, c);
        }
    }
}

float fortressSkyShift(float column) {
    const float viewX = std::clamp(viewXWithBayEdgeOver(column), bayEdgeFirstInView, bayEdgeLastInView);
    return (fortressFactor - bayFactor) * viewRiseAt(viewX);
}

}

// The harbour's parallax backdrops. The farthest two are pale and blue, the fortress in the middle
// distance is darker navy, and the back wall of the boss arena is the darkest and least contrasted.
namespace {
using namespace level1art;

constexpr float horizonY = 84;

int frameWidth(const LevelPicture& p) { return static_cast<int>(p.width); }
int frameHeight(const LevelPicture& p) { return static_cast<int>(p.height); }

// Sky and far sea in the backdrop's own space, so neighbouring backdrops and the level picture meet.
void paintSkyAndSea(Image& image, const PictureSpace& space, PixelRect area, std::span<const Band> sea) {
    const int horizon = space.row(horizonY);
    paintBands(image, space, {area.x, area.y, area.width, horizon - area.y}, harbourSky(), backdropSkySoftRows);
    const int cloudBottom = horizon - 40;
    paintClouds(image, {area.x, area.y, area.width, cloudBottom - area.y}, area.width / 90 + 1, pal::sky3, pal::sky2,
                static_cast<uint64_t>(area.width));
    paintBands(image, space, {area.x, horizon, area.width, area.y + area.height - horizon}, sea);
}

void paintFarHills(Image& image, int left, int right, int horizon, double phase, Rgba body, Rgba lit) {
    for (int x = left; x < right; ++x) {
        const double h = 8 + 6 * std::sin(x / 53.0 + phase) + 3 * std::sin(x / 17.0 + 2 * phase);
        const int top = horizon - static_cast<int>(std::lround(std::max(1.0, h)));
        image.fillRect(x, top, 1, horizon - top, body);
        image.set(x, top, lit);
    }
}

void paintGlints(Image& image, PixelRect area, int frame, int frames, Rgba colour, uint64_t seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = area.x + rng.range(0, area.width - 6), y = area.y + rng.range(1, area.height - 2);
        const int phase = rng.range(0, frames - 1);
        // Each glint swells and fades once per loop, so the strip loops without a jump.
        const int step = (frame + phase) % frames;
        const int length = step < frames / 2 ? step + 1 : frames - step;
        image.fillRect(x + (4 - length / 2), y, length, 1, colour);
    }
}

constexpr std::array farSea{Band{horizonY, pal::sky2}, Band{80, pal::sea3}, Band{62, pal::sea2}};

// The far bay, common to the two farthest backdrops: sky, hills along the horizon and a glittering sea.
Image drawFarBay(const ParallaxPicture& bg, double hillPhase, int glints, uint64_t seed) {
    const PictureSpace space = backdropSpace(bg);
    Image image(frameWidth(bg.picture), frameHeight(bg.picture));
    paintSkyAndSea(image, space, {0, 0, image.width(), image.height()}, farSea);
    const int horizon = space.row(horizonY);
    paintFarHills(image, 0, image.width(), horizon, hillPhase, pal::sky2, pal::sky3);
    paintGlints(image, {0, horizon + 2, image.width(), image.height() - horizon - 2}, 0, 8, pal::sky3, seed, glints);
    return image;
}

int horizonRow(const ParallaxPicture& bg) { return backdropSpace(bg).row(horizonY); }

Image drawBackground1() {
    Image image = drawFarBay(level1::background1, 0.4, 50, 12);
    const int horizon = horizonRow(level1::background1);
    paintSkyline(image, 20, image.width() - 30, horizon, {6, 26, 7, 16, pal::sky1, pal::sky2, pal::sky2}, 11);
    return image;
}

Image drawBackground2() {
    Image image = drawFarBay(level1::background2, 2.1, 140, 15);
    const int horizon = horizonRow(level1::background2);
    paintSkyline(image, 0, 260, horizon, {6, 30, 7, 18, pal::sky1, pal::sky2, pal::sky2}, 13);
    paintSkyline(image, 520, 700, horizon, {4, 18, 8, 20, pal::sky1, pal::sky2, pal::sky2}, 14);
    for (int x : {300, 360, 430, 480}) paintCrane(image, x, horizon, 38 + (x % 7) * 2, 40, pal::sky0);
    paintShip(image, 318, horizon + 4, 70, pal::sky0, pal::sky1);
    paintShip(image, 560, horizon + 10, 90, pal::sky0, pal::sky1);
    // A headland with a lighthouse closes the bay towards the fortress.
    const std::array<PointF, 4> headland{{{740, double(horizon)}, {800, horizon - 26.0}, {868, horizon - 30.0},
                                          {868, double(horizon + 2)}}};
    image.fillPolygon(headland, pal::sky1);
    image.fillRect(826, horizon - 56, 7, 28, pal::sky3);
    for (int y = horizon - 50; y < horizon - 28; y += 8) image.fillRect(826, y, 7, 3, pal::sky0);
    image.fillRect(824, horizon - 60, 11, 4, pal::sky0);
    return image;
}

// The fortress backdrop's sky, column by column in the far bay's bands as they stand when the bay's right
// edge passes over that column. Clouds keep to the columns that edge never crosses in view, so none is cut.
// The bands fade softly, so where they drift down across the columns the edge sweeps they read as haze.
void paintFortressSky(Image& image, int horizon) {
    const LevelPicture& p = level1::background3.picture;
    const float top = p.top() + level1::background3.factor * usualViewY;
    for (int x = 0; x < image.width(); ++x)
        paintBands(image, PictureSpace(p.left(), top + fortressSkyShift(static_cast<float>(x))), {x, 0, 1, horizon},
                   harbourSky(), backdropSkySoftRows);
    // Nor do they reach the rows where the level picture's own sky begins over the ramp.
    const int clearOfSeam = static_cast<int>(fortressSeamColumns().second) + 8, cloudTop = 40, cloudBottom = horizon - 40;
    paintClouds(image, {clearOfSeam, cloudTop, image.width() - clearOfSeam, cloudBottom - cloudTop}, 1, pal::sky3, pal::sky2, 317);
}

// The fortress on its island in the middle distance: a flag flies, smoke rises and the sea glitters.
Image drawBackground3() {
    const LevelPicture& cell = level1::background3.picture;
    const int w = frameWidth(cell), h = frameHeight(cell), frames = cell.frameCount;
    const PictureSpace space = backdropSpace(level1::background3);
    static constexpr std::array nearSea{Band{horizonY, pal::sea3}, Band{76, pal::sea2}, Band{56, pal::sea1}};
    Image frame0(w, h);
    const int horizon = space.row(horizonY);
    paintFortressSky(frame0, horizon);
    paintBands(frame0, space, {0, horizon, w, h - horizon}, nearSea);
    paintFarHills(frame0, 0, w, horizon, 4.0, pal::sky2, pal::sky3);
    // The island's rocks, then the walls and towers on it.
    const std::array<PointF, 6> island{{{20, horizon + 6.0}, {60, horizon - 14.0}, {120, horizon - 22.0},
                                        {250, horizon - 20.0}, {300, horizon - 8.0}, {317, horizon + 8.0}}};
    frame0.fillPolygon(island, pal::sky0);
    const int wallTop = horizon - 58;
    frame0.fillRect(70, wallTop, 220, horizon - 20 - wallTop, pal::sky0);
    frame0.fillRect(70, wallTop, 220, 2, pal::sky1);
    for (int x = 70; x < 290; x += 10) frame0.fillRect(x, wallTop - 4, 6, 4, pal::sky0);
    for (int x : {60, 150, 270}) {
        frame0.fillRect(x, wallTop - 30, 28, 30 + 10, pal::sky0);
        frame0.fillRect(x, wallTop - 30, 3, 40, pal::sky1);
        for (int bx = x; bx < x + 28; bx += 7) frame0.fillRect(bx, wallTop - 34, 4, 4, pal::sky0);
        frame0.fillRect(x + 11, wallTop - 20, 5, 8, pal::navy2);
    }
    for (int x = 90; x < 280; x += 22) frame0.fillRect(x, wallTop + 12, 6, 8, pal::navy2);
    const int stackX = 210, stackTop = wallTop - 44;
    frame0.fillRect(stackX, stackTop, 9, 44, pal::sky0);
    frame0.fillRect(stackX, stackTop, 9, 2, pal::navy2);
    frame0.fillRect(stackX, stackTop, 2, 44, pal::sky1);
    const int mastX = 163, mastTop = wallTop - 58;
    frame0.fillRect(mastX, mastTop, 1, 28, pal::navy2);

    Image image(w * frames, h);
    for (int f = 0; f < frames; ++f) {
        const int x0 = f * w;
        image.blit(frame0, x0, 0);
        const double phase = 2 * M_PI * f / frames;
        for (int i = 0; i < 16; ++i) {  // the flag, rippling
            const int dy = static_cast<int>(std::lround(1.5 * std::sin(phase - i * 0.5)));
            image.fillRect(x0 + mastX + 1 + i, mastTop + 1 + dy, 1, 9, i < 5 ? pal::red1 : pal::red2);
        }
        for (int p = 0; p < 4; ++p) {  // smoke puffs rising and spreading, one step a frame
            const double t = (p + static_cast<double>(f) / frames) / 4;
            const double cx = stackX + 4.5 + 26 * t, cy = stackTop - 1 - 40 * t;
            // Small as it leaves the stack and again as it thins out, so the loop has no jump.
            const double r = 2 + 6 * std::sin(M_PI * t);
            image.fillCircle(x0 + cx + 1, cy + 1, r, pal::sky2);
            image.fillCircle(x0 + cx, cy, r, pal::sky3);
        }
        paintGlints(image, {x0, horizon + 3, w, h - horizon - 3}, f, frames, pal::sky3, 31, 70);
    }
    return image;
}

// The back wall's plating: panels of slightly different age, lit along their left seam, bolted at the corners
// and stained where water runs down from the pipes.
void paintLairPlating(Image& image, int w, int h) {
    Rng rng(44);
    for (int x = 0; x < w; x += 32)
        for (int y = 0; y < h; y += 48) {
            const double age = rng.unit();
            if (age < 0.35) image.ditherRect(x + 2, y + 2, 29, 45, pal::navy0, pal::navy1, 0.25);
            else if (age < 0.5) image.ditherRect(x + 2, y + 2, 29, 45, pal::navy0, pal::nearBlack, 0.25);
            for (const auto& [bx, by] : {std::pair{x + 4, y + 4}, std::pair{x + 28, y + 4}, std::pair{x + 4, y + 44}, std::pair{x + 28, y + 44}}) {
                image.set(bx, by, pal::steel1);
                image.set(bx + 1, by + 1, pal::nearBlack);
            }
            if (rng.chance(0.5)) {  // a stain running down from the top seam
                const int sx = x + rng.range(6, 26), length = rng.range(8, 30);
                for (int k = 0; k < length; ++k)
                    if ((sx + k) % 2 == 0) image.set(sx, y + 3 + k, k < 4 ? pal::rust0 : pal::nearBlack);
            }
        }
    for (int x = 0; x < w; x += 32) {
        image.fillRect(x, 0, 1, h, pal::nearBlack);
        image.fillRect(x + 1, 0, 1, h, pal::navy1);
    }
    for (int y = 40; y < h; y += 48) {
        image.fillRect(0, y, w, 2, pal::steel0);
        image.fillRect(0, y, w, 1, pal::navy1);
    }
}

// A pipe along the wall, round in section: lit on top, dark beneath, held by brackets.
void paintLairPipe(Image& image, int y, int thickness, int w) {
    image.fillRect(0, y, w, thickness, pal::steel0);
    image.fillRect(0, y, w, 1, pal::steel1);
    image.fillRect(0, y + thickness - 1, w, 1, pal::nearBlack);
    for (int x = 10; x < w; x += 40) {
        image.fillRect(x, y - 1, 3, thickness + 2, pal::steel1);
        image.fillRect(x + 2, y - 1, 1, thickness + 2, pal::nearBlack);
    }
}

}  // namespace

void level1art::paintLairWall(Image& image) {
    const int w = image.width(), h = image.height();
    image.fillRect(0, 0, w, h, pal::navy0);
    paintLairPlating(image, w, h);
    // Pipes along the top, and a grille over the floor line with hazard paint above it.
    paintLairPipe(image, 14, 6, w);
    paintLairPipe(image, 26, 4, w);
    for (int x = 0; x < w; x += 4) image.fillRect(x, h - 22, 2, 22, pal::nearBlack);
    image.fillRect(0, h - 24, w, 2, pal::steel1);
    for (int x = 0; x < w; ++x)
        for (int y = h - 30; y < h - 26; ++y) image.set(x, y, ((x + y) / 4) % 2 ? pal::rust1 : pal::navy0);
}

namespace {

// The back wall of the boss arena: dark plating, a turning vent fan and a run of chasing lamps.
Image drawBackground4() {
    const LevelPicture& cell = level1::background4.picture;
    const int w = frameWidth(cell), h = frameHeight(cell), frames = cell.frameCount;
    Image frame0(w, h);
    paintLairWall(frame0);
    frame0.fillCircle(220, 17, 5, pal::rust1);  // a valve wheel on the upper pipe
    frame0.fillCircle(220, 17, 3, pal::steel0);
    frame0.set(218, 15, pal::rust3);
    const double fanX = w / 2.0, fanY = 92, fanR = 34;
    // The fan's housing: a steel ring lit on its upper left, in shadow on its lower right.
    frame0.fillCircle(fanX, fanY, fanR + 5, pal::steel0);
    for (int y = static_cast<int>(fanY - fanR - 5); y <= fanY + fanR + 5; ++y)
        for (int x = static_cast<int>(fanX - fanR - 5); x <= fanX + fanR + 5; ++x) {
            const double dx = x - fanX, dy = y - fanY, r = std::hypot(dx, dy);
            if (r < fanR + 1 || r > fanR + 5) continue;
            const double facing = -(dx + dy) / (r * std::sqrt(2.0));
            if (facing > 0.45) frame0.set(x, y, (x + y) % 2 || facing > 0.8 ? pal::steel1 : pal::steel0);
            else if (facing < -0.45) frame0.set(x, y, pal::nearBlack);
        }
    for (int b = 0; b < 8; ++b) {  // the housing's bolts
        const double a = b * M_PI / 4;
        frame0.set(static_cast<int>(fanX + (fanR + 3) * std::cos(a)), static_cast<int>(fanY + (fanR + 3) * std::sin(a)), pal::steel2);
    }
    frame0.fillCircle(fanX, fanY, fanR, pal::nearBlack);
    paintBulkhead(frame0, PictureSpace(cell), cell.bottom());

    Image image(w * frames, h);
    for (int f = 0; f < frames; ++f) {
        const int x0 = f * w;
        image.blit(frame0, x0, 0);
        // Four blades: a quarter turn per loop, so the last frame leads into the first. Each blade's leading
        // edge catches the light.
        for (int b = 0; b < 4; ++b) {
            const double a = b * M_PI / 2 + (M_PI / 2) * f / frames;
            const std::array<PointF, 3> blade{{{x0 + fanX, fanY},
                                               {x0 + fanX + fanR * std::cos(a - 0.35), fanY + fanR * std::sin(a - 0.35)},
                                               {x0 + fanX + fanR * std::cos(a + 0.35), fanY + fanR * std::sin(a + 0.35)}}};
            image.fillPolygon(blade, pal::navy1);
            image.line(static_cast<int>(x0 + fanX), static_cast<int>(fanY), static_cast<int>(blade[2].x), static_cast<int>(blade[2].y), pal::navy2);
        }
        // A guard of thin bars in front of the blades.
        for (int gy = static_cast<int>(fanY - fanR) + 6; gy < fanY + fanR; gy += 8)
            for (int gx = static_cast<int>(fanX - fanR); gx <= fanX + fanR; ++gx)
                if (std::hypot(gx - fanX, gy - fanY) < fanR) image.set(x0 + gx, gy, pal::steel0);
        image.fillCircle(x0 + fanX, fanY, 5, pal::steel1);
        image.fillCircle(x0 + fanX - 1, fanY - 1, 2, pal::steel2);
        for (int i = 0; i < 9; ++i) {
            const int lx = x0 + 15 + i * 31;
            const bool lit = (i + f) % 4 == 0;
            image.fillRect(lx - 1, 43, 7, 5, pal::nearBlack);  // the lamp's cage
            image.fillRect(lx, 44, 5, 3, lit ? pal::fire2 : pal::rust0);
            if (lit) {
                image.fillRect(lx + 1, 43, 3, 1, pal::fire3);
                image.ditherRect(lx - 2, 48, 9, 3, pal::navy0, pal::rust1, 0.25);  // its glow on the wall below
            }
        }
    }
    return image;
}

const GroupRegistration registration("levels.level1.backdrops", [](const Output& out) {
    out.texture("background1.bmp", drawBackground1());
    out.texture("background2.bmp", drawBackground2());
    out.texture("background3.bmp", drawBackground3());
    out.texture("background4.bmp", drawBackground4());
});
}
