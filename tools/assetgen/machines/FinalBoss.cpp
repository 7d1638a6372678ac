// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "enemies/FinalBossAnimationTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr MachineRamp laserGlow{pal::red0, pal::red2, pal::fire2, pal::fire3};

// Frame rows of the mortar's muzzle in the two poses, and the columns of the other guns, all from the
// offsets the boss fires from (its bottom centre is the middle of the frame's bottom edge).
constexpr double bottomX = gorvalindFrameWidth / 2.0;
constexpr double bottomY = gorvalindFrameHeight;
constexpr double muzzleX = bottomX + gorvalindMuzzleX;
constexpr double lowMuzzleY = bottomY - gorvalindCannonBottom;
constexpr double highMuzzleY = bottomY - gorvalindCannonTop;
constexpr double bodyCentreX = bottomX + gorvalindBodyX;
constexpr double bodyLeft = bodyCentreX - gorvalindBodyWidth / 2;
constexpr double plasmaY = bottomY - gorvalindPlasmaShotHeight;
constexpr double laserY = bottomY - gorvalindLaserHeight;
// The beam runs to this column, hidden behind the emitter's lens housing.
constexpr double beamEndX = bodyCentreX + gorvalindLaserX + gorvalindLaserFrameWidth / 2.0;

struct BossPose {
    double lift = 0;         // mortar: 0 lowered (first pose), 1 raised (second)
    double mortarCharge = 0;
    int mortarFlash = 0;     // frames since a ball left, 1..3
    double plasmaCharge = 0;
    int plasmaFlash = 0;
    double laserCharge = 0;
    bool laserFiring = false;
    double pulse = 0.5;      // reactor glow, 0..1
    int frame = 0;           // for flicker
    bool venting = false;    // steam while the mortar moves
};

constexpr MachineRamp conduit{pal::rust0, pal::rust0, pal::rust1, pal::rust2};

// The fight has left its marks on the tower: soot blown across the plates, a cracked brow, dents with a
// lit lip, and a torn panel where a cut cable swings and spits sparks now and then.
void drawBattleDamage(Image& f, const BossPose& p) {
    struct Scorch {
        double x, y, r;
    };
    for (const Scorch& s : {Scorch{58, 50, 6}, Scorch{88, 84, 5}, Scorch{70, 12, 4}})
        for (int y = static_cast<int>(s.y - s.r); y <= static_cast<int>(s.y + s.r); ++y)
            for (int x = static_cast<int>(s.x - s.r); x <= static_cast<int>(s.x + s.r); ++x) {
                const double d = std::hypot(x + 0.5 - s.x, (y + 0.5 - s.y) * 1.3) / s.r;
                if (d < 1 && f.opaqueAt(x, y) && speckle(x, y, 90) > d * 0.9 + 0.1) f.set(x, y, d < 0.45 ? pal::nearBlack : pal::soot);
            }
    const PointF crack[] = {{74, 8}, {72, 11}, {75, 13}, {73, 17}};
    for (int k = 0; k + 1 < 4; ++k) line(f, crack[k], crack[k + 1], pal::nearBlack);
    plot(f, {75, 8}, pal::steel3);
    for (const PointF dent : {PointF{47, 44}, PointF{60, 78}, PointF{89, 46}, PointF{86, 98}}) {
        f.fillRect(static_cast<int>(dent.x), static_cast<int>(dent.y), 2, 2, pal::steel0);
        plot(f, {dent.x - 1, dent.y - 1}, pal::steel3);
    }
    // The torn panel and its cable.
    f.fillRect(85, 75, 6, 8, pal::nearBlack);
    f.line(85, 74, 91, 74, pal::steel3);
    const int swing = (p.frame / 4) % 3 - 1;
    f.line(87, 75, 87 + swing, 81, pal::rust2);
    f.line(88, 75, 88 + swing, 80, pal::rust1);
    if (p.frame % 7 < 2) {
        plot(f, {87.0 + swing, 82}, pal::fire3);
        plot(f, {86.0 + swing, 83}, pal::fire2);
        plot(f, {89.0 + swing, 83}, pal::fire2);
    }
}

