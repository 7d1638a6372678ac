// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "enemies/TankAnimationTables.h"
#include "kit/Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Turret pivot and the barrel's trunnion, in frame pixels; a level barrel's muzzle and a raised one's are
// where the shells leave.
constexpr double turretX = mordakFrameWidth / 2.0, turretY = 33;
constexpr double trunnionX = -3, trunnionY = -2;
constexpr double lowMuzzleX = mordakFrameWidth / 2.0 - mordakLowMuzzle.x;
constexpr double lowMuzzleY = mordakFrameHeight - mordakLowMuzzle.y;
constexpr double highMuzzleX = mordakFrameWidth / 2.0 - mordakHighMuzzle.x;
constexpr double highMuzzleY = mordakFrameHeight - mordakHighMuzzle.y;

double elevationTo(double mx, double my) { return std::atan2(turretY + trunnionY - my, turretX + trunnionX - mx); }
double lengthTo(double mx, double my) { return std::hypot(turretX + trunnionX - mx, turretY + trunnionY - my); }
const double lowElevation = elevationTo(lowMuzzleX, lowMuzzleY);
const double highElevation = elevationTo(highMuzzleX, highMuzzleY);

struct TankPose {
    int bob = 0;           // the hull shakes while the engine idles
    int treadPhase = 0;    // track links move one pixel per step
    double wheelAngle = 0;
    double turretYaw = 0;  // 0 front (left), pi rear
    double elevation = lowElevation;
    double recoil = 0;
    int flash = 0;         // 1: muzzle flash, 2..3: smoke clearing
    bool charred = false;
    bool turretOn = true;
    double antennaSway = 0;
    int exhaust = 0;       // size of the puff at the exhaust, 0 for none
};

struct Colours {
    MachineRamp hull, skirt, track;
};

Colours coloursFor(const TankPose& pose) {
    if (pose.charred) return {ramps::charred, ramps::charred, ramps::rubber};
    return {ramps::steel, ramps::rust, ramps::rubber};
}

void drawTracks(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    paint.polygon({{3, 53}, {7, 48}, {58, 48}, {62, 52}, {62, 57}, {57, 63}, {8, 63}, {2, 58}}, c.track);
    // Links: the top run moves forward (left) and the bottom run back as the tracks roll.
    for (int x = 9 - pose.treadPhase % 4; x < 57; x += 4) frame.set(x, 49, pal::steel1);
    for (int x = 9 + pose.treadPhase % 4; x < 57; x += 4) {
        frame.set(x, 62, pal::steel1);
        frame.set(x, 63, pal::nearBlack);
    }
    const double wheelXs[] = {11, 19, 27, 35, 43, 51};
    for (double wx : wheelXs) {
        paint.ellipse(wx, 57.5, 3.8, 3.8, c.hull, Finish::rounded);
        const double a = pose.wheelAngle;
        line(frame, {wx + 2.6 * std::cos(a), 57.5 - 2.6 * std::sin(a)}, {wx - 2.6 * std::cos(a), 57.5 + 2.6 * std::sin(a)},
             pal::steel0);
        frame.set(static_cast<int>(wx), 57, pal::steel3);
    }
    paint.ellipse(6, 53, 3.2, 3.2, c.hull, Finish::rounded);
    paint.ellipse(58.5, 53.5, 3.6, 3.6, c.hull, Finish::rounded);
    for (int k = 0; k < 4; ++k) {
        const double a = pose.wheelAngle + k * pi / 2;
        frame.set(static_cast<int>(58.5 + 2.4 * std::cos(a)), static_cast<int>(53.5 - 2.4 * std::sin(a)), pal::steel0);
    }
}

