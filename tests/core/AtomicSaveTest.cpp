// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/AtomicFile.h"
#include "core/GameFolders.h"
#include "core/SaveData.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Runs once, inside the next save's flush of its new file: the moment to put something in the file's place
// while the save is under way.
std::function<void()> duringNextSync;

}  // namespace

// The test program's own fsync, which the saves call: the system's, after the hook above.
extern "C" int fsync(int fd) {
    if (duringNextSync) std::exchange(duringNextSync, nullptr)();
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

struct SavedFile {
    const char* what;
    fs::path path;
    std::function<void()> load;
    std::function<void()> save;
    size_t size;
};

const SavedFile savedFiles[] = {
    {"settings", settingsPath(), loadSettings, saveSettings, 20},
    {"data", dataPath(), loadData, saveData, 324},
};

size_t entriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Lowers this process's file-size limit for the life of the object.
class FileSizeLimit {
public:
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

// Ways the new file cannot be written. Each save keeps the old file, leaves no temporary file behind, does
// not end the game, and says what failed in one line on standard error.
TEST(AtomicSaveTest, AFailedSaveKeepsTheOldFileLeavesNothingBehindAndSaysSo) {
    struct Obstacle {
        const char* what;
        std::function<void(const fs::path& file)> place;
        bool sizeLimit;  // saved under a file-size limit below the file's size, above the report's
    };
    const Obstacle obstacles[] = {
        {"the file-size limit is below the file's size", [](const fs::path&) {}, true},  // data.zelk only
        {"the file's name is taken by a folder", [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         }, false},
    };
    for (const SavedFile& file : savedFiles)
        for (const Obstacle& obstacle : obstacles) {
            // The captured report is a file too: the limit must leave room for it.
            if (obstacle.sizeLimit && file.size < 200) continue;
            SCOPED_TRACE(std::string(file.what) + ": " + obstacle.what);
            TempWorkDir dir;
            settings = defaultSettings;
            loadData();
            const Bytes old(file.size, 0x5A);
            writeBytes(file.path, old);
            obstacle.place(file.path);
            const fs::file_type before = fs::symlink_status(file.path).type();
            const size_t entriesBefore = entriesIn("assets/data");
            StderrCapture errors;
            {
                std::optional<FileSizeLimit> limit;
                if (obstacle.sizeLimit) limit.emplace(200);
                file.save();
            }
            const std::string said = errors.take();
            if (before == fs::file_type::regular) {
                EXPECT_EQ(readBytes(file.path), old);
            }
            EXPECT_EQ(fs::symlink_status(file.path).type(), before);
            EXPECT_EQ(entriesIn("assets/data"), entriesBefore) << "a temporary file was left";
            EXPECT_EQ(said.rfind("ERROR SAVING " + file.path.string() + ": ", 0), 0u) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        }
}

// Runs `prepare` and then `save` in a child process, which may change what it is allowed to do (its user, its
// mounts) without touching the test's own process, and returns what the child said on standard error; nothing
// when `prepare` could not make its obstacle here.
std::optional<std::string> stderrOfChild(const std::function<bool()>& prepare, const std::function<void()>& save) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        if (!prepare()) _exit(77);
        save();
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += "the child ended with status " + std::to_string(status);
    return said;
}

// A folder everyone may look into and only its owner write to.
constexpr fs::perms readableByAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec;

// Drops the superuser's rights, which no mode bit stops, for those of nobody.
bool withoutSuperuserRights() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }

// A tiny file system of its own on `folder`, filled up, seen only by this process.
bool onAFullDisk(const fs::path& folder) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8k") != 0)
        return false;
    const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::vector<char> page(4096, 1);
    while (write(filler, page.data(), page.size()) > 0) {}
    const bool full = errno == ENOSPC;
    close(filler);
    return full;
}

