#include "support/ByteFiles.h"
#include "support/TempWorkDir.h"

#include "core/AtomicFile.h"
#include "core/SaveData.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <functional>

namespace fs = std::filesystem;

namespace {

struct SavedFile {
    const char* what;
    const char* path;
    std::function<void()> save;
    size_t size;
};

const SavedFile savedFiles[] = {
    {"settings", settingsPath, saveSettings, 20},
    {"data", dataPath, saveData, 324},
};

// Ways the new file cannot be written; each leaves the temporary path in a state the save must survive.
struct Obstacle {
    const char* what;
    std::function<void(const fs::path& temporary)> place;
    fs::file_type leftAtTemporary;  // what the save leaves at the temporary path
};

const Obstacle obstacles[] = {
    {"the temporary name is taken by a folder", [](const fs::path& t) { fs::create_directory(t); }, fs::file_type::directory},
    {"the disk is full", [](const fs::path& t) { fs::create_symlink("/dev/full", t); }, fs::file_type::not_found},
};

TEST(AtomicSaveTest, AFailedSaveLeavesTheOldFileIntact) {
    for (const SavedFile& file : savedFiles)
        for (const Obstacle& obstacle : obstacles) {
            TempWorkDir dir;
            settings = defaultSettings;
            loadData();
            const Bytes old(file.size, 0x5A);
            writeBytes(file.path, old);
            const fs::path temporary = temporaryPathFor(file.path);
            obstacle.place(temporary);

            file.save();
            EXPECT_EQ(readBytes(file.path), old) << file.what << ": " << obstacle.what;
            EXPECT_EQ(fs::symlink_status(temporary).type(), obstacle.leftAtTemporary) << file.what << ": " << obstacle.what;
        }
}

TEST(AtomicSaveTest, ASuccessfulSaveReplacesTheFileAndLeavesNoTemporary) {
    for (const SavedFile& file : savedFiles) {
        TempWorkDir dir;
        settings = defaultSettings;
        loadData();
        writeBytes(file.path, Bytes(7, 0x5A));
        file.save();
        const std::optional<Bytes> written = readBytes(file.path);
        ASSERT_TRUE(written) << file.what;
        EXPECT_EQ(written->size(), file.size) << file.what;
        EXPECT_EQ(std::distance(fs::directory_iterator("assets/data"), fs::directory_iterator()), 1) << file.what
            << ": the temporary file is gone";
    }
}

}  // namespace
