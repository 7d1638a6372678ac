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
// Twelve bytes a frame: over twenty hours of play at sixty frames a second.
inline constexpr size_t largestRecording = 64u << 20;

struct Recording {
    RandomSeeds seeds{};
    Settings settings = defaultSettings;
    std::array<uint8_t, dataImageSize> data{};
    std::vector<RecordedFrame> frames;
};

std::vector<char> encodeRecording(const Recording& recording);
// The recording the bytes hold, or why they are refused: every field is checked before anything plays.
std::variant<Recording, std::string> decodeRecording(const std::vector<char>& bytes);
// Reads and decodes a file; the reason names what is wrong with it.
std::variant<Recording, std::string> readRecording(const std::filesystem::path& path);
