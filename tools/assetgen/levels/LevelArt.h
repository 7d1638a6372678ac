// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"
#include "levels/PictureSpace.h"

#include <array>
#include <cstdint>
#include <span>

// Drawing helpers shared by the level pictures: world-to-picture mapping, dithered bands laid out in world
// units, and the one way every standing surface is painted (a lighter lip where the feet rest).

// A colour used from a world height downward, until the next band's height.
struct Band {
    float fromY;
    Rgba colour;
};
// Fills the area with the bands (highest first), dithering a few rows around each boundary, or fading the
// dither out over `softRows` on each side when that is given.
void paintBands(Image& image, const PictureSpace& space, PixelRect area, std::span<const Band> bands, float softRows = 0);
// How far the backdrops' sky and the sky over them fade each band into the next.
inline constexpr float backdropSkySoftRows = 12;

// The sky over the harbour, shared so that neighbouring pictures meet in the same colours.
std::span<const Band> harbourSky();

// Where a backdrop's pixels sit in the world while the camera is at its usual height, so that its bands
// meet those of the pictures beside it.
PictureSpace backdropSpace(const ParallaxPicture& backdrop);

// Flat-bottomed fair-weather clouds scattered over an area: a lit body over a shaded base.
void paintClouds(Image& image, PixelRect area, int count, Rgba body, Rgba shade, uint64_t seed);

// High thin cloud: long strands a row or two thick, lit along their top, tapering at each end.
void paintCloudStreaks(Image& image, PixelRect area, int count, Rgba body, Rgba lit, uint64_t seed);

// A row of flat-roofed buildings standing on a row, between two columns.
struct Skyline {
    int minHeight, maxHeight, minWidth, maxWidth;
    Rgba body, lit, window;  // `lit` is the face towards the light; a clear window colour draws none
    bool ruined = false;     // roofs broken off in steps instead of what stands on them
};
void paintSkyline(Image& image, int left, int right, int baseRow, const Skyline& skyline, uint64_t seed);

// Distant harbour silhouettes in one colour (a ship uses a second for its deckhouse): a lattice crane
// standing on `base`, and a freighter floating on `waterline`.
void paintCrane(Image& image, int x, int base, int height, int jib, Rgba colour);
void paintShip(Image& image, int x, int waterline, int length, Rgba hull, Rgba deck);

struct Material {
    Rgba lip, light, body, dark;
};
namespace materials {
inline constexpr Material concrete{pal::steel3, pal::steel2, pal::steel2, pal::steel0};
inline constexpr Material stone{pal::sand3, pal::sand2, pal::sand1, pal::sand0};
inline constexpr Material timber{pal::khaki3, pal::rust3, pal::rust2, pal::rust0};
inline constexpr Material metal{pal::steel3, pal::steel2, pal::steel1, pal::steel0};
inline constexpr Material hull{pal::navy3, pal::navy2, pal::navy1, pal::navy0};
inline constexpr Material sand{pal::sand3, pal::sand2, pal::sand1, pal::sand0};
inline constexpr Material asphalt{pal::steel2, pal::steel1, pal::smoke0, pal::nearBlack};
inline constexpr Material darkMetal{pal::steel2, pal::steel1, pal::steel0, pal::nearBlack};
inline constexpr Material fortress{pal::steel3, pal::steel3, pal::steel2, pal::steel1};
}

// Pushes what is painted in the area towards the sky it stands against: each colour is mixed with `sky` by
// `amount` and takes the nearest of `shades`; clear pixels stay clear. Layers behind the fight are painted
// on their own and go through it, so that they sit back and the actors in front read.
void haze(Image& image, PixelRect area, Rgba sky, double amount, std::span<const Rgba> shades);
namespace hazes {
inline constexpr std::array daylight{pal::sky0, pal::sky1, pal::sky2, pal::sky3, pal::skyStep1, pal::skyStep2, pal::mist0, pal::mist1,
                                     pal::mist2, pal::mist3, pal::mistWarm0, pal::mistWarm1, pal::mistWarm2,
                                     pal::mistGreen0, pal::mistGreen1, pal::mistGreen2};
inline constexpr std::array dusk{pal::navy0, pal::navy1, pal::dusk0, pal::dusk1, pal::dusk2, pal::dusk3, pal::sky0};
}

// The same material one step darker along each palette ramp, for pieces drawn in front of the actors.
Rgba shadeDown(Rgba colour);
Material shadeDown(const Material& material);

enum class Surface { plain, bricks, planks, plates, grit };

// A standing surface: two lip rows, the body with its pattern, a darker bottom row and a dark right edge.
// The lip is always lighter than the body below it.
void paintBlock(Image& image, PixelRect rect, const Material& material, Surface surface, uint64_t seed = 1);
// Only the body and base of a block (for the parts of a solid that carry no standing surface).
void paintBlockBody(Image& image, PixelRect rect, const Material& material, Surface surface, uint64_t seed = 1);

// The highest top at or below `y` of the boxes under world column x (what a post stands on), or 0. One-way
// platforms count only when `platformsToo`.
float solidTopBelow(std::span<const StaticBox> boxes, float x, float y, bool platformsToo = false);

// A vertical post or girder, dark on its right.
void paintPost(Image& image, int x, int top, int bottom, int width, const Material& material);

// A diagonal lattice between two columns, the kind under a gantry.
void paintTruss(Image& image, PixelRect rect, Rgba colour);
