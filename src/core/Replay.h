// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Random.h"
#include "core/Settings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// A recorded run: what a run needs to play again exactly as it went, and its file.
//
// The file, little-endian: the magic "KVXR", the version (4 bytes), the two random seeds (4 + 4), the
// settings file's 20 bytes and the data file's 324 as they stood at start-up, the frame count (4), then per
// frame its deltaTime (a 4-byte float), its clock in milliseconds (4), the input bits (2) and the key a
// waiting rebind took (2, -1 for none); last a CRC-32 of everything before it (4).

// One frame as the game saw it after its poll.
struct RecordedFrame {
    float deltaTime;
    uint32_t clockMs;
    uint16_t input;  // the held flags in heldFlagBits order, and focusLostBit
    int16_t boundKey;
};

inline constexpr uint16_t focusLostBit = 1u << 9;
inline constexpr uint16_t knownInputBits = focusLostBit | ((1u << 9) - 1);
inline constexpr uint32_t recordingVersion = 1;
inline constexpr size_t dataImageSize = 324;
inline constexpr size_t recordingHeaderSize = 4 + 4 + 8 + sizeof(Settings) + dataImageSize + 4;
inline constexpr size_t recordedFrameSize = 12;
inline constexpr size_t recordingChecksumSize = 4;
// No file larger than this is read, and a recording stops taking frames where it would grow past it: at
// twelve bytes a frame that is about twenty-five hours of play at sixty frames a second.
inline constexpr size_t largestRecording = 64u << 20;
inline constexpr size_t mostRecordedFrames =
    (largestRecording - recordingHeaderSize - recordingChecksumSize) / recordedFrameSize;

struct Recording {
    RandomSeeds seeds{};
    Settings settings = defaultSettings;
    std::array<uint8_t, dataImageSize> data{};
    std::vector<RecordedFrame> frames;
};

// A recording's file as it grows during a run: the header once, then the frames as they are added, so that
// a save costs the new frames and the checksum, not the whole file's encoding.
class RecordingFile {
public:
    // The recording's header and whatever frames it already holds.
    explicit RecordingFile(const Recording& recording);
    void append(const std::vector<RecordedFrame>& frames);
    size_t frameCount() const { return frames; }
    // The whole file, its frame count and checksum brought up to date.
    const std::vector<char>& sealed();

private:
    std::vector<char> bytes;  // ends with the checksum while sealed
    size_t frames = 0;
    bool isSealed = false;
};

std::vector<char> encodeRecording(const Recording& recording);
// The recording the bytes hold, or why they are refused: every field is checked before anything plays.
std::variant<Recording, std::string> decodeRecording(const std::vector<char>& bytes);
// Reads and decodes a file; the reason names what is wrong with it.
std::variant<Recording, std::string> readRecording(const std::filesystem::path& path);
