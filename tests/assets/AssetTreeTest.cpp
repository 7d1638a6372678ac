// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Assets.h"
#include "support/AssetChecks.h"
#include "support/GameHarness.h"
#include "support/StdoutCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks the asset folder from several sides: its file names against the game's tables, the game's
// own loading, the content of each picture, and a second run of the generator. The name checks
// compare sets of paths relative to the tree's root, one gathered from the tables and one from
// disk. The tree is found as "assets" under the working directory, so the tests depend on where
// they are started.
std::set<std::string> expectedFiles() {
    std::set<std::string> files{"textures/loadingScreen.bmp", "textures/icon.bmp"};
    for (const std::string& path : texturePaths) files.insert(path);
    for (const char* path : musicPaths) files.insert(path);
    for (const char* path : soundPaths) files.insert(path);
    return files;
}

// Sees only these three folders, and a missing one throws. Paths come out relative and with
// forward slashes, to match the tables.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const char* kind : {"textures", "music", "sounds"})
        for (const auto& entry : fs::recursive_directory_iterator(root / kind))
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(root).generic_string());
    return files;
}

// A file that cannot be opened reads as an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The tree holds exactly the files the game's tables name: nothing missing, nothing stray, case included.
TEST(AssetTreeTest, HoldsExactlyTheFilesTheGameNames) {
    const std::set<std::string> expected = expectedFiles();
    // A path named twice folds into one entry and leaves the count short. The picture part is a
    // literal, so it changes along with the texture table.
    EXPECT_EQ(expected.size(), 91u + musicCount + soundCount);
    EXPECT_EQ(filesUnder("assets"), expected);
}

// The game's own loader takes every file without a complaint on standard output.
TEST(AssetTreeTest, TheGameLoadsEveryFileSilently) {
    startHeadlessGame();
    // Capturing starts after the game's startup, so only what loadAssets prints counts.
    StdoutCapture capture;
    loadAssets();
    EXPECT_EQ(capture.take(), "");
    for (int id = 0; id < textureCount; ++id) EXPECT_NE(textures[id], nullptr) << texturePaths[id];
    for (int id = 0; id < musicCount; ++id) EXPECT_NE(musicTracks[id], nullptr) << musicPaths[id];
    for (int id = 0; id < soundCount; ++id) EXPECT_NE(soundChunks[id], nullptr) << soundPaths[id];
}

// Every picture keeps its alpha through SDL's loader and shows something.
TEST(AssetTreeTest, EveryPictureHasAnAlphaMaskAndInk) {
    std::set<std::string> pictures{"loadingScreen.bmp", "icon.bmp"};
    for (const std::string& path : texturePaths) pictures.insert(fs::path(path).filename().string());
    for (const std::string& file : pictures) {
        EXPECT_TRUE(bmpHasAlphaMask(file)) << file;
        const SurfacePtr surface = loadTexturePixels(file);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(surface, nullptr) << file;
        EXPECT_GT(inkInCell(surface.get(), {0, 0, surface->w, surface->h}), 0) << file;
    }
}

// Two runs of the generator give the same bytes: a fresh run into a temporary folder matches the build's tree.
TEST(AssetTreeTest, TheGeneratorIsDeterministic) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr);
    // The process id keeps simultaneous runs out of each other's folder.
    const fs::path fresh = fs::temp_directory_path() / ("korvaxe-assets-" + std::to_string(::getpid()));
    fs::remove_all(fresh);
    const std::string command = std::string(buildDir) + "/korvaxe-assetgen " + fresh.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> files = filesUnder("assets");
    EXPECT_EQ(filesUnder(fresh), files);
    // Compared as a plain truth value, so a mismatch prints the file's name and not its bytes.
    for (const std::string& file : files)
        EXPECT_TRUE(contents(fs::path("assets") / file) == contents(fresh / file)) << file;
    // Tested separately, because filesUnder does not look outside its three folders.
    EXPECT_FALSE(fs::exists(fresh / "data"));
    fs::remove_all(fresh);
}
