#include "humanoids/Motion.h"

#include "humanoids/Sheet.h"

#include <algorithm>
#include <cmath>

namespace humanoids {

namespace {
constexpr double turn = 6.283185307179586;

Limb stepLeg(double phase, double stride) {
    const double s = std::sin(turn * phase), c = std::cos(turn * phase);
    Limb leg;
    leg.swing = 27.0 * stride * s;
    // The knee folds while the leg swings forward and straightens for the contact.
    leg.bend = 6.0 + 40.0 * stride * std::max(0.0, c) * std::max(0.0, 0.4 - s * 0.6);
    leg.foot = std::max(0.0, -leg.swing) * 0.7 - std::max(0.0, c) * 8.0 * stride;
    return leg;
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
    pose.frontLeg = stepLeg(phase, stride);
    pose.backLeg = stepLeg(phase + 0.5, stride);
    pose.frontArm = {-22.0 * stride * std::sin(turn * phase), 25, 0};
    pose.backArm = {22.0 * stride * std::sin(turn * phase), 25, 0};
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
