// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Replay.h"

#include "core/AtomicFile.h"
#include "core/FrameTimer.h"
#include "core/Input.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Turns a recording into the bytes of its file and back. RecordingFile writes the header once,
// adds frames behind it, and seals the buffer with the frame count and a checksum. decodeRecording
// checks the sizes, then the checksum, then the field values, and gives either the recording or
// the reason it is refused. Both directions copy raw memory, so they must keep the same fields,
// types and order.
constexpr char magic[4] = {'K', 'V', 'X', 'R'};
// The count is the header's last field, at a fixed offset, so sealed can overwrite it in place as
// frames are added.
constexpr size_t frameCountAt = recordingHeaderSize - 4;
constexpr int scancodeCount = 512;

// A recording is sealed again at every save during play, megabytes of it after an hour: eight bytes a step,
// through eight tables (the usual CRC-32, computed the fast way), keeps that to a few milliseconds.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;
constexpr CrcTables crcTables = [] {
    CrcTables tables{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t crc = n;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        tables[0][n] = crc;
    }
    // Table t holds what a byte contributes once t zero bytes have followed it, each built from
    // the table before.
    for (size_t t = 1; t < tables.size(); ++t)
        for (uint32_t n = 0; n < 256; ++n) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFFu];
    return tables;
}();

uint32_t crc32(const char* data, size_t size) {
    const auto byte = [data](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(data[i])); };
    uint32_t crc = 0xFFFFFFFFu;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // The running checksum mixes into the first four bytes only. The first byte has seven more
        // behind it in the block, hence table 7, and the eighth has none, hence table 0.
        const uint32_t low = crc ^ (byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
        crc = crcTables[7][low & 0xFFu] ^ crcTables[6][low >> 8 & 0xFFu] ^ crcTables[5][low >> 16 & 0xFFu] ^
              crcTables[4][low >> 24] ^ crcTables[3][byte(i + 4)] ^ crcTables[2][byte(i + 5)] ^
              crcTables[1][byte(i + 6)] ^ crcTables[0][byte(i + 7)];
    }
    // Takes the zero to seven bytes left over: 20 bytes make two blocks of eight, then four single
    // steps.
    for (; i < size; ++i) crc = (crc >> 8) ^ crcTables[0][(crc ^ byte(i)) & 0xFFu];
    return ~crc;
}

template <typename T>
void put(std::vector<char>& bytes, const T& value) {
    const char* raw = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

class Reader {
public:
    explicit Reader(const std::vector<char>& bytes) : bytes(bytes) {}
    template <typename T>
    T take() {
        // Nothing here checks the bounds, so the caller must have compared the size first. The
        // copy also copes with fields at unaligned offsets.
        T value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }

private:
    // Only a reference, so the buffer must outlive the reader.
    const std::vector<char>& bytes;
    size_t at = 0;
};

// The keys are whatever the settings file held; the volumes were clamped when it was read.
bool volumesInRange(const Settings& s) {
    for (int32_t volume : {s.musicVolume, s.effectsVolume})
        if (volume < 0 || volume > 100) return false;
    return true;
}

// Why frame `index` cannot have come from the game, if it cannot.
std::optional<std::string> frameFault(const RecordedFrame& frame, const RecordedFrame* previous, size_t index) {
    const std::string where = "frame " + std::to_string(index) + " ";
    // The limiter never writes a longer step, whatever the time scale.
    if (!std::isfinite(frame.deltaTime) || frame.deltaTime < 0 || frame.deltaTime > longestStep)
        return where + "has an impossible time step";
    // Equal clocks pass: two frames may fall in the same millisecond.
    if (previous != nullptr && frame.clockMs < previous->clockMs) return where + "has its clock running backwards";
    if ((frame.input & ~knownInputBits) != 0) return where + "holds input bits no build of this version sets";
    // Accepts -1 for no key, and 0 to 511.
    if (frame.boundKey < -1 || frame.boundKey >= scancodeCount) return where + "binds a key that does not exist";
    if (frame.boundKey >= 0 && reservedKey(frame.boundKey)) return where + "binds a key the menus keep";
    return std::nullopt;
}

}  // namespace

RecordingFile::RecordingFile(const Recording& recording) {
    bytes.reserve(recordingHeaderSize + recording.frames.size() * recordedFrameSize + recordingChecksumSize);
    put(bytes, magic);
    put(bytes, recordingVersion);
    put(bytes, recording.seeds.unit);
    put(bytes, recording.seeds.libc);
    put(bytes, recording.settings);
    put(bytes, recording.data);
    put(bytes, uint32_t{0});  // the frame count, set when sealed
    append(recording.frames);
}

