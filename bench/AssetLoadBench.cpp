// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetLoadBench.h"

#include "BenchGame.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/GameFolders.h"
#include "core/PictureDecoder.h"
#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void freeTables() {
    freeTextures();
    for (Mix_Music*& track : musicTracks) Mix_FreeMusic(std::exchange(track, nullptr));
    for (Mix_Chunk*& chunk : soundChunks) Mix_FreeChunk(std::exchange(chunk, nullptr));
}

uintmax_t bytesOf(const std::vector<std::string>& paths) {
    uintmax_t bytes = 0;
    for (const std::string& path : paths) bytes += std::filesystem::file_size(path);
    return bytes;
}

// A table's files in the data folder.
template <class Table>
std::vector<std::string> filesOf(const Table& table) {
    std::vector<std::string> files;
    for (const auto& path : table) files.push_back(assetPath(path));
    return files;
}

// The texture table's files, each once (the red copies share theirs).
std::vector<std::string> pictureFiles() {
    std::vector<std::string> files = filesOf(texturePaths);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

std::vector<std::string> effectFiles() { return filesOf(soundPaths); }

// Bytes the load reads in full: every picture, and every effect (decoded to the mixer's format at load).
// The music files are only opened at load; the mixer streams them while they play.
uintmax_t bytesDecoded() { return bytesOf(pictureFiles()) + bytesOf(effectFiles()); }

// Memory the loaded textures take in the renderer, at their own pixel format (a stand-in's one pixel).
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

// The process's resident memory now and at its highest since the last reset, in bytes (Linux only: elsewhere
// zero).
struct Resident {
    double now = 0, peak = 0;
};
Resident residentMemory() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const auto kib = [&line] { return std::stod(line.substr(line.find(':') + 1)) * 1024; };
        if (line.starts_with("VmRSS:")) resident.now = kib();
        if (line.starts_with("VmHWM:")) resident.peak = kib();
    }
    return resident;
}
void resetPeakResidentMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr double mebibyte = 1024 * 1024;

// The start-up load of the whole generated tree: 91 textures through the software renderer, 8 music tracks
// and 38 effects. The game's own set is freed first and loaded again after; freeing each copy is left out of
// the timing. The counters give what the load keeps of the pictures, by kind, and how far the resident memory
// rose above what it was before the load while it ran.
void loadAllAssets(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    freeTables();
    double held = 0, runs = 0, coverage = 0, peakAbove = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakResidentMemory();
        const double before = residentMemory().now;
        state.ResumeTiming();
        loadAssets();
        state.PauseTiming();
        peakAbove = std::max(peakAbove, residentMemory().peak - before);
        held = textureBytes() + static_cast<double>(textureFromRunsBytes());
        runs = static_cast<double>(opaqueRunsBytes());
        coverage = static_cast<double>(coverageBytes());
        freeTables();
        state.ResumeTiming();
    }
    loadAssets();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesDecoded()));
    state.counters["textureMiB"] = held / mebibyte;
    state.counters["opaqueRunsMiB"] = runs / mebibyte;
    state.counters["coverageMiB"] = coverage / mebibyte;
    state.counters["loadPeakMiB"] = peakAbove / mebibyte;
}

// The yardstick for the start-up: every byte the load reads in full, read into memory and nothing more.
void readAssetBytes(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    std::vector<std::string> files = pictureFiles();
    for (std::string& effect : effectFiles()) files.push_back(std::move(effect));
    for (auto _ : state) {
        for (const std::string& path : files) {
            SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
            const auto size = static_cast<size_t>(SDL_RWsize(file));
            const auto bytes = std::make_unique_for_overwrite<char[]>(size);
            benchmark::DoNotOptimize(SDL_RWread(file, bytes.get(), 1, size));
            SDL_RWclose(file);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesOf(files)));
}

// The start-up split, first part: every picture file read by that many worker threads into a surface, or
// (runsOnly) straight into its runs, as on the software renderer.
void decodePictures(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    const std::vector<std::string> files = pictureFiles();
    for (auto _ : state) {
        PictureDecoder decoder(files, static_cast<unsigned>(state.range(0)), state.range(1) != 0);
        for (size_t i = 0; i < files.size(); ++i) benchmark::DoNotOptimize(decoder.wait(i));
        state.PauseTiming();
        for (size_t i = 0; i < files.size(); ++i) decoder.release(i);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesOf(files)));
}

// Second part: the 91 textures made on the renderer's thread from pictures read beforehand.
void uploadTextures(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    SDL_Surface* pictures[textureCount];
    for (int id = 0; id < textureCount; ++id)
        pictures[id] = SDL_LoadBMP_RW(SDL_RWFromFile(assetPath(texturePaths[id]).c_str(), "rb"), 1);
    std::vector<SDL_Texture*> made(textureCount);
    for (auto _ : state) {
        for (int id = 0; id < textureCount; ++id) made[id] = SDL_CreateTextureFromSurface(renderer, pictures[id]);
        state.PauseTiming();
        for (SDL_Texture*& texture : made) SDL_DestroyTexture(std::exchange(texture, nullptr));
        state.ResumeTiming();
    }
    for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesOf(filesOf(texturePaths))));
}

// Third part: the 8 tracks opened and the 38 effects decoded to the mixer's format.
void loadAudio(benchmark::State& state) {
    if (!startBenchGame(state)) return;
    std::vector<Mix_Music*> tracks(musicCount);
    std::vector<Mix_Chunk*> chunks(soundCount);
    for (auto _ : state) {
        for (int id = 0; id < musicCount; ++id) tracks[id] = Mix_LoadMUS(assetPath(musicPaths[id]).c_str());
        for (int id = 0; id < soundCount; ++id) chunks[id] = Mix_LoadWAV_RW(SDL_RWFromFile(assetPath(soundPaths[id]).c_str(), "rb"), 1);
        state.PauseTiming();
        for (Mix_Music*& track : tracks) Mix_FreeMusic(std::exchange(track, nullptr));
        for (Mix_Chunk*& chunk : chunks) Mix_FreeChunk(std::exchange(chunk, nullptr));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesOf(effectFiles())));
}

}  // namespace

void registerAssetLoad() {
    benchmark::RegisterBenchmark("startUpSplit/readAssetBytes", readAssetBytes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startUpSplit/decodePictures", decodePictures)
        ->ArgNames({"workers", "runsOnly"})
        ->ArgsProduct({{1, PictureDecoder::defaultWorkerCount()}, {0, 1}})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startUpSplit/uploadTextures", uploadTextures)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startUpSplit/loadAudio", loadAudio)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("loadAllAssets", loadAllAssets)->UseRealTime()->Unit(benchmark::kMillisecond);
}
