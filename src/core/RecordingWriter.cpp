// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordingWriter.h"

#include "core/AtomicFile.h"

#include <utility>

// Saves a growing recording from a second thread. handOver queues frames and raises a count under
// the lock; run takes the queue, writes the file with the lock released, then marks that count as
// covered, which is what waitUntilSaved waits for. handedOver starts at 1 so that the first pass
// already counts as work owed.
RecordingWriter::RecordingWriter(std::filesystem::path path, const Recording& recording)
    : path(std::move(path)), file(recording), handedOver(1), thread([this] { run(); }) {}

RecordingWriter::~RecordingWriter() {
    {
        const std::lock_guard<std::mutex> held(lock);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void RecordingWriter::handOver(std::vector<RecordedFrame>&& frames) {
    {
        const std::lock_guard<std::mutex> held(lock);
        if (pending.empty())
            pending = std::move(frames);
        else
            pending.insert(pending.end(), frames.begin(), frames.end());
        ++handedOver;
    }
    wake.notify_one();
}

void RecordingWriter::waitUntilSaved() {
    std::unique_lock<std::mutex> held(lock);
    saved.wait(held, [this] { return covered == handedOver; });
}

void RecordingWriter::run() {
    std::unique_lock<std::mutex> held(lock);
    // The first pass saves the recording as it was made, with no hand-over waited for.
    while (true) {
        std::vector<RecordedFrame> frames = std::exchange(pending, {});
        // Read under the same lock as the queue, so a hand-over during the save leaves the counts
        // unequal and gets another pass.
        const uint64_t covering = handedOver;
        held.unlock();
        file.append(frames);
        const std::vector<char>& bytes = file.sealed();
        writeFileAtomically(path, bytes.data(), bytes.size(), MissingFolder::refuse);
        held.lock();
        covered = covering;
        saved.notify_all();
        wake.wait(held, [this] { return stopping || covered != handedOver; });
        // Stopping alone does not end the loop: with handedOver at 3 and covered at 2, one more
        // pass saves the last frames first.
        if (covered == handedOver) return;
    }
}