void RecordingFile::append(const std::vector<RecordedFrame>& added) {
    // The old checksum has to go before new frames follow, or it would end up between them. The
    // next sealed computes another.
    if (isSealed) bytes.resize(bytes.size() - recordingChecksumSize);
    isSealed = false;
    for (const RecordedFrame& frame : added) {
        put(bytes, frame.deltaTime);
        put(bytes, frame.clockMs);
        put(bytes, frame.input);
        put(bytes, frame.boundKey);
    }
    frames += added.size();
}

const std::vector<char>& RecordingFile::sealed() {
    // Without an append since the last call, the bytes are already complete and are not summed
    // again.
    if (isSealed) return bytes;
    const auto count = static_cast<uint32_t>(frames);
    // The count goes in before the checksum is taken, because the checksum covers it.
    std::memcpy(bytes.data() + frameCountAt, &count, sizeof count);
    put(bytes, crc32(bytes.data(), bytes.size()));
    isSealed = true;
    return bytes;
}

// The result is a copy, made before the temporary file object and its buffer are gone.
std::vector<char> encodeRecording(const Recording& recording) { return RecordingFile(recording).sealed(); }

std::variant<Recording, std::string> decodeRecording(const std::vector<char>& bytes) {
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() < sizeof magic || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return "not a Korvaxe recording";
    // Past this check the header reads below stay in bounds, and the size subtractions cannot
    // wrap.
    if (bytes.size() < recordingHeaderSize + recordingChecksumSize) return "the file ends inside its header";
    Reader in(bytes);
    in.take<std::array<char, sizeof magic>>();
    const auto version = in.take<uint32_t>();
    if (version != recordingVersion)
        return "a recording of version " + std::to_string(version) + "; this build plays version " +
               std::to_string(recordingVersion);
    Recording recording;
    recording.seeds.unit = in.take<uint32_t>();
    recording.seeds.libc = in.take<uint32_t>();
    recording.settings = in.take<Settings>();
    recording.data = in.take<std::array<uint8_t, dataImageSize>>();
    const auto count = in.take<uint32_t>();
    // Worked out in 64 bits, as a large count times 12 would overflow 32. With a 364-byte header,
    // two frames need 364 + 24 + 4 = 392 bytes.
    const uint64_t expected = recordingHeaderSize + uint64_t{count} * recordedFrameSize + recordingChecksumSize;
    // The division drops a partly written frame: 385 bytes leave 17 for frames, reported as one.
    if (bytes.size() < expected)
        return "truncated: it names " + std::to_string(count) + " frames but holds " +
               std::to_string((bytes.size() - recordingHeaderSize - recordingChecksumSize) / recordedFrameSize);
    if (bytes.size() > expected)
        return std::to_string(bytes.size() - expected) + " stray bytes after its last frame";
    const size_t sealed = bytes.size() - recordingChecksumSize;
    uint32_t checksum;
    std::memcpy(&checksum, bytes.data() + sealed, sizeof checksum);
    if (checksum != crc32(bytes.data(), sealed)) return "damaged: its checksum does not match its contents";
    if (!volumesInRange(recording.settings)) return "its settings hold volumes the game never keeps";
    // The count has been matched against the real size by now, so a false one cannot ask for a
    // huge allocation.
    recording.frames.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        RecordedFrame frame;
        frame.deltaTime = in.take<float>();
        frame.clockMs = in.take<uint32_t>();
        frame.input = in.take<uint16_t>();
        frame.boundKey = in.take<int16_t>();
        // The first frame has no predecessor, and back() on an empty vector is undefined, hence
        // the null.
        if (auto fault = frameFault(frame, i == 0 ? nullptr : &recording.frames.back(), i)) return *fault;
        recording.frames.push_back(frame);
    }
    return recording;
}

std::variant<Recording, std::string> readRecording(const std::filesystem::path& path) {
    // Asks for one byte more than the limit, so that a file of exactly the largest size can be
    // told from a larger one.
    const std::optional<std::vector<char>> bytes = readRegularFile(path, largestRecording + 1);
    if (!bytes) return "the file cannot be read";
    if (bytes->size() > largestRecording) return "the file is larger than any recording";
    return decodeRecording(*bytes);
}
