// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>

// The memory image of settings.zelk in the player's folder: five little-endian 32-bit integers, read and
// written in one block.
struct Settings {
    int32_t shootKey;      // SDL scancodes
    int32_t jumpKey;
    int32_t secondaryKey;
    int32_t musicVolume;   // 0 to 100
    int32_t effectsVolume;
};
static_assert(sizeof(Settings) == 20);
static_assert(std::endian::native == std::endian::little, "the data files are raw little-endian images");

inline constexpr Settings defaultSettings{29, 27, 6, 50, 50};  // Z, X, C, half volume
// In the player's folder of this run.
std::filesystem::path settingsPath();

extern Settings settings;
extern int32_t& shootKey;
extern int32_t& jumpKey;
extern int32_t& secondaryKey;
extern int32_t& musicVolume;
extern int32_t& effectsVolume;

// Reads the file over the record (a short file changes only the fields it covers); no file, or one that
// cannot be read or is no regular file, gives the defaults. Volumes are kept within 0..100 whatever the
// file holds.
void loadSettings();
// Replaces the file with the record; a failure keeps the old file and is reported.
void saveSettings();
