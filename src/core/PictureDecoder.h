#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;
class OpaqueRuns;
class PixelCoverage;

// Reads BMP files into surfaces on worker threads, taking them in list order, while the caller goes on, but
// never more than three pictures a worker ahead of the one the caller last waited for, so that few wait at once.
// Surfaces only: textures are made by the thread that owns the renderer.
class PictureDecoder {
public:
    PictureDecoder(std::vector<std::string> paths, unsigned workerCount);
    // Stops the workers after the file each is reading and frees every picture still held.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Waits for the picture at this place of the list; null when the file could not be read as a BMP.
    // The decoder keeps it until release() or its own end.
    SDL_Surface* wait(size_t index);
    void release(size_t index);
    // Which of the picture's pixels show, worked out by the worker that read it (after wait()).
    std::shared_ptr<const PixelCoverage> coverage(size_t index) const;
    // Its opaque runs, when it has no alpha but 0 and 255 (after wait()).
    std::shared_ptr<const OpaqueRuns> opaqueRuns(size_t index) const;
    // From now on a picture read with opaque runs is kept only as its runs: wait() gives null for it and its
    // coverage is not worked out (the runs tell the same).
    void keepOnlyRuns();

    // As many workers as the machine runs at once, up to eight: more only queue for the same memory.
    static unsigned defaultWorkerCount();

private:
    struct Slot {
        std::atomic<bool> done{false};
        SDL_Surface* picture = nullptr;
        std::shared_ptr<const PixelCoverage> coverage;
        std::shared_ptr<const OpaqueRuns> opaqueRuns;
    };

    void work();
    void stopWorkers();

    std::vector<std::string> paths;
    std::unique_ptr<Slot[]> slots;
    std::atomic<size_t> next{0};
    std::atomic<size_t> waitedFor{0};  // the furthest place the caller has waited for
    size_t ahead = 1;                  // how far past it the workers read
    std::atomic<bool> runsSuffice{false};
    std::atomic<bool> stopping{false};
    std::vector<std::thread> workers;
};
