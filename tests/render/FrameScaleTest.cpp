// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FrameScale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Checks nearest-pixel scaling of a frame into a window, done two ways: the whole frame at once,
// or only where it differs from the frame before. One table of frame sizes, window sizes and
// target rectangles feeds both tests. The first holds the whole scaling against SDL_SoftStretch;
// the second uses the whole scaling as its measure for the partial one, so it leans on the first.
// Frames carry a number in each art pixel and windows start in a colour no frame holds, so
// misplaced and missed pixels show.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface makeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

uint32_t& pixel(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes, so the row is reached through a byte pointer before x is counted in
    // pixels. Callers must keep x and y inside the surface.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

PixelRows rowsOf(SDL_Surface* s) { return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch}; }

// Every art pixel different, so a pixel taken from the wrong column or row shows.
Surface numberedFrame(int width, int height) {
    // The number is y << 12 | x, so (5, 2) holds 0x2005. It stays unique while x is below 4096;
    // the widest frame here has 419 columns.
    Surface frame = makeSurface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(frame.get(), x, y) = static_cast<uint32_t>(y << 12 | x);
    return frame;
}

struct Placing {
    const char* what;
    int frameWidth, frameHeight, windowWidth, windowHeight;
    SDL_Rect placed;
};
// In the 1920x1080 row that hangs over, 1080 / 220 is about 4.909, and 392 columns at that scale
// make 1924, four pixels too many. The centred rows halve what is left over: (1920 - 4 * 392) / 2
// = 176. The two directions may also scale differently: 304x220 to 1216x700 is four times across
// but about 3.18 down.
const Placing placings[] = {
    {"three times, exactly the window", 304, 220, 912, 660, {0, 0, 912, 660}},
    {"1920x1080: past the right edge by part of an art pixel", 392, 220, 1920, 1080, {0, 0, 1924, 1080}},
    {"1000x700", 315, 220, 1000, 700, {0, 0, 1002, 700}},
    {"a tall window: past the bottom edge", 304, 421, 660, 912, {0, 0, 660, 914}},
    {"a whole multiple, centred", 392, 220, 1920, 1080, {176, 100, 1568, 880}},
    {"shrunk below the art's size", 330, 220, 300, 200, {0, 0, 300, 200}},
    {"past every edge", 40, 30, 100, 80, {-7, -5, 130, 97}},
    {"an odd window", 419, 220, 913, 661, {0, 0, 914, 661}},
    {"the smallest window", 304, 220, 304, 220, {0, 0, 304, 220}},
    {"a tiny frame and window", 3, 2, 7, 5, {0, 0, 7, 5}},
    {"4K", 392, 220, 3840, 2160, {0, 0, 3849, 2160}},
    {"4K, a whole multiple: nine times, centred", 392, 220, 3840, 2160, {156, 90, 3528, 1980}},
    {"twice, exactly the window", 304, 220, 608, 440, {0, 0, 608, 440}},
    {"a whole multiple across, a fraction down", 304, 220, 1216, 700, {0, 0, 1216, 700}},
};

// The window's pixels that differ from expected(x, y): how many, and the first.
struct Difference {
    int count = 0, firstX = -1, firstY = -1;
};
template <typename Expected>
Difference differences(SDL_Surface* window, Expected expected) {
    Difference d;
    for (int y = 0; y < window->h; ++y)
        for (int x = 0; x < window->w; ++x) {
            if (pixel(window, x, y) == expected(x, y)) continue;
            if (d.count++ == 0) d.firstX = x, d.firstY = y;
        }
    return d;
}

// The window gets, pixel for pixel, what SDL's own scaled copy of the whole frame to `placed` gives, cut to the
// window, and keeps its old pixels outside.
TEST(FrameScaleTest, TheWindowShowsSdlsNearestScaledCopyCutToItsEdges) {
    // Read as y << 12 | x this would be art pixel (3567, 2748), far outside the frames in the
    // table, so it can't pass for a scaled pixel.
    constexpr uint32_t untouched = 0x00abcdef;
    for (const Placing& c : placings) {
        SCOPED_TRACE(c.what);
        const Surface frame = numberedFrame(c.frameWidth, c.frameHeight);
        const Surface whole = makeSurface(c.placed.w, c.placed.h);
        ASSERT_EQ(SDL_SoftStretch(frame.get(), nullptr, whole.get(), nullptr), 0) << SDL_GetError();
        const Surface window = makeSurface(c.windowWidth, c.windowHeight);
        SDL_FillRect(window.get(), nullptr, untouched);
        scaleNearest(rowsOf(frame.get()), rowsOf(window.get()), c.placed);
        const Difference d = differences(window.get(), [&](int x, int y) {
            const int wx = x - c.placed.x, wy = y - c.placed.y;
            const bool inside = wx >= 0 && wy >= 0 && wx < c.placed.w && wy < c.placed.h;
            // The copy is read only when inside, since wx and wy can leave it: with placed.x 176,
            // window x 0 gives wx -176 and must be untouched; with placed.x -7 it gives wx 7.
            return inside ? pixel(whole.get(), wx, wy) : untouched;
        });
        EXPECT_EQ(d.count, 0) << "first at (" << d.firstX << ", " << d.firstY << ")";
    }
}

