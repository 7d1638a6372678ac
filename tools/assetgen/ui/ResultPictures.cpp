// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "ui/PictureStyle.h"
#include "ui/Scenery.h"

#include <array>
#include <cmath>

namespace {

using namespace picturestyle;

void flames(Image& image, int x, int baseY, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        const double fx = x + rng.range(-6.0, 6.0), h = rng.range(5.0, 11.0);
        image.fillPolygon(std::array<PointF, 3>{{{fx - 3, baseY + 0.0}, {fx + 3, baseY + 0.0}, {fx + rng.range(-2.0, 2.0), baseY - h}}}, pal::fire1);
        image.fillPolygon(std::array<PointF, 3>{{{fx - 1.5, baseY + 0.0}, {fx + 1.5, baseY + 0.0}, {fx, baseY - h * 0.55}}}, pal::fire2);
    }
}

// A fallen soldier's rifle planted in the ground with his helmet on the stock.
void fallenRifle(Image& image, int x, int baseY, Rgba c, Rgba rim) {
    image.fillRect(x, baseY - 26, 2, 26, c);
    image.fillRect(x - 1, baseY - 14, 4, 5, c);
    image.fillEllipse(x + 1.0, baseY - 27.0, 5.5, 4.0, c);
    image.fillRect(x - 5, baseY - 27, 13, 2, c);
    for (int i = -3; i <= 3; ++i) image.set(x + 1 + i, baseY - 31 + (i * i) / 4, rim);
}

// Sparks blown up off the fires, drifting across the dark: two-pixel streaks, the hottest lowest.
void sparks(Image& image, int bottom, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const int x = rng.range(0, width - 3), y = rng.range(4, bottom);
        const Rgba c = y > bottom * 2 / 3 ? pal::fire2 : y > bottom / 3 ? pal::fire1 : pal::fire0;
        if (rng.chance(0.5)) image.fillRect(x, y, 2, 1, c);
        else image.line(x, y, x + 1, y - 1, c);
    }
}

// A shell crater in the dark ground, its far rim lit by the fires.
void crater(Image& image, int cx, int cy, int r, Rgba rim) {
    image.fillEllipse(cx + 0.5, cy + 0.5, r, r * 0.28, pal::nearBlack);
    for (int dx = -r + 2; dx <= r - 2; ++dx)
        image.set(cx + dx, cy - static_cast<int>(r * 0.28 * std::sqrt(1 - dx * dx / double(r * r))), rim);
}

// The pall of smoke over the burning town: its underside hangs in billows, lit red by the fires below, so
// the black sky above "GAME OVER" ends in cloud rather than in a straight band.
void smokePall(Image& image) {
    Rng rng(0x6a3f);
    const auto drift = scenery::ridgeProfile(width, 58, 3, 40, rng);
    for (int x = 0; x < width; ++x) {
        const double lobe = std::sqrt(std::abs(std::sin(x * M_PI / 23 + 0.4 * std::sin(x / 37.0))));
        const int bottom = drift[static_cast<size_t>(x)] + static_cast<int>(std::lround(8 * lobe));
        image.fillRect(x, 0, 1, bottom, pal::nearBlack);
        image.set(x, bottom, pal::rust0);
        if ((x + bottom) % 2 == 0) image.set(x, bottom + 1, pal::rust0);
        if (bottom > 60) image.set(x, bottom - 1, pal::soot);
    }
}

