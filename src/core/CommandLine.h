// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the command line asks for. Only run starts the game; the others print and exit before any window.
struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    bool fullscreen = false;
    bool integerScale = false;
    int windowWidth = 0;  // 0: the default size
    int windowHeight = 0;
    std::string recordPath;  // --record FILE; empty for none
    std::string replayPath;  // --replay FILE; empty for none
    std::string error;  // one line naming the bad option, for Action::error
};

// The start size's bounds: no smaller than the art's view, no larger than any display today.
inline constexpr int minWindowWidth = 304;
inline constexpr int minWindowHeight = 220;
inline constexpr int maxWindowSide = 8192;

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();
std::string versionText();