// What keeps moving while the guns rest: a piston pumping between the conduit and the rail, the beacon on
// the brow turning its light round, and the hazard strip's lamps chasing along the foot.
void drawWorkingParts(Image& f, PartPainter& paint, const BossPose& p) {
    const double stroke = 4 * std::sin(2 * pi * p.frame / 12.0);
    paint.rect(57, 72, 6, 18, ramps::steel, Finish::rounded);
    f.fillRect(59, static_cast<int>(56 + stroke), 2, static_cast<int>(16 - stroke), pal::steel3);
    paint.rect(57, static_cast<int>(52 + stroke), 6, 5, ramps::darkSteel, Finish::rounded);
    const int beam = p.frame % 6;
    paint.ellipse(86, 4, 3, 2, ramps::darkSteel, Finish::rounded);
    f.fillRect(85, 3, 3, 2, beam < 3 ? pal::red2 : pal::red0);
    plot(f, {beam < 3 ? 85.0 : 87.0, 3}, pal::fire3);
    for (int x = 46; x < 91; x += 6) f.fillRect(x, 92, 2, 1, (x / 6 + p.frame / 2) % 4 == 0 ? pal::fire2 : pal::rust0);
}

// The tower is the machine's armoured body against the wall: a sloped brow with a red eye, a blue
// reactor below it, the mortar's rail up its front and hazard paint along its foot.
void drawTower(Image& f, PartPainter& paint, const BossPose& p) {
    const double left = bodyLeft + 4;
    paint.polygon({{left, 127}, {left, 36}, {left + 8, 16}, {left + 22, 6}, {92, 3}, {92, 127}}, ramps::darkSteel);
    // A lit bevel down the tower's left face, and plate seams with bolts.
    f.fillRect(static_cast<int>(left) + 1, 37, 2, 90, pal::steel1);
    for (int y = 44; y < 100; y += 14) {
        f.line(static_cast<int>(left) + 3, y, 91, y, pal::nearBlack);
        rivets(f, static_cast<int>(left) + 4, 90, y + 2, 5, pal::steel1);
    }
    // The brow: a heavy visor plate with the eye slit under it.
    paint.polygon({{left + 2, 30}, {left + 9, 14}, {left + 23, 7}, {91, 5}, {91, 26}, {left + 14, 30}}, ramps::darkSteel,
                  Finish::rounded);
    f.line(static_cast<int>(left) + 10, 14, static_cast<int>(left) + 23, 8, pal::steel3);
    paint.polygon({{left + 12, 20}, {88, 18}, {88, 25}, {left + 10, 26}}, {pal::nearBlack, pal::nearBlack, pal::nearBlack, pal::nearBlack});
    const double eye = 0.55 + 0.45 * std::max(p.pulse, p.laserFiring ? 1.0 : p.laserCharge);
    f.fillRect(static_cast<int>(left) + 13, 21, static_cast<int>(75 - left), 3, eye > 0.8 ? pal::red2 : pal::red1);
    const int pupil = static_cast<int>(left) + 16 + (p.frame / 3) % 4;
    f.fillRect(pupil, 21, 6, 3, pal::fire2);
    f.fillRect(pupil + 1, 22, 4, 1, eye > 0.8 ? pal::white : pal::fire3);
    // The reactor is the weak spot and looks it: a big porthole with its core throbbing white-blue, a halo
    // of light spilling round the rim and a ring of lamps that chase round it.
    paint.ellipse(80, 38, 9, 9, ramps::steel, Finish::rounded);
    glow(f, 80, 38, 5 + 2.5 * p.pulse, ramps::plasma);
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4;
        const bool lit = (k + p.frame / 2) % 4 == 0;
        plot(f, {80 + 7.5 * std::cos(a), 38 + 7.5 * std::sin(a)}, lit ? pal::sky3 : pal::navy2);
    }
    for (int y = 26; y <= 50; ++y)
        for (int x = 68; x <= 92; ++x) {
            const double d = std::hypot(x + 0.5 - 80, y + 0.5 - 38);
            if (d > 9.5 && d < 11.5 && speckle(x, y, 200 + p.frame) < 0.25 + 0.45 * p.pulse) f.set(x, y, p.pulse > 0.6 ? pal::sky3 : pal::navy3);
        }
    // Heat vents glowing in time with the reactor.
    for (int i = 0; i < 3; ++i) {
        const int y = 54 + i * 6;
        f.fillRect(84, y, 7, 3, pal::nearBlack);
        f.fillRect(85, y + 1, 5, 1, p.pulse > 0.3 * i ? pal::fire2 : pal::fire0);
    }
    // A power conduit up the tower's face, its glow running upward towards the brow.
    f.fillRect(52, 32, 4, 60, pal::nearBlack);
    for (int y = 33; y < 91; ++y) {
        const bool lit = ((y + 3 * p.frame) % 12) < 4;
        f.fillRect(53, y, 2, 1, lit ? pal::sky3 : pal::navy1);
    }
    // The mortar's rail, a slot recessed into the front of the tower: its top and left lips cast their shadow
    // into it, ribs brace it, a toothed rack runs up its middle for the head to climb, guide lights glow.
    f.fillRect(64, 40, 18, 60, pal::steel0);
    for (int y = 50; y < 99; y += 10) f.fillRect(66, y, 16, 1, pal::nearBlack);
    f.fillRect(64, 40, 18, 3, pal::nearBlack);
    f.fillRect(64, 40, 3, 60, pal::nearBlack);
    f.fillRect(72, 43, 2, 56, pal::steel1);
    for (int y = 44; y < 99; y += 3) f.set(74, y, pal::steel2);
    f.line(63, 40, 63, 99, pal::steel1);
    for (int y = 44; y < 98; y += 8) f.set(81, y, p.pulse > 0.5 ? pal::sky3 : pal::navy2);
    for (int x = static_cast<int>(left) + 1; x < 92; ++x)
        for (int y = 92; y < 99; ++y) f.set(x, y, ((x + y) / 4) % 2 ? pal::khaki2 : pal::nearBlack);
    drawBattleDamage(f, p);
    drawWorkingParts(f, paint, p);
    // The base sunk below the floor, seen only through the pit.
    paint.rect(static_cast<int>(left) - 6, 100, static_cast<int>(92 - left) + 6, 28, ramps::darkSteel);
    f.fillRect(static_cast<int>(left) - 4, 106, static_cast<int>(92 - left) + 2, 2, pal::navy2);
}

