// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Moves the process into a fresh temporary directory holding an empty game tree (assets/data/ and
// assets/textures/, so the game takes it for its own) for the life of the
// object, and back (removing the directory) afterwards. Test programs run in parallel from one shared
// folder, so every test that reads or writes the data files does it in its own directory.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};
