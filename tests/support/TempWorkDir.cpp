// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempWorkDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

// Creates a uniquely named directory with an empty game tree and makes it the working directory
// until destruction.
TempWorkDir::TempWorkDir() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvaxe-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    root = pattern;
    std::filesystem::create_directories(root / "assets" / "data");
    std::filesystem::create_directory(root / "assets" / "textures");
    std::filesystem::current_path(root);
}

TempWorkDir::~TempWorkDir() {
    std::error_code error;
    // Leaves the directory before removing it; the error argument keeps these calls from throwing
    // on file system errors in a destructor.
    std::filesystem::current_path(previous, error);
    std::filesystem::remove_all(root, error);
}
