// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Assets.h"

#include <SDL.h>

#include <vector>

// Distinct one-pixel stand-ins for some textures, installed in the asset table for the life of the object, so
// a test can tell which picture a render object shows (a machine's plain sheet from its red flash, say).
class StandInSheets {
public:
    explicit StandInSheets(std::vector<TextureId> sheets);
    ~StandInSheets();
    StandInSheets(const StandInSheets&) = delete;
    StandInSheets& operator=(const StandInSheets&) = delete;

private:
    std::vector<TextureId> sheets;
    std::vector<SDL_Texture*> standIns;
    std::vector<SDL_Texture*> saved;
};
