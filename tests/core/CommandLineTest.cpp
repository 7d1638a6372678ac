// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Runs parseCommandLine over tables of argument lists and compares the CommandLine it returns with
// what the row expects. Rows that expect an error check only the action and the message, then move
// on; the others check the fields of the result as well. A second table does the same for the
// recording options, and the last test looks for the options in the usage text. The tests share no
// state, since each row is parsed into a CommandLine of its own.
TEST(CommandLineTest, ArgumentListsAndWhatTheyGive) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        bool fullscreen;
        // Both are 0 when no size was asked for. The bounds themselves are accepted, so 304x220
        // and 8192x8192 pass while 303x220 and 8193x720 are errors.
        int width, height;
        const char* errorNames;  // a part of the error line, for Action::error
        // The default lets a row without integer scaling stop after errorNames; only rows that
        // expect it spell out the seventh value.
        bool integerScale = false;
    };
    // Help wins over version in either order, but an error wins over help, as in --help --bogus. A
    // repeated --window keeps its last size. The argument after --window is read as its size even
    // when it looks like an option, so --window --fullscreen reports a bad size, not a missing
    // one.
    const Case cases[] = {
        {{}, Action::run, false, 0, 0, ""},
        {{"--fullscreen"}, Action::run, true, 0, 0, ""},
        {{"--window", "1280x720"}, Action::run, false, 1280, 720, ""},
        {{"--window", "304x220"}, Action::run, false, 304, 220, ""},
        {{"--window", "8192x8192"}, Action::run, false, 8192, 8192, ""},
        {{"--window", "640x480", "--fullscreen"}, Action::run, true, 640, 480, ""},
        {{"--window", "640x480", "--window", "800x600"}, Action::run, false, 800, 600, ""},
        {{"--integer-scale"}, Action::run, false, 0, 0, "", true},
        {{"--fullscreen", "--integer-scale", "--window", "1280x720"}, Action::run, true, 1280, 720, "", true},
        {{"--integer-scale=1"}, Action::error, false, 0, 0, "unknown option '--integer-scale=1'"},
        {{"--window", "--integer-scale"}, Action::error, false, 0, 0, "'--integer-scale' is not a size"},
        {{"--help"}, Action::help, false, 0, 0, ""},
        {{"-h"}, Action::help, false, 0, 0, ""},
        {{"--version"}, Action::version, false, 0, 0, ""},
        {{"--version", "--help"}, Action::help, false, 0, 0, ""},
        {{"--help", "--version"}, Action::help, false, 0, 0, ""},
        {{"--help", "--bogus"}, Action::error, false, 0, 0, "'--bogus'"},
        {{"--bogus"}, Action::error, false, 0, 0, "unknown option '--bogus'"},
        {{"fullscreen"}, Action::error, false, 0, 0, "unknown option 'fullscreen'"},
        {{"--fullscreen=1"}, Action::error, false, 0, 0, "'--fullscreen=1'"},
        {{""}, Action::error, false, 0, 0, "unknown option ''"},
        {{"--window"}, Action::error, false, 0, 0, "--window needs a size"},
        {{"--window", "1280"}, Action::error, false, 0, 0, "'1280' is not a size"},
        {{"--window", "1280x"}, Action::error, false, 0, 0, "'1280x'"},
        {{"--window", "x720"}, Action::error, false, 0, 0, "'x720'"},
        {{"--window", "1280X720"}, Action::error, false, 0, 0, "'1280X720'"},
        {{"--window", "1280x720x3"}, Action::error, false, 0, 0, "'1280x720x3'"},
        {{"--window", " 1280x720"}, Action::error, false, 0, 0, "' 1280x720'"},
        {{"--window", "+1280x720"}, Action::error, false, 0, 0, "'+1280x720'"},
        {{"--window", "-1280x720"}, Action::error, false, 0, 0, "'-1280x720'"},
        {{"--window", "1280.5x720"}, Action::error, false, 0, 0, "'1280.5x720'"},
        {{"--window", "303x220"}, Action::error, false, 0, 0, "from 304x220 to 8192x8192"},
        {{"--window", "304x219"}, Action::error, false, 0, 0, "'304x219'"},
        {{"--window", "8193x720"}, Action::error, false, 0, 0, "'8193x720'"},
        {{"--window", "1280x8193"}, Action::error, false, 0, 0, "'1280x8193'"},
        {{"--window", "99999999999x720"}, Action::error, false, 0, 0, "'99999999999x720'"},
        {{"--window", "--fullscreen"}, Action::error, false, 0, 0, "'--fullscreen' is not a size"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets keep blanks and empty arguments visible in a failure: one empty argument
        // shows as [], while an empty list shows nothing.
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == Action::error) {
            EXPECT_NE(line.error.find(c.errorNames), std::string::npos) << shown << ": " << line.error;
            EXPECT_EQ(line.error.find('\n'), std::string::npos) << shown << ": one line";
            // The false and zeros in an error row only fill the columns and are not compared.
            continue;
        }
        // Help and version rows get here too, so they must leave the error empty and the display
        // fields at the row's values.
        EXPECT_TRUE(line.error.empty()) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(line.windowWidth, c.width) << shown;
        EXPECT_EQ(line.windowHeight, c.height) << shown;
        EXPECT_EQ(line.integerScale, c.integerScale) << shown;
    }
}

