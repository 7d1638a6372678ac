#include "AssetLoadBench.h"

#include "BenchGame.h"

#include "core/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

namespace {

// What the running game holds, put aside while the benchmark loads its own copies and put back after it.
struct LoadedAssets {
    SDL_Texture* textureSlots[textureCount];
    Mix_Music* musicSlots[musicCount];
    Mix_Chunk* soundSlots[soundCount];

    void takeFromTables() {
        std::copy(std::begin(textures), std::end(textures), textureSlots);
        std::copy(std::begin(musicTracks), std::end(musicTracks), musicSlots);
        std::copy(std::begin(soundChunks), std::end(soundChunks), soundSlots);
    }
    void putInTables() const {
        std::copy(std::begin(textureSlots), std::end(textureSlots), textures);
        std::copy(std::begin(musicSlots), std::end(musicSlots), musicTracks);
        std::copy(std::begin(soundSlots), std::end(soundSlots), soundChunks);
    }
};

void freeTables() {
    freeTextures();
    for (Mix_Music*& track : musicTracks) Mix_FreeMusic(std::exchange(track, nullptr));
    for (Mix_Chunk*& chunk : soundChunks) Mix_FreeChunk(std::exchange(chunk, nullptr));
}

// Bytes the load reads in full: every picture, and every effect (decoded to the mixer's format at load).
// The music files are only opened at load; the mixer streams them while they play.
uintmax_t bytesDecoded() {
    uintmax_t bytes = 0;
    for (const std::string& path : texturePaths) bytes += std::filesystem::file_size(path);
    for (const char* path : soundPaths) bytes += std::filesystem::file_size(path);
    return bytes;
}

// Memory the loaded textures take in the renderer, at their own pixel format.
double textureBytes() {
    double bytes = 0;
    for (SDL_Texture* texture : textures) {
        Uint32 format = 0;
        int width = 0, height = 0;
        if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) == 0)
            bytes += static_cast<double>(width) * height * SDL_BYTESPERPIXEL(format);
    }
    return bytes;
}

// The start-up load of the whole generated tree: 90 textures through the software renderer, 8 music tracks
// and 38 effects. Freeing each copy is left out of the timing.
void loadAllAssets(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    LoadedAssets game;
    game.takeFromTables();
    double held = 0;
    for (auto _ : state) {
        loadAssets();
        state.PauseTiming();
        held = textureBytes();
        freeTables();
        state.ResumeTiming();
    }
    game.putInTables();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesDecoded()));
    state.counters["textureMiB"] = held / (1024 * 1024);
}

}  // namespace

void registerAssetLoad() {
    benchmark::RegisterBenchmark("loadAllAssets", loadAllAssets)->Unit(benchmark::kMillisecond);
}