// Game over and, behind its retry menu, the result of a survival run: "GAME OVER" across the top third,
// a dark band for the texts (the time in rows 76 to 85, the menus from row 111 to 143) and the lost
// battlefield below: a town burning on the horizon, smoke and sparks over it, and in front the wrecks,
// craters and the rifles of the fallen.
Image gameOver() {
    Image image(width, height, pal::nearBlack);
    Rng rng(0x6a3e);
    constexpr Rgba embers[] = {pal::nearBlack, pal::nearBlack, pal::nearBlack, pal::red0, pal::red0, pal::rust0, pal::rust1, pal::fire0};
    scenery::sky(image, 0, 172, embers);
    smokePall(image);
    scenery::smoke(image, 232, 166, 120, pal::smoke0, pal::smoke1, rng);
    scenery::smoke(image, 40, 170, 90, pal::smoke0, pal::smoke1, rng);
    scenery::smoke(image, 150, 168, 60, pal::smoke0, pal::smoke0, rng);
    scenery::smoke(image, 286, 170, 70, pal::smoke0, pal::smoke0, rng);
    sparks(image, 165, 90, rng);
    const auto far = scenery::ridgeProfile(width, 164, 6, 64, rng);
    scenery::fillBelow(image, far, 174, pal::red0);
    scenery::ruins(image, -6, width + 6, 172, 50, pal::nearBlack, pal::red0, pal::fire1, rng);
    flames(image, 30, 140, rng);
    flames(image, 276, 136, rng);
    const auto ground = scenery::ridgeProfile(width, 176, 4, 32, rng);
    scenery::fillBelow(image, ground, height, pal::nearBlack);
    for (size_t x = 0; x < ground.size(); ++x) image.set(static_cast<int>(x), ground[x], pal::rust0);
    // The ground nearest the fires glows; further forward it is churned earth in the dark.
    scenery::groundTexture(image, {0, 176, width, 14}, pal::nearBlack, pal::red0, pal::rust1, 1.0, rng);
    scenery::groundTexture(image, {0, 186, width, height - 186}, pal::nearBlack, pal::red0, pal::rust1, 0.8, rng);
    scenery::groundTexture(image, {0, 186, width, height - 186}, pal::nearBlack, pal::rust0, pal::rust1, 0.5, rng);
    crater(image, 70, 206, 18, pal::rust1);
    crater(image, 190, 214, 13, pal::rust1);
    crater(image, 276, 208, 10, pal::rust0);
    // The wreck stands out from the ruins behind it by the firelight on its upper left.
    scenery::tank(image, 231, 177, true, pal::rust0);
    scenery::tank(image, 232, 178, true, pal::nearBlack);
    flames(image, 226, 160, rng);
    flames(image, 40, 176, rng);
    // The fallen's rifles stand in the ground in front, lit by the fires.
    fallenRifle(image, 112, 192, pal::rust0, pal::rust2);
    fallenRifle(image, 160, 204, pal::rust0, pal::rust2);
    fallenRifle(image, 24, 218, pal::rust0, pal::rust2);
    scenery::sandbags(image, 138, 179, 5, 2, pal::nearBlack, pal::rust0);
    scenery::sandbags(image, 250, 225, 7, 3, pal::nearBlack, pal::rust0);
    scenery::barbedWire(image, 196, 250, 186, pal::nearBlack);
    scenery::barbedWire(image, 6, 70, 192, pal::nearBlack);

    lettering::draw(image, centreX, 20, "GAME OVER", heading(3, emberFace, pal::fire3, pal::red1, pal::red0));
    panels::panel(image, 44, 101, 216, 51, {pal::nearBlack, pal::rust0, pal::rust1, pal::red0, pal::nearBlack, 3, pal::rust2});
    return image;
}