void drawMortar(Image& f, PartPainter& paint, const BossPose& p) {
    const double muzzleY = lerp(lowMuzzleY, highMuzzleY, p.lift);
    const double kick = p.mortarFlash == 1 ? 2 : p.mortarFlash == 2 ? 1 : 0;
    const double hx = muzzleX + 9 + kick, hy = muzzleY + 10 + kick;
    // Piston down into the tower's foot.
    paint.rect(static_cast<int>(hx) - 3, static_cast<int>(hy + 6), 7, static_cast<int>(100 - hy), ramps::steel, Finish::rounded);
    f.line(static_cast<int>(hx) - 1, static_cast<int>(hy + 7), static_cast<int>(hx) - 1, 99, pal::steel3);
    // The head riding the rail, and its stubby barrel aimed up and to the left.
    paint.polygon({{hx - 8, hy + 1}, {hx - 4, hy - 6}, {hx + 8, hy - 6}, {hx + 10, hy + 2}, {hx + 8, hy + 9}, {hx - 8, hy + 9}},
                  ramps::steel, Finish::rounded);
    rivets(f, static_cast<int>(hx - 5), static_cast<int>(hx + 7), static_cast<int>(hy + 6), 3, pal::steel0);
    paint.bar({hx + 1, hy + 1}, {muzzleX + kick, muzzleY + kick}, 10, ramps::darkSteel, Finish::rounded);
    // A coil round the barrel glows as the next ball is fed in.
    const PointF coil{muzzleX + 5 + kick, muzzleY + 5 + kick};
    const Rgba coilColour = p.mortarCharge > 0.5 ? pal::sky3 : p.mortarCharge > 0 ? pal::navy3 : pal::navy1;
    line(f, {coil.x - 3, coil.y + 3}, {coil.x + 3, coil.y - 3}, coilColour, 2);
    paint.bar({muzzleX + 2.5 + kick, muzzleY + 2.5 + kick}, {muzzleX - 0.5 + kick, muzzleY - 0.5 + kick}, 13, ramps::steel,
              Finish::rounded);
    const double mx = muzzleX + kick - 1, my = muzzleY + kick - 1;
    f.fillEllipse(mx + 0.5, my + 0.5, 2.5, 2.5, pal::nearBlack);
    if (p.mortarCharge > 0) glow(f, mx, my, 1.5 + 3.5 * p.mortarCharge, ramps::plasma);
    if (p.mortarFlash == 1) {
        glow(f, mx - 2, my - 2, 8, ramps::plasma);
        line(f, {mx - 4, my - 4}, {mx - 11, my - 11}, pal::white, 2);
    } else if (p.mortarFlash >= 2) {
        puff(paint, mx - 2 - 3 * p.mortarFlash, my - 3 * p.mortarFlash, 2 + p.mortarFlash, ramps::smoke,
             static_cast<uint64_t>(p.mortarFlash));
    }
    if (p.venting) puff(paint, hx + 9, hy + 14 + p.frame % 3, 3 + p.frame % 2, ramps::smoke, 70 + p.frame);
}

