#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

// The player's two data files, read and written defensively: whatever stands at their paths (a folder, a
// pipe, a planted link), the game neither hangs nor writes where it should not.

// Up to `limit` bytes of the file, or nothing when it is missing, not a regular file, or unreadable. Opening
// never blocks (a pipe in its place is refused, not waited on).
std::optional<std::vector<char>> readRegularFile(const std::filesystem::path& path, size_t limit);

// Writes the bytes to a new temporary file created exclusively in the same folder (created if missing),
// flushes it to disk and renames it over `path`, so a crash or a full disk never leaves a half-written file
// and no link planted beside it is followed. Returns false, leaving the old file as it was, when any step
// fails, and says so in one line on standard error.
bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size);
