#include "kit/Output.h"
#include "machines/MachineKit.h"

#include "enemies/TankAnimationTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr Ramp fire{pal::fire0, pal::fire1, pal::fire2, pal::fire3};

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
};

struct Colours {
    Ramp hull, skirt, track;
};

Colours coloursFor(const TankPose& pose) {
    if (pose.charred) return {ramps::charred, ramps::charred, ramps::rubber};
    return {ramps::steel, ramps::rust, ramps::rubber};
}

void drawTracks(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    paint.polygon({{4, 52}, {8, 48}, {57, 48}, {62, 52}, {62, 57}, {57, 63}, {8, 63}, {2, 57}}, c.track);
    // Links: the top run moves forward (left) and the bottom run back as the tracks roll.
    for (int x = 9 - pose.treadPhase % 4; x < 57; x += 4) frame.set(x, 49, pal::steel1);
    for (int x = 9 + pose.treadPhase % 4; x < 57; x += 4) frame.set(x, 62, pal::steel1);
    const double wheelXs[] = {11, 19, 27, 35, 43, 51};
    for (double wx : wheelXs) {
        paint.ellipse(wx, 57.5, 3.6, 3.6, c.hull);
        const double a = pose.wheelAngle;
        line(frame, {wx + 2.4 * std::cos(a), 57.5 - 2.4 * std::sin(a)}, {wx - 2.4 * std::cos(a), 57.5 + 2.4 * std::sin(a)},
             pal::steel0);
        frame.set(static_cast<int>(wx), 57, pal::steel3);
    }
    paint.ellipse(5.5, 54, 3, 3, c.hull);
    paint.ellipse(58.5, 54, 3.4, 3.4, c.hull);
    frame.set(58, 53, pal::steel0);
}

void drawHull(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    const double b = pose.bob;
    paint.polygon({{3, 48 + b}, {9, 40 + b}, {52, 39 + b}, {60, 41 + b}, {62, 48 + b}}, c.hull);
    paint.polygon({{4, 46 + b}, {60, 46 + b}, {61, 51 + b}, {5, 51 + b}}, c.skirt);
    rivets(frame, 8, 58, static_cast<int>(48 + b), 6, pose.charred ? pal::nearBlack : pal::rust0);
    // Headlight at the front, exhaust and a stowage box at the rear.
    paint.rect(6, static_cast<int>(41 + b), 3, 2, pose.charred ? ramps::charred : ramps::khaki);
    paint.rect(50, static_cast<int>(36 + b), 8, 4, c.skirt);
    paint.bar({58, 38 + b}, {62, 37 + b}, 2, ramps::darkSteel);
}

void drawBarrel(Image& frame, PartPainter& paint, const TankPose& pose, const Turntable& turret, const Colours& c) {
    const double length = lerp(lengthTo(lowMuzzleX, lowMuzzleY), lengthTo(highMuzzleX, highMuzzleY),
                               (pose.elevation - lowElevation) / (highElevation - lowElevation)) -
                          pose.recoil;
    const double ce = std::cos(pose.elevation), se = std::sin(pose.elevation);
    const PointF base = turret.at(trunnionX, trunnionY, 0);
    const PointF muzzle = turret.at(trunnionX - length * ce, trunnionY - length * se, 0);
    const PointF brake = turret.at(trunnionX - (length - 4) * ce, trunnionY - (length - 4) * se, 0);
    paint.bar(base, muzzle, 3, c.hull);
    paint.bar(brake, muzzle, 4, ramps::darkSteel);
    if (std::hypot(muzzle.x - base.x, muzzle.y - base.y) < 6) paint.ellipse(muzzle.x, muzzle.y, 2.5, 2.5, ramps::darkSteel);
    const double dx = muzzle.x - base.x, dy = muzzle.y - base.y, d = std::max(1.0, std::hypot(dx, dy));
    const PointF tip{muzzle.x + dx / d * 3, muzzle.y + dy / d * 3};
    if (pose.flash == 1) {
        glow(frame, tip.x, tip.y, 5, fire);
        line(frame, tip, {tip.x + dx / d * 6, tip.y + dy / d * 6}, pal::fire3, 2);
        frame.set(static_cast<int>(tip.x), static_cast<int>(tip.y), pal::white);
    } else if (pose.flash >= 2) {
        puff(paint, tip.x + dx / d * pose.flash, tip.y + dy / d * pose.flash - pose.flash, 1.5 + pose.flash, ramps::smoke,
             static_cast<uint64_t>(pose.flash));
    }
}