void drawHull(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    const double b = pose.bob;
    const int top = static_cast<int>(37 + b);
    // Stowage box and exhaust at the rear, behind the upper hull.
    paint.rect(48, top - 4, 10, 5, c.skirt, Finish::rounded);
    paint.bar({57, top + 1.5}, {62, top + 0.5}, 2, ramps::darkSteel);
    if (pose.exhaust > 0) {  // kept clear of the cell's back edge as it grows
        const double r = 1.5 + pose.exhaust;
        puff(paint, std::min(59.5, frame.width() - 3 - 1.4 * r), top - 2 - 1.5 * pose.exhaust, r, ramps::smoke, 90 + pose.exhaust);
    }
    paint.polygon({{2, 46 + b}, {10, 38 + b}, {53, 37 + b}, {60, 39 + b}, {62, 46 + b}}, c.hull, Finish::rounded);
    // The sloped glacis catches the light; a bow gun and a headlight sit on it.
    if (!pose.charred) paint.polygon({{4, 45 + b}, {10.5, 39 + b}, {14, 39 + b}, {8.5, 45 + b}}, {c.hull.light, c.hull.light, c.hull.light, pal::white}, Finish::bare);
    paint.bar({9, 42 + b}, {3, 41 + b}, 2, ramps::darkSteel);
    paint.rect(11, top + 2, 3, 2, pose.charred ? ramps::charred : ramps::khaki, Finish::bare);
    frame.fillRect(18, top + 2, 8, 1, c.hull.outline);
    // Welded seams between the hull's plates, the engine grille on the rear deck, and road grime thrown up
    // along the plates' foot.
    for (int x : {30, 44}) frame.fillRect(x, top + 3, 1, 5, c.hull.outline);
    for (int x = 49; x < 57; x += 2) frame.fillRect(x, top + 2, 1, 2, c.hull.outline);
    for (int x = 6; x < 60; ++x)
        if ((x * 7 + 3) % 5 < 2) frame.set(x, static_cast<int>(43 + b), c.hull.shadow);
    // Skirt plates over the top run of the tracks, bolted and seamed.
    paint.polygon({{4, 45 + b}, {61, 45 + b}, {62, 51 + b}, {3, 51 + b}}, c.skirt, Finish::rounded);
    for (int x = 14; x < 60; x += 12) frame.fillRect(x, static_cast<int>(46 + b), 1, 4, c.skirt.outline);
    rivets(frame, 7, 58, static_cast<int>(47 + b), 4, pose.charred ? pal::nearBlack : pal::rust3);
    for (int x = 5; x < 61; ++x)  // dried mud along the skirts' lower edge
        if ((x * 5 + 1) % 7 < 3) frame.set(x, static_cast<int>(49 + b), c.skirt.shadow);
}

// The barrel stops a little short of where the shells leave, so its mouth and the blast out of its muzzle
// brake stay inside the cell whichever way it points: the flash jets out sideways through the brake's vents
// with a short tongue ahead, and the smoke rolls back up over the barrel.
void drawBarrel(Image& frame, PartPainter& paint, const TankPose& pose, const Turntable& turret, const Colours& c) {
    constexpr double mouthInset = 2.5;
    const double length = lerp(lengthTo(lowMuzzleX, lowMuzzleY), lengthTo(highMuzzleX, highMuzzleY),
                               (pose.elevation - lowElevation) / (highElevation - lowElevation)) -
                          pose.recoil - mouthInset;
    const double ce = std::cos(pose.elevation), se = std::sin(pose.elevation);
    const PointF base = turret.at(trunnionX, trunnionY, 0);
    const PointF muzzle = turret.at(trunnionX - length * ce, trunnionY - length * se, 0);
    const PointF brake = turret.at(trunnionX - (length - 4) * ce, trunnionY - (length - 4) * se, 0);
    paint.bar(base, muzzle, 4, c.hull, Finish::rounded);
    paint.bar(brake, muzzle, 5, ramps::darkSteel, Finish::rounded);
    if (std::hypot(muzzle.x - base.x, muzzle.y - base.y) < 6) paint.ellipse(muzzle.x, muzzle.y, 2.5, 2.5, ramps::darkSteel);
    const double dx = muzzle.x - base.x, dy = muzzle.y - base.y, d = std::max(1.0, std::hypot(dx, dy));
    const PointF along{dx / d, dy / d}, across{-along.y, along.x};
    const PointF vent{(muzzle.x + brake.x) / 2, (muzzle.y + brake.y) / 2};
    // How far the cell leaves room ahead of the mouth.
    const double room = std::max(0.0, std::min({along.x > 0.1 ? (frame.width() - 2 - muzzle.x) / along.x : 99.0,
                                                 along.x < -0.1 ? (muzzle.x - 1) / -along.x : 99.0, along.y < -0.1 ? (muzzle.y - 1) / -along.y : 99.0}));
    if (pose.flash == 1) {
        for (double side : {-1.0, 1.0}) {
            const PointF jet{vent.x + across.x * side * 6, vent.y + across.y * side * 6};
            line(frame, vent, jet, pal::fire2, 3);
            line(frame, vent, {vent.x + across.x * side * 4, vent.y + across.y * side * 4}, pal::fire3, 1);
        }
        const double edge = std::min({muzzle.x - 1, frame.width() - 2 - muzzle.x, muzzle.y - 1});
        if (edge > 0.5) glow(frame, muzzle.x, muzzle.y, std::min(3.5, edge), ramps::fire);
        const double tongue = std::min(5.0, room - 1.5);  // the line is two pixels thick
        if (tongue > 1) line(frame, muzzle, {muzzle.x + along.x * tongue, muzzle.y + along.y * tongue}, pal::fire3, 2);
        plot(frame, vent, pal::white);
    } else if (pose.flash >= 2) {
        // Two rings of smoke from the vents, drifting up and back along the barrel as they spread.
        const double k = pose.flash - 1;
        for (double side : {-1.0, 1.0}) {
            const double r = 1.5 + k;
            PointF p{vent.x + across.x * side * (3 + k) - along.x * 2 * k, vent.y + across.y * side * (3 + k) - along.y * 2 * k - 1.5 * k};
            p.x = std::clamp(p.x, r + 2.0, frame.width() - r - 3.0);
            p.y = std::max(p.y, r + 2.0);
            puff(paint, p.x, p.y, r, ramps::smoke, static_cast<uint64_t>(pose.flash * 2 + (side > 0)));
        }
    }
}

