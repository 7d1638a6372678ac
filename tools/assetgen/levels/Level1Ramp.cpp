// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Rng.h"
#include "levels/Level1Art.h"

#include <algorithm>
#include <array>
#include <cmath>

// The fortress ramp: behind the steps its keep rises against the sky, in front of the actors the steps'
// and walls' faces, a shade darker. Both animate: lamps on the keep and the step fronts chase upward.
namespace {
using namespace level1art;

constexpr int frames = 8;
constexpr float floorY = level1::rampBoxes.back().top();
const LevelPicture& boss = level1::bossSprite;

// A lamp of a chase: it flares on its own frame and fades over the next two, so every frame of the loop
// differs from the one before and the last leads into the first.
Rgba lampGlow(int framesSinceLit) {
    static constexpr std::array<Rgba, 3> fading{pal::fire3, pal::fire2, pal::rust1};
    const int age = ((framesSinceLit % frames) + frames) % frames;
    return age < static_cast<int>(fading.size()) ? fading[age] : pal::rust0;
}

// The keep's outline over the steps, from the bottom-left, as world points.
// Its last step rises to the top of the picture just right of where the far fortress backdrop ends, so the
// level picture's own sky never meets that backdrop's in view.
constexpr std::array<PointF, 8> keepOutline{{{3372, 31}, {3372, 118}, {3452, 118}, {3452, 168}, {3530, 168},
                                             {3530, 303}, {3769, 303}, {3769, 31}}};

void paintKeep(Image& image, const PictureSpace& space) {
    std::array<PointF, keepOutline.size()> outline{};
    for (size_t i = 0; i < keepOutline.size(); ++i)
        outline[i] = {keepOutline[i].x - space.worldX(0) + 0.5, space.worldY(0) + 0.5 - keepOutline[i].y};
    image.fillPolygon(outline, pal::steel1);
    // Battlements along each roof, coursed plating, and dark arrow slits.
    for (size_t i = 1; i + 1 < keepOutline.size(); i += 2) {
        const int row = space.row(static_cast<float>(keepOutline[i].y));
        const int left = space.column(static_cast<float>(keepOutline[i].x));
        const int right = space.column(static_cast<float>(keepOutline[i + 1].x));
        image.fillRect(left, row, right - left, 2, pal::steel2);
        for (int x = left; x < right - 4; x += 10) image.fillRect(x, row - 5, 6, 5, pal::steel1);
        for (int x = left; x < right - 4; x += 10) image.fillRect(x, row - 5, 6, 1, pal::steel2);
        for (int x = left + 8; x < right - 8; x += 18) image.fillRect(x, row + 12, 3, 9, pal::steel0);
    }
    // Plates of different age between the buttresses, a course at a time: most as built, some newer and
    // paler, some stained darker, so the long faces are not one flat grey.
    Rng rng(3372);
    for (int y = 9; y < image.height(); y += 12)
        for (int x = 30; x < image.width(); x += 46) {
            const double age = rng.unit();
            if (age > 0.3) continue;
            const Rgba other = age < 0.15 ? pal::steel2 : pal::steel0;
            for (int py = y; py < y + 11; ++py)
                for (int px = x + 6; px < x + 46; ++px)
                    if (image.get(px, py) == pal::steel1 && px % 2 == 0 && py % 2 == 1) image.set(px, py, other);
        }
    // Tall slits in the keep's upper storeys, their sills catching the light.
    const int tower = space.column(3530), towerTop = space.row(303);
    for (int y = towerTop + 40; y < space.row(190); y += 44)
        for (int x = tower + 16; x + 4 < space.column(3769); x += 46) {
            image.fillRect(x, y, 3, 11, pal::steel0);
            image.fillRect(x - 1, y + 11, 5, 1, pal::steel2);
        }
    for (int y = 8; y < image.height(); y += 12)
        for (int x = 0; x < image.width(); ++x)
            if (image.get(x, y) == pal::steel1) image.set(x, y, pal::steel0);
    // Buttresses, lit on the left, and a pipe run along each wall.
    for (int x = 30; x < image.width(); x += 46)
        for (int y = 0; y < image.height(); ++y) {
            if (!image.opaqueAt(x, y) || !image.opaqueAt(x + 6, y) || image.get(x, y) == pal::steel2) continue;
            image.set(x, y, pal::steel2);
            for (int dx = 1; dx < 6; ++dx) image.set(x + dx, y, dx < 5 ? pal::steel1 : pal::steel0);
        }
    for (int y = 40; y < image.height(); y += 70)
        for (int x = 0; x < image.width(); ++x)
            if (image.opaqueAt(x, y - 1) && image.opaqueAt(x, y + 3)) {
                image.set(x, y, pal::rust1);
                image.set(x, y + 1, pal::rust0);
            }
}

Image drawRampBackground() {
    const LevelPicture& cell = level1::rampBackground;
    const PictureSpace space(cell);
    const int w = static_cast<int>(cell.width), h = static_cast<int>(cell.height);
    Image frame0(w, h);
    paintKeep(frame0, space);
    // The keep stands behind the fight on the steps: hazed, so a grey tank or soldier reads against it.
    haze(frame0, {0, 0, w, h}, pal::sky2, 0.4, hazes::daylight);
    paintBulkhead(frame0, space, floorY);
    for (const StaticBox& box : level1::rampBoxes) paintBox(frame0, space, box);

    Image image(w * frames, h);
    for (int f = 0; f < frames; ++f) {
        image.blit(frame0, f * w, 0);
        // A lamp over each roof's slits, lit in turn from the bottom step up.
        for (size_t i = 1; i + 1 < keepOutline.size(); i += 2) {
            const Rgba glow = lampGlow(f - static_cast<int>(i / 2) * 2);
            const int x = f * w + space.column(static_cast<float>(keepOutline[i].x)) + 4;
            const int y = space.row(static_cast<float>(keepOutline[i].y)) + 5;
            image.fillRect(x, y, 4, 3, glow);
            if (glow == pal::fire3) image.fillRect(x + 1, y - 1, 2, 1, pal::white);
        }
    }
    return image;
}

bool inBossWindow(float x, float y) {
    const bool besideBoss = x >= boss.left() && x < boss.right() && y >= floorY && y < boss.top();
    const bool inPit = x >= pitLeft && x < pitRight && y >= pitBottom && y < pitTop;
    return besideBoss || inPit;
}

// Hazard stripes under each lip and a lamp on each front, lit in turn so the eye is led up the ramp.
void paintFrontDetails(Image& image, const PictureSpace& space, int x0, int frame) {
    for (size_t i = 0; i < level1::rampBoxes.size(); ++i) {
        paintHazardStripes(image, space, level1::rampBoxes[i], x0);
        const PixelRect r = space.rect(level1::rampBoxes[i]);
        const int lampX = x0 + r.x + 8, lampY = r.y + 12;
        image.fillRect(lampX, lampY, 5, 4, pal::steel0);
        image.fillRect(lampX + 1, lampY + 1, 3, 2, lampGlow(frame - static_cast<int>(i) * 2));
    }
}

Image drawRampForeground() {
    const LevelPicture& cell = level1::rampForeground;
    const PictureSpace space(cell);
    const int w = static_cast<int>(cell.width), h = static_cast<int>(cell.height);
    Image frame0(w, h);
    for (const StaticBox& box : level1::rampBoxes) paintBox(frame0, space, box, Depth::foreground);
    for (const StaticBox& box : level1::bossAreaBoxes) paintBox(frame0, space, box, Depth::foreground);
    // Vent grilles and bolted hatches break up the long faces.
    for (const StaticBox& box : level1::rampBoxes) {
        const PixelRect r = space.rect(box);
        for (int x = r.x + 22; x + 26 < r.x + r.width; x += 74) {
            const int y = r.y + 24;
            frame0.fillRect(x, y, 26, 14, pal::nearBlack);
            for (int slat = y + 2; slat < y + 14; slat += 3) frame0.fillRect(x + 1, slat, 24, 1, pal::steel0);
            frame0.fillRect(x, y + 14, 26, 1, pal::steel2);
            if (y + 60 < r.y + r.height) {
                frame0.strokeRect(x + 2, y + 34, 22, 26, pal::nearBlack);
                for (int bolt : {0, 1}) frame0.set(x + 4 + bolt * 17, y + 36, pal::steel2);
            }
        }
    }
    const PixelRect pit = space.rect(pitLeft, pitBottom, pitRight, pitTop);
    frame0.strokeRect(pit.x - 1, pit.y - 1, pit.width + 2, pit.height + 2, pal::nearBlack);

    Image image(w * frames, h);
    const int windowLeft = space.column(std::min(pitLeft, boss.left())), windowRight = space.column(boss.right());
    for (int f = 0; f < frames; ++f) {
        image.blit(frame0, f * w, 0);
        paintFrontDetails(image, space, f * w, f);
        // Leave the boss visible in front of its wall, and the pit it rises from.
        for (int row = 0; row < h; ++row)
            for (int col = windowLeft; col < windowRight; ++col)
                if (inBossWindow(space.worldX(col), space.worldY(row))) image.set(f * w + col, row, pal::clear);
    }
    return image;
}

const GroupRegistration registration("levels.level1.ramp", [](const Output& out) {
    out.texture("rampBackground.bmp", drawRampBackground());
    out.texture("rampForeground.bmp", drawRampForeground());
});
}
