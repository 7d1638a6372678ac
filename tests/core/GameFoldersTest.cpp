// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempWorkDir.h"

#include "core/GameFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets or unsets the variables the choice reads for the life of the object, then puts them back.
class Environment {
public:
    Environment(std::optional<std::string> data, std::optional<std::string> xdg, std::optional<std::string> home) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        set(names[0], data);
        set(names[1], xdg);
        set(names[2], home);
    }
    ~Environment() {
        for (size_t i = 0; i < saved.size(); ++i) set(names[i], saved[i]);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    static constexpr const char* names[] = {"KORVAXE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved;
};

// The choice in every case, from a scratch folder holding an installed prefix (prefix/games for the program,
// prefix/share/games/korvaxe/textures), a data folder of its own (mine/textures), an empty folder, a
// working directory with no assets/ ("elsewhere") and one whose assets/ is some other program's ("foreign",
// no textures/ in it); "S" stands for the scratch folder in the expected paths.
TEST(GameFoldersTest, TheWorkingDirectoryTheEnvironmentAndTheProgramsPlaceDecide) {
    struct Case {
        const char* what;
        const char* workingDirectory;  // in the scratch folder
        const char* program;  // the program's folder, "" when the system cannot tell
        std::optional<std::string> data, xdg, home;
        std::string expectedData, expectedPlayer;  // no player's folder: the data is the refusal's line
    };
    const std::string user = getpwuid(getuid()) != nullptr ? getpwuid(getuid())->pw_dir : "";
    const std::string installed = "S/prefix/share/games/korvaxe", home = "S/home/.local/share/korvaxe";
    const Case cases[] = {
        {"assets/ here, whatever the environment", "", "S/prefix/games", "S/mine", "S/xdg", "S/home", "assets",
         "assets/data"},
        {"installed beside the program", "elsewhere", "S/prefix/games", {}, "S/xdg", "S/home", installed,
         "S/xdg/korvaxe"},
        {"an assets/ here that holds no game data", "foreign", "S/prefix/games", {}, "S/xdg", "S/home", installed,
         "S/xdg/korvaxe"},
        {"KORVAXE_DATA_DIR over the installed data", "elsewhere", "S/prefix/games", "S/mine", {}, "S/home", "S/mine", home},
        {"an empty KORVAXE_DATA_DIR is unset", "elsewhere", "S/prefix/games", "", {}, "S/home", installed, home},
        {"an empty XDG_DATA_HOME", "elsewhere", "S/prefix/games", {}, "", "S/home", installed, home},
        {"a relative XDG_DATA_HOME", "elsewhere", "S/prefix/games", {}, "xdg", "S/home", installed, home},
        {"no HOME: the user's own home", "elsewhere", "S/prefix/games", {}, {}, {}, installed,
         user + "/.local/share/korvaxe"},
        {"no data beside the program", "elsewhere", "S/empty", {}, {}, "S/home",
         "no game data in S/elsewhere/assets nor in S/share/games/korvaxe", ""},
        {"a KORVAXE_DATA_DIR without data", "elsewhere", "S/prefix/games", "S/empty", {}, "S/home",
         "no game data in S/elsewhere/assets nor in S/empty (KORVAXE_DATA_DIR)", ""},
        {"the program's place unknown", "elsewhere", "", {}, {}, "S/home", "no game data in S/elsewhere/assets", ""},
    };
    TempWorkDir dir;
    const std::string scratch = dir.path().string();
    const auto inScratch = [&](std::string text) {
        for (size_t at = text.find("S/"); at != std::string::npos; at = text.find("S/", at + scratch.size()))
            if (at == 0 || text[at - 1] == ' ') text.replace(at, 1, scratch);
        return text;
    };
    for (const char* folder :
         {"prefix/games", "prefix/share/games/korvaxe/textures", "mine/textures", "empty",
          "elsewhere", "foreign/assets/data"})
        fs::create_directories(dir.path() / folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto scratchOf = [&](const std::optional<std::string>& v) {
            return v ? std::optional<std::string>(inScratch(*v)) : std::nullopt;
        };
        const Environment environment(scratchOf(c.data), scratchOf(c.xdg), scratchOf(c.home));
        fs::current_path(dir.path() / c.workingDirectory);
        const auto found = findGameFolders(*c.program != '\0' ? fs::path(inScratch(c.program)) : fs::path());
        fs::current_path(dir.path());
        if (c.expectedPlayer.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(found));
            EXPECT_EQ(std::get<std::string>(found), inScratch(c.expectedData));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<GameFolders>(found)) << std::get<std::string>(found);
        EXPECT_EQ(std::get<GameFolders>(found).data, inScratch(c.expectedData));
        EXPECT_EQ(std::get<GameFolders>(found).player, inScratch(c.expectedPlayer));
    }
}

}  // namespace
