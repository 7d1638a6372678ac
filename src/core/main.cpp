#include "core/Application.h"
#include "core/CommandLine.h"
#include "render/ArtFrame.h"

#include <cstdio>

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case CommandLine::Action::help:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::version:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::error:
        std::fprintf(stderr, "korvaxe: %s\n%s", line.error.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Action::run:
        break;
    }
    startFullscreen = line.fullscreen;
    integerScaling = line.integerScale;
    if (line.windowWidth != 0) {
        windowWidth = line.windowWidth;
        windowHeight = line.windowHeight;
    }
    if (!startUp()) return 1;
    runGame();
    shutDown();
    return 0;
}
