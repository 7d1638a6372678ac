// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanoids/FigureBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>

namespace humanoids {

namespace {
// Neighbours up and left count as lit, those down and right as shaded. A near part uses ramp
// entries 3, 2 and 1 for its lit rim, middle and shaded rim, a far one 2, 1 and 0. The lit test
// comes first, so a sliver one pixel wide turns light.
Rgba shade(const Part& part, bool litNeighbours, bool shadedNeighbours) {
    const int base = part.far ? 1 : 2;
    if (!litNeighbours) return part.ramp->c[base + 1];
    if (!shadedNeighbours) return part.ramp->c[base - 1];
    return part.ramp->c[base];
}

// A puff's colour at cell pixel (x, y): its crescents take the smoke ramp's neighbours of its own shade.
Rgba puffColour(const Part& puff, double x, double y) {
    constexpr Rgba smoke[] = {pal::smoke0, pal::smoke1, pal::smoke2, pal::smokeLit, pal::steel3};
    const auto own = std::find(std::begin(smoke), std::end(smoke), puff.flatColour);
    if (!puff.rounded || own == std::end(smoke)) return puff.flatColour;
    // With r0 = 4, k is 1.4: a pixel at (-2, -2) from the centre shifts to (-3.4, -3.4), 4.8 away
    // and outside, so it goes lighter; (2, 2) goes darker likewise.
    const double k = std::max(0.8, 0.35 * puff.r0);
    const auto outside = [&](double shift) { return std::hypot(x + shift - puff.a.x, y + shift - puff.a.y) > puff.r0; };
    if (outside(-k) && own + 1 != std::end(smoke)) return *(own + 1);
    if (outside(k) && own != std::begin(smoke)) return *(own - 1);
    return puff.flatColour;
}
}  // namespace

void FigureBuilder::render(Image& sheet) const {
    const int w = at.cellW, h = at.cellH;
    std::vector<uint8_t> inked(static_cast<size_t>(w) * h, 0), mask(static_cast<size_t>(w) * h, 0);
    // Drawing into a cell of its own clips each part at the frame's edge, so none spills into a
    // neighbouring frame.
    Image cell(w, h);
    for (const Part& part : parts) {
        double x0, y0, x1, y1;
        part.bounds(x0, y0, x1, y1);
        // The box is one pixel wider than the part, leaving room for the dark edge around it.
        const int bx0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        const int by0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int bx1 = std::min(w - 1, static_cast<int>(std::ceil(x1)) + 1);
        const int by1 = std::min(h - 1, static_cast<int>(std::ceil(y1)) + 1);
        if (bx0 > bx1 || by0 > by1) continue;
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) mask[y * w + x] = part.covers(x + 0.5, y + 0.5);
        auto in = [&](int x, int y) { return x >= bx0 && y >= by0 && x <= bx1 && y <= by1 && mask[y * w + x]; };
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) {
                if (!mask[y * w + x]) {
                    const bool edge = in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1);
                    // The edge darkens only pixels that earlier parts inked; beyond the figure,
                    // the outline below does that job.
                    if (edge && inked[y * w + x] && !part.flat && !part.joined) cell.set(x, y, part.ramp->c[0]);
                    continue;
                }
                cell.set(x, y, part.flat ? part.flatColour : shade(part, in(x - 1, y) && in(x, y - 1) && in(x - 1, y - 1),
                                                                    in(x + 1, y) && in(x, y + 1) && in(x + 1, y + 1)));
            }
        // The mask is shared by all parts, so it must be empty again for the next one. Clearing
        // waits until here because shading reads neighbours to the right and below.
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x)
                if (mask[y * w + x]) inked[y * w + x] = 1, mask[y * w + x] = 0;
    }
    cell.outline(pal::nearBlack);
    // Coming after the outline, flashes get no dark rim and may cover the figure's.
    for (const Part& f : flashes) {
        double x0, y0, x1, y1;
        f.bounds(x0, y0, x1, y1);
        for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(h - 1, static_cast<int>(y1) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(w - 1, static_cast<int>(x1) + 1); ++x)
                if (f.covers(x + 0.5, y + 0.5)) cell.set(x, y, puffColour(f, x + 0.5, y + 0.5));
    }
    sheet.blit(cell, at.cellX, at.cellY);
}

}  // namespace humanoids
