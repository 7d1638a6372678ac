// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;
class OpaqueRuns;
class PixelCoverage;

// Reads BMP files into surfaces on worker threads, taking them in list order, while the caller goes on, but
// never more than three pictures a worker ahead of the one the caller last waited for, so that few wait at once.
// Pictures kept only as runs hold no surface, so while runs suffice the workers read on past that as long as
// fewer than that many surfaces wait. Surfaces only: textures are made by the thread that owns the renderer.
class PictureDecoder {
public:
    // With `runsSuffice`, as if keepOnlyRuns() were called before the first picture is read.
    PictureDecoder(std::vector<std::string> paths, unsigned workerCount, bool runsSuffice = false);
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
    // coverage is not worked out (the runs tell the same). Such a picture is made into runs straight from its
    // file's bytes.
    void keepOnlyRuns();
    bool keepsOnlyRuns() const { return runsSuffice.load(); }
    // Waits at most `longest` for every picture to be read without the caller; false at once when the workers
    // cannot read them all by themselves (there are none, or runs do not suffice).
    bool allReadWithin(std::chrono::milliseconds longest);

    // As many workers as the machine runs at once, up to eight: more only queue for the same memory. None where
    // there are no threads: then each picture is read by the caller when it waits for it.
    static unsigned defaultWorkerCount();

private:
    struct Slot {
        std::atomic<bool> done{false};
        SDL_Surface* picture = nullptr;
        std::shared_ptr<const PixelCoverage> coverage;
        std::shared_ptr<const OpaqueRuns> opaqueRuns;
    };

    void decode(size_t index);
    bool mayRead(size_t index) const;
    void work();
    void stopWorkers();

    std::vector<std::string> paths;
    std::unique_ptr<Slot[]> slots;
    std::atomic<size_t> next{0};
    std::atomic<size_t> waitedFor{0};  // the furthest place the caller has waited for
    size_t ahead = 1;                  // how far past it the workers read
    std::atomic<size_t> held{0};       // surfaces read and not yet released
    std::atomic<size_t> read{0};       // pictures read
    std::atomic<bool> runsSuffice{false};
    std::atomic<bool> stopping{false};
    std::mutex readMutex;  // for allRead
    std::condition_variable allRead;
    std::vector<std::thread> workers;
};
