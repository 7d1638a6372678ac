// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteFiles.h"

#include <bit>
#include <fstream>
#include <iterator>

// Moves whole files between disk and byte vectors and builds little-endian file images in memory.
// A file that cannot be opened gives an empty optional, while an existing empty file gives an
// empty vector.
std::optional<Bytes> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Goes through unsigned so the shifts work on the plain bit pattern, lowest byte first: 300
// becomes 2C 01 00 00.
void appendInt32(Bytes& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

void appendFloat(Bytes& bytes, float value) { appendInt32(bytes, std::bit_cast<int32_t>(value)); }

Bytes silentWav() {
    constexpr int32_t rate = 44100, channels = 2, bytesPerFrame = 4, frames = 44100;
    Bytes wav;
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto u16 = [&](int v) {
        wav.push_back(static_cast<uint8_t>(v));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus 176400 of samples, for
    // a file of 176444.
    appendInt32(wav, 36 + frames * bytesPerFrame);
    tag("WAVE");
    tag("fmt ");
    appendInt32(wav, 16);
    u16(1);
    u16(channels);
    appendInt32(wav, rate);
    appendInt32(wav, rate * bytesPerFrame);
    u16(bytesPerFrame);
    u16(16);
    tag("data");
    appendInt32(wav, frames * bytesPerFrame);
    wav.resize(wav.size() + frames * bytesPerFrame, 0);
    return wav;
}
