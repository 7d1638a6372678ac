// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Assets.h"

#include "core/Application.h"
#include "core/GameFolders.h"
#include "core/PictureDecoder.h"
#include "core/RendererChoice.h"
#include "render/ArtFrame.h"
#include "render/OpaqueRuns.h"
#include "render/TextureCoverage.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

SDL_Texture* textures[textureCount]{};
bool keepPicturesOnce = true;
Mix_Music* musicTracks[musicCount]{};
Mix_Chunk* soundChunks[soundCount]{};

namespace {

const std::string textureFolder = "textures/";

}  // namespace

const std::string texturePaths[textureCount]{
    textureFolder + "taven.bmp",
    textureFolder + "tavenHMG.bmp",
    textureFolder + "tavenOther.bmp",
    textureFolder + "tavenLegs.bmp",
    textureFolder + "bullet.bmp",
    textureFolder + "bulletRot.bmp",
    textureFolder + "hmgBullet.bmp",
    textureFolder + "hmgBulletRot.bmp",
    textureFolder + "grenade.bmp",
    textureFolder + "grenadeExplosion.bmp",
    textureFolder + "grenadeEnemy.bmp",
    textureFolder + "text.bmp",
    textureFolder + "ammo.bmp",
    textureFolder + "soldier.bmp",
    textureFolder + "soldierElite.bmp",
    textureFolder + "soldierBazooka.bmp",
    textureFolder + "vantor.bmp",
    textureFolder + "titleScreen.bmp",
    textureFolder + "fullLevel.bmp",
    textureFolder + "background.bmp",
    textureFolder + "submarinePanel.bmp",
    textureFolder + "rock.bmp",
    textureFolder + "gameover.bmp",
    textureFolder + "hmgPickup.bmp",
    textureFolder + "rocketLauncherPickup.bmp",
    textureFolder + "flameshotPickup.bmp",
    textureFolder + "flameshotFlame.bmp",
    textureFolder + "flameshotFlameVertical.bmp",
    textureFolder + "POW.bmp",
    textureFolder + "platform1.bmp",
    textureFolder + "background1.bmp",
    textureFolder + "background2.bmp",
    textureFolder + "background3.bmp",
    textureFolder + "weaponBox.bmp",
    textureFolder + "grenadeBox.bmp",
    textureFolder + "badge.bmp",
    textureFolder + "pigPickup.bmp",
    textureFolder + "gasCan.bmp",
    textureFolder + "fish.bmp",
    textureFolder + "gorvalind.bmp",
    textureFolder + "gorvalindCorner.bmp",
    textureFolder + "rampBackground.bmp",
    textureFolder + "rampForeground.bmp",
    textureFolder + "background4.bmp",
    textureFolder + "letter.bmp",
    textureFolder + "gorvalindCannon.bmp",
    textureFolder + "waterBackground.bmp",
    textureFolder + "can.bmp",
    textureFolder + "teddyBear.bmp",
    textureFolder + "laser.bmp",
    textureFolder + "spawn.bmp",
    textureFolder + "white.bmp",
    textureFolder + "leaderboard1.bmp",
    textureFolder + "leaderboard2.bmp",
    textureFolder + "text2.bmp",
    textureFolder + "menuBackground.bmp",
    textureFolder + "rocketDiver.bmp",
    textureFolder + "window.bmp",
    textureFolder + "mordako.bmp",
    textureFolder + "rocketLauncherBullet.bmp",
    textureFolder + "rocketLauncherBulletRot.bmp",
    textureFolder + "survivalLevel.bmp",
    textureFolder + "survivalBackground.bmp",
    textureFolder + "level2.bmp",
    textureFolder + "car1.bmp",
    textureFolder + "car2.bmp",
    textureFolder + "car3.bmp",
    textureFolder + "car4.bmp",
    textureFolder + "car5.bmp",
    textureFolder + "explosions.bmp",
    textureFolder + "house1.bmp",
    textureFolder + "house1front.bmp",
    textureFolder + "house2.bmp",
    textureFolder + "house2front.bmp",
    textureFolder + "house2dest.bmp",
    textureFolder + "house2fence.bmp",
    textureFolder + "houseHalf.bmp",
    textureFolder + "plat1For.bmp",
    textureFolder + "plat2For.bmp",
    textureFolder + "outhouse.bmp",
    textureFolder + "balcony.bmp",
    textureFolder + "beach.bmp",
    textureFolder + "puddle.bmp",
    textureFolder + "blockade.bmp",
    textureFolder + "dangerBarrel.bmp",
    textureFolder + "medals.bmp",
    textureFolder + "mordako.bmp",
    textureFolder + "vantor.bmp",
    textureFolder + "credits.bmp",
    textureFolder + "soldierRed.bmp",
    textureFolder + "tavenFlame.bmp",
};