// A recording's file is the next argument whatever it looks like, except nothing or another option.
TEST(CommandLineTest, RecordAndReplayTakeOneFileEach) {
    struct Case {
        std::vector<std::string> arguments;
        const char* record;
        const char* replay;
        const char* errorNames;  // empty when the line is good
    };
    // The last file counts when an option is repeated, but --record and --replay together are an
    // error in either order. A lone dash passes as a file name.
    const Case cases[] = {
        {{"--record", "run.kvxr"}, "run.kvxr", "", ""},
        {{"--replay", "runs/a b.kvxr"}, "", "runs/a b.kvxr", ""},
        {{"--replay", "-"}, "", "-", ""},
        {{"--record", "one", "--record", "two", "--fullscreen"}, "two", "", ""},
        {{"--record"}, "", "", "--record needs a file"},
        {{"--replay"}, "", "", "--replay needs a file"},
        {{"--replay", ""}, "", "", "--replay needs a file"},
        {{"--record", "--fullscreen"}, "", "", "--record needs a file"},
        {{"--record", "a", "--replay", "b"}, "", "", "--record and --replay exclude each other"},
        {{"--replay", "b", "--record", "a"}, "", "", "exclude each other"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        const CommandLine line = parseCommandLine(c.arguments);
        // An empty string is found in every text, so the search below could not tell a good row
        // from a bad one; the first character decides instead.
        if (*c.errorNames != 0) {
            EXPECT_EQ(line.action, Action::error) << shown;
            EXPECT_NE(line.error.find(c.errorNames), std::string::npos) << shown << ": " << line.error;
            EXPECT_EQ(line.error.find('\n'), std::string::npos) << shown << ": one line";
            continue;
        }
        EXPECT_EQ(line.action, Action::run) << shown << ": " << line.error;
        // Each row names both paths, so a file that lands in the wrong field fails, as does one
        // left in the field that was not asked for.
        EXPECT_EQ(line.recordPath, c.record) << shown;
        EXPECT_EQ(line.replayPath, c.replay) << shown;
    }
}

TEST(CommandLineTest, TheUsageNamesEveryOption) {
    const std::string usage = usageText();
    // Options that take a value are searched together with their placeholder, so the usage has to
    // show that a value follows.
    for (const char* option : {"--help", "--version", "--fullscreen", "--window WxH", "--integer-scale",
                               "--record FILE", "--replay FILE"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(versionText().rfind("Korvaxe ", 0), 0u);
}

}  // namespace
