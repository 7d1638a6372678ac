// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Replay.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The game's one recording or replay, if any: --record writes the run to a file as it is played, --replay
// plays one back with its input, time steps and clock taken from the file instead of the devices.

// Writes an empty recording to `path` at once, so that a path that cannot be written is known before the
// game starts, then keeps every frame from beginRecordedRun on. Only a regular file, or none, in a folder
// that exists is written: anything else standing there is left alone. Empty when the recording starts,
// else why it cannot (a few words, such as "it is a folder").
std::string startRecording(const std::filesystem::path& path);
// Plays `recording` from beginRecordedRun on.
void startReplay(Recording recording);
// Once the two data files are read: seeds both random sources (from the replay, or fresh ones a recording
// keeps) and puts the replay's own copy of the settings and the tables in place of the player's, the tables
// filtered as the data file's own are. A recording's writer starts here.
void beginRecordedRun();
// Once a frame, right after its poll: a replay sets the frame's held flags, focus loss, captured binding,
// deltaTime and frameTicks from its next frame; a recording keeps them. A replay that runs out hands the
// game back to the keyboard and the pads, and says so on standard output.
void stepRecordedRun();
// Hands a recording's last frames to its writer and waits for the last save. During the run the file is
// saved every ten seconds of frames off the game's thread, so a crash loses at most those ten seconds.
void finishRecordedRun();
// Forgets any recording or replay, as at start-up; the tests play several in one session.
void resetRecordedRun();
// True once a replay has begun, for the rest of the session: the player's data files are then never
// written, since the tables in play are the recording's.
bool replayStarted();
// True while the frames come from a recording.
bool replaying();
// While a replay plays: how long the frame it just gave lasted in the run, from its clock to the next frame's
// (up to longestStillWaitMs), so that the replay keeps the run's pace where a still screen's frames stood
// apart. None before the first frame and from the last on.
std::optional<uint64_t> replayedFrameMs();
