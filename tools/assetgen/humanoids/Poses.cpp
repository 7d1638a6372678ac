// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/Poses.h"

#include "humanoids/Motion.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

namespace {
Pose lyingOnBack() {
    Pose p;
    p.hip = {5, 4.3};
    p.lean = -90;
    p.frontLeg = {115, 95, -10};  // knees up, which also keeps the body inside narrow frames
    p.backLeg = {100, 60, -10};
    p.frontArm = {172, 15, 0};
    p.backArm = {15, 25, 0};
    p.eyesShut = true;
    return p;
}

Pose lyingOnFront() {
    Pose p;
    p.hip = {-3, 4.4};
    p.lean = 90;
    p.headTilt = -10;
    p.frontLeg = {-82, 60, 30};  // a heel kicked up
    p.backLeg = {-78, 20, 60};
    p.frontArm = {20, 20, 0};
    p.backArm = {60, 10, 0};
    p.eyesShut = true;
    return p;
}

// Lying on the back as the limbs go slack, `slack` 0 (just landed, knees up) to 1 (still); the helmet
// rolls further off. The knees stay a little up, which keeps the body inside narrow frames.
Pose slackOnBack(double slack, double helmetTip) {
    Pose still = lyingOnBack();
    still.frontLeg = {107, 80, -5}, still.backLeg = {97, 48, -5};
    still.frontArm = {160, 25, 0}, still.backArm = {10, 15, 0};
    still.headTilt = 20;
    still.hip.x = 4.2;
    Pose p = mix(lyingOnBack(), still, slack);
    p.helmetLift = 1 - 0.4 * slack;
    p.helmetTip = std::min(helmetTip, 40.0);
    return p;
}

Pose with(Pose p, PointF hip, double lean, double headTilt) {
    p.hip = hip;
    p.lean = lean;
    p.headTilt = headTilt;
    return p;
}
}  // namespace

Pose keyframes(std::initializer_list<std::pair<double, Pose>> keys, double t) {
    const std::pair<double, Pose>* k = keys.begin();
    const std::pair<double, Pose>* last = keys.end() - 1;
    while (k != last && (k + 1)->first <= t) ++k;
    if (k == last) return k->second;
    const double span = (k + 1)->first - k->first;
    return mix(k->second, (k + 1)->second, span > 0 ? (t - k->first) / span : 1.0);
}

Pose relaxedStand() {
    Pose p;
    standLegs(p);
    p.frontArm = {12, 18, 0};
    p.backArm = {-6, 22, 0};
    return planted(p);
}

Pose ducked(double depth, double tremble) {
    Pose p;
    p.frontLeg = {9 + 86 * depth, 6 + 124 * depth, 0};
    p.backLeg = {-7 + 72 * depth, 3 + 127 * depth, 10 * depth};
    p = planted(p);
    // Folded low enough for the shots aimed at a standing man to pass over, hands clasped over the head,
    // elbows out past the face: a clear duck-and-cover outline.
    p.hip.x -= 4 * depth;  // the weight sits back on the heels, keeping the tucked head inside the cell
    p.lean = 76 * depth - 3 * tremble;
    p.headTilt = -8 * depth;
    p.frontArm = {12 + 146 * depth, 18 + 112 * depth - 8 * tremble, 0};
    p.backArm = {-6 + 160 * depth, 22 + 108 * depth, 0};
    return p;
}

Pose crawling(double phase) {
    const double s = std::sin(6.283185307 * phase), c = std::cos(6.283185307 * phase);
    Pose p;
    // Each elbow reaches in turn and drags the body after it while the opposite knee draws up to push.
    p.hip = {-5.0 + 1.0 * s, 4.6 + 0.5 * std::max(0.0, c)};
    p.lean = 82 - 3 * c;
    p.headTilt = 50 + 8 * c;
    p.frontLeg = {-70 + 18 * s, 80 + 36 * s, 40 - 10 * s};
    p.backLeg = {-70 - 18 * s, 80 - 36 * s, 40 + 10 * s};
    p.frontArm = {140 + 28 * s, 60 - 40 * s, 0};
    p.backArm = {140 - 28 * s, 60 + 40 * s, 0};
    p.gearLag = -1.2 * c;
    return p;
}

// The deaths fall through their whole strip: the hit, the fall, the impact and a bounce, then the limbs
// go slack one after another, so no two frames hold the same pose until the last. A helmet jolts loose
// and lands askew; a pack lags behind the body.
Pose fallBackwards(double t) {
    Pose hit = relaxedStand();
    hit.lean = -12, hit.headTilt = 25, hit.frontArm = {95, 20, 0}, hit.backArm = {120, 20, 0};
    hit.helmetLift = 1, hit.gearLag = -1;
    Pose reel = with(hit, {-1, hit.hip.y}, -22, 32);
    reel.frontArm = {140, 20, 0}, reel.backArm = {160, 15, 0};
    reel.frontLeg.swing = 16, reel.helmetLift = 2.5, reel.helmetTip = 15, reel.gearLag = 1;
    Pose buckle = reel;
    buckle.frontLeg = {30, 45, 0}, buckle.backLeg = {10, 55, 0};
    buckle = with(buckle, {-1, 14}, -38, 25);
    // The arms fly out ahead of the falling body rather than over the head, so the silhouette stays open.
    buckle.frontArm = {112, 22, 0}, buckle.backArm = {138, 12, 0};
    buckle.eyesShut = true, buckle.helmetLift = 3, buckle.helmetTip = 30, buckle.gearLag = 2;
    Pose falling = buckle;
    falling.frontLeg = {55, 55, -10}, falling.backLeg = {45, 60, 0};
    falling = with(falling, {5, 8}, -65, 15);
    falling.frontArm = {100, 30, 0}, falling.backArm = {128, 20, 0};
    falling.helmetTip = 25, falling.gearLag = 2.5;
    Pose down = lyingOnBack();
    down.helmetLift = 1.5, down.helmetTip = 35, down.gearLag = -1;
    Pose bounce = with(down, {4, 6.5}, -80, 12);
    bounce.frontLeg = {124, 80, -10}, bounce.backLeg = {110, 70, -10};
    bounce.frontArm = {150, 30, 0}, bounce.backArm = {30, 40, 0};
    bounce.helmetLift = 2.5, bounce.helmetTip = 50, bounce.gearLag = 1;
    const Pose landed = slackOnBack(0, 55), slack = slackOnBack(0.5, 62), still = slackOnBack(1, 68);
    return keyframes({{0, hit}, {0.1, reel}, {0.22, buckle}, {0.34, falling}, {0.46, down}, {0.56, bounce}, {0.66, landed},
                      {0.8, slack}, {1.0, still}},
                     t);
}