// The result of a won run, with the player's initials entered in the middle: the title of the mode at
// row 44, score and time, then "NAME", the markers and the three letters from row 108 to 149.
Image victory() {
    Image image(width, height, pal::sea2);
    Rng rng(0x71c7);
    constexpr Rgba morning[] = {pal::sky0, pal::sky1, pal::sky1, pal::sky2, pal::sky3};
    scenery::sky(image, 0, 150, morning);
    scenery::cloud(image, 26, 70, 44, rng);
    scenery::cloud(image, 282, 52, 36, rng);
    scenery::cloud(image, 30, 132, 30, rng);
    scenery::cloud(image, 276, 126, 50, rng);
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{24, 40}, {34, 46}, {270, 86}, {282, 80}}}) {
        image.line(x - 2, y - 1, x, y, pal::steel1);
        image.line(x, y, x + 2, y - 1, pal::steel1);
    }
    const auto island = scenery::ridgeProfile(width, 144, 10, 64, rng);
    for (size_t x = 0; x < island.size(); ++x)
        if (x > 200) image.fillRect(static_cast<int>(x), island[x], 1, 150 - island[x], pal::olive1);
    image.fillRect(0, 150, width, 30, pal::sea2);
    for (int i = 0; i < 120; ++i) {
        const int y = rng.range(151, 179), length = rng.range(2, 6);
        image.fillRect(rng.range(0, width - 4), y, length, 1, y < 160 ? pal::sea3 : pal::sea1);
    }
    const auto beach = scenery::ridgeProfile(width, 184, 3, 32, rng);
    scenery::fillBelow(image, beach, height, pal::sand2);
    for (size_t x = 0; x < beach.size(); ++x) image.set(static_cast<int>(x), beach[x], pal::sand3);
    for (int i = 0; i < 90; ++i) {
        const int y = rng.range(190, height - 1);
        const Rgba colour = rng.chance(0.7) ? pal::sand1 : pal::sand3;
        const int length = rng.range(2, 5);
        image.fillRect(rng.range(0, width - 4), y, length, 1, colour);
    }
    scenery::palm(image, 20, 200, 92, 16, pal::khaki0, pal::olive1);
    scenery::palm(image, 284, 204, 80, -14, pal::khaki0, pal::olive1);
    // Our flag raised on the island.
    image.fillRect(262, 104, 1, 40, pal::steel1);
    image.fillRect(263, 104, 18, 11, pal::navy1);
    image.fillRect(263, 104, 18, 1, pal::navy2);
    scenery::star(image, 271.5, 109.5, 4.5, pal::fire2);

    lettering::draw(image, centreX, 8, "MISSION COMPLETE", heading(2, goldFace, pal::white, pal::rust1, pal::rust0));
    panels::panel(image, 56, 36, 192, 120, textPanel);
    panels::recess(image, 116, 104, 72, 48, pal::navy1, pal::nearBlack, pal::steel1);
    return image;
}

// The table of one mode's ten best results: the mode's title on a plate (rows 28 to 37) and ten rows on
// alternating stripes (row k in rows 53 + 16k to 60 + 16k, up to 160 pixels wide), on a camouflage wall.
Image leaderboardTable() {
    Image image(width, height, pal::olive0);
    Rng rng(0x1eade);
    constexpr Rgba woodland[] = {pal::olive1, pal::khaki1, pal::khaki0, pal::olive0, pal::nearBlack};
    scenery::camouflage(image, woodland, rng);
    panels::panel(image, 64, 20, 176, 25, textPanel);
    panels::panel(image, 48, 44, 208, 170, textPanel);
    for (int k = 0; k < 10; ++k) {
        const int top = 49 + 16 * k;
        image.fillRect(53, top, 198, 16, k % 2 ? pal::navy0 : pal::navy1);
    }
    // Gold, silver and bronze beside the first three places.
    constexpr std::array<std::array<Rgba, 2>, 3> podium{{{pal::fire2, pal::fire3}, {pal::steel2, pal::steel3}, {pal::rust2, pal::rust3}}};
    for (int k = 0; k < 3; ++k) {
        image.fillCircle(62.5, 57.0 + 16 * k, 3.5, podium[k][0]);
        image.fillCircle(62.0, 56.5 + 16 * k, 1.5, podium[k][1]);
    }
    for (int i = 0; i < 3; ++i) {
        for (double x : {24.5, 279.5}) {
            scenery::star(image, x, 90.5 + 34 * i, 10, pal::nearBlack);
            scenery::star(image, x - 1, 89.5 + 34 * i, 9, pal::khaki2);
        }
    }
    return image;
}

const GroupRegistration results("ui.results", [](const Output& out) {
    out.texture("gameover.bmp", gameOver());
    out.texture("leaderboard1.bmp", victory());
    out.texture("leaderboard2.bmp", leaderboardTable());
});

}  // namespace
