#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

// Which pixels of a picture can be seen (alpha above zero), one bit each.
class PixelCoverage {
public:
    // Null for a picture that is not 32 bits a pixel with an alpha channel: all of it shows.
    static std::shared_ptr<const PixelCoverage> of(SDL_Surface* picture);

    // The smallest rectangle inside `area` (cut to the picture) holding every visible pixel of it; empty
    // (zero size) when none shows.
    SDL_Rect visiblePart(const SDL_Rect& area) const;
    size_t bytes() const;

private:
    SDL_Rect measure(const SDL_Rect& area) const;

    int width = 0;
    int height = 0;
    int words = 0;  // a row
    std::vector<uint64_t> bits;
    // Frames are asked for again and again.
    mutable std::unordered_map<uint64_t, SDL_Rect> parts;
};

// The textures' coverage, kept from their pictures when they are made, so that a copy at the art's own
// resolution can leave out the fully transparent margins of its frame: blended, those change nothing, yet
// the software renderer pays for every pixel. A crowd of big explosions is where it counts. A picture kept as
// opaque runs needs none: the runs tell the same.
void rememberCoverage(SDL_Texture* texture, std::shared_ptr<const PixelCoverage> coverage);
void forgetCoverage();
size_t coverageBytes();
// On by default; off, copies keep their clear margins (the tests compare the two).
extern bool leavesOutClearMargins;
// `source` cut to what of it shows; `source` itself when neither the texture's coverage nor its runs are known.
SDL_Rect visiblePart(SDL_Texture* texture, const SDL_Rect& source);
