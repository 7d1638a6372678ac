// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ByteFiles.h"
#include "drivers/ScriptedPlayer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>

// What scripted runs through a level need besides their players: counts of what the world holds along the way
// and what the run leaves on disk.

// Pictures whose object is gone: every render object should belong to a live game object or the player.
size_t orphanPictures();
size_t liveObjectCount();
// What a fight leaves flying about: shots, knives, grenades, rockets, explosions.
size_t shortLivedCount();

// Adds the soldiers lying dead this frame, by id.
void collectTheDead(std::set<uint32_t>& dead);
// A won run's row as data.zelk holds it: "AAA", a zero byte and the seconds.
Bytes expectedRow(float seconds);

// Fire let go, then three confirms on the victory screen: the name is left at "AAA".
void confirmName();
// What data.zelk in `folder` holds after a run: the first row of `table` and the four medal bytes; nothing
// when the file is missing or not of its 324 bytes.
struct StoredRun {
    Bytes firstRow;
    Bytes medals;
};
std::optional<StoredRun> storedRun(const std::filesystem::path& folder, int table);
// The medal bytes when only medal `earned` is set.
Bytes onlyMedal(int earned);