const char* const musicPaths[musicCount]{
    "music/stage1.wav",
    "music/thunderRig.wav",
    "music/mainMenu.wav",
    "music/survival.wav",
    "music/stage2.wav",
    "music/gameOver.wav",
    "music/stageClear.wav",
    "music/credits.wav",
};

const char* const soundPaths[soundCount]{
    "sounds/gunShot.wav",
    "sounds/grenadeExplosion.wav",
    "sounds/hmgPickup.wav",
    "sounds/rocketLauncherPickup.wav",
    "sounds/flameshotPickup.wav",
    "sounds/soldierDeath1.wav",
    "sounds/soldierDeath2.wav",
    "sounds/pow.wav",
    "sounds/mission1.wav",
    "sounds/flameShot.wav",
    "sounds/ammoBoxBreak.wav",
    "sounds/loadSound.wav",
    "sounds/coin.wav",
    "sounds/bombfalling.wav",
    "sounds/helicopter.wav",
    "sounds/bigExplosion.wav",
    "sounds/smallExplosion.wav",
    "sounds/onHit.wav",
    "sounds/enemyShots1.wav",
    "sounds/highPitchShot.wav",
    "sounds/knifeSlash.wav",
    "sounds/contraption1.wav",
    "sounds/contraption2.wav",
    "sounds/laser1.wav",
    "sounds/laser2.wav",
    "sounds/laser3.wav",
    "sounds/laser4.wav",
    "sounds/laser5.wav",
    "sounds/laser6.wav",
    "sounds/laser7.wav",
    "sounds/laser8.wav",
    "sounds/plum.wav",
    "sounds/pressure.wav",
    "sounds/tavenDeath.wav",
    "sounds/flame1.wav",
    "sounds/flame2.wav",
    "sounds/tankRoll.wav",
    "sounds/menuClick.wav",
};

namespace {

SDL_Surface* readPicture(const char* path) { return SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1); }

// Each file of the texture table once: the red copies are made from the pixels of their plain texture.
struct TextureFiles {
    std::vector<std::string> paths;
    size_t fileOf[textureCount];
    int lastUser[textureCount];  // by file: the last texture made from it, after which its pixels can go
};

TextureFiles textureFiles() {
    TextureFiles files{};
    for (int id = 0; id < textureCount; ++id) {
        const std::string path = assetPath(texturePaths[id]);
        const auto known = std::find(files.paths.begin(), files.paths.end(), path);
        files.fileOf[id] = static_cast<size_t>(std::distance(files.paths.begin(), known));
        if (known == files.paths.end()) files.paths.push_back(path);
        files.lastUser[files.fileOf[id]] = id;
    }
    return files;
}

// Started as early as the game can, so the files are read while SDL opens the window.
std::unique_ptr<PictureDecoder> decoding;

// Each picture is freed once its texture is made. With every thread on one heap, and blocks up to 32 MiB kept
// in it instead of mapped one by one, the textures made next reuse that memory: the renderer's thread writes
// into pages the workers have already faulted in, not fresh ones. (After its first big free the allocator
// would move its thresholds near these values by itself, too late for the load.)
void keepPictureMemoryForTextures() {
#ifdef __GLIBC__
    constexpr int largestHeapBlock = 32 << 20;  // the most the allocator accepts
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * largestHeapBlock);
#endif
}

// Only the software renderer's frames are drawn into by the game. The runs hold the picture's own pixels,
// which the texture shows only if it kept their format.
bool copiedAsOpaqueRuns(SDL_Texture* texture) {
    Uint32 format = 0;
    return softwareRenderer(renderer) && texture != nullptr &&
           SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 && format == SDL_PIXELFORMAT_ARGB8888;
}

