// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "humanoids/PointMath.h"
#include "humanoids/Rig.h"

#include <algorithm>
#include <vector>

namespace humanoids {

// One filled shape of the figure in cell pixels.
struct Part {
    enum Kind { capsule, polygon, ellipse, pixel } kind = capsule;
    PointF a, b;
    double r0 = 0, r1 = 0;
    std::vector<PointF> points;
    const Ramp* ramp = nullptr;
    bool far = false;      // drawn a shade darker: it is behind the body
    bool flat = false;     // one colour, no shading (eyes, buckles, flashes)
    bool joined = false;   // part of the shape before it: no dark edge between them
    bool rounded = false;  // a flat puff of smoke lit as a ball: a lighter crescent up left, a darker one down right
    Rgba flatColour{};

    bool covers(double x, double y) const {
        switch (kind) {
        case capsule: {
            const PointF ab = b - a, ap = PointF{x, y} - a;
            const double len2 = ab.x * ab.x + ab.y * ab.y;
            const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
            const PointF d = ap - ab * t;
            const double r = lerp(r0, r1, t);
            return d.x * d.x + d.y * d.y <= r * r;
        }
        case ellipse: {
            const double nx = (x - a.x) / r0, ny = (y - a.y) / r1;
            return nx * nx + ny * ny <= 1.0;
        }
        case pixel: return std::floor(x) == std::floor(a.x) && std::floor(y) == std::floor(a.y);
        case polygon: {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const PointF& p = points[i];
                const PointF& q = points[j];
                if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
            }
            return in;
        }
        }
        return false;
    }

    void bounds(double& x0, double& y0, double& x1, double& y1) const {
        if (kind == polygon) {
            x0 = x1 = points[0].x;
            y0 = y1 = points[0].y;
            for (const PointF& p : points) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            return;
        }
        const double r = std::max(r0, r1);
        x0 = std::min(a.x, b.x) - r, x1 = std::max(a.x, b.x) + r;
        y0 = std::min(a.y, b.y) - r, y1 = std::max(a.y, b.y) + r;
        if (kind == ellipse) x0 = a.x - r0, x1 = a.x + r0, y0 = a.y - r1, y1 = a.y + r1;
    }
};

// Collects the parts of one figure in drawing order, converting rig space to cell pixels.
class FigureBuilder {
public:
    FigureBuilder(const Placement& at, unsigned layers) : at(at), layers(layers) {}

    PointF toCell(PointF p) const {
        return {at.feetX + (at.facesLeft ? -p.x : p.x), at.feetY - p.y};
    }

    void limb(unsigned layer, PointF a, PointF b, double r0, double r1, const Ramp& ramp, bool far) {
        if (!(layers & layer)) return;
        Part p;
        p.kind = Part::capsule;
        p.a = toCell(a), p.b = toCell(b), p.r0 = r0, p.r1 = r1, p.ramp = &ramp, p.far = far;
        parts.push_back(p);
    }
    void blob(unsigned layer, PointF c, double rx, double ry, const Ramp& ramp, bool far = false, bool joined = false) {
        if (!(layers & layer)) return;
        Part p;
        p.kind = Part::ellipse;
        p.a = p.b = toCell(c), p.r0 = rx, p.r1 = ry, p.ramp = &ramp, p.far = far, p.joined = joined;
        parts.push_back(p);
    }
    void shape(unsigned layer, std::vector<PointF> rigPoints, const Ramp& ramp, bool far = false) {
        if (!(layers & layer)) return;
        Part p;
        p.kind = Part::polygon;
        for (PointF& q : rigPoints) q = toCell(q);
        p.points = std::move(rigPoints);
        p.ramp = &ramp, p.far = far;
        parts.push_back(p);
    }
    void dot(unsigned layer, PointF c, Rgba colour) {
        if (!(layers & layer)) return;
        Part p;
        p.kind = Part::pixel;
        p.a = p.b = toCell(c), p.r0 = p.r1 = 0.5, p.flat = true, p.flatColour = colour;
        parts.push_back(p);
    }
    void puff(PointF c, double r, Rgba colour) {
        Part p;
        p.kind = Part::ellipse;
        p.a = p.b = toCell(c), p.r0 = p.r1 = r, p.flat = true, p.flatColour = colour, p.rounded = r >= 1.5;
        flashes.push_back(p);
    }
    void flash(std::vector<PointF> rigPoints, Rgba colour) {
        Part p;
        p.kind = Part::polygon;
        for (PointF& q : rigPoints) q = toCell(q);
        p.points = std::move(rigPoints);
        p.flat = true, p.flatColour = colour;
        flashes.push_back(p);
    }

    // Rasterises the parts in order into the cell, outlines the figure, then lays the flashes on top.
    void render(Image& sheet) const;

private:
    Placement at;
    unsigned layers;
    std::vector<Part> parts, flashes;
};

}  // namespace humanoids
