#include "humanoids/Poses.h"

#include "humanoids/Motion.h"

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
    p.lean = 58 * depth - 3 * tremble;
    p.headTilt = -25 * depth;
    p.frontArm = {12 + 150 * depth, 18 + 62 * depth - 8 * tremble, 0};
    p.backArm = {-6 + 160 * depth, 22 + 50 * depth, 0};
    return p;
}

Pose crawling(double phase) {
    const double s = std::sin(6.283185307 * phase);
    Pose p;
    const double c = std::cos(6.283185307 * phase);
    p.hip = {-4.5 + 0.6 * s, 4.6};
    p.lean = 82;
    p.headTilt = 50 + 6 * c;
    p.frontLeg = {-72 + 12 * s, 65 + 20 * s, 40};
    p.backLeg = {-72 - 12 * s, 65 - 20 * s, 40};
    p.frontArm = {140 + 20 * s, 60 - 25 * s, 0};
    p.backArm = {140 - 20 * s, 60 + 25 * s, 0};
    return p;
}

Pose fallBackwards(double t) {
    Pose hit = relaxedStand();
    hit.lean = -12, hit.headTilt = 25, hit.frontArm = {95, 20, 0}, hit.backArm = {120, 20, 0};
    Pose buckle = hit;
    buckle.frontLeg = {30, 45, 0}, buckle.backLeg = {10, 55, 0};
    buckle = with(buckle, {-1, 14}, -35, 25);
    buckle.frontArm = {150, 15, 0}, buckle.backArm = {165, 10, 0};
    buckle.eyesShut = true;
    Pose falling = buckle;
    falling.frontLeg = {55, 55, -10}, falling.backLeg = {45, 60, 0};
    falling = with(falling, {3, 8}, -65, 15);
    const Pose down = lyingOnBack();
    const Pose bounce = with(down, {5, 6}, -82, 10);
    return keyframes({{0, hit}, {0.15, buckle}, {0.32, falling}, {0.48, down}, {0.58, bounce}, {0.7, down}}, t);
}

Pose crumpleForwards(double t) {
    Pose hit = relaxedStand();
    hit.lean = 14, hit.headTilt = -15, hit.frontArm = {40, 100, 0}, hit.backArm = {30, 110, 0};
    Pose stagger = with(hit, {-2, hit.hip.y}, -6, 10);
    stagger.frontLeg = {20, 10, 0}, stagger.backLeg = {-14, 6, 0};
    stagger.eyesShut = true;
    Pose kneel = stagger;
    kneel.frontLeg = {80, 95, 0}, kneel.backLeg = {20, 110, 60};
    kneel = with(kneel, {0, 9}, 20, -20);
    Pose slump = kneel;
    slump.frontArm = {45, 10, 0}, slump.backArm = {35, 10, 0};
    slump = with(slump, {0, 8}, 45, -30);
    const Pose down = lyingOnFront();
    return keyframes({{0, hit}, {0.18, stagger}, {0.38, kneel}, {0.55, slump}, {0.75, down}}, t);
}

Pose blownAway(double t) {
    Pose lift = relaxedStand();
    lift.frontArm = {140, 20, 0}, lift.backArm = {170, 20, 0};
    lift = with(lift, lift.hip, -20, 30);
    lift.eyesShut = true;
    Pose high = lift;
    high.frontLeg = {50, 70, 0}, high.backLeg = {30, 60, 0};
    high = with(high, {7, 28}, -70, 20);
    Pose tumble = high;
    tumble = with(tumble, {7, 17}, -110, 0);
    const Pose down = lyingOnBack();
    return keyframes({{0, lift}, {0.2, high}, {0.45, tumble}, {0.7, down}, {1, down}}, t);
}

Pose crouchedDeath(double t) {
    Pose hit = ducked(1, 0);
    Pose jolt = hit;
    jolt = with(jolt, {hit.hip.x - 1, hit.hip.y + 1}, -15, 25);
    jolt.frontArm = {110, 20, 0}, jolt.backArm = {140, 20, 0};
    jolt.eyesShut = true;
    Pose sit = jolt;
    sit = with(sit, {-2, 6}, -40, 10);
    sit.frontLeg = {70, 60, 0}, sit.backLeg = {60, 70, 0};
    const Pose down = lyingOnBack();
    return keyframes({{0, hit}, {0.15, jolt}, {0.4, sit}, {0.65, down}}, t);
}

}  // namespace humanoids
