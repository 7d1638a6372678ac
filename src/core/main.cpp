// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"
#include "core/CommandLine.h"
#include "core/DisplayChoices.h"
#include "core/GameFolders.h"
#include "core/OneLine.h"
#include "core/RecordedRun.h"
#include "render/ArtFrame.h"

#include <cstdio>
#include <utility>

// Takes the program from its command line to its exit code. Help, version and option errors are
// answered first; then the folders are stored, the display choices merged, and a replay or
// recording prepared before startUp, runGame and shutDown run in that order. The exit code is 2
// for a bad command line or an unusable replay or recording file, 1 when the folders or the
// start-up fail, and 0 otherwise.
int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine({argv + 1, argv + argc});
    const auto folders = findGameFolders(executableFolder());
    switch (line.action) {
    case CommandLine::Action::help:
        std::fputs(usageText().c_str(), stdout);
        std::fputs(foldersText(folders).c_str(), stdout);
        return 0;
    case CommandLine::Action::version:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::error:
        printErrorLine(line.error + " (korvaxe --help lists the options)");
        return 2;
    case CommandLine::Action::run:
        break;
    }
    // A failed folder search is reported only here, so help and version still answer without the
    // folders.
    if (const auto* why = std::get_if<std::string>(&folders)) {
        printErrorLine(*why);
        return 1;
    }
    gameFolders() = std::get<GameFolders>(folders);
    // The command line's choices go over the kept ones for this run only.
    loadDisplayChoices();
    // An option can only switch these on: a kept true stays true when the option is absent.
    startFullscreen = startFullscreen || line.fullscreen;
    integerScaling = integerScaling || line.integerScale;
    // Width 0 means no size was given; the height is then ignored too.
    if (line.windowWidth != 0) {
        windowWidth = line.windowWidth;
        windowHeight = line.windowHeight;
    }
    // Both files are settled before any window opens: a replay is read and checked whole, a recording's file
    // written once empty.
    if (!line.replayPath.empty()) {
        auto recording = readRecording(line.replayPath);
        if (const auto* why = std::get_if<std::string>(&recording)) {
            printErrorLine("cannot replay " + line.replayPath + ": " + *why);
            return 2;
        }
        startReplay(std::move(std::get<Recording>(recording)));
    }
    if (!line.recordPath.empty()) {
        // An empty string means success; anything else is the reason for the failure.
        if (const std::string why = startRecording(line.recordPath); !why.empty()) {
            printErrorLine("cannot record to " + line.recordPath + ": " + why);
            return 2;
        }
    }
    if (!startUp()) return 1;
    runGame();
    shutDown();
    return 0;
}
