// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Replay.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

// Keeps a recording's file on disk up to date from a thread of its own, so that no frame waits for the disk:
// the game hands its new frames over and goes on at once, and the writer adds them to the file's bytes and
// saves the whole file atomically. The file on disk is always a whole recording, behind the game by the
// frames not yet handed over and the save in progress.
class RecordingWriter {
public:
    // Starts the thread, which saves the recording as it stands at once.
    RecordingWriter(std::filesystem::path path, const Recording& recording);
    // Saves what was handed over, then stops the thread.
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // The game's side: takes the frames for the next save and returns without waiting for any save. Frames
    // handed over while a save is under way go into the one after it.
    void handOver(std::vector<RecordedFrame>&& frames);
    // Waits until everything handed over so far is on disk (or its save has failed).
    void waitUntilSaved();

private:
    void run();

    const std::filesystem::path path;
    RecordingFile file;  // the writer thread's alone once it runs
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable saved;
    std::vector<RecordedFrame> pending;
    uint64_t handedOver = 0;  // hand-overs so far, and how many of them the saves have covered
    uint64_t covered = 0;
    bool stopping = false;
    std::thread thread;  // last, so that it starts once everything it uses is made
};
