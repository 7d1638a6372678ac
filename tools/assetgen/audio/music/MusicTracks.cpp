#include "audio/music/Songs.h"

#include "kit/Output.h"

namespace {

struct NamedSong {
    const char* file;
    Song (*compose)();
};

constexpr NamedSong songs[] = {
    {"stage1.wav", stage1Song},     {"thunderRig.wav", thunderRigSong}, {"mainMenu.wav", mainMenuSong},
    {"survival.wav", survivalSong}, {"stage2.wav", stage2Song},         {"gameOver.wav", gameOverSong},
    {"stageClear.wav", stageClearSong}, {"credits.wav", creditsSong},
};

void generateMusic(const Output& out) {
    uint64_t seed = 100;
    for (const NamedSong& s : songs) out.music(s.file, renderSong(s.compose(), seed++));
}

const GroupRegistration registration("audio.music", generateMusic);

}