// The laser: a finned barrel on a mount from the tower, its lens facing left where the beam starts.
void drawLaserEmitter(Image& f, PartPainter& paint, const BossPose& p) {
    const double lensX = beamEndX - 16;
    paint.polygon({{bodyLeft + 2, laserY - 8}, {bodyLeft + 10, laserY - 16}, {bodyLeft + 10, laserY + 12}, {bodyLeft + 2, laserY + 8}},
                  ramps::steel, Finish::rounded);
    paint.rect(static_cast<int>(lensX + 6), static_cast<int>(laserY - 10), static_cast<int>(bodyLeft + 6 - lensX - 6), 21,
               ramps::darkSteel, Finish::rounded);
    for (int i = 0; i < 4; ++i)
        paint.rect(static_cast<int>(lensX) + 10 + 5 * i, static_cast<int>(laserY - 12), 3, 25, ramps::steel, Finish::rounded);
    paint.ellipse(lensX + 5, laserY, 5, 14, ramps::steel, Finish::rounded);
    const double heat = p.laserFiring ? 1.0 : p.laserCharge;
    if (heat > 0.05) {
        paint.ellipse(lensX + 3, laserY, 2.5, 3 + 8 * heat, laserGlow, Finish::bare);
        if (heat > 0.5)
            f.fillRect(static_cast<int>(lensX + 2), static_cast<int>(laserY - 4 * heat), 2, static_cast<int>(8 * heat), pal::white);
        // The fins heat up from the lens backwards.
        for (int i = 0; i < 4; ++i)
            if (heat * 4 > i) f.fillRect(static_cast<int>(lensX) + 11 + 5 * i, static_cast<int>(laserY - 9), 1, 19, pal::fire1);
    } else {
        paint.ellipse(lensX + 3, laserY, 2.5, 9, ramps::glass, Finish::bare);
    }
    if (p.laserFiring) {
        const double flare = 8 + 3 * ((p.frame % 3) - 1);
        glow(f, lensX + 1, laserY, flare, laserGlow);
        f.line(static_cast<int>(lensX - flare - 4), static_cast<int>(laserY), static_cast<int>(lensX + flare), static_cast<int>(laserY),
               pal::white, 3);
    } else if (p.laserCharge > 0.1) {
        // Sparks drawn in towards the lens.
        const double reach = 18 * (1 - p.laserCharge) + 3;
        for (int k = 0; k < 6; ++k) {
            const double a = k * 2 * pi / 6 + p.frame * 0.4;
            const PointF spark{lensX + 1 + reach * std::cos(a), laserY + reach * std::sin(a)};
            line(f, spark, {spark.x + 2 * std::cos(a), spark.y + 2 * std::sin(a)}, k % 2 ? pal::fire3 : pal::fire2);
        }
    }
}

