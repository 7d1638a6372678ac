// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The player's two data files, read and written defensively: whatever stands at their paths (a folder, a
// pipe, a planted link), the game neither hangs nor writes where it should not.

// Up to `limit` bytes of the file, or nothing when it is missing, not a regular file, or unreadable. Opening
// never blocks (a pipe in its place is refused, not waited on).
std::optional<std::vector<char>> readRegularFile(const std::filesystem::path& path, size_t limit);

// Why a save to `path` would be refused before anything is written: what stands there is no regular file
// (a folder, a link, a named pipe, a device, a socket: none of them is ours to replace), or its folder does
// not exist. Nothing when a regular file or nothing stands there, in an existing folder. Links are not
// followed, not even by the check.
std::optional<std::string> saveTargetFault(const std::filesystem::path& path);

// Whether a save may create the folder its file goes in: the player's data folder is made on the first save,
// a file named on the command line goes only where a folder already is.
enum class MissingFolder { create, refuse };

// Writes the bytes to a new temporary file created exclusively in the same folder, flushes it to disk and
// renames it over `path`, so a crash or a full disk never leaves a half-written file and no link planted
// beside it is followed. Whatever stands at `path` and is no regular file is left as it is: the save is
// refused, checked again right before the rename. Returns why it failed (nothing when it did not), leaving
// the old file as it was; says nothing itself.
std::optional<std::string> saveFileAtomically(const std::filesystem::path& path, const void* data, size_t size,
                                              MissingFolder folder);
// The same, saying why in one line on standard error when it fails; false then.
bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size,
                         MissingFolder folder = MissingFolder::create);
