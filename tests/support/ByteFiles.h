// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The whole file, or nothing when it does not exist.
std::optional<Bytes> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

// Little-endian pieces of a file image.
void appendInt32(Bytes& bytes, int32_t value);
void appendFloat(Bytes& bytes, float value);

// A second of stereo 16-bit silence at 44100 Hz, as a WAV file image (stand-in sounds and music).
Bytes silentWav();
