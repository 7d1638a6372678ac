// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"

#include "core/Application.h"
#include "render/RenderObject.h"
#include "render/RenderScene.h"
#include "world/GameWorld.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Every texel its own colour, so a copy that lands one texel off shows.
TexturePtr patternTexture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                0xff000000u | Uint32(x * 3) << 16 | Uint32(y * 7) << 8 | Uint32((x * 5 + y * 11) & 0xff);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return TexturePtr(texture);
}

ScreenPixels drawOnly(const std::function<void()>& draw) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw();
    return readScreen();
}

class OffscreenCopyTest : public GameTest {};

} // namespace

// A picture that hangs over the window's edges is cut to what shows before it is copied; the window must
// show what the whole copy shows, mirrored or not. At a whole scale (the game's own window) it is the same
// picture to the pixel; at a fractional scale the renderer's rounding may move a texel edge by one pixel,
// never more, where a texel off would move it by the whole scale.
TEST_F(OffscreenCopyTest, ACutCopyShowsExactlyWhatTheWholeCopyShows) {
    const TexturePtr texture = patternTexture(80, 40);
    struct Case {
        Transform place;
        SDL_Rect source;
        bool wholeScale;
    };
    const Case cases[] = {
        {Transform(-150, 0, 240, 120, 0, 0.5f), {0, 0, 80, 40}, true},  // over the left edge, scale 9
        {Transform(100, -40, 240, 140, 0, 0.5f), {0, 0, 80, 40}, false},  // over the right and bottom edges
        {Transform(-200, 30, 500, 200, 0, 0.5f), {3, 2, 57, 31}, false},  // over every edge
        {Transform(-180, -100, 130, 90, 0, 0.5f), {5, 4, 70, 33}, false},  // one corner showing
        {Transform(-20, 0, 40, 40, 0, 0.5f), {0, 0, 80, 40}, false},  // wholly inside: copied whole
        {Transform(400, 0, 40, 40, 0, 0.5f), {0, 0, 80, 40}, true},  // wholly outside: nothing
    };
    for (const Case& c : cases)
        for (int flip : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "x " << c.place.position.x << " flip " << flip);
            Transform place = c.place;
            RenderObject picture(&place, texture.get(), new SDL_Rect(c.source));
            picture.flip = flip;
            const ScreenPixels cut = drawOnly([&] { picture.draw(); });
            const SDL_Rect whole = worldToScreen(place);
            const ScreenPixels reference = drawOnly([&] {
                SDL_RenderCopyEx(renderer, texture.get(), &c.source, &whole, 0.0, nullptr, SDL_RendererFlip(flip));
            });
            ASSERT_EQ(cut.pixels.size(), reference.pixels.size());
            const int reach = c.wholeScale ? 0 : 1;
            int unmatched = 0;
            for (int y = 0; y < cut.height; ++y)
                for (int x = 0; x < cut.width; ++x) {
                    bool matched = false;
                    for (int dy = -reach; dy <= reach && !matched; ++dy)
                        for (int dx = -reach; dx <= reach && !matched; ++dx) {
                            const int rx = x + dx, ry = y + dy;
                            matched = rx >= 0 && ry >= 0 && rx < cut.width && ry < cut.height &&
                                      cut.pixels[y * cut.width + x] == reference.pixels[ry * cut.width + rx];
                        }
                    unmatched += !matched;
                }
            EXPECT_EQ(unmatched, 0);
        }
}