void drawTurret(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    Turntable turret{turretX, turretY + pose.bob, pose.turretYaw, 0};
    // The antenna at the rear sways with the hull.
    const PointF root = turret.at(12, -6, 0);
    line(frame, root, {root.x + pose.antennaSway, root.y - 14}, pal::steel0);
    plot(frame, {root.x + pose.antennaSway, root.y - 14}, pal::red2);
    turret.solid(paint, {{-14, 5}, {-12, -2}, {-7, -7}, {10, -7}, {15, -3}, {16, 5}}, 10, c.hull, Finish::rounded);
    turret.solid(paint, {{1, -7}, {2, -10}, {8, -10}, {9, -7}}, 3, c.hull, Finish::rounded);
    if (!pose.charred) {
        // A unit marking on the side that faces us.
        const PointF mark = turret.at(6, -1, 10 * turret.nearSide());
        frame.fillRect(static_cast<int>(mark.x) - 1, static_cast<int>(mark.y), 3, 1, pal::khaki3);
        frame.fillRect(static_cast<int>(mark.x), static_cast<int>(mark.y) - 1, 1, 3, pal::khaki3);
    }
    turret.solid(paint, {{-8, -4}, {-2, -5}, {-2, 2}, {-8, 2}}, 4, ramps::darkSteel, Finish::rounded);
    drawBarrel(frame, paint, pose, turret, c);
}

void drawTank(Image& frame, const TankPose& pose) {
    PartPainter paint(frame);
    const Colours c = coloursFor(pose);
    drawTracks(frame, paint, pose, c);
    drawHull(frame, paint, pose, c);
    if (pose.turretOn) drawTurret(frame, paint, pose, c);
}

// Muzzle flash and recoil over the frames after a shell leaves.
void fireAt(TankPose& pose, int frame, int shellFrame) {
    const int since = frame - shellFrame;
    if (since < 0 || since > 3) return;
    pose.flash = since + 1;
    pose.recoil = 3 - since;
}

TankPose salvoPose(const MordakSalvo& salvo, int frame) {
    const AnimationRecord& record = mordakAnimations[salvo.entry];
    const int first = static_cast<int>(std::lround((salvo.salvoTime - salvo.firstShellAt) / record.frameTime));
    const int second = static_cast<int>(std::lround((salvo.salvoTime - salvo.secondShellAt) / record.frameTime));
    const bool rear = salvo.entry == mordakEntry::salvoLowRear || salvo.entry == mordakEntry::salvoHighRear;
    const bool high = salvo.entry == mordakEntry::salvoHighRear || salvo.entry == mordakEntry::salvoHighFront;
    // Aim until the first shell, hold through the second, swing home by the last frame.
    const int backFrom = second + 3;
    double aimed = 1;
    if (frame < first) aimed = smoothStep(static_cast<double>(frame) / std::max(1, first));
    else if (frame > backFrom) aimed = 1 - smoothStep(static_cast<double>(frame - backFrom) / (record.frameCount - 1 - backFrom));
    TankPose pose;
    pose.turretYaw = rear ? pi * aimed : 0;
    pose.elevation = high ? lerp(lowElevation, highElevation, aimed) : lowElevation;
    fireAt(pose, frame, first);
    fireAt(pose, frame, second);
    pose.antennaSway = pose.recoil > 0 ? (rear ? -2 : 2) : 0;
    return pose;
}

