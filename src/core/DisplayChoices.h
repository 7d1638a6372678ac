// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The display as the player last chose it in the game (fullscreen, whole-multiple scaling, the window's size),
// kept between runs in display.txt beside the two data files: a short text file, one choice a line, such as
// "window=912x660". The command line's options set one run only and are not kept.
struct DisplayChoices {
    bool fullscreen = false;
    bool integerScale = false;
    int windowWidth = 912;
    int windowHeight = 660;
};

// In the player's folder of this run.
std::filesystem::path displayChoicesPath();

// The choices a file's text gives: each missing, unknown or damaged line keeps its default, and so does a
// size outside the command line's bounds.
DisplayChoices parseDisplayChoices(std::string_view text);
std::string displayChoicesText(const DisplayChoices& choices);

// Reads the file (no file, no regular file, or one too long to be ours gives the defaults) and starts the run
// with its choices.
void loadDisplayChoices();
// What the player changes in play is kept: the fullscreen and scaling keys, and a window resized by hand.
void rememberFullscreen(bool on);
void rememberIntegerScale(bool on);
void rememberWindowSize(int width, int height);
// Writes the file when the player changed a choice in this run, never during a replay.
void saveDisplayChoices();