// The plasma gun: a long barrel ringed with coils that light up one by one as it charges.
void drawPlasmaGun(Image& f, PartPainter& paint, const BossPose& p) {
    const double muzzle = 20;
    paint.rect(static_cast<int>(muzzle), static_cast<int>(plasmaY - 5), static_cast<int>(bodyLeft + 8 - muzzle), 11,
               ramps::darkSteel, Finish::rounded);
    for (int i = 0; i < 4; ++i) {
        const double x = muzzle + 6 + 6 * i;
        const bool lit = p.plasmaCharge * 4 > i;
        paint.rect(static_cast<int>(x), static_cast<int>(plasmaY - 7), 4, 15, lit ? ramps::plasma : ramps::steel, Finish::rounded);
    }
    paint.polygon({{muzzle - 4, plasmaY - 8}, {muzzle + 2, plasmaY - 6}, {muzzle + 2, plasmaY + 7}, {muzzle - 4, plasmaY + 9}},
                  ramps::steel, Finish::rounded);
    f.fillRect(static_cast<int>(muzzle) - 4, static_cast<int>(plasmaY) - 3, 2, 7, pal::nearBlack);
    if (p.plasmaCharge > 0) glow(f, muzzle - 3, plasmaY + 0.5, 1 + 4 * p.plasmaCharge, ramps::plasma);
    if (p.plasmaFlash == 1) {
        glow(f, muzzle - 6, plasmaY + 0.5, 9, ramps::plasma);
    } else if (p.plasmaFlash >= 2) {
        puff(paint, muzzle - 5 - 2 * p.plasmaFlash, plasmaY - 2 * p.plasmaFlash, 2 + p.plasmaFlash, ramps::smoke,
             static_cast<uint64_t>(30 + p.plasmaFlash));
    }
}

void drawBoss(Image& f, const BossPose& p) {
    PartPainter paint(f);
    drawTower(f, paint, p);
    // Conduits from the tower to the guns.
    paint.bar({bodyLeft + 8, 32}, {bodyLeft - 6, laserY - 13}, 4, conduit, Finish::rounded);
    paint.bar({bodyLeft + 6, 104}, {bodyLeft - 8, plasmaY + 5}, 4, conduit, Finish::rounded);
    drawLaserEmitter(f, paint, p);
    drawPlasmaGun(f, paint, p);
    drawMortar(f, paint, p);
}

// The frame, counted from the start of a strip, in which something `seconds` into it happens.
int frameAt(double seconds) { return static_cast<int>(seconds / gorvalindFrameTime); }

void chargeAndFire(BossPose& pose, int frame, int fireFrame, int chargeFrom) {
    if (frame >= fireFrame && frame < fireFrame + 3) pose.mortarFlash = frame - fireFrame + 1;
    else if (frame >= chargeFrom && frame < fireFrame)
        pose.mortarCharge = std::max(pose.mortarCharge, static_cast<double>(frame - chargeFrom + 1) / (fireFrame - chargeFrom));
}

