// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/Motion.h"

#include "humanoids/Sheet.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

namespace {
constexpr double turn = 6.283185307179586;

// One leg through a walk cycle, keyed every twelfth of it from its own contact: the heel strikes with the
// toes up, the knee gives a little as the weight comes down, the leg passes straight under the hips, rises
// onto the toes and pushes off; then the knee folds to carry the foot through low and reaches forward again.
// The stance knee gives only on the down and the stride is short, so the body rides flatter than on the run.
Limb walkLeg(double phase, double stride) {
    const double t = phase - std::floor(phase);
    return {stride * keyed({24, 19, 10, 3, -4, -11, -20, -23, -12, 3, 16, 25, 24}, t),
            stride * keyed({3, 30, 16, 6, 4, 6, 14, 32, 48, 42, 20, 6, 3}, t),
            stride * keyed({-12, -2, 0, 0, 3, 10, 30, 34, 16, 4, -4, -10, -12}, t)};
}
// One leg through a run cycle, keyed every twelfth of it from its own contact: stance (contact, down,
// passing, up, toe-off) over the first half, then the knee folds high and the foot reaches forward again.
Limb runLeg(double phase) {
    const double t = phase - std::floor(phase);
    return {keyed({32, 22, 10, 0, -12, -26, -36, -32, -12, 16, 38, 44, 32}, t),
            keyed({12, 40, 34, 26, 16, 8, 14, 68, 104, 112, 84, 40, 12}, t),
            keyed({-14, -2, 0, 0, 6, 24, 48, 56, 36, 14, 0, -10, -14}, t)};
}
}  // namespace

void runLegs(Pose& pose, double phase) {
    pose.frontLeg = runLeg(phase);
    pose.backLeg = runLeg(phase + 0.5);
    // Each arm is furthest out as the opposite foot lands.
    const double c = std::cos(turn * phase);
    pose.frontArm = {-38.0 * c, 70 + 20 * c, 0};
    pose.backArm = {38.0 * c, 70 - 20 * c, 0};
}

void standLegs(Pose& pose) {
    pose.frontLeg = {9, 6, 0};
    pose.backLeg = {-7, 3, 0};
}

void walkLegs(Pose& pose, double phase, double stride) {
    pose.frontLeg = walkLeg(phase, stride);
    pose.backLeg = walkLeg(phase + 0.5, stride);
    // Each arm swings opposite its own leg, a beat behind it, the forearm folding a little on the forward swing.
    const double c = std::cos(turn * (phase - 1.0 / 24));
    pose.frontArm = {-22.0 * stride * c, 22 + 10 * std::max(0.0, -c), 0};
    pose.backArm = {22.0 * stride * c, 22 + 10 * std::max(0.0, c), 0};
}

void crouchLegs(Pose& pose, double depth) {
    pose.frontLeg = {9 + 71 * depth, 6 + 80 * depth, 0};
    pose.backLeg = {-7 + 5 * depth, 3 + 89 * depth, 60 * depth};
}

void creepLegs(Pose& pose, double phase) {
    const double s = std::sin(turn * phase), c = std::cos(turn * phase);
    pose.frontLeg = {80 + 12 * s, 86 + 10 * std::max(0.0, c), 0};
    pose.backLeg = {-2 - 10 * s, 92 - 8 * std::max(0.0, -c), 60 - 20 * std::max(0.0, s)};
}

void jumpLegs(Pose& pose, double tuck) {
    pose.frontLeg = {10 + 60 * tuck, 8 + 82 * tuck, 0};
    pose.backLeg = {-6 + 24 * tuck, 10 + 80 * tuck, 20 * tuck};
}

}  // namespace humanoids
