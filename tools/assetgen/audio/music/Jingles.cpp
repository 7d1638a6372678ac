// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/music/DrumKits.h"
#include "audio/music/Instruments.h"
#include "audio/music/Songs.h"

using namespace instruments;

// Game over, C minor at 96: a falling line over i-VI-iv-V that settles on a low tonic and dies away.
Song gameOverSong() {
    return {
        .bpm = 96,
        .tracks =
            {
                {.instrument = fluteLead, .notes = "G4:4 Eb4:2 D4:2 C4:4 Eb4:4 | Ab3:4 C4:4 B3:4 D4:4 | C4:12",
                 .gain = 0.55, .echo = 0.3, .echoSteps = 4},
                {.instrument = bell, .notes = "Eb4:8 C4:8 | C4:8 B3:8 | G3:12", .gain = 0.3, .pan = 0.35, .reverb = 0.3},
                {.instrument = triangleBass, .notes = "C3:8 Ab2:8 | F2:8 G2:8 | C2:12", .gain = 0.6},
                {.drums = true, .notes = "t . . . . . . . . . . . . . . . | t . . . . . . . t . . . t . . . | tc . . . . . . . . . . .",
                 .gain = 0.4},
            },
        .kit = kits::soft(),
        .loops = false,
        .tailSeconds = 1,
        .fadeSeconds = 2.5,
    };
}

// Stage clear, D major at 144: a rising fanfare in thirds over a snare roll, landing on a held tonic.
Song stageClearSong() {
    return {
        .bpm = 144,
        .tracks =
            {
                {.instrument = brassLead,
                 .notes = "A4:2 D5:2 F#5:2 A5:6 F#5:2 A5:2 | G5:3 F#5 E5:2 G5:2 B5:6 A5:2 | A5:2 B5:2 C#6:2 D6:10 | ",
                 .gain = 0.45, .pan = -0.1, .echo = 0.25, .reverb = 0.3},
                {.instrument = pulseLead,
                 .notes = "F#4:2 A4:2 D5:2 F#5:6 D5:2 F#5:2 | E5:3 D5 C#5:2 E5:2 G5:6 F#5:2 | F#5:2 G5:2 A5:2 A5:10 | ",
                 .gain = 0.28, .pan = 0.3, .reverb = 0.3},
                {.instrument = triangleBass,
                 .notes = "D2:4 D3:4 A2:4 D3:4 | G2:4 G2:4 A2:4 A2:4 | A2:4 A2:2 A2:2 D2:8 | ", .gain = 0.75},
                {.drums = true,
                 .notes = "kc . . . s . . . k . . . s . s s | k . . . s . . . k . k . s s s s | "
                          "k . s . k . s s kc . . . . . . . | ",
                 .gain = 0.55},
            },
        .kit = kits::march(),
        .loops = false,
        .tailSeconds = 1.2,
        .fadeSeconds = 2,
    };
}
