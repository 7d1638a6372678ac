// SPDX-License-Identifier: GPL-3.0-or-later
#include "props/PropKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Paints parts and works out where flying debris is. The stencil turns rows of text into filled
// blocks, one picture row per string. For a broken prop, poseAt gives a piece's centre and angle
// at a moment, and drawPlank takes those with the same half sizes to paint it. Nothing is kept
// between calls, so any frame can be drawn on its own.
void stencil(Image& picture, std::initializer_list<std::string_view> rows, int x, int y, Rgba c, int scaleX) {
    int row = 0;
    for (std::string_view line : rows) {
        for (int i = 0; i < static_cast<int>(line.size()); ++i)
            if (line[i] == '#') picture.fillRect(x + i * scaleX, y + row, scaleX, 1, c);
        ++row;
    }
}

void drawPlank(Image& picture, double cx, double cy, double hx, double hy, double angle, const PropRamp& ramp) {
    const double c = std::cos(angle), s = std::sin(angle);
    // The half diagonal bounds the plank at every angle; the extra pixel covers the truncated
    // centre.
    const int reach = static_cast<int>(std::ceil(std::hypot(hx, hy))) + 1;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            const double wx = x + 0.5 - cx, wy = y + 0.5 - cy;
            // Turns the pixel back by the angle, so the plank becomes an upright box to test
            // against.
            const double u = c * wx + s * wy, v = -s * wx + c * wy;
            if (std::abs(u) > hx || std::abs(v) > hy) continue;
            // The nearest edge's outward normal, back in picture space, against light from the upper left.
            const bool alongU = hx - std::abs(u) < hy - std::abs(v);
            const double nu = alongU ? (u < 0 ? -1 : 1) : 0, nv = alongU ? 0 : (v < 0 ? -1 : 1);
            // At angle 0 the top edge gives 1 and the right edge -1; at 45 degrees the v edges
            // give 0 and stay mid.
            const double light = -((c * nu - s * nv) + (s * nu + c * nv));
            const bool edge = std::min(hx - std::abs(u), hy - std::abs(v)) < 1;
            picture.set(x, y, !edge ? ramp.mid : light > 0.3 ? ramp.light : light < -0.3 ? ramp.dark : ramp.mid);
        }
}

DebrisPose poseAt(const Debris& piece, double t, double gravity, double floor, double left, double right) {
    const double lean = std::max(piece.hx, piece.hy);
    // The span must be at least two leans wide, as clamp needs ordered bounds.
    const double x = std::clamp(piece.x + piece.vx * t, left + lean, right - lean);
    const double y = piece.y - piece.vy * t + 0.5 * gravity * t * t;
    const double ground = floor - std::min(piece.hx, piece.hy) - piece.restLift;
    // Past vy / gravity the piece is falling, so one that starts low can still rise first.
    if (y > ground && t > piece.vy / gravity)
        return {x, ground, (piece.hx > piece.hy ? 0 : std::numbers::pi / 2) + piece.restTilt};
    return {x, y, piece.spin * t};
}
