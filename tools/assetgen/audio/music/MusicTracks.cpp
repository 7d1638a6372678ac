// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/Songs.h"

#include "kit/Output.h"

namespace {

// Every track's A-weighted level over its whole length. The themes sit 5 dB under the gun shot's
// loudest 100 ms (SoundEffects.cpp) as the player hears them: music started by a scene's load is set to
// the volume setting as converted, like the effects, but music started in the middle of a scene (the
// boss theme, the two jingles) plays at the unconverted setting, 2 dB lower, until the next scene, so
// those files are made 2 dB louder. The jingles, over fading screens, sit 1.5 dB under the themes; the
// game over's quiet, sparse tune gets no lift, since its peaks leave no room for it.
constexpr double underTheGuns = -24, midSceneLift = 2, jingle = underTheGuns - 1.5;

struct NamedSong {
    const char* group;
    const char* file;
    Song (*compose)();
    double loudness;
};

constexpr NamedSong songs[] = {
    {"audio.music.stage1", "stage1.wav", stage1Song, underTheGuns},
    {"audio.music.thunderRig", "thunderRig.wav", thunderRigSong, underTheGuns + midSceneLift},
    {"audio.music.mainMenu", "mainMenu.wav", mainMenuSong, underTheGuns},
    {"audio.music.survival", "survival.wav", survivalSong, underTheGuns},
    {"audio.music.stage2", "stage2.wav", stage2Song, underTheGuns},
    {"audio.music.gameOver", "gameOver.wav", gameOverSong, jingle},
    {"audio.music.stageClear", "stageClear.wav", stageClearSong, jingle + midSceneLift},
    {"audio.music.credits", "credits.wav", creditsSong, jingle},
};

// One group a track: they are long, and the generator renders its groups side by side.
const bool registered = [] {
    uint64_t seed = 100;
    for (const NamedSong& s : songs)
        GroupRegistration(s.group, [s, seed = seed++](const Output& out) {
            Song song = s.compose();
            song.loudness = s.loudness;
            out.music(s.file, renderSong(song, seed));
        });
    return true;
}();

}