void drawWreck(Image& frame, int index) {
    PartPainter paint(frame);
    Rng rng(500 + index);
    TankPose pose;
    pose.charred = index >= 2;
    pose.turretOn = false;
    drawTank(frame, pose);
    // The turret is blown off, flies up and lands askew on the rear deck.
    const double flight = std::min(1.0, index / 9.0);
    const double lift = index < 9 ? 20 * std::sin(pi * flight) : 0;
    Turntable turret{turretX + 9 * flight, turretY + 3 * flight - lift, 0.5 * flight, 0.45 * flight};
    const MachineRamp& turretRamp = pose.charred ? ramps::charred : ramps::steel;
    turret.solid(paint, {{-14, 5}, {-12, -2}, {-7, -7}, {10, -7}, {15, -3}, {16, 5}}, 10, turretRamp, Finish::rounded);
    paint.bar(turret.at(-3, -2, 0), turret.at(-3 - 22, -2 - 4 + 12 * flight, 0), 4, turretRamp, Finish::rounded);
    // The blast: a white flash swelling into a fireball that rolls up into smoke, with debris thrown out.
    if (index < 12) {
        const double t = index / 11.0;
        const double r = 9 + 14 * std::sqrt(t);
        fireball(frame, 31, 40 - 8 * t, std::min(r, 19.0), 1.0 - 0.85 * t, 11 + static_cast<uint64_t>(index));
        if (index < 8) {
            for (int k = 0; k < 8; ++k) {
                const double a = rng.range(0.0, 2 * pi), d = 6 + index * 3.5 + rng.range(0.0, 4.0);
                const PointF p{30 + d * std::cos(a), 40 - d * std::abs(std::sin(a))};
                frame.fillRect(std::clamp(static_cast<int>(p.x), 1, frame.width() - 3), std::max(1, static_cast<int>(p.y)), 2, 2,
                               k % 2 ? pal::nearBlack : pal::fire2);
            }
        }
    }
    // Then the wreck burns: flames licking from the hull, smoke climbing away.
    if (index >= 6) {
        for (int k = 0; k < 5; ++k) {
            const double age = std::fmod((index - 6) / 10.0 + k / 5.0, 1.0);
            // The plumes climb and spread, and thin out before they reach the top of the cell.
            fireball(frame, 28 + 3 * k * age + 3 * k - 6, 33 - 19 * age, 4 + 4.5 * age, 0.32 - 0.3 * age, 40 + k * 7 + index);
        }
        // Each tongue has its own size and its own pace, so no two flicker alike.
        struct Tongue {
            double x, width, height, pace;
        };
        constexpr Tongue tongues[] = {{16, 6, 8, 1.3}, {23, 9, 13, 0.9}, {30, 5, 7, 1.7}, {37, 8, 11, 1.1}, {44, 6, 8, 1.5}};
        for (int k = 0; k < 5; ++k) {
            const Tongue& t = tongues[k];
            const double phase = index * t.pace + k * 2.1;
            const double height = t.height * (0.82 + 0.22 * std::sin(phase * 0.8 + k));
            flameTongue(paint, t.x, 40 - (k % 2), t.width, height, 1.5 * std::sin(index * 0.45 + k) + 0.8, phase);
        }
        // The tongues rise from one bed of fire along the deck, so they burn as one blaze, not a row of spikes.
        Shape bed;
        for (int x = 13; x <= 47; x += 3) bed.push_back({static_cast<double>(x), 38.5 - 1.2 * std::sin(x * 0.7 + index * 0.9)});
        bed.push_back({47, 41});
        bed.push_back({13, 41});
        paint.polygon(bed, ramps::fire, Finish::bare);
    }
}

void drawShell(Image& frame, int index) {
    glow(frame, 6, 6, 5, ramps::fire);
    const double a = index * pi / 3;
    frame.set(static_cast<int>(std::lround(6 + 2.5 * std::cos(a))), static_cast<int>(std::lround(6 - 2.5 * std::sin(a))), pal::white);
    frame.set(5, 5, pal::white);
    frame.outline(pal::fire0);
}

Image mordakoSheet() {
    int width = 0;
    for (const AnimationRecord& r : mordakAnimations) width = std::max(width, r.frameCount * mordakFrameWidth);
    Image sheet(width, mordakShellAnimation.stripOffset + mordakShellFrameSize);
    const auto strip = [&](int entry, auto&& poseAt) {
        drawStrip(sheet, mordakFrameWidth, mordakFrameHeight, mordakAnimations[entry],
                  [&](Image& cell, int i) { drawTank(cell, poseAt(i)); });
    };
    strip(mordakEntry::standing, [](int i) {
        TankPose pose;
        pose.bob = i;
        pose.antennaSway = i;
        pose.exhaust = 1 + i;
        return pose;
    });
    strip(mordakEntry::driving, [](int i) {
        TankPose pose;
        pose.bob = i % 2;
        pose.treadPhase = i;
        pose.wheelAngle = i * (pi / 2) / 5;
        pose.antennaSway = 2 * std::sin(i * pi / 5);
        pose.exhaust = 1 + i % 3;
        return pose;
    });
    for (const MordakSalvo& salvo : mordakSalvo::all) strip(salvo.entry, [&](int i) { return salvoPose(salvo, i); });
    drawStrip(sheet, mordakFrameWidth, mordakFrameHeight, mordakAnimations[mordakEntry::destroyed], drawWreck);
    drawStrip(sheet, mordakShellFrameSize, mordakShellFrameSize, mordakShellAnimation, drawShell);
    return sheet;
}

const GroupRegistration registration("machines.tank", [](const Output& out) {
    out.texture("mordako.bmp", mordakoSheet());
});

}  // namespace
