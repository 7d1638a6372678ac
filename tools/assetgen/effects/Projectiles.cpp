// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EffectKit.h"
#include "enemies/ExplosionAnimationTables.h"
#include "kit/Output.h"
#include "player/WeaponAnimationTables.h"

#include <cmath>
#include <numbers>

// The player's shots (drawn pointing right, turned for the vertical textures) and both grenades.
namespace {

// The player's shots burn yellow-white and are long: a tracer with a hot head and a streak behind it, so
// they never read as the enemy's red, round shells.
Image pistolBullet() {
    Image img(pistolBulletSprite.length, pistolBulletSprite.thickness);
    img.ditherRect(0, 2, 3, 2, pal::clear, pal::sand3, 0.5);
    img.fillRect(3, 2, 3, 2, pal::sand3);
    img.fillEllipse(6.6, 3, 2.6, 1.3, pal::fire3);
    img.fillRect(6, 2, 3, 1, pal::white);
    img.outline(2, 1, 8, 4, pal::sand0);
    return img;
}

Image hmgBullet() {
    const int length = hmgBulletSprite.length;
    Image img(length, hmgBulletSprite.thickness);
    // A glowing head and a streak that cools and thins out behind it.
    const int tail = length - 7;
    for (int x = 0; x < tail; ++x) {
        const double along = static_cast<double>(x) / tail;
        img.set(x, 2, along < 0.25 ? pal::fire0 : along < 0.5 ? pal::fire1 : along < 0.8 ? pal::fire2 : pal::fire3);
        if (along > 0.55) {
            img.set(x, 1, along < 0.8 ? pal::fire0 : pal::fire1);
            img.set(x, 3, along < 0.8 ? pal::fire0 : pal::fire1);
        }
    }
    img.clearRect(0, 2, 2, 1);
    img.set(3, 2, pal::clear);
    img.fillRect(length - 8, 1, 7, 3, pal::fire3);
    img.fillRect(length - 7, 2, 6, 1, pal::white);
    img.set(length - 1, 2, pal::fire3);
    img.set(length - 8, 0, pal::fire1);
    img.set(length - 8, 4, pal::fire1);
    img.fillRect(length - 7, 0, 5, 1, pal::fire1);
    img.fillRect(length - 7, 4, 5, 1, pal::fire1);
    return img;
}

Image rocket() {
    const int length = rocketLauncherBulletSprite.length;
    Image img(length, rocketLauncherBulletSprite.thickness);
    // Exhaust: white at the nozzle, cooling to red towards the far end.
    for (int x = 0; x < 19; ++x)
        for (int y = 1; y < 8; ++y) {
            const double along = x / 18.0, across = std::abs(y - 4) / 3.5;
            const double heat = along * 1.05 - across * (0.9 - along * 0.4) + (valueNoise(x, y, 2.5, 7) - 0.5) * 0.3;
            img.set(x, y, fireColour(heat, x, y));
        }
    // A puff of smoke left behind.
    img.fillEllipse(3, 4.5, 3, 2.6, pal::smoke1);
    img.fillEllipse(2.5, 4, 1.6, 1.4, pal::smoke2);
    img.set(4, 6, pal::smoke0);
    // Body, nose and fins, outlined.
    Image body(length, 9);
    body.fillRect(21, 2, 23, 5, pal::olive2);
    body.fillRect(21, 2, 23, 1, pal::olive3);
    body.fillRect(21, 6, 23, 1, pal::olive1);
    body.fillRect(30, 2, 2, 5, pal::khaki3);
    const PointF nose[] = {{44, 2}, {48.5, 4.5}, {44, 7}};
    body.fillPolygon(nose, pal::red2);
    body.set(45, 3, pal::rust3);
    const PointF finTop[] = {{20, 2}, {26, 2}, {21, 0}, {19, 0}};
    const PointF finBottom[] = {{20, 7}, {26, 7}, {21, 9}, {19, 9}};
    body.fillPolygon(finTop, pal::steel2);
    body.fillPolygon(finBottom, pal::steel1);
    body.fillRect(19, 3, 2, 3, pal::steel1);
    body.outline(18, 0, 32, 9, pal::nearBlack);
    img.blit(body, 0, 0);
    return img;
}

// A pineapple grenade: segmented olive body, steel fuse cap and lever, a pull ring.
void grenadeSheet(const Output& out) {
    const int frames = grenadeSpin.frameCount;
    Image sheet(grenadeFrameWidth * frames, grenadeSpin.stripOffset + grenadeFrameHeight);
    // Fist-sized beside the soldiers' heads; the cell is as big as the grenade's reach, not its body.
    const SpritePart parts[] = {
        {SpritePart::Ellipse, -2.2, -4.2, 1.2, 1.2, pal::steel1, pal::steel2, pal::steel3},
        {SpritePart::Ellipse, -2.2, -4.2, 0.5, 0.5, pal::clear, pal::clear, pal::clear},  // the ring's hole
        {SpritePart::Ellipse, 0, 0.8, 3.4, 4.0, pal::olive0, pal::olive2, pal::olive3, 2.4},
        {SpritePart::Box, 0, -3.7, 1.5, 1.0, pal::steel0, pal::steel2, pal::steel3},
        {SpritePart::Box, 2.2, -1.4, 0.7, 2.8, pal::steel1, pal::steel2, pal::steel3},
    };
    for (int i = 0; i < frames; ++i) {
        const Cell cell{i * grenadeFrameWidth, grenadeSpin.stripOffset, grenadeFrameWidth, grenadeFrameHeight};
        drawSpinning(sheet, cell, parts, 2 * std::numbers::pi * i / frames, pal::nearBlack);
    }
    out.texture("grenade.bmp", sheet);
}

// The soldiers' stick grenade: a steel head on a wooden handle, tumbling end over end.
void enemyGrenadeSheet(const Output& out) {
    const StripAnimation& anim = enemyGrenadeAnimation;
    Image sheet(anim.frameWidth * anim.record.frameCount, anim.record.stripOffset + anim.frameHeight);
    const SpritePart parts[] = {
        {SpritePart::Box, -4.5, 0, 8.5, 1.6, pal::rust1, pal::rust2, pal::rust3},
        {SpritePart::Box, -13.2, 0, 0.8, 2.0, pal::steel0, pal::steel1, pal::steel2},
        {SpritePart::Box, 8.0, 0, 4.6, 4.0, pal::olive0, pal::olive1, pal::olive2},
        {SpritePart::Box, 8.0, 0, 0.7, 4.0, pal::khaki1, pal::khaki2, pal::khaki3},
    };
    for (int i = 0; i < anim.record.frameCount; ++i) {
        const Cell cell{i * anim.frameWidth, anim.record.stripOffset, anim.frameWidth, anim.frameHeight};
        drawSpinning(sheet, cell, parts, 2 * std::numbers::pi * i / anim.record.frameCount, pal::nearBlack);
    }
    out.texture("grenadeEnemy.bmp", sheet);
}

const GroupRegistration shots("effects.shots", [](const Output& out) {
    const Image pistol = pistolBullet(), hmg = hmgBullet(), rocketShot = rocket();
    out.texture("bullet.bmp", pistol);
    out.texture("bulletRot.bmp", turnedToPointUp(pistol));
    out.texture("hmgBullet.bmp", hmg);
    out.texture("hmgBulletRot.bmp", turnedToPointUp(hmg));
    out.texture("rocketLauncherBullet.bmp", rocketShot);
    out.texture("rocketLauncherBulletRot.bmp", turnedToPointUp(rocketShot));
});

const GroupRegistration grenades("effects.grenades", [](const Output& out) {
    grenadeSheet(out);
    enemyGrenadeSheet(out);
});

}  // namespace
