// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelArt.h"
#include "levels/Level1Geometry.h"

#include <utility>

// What the harbour level's pictures share: one look per kind of box, wherever it is painted, and the
// places the foreground pictures must leave open.
namespace level1art {

// Paints one of the level's boxes in its own style. Foreground copies are a shade darker.
enum class Depth { play, foreground };
void paintBox(Image& image, const PictureSpace& space, const StaticBox& box, Depth depth = Depth::play);
// Hazard stripes along a fortress front just under its lip, phased by world position so that the stripes
// of pictures laid over one another meet. `x0` is the left of the frame being painted.
void paintHazardStripes(Image& image, const PictureSpace& space, const StaticBox& box, int x0 = 0);

// The final machine rises out of a pit in the floor, which the pictures in front of the actors leave open
// so the animated corner below the floor shows.
inline constexpr float pitLeft = 3992, pitRight = 4053, pitBottom = 88, pitTop = 152;

// The stretch of shallow water in front of the quay; elsewhere the water strip is clear.
inline constexpr float waterLeft = 2000, waterRight = 2760;
// Columns of the level picture left clear so the parallax backdrops show behind it. The right end is the
// face of the keep's tall step, so the backdrops never meet this picture's sky in a vertical line.
inline constexpr float backdropWindowLeft = 2000, backdropWindowRight = 3530;

// How far the view has risen up the ramp when its centre stands at `viewX`, for a player going right. The
// view leads him by 60, lags a running player by about a third of a second, and a rise trigger fires when
// the front of his box reaches it: together the view starts to rise 45 past the first trigger.
constexpr float viewRiseAt(float viewX) {
    const float rises = (viewX - level1::rampRiseFirstX - 45) / level1::rampRiseSpacing;
    return rises < 0 ? 0 : rises > level1::rampRiseCount ? level1::rampRiseCount * level1::rampRiseBy : rises * level1::rampRiseBy;
}
// Where the camera sits while the view is level: the height the backdrops' skies are painted for.
inline constexpr float usualViewY = 112;

// How much lower the fortress backdrop paints its sky bands in its column `column`, so that they meet those of
// the far bay's right edge when that edge stands over the column. The far bay is drawn over the fortress and
// they move at different rates, so a band would otherwise jump at that edge once the view has risen.
float fortressSkyShift(float column);
// The fortress backdrop's columns that the far bay's right edge crosses while it is in view, leftmost first.
std::pair<float, float> fortressSeamColumns();

// The keep at the top of the ramp ends where the lair's back wall begins: a bulkhead frame stands over the
// join, half in each picture. This paints the part of it that falls in the image, above world height `floor`.
inline constexpr float bulkheadLeft = 3755, bulkheadRight = 3783;
void paintBulkhead(Image& image, const PictureSpace& space, float floor);

// The lair's back wall as it stands behind the arena, without its fan and lamps: plating, pipes, the hazard
// band and the grille over the floor line, laid from the image's left edge, the height of the arena backdrop.
void paintLairWall(Image& image);

// The rock picture, also painted into the level picture under each rock.
Image drawRock();
}
