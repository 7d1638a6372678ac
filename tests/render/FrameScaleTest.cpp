#include "render/FrameScale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface makeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

uint32_t& pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

PixelRows rowsOf(SDL_Surface* s) { return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch}; }

// Every art pixel different, so a pixel taken from the wrong column or row shows.
Surface numberedFrame(int width, int height) {
    Surface frame = makeSurface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(frame.get(), x, y) = static_cast<uint32_t>(y << 12 | x);
    return frame;
}

// The window gets, pixel for pixel, what SDL's own scaled copy of the whole frame to `placed` gives, cut to the
// window, and keeps its old pixels outside.
TEST(FrameScaleTest, TheWindowShowsSdlsNearestScaledCopyCutToItsEdges) {
    struct Case {
        const char* what;
        int frameWidth, frameHeight, windowWidth, windowHeight;
        SDL_Rect placed;
    };
    const Case cases[] = {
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
    constexpr uint32_t untouched = 0x00abcdef;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Surface frame = numberedFrame(c.frameWidth, c.frameHeight);
        const Surface whole = makeSurface(c.placed.w, c.placed.h);
        ASSERT_EQ(SDL_SoftStretch(frame.get(), nullptr, whole.get(), nullptr), 0) << SDL_GetError();
        const Surface window = makeSurface(c.windowWidth, c.windowHeight);
        SDL_FillRect(window.get(), nullptr, untouched);
        scaleNearest(rowsOf(frame.get()), rowsOf(window.get()), c.placed);
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < c.windowHeight; ++y)
            for (int x = 0; x < c.windowWidth; ++x) {
                const int wx = x - c.placed.x, wy = y - c.placed.y;
                const bool inside = wx >= 0 && wy >= 0 && wx < c.placed.w && wy < c.placed.h;
                const uint32_t expected = inside ? pixel(whole.get(), wx, wy) : untouched;
                if (pixel(window.get(), x, y) == expected) continue;
                if (differing++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
    }
}

}  // namespace
