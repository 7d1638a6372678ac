// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DisplayChoices.h"

#include "core/Application.h"
#include "core/AtomicFile.h"
#include "core/CommandLine.h"
#include "core/GameFolders.h"
#include "core/RecordedRun.h"
#include "render/ArtFrame.h"

#include <algorithm>
#include <charconv>

namespace {

// Three short lines; anything much longer is not a file of ours.
constexpr size_t longestFile = 256;

// What the next save would write. It is kept apart from the run's own settings, such as
// integerScaling, so a value set there alone never reaches the file.
DisplayChoices remembered;
bool changed = false;

// Writes `number` only when the whole text is a number within the bounds; on false the caller's
// value is untouched, which is how a damaged line keeps its default.
bool parseNumber(std::string_view text, int low, int high, int& number) {
    int value = 0;
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || stop != text.data() + text.size() || text.empty() || value < low || value > high)
        return false;
    number = value;
    return true;
}

bool parseSwitch(std::string_view text, bool& on) {
    int value = 0;
    if (!parseNumber(text, 0, 1, value)) return false;
    on = value == 1;
    return true;
}

// Takes both sides or neither: "window=1000x50" has a good width, but 50 is below the least
// height, so the width is not applied either.
void parseSize(std::string_view text, DisplayChoices& choices) {
    const size_t x = text.find('x');
    int width = 0, height = 0;
    if (x == std::string_view::npos || !parseNumber(text.substr(0, x), minWindowWidth, maxWindowSide, width) ||
        !parseNumber(text.substr(x + 1), minWindowHeight, maxWindowSide, height))
        return;
    choices.windowWidth = width;
    choices.windowHeight = height;
}

// Nothing is trimmed: a space around the equals sign or a carriage return at the line's end makes
// the name or value fail to match. When a name comes twice, the later valid line wins.
void parseLine(std::string_view line, DisplayChoices& choices) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "fullscreen") parseSwitch(value, choices.fullscreen);
    if (name == "integer-scale") parseSwitch(value, choices.integerScale);
    if (name == "window") parseSize(value, choices);
}

void rememberChange(DisplayChoices next) {
    // Compared before `remembered` is overwritten, and once true it stays true: fullscreen
    // switched on and off again still leads to a write, with the same values as before.
    changed = changed || next.fullscreen != remembered.fullscreen || next.integerScale != remembered.integerScale ||
              next.windowWidth != remembered.windowWidth || next.windowHeight != remembered.windowHeight;
    remembered = next;
}

}  // namespace

std::filesystem::path displayChoicesPath() { return gameFolders().player / "display.txt"; }

DisplayChoices parseDisplayChoices(std::string_view text) {
    DisplayChoices choices;
    while (!text.empty()) {
        // A last line without a newline counts too: `end` is then npos, substr takes all the rest,
        // and the empty view ends the loop.
        const size_t end = text.find('\n');
        parseLine(text.substr(0, end), choices);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return choices;
}

// Must keep the names and the form parseLine reads. With both sides at 8192 the text is 13 + 16 +
// 17 = 46 bytes, well under longestFile; a longer text than that limit would be ignored at the
// next load.
std::string displayChoicesText(const DisplayChoices& choices) {
    return "fullscreen=" + std::to_string(choices.fullscreen ? 1 : 0) + "\n" +
           "integer-scale=" + std::to_string(choices.integerScale ? 1 : 0) + "\n" +
           "window=" + std::to_string(choices.windowWidth) + "x" + std::to_string(choices.windowHeight) + "\n";
}

void loadDisplayChoices() {
    // Asks for one byte more than allowed, to tell a file of exactly 256 bytes, which is accepted,
    // from a longer one cut off by the read.
    const auto file = readRegularFile(displayChoicesPath(), longestFile + 1);
    remembered = file && file->size() <= longestFile ? parseDisplayChoices({file->data(), file->size()})
                                                     : DisplayChoices{};
    changed = false;
    // Overwrites the run's settings, so options meant for this run alone have to be applied after
    // this call.
    startFullscreen = remembered.fullscreen;
    integerScaling = remembered.integerScale;
    windowWidth = remembered.windowWidth;
    windowHeight = remembered.windowHeight;
}

void rememberFullscreen(bool on) {
    DisplayChoices next = remembered;
    next.fullscreen = on;
    rememberChange(next);
}

void rememberIntegerScale(bool on) {
    DisplayChoices next = remembered;
    next.integerScale = on;
    rememberChange(next);
}

void rememberWindowSize(int width, int height) {
    DisplayChoices next = remembered;
    // Kept within the sizes the command line and the file accept, so the next start can take it.
    next.windowWidth = std::clamp(width, minWindowWidth, maxWindowSide);
    next.windowHeight = std::clamp(height, minWindowHeight, maxWindowSide);
    rememberChange(next);
}

void saveDisplayChoices() {
    if (!changed || replayStarted()) return;  // a replay's session writes nothing
    const std::string text = displayChoicesText(remembered);
    // A failed write leaves `changed` set, so a later call tries again.
    if (writeFileAtomically(displayChoicesPath(), text.data(), text.size())) changed = false;
}
