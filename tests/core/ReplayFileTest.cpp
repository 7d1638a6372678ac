// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempWorkDir.h"

#include "core/FrameTimer.h"
#include "core/Replay.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <variant>

namespace {

// Builds a small recording that the tests send through the encoder and back through the decoder,
// either as written, with its bytes damaged or with single fields set to odd values. The decoder
// answers with a variant: a Recording when the file can be played, otherwise a one-line reason as
// a string, so the tests first ask which of the two it holds. Byte damage leaves the old checksum
// in place, while changed fields are encoded afresh and carry a matching one. The last tests grow
// a file frame by frame and read one from disk.
Recording sampleRecording() {
    Recording recording;
    recording.seeds = {0xDEADBEEFu, 7};
    recording.settings = {4, 5, 6, 30, 100};
    for (size_t i = 0; i < recording.data.size(); ++i) recording.data[i] = static_cast<uint8_t>(i * 7);
    recording.frames = {{1.0f / 60, 1000, 0x001, -1}, {0.0f, 1016, focusLostBit | 0x100, 29}, {0.05f, 1016, 0x1FF, -1}};
    return recording;
}

// Overwrites four bytes in place, in the machine's own byte order, and leaves the checksum as it
// was. The vector does not grow, so at + 4 must lie within it: a write at countAt covers bytes 360
// to 363.
void putUint32(std::vector<char>& bytes, size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// Header: magic 4, version 4, seeds 8, settings 20, data 324, frame count 4; then 12 bytes a frame and the
// checksum.
constexpr size_t versionAt = 4, countAt = 360, firstFrameAt = 364;

// The last two sample frames share the clock value 1016, so this also shows that a clock standing
// still is accepted; only one running backwards is refused.
TEST(ReplayFileTest, ARecordingReadsBackAsItWasWritten) {
    const Recording written = sampleRecording();
    const std::vector<char> bytes = encodeRecording(written);
    // 364 bytes of header, 36 of frames and 4 of checksum make 404.
    EXPECT_EQ(bytes.size(), firstFrameAt + 3 * 12 + 4);
    const auto result = decodeRecording(bytes);
    ASSERT_TRUE(std::holds_alternative<Recording>(result)) << std::get<std::string>(result);
    const Recording& read = std::get<Recording>(result);
    EXPECT_EQ(read.seeds.unit, written.seeds.unit);
    EXPECT_EQ(read.seeds.libc, written.seeds.libc);
    // Comparing raw bytes covers the whole struct at once, but works only while Settings has no
    // padding between its fields.
    EXPECT_EQ(std::memcmp(&read.settings, &written.settings, sizeof(Settings)), 0);
    EXPECT_EQ(read.data, written.data);
    ASSERT_EQ(read.frames.size(), written.frames.size());
    for (size_t i = 0; i < read.frames.size(); ++i) {
        EXPECT_EQ(read.frames[i].deltaTime, written.frames[i].deltaTime) << i;
        EXPECT_EQ(read.frames[i].clockMs, written.frames[i].clockMs) << i;
        EXPECT_EQ(read.frames[i].input, written.frames[i].input) << i;
        EXPECT_EQ(read.frames[i].boundKey, written.frames[i].boundKey) << i;
    }
    // A recording without frames is valid too: header and checksum alone, 368 bytes.
    Recording empty;
    EXPECT_TRUE(std::holds_alternative<Recording>(decodeRecording(encodeRecording(empty))));
}

// Each damage is refused with a reason naming it, and nothing of the file is handed back to play.
TEST(ReplayFileTest, DamagedTruncatedOrForeignFilesAreRefusedWithTheirReason) {
    using Damage = std::function<std::vector<char>()>;
    // The lambdas made by changed refer to this vector, so it must outlive the cases. Each call
    // damages a fresh copy, which keeps one case from affecting the next.
    const std::vector<char> good = encodeRecording(sampleRecording());
    const auto changed = [&good](const std::function<void(std::vector<char>&)>& change) {
        return [&good, change] {
            std::vector<char> bytes = good;
            change(bytes);
            return bytes;
        };
    };
    // Values no game writes, sealed with a proper checksum so that only the field check can catch them.
    const auto sealed = [](const std::function<void(Recording&)>& change) {
        // The change is captured by value because this inner lambda runs long after sealed has
        // returned and its parameter is gone.
        return [change] {
            Recording recording = sampleRecording();
            change(recording);
            return encodeRecording(recording);
        };
    };
    struct Case {
        const char* what;
        Damage bytes;
        // Only the start of the expected message, so a case may leave out the part it does not
        // care about.
        const char* reason;
    };
    // Several cases break the checksum as well as something else, so the expected reasons also fix
    // the order of the checks: magic, version and frame count are judged before the checksum. The
    // frame count is held against the bytes left between header and checksum. Cutting 5 of 404
    // bytes leaves 399 - 368 = 31, which is two whole frames of 12; naming 2 frames where 36 bytes
    // are present leaves 12 over.
    const Case cases[] = {
        {"empty", [] { return std::vector<char>{}; }, "the file is empty"},
        {"a few bytes", [] { return std::vector<char>{'K', 'V'}; }, "not a Korvaxe recording"},
        {"foreign", [] { return std::vector<char>(500, 'x'); }, "not a Korvaxe recording"},
        {"bad magic", changed([](auto& b) { b[3] = 'Q'; }), "not a Korvaxe recording"},
        {"short header", changed([](auto& b) { b.resize(100); }), "the file ends inside its header"},
        {"no checksum", changed([](auto& b) { b.resize(firstFrameAt + 3); }), "the file ends inside its header"},
        {"future version", changed([](auto& b) { putUint32(b, versionAt, 2); }),
         "a recording of version 2; this build plays version 1"},
        {"version 0", changed([](auto& b) { putUint32(b, versionAt, 0); }), "a recording of version 0"},
        {"truncated frames", changed([](auto& b) { b.resize(b.size() - 5); }),
         "truncated: it names 3 frames but holds 2"},
        {"absurd frame count", changed([](auto& b) { putUint32(b, countAt, 0xFFFFFFFFu); }),
         "truncated: it names 4294967295 frames but holds 3"},
        {"trailing garbage", changed([](auto& b) { b.insert(b.end(), {'a', 'b', 'c'}); }),
         "3 stray bytes after its last frame"},
        {"too few frames named", changed([](auto& b) { putUint32(b, countAt, 2); }), "12 stray bytes"},
        {"a flipped bit in a frame", changed([](auto& b) { b[firstFrameAt + 12 + 8] ^= 0x02; }),
         "damaged: its checksum does not match its contents"},
        {"a flipped bit in a seed", changed([](auto& b) { b[9] ^= 0x40; }), "damaged"},
        {"a broken checksum", changed([](auto& b) { b.back() ^= 0x01; }), "damaged"},
        {"a step that is not a number",
         sealed([](Recording& r) { r.frames[1].deltaTime = std::numeric_limits<float>::quiet_NaN(); }),
         "frame 1 has an impossible time step"},
        {"a negative step", sealed([](Recording& r) { r.frames[0].deltaTime = -0.01f; }),
         "frame 0 has an impossible time step"},
        {"a step of an hour", sealed([](Recording& r) { r.frames[2].deltaTime = 3600; }),
         "frame 2 has an impossible time step"},
        {"a clock going back", sealed([](Recording& r) { r.frames[2].clockMs = 999; }),
         "frame 2 has its clock running backwards"},
        {"unknown input bits", sealed([](Recording& r) { r.frames[1].input = 1u << 10; }),
         "frame 1 holds input bits no build of this version sets"},
        {"a key past the last", sealed([](Recording& r) { r.frames[0].boundKey = 512; }),
         "frame 0 binds a key that does not exist"},
        {"a negative key", sealed([](Recording& r) { r.frames[0].boundKey = -2; }), "frame 0 binds a key"},
        {"a volume over 100", sealed([](Recording& r) { r.settings.musicVolume = 101; }),
         "its settings hold volumes the game never keeps"},
    };
    for (const Case& c : cases) {
        const auto result = decodeRecording(c.bytes());
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.what << ": accepted";
        const std::string& why = std::get<std::string>(result);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: 0 means the message begins with the reason.
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.what << ": " << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << c.what << ": one line";
    }
}

// The bounds are what the game itself writes: the limiter's longest step (a stall runs slower than real time
// past it) and a rebind to any key the live capture takes, which refuses the menus' own keys.
TEST(ReplayFileTest, StepsAndRebindsAreTakenExactlyAsFarAsTheGameWritesThem) {
    struct Case {
        const char* what;
        float step;
        int16_t boundKey;
        const char* reason;  // nullptr: played
    };
    // Both bounds are inclusive. The next float above longestStep is already refused, and the
    // highest key taken is SDL_NUM_SCANCODES - 1, or 511, while 512 is refused in the damage cases
    // above. A boundKey of -1 stands for a frame without a rebind.
    const Case cases[] = {
        {"the limiter's longest step", longestStep, -1, nullptr},
        {"the nominal step", 1.0f / 60, -1, nullptr},
        {"a paused frame", 0.0f, -1, nullptr},
        {"a step just over the longest", std::nextafter(longestStep, 1.0f), -1, "frame 1 has an impossible time step"},
        {"a step of 0.999 s", 0.999f, -1, "frame 1 has an impossible time step"},
        {"a rebind to Z", 0.0f, SDL_SCANCODE_Z, nullptr},
        {"a rebind to the last scancode", 0.0f, SDL_NUM_SCANCODES - 1, nullptr},
        {"a rebind to Escape", 0.0f, SDL_SCANCODE_ESCAPE, "frame 1 binds a key the menus keep"},
        {"a rebind to Return", 0.0f, SDL_SCANCODE_RETURN, "frame 1 binds a key the menus keep"},
        {"a rebind to Left", 0.0f, SDL_SCANCODE_LEFT, "frame 1 binds a key the menus keep"},
        {"a rebind to Up", 0.0f, SDL_SCANCODE_UP, "frame 1 binds a key the menus keep"},
    };
    for (const Case& c : cases) {
        // The encoder writes these values without complaint and seals them properly, so a refusal
        // can come only from the decoder's check of the field.
        Recording recording = sampleRecording();
        recording.frames[1].deltaTime = c.step;
        recording.frames[1].boundKey = c.boundKey;
        const auto result = decodeRecording(encodeRecording(recording));
        if (c.reason == nullptr) {
            ASSERT_TRUE(std::holds_alternative<Recording>(result)) << c.what << ": " << std::get<std::string>(result);
            // Exact float comparison is right here, since a step has to come back bit for bit for
            // a replay to repeat the run.
            EXPECT_EQ(std::get<Recording>(result).frames[1].deltaTime, c.step) << c.what;
            EXPECT_EQ(std::get<Recording>(result).frames[1].boundKey, c.boundKey) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.what << ": played";
            // Unlike the damage cases, the whole message is compared, not just its start.
            EXPECT_EQ(std::get<std::string>(result), c.reason) << c.what;
        }
    }
}

// A file grown as a recording grows reads back the same as one encoded whole, at every save.
TEST(ReplayFileTest, AFileGrownFrameByFrameIsTheFileEncodedWhole) {
    Recording whole = sampleRecording();
    // Starts with the header data and an empty frame list; the frames arrive only through append.
    RecordingFile growing(Recording{whole.seeds, whole.settings, whole.data, {}});
    EXPECT_EQ(growing.sealed(), encodeRecording(Recording{whole.seeds, whole.settings, whole.data, {}}));
    // Sealing after each frame shows that a sealed image does not end the file: the next append
    // has to follow the last frame, not the checksum, and the frame count has to be brought up to
    // date. After the second frame the image is 364 + 24 + 4 = 392 bytes.
    for (size_t added = 0; added < 3; ++added) {
        growing.append({whole.frames[added]});
        Recording sofar = whole;
        sofar.frames.resize(added + 1);
        EXPECT_EQ(growing.sealed(), encodeRecording(sofar)) << added + 1 << " frames";
        EXPECT_EQ(growing.frameCount(), added + 1);
    }
}

TEST(ReplayFileTest, OnlyARegularReadableFileIsRead) {
    const TempWorkDir folder;
    const std::vector<char> good = encodeRecording(sampleRecording());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read. Binary mode keeps newline bytes from being translated on Windows.
    std::ofstream(folder.path() / "run.kvxr", std::ios::binary).write(good.data(), static_cast<std::streamsize>(good.size()));
    EXPECT_TRUE(std::holds_alternative<Recording>(readRecording(folder.path() / "run.kvxr")));
    // A name that is not there and one that is no recording file share the same reason, so a
    // caller cannot tell them apart by the message.
    for (const char* name : {"missing.kvxr", "assets"}) {
        const auto result = readRecording(folder.path() / name);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << name;
        EXPECT_EQ(std::get<std::string>(result), "the file cannot be read") << name;
    }
}

}  // namespace
