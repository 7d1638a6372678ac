// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameHarness.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/RendererChoice.h"
#include "core/Replay.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    int status;
    std::string output;
    std::string errors;
};

std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Starts the real game (from the build folder ctest names) in the working directory with a changed
// environment and arguments, and collects both its streams; a game that does not end by itself is stopped
// after 20 s.
GameRun runGame(const std::string& environment, const std::vector<std::string>& arguments = {}) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    if (buildDir == nullptr) return {-1, "", "KORVAXE_BUILD_DIR is not set; ctest sets it"};
    std::string command = "env " + environment + " timeout 20 " + quoted(std::string(buildDir) + "/korvaxe");
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    const int wait = std::system((command + " >game.out 2>game.err").c_str());
    GameRun run{WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, fileText("game.out"), fileText("game.err")};
    std::remove("game.out");
    std::remove("game.err");
    return run;
}

// A refusal is one line on standard error and nothing on standard output.
void expectRefusal(const GameRun& run, int status, const std::string& line, const std::string& what) {
    EXPECT_EQ(run.status, status) << what;
    EXPECT_EQ(run.errors, line) << what;
    EXPECT_EQ(run.output, "") << what;
}

TEST(StartUpTest, WithoutAVideoDeviceTheGameSaysWhyInOneLineAndFails) {
    TempWorkDir dir;
    const GameRun run = runGame("SDL_VIDEODRIVER=no-such-driver");
    EXPECT_EQ(run.status, 1);
    // One line, and SDL's own reason names the driver it could not find.
    EXPECT_EQ(run.errors.rfind("korvaxe: cannot start: SDL video did not start: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("no-such-driver"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_EQ(run.output, "");
}

// With no window system to show it, SDL would fall back to a driver that draws nowhere, and the game would
// run unseen for ever: it refuses, says why in one line on standard error and exits with status 1.
TEST(StartUpTest, WithoutADisplayTheGameRefusesToRunUnseen) {
    TempWorkDir dir;
    const GameRun run = runGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1);
    // The windowing libraries SDL tries on the way may add lines of their own; ours is one line, the last.
    const std::string ours = "korvaxe: cannot start: no display";
    const size_t at = run.errors.find(ours);
    ASSERT_NE(at, std::string::npos) << run.errors;
    EXPECT_TRUE(at == 0 || run.errors[at - 1] == '\n') << run.errors;
    EXPECT_EQ(run.errors.find('\n', at), run.errors.size() - 1) << run.errors;
    EXPECT_EQ(run.errors.find(ours, at + 1), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
}

// The command line is read before SDL starts: with a video driver that cannot exist, a game that went on to
// open its window would fail with status 1 instead. A bad option is one line on standard error, its bytes
// escaped, so that no option can split the line or send the terminal a command.
TEST(StartUpTest, TheCommandLineAnswersBeforeAnyWindowOpens) {
    TempWorkDir dir;
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* output;  // the start of standard output
        const char* errors;  // the whole of standard error
    };
    const std::string seeHelp = " (korvaxe --help lists the options)\n";
    const Case cases[] = {
        {{"--help"}, 0, "usage: korvaxe [options]\n", ""},
        {{"--version"}, 0, "Korvaxe ", ""},
        {{"--bogus"}, 2, "", "korvaxe: unknown option '--bogus'"},
        {{"--window", "12x12"}, 2, "", "korvaxe: --window: '12x12' is not a size from 304x220 to 8192x8192"},
        {{"--fullscreen", "--window"}, 2, "", "korvaxe: --window needs a size, such as --window 1280x720"},
        {{"--bo\ngus"}, 2, "", "korvaxe: unknown option '--bo\\ngus'"},
        {{"--window", "1x1\r\x1b[2J\t"}, 2, "", "korvaxe: --window: '1x1\\r\\x1B[2J\\t' is not a size from 304x220 to 8192x8192"},
        {{"caf\xc3\xa9\\\xff\xc2\x9b"}, 2, "", "korvaxe: unknown option 'caf\xc3\xa9\\\\\\xFF\\xC2\\x9B'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        const GameRun run = runGame("SDL_VIDEODRIVER=no-such-driver", c.arguments);
        if (c.status == 2) {
            expectRefusal(run, 2, c.errors + seeHelp, shown);
            continue;
        }
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << shown << ": " << run.output;
        EXPECT_EQ(run.errors, c.errors) << shown;
    }
}

// A replay is read and checked whole before SDL starts: a refused file gives status 2 and one line naming the
// file and the fault; a good one goes on to the window, which the missing video driver then refuses (1).
TEST(StartUpTest, AReplayIsCheckedBeforeAnyWindowOpens) {
    TempWorkDir dir;
    const std::vector<char> good = encodeRecording(Recording{});
    std::vector<char> damaged = good;
    damaged[8] ^= 1;
    const std::vector<char> cut(good.begin(), good.begin() + 40);
    for (const auto& [name, bytes] : {std::pair{"good.kvxr", good}, {"damaged.kvxr", damaged}, {"cut.kvxr", cut}})
        std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    struct Case {
        const char* file;
        const char* errors;  // the whole of standard error; empty when the game goes on to the window
    };
    const Case cases[] = {
        {"damaged.kvxr", "korvaxe: cannot replay damaged.kvxr: damaged: its checksum does not match its contents\n"},
        {"cut.kvxr", "korvaxe: cannot replay cut.kvxr: the file ends inside its header\n"},
        {"missing.kvxr", "korvaxe: cannot replay missing.kvxr: the file cannot be read\n"},
        {"assets", "korvaxe: cannot replay assets: the file cannot be read\n"},
        {"no\nsuch.kvxr", "korvaxe: cannot replay no\\nsuch.kvxr: the file cannot be read\n"},
        {"good.kvxr", ""},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame("SDL_VIDEODRIVER=no-such-driver", {"--replay", c.file});
        if (*c.errors != '\0') {
            expectRefusal(run, 2, c.errors, c.file);
        } else {
            EXPECT_EQ(run.status, 1) << c.file;
            EXPECT_EQ(run.errors.rfind("korvaxe: cannot start: ", 0), 0u) << c.file << ": " << run.errors;
        }
    }
}

// --record writes only a regular file, or a new one, in a folder that exists: anything else standing at the
// path is left exactly as it was and refused in one line before any window, and no folder is ever made for
// it. A plain file is written at once (empty of frames), before the window is even tried.
TEST(StartUpTest, ARecordingGoesOnlyToARegularFileInAFolderThatExists) {
    TempWorkDir dir;
    const std::filesystem::path victim = std::filesystem::absolute("victim");
    std::ofstream(victim) << "not a recording";
    struct Case {
        const char* what;
        std::string path;
        std::function<bool(const std::string& path)> place;  // false when it cannot be made here
        const char* why;  // nullptr when the run records
    };
    const auto nothing = [](const std::string&) { return true; };
    const Case cases[] = {
        {"a named pipe", "targets/pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
         "it is a named pipe"},
        // The numbers of the system's null device, made in the test's own folder (it takes root).
        {"a device", "targets/null", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "it is a device"},
        {"a link to a file", "targets/link", [&victim](const std::string& p) { return symlink(victim.c_str(), p.c_str()) == 0; },
         "it is a link"},
        {"a folder", "targets/folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, "it is a folder"},
        {"a missing folder", "targets/missing/run.kvxr", nothing, "its folder does not exist"},
        {"a file as its folder", "victim/run.kvxr", nothing, "its folder does not exist"},
        {"a name too long", "targets/" + std::string(300, 'r'), nothing, "File name too long"},
        {"a plain file", "targets/old.kvxr", [](const std::string& p) { return bool(std::ofstream(p) << "old"); }, nullptr},
        {"a new file", "targets/new.kvxr", nothing, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("targets");
        std::filesystem::create_directory("targets");
        if (!c.place(c.path)) {
            std::printf("[  SKIPPED ] %s cannot be made here\n", c.what);
            continue;
        }
        std::error_code unreadable;  // a name too long cannot even be looked at
        const auto before = std::filesystem::symlink_status(c.path, unreadable).type();
        const GameRun run = runGame("SDL_VIDEODRIVER=no-such-driver", {"--record", c.path});
        if (c.why == nullptr) {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errors.rfind("korvaxe: cannot start: ", 0), 0u) << run.errors;
            const auto written = readRecording(c.path);
            ASSERT_TRUE(std::holds_alternative<Recording>(written)) << std::get<std::string>(written);
            EXPECT_TRUE(std::get<Recording>(written).frames.empty());
        } else {
            expectRefusal(run, 2, "korvaxe: cannot record to " + c.path + ": " + c.why + "\n", c.what);
            EXPECT_EQ(std::filesystem::symlink_status(c.path, unreadable).type(), before);
            EXPECT_FALSE(std::filesystem::exists("targets/missing"));
        }
        EXPECT_EQ(fileText("victim"), "not a recording");
        // Nothing but the target itself: no temporary file left beside it.
        for (const auto& entry : std::filesystem::directory_iterator("targets"))
            EXPECT_EQ(entry.path().filename(), std::filesystem::path(c.path).filename());
    }
}

class SoftwareFallbackTest : public GameTest {};

TEST_F(SoftwareFallbackTest, WithoutAcceleratedRenderingTheSoftwareRendererDraws) {
    // The dummy video driver offers no accelerated renderer, which is exactly a machine without a GPU.
    ASSERT_NE(renderer, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    EXPECT_NE(info.flags & SDL_RENDERER_SOFTWARE, 0u) << info.name;
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Korvaxe");
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 912);
    EXPECT_EQ(height, 660);
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
}

}  // namespace

namespace {

TEST(RendererChoiceTest, OnlyRasterisersOnTheCpuCountAsSoftware) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49)", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(softwareRasteriser(c.glRenderer), c.software) << (c.glRenderer ? c.glRenderer : "no string");
}

// A machine whose DRM folder holds no render node (no folder at all, or only display nodes) has no GPU for
// OpenGL to draw with.
TEST(RendererChoiceTest, OnlyARenderNodeCountsAsAGpu) {
    struct Case {
        const char* what;
        std::vector<const char*> devices;
        bool folder;
        bool gpu;
    };
    const Case cases[] = {
        {"no DRM folder", {}, false, false},
        {"an empty folder", {}, true, false},
        {"a display node only", {"card0"}, true, false},
        {"a render node", {"card0", "renderD128"}, true, true},
        {"a second GPU's render node only", {"renderD129"}, true, true},
    };
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("korvaxe-dri-test-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        if (c.folder) std::filesystem::create_directories(root);
        for (const char* device : c.devices) std::ofstream(root / device).put('\n');
        EXPECT_EQ(holdsRenderNode(root), c.gpu) << c.what;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
