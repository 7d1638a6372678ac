#pragma once

#include "levels/LevelArt.h"
#include "levels/Level1Geometry.h"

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
// Columns of the level picture left clear so the parallax backdrops show behind it.
inline constexpr float backdropWindowLeft = 2000, backdropWindowRight = 3520;

// The rock picture, also painted into the level picture under each rock.
Image drawRock();
}
