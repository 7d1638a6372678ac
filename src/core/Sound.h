// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The one audio object: effects on 20 mixer channels, one music track, the two volume settings.
class Sound {
public:
    Sound();

    // Re-applies the settings' volumes (0..100) on the mixer's 0..128 scale.
    void applyVolumes();
    // Plays once on the first free channel, centred; -1 when none is free or the chunk is null.
    int playSound(Mix_Chunk* chunk);
    // Plays until halted, centred; the caller keeps the channel.
    int playSoundLooped(Mix_Chunk* chunk);
    // Places a playing channel between the speakers: pan -1 is hard by the left edge of the screen, 1 by
    // the right, 0 centred. The mixer drops a channel's panning when it stops, so the next play on it
    // starts centred. A negative channel (a failed play) is ignored: the mixer would take it for all.
    void panChannel(int channel, float pan);
    // A negative channel (a failed play) is ignored: the mixer would apply it to every channel.
    void haltChannel(int channel);
    void pauseChannel(int channel);
    void resumeChannel(int channel);
    // Starts the track at the unconverted setting; the next applyVolumes corrects it.
    void playMusic(Mix_Music* track, bool loop);
    // Mutes the music without halting it.
    void stopMusic();

    bool musicPlaying;
};

extern Sound* sound;