BossPose poseFor(int entry, int frame) {
    const AnimationRecord& r = gorvalindAnimations[entry];
    BossPose p;
    p.frame = frame;
    // The reactor throbs at its own pace, about twice a second, whatever the strip's length.
    p.pulse = 0.5 + 0.5 * std::sin(2 * pi * frame / 16.0);
    const bool second = entry == gorvalindEntry::volleyStartSecondPose || entry == gorvalindEntry::volleyEndSecondPose ||
                        entry == gorvalindEntry::volleySecondPose || entry == gorvalindEntry::laser;
    p.lift = second ? 1 : 0;
    const double start = gorvalindVolleyTimes[0];
    const double startLength = gorvalindAnimations[gorvalindEntry::volleyStartFirstPose].frameCount * gorvalindFrameTime;
    const double secondBall = start + gorvalindVolleyTimes[1] - startLength;
    const double thirdBall = secondBall + gorvalindVolleyTimes[2];
    switch (entry) {
    case gorvalindEntry::changeToSecondPose:
    case gorvalindEntry::changeToFirstPose: {
        const double t = smoothStep(static_cast<double>(frame) / (r.frameCount - 1));
        p.lift = entry == gorvalindEntry::changeToSecondPose ? t : 1 - t;
        p.venting = frame > 0;
        break;
    }
    case gorvalindEntry::volleyStartFirstPose:
    case gorvalindEntry::volleyStartSecondPose:
        chargeAndFire(p, frame, frameAt(start), 0);
        break;
    case gorvalindEntry::volleyFirstPose:
    case gorvalindEntry::volleySecondPose:
        chargeAndFire(p, frame, frameAt(secondBall), 0);
        chargeAndFire(p, frame, frameAt(thirdBall), frameAt(secondBall) + 3);
        break;
    case gorvalindEntry::volleyEndFirstPose:
    case gorvalindEntry::volleyEndSecondPose:
        if (frame < 4) p.mortarFlash = 2 + frame / 2;
        break;
    case gorvalindEntry::plasmaShot: {
        const int shot = frameAt(gorvalindPlasmaShotAt);
        if (frame < shot) p.plasmaCharge = static_cast<double>(frame + 1) / shot;
        else if (frame < shot + 4) p.plasmaFlash = frame - shot + 1;
        break;
    }
    case gorvalindEntry::laser: {
        const int beam = frameAt(gorvalindLaserAt);
        if (frame < beam) p.laserCharge = static_cast<double>(frame + 1) / beam;
        else p.laserFiring = frame < beam + frameAt(gorvalindLaserActive) + 1;
        break;
    }
    default:
        break;
    }
    return p;
}

void drawPlasmaBall(Image& f, int index) {
    glow(f, 5, 5, 4.6, ramps::plasma);
    const double a = index * pi / 2;
    f.set(static_cast<int>(5 + 3 * std::cos(a)), static_cast<int>(5 - 3 * std::sin(a)), pal::white);
    f.set(4, 4, pal::white);
    f.set(static_cast<int>(5 - 4 * std::cos(a)), static_cast<int>(5 + 4 * std::sin(a)), pal::sky3);
}

void drawBeam(Image& f, int index) {
    // Two frames of a pulsing beam, then six of it thinning and breaking up.
    const double strength = index < 2 ? 1.0 : 1.0 - (index - 1) / 7.0;
    const double cy = gorvalindLaserFrameHeight / 2.0;
    // The wave's crests stay a row inside the cell, whose edge would cut them flat.
    constexpr double waveDepth = 0.12;
    const double thickest = (cy - 1) / (1 + waveDepth);
    for (int x = 0; x < gorvalindLaserFrameWidth; ++x) {
        const double tip = std::min(1.0, x / 10.0);
        const double wave = 1 + waveDepth * std::sin(x * 0.23 + index * pi);
        const double half = thickest * strength * tip * wave;
        for (int y = 0; y < gorvalindLaserFrameHeight; ++y) {
            const double d = std::abs(y + 0.5 - cy) / std::max(0.5, half);
            if (d > 1) continue;
            Rgba c = d < 0.25 ? pal::white : d < 0.45 ? pal::fire3 : d < 0.7 ? pal::fire2 : d < 0.88 ? pal::red2 : pal::red1;
            // Fading, the beam breaks up in ragged holes, streaked along it, that eat more of it every frame:
            // the same holes grow, so it never reads as a screen door.
            const double ragged = 0.6 * speckle(x / 4, y / 2, 5) + 0.4 * speckle(x, y, 6);
            if (index >= 2 && ragged < (index - 1) / 8.0) continue;
            f.set(x, y, c);
        }
    }
}

