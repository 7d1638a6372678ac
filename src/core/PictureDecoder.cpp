#include "core/PictureDecoder.h"

#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

PictureDecoder::PictureDecoder(std::vector<std::string> paths, unsigned workerCount)
    : paths(std::move(paths)), slots(std::make_unique<Slot[]>(this->paths.size())) {
    const size_t count = std::clamp<size_t>(workerCount, 1, std::max<size_t>(this->paths.size(), 1));
    ahead = 3 * count;
    workers.reserve(count);
    for (size_t i = 0; i < count; ++i) workers.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    stopWorkers();
    for (size_t i = 0; i < paths.size(); ++i) release(i);
}

unsigned PictureDecoder::defaultWorkerCount() {
    constexpr unsigned mostWorkers = 8;
    return std::clamp(std::thread::hardware_concurrency(), 1u, mostWorkers);
}

void PictureDecoder::work() {
    for (size_t index; !stopping.load(std::memory_order_relaxed) && (index = next.fetch_add(1)) < paths.size();) {
        for (size_t waited = waitedFor.load(); index >= waited + ahead && !stopping.load(); waited = waitedFor.load())
            waitedFor.wait(waited);
        if (stopping.load()) break;
        Slot& slot = slots[index];
        slot.picture = SDL_LoadBMP_RW(SDL_RWFromFile(paths[index].c_str(), "rb"), 1);
        slot.opaqueRuns = OpaqueRuns::of(slot.picture);
        if (slot.opaqueRuns != nullptr && runsSuffice.load()) SDL_FreeSurface(std::exchange(slot.picture, nullptr));
        else slot.coverage = PixelCoverage::of(slot.picture);
        slot.done.store(true, std::memory_order_release);
        slot.done.notify_all();
    }
    // SDL keeps its error text per thread and frees it itself only on the threads it started.
    SDL_TLSCleanup();
}

void PictureDecoder::stopWorkers() {
    stopping.store(true);
    // Wakes the workers waiting for the caller to catch up.
    waitedFor.fetch_add(1);
    waitedFor.notify_all();
    for (std::thread& worker : workers) worker.join();
    workers.clear();
}

SDL_Surface* PictureDecoder::wait(size_t index) {
    Slot& slot = slots[index];
    for (size_t waited = waitedFor.load(); index > waited;)
        if (waitedFor.compare_exchange_weak(waited, index)) waitedFor.notify_all();
    slot.done.wait(false, std::memory_order_acquire);
    return slot.picture;
}

void PictureDecoder::keepOnlyRuns() { runsSuffice.store(true); }

std::shared_ptr<const PixelCoverage> PictureDecoder::coverage(size_t index) const { return slots[index].coverage; }

std::shared_ptr<const OpaqueRuns> PictureDecoder::opaqueRuns(size_t index) const { return slots[index].opaqueRuns; }

void PictureDecoder::release(size_t index) {
    SDL_FreeSurface(std::exchange(slots[index].picture, nullptr));
}
