// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInSheets.h"

#include "core/Application.h"

#include <utility>

// Swaps a texture of its own into the table for each listed sheet and restores the old ones at the
// end. Their pixels are never filled in, since the pointers alone tell them apart.
StandInSheets::StandInSheets(std::vector<TextureId> sheets) : sheets(std::move(sheets)) {
    for (const TextureId sheet : this->sheets) {
        saved.push_back(textures[sheet]);
        standIns.push_back(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
        textures[sheet] = standIns.back();
    }
}

StandInSheets::~StandInSheets() {
    for (size_t i = 0; i < sheets.size(); ++i) {
        textures[sheets[i]] = saved[i];
        SDL_DestroyTexture(standIns[i]);
    }
}