// A window holding one frame, given only the changes to the next, holds what scaling the next whole gives; every
// window pixel that changed lies in one of the rectangles, and those lie on the window.
TEST(FrameScaleTest, ScalingOnlyTheChangesLeavesTheWindowAsScalingTheWholeFrame) {
    struct Change {
        const char* what;
        void (*make)(SDL_Surface* frame);
    };
    const Change changes[] = {
        {"nothing", [](SDL_Surface*) {}},
        {"one pixel in the middle", [](SDL_Surface* f) { pixel(f, f->w / 2, f->h / 2) ^= 1; }},
        {"the corners",
         [](SDL_Surface* f) {
             for (const int y : {0, f->h - 1})
                 for (const int x : {0, f->w - 1}) pixel(f, x, y) ^= 1;
         }},
        {"pixels a gap apart in every row, gaps of every width",
         [](SDL_Surface* f) {
             // x moves by the old gap before the gap grows: row 0 flips columns 0, 1, 3, 6, 10 and
             // on to 78, then the gap falls from 12 back to 1 and 79 follows.
             for (int y = 0; y < f->h; ++y)
                 for (int x = y % 3, gap = 1; x < f->w; x += gap, gap = gap % 12 + 1) pixel(f, x, y) ^= 1;
         }},
        {"a band of whole rows and a column",
         [](SDL_Surface* f) {
             for (int y = f->h / 3; y < f->h / 2; ++y)
                 for (int x = 0; x < f->w; ++x) pixel(f, x, y) ^= 1;
             // Where this column crosses the band it flips the same pixels a second time, so they
             // return to their old values and leave a hole in the band.
             for (int y = 0; y < f->h; ++y) pixel(f, f->w - 2 > 0 ? f->w - 2 : 0, y) ^= 1;
         }},
    };
    for (const Placing& c : placings)
        for (const Change& change : changes) {
            SCOPED_TRACE(::testing::Message() << c.what << ", changed: " << change.what);
            const Surface before = numberedFrame(c.frameWidth, c.frameHeight);
            const Surface after = numberedFrame(c.frameWidth, c.frameHeight);
            change.make(after.get());
            const Surface window = makeSurface(c.windowWidth, c.windowHeight);
            const Surface expected = makeSurface(c.windowWidth, c.windowHeight);
            const Surface old = makeSurface(c.windowWidth, c.windowHeight);
            // All three start from the previous frame: window then takes the partial update,
            // expected the whole next frame, and old stays as it is to show what had to change.
            for (SDL_Surface* s : {window.get(), expected.get(), old.get()}) {
                SDL_FillRect(s, nullptr, 0x00abcdef);
                scaleNearest(rowsOf(before.get()), rowsOf(s), c.placed);
            }
            scaleNearest(rowsOf(after.get()), rowsOf(expected.get()), c.placed);
            std::vector<SDL_Rect> changed;
            scaleChangesNearest(rowsOf(after.get()), rowsOf(before.get()), rowsOf(window.get()), c.placed, changed);
            const auto expectedAt = [&](int x, int y) { return pixel(expected.get(), x, y); };
            const Difference d = differences(window.get(), expectedAt);
            EXPECT_EQ(d.count, 0) << "first at (" << d.firstX << ", " << d.firstY << ")";
            const SDL_Rect onWindow{0, 0, c.windowWidth, c.windowHeight};
            for (const SDL_Rect& r : changed) {
                SDL_Rect cut;
                // SDL_IntersectRect returns false when nothing overlaps, so an empty rectangle
                // fails here just as one that sticks out of the window does.
                EXPECT_TRUE(SDL_IntersectRect(&r, &onWindow, &cut) && SDL_RectEquals(&cut, &r));
            }
            // A covered pixel is compared with itself and so passes; only pixels outside all the
            // rectangles are held against the old window.
            const Difference outside = differences(window.get(), [&](int x, int y) {
                const SDL_Point at{x, y};
                for (const SDL_Rect& r : changed)
                    if (SDL_PointInRect(&at, &r)) return pixel(window.get(), x, y);
                return pixel(old.get(), x, y);
            });
            EXPECT_EQ(outside.count, 0) << "a change outside the rectangles, first at (" << outside.firstX << ", "
                                        << outside.firstY << ")";
            // A changed art pixel need not show: shrinking skips some, and at {-7, -5, 130, 97}
            // the corners of the 40x30 frame, about 3 window pixels wide, fall outside the window.
            // Then the list must be empty.
            const bool seen = differences(old.get(), expectedAt).count > 0;
            EXPECT_EQ(changed.empty(), !seen) << "rectangles only for a change that shows";
        }
}

}  // namespace
