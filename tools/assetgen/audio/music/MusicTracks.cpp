#include "audio/music/Songs.h"

#include "kit/Output.h"

namespace {

struct NamedSong {
    const char* group;
    const char* file;
    Song (*compose)();
};

constexpr NamedSong songs[] = {
    {"audio.music.stage1", "stage1.wav", stage1Song},
    {"audio.music.thunderRig", "thunderRig.wav", thunderRigSong},
    {"audio.music.mainMenu", "mainMenu.wav", mainMenuSong},
    {"audio.music.survival", "survival.wav", survivalSong},
    {"audio.music.stage2", "stage2.wav", stage2Song},
    {"audio.music.gameOver", "gameOver.wav", gameOverSong},
    {"audio.music.stageClear", "stageClear.wav", stageClearSong},
    {"audio.music.credits", "credits.wav", creditsSong},
};

// One group a track: they are long, and the generator renders its groups side by side.
const bool registered = [] {
    uint64_t seed = 100;
    for (const NamedSong& s : songs)
        GroupRegistration(s.group, [s, seed = seed++](const Output& out) {
            out.music(s.file, renderSong(s.compose(), seed));
        });
    return true;
}();

}