// The line of a failed save names the step's own cause, not one that a later step meets because of it (the
// folder that could not be made, found missing), whatever user the game runs as. Nothing of the file is left.
TEST(AtomicSaveTest, AFailedSaveNamesItsRealCause) {
    struct Cause {
        const char* what;
        int error;
        const char* folder;  // the player's, in the scratch folder
        std::function<bool(const fs::path& scratch)> prepare;  // in the child: false when it cannot be made here
    };
    const Cause causes[] = {
        {"the folder cannot be made there", EACCES, "locked/korvaxe", [](const fs::path& scratch) {
             fs::create_directory(scratch / "locked");
             fs::permissions(scratch, readableByAll);
             fs::permissions(scratch / "locked", readableByAll);
             return withoutSuperuserRights();
         }},
        {"the folder would be under a file", ENOTDIR, "file/korvaxe", [](const fs::path& scratch) {
             writeBytes(scratch / "file", Bytes(3, 1));
             return true;
         }},
        {"the disk is full", ENOSPC, "disk", [](const fs::path& scratch) {
             fs::create_directory(scratch / "disk");
             return onAFullDisk(scratch / "disk");
         }},
    };
    std::vector<std::string> unmade;
    for (const SavedFile& file : savedFiles)
        for (const Cause& cause : causes) {
            SCOPED_TRACE(std::string(file.what) + ": " + cause.what);
            TempWorkDir dir;
            const fs::path folder = dir.path() / cause.folder;
            const fs::path saved = folder / file.path.filename();
            const auto said = stderrOfChild([&] { return cause.prepare(dir.path()); },
                                            [&] {
                                                gameFolders().player = folder;
                                                settings = defaultSettings;
                                                loadData();
                                                file.save();
                                                std::error_code none;
                                                for (const auto& entry : fs::directory_iterator(folder, none))
                                                    if (entry.path().filename() != "filler")
                                                        std::fprintf(stderr, "left %s\n", entry.path().c_str());
                                            });
            if (!said) {
                unmade.push_back(cause.what);
                continue;
            }
            EXPECT_EQ(*said, "ERROR SAVING " + saved.string() + ": " + std::strerror(cause.error) + "\n");
        }
    if (!unmade.empty()) GTEST_SKIP() << "could not be made here: " << unmade.front();
}

// A folder that cannot take files at all: the data folder's name is taken by a file.
TEST(AtomicSaveTest, AFolderThatCannotTakeTheFileIsReportedAndLeftAsItWas) {
    for (const SavedFile& file : savedFiles) {
        SCOPED_TRACE(file.what);
        TempWorkDir dir;
        fs::remove_all("assets/data");
        writeBytes("assets/data", Bytes(3, 1));
        StderrCapture errors;
        file.save();
        const std::string said = errors.take();
        EXPECT_EQ(readBytes("assets/data"), Bytes(3, 1));
        EXPECT_EQ(said.rfind("ERROR SAVING ", 0), 0u) << said;
    }
}

// Links planted where the save used to write its temporary file never lead the write to another file: the
// target keeps its bytes and the data file is a plain file of ours. A folder or a pipe at the old temporary
// name is no obstacle either.
TEST(AtomicSaveTest, PlantedLinksFoldersAndPipesBesideTheFileLeadTheWriteNowhere) {
    struct Plant {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& target)> place;
    };
    const Plant plants[] = {
        {"a link at the old temporary name", [](const fs::path& f, const fs::path& t) { fs::create_symlink(t, f.string() + ".tmp"); }},
        {"a folder at the old temporary name", [](const fs::path& f, const fs::path&) { fs::create_directory(f.string() + ".tmp"); }},
        {"a pipe at the old temporary name", [](const fs::path& f, const fs::path&) { mkfifo((f.string() + ".tmp").c_str(), 0600); }},
    };
    for (const SavedFile& file : savedFiles)
        for (const Plant& plant : plants) {
            SCOPED_TRACE(std::string(file.what) + ": " + plant.what);
            TempWorkDir dir;
            settings = defaultSettings;
            loadData();
            const fs::path target = fs::absolute("victim");
            writeBytes(target, Bytes(5, 0x77));
            writeBytes(file.path, Bytes(file.size, 0x5A));
            plant.place(file.path, target);
            StderrCapture errors;
            file.save();
            EXPECT_EQ(errors.take(), "");
            EXPECT_EQ(readBytes(target), Bytes(5, 0x77));
            EXPECT_EQ(fs::symlink_status(file.path).type(), fs::file_type::regular);
            EXPECT_EQ(readBytes(file.path)->size(), file.size);
        }
}

