// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/Rig.h"

namespace humanoids {

// The palette's ramps as rig shades, darkest first.
namespace ramps {
// Groups palette colours into constant sets of four, which the looks, gear and head details hand
// to the rig as shading. Code picks a shade by index, such as c[0] for a shut eye and c[3] for the
// lit nose, so the order within each set matters.
constexpr Ramp skin{{pal::skin0, pal::skin1, pal::skin2, pal::skin3}};
constexpr Ramp khaki{{pal::khaki0, pal::khaki1, pal::khaki2, pal::khaki3}};
constexpr Ramp olive{{pal::olive0, pal::olive1, pal::olive2, pal::olive3}};
constexpr Ramp navy{{pal::navy0, pal::navy1, pal::navy2, pal::navy3}};
constexpr Ramp azure{{pal::azure0, pal::azure1, pal::azure2, pal::azure3}};
constexpr Ramp steel{{pal::steel0, pal::steel1, pal::steel2, pal::steel3}};
// Steel moved one place darker: steel1 is index 2 here but index 1 in the steel ramp.
constexpr Ramp gunmetal{{pal::nearBlack, pal::steel0, pal::steel1, pal::steel2}};
constexpr Ramp rust{{pal::rust0, pal::rust1, pal::rust2, pal::rust3}};
constexpr Ramp sand{{pal::sand0, pal::sand1, pal::sand2, pal::sand3}};
// The brightest step is borrowed from rust, so changing rust3 also changes red highlights.
constexpr Ramp red{{pal::red0, pal::red1, pal::red2, pal::rust3}};
constexpr Ramp hair{{pal::nearBlack, pal::steel0, pal::rust0, pal::rust1}};
constexpr Ramp boots{{pal::nearBlack, pal::rust0, pal::rust1, pal::rust2}};
constexpr Ramp leather{{pal::rust0, pal::rust1, pal::khaki1, pal::khaki2}};
constexpr Ramp smoke{{pal::smoke0, pal::smoke1, pal::smoke2, pal::steel3}};
constexpr Ramp fire{{pal::fire0, pal::fire1, pal::fire2, pal::fire3}};
constexpr Ramp sea{{pal::sea0, pal::sea1, pal::sea2, pal::sea3}};
}

}  // namespace humanoids
