// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"
#include "render/AnimationRecord.h"

#include <initializer_list>
#include <span>
#include <vector>

// Drawing shared by the machine sheets: shaded parts with a dark outline, lit from the upper left, and
// small helpers for placing rotated or foreshortened shapes inside a frame.

// A part's colours, darkest first: outline, shadow, fill, highlight.
struct MachineRamp {
    Rgba outline, shadow, fill, light;
};

namespace ramps {
constexpr MachineRamp steel{pal::steel0, pal::steel1, pal::steel2, pal::steel3};
constexpr MachineRamp darkSteel{pal::nearBlack, pal::steel0, pal::steel1, pal::steel2};
constexpr MachineRamp rust{pal::rust0, pal::rust1, pal::rust2, pal::rust3};
constexpr MachineRamp khaki{pal::khaki0, pal::khaki1, pal::khaki2, pal::khaki3};
constexpr MachineRamp olive{pal::olive0, pal::olive1, pal::olive2, pal::olive3};
constexpr MachineRamp glass{pal::navy0, pal::sea1, pal::sky1, pal::sky3};
constexpr MachineRamp rubber{pal::nearBlack, pal::nearBlack, pal::steel0, pal::steel1};
constexpr MachineRamp charred{pal::nearBlack, pal::nearBlack, pal::smoke0, pal::smoke1};
constexpr MachineRamp smoke{pal::smoke0, pal::smoke0, pal::smoke1, pal::smoke2};
constexpr MachineRamp fire{pal::fire0, pal::fire1, pal::fire2, pal::fire3};
// The final machine's blue energy: plasma shots and its reactor.
constexpr MachineRamp plasma{pal::navy1, pal::navy2, pal::sky2, pal::white};
}

using Shape = std::vector<PointF>;

// How a part is finished: `bare` only rim-lit, `outlined` also ringed in its darkest colour, `rounded` also
// given a lit band along its top and a shaded one along its bottom, so it reads as a curved surface.
enum class Finish { bare, outlined, rounded };

// Maps a shape drawn around (0, 0) into a frame: scaled, rotated by `angle` (radians, counter-clockwise on
// screen), then moved to (x, y).
struct Place {
    double x = 0, y = 0, angle = 0, scaleX = 1, scaleY = 1;
    PointF operator()(PointF p) const;
};
Shape placed(std::span<const PointF> shape, const Place& place);
Shape placed(std::initializer_list<PointF> shape, const Place& place);

// Paints shaded parts into a target picture. Each part is rasterised alone, finished, then laid over what
// is already there; later parts cover earlier ones.
class PartPainter {
public:
    explicit PartPainter(Image& target);

    void polygon(std::span<const PointF> points, const MachineRamp& ramp, Finish finish = Finish::outlined);
    void polygon(std::initializer_list<PointF> points, const MachineRamp& ramp, Finish finish = Finish::outlined) {
        polygon(std::span<const PointF>(points.begin(), points.size()), ramp, finish);
    }
    void ellipse(double cx, double cy, double rx, double ry, const MachineRamp& ramp, Finish finish = Finish::outlined);
    void rect(int x, int y, int width, int height, const MachineRamp& ramp, Finish finish = Finish::outlined);
    // A thick line as a shaded part (barrels, struts, pistons).
    void bar(PointF from, PointF to, double thickness, const MachineRamp& ramp, Finish finish = Finish::outlined);
    // One part made of several flat shapes: `draw(layer, fill)` paints them, inside the box x0..x1, y0..y1.
    template <class Draw>
    void compound(int x0, int y0, int x1, int y1, const MachineRamp& ramp, Finish finish, Draw&& draw) {
        draw(layer, ramp.fill);
        commit(x0, y0, x1, y1, ramp, finish);
    }

    Image& image() { return target; }

private:
    void commit(int x0, int y0, int x1, int y1, const MachineRamp& ramp, Finish finish);

    Image& target;
    Image layer;
};

// Side views of bodies that turn about a vertical axis: x along the body, y down, z towards the viewer.
// `yaw` 0 shows the profile as drawn (facing left), pi mirrored; in between the front (-x) swings
// towards the viewer. `tilt` pitches the body (radians, positive dips the front).
struct Turntable {
    double x = 0, y = 0;  // where the body's origin lies in the frame
    double yaw = 0, tilt = 0;

    double cosYaw() const;
    double sinYaw() const;
    // The side that faces the viewer: +z facing left, -z facing right.
    double nearSide() const { return cosYaw() >= 0 ? 1 : -1; }
    PointF at(double px, double py, double pz) const;
    Shape shape(std::initializer_list<PointF> profile, double z) const;
    // A profile given a thickness of 2 * halfDepth, drawn as its silhouette at the current yaw.
    void solid(PartPainter& paint, std::initializer_list<PointF> profile, double halfDepth, const MachineRamp& ramp,
               Finish finish = Finish::outlined) const;
};

// Repaints the pixels inside `area` that wear one ramp's fill, light or shadow in the other's: markings and
// camouflage that follow a part's shading and never spill past its edge.
void repaint(Image& image, std::span<const PointF> area, const MachineRamp& from, const MachineRamp& to);
// A repeatable value in [0, 1) for a pixel and a seed, without pattern: stipple that reads as blur or
// haze rather than as a screen door.
double speckle(int x, int y, uint64_t seed);

// Frame-pixel helpers taking fractional points.
void plot(Image& image, PointF p, Rgba c);
void line(Image& image, PointF a, PointF b, Rgba c, int thickness = 1);

// A bright round glow: rings of the ramp from outline (outermost) to light (core), dithered at the edge.
void glow(Image& image, double cx, double cy, double r, const MachineRamp& ramp);

// A puff of smoke or fire: a few overlapping shaded circles, placed from the seed.
void puff(PartPainter& painter, double cx, double cy, double r, const MachineRamp& ramp, uint64_t seed);

// A ragged ball of fire: white-hot core, yellow, orange and a red rim; as `heat` falls from 1 to 0 the core
// cools and the ball turns to grey smoke lit from the upper left.
void fireball(Image& image, double cx, double cy, double r, double heat, uint64_t seed);
// A tongue of flame standing on (x, baseY), `height` tall, leaning by `lean` pixels at its tip. A wave
// runs up it with `phase` (radians): stepping the phase from frame to frame makes it sway and lick, and
// now and then a wisp breaks off its tip and rises.
void flameTongue(PartPainter& paint, double x, double baseY, double width, double height, double lean, double phase);

// Bolt heads along a row, in the given colour.
void rivets(Image& image, int x0, int x1, int y, int spacing, Rgba c);

// Draws each frame of a strip into a fresh cell with `draw(cell, index)` and lays it into the sheet where
// the game cuts it (side by side, or stacked downward for a vertical strip).
template <class Draw>
void drawStrip(Image& sheet, int frameWidth, int frameHeight, const AnimationRecord& record, Draw&& draw,
               bool vertical = false) {
    for (int i = 0; i < record.frameCount; ++i) {
        Image cell(frameWidth, frameHeight);
        draw(cell, i);
        if (vertical) sheet.blit(cell, record.stripOffset, i * frameHeight);
        else sheet.blit(cell, i * frameWidth, record.stripOffset);
    }
}

double smoothStep(double t);
double lerp(double a, double b, double t);