// The plasma bolt flies left: a white-hot head in a blue sheath, trailing crackling streamers that
// writhe from frame to frame.
void drawBolt(Image& f, int index) {
    const double cy = plasmaCannonFrameHeight / 2.0;
    const double phase = index * 2 * pi / plasmaCannonAnimation.frameCount;
    for (int k = 0; k < 5; ++k) {
        const double offset = (k - 2) * 3.2;
        PointF from{22, cy + offset * 0.6};
        for (int step = 1; step <= 6; ++step) {
            const double x = 22 + step * (7 + 2 * ((k + index) % 3));
            const PointF to{x, cy + offset * (1 + step * 0.12) + 1.8 * std::sin(phase + step * 1.3 + k)};
            line(f, from, to, step > 4 ? pal::navy1 : k % 2 ? pal::navy2 : pal::sky2, step < 3 ? 2 : 1);
            from = to;
        }
    }
    const double swell = std::sin(phase);
    f.fillEllipse(21, cy, 17 + swell, 9 + 0.5 * swell, pal::navy1);
    f.fillEllipse(19, cy, 14 + swell, 7.5, pal::navy2);
    f.fillEllipse(17, cy, 10, 6, pal::sky2);
    f.fillEllipse(14, cy, 6.5, 4, pal::sky3);
    f.fillEllipse(12, cy, 4, 2.5, pal::white);
    for (int k = 0; k < 4; ++k) {
        const double a = phase * 1.5 + k * pi / 2;
        f.set(static_cast<int>(16 + 13 * std::cos(a)), static_cast<int>(cy + 9 * std::sin(a)), pal::sky3);
    }
}

Image gorvalindCannonSheet() {
    int width = 0, height = plasmaBallAnimation.stripOffset + plasmaBallFrameSize;
    for (const AnimationRecord& r : gorvalindAnimations) width = std::max(width, r.frameCount * gorvalindFrameWidth);
    Image sheet(width, height);
    // Entries 0 and 1 are the first frames of the pose changes, which start from them.
    for (int entry = gorvalindEntry::changeToSecondPose; entry < gorvalindEntry::count; ++entry)
        drawStrip(sheet, gorvalindFrameWidth, gorvalindFrameHeight, gorvalindAnimations[entry],
                  [&](Image& cell, int i) { drawBoss(cell, poseFor(entry, i)); });
    drawStrip(sheet, plasmaBallFrameSize, plasmaBallFrameSize, plasmaBallAnimation, drawPlasmaBall);
    return sheet;
}

Image laserSheet() {
    Image sheet(plasmaCannonAnimation.stripOffset + plasmaCannonFrameWidth,
                std::max(gorvalindLaserFadeAnimation.frameCount * gorvalindLaserFrameHeight,
                         plasmaCannonAnimation.frameCount * plasmaCannonFrameHeight));
    drawStrip(sheet, gorvalindLaserFrameWidth, gorvalindLaserFrameHeight, gorvalindLaserFadeAnimation, drawBeam, true);
    drawStrip(sheet, plasmaCannonFrameWidth, plasmaCannonFrameHeight, plasmaCannonAnimation, drawBolt, true);
    return sheet;
}

const GroupRegistration registration("machines.boss", [](const Output& out) {
    out.texture("gorvalindCannon.bmp", gorvalindCannonSheet());
    out.texture("laser.bmp", laserSheet());
});

}  // namespace
