// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteFiles.h"
#include "support/GameHarness.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/DisplayChoices.h"
#include "core/Input.h"
#include "core/RecordedRun.h"
#include "render/ArtFrame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

Bytes textBytes(const std::string& text) { return {text.begin(), text.end()}; }

// What the run starts with after reading the file.
DisplayChoices started() { return {startFullscreen, integerScaling, windowWidth, windowHeight}; }

void expectChoices(const DisplayChoices& got, const DisplayChoices& want) {
    EXPECT_EQ(got.fullscreen, want.fullscreen);
    EXPECT_EQ(got.integerScale, want.integerScale);
    EXPECT_EQ(got.windowWidth, want.windowWidth);
    EXPECT_EQ(got.windowHeight, want.windowHeight);
}

// The kept choices are read line by line; a line that is damaged, unknown, or gives a size outside the
// command line's bounds keeps that choice's default, and the others still count.
TEST(DisplayChoicesTest, EachGoodLineCountsAndEachBadOneKeepsItsDefault) {
    struct Case {
        const char* text;
        DisplayChoices read;
    };
    const Case cases[] = {
        {"fullscreen=1\ninteger-scale=1\nwindow=1280x720\n", {true, true, 1280, 720}},
        {"window=304x220", {false, false, 304, 220}},
        {"window=8192x8192\nfullscreen=0\n", {false, false, 8192, 8192}},
        {"integer-scale=1\nsound=loud\nwindow=1280x\n", {false, true, 912, 660}},
        {"window=303x220\nfullscreen=2\n", {}},
        {"window=304x8193\ninteger-scale=yes\n", {}},
        {"window=-912x-660\nfullscreen=-1\n", {}},
        {"window=99999999999999999999x660\n", {}},
        {"window= 1280x720\nfullscreen=1 \nwindow=1280x720x3\n", {}},
        {"fullscreen=1\r\nwindow=1280x720\r\n", {}},
        {"\n\n===\nx\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expectChoices(parseDisplayChoices(c.text), c.read);
    }
}

// Whatever stands at the file's place that is not a short text file of ours means the defaults: the game
// neither waits on a pipe nor reads a huge file through.
TEST(DisplayChoicesTest, ADamagedOrHostileFileMeansTheDefaults) {
    const std::string good = "fullscreen=1\ninteger-scale=1\nwindow=1280x720\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> place;
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}},
        {"an empty file", [](const fs::path& f) { writeBytes(f, {}); }},
        {"garbage", [](const fs::path& f) { writeBytes(f, Bytes{0xff, 0, 'w', '=', 0x80, '\n', 'x'}); }},
        {"good lines after a megabyte",
         [&](const fs::path& f) { writeBytes(f, textBytes(std::string(1 << 20, '\n') + good)); }},
        {"good lines before a megabyte",
         [&](const fs::path& f) { writeBytes(f, textBytes(good + std::string(1 << 20, ' '))); }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a pipe", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        c.place(displayChoicesPath());
        startFullscreen = integerScaling = true;
        windowWidth = windowHeight = 1;
        loadDisplayChoices();
        expectChoices(started(), {});
    }
}

class DisplayChoicesGameTest : public GameTest {
protected:
    void TearDown() override {
        resetRecordedRun();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window, 0);
    }
    TempWorkDir dir;
};

// What the player changes in play (the scaling and fullscreen keys, a window resized by hand) is written
// when asked, and the next start takes it; a size the fullscreen window takes is not the window's.
TEST_F(DisplayChoicesGameTest, WhatThePlayerChangesIsKeptForTheNextStart) {
    loadDisplayChoices();
    saveDisplayChoices();
    EXPECT_FALSE(fs::exists(displayChoicesPath())) << "nothing changed, nothing written";
    integerScaling = true;  // as --integer-scale does
    saveDisplayChoices();
    EXPECT_FALSE(fs::exists(displayChoicesPath())) << "the command line's choices are not kept";

    pushResize(1000, 700);
    pushKey(SDL_SCANCODE_F10, true);
    pollInput();
    EXPECT_FALSE(integerScaling);
    pushKey(SDL_SCANCODE_F10, false);
    pushKey(SDL_SCANCODE_F11, true);
    pollInput();
    pushResize(1920, 1080);
    pollInput();
    saveDisplayChoices();
    EXPECT_EQ(readBytes(displayChoicesPath()), textBytes("fullscreen=1\ninteger-scale=0\nwindow=1000x700\n"));

    pushKey(SDL_SCANCODE_F11, false);
    pushKey(SDL_SCANCODE_F10, true);
    pollInput();
    saveDisplayChoices();
    EXPECT_EQ(readBytes(displayChoicesPath()), textBytes("fullscreen=1\ninteger-scale=1\nwindow=1000x700\n"));
    loadDisplayChoices();
    expectChoices(started(), {true, true, 1000, 700});
}

// A window dragged smaller or larger than a start may be is kept at the nearest size a start takes.
TEST_F(DisplayChoicesGameTest, AResizedWindowIsKeptWithinTheStartBounds) {
    pushResize(100, 9000);
    pollInput();
    saveDisplayChoices();
    EXPECT_EQ(readBytes(displayChoicesPath()), textBytes("fullscreen=0\ninteger-scale=0\nwindow=304x8192\n"));
}

// A replay's session writes none of the player's files, this one included.
TEST_F(DisplayChoicesGameTest, NothingIsWrittenDuringAReplay) {
    startReplay(Recording{});
    beginRecordedRun();
    ASSERT_TRUE(replayStarted());
    pushResize(1000, 700);
    pollInput();
    EXPECT_EQ(windowWidth, 1000) << "the window still follows";
    saveDisplayChoices();
    EXPECT_FALSE(fs::exists(displayChoicesPath()));
}

}  // namespace