Pose crumpleForwards(double t) {
    Pose hit = relaxedStand();
    hit.lean = 14, hit.headTilt = -15, hit.frontArm = {40, 100, 0}, hit.backArm = {30, 110, 0};
    hit.gearLag = 1;
    Pose stagger = with(hit, {-2, hit.hip.y}, -6, 10);
    stagger.frontLeg = {20, 10, 0}, stagger.backLeg = {-14, 6, 0};
    stagger.eyesShut = true, stagger.helmetLift = 1.5, stagger.helmetTip = -10, stagger.gearLag = -1;
    Pose kneel = stagger;
    kneel.frontLeg = {80, 95, 0}, kneel.backLeg = {20, 110, 60};
    kneel = with(kneel, {0, 9}, 20, -20);
    kneel.helmetLift = 0, kneel.helmetTip = 0, kneel.gearLag = 1.5;
    Pose slump = kneel;
    slump.frontArm = {45, 10, 0}, slump.backArm = {35, 10, 0};
    slump = with(slump, {0, 8}, 45, -30);
    slump.helmetLift = 1, slump.helmetTip = -20, slump.gearLag = 2;
    Pose down = lyingOnFront();
    down.helmetLift = 1, down.helmetTip = -15, down.gearLag = -1.5;
    Pose settle = down;
    settle.frontLeg = {-86, 35, 40}, settle.backLeg = {-80, 10, 60};
    settle.frontArm = {10, 25, 0};
    settle.helmetLift = 1, settle.helmetTip = -20, settle.gearLag = 0;
    Pose still = settle;
    still.frontLeg = {-88, 12, 50};
    still.headTilt = -16;
    still.helmetTip = -24;
    return keyframes({{0, hit}, {0.14, stagger}, {0.3, kneel}, {0.45, slump}, {0.6, down}, {0.8, settle}, {1.0, still}}, t);
}

Pose blownAway(double t) {
    Pose lift = relaxedStand();
    lift.frontArm = {140, 20, 0}, lift.backArm = {170, 20, 0};
    lift = with(lift, lift.hip, -20, 30);
    lift.eyesShut = true, lift.helmetLift = 2, lift.gearLag = -2;
    Pose high = lift;
    high.frontLeg = {50, 70, 0}, high.backLeg = {30, 60, 0};
    high = with(high, {7, 28}, -70, 20);
    high.helmetLift = 4, high.helmetTip = 40, high.gearLag = 2;
    Pose tumble = high;
    tumble = with(tumble, {7, 17}, -110, 0);
    tumble.frontArm = {100, 40, 0}, tumble.helmetTip = 90, tumble.gearLag = 3;
    Pose down = lyingOnBack();
    down.helmetLift = 2, down.helmetTip = 70;
    Pose bounce = with(down, {4, 6}, -82, 10);
    bounce.frontLeg = {122, 85, -10}, bounce.helmetLift = 3, bounce.helmetTip = 80, bounce.gearLag = 1;
    return keyframes({{0, lift}, {0.18, high}, {0.4, tumble}, {0.6, down}, {0.72, bounce}, {0.84, slackOnBack(0, 75)},
                      {1, slackOnBack(1, 75)}},
                     t);
}

Pose crouchedDeath(double t) {
    Pose hit = ducked(1, 0);
    Pose jolt = hit;
    jolt = with(jolt, {hit.hip.x - 1, hit.hip.y + 1}, -15, 25);
    jolt.frontArm = {110, 20, 0}, jolt.backArm = {140, 20, 0};
    jolt.eyesShut = true, jolt.helmetLift = 2, jolt.helmetTip = 15, jolt.gearLag = 1;
    Pose sit = jolt;
    sit = with(sit, {-2, 6}, -40, 10);
    sit.frontLeg = {70, 60, 0}, sit.backLeg = {60, 70, 0};
    sit.helmetLift = 2.5, sit.helmetTip = 30, sit.gearLag = -1;
    Pose down = lyingOnBack();
    down.helmetLift = 1.5, down.helmetTip = 45;
    Pose bounce = with(down, {4, 5.8}, -84, 12);
    bounce.frontLeg = {122, 85, -10}, bounce.helmetLift = 2.2, bounce.helmetTip = 55, bounce.gearLag = 1;
    const Pose slack = slackOnBack(0.5, 60), still = slackOnBack(1, 66);
    return keyframes({{0, hit}, {0.12, jolt}, {0.32, sit}, {0.5, down}, {0.6, bounce}, {0.7, down}, {0.84, slack}, {1.0, still}}, t);
}

}  // namespace humanoids