void drawTurret(Image& frame, PartPainter& paint, const TankPose& pose, const Colours& c) {
    Turntable turret{turretX, turretY + pose.bob, pose.turretYaw, 0};
    // The antenna at the rear sways with the hull.
    const PointF root = turret.at(9, -5, 0);
    line(frame, root, {root.x + pose.antennaSway, root.y - 14}, pal::steel0);
    turret.solid(paint, {{-12, 6}, {-10, -1}, {-5, -5}, {8, -5}, {12, -1}, {13, 6}}, 9, c.hull);
    turret.solid(paint, {{2, -5}, {3, -8}, {8, -8}, {9, -5}}, 3, c.hull);
    const PointF stripe = turret.at(2, 1, 9 * turret.nearSide());
    if (!pose.charred) frame.fillRect(static_cast<int>(stripe.x) - 2, static_cast<int>(stripe.y), 5, 2, pal::khaki3);
    turret.solid(paint, {{-7, -4}, {-2, -4}, {-2, 2}, {-7, 2}}, 3, ramps::darkSteel);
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
    const double t = index / 22.0;
    TankPose pose;
    pose.charred = index >= 2;
    pose.turretOn = false;
    drawTank(frame, pose);
    // The turret is blown off, flies up and lands askew on the rear deck.
    const double flight = std::min(1.0, index / 9.0);
    const double lift = index < 9 ? 22 * std::sin(pi * flight) : 0;
    Turntable turret{turretX + 10 * flight, turretY + 2 * flight - lift, 0.6 * flight, 0.5 * flight};
    const Ramp& turretRamp = pose.charred ? ramps::charred : ramps::steel;
    turret.solid(paint, {{-12, 6}, {-10, -1}, {-5, -5}, {8, -5}, {12, -1}, {13, 6}}, 9, turretRamp);
    paint.bar(turret.at(-3, -2, 0), turret.at(-3 - 20, -2 - 4 + 10 * flight, 0), 3, turretRamp);
    // Fireball over the hull, then flames licking the wreck and smoke climbing away.
    if (index < 10) {
        const double r = 6 + 16 * std::sin(pi * std::min(1.0, index / 10.0) * 0.8);
        puff(paint, 32, 40 - index, r, index < 6 ? fire : ramps::smoke, 11 + index);
        if (index < 6) glow(frame, 32, 40 - index, r * 0.6, {pal::fire2, pal::fire3, pal::white, pal::white});
    }
    if (index >= 4) {
        for (int k = 0; k < 3; ++k) {
            const double age = std::fmod(t * 3 + k / 3.0, 1.0);
            puff(paint, 30 + 6 * k - 8 * age, 34 - 30 * age, 3 + 5 * age, ramps::smoke, 40 + k + index);
        }
        const double flicker = index % 3;
        paint.polygon({{22, 40}, {25, 31 - flicker}, {28, 36}, {31, 29 + flicker}, {35, 37}, {38, 33 - flicker}, {41, 40}}, fire);
    }
}

void drawShell(Image& frame, int index) {
    glow(frame, 6, 6, 5, fire);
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
        return pose;
    });
    strip(mordakEntry::driving, [](int i) {
        TankPose pose;
        pose.bob = i % 2;
        pose.treadPhase = i;
        pose.wheelAngle = i * (pi / 2) / 5;
        pose.antennaSway = 2 * std::sin(i * pi / 5);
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
