// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/TempWorkDir.h"

#include "core/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Checks how the settings record travels to and from its file, which holds five 32-bit fields: the
// shoot, jump and secondary keys, then the music and effects volumes. The tests build file images
// from plain numbers, then compare the record after a load or the bytes after a save. The fixture
// resets the shared record and gives each test its own working directory.
Bytes settingsImage(const std::vector<int32_t>& fields) {
    Bytes bytes;
    for (int32_t field : fields) appendInt32(bytes, field);
    return bytes;
}

class SettingsTest : public ::testing::Test {
protected:
    // What the record holds before start-up reads the file.
    void SetUp() override { settings = {}; }

    TempWorkDir dir;
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndCreatesNothing) {
    loadSettings();
    EXPECT_EQ(shootKey, 29);
    EXPECT_EQ(jumpKey, 27);
    EXPECT_EQ(secondaryKey, 6);
    EXPECT_EQ(musicVolume, 50);
    EXPECT_EQ(effectsVolume, 50);
    EXPECT_FALSE(readBytes(settingsPath()));
}

// A missing file gives the defaults, but a file that exists, even an empty one, replaces them with
// zeros.
TEST_F(SettingsTest, FileFieldsAreReadAndShortFilesZeroFillTheRest) {
    struct Case {
        const char* what;
        Bytes file;
        Settings expected;
    };
    Bytes withTail = settingsImage({4, 5, 7, 60, 70});
    withTail.push_back(0xEE);
    // The low byte comes first, so a third field cut to the bytes 3, 0 still reads as 3. Volumes
    // are held to 0..100, while key codes pass unchanged.
    const Case cases[] = {
        {"a full file", settingsImage({26, 44, 225, 10, 90}), {26, 44, 225, 10, 90}},
        {"8 bytes: shoot and jump only", settingsImage({20, 21}), {20, 21, 0, 0, 0}},
        {"10 bytes: half a field", Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0}, {1, 2, 3, 0, 0}},
        {"an empty file", Bytes{}, {0, 0, 0, 0, 0}},
        {"bytes after the record are ignored", withTail, {4, 5, 7, 60, 70}},
        {"any scancode is kept, even one without a name", settingsImage({9999, -1, 0, 50, 50}), {9999, -1, 0, 50, 50}},
        {"volumes out of range are clamped", settingsImage({29, 27, 6, -5, 101}), {29, 27, 6, 0, 100}},
        {"volumes that would overflow the mixer scale", settingsImage({29, 27, 6, INT_MAX, INT_MIN}), {29, 27, 6, 100, 0}},
    };
    for (const Case& c : cases) {
        // Without this reset, values left by the row before could hide a field that the load never
        // wrote.
        settings = {};
        writeBytes(settingsPath(), c.file);
        loadSettings();
        EXPECT_EQ(shootKey, c.expected.shootKey) << c.what;
        EXPECT_EQ(jumpKey, c.expected.jumpKey) << c.what;
        EXPECT_EQ(secondaryKey, c.expected.secondaryKey) << c.what;
        EXPECT_EQ(musicVolume, c.expected.musicVolume) << c.what;
        EXPECT_EQ(effectsVolume, c.expected.effectsVolume) << c.what;
    }
}

TEST_F(SettingsTest, SaveWritesTheTwentyByteImageAndReadsBack) {
    settings = defaultSettings;
    shootKey = 26;  // W
    musicVolume = 10;
    saveSettings();
    const Bytes expected = settingsImage({26, 27, 6, 10, 50});
    ASSERT_EQ(readBytes(settingsPath()), expected);
    // Literal bytes pin the layout independently of the helper: low byte first, with the music
    // volume at offset 12 as the fourth field.
    EXPECT_EQ(expected[0], 0x1A);
    EXPECT_EQ(expected[12], 0x0A);

    settings = {};
    loadSettings();
    EXPECT_EQ(shootKey, 26);
    EXPECT_EQ(musicVolume, 10);
    EXPECT_EQ(effectsVolume, 50);
}

TEST_F(SettingsTest, SaveReplacesALongerFileAndCreatesAMissingFolder) {
    // Longer than the 20 byte record, so a save that did not truncate would leave a tail.
    writeBytes(settingsPath(), Bytes(64, 0xAB));
    settings = defaultSettings;
    saveSettings();
    EXPECT_EQ(readBytes(settingsPath()), settingsImage({29, 27, 6, 50, 50}));

    std::filesystem::remove_all("assets/data");
    saveSettings();
    EXPECT_EQ(readBytes(settingsPath()), settingsImage({29, 27, 6, 50, 50}));
}

}  // namespace
