#include "AssetLoadBench.h"

#include <benchmark/benchmark.h>

// The asset load runs after every other benchmark. The copies it frees leave 130 MiB of free heap that a
// started game never has, and that heap then serves the software renderer's scratch surfaces without a page
// fault: a Level 1 frame measured after it ran four times faster than in the game.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAssetLoad();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
