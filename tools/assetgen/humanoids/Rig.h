// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

namespace humanoids {

// A small pose rig for every humanoid sheet: pelvis, torso, head, two-segment arms and legs and a held
// item. Poses are written in rig space: one unit is one pixel, x points the way the figure faces, y points
// up and (0, 0) is the point between the feet on the ground line.

// Angles in degrees. A limb's swing is the upper segment's angle from straight down, positive towards the
// front (90 points forward, 180 straight up); legs measure it in the world, arms from the torso. A leg's
// bend folds the shin backwards, an arm's bend folds the forearm forwards. A foot's tilt turns the toes down.
struct Limb {
    double swing = 0, bend = 0, foot = 0;
};

enum class Held { none, pistol, heavyGun, launcher, flamer, bazooka, knife, grenade, stickGrenade, bundle };

struct Pose {
    PointF hip{0, 18};
    double lean = 0;      // torso from vertical, positive forwards
    double headTilt = 0;  // positive looks up
    Limb frontLeg, backLeg, frontArm, backArm;
    // When `aiming`, the held item sits at `grip` pointing along `aim` (0 forward, 90 up, -90 down), and both
    // hands reach for it; otherwise the item hangs from the front hand along the forearm.
    Held held = Held::none;
    bool aiming = false;
    bool dropped = false;  // with `aiming`: the item is let go and lies at `grip`, the hands keep their angles
    PointF grip{0, 0};
    double aim = 0;
    int flash = 0;          // muzzle flash size, 0 for none
    int afterShot = 0;      // frames since the shot: a spent case flies off, a tube breathes smoke; 0 for none
    bool eyesShut = false;  // the dead and the dying
    double bandFlutter = 0;  // the headband tails' sway
    double breath = 0;       // 0..1: the chest rises and lifts the shoulders and head a little
    bool backHandFree = false;  // a one-handed aim: the back arm keeps its own angles
    bool grenadeInBackHand = false;
    Held slung = Held::none;  // carried on the back while the hands are busy
    bool facesBack = false;  // drawn facing the other way: the first moment of a turn
    // Secondary motion: loose gear lags behind the body. `gearLag` lifts the pack (and half as much the
    // helmet) along the torso, in pixels; `helmetLift` and `helmetTip` (degrees, backwards) knock the
    // helmet off the head in a fall.
    double gearLag = 0, helmetLift = 0, helmetTip = 0;
    int tick = 0;  // the frame's place in its strip: small flames flicker with it
    // With a knife: how far in degrees the front arm swung since the frame before (the swing's change, signed).
    // A fast stroke leaves a smear arc behind the blade's tip.
    double smear = 0;
};

// Blends two poses; flags and held items switch at the half-way point.
Pose mix(const Pose& a, const Pose& b, double t);

// The same pose moved up or down (held item included) until the lower boot stands on the ground line.
Pose planted(Pose pose);

// Four shades of one ramp, darkest first, as the palette writes them.
struct Ramp {
    Rgba c[4];
};

// The colours of one character.
struct Look {
    Ramp skin, shirt, sleeve, pants, boots, hair, cap, belt, gear;
    bool helmet = false;     // a round helmet instead of a cap or hair
    bool headband = false;   // the player's red headband with its tails
    Ramp band;
    bool backpack = false;
    double sleeveLength = 0.5;  // how far down the forearm the sleeve reaches, 0 for rolled-up sleeves
    bool goggles = false;
    bool beard = false;
    // What tells soldiers of one build apart in a crowd: a soft cap with a long peak instead of the
    // helmet, a visor slit across a helmet, a radio whip on the pack.
    bool fieldCap = false;
    bool visor = false;
    bool antenna = false;
};

// The same character blackened by fire or a blast: every ramp two shades darker.
Look scorched(Look look);

enum Layer : unsigned { layerLegs = 1, layerUpper = 2, layerWhole = 3 };

// Where a figure goes: the frame cell's top-left corner, the feet point inside the cell, and the facing.
struct Placement {
    int cellX = 0, cellY = 0, cellW = 0, cellH = 0;
    int feetX = 0, feetY = 0;  // in cell pixels; the ground line is the row just above feetY
    bool facesLeft = false;
};

// Draws the figure into its cell: flat fills with one highlight and one shadow shade per part, a dark edge
// where a nearer part covers a farther one, and a one-pixel near-black outline around the whole figure.
void drawFigure(Image& sheet, const Placement& at, const Pose& pose, const Look& look, Layer layers = layerWhole);

// Where the held item's muzzle is in rig space: flashes start there.
PointF muzzlePoint(const Pose& pose);

// Aims the held item along `aim` with its muzzle at `muzzle`, both hands on it.
void aimAt(Pose& pose, PointF muzzle, double aim);

}  // namespace humanoids
