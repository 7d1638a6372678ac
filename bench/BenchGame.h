// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace benchmark {
class State;
}

// The game brought up once per run as a player would see it, but headless: SDL on its dummy video and audio
// drivers (unless the environment names others), the window with the software renderer, the singletons, every
// asset of the generated tree and the title screen. The tree is read relative to the working directory, so
// the program runs from the project root. Returns false, after marking the benchmark skipped, when the tree
// is not there.
bool startBenchGame(benchmark::State& state);

// Leaves whatever scene is running for `scene`, loaded afresh with no key held.
void enterScene(int scene);