// What the textures did not take goes back to the system.
void returnPictureMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void setWindowIcon() {
    SDL_Surface* picture = readPicture(assetPath("textures/icon.bmp").c_str());
    if (picture == nullptr) return;
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

void showLoadingScreen() {
    SDL_Surface* picture = readPicture(assetPath("textures/loadingScreen.bmp").c_str());
    if (picture == nullptr) return;
    if (scaledOntoWindow(picture)) {
        SDL_RenderPresent(renderer);
    } else if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture)) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_DestroyTexture(texture);
        SDL_RenderPresent(renderer);
    }
    SDL_FreeSurface(picture);
}

void startDecodingTextures() {
    keepPictureMemoryForTextures();
    // Where the renderer can only be the software one, the pictures are read as runs from the first.
    if (decoding == nullptr)
        decoding = std::make_unique<PictureDecoder>(textureFiles().paths, PictureDecoder::defaultWorkerCount(),
                                                    keepPicturesOnce && onlySoftwareRenderer());
}

bool texturesReadWithin(std::chrono::milliseconds longest) {
    return decoding != nullptr && decoding->allReadWithin(longest);
}

void loadAssets() {
    const TextureFiles files = textureFiles();
    const bool keptOnlyAsRuns = keepPicturesOnce && softwareRenderer(renderer);
    // Pictures read as runs alone are of no use to a renderer that needs them whole: read again.
    if (decoding != nullptr && decoding->keepsOnlyRuns() && !keptOnlyAsRuns) decoding.reset();
    startDecodingTextures();
    if (keptOnlyAsRuns) decoding->keepOnlyRuns();
    // In table order, so the messages come out as they always have, while the workers read further on.
    for (int id = 0; id < textureCount; ++id) {
        const size_t file = files.fileOf[id];
        const char* path = files.paths[file].c_str();
        SDL_Surface* picture = decoding->wait(file);
        const std::shared_ptr<const OpaqueRuns> runs = decoding->opaqueRuns(file);
        textures[id] = keptOnlyAsRuns ? makeStandIn(runs) : nullptr;
        const bool standIn = textures[id] != nullptr;
        if (!standIn) {
            if (picture == nullptr) std::printf("ERROR LOADING TEXTURE %s\n", path);
            textures[id] = SDL_CreateTextureFromSurface(renderer, picture);
            if (textures[id] == nullptr) std::printf("ERROR LOADING TEXTURE %s\n", path);
            rememberCoverage(textures[id], decoding->coverage(file));
            if (copiedAsOpaqueRuns(textures[id])) rememberOpaqueRuns(textures[id], runs);
        }
        // A picture kept as runs is not needed again, even by a red copy made from the same file.
        if (files.lastUser[file] == id || standIn) decoding->release(file);
    }
    decoding.reset();
    returnPictureMemory();
    // Missing or damaged audio is named like a missing texture; the game goes on without it. With no audio
    // device nothing can be loaded, and nothing is missing either.
    const bool mixerOpen = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    for (int id = 0; id < musicCount; ++id) {
        const std::string path = assetPath(musicPaths[id]);
        musicTracks[id] = Mix_LoadMUS(path.c_str());
        if (musicTracks[id] == nullptr && mixerOpen) std::printf("ERROR LOADING MUSIC %s\n", path.c_str());
    }
    for (int id = 0; id < soundCount; ++id) {
        const std::string path = assetPath(soundPaths[id]);
        soundChunks[id] = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (soundChunks[id] == nullptr && mixerOpen) std::printf("ERROR LOADING SOUND %s\n", path.c_str());
    }
    // The tank and the helicopter swap these in while they flash after a hit.
    SDL_SetTextureColorMod(textures[TEX_MORDAKO_RED], 255, 0, 0);
    SDL_SetTextureColorMod(textures[TEX_VANTOR_RED], 255, 0, 0);
}

void freeTextures() {
    forgetCoverage();
    forgetOpaqueRuns();
    for (SDL_Texture*& texture : textures) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}
