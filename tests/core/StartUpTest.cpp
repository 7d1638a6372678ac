#include "support/GameHarness.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/RendererChoice.h"
#include "core/Replay.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    int status;
    std::string output;
};

// Starts the real game (from the build folder ctest names) with a changed environment and arguments and
// collects one of its streams; a game that does not end by itself is stopped after 20 s.
enum class Stream { output, errors };
GameRun runGame(const std::string& buildDir, const std::string& environment, Stream stream = Stream::output,
                const std::string& arguments = "") {
    const std::string redirect = stream == Stream::output ? "2>/dev/null" : "2>&1 >/dev/null";
    const std::string command =
        "env " + environment + " timeout 20 '" + buildDir + "/korvaxe' " + arguments + " " + redirect;
    std::FILE* pipe = popen(command.c_str(), "r");
    GameRun run{-1, {}};
    if (pipe == nullptr) return run;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

TEST(StartUpTest, WithoutAVideoDeviceTheGameSaysWhyInOneLineAndFails) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "KORVAXE_BUILD_DIR is not set; ctest sets it";
    TempWorkDir dir;
    const GameRun run = runGame(buildDir, "SDL_VIDEODRIVER=no-such-driver");
    EXPECT_NE(run.status, 0);
    // One line, and SDL's own reason names the driver it could not find.
    EXPECT_EQ(run.output.rfind("Korvaxe cannot start: SDL video did not start: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("no-such-driver"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

// With no window system to show it, SDL would fall back to a driver that draws nowhere, and the game would
// run unseen for ever: it refuses, says why in one line on standard error and exits with status 1.
TEST(StartUpTest, WithoutADisplayTheGameRefusesToRunUnseen) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "KORVAXE_BUILD_DIR is not set; ctest sets it";
    TempWorkDir dir;
    const GameRun run = runGame(buildDir, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", Stream::errors);
    EXPECT_EQ(run.status, 1);
    // The windowing libraries SDL tries on the way may add lines of their own; ours is one line, the last.
    const std::string ours = "Korvaxe cannot start: no display";
    const size_t at = run.output.find(ours);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_TRUE(at == 0 || run.output[at - 1] == '\n') << run.output;
    EXPECT_EQ(run.output.find('\n', at), run.output.size() - 1) << run.output;
    EXPECT_EQ(run.output.find(ours, at + 1), std::string::npos) << run.output;
}

// The command line is read before SDL starts: with a video driver that cannot exist, a game that went on to
// open its window would fail with status 1 instead.
TEST(StartUpTest, TheCommandLineAnswersBeforeAnyWindowOpens) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "KORVAXE_BUILD_DIR is not set; ctest sets it";
    TempWorkDir dir;
    struct Case {
        const char* arguments;
        Stream stream;
        int status;
        const char* begins;  // the stream's start
    };
    const Case cases[] = {
        {"--help", Stream::output, 0, "usage: korvaxe [options]\n"},
        {"--version", Stream::output, 0, "Korvaxe "},
        {"--bogus", Stream::errors, 2, "korvaxe: unknown option '--bogus'\nusage: korvaxe [options]\n"},
        {"--window 12x12", Stream::errors, 2, "korvaxe: --window: '12x12' is not a size"},
        {"--fullscreen --window", Stream::errors, 2, "korvaxe: --window needs a size"},
        {"--help", Stream::errors, 0, ""},
        {"--bogus", Stream::output, 2, ""},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame(buildDir, "SDL_VIDEODRIVER=no-such-driver", c.stream, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.output.rfind(c.begins, 0), 0u) << c.arguments << ": " << run.output;
        if (*c.begins == '\0') {
            EXPECT_EQ(run.output, "") << c.arguments << ": the other stream stays empty";
        }
    }
}

// A replay is read and checked whole before SDL starts: a refused file gives status 2 and one line naming the
// file and the fault; a good one goes on to the window, which the missing video driver then refuses (1, said
// on standard output). A recording's file is written before the window too.
TEST(StartUpTest, ARecordingIsCheckedBeforeAnyWindowOpens) {
    const char* buildDir = std::getenv("KORVAXE_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "KORVAXE_BUILD_DIR is not set; ctest sets it";
    TempWorkDir dir;
    const std::vector<char> good = encodeRecording(Recording{});
    std::vector<char> damaged = good;
    damaged[8] ^= 1;
    const std::vector<char> cut(good.begin(), good.begin() + 40);
    for (const auto& [name, bytes] : {std::pair{"good.kvxr", good}, {"damaged.kvxr", damaged}, {"cut.kvxr", cut}})
        std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    struct Case {
        const char* arguments;
        int status;
        const char* errors;  // the whole of standard error, or its end when it starts with '*'
    };
    const Case cases[] = {
        {"--replay damaged.kvxr", 2, "korvaxe: cannot replay damaged.kvxr: damaged: its checksum does not match its contents\n"},
        {"--replay cut.kvxr", 2, "korvaxe: cannot replay cut.kvxr: the file ends inside its header\n"},
        {"--replay missing.kvxr", 2, "korvaxe: cannot replay missing.kvxr: the file cannot be read\n"},
        {"--replay assets", 2, "korvaxe: cannot replay assets: the file cannot be read\n"},
        {"--replay good.kvxr", 1, ""},
        {"--record assets", 2, "*korvaxe: cannot record to assets\n"},
        {"--record new.kvxr", 1, ""},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame(buildDir, "SDL_VIDEODRIVER=no-such-driver", Stream::errors, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        const std::string expected = c.errors;
        if (expected.starts_with('*'))
            EXPECT_TRUE(run.output.ends_with(expected.substr(1))) << c.arguments << ": " << run.output;
        else
            EXPECT_EQ(run.output, expected) << c.arguments;
    }
    // The recording's file exists, empty of frames, before the window was even tried.
    const auto written = readRecording("new.kvxr");
    ASSERT_TRUE(std::holds_alternative<Recording>(written)) << std::get<std::string>(written);
    EXPECT_TRUE(std::get<Recording>(written).frames.empty());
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
