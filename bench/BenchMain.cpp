// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetLoadBench.h"

#include "core/GameFolders.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The scripted runs win, and a win is saved: the benchmarks keep the player's files in a fresh folder of their
// own, removed at exit, never in those of the tree they run in.
class ScratchPlayerFolder {
public:
    ScratchPlayerFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvaxe-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder = pattern;
        gameFolders().player = folder;
    }
    ~ScratchPlayerFolder() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    ScratchPlayerFolder(const ScratchPlayerFolder&) = delete;
    ScratchPlayerFolder& operator=(const ScratchPlayerFolder&) = delete;

    bool made() const { return !folder.empty(); }

private:
    std::filesystem::path folder;
};

}  // namespace

// The asset load runs after every other benchmark. The copies it frees leave 130 MiB of free heap that a
// started game never has, and that heap then serves the software renderer's scratch surfaces without a page
// fault: a Level 1 frame measured after it ran four times faster than in the game.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const ScratchPlayerFolder scratch;
    if (!scratch.made()) {
        std::fputs("korvaxe_bench: cannot make a scratch folder for the player's files\n", stderr);
        return 1;
    }
    registerAssetLoad();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
