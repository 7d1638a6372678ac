// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameFolders.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#ifndef KORVAXE_DATA_FROM_BIN
// Taken from the executable's folder: a program in /usr/bin finds /usr/share/games/korvaxe. A
// build that installs elsewhere defines its own.
#define KORVAXE_DATA_FROM_BIN "../share/games/korvaxe"
#endif

namespace fs = std::filesystem;

namespace {

// A variable that is set and not empty.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool holdsData(const fs::path& folder) {
    std::error_code ignored;
    // The error_code overload makes a folder that cannot be examined count as holding no data,
    // where the other overload would throw.
    return fs::is_directory(folder / "textures", ignored);
}

// A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say; so is a relative HOME.
fs::path playerFolder() {
    if (const char* data = environment("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute())
        return fs::path(data) / "korvaxe";
    const char* home = environment("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) {
        // Without a usable HOME the user database is asked. The entry belongs to the C library and
        // a later lookup may overwrite it, so pw_dir is copied into a path before this function
        // returns.
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    // Tested again because the database's answer may be missing or relative too; findGameFolders
    // turns the empty path into its error line.
    if (home == nullptr || !fs::path(home).is_absolute()) return {};
    return fs::path(home) / ".local" / "share" / "korvaxe";
}

}  // namespace

// Tries the working directory, then one other place. A KORVAXE_DATA_DIR without textures/ is an
// error: the installed copy is not tried in its stead. The player's folder is only named here, not
// created.
std::variant<GameFolders, std::string> findGameFolders(const fs::path& executableFolder) {
    std::error_code ignored;
    // Only an assets/ holding the game's pictures is ours: another program's assets/ is neither read nor written.
    if (holdsData("assets")) return GameFolders{};
    const char* chosen = environment("KORVAXE_DATA_DIR");
    fs::path installed;
    if (chosen != nullptr)
        installed = chosen;
    else if (!executableFolder.empty())
        installed = (executableFolder / KORVAXE_DATA_FROM_BIN).lexically_normal();
    const fs::path here = fs::current_path(ignored) / "assets";
    if (installed.empty() || !holdsData(installed)) {
        std::string places = "no game data in " + here.string();
        if (!installed.empty()) places += " nor in " + installed.string();
        if (chosen != nullptr) places += " (KORVAXE_DATA_DIR)";
        return places;
    }
    const fs::path player = playerFolder();
    if (player.empty()) return std::string("no folder for the player's files: neither XDG_DATA_HOME nor HOME is set");
    return GameFolders{installed, player};
}

// Paths are made absolute for display only; the folders themselves keep the form they were found
// in.
std::string foldersText(const std::variant<GameFolders, std::string>& folders) {
    if (const auto* why = std::get_if<std::string>(&folders)) return "game data:      none (" + *why + ")\n";
    const GameFolders& found = std::get<GameFolders>(folders);
    std::error_code ignored;
    return "game data:      " + fs::absolute(found.data, ignored).string() + "\n" +
           "player's files: " + fs::absolute(found.player, ignored).string() + "\n";
}

fs::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    // The path copies the string, so SDL's buffer can be released right after; it has to go back
    // through SDL_free.
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

// One instance for the whole program, handed out by reference so that start-up can replace its
// defaults. Paths built before that point to the old folders.
GameFolders& gameFolders() {
    static GameFolders folders;
    return folders;
}

// `relative` must not begin with a slash: joining an absolute path would drop the data folder.
std::string assetPath(std::string_view relative) { return (gameFolders().data / relative).string(); }
