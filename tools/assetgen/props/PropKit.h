// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

#include <initializer_list>
#include <string_view>

// Small helpers for hand-built props: parts drawn flat on a layer of their own and rim-lit from the upper
// left before they are laid over the picture, and stencils given as rows of text ('#' is ink).

struct PropRamp {
    Rgba dark, mid, light;
};

namespace ramps {
constexpr PropRamp khaki{pal::khaki1, pal::khaki2, pal::khaki3};
constexpr PropRamp olive{pal::olive1, pal::olive2, pal::olive3};
constexpr PropRamp steel{pal::steel1, pal::steel2, pal::steel3};
constexpr PropRamp darkSteel{pal::steel0, pal::steel1, pal::steel2};
constexpr PropRamp rust{pal::rust1, pal::rust2, pal::rust3};
constexpr PropRamp wood{pal::rust0, pal::rust1, pal::rust2};
constexpr PropRamp sand{pal::sand0, pal::sand1, pal::sand2};
constexpr PropRamp red{pal::red0, pal::red1, pal::red2};
constexpr PropRamp gold{pal::rust2, pal::fire2, pal::fire3};
constexpr PropRamp navy{pal::navy0, pal::navy1, pal::navy2};
constexpr PropRamp sea{pal::sea1, pal::sea2, pal::sea3};
constexpr PropRamp skin{pal::skin1, pal::skin2, pal::skin3};
}  // namespace ramps

// Draws `draw(layer)` in the ramp's middle shade on a clear layer the size of `picture`, rims it with the
// ramp's light and dark shades and lays it over the picture.
template <class Draw>
void shadedPart(Image& picture, const PropRamp& ramp, Draw draw) {
    Image layer(picture.width(), picture.height());
    draw(layer, ramp.mid);
    layer.rimShade(0, 0, layer.width(), layer.height(), ramp.light, ramp.dark);
    picture.blit(layer, 0, 0);
}

// Stamps a stencil whose top-left corner is (x, y); each '#' becomes a `scaleX` x 1 block.
void stencil(Image& picture, std::initializer_list<std::string_view> rows, int x, int y, Rgba c, int scaleX = 1);

// A plank or board at any angle around its centre, its edges lit from the upper left.
void drawPlank(Image& picture, double cx, double cy, double hx, double hy, double angle, const PropRamp& ramp);

// A piece thrown out when a prop breaks: it flies up and out, spinning, and lies flat where it lands.
struct Debris {
    double x, y;    // centre at the break, pixels
    double vx, vy;  // pixels per second, vy upward
    double hx, hy;  // half sizes
    double spin;    // radians per second
    double restLift = 0, restTilt = 0;  // how it lies once landed: pixels above the floor, radians
};
struct DebrisPose {
    double x, y, angle;
};
// Where the piece is `t` seconds after the break, kept between the columns `left` and `right` and above
// the row `floor` (pixels; gravity in pixels per second squared).
DebrisPose poseAt(const Debris& piece, double t, double gravity, double floor, double left, double right);