// Whatever stands in the file's place and is no regular file (a folder, a link, a pipe, a device) is not the
// save's to replace, whether it was there before the save or was put there while the new file was written:
// it stays as it was, the link's target keeps its bytes, no temporary file is left and the save says why.
TEST(AtomicSaveTest, WhatIsNoRegularFileInTheFilesPlaceIsNeverReplaced) {
    struct Thing {
        const char* what;
        std::function<bool(const fs::path& file)> place;  // false when it cannot be made here
        const char* said;
    };
    const Thing things[] = {
        {"a folder", [](const fs::path& f) { return fs::create_directory(f); }, "it is a folder"},
        {"a link to a file", [](const fs::path& f) { fs::create_symlink(fs::absolute("victim"), f); return true; },
         "it is a link"},
        {"a link to nowhere", [](const fs::path& f) { fs::create_symlink("nowhere", f); return true; }, "it is a link"},
        {"a named pipe", [](const fs::path& f) { return mkfifo(f.c_str(), 0600) == 0; }, "it is a named pipe"},
        // The numbers of the system's null device, made in the test's own folder (it takes root).
        {"a device", [](const fs::path& f) { return mknod(f.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "it is a device"},
    };
    for (const SavedFile& file : savedFiles)
        for (const Thing& thing : things)
            for (const bool whileSaving : {false, true}) {
                SCOPED_TRACE(std::string(file.what) + ": " + thing.what + (whileSaving ? ", put there while saving" : ""));
                TempWorkDir dir;
                settings = defaultSettings;
                loadData();
                writeBytes("victim", Bytes(5, 0x77));
                bool made = true;
                if (whileSaving) {
                    writeBytes(file.path, Bytes(file.size, 0x5A));
                    duringNextSync = [&] { made = fs::remove(file.path) && thing.place(file.path); };
                } else {
                    made = thing.place(file.path);
                }
                StderrCapture errors;
                file.save();
                const std::string said = errors.take();
                duringNextSync = nullptr;
                if (!made) {
                    std::printf("[  SKIPPED ] %s cannot be made here\n", thing.what);
                    continue;
                }
                EXPECT_EQ(said, "ERROR SAVING " + file.path.string() + ": " + thing.said + "\n");
                EXPECT_NE(fs::symlink_status(file.path).type(), fs::file_type::regular);
                EXPECT_EQ(readBytes("victim"), Bytes(5, 0x77));
                EXPECT_EQ(entriesIn("assets/data"), 1u) << "a temporary file was left";
            }
}

TEST(AtomicSaveTest, ASuccessfulSaveReplacesTheFileReadableAsBeforeAndLeavesNoTemporary) {
    for (const SavedFile& file : savedFiles) {
        SCOPED_TRACE(file.what);
        TempWorkDir dir;
        settings = defaultSettings;
        loadData();
        writeBytes(file.path, Bytes(7, 0x5A));
        const mode_t mask = umask(022);
        file.save();
        umask(mask);
        const std::optional<Bytes> written = readBytes(file.path);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->size(), file.size);
        EXPECT_EQ(entriesIn("assets/data"), 1u) << "the temporary file is gone";
        EXPECT_EQ(fs::status(file.path).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
}

// The first save makes the player's missing folders, and makes them for the player alone.
TEST(AtomicSaveTest, TheFirstSaveMakesThePlayersFoldersForThemAlone) {
    for (const SavedFile& file : savedFiles) {
        SCOPED_TRACE(file.what);
        TempWorkDir dir;
        gameFolders().player = dir.path() / "share" / "korvaxe";
        settings = defaultSettings;
        loadData();
        file.save();
        gameFolders() = GameFolders{};
        EXPECT_EQ(readBytes(dir.path() / "share" / "korvaxe" / file.path.filename())->size(), file.size);
        for (const fs::path& folder : {dir.path() / "share", dir.path() / "share" / "korvaxe"})
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
}

// What cannot be read as a file (a folder, a pipe with no writer, a link to either) means the defaults, as
// a missing file does; reading never waits on a pipe.
TEST(AtomicSaveTest, WhatIsNoRegularFileIsReadAsNoFileAndNeverWaitedOn) {
    struct Thing {
        const char* what;
        std::function<void(const fs::path& file)> place;
    };
    const Thing things[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"a pipe", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }},
        {"a link to a pipe", [](const fs::path& f) {
             mkfifo("pipe", 0600);  // one pipe for both files
             fs::create_symlink(fs::absolute("pipe"), f);
         }},
    };
    for (const Thing& thing : things) {
        SCOPED_TRACE(thing.what);
        TempWorkDir dir;
        thing.place(settingsPath());
        thing.place(dataPath());
        settings = Settings{};
        medals[0] = 1;
        loadSettings();
        loadData();
        EXPECT_EQ(settings.shootKey, defaultSettings.shootKey);
        EXPECT_EQ(settings.musicVolume, defaultSettings.musicVolume);
        EXPECT_EQ(medals[0], 0);
        EXPECT_EQ(leaderboards[0][0].name[0], 'N');
    }
}

}  // namespace
