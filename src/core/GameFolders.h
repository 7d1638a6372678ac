// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// This run's two folders: the one its pictures, tunes and effects are read from (textures/, music/, sounds/)
// and the one the player's own files are kept in. Until start-up decides them, and in the tests, they are the
// working directory's layout: assets/ and assets/data/.
struct GameFolders {
    std::filesystem::path data = "assets";
    std::filesystem::path player = "assets/data";
};

// A working directory whose assets/ holds the game's textures/ plays from it. Otherwise the data is
// KORVAXE_DATA_DIR's, or else the copy installed beside the executable (`executableFolder`), and the player's
// files are kept in $XDG_DATA_HOME/korvaxe (~/.local/share/korvaxe by default). With no data found, one line
// naming the places looked in.
std::variant<GameFolders, std::string> findGameFolders(const std::filesystem::path& executableFolder);
// The lines of --help that name them.
std::string foldersText(const std::variant<GameFolders, std::string>& folders);
// The folder of the running program, or an empty path when the system cannot tell.
std::filesystem::path executableFolder();

GameFolders& gameFolders();
// A file of the data folder, such as "textures/rock.bmp".
std::string assetPath(std::string_view relative);
