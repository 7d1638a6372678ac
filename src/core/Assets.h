// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

struct SDL_Texture;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

enum TextureId : int {
    TEX_TAVEN,
    TEX_TAVEN_HMG,
    TEX_TAVEN_OTHER,
    TEX_TAVEN_LEGS,
    TEX_BULLET,
    TEX_BULLET_ROT,
    TEX_HMG_BULLET,
    TEX_HMG_BULLET_ROT,
    TEX_GRENADE,
    TEX_GRENADE_EXPLOSION,
    TEX_GRENADE_ENEMY,
    TEX_TEXT,
    TEX_AMMO,
    TEX_SOLDIER,
    TEX_SOLDIER_ELITE,
    TEX_SOLDIER_BAZOOKA,
    TEX_VANTOR,
    TEX_TITLE_SCREEN,
    TEX_FULL_LEVEL,
    TEX_BACKGROUND,
    TEX_SUBMARINE_PANEL,
    TEX_ROCK,
    TEX_GAMEOVER,
    TEX_HMG_PICKUP,
    TEX_ROCKET_LAUNCHER_PICKUP,
    TEX_FLAMESHOT_PICKUP,
    TEX_FLAMESHOT_FLAME,
    TEX_FLAMESHOT_FLAME_VERTICAL,
    TEX_POW,
    TEX_PLATFORM1,
    TEX_BACKGROUND1,
    TEX_BACKGROUND2,
    TEX_BACKGROUND3,
    TEX_WEAPON_BOX,
    TEX_GRENADE_BOX,
    TEX_BADGE,
    TEX_PIG_PICKUP,
    TEX_GAS_CAN,
    TEX_FISH,
    TEX_GORVALIND,
    TEX_GORVALIND_CORNER,
    TEX_RAMP_BACKGROUND,
    TEX_RAMP_FOREGROUND,
    TEX_BACKGROUND4,
    TEX_LETTER,
    TEX_GORVALIND_CANNON,
    TEX_WATER_BACKGROUND,
    TEX_CAN,
    TEX_TEDDY_BEAR,
    TEX_LASER,
    TEX_SPAWN,
    TEX_WHITE,
    TEX_LEADERBOARD1,
    TEX_LEADERBOARD2,
    TEX_TEXT2,
    TEX_MENU_BACKGROUND,
    TEX_ROCKET_DIVER,
    TEX_WINDOW,
    TEX_MORDAKO,
    TEX_ROCKET_LAUNCHER_BULLET,
    TEX_ROCKET_LAUNCHER_BULLET_ROT,
    TEX_SURVIVAL_LEVEL,
    TEX_SURVIVAL_BACKGROUND,
    TEX_LEVEL2,
    TEX_CAR1,
    TEX_CAR2,
    TEX_CAR3,
    TEX_CAR4,
    TEX_CAR5,
    TEX_EXPLOSIONS,
    TEX_HOUSE1,
    TEX_HOUSE1_FRONT,
    TEX_HOUSE2,
    TEX_HOUSE2_FRONT,
    TEX_HOUSE2_DEST,
    TEX_HOUSE2_FENCE,
    TEX_HOUSE_HALF,
    TEX_PLAT1_FOR,
    TEX_PLAT2_FOR,
    TEX_OUTHOUSE,
    TEX_BALCONY,
    TEX_BEACH,
    TEX_PUDDLE,
    TEX_BLOCKADE,
    TEX_DANGER_BARREL,
    TEX_MEDALS,
    TEX_MORDAKO_RED,
    TEX_VANTOR_RED,
    TEX_CREDITS,
    TEX_SOLDIER_RED,
    TEX_TAVEN_FLAME,
};
inline constexpr int textureCount = 91;

enum MusicId : int {
    MUS_STAGE1,
    MUS_THUNDER_RIG,
    MUS_MAIN_MENU,
    MUS_SURVIVAL,
    MUS_STAGE2,
    MUS_GAME_OVER,
    MUS_STAGE_CLEAR,
    MUS_CREDITS,
};
inline constexpr int musicCount = 8;

enum SoundId : int {
    SFX_GUN_SHOT,
    SFX_GRENADE_EXPLOSION,
    SFX_HMG_PICKUP,
    SFX_ROCKET_LAUNCHER_PICKUP,
    SFX_FLAMESHOT_PICKUP,
    SFX_SOLDIER_DEATH1,
    SFX_SOLDIER_DEATH2,
    SFX_POW,
    SFX_MISSION1,
    SFX_FLAME_SHOT,
    SFX_AMMO_BOX_BREAK,
    SFX_LOAD_SOUND,
    SFX_COIN,
    SFX_BOMB_FALLING,
    SFX_HELICOPTER,
    SFX_BIG_EXPLOSION,
    SFX_SMALL_EXPLOSION,
    SFX_ON_HIT,
    SFX_ENEMY_SHOTS1,
    SFX_HIGH_PITCH_SHOT,
    SFX_KNIFE_SLASH,
    SFX_CONTRAPTION1,
    SFX_CONTRAPTION2,
    SFX_LASER1,
    SFX_LASER2,
    SFX_LASER3,
    SFX_LASER4,
    SFX_LASER5,
    SFX_LASER6,
    SFX_LASER7,
    SFX_LASER8,
    SFX_PLUM,
    SFX_PRESSURE,
    SFX_TAVEN_DEATH,
    SFX_FLAME1,
    SFX_FLAME2,
    SFX_TANK_ROLL,
    SFX_MENU_CLICK,
};
inline constexpr int soundCount = 38;

// Filled once at start-up; a slot stays null when its file fails to load.
extern SDL_Texture* textures[textureCount];
extern Mix_Music* musicTracks[musicCount];
extern Mix_Chunk* soundChunks[soundCount];
// Each file's place in the data folder, such as "textures/rock.bmp" (see assetPath).
extern const std::string texturePaths[textureCount];
extern const char* const musicPaths[musicCount];
extern const char* const soundPaths[soundCount];

// On by default: on the software renderer, a picture that can be kept as opaque runs is kept only so, its
// texture a stand-in (see makeStandIn). Off, every picture gets its whole texture at load, as on the other
// renderers (the tests compare the two).
extern bool keepPicturesOnce;

// Shows textures/loadingScreen.bmp stretched over the window, if it can be read.
void showLoadingScreen();
// Gives the window the game's icon, textures/icon.bmp, for the task bar and the window list; without the
// file the window keeps the system's.
void setWindowIcon();
// Starts reading the texture files on worker threads; needs no window, so it can run while one opens. Called
// before any other thread starts, as it also puts every thread's allocations on one heap.
void startDecodingTextures();
// Waits at most `longest` for the workers to have read every texture file by themselves; false at once where
// they cannot (no workers, or textures to be made whole: they read only a little ahead of loadAssets).
bool texturesReadWithin(std::chrono::milliseconds longest);
// Loads every texture, track and effect; each texture that fails is reported on standard output. The
// textures are made here, on the renderer's thread, from the pictures the workers read (started here if
// startDecodingTextures was not called).
void loadAssets();
void freeTextures();
