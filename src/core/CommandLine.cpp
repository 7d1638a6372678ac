// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <charconv>

namespace {

// A whole number with nothing before or after it, within the bounds.
bool parseSide(const std::string& text, int low, int high, int& side) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // is no digit: " 1280" fails outright, "1280px" stops at the p and is refused because stop is
    // not the end. `side` may already hold the number when the bounds then refuse it.
    const auto [stop, failure] = std::from_chars(text.data(), end, side);
    return failure == std::errc() && stop == end && !text.empty() && side >= low && side <= high;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height and fails. A good width stays in `line` even when the height is refused, so a caller
// must drop the line on false, as parseCommandLine does by returning failure().
bool parseSize(const std::string& text, CommandLine& line) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseSide(text.substr(0, x), minWindowWidth, maxWindowSide, line.windowWidth) &&
           parseSide(text.substr(x + 1), minWindowHeight, maxWindowSide, line.windowHeight);
}

// Starts from a fresh CommandLine, so no option read before the bad one survives beside the error.
CommandLine failure(const std::string& why) {
    CommandLine line;
    line.action = CommandLine::Action::error;
    line.error = why;
    return line;
}

}  // namespace

// Reads left to right and stops at the first error, even after --help. An option given twice keeps
// its last value.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::help;
        } else if (argument == "--version") {
            // Help wins over version in either order: it overwrites version above, and is not
            // overwritten here.
            if (line.action != CommandLine::Action::help) line.action = CommandLine::Action::version;
        } else if (argument == "--fullscreen") {
            line.fullscreen = true;
        } else if (argument == "--integer-scale") {
            line.integerScale = true;
        } else if (argument == "--window") {
            if (i + 1 == arguments.size()) return failure("--window needs a size, such as --window 1280x720");
            if (!parseSize(arguments[++i], line))
                return failure("--window: '" + arguments[i] + "' is not a size from " + std::to_string(minWindowWidth) +
                               "x" + std::to_string(minWindowHeight) + " to " + std::to_string(maxWindowSide) + "x" +
                               std::to_string(maxWindowSide));
        } else if (argument == "--record" || argument == "--replay") {
            // A following word that begins with two dashes counts as the next option, not as the
            // file: "--record --fullscreen" is an error. A file really named that way can be given
            // as ./--name.
            if (i + 1 == arguments.size() || arguments[i + 1].empty() || arguments[i + 1].rfind("--", 0) == 0)
                return failure(argument + " needs a file, such as " + argument + " run.kvxr");
            (argument == "--record" ? line.recordPath : line.replayPath) = arguments[++i];
        } else {
            return failure("unknown option '" + argument + "'");
        }
    }
    // A run is either played or replayed: recording a replay would only copy the file.
    if (!line.recordPath.empty() && !line.replayPath.empty()) return failure("--record and --replay exclude each other");
    return line;
}

std::string usageText() {
    return "usage: korvaxe [options]\n"
           "  --help          show this text and exit\n"
           "  --version       show the version and exit\n"
           "  --fullscreen    start in fullscreen (F11 or Alt+Return toggles it)\n"
           "  --window WxH    start with a window of W by H pixels (at least " +
           std::to_string(minWindowWidth) + "x" + std::to_string(minWindowHeight) + ")\n"
           "  --integer-scale show the art at whole multiples only, framed in black (F10 toggles it)\n"
           "  --record FILE   write the run, frame by frame, to FILE\n"
           "  --replay FILE   play the run recorded in FILE, then hand the game back to the keyboard\n";
}

std::string versionText() { return "Korvaxe " KORVAXE_VERSION "\n"; }
