// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureDecoder.h"

#include "core/PictureFile.h"
#include "core/Platform.h"
#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

// Each worker claims the next place in the list from a shared counter, holds back until mayRead()
// allows it, reads the file into its slot and sets the slot's done flag, which wait() blocks on.
// wait() also raises waitedFor, which moves the reading window on and wakes held-back workers.
// Slot fields are written before done, so coverage() and opaqueRuns() need a wait() for that place
// first. Without workers, wait() decodes on the calling thread.
PictureDecoder::PictureDecoder(std::vector<std::string> paths, unsigned workerCount, bool runsSuffice)
    : paths(std::move(paths)), slots(std::make_unique<Slot[]>(this->paths.size())), runsSuffice(runsSuffice) {
    const size_t count = std::min<size_t>(workerCount, this->paths.size());
    // Set before the threads start, since they read it unlocked. With 4 workers it is 12: places 0
    // to 11 may be read before the caller waits past 0.
    ahead = 3 * std::max<size_t>(count, 1);
    workers.reserve(count);
    for (size_t i = 0; i < count; ++i) workers.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    // Joined first, so that no worker is still filling a slot being released.
    stopWorkers();
    for (size_t i = 0; i < paths.size(); ++i) release(i);
}

unsigned PictureDecoder::defaultWorkerCount() {
    constexpr unsigned mostWorkers = 8;
    return std::min(threadsAvailable(), mostWorkers);
}

void PictureDecoder::decode(size_t index) {
    Slot& slot = slots[index];
    const PictureFile file(paths[index]);
    const bool runsOnly = runsSuffice.load();
    if (const auto pixels = runsOnly ? file.argbPixels() : std::nullopt) slot.opaqueRuns = OpaqueRuns::of(*pixels);
    if (slot.opaqueRuns == nullptr) {
        slot.picture = file.surface();
        slot.opaqueRuns = OpaqueRuns::of(slot.picture);
        // Cleared as well as freed, so release() finds nothing to free and held never counts it.
        if (slot.opaqueRuns != nullptr && runsOnly) SDL_FreeSurface(std::exchange(slot.picture, nullptr));
        else slot.coverage = PixelCoverage::of(slot.picture);
        held += slot.picture != nullptr;
    }
    slot.done.store(true, std::memory_order_release);
    slot.done.notify_all();
    if (++read == paths.size()) {
        // Under the lock, so that a caller about to wait cannot miss it.
        const std::lock_guard lock(readMutex);
        allRead.notify_all();
    }
}

bool PictureDecoder::mayRead(size_t index) const {
    return index < waitedFor.load() + ahead || (runsSuffice.load() && held.load() < ahead);
}

void PictureDecoder::work() {
    for (size_t index; !stopping.load(std::memory_order_relaxed) && (index = next.fetch_add(1)) < paths.size();) {
        // The caller's next wait wakes a worker held back by waiting surfaces too.
        for (size_t waited = waitedFor.load(); !mayRead(index) && !stopping.load(); waited = waitedFor.load())
            waitedFor.wait(waited);
        if (stopping.load()) break;
        decode(index);
    }
    // SDL keeps its error text per thread and frees it itself only on the threads it started.
    SDL_TLSCleanup();
}

void PictureDecoder::stopWorkers() {
    // Set before the counter moves, so a worker woken by that sees it and leaves.
    stopping.store(true);
    // Wakes the workers waiting for the caller to catch up.
    waitedFor.fetch_add(1);
    waitedFor.notify_all();
    for (std::thread& worker : workers) worker.join();
    workers.clear();
}

SDL_Surface* PictureDecoder::wait(size_t index) {
    Slot& slot = slots[index];
    // Only ever raises the mark. After a successful exchange waited still holds the old value, so
    // another round fails, loads the new one and ends the loop.
    for (size_t waited = waitedFor.load(); index > waited;)
        if (waitedFor.compare_exchange_weak(waited, index)) waitedFor.notify_all();
    if (workers.empty() && !slot.done.load(std::memory_order_relaxed)) decode(index);
    slot.done.wait(false, std::memory_order_acquire);
    return slot.picture;
}

void PictureDecoder::keepOnlyRuns() { runsSuffice.store(true); }

bool PictureDecoder::allReadWithin(std::chrono::milliseconds longest) {
    if (workers.empty() || !runsSuffice.load()) return false;
    std::unique_lock lock(readMutex);
    return allRead.wait_for(lock, longest, [this] { return read.load() == paths.size(); });
}

std::shared_ptr<const PixelCoverage> PictureDecoder::coverage(size_t index) const { return slots[index].coverage; }

std::shared_ptr<const OpaqueRuns> PictureDecoder::opaqueRuns(size_t index) const { return slots[index].opaqueRuns; }

void PictureDecoder::release(size_t index) {
    // A second release, or one of a picture kept as runs, finds null and leaves held alone.
    if (SDL_Surface* picture = std::exchange(slots[index].picture, nullptr)) {
        SDL_FreeSurface(picture);
        --held;
    }
}
