// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Image.h"

#include <filesystem>
#include <vector>

// Two channels of float samples in [-1, 1] at the mixer's rate.
struct Audio {
    static constexpr int sampleRate = 44100;
    std::vector<float> left, right;

    size_t frames() const { return left.size(); }
};

// 32-bit BMP with a BITMAPV4 header and an alpha mask: SDL's loader then gives the texture real
// per-pixel alpha (a plain 32-bit BMP whose alpha happens to be all zero would draw opaque).
void writeBmp(const std::filesystem::path& path, const Image& image);

// 8-bit RGBA PNG in stored (uncompressed) deflate blocks: no compressor to write, and the icons it is for
// are small.
void writePng(const std::filesystem::path& path, const Image& image);

// PCM WAV, 16-bit, stereo, 44100 Hz; samples outside [-1, 1] are clamped.
void writeWav(const std::filesystem::path& path, const Audio& audio);
