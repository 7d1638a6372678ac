#pragma once

#include <cstddef>
#include <filesystem>

// The side file a save is written to before it is renamed over the real one.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Writes the bytes to a temporary file in the same folder (created if missing) and renames it over `path`,
// so a crash or a full disk never leaves a half-written file. Returns false, leaving the old file as it
// was, when any step fails.
bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size);
