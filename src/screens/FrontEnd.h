#pragma once

#include "core/Assets.h"

#include <string>

class VerticalMenu;

// Pieces every front-end screen shares.

// The full-view picture behind a screen: 304 by 225 units centred on the view, so the letterbox hides the
// extra 2.5 units at the top and at the bottom.
void addBackground(TextureId texture);
// Shoot, or else Return, freshly pressed. Return's latch is left alone when shoot confirms.
bool confirmPressed();
// A fresh Down moves the highlight down, else a fresh Up moves it up; true when either happened.
bool moveHighlight(VerticalMenu& menu);
void playClick();
// The text on every other half second, and nothing in between.
std::string blinking(const std::string& text);
// Asks the scene machine for the scene at the next frame, with the menu click.
void goTo(int scene);
