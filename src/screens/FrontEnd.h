// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Assets.h"
#include "render/VerticalMenu.h"

#include <memory>
#include <string>
#include <vector>

class Scene;

// Pieces every front-end screen shares.

// The full-view picture behind a screen: 304 by 225 units centred on the view, so the letterbox hides the
// extra 2.5 units at the top and at the bottom.
void addBackground(TextureId texture);
// Shoot, or else Return, freshly pressed. Return's latch is left alone when shoot confirms.
bool confirmPressed();
// A fresh Down moves the highlight down, else a fresh Up moves it up; true when either happened.
bool moveHighlight(VerticalMenu& menu);
void playClick();
// A centred text whose bottom edge is 20 units above the view's bottom; returns its id.
int addBottomLine(const std::string& text, bool primaryFont);
// Shows the text on every other half second, and nothing in between.
void blink(int textId, const std::string& text);
// Asks the scene machine for the scene at the next frame, with the menu click.
void goTo(int scene);

// The menu screens: the menu background with a menu centred on the view.
std::unique_ptr<VerticalMenu> openMenuScreen(const std::vector<std::string>& entries);
// The menu goes first, while the texts it removes are still there, then the scene's base unload.
void closeMenuScreen(Scene& scene, std::unique_ptr<VerticalMenu>& menu);
// A menu whose entries each lead to one scene, `targets` in menu order.
void chooseScene(VerticalMenu& menu, const int* targets);
